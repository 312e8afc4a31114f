#pragma once
// The adviser's platform for a candidate's runs: no date, nothing kept of the drawing but
// whether its last line is the fit message, a fixed answer for the section question, nothing
// printed.

#include <optional>
#include <string>
#include <string_view>

#include "core/calc/calculation.h"
#include "core/sheet/platform.h"

namespace eisheet {

class SweepPlatform final : public Platform {
 public:
  explicit SweepPlatform(const std::optional<std::string>& answer) : answer_(answer) {}

  std::string longDate() override { return {}; }
  void clearDrawing() override { fitDrawn = false; }
  void drawLine(std::string_view text) override { fitDrawn = text == kFitMessage; }
  void setDrawingFontSize(int) override {}
  std::optional<std::string> askSection(std::string_view, bool previousNotANumber) override {
    if (previousNotANumber) return std::nullopt;  // the same answer would be asked for forever
    return answer_;
  }
  void printLine(std::string_view) override {}

  bool fitDrawn = false;

 private:
  const std::optional<std::string>& answer_;
};

}  // namespace eisheet
