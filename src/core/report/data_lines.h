#pragma once
// The data lines printed at the end of a calculation whose windings fit.

#include <string>
#include <string_view>

namespace eisheet {

struct Run;

// One data line: fixed texts, field texts and numbers written one after another.
class DataLine {
 public:
  DataLine& text(std::string_view t) {
    line_ += t;
    return *this;
  }
  // A number: its number text with a space before it (the minus sign instead when negative)
  // and a space after it.
  DataLine& number(double value);
  // A number whose number text is already at hand (the text the run wrote into its field).
  DataLine& number(std::string_view numberText);
  // A number when the run computed it; nothing at all otherwise.
  DataLine& numberIf(bool computed, double value) { return computed ? number(value) : *this; }
  DataLine& numberIf(bool computed, std::string_view numberText) {
    return computed ? number(numberText) : *this;
  }
  const std::string& str() const { return line_; }
  void clear() { line_.clear(); }

 private:
  std::string line_;
};

// Sets the drawing font to 10 points and prints every data line of the run.
void printDataLines(Run& run);

}  // namespace eisheet
