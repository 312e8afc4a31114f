/*
 * Extends the built-in lamination and bobbin lookups with the designer's own sizes and describes
 * the numbers of such a size in one table of fields. The lookups search the caller's rows through
 * findUserCore and leave the precedence of built-in sizes to the functions they wrap. The field
 * table names each number and tells where it lives, so that sameDimensions and users of
 * userCoreFields can walk a row without listing its members.
 */
#include "core/tables/user_core.h"

#include <charconv>

namespace eisheet {
namespace {

using S = BobbinShape;
// UserCoreField::of picks the member pointer by whether a shape is set, so an entry with a shape
// needs the UserBobbin pointer and one without needs the UserCore pointer; the other one is null
// and must not be used.
constexpr UserCoreField kFields[] = {
    {"size", {}, &UserCore::size},
    {"height", {}, &UserCore::height},
    {"tongueWidth", {}, &UserCore::tongueWidth},
    {"windowWidth", {}, &UserCore::windowWidth},
    {"windowHeight", {}, &UserCore::windowHeight},
    {"Sleeve.tubeWidth", S::Sleeve, nullptr, &UserBobbin::tubeWidth},
    {"Sleeve.holeWidth", S::Sleeve, nullptr, &UserBobbin::holeWidth},
    {"Sleeve.windingDepth", S::Sleeve, nullptr, &UserBobbin::windingDepth},
    {"Sleeve.sectionLength", S::Sleeve, nullptr, &UserBobbin::sectionLength},
    {"SingleSection.tubeWidth", S::SingleSection, nullptr, &UserBobbin::tubeWidth},
    {"SingleSection.holeWidth", S::SingleSection, nullptr, &UserBobbin::holeWidth},
    {"SingleSection.windingDepth", S::SingleSection, nullptr, &UserBobbin::windingDepth},
    {"SingleSection.sectionLength", S::SingleSection, nullptr, &UserBobbin::sectionLength},
    {"DoubleSection.tubeWidth", S::DoubleSection, nullptr, &UserBobbin::tubeWidth},
    {"DoubleSection.holeWidth", S::DoubleSection, nullptr, &UserBobbin::holeWidth},
    {"DoubleSection.windingDepth", S::DoubleSection, nullptr, &UserBobbin::windingDepth},
    {"DoubleSection.sectionLength", S::DoubleSection, nullptr, &UserBobbin::sectionLength},
    {"DoubleSection.secondSectionLength", S::DoubleSection, nullptr, &UserBobbin::secondSectionLength},
};

}  // namespace

// The shortest form of a double takes at most 24 characters, so 32 are enough. std::to_chars
// writes no terminating zero, which is why the end comes from result.ptr.
std::string shortestText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Looser than operator==: besides the note, it passes over secondSectionLength of the Sleeve and
// SingleSection bobbins, which have no entry in kFields.
bool sameDimensions(const UserCore& a, const UserCore& b) {
  for (const UserCoreField& field : kFields)
    if (field.of(a) != field.of(b)) return false;
  return true;
}

std::span<const UserCoreField> userCoreFields() { return kFields; }

std::string_view shapeName(BobbinShape shape) {
  switch (shape) {
    case S::Sleeve: return "Sleeve";
    case S::SingleSection: return "SingleSection";
    case S::DoubleSection: return "DoubleSection";
  }
  // Reached only by a value outside the three enumerators, for which the name is empty.
  return {};
}

// The first of several rows with the same size wins. The pointer leads into the caller's rows and
// is valid only as long as they are.
const UserCore* findUserCore(UserCores cores, double size) {
  for (const UserCore& core : cores)
    if (core.size == size) return &core;
  return nullptr;
}

bool lookupLamination(double size, UserCores userCores, LaminationData& out) {
  // The built-in table goes first, so a user row with a built-in size has no effect here.
  if (lookupLamination(size, out)) return true;
  const UserCore* row = findUserCore(userCores, size);
  if (row) out = row->lamination();
  return row != nullptr;
}

void lookupBobbin(double size, BobbinShape shape, UserCores userCores, BobbinData& out) {
  const UserCore* row = findUserCore(userCores, size);
  // The user row is looked up even for a built-in size, but the wrapped lookupBobbin turns to it
  // only when its own table has no match.
  lookupBobbin(size, shape, out, row ? &row->bobbin(shape) : nullptr);
}

bool isBuiltInSize(double size) {
  for (const LaminationRow& row : laminationTable())
    if (row.size == size) return true;
  return false;
}

}  // namespace eisheet
