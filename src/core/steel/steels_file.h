#pragma once
// The designer's own steel grades as a file: steels.json in the user's data folder, UTF-8 JSON
// of one object {"format": "eisheet steels", "version": 1, "grades": [grades]}, each grade in the
// form of the built-in figures, read as strictly as the lamination table (known keys only, no
// key twice, every refusal naming the grade and the field).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/steel/steel_grade.h"

namespace eisheet {

inline constexpr std::string_view kSteelsFormat = "eisheet steels";
inline constexpr int kSteelsVersion = 1;
inline constexpr std::string_view kSteelsFileName = "steels.json";
// Larger files are refused before they are parsed.
inline constexpr std::size_t kMaxSteelsBytes = std::size_t{1} << 20;

struct SteelsError {
  std::string message;  // one line, in English, naming the grade and the field
};

using SteelsOrError = std::variant<std::vector<SteelGrade>, SteelsError>;

// The grades of a file in its order, or what is wrong with it; one bad grade refuses the file.
SteelsOrError parseSteels(std::string_view bytes);

// The file's bytes: ordered JSON, two-space indents, whole numbers without a point, a final
// newline; the grades in the order given. What parseSteels reads back as `grades`.
std::string writeSteels(SteelGrades grades);

// Reads and parses the file (a regular file, opened without blocking); messages name the file.
SteelsOrError loadSteels(const std::filesystem::path& file);

}  // namespace eisheet
