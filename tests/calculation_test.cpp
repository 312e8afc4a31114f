/*
 * Checks the sheet calculation and the clear command directly, against numbers worked out
 * beforehand. A test fills a DesignSheet with texts and options, runs calculate with a
 * RecordingPlatform that supplies answers and collects what was drawn, printed and asked, then
 * compares the field texts. The sheet is both input and output: a run writes the turns, wires and
 * densities it chose into fields that the next run reads as given, so the number of runs matters
 * until clearSheet sets those choices to zero. A stop is returned as an error and leaves the
 * fields written before it, while windings that do not fit return no error and show in the drawn
 * message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "sheet_fixture.h"
#include "core/tables/magnet_wire.h"

namespace eisheet {
namespace {

using namespace eisheet::testing;

// The sheet as it opens, calculated once.
const Texts kDefaultFirstRun = {
    {"txtRO", kTestDate}, {"txtP2", "0.81"},    {"txtG11", "0.044"}, {"TextN1", "5906"},
    {"txtW1", "5906"},    {"txtB", "1.9"},      {"txtNpp", "1"},     {"txtJ1", "5.81"},
    {"txtd10", "0.056"},  {"txtR1", "2821.317"}, {"txtG1", "8.07"},  {"txtNaa", "1"},
    {"txtJ2", "1.56"},    {"txtd20", "0.29"},   {"txtR2", "4.302"},  {"txtG2", "8.71"},
    {"txtPm", "0.61"},    {"txtI1", "0.015"},   {"TextN2", "242"},   {"TexTN3", "0"},
    {"TextN4", "0"},      {"TextN5", "0"},      {"TextK1", "0.91"},  {"TextK2", "0.9"},
    {"txtU22", "6.63"},   {"txtU02", "9"},      {"txtU21", "26.33"}, {"txtR3", ""},
    {"txtG3", ""},        {"txtd30", "0"},      {"txtU33", "0"},     {"txtU03", "0"},
};

// Nothing is printed because opt12 is not chosen, and nothing is asked because the question
// belongs to opt9. An empty return value from calculate means the run was not stopped.
TEST(DefaultSheet, FirstRunGivesTheWorkedNumbers) {
  DesignSheet sheet;
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  expectFields(sheet, kDefaultFirstRun);
  EXPECT_EQ(platform.drawn, std::vector<std::string>{"能绕下"});
  EXPECT_TRUE(platform.prompts.empty());
  EXPECT_TRUE(platform.printed.empty());
}

// The first run reads B = 1.9 and writes 5906 turns. The second finds turns that are not zero,
// takes them as given and works B out from them: 220 V × 26.8432 is 5905.50 turns, rounded to
// 5906, so B falls to 1.9 × 5905.50 / 5906 = 1.8998, cut to 1.899.
TEST(DefaultSheet, LaterRunsKeepTheTurnsAndRecomputeB) {
  DesignSheet sheet;
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  ASSERT_FALSE(calculate(sheet, platform));
  expectFields(sheet, {{"txtB", "1.899"}, {"TextN1", "5906"}, {"txtW1", "5906"}, {"txtJ1", "5.81"},
                       {"txtR1", "2821.317"}, {"txtG1", "8.07"}, {"txtR2", "4.302"}, {"txtG2", "8.71"},
                       {"txtJ2", "1.56"}, {"TextK1", "0.91"}, {"TextK2", "0.9"}, {"txtU22", "6.63"}});
  EXPECT_EQ(platform.drawn, std::vector<std::string>{"能绕下"});  // the previous message was cleared
  // From the second run on the sheet no longer changes, so whole sheets can be compared. Comparing
  // with the first run would fail on txtB.
  const DesignSheet second = sheet;
  ASSERT_FALSE(calculate(sheet, platform));
  EXPECT_EQ(sheet, second);
}

// Zero in a turns, diameter or density field means that the calculation chooses. Clearing sets
// these to zero and leaves results such as txtR1 and TextN1, and also the strand count txtNpp, as
// they were.
TEST(DefaultSheet, ClearHandsTheChoicesBackAndKeepsTheResults) {
  DesignSheet sheet;
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  clearSheet(sheet, platform);
  EXPECT_TRUE(platform.drawn.empty());
  expectFields(sheet, {{"txtd10", "0"}, {"txtd20", "0"}, {"txtd30", "0"}, {"txtd40", "0"}, {"txtd50", "0"},
                       {"txtJ1", "0"}, {"txtJ2", "0"}, {"txtW1", "0"}, {"txtR1", "2821.317"},
                       {"txtPm", "0.61"}, {"TextK1", "0.91"}, {"txtNpp", "1"}, {"TextN1", "5906"}});
  // One run before the clear leaves txtB at 1.9, so the first-run numbers come back in full. After
  // two runs txtB would hold 1.899, which clearing does not undo.
  ASSERT_FALSE(calculate(sheet, platform));
  expectFields(sheet, kDefaultFirstRun);
}

// Turns go down as the frequency goes up: 220 × 22.369 = 4921.2 gives 4921 primary turns, and 9 ×
// 4921 / 220 = 201.3 gives 201. Option opt12 is set so that there are printed lines to look at.
TEST(Frequency, FollowsTheFrequencyField) {
  DesignSheet sheet = sheetWith({{"cboF1", "60"}}, {Option::opt12});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  // 26.8432... turns per volt at 50 Hz become 22.369... at 60 Hz.
  expectFields(sheet, {{"TextN1", "4921"}, {"TextN2", "201"}});
  // Guards the index below; a shorter list must fail here and not be read past its end.
  ASSERT_GE(platform.printed.size(), 5u);
  EXPECT_EQ(platform.printed[4], "  频          率  F =  60 Hz");
}

// The leading space and the fraction both survive, since given turns are copied as text and not
// written anew from the number. The secondary uses the value: 9 × 5906.4 / 220 = 241.6, rounded to
// 242.
TEST(Turns, GivenFractionalTurnsAreKeptAsTyped) {
  DesignSheet sheet = sheetWith({{"txtW1", " 5906.4"}});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  expectFields(sheet, {{"TextN1", " 5906.4"}, {"txtW1", " 5906.4"}, {"TextN2", "242"}});
}

// An exact half separates rounding up from cutting and from rounding to even: 11 × 250 / 220 =
// 12.5, plus 0.5 and cut, is 13, where the other two give 12.
TEST(Turns, HalfTurnRoundsUp) {
  // 5 V on 5906 primary turns at 220 V is 134.227... turns; 11.0 V at N1 = 250 is exactly 12.5.
  DesignSheet sheet = sheetWith({{"txtW1", "250"}, {"cboU02", "11.0"}});
  // Only the turns are of interest, so the outcome of the run is left unchecked.
  RecordingPlatform platform;
  calculate(sheet, platform);
  expectFields(sheet, {{"TextN1", "250"}});
  EXPECT_EQ(sheet.text(Field::TextN2), "13");
}

// A stopped run keeps what it wrote before the fault and touches nothing after it.
struct StopCase {
  // Labels the failure messages, since all rows run inside one test.
  const char* name;
  Texts texts;
  ErrorKind kind;
  const char* field;   // the field named by a type mismatch, or ""
  Texts written;       // fields that must hold these texts
  std::initializer_list<const char*> untouched;  // result fields that must keep their old text
};

// The rows follow the order of the calculation. In each, the written fields come before the stop
// and the untouched ones after it, so together they pin its place: a bad txtH still gives txtP2
// but no txtG11. Inputs are read when their step comes and not all at the start, which is why a
// bad txtT shows up only after the losses and turns are written. A step moved in the calculation
// shows up here as a changed row.
const StopCase kStopCases[] = {
    {"current not a number", {{"txtI2", "abc"}}, ErrorKind::TypeMismatch, "txtI2", {{"txtRO", kTestDate}}, {"txtP2"}},
    {"empty voltage", {{"cboU05", ""}}, ErrorKind::TypeMismatch, "cboU05", {{"txtRO", kTestDate}}, {"txtP2"}},
    {"frequency not a number", {{"cboF1", "50Hz"}}, ErrorKind::TypeMismatch, "cboF1", {{"txtRO", kTestDate}}, {"txtP2"}},
    {"size not in the table", {{"cboEI", "30"}}, ErrorKind::UnknownSize, "cboEI", {{"txtP2", "0.81"}}, {"txtG11", "TextN1"}},
    {"size not a number", {{"cboEI", "EI28"}}, ErrorKind::TypeMismatch, "cboEI", {{"txtP2", "0.81"}}, {"txtG11"}},
    {"stack not a number", {{"txtH", "x"}}, ErrorKind::TypeMismatch, "txtH", {{"txtP2", "0.81"}}, {"txtG11"}},
    {"flux density zero", {{"txtB", "0"}}, ErrorKind::DivisionByZero, "", {{"txtG11", "0.044"}, {"txtW1", "0"}}, {"TextN1"}},
    {"stack zero", {{"txtH", "0"}}, ErrorKind::DivisionByZero, "", {{"txtG11", "0"}}, {"TextN1"}},
    {"flux density not a number", {{"txtB", "1,9"}}, ErrorKind::TypeMismatch, "txtB", {{"txtG11", "0.044"}}, {"TextN1"}},
    {"primary voltage zero", {{"cboU1", "0"}}, ErrorKind::Overflow, "", {{"txtG11", "0.044"}, {"txtW1", "0"}}, {"TextN1"}},
    {"primary voltage zero, turns given", {{"cboU1", "0"}, {"txtW1", "5906"}}, ErrorKind::DivisionByZero, "",
     {{"txtB", "0"}, {"txtW1", "5906"}}, {"TextN1"}},
    {"turns not a number", {{"txtW1", "many"}}, ErrorKind::TypeMismatch, "txtW1", {{"txtG11", "0.044"}}, {"TextN1"}},
    {"primary voltage too small for a turn", {{"cboU1", "0.01"}}, ErrorKind::Overflow, "", {{"TextN1", "0"}}, {"txtR1"}},
    {"no-load current not a number", {{"txtI7", "x"}}, ErrorKind::TypeMismatch, "txtI7", {{"TextN1", "5906"}, {"txtJ1", "0"}}, {"txtR1"}},
    {"iron loss not a number", {{"txtPc", "x"}}, ErrorKind::TypeMismatch, "txtPc", {{"TextN1", "5906"}, {"txtJ1", "0"}}, {"txtR1"}},
    {"primary diameter not a number", {{"txtd10", "x"}}, ErrorKind::TypeMismatch, "txtd10", {{"TextN1", "5906"}}, {"txtR1"}},
    {"primary density not a number", {{"txtJ1", "x"}}, ErrorKind::TypeMismatch, "txtJ1", {{"TextN1", "5906"}}, {"txtR1"}},
    {"negative primary density", {{"txtJ1", "-2"}}, ErrorKind::InvalidArgument, "", {{"txtd10", "0"}, {"txtNpp", "1"}}, {"txtR1"}},
    {"largest wire not a number", {{"txtd00", "x"}}, ErrorKind::TypeMismatch, "txtd00", {{"txtJ1", "0"}}, {"txtR1"}},
    {"given wire, strands not a number", {{"txtd10", "0.056"}, {"txtNpp", "x"}}, ErrorKind::TypeMismatch, "txtNpp",
     {{"txtJ1", "5.81"}}, {"txtR1"}},
    {"given wire, no strands", {{"txtd10", "0.056"}, {"txtNpp", "0"}}, ErrorKind::DivisionByZero, "",
     {{"txtJ1", "5.81"}, {"txtd10", "0.056"}}, {"txtR1"}},
    {"secondary voltage zero, automatic wire", {{"cboU02", "0"}}, ErrorKind::Overflow, "",
     {{"txtG1", "8.07"}, {"txtd20", "0"}}, {"txtR2"}},
    {"negative secondary density", {{"txtJ2", "-2.5"}}, ErrorKind::InvalidArgument, "", {{"txtG1", "8.07"}}, {"txtR2"}},
    {"secondary density not a number", {{"txtJ2", "x"}}, ErrorKind::TypeMismatch, "txtJ2", {{"txtG1", "8.07"}}, {"txtR2"}},
    {"secondary strands not a number, given wire", {{"txtd20", "0.29"}, {"txtNaa", "x"}}, ErrorKind::TypeMismatch,
     "txtNaa", {{"txtJ2", "1.56"}}, {"txtR2"}},
    {"second secondary diameter not a number", {{"cboU03", "5"}, {"txtd30", "?"}}, ErrorKind::TypeMismatch, "txtd30",
     {{"txtG2", "8.71"}}, {"txtR3", "txtPm"}},
    {"temperature not a number", {{"txtT", "warm"}}, ErrorKind::TypeMismatch, "txtT",
     {{"txtPm", "0.61"}, {"txtI1", "0.015"}, {"TextN2", "242"}, {"TextN5", "0"}}, {"TextK1", "TextK2"}},
    {"secondary voltage zero, density given", {{"cboU02", "0"}, {"txtJ2", "2.5"}}, ErrorKind::DivisionByZero, "",
     {{"TextK1", "0.91"}, {"TextK2", "0"}}, {"txtU21"}},
    {"secondary voltage and current zero", {{"cboU02", "0"}, {"txtI2", "0"}, {"txtJ2", "2.5"}}, ErrorKind::Overflow, "",
     {{"TextK2", "0"}}, {"txtU21"}},
};

// Runs each row on a fresh sheet and checks four things: the kind and field of the error, what was
// written, what was left alone, and that the inputs still read as typed.
TEST(StoppedRun, StopsAtTheRightStepWithTheRightKind) {
  for (const StopCase& c : kStopCases) {
    DesignSheet sheet = sheetWith(c.texts);
    // TextN1 is named separately because it opens as "0" and not empty, so the test for empty text
    // would miss it.
    for (const FieldInfo& info : allFields())  // mark the pure results to see which were written
      if (sheet.text(info.field).empty() || info.field == Field::TextN1) sheet.setText(info.field, "·");
    // The marking also covers inputs that a row leaves empty. Setting the texts again puts cboU05
    // back to "", which would otherwise hold the mark.
    for (auto [name, text] : c.texts) sheet.setText(field(name), text);
    RecordingPlatform platform;
    const std::optional<CalcError> error = calculate(sheet, platform);
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->kind, c.kind) << c.name << ": " << error->message;
    EXPECT_EQ(error->field, c.field) << c.name;
    expectFields(sheet, c.written, c.name);
    for (const char* name : c.untouched) EXPECT_EQ(sheet.text(field(name)), "·") << name << ' ' << c.name;
    // A stopped run must not tidy or replace what was typed: a density of -2 stays in txtJ1
    // although the wire could not be sized with it.
    for (auto [name, text] : c.texts) {
      EXPECT_EQ(sheet.text(field(name)), text) << "input " << name << " changed in " << c.name;
    }
    EXPECT_TRUE(platform.drawn.empty()) << c.name;
  }
}

// The fifth voltage is zero on the default sheet, so its wire diameter is never read and the bad
// text neither stops the run nor gets replaced.
TEST(StoppedRun, ATextNothingUsesGoesUnnoticed) {
  DesignSheet sheet = sheetWith({{"txtd50", "junk"}, {"txtI7", "17"}, {"Text3", "x"}});
  RecordingPlatform platform;
  EXPECT_FALSE(calculate(sheet, platform));
  EXPECT_EQ(sheet.text(Field::txtd50), "junk");
}

// The stop on txtI2 comes before turns or wires are chosen. Once corrected, the sheet therefore
// gives the numbers of a first run, with txtB still 1.9, and nothing of the earlier stop lingers.
TEST(StoppedRun, TheNextRunWorks) {
  DesignSheet sheet = sheetWith({{"txtI2", "abc"}});
  RecordingPlatform platform;
  ASSERT_TRUE(calculate(sheet, platform));
  sheet.setText(Field::txtI2, "0.1");
  ASSERT_FALSE(calculate(sheet, platform));
  expectFields(sheet, kDefaultFirstRun);
}

// The answer is compared as a number, so "1.0" counts as 1. Texts that are not numbers are asked
// for again: "x" and "" cost two retries before "1" is taken, and the sheet then equals the one
// answered at once.
TEST(SectionQuestion, AnswerOneExchangesTheAreas) {
  RecordingPlatform zero, one, retried;
  zero.answers = {"0"};
  one.answers = {"1.0"};
  retried.answers = {"x", "", "1"};
  DesignSheet a = sheetWith({}, {Option::opt9});
  DesignSheet b = sheetWith({}, {Option::opt9});
  DesignSheet c = sheetWith({}, {Option::opt9});
  ASSERT_FALSE(calculate(a, zero));
  ASSERT_FALSE(calculate(b, one));
  ASSERT_FALSE(calculate(c, retried));
  EXPECT_EQ(zero.prompts, std::vector<std::string>{"初级大=0,次级大=1"});
  EXPECT_EQ(retried.prompts.size(), 3u);
  EXPECT_EQ(retried.retries, 2);
  EXPECT_EQ(b, c);
  // Size 28: the first section is 7.5 long, the second 6.5. The primary wire is sized from its
  // area, so the larger section gives it a thicker wire or the same.
  EXPECT_NE(a.text(Field::TextK1), b.text(Field::TextK1));
  // Diameters come from a table of standard sizes, so a larger area may still land on the same
  // size; hence greater or equal.
  EXPECT_GE(std::stod(a.text(Field::txtd10)), std::stod(b.text(Field::txtd10)));
}

// 2 is accepted at the first asking: a second prompt would find no answer left and cancel the run.
// Equal sheets show that it acts like 0.
TEST(SectionQuestion, AnswerOtherThanOneKeepsTheAreas) {
  RecordingPlatform zero, two;
  zero.answers = {"0"};
  two.answers = {"2"};
  DesignSheet a = sheetWith({}, {Option::opt9});
  DesignSheet b = sheetWith({}, {Option::opt9});
  ASSERT_FALSE(calculate(a, zero));
  ASSERT_FALSE(calculate(b, two));
  EXPECT_EQ(a, b);
}

// Marks where the question falls: the core weight txtG11 is already written, while the turns still
// hold their opening "0".
TEST(SectionQuestion, CancelStopsTheRunAfterTheCoreWeight) {
  RecordingPlatform platform;  // no answers: the box is cancelled
  DesignSheet sheet = sheetWith({}, {Option::opt9});
  const auto error = calculate(sheet, platform);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, ErrorKind::Cancelled);
  expectFields(sheet, {{"txtRO", kTestDate}, {"txtP2", "0.81"}, {"txtG11", "0.044"}, {"TextN1", "0"},
                       {"txtW1", "0"}, {"txtR1", ""}});
}

// The platform has no answers, so a question would cancel the run; the prompts are what is
// checked, not the result.
TEST(SectionQuestion, NotAskedForTheOtherShapes) {
  for (Option shape : {Option::opt7, Option::opt8}) {
    RecordingPlatform platform;
    DesignSheet sheet = sheetWith({}, {shape});
    calculate(sheet, platform);
    EXPECT_TRUE(platform.prompts.empty());
  }
}

// TextK1 starts as "old" to tell a field that the run empties from one it leaves alone. It is
// emptied when the windings fit; when they do not, this shape leaves it as it was.
TEST(BobbinShapes, SingleSectionHasNoPrimaryFactor) {
  DesignSheet sheet = sheetWith({{"TextK1", "old"}}, {Option::opt8});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  ASSERT_EQ(platform.drawn, std::vector<std::string>{"能绕下"});
  EXPECT_EQ(sheet.text(Field::TextK1), "");
  EXPECT_NE(sheet.text(Field::TextK2), "");
}

// Giving both wires rules out a difference in diameter, so R2 can differ through the length of the
// turns alone. The sleeve's 4.302 is also the default result, because the given wires are the ones
// it would choose.
TEST(BobbinShapes, PrimaryBeneathTheSecondaryOnlyOnASingleSection) {
  // Same wires on both shapes: only the single section counts the primary under secondary 1,
  // which lengthens its mean turn and so raises R2.
  const Texts wires = {{"txtd10", "0.056"}, {"txtd20", "0.29"}};
  DesignSheet sleeve = sheetWith(wires, {Option::opt7});
  DesignSheet single = sheetWith(wires, {Option::opt8});
  RecordingPlatform platform;
  calculate(sleeve, platform);
  calculate(single, platform);
  EXPECT_EQ(sleeve.text(Field::txtR2), "4.302");
  EXPECT_GT(std::stod(single.text(Field::txtR2)), 4.302);
}

// A misfit is an outcome and not an error: calculate returns nothing and draws the other message.
// Option opt12 is set so that the empty printed list shows that a misfit prevents printing.
TEST(Fit, WindingsThatDoNotFitEndTheRun) {
  // A thick given primary wire fills the sleeve's winding area many times over.
  for (Option shape : {Option::opt7, Option::opt8, Option::opt9}) {
    DesignSheet sheet = sheetWith({{"txtd10", "0.5"}, {"TextK1", "old"}, {"TextK2", "old"}, {"txtU21", "old"}},
                                  {shape, Option::opt12});
    RecordingPlatform platform;
    // Needed for opt9, whose run would otherwise be cancelled before the fit is judged.
    platform.answers = {"0"};
    ASSERT_FALSE(calculate(sheet, platform));
    EXPECT_EQ(platform.drawn, std::vector<std::string>{"绕不下"});
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_EQ(platform.fontSize, 0);
    // The regulation keeps its old text while txtU22 is set to "0", so the two load results are
    // treated differently after a misfit. The loss txtPm is already written by then.
    EXPECT_EQ(sheet.text(Field::txtU21), "old");
    EXPECT_EQ(sheet.text(Field::txtU22), "0");
    EXPECT_NE(sheet.text(Field::txtPm), "");
    // The sleeve writes its two fill factors even when they are too large; the other two shapes
    // leave the old texts in place.
    const bool sleeve = shape == Option::opt7;
    EXPECT_EQ(sheet.text(Field::TextK1) != "old", sleeve);
    EXPECT_EQ(sheet.text(Field::TextK2) != "old", sleeve);
  }
}

// Picks two voltages that put the secondary factor on either side of the limit with the same wire.
TEST(Fit, TheLimitIsNinetyFivePercentForBothFactors) {
  // A given 0.3 mm secondary is 0.334 mm overall: 0.334² × 242 / 28.21 = 0.9569..., cut to 0.95;
  // at 8.9 V it has 239 turns and 0.9451... gives 0.94.
  struct Case {
    const char* voltage;
    const char* k2;
    const char* message;
  };
  // Lowering the voltage takes three turns off, 8.9 × 5906 / 220 = 238.9 or 239 against 242, and
  // that alone moves the factor and the message.
  for (const Case& c : {Case{"9", "0.95", "绕不下"}, Case{"8.9", "0.94", "能绕下"}}) {
    DesignSheet sheet = sheetWith({{"txtd20", "0.3"}, {"cboU02", c.voltage}});
    RecordingPlatform platform;
    ASSERT_FALSE(calculate(sheet, platform));
    EXPECT_EQ(sheet.text(Field::TextK2), c.k2);
    EXPECT_EQ(platform.drawn, std::vector<std::string>{c.message}) << c.voltage;
  }
}

// The loss txtPm is the same at each temperature because it is worked out before txtT is read; the
// correction enters later, with the voltages under load.
TEST(Temperature, OnlyTheLoadVoltagesDependOnIt) {
  DesignSheet warm = sheetWith({{"txtT", "75"}});
  DesignSheet cold = sheetWith({{"txtT", "0"}});
  DesignSheet usual;
  RecordingPlatform platform;
  calculate(warm, platform);
  calculate(cold, platform);
  calculate(usual, platform);
  EXPECT_EQ(warm.text(Field::txtPm), usual.text(Field::txtPm));
  EXPECT_EQ(cold.text(Field::txtPm), usual.text(Field::txtPm));
  // kT = 1 at T = 0: the drops use the resistances as computed.
  const double drop0 = 9 - std::stod(cold.text(Field::txtU22));
  // The unchanged sheet gives a drop of 9 - 6.63 = 2.37 V, which must lie between those of the
  // colder and the warmer sheet.
  const double drop25 = 9 - std::stod(usual.text(Field::txtU22));
  const double drop75 = 9 - std::stod(warm.text(Field::txtU22));
  EXPECT_LT(drop0, drop25);
  EXPECT_LT(drop25, drop75);
}

// Changing the primary's material must leave the choice of turns, wire and density alone and the
// secondary untouched. The expected R1 is 2821.312 × 0.0363364 / 0.025, about 4100.65; it starts
// from the unrounded resistance so that the tolerance of 0.01 can hold.
TEST(Materials, OnlyResistanceAndWeightFollowTheMaterial) {
  DesignSheet copper;
  DesignSheet aluminium = sheetWith({}, {Option::opt16});
  RecordingPlatform platform;
  calculate(copper, platform);
  calculate(aluminium, platform);
  for (Field f : {Field::txtd10, Field::txtJ1, Field::txtNpp, Field::TextN1, Field::txtd20, Field::txtR2, Field::txtG2})
    EXPECT_EQ(aluminium.text(f), copper.text(f)) << fieldName(f);
  // R1 scales by the ratio of the resistance constants before its rounding (2821.312... Ω).
  EXPECT_NEAR(std::stod(aluminium.text(Field::txtR1)), 2821.312 * 0.0363364 / 0.025, 0.01);
  EXPECT_LT(std::stod(aluminium.text(Field::txtG1)), std::stod(copper.text(Field::txtG1)));

  // The secondaries' material: copper-clad aluminium, aluminium, and copper when neither is chosen.
  double previous = 0;
  // The options are listed by rising resistance, so each R2 must exceed the one before; starting
  // from 0 lets the first pass. R1 stays at its default, as this group does not reach the primary.
  for (Option option : {Option::opt17, Option::opt18, Option::opt19}) {
    DesignSheet sheet = sheetWith({}, {option});
    calculate(sheet, platform);
    EXPECT_EQ(sheet.text(Field::txtR1), "2821.317");
    const double r2 = std::stod(sheet.text(Field::txtR2));
    EXPECT_GT(r2, previous) << optionInfo(option).name;
    previous = r2;
  }
}

// The density field is left at zero while the wire is given, so the density is worked back from
// current and cross-section. The strand count is read as 1 but keeps its typed form "1.0".
TEST(Secondaries, ReferenceDensityFromTheGivenWire) {
  // 4 × 1 / (3.1416 × 0.71²) = 2.5258 A/mm², plus 0.05 and cut: 2.57.
  DesignSheet sheet = sheetWith({{"txtI2", "1"}, {"txtd20", "0.71"}, {"txtNaa", "1.0"}});
  RecordingPlatform platform;
  calculate(sheet, platform);
  expectFields(sheet, {{"txtJ2", "2.57"}, {"txtNaa", "1.0"}, {"txtd20", "0.71"}});
}

// The given density serves the row of cboU03 as it stands, 2.5, and is then raised by 0.05 and
// written back, so the row of cboU04 is sized with 2.55.
TEST(Secondaries, SecondRowRaisesTheDensityForTheRowsAfterIt) {
  DesignSheet sheet = sheetWith({{"cboU03", "12"}, {"txtI3", "0.05"}, {"cboU04", "6"}, {"txtI4", "0.08"},
                                 {"txtJ2", "2.5"}});
  RecordingPlatform platform;
  calculate(sheet, platform);
  EXPECT_EQ(sheet.text(Field::txtJ2), "2.55");
  // Secondary 3 was sized with 2.55 A/mm².
  auto sizedWith = [](double current, double density) {
    WireLookup wire;
    wire.build = 0.5;  // must be replaced by the build of the bare size
    const double bare = 1.13 * std::sqrt(current / density);
    // Must come before selectGauge, which is given the diameter with the build added.
    lookupBuild(bare, wire);
    selectGauge(bare + wire.build, wire);
    return numberText(wire.standardDiameter);
  };
  EXPECT_EQ(sheet.text(Field::txtd40), sizedWith(0.08, 2.55));
  EXPECT_EQ(sheet.text(Field::txtd30), sizedWith(0.05, 2.5));
  // Proves that the current was well chosen: if both densities led to the same size, the checks
  // above could not tell which one was used.
  EXPECT_NE(sizedWith(0.08, 2.55), sizedWith(0.08, 2.5));
}

// Turns are worked out for all secondaries, 12 V giving 322 and 6 V giving 161, but wire,
// resistance and weight stop at the first zero voltage. The later rows keep their old texts even
// though their voltages are set.
TEST(Secondaries, AZeroVoltageEndsTheListThere) {
  DesignSheet sheet = sheetWith({{"cboU03", "0"}, {"cboU04", "12"}, {"cboU05", "6"}, {"txtI4", "0.1"},
                                 {"txtd40", "0"}, {"txtR4", "old"}, {"txtG5", "old"}, {"txtU44", "old"}});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  expectFields(sheet, {{"TexTN3", "0"}, {"TextN4", "322"}, {"TextN5", "161"}, {"txtR4", "old"}, {"txtG5", "old"},
                       {"txtd40", "0"}, {"txtU44", "old"}, {"txtU04", "0"}});
}

// A larger core and a lower flux density make room for four secondaries, so the run gets past the
// fit check and fills the fields of the last row too.
TEST(Secondaries, FourSecondariesAreAllSized) {
  DesignSheet sheet = sheetWith({{"cboEI", "48"}, {"txtH", "20"}, {"txtB", "1.5"}, {"cboU02", "12"}, {"txtI2", "1"},
                                 {"cboU03", "9.0"}, {"txtI3", "0.5"}, {"cboU04", "6.0"}, {"txtI4", "0.3"},
                                 {"cboU05", "24"}, {"txtI5", "0.2"}, {"txtPc", "1.2"}, {"txtI7", "40"}});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  ASSERT_EQ(platform.drawn, std::vector<std::string>{"能绕下"});
  for (Field f : {Field::txtR2, Field::txtR3, Field::txtR4, Field::txtR5, Field::txtG5, Field::txtU55, Field::txtU05})
    EXPECT_NE(sheet.text(f), "") << fieldName(f);
  EXPECT_EQ(sheet.text(Field::txtU05), "24");
  const DesignSheet first = sheet;
  ASSERT_FALSE(calculate(sheet, platform));
  // Compares chosen fields and not whole sheets, because the second run takes the turns as given
  // and may change txtB. The wires and strands fed back from the first run must reproduce the same
  // resistances and weights.
  for (Field f : {Field::txtR1, Field::txtR2, Field::txtR3, Field::txtR4, Field::txtR5, Field::txtG1, Field::txtG2,
                  Field::txtG3, Field::txtG4, Field::txtG5, Field::txtd50, Field::txtNdd})
    EXPECT_EQ(sheet.text(f), first.text(f)) << fieldName(f);
}

// Rounding 4.5 turns up to 5 gives 5 × 220 / 110 = 10 V, more than the 9 V asked for. The
// regulation is measured against the 9 V, so its minus sign must reach both the field and the
// printed line.
TEST(Regulation, ALoadVoltageAboveTheNoLoadVoltageIsNegative) {
  // 110 given turns: 9 V gives 4.5 + 0.5 = 5 turns, so the load voltage is near 10 V.
  DesignSheet sheet = sheetWith({{"txtW1", "110"}}, {Option::opt12});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  ASSERT_EQ(sheet.text(Field::TextN2), "5");
  const std::string regulation = sheet.text(Field::txtU21);
  ASSERT_EQ(regulation.front(), '-');
  // Guards the index; the line is then built from the field's text, so paper and sheet must agree
  // to the last digit.
  ASSERT_GE(platform.printed.size(), 3u);
  EXPECT_EQ(platform.printed[2], "  实际电压调整率 U2%=" + regulation + " %");
}

}  // namespace
}  // namespace eisheet
