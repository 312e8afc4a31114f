#pragma once
// What a fuzz run checks, and against which Calculate.

#include <optional>

#include "core/commands/calculate.h"

namespace eisheet::fuzz {

using CalculateFunction = std::optional<CalcError> (*)(DesignSheet&, Platform&);

struct Options {
  // Also require the third run to end like the second (not only to leave the same sheet).
  bool steadyOutcome = false;
  // Let none of the rules' known exceptions through: the repeated raise of txtJ2 by runs that
  // stop in secondary 2, the strand counts read back from a text that rounds them, and the
  // number text of values next to the largest double, which reads back as beyond range.
  bool strict = false;
  // The Calculate under test; another one only to show that the checks catch a broken engine.
  CalculateFunction calculate = &eisheet::calculate;
};

// steadyOutcome and strict from EISHEET_FUZZ_STEADY_OUTCOME and EISHEET_FUZZ_STRICT (set and
// not "0"), for the fuzzer and the replay tool.
Options optionsFromEnvironment();

}  // namespace eisheet::fuzz
