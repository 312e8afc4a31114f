#pragma once
// One Calculate on a copy of a sheet, on a new FuzzPlatform, with any exception caught.

#include <optional>
#include <string>

#include "fuzz_options.h"
#include "fuzz_platform.h"

namespace eisheet::fuzz {

struct RunResult {
  DesignSheet after;
  std::optional<CalcError> error;
  std::string escaped;  // an exception that left calculate
  FuzzPlatform platform;
};

RunResult runOnce(CalculateFunction calc, const DesignSheet& before, const AnswerQueue& queue, int printerTakes,
                  std::optional<std::string> steady = std::nullopt);

}  // namespace eisheet::fuzz
