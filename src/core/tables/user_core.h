#pragma once
// A lamination size of the designer's own: its lamination and, per bobbin shape, its bobbin.
// The calculation looks it up after the fourteen built-in sizes, with the same comparison.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/tables/bobbin.h"
#include "core/tables/lamination.h"

namespace eisheet {

struct UserCore {
  double size = 0;  // mm, the lamination's width and its key
  std::string note;  // supplier, part number
  double height = 0, tongueWidth = 0, windowWidth = 0, windowHeight = 0;  // mm
  std::array<UserBobbin, 3> bobbins{};  // by BobbinShape

  LaminationData lamination() const { return {size, height, tongueWidth, windowWidth, windowHeight}; }
  UserBobbin& bobbin(BobbinShape shape) { return bobbins[static_cast<std::size_t>(shape)]; }
  const UserBobbin& bobbin(BobbinShape shape) const { return bobbins[static_cast<std::size_t>(shape)]; }
  friend bool operator==(const UserCore&, const UserCore&) = default;
};

// The same dimensions, whatever the notes say.
bool sameDimensions(const UserCore& a, const UserCore& b);

// One number of a row, by its name in files and tables: "size", "height", … and, per shape,
// "Sleeve.tubeWidth", … "DoubleSection.secondSectionLength".
struct UserCoreField {
  std::string_view name;
  std::optional<BobbinShape> shape;  // a bobbin's dimension
  double UserCore::*core = nullptr;
  double UserBobbin::*bobbin = nullptr;

  double& of(UserCore& row) const { return shape ? row.bobbin(*shape).*bobbin : row.*core; }
  double of(const UserCore& row) const { return shape ? row.bobbin(*shape).*bobbin : row.*core; }
};

// The eighteen numbers of a row in the order files and tables list them.
std::span<const UserCoreField> userCoreFields();
std::string_view shapeName(BobbinShape shape);  // "Sleeve", "SingleSection", "DoubleSection"

// The shortest text that reads back as `value` ("30", "10.3"): a user size as cboEI lists it.
std::string shortestText(double value);

// The designer's sizes as the calculation sees them.
using UserCores = std::span<const UserCore>;
const UserCore* findUserCore(UserCores cores, double size);

// The lookups of the calculation: the fourteen built-in rows first, then the designer's.
bool lookupLamination(double size, UserCores userCores, LaminationData& out);
void lookupBobbin(double size, BobbinShape shape, UserCores userCores, BobbinData& out);

// Whether `size` is one of the fourteen built-in sizes.
bool isBuiltInSize(double size);

}  // namespace eisheet
