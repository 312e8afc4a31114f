#pragma once
// Recovery copies: the changed sheet of a window still open, written into the data folder's
// "recovery" folder while the window lives, so that a process killed or ended by a signal or
// the session leaves its work behind; the next start offers it back. Each copy is
// <id>.eisheet, with <id>.source naming the design file it was changed from (none for a sheet
// never saved), and <id>.lock, a QLockFile its window holds: a copy whose lock is free or whose
// process is gone was left behind.

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "core/design_file/design_file.h"

namespace eisheet {

class RecoveryCopy {
 public:
  explicit RecoveryCopy(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}
  ~RecoveryCopy();  // the lock is given up; a copy written stays behind
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // Writes the copy of `design`, changed from `sourceFile` (empty for a sheet never saved).
  // Returns why it could not be written, empty when it was.
  QString write(const Design& design, const QString& sourceFile);
  // The sheet was saved, or its window closed: the copy goes.
  void remove();
  bool written() const { return !id_.isEmpty(); }
  QString file() const;

 private:
  QString path(const char* suffix) const;
  QString dataFolder_;
  QString id_;
  QString writtenSource_;
  std::unique_ptr<QLockFile> lock_;
};

// A copy left behind, locked for this process until it is dropped.
struct LeftCopy {
  QString file;
  QString source;  // the design file it belongs to, empty for a sheet never saved
  QDateTime time;  // when it was last written
  Design design;
  std::shared_ptr<QLockFile> lock;
};

// The copies in `dataFolder`/recovery whose windows are gone, newest first; one that cannot be
// read is left where it is.
std::vector<LeftCopy> leftCopies(const QString& dataFolder);
// Removes the copy and its files.
void discardCopy(const LeftCopy& copy);

}  // namespace eisheet
