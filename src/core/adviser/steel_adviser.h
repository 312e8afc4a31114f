#pragma once
// The core adviser from the steel: every candidate core designed at each flux density of a grid,
// its iron loss and no-load current from a steel grade, its wire the thinnest current density
// step that winds by layers, its rise from its own losses; per core the flux density that meets
// the limits with the least total loss.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/adviser/core_adviser.h"
#include "core/layers/layer_build.h"
#include "core/steel/steel_model.h"

namespace eisheet {

// T: the flux density grid runs 1.0, 1.1, … up to the highest.
inline constexpr double kLowestAdviserFlux = 1.0;
// Above it the field a non-oriented steel needs climbs fast (M800-50A: 680 A/m at J 1.5 T, 3789 at
// 1.7 T, 13730 at 1.9 T), and with it the no-load current.
inline constexpr double kDefaultMaxAdviserFlux = 1.7;
inline constexpr double kMostAdviserFlux = 2.0;        // the largest highest flux density allowed
// A/mm²: the current density grid of the wire, 1.0, 1.1, … 8.0.
inline constexpr double kLowestCurrentDensity = 1.0;
inline constexpr double kHighestCurrentDensity = 8.0;

struct SteelAdviserSettings {
  const SteelGrade* grade = nullptr;  // required
  double maxFlux = kDefaultMaxAdviserFlux;  // T, from kLowestAdviserFlux up to kMostAdviserFlux
  SteelModelSettings model;
  LayerSettings layers = kDefaultLayerSettings;
};

// The flux densities of the grid up to `maxFlux`: 1.0, 1.1, … (each as its number text reads).
std::vector<double> adviserFluxGrid(double maxFlux);
// The current densities 1.0, 1.1, … 8.0.
std::vector<double> adviserCurrentDensities();

// What a row of the steel adviser adds to a candidate's row.
struct SteelDesign {
  std::string steel;            // the grade's name
  double B = 0;                 // T, the grid's B̂
  std::optional<double> J;      // A/mm², the current density chosen; none: no step winds
  double Pfe = 0;               // W, the estimate's iron loss at B̂
  double I0 = 0;                // A, the estimate's no-load current at B̂
  bool fitsByLayers = false;    // the reported run winds by layers
  LayerSettings layers;         // the settings it was wound with
  std::string txtT;             // the rise written for the reported run ("" when none)
};

struct SteelCandidateRow {
  CandidateRow row;    // fits: the last run drew "能绕下" and winds by layers; txtPc, txtI7: P and I
  SteelDesign steel;
};

// One core at one B̂ (the three stages: the estimate's run, the current density search, the
// run at the estimated rise), on a copy of `base`.
SteelCandidateRow designCandidateAt(const DesignSheet& base, const CoreCandidate& candidate, double B,
                                    const std::optional<std::string>& sectionAnswer,
                                    const SteelAdviserSettings& settings, const AdviserLimits& limits,
                                    UserCores userCores = {});

// The lowest current density of the grid at which the candidate's stage-2 runs wind, visiting
// every step from the lowest up (the reference the search is held to); none when none does.
std::optional<double> scannedCurrentDensity(const DesignSheet& base, const CoreCandidate& candidate, double B,
                                            const std::string& txtPc, const std::string& txtI7,
                                            const std::optional<std::string>& sectionAnswer,
                                            const LayerSettings& layers, UserCores userCores = {});
// The same J, found by the adviser's search.
std::optional<double> searchedCurrentDensity(const DesignSheet& base, const CoreCandidate& candidate, double B,
                                             const std::string& txtPc, const std::string& txtI7,
                                             const std::optional<std::string>& sectionAnswer,
                                             const LayerSettings& layers, UserCores userCores = {});

// Called after each candidate core with the cores done and the total; returning false cancels
// the sweep (which then returns the rows done so far).
using SweepProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Each candidate's row (the B̂ of the grid that meets `limits` with the least total loss, ties:
// the lower B̂; where none meets, the fewest misses, then the least loss), in table order.
std::vector<SteelCandidateRow> sweepSteelCandidates(const DesignSheet& sheet,
                                                    const std::optional<std::string>& sectionAnswer,
                                                    const SteelAdviserSettings& settings,
                                                    const AdviserLimits& limits, UserCores userCores = {},
                                                    const SweepProgress& progress = {});

// The rows ranked by the order rules of the adviser (rankCandidateRows).
void rankSteelCandidateRows(std::vector<SteelCandidateRow>& rows, const AdviserLimits& limits);

// sweepSteelCandidates, ranked.
std::vector<SteelCandidateRow> adviseCoreFromSteel(const DesignSheet& sheet,
                                                   const std::optional<std::string>& sectionAnswer,
                                                   const SteelAdviserSettings& settings,
                                                   const AdviserLimits& limits = {}, UserCores userCores = {},
                                                   const SweepProgress& progress = {});

}  // namespace eisheet
