// The circuit model of a calculated sheet: its values from the sheet's rules, the leakage from
// the build-up, every reason for no model, and the netlist ngspice reads.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <vector>

#include "core/commands/calculate.h"
#include "core/spice/circuit_model.h"
#include "core/spice/leakage.h"
#include "core/spice/netlist.h"
#include "test_platform.h"

namespace eisheet {
namespace {

// Holds what circuitModel() reads together: the sheet after its run, the figures the run wrote and
// the error that stopped it, if any.
struct Calculated {
  DesignSheet sheet;
  // Starts engaged because calculated() passes *figures for calculate() to fill. A sheet that was
  // never calculated needs an explicit reset().
  std::optional<RunFigures> figures = RunFigures{};
  std::optional<CalcError> error;
};

// Texts go in before the shape is selected, and any answer is queued before calculate() runs,
// since the platform is local to this call.
Calculated calculated(const std::vector<std::pair<Field, const char*>>& texts, std::optional<Option> shape = {},
                      const char* answer = nullptr) {
  Calculated c;
  for (const auto& [field, text] : texts) c.sheet.setText(field, text);
  if (shape) c.sheet.select(*shape);
  testing::RecordingPlatform platform;
  if (answer) platform.answers.push_back(answer);
  c.error = calculate(c.sheet, platform, *c.figures);
  return c;
}

// Records the problem's text before std::get, which throws std::bad_variant_access on a problem
// and ends the test; in the other order the reason would be lost.
CircuitModel modelOf(const ModelOrProblem& made) {
  if (const auto* problem = std::get_if<ModelProblem>(&made)) ADD_FAILURE() << problemText(*problem);
  return std::get<CircuitModel>(made);
}

TEST(CircuitModel, TheSheetAsItOpens) {
  const Calculated c = calculated({});
  ASSERT_FALSE(c.error);
  const CircuitModel m = modelOf(circuitModel(c.sheet, c.figures, c.error, {}));
  // Iμ = 0.8 × 17 mA, as the primary current takes the no-load current.
  EXPECT_DOUBLE_EQ(m.magnetizingCurrent, 0.0136);
  // Lm = U / (2πf·Iμ): 220 V at 50 Hz and 13.6 mA give about 51.49 H.
  EXPECT_DOUBLE_EQ(m.Lm, 220 / (2 * std::numbers::pi * 50 * 0.0136));
  // Without iron loss the resistance is left empty, as U²/P would divide by zero.
  EXPECT_FALSE(m.Rc) << "txtPc is 0";
  // Winding 0 is the primary and the secondaries follow, while leakage counts secondaries only:
  // leakage[0] belongs to windings[1].
  ASSERT_EQ(m.windings.size(), 2u);
  // Inductance goes with the square of the turns ratio: (242 / 5906)² × 51.49 H is about 0.0865 H.
  EXPECT_DOUBLE_EQ(m.windings[1].inductance, m.Lm * (242.0 / 5906) * (242.0 / 5906));
  // R1 and R2 at the temperature of the sheet's load voltages: (25 + 254.5) / 254.5.
  EXPECT_DOUBLE_EQ(m.windings[0].resistance, 2821.317 * (279.5 / 254.5));
  EXPECT_DOUBLE_EQ(m.windings[1].resistance, 4.302 * (279.5 / 254.5));
  ASSERT_EQ(m.couplings.size(), 1u);
  // The leakage is seen from the primary, so it compares directly with Lm. It has to stay below Lm
  // or the root has no real value, which is the LeakageTooLarge case further down.
  EXPECT_DOUBLE_EQ(m.couplings[0].k, std::sqrt(1 - m.leakage[0] / m.Lm));
}

TEST(CircuitModel, IronLossAndAMagnetizingCurrentFromElsewhere) {
  const Calculated c = calculated({{Field::txtPc, "0.5"}});
  const CircuitModel own = modelOf(circuitModel(c.sheet, c.figures, c.error, {}));
  ASSERT_TRUE(own.Rc);
  // U²/P: 48400 / 0.5 = 96800 ohm.
  EXPECT_DOUBLE_EQ(*own.Rc, 220.0 * 220 / 0.5);
  // The last argument replaces the current derived from txtI7; 20 mA instead of 13.6 mA lowers Lm
  // to about 35 H.
  const CircuitModel given = modelOf(circuitModel(c.sheet, c.figures, c.error, {}, 0.02));
  EXPECT_DOUBLE_EQ(given.Lm, 220 / (2 * std::numbers::pi * 50 * 0.02));
  EXPECT_DOUBLE_EQ(given.leakage[0], own.leakage[0]) << "the leakage is the build-up's alone";
}

TEST(CircuitModel, AResistanceEditedAfterTheCalculateIsTakenAsTheSheetShowsIt) {
  Calculated c = calculated({});
  // The figures still come from the good run; only the text changes, so the problem shows that R2
  // is read from the sheet at the time of the call.
  c.sheet.setText(Field::txtR2, "x");
  const ModelOrProblem made = circuitModel(c.sheet, c.figures, c.error, {});
  const auto* problem = std::get_if<ModelProblem>(&made);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problemText(*problem), "no model: txtR2 is not a positive finite number (not a number)");
}

TEST(CircuitModel, FourSecondariesCoupleInEveryPair) {
  const Calculated c = calculated({{Field::cboEI, "76.2"}, {Field::txtH, "40"}, {Field::cboU02, "24"},
                                   {Field::txtI2, "1"}, {Field::cboU03, "15"}, {Field::txtI3, "1"},
                                   {Field::cboU04, "12"}, {Field::txtI4, "1"}, {Field::cboU05, "6"},
                                   {Field::txtI5, "2"}});
  // The settings are, in order, the margin, the insulation between layers and the insulation
  // between windings, in mm.
  const CircuitModel m = modelOf(circuitModel(c.sheet, c.figures, c.error, {1, 0.03, 0.1}));
  ASSERT_EQ(m.windings.size(), 5u);
  // Five windings make 5 × 4 / 2 = 10 pairs: four with the primary, then six among the
  // secondaries.
  ASSERT_EQ(m.couplings.size(), 10u);
  std::vector<double> k1;
  for (std::size_t s = 0; s < 4; ++s) {
    EXPECT_EQ(m.couplings[s].first, 0u);
    EXPECT_EQ(m.couplings[s].second, s + 1);
    k1.push_back(m.couplings[s].k);
    EXPECT_LT(k1.back(), 1);
  }
  // Farther out on the sleeve: more lies between, more leakage.
  for (std::size_t s = 1; s < 4; ++s) EXPECT_GT(m.leakage[s], m.leakage[s - 1]);
  // Continues after the primary's four pairs, in the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4.
  std::size_t at = 4;
  for (std::size_t j = 1; j <= 4; ++j)
    for (std::size_t s = j + 1; s <= 4; ++s, ++at) {
      EXPECT_EQ(m.couplings[at].first, j);
      EXPECT_EQ(m.couplings[at].second, s);
      // Two secondaries couple by the product of their couplings to the primary: 0.99 and 0.98
      // would give 0.9702. With those factors below 1, the product keeps the inductance matrix
      // positive definite, as a set of coupled inductors requires.
      EXPECT_DOUBLE_EQ(m.couplings[at].k, k1[j - 1] * k1[s - 1]);
    }
}

// Hand-worked build-ups: which lengths the leakage takes on each shape.
TEST(Leakage, GeometryOfEachShape) {
  const BobbinData bobbin{12, 10, 5, 20, 0, 100, 100, 0.45};
  const LaminationData lamination{40, 34, 13, 7, 24.5};
  LayerBuild single;
  single.settings = {1, 0.03, 0.1};
  AreaLayers all;
  all.length = 20;
  // Listed from the inside out; the last value is the winding's build in mm.
  all.windings = {{"P1", 0, 0, 0, 0, {}, 2.0}, {"S1", 0, 0, 0, 0, {}, 1.0}, {"S2", 0, 0, 0, 0, {}, 0.5}};
  single.areas = {all};
  // S2 over S1 over P1: between them the two insulations and S1.
  const auto s2 = leakageGeometry(single, BobbinShape::SingleSection, bobbin, lamination, 30, 1);
  ASSERT_TRUE(s2);
  // The call's last argument counts secondaries from 0, so 1 is S2: a is the primary's build and c
  // is S2's own.
  EXPECT_DOUBLE_EQ(s2->a, 2.0);
  EXPECT_DOUBLE_EQ(s2->c, 0.5);
  EXPECT_DOUBLE_EQ(s2->delta, 0.1 + 1.0 + 0.1);
  // The margin is taken off at both ends: 20 - 2 = 18 mm.
  EXPECT_DOUBLE_EQ(s2->h, 20 - 2 * 1);
  // The straight sides give 2 × 44 = 88 mm. The four corners add up to one circle with half the
  // total build as radius, π × 3.7, for about 99.6 mm in all.
  EXPECT_DOUBLE_EQ(s2->MLT, 2 * (12 + 30 + (12 - 10)) + 2 * std::numbers::pi * (2.0 + 1.2 + 0.5) / 2);
  // μ0·N²·MLT·(a/3 + delta + c/3)/h. Only MLT is converted to metres, as the mm in the bracket
  // cancel against h; the result is about 14.1 mH.
  EXPECT_DOUBLE_EQ(leakageInductance(*s2, 1000),
                   4e-7 * std::numbers::pi * 1e6 * (s2->MLT / 1000) * (2.0 / 3 + 1.2 + 0.5 / 3) / 18);

  // Side by side: the sections' lengths across, the larger build along, the walls between.
  BobbinData twoSections = bobbin;
  twoSections.sectionLength = 10;
  twoSections.secondSectionLength = 8;
  LayerBuild sideBySide;
  sideBySide.settings = {1, 0.03, 0.1};
  AreaLayers primary, secondary;
  primary.length = 10;
  primary.windings = {{"P1", 0, 0, 0, 0, {}, 3.0}};
  secondary.length = 8;
  secondary.windings = {{"S1", 0, 0, 0, 0, {}, 4.0}};
  sideBySide.areas = {primary, secondary};
  const auto s1 = leakageGeometry(sideBySide, BobbinShape::DoubleSection, twoSections, lamination, 30, 0);
  ASSERT_TRUE(s1);
  // Here a and c run along the window and h across the build, the reverse of the stacked case; the
  // 1 mm margin is not taken off the sections.
  EXPECT_DOUBLE_EQ(s1->a, 10);
  EXPECT_DOUBLE_EQ(s1->c, 8);
  EXPECT_DOUBLE_EQ(s1->h, 4.0);
  // What the sections leave of the 24.5 mm is split over three walls: 6.5 / 3, about 2.17 mm.
  EXPECT_DOUBLE_EQ(s1->delta, (24.5 - 10 - 8) / 3);
  EXPECT_DOUBLE_EQ(s1->MLT, 2 * (12 + 30 + (12 - 10)) + 2 * std::numbers::pi * 4.0 / 2);

  // A winding between them that cannot be wound: no geometry.
  single.areas[0].windings[1].build.reset();
  // The two indexes differ: windings[1] is S1, as that list includes P1, while the argument 1 asks
  // for S2. S2's own build is still known, but the distance to P1 is not.
  EXPECT_FALSE(leakageGeometry(single, BobbinShape::SingleSection, bobbin, lamination, 30, 1));
}

struct ProblemCase {
  const char* what;
  std::vector<std::pair<Field, const char*>> texts;
  LayerSettings settings;
  // Empty means the current comes from txtI7; a given 0 is a value and is refused, not taken as
  // absent.
  std::optional<double> magnetizingCurrent;
  bool calculate;
  ModelProblem::Kind kind;
  // The field, winding or quantity the problem names, compared exactly.
  const char* value;
};

TEST(CircuitModel, NoModelSaysWhichValueAndWhy) {
  // Two of the limits in numbers: 100000 mA gives Iμ = 80 A and an Lm of only about 8.75 mH, and
  // -300 makes the resistance factor (-300 + 254.5) / 254.5, about -0.18.
  const ProblemCase cases[] = {
      {"never calculated", {}, {}, {}, false, ModelProblem::NotCalculated, "calculate"},
      {"the calculation stopped", {{Field::txtH, "abc"}}, {}, {}, true, ModelProblem::Stopped, "calculate"},
      {"the windings do not fit", {{Field::txtd20, "1"}}, {}, {}, true, ModelProblem::DoesNotFit, "TextK1, TextK2"},
      {"no no-load current", {{Field::txtI7, "0"}}, {}, {}, true, ModelProblem::NotPositive, "txtI7"},
      {"a negative no-load current", {{Field::txtI7, "-5"}}, {}, {}, true, ModelProblem::NotPositive, "txtI7"},
      {"a magnetizing current of 0 from elsewhere", {}, {}, 0.0, true, ModelProblem::NotPositive, "Iμ"},
      {"an infinite one", {}, {}, INFINITY, true, ModelProblem::NotPositive, "Iμ"},
      {"a no-load current so large that Lm falls below the leakage", {{Field::txtI7, "100000"}}, {}, {}, true,
       ModelProblem::LeakageTooLarge, "S1"},
      {"margins that leave no room for a turn", {}, {3.1, 0, 0}, {}, true, ModelProblem::NotWound, "S1"},
      {"a temperature that makes the resistances negative", {{Field::txtT, "-300"}}, {}, {}, true,
       ModelProblem::NotPositive, "txtT"},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.what);
    Calculated sheet = c.calculate ? calculated(c.texts) : Calculated{};
    // A default Calculated has engaged figures, which would pass for a finished run.
    if (!c.calculate) sheet.figures.reset();
    const ModelOrProblem made = circuitModel(sheet.sheet, sheet.figures, sheet.error, c.settings, c.magnetizingCurrent);
    const auto* problem = std::get_if<ModelProblem>(&made);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, c.kind) << problemText(*problem);
    EXPECT_EQ(problem->value, c.value);
    EXPECT_NE(problemText(*problem).find(problem->kind == ModelProblem::Stopped ? "stopped" : problem->value),
              std::string::npos);
  }
}

TEST(Netlist, TheSheetAsItOpens) {
  const Calculated c = calculated({});
  const CircuitModel m = modelOf(circuitModel(c.sheet, c.figures, c.error, {}));
  const std::string text = netlist(m, c.sheet, {"EI28_9V", "1.2.3", testing::kTestDate});
  // Compared whole, so a change to the wording, number format or line order shows here. Each
  // resistor sits between the A pin and its inductor, and the inductors start on that side, which
  // keeps the windings in phase. Only the coupling factor is taken from the model.
  EXPECT_EQ(text,
            "* EI28_9V: an EI transformer, written by eisheet 1.2.3 on 2026年12月22日\n"
            "* Core EI28, stack 11.5 mm, B 1.9 T, 50 Hz, bobbin sleeve (opt7)\n"
            "* Iron loss txtPc 0 W, no-load current txtI7 17 mA, temperature rise txtT 25 K\n"
            "* P1: 220 V, 5906 turns, copper, R1 2821.317 ohm, I1 0.015 A\n"
            "* S1: 9 V no load, 6.63 V at 0.1 A, 242 turns, copper, R 4.302 ohm\n"
            "* Build-up: margin 0 mm, between layers 0 mm, between windings 0 mm\n"
            "* Resistances at working temperature (x 1.098231827); Lm from a magnetizing current of 13.6 mA\n"
            "* Pins: P1 P2 the primary, SkA SkB secondary k; P1 and each SkA in phase\n"
            ".subckt EI28_9V P1 P2 S1A S1B\n"
            "RP1 P1 NP1 3098.460124\n"
            "LP1 NP1 P2 51.49130512\n"
            "RS1 S1A NS1 4.72459332\n"
            "LS1 NS1 S1B 0.0864525378\n"
            "KP1_S1 LP1 LS1 " + spiceNumber(m.couplings[0].k) + "\n"
            ".ends EI28_9V\n");
}

TEST(Netlist, EveryPairOneKLineAndNothingNgspiceLacks) {
  const Calculated c = calculated({{Field::cboEI, "66"}, {Field::txtH, "30"}, {Field::cboU02, "24"},
                                   {Field::txtI2, "0.5"}, {Field::cboU03, "18"}, {Field::txtI3, "0.5"},
                                   {Field::cboU04, "12"}, {Field::txtI4, "0.5"}, {Field::txtPc, "2"}},
                                  Option::opt8);
  const CircuitModel m = modelOf(circuitModel(c.sheet, c.figures, c.error, {1, 0.03, 0.1}));
  const std::string text = netlist(m, c.sheet, {"T", "1", "d"});
  EXPECT_NE(text.find(".subckt T P1 P2 S1A S1B S2A S2B S3A S3B\n"), std::string::npos);
  // Rc lies across LP1, behind the winding resistance, so it joins NP1 and not the pin P1: 48400 /
  // 2 = 24200 ohm.
  EXPECT_NE(text.find("\nRC NP1 P2 " + spiceNumber(220.0 * 220 / 2) + "\n"), std::string::npos);
  // Drops the comment header, whose free text could trip the searches below.
  const std::string body = text.substr(text.find(".subckt"));
  EXPECT_EQ(body.find(".param"), std::string::npos);
  EXPECT_FALSE(std::regex_search(body, std::regex("\\bpi\\b", std::regex::icase)));
  std::vector<std::string> pairs;
  // Matches the newline before a K line but not the one after it, which the next K line needs for
  // its own match.
  const std::regex kLine("\nK(\\w+) L(\\w+) L(\\w+) ([0-9.e-]+)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), kLine); it != std::sregex_iterator(); ++it)
    pairs.push_back((*it)[2].str() + "-" + (*it)[3].str());
  EXPECT_EQ(pairs, (std::vector<std::string>{"P1-S1", "P1-S2", "P1-S3", "S1-S2", "S1-S3", "S2-S3"}));
}

TEST(Netlist, SubcircuitNames) {
  // The directory and the last extension go, spaces, hyphens and inner dots become underscores,
  // and Chinese characters are dropped. If nothing is left the name is EISHEET; a leading digit
  // may stay.
  const std::pair<const char*, const char*> cases[] = {
      {"", "EISHEET"},
      {"/home/a/designs/EI48 12V.eisheet", "EI48_12V"},
      {"电源.eisheet", "EISHEET"},
      {"电源-12V.eisheet", "_12V"},
      {"28VA.eisheet", "28VA"},
      {"a.b.eisheet", "a_b"},
  };
  for (const auto& [file, name] : cases) EXPECT_EQ(subcircuitName(file), name) << file;
}

}  // namespace
}  // namespace eisheet
