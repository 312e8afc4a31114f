/*
 * Reads a lamination file whole, up to the size limit, and hands its bytes to parseCoreTable; a
 * read fault is passed on as the reader worded it, a parse error is wrapped with the file's path.
 */
#include "core/user_tables/core_table_io.h"

#include "core/file_access/file_reader.h"

namespace eisheet {

CoreTableOrError loadCoreTable(const std::filesystem::path& file) {
  auto bytes = readFileWhole(file, kMaxCoreTableBytes, "a lamination table");
  if (auto* fault = std::get_if<FileFault>(&bytes)) return CoreTableError{std::move(fault->message), std::move(fault->what)};
  CoreTableOrError parsed = parseCoreTable(std::get<std::string>(bytes));
  if (auto* error = std::get_if<CoreTableError>(&parsed))
    return coreTableError(within(MessageId::InFile, {file.string()}, std::move(error->what)));
  return parsed;
}

}  // namespace eisheet
