#pragma once
// The lamination table's file on disk, as the batch mode reads it (through the program's one
// reader, file_access/file_reader.h). Messages name the file.

#include <filesystem>

#include "core/user_tables/core_table_json.h"

namespace eisheet {

// Reads and parses the file; a missing, unreadable, oversized file, a folder, a FIFO or a device is an error.
CoreTableOrError loadCoreTable(const std::filesystem::path& file);

}  // namespace eisheet
