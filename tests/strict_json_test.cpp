// Every JSON file of the program is read strictly: a raw NUL byte, which JSON never holds, is
// refused with its offset (nlohmann's reader would stop at it and ignore what follows), and a key
// given twice in one object is refused with its path (nlohmann keeps the last silently).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/design_file/design_file.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A door's answer to bytes: its message, or "" when it took them.
using Door = std::string (*)(const std::string&);

std::string designDoor(const std::string& bytes) {
  const DesignOrError parsed = parseDesign(bytes);
  const auto* error = std::get_if<DesignError>(&parsed);
  return error ? error->message : "";
}

std::string tableDoor(const std::string& bytes) {
  std::vector<UserCore> table;
  const auto error = readCoreTable(bytes, table);
  return error ? error->message : "";
}

const std::string kDesign = bytesOf(fs::path(EISHEET_DESIGN_FILES) / "user_size_30.eisheet");
const std::string kTable = bytesOf(fs::path(EISHEET_LAMINATION_FILES) / "ei30_ei40.json");

// The first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct Case {
  const char* what;
  Door door;
  std::string bytes;
  std::string fault;  // the whole message; "" for bytes that are taken
};

TEST(StrictJson, ANulByteOrAKeyGivenTwiceIsRefusedNamingItsPlace) {
  ASSERT_FALSE(kDesign.empty());
  ASSERT_FALSE(kTable.empty());
  const std::string nul(1, '\0');
  const std::string firstRow = R"("size": 30,)";
  const Case cases[] = {
      // what follows a NUL was ignored: the file loaded as if clean
      {"design, NUL then garbage", designDoor, kDesign + nul + " not json at all {{{",
       "not JSON: a NUL byte at offset " + std::to_string(kDesign.size())},
      {"table, NUL then garbage", tableDoor, kTable + nul + "garbage[[[",
       "not JSON: a NUL byte at offset " + std::to_string(kTable.size())},
      {"design, NUL alone at the end", designDoor, kDesign + nul,
       "not JSON: a NUL byte at offset " + std::to_string(kDesign.size())},
      {"table, NUL first", tableDoor, nul + kTable, "not JSON: a NUL byte at offset 0"},
      {"table, NUL between tokens", tableDoor, replaced(kTable, "\"version\": 1,", "\"version\": 1" + nul + ","),
       "not JSON: a NUL byte at offset " + std::to_string(kTable.find("\"version\": 1") + 12)},
      // the escape \u0000 is JSON: a text may hold it, and names it as an escape
      {"design, escaped NUL in a name", designDoor, replaced(kDesign, "\"txtH\"", R"("tx\u0000tH")"),
       R"(unknown field "tx\x00tH")"},
      // a key twice: the message names its path
      {"design, a field twice", designDoor, replaced(kDesign, R"("txtH": "10",)", R"("txtH": "15", "txtH": "99",)"),
       R"(not a design file: "fields.txtH" is there twice)"},
      {"design, the format twice", designDoor, replaced(kDesign, "\"version\": 1,", R"("version": 1, "format": "x",)"),
       R"(not a design file: "format" is there twice)"},
      {"design, its row's size twice", designDoor, replaced(kDesign, R"("size": 30,)", R"("size": 19, "size": 22,)"),
       R"(not a design file: "lamination.size" is there twice)"},
      {"table, a row's size twice", tableDoor, replaced(kTable, firstRow, R"("size": 19, "size": 22,)"),
       R"(not a lamination table: "laminations[0].size" is there twice)"},
      {"table, a bobbin's member twice in the second row", tableDoor,
       replaced(kTable, R"("tubeWidth": 15,)", R"("tubeWidth": 15, "tubeWidth": 15,)"),
       R"(not a lamination table: "laminations[1].bobbins.Sleeve.tubeWidth" is there twice)"},
      {"table, the rows twice", tableDoor, replaced(kTable, R"("laminations": [)", R"("laminations": [], "laminations": [)"),
       R"(not a lamination table: "laminations" is there twice)"},
      // the same key in different objects is no duplicate
      {"table, as it is", tableDoor, kTable, ""},
      {"design, as it is", designDoor, kDesign, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.door(c.bytes), c.fault);
  }
}

}  // namespace
}  // namespace eisheet
