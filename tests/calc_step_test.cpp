// An arithmetic stop names the step of the run it happened in; the message keeps its words.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/batch.h"
#include "core/calc/numbers.h"
#include "sheet_fixture.h"

namespace eisheet {
namespace {

using testing::sheetWith;
using testing::Texts;

// One stop: the texts put on the sheet, the error kind expected and the step name expected with
// it.
struct StepCase {
  Texts texts;
  ErrorKind kind;
  const char* where;
};

// Zero divided by zero counts as Overflow, another number divided by zero as DivisionByZero. With
// cboU1 at 0 the calculated N1 is 0 too, so Uk × N1 / U1 is 0 / 0; with 5906 turns given the same
// step is a plain division by zero. At 0.01 V, 26.84 turns per volt round to 0 turns, and the
// fault moves on to Nk / N1.
const StepCase kStepCases[] = {
    {{{"txtB", "0"}}, ErrorKind::DivisionByZero, "turns per volt 1/p"},
    {{{"txtH", "0"}}, ErrorKind::DivisionByZero, "turns per volt 1/p"},
    {{{"cboU1", "0"}}, ErrorKind::Overflow, "secondary turns Nk = Uk × N1 / U1"},
    {{{"cboU1", "0"}, {"txtW1", "5906"}}, ErrorKind::DivisionByZero, "secondary turns Nk = Uk × N1 / U1"},
    {{{"cboU1", "0.01"}}, ErrorKind::Overflow, "reflected current Ir = Σ Ik × Nk / N1"},
    {{{"txtJ1", "-2"}}, ErrorKind::InvalidArgument, "wire diameter d1"},
    {{{"txtd00", "-0.07"}}, ErrorKind::DivisionByZero, "strands n1"},
    {{{"txtd10", "0.056"}, {"txtNpp", "0"}}, ErrorKind::DivisionByZero, "resistance R1"},
    {{{"cboU02", "0"}}, ErrorKind::Overflow, "wire diameter d2"},
    {{{"txtJ2", "-2.5"}}, ErrorKind::InvalidArgument, "wire diameter d2"},
    {{{"cboU02", "0"}, {"txtJ2", "2.5"}}, ErrorKind::DivisionByZero, "regulation U2%"},
    {{{"cboU02", "0"}, {"txtI2", "0"}, {"txtJ2", "2.5"}}, ErrorKind::Overflow, "regulation U2%"},
};

TEST(StepOfAStop, AnArithmeticStopNamesItsStep) {
  for (const StepCase& c : kStepCases) {
    SCOPED_TRACE(c.where);
    DesignSheet sheet = sheetWith(c.texts);
    testing::RecordingPlatform platform;
    // A stop inside a run comes back as a value; it does not leave calculate as an exception.
    const std::optional<CalcError> error = calculate(sheet, platform);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, c.kind) << error->message;
    ASSERT_NE(error->where, nullptr);
    EXPECT_STREQ(error->where, c.where);
  }
}

TEST(StepOfAStop, OtherStopsNameNoStepAndARunAfterAStopStartsClean) {
  // a text that is not a number names its field, not a step
  DesignSheet sheet = sheetWith({{"txtT", "warm"}});
  testing::RecordingPlatform platform;
  std::optional<CalcError> error = calculate(sheet, platform);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->where, nullptr);
  // a stop outside a run knows no step, even right after one inside a run
  sheet = sheetWith({{"txtH", "0"}});
  // Leaves a named step behind on purpose, so that the bare division below would reveal a name
  // that outlived its run.
  ASSERT_TRUE(calculate(sheet, platform));
  // Outside calculate nothing turns the stop into a return value, so it arrives here as a
  // CalcStop.
  try {
    (void)(Real(1) / Real(0));
    FAIL() << "no stop";
  } catch (const CalcStop& stop) {
    EXPECT_EQ(stop.error.where, nullptr);
  }
}

// Compares the whole error object, so an added key such as the step name would fail.
TEST(StepOfAStop, TheBatchOutputKeepsKindAndMessageOnly) {
  const std::string_view steps[] = {"txtH=0", "calculate"};
  std::ostringstream out, err;
  EXPECT_EQ(runBatch(steps, out, err, [] { return std::string(testing::kTestDate); }), 1);
  const auto j = nlohmann::json::parse(out.str());
  EXPECT_EQ(j["error"], (nlohmann::json{{"kind", "division by zero"}, {"message", "a division by zero"}}));
}

}  // namespace
}  // namespace eisheet
