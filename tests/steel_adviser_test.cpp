// The adviser from the steel: the current density search against the scan, the three stages of
// a candidate, the row of each core, and the best design for a small mains transformer.
#include <gtest/gtest.h>

#include "core/adviser/steel_adviser.h"
#include "core/calc/calculation.h"
#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "core/layers/layer_build.h"
#include "core/steel/sheet_estimate.h"
#include "test_platform.h"

namespace eisheet {
namespace {

// 230 V 50 Hz to 12 V 2 A.
DesignSheet smallMains() {
  DesignSheet sheet;
  sheet.setText(Field::cboU1, "230");
  sheet.setText(Field::cboF1, "50");
  sheet.setText(Field::cboU02, "12");
  sheet.setText(Field::txtI2, "2");
  return sheet;
}

// Sets just the steel. The flux limit and layer settings keep their defaults, and a later test
// relies on those being 1.0, 0.03 and 0.1.
SteelAdviserSettings m800() {
  SteelAdviserSettings settings;
  settings.grade = findSteelGrade("M800-50A");
  return settings;
}

// Both grids start at 1.0 and step by 0.1: eight flux densities up to 1.7, 71 current densities up
// to 8.0. A limit between two steps is rounded down, so 1.05 leaves 1.0 alone. Steps are compared
// as text because sums of 0.1 are not exact.
TEST(SteelAdviser, TheGrids) {
  const std::vector<double> fluxes = adviserFluxGrid(kDefaultMaxAdviserFlux);
  ASSERT_EQ(fluxes.size(), 8u);
  EXPECT_EQ(numberText(fluxes[1]), "1.1");
  EXPECT_EQ(numberText(fluxes.back()), "1.7");
  EXPECT_EQ(adviserFluxGrid(2.0).size(), 11u);
  EXPECT_EQ(adviserFluxGrid(1.05).size(), 1u);
  const std::vector<double> densities = adviserCurrentDensities();
  ASSERT_EQ(densities.size(), 71u);
  EXPECT_EQ(numberText(densities[13]), "2.3");
  EXPECT_EQ(densities.back(), 8.0);
}

// The search finds the scan's J for every built-in size and stack at every flux density.
DesignSheet fourSecondaries() {
  // Loads four outputs, a voltage and a current each, so the search also has to deal with several
  // secondaries sharing the winding space.
  DesignSheet sheet;
  const std::pair<Field, const char*> texts[] = {
      {Field::cboU02, "12"}, {Field::txtI2, "0.5"}, {Field::cboU03, "24"}, {Field::txtI3, "0.3"},
      {Field::cboU04, "6"},  {Field::txtI4, "1"},   {Field::cboU05, "15"}, {Field::txtI5, "0.2"},
  };
  for (auto [field, text] : texts) sheet.setText(field, text);
  return sheet;
}

// Runs every core at every flux density twice, once through the adviser's search and once through
// the scan, and wants the same current density from both.
TEST(SteelAdviser, TheSearchFindsTheScansCurrentDensity) {
  SteelAdviserSettings other = m800();
  other.layers = {0.5, 0.05, 0.2};
  other.maxFlux = 2.0;
  DesignSheet twoSections = smallMains();
  twoSections.select(Option::opt9);
  struct Case {
    DesignSheet base;
    SteelAdviserSettings settings;
    std::optional<std::string> answer;
  };
  // The cases vary what the search depends on: load, number of secondaries, layer settings with a
  // higher flux limit, and two sections with the answer "1" that exchanges them.
  const Case cases[] = {{smallMains(), m800(), std::nullopt},
                        {DesignSheet(), m800(), std::nullopt},
                        {fourSecondaries(), other, std::nullopt},
                        {twoSections, m800(), "1"}};
  for (const auto& [base, settings, answer] : cases) {
  int found = 0, none = 0;
  for (const CoreCandidate& candidate : coreCandidates()) {
    for (double B : adviserFluxGrid(settings.maxFlux)) {
      const SteelCandidateRow row = designCandidateAt(base, candidate, B, answer, settings, {});
      // The scan is given the row's own txtPc and txtI7, so both sides work from the same inputs
      // and can differ in the way J is looked for and in nothing else.
      const auto scanned =
          scannedCurrentDensity(base, candidate, B, row.row.txtPc, row.row.txtI7, answer, settings.layers);
      // Both sides are optionals: a candidate without any J must have none in the scan too. The
      // comparison is exact, so the two have to return the same grid value.
      ASSERT_EQ(row.steel.J, scanned) << candidate.size << " x " << candidate.stack << " at " << B << " T";
      (scanned ? found : none) += 1;
    }
  }
  // Each case must have candidates with and without a J; otherwise the agreement above could hold
  // without one of the two outcomes being tried.
  EXPECT_GT(found, 0);
  EXPECT_GT(none, 0);
  }
}

// The steps of a row done by hand: the estimate's run, three Calculates at the row's J, the rise
// into txtT and one more Calculate.
struct HandRun {
  DesignSheet sheet;
  // Passed to each of the run's Calculates in turn, so it ends with the figures of the last one.
  RunFigures figures;
  // True when the last message drawn is the one that says the windings fit.
  bool fitDrawn = false;
};

HandRun byHand(const DesignSheet& base, const CoreCandidate& candidate, double B, double J, const std::string& txtT,
               std::string* P = nullptr, std::string* I = nullptr) {
  testing::RecordingPlatform platform;
  DesignSheet first = base;
  first.setText(Field::cboEI, candidate.size);
  first.setText(Field::txtH, candidate.stack);
  clearSheet(first, platform);
  first.select(Option::opt13);
  first.setText(Field::txtB, numberText(B));
  RunFigures figures;
  EXPECT_FALSE(calculate(first, platform, figures));
  // std::get throws if the estimate returns anything but a SteelEstimate, so a refused estimate
  // fails the test here.
  const SteelEstimate e = std::get<SteelEstimate>(estimateSheet(first, &figures, std::nullopt, *findSteelGrade("M800-50A")));
  if (P) *P = e.txtPc;
  if (I) *I = e.txtI7;
  // Starts again from base and not from the sheet of the first run, so nothing that run wrote
  // reaches this one except the two texts copied below.
  HandRun run{base};
  run.sheet.setText(Field::cboEI, candidate.size);
  run.sheet.setText(Field::txtH, candidate.stack);
  run.sheet.setText(Field::txtPc, e.txtPc);
  run.sheet.setText(Field::txtI7, e.txtI7);
  // txtPc is already in the sheet and has to outlive this Clear: the caller expects to find it
  // again as the iron loss in the figures.
  clearSheet(run.sheet, platform);
  run.sheet.select(Option::opt13);
  run.sheet.setText(Field::txtB, numberText(B));
  run.sheet.setText(Field::txtJ1, numberText(J));
  run.sheet.setText(Field::txtJ2, numberText(J));
  // The same sheet goes through all three, so each run starts from what the one before left in it.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(calculate(run.sheet, platform, run.figures));
  run.sheet.setText(Field::txtT, txtT);
  EXPECT_FALSE(calculate(run.sheet, platform, run.figures));
  // The emptiness test has to come first, as back() on an empty list is undefined.
  run.fitDrawn = !platform.drawn.empty() && platform.drawn.back() == kFitMessage;
  return run;
}

TEST(SteelAdviser, TheBestForTwelveVoltsTwoAmperesWindsAndCountsItsIronLoss) {
  const AdviserLimits limits{15, 50};
  const std::vector<SteelCandidateRow> rows = adviseCoreFromSteel(smallMains(), std::nullopt, m800(), limits);
  ASSERT_EQ(rows.size(), coreCandidates().size());
  // The rows come back ranked with the best in front, one for each core. The sweep further down
  // keeps the order of the candidates instead.
  const SteelCandidateRow& best = rows.front();
  ASSERT_TRUE(meetsLimits(best.row, limits));
  ASSERT_TRUE(best.steel.J);
  EXPECT_TRUE(best.steel.fitsByLayers);
  EXPECT_EQ(best.steel.steel, "M800-50A");
  EXPECT_EQ(best.steel.layers.margin, 1.0);
  EXPECT_EQ(best.steel.layers.layerInsulation, 0.03);
  EXPECT_EQ(best.steel.layers.windingInsulation, 0.1);

  // The row's steps again by hand: the same texts, wound by layers with the default settings,
  // the iron loss counted in its loss.
  std::string P, I;
  const HandRun run = byHand(smallMains(), best.row.candidate, best.steel.B, *best.steel.J, best.steel.txtT, &P, &I);
  EXPECT_EQ(best.row.txtPc, P);
  EXPECT_EQ(best.row.txtI7, I);
  EXPECT_TRUE(run.fitDrawn);
  ASSERT_TRUE(run.figures.wound);
  EXPECT_TRUE(layOut(*run.figures.wound, kDefaultLayerSettings).fits);
  double pc = 0;
  ASSERT_EQ(readNumber(P, pc), ReadStatus::Ok);
  // Without this an iron loss lost on both sides would pass the next comparison as 0 = 0.
  EXPECT_GT(pc, 0);
  EXPECT_DOUBLE_EQ(run.figures.Pc, pc);
  const Judgement judged = judgeRun(run.figures);
  // Exact equality is right here: the same calculation on the same texts gives the same doubles.
  EXPECT_EQ(judged.efficiency, best.row.judgement.efficiency);
  EXPECT_EQ(judged.rise, best.row.judgement.rise);
  ASSERT_TRUE(judged.rise);
  EXPECT_LE(*judged.rise, 50);
  // txtT is the rise the run before it estimated, to a tenth.
  double txtT = 0;
  ASSERT_EQ(readNumber(best.steel.txtT, txtT), ReadStatus::Ok);
  // The last run works with txtT already in the sheet, so its own rise moves a little from it. A
  // degree of difference is allowed.
  EXPECT_NEAR(txtT, *judged.rise, 1.0);

  // The scaled adviser, with the opening sheet's 0 W of iron loss, promises more.
  const std::vector<CandidateRow> scaled = adviseCore(smallMains(), std::nullopt, limits);
  const CandidateRow* scaledBest = bestCandidate(scaled, limits);
  ASSERT_NE(scaledBest, nullptr);
  ASSERT_TRUE(scaledBest->judgement.efficiency && best.row.judgement.efficiency);
  EXPECT_LT(*best.row.judgement.efficiency, *scaledBest->judgement.efficiency);
}

// Works out for a sample of the cores which flux density should win, from the separate designs at
// each B, and compares that with the row the sweep chose.
TEST(SteelAdviser, EachCoresRowIsItsLeastLossThatMeetsElseItsFewestMisses) {
  const AdviserLimits limits{15, 50};
  const SteelAdviserSettings settings = m800();
  const DesignSheet base = smallMains();
  const std::vector<SteelCandidateRow> swept = sweepSteelCandidates(base, std::nullopt, settings, limits);
  const auto candidates = coreCandidates();
  ASSERT_EQ(swept.size(), candidates.size());
  int meeting = 0, missing = 0;
  // Takes every seventh core. The same index serves both lists, because the sweep returns its rows
  // in candidate order.
  for (std::size_t i = 0; i < candidates.size(); i += 7) {
    std::vector<SteelCandidateRow> atFlux;
    for (double B : adviserFluxGrid(settings.maxFlux))
      atFlux.push_back(designCandidateAt(base, candidates[i], B, std::nullopt, settings, limits));
    // By hand: the least loss of those that meet (the lower B on a tie); none meets: the fewest
    // misses, then the least loss.
    const SteelCandidateRow* expected = nullptr;
    // The strict comparison keeps the earlier row on a tie, and the grid rises, so that is the
    // lower B. expected points into atFlux, which must not grow from here on.
    for (const SteelCandidateRow& row : atFlux)
      if (meetsLimits(row.row, limits) && (!expected || *row.row.judgement.loss < *expected->row.judgement.loss))
        expected = &row;
    if (expected) ++meeting;
    else {
      ++missing;
      for (const SteelCandidateRow& row : atFlux) {
        // A design that stopped with an error has no figures to rank and cannot stand for its
        // core.
        if (row.row.error) continue;
        const auto misses = missedLimits(row.row, limits).size();
        // A row without a loss counts as 1e300 and so falls behind any real loss with the same
        // number of misses.
        const double loss = row.row.judgement.loss.value_or(1e300);
        // Misses decide first and loss after them: one miss at 9 W beats two misses at 5 W.
        if (!expected || misses < missedLimits(expected->row, limits).size() ||
            (misses == missedLimits(expected->row, limits).size() && loss < expected->row.judgement.loss.value_or(1e300)))
          expected = &row;
      }
    }
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(swept[i].row.candidate.size, candidates[i].size);
    EXPECT_EQ(swept[i].row.candidate.stack, candidates[i].stack);
    EXPECT_EQ(swept[i].steel.B, expected->steel.B) << candidates[i].size << " x " << candidates[i].stack;
    EXPECT_EQ(swept[i].row.results, expected->row.results);
  }
  // The sample must contain cores of both kinds, or one of the two rules would go untested.
  EXPECT_GT(meeting, 0);
  EXPECT_GT(missing, 0);
}

// The callback gets the number of cores done, counted from 1, and the total. Returning false ends
// the sweep, but the core just finished is kept: stopping at done = 3 still gives three rows, in
// candidate order.
TEST(SteelAdviser, TheSweepReportsItsProgressAndCanBeCancelled) {
  std::vector<std::size_t> seen;
  const std::vector<SteelCandidateRow> rows =
      sweepSteelCandidates(smallMains(), std::nullopt, m800(), {}, {}, [&seen](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, coreCandidates().size());
        seen.push_back(done);
        return done < 3;
      });
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3}));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].row.candidate.stack, coreCandidates()[2].stack);
}

}  // namespace
}  // namespace eisheet
