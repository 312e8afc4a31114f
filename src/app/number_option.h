#pragma once
// The one reader of the command line's number options (--max-regulation=PCT, --margin=MM,
// --building-factor=K …): the value read by the sheet's number rules, held to what the option
// takes, or the message that says what it needs.

#include <optional>
#include <string>
#include <string_view>

namespace eisheet {

// What an option's value must be, and how its message says so.
struct NumberRule {
  bool (*accepts)(double value);
  std::string_view needs;  // "a positive number"
};

inline constexpr NumberRule kAnyNumber{[](double) { return true; }, "a number"};
inline constexpr NumberRule kPositiveNumber{[](double v) { return v > 0; }, "a positive number"};
inline constexpr NumberRule kNonNegativeMillimetres{[](double v) { return v >= 0; }, "a number >= 0 (mm)"};

// The value of option `name` (without its "="), given as `text`; else nothing, and `problem` is
// "NAME needs NEEDS, got "TEXT"" (without "eisheet: ").
std::optional<double> numberOptionValue(std::string_view name, std::string_view text, const NumberRule& rule,
                                        std::string& problem);

}  // namespace eisheet
