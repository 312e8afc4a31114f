#include "core/calc/numbers.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>

namespace eisheet {


namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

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
    for (; i < t.size() && isDigit(t[i]); ++i, ++expDigits)
      if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
    if (expDigits == 0) return ReadStatus::NotANumber;
    if (expNegative) exponent = -exponent;
  }
  if (i != t.size()) return ReadStatus::NotANumber;

  // Fast path: at most 15 significant digits and a small power of ten are both exact doubles,
  // so one division or multiplication gives the correctly rounded value.
  if (digits <= 15 && exponent > -23 && exponent < 23) {
    std::uint64_t mantissa = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (std::size_t j = mantissaStart; j < mantissaEnd; ++j) {
      if (t[j] == '.') {
        afterPoint = true;
        continue;
      }
      mantissa = mantissa * 10 + static_cast<unsigned>(t[j] - '0');
      fractionDigits += afterPoint ? 1 : 0;
    }
    const long scale = exponent - fractionDigits;
    if (scale > -23 && scale < 23) {
      const double m = static_cast<double>(mantissa);
      const double result = scale < 0 ? m / kPowersOfTen[-scale] : m * kPowersOfTen[scale];
      if (std::isfinite(result)) {
        value = negative ? -result : result;
        return ReadStatus::Ok;
      }
    }
  }

  const char* first = t.data() + mantissaStart;
  const char* last = t.data() + t.size();
  double parsed = 0;
  auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (!seenNonZero || leadingExponent + exponent < 0) {
      value = negative ? -0.0 : 0.0;  // below the smallest double
      return ReadStatus::Ok;
    }
    return ReadStatus::OutOfRange;
  }
  if (ec != std::errc() || ptr != last) return ReadStatus::NotANumber;
  value = negative ? -parsed : parsed;
  return ReadStatus::Ok;
}

double numberOf(std::string_view text, std::string_view field) {
  double value = 0;
  switch (readNumber(text, value)) {
    case ReadStatus::Ok: return value;
    case ReadStatus::NotANumber: {
      Message what = field.empty() ? message(MessageId::TextNotANumber, {std::string(text)})
                                   : message(MessageId::FieldNotANumber, {std::string(field), std::string(text)});
      what.field = field;
      throw CalcStop{calcError(ErrorKind::TypeMismatch, std::move(what))};
    }
    case ReadStatus::OutOfRange: {
      Message what = message(MessageId::FieldBeyondRange, {std::string(field), std::string(text)});
      what.field = field;
      throw CalcStop{calcError(ErrorKind::Overflow, std::move(what))};
    }
  }
  return 0;
}

namespace {

// The slow, always exact path: printf-style %.15G through the precision form of to_chars.
std::size_t numberTextByPrecision(double value, char* out) {
  auto [end, ec] = std::to_chars(out, out + 32, value, std::chars_format::general, 15);
  (void)ec;
  const std::size_t n = static_cast<std::size_t>(end - out);
  for (std::size_t i = 0; i < n; ++i)
    if (out[i] == 'e') out[i] = 'E';
  return n;
}

}  // namespace

// The shortest round-trip digits of a double lie within half an ulp of it, much closer than
// half a unit of the 15th digit; so rounding them to 15 digits gives the same digits as rounding
// the exact value, unless they end exactly on a tie. That case takes the slow path.
std::size_t numberText(double value, char* out) {
  if (value == 0) {  // also -0
    out[0] = '0';
    return 1;
  }
  // Fast path: when value × 10^k rounds to a whole number m of at most 15 digits, the value lies
  // within half an ulp of m / 10^k, so that decimal is its 15-digit rounding.
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e-4 && magnitude < 1e15) {
    for (int k = 0; k <= 19; ++k) {
      const double scaled = magnitude * kPowersOfTen[k];
      if (scaled >= 1e15) break;
      const auto integer = static_cast<std::int64_t>(scaled);  // below 1e15: exact when whole
      if (static_cast<double>(integer) != scaled) continue;
      // Digits from the right: the k decimals without trailing zeros, the point, the whole part.
      auto m = static_cast<std::uint64_t>(integer);
      int decimals = k;
      while (decimals > 0 && m % 10 == 0) {
        m /= 10;
        --decimals;
      }
      char buffer[32];
      char* p = buffer + sizeof buffer;
      for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
      }
      if (decimals > 0) *--p = '.';
      do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
      } while (m != 0);
      if (value < 0) *--p = '-';
      const std::size_t n = static_cast<std::size_t>(buffer + sizeof buffer - p);
      std::memcpy(out, p, n);
      return n;
    }
  }
  // Subnormals carry fewer digits than the argument below needs.
  if (std::fabs(value) < std::numeric_limits<double>::min()) return numberTextByPrecision(value, out);
  char sci[40];
  auto [end, ec] = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
  (void)ec;
  const char* p = sci;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[24];
  int count = 0;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), end, exponent);

  if (count > 15) {
    if (digits[15] == '5' && count == 16) return numberTextByPrecision(value, out);
    const bool up = digits[15] >= '5';
    count = 15;
    if (up) {
      int i = 14;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {  // 999... rounded up to a power of ten
        digits[0] = '1';
        for (int j = 1; j < 15; ++j) digits[j] = '0';
        ++exponent;
      }
    }
  }
  while (count > 1 && digits[count - 1] == '0') --count;

  char* o = out;
  if (negative) *o++ = '-';
  if (exponent < -4 || exponent >= 15) {
    *o++ = digits[0];
    if (count > 1) {
      *o++ = '.';
      for (int i = 1; i < count; ++i) *o++ = digits[i];
    }
    *o++ = 'E';
    *o++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *o++ = '0';
    o = std::to_chars(o, o + 4, magnitude).ptr;
  } else if (exponent < 0) {
    *o++ = '0';
    *o++ = '.';
    for (int i = -1; i > exponent; --i) *o++ = '0';
    for (int i = 0; i < count; ++i) *o++ = digits[i];
  } else {
    for (int i = 0; i <= exponent; ++i) *o++ = i < count ? digits[i] : '0';
    if (count > exponent + 1) {
      *o++ = '.';
      for (int i = exponent + 1; i < count; ++i) *o++ = digits[i];
    }
  }
  return static_cast<std::size_t>(o - out);
}

std::size_t numberTextExact(double value, char* out) {
  if (value == 0) {
    out[0] = '0';
    return 1;
  }
  return numberTextByPrecision(value, out);
}

std::string numberText(double value) {
  char buffer[32];
  return std::string(buffer, numberText(value, buffer));
}

void Real::fail(ErrorKind kind) {
  const MessageId what = kind == ErrorKind::DivisionByZero ? MessageId::DivisionByZero
                         : kind == ErrorKind::Overflow     ? MessageId::ResultBeyondRange
                                                           : MessageId::InvalidArgument;
  throw CalcStop{calcError(kind, message(what), currentStep)};
}

Real squareRoot(Real x) {
  if (x.value() < 0) {
    throw CalcStop{calcError(ErrorKind::InvalidArgument, message(MessageId::NegativeSquareRoot), currentStep)};
  }
  return Real(std::sqrt(x.value()));
}

std::string significantText(double value, int digits) {
  if (!std::isfinite(value)) return numberText(value);
  char rounded[64];
  std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, value);
  return numberText(std::strtod(rounded, nullptr));
}

}  // namespace eisheet
