#pragma once
// How a designer judges a calculated transformer beyond its fit: the regulation of every
// secondary, the losses and the efficiency, and the temperature rise they cause, against limits.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"
#include "core/tables/bobbin.h"
#include "core/tables/lamination.h"
#include "core/tables/user_core.h"

namespace eisheet {

struct AdviserLimits {
  double maxRegulation = 15;  // %, every secondary
  double maxRise = 50;        // K
};

struct Judgement {
  std::vector<double> regulation;   // U2% … U5% of the secondaries the run regulated
  std::optional<double> loss;       // W: Pc + Pm; none when the run did not reach Pm
  std::optional<double> efficiency; // %: 100 × P2 / (P2 + Pc + Pm), to a tenth
  std::optional<double> rise;       // K: the estimate of temperatureRise(), to a tenth
  bool negativeLoadVoltage = false; // a secondary's load voltage is below zero
};

// x rounded to a tenth, a half up: Int(10x + 0.5) × 0.1.
double roundedToTenth(double x);

// The temperature rise (K) of a naturally cooled transformer in still air that loses `loss` W,
// by McLyman's fit ΔT = 450 × ψ^0.826 with ψ the loss per cm² of its outer surface. The surface
// is that of a box: the lamination's width and height, and the stack with the coil standing out
// by (tube − hole) / 2 + winding depth in front and behind. Not rounded.
double temperatureRise(double loss, const LaminationData& lamination, const BobbinData& bobbin, double stack);

// The judgement of the run that left `figures`.
Judgement judgeRun(const RunFigures& figures);

// The worst (largest) regulation; none when the run regulated no secondary.
std::optional<double> worstRegulation(const Judgement& judgement);

// The limits a design misses, in this order: "fit", "regulation", "rise"; only "stopped" for a
// run that stopped. A rise that could not be estimated misses nothing.
std::vector<std::string_view> missedLimits(bool fits, bool stopped, const Judgement& judgement,
                                           const AdviserLimits& limits);

// The core weight Gc (kg) of a lamination and stack as the calculation cuts it for txtG11.
double coreWeight(const LaminationData& lamination, double stack);

// txtPc and txtI7 for a candidate core: measured on the sheet's own core, both scaled by the
// ratio of the candidate's core weight to the own one's, written with 4 significant digits.
// Left as entered (scaled false) when the own size is not in the table, its stack is not a
// positive number, its weight is not a finite number above 0 or either value is not a number.
struct MeasuredValues {
  std::string txtPc;
  std::string txtI7;
  bool scaled = false;
};
// `userCores`: the designer's sizes beside the built-in ones.
MeasuredValues scaledMeasurements(const DesignSheet& own, std::string_view size, std::string_view stack,
                                  UserCores userCores = {});

}  // namespace eisheet
