// The adviser's judgement: rise, efficiency and loss worked by hand, the measured values scaled
// to a candidate's core, the limits a design misses and the order they give.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/adviser/core_adviser.h"
#include "core/adviser/limit_relief.h"
#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "sheet_fixture.h"

namespace eisheet {
namespace {

using testing::RecordingPlatform;
using testing::sheetWith;

// What one Calculate leaves behind: the sheet with its results written in, and the unrounded
// figures that judgeRun() reads.
struct Calculated {
  DesignSheet sheet;
  RunFigures figures;
};
// Runs Calculate on a sheet with the given texts and options. One answer is queued for the
// platform, an empty one by default. calculate() returns an error when it stops, so this helper is
// for runs that go through to the end; the tests of stopped runs call calculate() themselves.
Calculated calculated(testing::Texts texts, std::initializer_list<Option> options = {},
                      std::optional<std::string> answer = std::nullopt) {
  Calculated c{sheetWith(texts, options), {}};
  RecordingPlatform platform;
  platform.answers.push_back(answer);
  EXPECT_FALSE(calculate(c.sheet, platform, c.figures));
  return c;
}

// A missing value becomes "null", which keeps it apart from a calculated 0 and readable when a
// comparison fails.
std::string text(const std::optional<double>& value) { return value ? numberText(*value) : "null"; }

// Expected values are texts as numberText() writes them, so the rounding is checked along with the
// number.
struct JudgedCase {
  const char* name;
  testing::Texts texts;
  std::initializer_list<Option> options;
  std::optional<std::string> answer;
  std::vector<std::string> regulation;
  const char* loss;
  const char* efficiency;
  const char* rise;
  bool negativeLoadVoltage;
};

TEST(AdviserJudgement, RiseEfficiencyAndLossByHand) {
  // The efficiency and rise worked out in the comments appear here at one decimal, with a trailing
  // zero dropped: 57.04 is "57", 216.26 is "216.3" and 8.045 is "8". Regulation and loss keep up
  // to two decimals.
  const JudgedCase cases[] = {
      // P2 0.81, Pm 0.61, Pc 0: 100 × 0.81 / 1.42 = 57.04. Surface: p = (10.3 − 8.5) / 2 + 4.55 =
      // 5.45, S' = 11.5 + 10.9 = 22.4, 2 (28·25 + 28·22.4 + 25·22.4) = 3774.4 mm²; ψ = 0.61 /
      // 37.744 = 0.016162 W/cm², 450 ψ^0.826 = 14.908.
      {"the sheet as it opens", {}, {}, {}, {"26.33"}, "0.61", "57", "14.9", false},
      // P2 = 0.9 × 24 = 21.6, Pm 23.38: 2160 / 44.98 = 48.02. p = 1 + 5.5, S' = 28,
      // 2 (1032.5 + 980 + 826) = 5677 mm²; ψ = 23.38 / 56.77 = 0.41184, 450 ψ^0.826 = 216.26.
      {"EI-35 × 15 at 12 V 2 A", {{"cboEI", "35"}, {"txtH", "15"}, {"cboU02", "12"}, {"txtI2", "2"}}, {}, {},
       {"156.83"}, "23.38", "48", "216.3", true},
      // Two sections at 133.2: the hole is 45.5, so p = 2.25 + 16 = 18.25, S' = 86.5,
      // 2 (14785.2 + 11521.8 + 9601.5) = 71817 mm²; loss 5 + 0.5, ψ = 5.5 / 718.17 = 0.0076584,
      // 450 ψ^0.826 = 8.045. P2 = 86.4: 8640 / 91.9 = 94.02.
      {"EI-133.2 × 50, two sections, Pc 5",
       {{"cboEI", "133.2"}, {"txtH", "50"}, {"cboU02", "24"}, {"txtI2", "4"}, {"txtPc", "5"}},
       {Option::opt9}, "0", {"-0.46"}, "5.5", "94", "8", false},
  };
  for (const JudgedCase& c : cases) {
    const Calculated run = calculated(c.texts, c.options, c.answer);
    // The judgement needs the run's figures alone, not the sheet.
    const Judgement judged = judgeRun(run.figures);
    std::vector<std::string> regulation;
    for (double value : judged.regulation) regulation.push_back(numberText(value));
    EXPECT_EQ(regulation, c.regulation) << c.name;
    EXPECT_EQ(text(judged.loss), c.loss) << c.name;
    EXPECT_EQ(text(judged.efficiency), c.efficiency) << c.name;
    EXPECT_EQ(text(judged.rise), c.rise) << c.name;
    EXPECT_EQ(judged.negativeLoadVoltage, c.negativeLoadVoltage) << c.name;
  }
}

TEST(AdviserJudgement, EveryRegulatedSecondaryAndWhatARunDidNotReach) {
  // Four secondaries: U2% … U5% in that order, the last three as only the data lines print them.
  const Calculated four = calculated({{"cboU02", "12"}, {"txtI2", "0.5"}, {"cboU03", "24"}, {"txtI3", "0.3"},
                                      {"cboU04", "6"}, {"txtI4", "1"}, {"cboU05", "15"}, {"txtI5", "0.2"},
                                      {"cboEI", "66"}, {"txtH", "33"}});
  // An assertion that ends the test, because the next line reads element 0.
  ASSERT_EQ(four.figures.regulation.size(), 4u);
  // The first regulation is the one the sheet shows in txtU21, which ties the order of the list to
  // the sheet.
  EXPECT_EQ(numberText(four.figures.regulation[0]), four.sheet.text(Field::txtU21));
  // A design that does not fit has a loss and a rise but no regulation.
  const Calculated tight = calculated({{"txtd20", "1"}});  // a given wire too thick for the bobbin
  // Guards the premise: if this wire fitted after all, the checks below would test the wrong case.
  ASSERT_FALSE(tight.figures.fits);
  const Judgement judged = judgeRun(tight.figures);
  EXPECT_TRUE(judged.regulation.empty());
  EXPECT_TRUE(judged.loss && judged.rise && judged.efficiency);
  // A run that stopped before the copper loss: nothing to judge.
  DesignSheet stopped = sheetWith({{"txtT", "abc"}});
  RunFigures figures;
  RecordingPlatform platform;
  // Here calculate() must return an error; the figures gathered before the stop stay readable.
  ASSERT_TRUE(calculate(stopped, platform, figures));
  EXPECT_TRUE(judgeRun(figures).loss);  // Pm comes before txtT is read
  DesignSheet early = sheetWith({{"txtI7", "abc"}});
  // The figures object is reused and still holds the loss of the run before. The check that no
  // loss is left therefore also needs calculate() to reset the figures before it can stop.
  ASSERT_TRUE(calculate(early, platform, figures));
  const Judgement none = judgeRun(figures);
  EXPECT_FALSE(none.loss || none.efficiency || none.rise);
  // A negative measured loss: no rise; nothing in: no efficiency.
  RunFigures negative = four.figures;
  // Enough to make the total loss negative, and a negative ψ has no real power of 0.826.
  negative.Pc = -100;
  EXPECT_FALSE(judgeRun(negative).rise);
  RunFigures empty = four.figures;
  // Efficiency would be 0 / 0 here, so it is left out, while the rise is well defined: 450 ×
  // 0^0.826 = 0.
  empty.P2 = empty.Pc = empty.Pm = 0;
  EXPECT_FALSE(judgeRun(empty).efficiency);
  EXPECT_EQ(text(judgeRun(empty).rise), "0");
}

TEST(AdviserJudgement, MeasuredValuesScaledByCoreWeight) {
  // Own core 28 × 11.5: 496 mm² × 11.5 × 7.85e-6 = 0.0447764, cut 0.044 kg. Candidate 35 ×
  // 10.56: (1032.5 − 300.3) × 10.56 × 7.85e-6 = 0.0606963, cut 0.060. Ratio 0.060 / 0.044.
  const DesignSheet own = sheetWith({{"txtPc", "2"}, {"txtI7", "17"}});
  // The ratio is 0.060 / 0.044 = 1.3636, so 2 becomes 2.727 and 17 becomes 23.18. Uncut weights
  // would give 2.711, so the test also fixes that weights are cut to three decimals before they
  // are divided.
  const MeasuredValues scaled = scaledMeasurements(own, "35", "10.56");
  EXPECT_TRUE(scaled.scaled);
  // Written with 4 significant digits, as a person would enter a measured value.
  EXPECT_EQ(scaled.txtPc, "2.727");
  EXPECT_EQ(scaled.txtI7, "23.18");
  // The sheet's own core has the ratio 1: the texts come back as they were, and the values still
  // count as scaled.
  const MeasuredValues same = scaledMeasurements(own, "28", "11.5");
  EXPECT_TRUE(same.scaled);
  EXPECT_EQ(same.txtPc, "2");
  EXPECT_EQ(same.txtI7, "17");
  // The section is 28 × 25 − 2 × 6 × 17 = 496 mm². The comparison is exact, so the cut must give
  // the very double 0.044, not one beside it.
  EXPECT_EQ(coreWeight({28, 25, 8, 6, 17}, 11.5), 0.044);

  struct Unscaled {
    const char* name;
    testing::Texts texts;
  };
  // Inputs for which no usable ratio or product exists. A stack of 0.01, for instance, weighs
  // about 0.00004 kg, which is cut to 0 and cannot be a divisor.
  const Unscaled unscaled[] = {
      {"own size not in the table", {{"cboEI", "30"}}},
      {"own size not a number", {{"cboEI", "abc"}}},
      {"own stack zero", {{"txtH", "0"}}},
      {"own stack negative", {{"txtH", "-5"}}},
      {"own stack not a number", {{"txtH", ""}}},
      {"own weight cut to 0", {{"txtH", "0.01"}}},
      {"own weight beyond double range", {{"txtH", "1.7976931348623157e308"}}},
      {"iron loss not a number", {{"txtPc", "abc"}}},
      {"no-load current not a number", {{"txtI7", ""}}},
  };
  for (const Unscaled& c : unscaled) {
    const DesignSheet sheet = sheetWith(c.texts);
    const MeasuredValues values = scaledMeasurements(sheet, "35", "10.56");
    EXPECT_FALSE(values.scaled) << c.name;
    // One bad input leaves both values as the sheet has them: with "abc" as the iron loss, the
    // no-load current is not scaled either. The texts come back unchanged, even where they are not
    // numbers.
    EXPECT_EQ(values.txtPc, sheet.text(Field::txtPc)) << c.name;
    EXPECT_EQ(values.txtI7, sheet.text(Field::txtI7)) << c.name;
  }
}

// Repeats the sweep by hand for a few candidates and expects the same texts, flags and judgement
// from both ways.
TEST(AdviserJudgement, SweptRowsAreTheSheetsOfTheScaledSteps) {
  const DesignSheet sheet = sheetWith({{"cboU02", "12"}, {"txtI2", "1"}, {"txtPc", "0.8"}});
  const std::vector<CandidateRow> rows = sweepCandidates(sheet, std::nullopt);
  // Ends the test on a wrong count, since rows up to index 153 are read below.
  ASSERT_EQ(rows.size(), 154u);
  const auto candidates = coreCandidates();
  // The first and last candidates and two from between.
  for (std::size_t i : {0u, 12u, 60u, 153u}) {
    const CandidateRow& row = rows[i];
    EXPECT_EQ(row.candidate.size, candidates[i].size) << "table order";
    EXPECT_EQ(row.candidate.stack, candidates[i].stack);
    const MeasuredValues measured = scaledMeasurements(sheet, row.candidate.size, row.candidate.stack);
    // A fresh copy per candidate, so that one run's results cannot reach the next. The measured
    // values are likewise scaled from the untouched sheet.
    DesignSheet hand = sheet;
    // Both measured values must be in the sheet before the steps run, because the steps calculate
    // with them.
    hand.setText(Field::txtPc, measured.txtPc);
    hand.setText(Field::txtI7, measured.txtI7);
    RecordingPlatform platform;
    RunFigures figures;
    ASSERT_FALSE(runCandidateSteps(hand, row.candidate, platform, figures));
    // The row's results stand in the order of kAdviceFields.
    for (std::size_t f = 0; f < kAdviceFields.size(); ++f) EXPECT_EQ(row.results[f], hand.text(kAdviceFields[f])) << i;
    EXPECT_EQ(row.txtPc, measured.txtPc);
    EXPECT_EQ(row.txtI7, measured.txtI7);
    EXPECT_TRUE(row.scaled);
    const Judgement judged = judgeRun(figures);
    // Doubles are compared exactly: the same steps on the same texts must give the same bits.
    EXPECT_EQ(row.judgement.regulation, judged.regulation) << i;
    EXPECT_EQ(row.judgement.loss, judged.loss) << i;
    EXPECT_EQ(row.judgement.rise, judged.rise) << i;
    EXPECT_EQ(row.judgement.efficiency, judged.efficiency) << i;
  }
  EXPECT_NE(rows[153].txtI7, "17") << "the largest core draws more magnetising current";
  // Every scaled text has at most 4 significant digits (149.5, not 149.522727272727).
  for (const CandidateRow& row : rows)
    for (const std::string& text : {row.txtPc, row.txtI7}) {
      // Reading the text back and writing it with 4 digits must reproduce it, which a longer text
      // would not survive.
      double value = 0;
      ASSERT_EQ(readNumber(text, value), ReadStatus::Ok) << text;
      EXPECT_EQ(text, significantText(value, 4)) << row.candidate.size << " x " << row.candidate.stack;
    }
  // Size 30 is not in the core table, so there is no own weight to scale from and no row may claim
  // to be scaled.
  for (const CandidateRow& row : sweepCandidates(sheetWith({{"cboEI", "30"}}), std::nullopt))
    EXPECT_FALSE(row.scaled);
}

// Builds a row by hand from what the limits and the ranking look at. The name goes into
// candidate.size, so that names() and failure messages can show it. Loss and efficiency stay
// unset.
CandidateRow judged(const char* name, bool fits, double total, std::vector<double> regulation,
                    std::optional<double> rise, bool stopped = false) {
  CandidateRow row;
  row.candidate = {name, "1"};
  // A stopped run never counts as fitting, whatever the caller passed.
  row.fits = fits && !stopped;
  row.total = total;
  row.judgement.regulation = std::move(regulation);
  row.judgement.rise = rise;
  // The tests below depend on an error being present, not on its kind or text.
  if (stopped) row.error = CalcError{ErrorKind::Overflow, "x", {}};
  return row;
}

TEST(AdviserJudgement, MissedLimits) {
  const AdviserLimits limits;  // 15 %, 50 K
  struct Case {
    CandidateRow row;
    std::vector<std::string_view> misses;
  };
  // Limits are inclusive: exactly 15 % and 50 K pass. The worst regulation decides, so {3, 15.01}
  // misses. A rise that could not be estimated misses nothing, and a stopped run reports "stopped"
  // alone, even with a rise of 90.
  const Case cases[] = {
      {judged("at both limits", true, 1, {15, 3}, 50), {}},
      {judged("regulation over", true, 1, {3, 15.01}, 20), {"regulation"}},
      {judged("rise over", true, 1, {3}, 50.1), {"rise"}},
      {judged("no rise estimated", true, 1, {3}, std::nullopt), {}},
      {judged("both over", true, 1, {16}, 51), {"regulation", "rise"}},
      {judged("does not fit", false, 1, {}, 10), {"fit"}},
      {judged("does not fit, hot", false, 1, {}, 90), {"fit", "rise"}},
      {judged("stopped", false, 1, {}, 90, true), {"stopped"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(missedLimits(c.row, limits), c.misses) << c.row.candidate.size;
    // The two functions must agree: a row meets the limits exactly when its list of misses is
    // empty.
    EXPECT_EQ(meetsLimits(c.row, limits), c.misses.empty()) << c.row.candidate.size;
  }
  EXPECT_TRUE(meetsLimits(judged("relaxed", true, 1, {16}, 51), {16, 51}));
  // The row that passes the default limits exactly misses both once they are a little lower.
  EXPECT_EQ(missedLimits(judged("tightened", true, 1, {15}, 50), {14.99, 49.9}),
            (std::vector<std::string_view>{"regulation", "rise"}));
}

// The names in their present order, for comparing a ranking at a glance.
std::vector<std::string> names(const std::vector<CandidateRow>& rows) {
  std::vector<std::string> out;
  for (const CandidateRow& row : rows) out.push_back(row.candidate.size);
  return out;
}

TEST(AdviserJudgement, RankMeetsThenMissesThenNoFitThenStoppedTiesInOrder) {
  // Deliberately mixed. Three rows weigh 3 and must keep their input order, and miss1 is lighter
  // than the rows that meet the limits but must still come after them.
  std::vector<CandidateRow> rows = {
      judged("stopped1", false, 0, {}, {}, true), judged("miss2", true, 2, {20}, 10),
      judged("meet5", true, 5, {10}, 10),         judged("nofit1", false, 1, {}, 10),
      judged("meet3a", true, 3, {10}, 10),         judged("miss1", true, 1, {10}, 60),
      judged("meet3b", true, 3, {15}, 50),         judged("stopped2", false, -1, {}, {}, true),
      judged("nofit0", false, 0.5, {}, 99),        judged("meet3c", true, 3, {}, {}),
  };
  // Each ranking starts from a copy in the input order, since ties are settled by that order.
  std::vector<CandidateRow> ranked = rows;
  rankCandidateRows(ranked, AdviserLimits{});
  // Within the first three groups the lighter row comes first; nofit0 leads nofit1 although it is
  // hotter. Stopped rows keep their input order: stopped2 stays last despite its smaller total of
  // -1.
  EXPECT_EQ(names(ranked), (std::vector<std::string>{"meet3a", "meet3b", "meet3c", "meet5", "miss1", "miss2",
                                                     "nofit0", "nofit1", "stopped1", "stopped2"}));
  ASSERT_NE(bestCandidate(ranked, {}), nullptr);
  EXPECT_EQ(bestCandidate(ranked, {})->candidate.size, "meet3a");
  // Relaxed limits: the misses join the meets by weight.
  ranked = rows;
  // With 25 % and 70 K, miss1 (60 K) and miss2 (20 %) meet the limits, and at weights 1 and 2 they
  // pass the rows of weight 3.
  rankCandidateRows(ranked, {25, 70});
  EXPECT_EQ(names(ranked)[0], "miss1");
  EXPECT_EQ(names(ranked)[1], "miss2");
  // Tight limits: only the row without regulation and rise meets them; without it no best.
  ranked = rows;
  rankCandidateRows(ranked, {1, 1});
  EXPECT_EQ(names(ranked)[0], "meet3c") << "no regulation and no rise miss nothing";
  EXPECT_EQ(names(ranked)[1], "miss1");
  // Removes meet3c, the one row that met the limits. The new first row misses them, so it must not
  // be offered as best.
  ranked.erase(ranked.begin());
  EXPECT_EQ(bestCandidate(ranked, {1, 1}), nullptr);
  std::vector<CandidateRow> none = {judged("nofit", false, 1, {}, 1), judged("stopped", false, 0, {}, {}, true)};
  rankCandidateRows(none, {});
  EXPECT_EQ(bestCandidate(none, {}), nullptr);
  // An empty list has no best row either.
  EXPECT_EQ(bestCandidate({}, {}), nullptr);
}

TEST(AdviserJudgement, TheIssuesLoadGetsABuildableFirstAnswer) {
  // 12 V 2 A: the lightest core that fits burns; the first ranked one keeps every limit.
  const DesignSheet sheet = sheetWith({{"cboU02", "12"}, {"txtI2", "2"}});
  std::vector<CandidateRow> rows = sweepCandidates(sheet, std::nullopt);
  rankCandidateRows(rows, {});
  const CandidateRow* best = bestCandidate(rows, {});
  ASSERT_NE(best, nullptr);
  EXPECT_TRUE(best->fits);
  // A fitting row has a regulation, so the value can be read without a check.
  EXPECT_LE(*worstRegulation(best->judgement), 15);
  EXPECT_LE(*best->judgement.rise, 50);
  // Walks the leading rows that meet the limits and expects their weights not to fall. It stops at
  // the first miss, where the order by weight starts anew.
  for (std::size_t i = 1; i < rows.size() && meetsLimits(rows[i], {}); ++i) EXPECT_LE(rows[i - 1].total, rows[i].total);
}

TEST(AdviserJudgement, ResultsTheCandidatesRunsDidNotWriteAreKnown) {
  // The sheet's own Calculate leaves 156.83 in txtU21; a candidate that does not fit keeps it.
  const Calculated own = calculated({{"cboEI", "35"}, {"txtH", "15"}, {"cboU02", "12"}, {"txtI2", "2"}});
  // If the sheet held another text, the check for the untouched "156.83" below would prove
  // nothing.
  ASSERT_EQ(own.sheet.text(Field::txtU21), "156.83");
  // The position of txtU21 in kAdviceFields; results and computed share that order.
  const auto u21 = static_cast<std::size_t>(
      std::find(kAdviceFields.begin(), kAdviceFields.end(), Field::txtU21) - kAdviceFields.begin());
  int fitting = 0, notFitting = 0;
  for (const CandidateRow& row : sweepCandidates(own.sheet, std::nullopt)) {
    ASSERT_FALSE(row.error);
    // The regulation is marked as computed exactly when the candidate fits. Without the mark, a
    // text left over from the sheet would look like the candidate's own result.
    EXPECT_EQ(row.computed[u21], row.fits) << row.candidate.size << '/' << row.candidate.stack;
    if (!row.fits) EXPECT_EQ(row.results[u21], "156.83") << "the text is the sheet's own, untouched";
    EXPECT_TRUE(row.computed[0] && row.computed[1]) << "a sleeve writes both fill factors";
    (row.fits ? fitting : notFitting)++;
  }
  // Both kinds must occur in the sweep, or one side of the check above was never tried.
  EXPECT_GT(fitting, 0);
  EXPECT_GT(notFitting, 0);
  // A run that stops before the fill factors writes none of them.
  for (const CandidateRow& row : sweepCandidates(sheetWith({{"txtT", "abc"}}), std::nullopt)) {
    // Every candidate stops here, as they all take the same bad txtT from the sheet.
    ASSERT_TRUE(row.error);
    EXPECT_FALSE(row.computed[0]);
    EXPECT_FALSE(row.computed[u21]);
  }
}

TEST(AdviserJudgement, WhichLimitToRelax) {
  const AdviserLimits limits;  // 15 %, 50 K
  // An unset regulation or rise means that relaxing that limit alone lets no candidate in.
  struct Case {
    const char* name;
    std::vector<CandidateRow> rows;
    bool nothingFits;
    std::optional<double> regulation, rise;
    std::optional<AdviserLimits> both;
  };
  // Relaxing one limit leaves the other at its default, and the smallest sufficient value is
  // expected: 18 rather than 20, 55 rather than 60. In "either", 20 % admits a and 70 K admits b.
  // In "both together" each row misses both limits, and b needs less of each: 25 and 80. Where
  // nothing fits, no limit helps.
  const Case cases[] = {
      {"regulation alone", {judged("a", true, 1, {20}, 10), judged("b", true, 2, {18}, 40)}, false, 18, {}, {}},
      {"rise alone", {judged("a", true, 1, {10}, 60), judged("b", true, 2, {12}, 55)}, false, {}, 55, {}},
      {"either", {judged("a", true, 1, {20}, 10), judged("b", true, 2, {10}, 70)}, false, 20, 70, {}},
      {"both together", {judged("a", true, 1, {30}, 90), judged("b", true, 2, {25}, 80)}, false, {}, {},
       AdviserLimits{25, 80}},
      {"nothing fits", {judged("a", false, 1, {}, 10), judged("b", false, 2, {}, {}, true)}, true, {}, {}, {}},
  };
  for (const Case& c : cases) {
    const LimitRelief relief = limitRelief(c.rows, limits);
    EXPECT_EQ(relief.nothingFits, c.nothingFits) << c.name;
    EXPECT_EQ(relief.regulation, c.regulation) << c.name;
    EXPECT_EQ(relief.rise, c.rise) << c.name;
    EXPECT_EQ(relief.both.has_value(), c.both.has_value()) << c.name;
    // Reads the two values only when both sides have them; a one-sided result has already failed
    // on the line before.
    if (relief.both && c.both) {
      EXPECT_EQ(relief.both->maxRegulation, c.both->maxRegulation) << c.name;
      EXPECT_EQ(relief.both->maxRise, c.both->maxRise) << c.name;
    }
    // Relaxed as told, a candidate meets the limits.
    if (c.regulation) {
      std::vector<CandidateRow> rows = c.rows;
      // 50 is the rise limit left as it was, so raising the regulation alone must be enough.
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](auto& r) { return meetsLimits(r, {*c.regulation, 50}); }));
    }
    // At 25 % and 80 K row b sits exactly on both limits, which counts as meeting them.
    if (c.both) EXPECT_TRUE(std::any_of(c.rows.begin(), c.rows.end(), [&](auto& r) { return meetsLimits(r, *c.both); }));
  }
}

}  // namespace
}  // namespace eisheet
