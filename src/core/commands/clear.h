#pragma once
// The Clear command.

#include "core/sheet/design_sheet.h"
#include "core/sheet/platform.h"

namespace eisheet {

// Erases the drawn fit message and hands the wire diameters, current densities and primary
// turns back to the program: txtd10 ... txtd50, txtJ1, txtJ2 and txtW1 become "0".
void clearSheet(DesignSheet& sheet, Platform& platform);

}  // namespace eisheet
