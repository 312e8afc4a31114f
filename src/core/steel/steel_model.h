#pragma once
// The core's steel at a flux density: its iron mass and loss, the field it needs and the
// no-load current of the primary, from a steel grade and the lamination's outline.

#include <string>

#include "core/steel/steel_grade.h"
#include "core/tables/lamination.h"

namespace eisheet {

// What stamping and the joints of an EI stack add to the steel's own loss (a common allowance).
inline constexpr double kDefaultBuildingFactor = 1.2;
// mm: the effective air gap of each of the two joints between E and I that the flux crosses, so
// that the joints' share of the magnetizing current is counted beside the steel's own.
inline constexpr double kDefaultJointGap = 0.015;
// One curve: the loss rises with the frequency to this power (between hysteresis's 1 and eddy
// currents' 2).
inline constexpr double kSingleCurveFrequencyExponent = 1.3;
// Points of the sine's period in the rms sum of H.
inline constexpr int kRmsPoints = 360;
inline constexpr double kMu0 = 4e-7 * 3.14159265358979323846;  // H/m

struct SteelModelSettings {
  double buildingFactor = kDefaultBuildingFactor;  // k_b > 0
  double jointGap = kDefaultJointGap;              // g, mm, ≥ 0
};

// The core and the run the model is worked for.
struct CoreOperatingPoint {
  LaminationData lamination;
  double stack = 0;      // H, mm
  double B = 0;          // B̂, T (peak)
  double frequency = 0;  // f, Hz
  double U1 = 0;         // V, the primary voltage
  double N1 = 0;         // primary turns
};

struct SteelEstimate {
  std::string steel;      // the grade's name
  double mass = 0;        // kg, iron
  double B = 0;           // T
  double wPerKg = 0;      // W/kg, p(B̂, f)
  double Pfe = 0;         // W, k_b · p · m
  double Hrms = 0;        // A/m
  double pathLength = 0;  // mm, l
  double Imu = 0;         // A
  double Ife = 0;         // A
  double I0 = 0;          // A
  std::string txtPc;      // Pfe, 4 significant digits
  std::string txtI7;      // 1000·I0 (mA), 4 significant digits
};

// m = (height·width − 2·windowWidth·windowHeight)·stack·stackingFactor·density·1e-9 (kg).
double ironMass(const LaminationData& lamination, double stack, const SteelGrade& grade);
// p(B̂, f), W/kg.
double specificLoss(const SteelGrade& grade, double B, double frequency);
// H(B), A/m, odd in B, the curve extended beyond its last point at the slope of air.
double fieldStrength(const SteelGrade& grade, double B);
// √(mean of H(B̂·sin θ)² over kRmsPoints points of the period), A/m.
double rmsFieldStrength(const SteelGrade& grade, double Bpeak);
// l = 2·(windowWidth + tongueWidth/2 + o/2) + 2·(windowHeight + y), mm.
double meanPathLength(const LaminationData& lamination);

// The whole model for one core at one operating point.
SteelEstimate estimateCore(const SteelGrade& grade, const CoreOperatingPoint& point,
                           const SteelModelSettings& settings = {});

}  // namespace eisheet
