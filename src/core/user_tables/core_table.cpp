/*
 * Checks lamination rows for dimensions that cannot fit together and reports the first fault as a
 * Message. checkCoreRow judges one row by itself; checkCoreTable runs it on the rows in turn, adds
 * the search for a repeated size, and has inRow wrap the fault in its row number. coreTableError
 * comes last, because it turns the finished Message into English and keeps both. Nothing here
 * changes the rows it is given; sortedBySize returns a sorted copy.
 */
#include "core/user_tables/core_table.h"

#include <algorithm>
#include <cmath>

namespace eisheet {
namespace {

std::string quoted(std::string_view name) { return '"' + std::string(name) + '"'; }

std::string shapeMember(BobbinShape shape, std::string_view name) {
  return std::string(shapeName(shape)) + '.' + std::string(name);
}

// `id` about the member `field` of the row (its control in the table), with `args`.
Message about(std::string field, MessageId id, std::vector<std::string> args) {
  Message what = message(id, std::move(args));
  what.field = std::move(field);
  return what;
}

// "%1 (%2) must be less than %3 (%4)" about `field`.
Message mustBeLess(std::string field, std::string shown, double value, std::string than, double limit) {
  return about(std::move(field), MessageId::MustBeLess,
               {std::move(shown), shortestText(value), quoted(than), shortestText(limit)});
}

}  // namespace

CoreTableError coreTableError(Message what) {
  // The English is made first, since `what` is moved away when the result is built.
  std::string text = englishText(what);
  return CoreTableError{std::move(text), std::move(what)};
}

// The order of checks matters: the loop first proves the listed fields finite and above 0, so the
// comparisons after it never meet a NaN or an infinity. Only the first fault is returned.
std::optional<Message> checkCoreRow(const UserCore& row) {
  for (const UserCoreField& field : userCoreFields()) {
    const double value = field.of(row);
    if (!std::isfinite(value) || value <= 0)
      return about(std::string(field.name), MessageId::MustBeAboveZero, {quoted(field.name)});
  }
  if (isBuiltInSize(row.size)) return about("size", MessageId::BuiltInSize, {shortestText(row.size)});
  // Strict, so that some width is left over: tongueWidth 10 and windowWidth 10 give 30, which is
  // refused for size 30 and taken for size 31.
  if (!(row.tongueWidth + 2 * row.windowWidth < row.size))
    return mustBeLess("tongueWidth", "\"tongueWidth\" + 2 × \"windowWidth\"", row.tongueWidth + 2 * row.windowWidth,
                      "size", row.size);
  if (!(row.windowHeight < row.height))
    return mustBeLess("windowHeight", quoted("windowHeight"), row.windowHeight, "height", row.height);
  for (BobbinShape shape : {BobbinShape::Sleeve, BobbinShape::SingleSection, BobbinShape::DoubleSection}) {
    const UserBobbin& b = row.bobbin(shape);
    if (!(b.holeWidth < b.tubeWidth))
      return mustBeLess(shapeMember(shape, "holeWidth"), quoted(shapeMember(shape, "holeWidth")), b.holeWidth,
                        shapeMember(shape, "tubeWidth"), b.tubeWidth);
    if (!(b.windingDepth < row.windowWidth))
      return mustBeLess(shapeMember(shape, "windingDepth"), quoted(shapeMember(shape, "windingDepth")), b.windingDepth,
                        "windowWidth", row.windowWidth);
    const bool twoSections = shape == BobbinShape::DoubleSection;
    // Both sections of a DoubleSection bobbin share one window, so their lengths are added. Unlike
    // the widths, the length may equal the limit: 12 + 13 fits a windowHeight of 25, 13 + 13 does
    // not.
    const double length = twoSections ? b.sectionLength + b.secondSectionLength : b.sectionLength;
    if (!(length <= row.windowHeight))
      return about(shapeMember(shape, "sectionLength"), MessageId::MustNotExceed,
                   {quoted(shapeMember(shape, "sectionLength")) +
                        (twoSections ? " + " + quoted(shapeMember(shape, "secondSectionLength")) : ""),
                    shortestText(length), quoted("windowHeight"), shortestText(row.windowHeight)});
  }
  return std::nullopt;
}

Message inRow(std::size_t rowNumber, const UserCore& row, Message fault) {
  // The row may come from a failed read or a failed check, so its size is shown only when it is
  // usable.
  const bool sized = std::isfinite(row.size) && row.size > 0;
  Message what = sized ? within(MessageId::InRowOfSize, {std::to_string(rowNumber), shortestText(row.size)}, std::move(fault))
                       : within(MessageId::InRow, {std::to_string(rowNumber)}, std::move(fault));
  what.row = rowNumber;
  return what;
}

std::optional<CoreTableError> checkCoreTable(UserCores rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (auto fault = checkCoreRow(rows[i])) return coreTableError(inRow(i + 1, rows[i], std::move(*fault)));
    // Looking only at earlier rows makes the later one the faulty one: if rows 1 and 3 are both of
    // size 30, the error is about row 3 and names row 1.
    for (std::size_t j = 0; j < i; ++j)
      if (rows[j].size == rows[i].size)
        return coreTableError(inRow(
            i + 1, rows[i], about("size", MessageId::SizeAlsoRow, {shortestText(rows[i].size), std::to_string(j + 1)})));
  }
  return std::nullopt;
}

std::vector<UserCore> sortedBySize(UserCores rows) {
  std::vector<UserCore> sorted(rows.begin(), rows.end());
  // Sizes must not be NaN, which has no place in an order by `<`. Rows of equal size keep their
  // order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const UserCore& a, const UserCore& b) { return a.size < b.size; });
  return sorted;
}

}  // namespace eisheet
