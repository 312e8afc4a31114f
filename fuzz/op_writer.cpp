/*
 * Appends operations to a byte vector in the layout OpDecoder reads, each call adding one whole
 * operation and returning the writer for chaining. Selector bytes hold plain indexes or enum
 * values, which the decoder's modulo leaves unchanged as long as they lie within the lists.
 */
#include "op_writer.h"

#include <algorithm>
#include <cstring>

#include "op_decoder.h"
#include "op_lists.h"

namespace eisheet::fuzz {

OpWriter& OpWriter::set(Field field, std::string_view text) {
  const auto words = wordList();
  const auto word = std::find(words.begin(), words.end(), text);
  if (word == words.end()) return setRaw(field, text);
  byte(static_cast<std::uint8_t>(OpCode::SetWord));
  // The decoder uses this value as an index into allFields(), so the field comes back only if that
  // table follows the enum order.
  byte(static_cast<std::uint8_t>(field));
  byte(static_cast<std::uint8_t>(word - words.begin()));
  return *this;
}

OpWriter& OpWriter::setRaw(Field field, std::string_view text) {
  // A longer text is cut, because a length byte of 64 would decode as 0 and its bytes would be
  // taken for further operations.
  if (text.size() > kMaxRawLength) text = text.substr(0, kMaxRawLength);
  byte(static_cast<std::uint8_t>(OpCode::SetRaw));
  byte(static_cast<std::uint8_t>(field));
  byte(static_cast<std::uint8_t>(text.size()));
  for (char c : text) byte(static_cast<std::uint8_t>(c));
  return *this;
}

OpWriter& OpWriter::setNumber(Field field, double value, int precision) {
  byte(static_cast<std::uint8_t>(OpCode::SetNumber));
  byte(static_cast<std::uint8_t>(field));
  // Stored one lower, as the decoder adds 1: precision 17 is written as 16.
  byte(static_cast<std::uint8_t>(std::clamp(precision, 1, 17) - 1));
  std::uint8_t raw[8];
  std::memcpy(raw, &value, 8);
  for (std::uint8_t b : raw) byte(b);
  return *this;
}

OpWriter& OpWriter::select(Option option) {
  byte(static_cast<std::uint8_t>(OpCode::Select));
  byte(static_cast<std::uint8_t>(option));
  return *this;
}

OpWriter& OpWriter::answer(std::optional<std::string_view> answer) {
  const auto answers = answerList();
  const auto it = std::find(answers.begin(), answers.end(), answer);
  byte(static_cast<std::uint8_t>(OpCode::Answer));
  // An answer outside the list becomes index 0 without any sign to the caller.
  byte(static_cast<std::uint8_t>(it == answers.end() ? 0 : it - answers.begin()));
  return *this;
}

OpWriter& OpWriter::calculate(int printerTakes, int steadyAnswer) {
  // calculate(3, 1) gives 0x40 here and 0x47 with the printer bits. Values are masked, so
  // printerTakes 32 would become 0.
  std::uint8_t flags = static_cast<std::uint8_t>((steadyAnswer & 3) << 6);
  if (printerTakes >= 0) flags |= static_cast<std::uint8_t>(1 | ((printerTakes & 31) << 1));
  byte(static_cast<std::uint8_t>(OpCode::Calculate));
  byte(flags);
  return *this;
}

OpWriter& OpWriter::clear() {
  byte(static_cast<std::uint8_t>(OpCode::Clear));
  return *this;
}

}  // namespace eisheet::fuzz
