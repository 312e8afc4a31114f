#pragma once
// The batch mode's lamination table: the designer's own file (as the window reads it) or the
// one --laminations names, and the rows that loaded designs bring with them.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/design_file/design_file.h"

namespace eisheet {

// The rows of --laminations=FILE, or nothing after a usage error on `err`.
std::optional<std::vector<UserCore>> laminationsOption(const std::string& file, std::ostream& err);

// The rows of the designer's own file; none when there is no such file, or (said on `err`) when
// it cannot be taken.
std::vector<UserCore> ownLaminations(const std::filesystem::path& file, std::ostream& err);

// A loaded design's row joins the table; where the table's row of that size differs, the
// file's is used and `err` says so.
void takeDesignRow(const Design& design, const std::string& file, std::vector<UserCore>& table, std::ostream& err);

}  // namespace eisheet
