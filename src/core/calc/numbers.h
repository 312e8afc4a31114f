#pragma once
// The number rules of the sheet: how a field's text reads as a number, how a computed value is
// written back as text, Int and its rounding forms, and arithmetic that stops a run on a fault.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc/errors.h"

namespace eisheet {

// Strict, locale-independent reading: optional blanks, optional sign, digits with an optional
// decimal point (at least one digit), optional exponent, optional blanks. Anything else, the
// empty text included, is not a number. A text beyond double range is an overflow; a text
// below the smallest double reads as 0.
enum class ReadStatus { Ok, NotANumber, OutOfRange };
ReadStatus readNumber(std::string_view text, double& value);

// readNumber that stops the run: type mismatch (naming `field`) or overflow.
double numberOf(std::string_view text, std::string_view field);

// The number text: 15 significant digits, trailing zeros and point dropped, "-0" as "0",
// exponent form ("1E-05", "1.5E+15") below 1e-4 and from 1e15 up.
std::string numberText(double value);
// Writes the same text into `out` (at least 32 chars); returns its length.
std::size_t numberText(double value, char* out);
// The same text by the plain printf-style path; the reference for numberText.
std::size_t numberTextExact(double value, char* out);
// A value the program works out for an input text (an estimated iron loss, a scaled no-load
// current), rounded to `digits` significant digits and written as numberText writes it:
// 149.522727… → "149.5", 0.362499… → "0.3625".
std::string significantText(double value, int digits);

// Int: the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }

// The step of the run being computed, named by the error of an arithmetic stop. The run sets it
// before each group of formulas; a literal, so that nothing is built unless a run stops.
inline constinit thread_local const char* currentStep = nullptr;

// Names the step for the formulas that follow.
inline void beginStep(const char* name) { currentStep = name; }

// A double whose arithmetic stops the run at the first fault with its kind, so that a formula
// reads as it is written and the kind is the one of the first failing operation.
class Real {
 public:
  constexpr Real() = default;
  constexpr Real(double v) : v_(v) {}  // NOLINT: literals mix freely with Reals
  constexpr double value() const { return v_; }

  friend Real operator+(Real a, Real b) { return checked(a.v_ + b.v_); }
  friend Real operator-(Real a, Real b) { return checked(a.v_ - b.v_); }
  friend Real operator*(Real a, Real b) { return checked(a.v_ * b.v_); }
  friend Real operator/(Real a, Real b) {
    if (b.v_ == 0) fail(a.v_ == 0 ? ErrorKind::Overflow : ErrorKind::DivisionByZero);
    return checked(a.v_ / b.v_);
  }
  friend Real operator-(Real a) { return Real(-a.v_); }

  // a.times(b) is a * b, and a.plus(b) is a + b, with a evaluated before b: a member call's
  // object is sequenced before its argument, while C++ leaves the operands of a * b + c * d in
  // any order. For formulas whose operands may each stop the run (a field's conversion, a
  // checked operation), so that the first faulty one in the written order is the one that stops.
  Real times(Real b) const { return *this * b; }
  Real plus(Real b) const { return *this + b; }
  friend bool operator==(Real a, Real b) { return a.v_ == b.v_; }
  friend auto operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

  [[noreturn]] static void fail(ErrorKind kind);

 private:
  static Real checked(double r) {
    if (!std::isfinite(r)) fail(ErrorKind::Overflow);
    return Real(r);
  }
  double v_ = 0;
};

inline Real Int(Real x) { return Real(std::floor(x.value())); }
inline Real sq(Real x) { return x * x; }
Real squareRoot(Real x);  // a negative argument is an invalid argument

}  // namespace eisheet
