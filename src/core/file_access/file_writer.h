#pragma once
// The one writer of every file the program writes (design files, the kept last sheet, PDFs,
// the lamination table, CSV exports): whole or not at all.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/file_access/file_fault.h"

namespace eisheet {

enum class MissingFolder { Refuse, Make };

// Writes `bytes` to `file` through a temporary file in the same folder, checking every write,
// the fsync and the close before it renames the temporary over the file; on any failure the
// earlier file stays as it was. A symbolic link is followed (its target is written, the link
// stays); an existing file keeps its permissions and owner, a new one gets the umask's. A
// read-only file, a folder and anything that is not a regular file (a device, a FIFO, a
// socket) are refused. With MissingFolder::Make the file's folder is made when missing.
// Returns the fault, naming `file` as given, or nothing when written.
std::optional<FileFault> writeFileWhole(const std::filesystem::path& file, std::string_view bytes,
                                        MissingFolder folder = MissingFolder::Refuse);

}  // namespace eisheet
