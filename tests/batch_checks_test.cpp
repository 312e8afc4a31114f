// The batch step checks and the limits: the sheet as it stands judged like a row of the
// adviser, and the usage errors of a limit that is not a positive number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/advice_json.h"
#include "app/batch.h"
#include "core/commands/calculate.h"
#include "sheet_fixture.h"
#include "batch_output.h"

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

struct Result {
  int status;
  json j;
  std::string err;
};

Result batch(const std::vector<std::string>& args) {
  const testing::BatchOutput run = testing::batchOutput(args);
  return {run.status, run.out.empty() ? json() : json::parse(run.out), run.err};
}

TEST(BatchChecks, TheSheetAsItStandsJudged) {
  // The implicit Calculate runs before checks; EI-35 × 15 at 12 V 2 A fits with a load voltage
  // below zero.
  const Result r = batch({"cboEI=35", "txtH=15", "cboU02=12", "txtI2=2", "checks"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json& checks = r.j["checks"];
  EXPECT_EQ(r.j["fields"]["txtU22"], "-6.82");
  EXPECT_EQ(checks["size"], "35");
  EXPECT_EQ(checks["stack"], "15");
  EXPECT_EQ(checks["fits"], true);
  EXPECT_EQ(checks["txtU21"], "156.83");
  EXPECT_EQ(checks["regulation"], json::array({"156.83"}));
  EXPECT_EQ(checks["loss"], "23.38");
  EXPECT_EQ(checks["efficiency"], "48");
  EXPECT_EQ(checks["rise"], "216.3");
  EXPECT_EQ(checks["meets"], false);
  EXPECT_EQ(checks["misses"], json::array({"regulation", "rise"}));
  EXPECT_EQ(checks["txtPc"], "0");
  EXPECT_EQ(checks["txtI7"], "17");
  EXPECT_EQ(checks["scaled"], false);
  std::vector<std::string> keys;
  for (auto& [key, value] : checks.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"size", "stack", "fits", "TextK1", "TextK2", "txtB", "txtW1", "txtI1",
                                            "txtPm", "txtU21", "txtG11", "copper", "total", "error", "regulation",
                                            "loss", "efficiency", "rise", "meets", "misses", "txtPc", "txtI7",
                                            "scaled", "missingIronLoss"}));
  // txtPc 0: EI-35 × 15 of M800-50A at 1.9 T, 8.12 W/kg × 1.2 × (1032.5 − 300.3) mm² × 15 mm ×
  // 0.95 × 7650 kg/m³ = 0.7778 W.
  EXPECT_EQ(checks["missingIronLoss"], json({{"steel", "M800-50A"}, {"Pfe", "0.7778"}}));
  EXPECT_TRUE(batch({"cboEI=35", "txtH=15", "txtPc=0.5", "checks"}).j["checks"]["missingIronLoss"].is_null())
      << "a measured iron loss is not missing";
  // The limits before the step judge it; relaxed, the same sheet meets them.
  const Result relaxed = batch({"cboEI=35", "txtH=15", "cboU02=12", "txtI2=2", "--max-regulation=156.83",
                                "--max-rise=216.3", "checks"});
  EXPECT_EQ(relaxed.j["checks"]["meets"], true);
  EXPECT_EQ(relaxed.j["checks"]["misses"], json::array());
  const Result after = batch({"cboEI=35", "txtH=15", "cboU02=12", "txtI2=2", "checks", "--max-rise=300"});
  EXPECT_EQ(after.j["checks"]["misses"], json::array({"regulation", "rise"})) << "a limit after the step";
  EXPECT_FALSE(batch({"calculate"}).j.contains("checks"));
}

TEST(BatchChecks, WhatTheSheetStandsAt) {
  // A sheet that does not fit: no regulation, the limit of the fit missed.
  const Result tight = batch({"txtd20=1", "calculate", "checks"});
  EXPECT_EQ(tight.j["checks"]["fits"], false);
  EXPECT_EQ(tight.j["checks"]["regulation"], json::array());
  EXPECT_EQ(tight.j["checks"]["misses"].front(), "fit");
  // After Clear the drawn result is gone: nothing calculated stands.
  const Result cleared = batch({"calculate", "clear", "checks"});
  EXPECT_EQ(cleared.j["checks"]["fits"], false);
  EXPECT_TRUE(cleared.j["checks"]["loss"].is_null());
  EXPECT_TRUE(cleared.j["checks"]["rise"].is_null());
  EXPECT_EQ(cleared.j["checks"]["misses"], json::array({"fit"}));
  // The last Calculate counts: checks twice, the second after a new load.
  const Result twice = batch({"checks", "txtI2=0.2", "calculate", "checks"});
  EXPECT_EQ(twice.j["checks"], batch({"txtI2=0.2", "checks"}).j["checks"]);
}

TEST(BatchChecks, LimitsThatAreNotPositiveNumbersAreUsageErrors) {
  for (const char* arg : {"--max-regulation=0", "--max-regulation=-5", "--max-regulation=abc", "--max-regulation=",
                          "--max-rise=0", "--max-rise=-1", "--max-rise=1e999", "--max-rise=x"}) {
    const Result r = batch({arg, "advise"});
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_TRUE(r.j.is_null()) << arg << ": nothing on stdout";
    EXPECT_NE(r.err.find("needs a positive number"), std::string::npos) << arg << r.err;
  }
  EXPECT_EQ(batch({"--max-regulation=0.5", "--max-rise=120", "checks"}).status, 0);
}

}  // namespace
}  // namespace eisheet
