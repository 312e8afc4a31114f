#pragma once
// A lamination steel grade: its density, stacking factor and thickness, its magnetization curve
// and its specific loss, and the grades built into the program (published figures of two
// non-oriented grades) beside the designer's own.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eisheet {

// "polarization": the curve gives J (T) against H (A/m); "flux density": B (T) against H.
enum class MagnetizationKind { Polarization, FluxDensity };

struct MagnetizationCurve {
  MagnetizationKind kind = MagnetizationKind::Polarization;
  std::vector<double> H;       // A/m, strictly rising from 0
  std::vector<double> values;  // T: J or B by `kind`, strictly rising from 0
  friend bool operator==(const MagnetizationCurve&, const MagnetizationCurve&) = default;
};

// The specific loss measured at one frequency: W_per_kg against the peak B.
struct LossCurve {
  double frequency = 0;          // Hz
  std::vector<double> B;         // T, strictly rising
  std::vector<double> wPerKg;    // W/kg, strictly rising
  friend bool operator==(const LossCurve&, const LossCurve&) = default;
};

// p = hysteresis·(B/atB)²·(f/atFrequency) + eddy·(B/atB)²·(f/atFrequency)².
struct TwoTermLoss {
  double hysteresis = 0;   // W/kg at atB, atFrequency
  double eddy = 0;         // W/kg at atB, atFrequency
  double atB = 0;          // T
  double atFrequency = 0;  // Hz
  friend bool operator==(const TwoTermLoss&, const TwoTermLoss&) = default;
};

enum class LossKind { Curves, TwoTerm };  // "curves", "two-term"

struct SteelLoss {
  LossKind kind = LossKind::Curves;
  std::vector<LossCurve> curves;  // kind Curves
  TwoTermLoss twoTerm;            // kind TwoTerm
  friend bool operator==(const SteelLoss&, const SteelLoss&) = default;
};

struct SteelGrade {
  std::string name;           // "M800-50A"; at most 40 characters
  double density = 0;         // kg/m³
  double stackingFactor = 0;  // 0 < s ≤ 1: the iron's share of the stack
  double thickness = 0;       // mm
  MagnetizationCurve magnetization;
  SteelLoss loss;
  friend bool operator==(const SteelGrade&, const SteelGrade&) = default;
};

using SteelGrades = std::span<const SteelGrade>;

// The grade the batch's estimate, the adviser and the judgement line take unless told: a common
// non-oriented grade of small mains transformers.
inline constexpr std::string_view kDefaultSteelGrade = "M800-50A";

// M800-50A and M270-50A, in that order.
SteelGrades builtInSteelGrades();

// The grade named `name`: the built-in ones first, then `userGrades`; nullptr when none is.
const SteelGrade* findSteelGrade(std::string_view name, SteelGrades userGrades = {});
bool isBuiltInSteelGrade(std::string_view name);

std::string_view magnetizationKindName(MagnetizationKind kind);  // "polarization", "flux density"
std::string_view lossKindName(LossKind kind);                    // "curves", "two-term"

}  // namespace eisheet
