#pragma once
// The long date the sheet writes into txtRO and its printed lines: the long date of the sheet's
// language ("2026年12月22日星期二", "Tuesday, December 22, 2026") whatever the system's locale.

#include <QDate>
#include <QLocale>
#include <string>

#include "locale/sheet_language.h"

namespace eisheet {

std::string longDate(const QLocale& locale, QDate date);
std::string longDate(Language language, QDate date);
std::string chineseLongDate(QDate date);

}  // namespace eisheet
