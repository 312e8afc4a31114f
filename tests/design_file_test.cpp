// Design files: written and read back exactly, refused with a message that names the file and
// the fault, saved without ever losing the earlier file; and the batch's --load and --save.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/batch.h"
#include "core/design_file/design_file.h"
#include "core/design_file/design_file_io.h"
#include "sheet_fixture.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
using namespace eisheet::testing;

// Binary mode keeps every byte as stored, which the byte-for-byte comparisons need. A file that
// cannot be opened reads as an empty string.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed before the function returns and the file
// can be loaded at once.
void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Owns a fresh directory for one test and removes it with everything inside when the object goes
// out of scope, also when a fatal assertion leaves the test early.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "eisheet-design-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
    // constant string.
    path_ = ::mkdtemp(name.data());
  }
  ~TemporaryFolder() {
    // The overloads that take an error code do not throw on a file system error, which matters
    // inside a destructor.
    std::error_code ec;
    // Gives the owner access to the folder again in case a test took it away; otherwise its
    // entries could not be listed and deleted.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  fs::path operator/(std::string_view name) const { return path_ / name; }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Returns a reference into the argument. With a temporary, as in designOf(loadDesign(file)), it is
// valid only until the end of the full expression, so callers must copy the design to keep it. An
// error is recorded as a non-fatal failure and the test goes on with an empty design.
const Design& designOf(const DesignOrError& parsed) {
  static const Design none;
  if (const auto* error = std::get_if<DesignError>(&parsed)) {
    ADD_FAILURE() << error->message;
    return none;
  }
  return std::get<Design>(parsed);
}

// A successful parse gives a fixed text instead of an error, so a check for an expected fault
// fails with a readable message.
std::string errorOf(const DesignOrError& parsed) {
  if (const auto* error = std::get_if<DesignError>(&parsed)) return error->message;
  return "(read as a design)";
}

// A sheet after the steps of a run, with what the run drew.
struct Worked {
  const char* name;
  Texts texts;
  // The list does not own its options. Those of kWorked live as long as the table, and those of a
  // temporary Worked last until the call to run ends.
  std::initializer_list<Option> options;
  // No value means that the run must finish without an error.
  std::optional<ErrorKind> stop;  // how its last run ends
};

// Calculates the sheet and returns it together with the drawn lines, also when the calculation
// stops with an error: a half-worked sheet is a design that can be saved too.
Design run(const Worked& w) {
  Design design{sheetWith(w.texts, w.options), {}};
  RecordingPlatform platform;
  platform.answers = {std::string("1")};
  const auto error = calculate(design.sheet, platform);
  EXPECT_EQ(error ? std::optional(error->kind) : std::nullopt, w.stop) << w.name;
  // calculate draws on the platform and not into the design, so the lines are copied over here.
  design.drawn = platform.drawn;
  return design;
}

// Other tests pick entries by index, [0] as the default sheet and [2] as the one with four
// secondaries, so new entries belong at the end.
const Worked kWorked[] = {
    {"default", {}, {}, std::nullopt},
    {"size 35, 12 V", {{"cboEI", "35"}, {"txtH", "15"}, {"cboU02", "12"}, {"txtI2", "0.5"}}, {Option::opt12}, std::nullopt},
    {"four secondaries", {{"cboU03", "12"}, {"txtI3", "0.05"}, {"cboU04", "6"}, {"txtI4", "0.08"},
                          {"cboU05", "24"}, {"txtI5", "0.02"}}, {Option::opt18, Option::opt16}, std::nullopt},
    {"no fit", {{"txtd10", "0.5"}}, {Option::opt8}, std::nullopt},
    {"two sections", {}, {Option::opt9}, std::nullopt},
    {"stopped: division by zero", {{"txtB", "0"}}, {}, ErrorKind::DivisionByZero},
    {"stopped: not a number", {{"txtI2", "abc"}}, {}, ErrorKind::TypeMismatch},
    {"stopped: unknown size", {{"cboEI", "30"}}, {}, ErrorKind::UnknownSize},
    {"texts of every kind", {{"Text3", "测试 \"quoted\" \\ back"}, {"Text4", "tab\tnew\nline\x1b[31m"},
                             {"Text22", ""}, {"txtH", "  11.5 "}}, {Option::opt19}, std::nullopt},
};

TEST(DesignFile, SaveAndLoadGiveBackEveryFieldOptionAndDrawnLine) {
  TemporaryFolder folder;
  for (const Worked& w : kWorked) {
    SCOPED_TRACE(w.name);
    const Design design = run(w);
    // The name is the same for every entry, so from the second one on each save replaces an
    // existing file.
    const fs::path file = folder / "sheet.eisheet";
    ASSERT_EQ(saveDesign(file, design), std::nullopt);
    const Design loaded = designOf(loadDesign(file));
    // The loops come before the comparison of whole designs so that a failure names the field that
    // differs.
    for (const FieldInfo& info : allFields())
      EXPECT_EQ(loaded.sheet.text(info.field), design.sheet.text(info.field)) << info.name;
    for (const FrameInfo& frame : allFrames()) EXPECT_EQ(loaded.sheet.selected(frame.frame), design.sheet.selected(frame.frame));
    EXPECT_EQ(loaded.drawn, design.drawn);
    EXPECT_EQ(loaded, design);
    EXPECT_EQ(readFile(file), writeDesign(design));
  }
  // nothing but the file is left in the folder: no temporary file stays behind
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(DesignFile, IsReadableJsonWithChineseAsCharacters) {
  const Design design = run(kWorked[0]);
  const std::string bytes = writeDesign(design);
  // ordered_json keeps the entries in file order. The plain json type sorts its keys, and the
  // order checks below would then say nothing about the file.
  const auto j = nlohmann::ordered_json::parse(bytes);
  EXPECT_EQ(j["format"], "eisheet design");
  EXPECT_EQ(j["version"], 1);
  // Every field is written, including those still at their default.
  EXPECT_EQ(j["fields"].size(), kFieldCount);
  EXPECT_EQ(j["fields"]["txtR1"], "2821.317");
  EXPECT_EQ(j["options"].dump(), R"({"Frame1":"opt14","Frame2":"opt17","FrameS11":"opt7","FrameQ2":"opt13"})");
  EXPECT_EQ(j["drawn"], nlohmann::ordered_json::array({"能绕下"}));
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"format", "version", "fields", "options", "drawn"}));
  EXPECT_NE(bytes.find("能绕下"), std::string::npos);
  EXPECT_TRUE(bytes.starts_with("{\n  \"format\": \"eisheet design\",\n"));
  EXPECT_TRUE(bytes.ends_with("}\n"));
}

TEST(DesignFile, TheFixturesReadAndWriteBackByteForByte) {
  for (const auto& entry : fs::directory_iterator(EISHEET_DESIGN_FILES)) {
    // This file leaves entries out, while writing puts in every field, so its bytes cannot come
    // back the same. Any other file in the folder must be exactly in the written form.
    if (entry.path().filename() == "short_hand_written.eisheet") continue;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(writeDesign(designOf(loadDesign(entry.path()))), readFile(entry.path()));
  }
}

TEST(DesignFile, WhatAShortFileLeavesOutIsTheNewWindowsDefault) {
  const Design design = designOf(loadDesign(fs::path(EISHEET_DESIGN_FILES) / "short_hand_written.eisheet"));
  const Design expected{sheetWith({{"cboEI", "35"}, {"txtH", "15"}, {"cboU02", "12"}, {"txtI2", "0.5"}}, {Option::opt12}), {}};
  EXPECT_EQ(design, expected);
  // The format and the version are enough for a readable file; everything else takes its default.
  EXPECT_EQ(designOf(parseDesign(R"({"format": "eisheet design", "version": 1})")), Design{});
}

struct BadBytes {
  const char* name;
  std::string bytes;
  const char* fault;  // part of the message
};

// A valid beginning that stops after a comma. Each case adds its own entry and the closing brace,
// so the fault lies in what follows. It must stay above kBadBytes, which is built from it during
// initialization.
const std::string kHead = R"({"format": "eisheet design", "version": 1, )";

const BadBytes kBadBytes[] = {
    {"empty", "", "not JSON"},
    {"text", "hello", "not JSON"},
    {"cut short", kHead + R"("fields": {"txtH": "1)", "not JSON"},
    {"an array", "[1, 2]", "not a JSON object"},
    {"a string", R"("eisheet design")", "not a JSON object"},
    {"no format", R"({"version": 1})", "\"format\""},
    {"another format", R"({"format": "eisheet batch", "version": 1})", "\"format\""},
    {"no version", R"({"format": "eisheet design"})", "\"version\""},
    {"version 0", R"({"format": "eisheet design", "version": 0})", "\"version\""},
    {"version as text", R"({"format": "eisheet design", "version": "1"})", "\"version\""},
    {"version 1.5", R"({"format": "eisheet design", "version": 1.5})", "\"version\""},
    {"newer version", R"({"format": "eisheet design", "version": 2})", "newer eisheet (design version 2"},
    {"unknown field", kHead + R"("fields": {"txtFoo": "1"}})", "unknown field \"txtFoo\""},
    {"option name as field", kHead + R"("fields": {"opt12": "1"}})", "unknown field \"opt12\""},
    {"number as text", kHead + R"("fields": {"txtH": 11.5}})", "field \"txtH\" is not a string"},
    {"null as text", kHead + R"("fields": {"txtH": null}})", "field \"txtH\" is not a string"},
    {"fields a list", kHead + R"("fields": ["txtH"]})", "\"fields\" is not an object"},
    {"unknown frame", kHead + R"("options": {"Frame9": "opt7"}})", "unknown frame \"Frame9\""},
    {"option of another frame", kHead + R"("options": {"Frame1": "opt17"}})", "option \"opt17\" is not in frame \"Frame1\""},
    {"unknown option", kHead + R"("options": {"Frame1": "opt99"}})", "unknown option \"opt99\""},
    {"option not a string", kHead + R"("options": {"Frame1": 14}})", "frame \"Frame1\" is not a string"},
    {"drawn not a list", kHead + R"("drawn": "能绕下"})", "\"drawn\" is not a list"},
    {"drawn line a number", kHead + R"("drawn": ["能绕下", 3]})", "drawn line 2 is not a string"},
    {"unknown entry", kHead + R"("printed": []})", "unknown entry \"printed\""},
    // names from the file are quoted with their control characters escaped: one line, always
    {"a field name with a line break", kHead + R"("fields": {"tx\ntH": "1"}})", R"(unknown field "tx\ntH")"},
    {"a frame name with a line break", kHead + R"("options": {"Fr\nme1": "opt14"}})", R"(unknown frame "Fr\nme1")"},
    {"an option with an escape", kHead + R"("options": {"Frame1": "opt\u001b[2J"}})", R"(unknown option "opt\x1b[2J")"},
    {"an entry with a tab", kHead + R"("pr\tinted": []})", R"(unknown entry "pr\tinted")"},
    {"nested too deep", kHead + R"("fields": {"txtH": [[["1"]]]}})", "nested deeper"},
    {"invalid UTF-8 in a text", kHead + "\"fields\": {\"txtH\": \"\xff\xfe\"}}", "not UTF-8 (byte 63)"},
    {"overlong UTF-8", kHead + "\"fields\": {\"txtH\": \"\xc0\xaf\"}}", "not UTF-8"},
    {"UTF-8 surrogate", kHead + "\"fields\": {\"txtH\": \"\xed\xa0\x80\"}}", "not UTF-8"},
    {"cut UTF-8", kHead + "\"fields\": {\"txtH\": \"\xe8\xae\"}}", "not UTF-8"},
    {"number beyond range", kHead + R"("fields": {"txtH": 1e999}})", "not JSON: a number beyond range"},
    {"escaped lone surrogate", kHead + R"("fields": {"txtH": "\ud800"}})", "not JSON"},
    {"over 1 MiB", kHead + R"("drawn": [")" + std::string(kMaxDesignBytes, 'x') + "\"]}", "larger than 1024 KiB"},
};

TEST(DesignFile, BadBytesAreRefusedWithTheirFault) {
  for (const BadBytes& bad : kBadBytes) {
    SCOPED_TRACE(bad.name);
    const std::string message = errorOf(parseDesign(bad.bytes));
    EXPECT_NE(message.find(bad.fault), std::string::npos) << message;
    // Messages must stay on one line even when the file's own names contain line breaks.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  // just at the limit it reads
  std::string padded = kHead + R"("drawn": []})";
  // JSON allows trailing spaces, so the 55 bytes of content can be padded to exactly the limit,
  // which is still accepted.
  padded.append(kMaxDesignBytes - padded.size(), ' ');
  EXPECT_EQ(designOf(parseDesign(padded)), Design{});
}

TEST(DesignFile, AFileThatCannotBeReadIsNamedWithItsFault) {
  TemporaryFolder folder;
  writeFile(folder / "big.eisheet", kHead + R"("drawn": [")" + std::string(kMaxDesignBytes, 'x') + "\"]}");
  // The byte E9 is an accented letter in Latin-1, but in UTF-8 it opens a three-byte sequence,
  // which the closing quote breaks off.
  writeFile(folder / "latin1.eisheet", kHead + "\"fields\": {\"Text3\": \"caf\xe9\"}}");
  writeFile(folder / "number.eisheet", kHead + R"("fields": {"txtH": 15}})");
  fs::create_directory(folder / "folder.eisheet");
  struct Case {
    const char* file;
    const char* fault;
  };
  const Case cases[] = {
      {"missing.eisheet", "cannot be read: No such file or directory"},
      {"folder.eisheet", "is a folder"},
      {"big.eisheet", "larger than 1024 KiB"},
      {"latin1.eisheet", "not UTF-8"},
      {"number.eisheet", "field \"txtH\" is not a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string message = errorOf(loadDesign(folder / c.file));
    // The full path in quotes comes first, then the fault, which the next check looks for.
    EXPECT_TRUE(message.starts_with('"' + (folder / c.file).string() + "\": ")) << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
  }
  // The device exists and can be opened, so only a check of the file type refuses it.
  EXPECT_NE(errorOf(loadDesign("/dev/null")).find("not a regular file"), std::string::npos);
}

TEST(DesignFile, AnUnreadableFileIsNamedWithItsFault) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions";
  TemporaryFolder folder;
  const fs::path file = folder / "locked.eisheet";
  // Saves a valid design first, so that the missing permission is the only thing that can make
  // loading fail.
  ASSERT_EQ(saveDesign(file, Design{}), std::nullopt);
  fs::permissions(file, fs::perms::none);
  EXPECT_EQ(errorOf(loadDesign(file)), '"' + file.string() + "\": cannot be read: Permission denied");
}

// A full disk: a tmpfs of 16 KiB, filled up (needs root and a kernel that lets it mount).
class FullDisk : public ::testing::Test {
 protected:
  // Mounts over the temporary folder. The user check comes first, so mount is not even tried
  // without root, and a failed mount skips the test instead of failing it.
  void SetUp() override {
    if (::geteuid() != 0 || ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=16k") != 0)
      GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    mounted = true;
  }
  // Runs even when SetUp skipped the test, hence the flag. The unmount has to come before the
  // folder member is destroyed, because a directory in use as a mount point cannot be removed.
  void TearDown() override {
    if (mounted) ::umount(folder.path().c_str());
  }
  TemporaryFolder folder;
  bool mounted = false;
};

TEST_F(FullDisk, AFailedSaveLeavesTheEarlierFileAsItWas) {
  const fs::path file = folder / "sheet.eisheet";
  const Design earlier = run(kWorked[0]);
  ASSERT_EQ(saveDesign(file, earlier), std::nullopt);
  const std::string before = readFile(file);
  {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // 16 blocks of 4096 bytes are 64 KiB, four times the size of the disk, so the loop ends at a
    // failed write. Flushing after each block brings the error to the stream while the loop can
    // still see it.
    for (int i = 0; i < 16 && filler.write(block.data(), block.size()); ++i) filler.flush();
  }
  Design later = run(kWorked[2]);
  later.drawn.assign(50, std::string(100, 'y'));  // larger than the room left
  const auto error = saveDesign(file, later);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, '"' + file.string() + "\": cannot be saved: No space left on device");
  EXPECT_EQ(readFile(file), before);
  // The two entries are the saved sheet and the filler.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2) << "a temporary file stayed behind";
}

TEST(DesignFile, ASaveThatCannotHappenIsReportedAndChangesNothing) {
  TemporaryFolder folder;
  fs::create_directory(folder / "folder.eisheet");
  const std::pair<fs::path, const char*> cases[] = {
      {folder / "gone" / "sheet.eisheet", "cannot be saved: No such file or directory"},
      {folder / "folder.eisheet", "is a folder"},
  };
  for (const auto& [file, fault] : cases) {
    const auto error = saveDesign(file, Design{});
    ASSERT_TRUE(error.has_value()) << file;
    EXPECT_EQ(error->message, '"' + file.string() + "\": " + fault);
  }
  // The folder in the target's place is neither replaced nor written into.
  EXPECT_TRUE(fs::is_empty(folder / "folder.eisheet"));
}

// ---------------------------------------------------------------------------------------------
// The batch's --load and --save

struct BatchRun {
  // 0 when all steps ran, 2 when an argument or a design file is refused.
  int status;
  std::string out, err;
};

// Runs the batch in this process with its output captured. The views point into args, which
// outlives the call, and the fixed date keeps the output the same on any day.
BatchRun batch(const std::vector<std::string>& args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = runBatch(views, out, err, [] { return std::string(kTestDate); });
  return {status, out.str(), err.str()};
}

TEST(BatchDesignFiles, SaveWritesTheSheetOfThatStepAndLoadBringsItBack) {
  TemporaryFolder folder;
  const std::string before = (folder / "before.eisheet").string(), after = (folder / "after.eisheet").string();
  // Steps run from left to right, so the first file holds the sheet before the calculation and the
  // second one holds it with the results.
  const BatchRun saved = batch({"txtd10=0.5", "--save=" + before, "calculate", "--save=" + after});
  ASSERT_EQ(saved.status, 0) << saved.err;
  const Design unchanged{sheetWith({{"txtd10", "0.5"}}), {}};
  EXPECT_EQ(designOf(loadDesign(before)), unchanged);
  // The same sheet calculated without the batch gives the design that the second file must hold.
  const Design expected = run({"no fit", {{"txtd10", "0.5"}}, {}, std::nullopt});
  EXPECT_EQ(designOf(loadDesign(after)), expected);

  // --load alone runs no calculation: the output is the file's sheet with its drawn lines
  const BatchRun loaded = batch({"--load=" + after});
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  const auto j = nlohmann::json::parse(loaded.out);
  for (const FieldInfo& info : allFields()) EXPECT_EQ(j["fields"][std::string(info.name)], expected.sheet.text(info.field));
  EXPECT_EQ(j["drawn"], nlohmann::json::array({"绕不下"}));
  // Nothing is printed because nothing was calculated, although the drawn line is back from the
  // file.
  EXPECT_EQ(j["printed"], nlohmann::json::array());

  // steps after --load change the loaded sheet
  const BatchRun changed = batch({"--load=" + before, "opt12", "calculate"});
  ASSERT_EQ(changed.status, 0);
  EXPECT_EQ(nlohmann::json::parse(changed.out)["fields"]["txtd10"], "0.5");
  // The default sheet draws "能绕下", so this line shows that the calculation used the loaded wire
  // size.
  EXPECT_EQ(nlohmann::json::parse(changed.out)["drawn"], nlohmann::json::array({"绕不下"}));
}

TEST(BatchDesignFiles, ABadFileIsAUsageErrorThatNamesItAndWritesNothing) {
  TemporaryFolder folder;
  writeFile(folder / "bad.eisheet", kHead + R"("fields": {"txtFoo": "1"}})");
  const std::string kept = (folder / "kept.eisheet").string();
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--save=" + kept, "--load=" + (folder / "bad.eisheet").string()},
       "--load: \"" },
      {{"--load=" + (folder / "missing.eisheet").string()}, "cannot be read: No such file or directory"},
      {{"--load=" + folder.path().string()}, "is a folder"},
      {{"--load="}, "--load= needs a file name"},
      {{"calculate", "--save=" + (folder / "gone" / "x.eisheet").string()}, "--save: \""},
      {{"--save=" + folder.path().string()}, "is a folder"},
  };
  // Each refusal gives status 2 and leaves the standard output empty, so no partial result can be
  // taken for a sheet.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const BatchRun r = batch(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // every --load is read before any step: the --save before the bad file did not run
  EXPECT_FALSE(fs::exists(kept));
  // The parser's own fault reaches the user through the batch message.
  EXPECT_NE(batch({"--load=" + (folder / "bad.eisheet").string()}).err.find("unknown field \"txtFoo\""), std::string::npos);
}

// Each argument is refused and quoted back in the message. Control characters and bytes that are
// not valid UTF-8 appear as escapes, while printable characters such as "铜" stay as they are.
TEST(BatchDesignFiles, ArgumentsInMessagesShowTheirControlCharactersEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"txt\x1b[2J=1", "unknown field \"txt\\x1b[2J\""},
      {"--load=a\nb", "\"a\\nb\": cannot be read"},
      {"--answer=\t", "got \"\\t\""},
      {"opt\xff", "\"opt\\xff\""},
      {"opt\xc2\x9b", "\"opt\\xc2\\x9b\""},  // a C1 control
      {"铜\r", "\"铜\\r\""},
  };
  for (const auto& [arg, shown] : cases) {
    const BatchRun r = batch({arg});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(shown), std::string::npos) << r.err;
    // No raw control character may reach the terminal, and the only line break is the one that
    // ends the message.
    EXPECT_EQ(r.err.find_first_of("\x1b\r\t"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace eisheet
