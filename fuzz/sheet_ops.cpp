/*
 * Plays decoded operations in order on one sheet and one answer queue, which carry over from each
 * operation to the next. Edits and answers only change that state; Calculate and Clear are also
 * checked, and the first failure ends the input with the results gathered so far.
 */
#include "sheet_ops.h"

#include <utility>

#include "calculate_run.h"
#include "checks.h"
#include "core/commands/clear.h"
#include "field_groups.h"
#include "op_decoder.h"
#include "op_lists.h"

namespace eisheet::fuzz {

Outcome runOps(std::span<const std::uint8_t> data, const Options& options) {
  static const bool groupsRight = fieldGroupsCoverTheSheet();
  Outcome outcome;
  auto broken = [&](std::string failure) {
    outcome.ok = false;
    outcome.failure = std::move(failure);
    return outcome;
  };
  if (!groupsRight) return broken("the field groups of the checks do not cover the sheet's fields exactly once");
  DesignSheet sheet;
  AnswerQueue queue;
  OpDecoder decoder(data);
  Op op;
  int index = 0;
  while (decoder.next(op)) {
    ++index;
    switch (op.code) {
      case OpCode::SetWord:
      case OpCode::SetRaw:
      case OpCode::SetNumber:
        sheet.setText(op.field, op.text);
        break;
      case OpCode::Select:
        sheet.select(op.option);
        break;
      case OpCode::Answer:
        queue.push_back(op.answer);
        break;
      case OpCode::Calculate: {
        // A 25th Calculate ends the input with ok still true, and whatever follows it is not run.
        if (static_cast<int>(outcome.results.size()) >= kMaxCalculations) return outcome;
        RunResult run = runOnce(options.calculate, sheet, queue, op.printerTakes);
        const std::string steady(steadyAnswers()[op.steady]);
        // The sheet and queue still hold the state before the run, which the checks need; both
        // advance only once the checks pass.
        const std::string failure = checkCalculate(options, sheet, queue, op.printerTakes, steady, run);
        // Stored before the failure test, so the size used in the report is this Calculate's
        // number, counted from 1.
        outcome.results.push_back(run.error ? std::string(errorKindName(run.error->kind)) : "completed");
        if (!failure.empty())
          return broken("operation " + std::to_string(index) + ", Calculate " + std::to_string(outcome.results.size()) +
                        ":\n" + failure);
        sheet = run.after;
        // Answers this run did not use stay queued for the next Calculate.
        queue = std::move(run.platform.queue());
        break;
      }
      case OpCode::Clear: {
        const std::string failure = checkClear(sheet);
        if (!failure.empty()) return broken("operation " + std::to_string(index) + ", Clear:\n" + failure);
        FuzzPlatform platform({}, kPrinterWorks);
        clearSheet(sheet, platform);
        break;
      }
      case OpCode::Count:
        break;
    }
  }
  return outcome;
}

}  // namespace eisheet::fuzz
