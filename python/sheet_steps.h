#pragma once
// A sheet kept as the batch steps that made it: every step that runs something replays them all
// through the batch, so the sheet is always what `eisheet --batch` gives for its steps. Setting a
// field or selecting an option changes the sheet as it stands without a run.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch_call.h"

namespace eisheet::python {

class SheetSteps {
 public:
  // A newly opened sheet; `options` ("--laminations=FILE", ...) come first in its steps.
  explicit SheetSteps(std::vector<std::string> options = {});

  const std::vector<std::string>& steps() const { return steps_; }
  // The batch's object for the steps, "status" first.
  const nlohmann::ordered_json& result() const { return result_; }
  // What the last run wrote on stderr besides.
  const std::string& messages() const { return messages_; }
  bool stopped() const { return result_.at("status").get<int>() == 1; }

  // The text of the field `name`; nothing when no field has that name.
  std::optional<std::string> text(std::string_view name) const;
  // The step NAME=TEXT. False when no field has that name.
  bool setText(std::string_view name, std::string_view text);
  // The step NAME selecting an option button. False when no option has that name.
  bool select(std::string_view name);

  // The steps with `added` after them, as a run of them needs them: a report (layers, checks ...)
  // on a sheet that has no calculate yet gets the calculate the batch would put before it.
  std::vector<std::string> stepsWith(const std::vector<std::string>& added, bool report) const;
  // Takes `steps` and their answer (not a usage error) as the sheet's own.
  void take(std::vector<std::string> steps, BatchAnswer answer);

 private:
  std::vector<std::string> steps_;
  nlohmann::ordered_json result_;
  std::string messages_;
};

// The sheet of a newly opened window as the batch prints it, before any calculate.
nlohmann::ordered_json newSheetResult();

}  // namespace eisheet::python
