// Two windows on one lamination table (two real main windows on one data folder): neither loses
// the other's rows, whether a row comes from 铁心表 or from an opened design; a row both changed
// is the user's to settle; a table another window holds locked is not written.
#include <gtest/gtest.h>

#include <QDir>
#include <QLockFile>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "dialog_script.h"
#include "window/lamination_dialog/lamination_model.h"
#include "lamination_test_support.h"
#include "main_window_fixture.h"

namespace eisheet {
namespace {

using testing::DialogScript;
using testing::readBytes;
using testing::rowOfSize;
using testing::whenDialogOpens;

// Runs two main windows in one process on the same table file and checks that an OK in one merges
// with what the other has saved. A test calls openBoth first, then confirm, which opens a window's
// dialog, applies an edit, presses OK, answers the expected boxes and reports what it saw. saved()
// reads the file back as a short text and userSizes() gives a window's list, so both sides can be
// compared after each step. A window learns of the other's change on its own next save, and a
// confirm for B nested in A's edit puts a change between A's opening and A's OK.
class TwoWindowsOnOneTable : public testing::MainWindowFixture {
 protected:
  QString tableFile() const { return dir.filePath(QStringLiteral("data/laminations.json")); }
  // Window A is the fixture's, B a second one on the same folder.
  void openBoth(const std::vector<UserCore>& rows) {
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    // Closed at the end of the statement, so both windows read the finished file.
    std::ofstream(tableFile().toStdString(), std::ios::binary) << writeCoreTable(rows);
    openWindow();
    window->useLaminationsFile(tableFile());
    // B prints to files of its own, so the two windows do not write over each other's output.
    other = std::make_unique<MainWindow>(PrintTargets{{dir.filePath("lines-b.pdf")}, {dir.filePath("image-b.pdf")}});
    other->setDataFolder(dir.filePath("state"));
    other->useLaminationsFile(tableFile());
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
  }
  MainWindow& a() { return *window; }
  MainWindow& b() { return *other; }
  // What a confirmed 铁心表 showed: the dialog's message when it stayed open, the boxes answered.
  struct Confirmed {
    QString stayed;
    QStringList boxNames, messages;
    std::vector<QStringList> buttons;
    int unanswered = 0;
  };
  // 铁心表 in `in`: `edit`, then OK, the boxes it opens answered by `answers`.
  Confirmed confirm(MainWindow& in, const std::function<void(LaminationDialog&)>& edit,
                    std::vector<DialogScript::Step> answers = {}) {
    Confirmed seen;
    whenDialogOpens([&](LaminationDialog& dialog) {
      edit(dialog);
      {
        // Has to exist before the click: a question raised by OK is modal, and mouseClick does not
        // return until it has been answered.
        DialogScript script(answers);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        seen.boxNames = script.boxNames();
        seen.messages = script.messages();
        seen.buttons = script.buttonTexts();
        // Zero means the boxes were exactly those scripted: an unexpected box adds to the count,
        // and so does an answer that was not used.
        seen.unanswered = script.unexpected() + static_cast<int>(!script.finished());
      }
      // A dialog still visible here refused the OK. Its message is read first, and then it is
      // rejected so that openLaminationTable can return.
      if (dialog.isVisible()) {
        seen.stayed = dialog.message();
        dialog.reject();
      }
    });
    in.openLaminationTable();
    return seen;
  }
  // OK closed the dialog without a question.
  static void quietlySaved(const Confirmed& seen) {
    // Stays empty if the dialog closed on OK. Compared as std::string so that a failure prints the
    // message.
    EXPECT_EQ(seen.stayed.toStdString(), "");
    EXPECT_TRUE(seen.boxNames.isEmpty()) << seen.boxNames.join(' ').toStdString();
  }
  static std::function<void(LaminationDialog&)> adding(const UserCore& row) {
    // Captures the row by value, because the function runs later, when the caller's temporary is
    // gone.
    return [row](LaminationDialog& dialog) { dialog.model()->addRow(row); };
  }
  static std::function<void(LaminationDialog&)> deleting(double size) {
    return [size](LaminationDialog& dialog) {
      const LaminationModel& model = *dialog.model();
      // Starts after the built-in rows, which cannot be deleted.
      for (int row = LaminationModel::builtInCount(); row < model.rowCount(); ++row)
        if (model.rowAt(row).size == size) dialog.table()->setCurrentIndex(model.index(row, 0));
      // Deletes whichever row is current, so the given size must be among the user's rows in this
      // dialog.
      dialog.deleteRow();
    };
  }
  static std::function<void(LaminationDialog&)> noting(double size, const QString& note) {
    return [size, note](LaminationDialog& dialog) {
      LaminationModel& model = *dialog.model();
      // Changes the note through setData, as typing into the cell would. No row is touched if the
      // size is missing.
      for (int row = LaminationModel::builtInCount(); row < model.rowCount(); ++row)
        if (model.rowAt(row).size == size) {
          EXPECT_TRUE(model.setData(model.index(row, LaminationModel::noteColumn()), note));
        }
    };
  }
  // The file's rows as "size[note] …".
  std::string saved(bool notes = true) const {
    const auto parsed = parseCoreTable(readBytes(tableFile()));
    // A refused file becomes text too, so the comparison in the test fails with the reason and
    // does not throw.
    if (const auto* error = std::get_if<CoreTableError>(&parsed)) return "refused: " + error->message;
    std::string text;
    // The note follows its size directly: size 23 with the note "from A" and size 30 without one
    // give "23from A 30".
    for (const UserCore& row : std::get<std::vector<UserCore>>(parsed))
      text += (text.empty() ? "" : " ") + shortestText(row.size) + (notes ? row.note : "");
    return text;
  }
  // Drops the fourteen built-in sizes.
  static QStringList userSizes(MainWindow& in) { return testing::sizesListed(in).mid(14); }

  std::unique_ptr<MainWindow> other;
};

TEST_F(TwoWindowsOnOneTable, NeitherLosesTheOthersRows) {
  openBoth({rowOfSize(30)});
  quietlySaved(confirm(a(), adding(rowOfSize(22))));
  EXPECT_EQ(saved(), "22 30");
  // B read the table when it held 30 alone. Writing B's own rows as they stand would give "23 30"
  // and lose the 22 that A has just saved.
  quietlySaved(confirm(b(), adding(rowOfSize(23))));
  EXPECT_EQ(saved(), "22 23 30");
  EXPECT_EQ(userSizes(b()), (QStringList{QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("30")}));
  // A's OK without an edit keeps B's row, and A lists it
  quietlySaved(confirm(a(), [](LaminationDialog&) {}));
  EXPECT_EQ(saved(), "22 23 30");
  EXPECT_EQ(userSizes(a()), (QStringList{QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("30")}));
  // a deletion in B stays deleted when A changes another row
  quietlySaved(confirm(b(), deleting(22)));
  EXPECT_EQ(saved(), "23 30");
  // A's window still has 22 from its last save. A's OK must carry over just the changed note;
  // writing A's whole list would bring back the row that B deleted.
  quietlySaved(confirm(a(), noting(23, QStringLiteral("from A"))));
  EXPECT_EQ(saved(), "23from A 30");
  EXPECT_EQ(userSizes(a()), (QStringList{QStringLiteral("23"), QStringLiteral("30")}));
}

TEST_F(TwoWindowsOnOneTable, ADesignsRowJoinsWhatTheOtherWindowSaved) {
  openBoth({});
  quietlySaved(confirm(b(), adding(rowOfSize(23))));
  ASSERT_TRUE(a().openDesign(testing::kUserDesign));  // carries EI-30's row
  // Compared by size alone, since the design's row comes with the note from its own file.
  EXPECT_EQ(saved(false), "23 30");
  EXPECT_EQ(userSizes(a()), (QStringList{QStringLiteral("23"), QStringLiteral("30")}));
  // and B's next change keeps the design's row
  quietlySaved(confirm(b(), adding(rowOfSize(24))));
  EXPECT_EQ(saved(false), "23 24 30");
}

TEST_F(TwoWindowsOnOneTable, ARowChangedOnBothSidesAsksWhichToKeep) {
  using Edit = std::function<void(LaminationDialog&)>;
  struct Case {
    const char* name;
    // Both are edits of size 30, made by B and A from the same starting table.
    Edit inB, inA;
    QMessageBox::StandardButton answer;  // A's
    const char* file;
  };
  // Yes keeps the side of the window that asks, even where that side is a deletion, and No keeps
  // the file's. Size 40 is untouched and must survive in all six cases.
  const Case cases[] = {
      {"both noted, A's kept", noting(30, QStringLiteral("B")), noting(30, QStringLiteral("A")), QMessageBox::Yes, "30A 40"},
      {"both noted, B's kept", noting(30, QStringLiteral("B")), noting(30, QStringLiteral("A")), QMessageBox::No, "30B 40"},
      {"A deleted what B noted, deleted", noting(30, QStringLiteral("B")), deleting(30), QMessageBox::Yes, "40"},
      {"A deleted what B noted, B's kept", noting(30, QStringLiteral("B")), deleting(30), QMessageBox::No, "30B 40"},
      {"A noted what B deleted, A's kept", deleting(30), noting(30, QStringLiteral("A")), QMessageBox::Yes, "30A 40"},
      {"A noted what B deleted, deleted", deleting(30), noting(30, QStringLiteral("A")), QMessageBox::No, "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openBoth({rowOfSize(30), rowOfSize(40)});
    // B saves its change while A's dialog is open with A's
    const Confirmed seen = confirm(a(), [&](LaminationDialog& dialog) {
      // A's edit is made first but not yet saved. B then saves without a question, because the
      // file still is what B read; the conflict appears when A presses OK.
      c.inA(dialog);
      quietlySaved(confirm(b(), c.inB));
    }, {DialogScript::press(c.answer)});
    EXPECT_EQ(seen.stayed.toStdString(), "");
    EXPECT_EQ(seen.unanswered, 0);
    EXPECT_EQ(seen.boxNames, QStringList{QStringLiteral("laminationRowConflict")});
    ASSERT_EQ(seen.messages.size(), 1);
    EXPECT_TRUE(seen.messages[0].contains(QStringLiteral("规格 30"))) << seen.messages[0].toStdString();
    // Exactly two buttons: no third way out, such as a cancel.
    ASSERT_EQ(seen.buttons.at(0).size(), 2);
    EXPECT_TRUE(seen.buttons[0].contains(QStringLiteral("用这个窗口的")) && seen.buttons[0].contains(QStringLiteral("用文件里的")));
    EXPECT_EQ(saved(), c.file);
    QStringList listed;
    const auto table = std::get<std::vector<UserCore>>(parseCoreTable(readBytes(tableFile())));
    for (const UserCore& row : table)
      listed << QString::fromStdString(shortestText(row.size));
    // After the answer, A's list has to agree with the file, also where the row was deleted.
    EXPECT_EQ(userSizes(a()), listed);
    // Both windows go before the next case, which writes a new table and opens them again.
    other.reset();
    window.reset();
  }
}

TEST_F(TwoWindowsOnOneTable, ATableLockedElsewhereIsNotWritten) {
  openBoth({rowOfSize(30)});
  const std::string before = readBytes(tableFile());
  {
    // Takes the lock file that belongs to the table, named after it with ".lock" added, and so
    // plays the part of a window that is busy saving.
    QLockFile held(tableFile() + QStringLiteral(".lock"));
    // A timeout of 0 makes one attempt and does not wait.
    ASSERT_TRUE(held.tryLock(0));
    const QString stayed = confirm(a(), adding(rowOfSize(22))).stayed;
    EXPECT_TRUE(stayed.contains(QStringLiteral("另一个窗口"))) << stayed.toStdString();
    EXPECT_EQ(readBytes(tableFile()), before);
  }
  // The lock was released at the end of the block above. The same edit now succeeds, so the
  // refusal left nothing behind in the window.
  quietlySaved(confirm(a(), adding(rowOfSize(22))));
  EXPECT_EQ(saved(), "22 30");
}

}  // namespace
}  // namespace eisheet
