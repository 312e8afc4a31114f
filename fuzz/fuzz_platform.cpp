/*
 * Answers the section question and records what a run asks, draws and prints. An ask is cancelled
 * past the limit; otherwise the steady answer wins over the queue, and an empty queue cancels.
 */
#include "fuzz_platform.h"

#include "core/calc/calculation.h"

namespace eisheet::fuzz {

void FuzzPlatform::clearDrawing() {
  drawn.clear();
  ++clears;
}

std::optional<std::string> FuzzPlatform::askSection(std::string_view prompt, bool previousNotANumber) {
  Ask ask{previousNotANumber, prompt == kSectionPrompt, std::nullopt, ReadStatus::NotANumber};
  // The current ask is not yet recorded, so 16 asks can be answered and the 17th is cancelled.
  if (static_cast<int>(asks.size()) >= kMaxAsks) {
    askedTooOften = true;
  } else if (steady_) {
    ask.answer = steady_;
  } else if (!queue_.empty()) {
    ask.answer = std::move(queue_.front());
    queue_.pop_front();
  }
  if (ask.answer) {
    double v = 0;
    ask.status = readNumber(*ask.answer, v);
    // Never let the engine ask for ever: the third non-number in a row cancels.
    if (ask.status == ReadStatus::NotANumber && ++consecutiveNonNumbers >= 3) ask.answer.reset();
    if (ask.status != ReadStatus::NotANumber) consecutiveNonNumbers = 0;
  }
  asks.push_back(ask);
  return ask.answer;
}

void FuzzPlatform::printLine(std::string_view line) {
  // With printerTakes_ 2, two lines are kept and the third throws; with 0 the first throws.
  if (printerTakes_ >= 0 && static_cast<int>(printed.size()) >= printerTakes_) {
    printerThrew = true;
    throw PrinterError("the printer of the fuzz run fails");
  }
  printed.emplace_back(line);
}

bool FuzzPlatform::drewFit() const { return drawn.size() == 1 && drawn[0] == kFitMessage; }
bool FuzzPlatform::drewNoFit() const { return drawn.size() == 1 && drawn[0] == kNoFitMessage; }

}  // namespace eisheet::fuzz
