/*
 * Supplies the batch's lamination table from an option's file or the designer's own, and merges in
 * the row a loaded design carries. A bad option file yields no value, while a bad own file is
 * reported and the batch goes on without it.
 */
#include "app/batch_laminations.h"

#include <ostream>
#include <system_error>

#include "core/design_file/design_lamination.h"
#include "core/sheet/message_text.h"
#include "core/user_tables/core_table_io.h"

namespace eisheet {

// An empty optional means failure, with the message already on err; a file that loads without rows
// still gives a table.
std::optional<std::vector<UserCore>> laminationsOption(const std::string& file, std::ostream& err) {
  if (file.empty()) {
    err << "eisheet: --laminations= needs a file name\n";
    return std::nullopt;
  }
  CoreTableOrError loaded = loadCoreTable(file);
  if (auto* error = std::get_if<CoreTableError>(&loaded)) {
    err << "eisheet: --laminations: " << escapedForMessage(error->message) << "\n";
    return std::nullopt;
  }
  return std::get<std::vector<UserCore>>(std::move(loaded));
}

std::vector<UserCore> ownLaminations(const std::filesystem::path& file, std::ostream& err) {
  std::error_code ec;
  // A missing file, or one whose existence cannot be determined, gives an empty table without a
  // message.
  if (file.empty() || !std::filesystem::exists(file, ec)) return {};
  CoreTableOrError loaded = loadCoreTable(file);
  if (auto* error = std::get_if<CoreTableError>(&loaded)) {
    err << "eisheet: the lamination table is not used: " << escapedForMessage(error->message) << "\n";
    return {};
  }
  return std::get<std::vector<UserCore>>(std::move(loaded));
}

void takeDesignRow(const Design& design, const std::string& file, std::vector<UserCore>& table, std::ostream& err) {
  const DesignRow meets = compareDesignRow(design, table);
  // Has to come before design.lamination is dereferenced: with None there may be no row to read,
  // and with Same the table already holds it.
  if (meets == DesignRow::None || meets == DesignRow::Same) return;
  if (meets == DesignRow::Differs)
    err << "eisheet: --load: \"" << escapedForMessage(file) << "\" carries its own row of the size "
        << shortestText(design.lamination->size) << ", which differs from the lamination table's; the file's is used\n";
  // Reached for a differing row after the message, and without one for any remaining result. The
  // caller's table is changed in place, so later steps that use it see the design's row.
  putUserCore(table, *design.lamination);
}

}  // namespace eisheet
