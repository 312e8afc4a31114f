#pragma once
// The calculation of one Calculate: from the date stamp to the fit message, the load voltages and
// the regulation. The data lines are the report's; the Calculate command runs both.

#include <optional>
#include <string_view>

#include "core/calc/errors.h"
#include "core/sheet/translation_marks.h"

namespace eisheet {

struct Run;

// Chinese source texts: the window shows their translation (context "Sheet"); the drawn lines
// stay in Chinese in the sheet and in design files, so a file is the same in either language.
inline constexpr std::string_view kSectionPrompt = QT_TRANSLATE_NOOP("Sheet", "初级大=0,次级大=1");
inline constexpr std::string_view kFitMessage = QT_TRANSLATE_NOOP("Sheet", "能绕下");
inline constexpr std::string_view kNoFitMessage = QT_TRANSLATE_NOOP("Sheet", "绕不下");

// Runs the calculation on run.sheet. Returns nothing when it completed (run.fits tells whether
// the windings fit), or the error that stopped it; fields written before the stop keep their
// new texts.
std::optional<CalcError> runCalculation(Run& run);

}  // namespace eisheet
