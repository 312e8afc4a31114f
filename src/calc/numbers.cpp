/*
 * Converts between texts and doubles and raises the errors that stop a calculation. readNumber is
 * the strict parser and reports by status; numberOf wraps it and turns a refusal into a thrown
 * CalcStop that names the field. numberText goes the other way with 15 significant digits, so a
 * value written and read back may differ in its last bits. Real::fail and Sqr throw the same
 * CalcStop without a field, since they see only values.
 */
#include "calc/numbers.h"

#include <charconv>
#include <cstring>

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

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Writes value only when it returns Ok. Blanks around the number are skipped, and an empty or
// blank text is NotANumber.
ReadStatus readNumber(std::string_view text, double& value) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  std::string_view t = text.substr(begin, end - begin);

  // Validate the grammar ourselves: from_chars would also take "inf", "nan" and more.
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t digits = 0;
  // It ends at 3 for 250 and at -2 for 0.004; only its sum with the written exponent matters, to
  // tell a huge number from a tiny one.
  int leadingExponent = 0;  // decimal exponent of the first non-zero digit, roughly
  bool seenNonZero = false, seenPoint = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      ++digits;
      if (!seenNonZero && t[i] != '0') seenNonZero = true;
      if (seenNonZero && !seenPoint) ++leadingExponent;
      if (!seenNonZero && seenPoint) --leadingExponent;
    } else if (t[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (digits == 0) return ReadStatus::NotANumber;
  const std::size_t mantissaEnd = i;
  long exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNegative = t[i++] == '-';
    std::size_t expDigits = 0;
    // Further digits are still consumed but no longer counted, so a very long exponent cannot
    // overflow, and what is kept is already far beyond a double's range.
    for (; i < t.size() && isDigit(t[i]); ++i, ++expDigits)
      if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
    if (expDigits == 0) return ReadStatus::NotANumber;
    if (expNegative) exponent = -exponent;
  }
  if (i != t.size()) return ReadStatus::NotANumber;

  // from_chars accepts no leading plus, so it starts after the sign, which is applied to the
  // result at the end.
  const char* first = t.data() + mantissaStart;
  const char* last = t.data() + t.size();
  double parsed = 0;
  auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small alike. 1e-400 gives 1 - 400, below zero, and
    // reads as 0; 1e400 gives 401 and is OutOfRange.
    if (!seenNonZero || leadingExponent + exponent < 0) {
      value = negative ? -0.0 : 0.0;  // below the smallest double
      return ReadStatus::Ok;
    }
    return ReadStatus::OutOfRange;
  }
  if (ec != std::errc() || ptr != last) return ReadStatus::NotANumber;
  (void)mantissaEnd;
  value = negative ? -parsed : parsed;
  return ReadStatus::Ok;
}

double numberOf(std::string_view text, std::string_view field) {
  double value = 0;
  switch (readNumber(text, value)) {
    case ReadStatus::Ok: return value;
    case ReadStatus::NotANumber: {
      std::string message = field.empty() ? std::string("a text") : std::string(field);
      message += " holds \"";
      message += text;
      message += "\", which is not a number";
      throw CalcStop{{ErrorKind::TypeMismatch, std::move(message), std::string(field)}};
    }
    case ReadStatus::OutOfRange: {
      std::string message = std::string(field) + " holds \"" + std::string(text) +
                            "\", a number beyond the range of the calculation";
      throw CalcStop{{ErrorKind::Overflow, std::move(message), std::string(field)}};
    }
  }
  return 0;
}

// The caller provides 32 characters at out; no terminating null is written, so the returned length
// is needed to use the text.
std::size_t numberText(double value, char* out) {
  if (value == 0) {  // also -0
    out[0] = '0';
    return 1;
  }
  // Fifteen digits hide binary rounding: 0.1 + 0.2 is written as 0.3. The loop below turns 1e+20
  // into 1E+20.
  auto [end, ec] = std::to_chars(out, out + 32, value, std::chars_format::general, 15);
  (void)ec;
  std::size_t n = static_cast<std::size_t>(end - out);
  for (std::size_t i = 0; i < n; ++i)
    if (out[i] == 'e') out[i] = 'E';
  return n;
}

std::string numberText(double value) {
  char buffer[32];
  return std::string(buffer, numberText(value, buffer));
}

void Real::fail(ErrorKind kind) {
  const char* what = kind == ErrorKind::DivisionByZero ? "a division by zero"
                     : kind == ErrorKind::Overflow     ? "a result beyond the range of the calculation"
                                                       : "an invalid argument";
  throw CalcStop{{kind, what, {}}};
}

Real Sqr(Real x) {
  if (x.value() < 0) {
    throw CalcStop{{ErrorKind::InvalidArgument, "the square root of a negative number", {}}};
  }
  return Real(std::sqrt(x.value()));
}

}  // namespace eisheet
