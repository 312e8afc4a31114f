#pragma once
// The Calculate command: the calculation, then the data lines when the windings fit and the
// sheet asks for them (opt12).

#include <optional>

#include "calc/errors.h"
#include "calc/run_windings.h"
#include "sheet/design_sheet.h"
#include "sheet/platform.h"

namespace eisheet {

// Runs one Calculate on `sheet`. Returns nothing when the run completed (windings fitting or
// not), or the error that stopped it; fields written before the stop keep their new texts.
std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform);
// The same; `wound` receives the windings as the run's fill factors took them, or nothing when
// the run stopped before them.
std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, std::optional<RunWindings>& wound);

}  // namespace eisheet
