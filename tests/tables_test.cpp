/*
 * Holds the lamination, bobbin and magnet wire tables to chosen figures, read through their lookup
 * functions. A lookup fills a record that the caller owns, so the tests look both at what it
 * writes and at what it leaves alone. Doubles are compared exactly, because sizes serve as keys
 * and areas are expected as the very product of two table figures. Further tests check the tables
 * as a whole: their lengths, the keys shared by laminations and bobbins, and the rising order of
 * the wire tables.
 */
#include <gtest/gtest.h>

#include "core/tables/bobbin.h"
#include "core/tables/lamination.h"
#include "core/tables/magnet_wire.h"

namespace eisheet {
namespace {

TEST(LaminationTable, FindsEachSizeByExactValue) {
  ASSERT_EQ(laminationTable().size(), 14u);
  LaminationData data;
  ASSERT_TRUE(lookupLamination(133.2, data));
  EXPECT_EQ(data.width, 133.2);
  EXPECT_EQ(data.height, 111);
  EXPECT_EQ(data.tongueWidth, 44.4);
  EXPECT_EQ(data.windowWidth, 22.2);
  EXPECT_EQ(data.windowHeight, 66.6);
  for (double size : {76.2, 85.8, 28.0}) {
    LaminationData found;
    ASSERT_TRUE(lookupLamination(size, found)) << size;
    EXPECT_EQ(found.width, size);
  }
  LaminationData sixty;
  ASSERT_TRUE(lookupLamination(60, sixty));
  // Outline less two windows ties four figures of the row together, so a slip in one of them shows
  // in the sum.
  EXPECT_EQ(sixty.width * sixty.height - 2 * sixty.windowWidth * sixty.windowHeight, 2400);
}

TEST(LaminationTable, UnknownSizeLeavesTheRecordAlone) {
  LaminationData data;
  // The 7 is a marker: it survives only if a failed lookup writes nothing, and tongueWidth shows
  // that a new record starts at 0.
  data.width = 7;
  EXPECT_FALSE(lookupLamination(30, data));
  EXPECT_EQ(data.width, 7);
  EXPECT_EQ(data.tongueWidth, 0);
}

TEST(BobbinTable, AreasAndFractionFollowTheShape) {
  BobbinData sleeve;
  lookupBobbin(28, BobbinShape::Sleeve, sleeve);
  EXPECT_EQ(sleeve.primaryArea, 4.55 * 6.2);
  EXPECT_EQ(sleeve.secondaryArea, sleeve.primaryArea);
  EXPECT_EQ(sleeve.sizingFraction, 0.9);
  EXPECT_EQ(sleeve.tubeWidth, 10.3);
  EXPECT_EQ(sleeve.holeWidth, 8.5);
  EXPECT_EQ(sleeve.sectionLength, 6.2);

  BobbinData single;
  lookupBobbin(28, BobbinShape::SingleSection, single);
  EXPECT_EQ(single.primaryArea, 4.6 * 14.9);
  EXPECT_EQ(single.secondaryArea, single.primaryArea);
  // Half the 0.9 of the other two shapes, while both windings are given the full area of the one
  // section.
  EXPECT_EQ(single.sizingFraction, 0.45);

  BobbinData twin;
  lookupBobbin(28, BobbinShape::DoubleSection, twin);
  EXPECT_EQ(twin.primaryArea, 4.1 * 7.5);
  EXPECT_EQ(twin.secondaryArea, 4.1 * 6.5);
  EXPECT_EQ(twin.sizingFraction, 0.9);
  // Only the areas change places, 30.75 and 26.65. Afterwards sectionLength, still 7.5, belongs to
  // the secondary area, so code that pairs it with primaryArea must allow for the swap.
  swapSections(twin);
  EXPECT_EQ(twin.primaryArea, 4.1 * 6.5);
  EXPECT_EQ(twin.secondaryArea, 4.1 * 7.5);
  EXPECT_EQ(twin.sectionLength, 7.5);  // the lengths are never exchanged

  BobbinData equal;
  lookupBobbin(54, BobbinShape::DoubleSection, equal);
  EXPECT_EQ(equal.primaryArea, equal.secondaryArea);
}

TEST(BobbinTable, LargestSizeHasItsOwnHoleForTwoSections) {
  for (auto [shape, hole] : {std::pair{BobbinShape::Sleeve, 40.0}, {BobbinShape::SingleSection, 40.0},
                             {BobbinShape::DoubleSection, 45.5}}) {
    BobbinData data;
    lookupBobbin(133.2, shape, data);
    EXPECT_EQ(data.holeWidth, hole);
    EXPECT_EQ(data.tubeWidth, 50);
  }
}

TEST(BobbinTable, UnknownSizeGivesZeroAreas) {
  BobbinData data;
  // An unknown size shows here as zero areas, where lookupLamination answers false.
  lookupBobbin(30, BobbinShape::DoubleSection, data);
  EXPECT_EQ(data.primaryArea, 0);
  EXPECT_EQ(data.secondaryArea, 0);
}

TEST(BobbinTable, KeysMatchTheLaminationTable) {
  // Row i of one table must describe the same size as row i of the other; equal lengths keep the
  // loop within both.
  ASSERT_EQ(bobbinTable().size(), laminationTable().size());
  for (std::size_t i = 0; i < bobbinTable().size(); ++i)
    EXPECT_EQ(bobbinTable()[i].size, laminationTable()[i].size);
}

// Works as a marker because no diameter or build expected from a lookup is negative.
constexpr double kUnset = -1;

struct WireCase {
  const char* lookup;
  double d;
  double standard, overall, build;  // kUnset: the field keeps its value
};

TEST(WireLookups, EdgeCases) {
  // The edges differ by lookup. selectGauge gives 0.045 at 0.049 but 0.05 at 0.0491, stays at 2.5
  // for 3, and writes nothing at 0 or below. lookupGauge writes nothing at 2.6, and sets a build
  // only in the 0.056 row. lookupBuild writes nothing at 0.045 and still gives 0.078 at 3.
  const WireCase cases[] = {
      {"select", 0.094, 0.07, kUnset, kUnset},
      {"select", 0.105, 0.09, kUnset, kUnset},
      {"select", 0.0001, 0.045, kUnset, kUnset},
      {"select", 0.049, 0.045, kUnset, kUnset},
      {"select", 0.0491, 0.05, kUnset, kUnset},
      {"select", 0.0655656, 0.056, kUnset, kUnset},
      {"select", 2.6, 2.5, kUnset, kUnset},
      {"select", 3, 2.5, kUnset, kUnset},
      {"select", 0, kUnset, kUnset, kUnset},
      {"select", -1, kUnset, kUnset, kUnset},
      {"gauge", 0.045, 0.045, 0.06, kUnset},
      {"gauge", 0.09, 0.09, 0.107, kUnset},
      {"gauge", 0.0805, 0.09, 0.107, kUnset},
      {"gauge", 0.094, 0.09, 0.107, kUnset},
      {"gauge", 0.05, 0.05, 0.064, kUnset},
      {"gauge", 0.053, 0.056, 0.07, 0.015},
      {"gauge", 0.056, 0.056, 0.07, 0.015},
      {"gauge", 0.51, 0.5, 0.544, kUnset},
      {"gauge", 0.55, 0.53, 0.574, kUnset},
      {"gauge", 0.57, 0.53, 0.574, kUnset},
      {"gauge", 0.64, 0.6, 0.649, kUnset},
      {"gauge", 1.04, 1, 1.062, kUnset},
      {"gauge", 1.08, 1.1, 1.164, kUnset},
      {"gauge", 2.55, 2.5, 2.578, kUnset},
      {"gauge", 2.6, kUnset, kUnset, kUnset},
      {"build", 0.05, kUnset, kUnset, 0.01},
      {"build", 0.045, kUnset, kUnset, kUnset},
      {"build", 1, kUnset, kUnset, 0.062},
      {"build", 0.29, kUnset, kUnset, 0.032},
      {"build", 2.507, kUnset, kUnset, 0.078},
      {"build", 3, kUnset, kUnset, 0.078},
  };
  for (const WireCase& c : cases) {
    WireLookup wire{kUnset, kUnset, kUnset};
    const std::string what = std::string(c.lookup) + " " + std::to_string(c.d);
    // Wrapped in string_view because == on two char pointers would compare addresses, not text.
    if (std::string_view(c.lookup) == "select") selectGauge(c.d, wire);
    if (std::string_view(c.lookup) == "gauge") lookupGauge(c.d, wire);
    if (std::string_view(c.lookup) == "build") lookupBuild(c.d, wire);
    EXPECT_EQ(wire.standardDiameter, c.standard) << what;
    EXPECT_EQ(wire.overallDiameter, c.overall) << what;
    EXPECT_EQ(wire.build, c.build) << what;
  }
}

TEST(WireLookups, FinestGaugeRowOverridesTheBuildOfTheBuildTable) {
  WireLookup wire;
  lookupBuild(0.056, wire);
  EXPECT_EQ(wire.build, 0.01);
  // The order matters: the gauge row replaces 0.01 with 0.015, and the two calls reversed would
  // end at 0.01.
  lookupGauge(0.056, wire);
  EXPECT_EQ(wire.build, 0.015);
}

TEST(WireLookups, TablesAscend) {
  ASSERT_EQ(selectionTable().size(), 97u);
  ASSERT_EQ(gaugeTable().size(), 81u);
  ASSERT_EQ(buildTable().size(), 35u);
  // The comparison is strict, so two rows with the same threshold fail as well.
  for (std::size_t i = 1; i < selectionTable().size(); ++i)
    EXPECT_LT(selectionTable()[i - 1].threshold, selectionTable()[i].threshold) << i;
  for (std::size_t i = 1; i < gaugeTable().size(); ++i)
    EXPECT_LT(gaugeTable()[i - 1].limit, gaugeTable()[i].limit) << i;
  for (std::size_t i = 1; i < buildTable().size(); ++i)
    EXPECT_LT(buildTable()[i - 1].fromDiameter, buildTable()[i].fromDiameter) << i;
}

}  // namespace
}  // namespace eisheet
