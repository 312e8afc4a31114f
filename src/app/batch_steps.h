#pragma once
// The batch's steps as what each holds: one type a step, parsed from its argument.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/batch_steel.h"
#include "core/design_file/design_file.h"
#include "core/layers/layer_build.h"
#include "core/sheet/design_sheet.h"
#include "core/tables/user_core.h"

namespace eisheet::step {

struct SetField {
  Field field;
  std::string text;
};
struct SelectOption {
  Option option;
};
struct Answer {
  std::string text;  // a number's text
};
struct Calculate {};
struct Clear {};
struct Advise {};
struct Load {
  std::string file;
  Design design;  // read before the first step runs
};
struct Save {
  std::string file;
};
struct Laminations {
  std::vector<UserCore> rows;  // the table of --laminations, for every step
};
struct Layers {};
struct LayerOption {
  double LayerSettings::*setting;
  double value;  // mm
};
struct Checks {};
struct MaxRegulation {
  double value;  // %
};
struct MaxRise {
  double value;  // K
};
struct Spice {};
struct SpiceFile {
  std::string file;  // "-": standard output
};
struct Steel {
  SteelArgument argument;  // the estimate step or a steel option
};

}  // namespace eisheet::step

namespace eisheet {

using Step = std::variant<step::SetField, step::SelectOption, step::Answer, step::Calculate, step::Clear, step::Advise,
                          step::Load, step::Save, step::Laminations, step::Layers, step::LayerOption, step::Checks,
                          step::MaxRegulation, step::MaxRise, step::Spice, step::SpiceFile, step::Steel>;

// The step of one argument; nothing after a usage error on `err`.
std::optional<Step> parseStep(std::string_view arg, std::ostream& err);

// The steps that report on the last calculate, and their options: they run after a stop too.
bool isReport(const Step& step);
// The steps that are commands of their own: with none, one calculate is implied.
bool isCommand(const Step& step);

}  // namespace eisheet
