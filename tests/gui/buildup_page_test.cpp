// Page 2 of the sheet's PDF, read back in both languages: the winding build-up of the last
// Calculate, or of one Calculate on a copy of the sheet where there is none, as vectors and text.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "pdf_tools.h"
#include "window/buildup_paint/buildup_picture.h"
#include "window/buildup_paint/buildup_table.h"
#include "window/buildup_paint/remembered_layer_settings.h"
#include "window/buildup_view/buildup_dialog.h"
#include "window/buildup_view/buildup_view.h"
#include "core/commands/calculate.h"
#include "window/document/sheet_render.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"
#include "test_platform.h"
#include "window/sheet_window/sheet_palette.h"

#include <sys/resource.h>

namespace eisheet {
namespace {

using testing::tool;
using testing::squeezed;
using testing::pages;

QString pageText(const QString& pdf, int page) {
  const QString n = QString::number(page);
  return squeezed(tool("pdftotext", {"-f", n, "-l", n, "-enc", "UTF-8", pdf, "-"}));
}

// pdfimages -list: two header lines, then one line per image.
QStringList images(const QString& pdf) {
  return tool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
}

bool holdsChinese(const QString& text) {
  for (QChar c : text)
    if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF)) return true;
  return false;
}

// The build-up laid out from one Calculate of `sheet`, the section question answered `answer`.
LayerBuild calculatedBuild(DesignSheet sheet, const char* answer, const LayerSettings& settings) {
  testing::RecordingPlatform platform;
  platform.answers.push_back(answer);
  RunFigures figures;
  EXPECT_FALSE(calculate(sheet, platform, figures).has_value());
  EXPECT_TRUE(figures.wound.has_value());
  return layOut(figures.wound.value_or(RunWindings{}), settings);
}

// Every winding's label (turns, layers, turns a layer), the verdicts, the margin and insulations,
// and every cell of the table.
QStringList buildUpTexts(const LayerBuild& build) {
  QStringList texts{layersVerdict(build), fillFactorVerdict(build), settingsLine(build.settings)};
  for (const AreaLayers& area : build.areas) {
    texts << areaTitle(area) << depthUsed(area);
    for (const WindingLayers& winding : area.windings) texts << windingLabel(winding);
  }
  const BuildUpTable table = buildUpTable(build);
  texts << table.windingHeader << table.areaHeader;
  for (const QStringList& row : table.windingRows + table.areaRows) texts << row;
  return texts;
}

void expectBuildUpOn(const QString& page, const LayerBuild& build) {
  for (const QString& text : buildUpTexts(build))
    EXPECT_TRUE(page.contains(squeezed(text))) << "\"" << text.toStdString() << "\" not in " << page.toStdString();
}

class BuildUpPageTest : public testing::MainWindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    for (const char* needed : {"pdftotext", "pdfimages", "pdfinfo"})
      if (QStandardPaths::findExecutable(needed).isEmpty()) GTEST_SKIP() << needed << " missing";
    ASSERT_TRUE(installSheetLanguage(GetParam()));
    openWindow();
  }
  void TearDown() override {
    window.reset();
    removeSheetLanguage();
  }

  bool english() const { return GetParam() == Language::English; }
  QString heading() const { return english() ? QStringLiteral("Windingbuild-up") : QStringLiteral("绕组排布"); }
};

TEST_P(BuildUpPageTest, ThePageAfterTheSheetDrawsTheLastCalculatesBuildUpAsVectors) {
  // An end margin and insulation between layers and between windings, as the dialog last left them.
  rememberLayerSettings({0.3, 0.02, 0.05});
  ASSERT_TRUE(window->openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/four_secondaries.eisheet")));
  form().setFieldText(Field::cboEI, QStringLiteral("41"));  // fits by fill factor: data lines printed
  form().check(Option::opt12);
  form().cmdcaculate_Click();
  ASSERT_FALSE(form().lastError().has_value());
  ASSERT_TRUE(form().lastWindings().has_value());
  const LayerBuild build = layOut(*form().lastWindings(), rememberedLayerSettings());
  ASSERT_EQ(build.areas.size(), 2u);
  ASSERT_EQ(build.areas[1].windings.size(), 4u);
  // Edited since: the page shows the last Calculate, not the fields as they stand now.
  form().setFieldText(Field::txtH, QStringLiteral("30"));

  const QString pdf = dir.filePath("buildup.pdf");
  ASSERT_EQ(writeSheetPdf(form(), form().printedDataLines(), pdf), QString());
  EXPECT_GE(pages(pdf), 3) << "the sheet, the build-up, the data lines";
  const QString page = pageText(pdf, 2);
  EXPECT_TRUE(page.contains(heading())) << page.toStdString();
  EXPECT_FALSE(pageText(pdf, 1).contains(heading()));
  EXPECT_FALSE(pageText(pdf, 3).contains(heading()));
  EXPECT_TRUE(pageText(pdf, 3).contains(squeezed(form().printedDataLines().at(1)))) << "then the data lines";
  // The verdict by layers in the sheet's language: with the insulation the secondaries do not
  // fit, though the fill factors say they do.
  EXPECT_TRUE(page.contains(english() ? QStringLiteral("Doesnotfitbylayers") : QStringLiteral("按层绕不下")));
  EXPECT_TRUE(page.contains(english() ? QStringLiteral("thetwodisagree") : QStringLiteral("两者不一致")));
  expectBuildUpOn(page, build);
  if (english()) {
    EXPECT_FALSE(holdsChinese(page)) << page.toStdString();
  }
  EXPECT_TRUE(images(pdf).isEmpty()) << images(pdf).join('\n').toStdString();
}

TEST_P(BuildUpPageTest, AJustOpenedDesignIsCalculatedOnACopyAndTheSheetStaysAsItWas) {
  // Two sections: the copy's section question is answered 0, which keeps the primary in the first.
  ASSERT_TRUE(window->openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/two_sections.eisheet")));
  form().check(Option::opt12);  // the copy's run would print data lines: none may reach the session
  const Design before = form().design();
  const QStringList drawnBefore = form().drawnLines();
  ASSERT_FALSE(form().lastWindings().has_value());

  const LayerBuild answered0 = calculatedBuild(before.sheet, "0", rememberedLayerSettings());
  const LayerBuild answered1 = calculatedBuild(before.sheet, "1", rememberedLayerSettings());
  ASSERT_NE(windingLabel(answered0.areas[0].windings[0]), windingLabel(answered1.areas[0].windings[0]))
      << "the two answers must show apart";

  const QString pdf = dir.filePath("opened.pdf");
  ASSERT_EQ(writeSheetPdf(form(), form().printedDataLines(), pdf), QString());
  EXPECT_EQ(pages(pdf), 2) << "the sheet and its build-up, no data lines";
  const QString page = pageText(pdf, 2);
  EXPECT_TRUE(page.contains(heading())) << page.toStdString();
  expectBuildUpOn(page, answered0);
  EXPECT_TRUE(images(pdf).isEmpty()) << images(pdf).join('\n').toStdString();

  // The sheet as it was: its fields, choices and drawn lines, no result, nothing printed.
  EXPECT_EQ(form().design(), before);
  EXPECT_EQ(form().drawnLines(), drawnBefore);
  EXPECT_FALSE(form().lastWindings().has_value());
  EXPECT_FALSE(form().lastError().has_value());
  EXPECT_TRUE(form().printedDataLines().isEmpty());
  EXPECT_FALSE(form().dataLineDocumentOpen());
  EXPECT_FALSE(QFile::exists(dir.filePath("lines.pdf")));
}

TEST_P(BuildUpPageTest, ASheetThatStopsBeforeTheFillFactorsHasNoBuildUpPage) {
  form().setFieldText(Field::cboEI, QStringLiteral("abc"));
  const QString pdf = dir.filePath("stopped.pdf");
  ASSERT_EQ(writeSheetPdf(form(), {}, pdf), QString());
  EXPECT_EQ(pages(pdf), 1);
  EXPECT_FALSE(pageText(pdf, 1).contains(heading()));
  EXPECT_EQ(form().fieldText(Field::cboEI), QStringLiteral("abc"));
  EXPECT_FALSE(form().lastError().has_value()) << "the copy's stop is not the sheet's";
}

// The process's peak resident size so far, in MB.
double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Turn counts far beyond what paper or a screen can show: layers finer than a dot are drawn as
// bands, so the page and the window's picture cost what can be seen, not the turns.
class HugeTurnsTest : public testing::MainWindowFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(HugeTurnsTest, ThePageAndTheWindowDrawWhatCanBeSeenNotEveryLayer) {
  openWindow();
  rememberLayerSettings({0.3, 0.02, 0.05});
  ASSERT_TRUE(window->openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/default_calculated.eisheet")));
  form().setFieldText(Field::txtW1, QString::fromLatin1(GetParam()));
  form().cmdcaculate_Click();
  ASSERT_TRUE(form().lastWindings().has_value());
  const LayerBuild build = layOut(*form().lastWindings(), rememberedLayerSettings());
  ASSERT_GE(*build.areas[0].windings[0].layers, 1e6) << "more layers than any page has dots";
  const double peakBefore = peakMegabytes();

  // The drawing's commands, recorded as Qt's own picture of them, as the window draws them.
  QPicture recorded;
  {
    QPainter painter(&recorded);
    paintBuildUp(painter, QRectF(0, 0, 800, 600), build, sheetPalette());
  }
  EXPECT_LT(recorded.size(), 64 * 1024) << "bytes of drawing commands";

  const QString pdf = dir.filePath("huge.pdf");
  ASSERT_EQ(writeSheetPdf(form(), {}, pdf), QString());
  EXPECT_EQ(pages(pdf), 2);
  EXPECT_LT(QFileInfo(pdf).size(), 1024 * 1024);
  EXPECT_TRUE(pageText(pdf, 2).contains(squeezed(windingLabel(build.areas[0].windings[0]))));

  // 绕组排布 open on the same sheet paints and closes.
  window->findChild<QAction*>(QStringLiteral("actionBuildUp"))->trigger();
  auto* dialog = window->findChild<BuildUpDialog*>(QStringLiteral("buildUp"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  ASSERT_TRUE(dialog->view().build().has_value());
  EXPECT_FALSE(dialog->view().grab().isNull());
  EXPECT_TRUE(dialog->close());

  EXPECT_LT(peakMegabytes() - peakBefore, 100) << "MB more at the peak";
}

INSTANTIATE_TEST_SUITE_P(Turns, HugeTurnsTest, ::testing::Values("1e9", "1e12"),
                         [](const auto& info) { return std::string(info.param[2] == '9' ? "OneE9" : "OneE12"); });

INSTANTIATE_TEST_SUITE_P(BothLanguages, BuildUpPageTest, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace eisheet
