#include "window/last_sheet/own_work.h"

#include <algorithm>
#include <vector>

#include "core/commands/calculate.h"
#include "core/sheet/field_guide.h"
#include "core/sheet/quiet_platform.h"

namespace eisheet {
namespace {

// The blank sheet calculated again and again until it no longer changes (the flux density
// Calculate writes back is read by the next one: two runs settle it).
const std::vector<DesignSheet>& calculatedBlanks() {
  static const std::vector<DesignSheet> sheets = [] {
    std::vector<DesignSheet> runs;
    DesignSheet sheet = Design{}.sheet;
    QuietPlatform quiet;
    for (int run = 0; run < 4; ++run) {
      calculate(sheet, quiet);
      if (!runs.empty() && runs.back() == sheet) break;
      runs.push_back(sheet);
    }
    return runs;
  }();
  return sheets;
}

}  // namespace

bool holdsOwnWork(const Design& design) {
  const DesignSheet& blank = Design{}.sheet;
  for (const OptionInfo& info : allOptions())
    if (design.sheet.isSelected(info.option) != blank.isSelected(info.option)) return true;
  for (const FieldGuide& guide : fieldGuides()) {
    const std::string& text = design.sheet.text(guide.field);
    switch (guide.role) {
      case FieldRole::Input:
      case FieldRole::Note:
        if (text != blank.text(guide.field)) return true;
        break;
      case FieldRole::RewrittenInput:  // as the user left it, or as Calculate wrote it back
        if (text == blank.text(guide.field)) break;
        if (std::none_of(calculatedBlanks().begin(), calculatedBlanks().end(),
                         [&](const DesignSheet& run) { return run.text(guide.field) == text; }))
          return true;
        break;
      case FieldRole::Result: break;
    }
  }
  return false;
}

}  // namespace eisheet
