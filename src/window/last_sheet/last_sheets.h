#pragma once
// The last sheets: the sheets windows held when they ended (or were replaced) without ever being
// saved to a file, the newest kKeptSheetCount of them, each in a design file of its own named by
// the time it was kept, so that two windows ending together keep both.

#include <QDateTime>
#include <QString>
#include <vector>

#include "core/design_file/design_file.h"

namespace eisheet {

inline constexpr int kKeptSheetCount = 10;

struct KeptSheet {
  QString file;
  QDateTime time;  // when it was kept
};

class LastSheets {
 public:
  // The sheets lie in `dataFolder`/last-sheets; the single last-sheet.eisheet that earlier
  // versions kept in `dataFolder` itself is one of them until ten newer ones push it out.
  explicit LastSheets(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

  QString folder() const;
  // Newest first, at most kKeptSheetCount.
  std::vector<KeptSheet> list() const;
  // Keeps `design` as the newest; an older copy of the very same sheet goes, and so do those
  // beyond the newest kKeptSheetCount. Returns why it could not be kept, empty when it was.
  QString keep(const Design& design) const;

 private:
  QString dataFolder_;
};

}  // namespace eisheet
