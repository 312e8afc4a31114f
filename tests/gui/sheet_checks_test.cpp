// The line beside the menus that judges the sheet after every Calculate: the figures of the
// adviser's judgement, the limits missed in the warning colour, the link to the adviser, and
// the line in English.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include "window/adviser_dialog/adviser_dialog.h"
#include "main_window_fixture.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_checks/sheet_checks_line.h"

namespace eisheet {
namespace {

class SheetChecksTest : public testing::MainWindowFixture {
 protected:
  SheetChecksLine* line() { return window->findChild<SheetChecksLine*>(QStringLiteral("sheetChecks")); }
  void calculateBurningDesign() {
    // EI-35 × 15 at 12 V 2 A: it fits, but its load voltage is −6.82 V.
    form().setFieldText(Field::cboEI, "35");
    form().setFieldText(Field::txtH, "15");
    form().setFieldText(Field::cboU02, "12");
    form().setFieldText(Field::txtI2, "2");
    form().cmdclear_Click();  // the wires and turns of an earlier run chosen afresh
    form().cmdcaculate_Click();
  }
};

TEST_F(SheetChecksTest, EveryCalculateIsJudged) {
  openWindow();
  ASSERT_NE(line(), nullptr);
  EXPECT_EQ(window->menuBar()->cornerWidget(Qt::TopRightCorner), line());
  EXPECT_TRUE(line()->text().isEmpty()) << "nothing calculated yet";
  // The sheet as it opens: regulation 26.33 % over the limit, rise 14.9 K under it.
  form().cmdcaculate_Click();
  const QString red = QStringLiteral("<span style=\"color:#c00000\">");
  EXPECT_TRUE(line()->text().contains(red + "调整率 26.33 %</span>")) << line()->text().toStdString();
  EXPECT_TRUE(line()->text().contains("温升约 14.9 K &middot;")) << line()->text().toStdString();
  EXPECT_FALSE(line()->text().contains("负载电压")) << line()->text().toStdString();

  calculateBurningDesign();
  ASSERT_EQ(form().drawnLines(), QStringList{"能绕下"});
  const QString text = line()->text();
  EXPECT_TRUE(text.contains(red + "调整率 156.83 %</span>")) << text.toStdString();
  EXPECT_TRUE(text.contains(red + "温升约 216.3 K</span>")) << text.toStdString();
  EXPECT_TRUE(text.contains("效率 48 %")) << text.toStdString();
  EXPECT_FALSE(text.contains(red + "效率")) << "efficiency has no limit";
  EXPECT_TRUE(text.contains(red + "负载电压低于零</span>")) << text.toStdString();
  EXPECT_TRUE(text.contains("<a href=\"adviser\">选铁心…</a>")) << text.toStdString();

  // Relaxed limits judge the next Calculate: nothing missed but the load voltage.
  storeAdviserLimits({200, 300});
  calculateBurningDesign();
  EXPECT_FALSE(line()->text().contains(red + "调整率")) << line()->text().toStdString();
  EXPECT_FALSE(line()->text().contains(red + "温升")) << line()->text().toStdString();
  storeAdviserLimits({});

  form().cmdclear_Click();
  EXPECT_TRUE(line()->text().isEmpty()) << "Clear takes the result away";
}

TEST_F(SheetChecksTest, TheLinkOpensTheAdviser) {
  openWindow();
  calculateBurningDesign();
  emit line()->linkActivated(QStringLiteral("adviser"));
  auto* dialog = form().findChild<AdviserDialog*>(QStringLiteral("coreAdviser"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->ready(); }, 10000));
  dialog->reject();
}

TEST_F(SheetChecksTest, TheLineInEnglish) {
  openWindow();
  window->chooseLanguage(Language::English);
  calculateBurningDesign();
  const QString text = line()->text();
  EXPECT_TRUE(text.contains("regulation 156.83 %")) << text.toStdString();
  EXPECT_TRUE(text.contains("rise ≈ 216.3 K")) << text.toStdString();
  EXPECT_TRUE(text.contains("efficiency 48 %")) << text.toStdString();
  EXPECT_TRUE(text.contains("load voltage below zero")) << text.toStdString();
  EXPECT_TRUE(text.contains("Choose a core…")) << text.toStdString();
  window->chooseLanguage(Language::Chinese);
  EXPECT_TRUE(QTest::qWaitFor([this] { return line()->text().contains("调整率 156.83 %"); }, 2000))
      << "the line follows the language";
}

TEST_F(SheetChecksTest, AnIronLossOfZeroIsMissingAndTheDefaultGradeSaysHowMuch) {
  openWindow();
  const QString red = QStringLiteral("<span style=\"color:#c00000\">");
  form().cmdcaculate_Click();  // the opening sheet: txtPc 0 at 1.9 T on EI-28 × 11.5
  EXPECT_TRUE(line()->text().contains(red + "铁损为 0 W；按 M800-50A 约 0.40 W</span>")) << line()->text().toStdString();
  window->chooseLanguage(Language::English);
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return line()->text().contains("iron loss 0 W; M800-50A gives about 0.40 W"); }, 2000))
      << line()->text().toStdString();
  // A measured iron loss is not missing; at 1.5 T the default grade would give less.
  form().setFieldText(Field::txtPc, "0.3");
  form().cmdcaculate_Click();
  EXPECT_FALSE(line()->text().contains("iron loss")) << line()->text().toStdString();
  form().setFieldText(Field::txtPc, "0");
  form().setFieldText(Field::txtB, "1.5");
  form().cmdclear_Click();
  form().cmdcaculate_Click();
  EXPECT_TRUE(line()->text().contains("iron loss 0 W; M800-50A gives about 0.27 W")) << line()->text().toStdString();
}

}  // namespace
}  // namespace eisheet
