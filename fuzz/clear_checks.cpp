// The properties of one Clear: it sets exactly the fields it hands back to the program, clears
// the drawing once, and neither asks, prints nor changes an option.
#include "checks.h"
#include "core/commands/clear.h"
#include "field_groups.h"

namespace eisheet::fuzz {

std::string checkClear(const DesignSheet& before) {
  DesignSheet sheet = before;
  FuzzPlatform platform({}, kPrinterWorks);
  platform.drawLine("left from before");
  try {
    clearSheet(sheet, platform);
  } catch (...) {
    return "  - Clear let an exception out\n";
  }
  std::string s;
  for (const FieldInfo& info : allFields()) {
    const bool cleared = contains(clearedByClear(), info.field);
    if (cleared ? sheet.text(info.field) != "0" : sheet.text(info.field) != before.text(info.field))
      s += "  - Clear " + std::string(cleared ? "did not set " : "changed ") + std::string(info.name) + "\n";
  }
  if (!platform.drawn.empty() || platform.clears != 1) s += "  - Clear did not clear the drawing once\n";
  if (!platform.asks.empty() || !platform.printed.empty()) s += "  - Clear asked or printed\n";
  if (sheet.selected(Frame::Frame1) != before.selected(Frame::Frame1) ||
      sheet.selected(Frame::FrameS11) != before.selected(Frame::FrameS11))
    s += "  - Clear changed an option\n";
  return s;
}

}  // namespace eisheet::fuzz
