#pragma once
// The engine's messages in the sheet's language. The engine words its messages in English (the
// batch mode prints them and scripts match them); the window and the --pdf run show them in the
// language of the run, by the message's id. The parts that vary (a file's name, a field's text,
// a number) stay as they are; a message the sheet's language has no words for stays as the
// engine wrote it.

#include <QString>
#include <functional>

#include "core/sheet/message.h"

namespace eisheet {

// A stopped run's message ("txtH holds "abc", which is not a number") in the sheet's language,
// each argument as `shown` gives it and the control name the message names as `nameField` gives
// it ("铁心迭厚 (txtH)"); empty when the sheet's language has no words for it.
QString calcMessageText(const Message& what, const std::function<QString(const QString&)>& shown = {},
                        const std::function<QString(const QString&)>& nameField = {});

// A design file's fault ("\"a.eisheet\": cannot be read: No such file or directory"). In a
// Chinese sheet the engine's own words follow in parentheses, as the kind of a stopped run's
// does: they are what the batch mode prints.
QString designMessageText(const Message& what);

// The system's words for a failed file operation by its error number; `words` (strerror()'s in
// the C locale) where the sheet's language has none of its own.
QString systemErrorText(int error, const QString& words);
// Why a file cannot be written or read (a FileFault's message): the system's words, "it is
// read-only", "it is not a regular file" … in the sheet's language; empty for a cause that has
// no words of its own there.
QString fileCauseText(const Message& what);

}  // namespace eisheet
