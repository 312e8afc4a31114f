#pragma once
// A design's lamination row and the designer's table: which row a design on a user size
// carries, and how the row of an opened design meets the table of the machine it opens on.

#include <optional>
#include <vector>

#include "core/design_file/design_file.h"

namespace eisheet {

// The row of the sheet's size (cboEI read as a number) in `table`; nothing for a built-in size,
// a size in neither table or a text that is not a number.
std::optional<UserCore> laminationRowFor(const DesignSheet& sheet, UserCores table);

enum class DesignRow {
  None,     // the design carries no row
  Missing,  // the table has no row of its size
  Same,     // the table's row has the same dimensions
  Differs,  // the table's row of that size has other dimensions
};
DesignRow compareDesignRow(const Design& design, UserCores table);

// Puts `row` into `table`, in place of a row of the same size, else after the others.
void putUserCore(std::vector<UserCore>& table, const UserCore& row);

}  // namespace eisheet
