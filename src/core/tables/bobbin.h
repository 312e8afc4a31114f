#pragma once
// Bobbin dimensions per lamination size and bobbin shape, and the winding areas they give.

#include <span>

namespace eisheet {

enum class BobbinShape { Sleeve, SingleSection, DoubleSection };

struct BobbinData {
  double tubeWidth = 0;            // mm
  double holeWidth = 0;            // mm
  double windingDepth = 0;         // mm
  double sectionLength = 0;        // mm, first (or only) section
  double secondSectionLength = 0;  // mm, DoubleSection only
  double primaryArea = 0;          // mm²
  double secondaryArea = 0;        // mm²
  double sizingFraction = 0;
};

struct BobbinRow {
  double size;
  double tubeWidth;
  double holeWidth;        // Sleeve and SingleSection
  double doubleHoleWidth;  // DoubleSection
  double sleeveDepth, sleeveLength;
  double singleDepth, singleLength;
  double doubleDepth, doubleLength, doubleSecondLength;
};

std::span<const BobbinRow> bobbinTable();

// The bobbin of one shape for a size of the designer's own.
struct UserBobbin {
  double tubeWidth = 0;            // mm
  double holeWidth = 0;            // mm
  double windingDepth = 0;         // mm
  double sectionLength = 0;        // mm
  double secondSectionLength = 0;  // mm, DoubleSection only
  friend bool operator==(const UserBobbin&, const UserBobbin&) = default;
};

// Fills `out` for `size` and `shape`: dimensions of the matching row (left as they are when no
// row matches), the two winding areas and the sizing fraction. Does not ask the section
// question; swapSections() applies its answer. `userRow`, when given, stands for the size when no
// row of the table matches it.
void lookupBobbin(double size, BobbinShape shape, BobbinData& out, const UserBobbin* userRow = nullptr);
void swapSections(BobbinData& data);

}  // namespace eisheet
