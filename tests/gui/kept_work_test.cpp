// What replaces a sheet settles it first: New, Open, 最近的设计 and 恢复上次的表 ask 保存 / 不保存 /
// 取消 for a changed design file and keep a changed sheet never saved as a last sheet; the last
// sheets are the newest ten, each window's kept beside the others'; a save over a file that
// another window wrote asks first; a last sheet that cannot be kept keeps the window open.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <fstream>
#include <functional>

#include "core/design_file/design_file_io.h"
#include "dialog_script.h"
#include "file_dialog_script.h"
#include "window/last_sheet/last_sheets.h"
#include "window/last_sheet/own_work.h"
#include "main_window_fixture.h"

namespace eisheet {
namespace {

using testing::DialogScript;
using testing::FileDialogScript;

// Drives a real main window through its named actions, menus, save and close, then reads the
// design files and last sheets back from disk to see what became of the work. A DialogScript or
// FileDialogScript has to exist before the call that opens the box, because the answer is given
// while that call is still running. Tests reopen the window between cases while the files and last
// sheets of earlier cases stay, so many cases first put their starting state in place again. The
// stack height txtH works as the marker: 11.5 is a blank sheet, other values tell which design is
// shown or stored.
class KeptWork : public testing::MainWindowFixture {
 public:  // for the table of replacements
  void SetUp() override { openWindow(); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void set(Field field, const char* text) { form().setFieldText(field, QString::fromUtf8(text)); }
  // Reads the folder anew at each call, so it sees what a window has just written; front() is the
  // newest sheet.
  std::vector<KeptSheet> kept() const { return LastSheets(window->dataFolder()).list(); }
  QList<QAction*> menuEntries(const char* name) {
    auto* menu = window->findChild<QMenu*>(QString::fromLatin1(name));
    // The menu is never really shown here, so the signal is sent by hand to let the window fill in
    // its entries before they are read.
    emit menu->aboutToShow();
    return menu->actions();
  }
  static Design designWith(const char* stack) {
    Design design;
    design.sheet.setText(Field::txtH, stack);
    return design;
  }
  std::string txtHIn(const QString& design) const {
    // std::get throws if loadDesign returned an error, so an unreadable file fails the test
    // instead of giving an empty text.
    return std::get<Design>(loadDesign(design.toStdString())).sheet.text(Field::txtH);
  }
};

// The four ways a sheet is replaced; each leaves the other design (txtH "30") shown when it ran.
struct Replacement {
  const char* name;
  std::function<void(KeptWork&)> run;
};

const Replacement kReplacements[] = {
    {"New", [](KeptWork& t) { t.action("actionNew")->trigger(); }},
    {"Open",
     [](KeptWork& t) {
       // Must be in place before trigger(), which returns only after the file dialog has been
       // answered.
       FileDialogScript dialogs({t.file("other.eisheet")});
       t.action("actionOpen")->trigger();
     }},
    {"Recent",
     [](KeptWork& t) {
       // Entries are matched by the path in their data, not by their text; returning at once also
       // skips the failure below, which is reached only when no entry matches.
       for (QAction* entry : t.menuEntries("menuRecent"))
         if (entry->data().toString() == t.file("other.eisheet")) return entry->trigger();
       ADD_FAILURE() << "other.eisheet is not among the recent designs";
     }},
    {"Reopen last sheet", [](KeptWork& t) { t.menuEntries("menuReopenLast").front()->trigger(); }},
};

TEST_F(KeptWork, EveryReplacementAsksSaveDiscardOrCancelForAChangedDesign) {
  struct Answer {
    QMessageBox::StandardButton button;
    bool replaced;
    const char* fileHolds;
  };
  // Only Save may carry the edited 15 into design.eisheet; after Cancel and Discard the file still
  // holds the 11.5 it was saved with.
  const Answer answers[] = {
      {QMessageBox::Cancel, false, "11.5"},
      {QMessageBox::Discard, true, "11.5"},
      {QMessageBox::Save, true, "15"},
  };
  ASSERT_TRUE(saveDesign(file("other.eisheet").toStdString(), designWith("30")) == std::nullopt);
  for (const Replacement& replacement : kReplacements) {
    for (const Answer& a : answers) {
      SCOPED_TRACE(std::string(replacement.name) + ", answer " + std::to_string(a.button));
      openWindow();
      // The order of these steps matters: this save lists other.eisheet as recent but writes the
      // window's own 11.5 into it, so the 30 is written over it afterwards. The save to
      // design.eisheet comes last to make that the window's current file.
      ASSERT_TRUE(window->saveDesignTo(file("other.eisheet")));  // in the recent designs
      ASSERT_EQ(LastSheets(window->dataFolder()).keep(designWith("30")), QString());
      ASSERT_TRUE(saveDesign(file("other.eisheet").toStdString(), designWith("30")) == std::nullopt);
      ASSERT_TRUE(window->saveDesignTo(file("design.eisheet")));
      set(Field::txtH, "15");
      // Counted after the sheet with 30 was kept above, so a difference later can only come from
      // the replacement itself.
      const std::size_t keptBefore = kept().size();
      DialogScript script({DialogScript::press(a.button)});
      replacement.run(*this);
      EXPECT_EQ(script.boxNames(), QStringList{"saveChangesQuestion"});
      ASSERT_EQ(script.buttonTexts().size(), 1);
      EXPECT_EQ(script.buttonTexts().front().size(), 3);
      EXPECT_EQ(script.unexpected(), 0);
      EXPECT_EQ(txtHIn(file("design.eisheet")), a.fileHolds);
      // Cancel leaves the edited 15 on show; otherwise New gives the blank 11.5 and the other
      // three give the 30 of the prepared design.
      EXPECT_EQ(form().fieldText(Field::txtH), a.replaced ? (std::string(replacement.name) == "New" ? "11.5" : "30") : "15");
      // After Cancel the 15 is still unsaved. A reopened last sheet also counts as modified, while
      // a new or opened design does not.
      EXPECT_EQ(window->isWindowModified(), !a.replaced || std::string(replacement.name) == "Reopen last sheet");
      EXPECT_EQ(kept().size(), keptBefore) << "a design with a file is never kept aside";
    }
  }
}

TEST_F(KeptWork, EveryReplacementKeepsAChangedSheetNeverSavedAsTheNewestLastSheet) {
  ASSERT_TRUE(saveDesign(file("other.eisheet").toStdString(), designWith("30")) == std::nullopt);
  for (const Replacement& replacement : kReplacements) {
    SCOPED_TRACE(replacement.name);
    openWindow();
    // Opening the file puts it among the recent designs; newDesign() below then leaves a sheet
    // without a file, since a changed design with a file would bring up the question instead.
    ASSERT_TRUE(window->openDesign(file("other.eisheet")));
    // Keeping it again each round moves 30 above the sheet left by the round before, so the first
    // entry of the reopen menu is the 30 expected below.
    ASSERT_EQ(LastSheets(window->dataFolder()).keep(designWith("30")), QString());
    window->newDesign();
    set(Field::Text3, replacement.name);
    const Design before = form().design();
    DialogScript none({});
    replacement.run(*this);
    EXPECT_EQ(none.seen().size(), 0);
    EXPECT_EQ(form().fieldText(Field::txtH), std::string(replacement.name) == "New" ? "11.5" : "30");
    ASSERT_FALSE(kept().empty());
    // This holds for the reopen case too: the replaced sheet becomes the newest, although the one
    // with 30 was on top when its entry was chosen.
    EXPECT_EQ(std::get<Design>(loadDesign(kept().front().file.toStdString())), before);
  }
}

TEST_F(KeptWork, TwoWindowsEndingWithSheetsNeverSavedKeepBoth) {
  auto second = std::make_unique<MainWindow>(PrintTargets{{file("lines2.pdf")}, {file("image2.pdf")}});
  // Both windows must share one data folder, or neither could overwrite the other's last sheet and
  // the test would prove nothing.
  second->setDataFolder(window->dataFolder());
  second->show();
  set(Field::Text3, "first");
  second->form().setFieldText(Field::Text3, QStringLiteral("second"));
  // The closing order sets the expected list: "second" is closed last, so it comes first.
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(second->close());
  const std::vector<KeptSheet> sheets = kept();
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_EQ(std::get<Design>(loadDesign(sheets[0].file.toStdString())).sheet.text(Field::Text3), "second");
  EXPECT_EQ(std::get<Design>(loadDesign(sheets[1].file.toStdString())).sheet.text(Field::Text3), "first");
  // Equal times are allowed, as both windows may close within the clock's resolution; the order
  // checked above must hold even then.
  EXPECT_GE(sheets[0].time, sheets[1].time);

  // 恢复上次的表 lists them newest first, each by its time and what it is.
  openWindow();
  const QList<QAction*> entries = menuEntries("menuReopenLast");
  ASSERT_EQ(entries.size(), 2);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(entries[i]->text().startsWith(sheets[i].time.toString("yyyy-MM-dd HH:mm:ss"))) << entries[i]->text().toStdString();
    EXPECT_TRUE(entries[i]->text().contains(QString::fromUtf8("× 11.5"))) << entries[i]->text().toStdString();
  }
  // Picks the older entry, so a menu that opened the newest sheet whatever was clicked would fail
  // here.
  entries[1]->trigger();
  EXPECT_EQ(form().fieldText(Field::Text3), "first");
}

TEST_F(KeptWork, ABlankSheetOnlyCalculatedOrClearedKeepsNothingAndLeavesYesterdaysWork) {
  set(Field::Text3, "yesterday");
  ASSERT_TRUE(window->close());
  ASSERT_EQ(kept().size(), 1);
  const std::vector<std::function<void(Form1&)>> blankRuns = {
      [](Form1& f) { f.cmdcaculate_Click(); },
      [](Form1& f) { f.cmdcaculate_Click(); f.cmdclear_Click(); },
      [](Form1& f) { f.cmdcaculate_Click(); f.cmdcaculate_Click(); },
  };
  for (std::size_t i = 0; i < blankRuns.size(); ++i) {
    SCOPED_TRACE(i);
    openWindow();
    blankRuns[i](form());
    // A modified window is therefore not enough reason to keep a sheet; holdsOwnWork has to tell
    // calculated results from the designer's input.
    ASSERT_TRUE(window->isWindowModified());  // results differ from the blank sheet
    EXPECT_FALSE(holdsOwnWork(form().design()));
    EXPECT_TRUE(window->close());
    ASSERT_EQ(kept().size(), 1);
    EXPECT_EQ(std::get<Design>(loadDesign(kept().front().file.toStdString())).sheet.text(Field::Text3), "yesterday");
  }
  // Anything of the designer's own is kept, calculated or not.
  const std::vector<std::function<void(Form1&)>> ownWork = {
      [](Form1& f) { f.setFieldText(Field::txtH, "20"); },
      [](Form1& f) { f.setFieldText(Field::txtd10, "0.3"); f.cmdcaculate_Click(); },
      [](Form1& f) { f.check(Option::opt9); },
  };
  for (std::size_t i = 0; i < ownWork.size(); ++i) {
    SCOPED_TRACE(i);
    openWindow();
    ownWork[i](form());
    EXPECT_TRUE(holdsOwnWork(form().design()));
  }
}

TEST_F(KeptWork, TheNewestTenAreKeptAndTheSameSheetOnlyOnce) {
  const LastSheets sheets(window->dataFolder());
  // Twelve different sheets, 0 to 11, go in; 0 and 1 are the oldest and drop out.
  for (int i = 0; i < 12; ++i) ASSERT_EQ(sheets.keep(designWith(std::to_string(i).c_str())), QString());
  std::vector<std::string> stacks;
  for (const KeptSheet& sheet : sheets.list()) stacks.push_back(txtHIn(sheet.file));
  EXPECT_EQ(stacks, (std::vector<std::string>{"11", "10", "9", "8", "7", "6", "5", "4", "3", "2"}));
  EXPECT_EQ(QDir(sheets.folder()).entryList(QDir::Files).size(), 10) << "the older ones are removed";
  // 5 is already seventh in the list. It moves to the front without adding an entry, so the count
  // stays at ten and 2 is not pushed out.
  ASSERT_EQ(sheets.keep(designWith("5")), QString());  // the same sheet again: it moves to the top
  stacks.clear();
  for (const KeptSheet& sheet : sheets.list()) stacks.push_back(txtHIn(sheet.file));
  EXPECT_EQ(stacks, (std::vector<std::string>{"5", "11", "10", "9", "8", "7", "6", "4", "3", "2"}));
}

// Two windows on one design file.
TEST_F(KeptWork, ASaveOverAFileWrittenSinceAsksFirst) {
  struct Case {
    const char* meanwhile;
    QMessageBox::StandardButton answer;
    const char* fileHolds;
  };
  // Save overwrites the shared file with 15, while SaveAll stands for saving elsewhere and leaves
  // the other window's 20 in it. In the last case the size stays the same, so comparing sizes
  // alone would miss the change.
  const Case cases[] = {
      {"another window saves", QMessageBox::Cancel, "20"},
      {"another window saves", QMessageBox::Save, "15"},
      {"another window saves", QMessageBox::SaveAll, "20"},
      {"a program writes the same size", QMessageBox::Cancel, "99.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.meanwhile) + ", answer " + std::to_string(c.answer));
    openWindow();
    ASSERT_TRUE(window->saveDesignTo(file("shared.eisheet")));
    MainWindow other;
    other.setDataFolder(window->dataFolder());
    ASSERT_TRUE(other.openDesign(file("shared.eisheet")));
    if (std::string(c.meanwhile) == "another window saves") {
      other.form().setFieldText(Field::txtH, QStringLiteral("20"));
      ASSERT_TRUE(other.save());
    } else {
      std::string bytes = writeDesign(form().design());
      // The quotes are part of the match, so six characters replace six and the length is
      // unchanged. This must run before txtH is set to 15, as the bytes come from this window's
      // form, which still shows 11.5.
      bytes.replace(bytes.find("\"11.5\""), 6, "\"99.9\"");
      std::ofstream(file("shared.eisheet").toStdString(), std::ios::binary) << bytes;
    }
    set(Field::txtH, "15");
    DialogScript script({DialogScript::press(c.answer)});
    FileDialogScript saveAs({file("mine.eisheet")});
    // Saving under the other name counts as success as well; only Cancel makes save() return false
    // and leaves the window modified.
    EXPECT_EQ(window->save(), c.answer != QMessageBox::Cancel);
    EXPECT_EQ(script.boxNames(), QStringList{"designFileChanged"});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains("shared.eisheet"));
    EXPECT_EQ(script.buttonTexts().front().size(), 3);
    EXPECT_EQ(txtHIn(file("shared.eisheet")), c.fileHolds);
    if (c.answer == QMessageBox::SaveAll) {
      EXPECT_EQ(txtHIn(file("mine.eisheet")), "15");
      EXPECT_EQ(window->currentFile(), file("mine.eisheet"));
    }
    EXPECT_EQ(window->isWindowModified(), c.answer == QMessageBox::Cancel);
    other.setWindowModified(false);
  }
}

TEST_F(KeptWork, ASaveOverTheWindowsOwnFileAsItLeftItAsksNothing) {
  ASSERT_TRUE(window->saveDesignTo(file("own.eisheet")));
  DialogScript none({});
  // Several saves in a row show that the window takes note of its own write each time; if it
  // remembered only the first state of the file, the second save would ask.
  for (const char* stack : {"15", "16", "17"}) {
    set(Field::txtH, stack);
    EXPECT_TRUE(window->save());
    EXPECT_EQ(txtHIn(file("own.eisheet")), stack);
  }
  QFile::remove(file("own.eisheet"));  // gone: nothing in it to lose
  set(Field::txtH, "18");
  EXPECT_TRUE(window->save());
  // Opening must also record the file's state, so that the next save asks nothing.
  ASSERT_TRUE(window->openDesign(file("own.eisheet")));
  set(Field::txtH, "19");
  EXPECT_TRUE(window->save());
  EXPECT_EQ(none.seen().size(), 0);
}

// A data folder the last sheet cannot be written into: read-only (a read-only tmpfs, as root
// writes into any folder), or a file where its folder would be.
TEST_F(KeptWork, ALastSheetThatCannotBeKeptSaysWhyAndTheWindowStays) {
  const QString readOnly = file("read-only");
  ASSERT_TRUE(QDir().mkpath(readOnly));
  bool mounted = false;
  // Permission bits do not stop root, so root needs the read-only mount and other users get a
  // folder without write permission. Root without the right to mount skips the test.
  if (::geteuid() == 0) {
    mounted = ::mount("tmpfs", readOnly.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=16k") == 0;
    if (!mounted) GTEST_SKIP() << "cannot mount a read-only tmpfs here";
  } else {
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  }
  ASSERT_TRUE(QDir().mkpath(file("blocked")));
  std::ofstream(file("blocked/last-sheets").toStdString()) << "not a folder";
  struct Case {
    QString folder;
    QMessageBox::StandardButton answer;
    bool ends;
  };
  const Case cases[] = {
      {readOnly, QMessageBox::Cancel, false},
      {file("blocked"), QMessageBox::Cancel, false},
      {readOnly, QMessageBox::Discard, true},
      {file("blocked"), QMessageBox::Save, true},  // 另存为…
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.toStdString() + ", answer " + std::to_string(c.answer));
    openWindow();
    // Set only after the window is open, so that the failure arises when the sheet is to be kept.
    window->setDataFolder(c.folder);
    set(Field::Text3, "kept");
    {
      DialogScript script({DialogScript::press(c.answer)});
      FileDialogScript saveAs({file("saved-instead.eisheet")});
      // close() returns false when the window refuses to go, which Cancel must bring about;
      // Discard and a successful save elsewhere let it end.
      EXPECT_EQ(window->close(), c.ends);
      EXPECT_EQ(window->isVisible(), !c.ends);
      EXPECT_EQ(script.boxNames(), QStringList{"lastSheetError"});
      ASSERT_EQ(script.messages().size(), 1);
      EXPECT_TRUE(script.messages().front().contains(c.folder)) << script.messages().front().toStdString();
      EXPECT_EQ(script.buttonTexts().front().size(), 3);
    }
    EXPECT_EQ(form().fieldText(Field::Text3), "kept");
    if (c.answer == QMessageBox::Save) {
      EXPECT_EQ(std::get<Design>(loadDesign(file("saved-instead.eisheet").toStdString())).sheet.text(Field::Text3), "kept");
    }
    // New asks the same before it replaces the sheet.
    if (!c.ends) {
      // The first script has already gone out of scope, so this one alone answers the box that New
      // brings up.
      DialogScript again({DialogScript::press(QMessageBox::Cancel)});
      window->newDesign();
      EXPECT_EQ(again.boxNames(), QStringList{"lastSheetError"});
      EXPECT_EQ(form().fieldText(Field::Text3), "kept");
      window->setDataFolder(file("state"));  // lets the fixture's next window go
    }
  }
  // The window goes before the unmount, since a file system still in use cannot be unmounted, and
  // a mount point cannot be removed with its parent folder.
  window.reset();
  if (mounted) ::umount(readOnly.toLocal8Bit().constData());
}

}  // namespace
}  // namespace eisheet
