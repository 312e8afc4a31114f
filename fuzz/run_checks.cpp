// How one run ended, the fields it must leave alone, the section question, drawing and printing.
#include "check_families.h"
#include "field_groups.h"
#include "report_text.h"

namespace eisheet::fuzz {
namespace {

using F = Field;

// The error kind may hold a number outside the enum, which falls past the cases to false. A new
// kind has to be added here, or runs that end with it are reported.
bool validKind(ErrorKind k) {
  switch (k) {
    case ErrorKind::TypeMismatch:
    case ErrorKind::DivisionByZero:
    case ErrorKind::Overflow:
    case ErrorKind::InvalidArgument:
    case ErrorKind::UnknownSize:
    case ErrorKind::Cancelled:
    case ErrorKind::PrinterFailure:
      return true;
  }
  return false;
}

// Holds a stop against the sheet as it was before the run: the field an error names must exist,
// and its text must be of the sort the error claims.
void checkError(const DesignSheet& before, const RunResult& run, Problems& p) {
  const auto& error = run.error;
  if (!error) return;
  if (!validKind(error->kind)) p.fail("the error kind " + std::to_string(static_cast<int>(error->kind)) + " has no name");
  if (error->message.empty()) p.fail("the error has no message");
  if (!error->field.empty() && !fieldByName(error->field)) p.fail("the error names an unknown field " + quote(error->field));
  if (error->kind == ErrorKind::TypeMismatch) {
    if (error->field.empty()) p.fail("a type mismatch names no field");
    else if (auto f = fieldByName(error->field)) {
      // Text such as "1e400" is out of range but not NotANumber, so a type mismatch named there is
      // reported.
      if (statusOf(before.text(*f)) != ReadStatus::NotANumber)
        p.fail("type mismatch at " + error->field + ", whose text " + quote(before.text(*f)) + " is a number");
      if (run.after.text(*f) != before.text(*f)) p.fail("the stop at " + error->field + " changed that field");
    }
  }
  // An overflow may name no field; one caused by an answer to the section question must not. When
  // a field is named, its own text has to be out of range.
  if (error->kind == ErrorKind::Overflow && !error->field.empty())
    if (auto f = fieldByName(error->field); f && statusOf(before.text(*f)) != ReadStatus::OutOfRange)
      p.fail("overflow named at " + error->field + ", whose text is in range");
}

// Applies to stopped runs as well as completed ones, so the date must be in txtRO however early a
// run stops.
void checkLeftAlone(const DesignSheet& before, const RunResult& run, Problems& p) {
  for (F f : pureInputs())
    if (run.after.text(f) != before.text(f)) p.fail("the input " + std::string(fieldName(f)) + " was written");
  for (F f : notes())
    if (run.after.text(f) != before.text(f)) p.fail("the note field " + std::string(fieldName(f)) + " was written");
  if (run.after.text(F::txtRO) != kFuzzDate) p.fail("txtRO does not hold the date");
  for (const FrameInfo& frame : allFrames())
    if (run.after.selected(frame.frame) != before.selected(frame.frame)) p.fail("the run changed an option");
}

// Replays the recorded asks in order. Only a non-number answer allows another ask; a number, an
// out-of-range text or a cancel must be the last one.
void checkSectionQuestion(const DesignSheet& before, const RunResult& run, Problems& p) {
  const FuzzPlatform& pf = run.platform;
  const auto& error = run.error;
  const bool twoSections = before.isSelected(Option::opt9);
  if (!pf.asks.empty() && !twoSections) p.fail("the section question was asked without the two-section bobbin");
  if (twoSections && !error && pf.asks.empty()) p.fail("a completed two-section run asked no section question");
  bool cancelled = false, outOfRange = false;
  for (std::size_t i = 0; i < pf.asks.size(); ++i) {
    const auto& ask = pf.asks[i];
    if (!ask.promptRight) p.fail("the section question has a wrong prompt");
    // The answer has to be tested as well as the status: when the platform cancels the third
    // non-number in a row, the ask keeps status NotANumber but holds no answer. A fourth ask after
    // that is an error.
    const bool previousWasNonNumber = i > 0 && pf.asks[i - 1].answer && pf.asks[i - 1].status == ReadStatus::NotANumber;
    if (i > 0 && !previousWasNonNumber) p.fail("the section question was asked again after an answer that ends it");
    // The flag must be false on the first ask and true on each later one.
    if (ask.previousNotANumber != (i > 0)) p.fail("the section question's retry flag is wrong at ask " + std::to_string(i + 1));
    // Just the last ask decides how the run should have ended.
    if (i + 1 == pf.asks.size()) {
      cancelled = !ask.answer;
      outOfRange = ask.answer && ask.status == ReadStatus::OutOfRange;
    }
  }
  // A non-number that was really returned calls for another ask, so it cannot be the last record.
  if (!pf.asks.empty() && pf.asks.back().answer && pf.asks.back().status == ReadStatus::NotANumber)
    p.fail("the run ended right after a non-number answer, without asking again");
  // Checked both ways: a cancelled question needs a Cancelled error, and a Cancelled error needs a
  // cancelled question.
  if (cancelled != (error && error->kind == ErrorKind::Cancelled))
    p.fail(cancelled ? "a cancelled section question did not stop the run as cancelled"
                     : "a cancelled stop without a cancelled question");
  // The field must be empty here, because the text came from the question and not from the sheet.
  if (outOfRange && !(error && error->kind == ErrorKind::Overflow && error->field.empty()))
    p.fail("an answer beyond double range did not stop the run with an overflow");
}

// Ties the drawn message, the printed lines and the error to each other. A stopped run may have
// drawn nothing; a completed one must have drawn exactly one of the two messages.
void checkDrawingAndPrinting(const DesignSheet& before, const RunResult& run, Problems& p) {
  const FuzzPlatform& pf = run.platform;
  const auto& error = run.error;
  if (pf.clears < 1) p.fail("the run did not clear the drawing");
  const bool fit = pf.drewFit();
  const bool noFit = pf.drewNoFit();
  if (pf.drawn.size() > 1 || (pf.drawn.size() == 1 && !fit && !noFit)) p.fail("the run drew " + linesText(pf.drawn));
  if (!error && pf.drawn.size() != 1) p.fail("a completed run drew no fit message");
  // The no-fit message has to end the run normally, so an error beside it means that work
  // continued after it.
  if (noFit && error) p.fail("the run went on after drawing the no-fit message");
  if (pf.printerThrew != (error && error->kind == ErrorKind::PrinterFailure))
    p.fail(pf.printerThrew ? "a printer failure did not stop the run as a printer failure"
                           : "a printer failure stop without a failing printer");
  const bool prints = before.isSelected(Option::opt12);
  // A printer that takes 0 lines throws on the first and leaves printed empty, so the throw counts
  // as a start too.
  const bool printingStarted = !pf.printed.empty() || pf.printerThrew;
  if (printingStarted && !(prints && fit)) p.fail("printing without opt12 or without fitting windings");
  if (!error && prints && fit && pf.printed.empty()) p.fail("opt12 and fitting windings, but nothing printed");
  // Printing sets the font size exactly once, even if the printer then fails; a run that does not
  // print must leave it alone.
  if (pf.fontSizes.size() != (printingStarted ? 1u : 0u))
    p.fail("the drawing font size was set " + std::to_string(pf.fontSizes.size()) + " times, printing " +
           (printingStarted ? "started" : "not started"));
}

}  // namespace

// The first two checks decide whether the rest make sense.
void checkRun(const DesignSheet& before, const RunResult& run, Problems& problems) {
  if (!run.escaped.empty()) problems.fail("calculate let an exception out: " + run.escaped);
  if (run.platform.askedTooOften)
    problems.fail("the section question was asked " + std::to_string(kMaxAsks) + " times in one run");
  // An escaped exception or an endless question leaves no regular ending to judge, and the later
  // checks would only add follow-on reports. Problems that the caller had already collected stop
  // the checks here as well.
  if (!problems.empty()) return;
  checkError(before, run, problems);
  checkLeftAlone(before, run, problems);
  checkSectionQuestion(before, run, problems);
  checkDrawingAndPrinting(before, run, problems);
}

}  // namespace eisheet::fuzz
