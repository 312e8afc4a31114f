// The batch's estimate step, the steel options, the steels file and advise from the steel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "app/batch.h"
#include "core/steel/steels_file.h"
#include "batch_output.h"
#include "test_platform.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// `j` is null after a usage error, so a test that expects one reads only `status` and `err`.
struct Result {
  int status;
  json j;
  std::string err;
};

Result batch(const std::vector<std::string>& args, const fs::path& ownLaminations = {}) {
  const testing::BatchOutput run = testing::batchOutput(args, ownLaminations);
  return {run.status, run.status == 2 ? json() : json::parse(run.out), run.err};
}

TEST(BatchEstimate, WritesTheTextsThatALaterCalculateUses) {
  // Because a calculate is named, no implicit one runs, and the estimate in front of it has no
  // result to work from. That is a reason in the JSON, not a failure: the status stays 0.
  const Result r = batch({"estimate", "calculate", "checks"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Before any calculate: a reason, nothing written.
  EXPECT_EQ(r.j["estimate"], json({{"reason", "no calculate before it"}}));

  const Result e = batch({"estimate"});  // the implicit calculate runs before it
  ASSERT_EQ(e.status, 0) << e.err;
  const json& estimate = e.j["estimate"];
  std::vector<std::string> keys;
  for (auto& [key, value] : estimate.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"steel", "mass", "B", "W_per_kg", "Pfe", "Hrms", "pathLength", "Imu",
                                            "Ife", "I0", "txtPc", "txtI7"}));
  EXPECT_EQ(estimate["steel"], "M800-50A");
  EXPECT_EQ(estimate["B"], 1.9);
  EXPECT_EQ(estimate["pathLength"], 66);
  // Pfe is printed unrounded, while the text for the sheet is cut to 4 significant digits:
  // 0.4039260221 becomes "0.4039".
  EXPECT_NEAR(estimate["Pfe"].get<double>(), 0.4039260221, 1e-9);
  EXPECT_EQ(estimate["txtPc"], "0.4039");
  EXPECT_EQ(estimate["txtI7"], "65.35");
  EXPECT_EQ(e.j["fields"]["txtPc"], "0.4039");
  EXPECT_EQ(e.j["fields"]["txtI7"], "65.35");

  // A later calculate takes them: the checks' loss counts the iron.
  const Result later = batch({"calculate", "estimate", "calculate", "checks"});
  ASSERT_EQ(later.status, 0);
  EXPECT_EQ(later.j["checks"]["txtPc"], "0.4039");
  EXPECT_TRUE(later.j["checks"]["missingIronLoss"].is_null());
  const Result without = batch({"checks"});
  const double with = std::stod(later.j["checks"]["loss"].get<std::string>());
  const double none = std::stod(without.j["checks"]["loss"].get<std::string>());
  // The iron loss, and more copper loss: the larger no-load current flows in the wire of the
  // first run.
  EXPECT_GE(with, none + 0.4039);
}

TEST(BatchEstimate, OptionsChooseTheGradeAndTheSettings) {
  const json m270 = batch({"--steel=M270-50A", "estimate"}).j["estimate"];
  EXPECT_EQ(m270["steel"], "M270-50A");
  EXPECT_LT(m270["Pfe"].get<double>(), 0.4039) << "the better grade loses less";
  const json plain = batch({"--building-factor=1", "--joint-gap=0", "estimate"}).j["estimate"];
  // The default building factor is 1.2, so a factor of 1 gives 0.4039260221 / 1.2 = 0.3366 W.
  EXPECT_NEAR(plain["Pfe"].get<double>(), 0.4039260221 / 1.2, 1e-9);
  // With no joint gap the iron path alone needs current: field strength times length over turns,
  // with the path of 66 mm as 0.066 m and the 5906 turns of P1. A gap would add a term of its own.
  EXPECT_NEAR(plain["Imu"].get<double>(), plain["Hrms"].get<double>() * 0.066 / 5906, 1e-12);
  // An option after the estimate changes nothing.
  EXPECT_EQ(batch({"estimate", "--steel=M270-50A"}).j["estimate"]["steel"], "M800-50A");
}

TEST(BatchEstimate, AStoppedRunOrAValueThatIsNoPositiveNumberWritesNothing) {
  // The stop gives status 1 and a reason of its own, and txtPc keeps its default of 0.
  const Result stopped = batch({"txtT=abc", "estimate"});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(stopped.j["estimate"], json({{"reason", "the calculation stopped"}}));
  EXPECT_EQ(stopped.j["fields"]["txtPc"], "0");
  // Clear drops the calculated result, so the estimate answers as if none had been made, and txtI7
  // keeps its default of 17.
  const Result cleared = batch({"calculate", "clear", "estimate"});
  EXPECT_EQ(cleared.j["estimate"], json({{"reason", "no calculate before it"}}));
  EXPECT_EQ(cleared.j["fields"]["txtI7"], "17");
}

TEST(BatchEstimate, BadValuesAndUnknownGradesAreUsageErrors) {
  // The messages are compared whole, with program name and line end, so a change of wording has to
  // be made here too. The last one ends in the system's own text for a missing file.
  const std::pair<const char*, const char*> cases[] = {
      {"--steel=M400-50A", "eisheet: --steel: no steel grade \"M400-50A\" (built in: M800-50A, M270-50A)\n"},
      {"--steel=", "eisheet: --steel= needs the name of a steel grade\n"},
      {"--building-factor=0", "eisheet: --building-factor needs a positive number, got \"0\"\n"},
      {"--building-factor=x", "eisheet: --building-factor needs a positive number, got \"x\"\n"},
      {"--joint-gap=-0.01", "eisheet: --joint-gap needs a number >= 0 (mm), got \"-0.01\"\n"},
      {"--max-flux=2.1", "eisheet: --max-flux needs a flux density from 1 to 2 (T), got \"2.1\"\n"},
      {"--max-flux=0.9", "eisheet: --max-flux needs a flux density from 1 to 2 (T), got \"0.9\"\n"},
      {"--steels=", "eisheet: --steels= needs a file name\n"},
      {"--steels=/nonexistent/steels.json",
       "eisheet: --steels: \"/nonexistent/steels.json\": cannot be read: No such file or directory\n"},
  };
  for (auto [arg, message] : cases) {
    const Result r = batch({arg, "estimate"});
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_EQ(r.err, message) << arg;
  }
  // The edges are allowed: a gap of 0, and 1 and 2 T for the flux. A building factor of 0 is
  // refused above, as it must be positive.
  EXPECT_EQ(batch({"--joint-gap=0", "--max-flux=2", "--max-flux=1", "estimate"}).status, 0);
}

// Keeps the user's steels.json and a second steels file in a folder of the process's own, so that
// no real data folder of the user plays a part.
class BatchSteelsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("eisheet-batch-steels-" + std::to_string(::getpid()));
    // Clears first: a steels.json left by a broken-off run with the same process id would
    // otherwise offer its grades to this one.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // Writes a file with a single grade, a copy of the second built-in one under a new name with its
  // hysteresis loss doubled. The doubling makes its Pfe differ from the built-in grade's, which
  // shows that the file's figures were used and not just its name.
  void write(const fs::path& file, const std::string& name) {
    SteelGrade grade = builtInSteelGrades()[1];
    grade.name = name;
    grade.loss.twoTerm.hysteresis *= 2;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a batch reads it.
    std::ofstream(file, std::ios::binary) << writeSteels(std::vector<SteelGrade>{grade});
  }
  fs::path folder;
};

TEST_F(BatchSteelsFile, TheUsersOwnGradesOrThoseOfTheFileNamed) {
  // The user's steels.json lies beside the lamination table in the data folder.
  write(folder / "steels.json", "Own grade");
  // No laminations.json is written: the path only says where the data folder is, and its absence
  // is no error.
  const Result own = batch({"--steel=Own grade", "estimate"}, folder / "laminations.json");
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(own.j["estimate"]["steel"], "Own grade");
  const double ownPfe = own.j["estimate"]["Pfe"].get<double>();
  const double m270Pfe = batch({"--steel=M270-50A", "estimate"}).j["estimate"]["Pfe"].get<double>();
  EXPECT_GT(ownPfe, m270Pfe);
  EXPECT_EQ(batch({"--steel=Own grade", "estimate"}).status, 2) << "no data folder: not known";

  write(folder / "other.json", "Other grade");
  const std::string other = "--steels=" + (folder / "other.json").string();
  // The file named by --steels has to be read before --steel looks the grade up, hence the order
  // of the two.
  EXPECT_EQ(batch({other, "--steel=Other grade", "estimate"}, folder / "laminations.json").status, 0);
  const Result replaced = batch({other, "--steel=Own grade", "estimate"}, folder / "laminations.json");
  EXPECT_EQ(replaced.status, 2) << "--steels replaces the user's file";

  // A user file that cannot be taken is said and left out; the built-in grades still serve.
  std::ofstream(folder / "steels.json", std::ios::trunc) << "{";
  // A broken user file does not fail the batch as long as the grade is a built-in one.
  const Result bad = batch({"--steel=M270-50A", "estimate"}, folder / "laminations.json");
  EXPECT_EQ(bad.status, 0);
  // Here the lookup fails because the file was left out, so stderr must also carry the notice that
  // explains why the grade is unknown.
  const Result badOwn = batch({"--steel=Own grade", "estimate"}, folder / "laminations.json");
  EXPECT_EQ(badOwn.status, 2);
  EXPECT_NE(badOwn.err.find("eisheet: the steels file is not used: "), std::string::npos) << badOwn.err;
}

TEST(BatchAdviseFromSteel, RowsAddTheSteelsKeysAndAdviseWithoutItIsTodays) {
  const std::vector<std::string> sheet = {"cboU1=230", "cboU02=12", "txtI2=2"};
  // Puts the same load in front of each set of steps. It copies `sheet` each time, so no call sees
  // the steps of another.
  auto with = [&sheet](std::vector<std::string> more) {
    std::vector<std::string> args = sheet;
    args.insert(args.end(), more.begin(), more.end());
    return batch(args);
  };
  // It is --steel before the step that makes advise work from the steel; the rows then hold the 23
  // plain keys and 10 more after them.
  const Result steel = with({"--steel=M800-50A", "advise"});
  ASSERT_EQ(steel.status, 0) << steel.err;
  const json& best = steel.j["advice"][0];
  std::vector<std::string> keys;
  for (auto& [key, value] : best.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"size", "stack", "fits", "TextK1", "TextK2", "txtB", "txtW1", "txtI1",
                                            "txtPm", "txtU21", "txtG11", "copper", "total", "error", "regulation",
                                            "loss", "efficiency", "rise", "meets", "misses", "txtPc", "txtI7",
                                            "scaled", "B", "J", "steel", "Pfe", "I0", "fitsByLayers", "margin",
                                            "layerInsulation", "windingInsulation", "txtT"}));
  EXPECT_EQ(best["meets"], true);
  EXPECT_EQ(best["fitsByLayers"], true);
  EXPECT_EQ(best["steel"], "M800-50A");
  EXPECT_EQ(best["margin"], "1");
  EXPECT_EQ(best["layerInsulation"], "0.03");
  EXPECT_EQ(best["windingInsulation"], "0.1");
  EXPECT_EQ(steel.j["best"]["size"], best["size"]);
  EXPECT_EQ(steel.j["best"]["B"], best["B"]);
  EXPECT_EQ(steel.j["best"]["J"], best["J"]);
  // The candidate's texts P and I: the estimate of its core at its B.
  const Result estimate = with({"cboEI=" + best["size"].get<std::string>(), "txtH=" + best["stack"].get<std::string>(),
                                "opt13", "txtB=" + best["B"].get<std::string>(), "calculate", "estimate"});
  EXPECT_EQ(best["txtPc"], estimate.j["estimate"]["txtPc"]);
  EXPECT_EQ(best["txtI7"], estimate.j["estimate"]["txtI7"]);

  // The layer options before advise are the settings it winds with.
  const Result bare = with({"--margin=0", "--layer-insulation=0", "--winding-insulation=0", "--steel=M800-50A",
                            "--max-flux=1.2", "advise"});
  EXPECT_EQ(bare.j["advice"][0]["margin"], "0");
  // --max-flux bounds the flux density of every candidate, not just of the best one.
  for (const json& row : bare.j["advice"]) EXPECT_LE(std::stod(row["B"].get<std::string>()), 1.2);

  // Without --steel: today's rows, byte for byte.
  const Result today = with({"advise"});
  // Without a steel, rows keep their 23 keys and best names size and stack alone; B and J join it
  // only when the steel is given.
  EXPECT_EQ(today.j["advice"][0].size(), 23u);
  EXPECT_FALSE(today.j["advice"][0].contains("B"));
  EXPECT_EQ(today.j["best"].size(), 2u);
}

}  // namespace
}  // namespace eisheet
