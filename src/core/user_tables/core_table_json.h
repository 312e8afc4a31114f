#pragma once
// The designer's lamination table as a file: laminations.json in the user's data folder, UTF-8
// JSON of one object {"format": "eisheet laminations", "version": 1, "laminations": [rows]},
// read as strictly as a design file. A design file carries the row of its size in the same form.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/user_tables/core_table.h"

namespace eisheet {

inline constexpr std::string_view kCoreTableFormat = "eisheet laminations";
inline constexpr int kCoreTableVersion = 1;
inline constexpr std::string_view kCoreTableFileName = "laminations.json";
// Larger files are refused before they are parsed.
inline constexpr std::size_t kMaxCoreTableBytes = std::size_t{1} << 20;

using CoreTableOrError = std::variant<std::vector<UserCore>, CoreTableError>;

// The file's bytes: ordered JSON, two-space indents, whole numbers without a point, a final
// newline; the rows in the order given.
std::string writeCoreTable(UserCores rows);

// The rows of a file in its order, or what is wrong with it; one bad row refuses the whole file.
CoreTableOrError parseCoreTable(std::string_view bytes);

// What the reader would refuse in the file these rows make (the same checks: its size limit,
// every row's); nothing when the file they make would be read back whole. A table is saved only
// when it passes, so that the next start reads what was saved.
std::optional<CoreTableError> checkCoreTableFile(UserCores rows);

// Replaces `table` by the file's rows, or leaves it as it was and says why.
std::optional<CoreTableError> readCoreTable(std::string_view bytes, std::vector<UserCore>& table);

// One row as a JSON object: "size", "note", the lamination, "bobbins" by shape.
nlohmann::ordered_json coreRowJson(const UserCore& row);
// Reads a row object into `row`; what is wrong with it names the field. The row's checks
// (checkCoreRow) are the caller's.
std::optional<Message> readCoreRow(const nlohmann::ordered_json& object, UserCore& row);

}  // namespace eisheet
