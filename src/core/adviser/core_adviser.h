#pragma once
// The core adviser: which lamination and stack carry the design on a sheet. Every size of the
// lamination table, with stacks of 1.0 to 2.0 tongue widths, is calculated on a copy of the
// sheet; the candidates are ordered best first.

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/adviser/core_judgement.h"
#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"
#include "core/sheet/platform.h"
#include "core/tables/user_core.h"

namespace eisheet {

struct CoreCandidate {
  std::string size;   // cboEI, as its list shows the size
  std::string stack;  // txtH, the number text of the stack (mm)
};

// The 154 candidates: the sizes in table order, each with the stacks tongueWidth × m / 10 for
// m = 10 … 20.
std::span<const CoreCandidate> coreCandidates();
// Those 154, then 11 for each of the designer's sizes, by size, with the same stacks.
std::vector<CoreCandidate> coreCandidates(UserCores userCores);

// The result fields of a row, in the row's order.
inline constexpr std::array<Field, 8> kAdviceFields = {
    Field::TextK1, Field::TextK2, Field::txtB,   Field::txtW1,
    Field::txtI1,  Field::txtPm,  Field::txtU21, Field::txtG11,
};

struct CandidateRow {
  CoreCandidate candidate;
  bool fits = false;  // every run went through and the last one drew "能绕下"
  std::array<std::string, kAdviceFields.size()> results;  // the texts the runs left
  // The results the last run wrote; the others are texts left from before the candidate's runs.
  std::bitset<kAdviceFields.size()> computed;
  double copper = 0;  // g: txtG1 + … + txtG5, a text that is not a number counting 0
  double total = 0;   // g: txtG11 × 1000 + copper
  std::optional<CalcError> error;  // the run that stopped; copper and total then mean nothing
  Judgement judgement;             // of the last run
  std::string txtPc;               // the iron loss and no-load current the runs used
  std::string txtI7;
  bool scaled = false;             // txtPc and txtI7 scaled to the candidate's core
};

// The steps of one candidate on `sheet`: its size into cboEI and stack into txtH, Clear, 否
// (nothing printed), then Calculate three times, stopping at the first run that stops, whose
// error is returned.
std::optional<CalcError> runCandidateSteps(DesignSheet& sheet, const CoreCandidate& candidate,
                                           Platform& platform, UserCores userCores = {});
// The same, keeping the last run's figures.
std::optional<CalcError> runCandidateSteps(DesignSheet& sheet, const CoreCandidate& candidate,
                                           Platform& platform, RunFigures& figures, UserCores userCores = {});

// The row of a candidate from the sheet its steps left.
CandidateRow candidateRow(const DesignSheet& sheet, const CoreCandidate& candidate, bool fits,
                          std::optional<CalcError> error);
// The same, judged by the figures of its last run.
CandidateRow candidateRow(const DesignSheet& sheet, const CoreCandidate& candidate, bool fits,
                          std::optional<CalcError> error, const RunFigures& figures);

// Every candidate on a copy of `sheet` whose txtPc and txtI7 are scaled to the candidate's core
// (scaledMeasurements) before its steps; the rows in table order, to be ranked by limits.
// `sectionAnswer` answers the section question of the two-section bobbin (opt9); without one,
// those runs stop as cancelled.
std::vector<CandidateRow> sweepCandidates(const DesignSheet& sheet,
                                          const std::optional<std::string>& sectionAnswer,
                                          UserCores userCores = {});

// The candidates of sweepCandidates() ranked by `limits` (rankCandidateRows).
std::vector<CandidateRow> adviseCore(const DesignSheet& sheet, const std::optional<std::string>& sectionAnswer,
                                     const AdviserLimits& limits = {}, UserCores userCores = {});

// The limits a row misses (missedLimits of its fit, stop and judgement).
std::vector<std::string_view> missedLimits(const CandidateRow& row, const AdviserLimits& limits);
inline bool meetsLimits(const CandidateRow& row, const AdviserLimits& limits) {
  return missedLimits(row, limits).empty();
}

// Best first by `limits`: those that meet every limit, then those that fit but miss one, then
// those that do not fit, each by total ascending; then those that stopped. Equal rows keep
// their order (table order for the rows of sweepCandidates).
void rankCandidateRows(std::vector<CandidateRow>& rows, const AdviserLimits& limits);
// The same order as positions of `count` rows, the row at a position given by `rowAt`.
std::vector<std::size_t> rankedOrder(std::size_t count, const std::function<const CandidateRow&(std::size_t)>& rowAt,
                                     const AdviserLimits& limits);

// The first row when it meets the limits; none otherwise.
const CandidateRow* bestCandidate(const std::vector<CandidateRow>& ranked, const AdviserLimits& limits);

}  // namespace eisheet
