// The dialog 选铁心 on the real window: its rows ranked by the limits, the fits filter, sorting,
// the charts, applying a candidate (the window then shows the candidate's sheet, measured values
// scaled), closing without change, the limits re-ranking the rows, the CSV export, the dialog in
// English and on a small screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <memory>

#include "core/adviser/core_adviser.h"
#include "core/calc/numbers.h"
#include "core/commands/calculate.h"
#include "core/commands/clear.h"
#include "core/adviser/trade_off_front.h"
#include "dialog_script.h"
#include "file_dialog_script.h"
#include "locale/sheet_language.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "test_platform.h"
#include "window/adviser_dialog/adviser_charts.h"
#include "window/adviser_dialog/adviser_csv.h"
#include "window/adviser_dialog/adviser_dialog.h"
#include "window/adviser_dialog/adviser_model.h"
#include "window/sheet_window/form1.h"

namespace eisheet {
namespace {

using testing::DialogScript;

// Drives the dialog from a real, shown Form1 and compares what its table, charts and labels show
// with values worked out apart from it. The expected rows come from adviseCore on the sheet read
// back from the controls, the expected sheet after applying from handRun, which repeats the
// candidate's steps on a plain DesignSheet. The sheet has to be captured before the dialog applies
// a row, because applying overwrites the controls. The dialog is found by object name among the
// form's children and is deleted on closing, so tests that go on after that hold it in a QPointer.
class AdviserDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    storeAdviserLimits({});  // 15 % and 50 K, whatever an earlier test left
    // Both print targets point into the temporary directory, so a print would leave its file
    // there.
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // Opens the dialog; the sweep is still running when this returns.
  AdviserDialog* open() {
    form->openCoreAdviser();
    auto* dialog = form->findChild<AdviserDialog*>(QStringLiteral("coreAdviser"));
    // EXPECT, because the ASSERT macros return without a value and so cannot stand in a function
    // that returns a pointer.
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  static void waitReady(AdviserDialog* dialog) {
    // Waiting runs the event loop. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->ready(); }, 10000));
  }
  static void waitClosed(QPointer<AdviserDialog>& dialog) {
    // QPointer turns null when the dialog is destroyed, which is what is waited for; a plain
    // pointer would dangle. It is taken by reference so that the caller's own pointer is the one
    // watched.
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isNull(); }, 5000)) << "deleted on close";
  }

  // The sheet as the controls show it.
  DesignSheet controlsSheet() const {
    DesignSheet sheet;
    for (const FieldInfo& info : allFields()) sheet.setText(info.field, form->fieldText(info.field).toStdString());
    // Only checked options are selected, so the others stay as a new DesignSheet has them.
    for (const OptionInfo& info : allOptions())
      if (form->isChecked(info.option)) sheet.select(info.option);
    return sheet;
  }

  QTemporaryDir dir;
  // Declared after dir and therefore destroyed before it: the window is gone by the time the
  // directory is removed.
  std::unique_ptr<Form1> form;
};

// The candidate's steps by hand on `sheet`: size, stack, Clear, 否, three Calculates.
struct HandRun {
  DesignSheet sheet;
  std::vector<std::string> drawn;
};
HandRun handRun(DesignSheet sheet, const std::string& size, const std::string& stack,
                std::optional<std::string> answer = std::nullopt) {
  testing::RecordingPlatform platform;
  sheet.setText(Field::cboEI, size);
  sheet.setText(Field::txtH, stack);
  clearSheet(sheet, platform);
  // Selected after clearSheet, so that clearing cannot undo the choice.
  sheet.select(Option::opt13);
  for (int run = 0; run < 3; ++run) {
    // Each run gets an answer queued for itself, because each Calculate may ask anew; without an
    // answer from the caller a nullopt is queued.
    platform.answers.push_back(answer);
    // calculate returns an error when it stops. The runs then end early and the sheet stays as the
    // stop left it.
    if (calculate(sheet, platform)) break;
  }
  // The parameter is this function's own copy, so it can be moved out and the caller's sheet is
  // untouched.
  return {std::move(sheet), platform.drawn};
}

// The sheet with its txtPc and txtI7 scaled to the candidate's core, as the adviser writes them.
DesignSheet scaledFor(DesignSheet sheet, const std::string& size, const std::string& stack) {
  // Both values are computed before either is written; otherwise the second would be scaled from a
  // sheet already changed. The sheet must still hold its present core here, as that is what the
  // scaling starts from.
  const MeasuredValues measured = scaledMeasurements(sheet, size, stack);
  sheet.setText(Field::txtPc, measured.txtPc);
  sheet.setText(Field::txtI7, measured.txtI7);
  return sheet;
}

// The row counts in the model passed. The table's model drops rows by the fits filter and reorders
// them by sorting, so with it a row is the one seen on screen.
QString cell(const QAbstractItemModel* model, int row, int column) {
  return model->data(model->index(row, column)).toString();
}

double number(const QString& text) {
  double value = 0;
  // A text that is not a number fails the test, but the call still returns, so the caller's
  // comparison runs as well.
  EXPECT_EQ(readNumber(text.toStdString(), value), ReadStatus::Ok) << text.toStdString();
  return value;
}

TEST_F(AdviserDialogTest, ListsEveryCandidateBestFirst) {
  AdviserDialog* dialog = open();
  EXPECT_EQ(dialog->windowTitle(), "选铁心");
  EXPECT_EQ(dialog->model()->rowCount(), 0) << "the sweep runs on a worker thread";
  waitReady(dialog);

  // Worked out a second time from the same controls, with no answer to the section question and
  // with the default limits that SetUp stored.
  const std::vector<CandidateRow> expected = adviseCore(controlsSheet(), std::nullopt);
  const QAbstractItemModel* view = dialog->table()->model();
  ASSERT_EQ(view->rowCount(), 154);
  // One column per key of a row, headed by the quantity and its unit, not by the control.
  ASSERT_EQ(view->columnCount(), 23);
  QStringList keys, headers;
  for (int c = 0; c < view->columnCount(); ++c) {
    keys << AdviserModel::columnKey(c);
    headers << view->headerData(c, Qt::Horizontal).toString();
    // The header shows the quantity; the tooltip carries the key, which ties the column to its
    // name in the CSV header.
    EXPECT_EQ(view->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), keys.back());
  }
  EXPECT_EQ(keys.join(' '), "size stack meets misses fits total regulation rise efficiency loss TextK1 TextK2 txtB "
                            "txtW1 txtI1 txtPm txtU21 txtG11 copper txtPc txtI7 scaled error");
  EXPECT_EQ(headers.join('|'), "铁心 EI|叠厚 (mm)|合格|未达|绕线|总重 (g)|调整率 (%)|温升 (K)|效率 (%)|损耗 (W)|K1|K2|"
                               "B (T)|N1|I1 (A)|铜损 Pm (W)|U2%|铁心重 Gc (kg)|铜重 (g)|铁损 Pc (W)|空载电流 (mA)|"
                               "已折算|停止");
  // Every column as wide as its header and its widest text.
  for (int c = 0; c + 1 < view->columnCount(); ++c)
    EXPECT_GE(dialog->table()->columnWidth(c), dialog->table()->horizontalHeader()->sectionSizeHint(c)) << headers[c].toStdString();
  // Compared position by position, so this checks the ranking as well as the contents.
  for (int r = 0; r < 154; ++r) {
    const CandidateRow& row = expected[static_cast<std::size_t>(r)];
    // Only the end is compared, because the best row's text has the star before the size, as in "★
    // 35".
    EXPECT_TRUE(cell(view, r, AdviserModel::Size).endsWith(QString::fromStdString(row.candidate.size))) << r;
    EXPECT_EQ(cell(view, r, AdviserModel::Stack).toStdString(), row.candidate.stack) << r;
    EXPECT_EQ(cell(view, r, AdviserModel::Total).toStdString(), numberText(row.total)) << r;
    EXPECT_EQ(cell(view, r, AdviserModel::FirstResult).toStdString(), row.results[0]) << r;
    EXPECT_EQ(cell(view, r, AdviserModel::I7).toStdString(), row.txtI7) << r;
    // The empty braces are the default limits, the same that the dialog took from the settings.
    EXPECT_EQ(cell(view, r, AdviserModel::Meets), meetsLimits(row, {}) ? "✓" : "") << r;
  }
  // The best one first, marked and selected: the lightest within 15 % and 50 K.
  EXPECT_EQ(cell(view, 0, AdviserModel::Size), "★ 35");
  EXPECT_EQ(cell(view, 0, AdviserModel::Stack), "17.28");
  EXPECT_TRUE(view->data(view->index(0, AdviserModel::Total), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(cell(view, 1, AdviserModel::Size).startsWith("★"));
  EXPECT_EQ(cell(view, 0, AdviserModel::Fits), "能绕下");
  EXPECT_EQ(dialog->table()->selectionModel()->selectedRows().value(0).row(), 0);
  EXPECT_TRUE(dialog->findChild<QPushButton*>("apply")->isEnabled());
  EXPECT_TRUE(dialog->findChild<QLabel*>("verdict")->text().contains("EI-35 × 17.28 mm"));
  // The lightest that fits misses the regulation limit.
  const int lightest = dialog->model()->rowOf({"28", "11.2"});
  // Row 0 belongs to the best candidate, so this one has to be further down. The model's row is
  // used as a view row in the next checks, which holds only while the table keeps the model's
  // order and shows all rows.
  ASSERT_GT(lightest, 0);
  EXPECT_EQ(cell(view, lightest, AdviserModel::Misses), "调整率");
  EXPECT_EQ(cell(view, lightest, AdviserModel::Regulation), "26.66");

  // The charts: every candidate that fits, weight against worst regulation, meeting and missing
  // apart; the limit; the front; the rise below.
  const auto fitting = std::count_if(expected.begin(), expected.end(), [](auto& r) { return r.fits; });
  const auto meeting = std::count_if(expected.begin(), expected.end(), [](auto& r) { return meetsLimits(r, {}); });
  auto* chartView = dialog->findChild<QChartView*>("candidateChart");
  ASSERT_NE(chartView, nullptr);
  // Finds a series by object name and gives null when there is none. QXYSeries is the common base
  // of the scatter and line series, so one lookup serves the points, the limit and the front.
  auto series = [](QChartView* v, const char* name) {
    for (QAbstractSeries* s : v->chart()->series())
      if (s->objectName() == name) return qobject_cast<QXYSeries*>(s);
    return static_cast<QXYSeries*>(nullptr);
  };
  ASSERT_EQ(chartView->chart()->series().size(), 5);
  ASSERT_NE(series(chartView, "meeting"), nullptr);
  EXPECT_EQ(series(chartView, "meeting")->count(), meeting);
  // The three point series together must hold as many points as there are fitting candidates; one
  // drawn in none of them or in two would change the sum.
  EXPECT_EQ(series(chartView, "meeting")->count() + series(chartView, "missing")->count() +
                series(chartView, "missingOther")->count(),
            fitting);
  // Different shapes keep the two groups apart even where their colours cannot be told from each
  // other.
  EXPECT_NE(qobject_cast<QScatterSeries*>(series(chartView, "meeting"))->markerShape(),
            qobject_cast<QScatterSeries*>(series(chartView, "missing"))->markerShape());
  // The points keep the order of the rows, so the first is the best candidate at its total weight
  // and worst regulation. The dereference needs that row to have a regulation, which it does
  // because it meets the limits.
  EXPECT_EQ(series(chartView, "meeting")->points().front(),
            QPointF(expected.front().total, *worstRegulation(expected.front().judgement)));
  for (const QPointF& p : series(chartView, "limit")->points()) EXPECT_EQ(p.y(), 15);
  const auto front = series(chartView, "front")->points();
  // With fewer than two points the loop below would compare nothing.
  ASSERT_GE(front.size(), 2);
  EXPECT_EQ(front.size(), static_cast<qsizetype>(tradeOffFront(expected).size()));
  // From point to point the weight must grow and the regulation fall. A core that is heavier
  // without being steadier has no place on the front, since the one before it is better in both.
  for (qsizetype i = 1; i < front.size(); ++i) {
    EXPECT_GT(front[i].x(), front[i - 1].x()) << "heavier";
    EXPECT_LT(front[i].y(), front[i - 1].y()) << "and steadier";
  }
  EXPECT_EQ(front.front().x(), 60.15) << "the lightest that fits starts the front";
  auto* riseView = dialog->findChild<QChartView*>("riseChart");
  ASSERT_NE(riseView, nullptr);
  EXPECT_EQ(series(riseView, "meeting")->count() + series(riseView, "missing")->count() +
                series(riseView, "missingOther")->count(),
            fitting);
  for (const QPointF& p : series(riseView, "limit")->points()) EXPECT_EQ(p.y(), 50);
  EXPECT_EQ(chartView->chart()->title(), "能绕下的铁心：总重与最大调整率");
  dialog->reject();
}

TEST_F(AdviserDialogTest, FitsFilterAndNumericSorting) {
  form->setFieldText(Field::cboU02, "24");
  form->setFieldText(Field::txtI2, "1");
  AdviserDialog* dialog = open();
  waitReady(dialog);
  QAbstractItemModel* view = dialog->table()->model();
  const std::vector<CandidateRow> expected = adviseCore(controlsSheet(), std::nullopt);
  const auto fitting = std::count_if(expected.begin(), expected.end(), [](auto& r) { return r.fits; });
  // The load is chosen so that some candidates fit and some do not; if all or none did, the filter
  // would have nothing to show.
  ASSERT_GT(fitting, 0);
  ASSERT_LT(fitting, 154);

  auto* fitsOnly = dialog->findChild<QCheckBox*>("fitsOnly");
  ASSERT_NE(fitsOnly, nullptr);
  EXPECT_EQ(fitsOnly->text(), "只显示能绕下的");
  fitsOnly->setChecked(true);
  ASSERT_EQ(view->rowCount(), fitting);
  for (int r = 0; r < view->rowCount(); ++r) EXPECT_EQ(cell(view, r, AdviserModel::Fits), "能绕下") << r;
  fitsOnly->setChecked(false);
  EXPECT_EQ(view->rowCount(), 154);

  // Numbers sort by value: "133.2" is the largest size, "8" the smallest stack.
  dialog->table()->sortByColumn(AdviserModel::Size, Qt::DescendingOrder);
  // As text, "133.2" would sort below "28", since "1" comes before "2"; descending order by value
  // puts it on top.
  EXPECT_TRUE(cell(view, 0, AdviserModel::Size).endsWith("133.2"));
  EXPECT_TRUE(cell(view, 153, AdviserModel::Size).endsWith("28"));
  dialog->table()->sortByColumn(AdviserModel::Stack, Qt::AscendingOrder);
  EXPECT_EQ(cell(view, 0, AdviserModel::Stack), "8");
  EXPECT_EQ(cell(view, 153, AdviserModel::Stack), "88.8");
  // Every column sorts: numbers by value, ascending, then the texts (empty when not written).
  for (int column = 0; column < view->columnCount(); ++column) {
    const std::string key = view->headerData(column, Qt::Horizontal).toString().toStdString();
    dialog->table()->sortByColumn(column, Qt::AscendingOrder);
    bool inTexts = false;
    double previous = -1e300;
    for (int r = 0; r < view->rowCount(); ++r) {
      // The sort role is read instead of the shown text, because the best row's size is shown with
      // a star and would not read as a number.
      QString text = view->data(view->index(r, column), AdviserModel::SortRole).toString();
      double value = 0;
      if (readNumber(text.toStdString(), value) != ReadStatus::Ok) {
        // Stays set for the rest of the column: 1, 2, empty, empty passes, while 1, empty, 2 fails
        // at the 2.
        inTexts = true;
        continue;
      }
      ASSERT_FALSE(inTexts) << key << ' ' << r << ": a number after a text";
      ASSERT_LE(previous, value) << key << ' ' << r;
      previous = value;
    }
  }
  // Filtered and sorted together.
  fitsOnly->setChecked(true);
  dialog->table()->sortByColumn(AdviserModel::Total, Qt::DescendingOrder);
  EXPECT_EQ(view->rowCount(), fitting);
  EXPECT_GE(number(cell(view, 0, AdviserModel::Total)), number(cell(view, fitting - 1, AdviserModel::Total)));
  dialog->reject();
}

// The two ways of applying the selected row; the same checks run for both.
enum class ApplyBy { Button, DoubleClick };

TEST_F(AdviserDialogTest, ApplyingARowShowsTheCandidatesSheet) {
  for (ApplyBy by : {ApplyBy::Button, ApplyBy::DoubleClick}) {
    SCOPED_TRACE(by == ApplyBy::Button ? "应用" : "double click");
    // Set again on each pass. The first pass leaves its candidate's core and scaled values in the
    // window, so the second starts from a different sheet.
    form->setFieldText(Field::cboU02, "12");
    form->setFieldText(Field::txtI2, "0.5");
    form->check(Option::opt12);  // the print choice stays, and nothing is printed
    const DesignSheet before = controlsSheet();
    QPointer<AdviserDialog> dialog = open();
    waitReady(dialog);
    QTableView* table = dialog->table();
    // Sorting by weight makes the view's rows differ from the model's, so applying by the wrong
    // kind of row number would write another candidate.
    table->sortByColumn(AdviserModel::Total, Qt::DescendingOrder);
    const int row = by == ApplyBy::Button ? 3 : 10;
    // Taken from the shown text, so the row must not be the best one, whose size starts with a
    // star. Both texts are copied now because the table does not outlive the applying.
    const std::string size = cell(table->model(), row, AdviserModel::Size).toStdString();
    const std::string stack = cell(table->model(), row, AdviserModel::Stack).toStdString();
    table->selectRow(row);
    // The status line says what 应用 writes, and that it is scaled.
    const QString status = dialog->findChild<QLabel*>("status")->text();
    EXPECT_TRUE(status.contains(QString::fromStdString("EI-" + size + " × " + stack + " mm"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QString::fromStdString(scaledFor(before, size, stack).text(Field::txtI7)) + " mA"))
        << status.toStdString();
    // The status also names the values the scaling started from, which are those of the sheet
    // before applying.
    EXPECT_TRUE(status.contains(QString::fromStdString("由本铁心的 " + before.text(Field::txtPc) + " W、" +
                                                       before.text(Field::txtI7) + " mA 按铁心重量之比折算")))
        << status.toStdString();
    if (by == ApplyBy::Button) {
      QTest::mouseClick(dialog->findChild<QPushButton*>("apply"), Qt::LeftButton);
    } else {
      // The click needs a position in the viewport, so the middle of the row's stack cell is used.
      const QRect rect = table->visualRect(table->model()->index(row, AdviserModel::Stack));
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());  // a double click's first press
      QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // From here on the dialog and its table are gone; only the copied size and stack may be used.
    waitClosed(dialog);

    // scaledFor comes first, while the sheet still holds the old core; handRun then writes the new
    // size and stack and calculates.
    const HandRun hand = handRun(scaledFor(before, size, stack), size, stack);
    // If scaling left txtI7 the same, the field comparison below could not tell a scaled value
    // from an unscaled one.
    EXPECT_NE(hand.sheet.text(Field::txtI7), before.text(Field::txtI7)) << "scaled to the candidate's core";
    for (const FieldInfo& info : allFields()) {
      if (info.field == Field::txtRO) continue;  // the date, the window's own
      EXPECT_EQ(form->fieldText(info.field).toStdString(), hand.sheet.text(info.field)) << info.name;
    }
    EXPECT_EQ(form->fieldText(Field::cboEI).toStdString(), size);
    EXPECT_EQ(form->fieldText(Field::txtH).toStdString(), stack);
    QStringList drawn;
    for (const std::string& line : hand.drawn) drawn << QString::fromStdString(line);
    EXPECT_EQ(form->drawnLines(), drawn);
    EXPECT_TRUE(form->isChecked(Option::opt12));
    EXPECT_FALSE(form->dataLineDocumentOpen()) << "applying prints nothing";
    EXPECT_FALSE(form->lastError());
  }
  // The public hook does the same.
  const DesignSheet before = controlsSheet();
  // The expected sheet is made without scaledFor: called with only a size and a stack, the hook
  // scales no measured values.
  form->applyCandidate("35", "10.56");
  const HandRun hand = handRun(before, "35", "10.56");
  for (const FieldInfo& info : allFields()) {
    if (info.field == Field::txtRO) continue;
    EXPECT_EQ(form->fieldText(info.field).toStdString(), hand.sheet.text(info.field)) << info.name;
  }
}

TEST_F(AdviserDialogTest, ClosingChangesNothing) {
  form->cmdcaculate_Click();
  form->setFieldText(Field::txtI2, "0.3");  // typed, not yet calculated
  const DesignSheet sheet = form->sheet();
  // The form's sheet and its controls are recorded separately, so a change to just one of them is
  // seen as well.
  const DesignSheet shown = controlsSheet();
  const QStringList drawn = form->drawnLines();
  QPointer<AdviserDialog> dialog = open();
  waitReady(dialog);
  // A row other than the best is selected, so that closing has a choice it must not apply.
  dialog->table()->selectRow(5);
  QTest::mouseClick(dialog->findChild<QPushButton*>("close"), Qt::LeftButton);
  waitClosed(dialog);
  EXPECT_EQ(form->sheet(), sheet);
  EXPECT_EQ(controlsSheet(), shown);
  EXPECT_EQ(form->drawnLines(), drawn);
}

TEST_F(AdviserDialogTest, SectionQuestionIsAskedOnceBeforeTheSweep) {
  form->check(Option::opt9);
  form->setFieldText(Field::cboU02, "24");
  form->setFieldText(Field::txtI2, "1");
  const DesignSheet before = controlsSheet();
  QPointer<AdviserDialog> dialog;
  {
    // "x" does not read as a number and brings the question up again, "1" is accepted: two
    // questions for one opening. The script ends with this block, before the sweep is waited for.
    DialogScript script({DialogScript::answer("x"), DialogScript::answer("1")});
    dialog = open();
    EXPECT_EQ(script.questions().size(), 2) << "asked again after a text that is not a number";
    EXPECT_TRUE(script.finished());
  }
  waitReady(dialog);
  // adviseCore is handed the accepted answer directly, so the expected rows need no dialog.
  const std::vector<CandidateRow> expected = adviseCore(before, "1");
  ASSERT_EQ(dialog->model()->rowCount(), 154);
  for (int r = 0; r < 154; ++r) {
    EXPECT_FALSE(dialog->model()->row(r).error) << r;
    EXPECT_EQ(dialog->model()->row(r).results, expected[static_cast<std::size_t>(r)].results) << r;
  }
  // Applying uses the same answer: no second question.
  DialogScript none({});
  // The table is neither sorted nor filtered here, so view row 2 and model row 2 are the same
  // candidate.
  dialog->table()->selectRow(2);
  // Copied as strings, since the model goes away with the dialog when the row is applied.
  const std::string size = dialog->model()->row(2).candidate.size, stack = dialog->model()->row(2).candidate.stack;
  dialog->applySelected();
  waitClosed(dialog);
  EXPECT_TRUE(none.seen().isEmpty());
  // The hand run queues "1" for each of its three runs, while the window has to reuse the one
  // answer given on opening.
  const HandRun hand = handRun(scaledFor(before, size, stack), size, stack, "1");
  for (Field f : kAdviceFields) EXPECT_EQ(form->fieldText(f).toStdString(), hand.sheet.text(f)) << fieldName(f);
}

TEST_F(AdviserDialogTest, CancelledSectionQuestionStopsTheCandidates) {
  form->check(Option::opt9);
  QPointer<AdviserDialog> dialog;
  {
    DialogScript script({DialogScript::cancel()});
    dialog = open();
  }
  waitReady(dialog);
  ASSERT_EQ(dialog->model()->rowCount(), 154);
  for (int r = 0; r < 154; ++r) {
    // ASSERT, because the next line dereferences the error.
    ASSERT_TRUE(dialog->model()->row(r).error) << r;
    EXPECT_EQ(dialog->model()->row(r).error->kind, ErrorKind::Cancelled);
  }
  // -1 means that no row is best. The missing star and the disabled button below go with it.
  EXPECT_EQ(dialog->model()->bestRow(), -1);
  EXPECT_FALSE(cell(dialog->table()->model(), 0, AdviserModel::Size).startsWith("★"));
  EXPECT_FALSE(dialog->findChild<QPushButton*>("apply")->isEnabled());
  EXPECT_EQ(cell(dialog->table()->model(), 0, AdviserModel::Error), "已取消: the section question was cancelled");
  EXPECT_EQ(cell(dialog->table()->model(), 0, AdviserModel::Misses), "已停止");
  EXPECT_EQ(cell(dialog->table()->model(), 0, AdviserModel::FirstResult), "") << "nothing computed";
  EXPECT_TRUE(dialog->findChild<QLabel*>("verdict")->text().contains("没有能绕下的铁心"));
  dialog->reject();
  waitClosed(dialog);
}

}  // namespace
}  // namespace eisheet
