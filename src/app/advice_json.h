#pragma once
// The core adviser's rows as the batch prints them.

#include <nlohmann/json.hpp>
#include <span>

#include "core/adviser/core_adviser.h"

namespace eisheet {

// A row's object: size, stack, fits, the result fields by control name, copper and total
// (number texts, grams; null when the run stopped) and error (null or {kind, message}), followed
// by its judgement: regulation [number texts], loss, efficiency, rise (number texts or null),
// meets, misses [...] by `limits`, and txtPc, txtI7 and scaled.
nlohmann::ordered_json judgedRowJson(const CandidateRow& row, const AdviserLimits& limits);

// One object per row (judgedRowJson).
nlohmann::ordered_json adviceJson(std::span<const CandidateRow> rows, const AdviserLimits& limits);

// {"size", "stack"} of the first of the ranked rows when it meets `limits`; null otherwise.
nlohmann::ordered_json bestJson(const std::vector<CandidateRow>& ranked, const AdviserLimits& limits);

// The sheet as it stands judged like a row: its size and stack, the last Calculate's figures
// (none: a sheet no Calculate of this batch left) and error; then "missingIronLoss": when the run
// read an iron loss txtPc of 0, {"steel", "Pfe"} of the default grade for its core, else null.
nlohmann::ordered_json checksJson(const DesignSheet& sheet, const std::optional<RunFigures>& figures,
                                  const std::optional<CalcError>& error, const AdviserLimits& limits);

}  // namespace eisheet
