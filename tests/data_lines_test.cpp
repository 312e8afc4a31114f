/*
 * Runs calculate on small design sheets and checks the lines that reach the printer, which the
 * recording platform collects in order. The expected positions rest on a fixed layout: the default
 * sheet gives 20 lines, and each further secondary that has a voltage adds a block of five, its
 * dashed rule included. The last test checks the number spacing of DataLine by itself.
 */
#include <gtest/gtest.h>

#include "core/commands/calculate.h"
#include "core/report/data_lines.h"
#include "sheet_fixture.h"

namespace eisheet {
namespace {

using namespace eisheet::testing;
using Lines = std::vector<std::string>;

const Lines kDefaultFirstRunLines = {
    kTestDate,
    "  负载磁通密度   B=1.9T",
    "  实际电压调整率 U2%= 26.33 %",
    "  初  级  电  压 U1 = 220V",
    "  频          率  F =  50 Hz",
    "  输  出  功  率 P2= 0.81 w",
    "--------------------------------",
    " R1= 2821.317 ohm  G1= 8.07 g ",
    " D1= 0.056 mm  N1= 5906 ",
    "--------------------------------",
    " U2= 6.63 V   I2 =0.1A",
    "U20=9",
    " R2= 4.302 ohm  G2= 8.71 g ",
    " D2= 0.29 mm  N2= 242 ",
    "--------------------------------",
    " 铜    损 Pm= 0.61 w",
    " 铁心重量 Gc= 0.044 Kg",
    " 铁    损 Pc=0w",
    "铁心片规格 EI=28",
    "铁心迭厚   H=11.5",
};

TEST(DataLines, DefaultSheetFirstAndSecondRun) {
  DesignSheet sheet = sheetWith({}, {Option::opt12});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  EXPECT_EQ(platform.printed, kDefaultFirstRunLines);
  EXPECT_EQ(platform.fontSize, 10);

  // The sheet is kept while the recorded lines are dropped: the second run starts from the fields
  // the first one filled in, and its lines must not be appended to the earlier ones.
  platform.printed.clear();
  ASSERT_FALSE(calculate(sheet, platform));
  Lines second = kDefaultFirstRunLines;
  second[1] = "  负载磁通密度   B= 1.899 T";   // computed from the given turns
  second[8] = " D1=0.056mm  N1=5906";         // both passed on from their fields
  second[13] = " D2=0.29mm  N2= 242 ";
  EXPECT_EQ(platform.printed, second);
}

TEST(DataLines, NothingPrintedWithoutTheOption) {
  DesignSheet sheet;
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  EXPECT_TRUE(platform.printed.empty());
  EXPECT_EQ(platform.fontSize, 0);
}

TEST(DataLines, SkippedSecondaryPrintsFieldTextsAndNothingForItsResults) {
  DesignSheet sheet = sheetWith({{"cboU03", "0"}, {"cboU04", "12"}, {"txtI4", "0.2"}, {"txtd40", "0.3"}},
                                {Option::opt12});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  // The second winding's lines end at index 13, so this block takes 14 to 18. The "0" in cboU03
  // adds no block, hence 20 + 5 = 25 lines in all.
  const Lines block(platform.printed.begin() + 14, platform.printed.begin() + 19);
  EXPECT_EQ(block, (Lines{"--------------------------------", " U4=V    I4=0.2A", " R4=ohm  G4=g ",
                          " D4=0.3mm  N4= 322 ", "U40=12U4%="}));
  EXPECT_EQ(platform.printed[19], "--------------------------------");
  EXPECT_EQ(platform.printed.size(), 25u);
}

TEST(DataLines, EveryBlockOfFourSecondaries) {
  DesignSheet sheet = sheetWith({{"cboEI", "48"}, {"txtH", "20"}, {"txtB", "1.5"}, {"cboU02", "12"}, {"txtI2", "1"},
                                 {"cboU03", "9.0"}, {"txtI3", "0.5"}, {"cboU04", "6.0"}, {"txtI4", "0.3"},
                                 {"cboU05", "24"}, {"txtI5", "0.2"}},
                                {Option::opt12});
  RecordingPlatform platform;
  ASSERT_FALSE(calculate(sheet, platform));
  // 20 lines plus three blocks of five. The check is fatal because the indexes used below need all
  // these lines to exist.
  ASSERT_EQ(platform.printed.size(), 35u);
  auto startsWith = [&](std::size_t i, std::string_view prefix) {
    EXPECT_TRUE(platform.printed[i].starts_with(prefix)) << i << ": " << platform.printed[i];
  };
  startsWith(15, " U3= ");
  startsWith(16, "U30=9.0 U3%= ");
  startsWith(20, " U4= ");
  startsWith(21, " R4= ");
  // The U40 line closes its block, after R4 and D4, while U30 and U50 come second in theirs.
  startsWith(23, "U40=6.0U4%= ");
  startsWith(25, " U5= ");
  startsWith(26, "U50=24U5%= ");
  startsWith(27, " R5= ");
  startsWith(28, " D5= ");
  EXPECT_NE(platform.printed[15].find("V    I3=0.5A"), std::string::npos);
  EXPECT_NE(platform.printed[10].find("V   I2 =1A"), std::string::npos);
}

TEST(DataLines, PrinterFailureStopsAtTheLineAndKeepsTheFields) {
  DesignSheet sheet = sheetWith({}, {Option::opt12});
  RecordingPlatform platform;
  platform.failPrintingAfter = 3;
  const auto error = calculate(sheet, platform);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, ErrorKind::PrinterFailure);
  EXPECT_EQ(platform.printed.size(), 3u);
  // The results are already in the fields when printing fails, and the failure does not take them
  // back.
  expectFields(sheet, {{"txtU21", "26.33"}, {"txtU22", "6.63"}, {"txtU02", "9"}});
}

TEST(DataLine, NumbersAreSpacedAndNegativesSigned) {
  DataLine line;
  // A number is followed by a space, and a minus sign takes the place of the leading one. numberIf
  // with false adds nothing, not even a space, so "c" and "d" touch.
  line.text("a").number(26.33).text("b").number(-1.24).text("c").numberIf(false, 5).text("d").number(0);
  EXPECT_EQ(line.str(), "a 26.33 b-1.24 cd 0 ");
}

}  // namespace
}  // namespace eisheet
