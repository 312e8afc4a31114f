/*
 * Names the kinds of stop and builds the CalcError that carries its message both as English text
 * and as data.
 */
#include "core/calc/errors.h"

namespace eisheet {

std::string_view errorKindName(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::TypeMismatch: return "type mismatch";
    case ErrorKind::DivisionByZero: return "division by zero";
    case ErrorKind::Overflow: return "overflow";
    case ErrorKind::InvalidArgument: return "invalid argument";
    case ErrorKind::UnknownSize: return "unknown size";
    case ErrorKind::Cancelled: return "cancelled";
    case ErrorKind::PrinterFailure: return "printer failure";
  }
  return "error";
}

CalcError calcError(ErrorKind kind, Message what, const char* where) {
  // The text and a copy of the field name are taken first, because the return moves what into the
  // result.
  std::string message = englishText(what);
  std::string field = what.field;
  return CalcError{kind, std::move(message), std::move(field), where, std::move(what)};
}

}  // namespace eisheet
