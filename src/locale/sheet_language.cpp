/*
 * Keeps the application's translators and the current language in one static state.
 * installSheetLanguage() first clears that state through removeSheetLanguage(), then loads and
 * installs the new pair, so a failed load leaves Chinese in force. Chinese needs no translator for
 * the program's texts but one for Qt's, and English the reverse.
 */
#include "locale/sheet_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace eisheet {
namespace {

// Owns the translators, as installTranslator() does not take ownership; they must live for as long
// as they are installed.
struct Installed {
  std::unique_ptr<QTranslator> program;  // the sheet's texts
  std::unique_ptr<QTranslator> qt;       // Qt's own dialogs and buttons
  Language language = Language::Chinese;
};

Installed& installed() {
  static Installed state;
  return state;
}

// Qt's own texts in that language; English is Qt's source, so it needs none.
std::unique_ptr<QTranslator> qtTranslator(Language language) {
  if (language != Language::Chinese) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  // Without this file only Qt's own texts stay in English; installSheetLanguage() still succeeds.
  if (!translator->load(sheetLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  return translator;
}

}  // namespace

std::optional<Language> languageFromCode(QStringView code) {
  if (code == u"zh") return Language::Chinese;
  if (code == u"en") return Language::English;
  return std::nullopt;
}

QString languageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

Language languageForLocale(const QLocale& locale) {
  // Settled before the loop, so whatever UI languages the C locale lists have no say.
  if (locale.language() == QLocale::C) return Language::Chinese;
  // The order of the list decides: "fr-FR" then "en-US" gives English. A name without a dash makes
  // indexOf() return -1, for which left() keeps the whole name.
  for (const QString& name : locale.uiLanguages()) {
    // "en-US", "zh-Hans-CN": the language is the part before the first dash
    const QStringView code = QStringView(name).left(name.indexOf(QLatin1Char('-')));
    if (auto language = languageFromCode(code)) return *language;
  }
  return Language::Chinese;
}

QLocale sheetLocale(Language language) {
  return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                       : QLocale(QLocale::Chinese, QLocale::China);
}

std::unique_ptr<QTranslator> sheetTranslator(Language language) {
  if (language == Language::Chinese) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/eisheet_%1.qm").arg(languageCode(language)))) return nullptr;
  return translator;
}

bool installSheetLanguage(Language language) {
  removeSheetLanguage();
  Installed& state = installed();
  state.program = sheetTranslator(language);
  // A null translator is a failure only for a language other than Chinese, which has none by
  // design.
  if (language != Language::Chinese && !state.program) return false;
  state.qt = qtTranslator(language);
  state.language = language;
  // Qt asks the translator installed last first, so the program's texts take precedence over Qt's.
  if (state.qt) QCoreApplication::installTranslator(state.qt.get());
  if (state.program) QCoreApplication::installTranslator(state.program.get());
  return true;
}

void removeSheetLanguage() {
  Installed& state = installed();
  // Both are taken off the application before they are destroyed below.
  if (state.program) QCoreApplication::removeTranslator(state.program.get());
  if (state.qt) QCoreApplication::removeTranslator(state.qt.get());
  state.program.reset();
  state.qt.reset();
  state.language = Language::Chinese;
}

Language sheetLanguage() { return installed().language; }

}  // namespace eisheet
