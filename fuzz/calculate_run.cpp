/*
 * Gives a calculate function its own copy of the sheet and a new platform, turning anything it
 * throws into text beside whatever it had already written or drawn.
 */
#include "calculate_run.h"

#include <exception>
#include <utility>

namespace eisheet::fuzz {

RunResult runOnce(CalculateFunction calc, const DesignSheet& before, const AnswerQueue& queue, int printerTakes,
                  std::optional<std::string> steady) {
  RunResult r{before, std::nullopt, {}, FuzzPlatform(queue, printerTakes, std::move(steady))};
  try {
    r.error = calc(r.after, r.platform);
  } catch (const std::exception& e) {
    r.escaped = std::string("exception: ") + e.what();
  } catch (...) {
    r.escaped = "an exception that is not a std::exception";
  }
  return r;
}

}  // namespace eisheet::fuzz
