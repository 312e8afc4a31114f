// Every input field of the default sheet given a non-number, an empty text, a negative number and
// a huge number in turn: where the run stops, with which kind, and what it has written by then.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/commands/calculate.h"
#include "sheet_fixture.h"

namespace eisheet {
namespace {

using namespace eisheet::testing;

constexpr const char* kMark = "·";  // no run writes it; marks the results not yet written

// The results in the order a run writes them on the default sheet (secondaries 2 to 4 skipped).
const std::vector<Field> kResultOrder = {
    Field::txtRO,  Field::txtP2,  Field::txtG11, Field::TextN1, Field::txtR1,  Field::txtG1,  Field::txtR2,
    Field::txtG2,  Field::txtPm,  Field::txtI1,  Field::TextN2, Field::TexTN3, Field::TextN4, Field::TextN5,
    Field::TextK1, Field::TextK2, Field::txtU22, Field::txtU02, Field::txtU21};
const std::vector<Field> kOtherResults = {Field::txtR3, Field::txtR4, Field::txtR5, Field::txtG3, Field::txtG4,
                                          Field::txtG5, Field::txtU33, Field::txtU44, Field::txtU55,
                                          Field::txtU03, Field::txtU04, Field::txtU05};

// Where a run ends: its kind (nothing: completed), and the last result it wrote.
struct Expect {
  std::optional<ErrorKind> kind;
  Field last;
  const char* drawn = "";        // the fit message of a completed run
  const char* inputAfter = nullptr;  // the bad field's text after the run; nullptr: unchanged
  bool laterSecondaries = false;     // secondary 2 computed too (its voltage given)
};

using K = ErrorKind;
const Expect kBeforeP2{K::TypeMismatch, Field::txtRO};
const Expect kBeforeCore{K::TypeMismatch, Field::txtP2};
const Expect kBeforeTurns{K::TypeMismatch, Field::txtG11};
const Expect kInPrimary{K::TypeMismatch, Field::TextN1};
const Expect kInSecondary1{K::TypeMismatch, Field::txtG1};
const Expect kAtFillFactors{K::TypeMismatch, Field::TextN5};
const Expect kFits{std::nullopt, Field::txtU21, "能绕下"};
const Expect kFitsRewritten{std::nullopt, Field::txtU21, "能绕下", "1"};  // strands computed and written
const Expect kNoFit{std::nullopt, Field::TextK2, "绕不下"};

Expect kind(Expect e, ErrorKind k) {
  e.kind = k;
  return e;
}

struct Case {
  const char* field;
  Expect notANumber;  // "abc", and the empty text alike
  Expect negative;    // "-1"
  Expect huge;        // "1e300"
};

// Derived from the rules: a text is turned into a number at the first step that computes with
// it; N1 = 0 makes the reflected current 0 / 0; a skipped secondary's strand count still enters
// the fill factors; a wanted wire diameter above 0 always gets at least the 0.045 mm size.
const Case kCases[] = {
    {"cboEI", kBeforeCore, kind(kBeforeCore, K::UnknownSize), kind(kBeforeCore, K::UnknownSize)},
    {"txtH", kBeforeCore, kind(kInPrimary, K::InvalidArgument), kind(kInPrimary, K::Overflow)},
    {"txtB", kBeforeTurns, kind(kInPrimary, K::InvalidArgument), kind(kInPrimary, K::Overflow)},
    {"cboF1", kBeforeP2, kind(kInPrimary, K::InvalidArgument), kind(kInPrimary, K::Overflow)},
    {"txtW1", kBeforeTurns, kind(kInPrimary, K::InvalidArgument), kind(kInPrimary, K::Overflow)},
    {"txtd00", kInPrimary, kFits, kind(kInPrimary, K::Overflow)},
    {"txtPc", kInPrimary, kFits, kind(kInPrimary, K::Overflow)},
    {"txtI7", kInPrimary, kFits, kind(kInPrimary, K::Overflow)},
    {"txtT", kAtFillFactors, kFits, kFits},
    {"cboU1", kBeforeTurns, kind(kInPrimary, K::InvalidArgument), kind(kInPrimary, K::Overflow)},
    {"txtJ1", kInPrimary, kind(kInPrimary, K::InvalidArgument), kFits},
    {"txtNpp", kFitsRewritten, kFitsRewritten, kFitsRewritten},
    {"txtd10", kInPrimary, kNoFit, kind(kInPrimary, K::Overflow)},
    {"cboU02", kBeforeP2, kind(kInSecondary1, K::InvalidArgument), kind(kInPrimary, K::Overflow)},
    {"cboU03", kBeforeP2, Expect{std::nullopt, Field::txtU21, "能绕下", nullptr, true},
     Expect{K::Overflow, Field::txtG2, "", nullptr, false}},
    {"cboU04", kBeforeP2, kFits, kFits},
    {"cboU05", kBeforeP2, kFits, kFits},
    {"txtI2", kBeforeP2, kFits, kind(kInPrimary, K::Overflow)},
    {"txtI3", kBeforeP2, kFits, Expect{K::Overflow, Field::txtG2}},
    {"txtI4", kBeforeP2, kFits, Expect{K::Overflow, Field::txtG2}},
    {"txtI5", kBeforeP2, kFits, Expect{K::Overflow, Field::txtG2}},
    {"txtNaa", kFitsRewritten, kFitsRewritten, kFitsRewritten},
    {"txtNbb", kAtFillFactors, kFits, kFits},
    {"txtNcc", kAtFillFactors, kFits, kFits},
    {"txtNdd", kAtFillFactors, kFits, kFits},
    {"txtd20", kInSecondary1, kFits, kind(kInSecondary1, K::Overflow)},
    {"txtd30", kFits, kFits, kFits},
    {"txtd40", kFits, kFits, kFits},
    {"txtd50", kFits, kFits, kFits},
    {"txtJ2", kInSecondary1, kind(kInSecondary1, K::InvalidArgument), kFits},
};

DesignSheet markedDefaults() {
  DesignSheet sheet;
  for (Field f : kResultOrder) sheet.setText(f, kMark);
  for (Field f : kOtherResults) sheet.setText(f, kMark);
  return sheet;
}

// The default sheet calculated once, as the reference for what a stop has written so far.
const DesignSheet& defaultRun() {
  static const DesignSheet sheet = [] {
    DesignSheet s = markedDefaults();
    RecordingPlatform platform;
    calculate(s, platform);
    return s;
  }();
  return sheet;
}

void checkCase(const char* name, const char* text, const Expect& expect) {
  const std::string context = std::string(name) + " = \"" + text + "\"";
  SCOPED_TRACE(context);
  const Field bad = field(name);
  DesignSheet sheet = markedDefaults();
  sheet.setText(bad, text);
  const DesignSheet before = sheet;
  RecordingPlatform platform;
  const std::optional<CalcError> error = calculate(sheet, platform);

  if (expect.kind) {
    ASSERT_TRUE(error) << "the run completed";
    EXPECT_EQ(error->kind, *expect.kind) << error->message;
    EXPECT_FALSE(error->message.empty());
    if (*expect.kind == K::TypeMismatch || *expect.kind == K::UnknownSize) EXPECT_EQ(error->field, name);
    else EXPECT_EQ(error->field, "");
    EXPECT_TRUE(platform.drawn.empty());
  } else {
    EXPECT_FALSE(error) << errorKindName(error->kind) << ": " << error->message;
    EXPECT_EQ(platform.drawn, std::vector<std::string>{expect.drawn});
  }
  EXPECT_EQ(sheet.text(bad), expect.inputAfter ? expect.inputAfter : text);
  EXPECT_EQ(sheet.text(Field::txtRO), kTestDate);

  // Every result up to the last one the run reached is written, every later one untouched.
  bool reached = true;
  for (Field f : kResultOrder) {
    if (reached) EXPECT_NE(sheet.text(f), kMark) << fieldName(f) << " not written";
    else EXPECT_EQ(sheet.text(f), kMark) << fieldName(f) << " written after the stop";
    if (f == expect.last) reached = false;
  }
  EXPECT_EQ(sheet.text(Field::txtR3) != kMark, expect.laterSecondaries);
  for (Field f : {Field::txtR4, Field::txtR5, Field::txtU44, Field::txtU55}) EXPECT_EQ(sheet.text(f), kMark);

  // A text that is not a number is never computed with: whatever the run wrote is what the
  // default sheet gives.
  if (std::string(text) == "abc" || std::string(text).empty()) {
    for (const FieldInfo& info : allFields()) {
      if (info.field == bad || sheet.text(info.field) == before.text(info.field)) continue;
      EXPECT_EQ(sheet.text(info.field), defaultRun().text(info.field)) << info.name;
    }
  }
}

TEST(BadInput, NotANumber) {
  for (const Case& c : kCases) checkCase(c.field, "abc", c.notANumber);
}

TEST(BadInput, EmptyText) {
  for (const Case& c : kCases) checkCase(c.field, "", c.notANumber);
}

TEST(BadInput, Negative) {
  for (const Case& c : kCases) checkCase(c.field, "-1", c.negative);
}

TEST(BadInput, Huge) {
  for (const Case& c : kCases) checkCase(c.field, "1e300", c.huge);
}

TEST(BadInput, BeyondTheRangeOfADouble) {
  // A number text beyond double range is an overflow at its first use, naming its field.
  for (const char* name : {"txtI2", "txtH", "txtT", "txtJ2"}) {
    DesignSheet sheet = sheetWith({{name, "1e309"}});
    RecordingPlatform platform;
    const auto error = calculate(sheet, platform);
    ASSERT_TRUE(error) << name;
    EXPECT_EQ(error->kind, K::Overflow) << name;
    EXPECT_EQ(error->field, name);
  }
}

TEST(BadInput, EveryInputFieldIsCovered) {
  std::vector<std::string> covered;
  for (const Case& c : kCases) covered.emplace_back(c.field);
  for (const FieldInfo& info : allFields()) {
    if (info.field >= Field::txtRO) break;  // the results and notes follow the inputs
    EXPECT_NE(std::find(covered.begin(), covered.end(), info.name), covered.end()) << info.name;
  }
}

}  // namespace
}  // namespace eisheet
