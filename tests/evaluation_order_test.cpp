// Two faulty texts in one run: the stop is the one of the first faulty operand in the order and
// grouping the formula is written, whatever order the compiler would pick for an expression.
// Each pair is tried both ways round, so that the case tells which operand comes first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/commands/calculate.h"
#include "sheet_fixture.h"

namespace eisheet {
namespace {

using namespace eisheet::testing;

struct Stop {
  ErrorKind kind;
  const char* field;  // "" for an arithmetic fault, which names no field
};

struct Case {
  const char* formula;
  std::vector<std::pair<const char*, const char*>> base;  // the rest of the sheet
  const char* first;                                      // the operand the rules take first
  const char* second;
  const char* firstText;
  const char* secondText;
  Stop expected;  // the stop of `first` holding `firstText`
};

constexpr const char* kNotANumber = "abc";
constexpr const char* kBeyondRange = "1e400";
using K = ErrorKind;

const Case kCases[] = {
    {"P2: U2 before I2", {}, "cboU02", "txtI2", kNotANumber, kBeyondRange, {K::TypeMismatch, "cboU02"}},
    {"P2: U2 before I2", {}, "cboU02", "txtI2", kBeyondRange, kNotANumber, {K::Overflow, "cboU02"}},
    {"P2: U2 before I3", {}, "cboU02", "txtI3", kNotANumber, kBeyondRange, {K::TypeMismatch, "cboU02"}},
    {"P2: U2 before I3", {}, "cboU02", "txtI3", kBeyondRange, kNotANumber, {K::Overflow, "cboU02"}},
    {"P2: I2 before U3", {}, "txtI2", "cboU03", kNotANumber, kBeyondRange, {K::TypeMismatch, "txtI2"}},
    {"P2: I2 before U3", {}, "txtI2", "cboU03", kBeyondRange, kNotANumber, {K::Overflow, "txtI2"}},
    {"P2: I4 before U5", {}, "txtI4", "cboU05", kNotANumber, kBeyondRange, {K::TypeMismatch, "txtI4"}},
    {"P2: I4 before U5", {}, "txtI4", "cboU05", kBeyondRange, kNotANumber, {K::Overflow, "txtI4"}},
    {"P2: U2 x I2 overflows before U3 is read", {{"txtI2", "1e200"}}, "cboU02", "cboU03", "1e200",
     kNotANumber, {K::Overflow, ""}},
    {"turns: H (core weight) before B", {}, "txtH", "txtB", kNotANumber, kBeyondRange, {K::TypeMismatch, "txtH"}},
    {"turns: H (core weight) before B", {}, "txtH", "txtB", kBeyondRange, kNotANumber, {K::Overflow, "txtH"}},
    {"turns: B before U1", {}, "txtB", "cboU1", kNotANumber, kBeyondRange, {K::TypeMismatch, "txtB"}},
    {"turns: B before U1", {}, "txtB", "cboU1", kBeyondRange, kNotANumber, {K::Overflow, "txtB"}},
    {"turns: U1 before W1", {}, "cboU1", "txtW1", kNotANumber, kBeyondRange, {K::TypeMismatch, "cboU1"}},
    {"turns: U1 before W1", {}, "cboU1", "txtW1", kBeyondRange, kNotANumber, {K::Overflow, "cboU1"}},
    // I0 is read before I1 is formed; Pc enters I1's first term, the no-load current its second.
    {"I1: Pc before (0.001 I0)^2", {}, "txtPc", "txtI7", kNotANumber, "1e200", {K::TypeMismatch, "txtPc"}},
    {"I1: I0 is read before Pc", {}, "txtI7", "txtPc", kNotANumber, "1e200", {K::TypeMismatch, "txtI7"}},
    {"I1: (Pc / U1)^2 before I0", {}, "txtPc", "txtI7", "1e200", "1e200", {K::Overflow, ""}},
    // d^2 overflows before Dmax is read, in both sizing splits.
    {"primary strands: d^2 before Dmax", {{"txtPc", "1e10"}}, "txtJ1", "txtd00", "3e-301", kNotANumber,
     {K::Overflow, ""}},
    {"secondary strands: d^2 before Dmax", {{"txtd10", "0.3"}, {"txtI2", "1e10"}}, "txtJ2", "txtd00",
     "7e-299", kNotANumber, {K::Overflow, ""}},
    // Given primary wire: D1o^2 x N1 overflows before the strand count is read.
    {"primary mean turn: D1o^2 x N1 before Npp", {{"txtW1", "1e300"}, {"txtd10", "1e5"}}, "txtd10", "txtNpp",
     "1e5", kNotANumber, {K::Overflow, ""}},
    {"primary mean turn: D1o^2 x N1 before Npp", {{"txtW1", "1e300"}}, "txtd10", "txtNpp", "1e5", kBeyondRange,
     {K::Overflow, ""}},
    // The temperature is read before the fill factors count a skipped secondary's strands.
    {"fill factors: T before a skipped secondary's strands", {}, "txtT", "txtNbb", kNotANumber, kBeyondRange,
     {K::TypeMismatch, "txtT"}},
    {"fill factors: T before a skipped secondary's strands", {}, "txtT", "txtNbb", kBeyondRange, kNotANumber,
     {K::Overflow, "txtT"}},
};

TEST(EvaluationOrder, FirstFaultyOperandStopsTheRun) {
  for (const Case& c : kCases) {
    DesignSheet sheet;
    for (const auto& [name, text] : c.base) sheet.setText(field(name), text);
    sheet.setText(field(c.first), c.firstText);
    sheet.setText(field(c.second), c.secondText);
    RecordingPlatform platform;
    const auto error = calculate(sheet, platform);
    const std::string context = std::string(c.formula) + ": " + c.first + "=" + c.firstText + " " + c.second +
                                "=" + c.secondText;
    ASSERT_TRUE(error.has_value()) << context;
    EXPECT_EQ(errorKindName(error->kind), errorKindName(c.expected.kind)) << context << " (" << error->message << ")";
    EXPECT_EQ(error->field, c.expected.field) << context << " (" << error->message << ")";
  }
}

}  // namespace
}  // namespace eisheet
