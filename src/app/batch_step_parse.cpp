/*
 * Turns one batch argument into a typed Step and sorts the finished steps into two groups that the
 * batch can ask about. parseStep tries the fixed words and the options by prefix, then hands what
 * is left without a leading dash to parseControl, which looks it up among the option buttons and
 * fields. The parsers share one convention for failure: a line on `err` and an empty optional
 * back, so parseStep only has to pass the emptiness on. Files named by --load are read during
 * parsing, not when the step runs, and the step carries their contents.
 */
#include <ostream>

#include "app/batch_laminations.h"
#include "app/batch_spice.h"
#include "app/batch_steps.h"
#include "app/layer_options.h"
#include "app/number_option.h"
#include "core/design_file/design_file_io.h"
#include "core/sheet/message_text.h"

namespace eisheet {
namespace {

// The quotation marks show where the argument begins and ends, so a stray blank in it can be seen
// in the message.
std::string shown(std::string_view arg) { return '"' + escapedForMessage(arg) + '"'; }

// NAME=TEXT held to `rule`; nothing after the message on `err`.
std::optional<double> numberOf(std::string_view arg, std::string_view name, const NumberRule& rule, std::ostream& err) {
  std::string problem;
  // The caller must have checked that `arg` starts with `name` and an equals sign: the + 1 skips
  // that sign without looking at it. For "--margin=2" the offset is 8 + 1 = 9, which leaves "2";
  // on a bare "--margin" substr(9) would throw std::out_of_range.
  const std::optional<double> value = numberOptionValue(name, arg.substr(name.size() + 1), rule, problem);
  if (!value) err << "eisheet: " << problem << "\n";
  return value;
}

// Whatever does not start with --load= is taken as --save=, so parseStep must let only these two
// prefixes in.
std::optional<Step> parseFile(std::string_view arg, std::ostream& err) {
  constexpr std::string_view kLoad = "--load=";
  const bool load = arg.starts_with(kLoad);
  std::string file(arg.substr(kLoad.size()));  // "--save=" is as long
  if (file.empty()) {
    err << "eisheet: " << arg << " needs a file name\n";
    return std::nullopt;
  }
  // A Save keeps only the name. Nothing is opened here, so a file that cannot be written is not
  // noticed until the step runs.
  if (!load) return step::Save{std::move(file)};
  // The disk is read at once. In "--save=a.eisheet --load=a.eisheet" the design loaded is
  // therefore the one the file held before the batch, not the one the save writes.
  DesignOrError loaded = loadDesign(file);
  if (auto* error = std::get_if<DesignError>(&loaded)) {
    err << "eisheet: --load: " << escapedForMessage(error->message) << "\n";
    return std::nullopt;
  }
  return step::Load{std::move(file), std::get<Design>(std::move(loaded))};
}

// Without an equals sign the argument can only be an option button, with one only a field. "txtH="
// is a field set to an empty text, which is kept as a valid step, while a bare "txtH" is an error.
std::optional<Step> parseControl(std::string_view arg, std::ostream& err) {
  // The first equals sign splits, so the text may hold more of them: "txtRO=a=b" sets txtRO to
  // "a=b".
  const auto eq = arg.find('=');
  if (eq == std::string_view::npos) {
    if (auto option = optionByName(arg)) return step::SelectOption{*option};
    // A known field without its text gets a message of its own that shows how to write it, instead
    // of being called unknown.
    if (fieldByName(arg)) {
      err << "eisheet: step " << shown(arg) << " names a field but gives no text (write "
          << escapedForMessage(arg) << "=TEXT)\n";
    } else {
      err << "eisheet: unknown option button or step " << shown(arg) << "\n";
    }
    return std::nullopt;
  }
  const std::string_view name = arg.substr(0, eq);
  const auto field = fieldByName(name);
  if (!field) {
    err << "eisheet: unknown field " << shown(name) << "\n";
    return std::nullopt;
  }
  return step::SetField{*field, std::string(arg.substr(eq + 1))};
}

}  // namespace

// The order of the tests matters near the end: the test for a leading dash refuses every option
// not matched above it, and parseControl takes the rest. A new option has to be tested before the
// one, a new plain word before the other.
std::optional<Step> parseStep(std::string_view arg, std::ostream& err) {
  if (arg == "calculate") return step::Calculate{};
  if (arg == "clear") return step::Clear{};
  if (arg == "advise") return step::Advise{};
  if (arg == "layers") return step::Layers{};
  for (const LayerOption& option : layerOptions())
    if (arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('=')) {
      // The equals sign is tested apart from the name, so a longer word with the same beginning
      // does not match: "--marginal=2" leaves "al=2" and goes on to the later tests. That test
      // also meets what numberOf requires.
      const auto value = numberOf(arg, option.name, kNonNegativeMillimetres, err);
      if (!value) return std::nullopt;
      // The member pointer travels with the step, so whoever applies it can set the value without
      // knowing the option's name.
      return step::LayerOption{option.setting, *value};
    }
  if (arg == "checks") return step::Checks{};
  if (arg == "spice") return step::Spice{};
  if (arg.starts_with(kSpiceFileOption)) {
    auto file = spiceFile(arg, err);
    if (!file) return std::nullopt;
    return step::SpiceFile{std::move(*file)};
  }
  if (arg.starts_with("--max-regulation=")) {
    // The name goes in without its equals sign, since numberOf skips one character after it. The
    // same holds for --max-rise and --answer below.
    const auto value = numberOf(arg, "--max-regulation", kPositiveNumber, err);
    if (!value) return std::nullopt;
    return step::MaxRegulation{*value};
  }
  if (arg.starts_with("--max-rise=")) {
    const auto value = numberOf(arg, "--max-rise", kPositiveNumber, err);
    if (!value) return std::nullopt;
    return step::MaxRise{*value};
  }
  if (arg.starts_with("--answer=")) {
    // The number is only checked here and its value dropped; the step keeps the text as typed, so
    // "2.50" stays "2.50".
    if (!numberOf(arg, "--answer", kAnyNumber, err)) return std::nullopt;
    return step::Answer{std::string(arg.substr(std::string_view("--answer=").size()))};
  }
  constexpr std::string_view kLaminations = "--laminations=";
  if (arg.starts_with(kLaminations)) {
    // The step carries the finished rows and not the file name, so a table that gives none ends
    // the parsing here.
    auto table = laminationsOption(std::string(arg.substr(kLaminations.size())), err);
    if (!table) return std::nullopt;
    return step::Laminations{std::move(*table)};
  }
  if (arg.starts_with("--load=") || arg.starts_with("--save=")) return parseFile(arg, err);
  // Must stand before the test for a leading dash, which would report the steel options as
  // unknown, and before parseControl, which would look for a control named like the estimate step.
  if (isSteelArgument(arg)) {
    auto steel = parseSteelArgument(arg, err);
    if (!steel) return std::nullopt;
    return step::Steel{std::move(*steel)};
  }
  // Stops a misspelt option from reaching parseControl, where "--maxrise=5" would be reported as
  // an unknown field.
  if (arg.starts_with("-")) {
    err << "eisheet: unknown option " << shown(arg) << " (see eisheet --help)\n";
    return std::nullopt;
  }
  return parseControl(arg, err);
}

// The options belong here along with the reports because they change what a later report shows.
// SpiceFile does not, although Spice does: after a stop the model can still be reported, but no
// file is written. A new step type counts as no report until it is added to this list.
bool isReport(const Step& step) {
  return std::holds_alternative<step::Layers>(step) || std::holds_alternative<step::LayerOption>(step) ||
         std::holds_alternative<step::Checks>(step) || std::holds_alternative<step::MaxRegulation>(step) ||
         std::holds_alternative<step::MaxRise>(step) || std::holds_alternative<step::Spice>(step) ||
         std::holds_alternative<step::Steel>(step);
}

// Reports and settings are left out on purpose: "cboEI=35 checks" holds no command, so the implied
// calculate still runs and gives checks something to judge.
bool isCommand(const Step& step) {
  return std::holds_alternative<step::Calculate>(step) || std::holds_alternative<step::Clear>(step) ||
         std::holds_alternative<step::Advise>(step) || std::holds_alternative<step::Load>(step) ||
         std::holds_alternative<step::Save>(step);
}

}  // namespace eisheet
