#include "window/last_sheet/last_sheet.h"

#include <QDir>
#include <QStandardPaths>

#include "window/qt_files/qt_files.h"

namespace eisheet {

QString defaultDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

QString keepLastSheet(const QString& file, const Design& design) {
  return keepText(file, QByteArray::fromStdString(writeDesign(design)));
}

QString keepText(const QString& file, const QByteArray& bytes) {
  // Not QSaveFile: Qt 6.4's commit() reports success after a small write failed on a full disk.
  if (auto fault = writeFileBytes(file, bytes, MissingFolder::Make)) return faultCause(*fault);
  return {};
}

}  // namespace eisheet
