#pragma once
// The platform the fuzzed runs see: a fixed date, queued or steady answers to the section
// question, a printer that may fail after some lines; it records what the run did with it.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calc/numbers.h"
#include "core/sheet/platform.h"

namespace eisheet::fuzz {

using AnswerQueue = std::deque<std::optional<std::string>>;

inline constexpr std::string_view kFuzzDate = "2026年12月22日";
inline constexpr int kMaxAsks = 16;        // more asks in one run means the engine loops
inline constexpr int kPrinterWorks = -1;   // as printerTakes: the printer never fails

class FuzzPlatform final : public Platform {
 public:
  struct Ask {
    bool previousNotANumber;
    bool promptRight;
    std::optional<std::string> answer;  // what was returned
    ReadStatus status;                  // of the returned answer
  };

  // printerTakes: lines the printer takes before it fails. A steady answer answers every ask.
  FuzzPlatform(AnswerQueue queue, int printerTakes, std::optional<std::string> steady = std::nullopt)
      : queue_(std::move(queue)), printerTakes_(printerTakes), steady_(std::move(steady)) {}

  std::string longDate() override { return std::string(kFuzzDate); }
  void clearDrawing() override;
  void drawLine(std::string_view text) override { drawn.emplace_back(text); }
  void setDrawingFontSize(int points) override { fontSizes.push_back(points); }
  std::optional<std::string> askSection(std::string_view prompt, bool previousNotANumber) override;
  void printLine(std::string_view line) override;

  // The drawing holds just the fit message, or just the no-fit message.
  bool drewFit() const;
  bool drewNoFit() const;

  AnswerQueue& queue() { return queue_; }
  const AnswerQueue& queue() const { return queue_; }

  std::vector<Ask> asks;
  std::vector<std::string> drawn;
  std::vector<std::string> printed;
  std::vector<int> fontSizes;
  int clears = 0;
  bool printerThrew = false;
  bool askedTooOften = false;

 private:
  AnswerQueue queue_;
  int printerTakes_;
  std::optional<std::string> steady_;
  int consecutiveNonNumbers = 0;
};

}  // namespace eisheet::fuzz
