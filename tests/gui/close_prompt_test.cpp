// Work is not lost: a design changed since its file was opened or saved asks 保存 / 不保存 / 取消
// before the window ends, by 退  出, by closing the window and by Ctrl+Q; a sheet never saved
// ends at once and is kept, and 恢复上次的表 brings it back; 最近的设计 opens once it has a file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/design_file/design_file_io.h"
#include "dialog_script.h"
#include "window/last_sheet/last_sheets.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"

namespace eisheet {
namespace {

using testing::DialogScript;

std::string readBytes(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class WorkIsNotLost : public testing::MainWindowFixture {
 protected:
  void SetUp() override { openWindow(); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void set(Field field, const char* text) { form().setFieldText(field, QString::fromUtf8(text)); }
  std::vector<KeptSheet> kept() const { return LastSheets(window->dataFolder()).list(); }
  // 恢复上次的表's entries, newest first, as the menu shows them.
  QList<QAction*> lastSheetsMenu() {
    auto* menu = window->findChild<QMenu*>("menuReopenLast");
    emit menu->aboutToShow();
    return menu->actions();
  }
  // The three ways a window ends; each says whether the window ended.
  bool end(const char* how) {
    const std::string way(how);
    if (way == "exit button") static_cast<QPushButton*>(form().control("cmdexit"))->click();
    else if (way == "close") window->close();
    else if (const QList<QKeySequence> keys = action("actionExit")->shortcuts(); keys.isEmpty()) {
      action("actionExit")->trigger();  // a platform without a standard Quit key (offscreen)
    } else {
      window->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
      QTest::keySequence(QApplication::focusWidget(), keys.front());
    }
    return !window->isVisible();
  }
};

const char* const kEnds[] = {"exit button", "close", "ctrl+q"};

TEST_F(WorkIsNotLost, AChangedDesignAsksSaveDiscardOrCancelHoweverTheWindowEnds) {
  struct Answer {
    QMessageBox::StandardButton button;
    bool ends;
    const char* fileHolds;  // txtH in the file afterwards
  };
  const Answer answers[] = {
      {QMessageBox::Cancel, false, "11.5"},
      {QMessageBox::Discard, true, "11.5"},
      {QMessageBox::Save, true, "15"},
  };
  for (const char* how : kEnds) {
    for (const Answer& a : answers) {
      SCOPED_TRACE(std::string(how) + ", answer " + std::to_string(a.button));
      openWindow();
      ASSERT_TRUE(window->saveDesignTo(file("design.eisheet")));
      set(Field::txtH, "15");
      ASSERT_TRUE(window->isWindowModified());
      DialogScript script({DialogScript::press(a.button)});
      EXPECT_EQ(end(how), a.ends);
      ASSERT_EQ(script.messages().size(), 1);
      EXPECT_EQ(script.boxNames().front(), "saveChangesQuestion");
      EXPECT_TRUE(script.messages().front().contains("design.eisheet")) << script.messages().front().toStdString();
      EXPECT_EQ(script.buttonTexts().front().size(), 3);
      for (const char* text : {"保存", "不保存", "取消"})
        EXPECT_TRUE(script.buttonTexts().front().contains(QString::fromUtf8(text))) << text;
      EXPECT_EQ(std::get<Design>(loadDesign(file("design.eisheet").toStdString())).sheet.text(Field::txtH), a.fileHolds);
      EXPECT_TRUE(kept().empty());  // a design with a file is never kept aside
      EXPECT_EQ(script.unexpected(), 0);
    }
  }
}

TEST_F(WorkIsNotLost, ASaveThatFailsKeepsTheWindowAndTheChanges) {
  // The design's folder is gone by the time it is saved: a real failure of the file system.
  ASSERT_TRUE(QDir(dir.path()).mkdir("work"));
  ASSERT_TRUE(window->saveDesignTo(file("work/design.eisheet")));
  set(Field::txtH, "15");
  ASSERT_TRUE(QDir(file("work")).removeRecursively());
  for (const char* how : kEnds) {
    SCOPED_TRACE(how);
    DialogScript script({DialogScript::press(QMessageBox::Save), DialogScript::closeMessage()});
    EXPECT_FALSE(end(how));
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.boxNames(), QStringList({"saveChangesQuestion", "designFileError"}));
    EXPECT_TRUE(script.messages().at(1).contains(file("work/design.eisheet")));
    EXPECT_EQ(form().fieldText(Field::txtH), "15");
    EXPECT_TRUE(window->isWindowModified());
  }
}

TEST_F(WorkIsNotLost, AnUnchangedDesignAndANewSheetEndAtOnce) {
  ASSERT_TRUE(window->saveDesignTo(file("design.eisheet")));
  {
    DialogScript none({});
    EXPECT_TRUE(end("ctrl+q"));
    EXPECT_EQ(none.seen().size(), 0);
  }
  for (const char* how : kEnds) {
    SCOPED_TRACE(how);
    openWindow();  // a new sheet, untouched: ends at once and keeps nothing
    DialogScript none({});
    EXPECT_TRUE(end(how));
    EXPECT_EQ(none.seen().size(), 0);
    EXPECT_TRUE(kept().empty());
  }
}

TEST_F(WorkIsNotLost, ASheetNeverSavedEndsAtOnceAndIsReopenedAsItStood) {
  QAction* reopen = action("actionReopenLast");
  ASSERT_NE(reopen, nullptr);
  EXPECT_FALSE(reopen->isEnabled());  // nothing kept yet
  for (const char* how : kEnds) {
    SCOPED_TRACE(how);
    openWindow();
    set(Field::txtH, how);  // a text that is not a number, as the sheet may hold it
    form().check(Option::opt9);
    form().drawLine("绕不下");
    const Design before = form().design();
    DialogScript none({});
    EXPECT_TRUE(end(how));
    EXPECT_EQ(none.seen().size(), 0);
    // kept in the design file's own format, the newest of the kept sheets
    ASSERT_FALSE(kept().empty());
    EXPECT_EQ(readBytes(kept().front().file), writeDesign(before));

    openWindow();
    reopen = action("actionReopenLast");
    ASSERT_TRUE(reopen->isEnabled());
    lastSheetsMenu().front()->trigger();
    EXPECT_EQ(form().design(), before);
    EXPECT_TRUE(window->currentFile().isEmpty());
    EXPECT_TRUE(window->isWindowModified());  // not in a file yet
    EXPECT_EQ(form().drawnLines(), QStringList{"绕不下"});
  }
}

TEST_F(WorkIsNotLost, ALastSheetThatCannotBeReadIsReportedAndTheSheetStays) {
  // the single last sheet earlier versions kept, broken
  ASSERT_TRUE(QDir(dir.path()).mkpath("state"));
  std::ofstream(file("state/last-sheet.eisheet").toStdString()) << "{\"format\": ";
  window->setDataFolder(window->dataFolder());
  set(Field::txtH, "15");
  const Design before = form().design();
  DialogScript boxes({DialogScript::closeMessage()});
  EXPECT_FALSE(window->reopenLastSheet());
  ASSERT_EQ(boxes.messages().size(), 1);
  EXPECT_TRUE(boxes.messages().front().contains("last-sheet.eisheet")) << boxes.messages().front().toStdString();
  EXPECT_EQ(form().design(), before);
}

TEST_F(WorkIsNotLost, RecentDesignsOpensAsSoonAsItHasItsFirstFile) {
  auto* recent = window->findChild<QMenu*>("menuRecent");
  ASSERT_NE(recent, nullptr);
  EXPECT_FALSE(recent->isEnabled());
  ASSERT_TRUE(window->saveDesignTo(file("first.eisheet")));
  EXPECT_TRUE(recent->isEnabled());
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions().front()->text(), "first.eisheet");
}

TEST_F(WorkIsNotLost, TheQuestionAndTheMenuEntryAreInEnglishInAnEnglishSheet) {
  ASSERT_TRUE(installSheetLanguage(Language::English));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(action("actionReopenLast")->text(), "Reopen &last sheet");
  ASSERT_TRUE(window->saveDesignTo(file("design.eisheet")));
  set(Field::txtH, "15");
  DialogScript script({DialogScript::press(QMessageBox::Cancel)});
  EXPECT_FALSE(window->close());
  installSheetLanguage(Language::Chinese);
  ASSERT_EQ(script.buttonTexts().size(), 1);
  EXPECT_EQ(script.buttonTexts().front().size(), 3);
  for (const char* text : {"Save", "Discard", "Cancel"}) EXPECT_TRUE(script.buttonTexts().front().contains(text)) << text;
  EXPECT_TRUE(script.messages().front().contains("design.eisheet"));
  EXPECT_FALSE(script.messages().front().contains(QString::fromUtf8("改动"))) << script.messages().front().toStdString();
}

}  // namespace
}  // namespace eisheet
