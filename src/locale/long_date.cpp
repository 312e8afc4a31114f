#include "locale/long_date.h"

namespace eisheet {

std::string longDate(const QLocale& locale, QDate date) {
  return locale.toString(date, QLocale::LongFormat).toStdString();
}

std::string chineseLongDate(QDate date) { return longDate(QLocale(QLocale::Chinese, QLocale::China), date); }

}  // namespace eisheet
