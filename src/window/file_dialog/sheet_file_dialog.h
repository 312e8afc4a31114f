#pragma once
// Qt's own file dialog (not the desktop's) speaking the sheet's language throughout: Qt's texts
// come from its translations, installed with the sheet's language; the dates of the files,
// which Qt writes in the system's locale whatever the window speaks, are written here in the
// sheet's locale, in a column wide enough for them; so are the files' types in Chinese.

#include <QString>

class QFileDialog;

namespace eisheet {

// Call it on a dialog before exec(); it makes the dialog Qt's own.
void useSheetLanguage(QFileDialog& dialog);

// The folder of the file last chosen in a file dialog, from the settings (empty before any, or
// when it is gone), and remembering it.
QString lastFolderUsed();
void rememberFolderOf(const QString& chosenFile);

}  // namespace eisheet
