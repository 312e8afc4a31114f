#pragma once
// A platform for calculating without a window or a printer: no date, nothing drawn or printed,
// the section question cancelled.

#include "core/sheet/platform.h"

namespace eisheet {

class QuietPlatform final : public Platform {
 public:
  std::string longDate() override { return {}; }
  void clearDrawing() override {}
  void drawLine(std::string_view) override {}
  void setDrawingFontSize(int) override {}
  std::optional<std::string> askSection(std::string_view, bool) override { return std::nullopt; }
  void printLine(std::string_view) override {}
};

}  // namespace eisheet
