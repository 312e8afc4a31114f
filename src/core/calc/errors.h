#pragma once
// The faults that stop a calculation, as the window and the batch mode report them.

#include <string>
#include <string_view>

#include "core/sheet/message.h"

namespace eisheet {

enum class ErrorKind {
  TypeMismatch,     // a text that is not a number
  DivisionByZero,   // x / 0 with x != 0
  Overflow,         // 0 / 0, an infinite result, a number text beyond double range
  InvalidArgument,  // square root of a negative number
  UnknownSize,      // a lamination size that the tables do not hold
  Cancelled,        // the section question was cancelled
  PrinterFailure,   // the printer could not take a data line
};

// The kind's own words, as shown to the user and in the batch output ("type mismatch", ...).
std::string_view errorKindName(ErrorKind kind);

struct CalcError {
  ErrorKind kind;
  std::string message;  // the English of `what`, as the batch mode prints it
  std::string field;    // control name of the field whose text is not a number, when known
  // The step of the run an arithmetic stop happened in ("turns per volt 1/p", ...), or null.
  // Shown by the window only: the batch output and the message keep their words.
  const char* where = nullptr;
  Message what = {};  // the message as data (Verbatim without arguments: `message` alone says it)
};

// A stop of `kind` that says `what`, about the field `what` names.
CalcError calcError(ErrorKind kind, Message what, const char* where = nullptr);

// Thrown inside a run; the driver turns it into the run's CalcError.
struct CalcStop {
  CalcError error;
};

}  // namespace eisheet
