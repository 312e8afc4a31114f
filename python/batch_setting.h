#pragma once
// What `eisheet --batch` takes from its surroundings, found here without Qt: today's long date
// in the sheet's language (Chinese, as the batch writes it without --lang) and the designer's
// own lamination table (where the window keeps it).

#include <ctime>
#include <filesystem>
#include <string>

namespace eisheet::python {

// "2027年1月2日星期六": the date as QLocale's long format of Chinese (China) writes it.
std::string chineseLongDate(const std::tm& date);
// Today, in local time.
std::string chineseLongDateToday();

// $XDG_DATA_HOME/eisheet/eisheet/laminations.json ($HOME/.local/share when XDG_DATA_HOME is not
// an absolute path), as QStandardPaths::AppDataLocation places it; empty without a home.
std::filesystem::path ownLaminationsFile();

}  // namespace eisheet::python
