#pragma once
// Writing one sheet kept aside in the user's data folder: a last sheet (what a window held when
// it ended without ever being saved to a file) or a recovery copy (the changed sheet of a window
// still open). Both are design files, so that they are read back as any design is.

#include <QByteArray>
#include <QString>

#include "core/design_file/design_file.h"

namespace eisheet {

// The application's local data folder (~/.local/share/eisheet/eisheet): the last sheets and the
// recovery copies lie in folders of their own under it.
QString defaultDataFolder();

// Writes `design` to `file` whole or not at all (the folder is made when missing); returns why
// it could not be written (in the sheet's language), empty when it was.
QString keepLastSheet(const QString& file, const Design& design);

// The same for a short text beside a kept sheet (the design file a recovery copy belongs to).
QString keepText(const QString& file, const QByteArray& bytes);

}  // namespace eisheet
