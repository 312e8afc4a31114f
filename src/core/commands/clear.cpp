/*
 * Resets to "0" the fields whose nonzero values a calculation would otherwise take as given.
 */
#include "core/commands/clear.h"

namespace eisheet {

void clearSheet(DesignSheet& sheet, Platform& platform) {
  platform.clearDrawing();
  for (Field field : {Field::txtd10, Field::txtd20, Field::txtd30, Field::txtd40, Field::txtd50,
                      Field::txtJ1, Field::txtJ2, Field::txtW1})
    sheet.setText(field, "0");
}

}  // namespace eisheet
