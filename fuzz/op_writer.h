#pragma once
// Encodes operations into fuzz bytes, the inverse of OpDecoder; the seeds are written with it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sheet/design_sheet.h"

namespace eisheet::fuzz {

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

}  // namespace eisheet::fuzz
