/*
 * The design is turned into bytes before the file is opened, then written through QSaveFile, so
 * the earlier sheet is replaced only by commit(). Each step that fails returns its reason at once,
 * and an empty string means success.
 */
#include "last_sheet/last_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace eisheet {

QString defaultLastSheetFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
      .filePath(QStringLiteral("last-sheet.eisheet"));
}

QString keepLastSheet(const QString& file, const Design& design) {
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return QStringLiteral("the folder cannot be made");
  const std::string bytes = writeDesign(design);
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return out.errorString();
  if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    // After a short write the temporary file is given up, so the earlier sheet stays in place.
    out.cancelWriting();
    return out.errorString();
  }
  if (!out.commit()) return out.errorString();
  return {};
}

}  // namespace eisheet
