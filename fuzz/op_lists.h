#pragma once
// The texts the operations draw from by index: an input names a list entry by one byte.

#include <optional>
#include <span>
#include <string_view>

namespace eisheet::fuzz {

// The texts SetWord draws from: numbers near the limits, malformed numbers, sheet values.
std::span<const std::string_view> wordList();
// The answers Answer queues; nullopt cancels the box.
std::span<const std::optional<std::string_view>> answerList();
// The steady answers of the repeated runs.
std::span<const std::string_view> steadyAnswers();

}  // namespace eisheet::fuzz
