#pragma once
// Runs fuzz bytes as operations on one design sheet and checks the properties every Calculate
// and Clear must keep. Shared by the libFuzzer harness, the replay tool and the corpus test;
// the input format is in op_decoder.h.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz_options.h"

namespace eisheet::fuzz {

inline constexpr int kMaxCalculations = 24;  // per input, to keep one input fast

struct Outcome {
  bool ok = true;
  std::string failure;               // the broken property and the state it broke in
  std::vector<std::string> results;  // per Calculate: "completed" or the error kind's name
};

// Decodes `data` and runs it on a new sheet, checking every property after every Calculate and
// Clear; stops at the first broken one.
Outcome runOps(std::span<const std::uint8_t> data, const Options& options = {});

}  // namespace eisheet::fuzz
