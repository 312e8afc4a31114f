#pragma once
// The program as a desktop application: its name, version, organisation and desktop file name,
// the icon of its windows, and Qt's own texts (OK, Cancel, the file and print dialogs) in a
// language (installSheetLanguage() of src/locale installs them with the sheet's).

#include <QLocale>

class QApplication;
class QTranslator;

namespace eisheet {

// Name "eisheet", the project's version, the desktop file "org.eisheet.EiSheet" and the icon:
// the desktop theme's own, else the one built into the program.
void setUpIdentity(QApplication& app);

// Installs Qt's translations for `locale` (qtbase_*.qm from Qt's translations folder) on `app`.
// Returns the translator, owned by `app`, or nullptr when Qt has none for that language.
QTranslator* setUpTranslations(QApplication& app, const QLocale& locale);

}  // namespace eisheet
