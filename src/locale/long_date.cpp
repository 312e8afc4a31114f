/*
 * One overload formats through QLocale; the language ones reach it by way of sheetLocale(), which
 * fixes the country too.
 */
#include "locale/long_date.h"

namespace eisheet {

std::string longDate(const QLocale& locale, QDate date) {
  return locale.toString(date, QLocale::LongFormat).toStdString();
}

std::string longDate(Language language, QDate date) { return longDate(sheetLocale(language), date); }

std::string chineseLongDate(QDate date) { return longDate(Language::Chinese, date); }

}  // namespace eisheet
