// The dialog 选铁心 after its limits change: each chart marks by its own limit (meeting, missing
// this limit, missing only another), the meeting marks drawn on top, a note counts the candidates
// above the axis, every series in a colour of its own; the selection follows the new best unless
// the user chose a row, and the line above the buttons follows the selection.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <memory>

#include "adviser_dialog_fixture.h"
#include "window/adviser_dialog/adviser_dialog.h"
#include "window/adviser_dialog/adviser_model.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_window/form1.h"

namespace eisheet {
namespace {

// Drives the open adviser dialog through its limit boxes and reads the outcome back from widgets
// found by object name. The helpers turn names into chart series, drawing positions, the selected
// candidate and its printed name, so a test can set what the widgets show against what the model
// holds. Each test reads right after setValue or a click, with no wait, so the dialog must have
// marked and selected anew by the time those calls return. Limits set in one step stay in force
// for the steps after it.
class AdviserMarksTest : public testing::AdviserDialogFixture {
 protected:
  void TearDown() override {
    if (dialog) dialog->reject();
    AdviserDialogFixture::TearDown();
  }
  // Null when no series bears the name or the match is not an QXYSeries; the view itself must
  // exist, as it is dereferenced unchecked.
  QXYSeries* series(const char* view, const char* name) const {
    for (QAbstractSeries* s : dialog->findChild<QChartView*>(view)->chart()->series())
      if (s->objectName() == name) return qobject_cast<QXYSeries*>(s);
    return nullptr;
  }
  // The place in the chart's series list stands for the drawing order: a later series is painted
  // over an earlier one. A name not found gives -1.
  int seriesIndex(const char* view, const char* name) const {
    return static_cast<int>(dialog->findChild<QChartView*>(view)->chart()->series().indexOf(series(view, name)));
  }
  CoreCandidate selected() const {
    // The table's rows are the sort model's, so the index is mapped to the source before the model
    // is asked. The count is an EXPECT because ASSERT needs a void function; value(0) keeps an
    // empty list from being read out of range.
    const QModelIndexList rows = dialog->table()->selectionModel()->selectedRows();
    EXPECT_EQ(rows.size(), 1);
    return dialog->model()->row(dialog->sortModel()->mapToSource(rows.value(0)).row()).candidate;
  }
  QString status() const { return dialog->findChild<QLabel*>("status")->text(); }
  // Size "41" and stack "20" give "EI-41 × 20 mm", the wording looked for in the labels.
  static QString named(const CoreCandidate& c) {
    return QStringLiteral("EI-%1 × %2 mm").arg(QString::fromStdString(c.size), QString::fromStdString(c.stack));
  }
};

TEST_F(AdviserMarksTest, EachChartMarksByItsOwnLimitWithTheMeetingOnTop) {
  dialog->findChild<QDoubleSpinBox*>("maxRegulation")->setValue(2);
  struct Case {
    const char* view;
    double limit;
  };
  // This test sets the regulation limit alone; 50 is the rise limit the dialog already holds.
  for (const Case& c : {Case{"candidateChart", 2}, Case{"riseChart", 50}}) {
    SCOPED_TRACE(c.view);
    QXYSeries* meeting = series(c.view, "meeting");
    QXYSeries* missing = series(c.view, "missing");
    QXYSeries* other = series(c.view, "missingOther");
    ASSERT_TRUE(meeting && missing && other);
    EXPECT_GT(meeting->count(), 0);
    EXPECT_GT(missing->count() + other->count(), 0);
    // With limits 2 and 50, a core of regulation 3 and rise 40 is in "missing" on the first chart
    // and in "missingOther" on the second. A value equal to the limit counts as within it.
    for (const QPointF& p : missing->points()) EXPECT_GT(p.y(), c.limit) << "red only beyond its own limit";
    for (const QPointF& p : other->points()) EXPECT_LE(p.y(), c.limit) << "within this limit, another one missed";
    for (const QPointF& p : meeting->points()) EXPECT_LE(p.y(), c.limit);
    EXPECT_GT(seriesIndex(c.view, "meeting"), seriesIndex(c.view, "missing")) << "meets drawn above misses";
    EXPECT_GT(seriesIndex(c.view, "meeting"), seriesIndex(c.view, "missingOther"));
  }
  // Within 2 %, only the heaviest cores meet: the rise chart's red marks would have hidden them.
  EXPECT_GT(series("riseChart", "missingOther")->count(), 0);
  EXPECT_GT(seriesIndex("candidateChart", "meeting"), seriesIndex("candidateChart", "front"));

  // Every series a colour of its own.
  QSet<QRgb> colours;
  int drawn = 0;
  for (QAbstractSeries* s : dialog->findChild<QChartView*>("candidateChart")->chart()->series()) {
    auto* xy = qobject_cast<QXYSeries*>(s);
    // A scatter series is filled with its brush, which color() gives; a line shows its pen.
    colours.insert(qobject_cast<QScatterSeries*>(s) ? xy->color().rgb() : xy->pen().color().rgb());
    ++drawn;
  }
  EXPECT_EQ(colours.size(), drawn);
}

TEST_F(AdviserMarksTest, ANoteCountsTheCandidatesAboveTheAxis) {
  for (const char* view : {"candidateChart", "riseChart"}) {
    SCOPED_TRACE(view);
    const auto* axis = qobject_cast<QValueAxis*>(
        dialog->findChild<QChartView*>(view)->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    int above = 0;
    // The three mark series together hold the points to count; each comparison adds 0 or 1, and a
    // point exactly at the axis top is not above it.
    for (const char* name : {"meeting", "missing", "missingOther"})
      for (const QPointF& p : series(view, name)->points()) above += p.y() > axis->max();
    // The string_view makes this compare characters, not pointers.
    auto* note = dialog->findChild<QLabel*>(view == std::string_view("riseChart") ? "riseNote" : "regulationNote");
    ASSERT_NE(note, nullptr);
    ASSERT_GT(above, 0) << "the 12 V 2 A load burns the lightest cores";
    EXPECT_FALSE(note->isHidden());
    EXPECT_TRUE(note->text().contains(QString::number(above))) << note->text().toStdString();
  }
}

TEST_F(AdviserMarksTest, TheSelectionFollowsTheNewBestUnlessTheUserChose) {
  const CoreCandidate strictBest = dialog->model()->row(dialog->model()->bestRow()).candidate;
  EXPECT_EQ(named(selected()), named(strictBest));
  dialog->findChild<QDoubleSpinBox*>("maxRegulation")->setValue(40);
  dialog->findChild<QDoubleSpinBox*>("maxRise")->setValue(200);
  // A negative row means no best, and row() below needs a real one.
  ASSERT_GE(dialog->model()->bestRow(), 0);
  const CoreCandidate looseBest = dialog->model()->row(dialog->model()->bestRow()).candidate;
  // Were both bests the same core, a selection that never moved would pass too.
  ASSERT_NE(named(looseBest), named(strictBest));
  EXPECT_EQ(named(selected()), named(looseBest)) << "the new best, as the line above the table says";
  EXPECT_TRUE(status().contains(named(looseBest))) << status().toStdString();
  EXPECT_TRUE(dialog->findChild<QLabel*>("verdict")->text().contains(named(looseBest)));

  // The user's own choice is kept through a change of limits, and the line follows it.
  QTableView* table = dialog->table();
  const QModelIndex fifth = table->model()->index(4, 0);
  // A real click on the viewport, whose coordinates visualRect uses, makes this the user's choice;
  // index 4 counts in the table's sorted order.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(fifth).center());
  const CoreCandidate chosen = selected();
  ASSERT_NE(named(chosen), named(looseBest));
  dialog->findChild<QDoubleSpinBox*>("maxRegulation")->setValue(15);
  EXPECT_EQ(named(selected()), named(chosen));
  EXPECT_TRUE(status().contains(named(chosen))) << status().toStdString();
}

}  // namespace
}  // namespace eisheet
