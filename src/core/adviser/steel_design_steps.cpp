#include "core/adviser/steel_design_steps.h"

#include "core/commands/calculate.h"
#include "core/commands/clear.h"

namespace eisheet {
namespace {

// As a candidate of the adviser: the first run sizes turns and wire, the next two run on what it
// wrote, so that the row is what a Calculate of the sheet shows again.
constexpr int kRunsPerDesign = 3;

}  // namespace

std::optional<CalcError> runSteelDesignSteps(DesignSheet& sheet, const CoreCandidate& candidate,
                                             const SteelDesignTexts& texts, Platform& platform,
                                             RunFigures& figures, UserCores userCores) {
  sheet.setText(Field::cboEI, candidate.size);
  sheet.setText(Field::txtH, candidate.stack);
  sheet.setText(Field::txtPc, texts.txtPc);
  sheet.setText(Field::txtI7, texts.txtI7);
  clearSheet(sheet, platform);
  sheet.select(Option::opt13);
  sheet.setText(Field::txtB, texts.txtB);
  sheet.setText(Field::txtJ1, texts.txtJ);
  sheet.setText(Field::txtJ2, texts.txtJ);
  for (int run = 0; run < kRunsPerDesign; ++run) {
    figures = RunFigures();
    if (auto error = calculate(sheet, platform, figures, userCores)) return error;
  }
  if (texts.txtT.empty()) return std::nullopt;
  sheet.setText(Field::txtT, texts.txtT);
  figures = RunFigures();
  return calculate(sheet, platform, figures, userCores);
}

}  // namespace eisheet
