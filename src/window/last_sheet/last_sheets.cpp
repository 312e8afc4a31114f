/*
 * Keeps sheets as time-stamped design files and prunes them by one scan of the folder, newest
 * first. keep() writes the new file before it removes older ones, so a failed write costs no
 * earlier sheet; list() is the same scan cut to the limit. The files are the only record, so each
 * call also sees what other windows have kept.
 */
#include "window/last_sheet/last_sheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>

#include "window/last_sheet/last_sheet.h"

namespace eisheet {
namespace {

// The time leads the name, so that names sort as times do; the process and a counter follow,
// so that windows keeping at the same moment never meet.
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString kLegacyName = QStringLiteral("last-sheet.eisheet");

QDateTime timeOf(const QFileInfo& file) {
  // The format is as long as the text it makes, 19 characters, so left() drops the process and
  // counter.
  QDateTime time = QDateTime::fromString(file.fileName().left(kTimeFormat.size()), kTimeFormat);
  if (!time.isValid()) return file.lastModified();
  // keep() names files in UTC, but fromString() yields a local time. setTimeSpec() relabels it
  // without moving the clock; otherwise the time would be off by the zone's offset.
  time.setTimeSpec(Qt::UTC);
  return time.toLocalTime();
}

QByteArray bytesOf(const QString& file) {
  if (!QFileInfo(file).isFile()) return {};
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  // One byte past the limit is enough: an oversized file is not read whole, yet cannot equal a
  // sheet within the limit.
  return in.read(qint64{kMaxDesignBytes} + 1);
}

// Every kept sheet, newest first.
std::vector<KeptSheet> everySheet(const QString& dataFolder, const QString& folder) {
  std::vector<KeptSheet> sheets;
  for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.eisheet")}, QDir::Files))
    sheets.push_back({file.absoluteFilePath(), timeOf(file)});
  const QFileInfo legacy(QDir(dataFolder).filePath(kLegacyName));
  if (legacy.isFile()) sheets.push_back({legacy.absoluteFilePath(), legacy.lastModified()});
  std::stable_sort(sheets.begin(), sheets.end(), [](const KeptSheet& a, const KeptSheet& b) {
    return a.time != b.time ? a.time > b.time : a.file > b.file;
  });
  return sheets;
}

}  // namespace

QString LastSheets::folder() const { return QDir(dataFolder_).filePath(QStringLiteral("last-sheets")); }

std::vector<KeptSheet> LastSheets::list() const {
  std::vector<KeptSheet> sheets = everySheet(dataFolder_, folder());
  if (sheets.size() > std::size_t{kKeptSheetCount}) sheets.resize(kKeptSheetCount);
  return sheets;
}

QString LastSheets::keep(const Design& design) const {
  static std::atomic<unsigned> counter{0};
  const QString name = QStringLiteral("%1-%2-%3.eisheet")
                           .arg(QDateTime::currentDateTimeUtc().toString(kTimeFormat))
                           .arg(QCoreApplication::applicationPid())
                           .arg(counter++);
  const QString file = QDir(folder()).filePath(name);
  if (const QString why = keepLastSheet(file, design); !why.isEmpty()) return why;

  const QByteArray bytes = QByteArray::fromStdString(writeDesign(design));
  int kept = 0;
  for (const KeptSheet& sheet : everySheet(dataFolder_, folder())) {
    // The file just written is counted but not compared, since its own bytes would match and it
    // would be deleted.
    if (sheet.file == QFileInfo(file).absoluteFilePath()) {
      ++kept;
      continue;
    }
    // With ten different older sheets, the new one and the next nine bring `kept` to 10, and the
    // eleventh is removed. Duplicates are removed without being counted.
    if (kept >= kKeptSheetCount || bytesOf(sheet.file) == bytes) QFile::remove(sheet.file);
    else ++kept;
  }
  return {};
}

}  // namespace eisheet
