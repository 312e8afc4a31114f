#include "sheet_ops.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <utility>

#include "calc/calculation.h"
#include "commands/calculate.h"
#include "calc/numbers.h"
#include "commands/clear.h"
#include "sheet/platform.h"

namespace eisheet::fuzz {
namespace {

using sv = std::string_view;
using F = Field;

// ---------------------------------------------------------------------------------------------
// Word lists

constexpr sv kWords[] = {
    // around zero, one and the limits of a double
    "0", "-0", "0.0", "+0", "1", "-1", "0.5", "-0.5", "2", "1e-5", "0.0001", "0.00009999", "1e-300", "-1e-300",
    "1e-320", "4.9e-324", "2.2e-308", "1e-400", "1e300", "-1e300", "1e308", "1.7976931348623157e308", "1.8e308",
    "1e309", "-1e309", "1e15", "999999999999999", "1e16", "123456789012345678", "1e22", "1e23", "9007199254740993",
    // limits the rules name: strand split, densities, fill factor, smallest wires
    "2.6", "2.55", "0.094", "0.105", "0.95", "0.94", "0.045", "0.044", "0.05", "0.07", "2.19", "2.2", "0.001",
    "0.0005", "0.01",
    // blanks and malformed numbers
    "", " ", "   ", "\t", " 28", "28 ", " 28 ", "\t9", "9\t", "+5", ".5", "5.", "1e", "1e+", "e5", ".", "-", "+",
    "--1", "+-1", "1..2", "1.2.3", "0x10", "inf", "-inf", "nan", "Infinity", "1,5", "1 5", "abc", "x", "warm",
    "50Hz", "EI28", "\xef\xbc\x91", "1d5", "1_000", "28.0", "028", "1E5", "1e+05", "5e-1", "1e0", "\xc2\xa0" "1",
    // sheet values
    "28", "35", "41", "48", "54", "57", "60", "66", "76.2", "85.8", "96", "105", "114", "133.2", "30", "11.5", "20",
    "1.9", "1.5", "50", "220", "110", "100", "230", "240", "9", "9.0", "12", "6.0", "24", "11.0", "8.9", "0.1",
    "0.2", "0.3", "1.2", "40", "17", "25", "75", "0.056", "0.29", "0.71", "5906", "5906.4", "250", "2.12", "2.5",
    "-2", "-2.5", "5.81", "1.56", "3", "4", "1.0",
};

constexpr std::optional<sv> kAnswers[] = {
    "0", "1", "1.0", "2", "x", "", std::nullopt, " 1 ", "-1", "1e400", "01", "+1", "1e0",
    "0.9999999999999999", "1.0000000000000001", "abc", "1,0", "\t1", " ", "0.5",
};

constexpr sv kSteady[] = {"0", "1", "1.0", "2"};

constexpr std::string_view kDate = "2026年12月22日";
constexpr std::string_view kSentinel = "\x01?";  // no run writes it
constexpr int kMaxAsks = 16;                      // more asks in one run means the engine loops

// ---------------------------------------------------------------------------------------------
// Field groups

// Read by the calculation, never written by it.
constexpr F kPureInputs[] = {F::cboEI, F::txtH,   F::cboF1,  F::txtd00, F::txtPc,  F::txtI7, F::txtT,
                             F::cboU1, F::cboU02, F::cboU03, F::cboU04, F::cboU05, F::txtI2, F::txtI3,
                             F::txtI4, F::txtI5};
// Nothing reads or writes them.
constexpr F kNotes[] = {F::Text3, F::Text4, F::Text22, F::Text5, F::Text8, F::Text9, F::Text10, F::Text11};
// Read, and written back with the value used.
constexpr F kRewritten[] = {F::txtB,   F::txtW1,  F::txtNpp, F::txtJ1,  F::txtd10, F::txtNaa, F::txtNbb,
                            F::txtNcc, F::txtNdd, F::txtd20, F::txtd30, F::txtd40, F::txtd50, F::txtJ2};
// Written, never read; in the order a run writes them.
constexpr F kMainChain[] = {F::txtRO, F::txtP2, F::txtG11, F::TextN1, F::txtR1,  F::txtG1,  F::txtR2,
                            F::txtG2, F::txtPm, F::txtI1,  F::TextN2, F::TexTN3, F::TextN4, F::TextN5};
constexpr F kLaterSecondaries[] = {F::txtR3, F::txtG3, F::txtR4, F::txtG4, F::txtR5, F::txtG5};
constexpr F kFactors[] = {F::TextK1, F::TextK2};
constexpr F kVoltages[] = {F::txtU22, F::txtU02, F::txtU21, F::txtU33, F::txtU03,
                           F::txtU44, F::txtU04, F::txtU55, F::txtU05};
constexpr F kClearedByClear[] = {F::txtd10, F::txtd20, F::txtd30, F::txtd40, F::txtd50, F::txtJ1, F::txtJ2, F::txtW1};

template <std::size_t N>
bool contains(const F (&list)[N], F f) {
  return std::find(std::begin(list), std::end(list), f) != std::end(list);
}

bool isResult(F f) {
  return contains(kMainChain, f) || contains(kLaterSecondaries, f) || contains(kFactors, f) || contains(kVoltages, f);
}

// Where the first use of an input as a number stands among the results: `after` is written
// before that use, `before` only after it (Count: no bound).
struct FirstUse {
  F field;
  F after;
  F before;
};
constexpr FirstUse kFirstUses[] = {
    {F::cboU02, F::txtRO, F::txtP2},   {F::txtI2, F::txtRO, F::txtP2},   {F::cboU03, F::txtRO, F::txtP2},
    {F::txtI3, F::txtRO, F::txtP2},    {F::cboU04, F::txtRO, F::txtP2},  {F::txtI4, F::txtRO, F::txtP2},
    {F::cboU05, F::txtRO, F::txtP2},   {F::txtI5, F::txtRO, F::txtP2},   {F::cboF1, F::txtRO, F::txtP2},
    {F::cboEI, F::txtP2, F::txtG11},   {F::txtH, F::txtP2, F::txtG11},   {F::cboU1, F::txtG11, F::TextN1},
    {F::txtB, F::txtG11, F::TextN1},   {F::txtW1, F::txtG11, F::TextN1}, {F::txtI7, F::TextN1, F::txtR1},
    {F::txtPc, F::TextN1, F::txtR1},   {F::txtd10, F::TextN1, F::txtR1}, {F::txtJ1, F::TextN1, F::txtR1},
    {F::txtNpp, F::TextN1, F::txtR1},  {F::txtd00, F::TextN1, F::txtPm}, {F::txtJ2, F::txtG1, F::txtR2},
    {F::txtd20, F::txtG1, F::txtR2},   {F::txtNaa, F::txtG1, F::txtR2},  {F::txtd30, F::txtG2, F::txtR3},
    {F::txtd40, F::txtG3, F::txtR4},   {F::txtd50, F::txtG4, F::txtR5},
    // a skipped secondary's strand count still enters the fill factor
    {F::txtNbb, F::txtG2, F::TextK1},  {F::txtNcc, F::txtG2, F::TextK1}, {F::txtNdd, F::txtG2, F::TextK1},
    {F::txtT, F::TextN5, F::TextK1},
};

// A rewritten input that changed implies that this result was written too.
constexpr std::pair<F, F> kRewrittenAfter[] = {
    {F::txtB, F::txtG11},  {F::txtW1, F::TextN1}, {F::txtNpp, F::TextN1}, {F::txtJ1, F::TextN1},
    {F::txtd10, F::txtR1}, {F::txtNaa, F::txtG1}, {F::txtJ2, F::txtG1},   {F::txtd20, F::txtR2},
    {F::txtNbb, F::txtG2}, {F::txtd30, F::txtR3}, {F::txtNcc, F::txtG3},  {F::txtd40, F::txtR4},
    {F::txtNdd, F::txtG4}, {F::txtd50, F::txtR5},
};

// ---------------------------------------------------------------------------------------------
// Texts for reports

std::string quote(sv text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string answerText(const std::optional<std::string>& a) { return a ? quote(*a) : std::string("<cancel>"); }

std::string errorText(const std::optional<CalcError>& e) {
  if (!e) return "completed";
  std::string s(errorKindName(e->kind));
  s += " (" + quote(e->message);
  if (!e->field.empty()) s += ", field " + e->field;
  return s + ")";
}

std::string sheetText(const DesignSheet& sheet) {
  const DesignSheet defaults;
  std::string s;
  for (const FieldInfo& info : allFields())
    if (sheet.text(info.field) != defaults.text(info.field))
      s += "    " + std::string(info.name) + " = " + quote(sheet.text(info.field)) + "\n";
  s += "    options:";
  for (const FrameInfo& frame : allFrames()) s += " " + std::string(optionInfo(sheet.selected(frame.frame)).name);
  return s + "\n";
}

std::string diffText(const DesignSheet& a, const DesignSheet& b) {
  std::string s;
  for (const FieldInfo& info : allFields())
    if (a.text(info.field) != b.text(info.field))
      s += "    " + std::string(info.name) + ": " + quote(a.text(info.field)) + " / " + quote(b.text(info.field)) + "\n";
  for (const FrameInfo& frame : allFrames())
    if (a.selected(frame.frame) != b.selected(frame.frame)) s += "    " + std::string(frame.name) + " differs\n";
  return s.empty() ? "    (sheets equal)\n" : s;
}

std::string linesText(const std::vector<std::string>& lines) {
  std::string s = "[";
  for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? ", " : "") + quote(lines[i]);
  return s + "]";
}

// ---------------------------------------------------------------------------------------------
// The platform

using AnswerQueue = std::deque<std::optional<std::string>>;

struct PrinterConfig {
  int takes = -1;  // lines taken before it fails; -1 never fails
};

class FuzzPlatform final : public Platform {
 public:
  struct Ask {
    bool previousNotANumber;
    bool promptRight;
    std::optional<std::string> answer;  // what was returned
    ReadStatus status;                  // of the returned answer
  };

  FuzzPlatform(AnswerQueue queue, PrinterConfig printer, std::optional<std::string> steady = std::nullopt)
      : queue_(std::move(queue)), printer_(printer), steady_(std::move(steady)) {}

  std::string longDate() override { return std::string(kDate); }
  void clearDrawing() override {
    drawn.clear();
    ++clears;
  }
  void drawLine(std::string_view text) override { drawn.emplace_back(text); }
  void setDrawingFontSize(int points) override { fontSizes.push_back(points); }

  std::optional<std::string> askSection(std::string_view prompt, bool previousNotANumber) override {
    Ask ask{previousNotANumber, prompt == kSectionPrompt, std::nullopt, ReadStatus::NotANumber};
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

  void printLine(std::string_view line) override {
    if (printer_.takes >= 0 && static_cast<int>(printed.size()) >= printer_.takes) {
      printerThrew = true;
      throw PrinterError("the printer of the fuzz run fails");
    }
    printed.emplace_back(line);
  }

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
  PrinterConfig printer_;
  std::optional<std::string> steady_;
  int consecutiveNonNumbers = 0;
};

struct RunResult {
  DesignSheet after;
  std::optional<CalcError> error;
  std::string escaped;  // an exception that left calculate
  FuzzPlatform platform;
};

RunResult runOnce(CalculateFunction calc, const DesignSheet& before, const AnswerQueue& queue, PrinterConfig printer,
                  std::optional<std::string> steady = std::nullopt) {
  RunResult r{before, std::nullopt, {}, FuzzPlatform(queue, printer, std::move(steady))};
  try {
    r.error = calc(r.after, r.platform);
  } catch (const std::exception& e) {
    r.escaped = std::string("exception: ") + e.what();
  } catch (...) {
    r.escaped = "an exception that is not a std::exception";
  }
  return r;
}

bool sameError(const std::optional<CalcError>& a, const std::optional<CalcError>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->kind == b->kind && a->message == b->message && a->field == b->field);
}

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

ReadStatus statusOf(sv text, double* out = nullptr) {
  double v = 0;
  const ReadStatus s = readNumber(text, v);
  if (out) *out = v;
  return s;
}

// ---------------------------------------------------------------------------------------------
// The properties of one Calculate

class Checker {
 public:
  explicit Checker(const Options& options) : options_(options) {}

  // Empty when every property holds, else what broke.
  std::string check(const DesignSheet& before, const AnswerQueue& queue, PrinterConfig printer,
                    const std::string& steady, const RunResult& run) {
    problems_.clear();
    checkRun(before, run);
    if (!problems_.empty()) return report(before, queue, printer, run);
    checkAgainstSentinelRun(before, queue, printer, run);
    if (!problems_.empty()) return report(before, queue, printer, run);
    checkDeterminism(before, queue, printer, run);
    if (run.error && run.error->kind == ErrorKind::PrinterFailure) checkPrinterFailure(before, queue, run);
    if (problems_.empty()) checkSteady(before, steady);
    return problems_.empty() ? std::string() : report(before, queue, printer, run);
  }

 private:
  void fail(std::string what) { problems_.push_back(std::move(what)); }

  std::string report(const DesignSheet& before, const AnswerQueue& queue, PrinterConfig printer, const RunResult& run) {
    std::string s;
    for (const std::string& p : problems_) s += "  - " + p + "\n";
    s += "  sheet before the Calculate (texts that differ from a new sheet):\n" + sheetText(before);
    s += "  queued answers:";
    for (const auto& a : queue) s += " " + answerText(a);
    s += queue.empty() ? " none\n" : "\n";
    s += "  printer: " + (printer.takes < 0 ? std::string("works") : "fails after " + std::to_string(printer.takes) + " lines") + "\n";
    s += "  result: " + (run.escaped.empty() ? errorText(run.error) : run.escaped) + "\n";
    s += "  fields changed by the run (before / after):\n" + diffText(before, run.after);
    s += "  drawn: " + linesText(run.platform.drawn) + ", printed lines: " + std::to_string(run.platform.printed.size()) +
         ", section questions: " + std::to_string(run.platform.asks.size()) + "\n";
    return s;
  }

  void checkRun(const DesignSheet& before, const RunResult& run) {
    const FuzzPlatform& pf = run.platform;
    if (!run.escaped.empty()) fail("calculate let an exception out: " + run.escaped);
    if (pf.askedTooOften) fail("the section question was asked " + std::to_string(kMaxAsks) + " times in one run");
    if (!problems_.empty()) return;

    const auto& error = run.error;
    if (error) {
      if (!validKind(error->kind)) fail("the error kind " + std::to_string(static_cast<int>(error->kind)) + " has no name");
      if (error->message.empty()) fail("the error has no message");
      if (!error->field.empty() && !fieldByName(error->field)) fail("the error names an unknown field " + quote(error->field));
      if (error->kind == ErrorKind::TypeMismatch) {
        if (error->field.empty()) fail("a type mismatch names no field");
        else if (auto f = fieldByName(error->field)) {
          if (statusOf(before.text(*f)) != ReadStatus::NotANumber)
            fail("type mismatch at " + error->field + ", whose text " + quote(before.text(*f)) + " is a number");
          if (run.after.text(*f) != before.text(*f)) fail("the stop at " + error->field + " changed that field");
        }
      }
      if (error->kind == ErrorKind::Overflow && !error->field.empty())
        if (auto f = fieldByName(error->field); f && statusOf(before.text(*f)) != ReadStatus::OutOfRange)
          fail("overflow named at " + error->field + ", whose text is in range");
    }

    for (F f : kPureInputs)
      if (run.after.text(f) != before.text(f)) fail("the input " + std::string(fieldName(f)) + " was written");
    for (F f : kNotes)
      if (run.after.text(f) != before.text(f)) fail("the note field " + std::string(fieldName(f)) + " was written");
    if (run.after.text(F::txtRO) != kDate) fail("txtRO does not hold the date");
    for (const FrameInfo& frame : allFrames())
      if (run.after.selected(frame.frame) != before.selected(frame.frame)) fail("the run changed an option");

    // The section question
    const bool twoSections = before.isSelected(Option::opt9);
    if (!pf.asks.empty() && !twoSections) fail("the section question was asked without the two-section bobbin");
    if (twoSections && !error && pf.asks.empty()) fail("a completed two-section run asked no section question");
    bool cancelled = false, outOfRange = false;
    for (std::size_t i = 0; i < pf.asks.size(); ++i) {
      const auto& ask = pf.asks[i];
      if (!ask.promptRight) fail("the section question has a wrong prompt");
      const bool previousWasNonNumber = i > 0 && pf.asks[i - 1].answer && pf.asks[i - 1].status == ReadStatus::NotANumber;
      if (i > 0 && !previousWasNonNumber) fail("the section question was asked again after an answer that ends it");
      if (ask.previousNotANumber != (i > 0)) fail("the section question's retry flag is wrong at ask " + std::to_string(i + 1));
      if (i + 1 == pf.asks.size()) {
        cancelled = !ask.answer;
        outOfRange = ask.answer && ask.status == ReadStatus::OutOfRange;
      }
    }
    if (!pf.asks.empty() && pf.asks.back().answer && pf.asks.back().status == ReadStatus::NotANumber)
      fail("the run ended right after a non-number answer, without asking again");
    if (cancelled != (error && error->kind == ErrorKind::Cancelled))
      fail(cancelled ? "a cancelled section question did not stop the run as cancelled"
                     : "a cancelled stop without a cancelled question");
    if (outOfRange && !(error && error->kind == ErrorKind::Overflow && error->field.empty()))
      fail("an answer beyond double range did not stop the run with an overflow");

    // Drawing and printing
    if (pf.clears < 1) fail("the run did not clear the drawing");
    const bool fit = pf.drawn.size() == 1 && pf.drawn[0] == kFitMessage;
    const bool noFit = pf.drawn.size() == 1 && pf.drawn[0] == kNoFitMessage;
    if (pf.drawn.size() > 1 || (pf.drawn.size() == 1 && !fit && !noFit)) fail("the run drew " + linesText(pf.drawn));
    if (!error && pf.drawn.size() != 1) fail("a completed run drew no fit message");
    if (noFit && error) fail("the run went on after drawing the no-fit message");
    if (pf.printerThrew != (error && error->kind == ErrorKind::PrinterFailure))
      fail(pf.printerThrew ? "a printer failure did not stop the run as a printer failure"
                           : "a printer failure stop without a failing printer");
    const bool prints = before.isSelected(Option::opt12);
    const bool printingStarted = !pf.printed.empty() || pf.printerThrew;
    if (printingStarted && !(prints && fit)) fail("printing without opt12 or without fitting windings");
    if (!error && prints && fit && pf.printed.empty()) fail("opt12 and fitting windings, but nothing printed");
    if (pf.fontSizes.size() != (printingStarted ? 1u : 0u))
      fail("the drawing font size was set " + std::to_string(pf.fontSizes.size()) + " times, printing " +
           (printingStarted ? "started" : "not started"));
  }

  void checkAgainstSentinelRun(const DesignSheet& before, const AnswerQueue& queue, PrinterConfig printer,
                               const RunResult& run) {
    DesignSheet marked = before;
    for (const FieldInfo& info : allFields())
      if (isResult(info.field)) marked.setText(info.field, kSentinel);
    const RunResult m = runOnce(options_.calculate, marked, queue, printer);
    if (!m.escaped.empty() || !sameError(m.error, run.error)) {
      fail("result fields are read: with every result field marked the run ends " +
           (m.escaped.empty() ? errorText(m.error) : m.escaped));
      return;
    }
    std::array<bool, kFieldCount> written{};
    for (const FieldInfo& info : allFields()) {
      const F f = info.field;
      if (!isResult(f)) {
        if (m.after.text(f) != run.after.text(f)) fail("result fields are read: " + std::string(info.name) + " differs");
        continue;
      }
      written[static_cast<std::size_t>(f)] = m.after.text(f) != kSentinel;
      const sv expected = written[static_cast<std::size_t>(f)] ? sv(m.after.text(f)) : sv(before.text(f));
      if (run.after.text(f) != expected) fail("result fields are read: " + std::string(info.name) + " differs");
    }
    if (m.platform.drawn != run.platform.drawn || m.platform.printed != run.platform.printed)
      fail("result fields are read: the drawn or printed lines differ");
    if (problems_.empty()) checkWrites(before, run, written);
  }

  void checkWrites(const DesignSheet& before, const RunResult& run, const std::array<bool, kFieldCount>& written) {
    auto w = [&](F f) { return written[static_cast<std::size_t>(f)]; };
    auto name = [](F f) { return std::string(fieldName(f)); };
    auto prefix = [&](std::span<const F> chain) {
      for (std::size_t i = 1; i < chain.size(); ++i)
        if (w(chain[i]) && !w(chain[i - 1])) fail(name(chain[i]) + " written, but not " + name(chain[i - 1]) + " before it");
    };
    prefix(kMainChain);
    prefix(kLaterSecondaries);
    prefix(kVoltages);
    if (w(F::txtR3) && !w(F::txtG2)) fail("txtR3 written before secondary 1 was finished");
    if (w(F::TextK1) != w(F::TextK2)) fail("only one of TextK1 and TextK2 was written");
    if (w(F::TextK2) && !w(F::TextN5)) fail("fill factors written before the turns");
    if (w(F::txtU22) && !w(F::TextK2)) fail("load voltage written before the fill factors");
    const auto& error = run.error;
    const FuzzPlatform& pf = run.platform;
    const bool fit = pf.drawn.size() == 1 && pf.drawn[0] == kFitMessage;
    const bool noFit = pf.drawn.size() == 1 && pf.drawn[0] == kNoFitMessage;
    if (w(F::txtU21) != fit) fail(fit ? "the fit message without txtU21" : "txtU21 written without the fit message");
    const bool sleeve = !before.isSelected(Option::opt8) && !before.isSelected(Option::opt9);
    if (noFit) {
      if (w(F::txtU22)) fail("a load voltage written after the no-fit message");
      if (w(F::TextK2) != sleeve) fail("on the no-fit path the fill factors are written exactly for the sleeve");
    }

    // The later secondaries follow their voltages once the copper loss stands.
    if (w(F::txtPm)) {
      double u3 = 0, u4 = 0, u5 = 0;
      statusOf(before.text(F::cboU03), &u3);
      statusOf(before.text(F::cboU04), &u4);
      statusOf(before.text(F::cboU05), &u5);
      if (w(F::txtR3) != (u3 != 0)) fail("secondary 2 computed against its voltage");
      if (w(F::txtR4) != (u3 != 0 && u4 != 0)) fail("secondary 3 computed against the voltages");
      if (w(F::txtR5) != (u3 != 0 && u4 != 0 && u5 != 0)) fail("secondary 4 computed against the voltages");
    }
    if (!error) {
      for (F f : kMainChain)
        if (!w(f)) fail("a completed run did not write " + name(f));
      if (fit) {
        double n3 = 0, n4 = 0, n5 = 0;
        statusOf(run.after.text(F::TexTN3), &n3);
        statusOf(run.after.text(F::TextN4), &n4);
        statusOf(run.after.text(F::TextN5), &n5);
        if (!w(F::TextK2)) fail("fitting windings without fill factors");
        if (w(F::txtU33) != (n3 != 0)) fail("secondary 2's load voltage against N3");
        if (w(F::txtU44) != (n3 != 0 && n4 != 0)) fail("secondary 3's load voltage against N3, N4");
        if (w(F::txtU55) != (n3 != 0 && n4 != 0 && n5 != 0)) fail("secondary 4's load voltage against N3 to N5");
      }
    }

    // A stop at an input's first use: what stands before that use is written, what follows it is not.
    const bool namedStop = error && !error->field.empty() &&
                           (error->kind == ErrorKind::TypeMismatch || error->kind == ErrorKind::Overflow);
    if (namedStop) {
      const F f = *fieldByName(error->field);
      const auto* use = std::find_if(std::begin(kFirstUses), std::end(kFirstUses), [&](const FirstUse& u) { return u.field == f; });
      if (use == std::end(kFirstUses)) {
        fail("a stop names " + error->field + ", which the run never uses as a number");
      } else {
        if (!w(use->after)) fail("the stop at " + error->field + " came before " + name(use->after) + " was written");
        if (w(use->before)) fail("the stop at " + error->field + " came after " + name(use->before) + " was written");
      }
    }
    if (error && (error->kind == ErrorKind::UnknownSize) && (!w(F::txtP2) || w(F::txtG11)))
      fail("an unknown size stops between txtP2 and txtG11");
    if (error && (error->kind == ErrorKind::Cancelled || (error->kind == ErrorKind::Overflow && error->field.empty() &&
                                                           !pf.asks.empty() && pf.asks.back().status == ReadStatus::OutOfRange)))
      if (!w(F::txtG11) || w(F::TextN1)) fail("the section question stops between txtG11 and TextN1");

    for (auto [input, result] : kRewrittenAfter)
      if (run.after.text(input) != before.text(input) && !w(result))
        fail(name(input) + " rewritten, but " + name(result) + " not written");
    if (w(F::TextN1) && run.after.text(F::TextN1) != run.after.text(F::txtW1)) fail("TextN1 and txtW1 differ");

    // Every number written is a number text that reads back to itself.
    const bool singleSection = before.isSelected(Option::opt8);
    auto checkNumberText = [&](F f) {
      const std::string& t = run.after.text(f);
      double v = 0;
      if (roundedBeyondRange(t)) return;
      if (readNumber(t, v) != ReadStatus::Ok) {
        fail(name(f) + " was written with " + quote(t) + ", which does not read as a number");
        return;
      }
      if (numberText(v) != t) fail(name(f) + " holds " + quote(t) + ", not the number text " + quote(numberText(v)));
      char exact[32];
      if (sv(exact, numberTextExact(v, exact)) != t) fail(name(f) + " holds " + quote(t) + ", not the plain number text");
    };
    for (const FieldInfo& info : allFields()) {
      const F f = info.field;
      if (isResult(f) ? !w(f) : run.after.text(f) == before.text(f)) continue;
      if (f == F::txtRO) continue;
      if (f == F::TextN1) {
        if (statusOf(run.after.text(f)) != ReadStatus::Ok && !roundedBeyondRange(run.after.text(f)))
          fail("TextN1 does not read as a number");
        continue;
      }
      if (f == F::txtU02 || f == F::txtU03 || f == F::txtU04 || f == F::txtU05) {
        const F source = f == F::txtU02 ? F::cboU02 : f == F::txtU03 ? F::cboU03 : f == F::txtU04 ? F::cboU04 : F::cboU05;
        if (run.after.text(f) != before.text(source)) fail(name(f) + " is not the text of " + name(source));
        continue;
      }
      // A single section has no K1; its factors are written only once the limit test passed.
      if (f == F::TextK1 && run.after.text(f).empty()) {
        if (!singleSection) fail("TextK1 emptied, but the bobbin has two winding areas");
        continue;
      }
      if (f == F::TextK1 && singleSection) fail("TextK1 holds a K1 on the single-section bobbin");
      checkNumberText(f);
    }

    // The fit decision stands in the written factors.
    if (w(F::TextK2)) {
      double k1 = 0, k2 = 0;
      statusOf(run.after.text(F::TextK1), &k1);
      statusOf(run.after.text(F::TextK2), &k2);
      const bool fits = k1 < 0.95 && k2 < 0.95;
      if (fits == noFit) fail("the fit decision disagrees with the written fill factors");
    }
  }

  void checkDeterminism(const DesignSheet& before, const AnswerQueue& queue, PrinterConfig printer, const RunResult& run) {
    const RunResult again = runOnce(options_.calculate, before, queue, printer);
    if (!sameError(again.error, run.error) || again.after != run.after || again.platform.drawn != run.platform.drawn ||
        again.platform.printed != run.platform.printed || again.platform.asks.size() != run.platform.asks.size() ||
        again.platform.queue() != run.platform.queue())
      fail("the same sheet calculated again ends differently: " + errorText(again.error) + "\n" +
           diffText(run.after, again.after));
  }

  void checkPrinterFailure(const DesignSheet& before, const AnswerQueue& queue, const RunResult& run) {
    const RunResult good = runOnce(options_.calculate, before, queue, PrinterConfig{});
    if (good.error) fail("with a working printer the run stops: " + errorText(good.error));
    if (good.after != run.after) fail("a printer failure changed what the run wrote:\n" + diffText(run.after, good.after));
    const auto& failed = run.platform.printed;
    if (failed.size() > good.platform.printed.size() ||
        !std::equal(failed.begin(), failed.end(), good.platform.printed.begin()))
      fail("the lines printed before the printer failed are not the first lines of the run");
  }

  // From the third run on, nothing edited, the sheet stands still.
  void checkSteady(const DesignSheet& before, const std::string& steady) {
    DesignSheet sheet = before;
    std::array<DesignSheet, 4> after;
    std::array<std::optional<CalcError>, 4> errors;
    for (int i = 0; i < 4; ++i) {
      RunResult r = runOnce(options_.calculate, sheet, {}, PrinterConfig{}, steady);
      if (!r.escaped.empty()) {
        fail("repeated run " + std::to_string(i + 1) + ": " + r.escaped);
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
      if (!options_.strict && raisedAgain(after[i - 1], after[i], errors[i])) continue;
      fail("run " + std::to_string(i + 1) + " changed the sheet after run " + std::to_string(i) + where + ":\n" +
           diffText(after[i - 1], after[i]));
      return;
    }
    // A flux density below 0.001 T is cut to 0 by run 2, so run 3 divides by it.
    double b2 = 1;
    const bool fluxCutToZero = statusOf(after[1].text(F::txtB), &b2) == ReadStatus::Ok && b2 == 0;
    if (options_.steadyOutcome && !sameError(errors[1], errors[2]) && (options_.strict || !fluxCutToZero))
      fail("run 3 ends unlike run 2" + where + ";\n  sheet after run 2:\n" + sheetText(after[1]));
  }

  // 15 digits round the doubles next to the largest one up beyond it.
  bool roundedBeyondRange(sv t) const {
    return !options_.strict && (t == "1.79769313486232E+308" || t == "-1.79769313486232E+308");
  }

  // The one change the rules make on every run: secondary 2, sized from the current density,
  // raises txtJ2 by 0.05 as soon as it has used it; a run that then stops before txtd30 is
  // written leaves txtd30 at 0, so the next run raises it again.
  static bool raisedAgain(const DesignSheet& before, const DesignSheet& after, const std::optional<CalcError>& error) {
    if (!error) return false;
    DesignSheet same = after;
    same.setText(F::txtJ2, before.text(F::txtJ2));
    double d3 = 1, j2 = 0, raised = 0;
    if (same != before || statusOf(before.text(F::txtd30), &d3) != ReadStatus::Ok || d3 != 0 ||
        statusOf(before.text(F::txtJ2), &j2) != ReadStatus::Ok || statusOf(after.text(F::txtJ2), &raised) != ReadStatus::Ok)
      return false;
    return numberText(std::floor(100 * j2 + 5) * 0.01) == after.text(F::txtJ2);
  }

  const Options& options_;
  std::vector<std::string> problems_;
};

std::string checkClear(const DesignSheet& before) {
  DesignSheet sheet = before;
  FuzzPlatform platform({}, PrinterConfig{});
  platform.drawLine("left from before");
  try {
    clearSheet(sheet, platform);
  } catch (...) {
    return "  - Clear let an exception out\n";
  }
  std::string s;
  for (const FieldInfo& info : allFields()) {
    const bool cleared = contains(kClearedByClear, info.field);
    if (cleared ? sheet.text(info.field) != "0" : sheet.text(info.field) != before.text(info.field))
      s += "  - Clear " + std::string(cleared ? "did not set " : "changed ") + std::string(info.name) + "\n";
  }
  if (!platform.drawn.empty() || platform.clears != 1) s += "  - Clear did not clear the drawing once\n";
  if (!platform.asks.empty() || !platform.printed.empty()) s += "  - Clear asked or printed\n";
  if (sheet.selected(Frame::Frame1) != before.selected(Frame::Frame1) ||
      sheet.selected(Frame::FrameS11) != before.selected(Frame::FrameS11))
    s += "  - Clear changed an option\n";
  return s;
}

// ---------------------------------------------------------------------------------------------
// Decoding

struct Reader {
  std::span<const std::uint8_t> data;
  std::size_t pos = 0;
  bool next(std::uint8_t& b) {
    if (pos >= data.size()) return false;
    b = data[pos++];
    return true;
  }
  bool take(std::size_t n, std::span<const std::uint8_t>& out) {
    if (data.size() - pos < n) return false;
    out = data.subspan(pos, n);
    pos += n;
    return true;
  }
};

struct Op {
  OpCode code;
  F field = F::Count;
  std::string text;
  Option option = Option::Count;
  std::optional<std::string> answer;
  PrinterConfig printer;
  int steady = 0;
};

std::string formatNumber(double v, int precision) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", precision, v);
  return buf;
}

// Decodes the next operation; false at the end of the input.
bool decode(Reader& r, Op& op) {
  std::uint8_t b;
  if (!r.next(b)) return false;
  op = Op{};
  op.code = static_cast<OpCode>(b % static_cast<std::uint8_t>(OpCode::Count));
  const auto fields = allFields();
  auto field = [&](std::uint8_t x) { return fields[x % fields.size()].field; };
  switch (op.code) {
    case OpCode::SetWord: {
      std::uint8_t f, word;
      if (!r.next(f) || !r.next(word)) return false;
      op.field = field(f);
      op.text = kWords[word % std::size(kWords)];
      return true;
    }
    case OpCode::SetRaw: {
      std::uint8_t f, n;
      std::span<const std::uint8_t> bytes;
      if (!r.next(f) || !r.next(n) || !r.take(n % (kMaxRawLength + 1), bytes)) return false;
      op.field = field(f);
      op.text.assign(bytes.begin(), bytes.end());
      return true;
    }
    case OpCode::SetNumber: {
      std::uint8_t f, precision;
      std::span<const std::uint8_t> bytes;
      if (!r.next(f) || !r.next(precision) || !r.take(8, bytes)) return false;
      double v;
      std::memcpy(&v, bytes.data(), 8);
      op.field = field(f);
      op.text = formatNumber(v, 1 + precision % 17);
      return true;
    }
    case OpCode::Select: {
      std::uint8_t o;
      if (!r.next(o)) return false;
      op.option = allOptions()[o % allOptions().size()].option;
      return true;
    }
    case OpCode::Answer: {
      std::uint8_t a;
      if (!r.next(a)) return false;
      const auto& answer = kAnswers[a % std::size(kAnswers)];
      if (answer) op.answer = std::string(*answer);
      return true;
    }
    case OpCode::Calculate: {
      std::uint8_t flags;
      if (!r.next(flags)) return false;
      op.printer.takes = (flags & 1) ? (flags >> 1) & 31 : -1;
      op.steady = flags >> 6;
      return true;
    }
    case OpCode::Clear:
    case OpCode::Count:
      return true;
  }
  return false;
}

std::string describeOp(const Op& op) {
  switch (op.code) {
    case OpCode::SetWord:
    case OpCode::SetRaw:
    case OpCode::SetNumber:
      return "set " + std::string(fieldName(op.field)) + " = " + quote(op.text);
    case OpCode::Select:
      return "select " + std::string(optionInfo(op.option).name);
    case OpCode::Answer:
      return "queue answer " + answerText(op.answer);
    case OpCode::Calculate:
      return "calculate (printer " +
             (op.printer.takes < 0 ? std::string("works") : "fails after " + std::to_string(op.printer.takes) + " lines") +
             ", steady answer " + quote(kSteady[op.steady]) + ")";
    case OpCode::Clear:
    case OpCode::Count:
      return "clear";
  }
  return "?";
}

bool fieldListsCoverTheSheet() {
  for (const FieldInfo& info : allFields()) {
    const F f = info.field;
    const int groups = contains(kPureInputs, f) + contains(kNotes, f) + contains(kRewritten, f) + isResult(f);
    if (groups != 1) return false;
  }
  return true;
}

}  // namespace

std::span<const std::string_view> wordList() { return kWords; }
std::span<const std::optional<std::string_view>> answerList() { return kAnswers; }
std::span<const std::string_view> steadyAnswers() { return kSteady; }

OpWriter& OpWriter::set(Field field, std::string_view text) {
  const auto* word = std::find(std::begin(kWords), std::end(kWords), text);
  if (word == std::end(kWords)) return setRaw(field, text);
  byte(static_cast<std::uint8_t>(OpCode::SetWord));
  byte(static_cast<std::uint8_t>(field));
  byte(static_cast<std::uint8_t>(word - std::begin(kWords)));
  return *this;
}

OpWriter& OpWriter::setRaw(Field field, std::string_view text) {
  if (text.size() > kMaxRawLength) text = text.substr(0, kMaxRawLength);
  byte(static_cast<std::uint8_t>(OpCode::SetRaw));
  byte(static_cast<std::uint8_t>(field));
  byte(static_cast<std::uint8_t>(text.size()));
  for (char c : text) byte(static_cast<std::uint8_t>(c));
  return *this;
}

OpWriter& OpWriter::setNumber(Field field, double value, int precision) {
  byte(static_cast<std::uint8_t>(OpCode::SetNumber));
  byte(static_cast<std::uint8_t>(field));
  byte(static_cast<std::uint8_t>(std::clamp(precision, 1, 17) - 1));
  std::uint8_t raw[8];
  std::memcpy(raw, &value, 8);
  for (std::uint8_t b : raw) byte(b);
  return *this;
}

OpWriter& OpWriter::select(Option option) {
  byte(static_cast<std::uint8_t>(OpCode::Select));
  byte(static_cast<std::uint8_t>(option));
  return *this;
}

OpWriter& OpWriter::answer(std::optional<std::string_view> answer) {
  const auto* it = std::find(std::begin(kAnswers), std::end(kAnswers), answer);
  byte(static_cast<std::uint8_t>(OpCode::Answer));
  byte(static_cast<std::uint8_t>(it == std::end(kAnswers) ? 0 : it - std::begin(kAnswers)));
  return *this;
}

OpWriter& OpWriter::calculate(int printerTakes, int steadyAnswer) {
  std::uint8_t flags = static_cast<std::uint8_t>((steadyAnswer & 3) << 6);
  if (printerTakes >= 0) flags |= static_cast<std::uint8_t>(1 | ((printerTakes & 31) << 1));
  byte(static_cast<std::uint8_t>(OpCode::Calculate));
  byte(flags);
  return *this;
}

OpWriter& OpWriter::clear() {
  byte(static_cast<std::uint8_t>(OpCode::Clear));
  return *this;
}

Outcome runOps(std::span<const std::uint8_t> data, const Options& options) {
  static const bool listsRight = fieldListsCoverTheSheet();
  Outcome outcome;
  if (!listsRight) {
    outcome.ok = false;
    outcome.failure = "the field groups of the checks do not cover the sheet's fields exactly once";
    return outcome;
  }
  DesignSheet sheet;
  AnswerQueue queue;
  Checker checker(options);
  Reader reader{data};
  Op op;
  int index = 0;
  while (decode(reader, op)) {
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
        if (static_cast<int>(outcome.results.size()) >= kMaxCalculations) return outcome;
        RunResult run = runOnce(options.calculate, sheet, queue, op.printer);
        std::string broken = checker.check(sheet, queue, op.printer, std::string(kSteady[op.steady]), run);
        outcome.results.push_back(run.error ? std::string(errorKindName(run.error->kind)) : "completed");
        if (!broken.empty()) {
          outcome.ok = false;
          outcome.failure = "operation " + std::to_string(index) + ", Calculate " +
                            std::to_string(outcome.results.size()) + ":\n" + broken;
          return outcome;
        }
        sheet = run.after;
        queue = std::move(run.platform.queue());
        break;
      }
      case OpCode::Clear: {
        std::string broken = checkClear(sheet);
        if (!broken.empty()) {
          outcome.ok = false;
          outcome.failure = "operation " + std::to_string(index) + ", Clear:\n" + broken;
          return outcome;
        }
        FuzzPlatform platform({}, PrinterConfig{});
        clearSheet(sheet, platform);
        break;
      }
      case OpCode::Count:
        break;
    }
  }
  return outcome;
}

std::string describe(std::span<const std::uint8_t> data) {
  std::string s;
  Reader reader{data};
  Op op;
  int index = 0;
  while (decode(reader, op)) s += std::to_string(++index) + ". " + describeOp(op) + "\n";
  return s;
}

}  // namespace eisheet::fuzz
