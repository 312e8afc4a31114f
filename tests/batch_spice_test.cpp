// The batch's circuit model: the step spice in the JSON, --spice=FILE and --spice=-.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/batch.h"
#include "batch_output.h"
#include "test_platform.h"

namespace eisheet {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

using Result = testing::BatchOutput;
// Leaves the output unparsed, since --spice=- puts a bare netlist on stdout and a failed --spice
// nothing at all.
Result run(const std::vector<std::string>& args) { return testing::batchOutput(args); }

// Reads in binary so that the comparison with the netlist is byte for byte, with no line ends
// translated. A file that cannot be opened gives an empty string, not an error.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test a folder of its own and removes it afterwards, so a check that no model file
// exists cannot be upset by a file an earlier test wrote.
class BatchSpice : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("eisheet-batch-spice-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(BatchSpice, TheStepAfterItsImplicitCalculate) {
  const Result r = run({"spice"});
  ASSERT_EQ(r.status, 0) << r.err;
  // ordered_json keeps the keys as printed; plain json would sort them and the comparison below
  // would say nothing about the order.
  const nlohmann::ordered_json spice = nlohmann::ordered_json::parse(r.out)["spice"];
  std::vector<std::string> keys;
  for (const auto& [key, value] : spice.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"netlist", "Lm", "Rc", "leakage", "coupling", "resistances", "error"}));
  EXPECT_EQ(spice["error"], nullptr);
  // The default sheet's txtPc is 0: with no iron loss there is no Rc, and the key stays with null.
  EXPECT_EQ(spice["Rc"], nullptr);
  EXPECT_NE(spice["netlist"].get<std::string>().find(".subckt EISHEET P1 P2 S1A S1B\n"), std::string::npos);
  EXPECT_NE(spice["netlist"].get<std::string>().find(std::string("on ") + testing::kTestDate), std::string::npos);
  EXPECT_EQ(spice["resistances"][0]["winding"], "P1");
  EXPECT_EQ(spice["coupling"][0]["windings"], json({"P1", "S1"}));
  EXPECT_EQ(spice["leakage"][0]["winding"], "S1");
  EXPECT_GT(spice["leakage"][0]["henry"].get<double>(), 0);
}

TEST_F(BatchSpice, LayerOptionsFeedTheLeakage) {
  // The default settings are a margin of 1 mm, 0.03 mm between layers and 0.1 mm between windings.
  const json plain = json::parse(run({"--margin=0", "--layer-insulation=0", "--winding-insulation=0", "spice"}).out)["spice"];
  const json spaced = json::parse(run({"spice"}).out)["spice"];
  EXPECT_GT(spaced["leakage"][0]["henry"].get<double>(), plain["leakage"][0]["henry"].get<double>());
  EXPECT_NE(spaced["netlist"].get<std::string>().find("margin 1 mm, between layers 0.03 mm, between windings 0.1 mm"),
            std::string::npos);
}

TEST_F(BatchSpice, FileAndStandardOutputHoldTheSameNetlist) {
  // The space in the file name is deliberate: a subcircuit name cannot hold one, and the netlist
  // must turn it into an underscore, EI28_9V.
  const fs::path design = folder_ / "EI28 9V.eisheet", lib = folder_ / "model.lib";
  ASSERT_EQ(run({"--save=" + design.string()}).status, 0);
  const Result saved = run({"--load=" + design.string(), "calculate", "--spice=" + lib.string(), "spice"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  const std::string netlist = json::parse(saved.out)["spice"]["netlist"];
  EXPECT_NE(netlist.find(".subckt EI28_9V "), std::string::npos) << "named after the design file";
  EXPECT_EQ(contents(lib), netlist);
  // A second run can equal the first byte for byte only because both use the tests' fixed date,
  // which the netlist states. With - the netlist takes the place of the JSON, so this output is
  // not parsed.
  const Result out = run({"--load=" + design.string(), "calculate", "--spice=-"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, netlist) << "stdout holds the netlist alone";
}

TEST_F(BatchSpice, NoModelIsAnError) {
  // The sheet calculates, but without a no-load current there is no Lm.
  const Result spice = run({"txtI7=0", "spice"});
  EXPECT_EQ(spice.status, 0);
  const json error = json::parse(spice.out)["spice"]["error"];
  // `value` names what stood in the way: a field of the sheet here, the word calculate when the
  // run itself stopped.
  EXPECT_EQ(error["value"], "txtI7");
  EXPECT_EQ(error["message"], "no model: txtI7 is not a positive finite number (0)");
  const Result file = run({"txtI7=0", "--spice=" + (folder_ / "m.lib").string()});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.out, "");
  EXPECT_EQ(file.err, "eisheet: --spice: no model: txtI7 is not a positive finite number (0)\n");
  EXPECT_FALSE(fs::exists(folder_ / "m.lib"));
  // A stopped calculation: the step still reports, --spice does not run.
  const Result stopped = run({"txtH=abc", "calculate", "spice", "--spice=" + (folder_ / "m.lib").string()});
  // The stop decides the status: 1, not the 2 of a failed --spice, and the JSON is still printed.
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(json::parse(stopped.out)["spice"]["error"]["value"], "calculate");
  EXPECT_FALSE(fs::exists(folder_ / "m.lib"));
}

TEST_F(BatchSpice, WriteFailuresAndUsage) {
  const Result folder = run({"--spice=" + folder_.string()});
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("is a folder"), std::string::npos) << folder.err;
  // The folder "no" does not exist and is not created for the file.
  const Result missing = run({"--spice=" + (folder_ / "no" / "m.lib").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot be saved"), std::string::npos) << missing.err;
  const Result empty = run({"--spice="});
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.err, "eisheet: --spice= needs a file name (- for stdout)\n");
  // --batch-lines answers on stdout: no room for a netlist there.
  nlohmann::ordered_json result;
  std::ostringstream err;
  const std::vector<std::string_view> args{"--spice=-"};
  // Called directly, as it fills a JSON result instead of writing to a stream. The refusal is a
  // usage error even though the argument is valid for runBatch.
  EXPECT_EQ(batchResult(args, result, err, [] { return std::string(testing::kTestDate); }), 2);
  EXPECT_NE(err.str().find("--batch-lines"), std::string::npos);
}

}  // namespace
}  // namespace eisheet

namespace eisheet {
namespace {

// After an estimate from the steel, the model's magnetizing inductance is the steel's: Lm =
// U1 / (2π·f·Iμ) with the estimate's Iμ, not the sheet's 0.8 × txtI7.
TEST(BatchSpiceFromSteel, TheEstimatesMagnetizingCurrentGivesLm) {
  // The first calculate gives the estimate its result, the second takes the texts the estimate
  // wrote, and spice then models that run.
  const json out = json::parse(run({"calculate", "estimate", "calculate", "spice"}).out);
  const double imu = out["estimate"]["Imu"].get<double>();
  ASSERT_GT(imu, 0);
  const double u1 = std::stod(out["fields"]["cboU1"].get<std::string>());
  const double f = std::stod(out["fields"]["cboF1"].get<std::string>());
  // The narrow tolerance tells the estimate's unrounded Iμ from one worked out from txtI7, which
  // holds only 4 significant digits and would enter with the factor 0.8.
  EXPECT_NEAR(out["spice"]["Lm"].get<double>(), u1 / (2 * 3.14159265358979323846 * f * imu),
              1e-6 * out["spice"]["Lm"].get<double>());
  // Without the estimate, the sheet's own no-load current.
  const json own = json::parse(run({"calculate", "spice"}).out);
  EXPECT_NE(own["spice"]["Lm"], out["spice"]["Lm"]);
  // An edit of txtI7 after the estimate: the sheet's own value again.
  const json edited = json::parse(run({"calculate", "estimate", "txtI7=40", "calculate", "spice"}).out);
  // txtI7 is in mA: 40 mA × 0.8 = 0.032 A. u1 and f from the first run still hold, as only txtI7
  // was edited.
  const double i7 = 40e-3 * 0.8;
  EXPECT_NEAR(edited["spice"]["Lm"].get<double>(), u1 / (2 * 3.14159265358979323846 * f * i7),
              1e-3 * edited["spice"]["Lm"].get<double>());
}

}  // namespace
}  // namespace eisheet
