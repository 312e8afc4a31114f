#pragma once
// Two windows on one lamination table: what this window did to the table since it read it
// (rows added, changed, deleted; a row is known by its size) applied to the table as its file
// holds it now, so that neither window loses the other's rows. A row that both changed, each in
// its own way, is left for the user to settle.

#include <optional>
#include <vector>

#include "core/user_tables/core_table.h"

namespace eisheet {

struct CoreRowConflict {
  double size = 0;
  std::optional<UserCore> ours;    // this window's row; nothing: this window deleted it
  std::optional<UserCore> theirs;  // the file's row; nothing: the file no longer has it
};

struct CoreTableMerge {
  std::vector<UserCore> rows;  // the file's rows with this window's changes, by size; a conflict keeps the file's
  std::vector<CoreRowConflict> conflicts;  // by size
};

// `base`: the table as this window last read or wrote it; `ours`: the window's rows now;
// `theirs`: the file's rows now.
CoreTableMerge mergeCoreTables(UserCores base, UserCores ours, UserCores theirs);

// Settles a conflict in `rows` (a merge's) for this window's side of it.
void keepOurs(std::vector<UserCore>& rows, const CoreRowConflict& conflict);

}  // namespace eisheet
