// The batch step layers and its options.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/batch.h"
#include "batch_output.h"
#include "test_platform.h"

namespace eisheet {
namespace {

using nlohmann::json;

using Result = testing::BatchOutput;
// Hands back the raw status and streams, so the usage-error tests can look at an empty stdout,
// which json::parse would refuse by throwing.
Result run(const std::vector<std::string>& args) { return testing::batchOutput(args); }

// Runs the batch and picks out the layers key; `status` is the exit status expected. The arguments
// must still lead to JSON on stdout, as they do with status 0 or 1 here, since a usage error (2)
// prints none and the parse would throw. A null value passes the contains check: the key exists
// once a layers step was given, even when there is nothing to report.
json layersOf(const std::vector<std::string>& args, int status = 0) {
  const Result r = run(args);
  EXPECT_EQ(r.status, status) << r.err;
  const json j = json::parse(r.out);
  EXPECT_TRUE(j.contains("layers"));
  return j["layers"];
}

TEST(BatchLayers, TheDefaultSheetAfterItsImplicitCalculate) {
  // The JSON as the program prints it: whole numbers as integers, the rest as the sheet writes them.
  // The default settings: 1 mm free at each end, 0.03 mm between layers, 0.1 mm between windings.
  // P1: Int((6.2 − 2) / 0.066) = 63 a layer, 94 layers, 94 × 0.066 + 93 × 0.03 = 8.994 > 4.55.
  const Result r = run({"layers"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The parse into plain nlohmann::json sorts the keys, so this text is alphabetical whatever the
  // program's order; the search in r.out below checks the printed order. S1 by the same rule as
  // P1: Int(4.2 / 0.324) = 12 a layer, 242 turns make 21 layers, 21 × 0.324 + 20 × 0.03 = 7.404 >
  // 4.55.
  EXPECT_EQ(json::parse(r.out)["layers"].dump(),
            R"({"areas":[{"build":8.994,"depth":4.55,"fits":false,"length":6.2,"name":"primary",)"
            R"("windings":[{"build":8.994,"diameter":0.066,"layers":94,"perLayer":63,"strands":1,"turns":5906,"winding":"P1"}]},)"
            R"({"build":7.404,"depth":4.55,"fits":false,"length":6.2,"name":"secondary",)"
            R"("windings":[{"build":7.404,"diameter":0.324,"layers":21,"perLayer":12,"strands":1,"turns":242,"winding":"S1"}]}],)"
            R"("fits":false,"layerInsulation":0.03,"margin":1,"windingInsulation":0.1})");
  EXPECT_NE(r.out.find(R"("layers": {
    "fits": false,
    "margin": 1,)"), std::string::npos) << "keys in the order documented";
  // Without margin and insulation the sheet's wire fills the areas to 90 %.
  const json bare = layersOf({"--margin=0", "--layer-insulation=0", "--winding-insulation=0", "layers"});
  // P1: Int(6.2 / 0.066) = 93 a layer, 5906 turns make 64 layers, 64 × 0.066 = 4.224. S1: 19 a
  // layer, 13 layers, 13 × 0.324 = 4.212. Both stay below the depth of 4.55, so the whole fits.
  EXPECT_EQ(bare["areas"][0]["build"], 4.224);
  EXPECT_EQ(bare["areas"][0]["windings"][0]["perLayer"], 93);
  EXPECT_EQ(bare["areas"][1]["build"], 4.212);
  EXPECT_EQ(bare["fits"], true);
  EXPECT_EQ(json::parse(r.out)["fields"]["TextK1"], "0.91") << "the sheet as without layers";
}

TEST(BatchLayers, OptionsApplyToTheLaterLayersSteps) {
  const json before = layersOf({"--margin=0.5", "--layer-insulation=0.01", "--winding-insulation=0.2", "layers"});
  EXPECT_EQ(before["margin"], 0.5);
  EXPECT_EQ(before["layerInsulation"], 0.01);
  EXPECT_EQ(before["windingInsulation"], 0.2);
  // (6.2 - 1) / 0.066: 78 a layer, 76 layers: 76 x 0.066 + 75 x 0.01 = 5.766 > 4.55.
  const json& p1 = before["areas"][0]["windings"][0];
  // 5906 turns at 78 a layer are 75.7 layers; a layer begun counts whole, hence 76.
  EXPECT_EQ(p1["perLayer"], 78);
  EXPECT_EQ(p1["layers"], 76);
  EXPECT_EQ(p1["build"], 5.766);
  EXPECT_EQ(before["areas"][0]["fits"], false);
  EXPECT_EQ(before["fits"], false);

  // Arguments take effect from left to right, so the step has already run with the default margin
  // of 1 when the option is read.
  const json after = layersOf({"layers", "--margin=0.5"});
  EXPECT_EQ(after["margin"], 1) << "an option after the last layers step changes nothing";
  const json last = layersOf({"calculate", "layers", "--margin=0.5", "layers"});
  EXPECT_EQ(last["margin"], 0.5) << "the last layers step is the one printed";
}

TEST(BatchLayers, TheSingleSectionBobbinHasOneArea) {
  // Both windings share the one area here, so the winding insulation counts once, between P1 and
  // S1. In the default sheet's two areas it adds nothing to either build, as each holds a single
  // winding.
  const json l = layersOf({"opt8", "--margin=0", "--layer-insulation=0", "--winding-insulation=0.1", "layers"});
  ASSERT_EQ(l["areas"].size(), 1u);
  EXPECT_EQ(l["areas"][0]["name"], "all");
  EXPECT_EQ(l["areas"][0]["length"], 14.9);
  // P1 1.96 + 0.1 + S1 2.124.
  EXPECT_EQ(l["areas"][0]["build"], 4.184);
  EXPECT_EQ(l["areas"][0]["windings"][1]["winding"], "S1");
}

TEST(BatchLayers, AnswerOneFitsByLayersWhereTheSheetSaysNo) {
  // opt9 asks the section question, and --answer=1 has to come before the step whose implicit
  // Calculate asks it; without an answer the run ends as cancelled with status 1. The sheet's own
  // verdict in `drawn` and the verdict by layers are reached separately, so they may differ, and
  // neither changes the status.
  const Result r = run({"opt9", "--answer=1", "--margin=0", "--layer-insulation=0", "--winding-insulation=0", "layers"});
  ASSERT_EQ(r.status, 0);
  const json j = json::parse(r.out);
  EXPECT_EQ(j["drawn"], json::array({"绕不下"}));
  EXPECT_EQ(j["layers"]["fits"], true);
  EXPECT_EQ(j["layers"]["areas"][0]["length"], 6.5);
  EXPECT_EQ(j["layers"]["areas"][0]["build"], 4.026);
  EXPECT_EQ(j["layers"]["areas"][1]["length"], 7.5);
}

TEST(BatchLayers, NullWithoutACalculateThatReachedTheFillFactors) {
  // The implicit Calculate runs only when the arguments name no calculate themselves. Here one is
  // named, but after the step, so layers finds no result and reports null with status 0.
  EXPECT_TRUE(layersOf({"layers", "calculate"}).is_null()) << "no calculate before the step";
  EXPECT_TRUE(layersOf({"txtT=abc", "layers"}, 1).is_null()) << "stopped before the fill factors";
  EXPECT_TRUE(layersOf({"opt9", "layers"}, 1).is_null()) << "the question cancelled";
  // U2 = 0 stops at its regulation, after the fill factors: the run's windings, S1 without turns.
  const json after = layersOf({"cboU02=0", "txtJ2=2", "layers"}, 1);
  ASSERT_FALSE(after.is_null());
  EXPECT_EQ(after["areas"][1]["windings"], json::array());
  EXPECT_EQ(after["areas"][1]["build"], 0);

  const Result none = run({"calculate"});
  EXPECT_FALSE(json::parse(none.out).contains("layers")) << "no layers step, no key";
}

TEST(BatchLayers, AnOptionThatIsNotANumberAtLeastZeroIsAUsageError) {
  // A negative number, a text, an empty value, an overflow of double (1e999), a decimal comma and
  // an option without its equals sign: each ends with status 2, a message and nothing on stdout,
  // although a valid step follows.
  for (const char* arg : {"--margin=-0.1", "--margin=abc", "--margin=", "--layer-insulation=1e999",
                          "--winding-insulation=0,1", "--layer-insulation"}) {
    const Result r = run({arg, "layers"});
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_TRUE(r.out.empty()) << arg;
    EXPECT_FALSE(r.err.empty()) << arg;
  }
  EXPECT_NE(run({"--margin=abc"}).err.find("--margin needs a number >= 0"), std::string::npos);
  // Zero is allowed, and so are an exponent and spaces around the number.
  EXPECT_EQ(run({"--margin=0", "--layer-insulation=1e-3", "--winding-insulation= 2 ", "layers"}).status, 0);
}

}  // namespace
}  // namespace eisheet
