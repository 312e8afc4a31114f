#pragma once
// Whether a steel grade can be taken: its name, every number, the curves' shapes. A refusal is
// one line in English that names the grade and the field.

#include <optional>
#include <string>

#include "core/steel/steel_grade.h"

namespace eisheet {

inline constexpr std::size_t kMaxSteelNameLength = 40;  // characters (UTF-8 code points)

// What is wrong with `grade` on its own; nothing when it can be taken. Its name is checked
// against the built-in grades too.
std::optional<std::string> checkSteelGrade(const SteelGrade& grade);

// The first grade that cannot be taken, or a name that is there twice.
std::optional<std::string> checkSteelGrades(SteelGrades grades);

// "grade 2 (M400-50A)": `number` counts from 1; the name is left out when empty.
std::string gradeLabel(std::size_t number, const SteelGrade& grade);

}  // namespace eisheet
