// The core adviser: its candidates, each row against the same steps run by hand (with the
// measured values scaled to the candidate's core), the order of the rows, and candidates whose
// runs stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/adviser/core_adviser.h"
#include "core/calc/numbers.h"
#include "core/commands/clear.h"
#include "sheet_fixture.h"
#include "core/tables/lamination.h"

namespace eisheet {
namespace {

using testing::RecordingPlatform;
using testing::sheetWith;

// Compares the texts exactly, so a stack must be spelled as the adviser writes it: "8" matches,
// "8.0" does not. The result points into rows and holds only while that vector is alive and
// unchanged; nullptr means no such candidate.
const CandidateRow* findRow(const std::vector<CandidateRow>& rows, std::string_view size,
                            std::string_view stack) {
  for (const CandidateRow& row : rows)
    if (row.candidate.size == size && row.candidate.stack == stack) return &row;
  return nullptr;
}

// The candidate's steps written out: size, stack, Clear, 否, up to three Calculates.
struct HandRun {
  DesignSheet sheet;
  // The error of the run that ended the loop; empty when all three runs completed.
  std::optional<CalcError> error;
  bool fits = false;
};
// Takes the sheet by value, so the caller's sheet stays as it was and can serve the next
// candidate. The platform is created afresh for each hand run, so no message or answer carries
// over from another candidate.
HandRun handRun(DesignSheet sheet, const char* size, const char* stack,
                std::optional<std::string> answer = std::nullopt) {
  RecordingPlatform platform;
  sheet.setText(Field::cboEI, size);
  sheet.setText(Field::txtH, stack);
  clearSheet(sheet, platform);
  sheet.select(Option::opt13);
  std::optional<CalcError> error;
  for (int run = 0; run < 3 && !error; ++run) {
    // One answer is queued ahead of each run, so a sheet that asks the section question every time
    // finds one on the second and third run too. With no answer given, nothing is queued.
    if (answer) platform.answers.push_back(answer);
    error = calculate(sheet, platform);
  }
  EXPECT_TRUE(platform.printed.empty());
  // The recorded messages must be exactly this single one; a stop, another message or an
  // additional one all count as not fitting.
  const bool fits = !error && platform.drawn == std::vector<std::string>{"能绕下"};
  return {std::move(sheet), std::move(error), fits};
}

// The sheet with its txtPc and txtI7 scaled to the candidate's core, as the adviser writes them.
DesignSheet scaledFor(DesignSheet sheet, const char* size, const char* stack) {
  // Both values are worked out from the untouched sheet before either field is overwritten.
  const MeasuredValues measured = scaledMeasurements(sheet, size, stack);
  sheet.setText(Field::txtPc, measured.txtPc);
  sheet.setText(Field::txtI7, measured.txtI7);
  return sheet;
}

// A text that can't be read as a number counts as 0, so a weight left blank adds nothing to the
// copper sum.
double grams(const DesignSheet& sheet, Field field) {
  double value = 0;
  return readNumber(sheet.text(field), value) == ReadStatus::Ok ? value : 0;
}

TEST(CoreAdviser, CandidatesAreEverySizeWithElevenStacks) {
  const auto candidates = coreCandidates();
  // 14 sizes times 11 stacks. A candidate's index is size index * 11 + stack step, so index 12 is
  // the second size at its second stack.
  ASSERT_EQ(candidates.size(), 154u);
  EXPECT_EQ(candidates.front().size, "28");
  EXPECT_EQ(candidates.front().stack, "8");
  EXPECT_EQ(candidates[1].stack, "8.8");
  EXPECT_EQ(candidates[12].size, "35");
  EXPECT_EQ(candidates[12].stack, "10.56");
  EXPECT_EQ(candidates[8 * 11].size, "76.2");
  EXPECT_EQ(candidates.back().size, "133.2");
  EXPECT_EQ(candidates.back().stack, "88.8");
  // Every size as the cboEI list shows it, in the lamination table's order.
  const auto sizes = fieldInfo(Field::cboEI).choices;
  const auto table = laminationTable();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::size_t s = i / 11;
    // The stack runs from 1.0 to 2.0 times the tongue width in steps of a tenth. For size 28, with
    // a width of 8, step 0 gives 8, step 1 gives 8 * 11 / 10 = 8.8 and step 10 gives 16.
    const int m = 10 + static_cast<int>(i % 11);
    EXPECT_EQ(candidates[i].size, sizes[s]) << i;
    EXPECT_EQ(candidates[i].stack, numberText(table[s].data.tongueWidth * m / 10)) << i;
  }
}

struct RowCase {
  const char* name;
  testing::Texts texts;
  // An initializer_list doesn't own its elements. They live as long as the cases array initialised
  // with them, so a copy of a case must not outlive that array.
  std::initializer_list<Option> options;
  std::optional<std::string> answer;
  // Size and stack of the rows to check by hand; each pair must be one the adviser generates, or
  // the lookup fails the test.
  std::vector<std::pair<const char*, const char*>> candidates;
};

TEST(CoreAdviser, RowsAreTheSheetsOfTheCandidateSteps) {
  const RowCase cases[] = {
      {"default sheet", {}, {}, {}, {{"28", "8"}, {"28", "16"}, {"54", "25.2"}, {"133.2", "88.8"}}},
      {"four secondaries",
       {{"cboU02", "12"}, {"txtI2", "0.5"}, {"cboU03", "24"}, {"txtI3", "0.3"},
        {"cboU04", "6"}, {"txtI4", "1"}, {"cboU05", "15"}, {"txtI5", "0.2"}},
       {Option::opt12},
       {},
       {{"28", "8"}, {"48", "24"}, {"66", "33"}, {"96", "44.8"}}},
      {"two sections, secondary large", {{"cboU02", "24"}, {"txtI2", "1"}}, {Option::opt9}, "1",
       {{"41", "13"}, {"60", "30"}, {"105", "52.5"}}},
      {"aluminium wire at 60 Hz", {{"cboF1", "60"}, {"txtI2", "2"}}, {Option::opt16, Option::opt19}, {},
       {{"35", "9.6"}, {"57", "38"}}},
  };
  for (const RowCase& c : cases) {
    const DesignSheet sheet = sheetWith(c.texts, c.options);
    const std::vector<CandidateRow> rows = adviseCore(sheet, c.answer);
    ASSERT_EQ(rows.size(), 154u) << c.name;
    for (auto [size, stack] : c.candidates) {
      const std::string context = std::string(c.name) + " " + size + "/" + stack;
      const CandidateRow* row = findRow(rows, size, stack);
      ASSERT_NE(row, nullptr) << context;
      // Scaling starts from the original sheet for every candidate, so factors never pile up from
      // one candidate to the next.
      const HandRun hand = handRun(scaledFor(sheet, size, stack), size, stack, c.answer);
      EXPECT_EQ(row->txtPc, hand.sheet.text(Field::txtPc)) << context;
      EXPECT_EQ(row->txtI7, hand.sheet.text(Field::txtI7)) << context;
      EXPECT_EQ(row->fits, hand.fits) << context;
      EXPECT_EQ(row->error.has_value(), hand.error.has_value()) << context;
      // results runs parallel to kAdviceFields: entry i holds the text of field i. These are
      // compared for stopped runs too, so a row must also show what was written before the stop.
      for (std::size_t i = 0; i < kAdviceFields.size(); ++i)
        EXPECT_EQ(row->results[i], hand.sheet.text(kAdviceFields[i])) << context << ' ' << fieldName(kAdviceFields[i]);
      if (hand.error) continue;
      // The comparison below is exact on doubles, so the weights are added in a fixed order, from
      // txtG1 to txtG5; another order could differ in the last bit.
      const double copper = grams(hand.sheet, Field::txtG1) + grams(hand.sheet, Field::txtG2) +
                            grams(hand.sheet, Field::txtG3) + grams(hand.sheet, Field::txtG4) +
                            grams(hand.sheet, Field::txtG5);
      EXPECT_EQ(row->copper, copper) << context;
      // The factor 1000 brings txtG11 to the unit of the copper weights. In the default sweep's
      // lightest row, a total of 60.15 less 17.15 of copper leaves 43, a txtG11 of about 0.043.
      EXPECT_EQ(row->total, grams(hand.sheet, Field::txtG11) * 1000 + copper) << context;
    }
  }
}

TEST(CoreAdviser, SweepOfTheDefaultSheet) {
  const std::vector<CandidateRow> rows = adviseCore(DesignSheet(), std::nullopt);
  const CandidateRow& first = rows.front();
  EXPECT_TRUE(first.fits);
  EXPECT_FALSE(first.error);
  const auto fitting = std::count_if(rows.begin(), rows.end(), [](auto& r) { return r.fits; });
  EXPECT_GT(fitting, 100);
  // The smallest size's thinner stacks do not fit; the lightest fitting core is 28 at 11.2 mm.
  const CandidateRow* lightest = findRow(rows, "28", "11.2");
  ASSERT_NE(lightest, nullptr);
  for (const CandidateRow& row : rows)
    if (row.fits) EXPECT_LE(lightest->total, row.total) << row.candidate.size << '/' << row.candidate.stack;
  EXPECT_TRUE(lightest->fits);
  EXPECT_EQ(numberText(lightest->copper), "17.15");
  EXPECT_EQ(numberText(lightest->total), "60.15");
  // But its secondary regulates by 26.66 %: the first is the lightest within 15 % and 50 K.
  EXPECT_EQ(missedLimits(*lightest, {}), std::vector<std::string_view>{"regulation"});
  EXPECT_EQ(first.candidate.size, "35");
  EXPECT_EQ(first.candidate.stack, "17.28");
  EXPECT_TRUE(meetsLimits(first, {}));
  const CandidateRow* thinnest = findRow(rows, "28", "8");
  ASSERT_NE(thinnest, nullptr);
  // Checked after the loop because the loop compares only totals: a row that did not fit could
  // pass it just by being light.
  EXPECT_FALSE(thinnest->fits);
  // Not fitting is a result of a completed run, not an error, and the two are kept apart in the
  // row.
  EXPECT_FALSE(thinnest->error);
  EXPECT_FALSE(handRun(DesignSheet(), "28", "8").fits);
}

// Builds a row with just what the ordering tests need. The name goes into the size, where the test
// reads it back to identify the row.
CandidateRow synthetic(const char* name, bool fits, double total, bool stopped = false) {
  CandidateRow row;
  row.candidate = {name, "1"};
  row.fits = fits;
  row.total = total;
  if (stopped) row.error = CalcError{ErrorKind::TypeMismatch, "x", {}};
  return row;
}

// fit3a and fit3b tie at 3 and must keep their input order. stopped2 has the lowest total, -9, yet
// stays behind stopped1, which shows that totals don't count among stopped rows.
TEST(CoreAdviser, OrderFitsThenWentThroughThenStoppedStable) {
  std::vector<CandidateRow> rows = {
      synthetic("stopped1", false, 0, true), synthetic("fit5", true, 5),
      synthetic("nofit1a", false, 1),        synthetic("fit3a", true, 3),
      synthetic("stopped2", false, -9, true), synthetic("fit3b", true, 3),
      synthetic("nofit1b", false, 1),        synthetic("nofit0", false, 0.5),
      synthetic("fit9", true, 9),
  };
  rankCandidateRows(rows, AdviserLimits{});  // no judgement: nothing but the fit and the stop decide
  std::vector<std::string> order;
  for (const CandidateRow& row : rows) order.push_back(row.candidate.size);
  EXPECT_EQ(order, (std::vector<std::string>{"fit3a", "fit3b", "fit5", "fit9", "nofit0", "nofit1a",
                                             "nofit1b", "stopped1", "stopped2"}));
}

TEST(CoreAdviser, RealSweepKeepsTheOrderRules) {
  // A heavy load: the small cores do not fit, so all three groups have members.
  const DesignSheet sheet = sheetWith({{"cboU02", "24"}, {"txtI2", "2"}, {"txtB", "abc"}});
  const DesignSheet loaded = sheetWith({{"cboU02", "24"}, {"txtI2", "2"}});
  for (const DesignSheet* s : {&sheet, &loaded}) {
    const std::vector<CandidateRow> rows = adviseCore(*s, std::nullopt);
    ASSERT_EQ(rows.size(), 154u);
    // Position in the unsorted candidate list, used as the tie-breaker; the list's size stands for
    // a candidate not found.
    auto tableIndex = [](const CandidateRow& r) {
      const auto all = coreCandidates();
      for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].size == r.candidate.size && all[i].stack == r.candidate.stack) return i;
      return all.size();
    };
    // 0 meets the default limits, 1 fits but misses a limit, 2 completed without fitting, 3
    // stopped. The error is tested first because a stopped row has fits false as well and would
    // otherwise land in group 2.
    auto group = [](const CandidateRow& r) { return r.error ? 3 : !r.fits ? 2 : meetsLimits(r, {}) ? 0 : 1; };
    // Comparing neighbours is enough, since an order that holds for every adjacent pair holds for
    // the whole list.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const CandidateRow &a = rows[i - 1], &b = rows[i];
      ASSERT_LE(group(a), group(b)) << i;
      if (group(a) != group(b)) continue;
      if (group(a) < 3) {
        ASSERT_LE(a.total, b.total) << i;
      }
      if (group(a) == 3 || a.total == b.total) {
        // Strictly less, because a candidate listed twice in a row would give equal indexes and
        // must fail.
        ASSERT_LT(tableIndex(a), tableIndex(b)) << i;
      }
    }
  }
  const std::vector<CandidateRow> rows = adviseCore(loaded, std::nullopt);
  // These three checks make sure the groups really occur; with one of them empty, the order checks
  // above would pass without testing its boundaries.
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](auto& r) { return meetsLimits(r, {}); }));
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](auto& r) { return r.fits && !meetsLimits(r, {}); }));
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](auto& r) { return !r.fits && !r.error; }));
}

// The kind and message are expected of all 154 rows, as these inputs stop the run whatever the
// core.
struct StopCase {
  const char* name;
  testing::Texts texts;
  std::initializer_list<Option> options;
  std::optional<std::string> answer;
  ErrorKind kind;
  const char* message;
};

// In the first case cboU03 is 0, so that secondary is skipped, yet its strand count is still read
// and stops the run. An answer that isn't a number ends the same way as no answer.
TEST(CoreAdviser, CandidatesThatStop) {
  const StopCase cases[] = {
      {"bad strands of a skipped secondary", {{"txtNbb", "abc"}, {"cboU03", "0"}}, {}, {},
       ErrorKind::TypeMismatch, "txtNbb holds \"abc\", which is not a number"},
      {"section question without an answer", {}, {Option::opt9}, {}, ErrorKind::Cancelled,
       "the section question was cancelled"},
      {"section answer that is not a number", {}, {Option::opt9}, "x", ErrorKind::Cancelled,
       "the section question was cancelled"},
  };
  for (const StopCase& c : cases) {
    const std::vector<CandidateRow> rows = adviseCore(sheetWith(c.texts, c.options), c.answer);
    ASSERT_EQ(rows.size(), 154u) << c.name;
    const auto candidates = coreCandidates();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Asserted rather than expected, since the lines below dereference the error.
      ASSERT_TRUE(rows[i].error) << c.name << ' ' << i;
      EXPECT_EQ(rows[i].error->kind, c.kind) << c.name;
      EXPECT_EQ(rows[i].error->message, c.message) << c.name;
      EXPECT_FALSE(rows[i].fits);
      // All stopped: table order.
      EXPECT_EQ(rows[i].candidate.stack, candidates[i].stack) << c.name;
      EXPECT_EQ(rows[i].candidate.size, candidates[i].size) << c.name;
    }
  }
  // With an answer the same two-section sheet goes through.
  const std::vector<CandidateRow> answered = adviseCore(sheetWith({}, {Option::opt9}), "0");
  // Only the absence of errors is checked here; an answered row may still not fit.
  EXPECT_TRUE(std::none_of(answered.begin(), answered.end(), [](auto& r) { return r.error.has_value(); }));
}

}  // namespace
}  // namespace eisheet
