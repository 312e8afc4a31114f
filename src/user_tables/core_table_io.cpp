/*
 * Reads a lamination table from disk: the path is examined first, then the bytes are read in one
 * go and handed to parseCoreTable(), and a fault from either stage is returned with the file's
 * name in front.
 */
#include "user_tables/core_table_io.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace eisheet {

CoreTableOrError loadCoreTable(const std::filesystem::path& file) {
  auto fault = [&file](const std::string& what) { return CoreTableError{'"' + file.string() + "\": " + what}; };
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) return fault("cannot be read: no such file");
  if (std::filesystem::is_directory(status)) return fault("is a folder, not a lamination table");
  if (!std::filesystem::is_regular_file(status)) return fault("is not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return fault("cannot be read");
  // One byte past the limit tells a file that is too large, even one that grew since.
  std::string bytes(kMaxCoreTableBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets eofbit and failbit, the normal case here, so only badbit
  // counts as a failure; gcount() then gives the real length.
  if (in.bad()) return fault("cannot be read");
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  CoreTableOrError parsed = parseCoreTable(bytes);
  if (auto* error = std::get_if<CoreTableError>(&parsed)) return fault(error->message);
  return parsed;
}

}  // namespace eisheet
