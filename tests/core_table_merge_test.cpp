// Two windows on one lamination table: this window's additions, changes and deletions applied to
// the file as the other window left it; a row both changed, each in its own way, is a conflict.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/user_tables/core_table_merge.h"

namespace eisheet {
namespace {

// A row told by its size and its note (the merge compares whole rows; a note is one change).
using Row = std::pair<double, const char*>;

std::vector<UserCore> table(std::initializer_list<Row> rows) {
  std::vector<UserCore> out;
  for (const auto& [size, note] : rows) {
    UserCore row;
    row.size = size;
    row.note = note;
    row.height = size * 0.8;
    out.push_back(row);
  }
  return out;
}

std::string shown(const std::vector<UserCore>& rows) {
  std::string text;
  for (const UserCore& row : rows) text += (text.empty() ? "" : " ") + shortestText(row.size) + row.note;
  return text;
}

std::optional<UserCore> rowOf(UserCores rows, double size) {
  const UserCore* row = findUserCore(rows, size);
  return row ? std::optional<UserCore>(*row) : std::nullopt;
}

struct MergeCase {
  const char* name;
  std::vector<UserCore> base, ours, theirs;
  const char* merged;      // the rows, conflicts left at the file's
  const char* conflicts;   // their sizes
  const char* keptOurs;    // the rows when every conflict keeps this window's
};

TEST(CoreTableMerge, EachWindowsChangesAreKept) {
  const MergeCase cases[] = {
      {"each window adds a row", table({{30, ""}}), table({{30, ""}, {22, ""}}), table({{30, ""}, {23, ""}}),
       "22 23 30", "", "22 23 30"},
      {"an unchanged table keeps the other's new row", table({{30, ""}}), table({{30, ""}}),
       table({{30, ""}, {23, ""}}), "23 30", "", "23 30"},
      {"the other's deletion stays", table({{30, ""}, {40, ""}}), table({{30, ""}, {40, ""}}), table({{30, ""}}), "30",
       "", "30"},
      {"this window's deletion", table({{30, ""}, {40, ""}}), table({{40, ""}}), table({{30, ""}, {40, ""}, {23, ""}}),
       "23 40", "", "23 40"},
      {"both deleted", table({{30, ""}}), table({}), table({}), "", "", ""},
      {"this window's change", table({{30, ""}}), table({{30, "a"}}), table({{30, ""}, {23, ""}}), "23 30a", "",
       "23 30a"},
      {"the same change on both sides", table({{30, ""}}), table({{30, "a"}}), table({{30, "a"}}), "30a", "", "30a"},
      {"changed on both sides", table({{30, ""}, {40, ""}}), table({{30, "a"}, {40, "a"}}),
       table({{30, "b"}, {40, ""}}), "30b 40a", "30", "30a 40a"},
      {"deleted here, changed there", table({{30, ""}}), table({}), table({{30, "b"}}), "30b", "30", ""},
      {"changed here, deleted there", table({{30, ""}}), table({{30, "a"}}), table({}), "", "30", "30a"},
      {"both added one size, each its own", table({}), table({{22, "a"}}), table({{22, "b"}}), "22b", "22", "22a"},
      {"a file emptied under a table never read", table({}), table({{22, ""}}), table({}), "22", "", "22"},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CoreTableMerge merge = mergeCoreTables(c.base, c.ours, c.theirs);
    EXPECT_EQ(shown(merge.rows), c.merged);
    std::string sizes;
    std::vector<UserCore> kept = merge.rows;
    for (const CoreRowConflict& conflict : merge.conflicts) {
      sizes += (sizes.empty() ? "" : " ") + shortestText(conflict.size);
      EXPECT_EQ(conflict.ours, rowOf(c.ours, conflict.size));
      EXPECT_EQ(conflict.theirs, rowOf(c.theirs, conflict.size));
      keepOurs(kept, conflict);
    }
    EXPECT_EQ(sizes, c.conflicts);
    EXPECT_EQ(shown(kept), c.keptOurs);
  }
}

}  // namespace
}  // namespace eisheet
