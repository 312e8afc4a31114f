#pragma once
// The one reader of every file the program reads (design files, the lamination table, CSV
// imports): it never blocks on what is not a regular file and never takes more than a limit.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "core/file_access/file_fault.h"

namespace eisheet {

// The bytes of `file` when it is a regular file of at most `maxBytes` bytes; else the fault
// naming it: "cannot be read: ..." (fault.error = ENOENT for a missing file), "is a folder"
// (", not KIND" when `kind` is given, e.g. "a design file"), "is not a regular file" (a FIFO,
// a device, a socket: refused before it is opened, and opened without blocking), "larger than
// N KiB" (read one byte past the limit, so a file that grew since is caught too).
std::variant<std::string, FileFault> readFileWhole(const std::filesystem::path& file, std::size_t maxBytes,
                                                   std::string_view kind = {});

}  // namespace eisheet
