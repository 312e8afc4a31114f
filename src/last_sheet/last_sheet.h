#pragma once
// The last sheet: what a window held when it ended without ever being saved to a file. It is
// kept in a design file of its own in the user's data folder, so that 恢复上次的表 can show it
// again; each such end replaces it.

#include <QString>

#include "design_file/design_file.h"

namespace eisheet {

// last-sheet.eisheet in the application's local data folder (~/.local/share/eisheet/eisheet).
QString defaultLastSheetFile();

// Writes `design` to `file` whole or not at all (the folder is made when missing); returns why
// it could not be written (in the sheet's language), empty when it was.
QString keepLastSheet(const QString& file, const Design& design);

}  // namespace eisheet
