#pragma once
// The text of the window's message box for a stopped run or print: the kind in the sheet's language
// and in its own words, the message with a long field text shortened, the field by its label and
// control name, and the step of the run an arithmetic stop happened in.

#include <QString>

#include "core/calc/errors.h"

namespace eisheet {

// The kind of error in the sheet's language, as the message box names it next to errorKindName().
QString errorKindText(ErrorKind kind);
// `fieldText` is the text of the field the error names, to be quoted shortened.
QString errorMessageText(const CalcError& error, const QString& fieldText = {});

}  // namespace eisheet
