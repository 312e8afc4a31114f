// The winding build-up by layers: hand-worked cases on the model, and the windings a Calculate
// hands it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/commands/calculate.h"
#include "core/layers/layer_build.h"
#include "core/sheet/design_sheet.h"
#include "test_platform.h"

namespace eisheet {
namespace {

// One row of hand-worked input and its expected result. The winding lists turns, strands and
// diameter over the insulation. The last two members are empty where no layer can be wound, so a
// row states a missing result and not a zero one.
struct WindingCase {
  const char* what;
  WoundWinding winding;
  double length;
  // Margin at each end, insulation between layers, insulation between windings, in that order.
  // Empty braces behave as zero for all three, which is why the default primary gets the full 6.2
  // mm.
  LayerSettings settings;
  // Kept even when no layer is possible, so it can be 0 or negative. The floor goes downwards: (6
  // - 2 x 3.2) / 0.5 = -0.8 gives -1.
  double perLayer;
  std::optional<double> layers, build;
};

// t = Int((L - 2m) / (s d)), n = ceil(N / t), b = n d + (n - 1) i, worked by hand.
const WindingCase kWindingCases[] = {
    {"the default primary: 6.2 / 0.066 = 93.9", {5906, 1, 0.066}, 6.2, {}, 93, 64, 64 * 0.066},
    {"a whole number of layers: 242 / 22 = 11", {242, 1, 0.334}, 7.5, {}, 22, 11, 11 * 0.334},
    {"a fraction of a turn takes a layer more", {94.5, 1, 0.5}, 47, {}, 94, 2, 1.0},
    {"the same turns whole", {94, 1, 0.5}, 47, {}, 94, 1, 0.5},
    {"strands side by side: 3 x 0.5 in 10", {20, 3, 0.5}, 10, {}, 6, 4, 2.0},
    {"margin at both ends: (6.2 - 1) / 0.066 = 78.8", {5906, 1, 0.066}, 6.2, {0.5, 0, 0}, 78, 76, 76 * 0.066},
    {"insulation between layers, not after the last", {100, 1, 0.5}, 10, {0, 0.05, 1}, 20, 5, 5 * 0.5 + 4 * 0.05},
    {"one layer: no layer insulation", {10, 1, 0.5}, 10, {0, 0.05, 0}, 20, 1, 0.5},
    {"t below 1: wider than the area", {10, 4, 2}, 6.2, {}, 0, std::nullopt, std::nullopt},
    {"t below 1: the margins take the length", {10, 1, 0.5}, 6, {3.2, 0, 0}, -1, std::nullopt, std::nullopt},
    {"t = 0 where s x d is 0", {10, 0, 0.5}, 6, {}, 0, std::nullopt, std::nullopt},
};

// Runs each row through layOutWinding. Turns per layer and layers are whole numbers and compared
// exactly; the build is a sum of decimals, so it gets the tolerance of EXPECT_DOUBLE_EQ.
TEST(LayerBuild, WindingsLaidOutInLayers) {
  for (const WindingCase& c : kWindingCases) {
    SCOPED_TRACE(c.what);
    // A single winding's build leaves the winding insulation out: the row with {0, 0.05, 1}
    // expects 5 x 0.5 + 4 x 0.05 = 2.7, with nothing of the 1 in it.
    const WindingLayers w = layOutWinding("P1", c.winding, c.length, c.settings);
    EXPECT_EQ(w.perLayer, c.perLayer);
    EXPECT_EQ(w.layers, c.layers);
    // Has to be an ASSERT: if one side were empty and the other not, the dereference below would
    // read an empty optional.
    ASSERT_EQ(w.build.has_value(), c.build.has_value());
    if (c.build) {
      EXPECT_DOUBLE_EQ(*w.build, *c.build);
    }
  }
}

// Builds by hand the windings a Calculate would deliver, so the layout can be tested without a
// sheet. The shapes with one section length pass 0 for secondLength. The K figures are left as
// RunWindings initialises them.
RunWindings wound(BobbinShape shape, double depth, double length, double secondLength, WoundWinding primary,
                  std::vector<WoundWinding> secondaries, bool exchanged = false) {
  RunWindings r;
  r.shape = shape;
  r.bobbin.windingDepth = depth;
  r.bobbin.sectionLength = length;
  r.bobbin.secondSectionLength = secondLength;
  r.sectionsExchanged = exchanged;
  r.primary = primary;
  // Slot k is secondary k + 1, so the order of the list decides the names S1 and S2. Slots past
  // the list stay empty and count as not wound; the list must not be longer than the slots.
  for (std::size_t k = 0; k < secondaries.size(); ++k) r.secondaries[k] = secondaries[k];
  return r;
}

// Uses the same primary and secondaries for the three shapes, so the differences come from how the
// bobbin is divided into areas, which length each area gets and where winding insulation is
// counted.
TEST(LayerBuild, EachBobbinShapeHasItsAreas) {
  const WoundWinding p{100, 1, 0.5}, s1{50, 2, 0.3}, s2{30, 1, 0.4};
  {
    SCOPED_TRACE("single section: every winding in one area, winding insulation between each two");
    const LayerBuild b = layOut(wound(BobbinShape::SingleSection, 4.6, 14.9, 0, p, {s1, s2}), {0, 0, 0.1});
    ASSERT_EQ(b.areas.size(), 1u);
    const AreaLayers& all = b.areas[0];
    EXPECT_EQ(all.kind, AreaKind::All);
    EXPECT_EQ(all.length, 14.9);
    ASSERT_EQ(all.windings.size(), 3u);
    EXPECT_EQ(all.windings[0].name, "P1");
    EXPECT_EQ(all.windings[2].name, "S2");
    // P1: Int(29.8) = 29, 4 layers, 2 mm; S1: Int(24.8) = 24, 3 layers, 0.9; S2: 37, 1 layer, 0.4.
    EXPECT_EQ(all.windings[1].perLayer, 24);
    // Three windings have two gaps between them, so 0.1 enters twice: 3.5 mm in all, against a
    // depth of 4.6.
    EXPECT_DOUBLE_EQ(*all.build, 2.0 + 0.1 + 0.9 + 0.1 + 0.4);
    EXPECT_TRUE(all.fits);
    EXPECT_TRUE(b.fits);
  }
  {
    SCOPED_TRACE("sleeve: the primary and the secondaries each in an area of the section's length");
    // The depth of 2.0 is measured against each area by itself. The primary needs 2.0 and the
    // secondaries 1.4; added together they would not fit.
    const LayerBuild b = layOut(wound(BobbinShape::Sleeve, 2.0, 14.9, 0, p, {s1, s2}), {0, 0, 0.1});
    ASSERT_EQ(b.areas.size(), 2u);
    EXPECT_EQ(b.areas[0].kind, AreaKind::Primary);
    EXPECT_EQ(b.areas[1].kind, AreaKind::Secondary);
    EXPECT_EQ(b.areas[1].length, 14.9);
    EXPECT_DOUBLE_EQ(*b.areas[0].build, 2.0);  // one winding: no winding insulation
    EXPECT_TRUE(b.areas[0].fits) << "a build equal to the depth fits";
    EXPECT_DOUBLE_EQ(*b.areas[1].build, 0.9 + 0.1 + 0.4);
    EXPECT_TRUE(b.fits);
  }
  // Exchanging moves the lengths and the section index, not the order of the areas: the primary
  // stays at index 0. Its turns per layer show which length was used, 7.5 / 0.5 = 15 or 6.5 / 0.5
  // = 13.
  for (bool exchanged : {false, true}) {
    SCOPED_TRACE(exchanged ? "two sections, answer 1: the sections exchanged" : "two sections, answer 0");
    const LayerBuild b = layOut(wound(BobbinShape::DoubleSection, 4.1, 7.5, 6.5, p, {s1}, exchanged), {});
    ASSERT_EQ(b.areas.size(), 2u);
    EXPECT_EQ(b.areas[0].kind, AreaKind::Primary);
    EXPECT_EQ(b.areas[0].length, exchanged ? 6.5 : 7.5);
    EXPECT_EQ(b.areas[0].section, exchanged ? 1 : 0);
    EXPECT_EQ(b.areas[1].length, exchanged ? 7.5 : 6.5);
    EXPECT_EQ(b.areas[1].section, exchanged ? 0 : 1);
    EXPECT_EQ(b.areas[0].windings[0].perLayer, exchanged ? 13 : 15);
  }
}

// S1 needs 4 x 2 = 8 mm for one turn in a length of 6.2, so it has no layers. That empties the
// build of the whole secondary area and makes the bobbin a misfit, although the primary fits: 12 a
// layer, 9 layers, 4.5 mm of 4.55.
TEST(LayerBuild, AWindingThatCannotBeWoundLeavesItsAreaWithoutBuild) {
  const LayerBuild b =
      layOut(wound(BobbinShape::Sleeve, 4.55, 6.2, 0, {100, 1, 0.5}, {{10, 4, 2}, {5, 1, 0.3}}), {});
  EXPECT_TRUE(b.areas[0].fits);
  EXPECT_FALSE(b.areas[1].build);
  EXPECT_FALSE(b.areas[1].fits);
  EXPECT_TRUE(b.areas[1].windings[1].build) << "the other winding of the area is laid out";
  EXPECT_FALSE(b.fits);
}

TEST(LayerBuild, AnAreaDeeperThanTheBobbinDoesNotFit) {
  // 195 turns of 0.5 in 10 mm: 20 a layer, 10 layers, 5 mm; K = 195 x 0.25 / 50 = 0.975.
  RunWindings w = wound(BobbinShape::Sleeve, 5.0, 10, 0, {195, 1, 0.5}, {{20, 1, 0.5}});
  // Set by hand to disagree with the layers. layOut has to hand this verdict on unchanged beside
  // its own and must not let one decide the other.
  w.fitsByFillFactor = false;
  LayerBuild b = layOut(w, {});
  EXPECT_TRUE(b.fits) << "by layers it fits where the fill factor does not";
  EXPECT_FALSE(b.fitsByFillFactor);
  // Ten layers have nine gaps, so 9 x 0.001 is added to the 5 mm and takes the build just past the
  // depth of 5.0.
  b = layOut(w, {0, 0.001, 0});
  EXPECT_DOUBLE_EQ(*b.areas[0].build, 5.009);
  EXPECT_FALSE(b.areas[0].fits);
  EXPECT_FALSE(b.fits);
}

// The windings of a Calculate on the sheet as it opens, with `steps` applied first.
struct Calculated {
  // Empty when the run went through to its end.
  std::optional<CalcError> error;
  // Independent of the error: a run that stops after the fill factors has both, one that stops
  // earlier has no windings.
  std::optional<RunWindings> wound;
  DesignSheet sheet;
};

// Opens a default sheet, writes the texts, selects the options and runs one Calculate. The answer
// is queued for the question the two-section option asks; nullopt stands for cancelling it.
Calculated calculated(const std::vector<std::pair<Field, const char*>>& fields, std::vector<Option> options = {},
                      std::optional<std::string> answer = std::nullopt) {
  Calculated c;
  for (const auto& [field, text] : fields) c.sheet.setText(field, text);
  for (Option option : options) c.sheet.select(option);
  testing::RecordingPlatform platform;
  platform.answers.push_back(answer);
  RunFigures figures;
  c.error = calculate(c.sheet, platform, figures);
  c.wound = figures.wound;
  return c;
}

TEST(LayerBuild, TheDefaultSheetByLayers) {
  const Calculated c = calculated({});
  ASSERT_FALSE(c.error);
  ASSERT_TRUE(c.wound);
  EXPECT_EQ(c.wound->primary.turns, 5906);
  EXPECT_EQ(c.wound->primary.overallDiameter, 0.066);
  EXPECT_EQ(c.wound->secondaries[0]->overallDiameter, 0.324);
  EXPECT_FALSE(c.wound->secondaries[1]) << "a secondary of 0 V is not sized";
  EXPECT_EQ(c.wound->K1, 0.91);
  EXPECT_EQ(c.wound->K2, 0.9);
  EXPECT_TRUE(c.wound->fitsByFillFactor);
  const LayerBuild b = layOut(*c.wound, {});
  // S1: Int(6.2 / 0.324) = 19 a layer, 13 layers of 0.324.
  EXPECT_EQ(b.areas[1].windings[0].perLayer, 19);
  EXPECT_DOUBLE_EQ(*b.areas[1].build, 13 * 0.324);
  EXPECT_TRUE(b.fits);
  // Fits by K (0.91) but not by layers once the layers are insulated: 4.224 + 63 x 0.01 > 4.55.
  const LayerBuild insulated = layOut(*c.wound, {0, 0.01, 0});
  EXPECT_DOUBLE_EQ(*insulated.areas[0].build, 4.224 + 63 * 0.01);
  EXPECT_FALSE(insulated.fits);
  EXPECT_TRUE(insulated.fitsByFillFactor);
}

TEST(LayerBuild, AnswerOneGivesThePrimaryTheSecondSection) {
  const Calculated c = calculated({}, {Option::opt9}, "1");
  ASSERT_FALSE(c.error);
  ASSERT_TRUE(c.wound);
  EXPECT_TRUE(c.wound->sectionsExchanged);
  EXPECT_EQ(c.wound->bobbin.sectionLength, 7.5) << "the lengths themselves stay";
  // The sheet says 绕不下 (K1 = 5906 x 0.066² / 26.65 = 0.965); by layers the primary takes
  // Int(6.5 / 0.066) = 98 a layer, 61 layers, 4.026 mm of 4.1.
  EXPECT_FALSE(c.wound->fitsByFillFactor);
  const LayerBuild b = layOut(*c.wound, {});
  EXPECT_EQ(b.areas[0].length, 6.5);
  EXPECT_EQ(b.areas[0].windings[0].layers, 61);
  EXPECT_DOUBLE_EQ(*b.areas[0].build, 61 * 0.066);
  EXPECT_EQ(b.areas[1].length, 7.5);
  EXPECT_TRUE(b.fits);

  // The same sheet with the other answer leaves the primary in the 7.5 mm section, so the exchange
  // follows from the answer and not from the option.
  const Calculated zero = calculated({}, {Option::opt9}, "0");
  ASSERT_TRUE(zero.wound);
  EXPECT_FALSE(zero.wound->sectionsExchanged);
  EXPECT_EQ(layOut(*zero.wound, {}).areas[0].length, 7.5);
}

TEST(LayerBuild, AGivenFractionOfTurnsStaysAFraction) {
  const Calculated c = calculated({{Field::txtW1, "5952.5"}});
  ASSERT_TRUE(c.wound);
  EXPECT_EQ(c.wound->primary.turns, 5952.5);
  // 5952 turns would be 64 whole layers of 93; the half turn takes a 65th.
  EXPECT_EQ(layOut(*c.wound, {}).areas[0].windings[0].layers, 65);
}

// An empty wound is how a caller sees that a run ended too early to be laid out. The error alone
// does not tell, as the last case here has an error and windings.
TEST(LayerBuild, ARunThatStopsBeforeTheFillFactorsHasNoWindings) {
  EXPECT_FALSE(calculated({{Field::txtT, "abc"}}).wound);
  EXPECT_FALSE(calculated({{Field::txtI2, "abc"}}).wound);
  EXPECT_FALSE(calculated({}, {Option::opt9}).wound) << "the question cancelled";
  // U2 = 0 stops at U2%, after the fill factors; secondary 1 has no turns then.
  const Calculated afterFill = calculated({{Field::cboU02, "0"}, {Field::txtJ2, "2"}});
  ASSERT_TRUE(afterFill.error);
  ASSERT_TRUE(afterFill.wound);
  EXPECT_FALSE(afterFill.wound->secondaries[0]);
  // The secondary area is still there at index 1, merely without windings, so code that indexes
  // the areas by position keeps working.
  EXPECT_EQ(layOut(*afterFill.wound, {}).areas[1].windings.size(), 0u);
}

}  // namespace
}  // namespace eisheet
