#pragma once
// Operations on one design sheet decoded from bytes, and the properties every Calculate must
// keep. Shared by the libFuzzer harness, the corpus generator and the corpus replay test.
//
// Input format: a sequence of operations, each an opcode byte (taken modulo the number of
// opcodes) and its argument bytes. An operation whose arguments are cut off ends the input.
//   SetWord   field, word          the field gets a text of the word list
//   SetRaw    field, n, n bytes    the field gets those bytes (n modulo 64)
//   SetNumber field, precision, 8 bytes   the field gets the double printed with %.*g
//   Select    option
//   Answer    answer               queued for the section question
//   Calculate flags                bit 0: the printer fails, bits 1-5: lines it takes first,
//                                  bits 6-7: the steady answer of the repeated runs
//   Clear

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/calculate.h"
#include "sheet/design_sheet.h"
#include "sheet/platform.h"

namespace eisheet::fuzz {

enum class OpCode : std::uint8_t { SetWord, SetRaw, SetNumber, Select, Answer, Calculate, Clear, Count };

inline constexpr std::size_t kMaxRawLength = 63;
inline constexpr int kMaxCalculations = 24;  // per input, to keep one input fast

// The texts SetWord draws from: numbers near the limits, malformed numbers, sheet values.
std::span<const std::string_view> wordList();
// The answers Answer queues; nullopt cancels the box.
std::span<const std::optional<std::string_view>> answerList();
// The steady answers of the repeated runs.
std::span<const std::string_view> steadyAnswers();

class OpWriter {
 public:
  // A text of the word list by its index, any other text (up to 63 bytes) raw.
  OpWriter& set(Field field, std::string_view text);
  OpWriter& setRaw(Field field, std::string_view text);
  OpWriter& setNumber(Field field, double value, int precision);
  OpWriter& select(Option option);
  OpWriter& answer(std::optional<std::string_view> answer);  // must be in answerList()
  // printerTakes: lines the printer takes before it fails (0..31), -1 never fails.
  OpWriter& calculate(int printerTakes = -1, int steadyAnswer = 0);
  OpWriter& clear();
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void byte(std::uint8_t b) { bytes_.push_back(b); }
  std::vector<std::uint8_t> bytes_;
};

using CalculateFunction = std::optional<CalcError> (*)(DesignSheet&, Platform&);

struct Options {
  // Also require the third run to end like the second (not only to leave the same sheet).
  bool steadyOutcome = false;
  // Let none of the rules' known exceptions through: the repeated raise of txtJ2 by runs that
  // stop in secondary 2, and the number text of values next to the largest double, which reads
  // back as beyond range.
  bool strict = false;
  // The Calculate under test; another one only to show that the checks catch a broken engine.
  CalculateFunction calculate = &eisheet::calculate;
};

struct Outcome {
  bool ok = true;
  std::string failure;               // the broken property and the state it broke in
  std::vector<std::string> results;  // per Calculate: "completed" or the error kind's name
};

// Decodes `data` and runs it on a new sheet, checking every property after every Calculate and
// Clear; stops at the first broken one.
Outcome runOps(std::span<const std::uint8_t> data, const Options& options = {});

// The operations of `data` as readable lines, for reports.
std::string describe(std::span<const std::uint8_t> data);

}  // namespace eisheet::fuzz
