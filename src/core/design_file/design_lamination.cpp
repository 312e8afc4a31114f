/*
 * Matches lamination rows to a design by their size: one function picks the row a design carries,
 * one compares that row with a table's, one puts it into the table.
 */
#include "core/design_file/design_lamination.h"

#include "core/calc/numbers.h"

namespace eisheet {

std::optional<UserCore> laminationRowFor(const DesignSheet& sheet, UserCores table) {
  double size = 0;
  // A built-in size gives nothing even when the table holds a row of that size.
  if (readNumber(sheet.text(Field::cboEI), size) != ReadStatus::Ok || isBuiltInSize(size)) return std::nullopt;
  const UserCore* row = findUserCore(table, size);
  return row ? std::optional<UserCore>(*row) : std::nullopt;
}

DesignRow compareDesignRow(const Design& design, UserCores table) {
  if (!design.lamination) return DesignRow::None;
  const UserCore* own = findUserCore(table, design.lamination->size);
  if (!own) return DesignRow::Missing;
  return sameDimensions(*own, *design.lamination) ? DesignRow::Same : DesignRow::Differs;
}

void putUserCore(std::vector<UserCore>& table, const UserCore& row) {
  // Sizes are compared exactly; a replaced row keeps its place in the table.
  for (UserCore& own : table)
    if (own.size == row.size) {
      own = row;
      return;
    }
  table.push_back(row);
}

}  // namespace eisheet
