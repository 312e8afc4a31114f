#pragma once
// `eisheet --fields`: every control of the sheet that a batch step names, one a line: its control
// name, its role, its unit and its caption in English and in Chinese.

#include <functional>
#include <string>

namespace eisheet {

// `english` gives the English translation of an engine text (context, Chinese source), as UTF-8,
// or an empty text when it has none.
using TranslateToEnglish = std::function<std::string(const char* context, const char* source)>;
std::string fieldList(const TranslateToEnglish& english);

}  // namespace eisheet
