#include "window/lamination_dialog/lamination_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include "window/lamination_dialog/lamination_file.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

// Another window holds the lock while it merges, or while its user settles a conflict.
constexpr int kLockWaitMs = 2000;

// The table's lock, beside it. Held across a question to the user: a lock is stale only when
// the process that took it is gone, never by its age.
class TableLock {
 public:
  explicit TableLock(const QString& table) : lock_(table + QStringLiteral(".lock")) {
    QDir().mkpath(QFileInfo(table).absolutePath());
    lock_.setStaleLockTime(0);
    locked_ = lock_.tryLock(kLockWaitMs);
  }
  bool locked() const { return locked_; }
  // Why it could not be taken.
  QString refusal(const QString& table) const {
    if (lock_.error() == QLockFile::LockFailedError)
      return LaminationStore::tr("铁心表正在另一个窗口里保存，请稍后再试 (the lamination table is being saved in another window; try again)");
    return QLatin1Char('"') + table + QStringLiteral(".lock\": cannot be made") +
           (lock_.error() == QLockFile::PermissionError ? QStringLiteral(": permission denied") : QString());
  }

 private:
  QLockFile lock_;
  bool locked_ = false;
};

}  // namespace

LaminationStore::LaminationStore(QString file) : file_(std::move(file)) {}

std::optional<QString> LaminationStore::load() {
  auto read = readLaminationsFile(file_);
  if (auto* rows = std::get_if<std::vector<UserCore>>(&read)) {
    rows_ = std::move(*rows);
    unreadable_.reset();
    return std::nullopt;
  }
  rows_.clear();
  unreadable_ = std::get<QString>(read);
  return unreadable_;
}

std::optional<std::vector<UserCore>> LaminationStore::refresh(UserCores ours) {
  auto read = readLaminationsFile(file_);
  if (auto* problem = std::get_if<QString>(&read)) {
    if (unreadable_) unreadable_ = *problem;
    return std::nullopt;
  }
  auto& theirs = std::get<std::vector<UserCore>>(read);
  CoreTableMerge merge = mergeCoreTables(base(), ours, theirs);
  if (!merge.conflicts.empty()) return std::nullopt;
  rows_ = std::move(theirs);
  unreadable_.reset();
  return std::move(merge.rows);
}

std::optional<LaminationStore::Refusal> LaminationStore::save(UserCores ours, const KeepOurs& keepOurs) {
  const TableLock lock(file_);
  if (!lock.locked())
    return Refusal{Refusal::Locked, lock.refusal(file_)};
  auto read = readLaminationsFile(file_);
  if (auto* problem = std::get_if<QString>(&read)) {
    unreadable_ = *problem;
    return Refusal{Refusal::Unreadable, *problem};
  }
  const std::vector<UserCore> theirs = sortedBySize(std::get<std::vector<UserCore>>(read));
  CoreTableMerge merge = mergeCoreTables(base(), ours, theirs);
  for (const CoreRowConflict& conflict : merge.conflicts)
    if (keepOurs && keepOurs(conflict)) eisheet::keepOurs(merge.rows, conflict);
  if (merge.rows == theirs) {  // nothing of this window's is missing from the file
    rows_ = theirs;
    unreadable_.reset();
    return std::nullopt;
  }
  return write(merge.rows);
}

std::optional<LaminationStore::Refusal> LaminationStore::replace(UserCores rows) {
  const TableLock lock(file_);
  if (!lock.locked())
    return Refusal{Refusal::Locked, lock.refusal(file_)};
  return write(sortedBySize(rows));
}

std::vector<UserCore> LaminationStore::base() const {
  // A file that was bad when this window read it: every row of the window is its own.
  return unreadable_ ? std::vector<UserCore>{} : rows_;
}

std::optional<LaminationStore::Refusal> LaminationStore::write(UserCores rows) {
  if (auto refused = checkCoreTableFile(rows)) return Refusal{Refusal::Refused, QString::fromStdString(refused->message)};
  const std::vector<UserCore> table(rows.begin(), rows.end());
  if (auto problem = writeLaminationsFile(file_, table)) return Refusal{Refusal::NotWritten, *problem};
  rows_ = table;
  unreadable_.reset();
  return std::nullopt;
}

}  // namespace eisheet
