/*
 * Converts core rows to CSV text and back. Reading goes in stages: the bytes are checked for size
 * and encoding, splitRecords() cuts them into cells with their line numbers, the header maps
 * columns to fields, and then the data records become rows one at a time. The first fault ends the
 * parse with a message, and no partial list is returned. Both directions take the field names from
 * userCoreFields(), so a new field there changes the format.
 */
#include "user_tables/core_table_csv.h"

#include <algorithm>
#include <optional>

#include "calc/numbers.h"
#include "sheet/message_text.h"
#include "sheet/utf8.h"

namespace eisheet {
namespace {

struct Record {
  std::size_t line;  // where it starts, from 1
  std::vector<std::string> fields;
};

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos && !text.empty()) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside the text is doubled, so a"b is written as "a""b", which splitRecords() turns
    // back.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Splits the text into records; a quote left open is an error naming its line.
std::optional<std::string> splitRecords(std::string_view text, std::vector<Record>& records) {
  std::size_t line = 1, i = 0;
  while (i < text.size()) {
    Record record{line, {}};
    std::string field;
    bool endOfRecord = false;
    // The end of the text is not tested here, so that a comma at the very end still yields its
    // last, empty cell: "a," gives two fields.
    while (!endOfRecord) {
      field.clear();
      if (i < text.size() && text[i] == '"') {
        const std::size_t opened = line;
        ++i;
        for (;;) {
          if (i >= text.size()) return "line " + std::to_string(opened) + ": a quote is not closed";
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          // Line breaks inside quotes belong to the cell but still advance the count, so later
          // messages name the right line.
          if (text[i] == '\n') ++line;
          field += text[i++];
        }
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
          return "line " + std::to_string(line) + ": text after a closing quote";
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') field += text[i++];
      }
      record.fields.push_back(field);
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      // Both halves of the line end are optional, which accepts CRLF, LF and a lone CR alike, and
      // also the end of the text.
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
      ++line;
      endOfRecord = true;
    }
    // A line holding just a pair of quotes counts as blank too; one of commas alone has several
    // fields and is kept.
    const bool blank = record.fields.size() == 1 && record.fields.front().empty();
    if (!blank) records.push_back(std::move(record));
  }
  return std::nullopt;
}

std::string quotedText(std::string_view text) { return '"' + escapedForMessage(text) + '"'; }

// The number of a cell, or what is wrong with it.
std::optional<std::string> cellNumber(const std::string& cell, double& value) {
  switch (readNumber(cell, value)) {
    case ReadStatus::Ok: return std::nullopt;
    case ReadStatus::OutOfRange: return quotedText(cell) + " is beyond range";
    case ReadStatus::NotANumber: break;
  }
  if (cell.find_first_not_of(" \t") == std::string::npos) return std::string("is empty");
  std::string pointed = cell;
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  double ignored = 0;
  // An unquoted 10,3 has already been split into two cells, so this catches the quoted form:
  // "10,3" becomes 10.3 and the message proposes it. Text that is no number even with points gets
  // the plain message.
  if (cell.find(',') != std::string::npos && readNumber(pointed, ignored) == ReadStatus::Ok)
    return quotedText(cell) + " has a decimal comma; write " + quotedText(pointed);
  return quotedText(cell) + " is not a number";
}

}  // namespace

std::string writeCoreCsv(UserCores rows) {
  std::string csv = "size,note";
  for (const UserCoreField& field : userCoreFields())
    if (field.name != "size") csv += ',' + std::string(field.name);
  csv += '\n';
  for (const UserCore& row : rows) {
    csv += shortestText(row.size) + ',' + csvField(row.note);
    for (const UserCoreField& field : userCoreFields())
      if (field.name != "size") csv += ',' + shortestText(field.of(row));
    csv += '\n';
  }
  return csv;
}

CoreTableOrError parseCoreCsv(std::string_view bytes) {
  auto fault = [](std::string message) { return CoreTableError{std::move(message)}; };
  if (bytes.size() > kMaxCoreTableBytes)
    return fault("larger than " + std::to_string(kMaxCoreTableBytes / 1024) + " KiB");
  // Checked before the byte order mark is dropped, so the reported position counts from the start
  // of the given bytes.
  if (const auto bad = firstInvalidUtf8(bytes)) return fault("not UTF-8 (byte " + std::to_string(*bad) + ")");
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);

  std::vector<Record> records;
  if (auto problem = splitRecords(bytes, records)) return fault(*problem);
  if (records.empty()) return fault("no header line");

  // The column of each field; -1 when the header leaves it out.
  const auto fields = userCoreFields();
  std::vector<int> columnOf(fields.size(), -1);
  int noteColumn = -1;
  const Record& header = records.front();
  for (std::size_t c = 0; c < header.fields.size(); ++c) {
    std::string name = header.fields[c];
    // For a blank name both searches return npos: the first erase empties the string, and npos + 1
    // wraps to 0 for the second, which then has nothing to remove.
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    int* column = name == "note" ? &noteColumn : nullptr;
    for (std::size_t f = 0; f < fields.size() && !column; ++f)
      if (fields[f].name == name) column = &columnOf[f];
    if (!column) {
      if (header.fields.size() == 1 && name.find(';') != std::string::npos)
        return fault("line 1: the columns are separated by semicolons; export the table with commas");
      return fault("line 1: unknown column " + quotedText(name));
    }
    // The value -1 doubles as "not seen yet", so a column already set means a repeated name.
    if (*column >= 0) return fault("line 1: column " + quotedText(name) + " is there twice");
    *column = static_cast<int>(c);
  }
  for (std::size_t f = 0; f < fields.size(); ++f)
    if (columnOf[f] < 0) return fault("line 1: column " + quotedText(fields[f].name) + " is missing");

  std::vector<UserCore> rows;
  std::vector<std::size_t> lines;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    const std::string at = "line " + std::to_string(record.line);
    // Equal counts keep the column indexes used below within the record, as they come from the
    // header.
    if (record.fields.size() != header.fields.size())
      return fault(at + ": " + std::to_string(record.fields.size()) + " fields, the header has " +
                   std::to_string(header.fields.size()));
    UserCore row;
    if (noteColumn >= 0) row.note = record.fields[static_cast<std::size_t>(noteColumn)];
    for (std::size_t f = 0; f < fields.size(); ++f)
      if (auto problem = cellNumber(record.fields[static_cast<std::size_t>(columnOf[f])], fields[f].of(row)))
        return fault(at + ", column " + quotedText(fields[f].name) + ": " + *problem);
    const std::string label = at + " (size " + shortestText(row.size) + ")";
    if (auto problem = checkCoreRow(row)) return fault(label + ": " + *problem);
    // checkCoreTable() would name row numbers; blank lines and breaks inside notes make these
    // differ from line numbers, so the search is done here, with `lines` kept in step with `rows`.
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (rows[k].size == row.size)
        return fault(label + ": \"size\" " + shortestText(row.size) + " is also on line " + std::to_string(lines[k]));
    rows.push_back(std::move(row));
    lines.push_back(record.line);
  }
  return rows;
}

}  // namespace eisheet
