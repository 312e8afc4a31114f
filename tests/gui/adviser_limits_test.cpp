// The dialog 选铁心 judging by the limits: the spin boxes re-rank the same rows at once and are
// remembered, the line names the limit to relax, values the candidate's runs did not compute
// stay empty, the table exported as CSV reads back, the dialog in English, and on a laptop screen
// of 1366 x 768 at scales 1, 1.5 and 2 (run by ctest with that screen).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <memory>

#include "core/adviser/core_adviser.h"
#include "window/adviser_dialog/adviser_dialog.h"
#include "window/adviser_dialog/adviser_model.h"
#include "file_dialog_script.h"
#include "locale/sheet_language.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_window/form1.h"

namespace eisheet {
namespace {

// Checks the limits from the spin box to the ranking, the verdict, the settings and the next
// opening, then the CSV export, the English texts and the layout on a small screen. Expected
// orders come from adviseCore, run on heavySheet with the limits the spin boxes hold. The stored
// limits and the installed language outlive a single window, so they are reset around the tests;
// otherwise one test would decide the ranking or the texts of the next. Most checks read the
// table's own model, so they see rows as sorted and filtered.
class AdviserLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    storeAdviserLimits({});
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override {
    storeAdviserLimits({});
    removeSheetLanguage();
  }
  AdviserDialog* openReady() {
    form->openCoreAdviser();
    auto* dialog = form->findChild<AdviserDialog*>(QStringLiteral("coreAdviser"));
    EXPECT_NE(dialog, nullptr);
    // When the dialog is not found the failure is already recorded; the check keeps the wait from
    // using a null pointer, and the caller gets the null.
    if (dialog) {
      EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->ready(); }, 10000));
    }
    return dialog;
  }
  // The load: 12 V 2 A, the lightest core that fits would burn.
  void heavyLoad() {
    form->setFieldText(Field::cboU02, "12");
    form->setFieldText(Field::txtI2, "2");
  }
  // Has to hold the same load as heavyLoad types into the window, because the expected orders are
  // computed from this sheet while the dialog sweeps the window's.
  DesignSheet heavySheet() const {
    DesignSheet sheet;
    sheet.setText(Field::cboU02, "12");
    sheet.setText(Field::txtI2, "2");
    return sheet;
  }

  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

// The role chooses between the text shown and the one exported, so both can be checked for one
// cell.
QString cell(const QAbstractItemModel* model, int row, int column, int role = Qt::DisplayRole) {
  return model->data(model->index(row, column), role).toString();
}

// Size and stack together identify a candidate, as in "35/17.28", so comparing these lists
// compares the ranking and leaves the other values out.
std::vector<std::string> order(const AdviserModel& model) {
  std::vector<std::string> out;
  for (const CandidateRow& row : model.rows()) out.push_back(row.candidate.size + "/" + row.candidate.stack);
  return out;
}
std::vector<std::string> order(const std::vector<CandidateRow>& rows) {
  std::vector<std::string> out;
  for (const CandidateRow& row : rows) out.push_back(row.candidate.size + "/" + row.candidate.stack);
  return out;
}

TEST_F(AdviserLimitsTest, ALimitChangedRanksTheSameRowsAtOnceAndIsRemembered) {
  heavyLoad();
  AdviserDialog* dialog = openReady();
  auto* regulation = dialog->findChild<QDoubleSpinBox*>("maxRegulation");
  auto* rise = dialog->findChild<QDoubleSpinBox*>("maxRise");
  ASSERT_TRUE(regulation && rise);
  EXPECT_EQ(regulation->value(), 15);
  EXPECT_EQ(rise->value(), 50);
  // No limits are passed to adviseCore, so it ranks by its defaults, the same 15 and 50 the boxes
  // have just shown.
  EXPECT_EQ(order(*dialog->model()), order(adviseCore(heavySheet(), std::nullopt)));
  const std::string strictFirst = order(*dialog->model()).front();

  // No worker thread, no wait: the rows are ranked again as the value changes.
  regulation->setValue(40);
  // Each change ranks the rows again by itself; after this second one both limits, 40 and 200, are
  // in force.
  rise->setValue(200);
  EXPECT_EQ(order(*dialog->model()), order(adviseCore(heavySheet(), std::nullopt, {40, 200})));
  EXPECT_NE(order(*dialog->model()).front(), strictFirst) << "a lighter core within the looser limits";
  // Stored while the dialog is still open, so remembering does not depend on how it is closed.
  EXPECT_EQ(storedAdviserLimits().maxRegulation, 40);
  EXPECT_EQ(storedAdviserLimits().maxRise, 200);
  const QAbstractItemModel* view = dialog->table()->model();
  EXPECT_TRUE(cell(view, 0, AdviserModel::Size).startsWith("★"));

  // Limits no candidate meets: no best, the line says which limit to relax and to what.
  rise->setValue(3);
  // The regulation limit is still 40 from above, so the lowered rise limit is what leaves no
  // candidate; that is why the verdict speaks of the rise alone.
  EXPECT_EQ(dialog->model()->bestRow(), -1);
  EXPECT_FALSE(cell(view, 0, AdviserModel::Size).startsWith("★"));
  const QString verdict = dialog->findChild<QLabel*>("verdict")->text();
  EXPECT_TRUE(verdict.contains("把温升上限放宽到 3.9 K")) << verdict.toStdString();
  EXPECT_FALSE(verdict.contains("调整率上限放宽")) << "within 40 % some candidate keeps the regulation limit";
  EXPECT_EQ(cell(view, 0, AdviserModel::Meets), "");
  EXPECT_TRUE(cell(view, 0, AdviserModel::Misses).contains("温升"));
  dialog->reject();

  // Opened again: the remembered limits, ranked by them.
  AdviserDialog* again = openReady();
  EXPECT_EQ(again->findChild<QDoubleSpinBox*>("maxRegulation")->value(), 40);
  EXPECT_EQ(again->findChild<QDoubleSpinBox*>("maxRise")->value(), 3);
  // The new sweep is ranked by 40 and 3, the values set last, and not by the defaults or by the
  // looser 200 set in between.
  EXPECT_EQ(order(*again->model()), order(adviseCore(heavySheet(), std::nullopt, {40, 3})));
  again->reject();
}

TEST_F(AdviserLimitsTest, AValueTheCandidatesRunsDidNotComputeIsEmpty) {
  // The sheet's own Calculate leaves a regulation of 156.83 % in txtU21.
  form->setFieldText(Field::cboEI, "35");
  form->setFieldText(Field::txtH, "15");
  heavyLoad();
  form->cmdcaculate_Click();
  // A precondition for the rest: the window holds a regulation of its own. A row that passed on
  // the sheet's text instead of a computed one would show 156.83.
  ASSERT_EQ(form->fieldText(Field::txtU21), "156.83");
  AdviserDialog* dialog = openReady();
  const QAbstractItemModel* view = dialog->table()->model();
  // The offset 6 has to match results[6] below; the check of the column key ties both to txtU21.
  const int u21 = AdviserModel::FirstResult + 6;
  ASSERT_EQ(AdviserModel::columnKey(u21), "txtU21");
  int notFitting = 0;
  for (int r = 0; r < view->rowCount(); ++r) {
    const CandidateRow& row = dialog->model()->row(r);
    if (row.fits) {
      EXPECT_EQ(cell(view, r, u21).toStdString(), row.results[6]) << r;
      continue;
    }
    // Counted so that the test cannot pass on a load where every candidate fits and no cell has to
    // be empty.
    ++notFitting;
    EXPECT_EQ(cell(view, r, u21), "") << r;
    EXPECT_EQ(cell(view, r, AdviserModel::Regulation), "") << r;
    // The exported value is checked besides the shown one, so the old number cannot slip into the
    // file either.
    EXPECT_EQ(cell(view, r, u21, AdviserModel::CsvRole), "") << r;
  }
  EXPECT_GT(notFitting, 0);
  dialog->reject();
}

// RFC 4180 fields of one file: quoted fields may hold commas, quotes and line breaks.
std::vector<std::vector<QString>> readCsv(const QString& text) {
  // Starts with one open row, so that rows.back() is valid from the first character on. For an
  // empty text that row stays empty and is removed at the end.
  std::vector<std::vector<QString>> rows(1);
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote is one character of the field, and the second of the pair is
      // skipped: "a""b" reads as a"b. This has to be tested before the closing quote, or the field
      // would end at the first of the two.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += '"', ++i;
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      // The quote itself is not stored; from here commas and line breaks belong to the field.
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(field), field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // CR followed by LF ends both the field and the row. A new row is opened at once, even after
      // the last line.
      rows.back().push_back(field), field.clear();
      rows.emplace_back();
      ++i;
    } else {
      // A CR or LF on its own is not a row end and is kept as part of the field.
      field += c;
    }
  }
  // Removes the row opened after the final line break. The text has to end with CR LF, since a
  // field still being read at the end is not stored: "1,2" without a line break gives only the 1.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

TEST_F(AdviserLimitsTest, TheTableAsSortedAndFilteredExportsAsCsvThatReadsBack) {
  heavyLoad();
  AdviserDialog* dialog = openReady();
  dialog->findChild<QCheckBox*>("fitsOnly")->setChecked(true);
  dialog->table()->sortByColumn(AdviserModel::Total, Qt::DescendingOrder);
  const QAbstractItemModel* view = dialog->table()->model();
  ASSERT_GT(view->rowCount(), 0);
  // Some rows must be filtered out, or the export could ignore the filter unnoticed.
  ASSERT_LT(view->rowCount(), 154);

  const QString file = dir.filePath("candidates.csv");
  {
    // The script answers the file dialog that the button opens, so it has to exist before the
    // click.
    testing::FileDialogScript script({file});
    QTest::mouseClick(dialog->findChild<QPushButton*>("exportCsv"), Qt::LeftButton);
    ASSERT_EQ(script.seen(), 1);
    EXPECT_EQ(script.suffixes().front(), "csv");
  }
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();
  const QString text = QString::fromUtf8(bytes);
  // Bytes that are not valid UTF-8 are replaced when decoded, so encoding the text again would not
  // give the same bytes.
  EXPECT_EQ(text.toUtf8(), bytes) << "UTF-8";
  const auto rows = readCsv(text);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(view->rowCount() + 1));
  QStringList header(rows[0].begin(), rows[0].end());
  // The file is headed by the column keys, not by the translated headers the table shows.
  EXPECT_EQ(header.join(','), "size,stack,meets,misses,fits,total,regulation,rise,efficiency,loss,TextK1,TextK2,"
                              "txtB,txtW1,txtI1,txtPm,txtU21,txtG11,copper,txtPc,txtI7,scaled,error");
  for (int r = 0; r < view->rowCount(); ++r) {
    const auto& fields = rows[static_cast<std::size_t>(r + 1)];
    // ASSERT, because the loop below indexes all 23 fields.
    ASSERT_EQ(fields.size(), 23u) << r;
    for (int c = 0; c < 23; ++c) EXPECT_EQ(fields[static_cast<std::size_t>(c)], cell(view, r, c, AdviserModel::CsvRole)) << r << ' ' << c;
    EXPECT_EQ(fields[4], "true") << "only those that fit";
    EXPECT_FALSE(fields[0].startsWith("★")) << "no mark of the best row";
    if (r > 0) {
      // rows[0] is the header, so view row r is rows[r + 1] and rows[r] is the one before it: for
      // r = 1 this compares rows[1] with rows[2].
      EXPECT_GE(rows[static_cast<std::size_t>(r)][5].toDouble(), fields[5].toDouble()) << "sorted by total, heaviest first";
    }
  }
  // A file that cannot be written: told, nothing left behind.
  QString why;
  // Called directly, without the file dialog. The directory does not exist, so the export has to
  // fail, give a reason and not create the directory.
  EXPECT_FALSE(dialog->exportCsv(dir.filePath("missing/candidates.csv"), why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_FALSE(QDir(dir.path()).exists("missing"));
  dialog->reject();
}

TEST_F(AdviserLimitsTest, InEnglish) {
  // Installed before the dialog is opened, so the dialog is built with the English texts from the
  // start.
  ASSERT_TRUE(installSheetLanguage(Language::English));
  heavyLoad();
  AdviserDialog* dialog = openReady();
  EXPECT_EQ(dialog->windowTitle(), "Choose a core");
  const QAbstractItemModel* view = dialog->table()->model();
  QStringList headers;
  for (int c = 0; c < view->columnCount(); ++c) headers << view->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(headers.join('|'), "Core EI|Stack (mm)|Meets|Misses|Fit|Total weight (g)|Regulation (%)|Rise (K)|"
                               "Efficiency (%)|Loss (W)|K1|K2|B (T)|N1|I1 (A)|Copper loss Pm (W)|U2%|Core Gc (kg)|"
                               "Copper (g)|Iron loss Pc (W)|No-load current (mA)|Scaled|Stopped");
  EXPECT_EQ(cell(view, 0, AdviserModel::Fits), "Fits");
  EXPECT_TRUE(dialog->findChild<QLabel*>("verdict")->text().startsWith("★ Best: EI-"));
  EXPECT_TRUE(dialog->findChild<QLabel*>("status")->text().startsWith("Apply writes EI-"));
  EXPECT_EQ(dialog->findChild<QPushButton*>("exportCsv")->text(), "Export CSV…");
  auto* chart = dialog->findChild<QChartView*>("candidateChart")->chart();
  EXPECT_EQ(chart->title(), "Candidates that fit: total weight and worst regulation");
  EXPECT_EQ(dialog->findChild<QChartView*>("riseChart")->chart()->title(),
            "Estimated temperature rise (natural cooling, still air)");
  // As in the ranking test, a limit of 3 K is below what the candidates reach, which brings up the
  // wording for relaxing a limit.
  dialog->findChild<QDoubleSpinBox*>("maxRise")->setValue(3);
  EXPECT_TRUE(dialog->findChild<QLabel*>("verdict")->text().contains("relax the rise limit to"));
  EXPECT_TRUE(cell(view, 0, AdviserModel::Misses).endsWith("rise"));

  // Switched while open: the columns widen to the new headers, none is cut.
  removeSheetLanguage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  ASSERT_TRUE(installSheetLanguage(Language::English));
  // The change of language reaches the widgets as a posted event. Delivering it now makes them
  // take the new texts before the columns are measured; without it the old widths would be
  // checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  for (int c = 0; c + 1 < view->columnCount(); ++c)
    EXPECT_GE(dialog->table()->columnWidth(c), dialog->table()->horizontalHeader()->sectionSizeHint(c))
        << headers[c].toStdString();
  dialog->reject();
}

// Run by ctest on a 1366 x 768 screen at scales 1, 1.5 and 2 (see CMakeLists.txt).
TEST_F(AdviserLimitsTest, OnALaptopScreenEverythingIsReachable) {
  // The variable marks the run on the special screen. Elsewhere the test is skipped, as its
  // measurements would say nothing about a small screen.
  if (qEnvironmentVariable("EISHEET_SCREEN_TEST").isEmpty()) GTEST_SKIP() << "needs the 1366 x 768 screen";
  for (Language language : {Language::Chinese, Language::English}) {
    ASSERT_TRUE(installSheetLanguage(language));
    AdviserDialog* dialog = openReady();
    // Gives the event loop time to place the window and lay it out before its geometry is read.
    QTest::qWait(50);
    const QRect available = dialog->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the whole window has to be on the
    // screen and not just its contents.
    EXPECT_TRUE(available.contains(dialog->frameGeometry()))
        << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " " << dialog->frameGeometry().width() << "x"
        << dialog->frameGeometry().height()
        << " on " << available.width() << "x" << available.height();
    // A layout whose minimum is larger than the screen could not be made to fit by resizing.
    EXPECT_LE(dialog->minimumSizeHint().width(), available.width());
    EXPECT_LE(dialog->minimumSizeHint().height(), available.height());
    const QRect inside = dialog->rect();
    for (const char* name : {"exportCsv", "apply", "close", "maxRegulation", "maxRise", "fitsOnly"}) {
      auto* widget = dialog->findChild<QWidget*>(name);
      ASSERT_NE(widget, nullptr) << name;
      EXPECT_TRUE(widget->isVisible()) << name;
      // The widget's position is relative to its parent, which may be nested. mapTo turns it into
      // the dialog's coordinates, the ones that dialog->rect() uses.
      const QRect where(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
      EXPECT_TRUE(inside.contains(where)) << name;
      // A widget narrower than its size hint would cut off its text, and the hint differs between
      // the two languages.
      EXPECT_GE(widget->width(), widget->sizeHint().width()) << name << ": its text whole";
    }
    auto* splitter = dialog->findChild<QSplitter*>("tableAndCharts");
    ASSERT_NE(splitter, nullptr);
    EXPECT_GT(dialog->table()->height(), 60);
    EXPECT_GT(dialog->table()->width(), 150);
    EXPECT_GT(dialog->findChild<QChartView*>("candidateChart")->width(), 100);
    // The judged columns are in view without scrolling: the regulation, and up to scale 1.5 the
    // rise (at 2 the screen is 683 points wide, and the charts keep their half).
    const bool roomy = dialog->devicePixelRatioF() <= 1.5;
    for (int column : {AdviserModel::Size, AdviserModel::Regulation, AdviserModel::Rise}) {
      // 1366 pixels at scale 2 leave 683 points, too few for the rise column beside the charts, so
      // there it may need scrolling.
      if (column == AdviserModel::Rise && !roomy) continue;
      // The column's right edge within the visible part: one that starts at 200 and is 80 wide
      // ends at 280, so the viewport has to be at least 280 wide.
      const int right = dialog->table()->columnViewportPosition(column) + dialog->table()->columnWidth(column);
      EXPECT_LE(right, dialog->table()->viewport()->width()) << AdviserModel::columnKey(column).toStdString();
    }
    // Pictures are written only when a directory is named. The file name carries the language and
    // the scale, so the runs do not overwrite each other's pictures.
    if (const QString shots = qEnvironmentVariable("EISHEET_SCREENSHOTS"); !shots.isEmpty())
      dialog->grab().save(QStringLiteral("%1/adviser-%2-%3.png")
                              .arg(shots, languageCode(language), qEnvironmentVariable("QT_SCALE_FACTOR", "1")));
    dialog->reject();
    // Lets the closed dialog be deleted before the next language; otherwise findChild could return
    // the old dialog instead of the new one.
    QTest::qWait(20);
  }
}

}  // namespace
}  // namespace eisheet
