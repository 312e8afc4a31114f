/*
 * Decides whether a design holds anything a blank one does not, comparing options first and then
 * the text of each field by its role. Fields that Calculate writes back are compared with a second
 * blank as well, one that has been calculated.
 */
#include "last_sheet/own_work.h"

#include "commands/calculate.h"
#include "sheet/field_guide.h"

namespace eisheet {
namespace {

// Calculates without a window: nothing drawn or printed, the section question cancelled.
class QuietPlatform : public Platform {
 public:
  std::string longDate() override { return {}; }
  void clearDrawing() override {}
  void drawLine(std::string_view) override {}
  void setDrawingFontSize(int) override {}
  std::optional<std::string> askSection(std::string_view, bool) override { return std::nullopt; }
  void printLine(std::string_view) override {}
};

const DesignSheet& calculatedBlank() {
  // Calculated on first use only, then shared by later calls.
  static const DesignSheet sheet = [] {
    DesignSheet blank = Design{}.sheet;
    QuietPlatform quiet;
    calculate(blank, quiet);
    return blank;
  }();
  return sheet;
}

}  // namespace

bool holdsOwnWork(const Design& design) {
  // Binding the member to a const reference keeps the whole temporary Design alive until the
  // function returns.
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
        // Only a text that differs from both blanks counts. The calculated one comes second, so
        // nothing is calculated while the texts equal the plain blank.
        if (text != blank.text(guide.field) && text != calculatedBlank().text(guide.field)) return true;
        break;
      // A result is not typed in, so it does not count.
      case FieldRole::Result: break;
    }
  }
  return false;
}

}  // namespace eisheet
