/*
 * Works out a core's iron loss and no-load current from a steel grade, a lamination and an
 * operating point. estimateCore ties the parts together: mass times specific loss gives the watts,
 * rms field times path length the ampere-turns, and both become primary currents. The curve
 * readers expect at least two points, strictly rising, with loss points above 0; they do not test
 * this themselves.
 */
#include "core/steel/steel_model.h"

#include <algorithm>
#include <cmath>

#include "core/calc/numbers.h"

namespace eisheet {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The segment of a rising `xs` that x lies on, the end segments taken beyond the curve.
std::size_t segmentOf(const std::vector<double>& xs, double x) {
  // Searching only the inner points keeps the result between 0 and size - 2, so point i + 1
  // exists. For 0.5, 0.6, 0.7, an x of 0.3 gives segment 0 and 0.9 gives segment 1.
  const auto above = std::upper_bound(xs.begin() + 1, xs.end() - 1, x);
  return static_cast<std::size_t>(above - xs.begin()) - 1;
}

// ln p interpolated linearly in ln B between the two neighbouring points.
double curveLoss(const LossCurve& curve, double B) {
  const std::size_t i = segmentOf(curve.B, B);
  const double x0 = std::log(curve.B[i]), x1 = std::log(curve.B[i + 1]);
  const double y0 = std::log(curve.wPerKg[i]), y1 = std::log(curve.wPerKg[i + 1]);
  // A straight line in logarithms is a power law between the points, so B must be above 0. For
  // M800-50A at 50 Hz, 1.05 T lies between 2.6 and 3.06 W/kg and gives about 2.83.
  return std::exp(y0 + (y1 - y0) * (std::log(B) - x0) / (x1 - x0));
}

double curvesLoss(const std::vector<LossCurve>& curves, double B, double f) {
  // A 50 Hz curve asked for 60 Hz is scaled by 1.2^1.3, about 1.27.
  if (curves.size() == 1) return curveLoss(curves[0], B) * std::pow(f / curves[0].frequency, kSingleCurveFrequencyExponent);
  // The curves by frequency: the two that enclose f, or the two nearest when f lies outside.
  std::vector<const LossCurve*> byFrequency;
  // The curves may come in any order; sorting pointers leaves the grade untouched and copies no
  // points.
  for (const LossCurve& curve : curves) byFrequency.push_back(&curve);
  std::sort(byFrequency.begin(), byFrequency.end(),
            [](const LossCurve* a, const LossCurve* b) { return a->frequency < b->frequency; });
  // With curves at 50, 100 and 200 Hz, 60 Hz stays on the first pair, and 400 Hz stops at 100 and
  // 200 and extends their line.
  std::size_t i = 0;
  while (i + 2 < byFrequency.size() && byFrequency[i + 1]->frequency < f) ++i;
  const LossCurve& low = *byFrequency[i];
  const LossCurve& high = *byFrequency[i + 1];
  const double x0 = std::log(low.frequency), x1 = std::log(high.frequency);
  const double y0 = std::log(curveLoss(low, B)), y1 = std::log(curveLoss(high, B));
  return std::exp(y0 + (y1 - y0) * (std::log(f) - x0) / (x1 - x0));
}

}  // namespace

double ironMass(const LaminationData& lamination, double stack, const SteelGrade& grade) {
  const double area = lamination.height * lamination.width - 2 * lamination.windowWidth * lamination.windowHeight;
  // The lengths are in mm, so 1e-9 turns mm³ into m³ before the density applies.
  return area * stack * grade.stackingFactor * grade.density * 1e-9;
}

double specificLoss(const SteelGrade& grade, double B, double frequency) {
  if (grade.loss.kind == LossKind::Curves) return curvesLoss(grade.loss.curves, B, frequency);
  const TwoTermLoss& t = grade.loss.twoTerm;
  const double b = B / t.atB, r = frequency / t.atFrequency;
  return t.hysteresis * (b * b) * r + t.eddy * (b * b) * (r * r);
}

double fieldStrength(const SteelGrade& grade, double B) {
  const MagnetizationCurve& curve = grade.magnetization;
  const double b = std::fabs(B);
  const std::size_t n = curve.H.size();
  // The curve's points as B of each point: B = J + μ0·H for a polarization curve.
  auto pointB = [&curve](std::size_t i) {
    return curve.kind == MagnetizationKind::Polarization ? curve.values[i] + kMu0 * curve.H[i] : curve.values[i];
  };
  double H;
  const double lastB = pointB(n - 1);
  if (b >= lastB) {
    // Past the last point the steel counts as saturated: each further 0.1 T costs 0.1/μ0, about
    // 79600 A/m.
    H = curve.H[n - 1] + (b - lastB) / kMu0;
  } else {
    // b is below the last point here, so the search ends before running off the curve.
    std::size_t i = 0;
    while (pointB(i + 1) < b) ++i;
    const double b0 = pointB(i), b1 = pointB(i + 1);
    H = curve.H[i] + (curve.H[i + 1] - curve.H[i]) * (b - b0) / (b1 - b0);
  }
  return B < 0 ? -H : H;
}

double rmsFieldStrength(const SteelGrade& grade, double Bpeak) {
  double sum = 0;
  for (int k = 0; k < kRmsPoints; ++k) {
    // The half step puts the samples at 0.5°, 1.5° and so on, symmetrical about the zero crossings
    // and the peaks.
    const double H = fieldStrength(grade, Bpeak * std::sin(2 * kPi * (k + 0.5) / kRmsPoints));
    sum += H * H;
  }
  return std::sqrt(1.0 / kRmsPoints * sum);
}

double meanPathLength(const LaminationData& lamination) {
  // What the tongue and both windows leave of the width is shared by the two outer legs. Width 60,
  // height 50, tongue 20 and windows of 10 by 30 give legs and yokes of 10 and a path of 2·25 +
  // 2·40 = 130 mm.
  const double outerLeg = (lamination.width - lamination.tongueWidth - 2 * lamination.windowWidth) / 2;
  const double yoke = (lamination.height - lamination.windowHeight) / 2;
  return 2 * (lamination.windowWidth + lamination.tongueWidth / 2 + outerLeg / 2) +
         2 * (lamination.windowHeight + yoke);
}

SteelEstimate estimateCore(const SteelGrade& grade, const CoreOperatingPoint& point, const SteelModelSettings& settings) {
  SteelEstimate e;
  e.steel = grade.name;
  e.B = point.B;
  e.mass = ironMass(point.lamination, point.stack, grade);
  e.wPerKg = specificLoss(grade, point.B, point.frequency);
  e.Pfe = settings.buildingFactor * e.wPerKg * e.mass;
  e.Hrms = rmsFieldStrength(grade, point.B);
  e.pathLength = meanPathLength(point.lamination);
  // Hrms is an rms value already, but the joints' term starts from the peak B, hence its division
  // by √2. At 1.5 T two gaps of 0.015 mm add about 25.3 ampere-turns.
  const double AT = e.Hrms * e.pathLength * 1e-3 + (point.B / kMu0) * (2 * settings.jointGap * 1e-3) / std::sqrt(2.0);
  e.Imu = AT / point.N1;
  e.Ife = e.Pfe / point.U1;
  // The loss current is in phase with the voltage and the magnetizing current a quarter period
  // behind, so they add as the sides of a right angle.
  e.I0 = std::sqrt(e.Imu * e.Imu + e.Ife * e.Ife);
  e.txtPc = significantText(e.Pfe, 4);
  e.txtI7 = significantText(1000 * e.I0, 4);
  return e;
}

}  // namespace eisheet
