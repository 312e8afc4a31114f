// Designs on a size of the designer's own: the row they carry, opened where that size is missing
// and where the table's row differs, through the design file and the batch mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/adviser/core_adviser.h"
#include "app/batch.h"
#include "core/design_file/design_file_io.h"
#include "core/design_file/design_lamination.h"
#include "batch_output.h"
#include "test_platform.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
// Checks that a design on a size outside the built-in list carries its own lamination row, and
// what happens when that row meets a lamination table. Some tests call the design file, comparison
// and adviser functions directly; the batch tests send whole command lines through runArgs and
// look at the status, the messages and the parsed fields. Both kinds rest on one two-row table,
// read by fixtureRows, with size 30 at index 0 and size 40 at index 1, and on a design file whose
// row equals the first of them.
const fs::path kDesigns = EISHEET_DESIGN_FILES;
const fs::path kLaminations = EISHEET_LAMINATION_FILES;
const fs::path kUserDesign = kDesigns / "user_size_30.eisheet";

using BatchResult = testing::BatchOutput;
// ownTable is the table the program reads without being told to by --laminations. Left empty, the
// run has only the tables named in its arguments.
BatchResult runArgs(const std::vector<std::string>& args, const fs::path& ownTable = {}) {
  return testing::batchOutput(args, ownTable);
}

// Reads and parses the file anew on each call and returns a copy, so a test may alter its rows
// freely. If the table does not parse, std::get throws and the test fails there.
std::vector<UserCore> fixtureRows() {
  return std::get<std::vector<UserCore>>(parseCoreTable([] {
    std::ifstream in(kLaminations / "ei30_ei40.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }()));
}

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart, and the test's name keeps the
    // tests of one process apart.
    folder_ = fs::temp_directory_path() /
              ("eisheet-design-laminations-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  // GoogleTest runs this even after an ASSERT has left the test body early, so the folder goes in
  // that case too.
  void TearDown() override { fs::remove_all(folder_); }
  fs::path file(const char* name) const { return folder_ / name; }
  // A table whose EI-30 has a deeper sleeve bobbin than the design's.
  fs::path otherTable() const {
    std::vector<UserCore> rows = fixtureRows();
    // Only this one field differs from the design's row, so a change in the results can be put
    // down to it.
    rows[0].bobbin(BobbinShape::Sleeve).windingDepth = 4.8;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // run opens the file.
    std::ofstream(folder_ / "other.json", std::ios::binary) << writeCoreTable(rows);
    return folder_ / "other.json";
  }
  fs::path folder_;
};

TEST(DesignLamination, AUserSizeCarriesItsRowAndABuiltInSizeNone) {
  const DesignOrError loaded = loadDesign(kUserDesign);
  // The text after << is evaluated only when the assertion fails, so std::get never asks a good
  // design for its error.
  ASSERT_TRUE(std::holds_alternative<Design>(loaded)) << std::get<DesignError>(loaded).message;
  const Design& design = std::get<Design>(loaded);
  ASSERT_TRUE(design.lamination.has_value());
  EXPECT_EQ(*design.lamination, fixtureRows()[0]);

  EXPECT_EQ(laminationRowFor(design.sheet, fixtureRows()), fixtureRows()[0]);
  DesignSheet builtIn;  // 28
  EXPECT_EQ(laminationRowFor(builtIn, fixtureRows()), std::nullopt);
  // The key is left out of the text altogether for a built-in size, not written as null.
  EXPECT_EQ(writeDesign(Design{builtIn, {}}).find("lamination"), std::string::npos);
}

TEST(DesignLamination, ABadRowOrARowOfAnotherSizeIsRefused) {
  std::ifstream in(kUserDesign, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Replaces the first match only. The search text must match the design file to the space: if it
  // is not found, replace gets npos and throws std::out_of_range, so a reworded design file cannot
  // turn a case into a test of unspoilt bytes.
  auto spoilt = [&](const std::string& from, const std::string& to) {
    std::string text = bytes;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* fault;
  };
  // Each case makes one change. In the first the sheet moves to 35 while the row stays at 30; in
  // the second a window of 30 no longer fits under a height of 25.
  const Case cases[] = {
      {"of another size", spoilt("\"cboEI\": \"30\"", "\"cboEI\": \"35\""), "\"lamination\" is of size 30, the sheet's cboEI is \"35\""},
      {"a bad row", spoilt("\"windowHeight\": 15", "\"windowHeight\": 30"), "\"lamination\": \"windowHeight\" (30) must be less than \"height\" (25)"},
      {"a field missing", spoilt("\"tongueWidth\": 10,", ""), "\"lamination\": \"tongueWidth\" is missing"},
      {"a built-in size", spoilt("\"size\": 30", "\"size\": 28"), "\"size\" 28 is one of the built-in sizes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignOrError parsed = parseDesign(c.bytes);
    ASSERT_TRUE(std::holds_alternative<DesignError>(parsed));
    EXPECT_NE(std::get<DesignError>(parsed).message.find(c.fault), std::string::npos) << std::get<DesignError>(parsed).message;
  }
}

TEST(DesignLamination, HowARowMeetsTheTable) {
  Design design = std::get<Design>(loadDesign(kUserDesign));
  std::vector<UserCore> table = fixtureRows();
  EXPECT_EQ(compareDesignRow(design, table), DesignRow::Same);
  // The comparison passes over the note, so rewording it in the table does not make a design
  // differ.
  table[0].note = "another note, the same laminations";
  EXPECT_EQ(compareDesignRow(design, table), DesignRow::Same);
  // The design's row has a height of 25, so one changed dimension is enough.
  table[0].height = 26;
  EXPECT_EQ(compareDesignRow(design, table), DesignRow::Differs);
  EXPECT_EQ(compareDesignRow(design, {}), DesignRow::Missing);
  EXPECT_EQ(compareDesignRow(Design{}, table), DesignRow::None);
  // Putting a row whose size is already there replaces it in place: the table keeps two rows and
  // index 0 holds the design's values again.
  putUserCore(table, *design.lamination);
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0], *design.lamination);
}

using BatchLaminations = TempFolder;

TEST_F(BatchLaminations, ADesignOnAUserSizeCalculatesWhereThatSizeIsMissing) {
  const BatchResult withTable = runArgs({"--laminations=" + (kLaminations / "ei30_ei40.json").string(), "cboEI=30",
                                         "txtH=10", "txtNaa=1", "calculate"});
  ASSERT_EQ(withTable.status, 0) << withTable.err;
  // No table is named here, so size 30 can come only from the design file. The equal result below
  // needs both the inputs and the row to outlast "clear".
  const BatchResult opened = runArgs({"--load=" + kUserDesign.string(), "clear", "calculate"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  // With no table row to disagree with, the use of the file's row is not remarked on.
  EXPECT_EQ(opened.err, "");
  EXPECT_EQ(opened.parsed()["fields"]["TextK2"], withTable.parsed()["fields"]["TextK2"]);
  // A fixed figure beside the comparison: two runs that went wrong in the same way would still
  // agree with each other.
  EXPECT_EQ(opened.parsed()["fields"]["txtG11"], "0.047");
  // and saved again, it still carries the row
  ASSERT_EQ(runArgs({"--load=" + kUserDesign.string(), "--save=" + file("again.eisheet").string()}).status, 0);
  // The saving run had no table either, so the row must have passed from the loaded design into
  // the new file.
  EXPECT_EQ(std::get<Design>(loadDesign(file("again.eisheet"))).lamination, fixtureRows()[0]);
}

TEST_F(BatchLaminations, WhereTheTablesRowDiffersTheFilesIsUsedAndSaid) {
  const BatchResult r = runArgs({"--laminations=" + otherTable().string(), "--load=" + kUserDesign.string(), "clear", "calculate"});
  ASSERT_EQ(r.status, 0) << r.err;
  // A differing row is only a remark on the error output; the run still ends with status 0.
  EXPECT_NE(r.err.find("carries its own row of the size 30, which differs from the lamination table's; the file's is used"),
            std::string::npos) << r.err;
  // The reference run knows no table, so equal fields show that the table's depth of 4.8 took no
  // part.
  const BatchResult same = runArgs({"--load=" + kUserDesign.string(), "clear", "calculate"});
  EXPECT_EQ(r.parsed()["fields"], same.parsed()["fields"]);
  // the table's own row gives another sheet
  const BatchResult own = runArgs({"--laminations=" + otherTable().string(), "cboEI=30", "txtH=10", "txtNaa=1", "calculate"});
  // Without this check the equality above would prove nothing, since the changed depth might not
  // affect the sheet at all.
  EXPECT_NE(own.parsed()["fields"]["TextK2"], same.parsed()["fields"]["TextK2"]);
}

TEST_F(BatchLaminations, TheOwnTableIsReadAndABadOneIsSaidAndLeftOut) {
  std::ofstream(file("laminations.json")) << writeCoreTable(fixtureRows());
  // Size 40 is not built in, so status 0 shows that the table was read.
  const BatchResult own = runArgs({"cboEI=40", "calculate"}, file("laminations.json"));
  EXPECT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(runArgs({"cboEI=40", "calculate"}, file("missing.json")).status, 1);  // no table: an unknown size

  std::ofstream(file("bad.json")) << "{\"format\": \"eisheet laminations\"}";
  const BatchResult bad = runArgs({"calculate"}, file("bad.json"));
  // The sheet starts on a built-in size, which calculates without the table.
  EXPECT_EQ(bad.status, 0);
  EXPECT_NE(bad.err.find("eisheet: the lamination table is not used: \"" + file("bad.json").string() + "\": not a lamination table"),
            std::string::npos) << bad.err;
}

TEST_F(BatchLaminations, ABadLaminationsFileIsAUsageError) {
  // Overwrites the first character of a good table, which spoils the text and leaves the rest as
  // written.
  std::ofstream(file("bad.json")) << writeCoreTable(fixtureRows()).replace(0, 1, "[");
  for (const std::string& arg : {"--laminations=" + file("bad.json").string(), "--laminations=" + file("none.json").string(),
                                 std::string("--laminations=")}) {
    SCOPED_TRACE(arg);
    const BatchResult r = runArgs({arg, "calculate"});
    // A table asked for by name must be usable: the run stops with status 2 and prints no result,
    // whereas a bad own table is left out and the run goes on.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("eisheet: --laminations")) << r.err;
  }
}

TEST(AdviserLaminations, TheUserSizesAreSweptAfterTheBuiltInOnes) {
  const std::vector<UserCore> rows = {fixtureRows()[1], fixtureRows()[0]};  // 40 before 30
  const std::vector<CoreCandidate> candidates = coreCandidates(rows);
  // Each user size adds 11 stacks: 154 + 22 = 176, with size 30 at 154 to 164 and size 40 at 165
  // to 175.
  ASSERT_EQ(candidates.size(), 154u + 11u * 2u);
  const auto builtIn = coreCandidates();
  for (std::size_t i = 0; i < builtIn.size(); ++i) EXPECT_EQ(candidates[i].size, builtIn[i].size);
  EXPECT_EQ(candidates[154].size, "30");  // by size
  // The stack runs from 1.0 to 2.0 times the tongue width in steps of a tenth. A tongue of 10
  // gives 10 at index 154 and 20 at index 164.
  EXPECT_EQ(candidates[154].stack, "10");
  EXPECT_EQ(candidates[164].stack, "20");
  EXPECT_EQ(candidates[165].size, "40");
  EXPECT_EQ(candidates[166].stack, "14.3");  // 13 × 11 / 10

  const std::vector<CandidateRow> advised = adviseCore(DesignSheet(), std::nullopt, {}, rows);
  ASSERT_EQ(advised.size(), 176u);
  std::size_t userRows = 0;
  for (const CandidateRow& row : advised) {
    if (row.candidate.size != "30" && row.candidate.size != "40") continue;
    ++userRows;
    // Other errors are let through, as a candidate may fail for its own reasons. An unknown size
    // would mean that the rows did not reach the calculation.
    EXPECT_FALSE(row.error && row.error->kind == ErrorKind::UnknownSize) << row.candidate.size;
  }
  // Shows that the loop did meet the user sizes and did not skip every row.
  EXPECT_EQ(userRows, 22u);
  // the batch's advise sweeps them too
  const BatchResult r = runArgs({"--laminations=" + (kLaminations / "ei30_ei40.json").string(), "advise"});
  EXPECT_EQ(r.parsed()["advice"].size(), 176u);
}

}  // namespace
}  // namespace eisheet
