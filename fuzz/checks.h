#pragma once
// The properties every Calculate and Clear of a fuzz run must keep.

#include <string>

#include "calculate_run.h"
#include "fuzz_options.h"

namespace eisheet::fuzz {

// Empty when every property of `run`, a Calculate on `before` with these answers and this
// printer, holds; else what broke and the state it broke in. `steady` answers the repeated runs.
std::string checkCalculate(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                           int printerTakes, const std::string& steady, const RunResult& run);

// Empty when a Clear on `before` keeps every property, else what broke.
std::string checkClear(const DesignSheet& before);

}  // namespace eisheet::fuzz
