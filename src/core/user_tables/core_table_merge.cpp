/*
 * Merges two edited copies of a table by comparing each with their common base, one size at a
 * time. An absent row counts as a state like any other, so additions and deletions need no cases
 * of their own. The result starts as a copy of `theirs`, and put applies the changes to it.
 */
#include "core/user_tables/core_table_merge.h"

#include <algorithm>
#include <set>

namespace eisheet {
namespace {

std::optional<UserCore> rowOf(UserCores table, double size) {
  const UserCore* row = findUserCore(table, size);
  return row ? std::optional<UserCore>(*row) : std::nullopt;
}

// Puts `row` in place of the row of `size`, or removes that row when there is none.
void put(std::vector<UserCore>& rows, double size, const std::optional<UserCore>& row) {
  const auto at = std::find_if(rows.begin(), rows.end(), [size](const UserCore& r) { return r.size == size; });
  if (!row) {
    if (at != rows.end()) rows.erase(at);
  } else if (at != rows.end()) {
    *at = *row;
  } else {
    rows.push_back(*row);
  }
}

}  // namespace

CoreTableMerge mergeCoreTables(UserCores base, UserCores ours, UserCores theirs) {
  CoreTableMerge merge{std::vector<UserCore>(theirs.begin(), theirs.end()), {}};
  // Sizes found only in `theirs` are not visited, as their rows are already in the result.
  std::set<double> sizes;
  for (const UserCore& row : base) sizes.insert(row.size);
  for (const UserCore& row : ours) sizes.insert(row.size);
  for (double size : sizes) {
    const std::optional<UserCore> before = rowOf(base, size), mine = rowOf(ours, size), now = rowOf(theirs, size);
    if (mine == before || mine == now) continue;  // not changed here, or the file already has it
    if (now == before)
      put(merge.rows, size, mine);
    else
      merge.conflicts.push_back({size, mine, now});
  }
  // put appends new rows at the end, so the order is restored here.
  merge.rows = sortedBySize(merge.rows);
  return merge;
}

void keepOurs(std::vector<UserCore>& rows, const CoreRowConflict& conflict) {
  put(rows, conflict.size, conflict.ours);
  rows = sortedBySize(rows);
}

}  // namespace eisheet
