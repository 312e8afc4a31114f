#pragma once
// The designer's lamination table as a window keeps it: the rows as its file held them when the
// window last read or wrote it. A change is saved under the table's lock file (QLockFile, beside
// the table) by reading the file again and applying this window's own additions, changes and
// deletions to it, so that two windows never lose each other's rows; a row both changed is the
// user's to settle. A file that cannot be read is never written but by the user's own choice,
// and no table is written that the reader would refuse.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/user_tables/core_table_merge.h"

namespace eisheet {

class LaminationStore {
  Q_DECLARE_TR_FUNCTIONS(eisheet::LaminationStore)

 public:
  explicit LaminationStore(QString file = {});

  const QString& file() const { return file_; }
  // Reads the file (none is an empty table); why it cannot be taken, its rows then none.
  std::optional<QString> load();
  const std::vector<UserCore>& rows() const { return rows_; }

  // This window's rows carried onto the file as it is now (one that could not be read may have
  // been mended), where no row needs a question: the rows to show (rows() is then the file's);
  // nothing when the file cannot be read or a row was changed on both sides.
  std::optional<std::vector<UserCore>> refresh(UserCores ours);

  struct Refusal {
    enum Kind { Unreadable, Refused, Locked, NotWritten } kind;
    QString message;
  };
  // Whether the row of a conflict is to be this window's (else the file's).
  using KeepOurs = std::function<bool(const CoreRowConflict&)>;
  // Applies the changes from rows() to `ours` to the file, asking `keepOurs` for each row changed
  // on both sides; writes the table when it differs from the file. rows() is then the file's.
  std::optional<Refusal> save(UserCores ours, const KeepOurs& keepOurs);
  // Writes `rows` over whatever the file holds: the user's explicit choice.
  std::optional<Refusal> replace(UserCores rows);

 private:
  std::optional<Refusal> write(UserCores rows);
  std::vector<UserCore> base() const;  // what this window's changes are changes of

  QString file_;
  std::vector<UserCore> rows_;
  std::optional<QString> unreadable_;
};

}  // namespace eisheet
