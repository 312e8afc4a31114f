#pragma once
// Design files on disk. Messages name the file.

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/design_file/design_file.h"

namespace eisheet {

// Reads and parses the file; a folder, a FIFO or device, an unreadable or oversized file is an
// error.
DesignOrError loadDesign(const std::filesystem::path& file);

// Writes the design to `file` whole or not at all (file_access/file_writer.h: a failed save
// leaves the earlier file as it was). Returns the error, or nothing when saved.
std::optional<DesignError> saveDesign(const std::filesystem::path& file, const Design& design);

// Any other file the program writes, the same way: `bytes` in place of `file`, or the error.
std::optional<DesignError> saveBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace eisheet
