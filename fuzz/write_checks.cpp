// What one run writes: the order of the results, where a stop stands among them, the inputs it
// rewrites, and that every number written is the number text of its value.
#include <algorithm>

#include "check_families.h"
#include "field_groups.h"
#include "report_text.h"

namespace eisheet::fuzz {
namespace {

using F = Field;
using sv = std::string_view;

}  // namespace

// Takes the sheet before the run, the run's result and one flag per field telling whether it was
// written. The flags are needed because writing a field's old text again leaves no visible
// difference. Problems are collected and do not end the function, so one call can report several.
void checkWrites(const Options& options, const DesignSheet& before, const RunResult& run,
                 const WrittenFields& written, Problems& problems) {
  auto fail = [&](std::string what) { problems.fail(std::move(what)); };
  auto w = [&](F f) { return written[static_cast<std::size_t>(f)]; };
  auto name = [](F f) { return std::string(fieldName(f)); };
  // Comparing neighbours is enough: if no written field follows an unwritten one, the written
  // fields form an unbroken start of the chain. With A and C written but not B, C is reported.
  auto prefix = [&](std::span<const F> chain) {
    for (std::size_t i = 1; i < chain.size(); ++i)
      if (w(chain[i]) && !w(chain[i - 1])) fail(name(chain[i]) + " written, but not " + name(chain[i - 1]) + " before it");
  };
  // 15 digits round the doubles next to the largest one up beyond it.
  auto roundedBeyondRange = [&](sv t) {
    // In strict mode this exemption is off, and such a text is reported as one that does not read
    // as a number.
    return !options.strict && (t == "1.79769313486232E+308" || t == "-1.79769313486232E+308");
  };
  prefix(mainChain());
  prefix(laterSecondaries());
  prefix(voltages());
  if (w(F::txtR3) && !w(F::txtG2)) fail("txtR3 written before secondary 1 was finished");
  if (w(F::TextK1) != w(F::TextK2)) fail("only one of TextK1 and TextK2 was written");
  if (w(F::TextK2) && !w(F::TextN5)) fail("fill factors written before the turns");
  if (w(F::txtU22) && !w(F::TextK2)) fail("load voltage written before the fill factors");
  const auto& error = run.error;
  const FuzzPlatform& pf = run.platform;
  const bool fit = pf.drewFit();
  const bool noFit = pf.drewNoFit();
  // Checked both ways: the message needs txtU21, and txtU21 needs the message.
  if (w(F::txtU21) != fit) fail(fit ? "the fit message without txtU21" : "txtU21 written without the fit message");
  // The sleeve is the case left when neither opt8 nor opt9 is selected.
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
    // The voltages act as a chain: 0, 12 and 6 must leave txtR3, txtR4 and txtR5 all unwritten,
    // since the first zero ends the list.
    if (w(F::txtR3) != (u3 != 0)) fail("secondary 2 computed against its voltage");
    if (w(F::txtR4) != (u3 != 0 && u4 != 0)) fail("secondary 3 computed against the voltages");
    if (w(F::txtR5) != (u3 != 0 && u4 != 0 && u5 != 0)) fail("secondary 4 computed against the voltages");
  }
  if (!error) {
    for (F f : mainChain())
      if (!w(f)) fail("a completed run did not write " + name(f));
    // A completed run may also end without a fit, and then these load voltages are not demanded.
    // The turns are read from the sheet after the run because they are its results.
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
  // Both kinds can carry the name of the input that stopped the run. Looking up its first use
  // gives the two results the stop must lie between.
  if (namedStop) {
    const F f = *fieldByName(error->field);
    const auto uses = firstUses();
    const auto use = std::find_if(uses.begin(), uses.end(), [&](const FirstUse& u) { return u.field == f; });
    if (use == uses.end()) {
      fail("a stop names " + error->field + ", which the run never uses as a number");
    } else {
      // The names are seen from the stop: it comes after use->after, which must be written, and
      // before use->before, which must not be.
      if (!w(use->after)) fail("the stop at " + error->field + " came before " + name(use->after) + " was written");
      if (w(use->before)) fail("the stop at " + error->field + " came after " + name(use->before) + " was written");
    }
  }
  if (error && (error->kind == ErrorKind::UnknownSize) && (!w(F::txtP2) || w(F::txtG11)))
    fail("an unknown size stops between txtP2 and txtG11");
  // An answer such as "1e400" stops with an overflow that names no field, so it is recognised by
  // the status of the last question asked.
  if (error && (error->kind == ErrorKind::Cancelled || (error->kind == ErrorKind::Overflow && error->field.empty() &&
                                                         !pf.asks.empty() && pf.asks.back().status == ReadStatus::OutOfRange)))
    if (!w(F::txtG11) || w(F::TextN1)) fail("the section question stops between txtG11 and TextN1");

  // A changed text is the evidence of a rewrite here; an input rewritten with the same text passes
  // unnoticed.
  for (auto [input, result] : rewrittenAfter())
    if (run.after.text(input) != before.text(input) && !w(result))
      fail(name(input) + " rewritten, but " + name(result) + " not written");
  if (w(F::TextN1) && run.after.text(F::TextN1) != run.after.text(F::txtW1)) fail("TextN1 and txtW1 differ");

  // Every number written is a number text that reads back to itself.
  const bool singleSection = before.isSelected(Option::opt8);
  auto checkNumberText = [&](F f) {
    const std::string& t = run.after.text(f);
    double v = 0;
    // Must come before the reading test, which such a text would fail.
    if (roundedBeyondRange(t)) return;
    if (readNumber(t, v) != ReadStatus::Ok) {
      fail(name(f) + " was written with " + quote(t) + ", which does not read as a number");
      return;
    }
    // Reading as a number is not enough: the value turned back into text must give the same
    // characters.
    if (numberText(v) != t) fail(name(f) + " holds " + quote(t) + ", not the number text " + quote(numberText(v)));
    char exact[32];
    // A second formatter must agree as well; the length it returns bounds the view on the buffer.
    if (sv(exact, numberTextExact(v, exact)) != t) fail(name(f) + " holds " + quote(t) + ", not the plain number text");
  };
  for (const FieldInfo& info : allFields()) {
    const F f = info.field;
    // Results are judged by their flag, inputs by a change of text. An input left alone may keep
    // the user's spelling, such as " 11.5 ", which is not a number text and must not be reported.
    if (isResult(f) ? !w(f) : run.after.text(f) == before.text(f)) continue;
    if (f == F::txtRO) continue;
    // Held to a weaker rule: it must read as a number but need not be in number text form. Its
    // equality with txtW1 was checked above.
    if (f == F::TextN1) {
      if (statusOf(run.after.text(f)) != ReadStatus::Ok && !roundedBeyondRange(run.after.text(f)))
        fail("TextN1 does not read as a number");
      continue;
    }
    // These are copies of the voltage as it was entered, so "9.0" must stay "9.0" and not become
    // the number text of 9.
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
    // The limit is strict and holds for both factors: 0.94 and 0.94 fit, 0.94 and 0.95 do not.
    const bool fits = k1 < 0.95 && k2 < 0.95;
    // Compared with the no-fit message, so a run that stopped after writing fitting factors but
    // before any message still passes.
    if (fits == noFit) fail("the fit decision disagrees with the written fill factors");
  }
}

}  // namespace eisheet::fuzz
