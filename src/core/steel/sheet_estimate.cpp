/*
 * Runs the steel model on what a calculation left behind, giving an estimate or the first reason
 * against one. Inputs are tested before the model runs and its results after, so a SteelEstimate
 * returned here holds finite positive figures. Only writeEstimate changes the sheet;
 * missingIronLoss just reads it.
 */
#include "core/steel/sheet_estimate.h"

#include <cmath>

#include "core/calc/numbers.h"

namespace eisheet {
namespace {

bool finitePositive(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

EstimateOrReason estimateSheet(const DesignSheet& sheet, const RunFigures* figures,
                               const std::optional<CalcError>& error, const SteelGrade& grade,
                               const SteelModelSettings& settings) {
  if (!figures) return EstimateReason{"no calculate before it"};
  if (error) return EstimateReason{"the calculation stopped"};
  CoreOperatingPoint point;
  point.lamination = figures->lamination;
  point.stack = figures->stack;
  const std::pair<Field, double*> inputs[] = {
      {Field::txtB, &point.B}, {Field::TextN1, &point.N1}, {Field::cboU1, &point.U1}, {Field::cboF1, &point.frequency}};
  // Each text is read straight into its member of `point` through the paired pointer; the first
  // bad field, in the order listed, gives the reason.
  for (auto [field, out] : inputs)
    if (readNumber(sheet.text(field), *out) != ReadStatus::Ok || !finitePositive(*out))
      return EstimateReason{std::string(fieldName(field)) + " is not a positive number"};
  if (!finitePositive(point.stack)) return EstimateReason{"txtH is not a positive number"};
  SteelEstimate estimate = estimateCore(grade, point, settings);
  // Good inputs can still overflow, or give a negative mass when the windows outweigh the outline,
  // so the results are tested too.
  const std::pair<const char*, double> results[] = {
      {"mass", estimate.mass}, {"W_per_kg", estimate.wPerKg}, {"Pfe", estimate.Pfe}, {"Hrms", estimate.Hrms},
      {"pathLength", estimate.pathLength}, {"Imu", estimate.Imu}, {"Ife", estimate.Ife}, {"I0", estimate.I0}};
  for (auto [name, value] : results)
    if (!finitePositive(value)) return EstimateReason{std::string(name) + " is not a positive number"};
  return estimate;
}

void writeEstimate(DesignSheet& sheet, const SteelEstimate& estimate) {
  sheet.setText(Field::txtPc, estimate.txtPc);
  sheet.setText(Field::txtI7, estimate.txtI7);
}

std::optional<double> missingIronLoss(const DesignSheet& sheet, const RunFigures& figures) {
  double pc = 0;
  // Only a txtPc that reads as exactly 0 goes on; an unreadable one does not count as 0.
  if (!figures.hasLoss || readNumber(sheet.text(Field::txtPc), pc) != ReadStatus::Ok || pc != 0) return std::nullopt;
  // The default grade is one of the built-in ones, so this lookup finds it.
  const SteelGrade* grade = findSteelGrade(kDefaultSteelGrade);
  const EstimateOrReason estimate = estimateSheet(sheet, &figures, std::nullopt, *grade);
  if (const auto* e = std::get_if<SteelEstimate>(&estimate)) return e->Pfe;
  return std::nullopt;
}

}  // namespace eisheet
