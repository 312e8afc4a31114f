// The steel grades in the window: 按钢号估算空载值 shows the model's figures for the last Calculate
// and writes its two texts into the sheet; 钢号表 lists the built-in grades read-only and the
// designer's own, imports, exports and deletes them, saves on OK; a steels file that cannot be
// read is left as it is.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <memory>

#include "dialog_script.h"
#include "locale/sheet_language.h"
#include "window/estimate_dialog/estimate_dialog.h"
#include "window/estimate_dialog/estimate_settings.h"
#include "main_window_fixture.h"
#include "core/steel/sheet_estimate.h"
#include "core/steel/steels_file.h"
#include "window/steel_dialog/steel_charts.h"
#include "window/steel_dialog/steel_grades_dialog.h"

namespace eisheet {
namespace {

// Each test gets a shown Form1 whose print targets lie in a temporary folder. The estimate choice
// is stored outside the dialog, so it is set to the default grade with default model settings
// before and after each test; otherwise the M270-50A and 1.5 chosen in one test would be the
// starting point of the next.
class SteelEstimateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    storeEstimateChoice({std::string(kDefaultSteelGrade), {}});
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override { storeEstimateChoice({std::string(kDefaultSteelGrade), {}}); }
  // Declared before the form, so it is destroyed after it: the folder outlives the form whose
  // print targets point into it.
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

TEST_F(SteelEstimateTest, ShowsTheModelForTheLastCalculateAndWritesItsTexts) {
  EstimateDialog dialog(*form, {});
  EXPECT_FALSE(dialog.estimate().has_value()) << "no Calculate yet";
  EXPECT_FALSE(dialog.findChild<QPushButton*>("write")->isEnabled());
  EXPECT_FALSE(dialog.reason().isEmpty());

  // Nothing is called on the dialog here; it has to notice the form's Calculate by itself.
  form->cmdcaculate_Click();  // the dialog follows every Calculate
  ASSERT_TRUE(dialog.estimate().has_value()) << dialog.reason().toStdString();
  // The expectation comes from calling the model directly with the form's own sheet, figures and
  // error. The test therefore checks that the dialog passes on the right inputs and shows the
  // results, not the physics of the model.
  const auto expected = estimateSheet(form->sheet(), &form->lastFigures(), form->lastError(),
                                      *findSteelGrade("M800-50A"));
  ASSERT_TRUE(std::holds_alternative<SteelEstimate>(expected));
  const SteelEstimate& e = std::get<SteelEstimate>(expected);
  EXPECT_EQ(dialog.estimate()->txtPc, e.txtPc);
  EXPECT_EQ(dialog.estimate()->txtI7, e.txtI7);
  EXPECT_EQ(dialog.findChild<QLabel*>("Pfe")->text(), QString::number(e.Pfe, 'g', 4));
  // The label shows I0 times 1000 to four significant digits: an I0 of 0.0412 would read 41.2.
  EXPECT_EQ(dialog.findChild<QLabel*>("I0")->text(), QString::number(e.I0 * 1000, 'g', 4));

  // Another grade and a building factor: another estimate, both remembered.
  dialog.findChild<QComboBox*>("steel")->setCurrentText("M270-50A");
  // 1.5 is exact in binary, so the stored factor can be compared below with plain equality.
  dialog.findChild<QDoubleSpinBox*>("buildingFactor")->setValue(1.5);
  SteelModelSettings settings;
  settings.buildingFactor = 1.5;
  const auto other = estimateSheet(form->sheet(), &form->lastFigures(), form->lastError(),
                                   *findSteelGrade("M270-50A"), settings);
  ASSERT_TRUE(std::holds_alternative<SteelEstimate>(other));
  // No Calculate ran since the grade and the factor changed: changing either control must renew
  // the estimate from the same last figures.
  EXPECT_EQ(dialog.estimate()->txtPc, std::get<SteelEstimate>(other).txtPc);
  EXPECT_NE(dialog.estimate()->txtPc, e.txtPc);
  EXPECT_EQ(storedEstimateChoice().steel, "M270-50A");
  EXPECT_EQ(storedEstimateChoice().model.buildingFactor, 1.5);

  // 写入: the two texts into the sheet, and the sheet's own Calculate uses them.
  const std::string pc = dialog.estimate()->txtPc, i7 = dialog.estimate()->txtI7;
  // The texts were copied before this click because writing them runs a Calculate, and the dialog
  // follows that with a new estimate of its own.
  QTest::mouseClick(dialog.findChild<QPushButton*>("write"), Qt::LeftButton);
  EXPECT_EQ(form->fieldText(Field::txtPc).toStdString(), pc);
  EXPECT_EQ(form->fieldText(Field::txtI7).toStdString(), i7);
  double used = 0;
  readNumber(pc, used);
  EXPECT_EQ(form->lastFigures().Pc, used) << "the Calculate after 写入 read the new iron loss";
  // The circuit model then takes the steel's magnetizing current, until txtI7 is edited.
  ASSERT_TRUE(form->steelMagnetizingCurrent().has_value());
  EXPECT_GT(*form->steelMagnetizingCurrent(), 0);
  form->setFieldText(Field::txtI7, "40");
  EXPECT_FALSE(form->steelMagnetizingCurrent().has_value());
}

// A copy of a built-in grade, so its loss data is usable, under another name. The density 7700 is
// also the text that the bad-file test searches for in the written JSON; change both together.
SteelGrade ownGrade(const char* name) {
  SteelGrade grade = *findSteelGrade("M800-50A");
  grade.name = name;
  grade.density = 7700;
  return grade;
}

class SteelGradesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Returns the full path. The file is closed when out goes out of scope, so the bytes are on disk
  // before the caller reads them. The open is checked with EXPECT because ASSERT cannot be used in
  // a function that returns a value.
  QString write(const char* name, const std::string& bytes) {
    QFile out(dir.filePath(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return out.fileName();
  }
  QTemporaryDir dir;
};

TEST_F(SteelGradesTest, BuiltInReadOnlyOwnImportedExportedDeletedAndSavedOnOk) {
  // Stays empty until the dialog calls the save callback, which tells "never saved" from "saved an
  // empty list". The callback returns nullopt for success and a text for failure.
  std::optional<std::vector<SteelGrade>> saved;
  SteelGradesDialog dialog({ownGrade("Own-1")}, [&saved](const std::vector<SteelGrade>& grades) -> std::optional<QString> {
    saved = grades;
    return std::nullopt;
  });
  QTableWidget* table = dialog.table();
  // The two built-in grades come first, then the designer's own, so table row 2 is index 0 of
  // userGrades().
  ASSERT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->item(0, 0)->text(), "M800-50A");
  EXPECT_EQ(table->item(1, 0)->text(), "M270-50A");
  EXPECT_EQ(table->item(2, 0)->text(), "Own-1");
  table->selectRow(0);
  EXPECT_FALSE(dialog.findChild<QPushButton*>("delete")->isEnabled()) << "a built-in grade stays";
  auto* loss = dialog.findChild<QChartView*>("lossChart");
  ASSERT_NE(loss, nullptr);
  for (QAbstractSeries* s : loss->chart()->series()) EXPECT_GT(qobject_cast<QXYSeries*>(s)->count(), 10);
  auto* at50 = qobject_cast<QXYSeries*>(loss->chart()->series().value(0));
  auto* at60 = qobject_cast<QXYSeries*>(loss->chart()->series().value(1));
  EXPECT_GT(at60->at(30).y(), at50->at(30).y()) << "more loss at 60 Hz";

  // Imported: a new name joins, the same name replaces.
  SteelGrade changed = ownGrade("Own-1");
  // Differs from the 7700 already in the dialog, so a replaced Own-1 can be told from one left
  // alone.
  changed.density = 7650;
  const SteelGrade second = ownGrade("Own-2");
  ASSERT_TRUE(dialog.importFile(write("in.json", writeSteels(std::vector<SteelGrade>{changed, second}))));
  ASSERT_EQ(dialog.userGrades().size(), 2u);
  // The replaced grade keeps its place and the new one is appended after it.
  EXPECT_EQ(dialog.userGrades()[0], changed);
  EXPECT_EQ(dialog.userGrades()[1], second);

  // A bad file: nothing imported, the line names the grade and the field.
  std::string bad = writeSteels(std::vector<SteelGrade>{ownGrade("Bad")});
  // Only the number changes and the file is still well-formed JSON, so the refusal has to come
  // from checking the density, not from a syntax error.
  bad.replace(bad.find("7700"), 4, "-1");
  EXPECT_FALSE(dialog.importFile(write("bad.json", bad)));
  const QString told = dialog.findChild<QLabel*>("line")->text();
  EXPECT_TRUE(told.contains("Bad") && told.contains("density")) << told.toStdString();
  EXPECT_EQ(dialog.userGrades().size(), 2u);

  // Exported: the file reads back as the designer's grades.
  const QString out = dir.filePath("out.json");
  ASSERT_TRUE(dialog.exportFile(out));
  SteelsOrError back = loadSteels(out.toStdString());
  ASSERT_TRUE(std::holds_alternative<std::vector<SteelGrade>>(back));
  EXPECT_EQ(std::get<std::vector<SteelGrade>>(back), dialog.userGrades());

  // Row 2 is Own-1, the first grade after the built-in ones; only Own-2 may remain.
  table->selectRow(2);
  ASSERT_TRUE(dialog.findChild<QPushButton*>("delete")->isEnabled());
  dialog.deleteSelected();
  ASSERT_EQ(dialog.userGrades().size(), 1u);
  EXPECT_EQ(dialog.userGrades()[0].name, "Own-2");
  dialog.accept();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, dialog.userGrades());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SteelGradesTest, AFailedSaveKeepsTheDialogOpenAndSaysWhy) {
  SteelGradesDialog dialog({}, [](const std::vector<SteelGrade>&) -> std::optional<QString> { return QStringLiteral("disk full"); });
  // Shown first, because the visibility check after accept() would fail for a dialog that was
  // never open.
  dialog.show();
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.findChild<QLabel*>("line")->text(), "disk full");
}

class SteelsFileWindowTest : public testing::MainWindowFixture {};

TEST_F(SteelsFileWindowTest, AFileThatCannotBeReadIsLeftAsItIsUnlessReplaced) {
  openWindow();
  const QString file = dir.filePath("steels.json");
  // The replacement relies on the exact spacing the writer uses. If the pattern were not found,
  // replace would change nothing, the file would load, and the check for empty userSteels() would
  // fail.
  const QByteArray unreadable = QByteArray::fromStdString(writeSteels(std::vector<SteelGrade>{ownGrade("Own-1")}))
                                    .replace("\"version\": 1", "\"version\": 9");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(unreadable);
  }
  {
    // The script must be waiting before the file is read, since the unreadable version brings up a
    // message. The test goes on only once that message is closed.
    testing::DialogScript script({testing::DialogScript::closeMessage()});
    window->useSteelsFile(file);
    ASSERT_TRUE(QTest::qWaitFor([&script] { return script.finished(); }, 5000));
  }
  EXPECT_TRUE(form().userSteels().empty());
  // 钢号表 → OK, the replacement declined: the file as it was, the dialog open and saying so.
  window->openSteelGrades();
  auto* dialog = window->findChild<SteelGradesDialog*>("steelGrades");
  ASSERT_NE(dialog, nullptr);
  int asked = 0;
  QTimer declines;
  declines.setInterval(5);
  // accept() does not return until the question is answered, so the answer has to come from a
  // timer that fires while the box is open. Ticks that find no box, another box or a hidden one do
  // nothing, and asked counts the answers given.
  QObject::connect(&declines, &QTimer::timeout, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->objectName() != "replaceSteelsFile" || !box->isVisible()) return;
    ++asked;
    box->findChild<QPushButton*>("cancel")->click();
  });
  declines.start();
  dialog->show();
  dialog->accept();
  declines.stop();
  // The timer was stopped as soon as accept() returned, so the question must have come up exactly
  // once within that call.
  EXPECT_EQ(asked, 1);
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), unreadable);
  EXPECT_TRUE(dialog->isVisible());
  dialog->reject();
}

// Both dialogs in both languages, for a person to look at (EISHEET_SCREENSHOTS=folder).
TEST_F(SteelEstimateTest, Screenshots) {
  const QString shots = qEnvironmentVariable("EISHEET_SCREENSHOTS");
  if (shots.isEmpty()) GTEST_SKIP() << "EISHEET_SCREENSHOTS names no folder";
  for (Language language : {Language::Chinese, Language::English}) {
    // Installed before the dialogs are built, so their captions are made in this language.
    ASSERT_TRUE(installSheetLanguage(language));
    form->cmdcaculate_Click();
    EstimateDialog estimate(*form, {});
    estimate.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&estimate));
    estimate.grab().save(QStringLiteral("%1/estimate-%2.png").arg(shots, languageCode(language)));
    // An empty save callback is enough, as this dialog is only shown and grabbed, never accepted.
    SteelGradesDialog grades({ownGrade("Own-1")}, {});
    grades.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grades));
    // Runs the event loop a little longer after the window is exposed, so pending layout and
    // painting are done before the grab.
    QTest::qWait(50);
    grades.grab().save(QStringLiteral("%1/steel-grades-%2.png").arg(shots, languageCode(language)));
  }
  removeSheetLanguage();
}

}  // namespace
}  // namespace eisheet
