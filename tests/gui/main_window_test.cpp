// The main window: menu and shortcuts, design files opened and saved (title, modified marker,
// recent files, bad files and failed saves), and the sheet's place in it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/batch.h"
#include "core/design_file/design_file_io.h"
#include "dialog_script.h"
#include "file_dialog_script.h"
#include "main_window_fixture.h"
#include "window/shell/main_window.h"

namespace eisheet {
namespace {

using testing::DialogScript;
using testing::FileDialogScript;

// Drives a real main window through its menu actions and public calls, and compares the sheet it
// shows with what loadDesign reads from the same file or with what a batch run prints. SetUp opens
// a new window in a new folder before each test, so a test starts from the new sheet with no file.
// Message boxes and file dialogs are answered by DialogScript and FileDialogScript objects, which
// must exist before the call that brings the dialog up and which record what they met. Where one
// step must not influence the next, the script lives in a block of its own.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Binary mode keeps the bytes exactly as stored, so two readings can be compared for an untouched
// file. A file that cannot be opened reads as an empty string.
std::string readBytes(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class MainWindowTest : public testing::MainWindowFixture {
 protected:
  // The ASSERTs in openWindow return only from openWindow, but gtest skips the test body after a
  // fatal failure in SetUp, so the tests may use the window without a check.
  void SetUp() override { openWindow(); }

  // Finds an action by its object name, not by its visible text. An ASSERT cannot stand in a
  // function that returns a value, so a missing name is recorded as a failure here and null goes
  // back to the caller.
  QAction* action(const char* name) {
    auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // Only builds the path; nothing is created, so a test can also name a file that is meant to be
  // missing.
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // EISHEET_DESIGN_FILES must be a string literal from the build, because it is joined with the
  // slash at compile time.
  QString fixture(const char* name) const { return QStringLiteral(EISHEET_DESIGN_FILES "/") + QString::fromLatin1(name); }
  void set(Field field, const char* text) { form().setFieldText(field, QString::fromUtf8(text)); }
};

TEST_F(MainWindowTest, TheSheetSitsUnderAMenuBarAndIsAllThereIs) {
  EXPECT_EQ(form().size(), QSize(786, 578));
  EXPECT_EQ(window->scrollArea().widget(), &form());
  EXPECT_EQ(window->scrollArea().frameShape(), QFrame::NoFrame);
  EXPECT_EQ(window->centralWidget(), &window->scrollArea());
  // the menu bar, then the sheet at the central widget's top left
  EXPECT_EQ(window->centralWidget()->geometry().top(), window->menuBar()->height());
  // Mapping the sheet's own origin into the window shows that neither the scroll area nor a frame
  // adds a margin: x must be 0 and y exactly the menu bar's height.
  EXPECT_EQ(form().mapTo(window.get(), QPoint(0, 0)), QPoint(0, window->menuBar()->height()));
  // The window cannot be made larger than the sheet and its menu bar, so no empty area can appear
  // beside the sheet.
  EXPECT_EQ(window->maximumSize(), QSize(786, 578 + window->menuBar()->sizeHint().height()));
  QStringList menus;
  for (QAction* a : window->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"文件(&F)", "工具(&T)", "帮助(&H)"}));
  // "[*]" is Qt's placeholder for the modified marker. windowTitle() returns it as it was set, so
  // the text is the same for changed and unchanged sheets, and isWindowModified() has to be
  // checked separately.
  EXPECT_EQ(window->windowTitle(), "Form1[*]");
  EXPECT_FALSE(window->isWindowModified());
  // the controls stand where the sheet puts them, relative to the sheet
  EXPECT_EQ(form().control("txtU22")->geometry(), QRect(616, 304, 49, 18));
}

// One row of the expected menu. UnknownKey in the key column stands for an action that must have
// no shortcut.
struct MenuEntry {
  const char* name;
  const char* text;
  QKeySequence::StandardKey key;
};

TEST_F(MainWindowTest, TheFileMenuHasItsCommandsInOrderWithTheStandardShortcuts) {
  const MenuEntry entries[] = {
      {"actionNew", "新建(&N)", QKeySequence::New},
      {"actionOpen", "打开(&O)…", QKeySequence::Open},
      {"actionReopenLast", "恢复上次的表(&L)", QKeySequence::UnknownKey},
      {"actionSave", "保存(&S)", QKeySequence::Save},
      {"actionSaveAs", "另存为(&A)…", QKeySequence::SaveAs},
      {"actionPrintPreview", "打印预览(&V)…", QKeySequence::UnknownKey},
      {"actionPrintTo", "打印到(&P)…", QKeySequence::Print},
      {"actionExportPdf", "导出 PDF(&E)…", QKeySequence::UnknownKey},
      {"actionExportSpice", "导出 SPICE 模型(&M)…", QKeySequence::UnknownKey},
      {"actionExit", "退出(&X)", QKeySequence::Quit},
      {"actionAbout", "关于(&A)", QKeySequence::UnknownKey},
  };
  for (const MenuEntry& e : entries) {
    SCOPED_TRACE(e.name);
    QAction* a = action(e.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
    if (e.key != QKeySequence::UnknownKey) {
      // The expected keys come from Qt's bindings for the platform the test runs on, so a command
      // with several standard keys must carry the full list, in the same order.
      EXPECT_EQ(a->shortcuts(), QKeySequence::keyBindings(e.key));
    } else {
      EXPECT_TRUE(a->shortcuts().isEmpty());
    }
  }
  auto* file = window->findChild<QMenu*>("menuFile");
  ASSERT_NE(file, nullptr);
  QStringList order;
  // Separators are left out, so moving one does not break the test. An entry that opens a submenu
  // is listed under the submenu's name, which is why menuRecent and menuReopenLast stand among the
  // actions.
  for (QAction* a : file->actions())
    if (!a->isSeparator()) order << (a->menu() ? a->menu()->objectName() : a->objectName());
  EXPECT_EQ(order, QStringList({"actionNew", "actionOpen", "menuRecent", "menuReopenLast", "actionSave", "actionSaveAs",
                                "actionPrintPreview", "actionPrintTo", "actionExportPdf", "actionExportSpice",
                                "actionExit"}));
}

TEST_F(MainWindowTest, TheToolsMenuOpensTheCoreAdviserBetweenFileAndHelp) {
  QStringList menus;
  for (QAction* a : window->menuBar()->actions()) menus << a->menu()->objectName();
  EXPECT_EQ(menus, QStringList({"menuFile", "menuTools", "menuHelp"}));
  QAction* adviser = action("actionCoreAdviser");
  ASSERT_NE(adviser, nullptr);
  EXPECT_EQ(adviser->text(), QString::fromUtf8("选铁心(&C)…"));
  // No DialogScript is needed: trigger() returns while the adviser is still open, and it is then
  // found among the window's children and checked for visibility. A dialog that blocked here would
  // hang the test.
  adviser->trigger();
  QDialog* dialog = window->findChild<QDialog*>(QStringLiteral("coreAdviser"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  dialog->close();
}

TEST_F(MainWindowTest, OpenGivesBackEveryFieldOptionAndDrawnLineAndCalculatesNothing) {
  const char* fixtures[] = {"four_secondaries.eisheet", "two_sections.eisheet", "worked_35.eisheet",
                            "short_hand_written.eisheet"};
  for (const char* name : fixtures) {
    SCOPED_TRACE(name);
    // The expectation is read straight from the file, without the window. std::get throws if the
    // fixture holds an error instead of a design, so an unreadable fixture fails the test.
    const Design expected = std::get<Design>(loadDesign(fixture(name).toStdString()));
    ASSERT_TRUE(window->openDesign(fixture(name)));
    for (const FieldInfo& info : allFields())
      EXPECT_EQ(form().fieldText(info.field), qs(expected.sheet.text(info.field))) << info.name;
    // Options are compared both ways, so one left checked from the fixture opened before is
    // noticed as well as one that is missing.
    for (const OptionInfo& info : allOptions()) EXPECT_EQ(form().isChecked(info.option), expected.sheet.isSelected(info.option));
    QStringList drawn;
    for (const std::string& line : expected.drawn) drawn << qs(line);
    EXPECT_EQ(form().drawnLines(), drawn);
    // The loops above say which field or option differs; this comparison of whole designs also
    // covers whatever they do not visit.
    EXPECT_EQ(form().design(), expected);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form1 — %1[*]").arg(QString::fromLatin1(name)));
    EXPECT_FALSE(window->isWindowModified());
  }
  // Checked after the loop, so a calculation started by any of the four openings would show here
  // as an error, a printed line or a document left open.
  EXPECT_FALSE(form().lastError().has_value());
  EXPECT_TRUE(form().printedDataLines().isEmpty());
  EXPECT_FALSE(form().dataLineDocumentOpen());
}

TEST_F(MainWindowTest, SaveAndOpenGiveBackWorkedAndStoppedSheets) {
  // A variation on the new sheet: the texts to type, possibly none, and one option to check before
  // the second run.
  struct Case {
    const char* name;
    std::vector<std::pair<Field, const char*>> texts;
    Option option;
  };
  const Case cases[] = {
      {"calculated", {}, Option::opt14},
      {"no fit", {{Field::txtd10, "0.5"}}, Option::opt8},
      {"stopped", {{Field::txtB, "0"}}, Option::opt16},
      {"stopped after a run", {{Field::txtI2, "abc"}}, Option::opt19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asks no question: the sheet is either new or, from the second case on, has just been opened
    // from its file and not changed since.
    window->newDesign();
    form().cmdcaculate_Click();  // a first run, so that the stopped ones keep its lines
    for (const auto& [field, text] : c.texts) set(field, text);
    form().check(c.option);
    {
      // Scripted for all four cases, since a stopped run waits for its message to be closed. The
      // boxes are not counted here, and the block ends the script before the save.
      DialogScript boxes({DialogScript::closeMessage()});
      form().cmdcaculate_Click();
    }
    const Design before = form().design();
    ASSERT_TRUE(window->saveDesignTo(file("sheet.eisheet")));
    window->newDesign();
    // Proves that the sheet really was cleared. Otherwise the comparison after opening could
    // succeed on values that had never left the form.
    ASSERT_NE(form().design(), before);
    ASSERT_TRUE(window->openDesign(file("sheet.eisheet")));
    EXPECT_EQ(form().design(), before);
    // Compares the lines the form shows with those in the design taken before the save. Both sides
    // are joined with "|", so lines "a" and "b" give "a|b", and a difference prints as one
    // readable text.
    EXPECT_EQ(form().drawnLines().join('|').toStdString(), [&] {
      std::string joined;
      for (const std::string& line : before.drawn) joined += (joined.empty() ? "" : "|") + line;
      return joined;
    }());
  }
}

TEST_F(MainWindowTest, TheTitleNamesTheFileAndMarksChangesAgainstIt) {
  set(Field::txtH, "15");
  // The marker comes from comparing the sheet with its starting point, not from remembering that
  // something was typed: txtH goes from 11.5 to 15 and sets it, and going back to 11.5 clears it.
  EXPECT_TRUE(window->isWindowModified()) << "a new sheet changed";
  set(Field::txtH, "11.5");
  EXPECT_FALSE(window->isWindowModified()) << "back to the new sheet";
  set(Field::txtH, "15");
  ASSERT_TRUE(window->saveDesignTo(file("core.eisheet")));
  EXPECT_EQ(window->windowTitle(), "Form1 — core.eisheet[*]");
  EXPECT_FALSE(window->isWindowModified());
  form().check(Option::opt12);
  EXPECT_TRUE(window->isWindowModified());
  // opt13 was the choice when the file was saved, so checking it again undoes the change made by
  // opt12 and the sheet matches core.eisheet once more.
  form().check(Option::opt13);
  EXPECT_FALSE(window->isWindowModified());
  form().cmdcaculate_Click();  // results and the drawn line differ from the file
  EXPECT_TRUE(window->isWindowModified());
  // The run has left unsaved results, so newDesign asks before it clears the sheet. The answer
  // must be in place before the call.
  DialogScript discard({DialogScript::press(QMessageBox::Discard)});  // the changes to core.eisheet
  window->newDesign();
  EXPECT_EQ(discard.boxNames(), QStringList{"saveChangesQuestion"});
  EXPECT_EQ(window->windowTitle(), "Form1[*]");
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(form().design(), Design{});
  EXPECT_TRUE(form().drawnLines().isEmpty());
}

TEST_F(MainWindowTest, SaveWithoutAFileAsksForOneAndAddsTheSuffix) {
  set(Field::Text3, "测试");
  {
    // The scripted answer has no suffix. The dialog's default suffix has to supply it, so "first"
    // ends up as first.eisheet.
    FileDialogScript dialogs({file("first")});
    action("actionSave")->trigger();
    // An ASSERT, because the next lines take front() of lists that are empty if no dialog came up.
    ASSERT_EQ(dialogs.seen(), 1);
    EXPECT_EQ(dialogs.filters().front(), "设计文件 (*.eisheet)");
    EXPECT_EQ(dialogs.suffixes().front(), "eisheet");
  }
  EXPECT_EQ(window->currentFile(), file("first.eisheet"));
  EXPECT_EQ(std::get<Design>(loadDesign(file("first.eisheet").toStdString())), form().design());
  // with a file, Save asks nothing
  set(Field::Text3, "改");
  {
    // An empty script gives no answers but still counts, so a dialog that should not appear shows
    // up in seen().
    FileDialogScript dialogs({});
    action("actionSave")->trigger();
    EXPECT_EQ(dialogs.seen(), 0);
  }
  EXPECT_EQ(std::get<Design>(loadDesign(file("first.eisheet").toStdString())).sheet.text(Field::Text3), "改");
  // a cancelled Save As changes nothing
  {
    // A null QString plays the user who cancels the dialog. The current file must then stay as it
    // was.
    FileDialogScript dialogs({QString()});
    action("actionSaveAs")->trigger();
    EXPECT_EQ(dialogs.seen(), 1);
  }
  EXPECT_EQ(window->currentFile(), file("first.eisheet"));
  // Open through its dialog
  {
    // The last change went into first.eisheet and the cancelled Save As altered nothing, so Open
    // has no unsaved work to ask about and only the file dialog is met.
    FileDialogScript dialogs({fixture("no_fit.eisheet")});
    action("actionOpen")->trigger();
    EXPECT_EQ(dialogs.seen(), 1);
  }
  EXPECT_EQ(form().drawnLines(), QStringList{"绕不下"});
}

TEST_F(MainWindowTest, ABadFileIsNamedWithItsFaultAndTheSheetStaysAsItWas) {
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before it is opened. Binary mode keeps the invalid byte of latin1.eisheet as written.
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(file(name).toStdString(), std::ios::binary) << bytes;
  };
  const std::string head = R"({"format": "eisheet design", "version": 1, )";
  write("bad_field.eisheet", head + R"("fields": {"txtFoo": "1"}})");
  write("not_json.eisheet", "{\"format\": ");
  write("newer.eisheet", R"({"format": "eisheet design", "version": 7})");
  write("latin1.eisheet", head + "\"fields\": {\"Text3\": \"caf\xe9\"}}");
  // The drawn line alone is kMaxDesignBytes long, so the text around it takes the file over the
  // limit. It is otherwise well formed, which leaves its size as the only fault to report.
  write("big.eisheet", head + "\"drawn\": [\"" + std::string(kMaxDesignBytes, 'x') + "\"]}");
  QDir(dir.path()).mkdir("folder.eisheet");
  const std::pair<const char*, const char*> cases[] = {
      {"bad_field.eisheet", "unknown field \"txtFoo\""}, {"not_json.eisheet", "not JSON"},
      {"newer.eisheet", "newer eisheet"},                {"latin1.eisheet", "not UTF-8"},
      {"big.eisheet", "larger than 1024 KiB"},           {"folder.eisheet", "is a folder"},
      {"missing.eisheet", "No such file or directory"},
  };
  // Starts from an opened file with a change on top, so that a failed opening has a title, a
  // marker and a text to lose.
  ASSERT_TRUE(window->openDesign(fixture("worked_35.eisheet")));
  set(Field::Text3, "unsaved");
  const Design before = form().design();
  for (const auto& [name, fault] : cases) {
    SCOPED_TRACE(name);
    DialogScript boxes({DialogScript::closeMessage()});
    EXPECT_FALSE(window->openDesign(file(name)));
    // Exactly one box for each bad file. The check must be fatal, since front() is used right
    // after it.
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages().front().contains(file(name))) << boxes.messages().front().toStdString();
    EXPECT_TRUE(boxes.messages().front().contains(QString::fromUtf8(fault))) << boxes.messages().front().toStdString();
    EXPECT_EQ(form().design(), before);
    EXPECT_EQ(window->windowTitle(), "Form1 — worked_35.eisheet[*]");
    EXPECT_TRUE(window->isWindowModified());
  }
}

TEST_F(MainWindowTest, AFailedSaveIsReportedAndKeepsTheOldFileAndTheSheet) {
  ASSERT_TRUE(window->saveDesignTo(file("kept.eisheet")));
  const std::string old = readBytes(file("kept.eisheet"));
  set(Field::txtH, "15");
  const Design before = form().design();
  QDir(dir.path()).mkdir("folder.eisheet");
  // Two different obstacles: a parent folder that does not exist, and a folder standing where the
  // file should go. Their messages are worded differently, hence the two phrases accepted below.
  for (const QString& target : {file("gone/x.eisheet"), file("folder.eisheet")}) {
    DialogScript boxes({DialogScript::closeMessage()});
    EXPECT_FALSE(window->saveDesignTo(target));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages().front().contains(target));
    EXPECT_TRUE(boxes.messages().front().contains("cannot be saved") || boxes.messages().front().contains("is a folder"));
  }
  // The failed saves went to other paths, and neither may touch the file saved before. The window
  // must go on naming that file and still count txtH = 15 as unsaved against it.
  EXPECT_EQ(readBytes(file("kept.eisheet")), old);
  EXPECT_EQ(form().design(), before);
  EXPECT_EQ(window->currentFile(), file("kept.eisheet"));
  EXPECT_TRUE(window->isWindowModified());
}

TEST_F(MainWindowTest, RecentDesignsKeepTheLastEightThatStillExist) {
  // Saving alone puts a design in the list. After ten saves the last eight are d9 down to d2; d8
  // is then deleted, which leaves seven names, and d1 and d0 do not move up to fill the gap.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(window->saveDesignTo(file(("d" + std::to_string(i) + ".eisheet").c_str())));
  QFile::remove(file("d8.eisheet"));
  auto* recent = window->findChild<QMenu*>("menuRecent");
  ASSERT_NE(recent, nullptr);
  // Qt emits this signal just before a menu opens. Sending it by hand gives the window its chance
  // to update the entries without showing the menu.
  emit recent->aboutToShow();
  QStringList shown;
  for (QAction* a : recent->actions()) shown << a->text();
  EXPECT_EQ(shown, QStringList({"d9.eisheet", "d7.eisheet", "d6.eisheet", "d5.eisheet", "d4.eisheet",
                                "d3.eisheet", "d2.eisheet"}));
  // choosing one opens it
  set(Field::txtH, "99");
  DialogScript discard({DialogScript::press(QMessageBox::Discard)});  // the changes to d9.eisheet
  // Index 2 counts in the list as shown, d9, d7, d6, so d6 is opened. It was saved with txtH at
  // 11.5, which shows that the discarded 99 is gone.
  recent->actions().at(2)->trigger();
  EXPECT_EQ(discard.boxNames(), QStringList{"saveChangesQuestion"});
  EXPECT_EQ(window->currentFile(), file("d6.eisheet"));
  EXPECT_EQ(form().fieldText(Field::txtH), "11.5");
  // kept in this test's settings, not the user's
  EXPECT_TRUE(QSettings().fileName().startsWith(dir.path())) << QSettings().fileName().toStdString();
}

// Runs the batch mode inside this process. The views point into args, which outlives the call, and
// the date is a fixed text, so the output does not depend on the day. Error output is collected
// but not returned, so a failure shows only in the status.
int batch(const std::vector<std::string>& args, std::string* out = nullptr) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream o, e;
  const int status = runBatch(views, o, e, [] { return std::string("2026年12月22日"); });
  if (out) *out = o.str();
  return status;
}

TEST_F(MainWindowTest, BatchAndWindowReadEachOthersFiles) {
  const std::string fromBatch = file("batch.eisheet").toStdString();
  ASSERT_EQ(batch({"cboEI=35", "txtH=15", "txtd10=0.5", "opt9", "--answer=1", "calculate", "--save=" + fromBatch}), 0);
  ASSERT_TRUE(window->openDesign(file("batch.eisheet")));
  EXPECT_EQ(form().fieldText(Field::txtH), "15");
  EXPECT_TRUE(form().isChecked(Option::opt9));
  EXPECT_EQ(form().drawnLines(), QStringList{"绕不下"});
  EXPECT_EQ(form().design(), std::get<Design>(loadDesign(fromBatch)));

  set(Field::Text4, "窗口");
  form().check(Option::opt18);
  ASSERT_TRUE(window->saveDesignTo(file("window.eisheet")));
  std::string out;
  // Only loads and prints, with no calculate command, so the drawn line found in the output must
  // have come through the window's file.
  ASSERT_EQ(batch({"--load=" + file("window.eisheet").toStdString()}, &out), 0);
  EXPECT_NE(out.find("\"Text4\": \"窗口\""), std::string::npos);
  EXPECT_NE(out.find("\"Frame2\": \"opt18\""), std::string::npos);
  EXPECT_NE(out.find("\"绕不下\""), std::string::npos);
}

TEST_F(MainWindowTest, ExitEndsAtOnceAndAboutNamesVersionLicenceAndQt) {
  {
    DialogScript boxes({DialogScript::closeMessage()});
    action("actionAbout")->trigger();
    ASSERT_EQ(boxes.messages().size(), 1);
    const QString text = boxes.messages().front();
    EXPECT_TRUE(text.contains("eisheet 1.0.0")) << text.toStdString();
    EXPECT_TRUE(text.contains("MIT"));
    EXPECT_TRUE(text.contains(QString::fromLatin1(qVersion())));
  }
  set(Field::txtH, "15");  // unsaved: still no question
  // Holds no answers and must meet no box: the changed txtH would make newDesign ask, but Exit has
  // to close the window without a question.
  DialogScript none({});
  action("actionExit")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(none.seen().size(), 0);
}

// Run by ctest with a screen of 1366 x 768 (see CMakeLists.txt): at scale 1 the window is the
// menu bar and the sheet exactly; at 1.5 it fits the screen and the sheet scrolls.
TEST_F(MainWindowTest, OnASmallScreenTheSheetScrolls) {
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
  if (qEnvironmentVariable("EISHEET_SCREEN_TEST").isEmpty()) GTEST_SKIP() << "needs the 1366 x 768 screen";
  const QSize available = window->screen()->availableSize();
  const QSize whole(786, 578 + window->menuBar()->sizeHint().height());
  // Lets pending layout and resize events run, so that the sizes and scroll bars read below are
  // the settled ones.
  QTest::qWait(50);
  if (scale.isEmpty() || scale == "1") {
    EXPECT_EQ(window->size(), whole);
    EXPECT_FALSE(window->scrollArea().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->scrollArea().verticalScrollBar()->isVisible());
  } else {
    EXPECT_LE(window->height(), available.height());
    // At 1.5 the screen's 768 pixels are 512 in the units used here, less than the sheet's 578, so
    // the window has to be shorter than the whole.
    EXPECT_LT(window->height(), whole.height());
    EXPECT_TRUE(window->scrollArea().verticalScrollBar()->isVisible());
    window->scrollArea().verticalScrollBar()->setValue(window->scrollArea().verticalScrollBar()->maximum());
    // the bottom of the sheet comes into view
    const QPoint bottom = form().mapTo(window->scrollArea().viewport(), QPoint(0, form().height()));
    // With the bar at its maximum, the sheet's lower edge must meet the viewport's exactly: a
    // larger y would leave rows out of reach, a smaller one would show a gap below the sheet.
    EXPECT_EQ(bottom.y(), window->scrollArea().viewport()->height());
  }
  EXPECT_EQ(form().size(), QSize(786, 578));
}

// On that screen the sheet scrolls only the way it does not fit: at 1.5 it is narrower than the
// screen, so the window takes the width of the vertical scroll bar too and never scrolls sideways.
TEST_F(MainWindowTest, OnASmallScreenTheSheetScrollsSidewaysOnlyWhenItIsWiderThanTheScreen) {
  if (qEnvironmentVariable("EISHEET_SCREEN_TEST").isEmpty()) GTEST_SKIP() << "needs the 1366 x 768 screen";
  const QSize available = window->screen()->availableSize();
  QTest::qWait(50);
  QScrollArea& scroll = window->scrollArea();
  EXPECT_LE(window->width(), available.width());
  EXPECT_LE(window->height(), available.height());
  // Taken from the size hint, because a hidden scroll bar has no dependable actual width.
  const int bar = scroll.verticalScrollBar()->sizeHint().width();
  const bool downwards = form().height() + window->menuBar()->height() > available.height();
  // A vertical bar takes width from the sheet, so it counts only when there is one. At 1.5 the
  // screen is about 910 wide, and 786 plus a bar of, say, 15 makes 801, which fits; at 2 it is 683
  // and the sheet must scroll sideways.
  const bool sideways = form().width() + (downwards ? bar : 0) > available.width();
  EXPECT_EQ(scroll.verticalScrollBar()->isVisible(), downwards);
  EXPECT_EQ(scroll.horizontalScrollBar()->isVisible(), sideways);
  if (!sideways) {  // the whole width of the sheet in view, and nothing beside it
    EXPECT_EQ(scroll.viewport()->width(), form().width());
  }
  EXPECT_EQ(form().size(), QSize(786, 578));
}

}  // namespace
}  // namespace eisheet
