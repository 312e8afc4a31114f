#include "commands/calculate.h"

#include "calc/calculation.h"
#include "calc/run.h"
#include "report/data_lines.h"

namespace eisheet {

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform) {
  std::optional<RunWindings> wound;
  return calculate(sheet, platform, wound);
}

std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, std::optional<RunWindings>& wound) {
  Run run(sheet, platform);
  auto error = runCalculation(run);
  wound = run.wound;
  if (error) return error;
  if (!run.fits || !sheet.isSelected(Option::opt12)) return std::nullopt;
  try {
    printDataLines(run);
  } catch (const PrinterError& error) {
    return CalcError{ErrorKind::PrinterFailure, error.what(), {}};
  }
  return std::nullopt;
}

}  // namespace eisheet
