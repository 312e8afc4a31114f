/*
 * Reads an option's text with readNumber, then tests it against the rule; if either refuses it,
 * the caller's message is filled in.
 */
#include "app/number_option.h"

#include "core/calc/numbers.h"
#include "core/sheet/message_text.h"

namespace eisheet {

std::optional<double> numberOptionValue(std::string_view name, std::string_view text, const NumberRule& rule,
                                        std::string& problem) {
  double value = 0;
  // On success problem keeps whatever it held before.
  if (readNumber(text, value) == ReadStatus::Ok && rule.accepts(value)) return value;
  problem = std::string(name) + " needs " + std::string(rule.needs) + ", got \"" + escapedForMessage(text) + '"';
  return std::nullopt;
}

}  // namespace eisheet
