/*
 * Keeps a sheet as a growing list of batch steps beside the object that belongs to them. setText
 * and select add a step and patch that object in place. For a run, the caller gets a list from
 * stepsWith, runs it, and hands list and answer back through take, which replaces all three
 * members together.
 */
#include "sheet_steps.h"

#include <algorithm>

#include "core/sheet/design_sheet.h"

namespace eisheet::python {
namespace {

using json = nlohmann::ordered_json;

// The steps after which the batch adds no calculate of its own.
bool isCommand(std::string_view step) {
  return step == "calculate" || step == "clear" || step == "advise" || step.starts_with("--load=") ||
         step.starts_with("--save=");
}

}  // namespace

json newSheetResult() {
  const DesignSheet sheet;
  json result = json::object();
  result["status"] = 0;
  json fields = json::object();
  for (const FieldInfo& info : allFields()) fields[std::string(info.name)] = sheet.text(info.field);
  json options = json::object();
  for (const FrameInfo& frame : allFrames())
    options[std::string(frame.name)] = std::string(optionInfo(sheet.selected(frame.frame)).name);
  result["fields"] = std::move(fields);
  result["options"] = std::move(options);
  result["drawn"] = json::array();
  result["printed"] = json::array();
  result["error"] = nullptr;
  return result;
}

SheetSteps::SheetSteps(std::vector<std::string> options) : steps_(std::move(options)), result_(newSheetResult()) {}

std::optional<std::string> SheetSteps::text(std::string_view name) const {
  if (!fieldByName(name)) return std::nullopt;
  return result_.at("fields").at(std::string(name)).get<std::string>();
}

bool SheetSteps::setText(std::string_view name, std::string_view text) {
  if (!fieldByName(name)) return false;
  // The step is recorded even after a stop; only the change to the shown field is left out.
  steps_.push_back(std::string(name) + '=' + std::string(text));
  // After a stop the batch runs no more steps but the reports: the sheet stays as it stopped.
  if (!stopped()) result_["fields"][std::string(name)] = std::string(text);
  return true;
}

bool SheetSteps::select(std::string_view name) {
  const auto option = optionByName(name);
  if (!option) return false;
  steps_.emplace_back(name);
  // The result is keyed by frame, so the new choice replaces the one selected before in the same
  // frame.
  if (!stopped()) result_["options"][std::string(frameInfo(optionInfo(*option).frame).name)] = std::string(name);
  return true;
}

std::vector<std::string> SheetSteps::stepsWith(const std::vector<std::string>& added, bool report) const {
  std::vector<std::string> steps = steps_;
  // With only "txtH=15" so far, a "layers" report gives txtH=15, calculate, layers; once a
  // calculate is there, just layers is added. The calculate comes ahead of the options in `added`,
  // and it stays in the sheet once the list is taken.
  if (report && std::none_of(steps.begin(), steps.end(), isCommand)) steps.emplace_back("calculate");
  steps.insert(steps.end(), added.begin(), added.end());
  return steps;
}

void SheetSteps::take(std::vector<std::string> steps, BatchAnswer answer) {
  steps_ = std::move(steps);
  result_ = std::move(answer.result);
  messages_ = std::move(answer.messages);
}

}  // namespace eisheet::python
