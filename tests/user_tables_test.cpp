// The designer's own lamination sizes: the rows' checks, the table's file and CSV, the lookups
// and one user size worked through a sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/commands/calculate.h"
#include "core/tables/bobbin.h"
#include "core/tables/user_core.h"
#include "test_platform.h"
#include "core/user_tables/core_table.h"
#include "core/user_tables/core_table_csv.h"
#include "core/user_tables/core_table_io.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
// The macro must expand to something a path can be built from. Tests append ei30_ei40.json and
// spreadsheet_export.csv to it.
const fs::path kFixtures = EISHEET_LAMINATION_FILES;

// Binary mode keeps line endings as they are on disk, which the byte-for-byte comparison with the
// writer's output depends on. A file that cannot be opened gives an empty string and no failure
// here, so the caller has to notice it.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// For tests that expect a table. An error is recorded as a non-fatal failure with its message and
// an empty vector comes back, so the test runs on; check the size with ASSERT before indexing into
// the result.
std::vector<UserCore> rowsOf(const CoreTableOrError& parsed) {
  if (const auto* error = std::get_if<CoreTableError>(&parsed)) ADD_FAILURE() << error->message;
  const auto* rows = std::get_if<std::vector<UserCore>>(&parsed);
  return rows ? *rows : std::vector<UserCore>{};
}

// The counterpart of rowsOf for tests that expect a refusal. If the parser took the input, the
// "(taken)" it returns contains none of the expected faults, so the search for one fails and the
// output can show why.
std::string faultOf(const CoreTableOrError& parsed) {
  const auto* error = std::get_if<CoreTableError>(&parsed);
  return error ? error->message : "(taken)";
}

// EI-30 of ei30_ei40.json, built here so that a test can spoil one number of it.
UserCore ei30() {
  // The numbers pass the row checks with some room: 10 + 2 × 5 = 20 is below 30, 15 is below 25,
  // the winding depths stay under 5, and the longest section, 14, fits in 15. Many cases below
  // change a single number to cross one limit, so altering a value here can change which fault
  // they meet.
  UserCore row;
  row.size = 30, row.height = 25, row.tongueWidth = 10, row.windowWidth = 5, row.windowHeight = 15;
  // The order is tubeWidth, holeWidth, windingDepth, sectionLength, secondSectionLength. The last
  // is 0 for the shapes with one section; only DoubleSection needs it above 0.
  row.bobbin(BobbinShape::Sleeve) = {12, 10.2, 4.2, 13, 0};
  row.bobbin(BobbinShape::SingleSection) = {12, 10.2, 4.5, 14, 0};
  row.bobbin(BobbinShape::DoubleSection) = {12, 10.2, 4.2, 7, 6};
  return row;
}

// The fourteen built-in rows as rows of the designer's, under keys just beside their own.
std::vector<UserCore> builtInRowsUnderOtherKeys() {
  std::vector<UserCore> rows;
  for (const LaminationRow& lamination : laminationTable()) {
    UserCore row;
    // A row under a built-in size is refused, so the key is moved slightly: 76.2 becomes 76.201.
    // The dimensions themselves are copied unchanged.
    row.size = lamination.size + 0.001;
    row.height = lamination.data.height, row.tongueWidth = lamination.data.tongueWidth;
    row.windowWidth = lamination.data.windowWidth, row.windowHeight = lamination.data.windowHeight;
    for (BobbinShape shape : {BobbinShape::Sleeve, BobbinShape::SingleSection, BobbinShape::DoubleSection}) {
      BobbinData data;
      // This form of the lookup takes no designer's rows, so the data can only come from the
      // built-in table.
      lookupBobbin(lamination.size, shape, data);
      // The second length is copied for DoubleSection alone. The file form has no such entry for a
      // sleeve, so a value left in another shape could not survive the round trip that compares
      // whole rows.
      row.bobbin(shape) = {data.tubeWidth, data.holeWidth, data.windingDepth, data.sectionLength,
                           shape == BobbinShape::DoubleSection ? data.secondSectionLength : 0};
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(UserCoreRows, EveryBuiltInRowPassesTheChecks) {
  const std::vector<UserCore> rows = builtInRowsUnderOtherKeys();
  // Stops here if the table is short or empty; an empty list could otherwise pass the checks below
  // without testing a single row.
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(checkCoreTable(rows), std::nullopt);
  // and the file form carries them unchanged
  EXPECT_EQ(rowsOf(parseCoreTable(writeCoreTable(rows))), rows);
}

TEST(UserCoreRows, ABadRowIsRefusedNamingTheRowAndTheField) {
  // The spoil member is a plain function pointer, so the lambdas in the table must not capture
  // anything. The fault need only be part of the message, which lets some cases leave out the row
  // prefix.
  struct Case {
    const char* what;
    void (*spoil)(UserCore&);
    const char* fault;
    const char* field;  // the member the dialog puts its cursor on
  };
  // Cases that compare two dimensions mostly land exactly on the limit, since equality is already
  // a fault there: tongue 20 + 2 × 5 = 30 against size 30. Section lengths may equal the window
  // height, so those cases go past it: 7 + 8.5 = 15.5 against 15.
  const Case cases[] = {
      {"size 0", [](UserCore& r) { r.size = 0; }, "row 2: \"size\" must be a number above 0", "size"},
      {"negative height", [](UserCore& r) { r.height = -25; }, "row 2 (size 30): \"height\" must be a number above 0", "height"},
      {"infinite tongue", [](UserCore& r) { r.tongueWidth = INFINITY; }, "\"tongueWidth\" must be a number above 0", "tongueWidth"},
      {"not a number", [](UserCore& r) { r.windowWidth = NAN; }, "\"windowWidth\" must be a number above 0", "windowWidth"},
      {"bobbin dimension 0", [](UserCore& r) { r.bobbin(BobbinShape::SingleSection).windingDepth = 0; },
       "\"SingleSection.windingDepth\" must be a number above 0", "SingleSection.windingDepth"},
      {"second section 0", [](UserCore& r) { r.bobbin(BobbinShape::DoubleSection).secondSectionLength = 0; },
       "\"DoubleSection.secondSectionLength\" must be a number above 0", "DoubleSection.secondSectionLength"},
      {"a built-in size", [](UserCore& r) { r.size = 76.2, r.height = 63; }, "row 2 (size 76.2): \"size\" 76.2 is one of the built-in sizes", "size"},
      {"tongue and windows as wide as the size", [](UserCore& r) { r.tongueWidth = 20; },
       "row 2 (size 30): \"tongueWidth\" + 2 × \"windowWidth\" (30) must be less than \"size\" (30)", "tongueWidth"},
      {"window as high as the lamination", [](UserCore& r) { r.windowHeight = 25; },
       "\"windowHeight\" (25) must be less than \"height\" (25)", "windowHeight"},
      {"hole as wide as the tube", [](UserCore& r) { r.bobbin(BobbinShape::Sleeve).holeWidth = 12; },
       "\"Sleeve.holeWidth\" (12) must be less than \"Sleeve.tubeWidth\" (12)", "Sleeve.holeWidth"},
      {"winding as deep as the window", [](UserCore& r) { r.bobbin(BobbinShape::DoubleSection).windingDepth = 5; },
       "\"DoubleSection.windingDepth\" (5) must be less than \"windowWidth\" (5)", "DoubleSection.windingDepth"},
      {"section longer than the window", [](UserCore& r) { r.bobbin(BobbinShape::SingleSection).sectionLength = 15.5; },
       "\"SingleSection.sectionLength\" (15.5) must not exceed \"windowHeight\" (15)", "SingleSection.sectionLength"},
      {"two sections longer than the window", [](UserCore& r) { r.bobbin(BobbinShape::DoubleSection).secondSectionLength = 8.5; },
       "\"DoubleSection.sectionLength\" + \"DoubleSection.secondSectionLength\" (15.5) must not exceed \"windowHeight\" (15)", "DoubleSection.sectionLength"},
      {"twice in the file", [](UserCore& r) { r.size = 40; }, "row 2 (size 40): \"size\" 40 is also row 1", "size"},
  };
  // A valid first row makes the spoilt one row 2, which shows that the reported number is the
  // position in the list. Its size of 40 is also what the "twice in the file" case collides with.
  UserCore forty = ei30();
  forty.size = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserCore bad = ei30();
    c.spoil(bad);
    const std::vector<UserCore> rows = {forty, bad};
    const auto error = checkCoreTable(rows);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message.find(c.fault), std::string::npos) << error->message;
    // The error carries its fault twice, as text and as structured data. The two must agree,
    // because the row and field checked next come from the structured half.
    EXPECT_EQ(error->message, englishText(error->what));
    EXPECT_EQ(error->what.row, 2u);
    EXPECT_EQ(error->what.field, c.field);
    // the same row in a file refuses the whole file, naming it the same way
    std::vector<UserCore> table = {ei30()};
    // The table starts with one row of its own, so a reader that cleared or partly filled it
    // before finding the fault would be caught by the comparison at the end of the loop.
    const auto refused = readCoreTable(writeCoreTable(rows), table);
    ASSERT_TRUE(refused.has_value());
    // For the infinite and not-a-number cases the file only has to be refused and the table left
    // alone; the wording, row and field are not compared.
    if (std::isfinite(bad.tongueWidth) && std::isfinite(bad.windowWidth)) {  // JSON has no infinity
      EXPECT_NE(refused->message.find(c.fault), std::string::npos) << refused->message;
      EXPECT_EQ(refused->what.row, 2u);
      EXPECT_EQ(refused->what.field, c.field);
    }
    EXPECT_EQ(table, std::vector<UserCore>{ei30()});  // left as it was
  }
  // exactly at the limits a row is taken
  UserCore limits = ei30();
  // Section lengths are limited inclusively: 15 fills the window height of 15, and 7 + 8 = 15 does
  // so with two sections. This guards against the comparison being tightened to "less than".
  limits.bobbin(BobbinShape::SingleSection).sectionLength = 15;
  limits.bobbin(BobbinShape::DoubleSection).secondSectionLength = 8;
  EXPECT_EQ(checkCoreRow(limits), std::nullopt);
}

TEST(UserCoreFile, ReadsAndWritesBackByteForByte) {
  const std::string bytes = bytesOf(kFixtures / "ei30_ei40.json");
  const std::vector<UserCore> rows = rowsOf(loadCoreTable(kFixtures / "ei30_ei40.json"));
  ASSERT_EQ(rows.size(), 2u);
  // The expected first row is ei30() with only the note changed, so this also ties the helper's
  // numbers to the fixture. The note mixes Chinese and ASCII text, which has to come through the
  // reader intact.
  EXPECT_EQ(rows[0], [] {
    UserCore row = ei30();
    row.note = "供应商甲 EI-30, part 30-115";
    return row;
  }());
  EXPECT_EQ(rows[1].windowHeight, 20.5);
  // The writer must reproduce the fixture's key order, spacing and number format, so a change to
  // its layout needs the fixture changed with it.
  EXPECT_EQ(writeCoreTable(rows), bytes);
}

// The example of README's lamination table, as a reader copies it: its one JSON block that is a
// lamination table.
std::string readmeLaminationExample() {
  // An unreadable README arrives as an empty string, the loop finds no block, and the empty result
  // is reported by the caller's ASSERT.
  const std::string readme = bytesOf(EISHEET_README);
  for (std::size_t at = readme.find("```json\n"); at != std::string::npos; at = readme.find("```json\n", at + 1)) {
    // The opening fence with its newline is 8 characters long, so the block begins at + 8. The + 1
    // in the length below keeps the newline that ends the block's last line.
    const std::size_t begin = at + 8, end = readme.find("\n```", begin);
    if (end == std::string::npos) break;
    const std::string block = readme.substr(begin, end - begin + 1);
    // Blocks without the table's format name are passed over, so README may hold other JSON
    // examples before this one.
    if (block.find("\"eisheet laminations\"") != std::string::npos) return block;
  }
  return {};
}

TEST(UserCoreFile, TheReadmesExampleLoadsAndIsInTheProportionsOfTheBuiltInRows) {
  const std::string example = readmeLaminationExample();
  ASSERT_FALSE(example.empty()) << "no lamination table in a json block of " << EISHEET_README;
  const std::vector<UserCore> rows = rowsOf(parseCoreTable(example));
  // Must be fatal: front() on an empty vector is undefined, and rowsOf returns one when the
  // example is refused.
  ASSERT_EQ(rows.size(), 1u);
  const UserCore& row = rows.front();
  // Each proportion of the example lies within those of the fourteen built-in rows.
  using Proportion = double (*)(const UserCore&, BobbinShape);
  // Ratios make laminations of different sizes comparable. The last two ignore the shape and so
  // are merely repeated for each one.
  const std::pair<const char*, Proportion> proportions[] = {
      {"tubeWidth / tongueWidth", [](const UserCore& r, BobbinShape s) { return r.bobbin(s).tubeWidth / r.tongueWidth; }},
      {"holeWidth / tongueWidth", [](const UserCore& r, BobbinShape s) { return r.bobbin(s).holeWidth / r.tongueWidth; }},
      {"windingDepth / windowWidth",
       [](const UserCore& r, BobbinShape s) { return r.bobbin(s).windingDepth / r.windowWidth; }},
      {"sections / windowHeight",
       [](const UserCore& r, BobbinShape s) {
         // The sum serves every shape, since the second length is 0 where there is only one
         // section.
         return (r.bobbin(s).sectionLength + r.bobbin(s).secondSectionLength) / r.windowHeight;
       }},
      {"windowHeight / tongueWidth", [](const UserCore& r, BobbinShape) { return r.windowHeight / r.tongueWidth; }},
      {"windowWidth / tongueWidth", [](const UserCore& r, BobbinShape) { return r.windowWidth / r.tongueWidth; }},
  };
  // The keys are shifted by 0.001, but no ratio uses the size, so the bounds are those of the
  // built-in dimensions.
  const std::vector<UserCore> builtIn = builtInRowsUnderOtherKeys();
  for (BobbinShape shape : {BobbinShape::Sleeve, BobbinShape::SingleSection, BobbinShape::DoubleSection}) {
    for (const auto& [name, proportion] : proportions) {
      // Both bounds start from the first row and widen over the rest. A ratio equal to either
      // bound is accepted.
      double least = proportion(builtIn.front(), shape), most = least;
      for (const UserCore& r : builtIn) least = std::min(least, proportion(r, shape)), most = std::max(most, proportion(r, shape));
      const double own = proportion(row, shape);
      EXPECT_TRUE(own >= least && own <= most)
          << shapeName(shape) << ": " << name << " " << own << ", the built-in rows' " << least << " … " << most;
    }
  }
}

TEST(UserCoreFile, BadFilesAreRefusedWithTheirFaultAndLeaveTheTableAsItWas) {
  // Stops just before the value of "laminations", so each case that uses it supplies the list and
  // the closing brace, and can put further entries between them.
  const std::string head = R"({"format": "eisheet laminations", "version": 1, "laminations": )";
  std::string row = writeCoreTable(std::vector<UserCore>{ei30()});
  // Keeps what lies between the first '[' and the last ']'. In "x[ab]y" these are at 1 and 4, so 4
  // - 1 - 1 = 2 characters are taken from position 2: "ab".
  row = row.substr(row.find('[') + 1, row.rfind(']') - row.find('[') - 1);  // the row's object
  // Replaces the first match only. The searched text must be spelt as writeCoreTable spells it,
  // spaces included; if it is not found, replace() throws std::out_of_range, so a case cannot
  // quietly run on an unspoilt row.
  auto withRow = [&](const std::string& from, const std::string& to) {
    std::string spoilt = row;
    spoilt.replace(spoilt.find(from), from.size(), to);
    return head + "[" + spoilt + "]}";
  };
  struct Case {
    const char* what;
    std::string bytes;
    const char* fault;
  };
  // A renamed key makes two faults at once, an unknown entry and a missing one, and the expected
  // text fixes which is reported: the unknown name for a shape, the missing field for a dimension.
  // The last case is blanks one byte over the limit, and must be refused for its size, not as bad
  // JSON.
  const Case cases[] = {
      {"empty", "", "not JSON"},
      {"not UTF-8", head + "[], \"x\": \"\xC3\x28\"}", "not UTF-8 (byte"},
      {"a list", "[]", "not a JSON object"},
      {"another format", R"({"format": "eisheet design", "version": 1, "laminations": []})", "\"format\" is not \"eisheet laminations\""},
      {"version as text", R"({"format": "eisheet laminations", "version": "1", "laminations": []})", "\"version\""},
      {"newer version", R"({"format": "eisheet laminations", "version": 2, "laminations": []})",
       "newer eisheet (lamination table version 2, this one reads 1)"},
      {"no rows", R"({"format": "eisheet laminations", "version": 1})", "\"laminations\" is missing"},
      {"rows not a list", head + "{}}", "\"laminations\" is not a list"},
      {"unknown entry", head + "[], \"sizes\": []}", "unknown entry \"sizes\""},
      {"row not an object", head + "[30]}", "row 1: not an object"},
      {"unknown key in a row", withRow("\"note\"", "\"colour\": \"red\", \"note\""), "row 1 (size 30): unknown entry \"colour\""},
      {"number as text", withRow("\"height\": 25", "\"height\": \"25\""), "row 1 (size 30): \"height\" is not a number"},
      {"true as a number", withRow("\"height\": 25", "\"height\": true"), "\"height\" is not a number"},
      {"missing field", withRow("\"tongueWidth\": 10,", ""), "row 1 (size 30): \"tongueWidth\" is missing"},
      {"note not text", withRow("\"note\": \"\"", "\"note\": 1"), "\"note\" is not a string"},
      {"missing shape", withRow("\"SingleSection\"", "\"Single\""), "unknown bobbin shape \"Single\""},
      {"unknown bobbin key", withRow("\"secondSectionLength\"", "\"thirdSectionLength\""),
       "\"DoubleSection.secondSectionLength\" is missing"},
      {"second section on a sleeve", withRow("\"sectionLength\": 13", "\"sectionLength\": 13, \"secondSectionLength\": 1"),
       "unknown entry \"secondSectionLength\" in \"bobbins.Sleeve\""},
      {"beyond range", withRow("\"height\": 25", "\"height\": 1e999"), "a number beyond range"},
      {"negative", withRow("\"height\": 25", "\"height\": -25"), "row 1 (size 30): \"height\" must be a number above 0"},
      {"nested too deep", withRow("\"tubeWidth\": 12", "\"tubeWidth\": [[1]]"), "nested deeper"},
      {"too large", std::string(kMaxCoreTableBytes + 1, ' '), "larger than 1024 KiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh table for each case, so damage done by one refusal cannot carry over into the next.
    std::vector<UserCore> table = {ei30()};
    const auto error = readCoreTable(c.bytes, table);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->message.find(c.fault), std::string::npos) << error->message;
    EXPECT_EQ(table, std::vector<UserCore>{ei30()});
  }
}

TEST(UserCoreFile, AFileOnDiskIsNamedInItsMessages) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("eisheet-laminations-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The searched text includes the quote that closes the file name, so the name has to stand
  // directly before the fault.
  EXPECT_NE(faultOf(loadCoreTable(folder / "none.json")).find("none.json\": cannot be read"), std::string::npos);
  EXPECT_NE(faultOf(loadCoreTable(folder)).find("is a folder"), std::string::npos);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded below.
  std::ofstream(folder / "bad.json") << "{";
  EXPECT_NE(faultOf(loadCoreTable(folder / "bad.json")).find("bad.json\": not JSON"), std::string::npos);
  // The checks above are EXPECTs, which do not return early, so the folder is removed even when
  // one of them fails.
  fs::remove_all(folder);
}

// The fuzzer's seeds, replayed: a table, or a one-line refusal that leaves the table as it was.
TEST(UserCoreFile, TheFuzzCorpusReadsOrIsRefusedCleanly) {
  // The counts are compared with a minimum at the end; without that, an empty corpus folder would
  // pass, as would a reader that refused everything.
  std::size_t taken = 0, refused = 0;
  for (const auto& entry : fs::directory_iterator(EISHEET_LAMINATIONS_CORPUS)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::vector<UserCore> table = {ei30()};
    // A returned error means refusal; no value means the table now holds the file's rows.
    if (const auto error = readCoreTable(bytesOf(entry.path()), table)) {
      ++refused;
      EXPECT_EQ(table, std::vector<UserCore>{ei30()});
      EXPECT_EQ(error->message.find('\n'), std::string::npos);
      continue;
    }
    ++taken;
    // Whatever the reader accepts must also survive being written and read again, which covers odd
    // but valid seeds that no other test spells out.
    EXPECT_EQ(rowsOf(parseCoreTable(writeCoreTable(table))), table);
  }
  EXPECT_GE(taken, 2u);
  EXPECT_GE(refused, 2u);
}

TEST(UserCoreCsv, ASpreadsheetsExportIsImported) {
  const std::vector<UserCore> rows = rowsOf(parseCoreCsv(bytesOf(kFixtures / "spreadsheet_export.csv")));
  // The JSON fixture supplies the expected numbers, so the two fixtures must describe the same
  // laminations and differ only in the first note.
  std::vector<UserCore> expected = rowsOf(loadCoreTable(kFixtures / "ei30_ei40.json"));
  // The comma and the quotes in this note are the characters CSV has to escape, so the export and
  // import below exercise the quoting both ways.
  expected[0].note = "Supplier A, EI-30 \"thin\"";
  EXPECT_EQ(rows, expected);
  // and the program's own export reads back as it was
  EXPECT_EQ(rowsOf(parseCoreCsv(writeCoreCsv(expected))), expected);
  // The first 40 characters are exactly the first five column names, which fixes their order and
  // the absence of anything before them.
  EXPECT_EQ(writeCoreCsv(expected).substr(0, 40), "size,note,height,tongueWidth,windowWidth");
}

TEST(UserCoreCsv, WhatCannotBeTakenIsRefusedNamingTheLineAndTheColumn) {
  const std::string good = writeCoreCsv(std::vector<UserCore>{ei30()});
  // Includes the newline, so a data line can be appended directly and header.size() is where the
  // first data line begins.
  const std::string header = good.substr(0, good.find('\n') + 1);
  // The search starts after the header, so only data changes, and only at the first match: "10.2"
  // occurs for several bobbins but the sleeve's hole width comes first. As with replace() above, a
  // text that is absent throws.
  auto spoil = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from, header.size()), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {"decimal comma", spoil("10.2", "\"10,2\""), "line 2, column \"Sleeve.holeWidth\": \"10,2\" has a decimal comma; write \"10.2\""},
      {"semicolons", "size;note;height\n30;;25\n", "line 1: the columns are separated by semicolons"},
      {"unknown column", "size,colour\n", "line 1: unknown column \"colour\""},
      {"missing column", header.substr(0, header.rfind(',')) + "\n", "line 1: column \"DoubleSection.secondSectionLength\" is missing"},
      {"column twice", "size,size\n", "line 1: column \"size\" is there twice"},
      {"short line", header + "30,,25\n", "line 2: 3 fields, the header has 19"},
      {"not a number", spoil(",25,", ",high,"), "line 2, column \"height\": \"high\" is not a number"},
      {"empty number", spoil(",25,", ",,"), "line 2, column \"height\": is empty"},
      {"quote not closed", header + "30,\"open\n", "line 2: a quote is not closed"},
      {"bad row", spoil(",15,", ",25,"), "line 2 (size 30): \"windowHeight\" (25) must be less than \"height\" (25)"},
      {"twice", good + good.substr(header.size()), "line 3 (size 30): \"size\" 30 is also on line 2"},
      {"nothing", "", "no header line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(faultOf(parseCoreCsv(c.text)).find(c.fault), std::string::npos) << faultOf(parseCoreCsv(c.text));
  }
}

// A table is saved only as a file the reader takes: 3000 rows import from CSV (a third of the
// file's bytes) but would make a file the next start refuses.
TEST(UserCoreFile, ATableIsCheckedAsTheFileItWouldMake) {
  std::vector<UserCore> many;
  for (int i = 0; i < 3000; ++i) {
    UserCore row = ei30();
    // Scaling by one factor keeps the proportions, and with them the row's validity. For i = 500
    // the factor is 50: tongue 500 + 2 × 250 = 1000, below the size of 1500.
    const double k = (1000.0 + i) / 30;
    for (const UserCoreField& field : userCoreFields()) field.of(row) *= k;
    // Set after the scaling so that the key is an exact whole number, different for each row, with
    // no rounding left from the division by 30.
    row.size = 1000 + i;
    many.push_back(row);
  }
  // Shows that the rows themselves are valid, so the refusal below can only be due to the size of
  // the file they would make.
  ASSERT_EQ(rowsOf(parseCoreCsv(writeCoreCsv(many))).size(), 3000u);
  ASSERT_GT(writeCoreTable(many).size(), kMaxCoreTableBytes);
  const auto refused = checkCoreTableFile(many);
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->message.find("larger than 1024 KiB"), std::string::npos) << refused->message;
  EXPECT_NE(refused->message.find("3000 rows"), std::string::npos) << refused->message;

  // The same rows, fewer of them, are accepted. The spoilt row is then appended as number 1001,
  // which shows that the row checks apply here too.
  many.resize(1000);
  EXPECT_FALSE(checkCoreTableFile(many).has_value());
  UserCore bad = ei30();
  bad.windowHeight = 25;
  many.push_back(bad);
  const auto badRow = checkCoreTableFile(many);
  ASSERT_TRUE(badRow.has_value());
  // Compared in full, so the message must have nothing before the row number.
  EXPECT_EQ(badRow->message, "row 1001 (size 30): \"windowHeight\" (25) must be less than \"height\" (25)");
}

TEST(UserCoreLookups, AUserSizeIsFoundAfterTheBuiltInOnesWhichStayAsTheyAre) {
  const std::vector<UserCore> user = {ei30()};
  LaminationData found;
  ASSERT_TRUE(lookupLamination(30, user, found));
  EXPECT_EQ(found.width, 30);
  EXPECT_EQ(found.tongueWidth, 10);
  LaminationData missing;
  // With no designer's rows, 30 is unknown: the lookup returns false and the width is still 0.
  EXPECT_FALSE(lookupLamination(30, {}, missing));
  EXPECT_EQ(missing.width, 0);

  BobbinData twin;
  lookupBobbin(30, BobbinShape::DoubleSection, user, twin);
  // Area is winding depth times section length: 4.2 × 7 = 29.4 and 4.2 × 6 = 25.2. Writing it as a
  // product gives the same rounding as the lookup, so exact equality can be used.
  EXPECT_EQ(twin.primaryArea, 4.2 * 7);
  EXPECT_EQ(twin.secondaryArea, 4.2 * 6);
  EXPECT_EQ(twin.sizingFraction, 0.9);
  BobbinData single;
  lookupBobbin(30, BobbinShape::SingleSection, user, single);
  // With one section both windings are given the whole 4.5 × 14 = 63, and the sizing fraction is
  // 0.45, half the 0.9 of the double section.
  EXPECT_EQ(single.primaryArea, 4.5 * 14);
  EXPECT_EQ(single.secondaryArea, 4.5 * 14);
  EXPECT_EQ(single.sizingFraction, 0.45);

  // a built-in size is the table's, whatever rows the designer has
  const std::vector<UserCore> disguised = builtInRowsUnderOtherKeys();
  for (const LaminationRow& row : laminationTable()) {
    LaminationData alone, beside;
    // The first lookup, without designer's rows, is the reference for the second, which has them
    // alongside.
    ASSERT_TRUE(lookupLamination(row.size, alone));
    ASSERT_TRUE(lookupLamination(row.size, disguised, beside));
    EXPECT_EQ(beside.height, alone.height);
    BobbinData a, b;
    lookupBobbin(row.size, BobbinShape::DoubleSection, a);
    lookupBobbin(row.size, BobbinShape::DoubleSection, disguised, b);
    EXPECT_EQ(a.primaryArea, b.primaryArea);
  }
}

// EI-30 (H 10, D1 0.08, D2 0.35 given) worked by hand:
//   lamination area 25 × 30 − 2 × (5 × 15) = 600 mm²; 600 × 10 × 7.85e-6 = 0.0471 kg -> Gc 0.047
//   p = 4.44 × 50 × 1.9 × 0.96 × 10 × 10 = 40492.8; 1e6 / p × 220 = 5433.06… -> N1 5433
//   N2 = Int(9 × 5433 / 220 + 0.5) = Int(222.76) = 222
//   Sleeve: both areas 4.2 × 13 = 54.6 mm²
//   D1o = 0.08 + 0.013 (build of 0.071 … 0.089) = 0.093; K1 = Int(100 × 0.093² × 5433 / 54.6) × 0.01
//       = Int(86.06…) × 0.01 = 0.86
//   D2o = 0.387 (gauge 0.35); K2 = Int(100 × 0.387² × 222 / 54.6) × 0.01 = Int(60.89…) × 0.01 = 0.6
TEST(UserCoreSheet, AUserSizeIsCalculatedAsTheFormulasSay) {
  const std::vector<UserCore> user = {ei30()};
  DesignSheet sheet;
  sheet.setText(Field::cboEI, "30");
  sheet.setText(Field::txtH, "10");
  sheet.setText(Field::txtd10, "0.08");
  sheet.setText(Field::txtd20, "0.35");
  sheet.select(Option::opt12);
  // No answers are queued, so a question about the section would come back as cancelled; the run
  // has to succeed without one.
  testing::RecordingPlatform platform;
  ASSERT_EQ(calculate(sheet, platform, user), std::nullopt);
  EXPECT_EQ(sheet.text(Field::txtG11), "0.047");
  EXPECT_EQ(sheet.text(Field::TextN1), "5433");
  EXPECT_EQ(sheet.text(Field::TextN2), "222");
  EXPECT_EQ(sheet.text(Field::TextK1), "0.86");
  EXPECT_EQ(sheet.text(Field::TextK2), "0.6");
  // Compares the whole list, so exactly one line may remain drawn. Clearing the drawing empties
  // it, so only lines drawn since the last clearing count.
  EXPECT_EQ(platform.drawn, std::vector<std::string>{"能绕下"});
  // the data lines name the size as they name a built-in one
  bool sizeLine = false;
  // The size may be on any printed line and may have other text around it; |= keeps a match once
  // found.
  for (const std::string& line : platform.printed) sizeLine |= line.find("铁心片规格 EI=30") != std::string::npos;
  EXPECT_TRUE(sizeLine);

  // without the row, the size stops the run as any unknown size does
  DesignSheet unknown;
  // Only the size is filled in, so the unknown size has to be reported ahead of anything the blank
  // fields might cause.
  unknown.setText(Field::cboEI, "30");
  const auto error = calculate(unknown, platform, {});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, ErrorKind::UnknownSize);
}

}  // namespace
}  // namespace eisheet
