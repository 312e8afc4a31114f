#include "last_sheet/last_sheet.h"

#include <QDir>
#include <QStandardPaths>

#include "qt_files/qt_files.h"

namespace eisheet {

QString defaultLastSheetFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
      .filePath(QStringLiteral("last-sheet.eisheet"));
}

QString keepLastSheet(const QString& file, const Design& design) {
  // Not QSaveFile: Qt 6.4's commit() reports success after a small write failed on a full disk.
  if (auto fault = writeFileBytes(file, QByteArray::fromStdString(writeDesign(design)), MissingFolder::Make))
    return faultCause(*fault);
  return {};
}

}  // namespace eisheet
