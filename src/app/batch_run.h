#pragma once
// The steps of one batch run on a sheet, apart from the JSON they are printed as: what the run
// leaves (the sheet, its platform's lines, the stop, and what each reporting step found).

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/batch.h"
#include "app/batch_platform.h"
#include "app/batch_steel.h"
#include "app/batch_steps.h"
#include "core/adviser/core_adviser.h"
#include "core/adviser/steel_adviser.h"
#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"

namespace eisheet {

struct BatchRun {
  BatchRun(const std::function<std::string()>& longDate, const TranslateText& translate) : platform(longDate, translate) {}

  DesignSheet sheet;
  BatchPlatform platform;
  std::optional<CalcError> error;  // the calculation that stopped the run
  // The last advise step's candidates (from the steel or scaled), ranked by `adviceLimits`.
  std::optional<std::vector<CandidateRow>> advice;
  std::optional<std::vector<SteelCandidateRow>> steelAdvice;
  AdviserLimits adviceLimits;
  // The reports of the last step of each kind, as their JSON.
  std::optional<nlohmann::ordered_json> layers, checks, estimate, spice;
};

// Runs `steps` on `run`; false after a usage error on `err` (a --save or --spice=FILE that
// fails). `cores` are the lamination table's rows; `steel` is prepared for the steps.
bool runSteps(const std::vector<Step>& steps, BatchRun& run, std::vector<UserCore>& cores, BatchSteel& steel,
              std::string* netlistOut, std::ostream& err);

// The object the batch prints for what `run` left.
nlohmann::ordered_json batchJson(BatchRun& run);

}  // namespace eisheet
