// The dialog 选铁心 with the no-load values from a steel grade: every core designed from the steel
// (its flux density and wire shown), the loss chart, the sheet that 应用 leaves showing the row,
// and a sweep that can be cancelled.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <memory>

#include "core/adviser/steel_adviser.h"
#include "adviser_dialog_fixture.h"
#include "window/adviser_dialog/adviser_dialog.h"
#include "window/adviser_dialog/adviser_model.h"
#include "core/calc/numbers.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_window/form1.h"

namespace eisheet {
namespace {

// Runs the adviser's steel sweep through the dialog and checks its rows, what applying one writes
// to the sheet, and an early stop. A sweep goes on after chooseSteel returns, so the tests wait
// for ready() before they read the model. Expected values come from a direct call of the core's
// steel adviser or from the row being applied, and cells and fields are compared as text.
class AdviserSteelTest : public testing::AdviserDialogFixture {
 protected:
  // qWaitFor keeps the event loop turning for up to 60000 ms while the sweep finishes. A failed
  // ASSERT returns from this helper alone, not from the calling test.
  void fromSteel(const char* grade) {
    dialog->chooseSteel(std::string(grade));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->ready(); }, 60000));
  }
};

TEST_F(AdviserSteelTest, EveryCoreDesignedFromTheSteelWithItsFluxAndCurrentDensity) {
  auto* source = dialog->findChild<QComboBox*>("noLoadSource");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->currentIndex(), 0) << "scaled, as before, unless chosen";
  EXPECT_EQ(source->itemText(1), "按钢号 M800-50A");
  fromSteel("M800-50A");
  // Held through the switch back to scaled values below, so the dialog must refill this same
  // model, not replace it.
  const AdviserModel& model = *dialog->model();
  ASSERT_TRUE(model.fromSteel());
  EXPECT_EQ(model.columnCount(), AdviserModel::SteelColumnCount);
  EXPECT_EQ(AdviserModel::columnKey(AdviserModel::SteelB), "B");
  EXPECT_EQ(AdviserModel::columnKey(AdviserModel::SteelJ), "J");

  SteelAdviserSettings settings;
  settings.grade = findSteelGrade("M800-50A");
  const auto expected = adviseCoreFromSteel(sheet(), std::nullopt, settings, {});
  // Fatal on a mismatch, since the loop indexes expected by the model's row numbers.
  ASSERT_EQ(model.rowCount(), static_cast<int>(expected.size()));
  // Read with the same r as the source model, unmapped, so the comparison holds only while the
  // table shows the rows in the model's order.
  const QAbstractItemModel* view = dialog->table()->model();
  for (int r = 0; r < model.rowCount(); ++r) {
    const SteelCandidateRow& row = expected[static_cast<std::size_t>(r)];
    EXPECT_EQ(model.row(r).candidate.size, row.row.candidate.size) << r;
    EXPECT_EQ(model.row(r).candidate.stack, row.row.candidate.stack) << r;
    EXPECT_EQ(view->data(view->index(r, AdviserModel::SteelB)).toString().toStdString(), numberText(row.steel.B)) << r;
    // J is optional: a row without one must show an empty cell.
    EXPECT_EQ(view->data(view->index(r, AdviserModel::SteelJ)).toString().toStdString(),
              row.steel.J ? numberText(*row.steel.J) : "")
        << r;
    EXPECT_EQ(view->data(view->index(r, AdviserModel::Pc)).toString().toStdString(), row.row.txtPc) << r;
  }
  // The judged columns and B and J in view after the size and the stack.
  EXPECT_EQ(dialog->table()->horizontalHeader()->visualIndex(AdviserModel::SteelB), 2);
  // visualIndex is the place on screen from 0, apart from the model's column number: size 0, stack
  // 1, B 2, J 3.
  EXPECT_EQ(dialog->table()->horizontalHeader()->visualIndex(AdviserModel::SteelJ), 3);
  // The third chart: the total loss against the weight.
  auto* loss = dialog->findChild<QChartView*>("lossChart");
  ASSERT_NE(loss, nullptr);
  int points = 0;
  // Every series of this chart must be a QXYSeries, as the cast is dereferenced unchecked.
  for (QAbstractSeries* s : loss->chart()->series()) points += static_cast<int>(qobject_cast<QXYSeries*>(s)->count());
  EXPECT_GT(points, 0);
  EXPECT_TRUE(dialog->findChild<QLabel*>("status")->text().contains("按钢号 M800-50A"));

  // Back to the scaled values: today's rows and columns.
  dialog->chooseSteel(std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->ready(); }, 10000));
  EXPECT_FALSE(model.fromSteel());
  EXPECT_EQ(model.columnCount(), AdviserModel::ColumnCount);
  dialog->reject();
}

TEST_F(AdviserSteelTest, ApplyingARowFromTheSteelShowsItsRowOnTheSheet) {
  fromSteel("M800-50A");
  ASSERT_GE(dialog->model()->bestRow(), 0) << "12 V 2 A has a core within 15 % and 50 K from the steel";
  // Row and design are copied out before applying, so the checks afterwards need nothing from the
  // dialog.
  const CandidateRow row = dialog->model()->row(dialog->model()->bestRow());
  const SteelDesign design = dialog->model()->design(dialog->model()->bestRow());
  ASSERT_TRUE(design.J.has_value());
  // An empty text would match a field that was never filled.
  ASSERT_FALSE(design.txtT.empty());
  // No row is clicked here, so this relies on the best row being the selected one once the sweep
  // ends.
  dialog->applySelected();
  EXPECT_EQ(form->fieldText(Field::cboEI).toStdString(), row.candidate.size);
  EXPECT_EQ(form->fieldText(Field::txtH).toStdString(), row.candidate.stack);
  EXPECT_EQ(form->fieldText(Field::txtPc).toStdString(), row.txtPc);
  EXPECT_EQ(form->fieldText(Field::txtI7).toStdString(), row.txtI7);
  EXPECT_EQ(form->fieldText(Field::txtT).toStdString(), design.txtT);
  // results runs parallel to kAdviceFields: entry i is the text of field i.
  for (std::size_t i = 0; i < kAdviceFields.size(); ++i)
    EXPECT_EQ(form->fieldText(kAdviceFields[i]).toStdString(), row.results[i]) << fieldName(kAdviceFields[i]);
  EXPECT_FALSE(form->lastError().has_value());
}

TEST_F(AdviserSteelTest, TheSweepCanBeCancelled) {
  // Not fromSteel, which would wait until the sweep was over and leave nothing to cancel.
  dialog->chooseSteel(std::string("M270-50A"));
  ASSERT_TRUE(dialog->sweeping());
  dialog->cancelSweep();
  // The cancel is a request: the model is read only once the dialog reports ready again.
  ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->ready(); }, 60000));
  EXPECT_LT(dialog->model()->rowCount(), 154) << "the rows done before the cancel";
  EXPECT_TRUE(dialog->findChild<QLabel*>("verdict")->text().contains("已取消")) << dialog->findChild<QLabel*>("verdict")->text().toStdString();
  EXPECT_TRUE(dialog->findChild<QPushButton*>("cancelSweep")->isHidden());
  dialog->reject();
}

}  // namespace
}  // namespace eisheet
