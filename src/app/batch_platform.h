#pragma once
// The platform of a batch run.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch.h"
#include "core/sheet/platform.h"

namespace eisheet {

// The platform of the batch: a fixed answer for the section question, drawn and printed lines
// collected for the output.
class BatchPlatform final : public Platform {
 public:
  BatchPlatform(const std::function<std::string()>& longDate, const TranslateText& translate)
      : longDate_(longDate), translate_(translate) {}

  std::string longDate() override { return longDate_(); }
  void clearDrawing() override { drawn.clear(); }
  void drawLine(std::string_view text) override { drawn.emplace_back(text); }
  void setDrawingFontSize(int) override {}
  std::optional<std::string> askSection(std::string_view, bool previousNotANumber) override {
    if (previousNotANumber) return std::nullopt;  // answers are checked up front; never loop
    return answer;
  }
  std::string_view translate(const char* context, const char* source) override {
    return translate_ ? translate_(context, source) : Platform::translate(context, source);
  }
  void printLine(std::string_view line) override { printed.emplace_back(line); }

  std::optional<std::string> answer;
  std::vector<std::string> drawn;
  std::vector<std::string> printed;

 private:
  const std::function<std::string()>& longDate_;
  const TranslateText& translate_;
};

}  // namespace eisheet
