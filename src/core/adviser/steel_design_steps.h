#pragma once
// The steps that put a row of the adviser from the steel onto a sheet, as the row's own runs
// took them: so that applying the row shows on the sheet what the row reports.

#include <optional>
#include <string>

#include "core/adviser/core_adviser.h"
#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"
#include "core/sheet/platform.h"
#include "core/tables/user_core.h"

namespace eisheet {

// The input texts a row of the steel adviser was designed with.
struct SteelDesignTexts {
  std::string txtPc;  // the core's iron loss at txtB, from the steel
  std::string txtI7;  // its no-load current
  std::string txtB;   // the flux density of the grid
  std::string txtJ;   // the current density of both windings
  std::string txtT;   // the estimated rise; empty when the runs gave none
};

// Size into cboEI, stack into txtH, txtPc and txtI7, Clear, 否 (nothing printed), txtB, txtJ1 and
// txtJ2, three Calculates; then, with a rise, txtT and one more Calculate (the resistances at the
// estimated temperature). Stops at the first run that stops, whose error is returned.
std::optional<CalcError> runSteelDesignSteps(DesignSheet& sheet, const CoreCandidate& candidate,
                                             const SteelDesignTexts& texts, Platform& platform,
                                             RunFigures& figures, UserCores userCores = {});

}  // namespace eisheet
