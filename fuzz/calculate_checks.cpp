// The properties of one Calculate, family by family, and the report of what broke.
#include "check_families.h"
#include "checks.h"
#include "report_text.h"

namespace eisheet::fuzz {
namespace {

// Puts the broken properties first, then what is needed to repeat the run (sheet, answers,
// printer), then what the run did.
std::string report(const Problems& problems, const DesignSheet& before, const AnswerQueue& queue, int printerTakes,
                   const RunResult& run) {
  std::string s;
  for (const std::string& p : problems.list) s += "  - " + p + "\n";
  s += "  sheet before the Calculate (texts that differ from a new sheet):\n" + sheetText(before);
  s += "  queued answers:";
  for (const auto& a : queue) s += " " + answerText(a);
  s += queue.empty() ? " none\n" : "\n";
  s += "  printer: " + printerText(printerTakes) + "\n";
  // When an exception escaped, no error value was ever assigned, so the exception's text has to
  // stand in for the result.
  s += "  result: " + (run.escaped.empty() ? errorText(run.error) : run.escaped) + "\n";
  s += "  fields changed by the run (before / after):\n" + diffText(before, run.after);
  s += "  drawn: " + linesText(run.platform.drawn) + ", printed lines: " + std::to_string(run.platform.printed.size()) +
       ", section questions: " + std::to_string(run.platform.asks.size()) + "\n";
  return s;
}

}  // namespace

std::string checkCalculate(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                           int printerTakes, const std::string& steady, const RunResult& run) {
  Problems problems;
  // Captures by reference, so the report lists the problems found up to the moment it is called.
  auto broken = [&] { return report(problems, before, queue, printerTakes, run); };
  checkRun(before, run, problems);
  // The later families build on this run, so they are skipped once its basic properties fail.
  if (!problems.empty()) return broken();
  const WrittenFields written = checkResultsNotRead(options, before, queue, printerTakes, run, problems);
  // The set of written fields is used only if the check that produced it found nothing.
  if (problems.empty()) checkWrites(options, before, run, written, problems);
  if (!problems.empty()) return broken();
  checkDeterminism(options, before, queue, printerTakes, run, problems);
  if (run.error && run.error->kind == ErrorKind::PrinterFailure) checkPrinterFailure(options, before, queue, run, problems);
  // Runs last, and only when the repeats above agreed.
  if (problems.empty()) checkSteady(options, before, steady, problems);
  return problems.empty() ? std::string() : broken();
}

}  // namespace eisheet::fuzz
