/*
 * Holds the constant table of bobbin dimensions and turns one row of it, chosen by size and shape,
 * into a BobbinData. lookupBobbin copies the dimensions from the table or else from the caller's
 * own row, then derives the winding areas from whatever `out` holds. swapSections works on those
 * areas, so it belongs after lookupBobbin, which would overwrite a swap made earlier.
 */
#include "core/tables/bobbin.h"

#include <utility>

namespace eisheet {
namespace {

// size, tube, hole, hole of the two-section bobbin,
// sleeve depth/length, single-section depth/length, two-section depth/first/second length
constexpr BobbinRow kBobbins[] = {
    {28, 10.3, 8.5, 8.5, 4.55, 6.2, 4.6, 14.9, 4.1, 7.5, 6.5},
    {35, 12.3, 10.3, 10.3, 5.5, 7.4, 6.3, 17.4, 5.5, 8.8, 7.5},
    {41, 15.5, 13.5, 13.5, 5.8, 7.7, 6.25, 19, 5.8, 9, 8.5},
    {48, 18.8, 16.6, 16.6, 5.8, 9, 6.8, 21.6, 5.8, 11, 9.2},
    {54, 21, 18.5, 18.5, 6.2, 10.2, 7.2, 23.5, 6.2, 11.2, 11.2},
    {57, 21.8, 19.8, 19.8, 6.9, 11, 7.85, 25.6, 6.9, 13.3, 11.8},
    {60, 22.6, 20.6, 20.6, 7.3, 11.7, 8.35, 27, 7.3, 13.5, 12.4},
    {66, 24.5, 22.7, 22.7, 8.3, 13, 9.15, 30, 8.3, 15.5, 13.4},
    {76.2, 29, 26.5, 26.5, 8.9, 15.4, 10.7, 34.6, 10.5, 17.5, 16.1},
    {85.8, 32, 29.3, 29.3, 11.3, 17.5, 12, 40, 11.3, 19.2, 19.2},
    {96, 35.7, 33, 33, 12.45, 20, 12.45, 45, 14.25, 21.5, 21},
    {105, 39, 36, 36, 14, 23, 15.6, 49, 14, 23, 23},
    {114, 43, 39.5, 39.5, 15, 25, 15.9, 52.8, 15, 25.4, 25.4},
    {133.2, 50, 40, 45.5, 16, 28, 19, 61, 16, 29, 29},
};

}  // namespace

std::span<const BobbinRow> bobbinTable() { return kBobbins; }

void lookupBobbin(double size, BobbinShape shape, BobbinData& out, const UserBobbin* userRow) {
  bool found = false;
  for (const BobbinRow& row : kBobbins) {
    // Sizes are compared exactly, so 76.2 finds its row and 76.20001 finds none.
    if (row.size != size) continue;
    found = true;
    out.tubeWidth = row.tubeWidth;
    switch (shape) {
      case BobbinShape::Sleeve:
        out.holeWidth = row.holeWidth;
        out.windingDepth = row.sleeveDepth;
        out.sectionLength = row.sleeveLength;
        break;
      case BobbinShape::SingleSection:
        out.holeWidth = row.holeWidth;
        out.windingDepth = row.singleDepth;
        out.sectionLength = row.singleLength;
        break;
      case BobbinShape::DoubleSection:
        out.holeWidth = row.doubleHoleWidth;
        out.windingDepth = row.doubleDepth;
        out.sectionLength = row.doubleLength;
        out.secondSectionLength = row.doubleSecondLength;
        break;
    }
    break;
  }
  // A built-in row wins over `userRow`. With neither, `out` keeps its old dimensions and the areas
  // below are computed from those.
  if (!found && userRow) {
    out.tubeWidth = userRow->tubeWidth;
    out.holeWidth = userRow->holeWidth;
    out.windingDepth = userRow->windingDepth;
    out.sectionLength = userRow->sectionLength;
    // For the other shapes secondSectionLength keeps its earlier value; nothing below reads it for
    // them.
    if (shape == BobbinShape::DoubleSection) out.secondSectionLength = userRow->secondSectionLength;
  }
  // Size 60 as DoubleSection gives 7.3 * 13.5 = 98.55 and 7.3 * 12.4 = 90.52 mm²; as Sleeve, both
  // areas are 7.3 * 11.7 = 85.41 mm².
  out.primaryArea = out.windingDepth * out.sectionLength;
  out.secondaryArea = shape == BobbinShape::DoubleSection
                          ? out.windingDepth * out.secondSectionLength
                          : out.primaryArea;
  out.sizingFraction = shape == BobbinShape::SingleSection ? 0.45 : 0.9;
}

// Exchanges the areas only: the section lengths stay as they were, and a second call undoes the
// first.
void swapSections(BobbinData& data) { std::swap(data.primaryArea, data.secondaryArea); }

}  // namespace eisheet
