/*
 * Carries out a batch's parsed steps in order on a single BatchRun, then turns what they left into
 * the JSON object that is printed. runSteps visits each step with the same StepRunner, which puts
 * results into the run and keeps for itself what later steps build on, such as the last figures,
 * the layer settings and the adviser limits. Order therefore matters: a setting reaches the
 * reports after it, not those before. A calculation that stops is a result, held in the run's
 * error, while a usage error ends the batch with false. batchJson comes last, since it moves
 * reports out of the run.
 */
#include "app/batch_run.h"

#include <ostream>

#include "app/advice_json.h"
#include "app/batch_laminations.h"
#include "app/batch_spice.h"
#include "app/layers_json.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "core/design_file/design_file_io.h"
#include "core/design_file/design_lamination.h"
#include "core/sheet/message_text.h"

namespace eisheet {
namespace {

// One step on the run; each returns false at a usage error, which ends the batch.
class StepRunner {
 public:
  StepRunner(BatchRun& run, std::vector<UserCore>& cores, BatchSteel& steel, std::string* netlistOut, std::ostream& err)
      : run_(run), cores_(cores), steel_(steel), netlistOut_(netlistOut), err_(err) {}

  bool operator()(const step::SetField& s) {
    run_.sheet.setText(s.field, s.text);
    return true;
  }
  bool operator()(const step::SelectOption& s) {
    run_.sheet.select(s.option);
    return true;
  }
  bool operator()(const step::Answer& s) {
    run_.platform.answer = s.text;
    return true;
  }
  bool operator()(const step::Clear&) {
    clearSheet(run_.sheet, run_.platform);
    // With the figures gone, later checks, estimate and spice steps see no calculation. wound_ is
    // left alone, so it still holds the windings of the last calculate.
    figures_.reset();
    return true;
  }
  bool operator()(const step::Calculate&) {
    // emplace puts fresh figures in place before calculate runs, so nothing of an earlier run
    // remains in them. The step returns true even if the calculation stops, because that is
    // reported in the JSON and is not a usage error.
    run_.error = calculate(run_.sheet, run_.platform, figures_.emplace(), cores_);
    wound_ = figures_->wound;
    return true;
  }
  bool operator()(const step::LayerOption& s) {
    layerSettings_.*s.setting = s.value;
    return true;
  }
  bool operator()(const step::Layers&) {
    // Before any calculate the report is a JSON null inside a filled optional, so "layers" is
    // still printed, as null; without a layers step the key is absent.
    run_.layers = wound_ ? layersJson(layOut(*wound_, layerSettings_)) : nullptr;
    return true;
  }
  bool operator()(const step::Checks&) {
    run_.checks = checksJson(run_.sheet, figures_, run_.error, limits_);
    return true;
  }
  bool operator()(const step::MaxRegulation& s) {
    limits_.maxRegulation = s.value;
    return true;
  }
  bool operator()(const step::MaxRise& s) {
    limits_.maxRise = s.value;
    return true;
  }
  bool operator()(const step::Spice&) {
    run_.spice = spiceJson(spiceSource());
    return true;
  }
  bool operator()(const step::SpiceFile& s) { return writeSpice(s.file, spiceSource(), netlistOut_, err_); }
  bool operator()(const step::Advise&) {
    // Both kinds are emptied first, so at most one is set afterwards and batchJson cannot mix the
    // rows of two advise steps.
    run_.advice.reset();
    run_.steelAdvice.reset();
    if (steel_.advisesFromSteel())
      run_.steelAdvice = adviseCoreFromSteel(run_.sheet, run_.platform.answer, steel_.adviserSettings(layerSettings_),
                                             limits_, cores_);
    else
      run_.advice = adviseCore(run_.sheet, run_.platform.answer, limits_, cores_);
    // A copy, because a later --max-rise or --max-regulation step may change limits_, and the
    // printed rows must be judged by the limits they were ranked with.
    run_.adviceLimits = limits_;
    return true;
  }
  bool operator()(const step::Steel& s) {
    if (s.argument.kind == SteelArgument::Estimate) run_.estimate = steel_.estimate(run_.sheet, figures_, run_.error);
    else steel_.set(s.argument);
    return true;
  }
  bool operator()(const step::Laminations&) { return true; }
  bool operator()(const step::Load& s) {
    // The design's row goes into the table before any later step calculates with the loaded sheet.
    // The figures are dropped below because they belong to the sheet being replaced.
    takeDesignRow(s.design, s.file, cores_, err_);
    run_.sheet = s.design.sheet;
    run_.platform.drawn = s.design.drawn;
    figures_.reset();
    designFile_ = s.file;
    return true;
  }
  bool operator()(const step::Save& s) {
    if (auto failed = saveDesign(s.file, Design{run_.sheet, run_.platform.drawn, laminationRowFor(run_.sheet, cores_)})) {
      err_ << "eisheet: --save: " << escapedForMessage(failed->message) << "\n";
      return false;
    }
    // Reached only after a successful save, so the circuit model is never named after a file that
    // could not be written.
    designFile_ = s.file;
    return true;
  }

 private:
  // Where the sheet's no-load current is the steel model's, so is the model's magnetizing current.
  std::optional<double> steelMagnetizing() const {
    const auto& estimate = run_.estimate;
    // "Imu" is looked for first: an estimate that gave only a reason has no such key, and a const
    // JSON object must not be indexed by a missing one. Comparing the texts then notices a changed
    // current: if the estimate wrote "0.12" and a later step set txtI7 to "0.2", the result is
    // none and the model uses the sheet's own value.
    if (!estimate || !estimate->contains("Imu") || (*estimate)["txtI7"] != run_.sheet.text(Field::txtI7))
      return std::nullopt;
    return (*estimate)["Imu"].get<double>();
  }
  SpiceSource spiceSource() const {
    // The source mostly refers to the runner's and the run's members and copies little, so it is
    // made anew for each step and must be used up within it.
    return SpiceSource{run_.sheet,    figures_,  run_.error, layerSettings_, designFile_, run_.platform.longDate(),
                       steelMagnetizing()};
  }

  BatchRun& run_;
  std::vector<UserCore>& cores_;
  BatchSteel& steel_;
  std::string* netlistOut_;
  std::ostream& err_;
  std::optional<RunFigures> figures_;  // of the last Calculate, while the sheet shows its result
  std::optional<RunWindings> wound_;   // of the last calculate
  LayerSettings layerSettings_ = kDefaultLayerSettings;
  AdviserLimits limits_;
  std::string designFile_;  // the last loaded or saved: the circuit model's name
};

}  // namespace

bool runSteps(const std::vector<Step>& steps, BatchRun& run, std::vector<UserCore>& cores, BatchSteel& steel,
              std::string* netlistOut, std::ostream& err) {
  StepRunner runner(run, cores, steel, netlistOut, err);
  for (const Step& step : steps) {
    // After a calculation that stopped, only the reporting steps and their options still run.
    if (run.error && !isReport(step)) continue;
    // The runner is passed as an lvalue, so what one step stores in it is there for the next.
    if (!std::visit(runner, step)) return false;
  }
  return true;
}

nlohmann::ordered_json batchJson(BatchRun& run) {
  using json = nlohmann::ordered_json;
  // An object that grows copies its members (their keys are const): room for all of them first.
  json result = json::object();
  result.get_ref<json::object_t&>().reserve(10);
  json fields = json::object();
  fields.get_ref<json::object_t&>().reserve(allFields().size());
  for (const FieldInfo& info : allFields()) fields[std::string(info.name)] = run.sheet.text(info.field);
  json options = json::object();
  for (const FrameInfo& frame : allFrames())
    options[std::string(frame.name)] = std::string(optionInfo(run.sheet.selected(frame.frame)).name);
  result["fields"] = std::move(fields);
  result["options"] = std::move(options);
  result["drawn"] = run.platform.drawn;
  result["printed"] = run.platform.printed;
  if (run.error) {
    result["error"] = {{"kind", std::string(errorKindName(run.error->kind))}, {"message", run.error->message}};
  } else {
    result["error"] = nullptr;
  }
  // Either block writes the same two keys, "advice" and "best", so a reader finds them in one
  // place whichever adviser ran.
  if (run.advice) {
    result["advice"] = adviceJson(*run.advice, run.adviceLimits);
    result["best"] = bestJson(*run.advice, run.adviceLimits);
  }
  if (run.steelAdvice) {
    result["advice"] = steelAdviceJson(*run.steelAdvice, run.adviceLimits);
    result["best"] = steelBestJson(*run.steelAdvice, run.adviceLimits);
  }
  // Moving leaves the optionals filled but their contents spent, so batchJson can be called only
  // once for a run.
  if (run.layers) result["layers"] = std::move(*run.layers);
  if (run.checks) result["checks"] = std::move(*run.checks);
  if (run.estimate) result["estimate"] = std::move(*run.estimate);
  if (run.spice) result["spice"] = std::move(*run.spice);
  return result;
}

}  // namespace eisheet
