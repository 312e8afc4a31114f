// The build-up picture by pixel, its table, and the dialog 绕组排布 following the sheet's
// Calculates.
#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <optional>

#include "window/buildup_paint/buildup_picture.h"
#include "window/buildup_paint/buildup_table.h"
#include "window/buildup_paint/remembered_layer_settings.h"
#include "window/buildup_view/buildup_dialog.h"
#include "window/buildup_view/buildup_view.h"
#include "core/commands/calculate.h"
#include "dialog_script.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"
#include "test_platform.h"
#include "window/sheet_window/sheet_palette.h"

namespace eisheet {
namespace {

// The windings of one Calculate on the sheet as it opens, with `shape` chosen.
RunWindings calculatedWindings(Option shape = Option::opt7) {
  // Runs a real Calculate on a default sheet, so the expected numbers below depend on the sheet's
  // opening values. If it yields no windings, the test is marked failed and gets an empty
  // RunWindings to go on with.
  DesignSheet sheet;
  sheet.select(shape);
  testing::RecordingPlatform platform;
  // Queued before the run, which takes it if it asks its question.
  platform.answers.push_back("0");
  RunFigures figures;
  EXPECT_FALSE(calculate(sheet, platform, figures));
  EXPECT_TRUE(figures.wound);
  return figures.wound.value_or(RunWindings{});
}

// The picture together with the geometry computed for the same target, build and font, so that a
// test can turn millimetres into pixel positions.
struct Rendered {
  QImage image;
  BuildUpGeometry geometry;
};

Rendered render(const LayerBuild& build, QSize size, double ratio = 1) {
  // The image is sized in device pixels while painting stays in logical ones: 520 x 360 at ratio
  // 1.5 is an image of 780 x 540.
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  // Magenta marks what the picture leaves unpainted, and kindOf counts it as Other.
  image.fill(Qt::magenta);
  QPainter painter(&image);
  // Font and pixel size are fixed because the geometry takes font metrics; the painter and
  // buildUpGeometry must be given the same ones.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  painter.setFont(font);
  const QRectF target(QPointF(0, 0), QSizeF(size));
  paintBuildUp(painter, target, build, sheetPalette());
  Rendered r{image, buildUpGeometry(target, build, QFontMetricsF(font, &image))};
  painter.end();
  return r;
}

// The three channel differences are summed, so a colour that is 8 off in each of them, 24 in all,
// still passes.
bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 24;
}

int distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// What a pixel of a winding area shows, by the nearest of the picture's colours: a wire, or the
// band behind wires, of winding 0 … 4; the insulation; the free depth; anything else (the frame).
enum Kind { P1 = 0, S1 = 1, Insulation = 10, Free = 11, Other = 12 };

// Picks the nearest reference, so blended edge pixels also get a kind. On a tie the earlier entry
// wins. Only windings 0 and 1 are known here; the colour of a further winding would be taken for
// one of these.
Kind kindOf(QColor c) {
  std::vector<std::pair<QColor, Kind>> references{{windingColour(0), P1}, {windingTint(0), P1},
                                                  {windingColour(1), S1}, {windingTint(1), S1},
                                                  {insulationColour(), Insulation}, {Qt::white, Free},
                                                  {Qt::black, Other}, {Qt::magenta, Other}};
  Kind best = Other;
  int bestDistance = 1 << 30;
  for (const auto& [reference, kind] : references) {
    if (distance(c, reference) < bestDistance) {
      bestDistance = distance(c, reference);
      best = kind;
    }
  }
  return best;
}

// Up a column of device pixels from the tube: the runs of one kind and the rows each takes.
std::vector<std::pair<Kind, int>> runsUp(const QImage& image, double x, double bottom, double top) {
  const double r = image.devicePixelRatio();
  std::vector<std::pair<Kind, int>> runs;
  // Image rows grow downwards, so going up means counting down. The bounds are logical and scaled
  // by the ratio, and the first row read is the last one above the bottom edge.
  for (int y = static_cast<int>(bottom * r) - 1; y >= static_cast<int>(top * r); --y) {
    const Kind k = kindOf(image.pixelColor(static_cast<int>(x * r), y));
    if (!runs.empty() && runs.back().first == k) ++runs.back().second;
    else runs.push_back({k, 1});
  }
  return runs;
}

// Adds up all runs of the kind, since lines or blended pixels may split one winding into several.
int rowsOf(const std::vector<std::pair<Kind, int>>& runs, Kind kind) {
  int rows = 0;
  for (const auto& [k, count] : runs) rows += k == kind ? count : 0;
  return rows;
}

TEST(BuildUpPicture, EachWindingsColourTakesTheRowsOfItsLayersInProportionToDepth) {
  // One shared area: P1 (28 layers of 0.07 = 1.96 mm), 0.3 mm of insulation, S1 (6 of 0.354).
  const LayerBuild build = layOut(calculatedWindings(Option::opt8), {0, 0, 0.3});
  ASSERT_EQ(build.areas.size(), 1u);
  for (double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const Rendered r = render(build, {520, 360}, ratio);
    ASSERT_EQ(r.geometry.areas.size(), 1u);
    const auto& area = r.geometry.areas[0];
    const double px = r.geometry.pxPerMm * ratio;  // device pixels per mm
    // Above 20 pixels per mm, the tolerance of 2 rows is less than 0.1 mm, and the 0.3 mm of
    // insulation takes more than 6 rows.
    ASSERT_GT(px, 20);
    // Near the left flange every layer has its first turns.
    // Below the dashed line of the depth.
    const auto runs = runsUp(r.image, area.section.left() + 3, area.section.bottom(), area.depthTop + 1.5);
    EXPECT_NEAR(rowsOf(runs, P1), 1.96 * px, 2);
    EXPECT_NEAR(rowsOf(runs, Insulation), 0.3 * px, 2);
    EXPECT_NEAR(rowsOf(runs, S1), 6 * 0.354 * px, 2);
    // 1.96 + 0.3 + 6 x 0.354 = 4.384 mm are used of a depth of 4.6 mm, which leaves 0.216 mm.
    EXPECT_NEAR(rowsOf(runs, Free), (4.6 - 4.384) * px, 3) << "the depth the windings leave";
    // In order from the tube: P1, the insulation, S1, then the free depth (and the frame's lines).
    std::vector<Kind> order;
    // Frame lines are skipped and neighbouring runs of one kind merged, so only the sequence of
    // materials remains.
    for (const auto& [kind, count] : runs)
      if (kind != Other && (order.empty() || order.back() != kind)) order.push_back(kind);
    EXPECT_EQ(order, (std::vector<Kind>{P1, Insulation, S1, Free}));

  }
}

TEST(BuildUpPicture, ThinWiresAreBandsThickOnesCircles) {
  const LayerBuild build = layOut(calculatedWindings(), {});
  // Small: 0.066 mm is under 4 pixels, a layer is one band of P1's colour.
  const Rendered small = render(build, {420, 300});
  const auto& primary = small.geometry.areas[0];
  // Checks that the picture is small enough for bands; a larger size would draw circles and make
  // the counts below meaningless.
  ASSERT_LT(0.066 * small.geometry.pxPerMm, 4);
  int bandTint = 0, band = 0;
  for (double y = primary.section.bottom() - 1; y > primary.depthTop; --y) {
    const QColor c = small.image.pixelColor(static_cast<int>(primary.section.left() + 3), static_cast<int>(y));
    bandTint += near(c, windingTint(0));
    band += near(c, windingColour(0));
  }
  EXPECT_EQ(bandTint, 0);
  // 64 layers of 0.066 mm make 4.224 mm, all of it in the full colour and none in the tint.
  EXPECT_NEAR(band, 4.224 * small.geometry.pxPerMm, 2);
  // Large: S1's 0.324 mm wires are circles, the tint between them.
  const Rendered large = render(build, {1600, 1000});
  const auto& secondary = large.geometry.areas[1];
  const double d = 0.324 * large.geometry.pxPerMm;
  ASSERT_GE(d, 4);
  // At a tenth of the diameter a circle is only about 0.6 d wide, so some 0.4 d of tint lies
  // between two neighbours. At mid-height they would nearly touch.
  const double y = secondary.section.bottom() - d * 0.1;  // near the foot of the first layer's circles
  int wire = 0, between = 0;
  for (double x = secondary.section.left(); x < secondary.section.right(); ++x) {
    const QColor c = large.image.pixelColor(static_cast<int>(x), static_cast<int>(y));
    wire += near(c, windingColour(1));
    between += near(c, windingTint(1));
  }
  EXPECT_GT(wire, 19) << "a bit of each of the 19 circles of the layer";
  EXPECT_GT(between, 19) << "the band behind the circles shows between them";
}

TEST(BuildUpPicture, TheTableGivesEveryWindingAndArea) {
  const BuildUpTable t = buildUpTable(layOut(calculatedWindings(), {0, 0.01, 0}));
  ASSERT_EQ(t.windingRows.size(), 2);
  EXPECT_EQ(t.windingHeader.size(), t.windingRows[0].size());
  // 5906 turns at 93 a layer need 64 layers. Their depth is 64 x 0.066 mm plus 63 insulations of
  // 0.01 mm between them, 4.854 mm.
  EXPECT_EQ(t.windingRows[0], QStringList({"P1", "初级绕组区", "5906", "1", "0.066", "93", "64", "4.854"}));
  // Likewise 242 turns at 19 a layer need 13 layers: 13 x 0.324 + 12 x 0.01 = 4.332 mm.
  EXPECT_EQ(t.windingRows[1], QStringList({"S1", "次级绕组区", "242", "1", "0.324", "19", "13", "4.332"}));
  // 4.854 mm exceeds the 4.55 mm available, so the area fails by layers although the fill factor
  // says it fits. That is why the notes below hold the disagreement.
  EXPECT_EQ(t.areaRows[0], QStringList({"初级绕组区", "6.2", "4.55", "4.854", "按层绕不下"}));
  EXPECT_EQ(t.notes, QStringList({"按层绕不下", "数据单按填充系数 K1 0.91，K2 0.9：能绕下", "两者不一致",
                                  "端空 0 mm，层间绝缘 0.01 mm，绕组间绝缘 0 mm"}));
  // Without insulation the primary takes 4.224 mm and stays within 4.55 mm, so the note on
  // disagreement drops out and three remain.
  const BuildUpTable agree = buildUpTable(layOut(calculatedWindings(), {}));
  EXPECT_EQ(agree.notes.size(), 3) << "no word where the two agree";
}

TEST(BuildUpPicture, InEnglishItsTextsHoldNoChinese) {
  ASSERT_TRUE(installSheetLanguage(Language::English));
  RunWindings wound = calculatedWindings(Option::opt9);
  wound.secondaries[1] = WoundWinding{10, 40, 1};  // cannot be wound: its own words
  const LayerBuild build = layOut(wound, {});
  const BuildUpTable t = buildUpTable(build);
  QStringList texts = t.windingHeader + t.areaHeader + t.notes;
  for (const QStringList& row : t.windingRows + t.areaRows) texts += row;
  // The label of the winding altered above. All texts are collected while English is installed,
  // because they are translated when built.
  texts << windingLabel(build.areas[1].windings[1]) << depthUsed(build.areas[1]);
  // Chinese is put back before the checks for the tests that follow; the collected strings no
  // longer change.
  ASSERT_TRUE(installSheetLanguage(Language::Chinese));
  EXPECT_TRUE(t.notes.contains(QStringLiteral("the two disagree")));
  for (const QString& text : texts) {
    // Covers CJK punctuation and ideographs as well as the full-width forms, so a leftover Chinese
    // comma or bracket is caught too.
    for (QChar c : text) {
      const bool chinese = (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
      EXPECT_FALSE(chinese) << text.toStdString();
      if (chinese) break;
    }
  }
}

class BuildUpDialogTest : public testing::MainWindowFixture {};

TEST_F(BuildUpDialogTest, FollowsEveryCalculateWithTheRememberedValues) {
  openWindow();
  auto* action = window->findChild<QAction*>(QStringLiteral("actionBuildUp"));
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isVisible());
  action->trigger();
  auto* dialog = window->findChild<BuildUpDialog*>(QStringLiteral("buildUp"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_FALSE(dialog->view().build()) << "no Calculate yet";

  form().cmdcaculate_Click();
  ASSERT_TRUE(dialog->view().build());
  // The default 1 mm margin and 0.03 mm between layers: Int((6.2 − 2) / 0.066) = 63 a layer.
  EXPECT_EQ(dialog->view().build()->areas[0].windings[0].layers, 94);

  dialog->findChild<QDoubleSpinBox*>(QStringLiteral("layerInsulation"))->setValue(0.01);
  EXPECT_EQ(dialog->view().build()->settings.layerInsulation, 0.01);
  EXPECT_FALSE(dialog->view().build()->fits);
  EXPECT_EQ(QSettings().value(QStringLiteral("buildUp/layerInsulation")).toDouble(), 0.01);

  form().setFieldText(Field::cboU02, QStringLiteral("12"));
  form().cmdcaculate_Click();
  EXPECT_EQ(dialog->view().build()->areas[1].windings[0].turns, 322) << "the new Calculate's";
  EXPECT_EQ(dialog->view().build()->settings.layerInsulation, 0.01);

  form().setFieldText(Field::txtT, QStringLiteral("x"));
  {
    testing::DialogScript script({testing::DialogScript::closeMessage()});
    form().cmdcaculate_Click();  // stops before the fill factors
  }
  EXPECT_FALSE(dialog->view().build());

  action->trigger();
  EXPECT_EQ(window->findChildren<BuildUpDialog*>().size(), 1) << "one dialog, raised again";
  dialog->close();
  BuildUpDialog again(form());
  EXPECT_EQ(again.settings().layerInsulation, 0.01) << "remembered";
  EXPECT_EQ(rememberedLayerSettings().layerInsulation, 0.01);
}

}  // namespace
}  // namespace eisheet
