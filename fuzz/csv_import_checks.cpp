/*
 * Parses arbitrary bytes as a core table in CSV and reports the first property that fails. A
 * refusal must carry a message that is one non-empty line of valid UTF-8. Accepted rows must pass
 * checkCoreTable, then come back equal from both the CSV and the stored form. The steps run in
 * order, each relying on the ones before it.
 */
#include "csv_import_checks.h"

#include <vector>

#include "core/sheet/utf8.h"
#include "core/user_tables/core_table_csv.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet::fuzz {
namespace {

// taken tells whether the parser accepted the bytes, whichever property failed afterwards.
CsvImportOutcome broken(bool taken, std::string_view what, std::string_view detail) {
  return {taken, std::string(what) + "\n" + std::string(detail)};
}

}  // namespace

CsvImportOutcome checkCsvImport(std::string_view bytes) {
  const CoreTableOrError parsed = parseCoreCsv(bytes);
  if (const auto* error = std::get_if<CoreTableError>(&parsed)) {
    if (error->message.empty()) return broken(false, "an error without a message", bytes);
    if (error->message.find('\n') != std::string::npos)
      return broken(false, "a message of more than one line", error->message);
    if (firstInvalidUtf8(error->message)) return broken(false, "a message that is not UTF-8", error->message);
    return {};
  }
  const auto& rows = std::get<std::vector<UserCore>>(parsed);
  if (const auto problem = checkCoreTable(rows))
    return broken(true, "rows the table's checks refuse", problem->message);

  const std::string csv = writeCoreCsv(rows);
  const CoreTableOrError csvAgain = parseCoreCsv(csv);
  if (const auto* error = std::get_if<CoreTableError>(&csvAgain))
    return broken(true, "written CSV does not read", error->message);
  const auto& csvRows = std::get<std::vector<UserCore>>(csvAgain);
  if (csvRows != rows) return broken(true, "written CSV reads as other rows", csv);
  // Equal rows could still be written differently, so the second text is compared with the first
  // byte for byte.
  if (writeCoreCsv(csvRows) != csv) return broken(true, "writing CSV is not stable", csv);

  const std::string stored = writeCoreTable(rows);
  std::vector<UserCore> table;
  if (const auto error = readCoreTable(stored, table))
    return broken(true, "the stored table does not read", error->message);
  if (table != rows) return broken(true, "the stored table reads as another", stored);
  return {true, std::nullopt};
}

}  // namespace eisheet::fuzz
