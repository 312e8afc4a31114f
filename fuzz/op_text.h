#pragma once
// The operations of fuzz bytes as readable lines, for the replay tool and the reports.

#include <cstdint>
#include <span>
#include <string>

namespace eisheet::fuzz {

// One numbered line per decoded operation: "1. set txtH = \"20\"\n"...
std::string describe(std::span<const std::uint8_t> data);

}  // namespace eisheet::fuzz
