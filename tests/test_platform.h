#pragma once
// A platform for the tests: a fixed date, answers queued for the section question, and every
// drawn and printed line recorded.

#include <deque>
#include <string>
#include <vector>

#include "core/sheet/platform.h"

namespace eisheet::testing {

inline constexpr const char* kTestDate = "2026年12月22日";

class RecordingPlatform : public Platform {
 public:
  std::string longDate() override { return kTestDate; }
  void clearDrawing() override { drawn.clear(); }
  void drawLine(std::string_view text) override { drawn.emplace_back(text); }
  void setDrawingFontSize(int points) override { fontSize = points; }
  std::optional<std::string> askSection(std::string_view prompt, bool previousNotANumber) override {
    prompts.emplace_back(prompt);
    retries += previousNotANumber ? 1 : 0;
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void printLine(std::string_view line) override {
    if (failPrintingAfter >= 0 && static_cast<int>(printed.size()) >= failPrintingAfter)
      throw PrinterError("no printer");
    printed.emplace_back(line);
  }

  std::deque<std::optional<std::string>> answers;  // nullopt: the box is cancelled
  std::vector<std::string> drawn;
  std::vector<std::string> printed;
  std::vector<std::string> prompts;
  int retries = 0;
  int fontSize = 0;
  int failPrintingAfter = -1;  // lines taken before the printer fails; -1 never fails
};

}  // namespace eisheet::testing
