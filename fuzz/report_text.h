#pragma once
// Readable texts of sheets, errors and answers for the reports of the fuzz tools.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/errors.h"
#include "core/sheet/design_sheet.h"

namespace eisheet::fuzz {

// The text in double quotes, quotes, backslashes and control bytes escaped.
std::string quote(std::string_view text);
std::string answerText(const std::optional<std::string>& answer);  // "<cancel>" for nullopt
std::string errorText(const std::optional<CalcError>& error);      // "completed" for nullopt
std::string printerText(int printerTakes);                         // -1: never fails
// The texts that differ from a new sheet, one indented line each, then the options.
std::string sheetText(const DesignSheet& sheet);
// The fields and frames where a and b differ, one indented line each.
std::string diffText(const DesignSheet& a, const DesignSheet& b);
std::string linesText(const std::vector<std::string>& lines);

}  // namespace eisheet::fuzz
