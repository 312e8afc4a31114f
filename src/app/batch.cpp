#include "app/batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <ostream>
#include <vector>

#include "app/advice_json.h"
#include "app/layer_options.h"
#include "app/layers_json.h"
#include "app/batch_laminations.h"
#include "app/batch_platform.h"
#include "app/batch_spice.h"
#include "app/batch_steel.h"
#include "app/step_encoding.h"
#include "core/sheet/message_text.h"
#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "core/design_file/design_file_io.h"
#include "core/design_file/design_lamination.h"
#include "core/sheet/design_sheet.h"

namespace eisheet {
namespace {

struct Step {
  enum Kind { SetField, SelectOption, Answer, Calculate, Clear, Advise, Load, Save, Laminations, Layers, LayerOption,
              Checks, MaxRegulation, MaxRise, Spice, SpiceFile, Steel };
  Kind kind;
  Field field = Field::Count;
  Option option = Option::Count;
  std::string text = {};  // the field's text, the answer, the file to save
  Design design = {};     // the design loaded
  std::vector<UserCore> laminations = {};  // the table of --laminations
  double LayerSettings::*setting = nullptr;  // the layer option it sets
  double value = 0;       // the layer option's value, the limit of MaxRegulation, MaxRise
  SteelArgument steel = {};  // the estimate step or a steel option
};

// The steps that report on the last calculate, and their options: they run after a stop too.
bool isReport(Step::Kind kind) {
  return kind == Step::Layers || kind == Step::LayerOption || kind == Step::Checks || kind == Step::MaxRegulation ||
         kind == Step::MaxRise || kind == Step::Spice || kind == Step::Steel;
}

std::string shown(std::string_view arg) { return '"' + escapedForMessage(arg) + '"'; }

// --margin=MM, --layer-insulation=MM, --winding-insulation=MM: a number >= 0.
std::optional<Step> parseLayerOption(std::string_view arg, const LayerOption& option, std::ostream& err) {
  std::string problem;
  const std::optional<double> value = layerOptionValue(option, arg.substr(option.name.size() + 1), problem);
  if (!value) {
    err << "eisheet: " << problem << "\n";
    return std::nullopt;
  }
  Step step{Step::LayerOption};
  step.setting = option.setting;
  step.value = *value;
  return step;
}

std::optional<Step> parseStep(std::string_view arg, std::ostream& err) {
  if (arg == "calculate") return Step{Step::Calculate};
  if (arg == "clear") return Step{Step::Clear};
  if (arg == "advise") return Step{Step::Advise};
  if (arg == "layers") return Step{Step::Layers};
  for (const LayerOption& option : layerOptions())
    if (arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('='))
      return parseLayerOption(arg, option, err);
  if (arg == "checks") return Step{Step::Checks};
  if (arg == "spice") return Step{Step::Spice};
  if (arg.starts_with(kSpiceFileOption)) {
    auto file = spiceFile(arg, err);
    return file ? std::optional(Step{Step::SpiceFile, Field::Count, Option::Count, std::move(*file)}) : std::nullopt;
  }
  for (auto [option, kind] : {std::pair{std::string_view("--max-regulation="), Step::MaxRegulation},
                              std::pair{std::string_view("--max-rise="), Step::MaxRise}}) {
    if (!arg.starts_with(option)) continue;
    const std::string_view text = arg.substr(option.size());
    double value = 0;
    if (readNumber(text, value) != ReadStatus::Ok || !(value > 0)) {
      err << "eisheet: " << option.substr(0, option.size() - 1) << " needs a positive number, got " << shown(text) << "\n";
      return std::nullopt;
    }
    Step step{kind};
    step.value = value;
    return step;
  }
  constexpr std::string_view kAnswer = "--answer=";
  if (arg.starts_with(kAnswer)) {
    std::string_view answer = arg.substr(kAnswer.size());
    double value = 0;
    if (readNumber(answer, value) != ReadStatus::Ok) {
      err << "eisheet: --answer needs a number, got " << shown(answer) << "\n";
      return std::nullopt;
    }
    return Step{Step::Answer, Field::Count, Option::Count, std::string(answer)};
  }
  constexpr std::string_view kLoad = "--load=", kSave = "--save=";
  constexpr std::string_view kLaminations = "--laminations=";
  if (arg.starts_with(kLaminations)) {
    auto table = laminationsOption(std::string(arg.substr(kLaminations.size())), err);
    if (!table) return std::nullopt;
    return Step{Step::Laminations, Field::Count, Option::Count, {}, {}, std::move(*table)};
  }
  if (arg.starts_with(kLoad) || arg.starts_with(kSave)) {
    const bool load = arg.starts_with(kLoad);
    const std::string file(arg.substr(kLoad.size()));
    if (file.empty()) {
      err << "eisheet: " << arg << " needs a file name\n";
      return std::nullopt;
    }
    if (!load) return Step{Step::Save, Field::Count, Option::Count, file};
    DesignOrError loaded = loadDesign(file);
    if (auto* error = std::get_if<DesignError>(&loaded)) {
      err << "eisheet: --load: " << escapedForMessage(error->message) << "\n";
      return std::nullopt;
    }
    return Step{Step::Load, Field::Count, Option::Count, file, std::get<Design>(std::move(loaded))};
  }
  if (isSteelArgument(arg)) {
    auto steel = parseSteelArgument(arg, err);
    if (!steel) return std::nullopt;
    Step step{Step::Steel};
    step.steel = std::move(*steel);
    return step;
  }
  if (arg.starts_with("-")) {
    err << "eisheet: unknown option " << shown(arg) << " (see eisheet --help)\n";
    return std::nullopt;
  }
  const auto eq = arg.find('=');
  if (eq == std::string_view::npos) {
    if (auto option = optionByName(arg)) return Step{Step::SelectOption, Field::Count, *option, {}};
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
  return Step{Step::SetField, *field, Option::Count, std::string(arg.substr(eq + 1))};
}

}  // namespace

int batchResult(std::span<const std::string_view> args, nlohmann::ordered_json& result, std::ostream& err,
                const std::function<std::string()>& longDate, const TranslateText& translate,
                const std::filesystem::path& ownLaminationsFile, std::string* netlistOut) {
  std::vector<Step> steps;
  std::optional<std::vector<UserCore>> laminations;
  bool hasCommand = false;
  for (std::string_view arg : args) {
    auto step = stepIsUtf8(arg, err) ? parseStep(arg, err) : std::nullopt;
    if (!step) return 2;
    if (step->kind == Step::Laminations) {
      laminations = std::move(step->laminations);
      continue;
    }
    hasCommand |= step->kind == Step::Calculate || step->kind == Step::Clear || step->kind == Step::Advise ||
                  step->kind == Step::Load || step->kind == Step::Save;
    steps.push_back(std::move(*step));
  }
  // The one implicit calculate comes before the first step that reports on it.
  if (!hasCommand)
    steps.insert(std::find_if(steps.begin(), steps.end(),
                              [](const Step& s) { return isReport(s.kind) || s.kind == Step::SpiceFile; }),
                 Step{Step::Calculate});

  BatchSteel steel;
  std::vector<const SteelArgument*> steelArguments;
  for (const Step& step : steps)
    if (step.kind == Step::Steel) steelArguments.push_back(&step.steel);
  if (!steel.prepare(steelArguments, steelsFileBeside(ownLaminationsFile), err)) return 2;

  std::vector<UserCore> cores = laminations ? std::move(*laminations) : ownLaminations(ownLaminationsFile, err);
  DesignSheet sheet;
  BatchPlatform platform(longDate, translate);
  std::optional<CalcError> error;
  std::optional<std::vector<CandidateRow>> advice;
  AdviserLimits adviceLimits;  // the limits the last advise step ranked by
  std::optional<RunWindings> wound;  // of the last calculate
  LayerSettings layerSettings = kDefaultLayerSettings;
  std::optional<std::vector<SteelCandidateRow>> steelAdvice;  // of the last advise step, when from the steel
  std::optional<nlohmann::ordered_json> estimate;
  std::optional<nlohmann::ordered_json> layers;
  AdviserLimits limits;
  std::optional<RunFigures> figures;  // of the last Calculate, while the sheet shows its result
  std::optional<nlohmann::ordered_json> checks, spice;
  std::string designFile;  // the last loaded or saved: the circuit model's name
  // Where the sheet's no-load current is the steel model's, so is the model's magnetizing current.
  const auto steelMagnetizing = [&]() -> std::optional<double> {
    if (!estimate || !estimate->contains("Imu") || (*estimate)["txtI7"] != sheet.text(Field::txtI7)) return std::nullopt;
    return (*estimate)["Imu"].get<double>();
  };
  const auto spiceSource = [&] {
    return SpiceSource{sheet, figures, error, layerSettings, designFile, platform.longDate(), steelMagnetizing()};
  };
  for (const Step& step : steps) {
    // After a calculation that stopped, only the layers and checks steps and their options still run.
    if (error && !isReport(step.kind)) continue;
    switch (step.kind) {
      case Step::SetField: sheet.setText(step.field, step.text); break;
      case Step::SelectOption: sheet.select(step.option); break;
      case Step::Answer: platform.answer = step.text; break;
      case Step::Clear:
        clearSheet(sheet, platform);
        figures.reset();
        break;
      case Step::Calculate:
        error = calculate(sheet, platform, figures.emplace(), cores);
        wound = figures->wound;
        break;
      case Step::LayerOption: layerSettings.*step.setting = step.value; break;
      case Step::Layers: layers = wound ? layersJson(layOut(*wound, layerSettings)) : nullptr; break;
      case Step::Checks: checks = checksJson(sheet, figures, error, limits); break;
      case Step::MaxRegulation: limits.maxRegulation = step.value; break;
      case Step::MaxRise: limits.maxRise = step.value; break;
      case Step::Spice: spice = spiceJson(spiceSource()); break;
      case Step::SpiceFile:
        if (!writeSpice(step.text, spiceSource(), netlistOut, err)) return 2;
        break;
      case Step::Advise:
        advice.reset();
        steelAdvice.reset();
        if (steel.advisesFromSteel())
          steelAdvice = adviseCoreFromSteel(sheet, platform.answer, steel.adviserSettings(layerSettings), limits, cores);
        else
          advice = adviseCore(sheet, platform.answer, limits, cores);
        adviceLimits = limits;
        break;
      case Step::Steel:
        if (step.steel.kind == SteelArgument::Estimate) estimate = steel.estimate(sheet, figures, error);
        else steel.set(step.steel);
        break;
      case Step::Laminations: break;
      case Step::Load:
        takeDesignRow(step.design, step.text, cores, err);
        sheet = step.design.sheet;
        platform.drawn = step.design.drawn;
        figures.reset();
        designFile = step.text;
        break;
      case Step::Save:
        if (auto failed = saveDesign(step.text, Design{sheet, platform.drawn, laminationRowFor(sheet, cores)})) {
          err << "eisheet: --save: " << escapedForMessage(failed->message) << "\n";
          return 2;
        }
        designFile = step.text;
        break;
    }
  }

  using json = nlohmann::ordered_json;
  // An object that grows copies its members (their keys are const): room for all of them first.
  result = json::object();
  result.get_ref<json::object_t&>().reserve(10);
  json fields = json::object();
  fields.get_ref<json::object_t&>().reserve(allFields().size());
  for (const FieldInfo& info : allFields()) fields[std::string(info.name)] = sheet.text(info.field);
  json options = json::object();
  for (const FrameInfo& frame : allFrames())
    options[std::string(frame.name)] = std::string(optionInfo(sheet.selected(frame.frame)).name);
  result["fields"] = std::move(fields);
  result["options"] = std::move(options);
  result["drawn"] = platform.drawn;
  result["printed"] = platform.printed;
  if (error) {
    result["error"] = {{"kind", std::string(errorKindName(error->kind))}, {"message", error->message}};
  } else {
    result["error"] = nullptr;
  }
  if (advice) {
    result["advice"] = adviceJson(*advice, adviceLimits);
    result["best"] = bestJson(*advice, adviceLimits);
  }
  if (steelAdvice) {
    result["advice"] = steelAdviceJson(*steelAdvice, adviceLimits);
    result["best"] = steelBestJson(*steelAdvice, adviceLimits);
  }
  if (layers) result["layers"] = std::move(*layers);
  if (checks) result["checks"] = std::move(*checks);
  if (estimate) result["estimate"] = std::move(*estimate);
  if (spice) result["spice"] = std::move(*spice);
  return error ? 1 : 0;
}

int runBatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
             const std::function<std::string()>& longDate, const TranslateText& translate,
             const std::filesystem::path& ownLaminationsFile) {
  nlohmann::ordered_json result;
  std::string netlist;  // --spice=-: printed in place of the JSON
  const int status = batchResult(args, result, err, longDate, translate, ownLaminationsFile, &netlist);
  if (status != 2 && !netlist.empty()) out << netlist;
  else if (status != 2) out << result.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  return status;
}

}  // namespace eisheet
