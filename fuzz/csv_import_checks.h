#pragma once
// What the lamination table's CSV import must keep for any bytes: rows or a one-line UTF-8
// message; rows taken pass the table's checks, written as CSV they read back as the same rows
// (written to the same bytes), and stored as laminations.json they read back as the same table.

#include <optional>
#include <string>
#include <string_view>

namespace eisheet::fuzz {

struct CsvImportOutcome {
  bool taken = false;                  // the import gave rows
  std::optional<std::string> broken;   // the property broken, then the bytes or message that show it
};

CsvImportOutcome checkCsvImport(std::string_view bytes);

}  // namespace eisheet::fuzz
