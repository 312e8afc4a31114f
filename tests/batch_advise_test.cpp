// The batch step advise: the adviser's rows in the JSON, the sheet left as it is.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "adviser/core_adviser.h"
#include "app/advice_json.h"
#include "app/batch.h"
#include "sheet_fixture.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;
using testing::sheetWith;

struct Result {
  int status;
  json j;
};

Result batch(const std::vector<std::string>& args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = runBatch(views, out, err, [] { return std::string(testing::kTestDate); });
  EXPECT_NE(status, 2) << err.str();
  return {status, json::parse(out.str())};
}

TEST(BatchAdvise, RowsOfTheDefaultSheet) {
  const Result r = batch({"advise"});
  EXPECT_EQ(r.status, 0);
  const json& advice = r.j["advice"];
  ASSERT_EQ(advice.size(), 154u);
  std::vector<std::string> keys;
  for (auto& [key, value] : advice[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"size", "stack", "fits", "TextK1", "TextK2", "txtB", "txtW1",
                                            "txtI1", "txtPm", "txtU21", "txtG11", "copper", "total", "error"}));
  EXPECT_EQ(advice[0]["size"], "28");
  EXPECT_EQ(advice[0]["stack"], "11.2");
  EXPECT_EQ(advice[0]["fits"], true);
  EXPECT_EQ(advice[0]["TextK1"], "0.93");
  EXPECT_EQ(advice[0]["txtG11"], "0.043");
  EXPECT_EQ(advice[0]["copper"], "17.15");
  EXPECT_EQ(advice[0]["total"], "60.15");
  EXPECT_TRUE(advice[0]["error"].is_null());
  EXPECT_EQ(advice, adviceJson(adviseCore(DesignSheet(), std::nullopt)));
  // No implicit Calculate: the sheet is the one of a newly opened window.
  for (const FieldInfo& info : allFields())
    EXPECT_EQ(r.j["fields"][std::string(info.name)], info.defaultText) << info.name;
  EXPECT_EQ(r.j["drawn"], json::array());
  EXPECT_EQ(r.j["printed"], json::array());
  EXPECT_TRUE(r.j["error"].is_null());
}

TEST(BatchAdvise, TheSheetAsItStandsAtTheStepAndLeftAsItIs) {
  // The sheet after advise is the sheet of the same steps without it.
  const Result advised = batch({"cboU02=12", "txtI2=0.5", "opt12", "calculate", "advise", "cboU02=24"});
  const Result plain = batch({"cboU02=12", "txtI2=0.5", "opt12", "calculate", "cboU02=24"});
  EXPECT_EQ(advised.j["fields"], plain.j["fields"]);
  EXPECT_EQ(advised.j["options"], plain.j["options"]);
  EXPECT_EQ(advised.j["drawn"], plain.j["drawn"]);
  EXPECT_EQ(advised.j["printed"], plain.j["printed"]) << "the candidates print nothing";
  // The rows are those of the sheet at the step, calculated once there.
  DesignSheet atStep = sheetWith({{"cboU02", "12"}, {"txtI2", "0.5"}}, {Option::opt12});
  testing::RecordingPlatform platform;
  ASSERT_FALSE(calculate(atStep, platform));
  EXPECT_EQ(advised.j["advice"], adviceJson(adviseCore(atStep, std::nullopt)));
  EXPECT_NE(advised.j["advice"], batch({"advise"}).j["advice"]);

  // Several advise steps: the last one's rows.
  const Result twice = batch({"advise", "cboU02=24", "txtI2=2", "advise", "txtI2=0.1"});
  EXPECT_EQ(twice.j["advice"], batch({"cboU02=24", "txtI2=2", "advise"}).j["advice"]);
  EXPECT_FALSE(batch({"calculate"}).j.contains("advice"));
}

TEST(BatchAdvise, StoppedCandidatesAndTheSectionAnswer) {
  const Result unanswered = batch({"opt9", "advise"});
  EXPECT_EQ(unanswered.status, 0) << "a stopped candidate does not stop the batch";
  for (const json& row : unanswered.j["advice"]) {
    EXPECT_EQ(row["error"], json({{"kind", "cancelled"}, {"message", "the section question was cancelled"}}));
    EXPECT_TRUE(row["copper"].is_null());
    EXPECT_TRUE(row["total"].is_null());
    EXPECT_EQ(row["fits"], false);
  }
  // The pending --answer answers the adviser's runs.
  for (const char* answer : {"0", "1"}) {
    const Result answered = batch({"opt9", "cboU02=24", "txtI2=1", std::string("--answer=") + answer, "advise"});
    EXPECT_EQ(answered.j["advice"],
              adviceJson(adviseCore(sheetWith({{"cboU02", "24"}, {"txtI2", "1"}}, {Option::opt9}), answer)));
    for (const json& row : answered.j["advice"]) EXPECT_TRUE(row["error"].is_null()) << answer;
  }
  EXPECT_NE(batch({"opt9", "cboU02=24", "txtI2=1", "--answer=0", "advise"}).j["advice"],
            batch({"opt9", "cboU02=24", "txtI2=1", "--answer=1", "advise"}).j["advice"]);

  const Result badStrands = batch({"txtNbb=abc", "cboU03=0", "advise"});
  EXPECT_EQ(badStrands.j["advice"][0]["error"],
            json({{"kind", "type mismatch"}, {"message", "txtNbb holds \"abc\", which is not a number"}}));

  // A batch that stops before its advise step has no rows.
  const Result stopped = batch({"txtI2=abc", "calculate", "advise"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_FALSE(stopped.j.contains("advice"));
}

}  // namespace
}  // namespace eisheet
