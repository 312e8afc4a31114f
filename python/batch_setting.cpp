/*
 * Works out the date text and the lamination table's path from the local clock and the
 * environment, with nothing cached between calls.
 */
#include "batch_setting.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace eisheet::python {

std::string chineseLongDate(const std::tm& date) {
  static constexpr std::array<std::string_view, 7> kWeekdays = {"星期日", "星期一", "星期二", "星期三",
                                                                "星期四", "星期五", "星期六"};
  // tm_year counts from 1900 and tm_mon from 0, so 127, 0, 2 with tm_wday 6 gives 2027年1月2日星期六.
  return std::to_string(date.tm_year + 1900) + "年" + std::to_string(date.tm_mon + 1) + "月" +
         std::to_string(date.tm_mday) + "日" + std::string(kWeekdays.at(static_cast<std::size_t>(date.tm_wday)));
}

std::string chineseLongDateToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return chineseLongDate(local);
}

std::filesystem::path ownLaminationsFile() {
  std::filesystem::path data;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME falls through to HOME.
  if (xdg && std::filesystem::path(xdg).is_absolute()) {
    data = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    data = std::filesystem::path(home) / ".local/share";
  }
  return data / "eisheet" / "eisheet" / "laminations.json";
}

}  // namespace eisheet::python
