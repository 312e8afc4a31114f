/*
 * Turns the figures a run left into a judgement and tests it against limits, and separately
 * rescales measured iron loss and no-load current to another core. judgeRun passes the summed
 * losses to temperatureRise, and missedLimits then reads the result through worstRegulation. A
 * quantity that could not be worked out stays an empty optional, which missedLimits counts as no
 * miss. scaledMeasurements needs no run: it works from sheet texts and the ratio of two core
 * weights.
 */
#include "core/adviser/core_judgement.h"

#include <algorithm>
#include <cmath>

#include "core/calc/core_weight.h"
#include "core/calc/engineering_constants.h"
#include "core/calc/numbers.h"

namespace eisheet {
namespace {

// Significant digits of a scaled measured value: as precise as a measurement is written.
constexpr int kScaledDigits = 4;

bool positiveNumber(std::string_view text, double& value) {
  return readNumber(text, value) == ReadStatus::Ok && value > 0;
}

bool laminationOf(std::string_view sizeText, UserCores userCores, LaminationData& lamination) {
  double size = 0;
  return readNumber(sizeText, size) == ReadStatus::Ok && lookupLamination(size, userCores, lamination);
}

}  // namespace

// floor sends halves towards plus infinity, also below zero: 83.33 gives 83.3, and -2.25 gives
// -2.2.
double roundedToTenth(double x) { return std::floor(10 * x + 0.5) * 0.1; }

// Lengths are in mm, so dividing by 100 gives cm². Width 60, height 50, stack 20 and a stand-out
// of 10 make a depth of 40 and a surface of 148 cm². The loss must not be negative, since a
// fractional power of a negative number is NaN.
double temperatureRise(double loss, const LaminationData& lamination, const BobbinData& bobbin, double stack) {
  const double w = lamination.width, h = lamination.height;
  const double standOut = (bobbin.tubeWidth - bobbin.holeWidth) / 2 + bobbin.windingDepth;
  const double depth = stack + 2 * standOut;
  const double surface = 2 * (w * h + w * depth + h * depth) / 100;  // cm²
  const double lossPerArea = loss / surface;                          // W/cm²
  return kRiseCoefficient * std::pow(lossPerArea, kRiseExponent);
}

Judgement judgeRun(const RunFigures& figures) {
  Judgement judgement;
  judgement.regulation = figures.regulation;
  judgement.negativeLoadVoltage =
      std::any_of(figures.loadVoltage.begin(), figures.loadVoltage.end(), [](double u) { return u < 0; });
  // Regulation and the sign flag are already set here; loss, efficiency and rise stay empty.
  if (!figures.hasLoss) return judgement;
  const double loss = figures.Pc + figures.Pm;
  judgement.loss = loss;
  const double input = figures.P2 + figures.Pc + figures.Pm;
  // P2 40, Pc 3 and Pm 5 give 100 × 40 / 48, so 83.3.
  if (input != 0) judgement.efficiency = roundedToTenth(100 * figures.P2 / input);
  if (loss >= 0) {
    const double rise = temperatureRise(loss, figures.lamination, figures.bobbin, figures.stack);
    // A surface of zero would make the rise infinite or NaN, which must not reach the limit
    // comparison.
    if (std::isfinite(rise)) judgement.rise = roundedToTenth(rise);
  }
  return judgement;
}

std::optional<double> worstRegulation(const Judgement& judgement) {
  if (judgement.regulation.empty()) return std::nullopt;
  return *std::max_element(judgement.regulation.begin(), judgement.regulation.end());
}

std::vector<std::string_view> missedLimits(bool fits, bool stopped, const Judgement& judgement,
                                           const AdviserLimits& limits) {
  if (stopped) return {"stopped"};
  std::vector<std::string_view> missed;
  if (!fits) missed.push_back("fit");
  const auto worst = worstRegulation(judgement);
  // A value equal to its limit still passes.
  if (worst && *worst > limits.maxRegulation) missed.push_back("regulation");
  if (judgement.rise && *judgement.rise > limits.maxRise) missed.push_back("rise");
  return missed;
}

double coreWeight(const LaminationData& lamination, double stack) {
  return coreWeightOf<double>(lamination, [stack] { return stack; });
}

MeasuredValues scaledMeasurements(const DesignSheet& own, std::string_view size, std::string_view stack,
                                  UserCores userCores) {
  MeasuredValues values{own.text(Field::txtPc), own.text(Field::txtI7), false};
  LaminationData ownCore, candidateCore;
  double ownStack = 0, candidateStack = 0, pc = 0, i7 = 0;
  if (!laminationOf(own.text(Field::cboEI), userCores, ownCore) || !positiveNumber(own.text(Field::txtH), ownStack)) return values;
  if (!laminationOf(size, userCores, candidateCore) || !positiveNumber(stack, candidateStack)) return values;
  if (readNumber(values.txtPc, pc) != ReadStatus::Ok || readNumber(values.txtI7, i7) != ReadStatus::Ok) return values;
  const double ownWeight = coreWeight(ownCore, ownStack);
  if (!std::isfinite(ownWeight) || !(ownWeight > 0)) return values;  // a ratio of 0 would scale all away
  // Own core 2 kg and candidate 3 kg give 1.5, so a txtPc of 2.5 becomes 3.75.
  const double ratio = coreWeight(candidateCore, candidateStack) / ownWeight;
  values.txtPc = significantText(pc * ratio, kScaledDigits);
  values.txtI7 = significantText(i7 * ratio, kScaledDigits);
  values.scaled = true;
  return values;
}

}  // namespace eisheet
