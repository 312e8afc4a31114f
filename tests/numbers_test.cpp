/*
 * Checks the reading of numbers from text, their writing with fifteen significant digits, the
 * arithmetic that stops on a fault, and the floor. Tables of chosen cases come first and fix the
 * accepted forms and the limits. Two later tests then hold the fast reading and writing paths
 * against slower references, on 200000 rounds of values drawn from XorShift with fixed seeds, so a
 * failure repeats. Faults arrive as a thrown CalcStop, whose error carries the kind the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/calc/numbers.h"

namespace eisheet {
namespace {

// A small repeatable stream of 64-bit values for the agreement tests.
struct XorShift {
  // Must start non-zero: shifts and exclusive-ors of zero give zero, and the stream would stay
  // there.
  std::uint64_t state;
  std::uint64_t operator()() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
};

struct ReadCase {
  const char* text;
  ReadStatus status;
  // Compared in the Ok rows; in the others it has no meaning.
  double value;
};

// Blanks around the number are dropped, blanks inside it are refused. Too small a value reads as
// 0, too large a one is out of range, and a zero mantissa stays 0 whatever its exponent.
TEST(ReadNumber, FollowsTheStrictGrammar) {
  const ReadCase cases[] = {
      {"28", ReadStatus::Ok, 28},
      {" 28.0 ", ReadStatus::Ok, 28},
      {"\t76.2", ReadStatus::Ok, 76.2},
      {"-1.5", ReadStatus::Ok, -1.5},
      {"+3", ReadStatus::Ok, 3},
      {".5", ReadStatus::Ok, 0.5},
      {"5.", ReadStatus::Ok, 5},
      {"1E-05", ReadStatus::Ok, 1e-5},
      {"2.5e+3", ReadStatus::Ok, 2500},
      {"1e-400", ReadStatus::Ok, 0},
      {"0.000e999", ReadStatus::Ok, 0},
      {"1e400", ReadStatus::OutOfRange, 0},
      {"-1e309", ReadStatus::OutOfRange, 0},
      {"", ReadStatus::NotANumber, 0},
      {"   ", ReadStatus::NotANumber, 0},
      {"1,5", ReadStatus::NotANumber, 0},
      {"abc", ReadStatus::NotANumber, 0},
      {"1.2.3", ReadStatus::NotANumber, 0},
      {"--1", ReadStatus::NotANumber, 0},
      {"+", ReadStatus::NotANumber, 0},
      {".", ReadStatus::NotANumber, 0},
      {"1e", ReadStatus::NotANumber, 0},
      {"1e+", ReadStatus::NotANumber, 0},
      {"inf", ReadStatus::NotANumber, 0},
      {"nan", ReadStatus::NotANumber, 0},
      {"0x10", ReadStatus::NotANumber, 0},
      {"1 2", ReadStatus::NotANumber, 0},
      {"12abc", ReadStatus::NotANumber, 0},
  };
  for (const ReadCase& c : cases) {
    // A value no row expects, so an Ok that leaves the output unwritten is caught.
    double value = -999;
    EXPECT_EQ(readNumber(c.text, value), c.status) << '"' << c.text << '"';
    if (c.status == ReadStatus::Ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ReadNumber, StopsTheRunWithTheKindAndTheField) {
  try {
    numberOf("abc", "txtI2");
    // Reached when nothing was thrown; FAIL also leaves the test here.
    FAIL() << "no stop";
  } catch (const CalcStop& stop) {
    EXPECT_EQ(stop.error.kind, ErrorKind::TypeMismatch);
    EXPECT_EQ(stop.error.field, "txtI2");
    EXPECT_NE(stop.error.message.find("txtI2"), std::string::npos);
  }
  try {
    numberOf("1e999", "txtH");
    FAIL() << "no stop";
  } catch (const CalcStop& stop) {
    EXPECT_EQ(stop.error.kind, ErrorKind::Overflow);
  }
}

// Exponent form starts below 1E-04 and at 1E+15, with at least two exponent digits. Trailing zeros
// are dropped and negative zero loses its sign.
TEST(NumberText, FifteenSignificantDigits) {
  const std::pair<double, const char*> cases[] = {
      {5.8100000000000005, "5.81"},
      {4.3020000000000005, "4.302"},
      {2, "2"},
      {-0.0, "0"},
      {0, "0"},
      {-1.24, "-1.24"},
      {0.1 + 0.2, "0.3"},
      {2821.317, "2821.317"},
      {1e-4, "0.0001"},
      {1e-5, "1E-05"},
      {-2.5e-7, "-2.5E-07"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {1.5e15, "1.5E+15"},
      {123456789.123456789, "123456789.123457"},
      {1.0 / 3, "0.333333333333333"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(numberText(value), text) << value;
}

TEST(CheckedArithmetic, NamesTheFirstFault) {
  // Turns a thrown stop into its kind, so each case below is one comparison.
  auto kindOf = [](auto&& f) {
    try {
      f();
    } catch (const CalcStop& stop) {
      return stop.error.kind;
    }
    return ErrorKind::Cancelled;  // stands for "no stop"
  };
  EXPECT_EQ(kindOf([] { (void)(Real(1) / 0); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(kindOf([] { (void)(Real(-1) / 0); }), ErrorKind::DivisionByZero);
  EXPECT_EQ(kindOf([] { (void)(Real(0) / 0); }), ErrorKind::Overflow);
  EXPECT_EQ(kindOf([] { (void)(Real(1e300) * 1e300); }), ErrorKind::Overflow);
  EXPECT_EQ(kindOf([] { (void)(Real(-1e308) - 1e308); }), ErrorKind::Overflow);
  EXPECT_EQ(kindOf([] { (void)(Real(1e-300) / 1e300); }), ErrorKind::Cancelled);  // underflow to 0 is fine
  EXPECT_EQ(kindOf([] { (void)squareRoot(-1e-9); }), ErrorKind::InvalidArgument);
  EXPECT_EQ(kindOf([] { (void)squareRoot(-0.0); }), ErrorKind::Cancelled);
}

// Truncation would give -1 for -1.5. In the last case -123.4 goes to -124, and times 0.01 to
// -1.24.
TEST(Int, IsTheFloor) {
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Int(1.5), 1);
  EXPECT_EQ(Int(Real(-0.5)).value(), -1);
  // The cut-down form of a negative regulation goes downwards: -1.234 % becomes -1.24.
  EXPECT_EQ(numberText((Int(100 * Real(-1.234)) * 0.01).value()), "-1.24");
}

}  // namespace
}  // namespace eisheet

namespace eisheet {
namespace {

// The fast number text must agree with the printf-style reference on every kind of double.
TEST(NumberText, AgreesWithTheReferenceEverywhere) {
  XorShift next{0x9E3779B97F4A7C15ull};
  auto check = [](double v) {
    char fast[32], exact[32];
    // Both return the length written, and the strings are built from it without relying on a
    // terminator.
    const std::size_t n = numberText(v, fast), m = numberTextExact(v, exact);
    ASSERT_EQ(std::string(fast, n), std::string(exact, m)) << std::hexfloat << v;
  };
  for (int i = 0; i < 200000; ++i) {
    double bits;
    const std::uint64_t raw = next();
    // Random bits taken as a double reach exponents of all sizes, also infinities and NaN, which
    // the next line leaves out.
    std::memcpy(&bits, &raw, sizeof bits);
    if (std::isfinite(bits)) check(bits);
    // values of the sheet's kind: cut and rounded decimals
    const double scaled = static_cast<double>(next() % 100000000) * (i % 2 ? 0.01 : 0.001);
    check(scaled);
    check(static_cast<double>(next() % 1000000) / 7.0);
  }
  // Values at the edges of rounding and of the switch to exponent form, and the smallest
  // subnormal, 5e-324.
  for (double v : {0.5, 9.5, 999999999999999.5, 99999999999999.95, 1e-5, 9.99999999999999999e14, 123456789012345.6,
                   0.000100000000000000005, 5e-324, 1e308})
    check(v);
}

}  // namespace
}  // namespace eisheet

namespace eisheet {
namespace {

// The fast reading path must agree with the general decimal conversion.
TEST(ReadNumber, AgreesWithTheGeneralConversion) {
  XorShift next{0x2545F4914F6CDD1Dull};
  for (int i = 0; i < 200000; ++i) {
    // At most fifteen digits, which a double holds exactly before the point and exponent are
    // applied.
    std::string text = std::to_string(next() % 1000000000000000ull);
    // May equal the length, and then no point is inserted; 0 gives a leading point such as ".25".
    const std::size_t point = next() % (text.size() + 1);
    if (point < text.size()) text.insert(text.begin() + static_cast<std::ptrdiff_t>(point), '.');
    if (i % 3 == 0) {
      text += 'e';
      // The cast comes before the subtraction, since the unsigned remainder would wrap below 20.
      // Exponents run from -20 to 19.
      text += std::to_string(static_cast<int>(next() % 40) - 20);
    }
    if (i % 5 == 0) text.insert(text.begin(), '-');
    double fast = 0, general = 0;
    ASSERT_EQ(readNumber(text, fast), ReadStatus::Ok) << text;
    // The reference converts the magnitude; the sign is put back afterwards.
    const char* first = text.c_str() + (text[0] == '-');
    std::from_chars(first, text.c_str() + text.size(), general);
    if (text[0] == '-') general = -general;
    ASSERT_EQ(fast, general) << text;
  }
}

}  // namespace
}  // namespace eisheet
