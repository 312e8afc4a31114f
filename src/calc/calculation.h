#pragma once
// The Calculate command: one run over the sheet, from the date stamp to the data lines.

#include <optional>

#include "calc/numbers.h"
#include "sheet/design_sheet.h"
#include "sheet/platform.h"

namespace eisheet {

inline constexpr std::string_view kSectionPrompt = "初级大=0,次级大=1";
inline constexpr std::string_view kFitMessage = "能绕下";
inline constexpr std::string_view kNoFitMessage = "绕不下";

// Runs one calculation on `sheet`. Returns nothing when the run completed (windings fitting or
// not), or the error that stopped it; fields written before the stop keep their new texts.
std::optional<CalcError> calculate(DesignSheet& sheet, Platform& platform);

}  // namespace eisheet
