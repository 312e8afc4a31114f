#pragma once
// Decodes fuzz bytes into operations on one design sheet.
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

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/sheet/design_sheet.h"

namespace eisheet::fuzz {

enum class OpCode : std::uint8_t { SetWord, SetRaw, SetNumber, Select, Answer, Calculate, Clear, Count };

inline constexpr std::size_t kMaxRawLength = 63;

struct Op {
  OpCode code = OpCode::Count;
  Field field = Field::Count;         // Set*
  std::string text;                   // Set*
  Option option = Option::Count;      // Select
  std::optional<std::string> answer;  // Answer; nullopt cancels
  int printerTakes = -1;              // Calculate: lines the printer takes before it fails; -1 never fails
  int steady = 0;                     // Calculate: index into steadyAnswers()
};

class OpDecoder {
 public:
  explicit OpDecoder(std::span<const std::uint8_t> data) : data_(data) {}
  // Decodes the next operation; false at the end of the input.
  bool next(Op& op);

 private:
  bool byte(std::uint8_t& b);
  bool take(std::size_t n, std::span<const std::uint8_t>& out);

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

}  // namespace eisheet::fuzz
