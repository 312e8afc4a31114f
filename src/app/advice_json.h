#pragma once
// The core adviser's rows as the batch prints them.

#include <nlohmann/json.hpp>
#include <span>

#include "adviser/core_adviser.h"

namespace eisheet {

// One object per row: size, stack, fits, the result fields by control name, copper and total
// (number texts, grams; null when the run stopped) and error (null or {kind, message}).
nlohmann::ordered_json adviceJson(std::span<const CandidateRow> rows);

}  // namespace eisheet
