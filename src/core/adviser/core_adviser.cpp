/*
 * Tries each core size at eleven stack heights on a copy of the user's sheet and ranks the
 * outcomes. sweepCandidates runs the steps for each candidate and candidateRow gathers the
 * resulting texts, masses and judgement into a row. rankCandidateRows then puts the rows that meet
 * the limits first, lightest at the front, which is the order bestCandidate relies on. A
 * calculation error ends only its own candidate and is kept in that row.
 */
#include "core/adviser/core_adviser.h"

#include <algorithm>

#include "core/calc/calculation.h"
#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "core/adviser/sweep_platform.h"
#include "core/tables/lamination.h"

namespace eisheet {
namespace {

// Three Calculates: the first sizes turns and wires, the next two run on the turns and diameters
// it wrote (B from the whole turns), so that a row is what a re-Calculate of the sheet shows.
constexpr int kRunsPerCandidate = 3;

// Stacks run from 1.0 to 2.0 times the tongue width in steps of a tenth: a width of 28 gives 28,
// 30.8 and so on up to 56.
void addStacks(std::vector<CoreCandidate>& candidates, const std::string& size, double tongueWidth) {
  for (int m = 10; m <= 20; ++m) candidates.push_back({size, numberText(tongueWidth * m / 10)});
}

std::vector<CoreCandidate> makeCandidates() {
  const auto sizes = fieldInfo(Field::cboEI).choices;
  const auto table = laminationTable();
  std::vector<CoreCandidate> candidates;
  candidates.reserve(table.size() * 11);
  // Names and dimensions are paired by index, so the choices of cboEI must list the table's
  // laminations in the table's order.
  for (std::size_t i = 0; i < table.size(); ++i) addStacks(candidates, std::string(sizes[i]), table[i].data.tongueWidth);
  return candidates;
}

// A blank or unreadable weight counts as 0, so an unused winding adds nothing to the sum.
double gramsOf(const std::string& text) {
  double value = 0;
  return readNumber(text, value) == ReadStatus::Ok ? value : 0;
}

}  // namespace

std::span<const CoreCandidate> coreCandidates() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  static const std::vector<CoreCandidate> candidates = makeCandidates();
  return candidates;
}

std::vector<CoreCandidate> coreCandidates(UserCores userCores) {
  const auto builtIn = coreCandidates();
  std::vector<CoreCandidate> candidates(builtIn.begin(), builtIn.end());
  std::vector<const UserCore*> bySize;
  for (const UserCore& core : userCores) bySize.push_back(&core);
  // Sorting pointers leaves the caller's list as it was, and the stable sort keeps cores of equal
  // size in their given order. They all follow the built-in ones.
  std::stable_sort(bySize.begin(), bySize.end(), [](const UserCore* a, const UserCore* b) { return a->size < b->size; });
  candidates.reserve(candidates.size() + bySize.size() * 11);
  for (const UserCore* core : bySize) addStacks(candidates, shortestText(core->size), core->tongueWidth);
  return candidates;
}

std::optional<CalcError> runCandidateSteps(DesignSheet& sheet, const CoreCandidate& candidate,
                                           Platform& platform, UserCores userCores) {
  // For callers that do not want the figures; they are dropped on return.
  RunFigures figures;
  return runCandidateSteps(sheet, candidate, platform, figures, userCores);
}

std::optional<CalcError> runCandidateSteps(DesignSheet& sheet, const CoreCandidate& candidate,
                                           Platform& platform, RunFigures& figures, UserCores userCores) {
  // The three runs build on each other's fields, so they must share this sheet. The first error
  // ends the sequence and leaves the sheet as that run left it.
  sheet.setText(Field::cboEI, candidate.size);
  sheet.setText(Field::txtH, candidate.stack);
  clearSheet(sheet, platform);
  sheet.select(Option::opt13);
  for (int run = 0; run < kRunsPerCandidate; ++run)
    if (auto error = calculate(sheet, platform, figures, userCores)) return error;
  return std::nullopt;
}

CandidateRow candidateRow(const DesignSheet& sheet, const CoreCandidate& candidate, bool fits,
                          std::optional<CalcError> error, const RunFigures& figures) {
  // The shorter overload fills the row from the sheet's texts; the figures then add the judgement
  // and tell which advice fields the run itself wrote.
  CandidateRow row = candidateRow(sheet, candidate, fits, std::move(error));
  row.judgement = judgeRun(figures);
  for (std::size_t i = 0; i < kAdviceFields.size(); ++i) row.computed[i] = figures.wrote(kAdviceFields[i]);
  return row;
}

CandidateRow candidateRow(const DesignSheet& sheet, const CoreCandidate& candidate, bool fits,
                          std::optional<CalcError> error) {
  CandidateRow row;
  row.candidate = candidate;
  // A run that stopped with an error never counts as fitting, whatever was passed in.
  row.fits = fits && !error;
  row.error = std::move(error);
  row.txtPc = sheet.text(Field::txtPc);
  row.txtI7 = sheet.text(Field::txtI7);
  for (std::size_t i = 0; i < kAdviceFields.size(); ++i) row.results[i] = sheet.text(kAdviceFields[i]);
  // After an error the weight fields may be incomplete, so no masses are added up.
  if (!row.error) {
    for (Field g : {Field::txtG1, Field::txtG2, Field::txtG3, Field::txtG4, Field::txtG5})
      row.copper += gramsOf(sheet.text(g));
    // txtG11 is in kilograms and the windings in grams: 1.2 with 350 of copper makes 1550.
    row.total = gramsOf(sheet.text(Field::txtG11)) * 1000 + row.copper;
  }
  return row;
}

std::vector<CandidateRow> sweepCandidates(const DesignSheet& sheet,
                                          const std::optional<std::string>& sectionAnswer, UserCores userCores) {
  SweepPlatform platform(sectionAnswer);
  const std::vector<CoreCandidate> candidates = coreCandidates(userCores);
  std::vector<CandidateRow> rows;
  rows.reserve(candidates.size());
  DesignSheet work = sheet;  // assigned afresh per candidate, reusing its texts' storage
  RunFigures figures;
  for (const CoreCandidate& candidate : candidates) {
    // Starting again from the user's sheet keeps one candidate's results from becoming the next
    // one's input.
    work = sheet;
    // Scaled from the original sheet, so the scaling does not build up from candidate to
    // candidate.
    const MeasuredValues measured = scaledMeasurements(sheet, candidate.size, candidate.stack, userCores);
    work.setText(Field::txtPc, measured.txtPc);
    work.setText(Field::txtI7, measured.txtI7);
    figures = RunFigures();
    auto error = runCandidateSteps(work, candidate, platform, figures, userCores);
    // fitDrawn belongs to the platform shared by the whole sweep, so it is read before the next
    // candidate runs.
    rows.push_back(candidateRow(work, candidate, platform.fitDrawn, std::move(error), figures));
    rows.back().scaled = measured.scaled;
  }
  return rows;
}

std::vector<CandidateRow> adviseCore(const DesignSheet& sheet, const std::optional<std::string>& sectionAnswer,
                                     const AdviserLimits& limits, UserCores userCores) {
  std::vector<CandidateRow> rows = sweepCandidates(sheet, sectionAnswer, userCores);
  rankCandidateRows(rows, limits);
  return rows;
}

std::vector<std::string_view> missedLimits(const CandidateRow& row, const AdviserLimits& limits) {
  return missedLimits(row.fits, row.error.has_value(), row.judgement, limits);
}

std::vector<std::size_t> rankedOrder(std::size_t count, const std::function<const CandidateRow&(std::size_t)>& rowAt,
                                     const AdviserLimits& limits) {
  // Rank 0 meets the limits, 1 fits but misses some, 2 does not fit, 3 stopped with an error.
  auto rank = [&limits](const CandidateRow& row) {
    if (row.error) return 3;
    if (!row.fits) return 2;
    return meetsLimits(row, limits) ? 0 : 1;
  };
  std::vector<std::pair<int, std::size_t>> keys;  // rank, position: each row judged once
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) keys.emplace_back(rank(rowAt(i)), i);
  // Rank decides first, then the total mass: with B at 1200 and C at 1000 in rank 0 and A at 900
  // in rank 1, the order is C, B, A.
  std::stable_sort(keys.begin(), keys.end(), [&rowAt](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    // Rows with an error have no total to compare, so they keep their original order.
    return a.first != 3 && rowAt(a.second).total < rowAt(b.second).total;
  });
  std::vector<std::size_t> order;
  order.reserve(count);
  for (const auto& key : keys) order.push_back(key.second);
  return order;
}

void rankCandidateRows(std::vector<CandidateRow>& rows, const AdviserLimits& limits) {
  // The order is complete before any row is moved, because ranking reads the rows in place.
  const std::vector<std::size_t> order =
      rankedOrder(rows.size(), [&rows](std::size_t i) -> const CandidateRow& { return rows[i]; }, limits);
  std::vector<CandidateRow> ranked;
  ranked.reserve(rows.size());
  for (std::size_t i : order) ranked.push_back(std::move(rows[i]));
  rows = std::move(ranked);
}

const CandidateRow* bestCandidate(const std::vector<CandidateRow>& ranked, const AdviserLimits& limits) {
  // Looks at the first row alone, so the rows must have been ranked with these same limits. The
  // pointer is into ranked and lasts only as long as that vector is unchanged.
  return !ranked.empty() && meetsLimits(ranked.front(), limits) ? &ranked.front() : nullptr;
}

}  // namespace eisheet
