/*
 * Writes a design, or any bytes, through QSaveFile, so that an earlier file stays until the new
 * one is complete. An empty string means success.
 */
#include "last_sheet/last_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace eisheet {

QString defaultDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

QString keepLastSheet(const QString& file, const Design& design) {
  const std::string bytes = writeDesign(design);
  return keepText(file, QByteArray::fromStdString(bytes));
}

QString keepText(const QString& file, const QByteArray& bytes) {
  // mkpath also succeeds when the folder is already there, so a failure here means there is no
  // folder to write in.
  if (!QDir().mkpath(QFileInfo(file).absolutePath()))
    return QStringLiteral("the folder %1 cannot be made").arg(QFileInfo(file).absolutePath());
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return out.errorString();
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return out.errorString();
  }
  if (!out.commit()) return out.errorString();
  return {};
}

}  // namespace eisheet
