/*
 * Runs the calculation, then prints data lines only if the windings fit and opt12 is selected;
 * windings that do not fit are no error.
 */
#include "commands/calculate.h"

#include "calc/calculation.h"
#include "calc/run.h"
#include "report/data_lines.h"

namespace eisheet {

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, UserCores userCores) {
  Run run(sheet, platform, userCores);
  if (auto error = runCalculation(run)) return error;
  if (!run.fits || !sheet.isSelected(Option::opt12)) return std::nullopt;
  try {
    printDataLines(run);
  } catch (const PrinterError& error) {
    return CalcError{ErrorKind::PrinterFailure, error.what(), {}};
  }
  return std::nullopt;
}

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform) { return calculate(sheet, platform, {}); }

}  // namespace eisheet
