// The built-in grades: published figures of two non-oriented electrical steels (IEC 60404-8-4
// names). M800-50A: a steel maker's published curves (J against H at 50 Hz; specific loss at
// 50, 100 and 200 Hz). M270-50A: B against H, and the two-term coefficients that give its
// 2.70 W/kg at 1.5 T, 50 Hz. Both: 7650 kg/m³, stacking factor 0.95, 0.50 mm.
#include <span>

#include "core/steel/steel_grade.h"

namespace eisheet {
namespace {

// Spans over the constexpr arrays keep the whole table constant; the arrays have static storage,
// so the views stay valid.
struct BuiltInLossCurve {
  double frequency;
  std::span<const double> B, wPerKg;
};

// `magnetization` says whether `values` is J or B, and `loss` says which of `curves` and `twoTerm`
// is filled.
struct BuiltInGrade {
  std::string_view name;
  double density, stackingFactor, thickness;
  MagnetizationKind magnetization;
  std::span<const double> H, values;
  LossKind loss;
  std::span<const BuiltInLossCurve> curves;
  TwoTermLoss twoTerm;
};

// Paired by index with kM800J, 16 points each, so a point must be added to or removed from both.
// The first segment spans 0 to 0.5 T: a flux density of 0.25 T reads about 65 A/m.
constexpr double kM800H[] = {0.0,   130.0, 141.0, 153.0,  166.0,  181.0,  198.0,  221.0,
                             252.0, 304.0, 409.0, 680.0, 1540.0, 3789.0, 7752.0, 13730.0};
constexpr double kM800J[] = {0.0, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9};
// The loss tables start at 0.5 T, not at 0, because they are interpolated in logarithms. The 50 Hz
// curve reaches 1.9 T, the other two end at 1.5 T and are extended beyond it.
constexpr double kM800B50[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9};
constexpr double kM800W50[] = {0.86, 1.16, 1.47, 1.82, 2.2,  2.6,  3.06, 3.57,
                               4.14, 4.79, 5.52, 6.37, 7.08, 7.65, 8.12};
constexpr double kM800B100[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
constexpr double kM800W100[] = {1.93, 2.62, 3.38, 4.22, 5.15, 6.19, 7.34, 8.65, 10.11, 11.74, 13.56};
constexpr double kM800B200[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
constexpr double kM800W200[] = {4.63, 6.37, 8.35, 10.59, 13.2, 16.15, 19.31, 23.08, 27.24, 32.42, 37.56};
constexpr BuiltInLossCurve kM800Loss[] = {
    {50, kM800B50, kM800W50}, {100, kM800B100, kM800W100}, {200, kM800B200, kM800W200}};

// 27 points paired with kM270B, which is flux density already: no μ0·H is added when it is read.
constexpr double kM270H[] = {0.0,      11.57,    22.11,    31.71,     40.47,     48.50,     55.29,
                             64.02,    75.66,    89.24,    107.67,    134.83,    179.45,    276.45,
                             582.98,   1583.11,  3578.65,  6665.91,   11303.32,  18871.00,  29765.16,
                             45905.16, 69372.42, 102918.79, 150142.01, 215692.99, 219224.15};
constexpr double kM270B[] = {0.0,    0.0970, 0.1940, 0.2910, 0.3880, 0.4851, 0.5821, 0.6791, 0.7761,
                             0.8731, 0.9701, 1.0672, 1.1642, 1.2614, 1.3588, 1.4571, 1.5566, 1.6576,
                             1.7606, 1.8674, 1.9674, 2.0674, 2.1674, 2.2674, 2.3674, 2.4674, 2.4720};

constexpr BuiltInGrade kBuiltInGrades[] = {
    {"M800-50A", 7650, 0.95, 0.50, MagnetizationKind::Polarization, kM800H, kM800J, LossKind::Curves, kM800Loss, {}},
    {"M270-50A", 7650, 0.95, 0.50, MagnetizationKind::FluxDensity, kM270H, kM270B, LossKind::TwoTerm, {},
     {2.109, 0.5977, 1.5, 50}},
};

std::vector<double> toVector(std::span<const double> values) { return {values.begin(), values.end()}; }

// Copies the constant table into the owning SteelGrade form, keeping the table's order.
std::vector<SteelGrade> makeGrades() {
  std::vector<SteelGrade> grades;
  for (const BuiltInGrade& built : kBuiltInGrades) {
    SteelGrade grade;
    grade.name = built.name;
    grade.density = built.density;
    grade.stackingFactor = built.stackingFactor;
    grade.thickness = built.thickness;
    grade.magnetization = {built.magnetization, toVector(built.H), toVector(built.values)};
    grade.loss.kind = built.loss;
    for (const BuiltInLossCurve& curve : built.curves)
      grade.loss.curves.push_back({curve.frequency, toVector(curve.B), toVector(curve.wPerKg)});
    grade.loss.twoTerm = built.twoTerm;
    grades.push_back(std::move(grade));
  }
  return grades;
}

}  // namespace

SteelGrades builtInSteelGrades() {
  // Built once, at the first call, and never changed, so the returned span and pointers to its
  // grades stay valid after the call.
  static const std::vector<SteelGrade> grades = makeGrades();
  return grades;
}

const SteelGrade* findSteelGrade(std::string_view name, SteelGrades userGrades) {
  // The result points into the span searched: for a user grade it lives only as long as the
  // caller's own storage stays unchanged.
  for (SteelGrades grades : {builtInSteelGrades(), userGrades})
    for (const SteelGrade& grade : grades)
      if (grade.name == name) return &grade;
  return nullptr;
}

bool isBuiltInSteelGrade(std::string_view name) {
  // Reads the constant table directly, so asking for a name does not build the vectors.
  for (const BuiltInGrade& grade : kBuiltInGrades)
    if (grade.name == name) return true;
  return false;
}

std::string_view magnetizationKindName(MagnetizationKind kind) {
  return kind == MagnetizationKind::Polarization ? "polarization" : "flux density";
}

std::string_view lossKindName(LossKind kind) { return kind == LossKind::Curves ? "curves" : "two-term"; }

}  // namespace eisheet
