/*
 * Runs the batch front end with lists of step arguments and checks its three outlets: the exit
 * status, the JSON on standard output and the text on standard error. Status 0 goes with a
 * finished batch, 1 with a calculation that stopped but still printed its JSON, and 2 with a
 * refused argument and an empty standard output. That is why the JSON is parsed after status 0 or
 * 1 and not after 2. Steps act in the order given on one sheet, so a test's argument order is part
 * of what it checks. The last test replays runs stored as text files through the same call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/batch.h"
#include "core/sheet/design_sheet.h"
#include "batch_output.h"
#include "test_platform.h"

namespace eisheet {
namespace {

using nlohmann::json;

using BatchResult = testing::BatchOutput;
BatchResult runArgs(const std::vector<std::string>& args) { return testing::batchOutput(args); }

// The one step sets an option and asks for nothing, yet results appear, so a batch without a
// command calculates once. A second run would show in txtB as 1.899.
TEST(Batch, DefaultSheetIsCalculatedOnceWhenNoCommandIsGiven) {
  const BatchResult r = runArgs({"opt12"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json j = r.parsed();
  EXPECT_EQ(j["fields"]["txtR1"], "2821.317");
  EXPECT_EQ(j["fields"]["txtRO"], testing::kTestDate);
  EXPECT_EQ(j["fields"].size(), kFieldCount);
  EXPECT_EQ(j["options"], json::parse(R"({"Frame1":"opt14","Frame2":"opt17","FrameS11":"opt7","FrameQ2":"opt12"})"));
  EXPECT_EQ(j["drawn"], json::array({"能绕下"}));
  EXPECT_EQ(j["printed"].size(), 20u);
  EXPECT_EQ(j["printed"][1], "  负载磁通密度   B=1.9T");
  EXPECT_TRUE(j["error"].is_null());
  EXPECT_NE(r.out.find("能绕下"), std::string::npos) << "Chinese must be written as characters";
}

// The second calculate finds the turns of the first and changes txtB from 1.9 to 1.899. The clear
// that follows zeroes turns and wire and empties the drawn text, but leaves txtB and txtR1 alone.
TEST(Batch, StepsRunLeftToRight) {
  const BatchResult r = runArgs({"calculate", "calculate", "clear"});
  ASSERT_EQ(r.status, 0);
  const json j = r.parsed();
  EXPECT_EQ(j["fields"]["txtB"], "1.899");
  EXPECT_EQ(j["fields"]["txtW1"], "0");
  EXPECT_EQ(j["fields"]["txtd10"], "0");
  EXPECT_EQ(j["fields"]["txtR1"], "2821.317");
  EXPECT_EQ(j["drawn"], json::array());
}

// The third step would repair the text. That txtI2 still reads "abc" and txtP2 is empty shows that
// neither it nor the second calculate ran.
TEST(Batch, AStoppedCalculationEndsTheBatch) {
  const BatchResult r = runArgs({"txtI2=abc", "calculate", "txtI2=0.1", "calculate"});
  EXPECT_EQ(r.status, 1);
  const json j = r.parsed();
  EXPECT_EQ(j["error"]["kind"], "type mismatch");
  EXPECT_NE(j["error"]["message"].get<std::string>().find("txtI2"), std::string::npos);
  EXPECT_EQ(j["fields"]["txtI2"], "abc");
  EXPECT_EQ(j["fields"]["txtP2"], "");
}

// With opt9 the calculation asks a question. Without an answer it stops as cancelled, after txtG11
// was written; answers 0 and 1 both finish but give different fill factors.
TEST(Batch, SectionAnswers) {
  const BatchResult cancelled = runArgs({"opt9", "calculate"});
  EXPECT_EQ(cancelled.status, 1);
  EXPECT_EQ(cancelled.parsed()["error"]["kind"], "cancelled");
  EXPECT_EQ(cancelled.parsed()["fields"]["txtG11"], "0.044");

  const BatchResult zero = runArgs({"opt9", "--answer=0", "calculate"});
  const BatchResult one = runArgs({"opt9", "--answer=1", "calculate"});
  ASSERT_EQ(zero.status, 0);
  ASSERT_EQ(one.status, 0);
  EXPECT_NE(zero.parsed()["fields"]["TextK1"], one.parsed()["fields"]["TextK1"]);
}

// An argument may set a field to nothing or to text with a space in it. The "x" in TexTN3 is
// accepted as input and then overwritten by the calculated turns.
TEST(Batch, EmptyTextsAndOddNamesAreFieldTexts) {
  const BatchResult r = runArgs({"Text3=", "TexTN3=x", "Text4=联系 人", "calculate"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.parsed()["fields"]["Text4"], "联系 人");
  EXPECT_EQ(r.parsed()["fields"]["TexTN3"], "0");
}

// In order: unknown field, unknown option, field without "=", answer that is not a number, empty
// answer, unknown switch, empty name.
TEST(Batch, UsageErrorsPrintNothingOnStdout) {
  const std::vector<std::vector<std::string>> cases = {
      {"txtFoo=1"}, {"opt99"}, {"txtH"}, {"--answer=yes"}, {"--answer="}, {"--frobnicate"}, {"=5"},
  };
  for (const auto& args : cases) {
    const BatchResult r = runArgs(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    EXPECT_FALSE(r.err.empty()) << args[0];
  }
  EXPECT_NE(runArgs({"txtFoo=1"}).err.find("txtFoo"), std::string::npos);
}

// A text that is not UTF-8 would come out as U+FFFD: the step is refused instead.
TEST(Batch, InvalidUtf8IsAUsageError) {
  // "Text3=" fills bytes 0 to 5, so the first bad byte is number 6. The message shows the bytes
  // escaped, which keeps standard error readable.
  const BatchResult r = runArgs({"Text3=\xff\xfe", "calculate"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "eisheet: step \"Text3=\\xff\\xfe\" is not UTF-8 (byte 6)\n");
}

// Each fixture is a batch run with its expected outcome: "step ARG" lines, then
// "exit N", "error KIND", "field NAME=TEXT", "drawn TEXT", "printed INDEX TEXT" lines.
TEST(Batch, FixturesReplay) {
  // Counts the fixtures so that an empty directory fails instead of passing without a check.
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(EISHEET_FIXTURES)) {
    if (entry.path().extension() != ".steps") continue;
    ++count;
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path());
    std::vector<std::string> args;
    std::vector<std::string> checks;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      if (line.starts_with("step ")) args.push_back(line.substr(5));
      else checks.push_back(line);
    }
    const BatchResult r = runArgs(args);
    // Status 2 leaves nothing to parse, so a null value stands in. Indexing it yields null, which
    // an "error none" check accepts and a "field" check fails.
    json j = r.status == 2 ? json() : r.parsed();
    for (const std::string& check : checks) {
      const auto space = check.find(' ');
      const std::string what = check.substr(0, space), rest = check.substr(space + 1);
      if (what == "exit") {
        EXPECT_EQ(r.status, std::stoi(rest)) << name << ' ' << r.err;
      } else if (what == "error") {
        EXPECT_EQ(j["error"].is_null() ? std::string("none") : j["error"]["kind"].get<std::string>(), rest) << name;
      } else if (what == "field") {
        // Splits at the first "=", so the expected text may contain further ones.
        const auto eq = rest.find('=');
        EXPECT_EQ(j["fields"][rest.substr(0, eq)], rest.substr(eq + 1)) << name << ' ' << rest;
      } else if (what == "drawn") {
        EXPECT_EQ(j["drawn"], json::array({rest})) << name;
      } else if (what == "printed") {
        // Cuts one space after the index; the spaces that printed lines begin with stay part of
        // the expected text.
        const auto sep = rest.find(' ');
        const std::size_t index = std::stoul(rest.substr(0, sep));
        // Indexing past the end of a JSON array that is not const would grow it with nulls, so the
        // index is checked first. A failure here ends the whole test, including the remaining
        // fixtures.
        ASSERT_LT(index, j["printed"].size()) << name;
        EXPECT_EQ(j["printed"][index], rest.substr(sep + 1)) << name;
      } else {
        // A misspelt keyword must fail, or its check would silently be skipped.
        ADD_FAILURE() << name << ": unknown check " << check;
      }
    }
  }
  EXPECT_GT(count, 0u);
}

}  // namespace
}  // namespace eisheet
