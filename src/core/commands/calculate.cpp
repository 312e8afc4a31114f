/*
 * Carries one Run through the calculation, copies its figures out if the caller wants them, then
 * prints the data lines when the windings fit and the sheet asks for them. The public overloads
 * all pass through the four-argument function in the unnamed namespace, which takes a null pointer
 * when no figures are wanted.
 */
#include "core/commands/calculate.h"

#include "core/calc/calculation.h"
#include "core/calc/run.h"
#include "core/report/data_lines.h"

namespace eisheet {

namespace {

// Pc and H were converted before the copper loss: reading them again cannot stop anything.
RunFigures figuresOf(Run& run) {
  RunFigures figures;
  figures.hasLoss = run.hasLoss;
  figures.P2 = run.P2.value();
  // Without hasLoss the text may still be unconverted, and value() could then stop on it here, so
  // 0 is reported instead.
  figures.Pc = run.hasLoss ? run.Pc.value().value() : 0;
  figures.Pm = run.Pm.value();
  figures.fits = run.fits;
  // Ends at the first secondary without a load voltage, which keeps both lists equal in length and
  // in row order.
  for (std::size_t k = 0; k < run.regulation.size() && run.hasLoadVoltage[k]; ++k) {
    figures.regulation.push_back(run.regulation[k].value());
    figures.loadVoltage.push_back(run.loadVoltage[k].value());
  }
  figures.stack = run.hasLoss ? run.H.value().value() : 0;
  figures.lamination = run.lamination;
  figures.bobbin = run.bobbin;
  figures.wound = run.wound;
  figures.written = run.written;
  return figures;
}

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, RunFigures* figures, UserCores userCores) {
  Run run(sheet, platform, userCores);
  auto error = runCalculation(run);
  // Copied before the error is returned, so a stopped run still hands over what it reached.
  if (figures) *figures = figuresOf(run);
  if (error) return error;
  if (!run.fits || !sheet.printsDataLines()) return std::nullopt;
  try {
    printDataLines(run);
  } catch (const PrinterError& error) {
    return calcError(ErrorKind::PrinterFailure, message(MessageId::Verbatim, {error.what()}));
  }
  return std::nullopt;
}

}  // namespace

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform) {
  return calculate(sheet, platform, nullptr, {});
}

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, UserCores userCores) {
  return calculate(sheet, platform, nullptr, userCores);
}

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, RunFigures& figures, UserCores userCores) {
  return calculate(sheet, platform, &figures, userCores);
}

}  // namespace eisheet
