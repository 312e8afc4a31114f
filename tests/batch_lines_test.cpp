// --batch-lines held against --batch: every line is answered with what --batch gives for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch.h"
#include "app/batch_lines.h"
#include "test_platform.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

// Given as the date callback to both runBatch and runBatchLines, so a date in the output cannot
// make their answers differ.
std::string date() { return std::string(testing::kTestDate); }

// The answers of a whole stream, and its exit status.
std::vector<std::string> answersTo(const std::string& input, int* status = nullptr) {
  std::istringstream in(input);
  std::ostringstream out;
  const int exit = runBatchLines(in, out, date);
  // The status is optional, since many tests look only at the answers.
  if (status) *status = exit;
  std::vector<std::string> answers;
  std::istringstream lines(out.str());
  // Splitting at newlines also tests the format: an answer that held a raw newline would count as
  // two and fail the size checks of the callers.
  for (std::string line; std::getline(lines, line);) answers.push_back(line);
  return answers;
}

// The dump is compact and escapes newlines inside strings, so any list of steps stays on one line.
// An empty list becomes [], which is a line with no steps and not a blank line.
std::string lineOf(const std::vector<std::string>& steps) { return json(steps).dump(); }

TEST(BatchLines, EveryLineIsAnsweredAsBatchAnswersItsSteps) {
  // The cases reach all three statuses: 0 for a finished run, 1 for a stopped one and 2 for a
  // usage error. A new kind of step or option can be covered by adding a row, because the expected
  // answer is computed by runBatch.
  const std::vector<std::vector<std::string>> cases = {
      {"opt12"},
      {},
      {"calculate", "calculate", "clear"},
      {"cboEI=35", "txtH=15", "cboU02=12", "txtI2=0.5", "opt12", "calculate"},
      {"Text4=联系 人", "TexTN3=x", "calculate"},
      {"txtB=0"},                                         // stops: division by zero
      {"txtI2=abc", "calculate", "txtI2=0.1", "calculate"},  // stops at the first calculate
      {"opt9", "calculate"},                              // the section question cancelled
      {"opt9", "--answer=1", "calculate"},
      {"cboEI=35", "advise"},
      {"txtFoo=1"},  // usage errors
      {"opt99"},
      {"txtH"},
      {"--answer=yes"},
      {"--frobnicate"},
      {"--load="},
      {"--load=/nonexistent/design.eisheet"},
      {"calculate", "--save=/nonexistent/folder/design.eisheet"},
  };
  std::string input;
  for (const auto& steps : cases) input += lineOf(steps) + "\n\n";  // a blank line after each
  int exit = -1;
  const std::vector<std::string> answers = answersTo(input, &exit);
  // The exit status belongs to the stream. Lines that stop or are misused report that in their own
  // "status" and leave it at 0.
  EXPECT_EQ(exit, 0);
  // Must hold before the loop, which pairs answers and cases by index. The blank lines put into
  // the input must not shift that pairing.
  ASSERT_EQ(answers.size(), cases.size());

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::vector<std::string_view> args(cases[i].begin(), cases[i].end());
    std::ostringstream out, err;
    const int status = runBatch(args, out, err, date);
    const std::string& answer = answers[i];
    SCOPED_TRACE(lineOf(cases[i]) + " -> " + answer.substr(0, 300));
    json expected = json::object();
    expected["status"] = status;
    // A usage error has no JSON to copy. Its answer is the status and the text runBatch wrote to
    // err, without the closing newline.
    if (status == 2) {
      ASSERT_FALSE(err.str().empty());
      ASSERT_EQ(err.str().back(), '\n');
      expected["usage"] = err.str().substr(0, err.str().size() - 1);
      EXPECT_TRUE(out.str().empty());
    } else {
      // ordered_json keeps keys in the order they are inserted, so "status" stays first and the
      // rest follow as --batch prints them. A sorting json type would hide a change of order.
      const json printed = json::parse(out.str());
      for (const auto& [key, value] : printed.items()) expected[key] = value;
    }
    // The same object, compact, its keys in the same order, "status" first.
    EXPECT_EQ(answer, expected.dump(-1, ' ', false, json::error_handler_t::replace));
  }
}

TEST(BatchLines, ALineThatHoldsNoStepsIsAUsageErrorAndTheStreamGoesOn) {
  // A line to reject and a part of the message it must get. The match is by substring, so the
  // wording around it may change.
  struct Bad {
    std::string line;
    const char* says;
  };
  // The rows go from text that does not parse, through JSON of another type, to an array with a
  // wrong element. Steps are counted from 1 in the messages. The last row is well-formed, but the
  // 10 bytes around its text put it over the limit.
  const Bad bad[] = {
      {"nope", "is not JSON"},
      {R"(["opt12"] x)", "is not JSON"},
      {R"(["opt12")", "is not JSON"},
      {"[\"opt\xff\"]", "is not JSON"},  // not UTF-8
      {R"({"steps": ["opt12"]})", "is a JSON object, not an array of strings"},
      {R"("opt12")", "is a JSON string, not an array of strings"},
      {"12", "is a JSON number, not an array of strings"},
      {"null", "is a JSON null, not an array of strings"},
      {R"(["opt12", 3])", "step 2 of the line is a JSON number, not a string"},
      {R"(["opt12", ["calculate"]])", "step 2 of the line is a JSON array, not a string"},
      {R"([null])", "step 1 of the line is a JSON null, not a string"},
      {"[\"Text3=" + std::string(kBatchLineLimit, 'x') + "\"]", "the line is over 1 MiB"},
  };
  for (const Bad& b : bad) {
    // Cut to 80 bytes so that the row of over a mebibyte does not flood a failure report.
    SCOPED_TRACE(b.line.substr(0, 80));
    // A valid line follows each bad one. The reader has to find the start of that line again, even
    // after input it refused for its length.
    const auto answers = answersTo(b.line + "\n" + lineOf({"opt12"}) + "\n");
    ASSERT_EQ(answers.size(), 2u);
    const json answer = json::parse(answers[0]);
    // Exactly "status" and "usage": a refused line has no sheet, so no fields are reported.
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer.begin().key(), "status");
    EXPECT_EQ(answer["status"], 2);
    const std::string usage = answer["usage"].get<std::string>();
    EXPECT_TRUE(usage.starts_with("eisheet: --batch-lines: ")) << usage;
    EXPECT_NE(usage.find(b.says), std::string::npos) << usage;
    // The usage text in an answer is a single line, without the newline that ends it on the error
    // stream.
    EXPECT_EQ(usage.find('\n'), std::string::npos) << usage;
    EXPECT_EQ(json::parse(answers[1])["status"], 0) << "the line after it";
  }
}

TEST(BatchLines, ALineOfOneMebibyteIsStillSteps) {
  const std::string head = R"(["Text3=)", tail = R"("])";
  // The limit counts the whole line with brackets and quotes but not its newline. Here 8 bytes of
  // head and 2 of tail leave the limit minus 10 for the text.
  const std::string text(kBatchLineLimit - head.size() - tail.size(), 'x');
  const std::string line = head + text + tail;
  ASSERT_EQ(line.size(), kBatchLineLimit);
  const auto answers = answersTo(line + "\n" + line + "y\n");
  ASSERT_EQ(answers.size(), 2u);
  const json whole = json::parse(answers[0]);
  EXPECT_EQ(whole["status"], 0);
  EXPECT_EQ(whole["fields"]["Text3"], text);
  EXPECT_EQ(json::parse(answers[1])["status"], 2) << "one byte more";
}

TEST(BatchLines, BlankLinesGetNoAnswer) {
  // An input stream and how many answers it must give.
  struct Stream {
    std::string input;
    std::size_t answers;
  };
  const std::string opt12 = lineOf({"opt12"});
  // Spaces, tabs and carriage returns alone make a blank line, also at the end without a newline.
  // A carriage return after the steps is accepted, so CRLF input works.
  const Stream streams[] = {
      {"", 0},
      {"\n\n", 0},
      {" \t \r\n\r\n   ", 0},
      {opt12, 1},  // the last line without its newline
      {"\n" + opt12 + "\r\n  \n" + opt12 + "\n\n", 2},
      {opt12 + "\n" + opt12 + "\n" + opt12, 3},
  };
  for (const Stream& s : streams) {
    int exit = -1;
    const auto answers = answersTo(s.input, &exit);
    EXPECT_EQ(exit, 0) << s.input;
    ASSERT_EQ(answers.size(), s.answers) << s.input;
    // The step opt12 is no command, so each line also gets the implicit calculate, and that is
    // where this resistance comes from.
    for (const std::string& answer : answers) EXPECT_EQ(json::parse(answer)["fields"]["txtR1"], "2821.317");
  }
}

TEST(BatchLines, EverySheetIsNew) {
  // A later line starts from the sheet of a newly opened window, not from the one before.
  const auto answers = answersTo(lineOf({"txtH=20", "calculate"}) + "\n" + lineOf({"calculate"}) + "\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(json::parse(answers[0])["fields"]["txtH"], "20");
  EXPECT_EQ(json::parse(answers[1])["fields"]["txtH"], "11.5");
  // The resistance follows the stack height, so equal values would mean that the second line had
  // inherited 20 from the first.
  EXPECT_NE(json::parse(answers[0])["fields"]["txtR1"], json::parse(answers[1])["fields"]["txtR1"]);
}

}  // namespace
}  // namespace eisheet
