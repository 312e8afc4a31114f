/*
 * Decides whether user-defined core rows can be taken and words the message when they can't.
 * checkCoreRow() stops at the first fault of one row; checkCoreTable() runs it over the rows in
 * order, looks for repeated sizes and puts a row label in front. Single values are checked before
 * the relations between them, so the later checks can count on finite, positive numbers.
 */
#include "user_tables/core_table.h"

#include <algorithm>
#include <cmath>

namespace eisheet {
namespace {

std::string quoted(std::string_view name) { return '"' + std::string(name) + '"'; }

std::string shapeField(BobbinShape shape, std::string_view name) {
  return quoted(std::string(shapeName(shape)) + '.' + std::string(name));
}

}  // namespace

std::optional<std::string> checkCoreRow(const UserCore& row) {
  for (const UserCoreField& field : userCoreFields()) {
    const double value = field.of(row);
    if (!std::isfinite(value) || value <= 0) return quoted(field.name) + " must be a number above 0";
  }
  if (isBuiltInSize(row.size)) return "\"size\" " + shortestText(row.size) + " is one of the built-in sizes";
  // The tongue lies between two windows: a tongue of 8 and windows of 6 take 8 + 2 × 6 = 20, which
  // fits a size of 28 but not one of 20, as width must be left over for the outer legs.
  if (!(row.tongueWidth + 2 * row.windowWidth < row.size))
    return "\"tongueWidth\" + 2 × \"windowWidth\" (" + shortestText(row.tongueWidth + 2 * row.windowWidth) +
           ") must be less than \"size\" (" + shortestText(row.size) + ")";
  if (!(row.windowHeight < row.height))
    return "\"windowHeight\" (" + shortestText(row.windowHeight) + ") must be less than \"height\" (" +
           shortestText(row.height) + ")";
  for (BobbinShape shape : {BobbinShape::Sleeve, BobbinShape::SingleSection, BobbinShape::DoubleSection}) {
    const UserBobbin& b = row.bobbin(shape);
    if (!(b.holeWidth < b.tubeWidth))
      return shapeField(shape, "holeWidth") + " (" + shortestText(b.holeWidth) + ") must be less than " +
             shapeField(shape, "tubeWidth") + " (" + shortestText(b.tubeWidth) + ")";
    if (!(b.windingDepth < row.windowWidth))
      return shapeField(shape, "windingDepth") + " (" + shortestText(b.windingDepth) +
             ") must be less than \"windowWidth\" (" + shortestText(row.windowWidth) + ")";
    const bool twoSections = shape == BobbinShape::DoubleSection;
    const double length = twoSections ? b.sectionLength + b.secondSectionLength : b.sectionLength;
    // Unlike the checks above, equality passes: sections of 10 and 9 may fill a window height of
    // 19 exactly.
    if (!(length <= row.windowHeight))
      return shapeField(shape, "sectionLength") + (twoSections ? " + " + shapeField(shape, "secondSectionLength") : "") +
             " (" + shortestText(length) + ") must not exceed \"windowHeight\" (" + shortestText(row.windowHeight) + ")";
  }
  return std::nullopt;
}

std::string rowLabel(std::size_t rowNumber, const UserCore& row) {
  std::string label = "row " + std::to_string(rowNumber);
  if (std::isfinite(row.size) && row.size > 0) label += " (size " + shortestText(row.size) + ")";
  return label;
}

std::optional<CoreTableError> checkCoreTable(UserCores rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (auto fault = checkCoreRow(rows[i])) return CoreTableError{rowLabel(i + 1, rows[i]) + ": " + *fault};
    // Looking back at earlier rows finds a pair once and blames the later row: with sizes 30, 40,
    // 30 the message is for row 3 and points to row 1.
    for (std::size_t j = 0; j < i; ++j)
      if (rows[j].size == rows[i].size)
        return CoreTableError{rowLabel(i + 1, rows[i]) + ": \"size\" " + shortestText(rows[i].size) +
                              " is also row " + std::to_string(j + 1)};
  }
  return std::nullopt;
}

std::vector<UserCore> sortedBySize(UserCores rows) {
  std::vector<UserCore> sorted(rows.begin(), rows.end());
  // Stable, so rows of equal size keep their order. A NaN size would break the ordering that
  // std::stable_sort requires.
  std::stable_sort(sorted.begin(), sorted.end(), [](const UserCore& a, const UserCore& b) { return a.size < b.size; });
  return sorted;
}

}  // namespace eisheet
