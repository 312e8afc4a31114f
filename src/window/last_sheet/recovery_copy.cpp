/*
 * Keeps a window's changed sheet as a group of files sharing one id, and finds the groups whose
 * lock can be taken. write() takes the lock before it writes any file, and remove() gives it up
 * after deleting them, so leftCopies() in another process does not pick up a copy in use. A
 * non-empty id_ means that the lock is held, and the paths are built from it.
 */
#include "window/last_sheet/recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>

#include "core/design_file/design_file_io.h"
#include "window/last_sheet/last_sheet.h"

namespace eisheet {
namespace {

QString recoveryFolder(const QString& dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("recovery")); }

// Only the process that holds it releases a lock: never by its age.
std::unique_ptr<QLockFile> lockOf(const QString& file) {
  auto lock = std::make_unique<QLockFile>(file);
  lock->setStaleLockTime(0);
  return lock;
}

// Cuts a fixed length without looking, so `file` must end in ".eisheet": "a.eisheet" with ".lock"
// becomes "a.lock".
QString withSuffix(QString file, const QString& suffix) {
  file.chop(QStringLiteral(".eisheet").size());
  return file + suffix;
}

}  // namespace

RecoveryCopy::~RecoveryCopy() = default;

// Means something only while id_ is set; the callers check written() or set the id first.
QString RecoveryCopy::path(const char* suffix) const {
  return QDir(recoveryFolder(dataFolder_)).filePath(id_ + QString::fromLatin1(suffix));
}

QString RecoveryCopy::file() const { return written() ? path(".eisheet") : QString(); }

QString RecoveryCopy::write(const Design& design, const QString& sourceFile) {
  if (!written()) {
    static std::atomic<unsigned> counter{0};
    if (!QDir().mkpath(recoveryFolder(dataFolder_)))
      return QStringLiteral("the folder %1 cannot be made").arg(recoveryFolder(dataFolder_));
    const QString id = QStringLiteral("%1-%2-%3")
                           .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                           .arg(QCoreApplication::applicationPid())
                           .arg(counter++);
    auto lock = lockOf(QDir(recoveryFolder(dataFolder_)).filePath(id + QStringLiteral(".lock")));
    if (!lock->tryLock(0)) return QStringLiteral("the lock %1 cannot be taken").arg(lock->fileName());
    // The id is set only once the lock is held. A failure above leaves written() false, and the
    // next write() starts over with a new name.
    id_ = id;
    lock_ = std::move(lock);
    writtenSource_.clear();
  }
  if (sourceFile != writtenSource_) {
    if (sourceFile.isEmpty()) {
      // A sheet that no longer belongs to a file must lose the old note, or the copy would be
      // offered as a change of that design.
      QFile::remove(path(".source"));
    } else if (const QString why = keepText(path(".source"), sourceFile.toUtf8()); !why.isEmpty()) {
      // writtenSource_ still has its old value here, so the next write() tries the source again.
      return why;
    }
    writtenSource_ = sourceFile;
  }
  return keepLastSheet(path(".eisheet"), design);
}

void RecoveryCopy::remove() {
  if (!written()) return;
  QFile::remove(path(".eisheet"));
  QFile::remove(path(".source"));
  lock_.reset();  // unlocks: the lock file goes too
  // With the id empty, a later write() makes a new copy under a new lock.
  id_.clear();
  writtenSource_.clear();
}

std::vector<LeftCopy> leftCopies(const QString& dataFolder) {
  std::vector<LeftCopy> copies;
  const QDir folder(recoveryFolder(dataFolder));
  for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*.eisheet")}, QDir::Files)) {
    // Shared, so that a LeftCopy can be copied; the lock lasts until the last holder is gone.
    std::shared_ptr<QLockFile> lock = lockOf(withSuffix(info.absoluteFilePath(), QStringLiteral(".lock")));
    if (!lock->tryLock(0)) continue;  // its window is still open
    DesignOrError loaded = loadDesign(info.absoluteFilePath().toStdString());
    // Leaving the loop body here destroys the lock, so the unreadable copy is free again for a
    // later start.
    if (!std::holds_alternative<Design>(loaded)) continue;
    QString source;
    QFile sourceFile(withSuffix(info.absoluteFilePath(), QStringLiteral(".source")));
    if (QFileInfo(sourceFile).isFile() && sourceFile.open(QIODevice::ReadOnly))
      source = QString::fromUtf8(sourceFile.read(4096)).trimmed();
    copies.push_back({info.absoluteFilePath(), source, info.lastModified(), std::get<Design>(std::move(loaded)), lock});
  }
  std::stable_sort(copies.begin(), copies.end(), [](const LeftCopy& a, const LeftCopy& b) { return a.time > b.time; });
  return copies;
}

void discardCopy(const LeftCopy& copy) {
  QFile::remove(copy.file);
  QFile::remove(withSuffix(copy.file, QStringLiteral(".source")));
  // Unlocked last, once the files are gone. The lock is shared, so other copies of this LeftCopy
  // lose it too.
  if (copy.lock) copy.lock->unlock();
}

}  // namespace eisheet
