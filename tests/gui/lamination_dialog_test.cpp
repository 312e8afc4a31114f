// The designer's lamination table in the window: cboEI's list, the dialog 铁心表 (cells that
// refuse what they cannot hold, add, duplicate, delete, CSV, OK), a bad file at the start, and
// designs whose row is missing from the table or differs from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QStyle>
#include <sys/stat.h>
#include <fstream>
#include <functional>

#include "core/design_file/design_file_io.h"
#include "dialog_script.h"
#include "full_disk.h"
#include "window/lamination_dialog/lamination_dialog.h"
#include "window/lamination_dialog/lamination_model.h"
#include "locale/sheet_language.h"
#include "lamination_test_support.h"
#include "main_window_fixture.h"
#include "core/user_tables/core_table_csv.h"
#include "core/user_tables/core_table_json.h"

namespace eisheet {
namespace {

using testing::fixtureRows;
using testing::kLaminations;
using testing::kUserDesign;
using testing::readBytes;
using testing::whenDialogOpens;

// Writes a table file into the fixture's folder, opens a real window on it and then compares the
// dialog's model, the JSON on disk and the sizes listed in cboEI. Opening the table from the
// window blocks until its modal dialog closes, so a test queues its work with whenDialogOpens
// first, and that work has to end in an OK that succeeds or in reject(). The dialog's model lists
// the fourteen built-in sizes before the user's, so the user's first row is model row 14. Edits
// reach the file on OK; a design that is opened can change it without the dialog.
class LaminationWindowTest : public testing::MainWindowFixture {
 protected:
  QString tableFile() const { return dir.filePath(QStringLiteral("data/laminations.json")); }
  void openWith(const std::string& tableBytes) {
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the window reads it. Binary mode keeps the bytes exactly as given, which later
    // comparisons of the file's bytes rely on.
    std::ofstream(tableFile().toStdString(), std::ios::binary) << tableBytes;
    openWindow();
    window->useLaminationsFile(tableFile());
  }
  QStringList sizesListed() { return testing::sizesListed(*window); }
};

TEST_F(LaminationWindowTest, TheSizeListHasTheFourteenThenTheUsersBySizeAndAUserSizeCalculates) {
  std::vector<UserCore> rows = fixtureRows();
  std::swap(rows[0], rows[1]);  // the file's order is not the list's
  openWith(writeCoreTable(rows));
  const QStringList sizes = sizesListed();
  // Fourteen built-in sizes and the two of the fixture.
  ASSERT_EQ(sizes.size(), 16);
  EXPECT_EQ(sizes.first(), QStringLiteral("28"));
  // Index 13 is the last built-in size, so the user's 30 stands after 133.2: the user's sizes are
  // sorted among themselves and not mixed into the built-in ones.
  EXPECT_EQ(sizes.at(13), QStringLiteral("133.2"));
  EXPECT_EQ(sizes.mid(14), (QStringList{QStringLiteral("30"), QStringLiteral("40")}));

  // 30 is not a built-in size, so the calculation can succeed only if the form finds the user's
  // row for it.
  form().setFieldText(Field::cboEI, QStringLiteral("30"));
  form().setFieldText(Field::txtH, QStringLiteral("10"));
  form().setFieldText(Field::txtd10, QStringLiteral("0.08"));
  form().setFieldText(Field::txtd20, QStringLiteral("0.35"));
  form().cmdcaculate_Click();
  EXPECT_FALSE(form().lastError().has_value());
  EXPECT_EQ(form().fieldText(Field::TextK1), QStringLiteral("0.86"));
  EXPECT_EQ(form().fieldText(Field::TextK2), QStringLiteral("0.6"));
  // the design the window saves carries the row
  EXPECT_EQ(form().design().lamination, fixtureRows()[0]);
}

TEST_F(LaminationWindowTest, ABadFileLoadsNoneOfItAndSaysWhyAndTheWindowStillWorks) {
  std::string bytes = writeCoreTable(fixtureRows());
  // find() stops at the first match, which is in EI-30's row, and 18 is the length of the text
  // searched for. The new 25 equals that row's height, so the file is still well-formed JSON and
  // fails on the comparison of the two fields alone.
  bytes.replace(bytes.find("\"windowHeight\": 15"), 18, "\"windowHeight\": 25");
  openWith(bytes);
  QMessageBox* box = nullptr;
  // The box is looked for as a child of the window while qWait keeps the event loop running. The
  // loop ends as soon as it is there, or after 100 waits of 10 ms, about a second.
  for (int i = 0; i < 100 && !box; ++i) {
    QTest::qWait(10);
    box = window->findChild<QMessageBox*>(QStringLiteral("laminationTableError"));
  }
  ASSERT_NE(box, nullptr);
  // Rows in this message are counted from 1 within the file, so EI-30 is row 1 here although the
  // dialog would show it as row 15.
  EXPECT_TRUE(box->text().contains(QStringLiteral("row 1 (size 30): \"windowHeight\" (25) must be less than \"height\" (25)")))
      << box->text().toStdString();
  box->accept();
  // EI-40's row in the same file is valid, yet it is not listed either: one bad row refuses the
  // whole table.
  EXPECT_EQ(sizesListed().size(), 14);
  form().cmdcaculate_Click();
  EXPECT_FALSE(form().lastError().has_value());
}

TEST_F(LaminationWindowTest, AFifoForTheTableOrForACsvIsRefusedWithoutWaitingForIt) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
  // Opening a FIFO for reading normally blocks until something opens it for writing. A plain read
  // of this path would therefore hang the window, and the test with it.
  ASSERT_EQ(::mkfifo(tableFile().toLocal8Bit().constData(), 0644), 0);
  // Created before the window gets the path, so that it covers the load at the start as well as
  // the import further down.
  testing::FifoWatch watch(tableFile().toStdString());
  openWindow();
  window->useLaminationsFile(tableFile());
  QMessageBox* box = nullptr;
  for (int i = 0; i < 100 && !box; ++i) {
    QTest::qWait(10);
    box = window->findChild<QMessageBox*>(QStringLiteral("laminationTableError"));
  }
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("laminations.json\": is not a regular file"))) << box->text().toStdString();
  box->accept();
  EXPECT_EQ(sizesListed().size(), 14);
  // The same FIFO is now given to the CSV import, which reads files by a call of its own and has
  // to refuse it in the same way.
  whenDialogOpens([&](LaminationDialog& dialog) {
    EXPECT_FALSE(dialog.importCsv(tableFile()));
    EXPECT_TRUE(dialog.message().contains(QStringLiteral("is not a regular file"))) << dialog.message().toStdString();
    dialog.reject();
  });
  window->openLaminationTable();
  // Checked last, after both the load and the import have tried the path.
  EXPECT_FALSE(watch.freed()) << "blocked on the FIFO";
}

TEST_F(LaminationWindowTest, TheDialogEditsTheUsersRowsAndSavesThemOnOk) {
  // Just EI-40 is in the file, so the dialog opens with 14 + 1 = 15 rows and EI-40 is model row
  // 14, shown to the user as row 15.
  openWith(writeCoreTable(std::vector<UserCore>{fixtureRows()[1]}));
  QStringList messages;
  whenDialogOpens([&messages](LaminationDialog& dialog) {
    LaminationModel& model = *dialog.model();
    ASSERT_EQ(model.rowCount(), 15);
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);  // built in
    EXPECT_TRUE(model.flags(model.index(14, 2)) & Qt::ItemIsEditable);
    // a copy of EI-28 as the start of a new size
    dialog.table()->setCurrentIndex(model.index(0, 0));
    // Works on the current row, here the built-in EI-28, and puts the copy at the end, at model
    // row 15. The copy belongs to the user, so its cells can be edited.
    dialog.duplicateRow();
    ASSERT_EQ(model.rowCount(), 16);
    const int row = 15;
    // One entry typed into a cell: its column, the text, and whether setData should accept it.
    struct Typed {
      int column;
      const char* text;
      bool taken;
    };
    // In order: a built-in size, a size the user already has, a decimal comma, a negative number,
    // then a valid size and note, and last a text in a number's column.
    for (const Typed& t : {Typed{0, "28", false}, Typed{0, "40", false}, Typed{0, "31,5", false}, Typed{0, "-3", false},
                           Typed{0, "31.5", true}, Typed{1, "自己的 EI-31.5", true}, Typed{2, "abc", false}}) {
      EXPECT_EQ(model.setData(model.index(row, t.column), QString::fromUtf8(t.text)), t.taken) << t.text;
      // Collected after accepted entries too, so that an index into messages is the entry's place
      // in the list above: 0 to 3 are the refused sizes and 6 is "abc".
      messages << dialog.message();
    }
    // a window lower than the copied bobbins: the row's checks refuse it on OK
    EXPECT_TRUE(model.setData(model.index(row, 5), QStringLiteral("10")));
    // The cell took the 10 because it is a valid number by itself. It conflicts with other fields
    // of the row, which are compared on OK, so the dialog must stay open with a message.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    messages << dialog.message();
    EXPECT_TRUE(model.setData(model.index(row, 5), QStringLiteral("17")));
    // This time through the button itself, so its connection to accept() is tested as well.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  window->openLaminationTable();
  // Seven typed entries and the one refused OK.
  ASSERT_EQ(messages.size(), 8);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("28 是内置的规格"))) << messages[0].toStdString();
  EXPECT_TRUE(messages[1].contains(QStringLiteral("规格 40 已在第 15 行"))) << messages[1].toStdString();
  EXPECT_TRUE(messages[2].contains(QStringLiteral("用了小数逗号，请写作 31.5"))) << messages[2].toStdString();
  EXPECT_TRUE(messages[3].contains(QStringLiteral("不是大于 0 的数")));
  EXPECT_TRUE(messages[6].contains(QStringLiteral("第 16 行 (规格 31.5), 高")));
  // Refused cells name the dialog's row, 16, while the checks on OK count the user's rows alone,
  // so the same row is row 2 here. It comes after EI-40 because sorting by size shows only in the
  // saved file. Either bobbin may be the one reported.
  EXPECT_TRUE(messages[7].contains(QStringLiteral("row 2 (size 31.5): \"Sleeve.sectionLength\" (6.2) must not exceed")) ||
              messages[7].contains(QStringLiteral("row 2 (size 31.5): \"SingleSection.sectionLength\" (14.9) must not exceed")))
      << messages[7].toStdString();

  // saved by size, and listed
  const auto saved = std::get<std::vector<UserCore>>(parseCoreTable(readBytes(tableFile())));
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].size, 31.5);
  EXPECT_EQ(saved[0].note, "自己的 EI-31.5");
  EXPECT_EQ(saved[0].height, 25);  // EI-28's
  // The row nobody touched comes back equal in all that UserCore compares, although it moved from
  // first to second place.
  EXPECT_EQ(saved[1], fixtureRows()[1]);
  EXPECT_EQ(sizesListed().mid(14), (QStringList{QStringLiteral("31.5"), QStringLiteral("40")}));
}

TEST_F(LaminationWindowTest, OkOnARowTheTableRefusesPutsTheCursorOnItsField) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*spoil)(std::vector<UserCore>&);
    std::size_t row;    // the designer's row, from 0
    const char* field;  // the column's field
  };
  const Case cases[] = {
      {"a window as high as the lamination", [](std::vector<UserCore>& r) { r[1].windowHeight = r[1].height; }, 1,
       "windowHeight"},
      {"a hole as wide as the tube", [](std::vector<UserCore>& r) {
         r[0].bobbin(BobbinShape::Sleeve).holeWidth = r[0].bobbin(BobbinShape::Sleeve).tubeWidth;
       }, 0, "Sleeve.holeWidth"},
      {"a size twice", [](std::vector<UserCore>& r) { r[1].size = r[0].size; }, 1, "size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UserCore> rows = fixtureRows();
    // The lambdas index rows 0 and 1 without a check, so the fixture must hold exactly the rows
    // they expect.
    ASSERT_EQ(rows.size(), 2u);
    c.spoil(rows);
    bool saved = false;
    // The dialog is built without a window, and its save callback just records that it ran. If the
    // checks stop the OK in time, saved stays false.
    LaminationDialog dialog(rows, [&](const std::vector<UserCore>&) {
      saved = true;
      return std::optional<QString>();
    });
    // The cursor starts on a built-in row, which none of the cases expects, so finding it on the
    // right cell proves that accept() moved it.
    dialog.table()->setCurrentIndex(dialog.model()->index(0, 0));
    dialog.accept();
    EXPECT_FALSE(saved);
    const QModelIndex cursor = dialog.table()->currentIndex();
    // modelRowOf turns a place among the user's rows into a row of the model, past the built-in
    // ones. Of two equal sizes the later row is the one pointed at.
    EXPECT_EQ(cursor.row(), LaminationModel::modelRowOf(c.row));
    EXPECT_EQ(LaminationModel::fieldName(cursor.column()), QString::fromUtf8(c.field));
  }
}

TEST_F(LaminationWindowTest, CsvIsImportedAndExportedAndCancelSavesNothing) {
  openWith(writeCoreTable({}));
  const QString exported = dir.filePath(QStringLiteral("export.csv"));
  whenDialogOpens([&](LaminationDialog& dialog) {
    // A refused import must leave the table as it was; the count of 16 after the next import, 14 +
    // 2, depends on that.
    EXPECT_FALSE(dialog.importCsv(kLaminations + QStringLiteral("/ei30_ei40.json")));  // not CSV
    EXPECT_TRUE(dialog.message().contains(QStringLiteral("unknown column"))) << dialog.message().toStdString();
    EXPECT_TRUE(dialog.importCsv(kLaminations + QStringLiteral("/spreadsheet_export.csv")));
    EXPECT_EQ(dialog.model()->rowCount(), 16);
    // Exported before the deletion below, so the CSV holds both rows although nothing has been
    // saved to the table.
    EXPECT_TRUE(dialog.exportCsv(exported));
    // Model row 15 is the second imported row. Deleting it and then cancelling shows that neither
    // the import nor the deletion reaches the table file.
    dialog.table()->setCurrentIndex(dialog.model()->index(15, 0));
    dialog.deleteRow();
    EXPECT_EQ(dialog.model()->rowCount(), 15);
    dialog.reject();
  });
  window->openLaminationTable();
  std::vector<UserCore> expected = fixtureRows();
  // The one difference from the fixture. The comma and the quotation marks in this note have to be
  // quoted in CSV, so the comparison below also covers the escaping on the way in and out.
  expected[0].note = "Supplier A, EI-30 \"thin\"";
  EXPECT_EQ(readBytes(exported), writeCoreCsv(expected));
  // Still the bytes written at the start, an empty table.
  EXPECT_EQ(readBytes(tableFile()), writeCoreTable({}));
  EXPECT_EQ(sizesListed().size(), 14);
}

TEST_F(LaminationWindowTest, ADesignWhoseSizeIsMissingBringsItsRow) {
  openWith(writeCoreTable({}));
  ASSERT_TRUE(window->openDesign(kUserDesign));
  EXPECT_EQ(sizesListed().mid(14), QStringList{QStringLiteral("30")});
  // Opening the design is enough to write its row to the table file; no dialog and no OK is
  // involved.
  EXPECT_EQ(std::get<std::vector<UserCore>>(parseCoreTable(readBytes(tableFile()))), std::vector<UserCore>{fixtureRows()[0]});
  // Adding a row to the table does not change the design itself, so the window has nothing to
  // save.
  EXPECT_FALSE(window->isWindowModified());
  form().cmdcaculate_Click();
  EXPECT_FALSE(form().lastError().has_value());
  // The row gives the file's results again; the date is the day's (the file was written on 24
  // December 2026, when the sheet was unchanged by a Calculate).
  const Design saved = std::get<Design>(loadDesign(kUserDesign.toStdString()));
  for (const FieldInfo& info : allFields()) {
    if (info.field == Field::txtRO) continue;
    // Fields are compared as text, so a result has to match in its printed digits and not merely
    // in value.
    const std::string& text = saved.sheet.text(info.field);
    EXPECT_EQ(form().fieldText(info.field), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) << info.name;
  }
}

TEST_F(LaminationWindowTest, WhereTheRowDiffersTheUserChooses) {
  std::vector<UserCore> own = fixtureRows();
  // One dimension changed, so that the table and the design hold size 30 with different contents.
  own[0].bobbin(BobbinShape::Sleeve).windingDepth = 4.8;
  // Object names of the two buttons in the question, pressed in turn on a fresh window.
  for (const char* choice : {"keepOwnRow", "useFilesRow"}) {
    SCOPED_TRACE(choice);
    openWith(writeCoreTable(own));
    QString asked;
    // Owned by the window, so window.reset() at the end of the pass removes it along with the
    // references its handler holds to this pass's variables.
    auto* timer = new QTimer(window.get());
    timer->setInterval(5);
    // The test asserts on openDesign's result and the question is modal, so the click has to come
    // from a timer that runs in the box's own event loop.
    QObject::connect(timer, &QTimer::timeout, [&asked, timer, choice] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->objectName() != QStringLiteral("laminationRowDiffers")) return;
      // Stopped before the click, so that a later tick cannot answer again. The text is copied
      // first as well, since the box may be gone once its button is pressed.
      timer->stop();
      asked = box->text();
      box->findChild<QPushButton*>(QString::fromLatin1(choice))->click();
    });
    timer->start();
    ASSERT_TRUE(window->openDesign(kUserDesign));
    EXPECT_TRUE(asked.contains(QStringLiteral("规格 30"))) << asked.toStdString();
    const auto saved = std::get<std::vector<UserCore>>(parseCoreTable(readBytes(tableFile())));
    const bool kept = std::string_view(choice) == "keepOwnRow";
    // The file and the form's own rows must both follow the choice; a difference between them
    // would let the sheet calculate with a row that the table does not hold.
    EXPECT_EQ(saved[0], kept ? own[0] : fixtureRows()[0]);
    EXPECT_EQ(form().userCores()[0], saved[0]);
    EXPECT_EQ(window->isWindowModified(), kept);  // the sheet's row is no longer the file's
    window.reset();
  }
}

// Under QT_QPA_PLATFORM=offscreen:configfile=screen_1366x768.json and a QT_SCALE_FACTOR.
TEST_F(LaminationWindowTest, TheDialogFitsTheScreen) {
  if (!qEnvironmentVariableIsSet("EISHEET_SCREEN_TEST")) GTEST_SKIP() << "run by the gui_lamination_dialog_scale_* tests";
  openWith(writeCoreTable(fixtureRows()));
  QRect frame, available;
  // Starts false, so the test fails if the work in the dialog did not run.
  bool wholeButtons = false;
  whenDialogOpens([&](LaminationDialog& dialog) {
    // Measured while the dialog is open and compared after it closes. frameGeometry includes the
    // window's title bar and border, and availableGeometry leaves out what the desktop reserves.
    frame = dialog.frameGeometry();
    available = dialog.screen()->availableGeometry();
    wholeButtons = true;
    // A button narrower than its minimum size hint would cut off its text; one such button, or a
    // hidden one, makes the result false.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      wholeButtons &= b->width() >= b->minimumSizeHint().width() && b->isVisible();
    dialog.reject();
  });
  window->openLaminationTable();
  EXPECT_TRUE(available.contains(frame)) << "frame " << frame.width() << "x" << frame.height() << " on "
                                         << available.width() << "x" << available.height();
  EXPECT_TRUE(wholeButtons);
}

// Under the same screens: at open the user's rows are in view, and no empty band stands between
// the dialog's lines and its OK.
TEST_F(LaminationWindowTest, TheDialogShowsTheUsersRowsAtOnce) {
  if (!qEnvironmentVariableIsSet("EISHEET_SCREEN_TEST")) GTEST_SKIP() << "run by the gui_lamination_dialog_scale_* tests";
  openWith(writeCoreTable(fixtureRows()));
  whenDialogOpens([&](LaminationDialog& dialog) {
    // Lets pending layout and scrolling happen before positions are read.
    QTest::qWait(20);
    const QTableView& table = *dialog.table();
    const LaminationModel& model = *dialog.model();
    const QRect viewport = table.viewport()->rect();
    for (int row = LaminationModel::builtInCount(); row < model.rowCount(); ++row) {
      // Given in the viewport's coordinates. A row scrolled out of view or cut at the edge is not
      // contained in the viewport's rectangle.
      const QRect shown = table.visualRect(model.index(row, 0));
      EXPECT_TRUE(viewport.contains(shown)) << "row " << row + 1 << " at " << shown.y() << ".." << shown.bottom()
                                            << " in a viewport of " << viewport.height();
    }
    // the lowest edge of what shows something above the buttons (an empty line shows nothing)
    const QWidget* buttons = dialog.findChild<QPushButton*>(QStringLiteral("ok"))->parentWidget();
    int above = 0;
    // Direct children have positions in the dialog's own coordinates, so their bottom edges can be
    // compared with the top of the button row.
    for (const QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const auto* label = qobject_cast<const QLabel*>(w);
      if (w != buttons && w->isVisible() && !(label && label->text().isEmpty())) above = std::max(above, w->geometry().bottom());
    }
    // The gap may be at most two of the style's vertical layout spacings, so the limit follows the
    // style in use and is not a fixed number of pixels.
    EXPECT_LE(buttons->y() - above, 2 * dialog.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing))
        << "an empty band from " << above << " to " << buttons->y();
    if (const QString out = qEnvironmentVariable("EISHEET_SCREENSHOT_DIR"); !out.isEmpty())
      dialog.grab().save(QDir(out).filePath(
          QStringLiteral("laminations-open-x%1.png").arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")))));
    dialog.reject();
  });
  window->openLaminationTable();
}

// A note is shown whole, wherever it comes from: the file, typed into a new row, a CSV.
TEST_F(LaminationWindowTest, TheNoteColumnShowsEachNoteWhole) {
  const std::string note = "EI-19 from the second supplier, sample of 12 March";
  const QString csv = dir.filePath(QStringLiteral("notes.csv"));
  struct Case {
    const char* name;
    std::function<void(LaminationDialog&)> bring;  // leaves the note in the last row
  };
  const Case cases[] = {
      {"in the file", [](LaminationDialog&) {}},
      {"typed into a new row",
       [&note](LaminationDialog& dialog) {
         dialog.addRow();
         const int row = dialog.model()->rowCount() - 1;
         EXPECT_TRUE(dialog.model()->setData(dialog.model()->index(row, 1), QString::fromStdString(note)));
       }},
      {"imported", [&csv](LaminationDialog& dialog) { EXPECT_TRUE(dialog.importCsv(csv)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<UserCore> rows = fixtureRows();
    // The notes not under test are short, so the column is wide enough at the end only if it grew
    // for the long one.
    rows[0].note = "EI";
    rows[1].note = std::string_view(c.name) == "in the file" ? note : "EI";
    // The CSV carries EI-40's row, a size the table already has, with the long note. It is written
    // in each pass, though just the import case reads it.
    std::vector<UserCore> imported{rows[1]};
    imported[0].note = note;
    std::ofstream(csv.toStdString(), std::ios::binary) << writeCoreCsv(imported);
    openWith(writeCoreTable(rows));
    whenDialogOpens([&](LaminationDialog& dialog) {
      c.bring(dialog);
      // Gives the view time to adjust the column's width after the change.
      QTest::qWait(20);
      const QTableView& table = *dialog.table();
      const QModelIndex shown = dialog.model()->index(dialog.model()->rowCount() - 1, LaminationModel::noteColumn());
      EXPECT_EQ(shown.data().toString().toStdString(), note);
      EXPECT_EQ(shown.data(Qt::ToolTipRole).toString().toStdString(), note);
      // The text's width in the table's own font is the least the column must have for the note to
      // show without being cut.
      EXPECT_GE(table.columnWidth(shown.column()), table.fontMetrics().horizontalAdvance(QString::fromStdString(note)));
      dialog.reject();
    });
    window->openLaminationTable();
    window.reset();
  }
}

TEST_F(LaminationWindowTest, Screenshots) {
  const QString out = qEnvironmentVariable("EISHEET_SCREENSHOT_DIR");
  if (out.isEmpty()) GTEST_SKIP() << "EISHEET_SCREENSHOT_DIR not set";
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  for (Language language : {Language::Chinese, Language::English}) {
    // Installed before the window is built, so that the window starts in this language.
    ASSERT_TRUE(installSheetLanguage(language));
    openWith(writeCoreTable(fixtureRows()));
    whenDialogOpens([&](LaminationDialog& dialog) {
      dialog.table()->setCurrentIndex(dialog.model()->index(14, 1));
      // A decimal comma in the second user row. The return value is not checked, since this test
      // takes pictures.
      dialog.model()->setData(dialog.model()->index(15, 2), QStringLiteral("34,5"));
      QTest::qWait(50);
      dialog.grab().save(QDir(out).filePath(QStringLiteral("laminations-%1-x%2.png").arg(languageCode(language), scale)));
      dialog.reject();
    });
    window->openLaminationTable();
    window.reset();
  }
  // The language is set for the whole process, and other tests here compare Chinese messages, so
  // it is put back.
  ASSERT_TRUE(installSheetLanguage(Language::Chinese));
}

}  // namespace
}  // namespace eisheet
