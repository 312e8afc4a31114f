/*
 * Checks what a path points at, reads the file into memory up to a bound and hands the bytes to
 * parseCoreTable. Each failure, the parser's own included, goes through the fault lambda, which
 * wraps the message with the file's name, so a caller needs to add nothing.
 */
#include "user_tables/core_table_io.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace eisheet {

CoreTableOrError loadCoreTable(const std::filesystem::path& file) {
  auto fault = [&file](Message what) { return coreTableError(within(MessageId::InFile, {file.string()}, std::move(what))); };
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) return fault(message(MessageId::CannotBeRead, {"no such file"}));
  if (std::filesystem::is_directory(status)) return fault(message(MessageId::FolderNotKind, {"a lamination table"}));
  if (!std::filesystem::is_regular_file(status)) return fault(message(MessageId::NotRegularFile));
  std::ifstream in(file, std::ios::binary);
  if (!in) return fault(message(MessageId::CannotBeReadPlain));
  // One byte past the limit tells a file that is too large, even one that grew since.
  std::string bytes(kMaxCoreTableBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets eofbit and failbit, not badbit, so testing the stream
  // itself here would refuse every file within the limit. gcount() then gives the true length, 0
  // for an empty file.
  if (in.bad()) return fault(message(MessageId::CannotBeReadPlain));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  CoreTableOrError parsed = parseCoreTable(bytes);
  if (auto* error = std::get_if<CoreTableError>(&parsed)) return fault(std::move(error->what));
  return parsed;
}

}  // namespace eisheet
