/*
 * Builds a fixed list of named byte inputs, pairing each with the outcomes expected of its
 * calculations. An OpWriter chain records operations in call order, and Builder stores its bytes
 * beside the name and the outcomes. The bytes run against one new sheet, so an input names just
 * the fields it changes, and a later calculation starts from what the earlier ones left there. The
 * outcomes stand in run order, one per calculate(), so adding or removing a run means changing its
 * list too.
 */
#include "seeds.h"

#include <utility>

#include "op_writer.h"

namespace eisheet::fuzz {
namespace {

using F = Field;
using O = Option;

// The word runOps records for a run without an error. The other outcomes are names of error kinds
// and must match their spelling exactly.
constexpr const char* kOk = "completed";

// Holds a reference, so the vector handed to it must outlive it; seeds() declares the vector first
// for that reason.
struct Builder {
  std::vector<Seed>& out;
  void add(std::string name, const OpWriter& w, std::vector<std::string> results) {
    out.push_back({std::move(name), w.bytes(), std::move(results)});
  }
};

}  // namespace

std::vector<Seed> seeds() {
  std::vector<Seed> all;
  Builder b{all};

  b.add("default", OpWriter().calculate(), {kOk});
  b.add("default_twice", OpWriter().calculate().calculate(), {kOk, kOk});
  b.add("default_clear", OpWriter().calculate().clear().calculate().calculate(), {kOk, kOk, kOk});
  b.add("opt12_printing", OpWriter().select(O::opt12).calculate().calculate(), {kOk, kOk});
  // Runs given 3 and 0 as their first argument are expected to end in a printer failure, while the
  // plain third run completes. A failed run must therefore leave a sheet that can be calculated
  // again.
  b.add("opt12_printer_fails", OpWriter().select(O::opt12).calculate(3).calculate(0).calculate(),
        {"printer failure", "printer failure", kOk});
  b.add("opt8_single_section", OpWriter().select(O::opt8).calculate().calculate(), {kOk, kOk});
  b.add("opt9_answer_0", OpWriter().select(O::opt9).answer("0").calculate(), {kOk});
  // Answers queue up and carry over between runs: the first run uses "1", and "1.0" is queued in
  // time for the second.
  b.add("opt9_answer_1", OpWriter().select(O::opt9).answer("1").calculate(0, 1).answer("1.0").calculate(0, 2),
        {kOk, kOk});
  b.add("opt9_answer_2", OpWriter().select(O::opt9).answer("2").calculate(-1, 3), {kOk});
  b.add("opt9_asked_again", OpWriter().select(O::opt9).answer("x").answer("").answer("1").calculate(), {kOk});
  // Two non-numbers before a number still complete, as in opt9_asked_again. A third in a row is
  // expected to cancel the first run, which leaves "0" for the second to complete with.
  b.add("opt9_non_numbers", OpWriter().select(O::opt9).answer("x").answer("").answer("abc").answer("0").calculate().calculate(),
        {"cancelled", kOk});
  b.add("opt9_cancel", OpWriter().select(O::opt9).answer(std::nullopt).calculate(), {"cancelled"});
  // 1e400 is well formed but beyond a double's range (about 1.8e308), so the stop is an overflow
  // and not a type mismatch.
  b.add("opt9_answer_overflow", OpWriter().select(O::opt9).answer("1e400").calculate(), {"overflow"});
  b.add("four_secondaries",
        OpWriter()
            .set(F::cboEI, "48").set(F::txtH, "20").set(F::txtB, "1.5")
            .set(F::cboU02, "12").set(F::txtI2, "1").set(F::cboU03, "9.0").set(F::txtI3, "0.5")
            .set(F::cboU04, "6.0").set(F::txtI4, "0.3").set(F::cboU05, "24").set(F::txtI5, "0.2")
            .calculate().calculate(),
        {kOk, kOk});

  // The failure cases
  b.add("fail_current_abc", OpWriter().set(F::txtI2, "abc").calculate(), {"type mismatch"});
  b.add("fail_size_30", OpWriter().set(F::cboEI, "30").calculate(), {"unknown size"});
  b.add("fail_flux_0", OpWriter().set(F::txtB, "0").calculate(), {"division by zero"});
  // The kind of stop counts, not just the stop: a zero primary voltage is expected as an overflow,
  // a zero secondary voltage with txtJ2 at 2.5 as a division by zero.
  b.add("fail_primary_voltage_0", OpWriter().set(F::cboU1, "0").calculate(), {"overflow"});
  b.add("fail_primary_density_negative", OpWriter().set(F::txtJ1, "-2").calculate(), {"invalid argument"});
  b.add("fail_no_strands", OpWriter().set(F::txtNpp, "0").set(F::txtd10, "0.056").calculate(), {"division by zero"});
  b.add("fail_temperature_warm", OpWriter().set(F::txtT, "warm").calculate(), {"type mismatch"});
  b.add("fail_secondary_voltage_0", OpWriter().set(F::cboU02, "0").set(F::txtJ2, "2.5").calculate(),
        {"division by zero"});
  b.add("fail_then_fixed", OpWriter().set(F::txtI2, "abc").calculate().set(F::txtI2, "0.1").calculate(),
        {"type mismatch", kOk});

  // More of the worked examples
  b.add("frequency_60", OpWriter().set(F::cboF1, "60").select(O::opt12).calculate(), {kOk});
  b.add("turns_fraction", OpWriter().set(F::txtW1, " 5906.4").calculate().calculate(), {kOk, kOk});
  b.add("turns_half_up", OpWriter().set(F::txtW1, "250").set(F::cboU02, "11.0").calculate(), {kOk});
  b.add("negative_regulation", OpWriter().set(F::txtW1, "110").select(O::opt12).calculate(), {kOk});
  // Windings that do not fit are a finding and not an error, so the no_fit seeds expect a
  // completed run too.
  b.add("no_fit_sleeve", OpWriter().set(F::txtd10, "0.5").select(O::opt12).calculate(), {kOk});
  b.add("no_fit_single", OpWriter().set(F::txtd10, "0.5").select(O::opt8).calculate(), {kOk});
  b.add("no_fit_double", OpWriter().set(F::txtd10, "0.5").select(O::opt9).answer("0").calculate(), {kOk});
  b.add("fit_limit_095", OpWriter().set(F::txtd20, "0.3").set(F::cboU02, "9").calculate(), {kOk});
  b.add("fit_limit_094", OpWriter().set(F::txtd20, "0.3").set(F::cboU02, "8.9").calculate(), {kOk});
  b.add("density_raised",
        OpWriter().set(F::cboU03, "12").set(F::txtI3, "0.05").set(F::cboU04, "6").set(F::txtI4, "0.08")
            .set(F::txtJ2, "2.5").calculate().calculate(),
        {kOk, kOk});
  // Secondaries are computed up to the first zero voltage. With cboU03 at 0, the 12 and 6 behind
  // it are ignored although both are usable numbers.
  b.add("zero_voltage_ends_list",
        OpWriter().set(F::cboU03, "0").set(F::cboU04, "12").set(F::cboU05, "6").set(F::txtI4, "0.1")
            .select(O::opt12).calculate(),
        {kOk});
  b.add("given_secondary_wire", OpWriter().set(F::txtI2, "1").set(F::txtd20, "0.71").set(F::txtNaa, "1.0").calculate(),
        {kOk});
  b.add("materials", OpWriter().select(O::opt16).select(O::opt19).calculate().select(O::opt15).select(O::opt18).calculate(),
        {kOk, kOk});
  b.add("temperatures", OpWriter().set(F::txtT, "75").calculate().set(F::txtT, "0").calculate(), {kOk, kOk});
  // One answer for two runs: the first uses it up, and the second, with nothing left in the queue,
  // is expected to be cancelled.
  b.add("largest_size_double", OpWriter().set(F::cboEI, "133.2").set(F::txtH, "50").select(O::opt9).answer("1")
                                   .calculate(-1, 1).calculate(-1, 1),
        {kOk, "cancelled"});
  // "junk" in txtd50 and "x" in Text3 are no numbers, yet the run completes: a bad text stops a
  // run just where it is used as a number.
  b.add("unused_text_unnoticed", OpWriter().set(F::txtd50, "junk").set(F::txtI7, "17").set(F::Text3, "x").calculate(),
        {kOk});
  b.add("blanks_and_signs", OpWriter().set(F::txtH, " 11.5 ").set(F::txtB, "+1.9").set(F::txtI2, ".1").calculate(),
        {kOk});
  // Setting txtPc back to 0 takes the first cause away, so the second overflow comes from 1e308 in
  // txtI7.
  b.add("huge_numbers", OpWriter().set(F::txtPc, "1e300").calculate().set(F::txtPc, "0").setNumber(F::txtI7, 1e308, 17)
                            .calculate(),
        {"overflow", "overflow"});

  // Repeated runs that the rules keep changing: a stop right after secondary 2 raised txtJ2
  // raises it again on every run; a flux density below 0.001 T is cut to 0 by the second run.
  b.add("repeat_stop_raises_density",
        OpWriter().set(F::txtd10, "0.056").set(F::txtd20, "0.29").set(F::txtJ2, "2.5").set(F::cboU03, "12")
            .set(F::txtI3, "0.05").set(F::txtd00, "x").calculate().calculate().calculate(),
        {"type mismatch", "type mismatch", "type mismatch"});
  b.add("repeat_flux_cut_to_zero", OpWriter().set(F::txtB, "0.0005").calculate().calculate().calculate(),
        {kOk, kOk, "division by zero"});
  // The number text of N1 next to the largest double rounds up beyond it: the next run cannot
  // read txtW1 back.
  b.add("largest_number_text",
        OpWriter().set(F::txtB, "1e-300").set(F::cboU02, "0.5").set(F::cboU1, "3524744.1202970822").calculate().calculate(),
        {"overflow", "overflow"});
  return all;
}

}  // namespace eisheet::fuzz
