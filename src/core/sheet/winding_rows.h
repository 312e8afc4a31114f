#pragma once
// The five winding rows of the sheet and the control names of their cells: row 0 is the
// primary, rows 1 to 4 the secondaries (whose quantities carry the printed indices 2 to 5).

#include <array>

#include "core/sheet/design_sheet.h"

namespace eisheet {

struct WindingRow {
  Field voltage;
  Field current;  // Field::Count for the primary, whose current is computed
  Field strands;
  Field diameter;
  Field turns;
  Field resistance;
  Field weight;
  Field noLoadVoltage;  // Field::Count for the primary
  Field loadVoltage;    // Field::Count for the primary
};

inline constexpr std::array<WindingRow, 5> kWindingRows = {{
    {Field::cboU1, Field::Count, Field::txtNpp, Field::txtd10, Field::TextN1, Field::txtR1, Field::txtG1,
     Field::Count, Field::Count},
    {Field::cboU02, Field::txtI2, Field::txtNaa, Field::txtd20, Field::TextN2, Field::txtR2, Field::txtG2,
     Field::txtU02, Field::txtU22},
    {Field::cboU03, Field::txtI3, Field::txtNbb, Field::txtd30, Field::TexTN3, Field::txtR3, Field::txtG3,
     Field::txtU03, Field::txtU33},
    {Field::cboU04, Field::txtI4, Field::txtNcc, Field::txtd40, Field::TextN4, Field::txtR4, Field::txtG4,
     Field::txtU04, Field::txtU44},
    {Field::cboU05, Field::txtI5, Field::txtNdd, Field::txtd50, Field::TextN5, Field::txtR5, Field::txtG5,
     Field::txtU05, Field::txtU55},
}};

}  // namespace eisheet
