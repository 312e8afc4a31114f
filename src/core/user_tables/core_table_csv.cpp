/*
 * Writes lamination rows as CSV and reads them back. Reading goes through stages that each rely on
 * the one before: size and UTF-8 checks on the raw bytes, splitRecords for the quoting, a header
 * pass that maps fields to columns, then one pass over the data records. Each row's cells go
 * through cellNumber and the finished row through checkCoreRow before it is compared with the rows
 * already taken. The first fault ends the reading, so a result never holds part of a table. Both
 * directions walk userCoreFields(), which supplies the column names.
 */
#include "core/user_tables/core_table_csv.h"

#include <algorithm>
#include <optional>

#include "core/calc/numbers.h"
#include "core/sheet/message_text.h"
#include "core/sheet/utf8.h"

namespace eisheet {
namespace {

struct Record {
  std::size_t line;  // where it starts, from 1
  std::vector<std::string> fields;
};

// Quotes the text if it is empty or holds a comma, a quote or a line break, and doubles the quotes
// inside: 5" core becomes "5"" core". splitRecords undoes this.
std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos && !text.empty()) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Splits the text into records; a quote left open is an error naming its line.
std::optional<Message> splitRecords(std::string_view text, std::vector<Record>& records) {
  std::size_t line = 1, i = 0;
  while (i < text.size()) {
    Record record{line, {}};
    std::string field;
    bool endOfRecord = false;
    while (!endOfRecord) {
      field.clear();
      if (i < text.size() && text[i] == '"') {
        // Kept because `line` moves on with line breaks inside the quotes, while the error for an
        // open quote should name the line where it began.
        const std::size_t opened = line;
        ++i;
        for (;;) {
          if (i >= text.size()) return message(MessageId::QuoteNotClosed, {std::to_string(opened)});
          if (text[i] == '"') {
            // A doubled quote stands for one quote in the field; a single one closes it.
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++line;
          field += text[i++];
        }
        // After the closing quote only a comma, a line end or the end of the text may follow, so
        // "a"b is refused.
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
          return message(MessageId::TextAfterQuote, {std::to_string(line)});
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') field += text[i++];
      }
      record.fields.push_back(field);
      // A comma promises another field even at the end of the text: `1,` gives two fields, the
      // second empty.
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      // Takes CRLF as one line end, and also LF or CR alone, so `line` goes up by one for each of
      // them.
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
      ++line;
      endOfRecord = true;
    }
    // A line with nothing on it parses as one empty field. It is dropped here, but `line` has
    // already counted it, so later messages still match the file.
    const bool blank = record.fields.size() == 1 && record.fields.front().empty();
    if (!blank) records.push_back(std::move(record));
  }
  return std::nullopt;
}

std::string quotedText(std::string_view text) { return '"' + escapedForMessage(text) + '"'; }

// The number of a cell, or what is wrong with it.
std::optional<Message> cellNumber(const std::string& cell, double& value) {
  switch (readNumber(cell, value)) {
    case ReadStatus::Ok: return std::nullopt;
    case ReadStatus::OutOfRange: return message(MessageId::CellBeyondRange, {quotedText(cell)});
    case ReadStatus::NotANumber: break;
  }
  // From here on the cell is known to be no number, and the rest only picks the most helpful
  // message.
  if (cell.find_first_not_of(" \t") == std::string::npos) return message(MessageId::CellEmpty);
  std::string pointed = cell;
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  double ignored = 0;
  // The comma is blamed only if the cell reads as a number once it is a point, as "0,5" does
  // through 0.5. Such a cell must have been quoted, since a bare comma would have split it. The
  // result goes to `ignored`, as the cell is refused either way.
  if (cell.find(',') != std::string::npos && readNumber(pointed, ignored) == ReadStatus::Ok)
    return message(MessageId::DecimalComma, {quotedText(cell), quotedText(pointed)});
  return message(MessageId::IsNotANumber, {quotedText(cell)});
}

}  // namespace

std::string writeCoreCsv(UserCores rows) {
  std::string csv = "size,note";
  // The header and the rows below must skip "size" and walk the fields in the same way, or the
  // values would land under the wrong names.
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
  auto fault = [](MessageId id, std::vector<std::string> args = {}) { return coreTableError(message(id, std::move(args))); };
  if (bytes.size() > kMaxCoreTableBytes) return fault(MessageId::LargerThanKiB, {std::to_string(kMaxCoreTableBytes / 1024)});
  if (const auto bad = firstInvalidUtf8(bytes)) return fault(MessageId::NotUtf8, {std::to_string(*bad)});
  // Dropped after the UTF-8 check, so that a reported byte position still counts from the start of
  // the file. Left in, the mark would become part of the first column's name.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);

  std::vector<Record> records;
  if (auto problem = splitRecords(bytes, records)) return coreTableError(std::move(*problem));
  if (records.empty()) return fault(MessageId::NoHeaderLine);

  // The column of each field; -1 when the header leaves it out.
  const auto fields = userCoreFields();
  std::vector<int> columnOf(fields.size(), -1);
  int noteColumn = -1;
  const Record& header = records.front();
  for (std::size_t c = 0; c < header.fields.size(); ++c) {
    std::string name = header.fields[c];
    // For a name of blanks alone the search gives npos, which erases the whole name; the next line
    // then adds 1 to npos, gets 0 and erases nothing more.
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    // Points at the slot for this column, either the note's or a field's. As both start at -1, one
    // test below finds a name that appears twice.
    int* column = name == "note" ? &noteColumn : nullptr;
    for (std::size_t f = 0; f < fields.size() && !column; ++f)
      if (fields[f].name == name) column = &columnOf[f];
    if (!column) {
      // One single column with a semicolon in its name means the whole header was separated by
      // semicolons, which deserves a clearer message than an unknown column.
      if (header.fields.size() == 1 && name.find(';') != std::string::npos)
        return fault(MessageId::SemicolonColumns);
      return fault(MessageId::UnknownColumn, {quotedText(name)});
    }
    if (*column >= 0) return fault(MessageId::ColumnTwice, {quotedText(name)});
    *column = static_cast<int>(c);
  }
  for (std::size_t f = 0; f < fields.size(); ++f)
    if (columnOf[f] < 0) return fault(MessageId::ColumnMissing, {quotedText(fields[f].name)});

  std::vector<UserCore> rows;
  std::vector<std::size_t> lines;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    const std::string line = std::to_string(record.line);
    auto onLine = [&](MessageId id, std::vector<std::string> args, Message cause) {
      Message what = within(id, std::move(args), std::move(cause));
      what.row = rows.size() + 1;
      return coreTableError(std::move(what));
    };
    // Must come before any cell is fetched, because the column indexes are only known to fit a
    // record as long as the header.
    if (record.fields.size() != header.fields.size())
      return onLine(MessageId::InLine, {line},
                    message(MessageId::FieldCount, {std::to_string(record.fields.size()), std::to_string(header.fields.size())}));
    UserCore row;
    if (noteColumn >= 0) row.note = record.fields[static_cast<std::size_t>(noteColumn)];
    for (std::size_t f = 0; f < fields.size(); ++f)
      if (auto problem = cellNumber(record.fields[static_cast<std::size_t>(columnOf[f])], fields[f].of(row))) {
        problem->field = fields[f].name;
        return onLine(MessageId::InLineColumn, {line, quotedText(fields[f].name)}, std::move(*problem));
      }
    const std::vector<std::string> sized = {line, shortestText(row.size)};
    if (auto problem = checkCoreRow(row)) return onLine(MessageId::InLineOfSize, sized, std::move(*problem));
    // `lines` grows in step with `rows`, so lines[k] is the line where the earlier row of this
    // size starts.
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (rows[k].size == row.size) {
        Message twice = message(MessageId::SizeAlsoLine, {shortestText(row.size), std::to_string(lines[k])});
        twice.field = "size";
        return onLine(MessageId::InLineOfSize, sized, std::move(twice));
      }
    rows.push_back(std::move(row));
    lines.push_back(record.line);
  }
  return rows;
}

}  // namespace eisheet
