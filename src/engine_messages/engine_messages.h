#pragma once
// The engine's messages in the sheet's language. The engine words its messages in English (the
// batch mode prints them and scripts match them); the window and the --pdf run show them in the
// language of the run, through a table of the forms the messages take. The parts that vary (a
// file's name, a field's text, a number) stay as they are; a message of no known form stays as
// the engine wrote it.

#include <QString>
#include <functional>

namespace eisheet {

// A stopped run's message ("txtH holds "abc", which is not a number"); `nameField` turns the
// control name the message starts with into the name shown ("铁心迭厚 (txtH)").
QString calcMessageText(const QString& message, const std::function<QString(const QString&)>& nameField = {});

// A design file's fault ("\"a.eisheet\": cannot be read: No such file or directory"). In a
// Chinese sheet the engine's own words follow in parentheses, as the kind of a stopped run's
// does: they are what the batch mode prints.
QString designMessageText(const QString& message);

// The system's words for a failed file operation, as strerror() gives them in the C locale.
QString systemErrorText(const QString& words);

// Why a file cannot be written or read, as the program's file access words it (FileFault's
// cause: the system's words, "it is read-only", "it is not a regular file" ...).
QString fileCauseText(const QString& cause);

}  // namespace eisheet
