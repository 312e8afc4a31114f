#pragma once
// The Calculate command: the calculation, then the data lines when the windings fit and the
// sheet asks for them (opt12).

#include <optional>

#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"
#include "core/sheet/platform.h"
#include "core/tables/user_core.h"

namespace eisheet {

// Runs one Calculate on `sheet`. Returns nothing when the run completed (windings fitting or
// not), or the error that stopped it; fields written before the stop keep their new texts.
std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform);  // the built-in sizes alone
// The same, `userCores` (the designer's sizes) known beside the built-in ones.
std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, UserCores userCores);
// The same, keeping in `figures` what the run worked out (as far as it got when it stopped).
std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform, RunFigures& figures,
                                   UserCores userCores = {});

}  // namespace eisheet
