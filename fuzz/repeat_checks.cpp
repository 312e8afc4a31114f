// A run held against more runs of the same sheet: the same run again, the run with a working
// printer, and the runs that follow it with nothing edited.
#include <algorithm>
#include <cmath>

#include "check_families.h"
#include "field_groups.h"
#include "report_text.h"
#include "core/sheet/winding_rows.h"

namespace eisheet::fuzz {
namespace {

using F = Field;

// The one change the rules make on every run: secondary 2, sized from the current density,
// raises txtJ2 by 0.05 as soon as it has used it; a run that then stops before txtd30 is
// written leaves txtd30 at 0, so the next run raises it again. What that run writes from
// secondary 2 on follows the density: its strands (txtNbb), split from the wire that density
// gave, and, where the density lets the run go further before it stops (or to the end), the
// wire, resistance and weight of secondary 2 and everything written after them.
bool raisedAgain(const DesignSheet& before, const DesignSheet& after) {
  DesignSheet same = after;
  same.setText(F::txtJ2, before.text(F::txtJ2));
  for (std::size_t k = 2; k < kWindingRows.size(); ++k)
    for (Field f : {kWindingRows[k].strands, kWindingRows[k].diameter, kWindingRows[k].resistance,
                    kWindingRows[k].weight})
      same.setText(f, before.text(f));
  for (Field f : {F::TextK1, F::TextK2}) same.setText(f, before.text(f));
  for (Field f : voltages()) same.setText(f, before.text(f));
  double d3 = 1, j2 = 0, raised = 0;
  if (same != before || statusOf(before.text(F::txtd30), &d3) != ReadStatus::Ok || d3 != 0 ||
      statusOf(before.text(F::txtJ2), &j2) != ReadStatus::Ok || statusOf(after.text(F::txtJ2), &raised) != ReadStatus::Ok)
    return false;
  return numberText(std::floor(100 * j2 + 5) * 0.01) == after.text(F::txtJ2);
}

// A strand count of 1e15 or more has more digits than its number text keeps. The run that split
// the wire used the count; the next run, the diameter it wrote now given, reads the count back
// from its text, so the resistances and weights from that winding on move in their last digits.
bool strandsReadBackFromText(const DesignSheet& before, const DesignSheet& after) {
  std::size_t first = kWindingRows.size();
  for (std::size_t k = 0; k < kWindingRows.size() && first == kWindingRows.size(); ++k) {
    double strands = 0;
    if (statusOf(before.text(kWindingRows[k].strands), &strands) == ReadStatus::Ok && strands >= 1e15) first = k;
  }
  if (first == kWindingRows.size()) return false;
  DesignSheet same = after;
  for (std::size_t k = first; k < kWindingRows.size(); ++k) {
    for (Field f : {kWindingRows[k].resistance, kWindingRows[k].weight}) {
      double was = 0, is = 0;
      if (before.text(f) == after.text(f)) continue;
      if (statusOf(before.text(f), &was) != ReadStatus::Ok || statusOf(after.text(f), &is) != ReadStatus::Ok ||
          std::abs(is - was) > 1e-13 * std::abs(was))
        return false;
      same.setText(f, before.text(f));
    }
  }
  return same == before;
}

}  // namespace

void checkDeterminism(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                      int printerTakes, const RunResult& run, Problems& problems) {
  const RunResult again = runOnce(options.calculate, before, queue, printerTakes);
  if (!sameError(again.error, run.error) || again.after != run.after || again.platform.drawn != run.platform.drawn ||
      again.platform.printed != run.platform.printed || again.platform.asks.size() != run.platform.asks.size() ||
      again.platform.queue() != run.platform.queue())
    problems.fail("the same sheet calculated again ends differently: " + errorText(again.error) + "\n" +
                  diffText(run.after, again.after));
}

void checkPrinterFailure(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                         const RunResult& run, Problems& problems) {
  const RunResult good = runOnce(options.calculate, before, queue, kPrinterWorks);
  if (good.error) problems.fail("with a working printer the run stops: " + errorText(good.error));
  if (good.after != run.after)
    problems.fail("a printer failure changed what the run wrote:\n" + diffText(run.after, good.after));
  const auto& failed = run.platform.printed;
  if (failed.size() > good.platform.printed.size() ||
      !std::equal(failed.begin(), failed.end(), good.platform.printed.begin()))
    problems.fail("the lines printed before the printer failed are not the first lines of the run");
}

// From the third run on, nothing edited, the sheet stands still.
void checkSteady(const Options& options, const DesignSheet& before, const std::string& steady, Problems& problems) {
  DesignSheet sheet = before;
  std::array<DesignSheet, 4> after;
  std::array<std::optional<CalcError>, 4> errors;
  for (int i = 0; i < 4; ++i) {
    RunResult r = runOnce(options.calculate, sheet, {}, kPrinterWorks, steady);
    if (!r.escaped.empty()) {
      problems.fail("repeated run " + std::to_string(i + 1) + ": " + r.escaped);
      return;
    }
    sheet = r.after;
    after[i] = sheet;
    errors[i] = r.error;
  }
  std::string where = " (repeated runs answering " + quote(steady) + "; ends: ";
  for (int i = 0; i < 4; ++i) where += (i ? ", " : "") + errorText(errors[i]);
  where += ")";
  for (int i = 2; i <= 3; ++i) {
    if (after[i] == after[i - 1]) continue;
    if (!options.strict && raisedAgain(after[i - 1], after[i])) continue;
    if (!options.strict && strandsReadBackFromText(after[i - 1], after[i])) continue;
    problems.fail("run " + std::to_string(i + 1) + " changed the sheet after run " + std::to_string(i) + where + ":\n" +
                  diffText(after[i - 1], after[i]));
    return;
  }
  // A flux density below 0.001 T is cut to 0 by run 2, so run 3 divides by it.
  double b2 = 1;
  const bool fluxCutToZero = statusOf(after[1].text(F::txtB), &b2) == ReadStatus::Ok && b2 == 0;
  if (options.steadyOutcome && !sameError(errors[1], errors[2]) && (options.strict || !fluxCutToZero))
    problems.fail("run 3 ends unlike run 2" + where + ";\n  sheet after run 2:\n" + sheetText(after[1]));
}

}  // namespace eisheet::fuzz
