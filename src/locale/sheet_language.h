#pragma once
// The language of the sheet's texts. Chinese is the source language, written in the program
// itself; English comes from translations/eisheet_en.ts, built into the program as a Qt
// resource. Installing a language also installs Qt's own texts (OK, Cancel, the dialogs) in it.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

class QTranslator;

namespace eisheet {

enum class Language { Chinese, English };

// "zh" and "en", as --lang and the settings write them.
std::optional<Language> languageFromCode(QStringView code);
QString languageCode(Language language);

// The sheet's language for a system locale: the first of its UI languages the program has,
// Chinese when it has none of them (a C or POSIX locale included).
Language languageForLocale(const QLocale& locale);

// The locale whose long date the sheet writes in that language.
QLocale sheetLocale(Language language);

// The program's translator for `language`, not installed; nullptr for Chinese, the source.
std::unique_ptr<QTranslator> sheetTranslator(Language language);

// Replaces the translators an earlier call installed on the application by those of `language` and
// makes it sheetLanguage(). False when the translation cannot be loaded (the sheet stays in
// Chinese then). Qt sends every widget a LanguageChange event.
bool installSheetLanguage(Language language);
// Removes them again: Chinese, without Qt's translations (for the tests).
void removeSheetLanguage();

// The language installed last; Chinese before any.
Language sheetLanguage();

}  // namespace eisheet
