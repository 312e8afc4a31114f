#pragma once
// The designer's rows as CSV, for a spreadsheet: a header of the field names (size, note, height,
// … DoubleSection.secondSectionLength), then one line per row.

#include <string>
#include <string_view>

#include "core/user_tables/core_table_json.h"

namespace eisheet {

// Comma-separated, the note quoted, numbers in their shortest exact text, "\n" line ends.
std::string writeCoreCsv(UserCores rows);

// The rows of a spreadsheet's CSV: the columns in any order, each once (note may be left out),
// fields quoted or not, LF or CRLF line ends, a UTF-8 byte order mark skipped, blank lines
// ignored. Numbers are written with a decimal point; a decimal comma is refused with a message.
// Each row is checked as a row of the table; messages name the line and the column.
CoreTableOrError parseCoreCsv(std::string_view bytes);

}  // namespace eisheet
