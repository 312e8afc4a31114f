#pragma once
// The seed inputs of the fuzzer, built from the worked examples and the failure cases.

#include <cstdint>
#include <string>
#include <vector>

namespace eisheet::fuzz {

struct Seed {
  std::string name;                  // file name in fuzz/corpus
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> results;  // per Calculate: "completed" or the error kind's name
};

std::vector<Seed> seeds();

}  // namespace eisheet::fuzz
