/*
 * Parses the steel options, settles which grades a batch knows, and holds the settings that the
 * estimate and the adviser take from the steps. Arguments go through isSteelArgument and then
 * parseSteelArgument; prepare must see all of them before the first step, and set then applies
 * them one at a time as the steps run. That order lets an unknown grade fail before any step has
 * acted, and lets grade() look up its name without a check. The last two functions turn the
 * adviser's ranked rows into JSON.
 */
#include "app/batch_steel.h"

#include <cmath>
#include <ostream>
#include <system_error>

#include "app/advice_json.h"
#include "app/number_option.h"
#include "core/calc/numbers.h"
#include "core/sheet/message_text.h"
#include "core/steel/steels_file.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

// The closing "=" is part of each prefix and keeps --steel= and --steels= apart: neither is a
// prefix of the other, so the order in which they are tested does not matter.
constexpr std::string_view kEstimate = "estimate", kSteel = "--steel=", kSteels = "--steels=",
                           kBuildingFactor = "--building-factor=", kJointGap = "--joint-gap=", kMaxFlux = "--max-flux=";

std::string shown(std::string_view arg) { return '"' + escapedForMessage(arg) + '"'; }

// Drops the final "=" for use in messages: "--joint-gap=" becomes "--joint-gap".
std::string optionName(std::string_view prefix) { return std::string(prefix.substr(0, prefix.size() - 1)); }

// A number option held to `rule`.
std::optional<SteelArgument> numberOption(std::string_view arg, std::string_view prefix, SteelArgument::Kind kind,
                                          const NumberRule& rule, std::ostream& err) {
  std::string problem;
  const std::optional<double> value = numberOptionValue(optionName(prefix), arg.substr(prefix.size()), rule, problem);
  if (!value) {
    err << "eisheet: " << problem << "\n";
    return std::nullopt;
  }
  SteelArgument argument{kind};
  argument.value = *value;
  return argument;
}

// The model's settings are finite; the highest flux density of the adviser's grid lies on it.
constexpr NumberRule kBuildingFactorRule{[](double v) { return std::isfinite(v) && v > 0; }, "a positive number"};
// Zero is allowed here, unlike for the building factor, which has to be above it.
constexpr NumberRule kJointGapRule{[](double v) { return std::isfinite(v) && v >= 0; }, "a number >= 0 (mm)"};
// No test for finiteness is needed: NaN fails both comparisons and infinity fails the upper one.
// The message spells the bounds out, so it has to change along with the two constants.
constexpr NumberRule kMaxFluxRule{[](double v) { return v >= kLowestAdviserFlux && v <= kMostAdviserFlux; },
                                  "a flux density from 1 to 2 (T)"};

}  // namespace

bool isSteelArgument(std::string_view arg) {
  if (arg == kEstimate) return true;
  for (std::string_view prefix : {kSteel, kSteels, kBuildingFactor, kJointGap, kMaxFlux})
    if (arg.starts_with(prefix)) return true;
  return false;
}

// Call it only for what isSteelArgument accepts, as whatever matches no earlier test is read as
// --max-flux. A new option needs its prefix in both functions.
std::optional<SteelArgument> parseSteelArgument(std::string_view arg, std::ostream& err) {
  if (arg == kEstimate) return SteelArgument{SteelArgument::Estimate};
  if (arg.starts_with(kSteels)) {
    const std::string file(arg.substr(kSteels.size()));
    if (file.empty()) {
      err << "eisheet: --steels= needs a file name\n";
      return std::nullopt;
    }
    // The file is read while parsing, so one that cannot be taken is a usage error before any step
    // runs; its grades travel inside the argument to prepare.
    SteelsOrError loaded = loadSteels(file);
    if (auto* error = std::get_if<SteelsError>(&loaded)) {
      err << "eisheet: --steels: " << escapedForMessage(error->message) << "\n";
      return std::nullopt;
    }
    SteelArgument argument{SteelArgument::Steels, file};
    argument.grades = std::get<std::vector<SteelGrade>>(std::move(loaded));
    return argument;
  }
  if (arg.starts_with(kSteel)) {
    const std::string name(arg.substr(kSteel.size()));
    if (name.empty()) {
      err << "eisheet: --steel= needs the name of a steel grade\n";
      return std::nullopt;
    }
    return SteelArgument{SteelArgument::Steel, name};
  }
  if (arg.starts_with(kBuildingFactor))
    return numberOption(arg, kBuildingFactor, SteelArgument::BuildingFactor, kBuildingFactorRule, err);
  if (arg.starts_with(kJointGap)) return numberOption(arg, kJointGap, SteelArgument::JointGap, kJointGapRule, err);
  return numberOption(arg, kMaxFlux, SteelArgument::MaxFlux, kMaxFluxRule, err);
}

// Only the folder is taken over: "data/table.json" gives kSteelsFileName inside "data", and a bare
// file name gives kSteelsFileName alone.
std::filesystem::path steelsFileBeside(const std::filesystem::path& laminationsFile) {
  return laminationsFile.empty() ? laminationsFile : laminationsFile.parent_path() / kSteelsFileName;
}

bool BatchSteel::prepare(const std::vector<const SteelArgument*>& arguments, const std::filesystem::path& ownSteelsFile,
                         std::ostream& err) {
  const SteelArgument* file = nullptr;
  bool needsGrade = false;
  for (const SteelArgument* argument : arguments) {
    // Overwritten on each match, so the last --steels wins wherever it stands among the arguments.
    // The own file is wanted only if some --steel names a grade that is not built in.
    if (argument->kind == SteelArgument::Steels) file = argument;
    needsGrade |= argument->kind == SteelArgument::Steel && !isBuiltInSteelGrade(argument->name);
  }
  if (file) {
    // The named file takes the place of the designer's own, which is then not read at all; the two
    // are not merged.
    grades_ = file->grades;
  } else if (needsGrade && !ownSteelsFile.empty()) {
    // The error_code form does not throw; a path that cannot be examined counts as a file that is
    // not there.
    std::error_code ec;
    if (std::filesystem::exists(ownSteelsFile, ec)) {
      SteelsOrError loaded = loadSteels(ownSteelsFile);
      // A bad own file is only a warning here, and grades_ stays empty. The check below then
      // refuses the --steel name that needed it.
      if (auto* error = std::get_if<SteelsError>(&loaded))
        err << "eisheet: the steels file is not used: " << escapedForMessage(error->message) << "\n";
      else
        grades_ = std::get<std::vector<SteelGrade>>(std::move(loaded));
    }
  }
  // Each --steel is checked, not just the last, because every one of them takes effect when its
  // step comes.
  for (const SteelArgument* argument : arguments) {
    if (argument->kind != SteelArgument::Steel || findSteelGrade(argument->name, grades_)) continue;
    err << "eisheet: --steel: no steel grade " << shown(argument->name) << " (built in: ";
    // Comparing addresses picks out the first grade, so the comma goes only between names.
    for (const SteelGrade& grade : builtInSteelGrades())
      err << (&grade == &builtInSteelGrades().front() ? "" : ", ") << grade.name;
    err << ")\n";
    return false;
  }
  return true;
}

// Estimate and Steels change nothing here: the step runner calls estimate for the one, and prepare
// has already taken the grades of the other. steelChosen_ is never set back, so every advise step
// after a --steel designs from the steel.
void BatchSteel::set(const SteelArgument& argument) {
  switch (argument.kind) {
    case SteelArgument::Steel:
      steel_ = argument.name;
      steelChosen_ = true;
      break;
    case SteelArgument::BuildingFactor: model_.buildingFactor = argument.value; break;
    case SteelArgument::JointGap: model_.jointGap = argument.value; break;
    case SteelArgument::MaxFlux: maxFlux_ = argument.value; break;
    case SteelArgument::Estimate:
    case SteelArgument::Steels: break;
  }
}

// Dereferences without a test. prepare has refused unknown names, and without a --steel the name
// is kDefaultSteelGrade, which therefore has to stay findable.
const SteelGrade& BatchSteel::grade() const { return *findSteelGrade(steel_, grades_); }

json BatchSteel::estimate(DesignSheet& sheet, const std::optional<RunFigures>& figures,
                          const std::optional<CalcError>& error) const {
  const EstimateOrReason result = estimateSheet(sheet, figures ? &*figures : nullptr, error, grade(), model_);
  // Leaves before writeEstimate, so the estimate's values go into the sheet only when there is an
  // estimate. The lone "reason" key is also how the step runner tells that there is no magnetizing
  // current to use.
  if (const auto* reason = std::get_if<EstimateReason>(&result)) return {{"reason", reason->reason}};
  const SteelEstimate& e = std::get<SteelEstimate>(result);
  writeEstimate(sheet, e);
  return {{"steel", e.steel}, {"mass", e.mass},     {"B", e.B},     {"W_per_kg", e.wPerKg},
          {"Pfe", e.Pfe},     {"Hrms", e.Hrms},     {"pathLength", e.pathLength},
          {"Imu", e.Imu},     {"Ife", e.Ife},       {"I0", e.I0},   {"txtPc", e.txtPc}, {"txtI7", e.txtI7}};
}

SteelAdviserSettings BatchSteel::adviserSettings(const LayerSettings& layers) const {
  SteelAdviserSettings settings;
  // A pointer to the grade, not a copy: the settings must not be used after this BatchSteel is
  // gone or its grades are replaced.
  settings.grade = &grade();
  settings.maxFlux = maxFlux_;
  settings.model = model_;
  settings.layers = layers;
  return settings;
}

json steelAdviceJson(const std::vector<SteelCandidateRow>& rows, const AdviserLimits& limits) {
  json out = json::array();
  for (const SteelCandidateRow& row : rows) {
    // The shared adviser keys come first and the steel ones are appended, which ordered_json keeps
    // in that order when printing.
    json item = judgedRowJson(row.row, limits);
    const SteelDesign& s = row.steel;
    item["B"] = numberText(s.B);
    item["J"] = s.J ? json(numberText(*s.J)) : json(nullptr);
    item["steel"] = s.steel;
    item["Pfe"] = numberText(s.Pfe);
    item["I0"] = numberText(s.I0);
    item["fitsByLayers"] = s.fitsByLayers;
    item["margin"] = numberText(s.layers.margin);
    item["layerInsulation"] = numberText(s.layers.layerInsulation);
    item["windingInsulation"] = numberText(s.layers.windingInsulation);
    item["txtT"] = s.txtT;
    out.push_back(std::move(item));
  }
  return out;
}

json steelBestJson(const std::vector<SteelCandidateRow>& ranked, const AdviserLimits& limits) {
  // Only the first row is judged, so the rows must already be ranked by these same limits; if it
  // fails them, no later row is tried. The test for empty has to come before front().
  if (ranked.empty() || !meetsLimits(ranked.front().row, limits)) return nullptr;
  const SteelCandidateRow& best = ranked.front();
  return {{"size", best.row.candidate.size},
          {"stack", best.row.candidate.stack},
          {"B", numberText(best.steel.B)},
          {"J", best.steel.J ? json(numberText(*best.steel.J)) : json(nullptr)}};
}

}  // namespace eisheet
