/*
 * Keeps the user's laminations in a file in the application's data folder. Reading goes through
 * readSmallFile, which bounds the size, to parseCoreTable; writing goes from writeCoreTable to
 * saveBytes. Problems come back as text in place of a result.
 */
#include "lamination_dialog/lamination_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "user_tables/core_table_json.h"

namespace eisheet {

// The folder depends on the organization and application names, so these must be set before the
// call.
QString ownLaminationsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
         QString::fromLatin1(kCoreTableFileName.data(), static_cast<qsizetype>(kCoreTableFileName.size()));
}

std::variant<QByteArray, QString> readSmallFile(const QString& file, qint64 limit) {
  const QString named = QLatin1Char('"') + file + QStringLiteral("\": ");
  if (QFileInfo(file).isDir()) return named + QStringLiteral("is a folder");
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return named + QStringLiteral("cannot be read: ") + in.errorString();
  // The one extra byte tells a file at the limit from a larger one: with a limit of 1024, a file
  // of 5000 bytes gives 1025 and is refused without reading the rest.
  QByteArray bytes = in.read(limit + 1);
  if (bytes.size() > limit) return named + QStringLiteral("larger than %1 KiB").arg(limit / 1024);
  return bytes;
}

std::variant<std::vector<UserCore>, QString> readLaminationsFile(const QString& file) {
  // A missing file is an empty table and no error, as before the first save.
  if (!QFileInfo::exists(file)) return std::vector<UserCore>{};
  auto bytes = readSmallFile(file, static_cast<qint64>(kMaxCoreTableBytes));
  if (auto* problem = std::get_if<QString>(&bytes)) return *problem;
  // The view given to parseCoreTable points into `bytes`, which must stay alive until the parse is
  // done.
  const QByteArray& data = std::get<QByteArray>(bytes);
  CoreTableOrError parsed = parseCoreTable(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
  if (auto* error = std::get_if<CoreTableError>(&parsed))
    return QString::fromStdString(englishText(within(MessageId::InFile, {file.toStdString()}, std::move(error->what))));
  return std::get<std::vector<UserCore>>(std::move(parsed));
}

std::optional<QString> saveBytes(const QString& file, const QByteArray& bytes) {
  // A folder that cannot be made shows up as a failed open below.
  QDir().mkpath(QFileInfo(file).absolutePath());
  QSaveFile out(file);
  // commit is reached only after a full write. On any failure the earlier file stays, because
  // QSaveFile replaces it only at commit.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    return QLatin1Char('"') + file + QStringLiteral("\": cannot be saved: ") + out.errorString();
  return std::nullopt;
}

std::optional<QString> writeLaminationsFile(const QString& file, const std::vector<UserCore>& rows) {
  return saveBytes(file, QByteArray::fromStdString(writeCoreTable(rows)));
}

}  // namespace eisheet
