#pragma once
// The lamination table's file on disk, as the batch mode reads it (the window writes it with
// QSaveFile). Messages name the file.

#include <filesystem>

#include "user_tables/core_table_json.h"

namespace eisheet {

// Reads and parses the file; a missing, unreadable, oversized file or a folder is an error.
CoreTableOrError loadCoreTable(const std::filesystem::path& file);

}  // namespace eisheet
