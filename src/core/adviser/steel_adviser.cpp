#include "core/adviser/steel_adviser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/adviser/sweep_platform.h"
#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "core/steel/sheet_estimate.h"

namespace eisheet {
namespace {

// Three Calculates, as the adviser's candidate runs: the first sizes turns and wire from B̂ and
// J, the second and third run on the turns and diameters it wrote (B recomputed from the whole
// turns), so that the row is what a re-Calculate of the sheet shows.
constexpr int kRunsPerDesign = 3;

// The grids' values as a person types them: 1.1, not 1.1000000000000001.
double gridValue(double lowest, int step) {
  double value = 0;
  readNumber(numberText(lowest + 0.1 * step), value);
  return value;
}

// One try of the sheet for a core: its texts, the runs, and what they left.
struct Trial {
  DesignSheet sheet;
  RunFigures figures = {};
  std::optional<CalcError> error = {};
  bool fitDrawn = false;
  bool fitsByLayers = false;
  bool winds() const { return !error && fitDrawn && fitsByLayers; }
};

class CoreDesigner {
 public:
  CoreDesigner(const DesignSheet& base, const CoreCandidate& candidate, double B,
               const std::optional<std::string>& answer, const LayerSettings& layers, UserCores userCores)
      : base_(base), candidate_(candidate), B_(numberText(B)), platform_(answer), layers_(layers), userCores_(userCores) {}

  // Stage 1: the core at B̂ with the sheet's own wire choice, one Calculate.
  Trial estimateRun() {
    Trial trial{base_};
    prepare(trial.sheet, nullptr, nullptr, nullptr);
    run(trial, 1);
    return trial;
  }

  // Stage 2: the core's texts P and I, both current densities J, three Calculates.
  Trial designRun(const std::string& P, const std::string& I, double J) {
    Trial trial{base_};
    const std::string j = numberText(J);
    prepare(trial.sheet, &P, &I, &j);
    run(trial, kRunsPerDesign);
    return trial;
  }

  // Stage 3: the rise of that run into txtT, one more Calculate.
  void riseRun(Trial& trial) {
    if (trial.error) return;
    const Judgement judged = judgeRun(trial.figures);
    if (!judged.rise) return;
    trial.sheet.setText(Field::txtT, numberText(*judged.rise));
    run(trial, 1);
  }

 private:
  void prepare(DesignSheet& sheet, const std::string* P, const std::string* I, const std::string* J) {
    sheet.setText(Field::cboEI, candidate_.size);
    sheet.setText(Field::txtH, candidate_.stack);
    if (P) sheet.setText(Field::txtPc, *P);
    if (I) sheet.setText(Field::txtI7, *I);
    clearSheet(sheet, platform_);
    sheet.select(Option::opt13);
    sheet.setText(Field::txtB, B_);
    if (J) {
      sheet.setText(Field::txtJ1, *J);
      sheet.setText(Field::txtJ2, *J);
    }
  }

  void run(Trial& trial, int runs) {
    for (int i = 0; i < runs && !trial.error; ++i) {
      trial.figures = RunFigures();
      trial.error = calculate(trial.sheet, platform_, trial.figures, userCores_);
    }
    trial.fitDrawn = platform_.fitDrawn;
    trial.fitsByLayers = !trial.error && trial.figures.wound && layOut(*trial.figures.wound, layers_).fits;
  }

  const DesignSheet& base_;
  const CoreCandidate& candidate_;
  const std::string B_;
  SweepPlatform platform_;
  const LayerSettings& layers_;
  UserCores userCores_;
};

// The lowest J of the grid that winds, probing by halves: the runs wind from some J up (a
// thinner wire never winds worse), which a test holds against the scan on every built-in size.
std::optional<std::size_t> searchLowestWinding(const std::function<bool(std::size_t)>& winds, std::size_t count) {
  std::size_t low = 0, high = count;  // the answer lies in [low, high); high: none
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (winds(middle)) high = middle;
    else low = middle + 1;
  }
  if (low == count) return std::nullopt;
  return low;
}

double lossOf(const CandidateRow& row) {
  return row.judgement.loss && !row.error ? *row.judgement.loss : std::numeric_limits<double>::infinity();
}

std::size_t missCount(const CandidateRow& row, const AdviserLimits& limits) {
  if (row.error) return std::numeric_limits<std::size_t>::max();  // stopped: after every row that ran
  return missedLimits(row, limits).size();
}

// Whether `a` is the better row of one core: meets with less loss; else fewer misses, then
// less loss. Equal: the earlier (lower B̂) stays.
bool betterAtFlux(const CandidateRow& a, const CandidateRow& b, const AdviserLimits& limits) {
  const std::size_t ma = missCount(a, limits), mb = missCount(b, limits);
  if (ma != mb) return ma < mb;
  return lossOf(a) < lossOf(b);
}

}  // namespace

std::vector<double> adviserFluxGrid(double maxFlux) {
  std::vector<double> grid;
  for (int step = 0;; ++step) {
    const double B = gridValue(kLowestAdviserFlux, step);
    if (B > maxFlux + 1e-9) break;
    grid.push_back(B);
  }
  return grid;
}

std::vector<double> adviserCurrentDensities() {
  std::vector<double> grid;
  const int steps = static_cast<int>(std::lround((kHighestCurrentDensity - kLowestCurrentDensity) * 10));
  for (int step = 0; step <= steps; ++step) grid.push_back(gridValue(kLowestCurrentDensity, step));
  return grid;
}

std::optional<double> scannedCurrentDensity(const DesignSheet& base, const CoreCandidate& candidate, double B,
                                            const std::string& txtPc, const std::string& txtI7,
                                            const std::optional<std::string>& sectionAnswer,
                                            const LayerSettings& layers, UserCores userCores) {
  CoreDesigner designer(base, candidate, B, sectionAnswer, layers, userCores);
  for (double J : adviserCurrentDensities())
    if (designer.designRun(txtPc, txtI7, J).winds()) return J;
  return std::nullopt;
}

std::optional<double> searchedCurrentDensity(const DesignSheet& base, const CoreCandidate& candidate, double B,
                                             const std::string& txtPc, const std::string& txtI7,
                                             const std::optional<std::string>& sectionAnswer,
                                             const LayerSettings& layers, UserCores userCores) {
  CoreDesigner designer(base, candidate, B, sectionAnswer, layers, userCores);
  const std::vector<double> grid = adviserCurrentDensities();
  const auto found = searchLowestWinding(
      [&](std::size_t i) { return designer.designRun(txtPc, txtI7, grid[i]).winds(); }, grid.size());
  if (!found) return std::nullopt;
  return grid[*found];
}

SteelCandidateRow designCandidateAt(const DesignSheet& base, const CoreCandidate& candidate, double B,
                                    const std::optional<std::string>& sectionAnswer,
                                    const SteelAdviserSettings& settings, const AdviserLimits& limits,
                                    UserCores userCores) {
  (void)limits;
  CoreDesigner designer(base, candidate, B, sectionAnswer, settings.layers, userCores);
  SteelCandidateRow result;
  SteelDesign& steel = result.steel;
  steel.steel = settings.grade->name;
  steel.B = B;
  steel.layers = settings.layers;

  Trial first = designer.estimateRun();
  const EstimateOrReason estimate = estimateSheet(first.sheet, &first.figures, first.error, *settings.grade, settings.model);
  const auto* e = std::get_if<SteelEstimate>(&estimate);
  if (!e) {  // the core cannot be estimated at B̂: its first run is the row, which does not wind
    result.row = candidateRow(first.sheet, candidate, false, first.error, first.figures);
    return result;
  }
  steel.Pfe = e->Pfe;
  steel.I0 = e->I0;

  const std::vector<double> grid = adviserCurrentDensities();
  std::optional<Trial> winding;
  const auto found = searchLowestWinding(
      [&](std::size_t i) {
        Trial trial = designer.designRun(e->txtPc, e->txtI7, grid[i]);
        if (!trial.winds()) return false;
        winding = std::move(trial);  // the lowest probe that winds is the last one kept
        return true;
      },
      grid.size());
  if (found) steel.J = grid[*found];
  // None winds: the thinnest wire's run shows how far the core is from winding.
  Trial reported = found ? std::move(*winding) : designer.designRun(e->txtPc, e->txtI7, grid.back());
  designer.riseRun(reported);
  steel.txtT = reported.sheet.text(Field::txtT);
  steel.fitsByLayers = reported.fitsByLayers;
  result.row = candidateRow(reported.sheet, candidate, reported.fitDrawn && reported.fitsByLayers, reported.error,
                            reported.figures);
  return result;
}

std::vector<SteelCandidateRow> sweepSteelCandidates(const DesignSheet& sheet,
                                                    const std::optional<std::string>& sectionAnswer,
                                                    const SteelAdviserSettings& settings,
                                                    const AdviserLimits& limits, UserCores userCores,
                                                    const SweepProgress& progress) {
  const std::vector<CoreCandidate> candidates = coreCandidates(userCores);
  const std::vector<double> fluxes = adviserFluxGrid(settings.maxFlux);
  std::vector<SteelCandidateRow> rows;
  rows.reserve(candidates.size());
  for (const CoreCandidate& candidate : candidates) {
    std::optional<SteelCandidateRow> best;
    for (double B : fluxes) {
      SteelCandidateRow row = designCandidateAt(sheet, candidate, B, sectionAnswer, settings, limits, userCores);
      if (!best || betterAtFlux(row.row, best->row, limits)) best = std::move(row);
    }
    if (best) rows.push_back(std::move(*best));
    if (progress && !progress(rows.size(), candidates.size())) break;
  }
  return rows;
}

void rankSteelCandidateRows(std::vector<SteelCandidateRow>& rows, const AdviserLimits& limits) {
  const std::vector<std::size_t> order =
      rankedOrder(rows.size(), [&rows](std::size_t i) -> const CandidateRow& { return rows[i].row; }, limits);
  std::vector<SteelCandidateRow> ranked;
  ranked.reserve(rows.size());
  for (std::size_t i : order) ranked.push_back(std::move(rows[i]));
  rows = std::move(ranked);
}

std::vector<SteelCandidateRow> adviseCoreFromSteel(const DesignSheet& sheet,
                                                   const std::optional<std::string>& sectionAnswer,
                                                   const SteelAdviserSettings& settings, const AdviserLimits& limits,
                                                   UserCores userCores, const SweepProgress& progress) {
  std::vector<SteelCandidateRow> rows = sweepSteelCandidates(sheet, sectionAnswer, settings, limits, userCores, progress);
  rankSteelCandidateRows(rows, limits);
  return rows;
}

}  // namespace eisheet
