// The steel model worked for one core of each built-in grade, its pieces at their edges, and the
// estimate of a calculated sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/steel/sheet_estimate.h"
#include "core/steel/steel_model.h"
#include "core/tables/lamination.h"
#include "test_platform.h"

namespace eisheet {
namespace {

// Worked by hand (an independent script over the published figures): the opening sheet's
// EI-28 × 11.5 at its 1.9 T in M800-50A (loss curves at 50, 100, 200 Hz; J against H), and
// EI-48 × 16 at 1.5 T in M270-50A (two-term loss; B against H); building factor 1.2, joint gap
// 0.015 mm. Relative tolerance 1e-9: the same formulas, summed in another order.
struct WorkedCore {
  const char* grade;
  double size, stack, B, frequency, U1, N1;
  double mass, wPerKg, Pfe, Hrms, pathLength, Imu, Ife, I0;
  const char* txtPc;
  const char* txtI7;
};

constexpr WorkedCore kWorked[] = {
    {"M800-50A", 28, 11.5, 1.9, 50, 220, 5906, 0.04145382, 8.12, 0.4039260221, 5359.935784, 66, 0.06532840002,
     0.001836027373, 0.06535419532, "0.4039", "65.35"},
    {"M800-50A", 28, 11.5, 1.9, 60, 220, 5906, 0.04145382, 10.58142401, 0.5263685354, 5359.935784, 66, 0.06532840002,
     0.002392584252, 0.06537219829, "0.5264", "65.37"},
    {"M270-50A", 48, 16, 1.5, 50, 220, 2688, 0.17860608, 2.7067, 0.5801196921, 956.7799959, 104, 0.046438436,
     0.002636907691, 0.04651324134, "0.5801", "46.51"},
    {"M270-50A", 48, 16, 1.5, 60, 220, 2688, 0.17860608, 3.391488, 0.7268884525, 956.7799959, 104, 0.046438436,
     0.00330403842, 0.04655582679, "0.7269", "46.56"},
};

void expectNear(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9) << what;
}

TEST(SteelModel, WorkedCoresOfEachGrade) {
  for (const WorkedCore& c : kWorked) {
    SCOPED_TRACE(std::string(c.grade) + " at " + numberText(c.frequency) + " Hz");
    const SteelGrade* grade = findSteelGrade(c.grade);
    ASSERT_NE(grade, nullptr);
    CoreOperatingPoint point;
    ASSERT_TRUE(lookupLamination(c.size, point.lamination));
    point.stack = c.stack;
    point.B = c.B;
    point.frequency = c.frequency;
    point.U1 = c.U1;
    point.N1 = c.N1;
    const SteelEstimate e = estimateCore(*grade, point);
    EXPECT_EQ(e.steel, c.grade);
    expectNear(e.mass, c.mass, "mass");
    expectNear(e.wPerKg, c.wPerKg, "W_per_kg");
    expectNear(e.Pfe, c.Pfe, "Pfe");
    expectNear(e.Hrms, c.Hrms, "Hrms");
    expectNear(e.pathLength, c.pathLength, "pathLength");
    expectNear(e.Imu, c.Imu, "Imu");
    expectNear(e.Ife, c.Ife, "Ife");
    expectNear(e.I0, c.I0, "I0");
    EXPECT_EQ(e.txtPc, c.txtPc);
    EXPECT_EQ(e.txtI7, c.txtI7);
  }
}

TEST(SteelModel, SettingsChangeWhatTheyCover) {
  const SteelGrade& grade = *findSteelGrade("M800-50A");
  CoreOperatingPoint point{{28, 25, 8, 6, 17}, 11.5, 1.9, 50, 220, 5906};
  const SteelEstimate plain = estimateCore(grade, point, {1.0, 0});
  const SteelEstimate usual = estimateCore(grade, point);
  expectNear(usual.Pfe, 1.2 * plain.Pfe, "the building factor scales the loss");
  expectNear(plain.Imu, plain.Hrms * 66e-3 / 5906, "no gap: the steel's own ampere-turns");
  // Each joint of 0.015 mm carries B/μ0 of field, rms: B/μ0 · 2g / √2.
  expectNear(usual.Imu - plain.Imu, (1.9 / kMu0) * (2 * 0.015e-3) / std::sqrt(2.0) / 5906, "the joints' share");
}

TEST(SteelModel, LossCurvesBetweenAndBeyondTheirPoints) {
  const SteelGrade& grade = *findSteelGrade("M800-50A");
  // On a point of a curve at its own frequency: the published figure.
  expectNear(specificLoss(grade, 1.5, 100), 13.56, "1.5 T, 100 Hz");
  expectNear(specificLoss(grade, 1.0, 200), 16.15, "1.0 T, 200 Hz");
  // Halfway in ln B between two points: the geometric mean of their losses.
  expectNear(specificLoss(grade, std::sqrt(1.0 * 1.1), 50), std::sqrt(2.6 * 3.06), "between points");
  // Below the first point, the first segment goes on.
  const double slope = std::log(1.16 / 0.86) / std::log(0.6 / 0.5);
  expectNear(specificLoss(grade, 0.4, 50), 0.86 * std::pow(0.4 / 0.5, slope), "below the curve");
  // Above 200 Hz: the 100 and 200 Hz curves, extended in ln f.
  expectNear(specificLoss(grade, 1.0, 400), 16.15 * std::pow(16.15 / 6.19, 1.0), "beyond the frequencies");

  // One curve: the loss rises as f^1.3.
  SteelGrade single = grade;
  single.loss.curves.resize(1);
  expectNear(specificLoss(single, 1.5, 60), 5.52 * std::pow(60.0 / 50, 1.3), "one curve");
}

TEST(SteelModel, FieldStrengthFollowsTheCurveAndThenAir) {
  const SteelGrade& m800 = *findSteelGrade("M800-50A");
  const SteelGrade& m270 = *findSteelGrade("M270-50A");
  // A polarization point is at B = J + μ0·H.
  expectNear(fieldStrength(m800, 1.5 + kMu0 * 680), 680, "on a point");
  expectNear(fieldStrength(m800, -(1.5 + kMu0 * 680)), -680, "odd in B");
  EXPECT_EQ(fieldStrength(m800, 0), 0);
  const double lastB = 1.9 + kMu0 * 13730;
  expectNear(fieldStrength(m800, lastB + 0.1), 13730 + 0.1 / kMu0, "beyond the last point");
  expectNear(fieldStrength(m270, (0.9701 + 1.0672) / 2), (107.67 + 134.83) / 2, "halfway, flux density curve");
  // A flat top of H² over the period: the rms of a constant is the constant.
  SteelGrade linear = m270;
  linear.magnetization = {MagnetizationKind::FluxDensity, {0, 100, 200}, {0, 1, 2}};
  expectNear(rmsFieldStrength(linear, 1.0), 100 / std::sqrt(2.0), "linear steel: H rms = Ĥ/√2");
}

TEST(SteelModel, MeanPathOfTheEi) {
  // EI-28: o = (28 − 8 − 12)/2 = 4, y = (25 − 17)/2 = 4: 2·(6 + 4 + 2) + 2·(17 + 4) = 66.
  EXPECT_DOUBLE_EQ(meanPathLength({28, 25, 8, 6, 17}), 66);
  EXPECT_DOUBLE_EQ(meanPathLength({48, 40, 16, 8, 24}), 104);
}

TEST(SteelModel, FourSignificantDigits) {
  const std::pair<double, const char*> cases[] = {
      {149.522727272727, "149.5"}, {0.36249999, "0.3625"}, {65.354, "65.35"}, {1234567, "1235000"},
      {0.000123456, "0.0001235"}, {2, "2"}, {99.996, "100"}};
  for (auto [value, text] : cases) EXPECT_EQ(significantText(value, 4), text) << value;
}

TEST(SheetEstimate, TheOpeningSheetAfterACalculate) {
  DesignSheet sheet;
  testing::RecordingPlatform platform;
  RunFigures figures;
  ASSERT_FALSE(calculate(sheet, platform, figures));
  const EstimateOrReason estimate = estimateSheet(sheet, &figures, std::nullopt, *findSteelGrade("M800-50A"));
  ASSERT_TRUE(std::holds_alternative<SteelEstimate>(estimate));
  const SteelEstimate& e = std::get<SteelEstimate>(estimate);
  EXPECT_EQ(e.txtPc, "0.4039");
  EXPECT_EQ(e.txtI7, "65.35");
  const std::optional<double> missing = missingIronLoss(sheet, figures);
  ASSERT_TRUE(missing);
  EXPECT_NEAR(*missing, 0.4039260221, 1e-9);

  writeEstimate(sheet, e);
  EXPECT_EQ(sheet.text(Field::txtPc), "0.4039");
  EXPECT_EQ(sheet.text(Field::txtI7), "65.35");
  ASSERT_FALSE(calculate(sheet, platform, figures));
  EXPECT_DOUBLE_EQ(figures.Pc, 0.4039);  // the next Calculate reads the texts
  EXPECT_FALSE(missingIronLoss(sheet, figures));
}

TEST(SheetEstimate, ReasonsInsteadOfAnEstimate) {
  const SteelGrade& grade = *findSteelGrade("M800-50A");
  testing::RecordingPlatform platform;
  DesignSheet sheet;
  RunFigures figures;
  EXPECT_EQ(std::get<EstimateReason>(estimateSheet(sheet, nullptr, std::nullopt, grade)).reason,
            "no calculate before it");
  ASSERT_FALSE(calculate(sheet, platform, figures));
  const CalcError stop{ErrorKind::Overflow, "x", {}};
  EXPECT_EQ(std::get<EstimateReason>(estimateSheet(sheet, &figures, stop, grade)).reason, "the calculation stopped");
  for (auto [field, text] : {std::pair{Field::txtB, "0"}, std::pair{Field::cboF1, "-50"}, std::pair{Field::TextN1, "x"}}) {
    DesignSheet changed = sheet;
    changed.setText(field, text);
    const EstimateOrReason estimate = estimateSheet(changed, &figures, std::nullopt, grade);
    const auto* reason = std::get_if<EstimateReason>(&estimate);
    ASSERT_NE(reason, nullptr) << fieldName(field);
    EXPECT_EQ(reason->reason, std::string(fieldName(field)) + " is not a positive number");
  }
  // A flux density whose loss overflows is no estimate.
  DesignSheet huge = sheet;
  huge.setText(Field::txtB, "1e300");
  EXPECT_TRUE(std::holds_alternative<EstimateReason>(estimateSheet(huge, &figures, std::nullopt, grade)));
}

}  // namespace
}  // namespace eisheet
