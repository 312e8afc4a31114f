// The batch step advise: the adviser's rows in the JSON, judged and ranked by the limits before
// the step, the best one named, the sheet left as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/adviser/core_adviser.h"
#include "app/advice_json.h"
#include "app/batch.h"
#include "sheet_fixture.h"
#include "batch_output.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;
using testing::sheetWith;

struct Result {
  int status;
  json j;
};

Result batch(const std::vector<std::string>& args) {
  const testing::BatchOutput run = testing::batchOutput(args);
  EXPECT_NE(run.status, 2) << run.err;
  return {run.status, json::parse(run.out)};
}

TEST(BatchAdvise, RowsOfTheDefaultSheet) {
  const Result r = batch({"advise"});
  EXPECT_EQ(r.status, 0);
  const json& advice = r.j["advice"];
  ASSERT_EQ(advice.size(), 154u);
  std::vector<std::string> keys;
  for (auto& [key, value] : advice[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"size", "stack", "fits", "TextK1", "TextK2", "txtB", "txtW1",
                                            "txtI1", "txtPm", "txtU21", "txtG11", "copper", "total", "error",
                                            "regulation", "loss", "efficiency", "rise", "meets", "misses",
                                            "txtPc", "txtI7", "scaled"}));
  // The lightest that fits regulates by 26.66 %: after those that meet the limits.
  const auto lightest = std::find_if(advice.begin(), advice.end(),
                                     [](const json& row) { return row["size"] == "28" && row["stack"] == "11.2"; });
  ASSERT_NE(lightest, advice.end());
  const json& row = *lightest;
  EXPECT_EQ(row["fits"], true);
  EXPECT_EQ(row["TextK1"], "0.93");
  EXPECT_EQ(row["txtG11"], "0.043");
  EXPECT_EQ(row["copper"], "17.15");
  EXPECT_EQ(row["total"], "60.15");
  EXPECT_TRUE(row["error"].is_null());
  EXPECT_EQ(row["regulation"], json({"26.66"}));
  EXPECT_EQ(row["meets"], false);
  EXPECT_EQ(row["misses"], json({"regulation"}));
  EXPECT_EQ(row["txtPc"], "0");
  EXPECT_EQ(row["txtI7"], "16.61") << "17 mA × 0.043 / 0.044, 4 significant digits";
  EXPECT_EQ(row["scaled"], true);
  EXPECT_EQ(advice[0]["size"], "35");
  EXPECT_EQ(advice[0]["stack"], "17.28");
  EXPECT_EQ(advice[0]["meets"], true);
  EXPECT_EQ(r.j["best"], json({{"size", "35"}, {"stack", "17.28"}}));
  EXPECT_EQ(advice, adviceJson(adviseCore(DesignSheet(), std::nullopt), {}));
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
  EXPECT_EQ(advised.j["advice"], adviceJson(adviseCore(atStep, std::nullopt), {}));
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
              adviceJson(adviseCore(sheetWith({{"cboU02", "24"}, {"txtI2", "1"}}, {Option::opt9}), answer), {}));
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
  EXPECT_FALSE(stopped.j.contains("best"));
  // Every candidate stopped: none is best.
  EXPECT_TRUE(unanswered.j["best"].is_null());
  EXPECT_EQ(unanswered.j["advice"][0]["misses"], json({"stopped"}));
}

// The load: 12 V 2 A. The lightest that fits regulates by far more than 15 %.
const std::vector<std::string> kHeavyLoad = {"cboU02=12", "txtI2=2"};

std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

TEST(BatchAdvise, TheLimitsBeforeTheStepRankTheRows) {
  const Result plain = batch(with(kHeavyLoad, {"advise"}));
  const json& advice = plain.j["advice"];
  ASSERT_EQ(advice.size(), 154u);
  EXPECT_EQ(advice[0]["meets"], true);
  EXPECT_EQ(plain.j["best"], json({{"size", advice[0]["size"]}, {"stack", advice[0]["stack"]}}));
  // Every row as the rows of the engine, ranked by the default limits: 15 % and 50 K.
  EXPECT_EQ(advice, adviceJson(adviseCore(sheetWith({{"cboU02", "12"}, {"txtI2", "2"}}), std::nullopt), {}));

  // Relaxed limits before the step: a lighter first answer; the same rows, ranked again.
  const Result relaxed = batch(with(kHeavyLoad, {"--max-regulation=40", "--max-rise=200", "advise"}));
  const AdviserLimits loose{40, 200};
  EXPECT_EQ(relaxed.j["advice"],
            adviceJson(adviseCore(sheetWith({{"cboU02", "12"}, {"txtI2", "2"}}), std::nullopt, loose), loose));
  EXPECT_LT(std::stod(relaxed.j["advice"][0]["total"].get<std::string>()),
            std::stod(advice[0]["total"].get<std::string>()));
  // Limits after the step do not touch it; the last of two counts.
  EXPECT_EQ(batch(with(kHeavyLoad, {"advise", "--max-regulation=40"})).j["advice"], advice);
  EXPECT_EQ(batch(with(kHeavyLoad, {"--max-regulation=1", "--max-regulation=15", "advise"})).j["advice"], advice);

  // A regulation exactly at the limit meets it: 85.8 × 45.76 regulates by 0.5 %.
  const Result atLimit = batch(with(kHeavyLoad, {"--max-regulation=0.5", "advise"}));
  EXPECT_EQ(atLimit.j["advice"][0]["regulation"], json({"0.5"}));
  EXPECT_EQ(atLimit.j["advice"][0]["meets"], true);
  EXPECT_EQ(atLimit.j["best"], json({{"size", "85.8"}, {"stack", "45.76"}}));

  // Limits no candidate meets (the coolest that fits rises by 3.9 K): best null, those that fit
  // first all the same.
  const Result strict = batch(with(kHeavyLoad, {"--max-rise=3", "advise"}));
  EXPECT_TRUE(strict.j["best"].is_null());
  EXPECT_EQ(strict.j["advice"][0]["fits"], true);
  EXPECT_EQ(strict.j["advice"][0]["misses"].back(), "rise");
}

TEST(BatchAdvise, LimitsThatAreNotPositiveNumbersAreUsageErrors) {
  for (const char* bad : {"--max-regulation=0", "--max-regulation=-5", "--max-regulation=abc", "--max-regulation=",
                          "--max-rise=0", "--max-rise=x"}) {
    const std::vector<std::string_view> args = {bad, "advise"};
    std::ostringstream out, err;
    EXPECT_EQ(runBatch(args, out, err, [] { return std::string(testing::kTestDate); }), 2) << bad;
    EXPECT_TRUE(out.str().empty()) << bad;
    EXPECT_NE(err.str().find("needs a positive number"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace eisheet
