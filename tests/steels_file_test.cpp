// The designer's steels file: what it takes back from its own bytes, every refusal naming the
// grade and the field, its frame, and the file on a real file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "core/steel/steel_grade_checks.h"
#include "core/steel/steels_file.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Two grades of the user's own: the built-in figures under other names (one of each kind).
std::vector<SteelGrade> ownGrades() {
  // This relies on the order of the built-in table. Place 0 has loss curves and polarization J
  // against H, place 1 the two-term loss and flux density B against H. The tests below change
  // grades[0] or grades[1] in the written file on that footing.
  std::vector<SteelGrade> grades(builtInSteelGrades().begin(), builtInSteelGrades().end());
  // New names are needed because a steels file may not hold a built-in name: parseSteels would
  // refuse "M800-50A" before a test reached the rule it is about.
  grades[0].name = "Own curves";
  grades[1].name = "Own two-term";
  return grades;
}

// Folds both outcomes into one string, so one EXPECT_EQ covers them: a file taken where a refusal
// was expected shows as "(taken)", and an unexpected refusal shows its message.
std::string faultOf(const SteelsOrError& parsed) {
  const auto* error = std::get_if<SteelsError>(&parsed);
  return error ? error->message : "(taken)";
}

TEST(SteelsFile, ItsOwnBytesReadBack) {
  const std::vector<SteelGrade> grades = ownGrades();
  const std::string bytes = writeSteels(grades);
  const SteelsOrError parsed = parseSteels(bytes);
  ASSERT_TRUE(std::holds_alternative<std::vector<SteelGrade>>(parsed)) << faultOf(parsed);
  EXPECT_EQ(std::get<std::vector<SteelGrade>>(parsed), grades);
  // The second writing must match byte for byte, so loading a file and saving it unchanged leaves
  // it as it was.
  EXPECT_EQ(writeSteels(std::get<std::vector<SteelGrade>>(parsed)), bytes);
  EXPECT_TRUE(bytes.starts_with("{\n  \"format\": \"eisheet steels\",\n  \"version\": 1,\n  \"grades\": ["));
  EXPECT_NE(bytes.find("\"density\": 7650,"), std::string::npos);  // whole numbers without a point
  EXPECT_NE(bytes.find("\"kind\": \"flux density\""), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("}\n"));
  // An empty list of grades is still a whole file, not a fault.
  EXPECT_EQ(faultOf(parseSteels(writeSteels({}))), "(taken)");
}

// One change to the first grade of a good file, and the refusal it meets.
struct BadGrade {
  // A JSON pointer counts from 0, the messages of these rules from 1: "/loss/curves/1/frequency"
  // is reported as "loss.curves[2].frequency", and "/magnetization/J/3" as point 4.
  const char* pointer;  // into grades/0
  json value;           // null with `remove`: the entry taken out
  const char* message;
  bool remove = false;
};

// Each message is compared whole, so its wording and numbers are fixed here too. The grade's name
// is quoted after its number only when there is one to quote: an empty name or the number 5 leaves
// plain "grade 1".
TEST(SteelsFile, EveryRuleRefusesWithTheGradeAndTheField) {
  // The fault can lie away from the change. Renaming the first grade "Own two-term" is reported on
  // grade 2, the later holder of the name. A rising curve is broken by equality as well: J's point
  // 4 set to 0.6 meets 0.6 at point 3.
  const BadGrade cases[] = {
      {"/name", "", "grade 1: \"name\" is empty"},
      {"/name", std::string(41, 'x'), "grade 1 (\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"): \"name\" is longer than 40 characters"},
      {"/name", "M800-50A", "grade 1 (\"M800-50A\"): \"name\" \"M800-50A\" is a built-in grade"},
      {"/name", "Own two-term", "grade 2 (\"Own two-term\"): \"name\" is the name of an earlier grade"},
      {"/name", 5, "grade 1: \"name\" is not a text"},
      {"/density", 0, "grade 1 (\"Own curves\"): \"density\" must be a number above 0, not 0"},
      {"/density", "7650", "grade 1 (\"Own curves\"): \"density\" is not a number"},
      {"/stackingFactor", 1.01, "grade 1 (\"Own curves\"): \"stackingFactor\" must not exceed 1, not 1.01"},
      {"/thickness", -0.5, "grade 1 (\"Own curves\"): \"thickness\" must be a number above 0, not -0.5"},
      {"/thickness", nullptr, "grade 1 (\"Own curves\"): \"thickness\" is missing", true},
      {"/colour", "grey", "grade 1 (\"Own curves\"): unknown entry \"colour\""},
      {"/magnetization/kind", "remanence",
       "grade 1 (\"Own curves\"): \"magnetization.kind\" is neither \"polarization\" nor \"flux density\": \"remanence\""},
      {"/magnetization/B", json::array({0, 1, 2}), "grade 1 (\"Own curves\"): unknown entry \"B\" in \"magnetization\""},
      {"/magnetization/H", json::array({0, 130}),
       "grade 1 (\"Own curves\"): \"magnetization.H\" has 2 points and \"magnetization.J\" 16"},
      {"/magnetization/J", json::array({0, 0.5}),
       "grade 1 (\"Own curves\"): \"magnetization.H\" has 16 points and \"magnetization.J\" 2"},
      {"/magnetization/H/0", 1, "grade 1 (\"Own curves\"): \"magnetization.H\" must start at 0, not 1"},
      {"/magnetization/J/3", 0.6,
       "grade 1 (\"Own curves\"): \"magnetization.J\" must rise strictly: point 4 (0.6) is not above point 3 (0.6)"},
      {"/magnetization/H/2", "141", "grade 1 (\"Own curves\"): \"magnetization.H\": point 3 is not a number"},
      {"/loss/kind", "three-term",
       "grade 1 (\"Own curves\"): \"loss.kind\" is neither \"curves\" nor \"two-term\": \"three-term\""},
      {"/loss/curves", json::array(), "grade 1 (\"Own curves\"): \"loss.curves\" needs at least one curve"},
      {"/loss/curves/1/frequency", 50,
       "grade 1 (\"Own curves\"): \"loss.curves[2].frequency\": 50 Hz has a curve already"},
      {"/loss/curves/2/frequency", 0,
       "grade 1 (\"Own curves\"): \"loss.curves[3].frequency\" must be a number above 0, not 0"},
      {"/loss/curves/0/B", json::array({0.5}),
       "grade 1 (\"Own curves\"): \"loss.curves[1].B\" has 1 points and \"loss.curves[1].W_per_kg\" 15"},
      {"/loss/curves/1/B/4", 0.8,
       "grade 1 (\"Own curves\"): \"loss.curves[2].B\" must rise strictly: point 5 (0.8) is not above point 4 (0.8)"},
      {"/loss/curves/2/W_per_kg/10", 30,
       "grade 1 (\"Own curves\"): \"loss.curves[3].W_per_kg\" must rise strictly: point 11 (30) is not above point 10 (32.42)"},
      {"/loss/curves/0/B/0", 0, "grade 1 (\"Own curves\"): \"loss.curves[1].B\": point 1 must be above 0, not 0"},
      {"/loss/curves/0/Hz", 50, "grade 1 (\"Own curves\"): unknown entry \"Hz\" in \"loss.curves[1]\""},
  };
  for (const BadGrade& c : cases) {
    // Every case starts from a freshly written good file, so the message can only come from its
    // own change.
    json file = json::parse(writeSteels(ownGrades()));
    json& grade = file["grades"][0];
    const json::json_pointer at(c.pointer);
    // An entry is erased through its parent, by its last key. Assigning through a pointer creates
    // an entry that is not there, which is how "/colour" and "/loss/curves/0/Hz" become unknown
    // entries.
    if (c.remove) grade.at(at.parent_pointer()).erase(at.back());
    else grade[at] = c.value;
    EXPECT_EQ(faultOf(parseSteels(file.dump())), c.message) << c.pointer;
  }
}

// The two coefficients may be 0 but not negative, while the reference point, atB and atFrequency,
// must lie above 0. The two-term grade is second in the file, hence "grade 2" in front of each
// message.
TEST(SteelsFile, TheTwoTermRules) {
  const std::pair<std::pair<const char*, double>, const char*> cases[] = {
      {{"hysteresis", -1}, "\"loss.hysteresis\" must be a number of 0 or more, not -1"},
      {{"eddy", -0.1}, "\"loss.eddy\" must be a number of 0 or more, not -0.1"},
      {{"atB", 0}, "\"loss.atB\" must be a number above 0, not 0"},
      {{"atFrequency", -50}, "\"loss.atFrequency\" must be a number above 0, not -50"},
  };
  for (const auto& [change, message] : cases) {
    json file = json::parse(writeSteels(ownGrades()));
    file["grades"][1]["loss"][change.first] = change.second;
    EXPECT_EQ(faultOf(parseSteels(file.dump())), std::string("grade 2 (\"Own two-term\"): ") + message) << change.first;
  }
  // Either term alone is a loss; both 0 are none.
  json file = json::parse(writeSteels(ownGrades()));
  // From here the changes pile up on one file: eddy stays 0 when hysteresis becomes 0, and only
  // then are both terms gone.
  file["grades"][1]["loss"]["eddy"] = 0;
  EXPECT_EQ(faultOf(parseSteels(file.dump())), "(taken)");
  file["grades"][1]["loss"]["hysteresis"] = 0;
  EXPECT_EQ(faultOf(parseSteels(file.dump())),
            "grade 2 (\"Own two-term\"): \"loss.hysteresis\" and \"loss.eddy\" are both 0");
  // Both terms are still 0 here, yet the message names "curves": an unknown entry is reported
  // ahead of the rule on the two terms.
  file["grades"][1]["loss"]["curves"] = json::array();
  EXPECT_EQ(faultOf(parseSteels(file.dump())), "grade 2 (\"Own two-term\"): unknown entry \"curves\" in \"loss\"");
}

TEST(SteelsFile, TheFrameIsReadStrictly) {
  const std::string good = writeSteels(ownGrades());
  // Several inputs hold more than one fault, which fixes the order of the checks. The bytes with
  // \xff also have an unknown entry "x", but the encoding is reported first; 63 bytes stand before
  // \xff, so offsets count from 0. Paths of doubled keys count from 0 too, unlike the field
  // messages: "grades[0].loss.curves[1].B" is the second curve of the first grade.
  const std::pair<std::string, const char*> cases[] = {
      {std::string(kMaxSteelsBytes + 1, ' '), "larger than 1024 KiB"},
      {"{\"format\": \"eisheet steels\", \"version\": 1, \"grades\": [], \"x\": \"\xff\"}", "not UTF-8 (byte 63)"},
      {"{\"format\": \"eisheet laminations\", \"version\": 1, \"grades\": []}",
       "not a steels file: \"format\" is not \"eisheet steels\""},
      {"{\"format\": \"eisheet steels\", \"version\": 2, \"grades\": []}",
       "made by a newer eisheet (steels file version 2, this one reads 1)"},
      {"{\"format\": \"eisheet steels\", \"version\": 1}", "\"grades\" is missing"},
      {"{\"format\": \"eisheet steels\", \"version\": 1, \"grades\": {}}", "\"grades\" is not a list"},
      {"{\"format\": \"eisheet steels\", \"version\": 1, \"grades\": [], \"rows\": []}", "unknown entry \"rows\""},
      {"{\"format\": \"eisheet steels\", \"version\": 1, \"grades\": [7]}", "grade 1: not an object"},
      {"{\"format\": \"eisheet steels\", \"version\": 1, \"version\": 1, \"grades\": []}",
       "not a steels file: \"version\" is there twice"},
      {"{\"format\": \"eisheet steels\", \"version\": 1, \"grades\": [{\"loss\": {\"curves\": [{}, {\"B\": 1, \"B\": 2}]}}]}",
       "not a steels file: \"grades[0].loss.curves[1].B\" is there twice"},
      {"{\"format\": \"eisheet steels\", \"version\": 1, \"grades\": [[[[[[[[1]]]]]]]]}",
       "not a steels file: nested deeper than its grades' curves"},
  };
  // Only the first 80 bytes label a failure, since the first case is more than a mebibyte of
  // spaces.
  for (const auto& [bytes, message] : cases) EXPECT_EQ(faultOf(parseSteels(bytes)), message) << bytes.substr(0, 80);
  // The same name twice in a grade: the grade's place in the list and the field.
  std::string twice = good;
  // The key is doubled in the text because a json object holds a key only once. The 15 is the
  // length of "density": 7650 with its quotes, so the search depends on the writer's spacing, and
  // the first match belongs to the first grade.
  twice.replace(twice.find("\"density\": 7650"), 15, "\"density\": 7650, \"density\": 1");
  EXPECT_EQ(faultOf(parseSteels(twice)), "not a steels file: \"grades[0].density\" is there twice");
}

// Gives each test an empty folder of its own and removes it afterwards, with whatever the test
// left in it.
class SteelsOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running side by side out of each other's folder. A
    // number can come round again, so SetUp first clears what an interrupted run may have left.
    folder = fs::temp_directory_path() / ("eisheet-steels-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(SteelsOnDisk, ReadsARegularFileAndRefusesTheRest) {
  const fs::path file = folder / "steels.json";
  // The unnamed stream is closed at the end of the statement, so the bytes are in the file before
  // loadSteels opens it.
  std::ofstream(file, std::ios::binary) << writeSteels(ownGrades());
  const SteelsOrError loaded = loadSteels(file);
  ASSERT_TRUE(std::holds_alternative<std::vector<SteelGrade>>(loaded)) << faultOf(loaded);
  EXPECT_EQ(std::get<std::vector<SteelGrade>>(loaded).size(), 2u);

  const fs::path fifo = folder / "fifo.json";
  // Nothing ever opens the other end of this pipe, so an ordinary blocking open for reading would
  // hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(faultOf(loadSteels(fifo)), '"' + fifo.string() + "\": is not a regular file");  // and does not block
  EXPECT_EQ(faultOf(loadSteels(folder)), '"' + folder.string() + "\": is a folder, not a steels file");
  EXPECT_EQ(faultOf(loadSteels(folder / "none.json")), '"' + (folder / "none.json").string() + "\": cannot be read: No such file or directory");
  // The same path now holds valid JSON without a "format". A missing format reads like a wrong
  // one, and loadSteels puts the quoted path before the message of the contents.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "{}";
  EXPECT_EQ(faultOf(loadSteels(file)), '"' + file.string() + "\": not a steels file: \"format\" is not \"eisheet steels\"");
}

// The fuzzer's seeds: the good ones read back as written, the others are refused in one line.
TEST(SteelsFile, TheFuzzersSeeds) {
  std::size_t taken = 0, refused = 0;
  // The order of a directory's entries is not fixed, so the test counts outcomes and the trace
  // names the seed that fails.
  for (const auto& entry : fs::directory_iterator(EISHEET_STEELS_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const SteelsOrError parsed = parseSteels(bytes);
    if (const auto* error = std::get_if<SteelsError>(&parsed)) {
      ++refused;
      EXPECT_EQ(error->message.find('\n'), std::string::npos);
      continue;
    }
    ++taken;
    const auto& grades = std::get<std::vector<SteelGrade>>(parsed);
    // Grades are compared, not bytes: a seed may be laid out differently from what writeSteels
    // produces.
    EXPECT_EQ(std::get<std::vector<SteelGrade>>(parseSteels(writeSteels(grades))), grades);
  }
  // Without these lower bounds an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(taken, 2u);
  EXPECT_GE(refused, 3u);
}

// The seed of two grades holds the published figures under other names: the built-in table is
// the same, number for number.
TEST(SteelsFile, TheBuiltInTableHoldsThePublishedFigures) {
  std::ifstream in(fs::path(EISHEET_STEELS_CORPUS) / "two_grades.json", std::ios::binary);
  const SteelsOrError parsed = parseSteels(std::string{std::istreambuf_iterator<char>(in), {}});
  ASSERT_TRUE(std::holds_alternative<std::vector<SteelGrade>>(parsed)) << faultOf(parsed);
  std::vector<SteelGrade> published = std::get<std::vector<SteelGrade>>(parsed);
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(published.size(), builtInSteelGrades().size());
  for (std::size_t i = 0; i < published.size(); ++i) {
    ASSERT_TRUE(published[i].name.starts_with("Own "));
    // Drops the four characters of "Own ", so that comparing whole grades covers the name as well
    // as the figures.
    published[i].name = published[i].name.substr(4);
    EXPECT_EQ(published[i], builtInSteelGrades()[i]) << builtInSteelGrades()[i].name;
  }
}

// README's example of a steels file is taken as written.
TEST(SteelsFile, TheReadmesExampleIsTaken) {
  std::ifstream in(EISHEET_README, std::ios::binary);
  const std::string readme{std::istreambuf_iterator<char>(in), {}};
  // The search includes the start of the object, so other JSON blocks in the README are passed
  // over.
  const auto start = readme.find("```json\n{\"format\": \"eisheet steels\"");
  ASSERT_NE(start, std::string::npos);
  // The opening fence, "json" and the line break make 8 characters, so the example starts at its
  // brace and runs to the next fence.
  const auto from = start + 8;
  const std::string example = readme.substr(from, readme.find("```", from) - from);
  const SteelsOrError parsed = parseSteels(example);
  ASSERT_TRUE(std::holds_alternative<std::vector<SteelGrade>>(parsed)) << faultOf(parsed);
  EXPECT_EQ(std::get<std::vector<SteelGrade>>(parsed).at(0).name, "My M400");
}

TEST(SteelGradeChecks, TheBuiltInGradesPassTheirOwnRules) {
  // The loop takes each grade by value, as the built-in table itself must not be renamed.
  for (SteelGrade grade : builtInSteelGrades()) {
    grade.name = "copy of " + grade.name;
    EXPECT_EQ(checkSteelGrade(grade), std::nullopt) << grade.name;
  }
  // Under its own name a built-in grade fails its own check. This message has the name but no
  // place in a list, unlike those of parseSteels.
  EXPECT_EQ(checkSteelGrade(builtInSteelGrades()[1]), "grade \"M270-50A\": \"name\" \"M270-50A\" is a built-in grade");
  // Forty characters are a name; multi-byte characters count once.
  SteelGrade grade = ownGrades()[0];
  grade.name = std::string(40, 'x');
  EXPECT_EQ(checkSteelGrade(grade), std::nullopt);
  grade.name.clear();
  // Each of these characters takes three bytes in UTF-8, so the name is 120 bytes long and still
  // within the 40 characters.
  for (int i = 0; i < 40; ++i) grade.name += "钢";
  EXPECT_EQ(checkSteelGrade(grade), std::nullopt);
  // Built-in names first, then the user's.
  const std::vector<SteelGrade> own = ownGrades();
  // Addresses are compared: the result points into the list that was passed, so that list must
  // outlive it. Without a list only the built-in grades are searched.
  EXPECT_EQ(findSteelGrade("Own two-term", own), &own[1]);
  EXPECT_EQ(findSteelGrade("M800-50A", own), &builtInSteelGrades()[0]);
  EXPECT_EQ(findSteelGrade("Own two-term"), nullptr);
}

}  // namespace
}  // namespace eisheet
