/*
 * Connects the program's general file reader and writer with the lamination table's parser and
 * writer, turning each failure into a message for the user. Results are a variant of value or
 * message; for saving, an empty optional means success.
 */
#include "window/lamination_dialog/lamination_file.h"

#include <QStandardPaths>

#include <cerrno>

#include "window/qt_files/qt_files.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {

// The path is only put together here; the folder may not exist until saveBytes() makes it.
QString ownLaminationsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
         QString::fromLatin1(kCoreTableFileName.data(), static_cast<qsizetype>(kCoreTableFileName.size()));
}

std::variant<QByteArray, QString> readSmallFile(const QString& file, qint64 limit) {
  // The limit must not be negative: the cast to an unsigned type would make it enormous.
  auto read = readFileBytes(file, static_cast<std::size_t>(limit));
  if (auto* fault = std::get_if<FileFault>(&read)) return faultMessage(*fault);
  return std::get<QByteArray>(std::move(read));
}

std::variant<std::vector<UserCore>, QString> readLaminationsFile(const QString& file) {
  auto read = readFileBytes(file, kMaxCoreTableBytes, "a lamination table");
  // ENOENT, no such file, counts as an empty table, as before the first save. Other faults are
  // reported, so an unreadable table is not mistaken for an empty one.
  if (auto* fault = std::get_if<FileFault>(&read))
    return fault->error == ENOENT ? std::variant<std::vector<UserCore>, QString>(std::vector<UserCore>{})
                                  : faultMessage(*fault);
  const QByteArray& data = std::get<QByteArray>(read);
  CoreTableOrError parsed = parseCoreTable(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
  if (auto* error = std::get_if<CoreTableError>(&parsed))
    return QString::fromStdString(englishText(within(MessageId::InFile, {file.toStdString()}, std::move(error->what))));
  return std::get<std::vector<UserCore>>(std::move(parsed));
}

std::optional<QString> saveBytes(const QString& file, const QByteArray& bytes) {
  // Not QSaveFile: Qt 6.4's commit() reports success after a small write failed on a full disk.
  if (auto fault = writeFileBytes(file, bytes, MissingFolder::Make)) return faultMessage(*fault);
  return std::nullopt;
}

std::optional<QString> writeLaminationsFile(const QString& file, const std::vector<UserCore>& rows) {
  // The rows are written without a check here; LaminationDialog::accept() checks them before it
  // calls its save callback.
  return saveBytes(file, QByteArray::fromStdString(writeCoreTable(rows)));
}

}  // namespace eisheet
