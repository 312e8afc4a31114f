#pragma once
// The steel model for the sheet as a Calculate left it: B̂, N1, U1 and f are txtB, TextN1, cboU1
// and cboF1, the core the lamination and stack the run took.

#include <optional>
#include <string>
#include <variant>

#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"
#include "core/steel/steel_model.h"

namespace eisheet {

struct EstimateReason {
  std::string reason;  // one line in English: why there is no estimate
};
using EstimateOrReason = std::variant<SteelEstimate, EstimateReason>;

// The estimate of the run that left `sheet` and `figures` (none: no Calculate since the sheet
// was cleared or loaded; `error`: the run stopped). A value the model needs or gives that is
// not a finite positive number is a reason, not an estimate.
EstimateOrReason estimateSheet(const DesignSheet& sheet, const RunFigures* figures,
                               const std::optional<CalcError>& error, const SteelGrade& grade,
                               const SteelModelSettings& settings = {});

// Writes the estimate's txtPc and txtI7 into the sheet (the sheet's own Calculate then uses them).
void writeEstimate(DesignSheet& sheet, const SteelEstimate& estimate);

// When the run read an iron loss txtPc of 0: what the default grade gives for its core (W);
// none when txtPc is not 0 or the run cannot be estimated.
std::optional<double> missingIronLoss(const DesignSheet& sheet, const RunFigures& figures);

}  // namespace eisheet
