#pragma once
// Outline dimensions of the fourteen EI lamination sizes.

#include <span>

namespace eisheet {

struct LaminationData {
  double width = 0;         // mm, equal to the size
  double height = 0;        // mm, assembled E and I
  double tongueWidth = 0;   // mm, centre leg
  double windowWidth = 0;   // mm
  double windowHeight = 0;  // mm
};

struct LaminationRow {
  double size;
  LaminationData data;
};

std::span<const LaminationRow> laminationTable();

// Copies the row whose size equals `size` exactly into `out`; returns false (and leaves `out`
// alone) when no row matches.
bool lookupLamination(double size, LaminationData& out);

}  // namespace eisheet
