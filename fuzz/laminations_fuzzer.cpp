// libFuzzer entry for the lamination table's file: any bytes give a table or a one-line
// message; a refusal leaves the table in memory as it was; a table read, written and read again
// is the same table, written to the same bytes, every row of it one the checks take.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/sheet/utf8.h"
#include "core/user_tables/core_table_json.h"

namespace {

[[noreturn]] void broken(const char* what, std::string_view detail) {
  std::fprintf(stderr, "\n=== lamination table property broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

// The table in memory before the file is read: one row the file has to leave alone.
std::vector<eisheet::UserCore> tableBefore() {
  eisheet::UserCore row;
  row.size = 30, row.note = "before", row.height = 25, row.tongueWidth = 10, row.windowWidth = 5, row.windowHeight = 15;
  row.bobbins = {{{12, 10.2, 4.2, 13, 0}, {12, 10.2, 4.5, 14, 0}, {12, 10.2, 4.2, 7, 6}}};
  return {row};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const std::vector<eisheet::UserCore> before = tableBefore();
  std::vector<eisheet::UserCore> table = before;
  if (const auto error = eisheet::readCoreTable(bytes, table)) {
    if (table != before) broken("a refused file changed the table", bytes);
    if (error->message.empty()) broken("an error without a message", bytes);
    if (error->message.find('\n') != std::string::npos) broken("a message of more than one line", error->message);
    if (eisheet::firstInvalidUtf8(error->message)) broken("a message that is not UTF-8", error->message);
    return 0;
  }
  if (eisheet::checkCoreTable(table)) broken("a table with a row the checks refuse", bytes);
  const std::string written = eisheet::writeCoreTable(table);
  std::vector<eisheet::UserCore> reread;
  if (const auto error = eisheet::readCoreTable(written, reread)) broken("a written table does not read", error->message);
  if (reread != table) broken("a written table reads as another", written);
  if (eisheet::writeCoreTable(reread) != written) broken("writing is not stable", written);
  return 0;
}
