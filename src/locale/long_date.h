#pragma once
// The long date the sheet writes into txtRO and its printed lines. The sheet is a Chinese
// document, so its date is the Chinese long date ("2026年12月22日星期二") whatever the
// system's locale; longDate() takes the locale for when the sheet's language can be chosen.

#include <QDate>
#include <QLocale>
#include <string>

namespace eisheet {

std::string longDate(const QLocale& locale, QDate date);
std::string chineseLongDate(QDate date);

}  // namespace eisheet
