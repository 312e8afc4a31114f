// Work survives an end the window does not see: every changed sheet has a recovery copy in the
// data folder a few seconds after its change, gone once the sheet is saved or its window closed
// cleanly; SIGTERM and SIGHUP write it before the ordinary end; the next start offers what a
// process left behind, also after SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/design_file/design_file_io.h"
#include "dialog_script.h"
#include "window/last_sheet/last_sheets.h"
#include "window/last_sheet/recovery_copy.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"
#include "window/shell/end_signals.h"

namespace eisheet {
namespace {

using testing::DialogScript;

// Generous: the copy is written kRecoveryDelayMs after a change, on a machine that may be busy.
constexpr int kWaitMs = 30000;

QStringList copiesIn(const QString& dataFolder) {
  return QDir(QDir(dataFolder).filePath("recovery")).entryList({"*.eisheet"}, QDir::Files);
}

Design loaded(const QString& file) { return std::get<Design>(loadDesign(file.toStdString())); }

class Recovery : public testing::MainWindowFixture {
 protected:
  void SetUp() override { openWindow(); }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  void set(Field field, const char* text) { form().setFieldText(field, QString::fromUtf8(text)); }
  QString data() const { return window->dataFolder(); }
};

TEST_F(Recovery, AChangedSheetIsCopiedAfterAFewSecondsUntilItIsSavedOrClosed) {
  ASSERT_TRUE(window->saveDesignTo(file("design.eisheet")));
  EXPECT_TRUE(copiesIn(data()).isEmpty());
  set(Field::txtH, "15");
  QTRY_VERIFY_WITH_TIMEOUT(copiesIn(data()).size() == 1, kWaitMs);  // by its timer alone
  EXPECT_EQ(loaded(window->recoveryCopyFile()).sheet.text(Field::txtH), "15");
  set(Field::txtH, "16");
  window->writeRecoveryCopy();
  EXPECT_EQ(loaded(window->recoveryCopyFile()).sheet.text(Field::txtH), "16");
  ASSERT_TRUE(window->save());
  EXPECT_TRUE(copiesIn(data()).isEmpty()) << "saved";

  set(Field::txtH, "17");
  window->writeRecoveryCopy();
  ASSERT_EQ(copiesIn(data()).size(), 1);
  set(Field::txtH, "16");  // as the file holds it again
  EXPECT_TRUE(copiesIn(data()).isEmpty());

  set(Field::txtH, "18");
  window->writeRecoveryCopy();
  DialogScript discard({DialogScript::press(QMessageBox::Discard)});
  ASSERT_TRUE(window->close());
  EXPECT_TRUE(copiesIn(data()).isEmpty()) << "closed cleanly";
  EXPECT_TRUE(QDir(QDir(data()).filePath("recovery")).entryList(QDir::Files).isEmpty()) << "its lock too";
}

TEST_F(Recovery, ASheetNeverSavedIsCopiedTooAndABlankOneCalculatedIsNot) {
  form().cmdcaculate_Click();
  window->writeRecoveryCopy();
  EXPECT_TRUE(copiesIn(data()).isEmpty());
  set(Field::Text3, "never saved");
  window->writeRecoveryCopy();
  ASSERT_EQ(copiesIn(data()).size(), 1);
  ASSERT_TRUE(window->close());  // kept as a last sheet instead
  EXPECT_TRUE(copiesIn(data()).isEmpty());
  EXPECT_EQ(LastSheets(data()).list().size(), 1);
}

TEST_F(Recovery, AnOpenWindowsCopyIsNotOfferedToAnother) {
  set(Field::Text3, "still open");
  window->writeRecoveryCopy();
  ASSERT_EQ(copiesIn(data()).size(), 1);
  MainWindow other;
  other.setDataFolder(data());
  DialogScript none({});
  other.offerLeftWork();
  EXPECT_EQ(none.seen().size(), 0);
  EXPECT_EQ(copiesIn(data()).size(), 1);
}

// Copies left by windows whose process ended without closing them.
void leaveCopy(const QString& dataFolder, const char* note, const QString& source = {}) {
  RecoveryCopy copy(dataFolder);
  Design design;
  design.sheet.setText(Field::Text3, note);
  ASSERT_EQ(copy.write(design, source), QString());
  QTest::qWait(20);  // apart in their times
}

TEST_F(Recovery, TheStartOffersWhatWasLeftBehind) {
  struct Case {
    QMessageBox::StandardButton answer;
    const char* shown;    // Text3 in the window afterwards
    int offeredAgain;     // copies the next start offers
    std::size_t lastSheets;
  };
  const Case cases[] = {
      {QMessageBox::Yes, "newer", 0, 1},   // the newest in the window, the older a last sheet
      {QMessageBox::Discard, "", 0, 0},
      {QMessageBox::Cancel, "", 2, 0},     // 以后再说
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    openWindow();
    window->setDataFolder(file(("case-" + std::to_string(c.answer)).c_str()));
    leaveCopy(data(), "older");
    leaveCopy(data(), "newer");
    DialogScript script({DialogScript::press(c.answer)});
    window->offerLeftWork();
    EXPECT_EQ(script.boxNames(), QStringList{"recoveryQuestion"});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains("2")) << script.messages().front().toStdString();
    EXPECT_EQ(script.buttonTexts().front().size(), 3);
    EXPECT_EQ(form().fieldText(Field::Text3), c.shown);
    EXPECT_EQ(window->isWindowModified(), c.answer == QMessageBox::Yes);
    const std::vector<KeptSheet> kept = LastSheets(data()).list();
    ASSERT_EQ(kept.size(), c.lastSheets);
    if (!kept.empty()) {
      EXPECT_EQ(loaded(kept.front().file).sheet.text(Field::Text3), "older");
    }
    window->setDataFolder(file("elsewhere"));  // this window's own copy goes with it
    EXPECT_EQ(leftCopies(file(("case-" + std::to_string(c.answer)).c_str())).size(), c.offeredAgain);
  }
}

// The child process of the test below: a window with the ends handled as the program's, a
// changed sheet, then its event loop until a signal ends it.
TEST(DISABLED_RecoveryChild, ChangesASheetAndRunsUntilEnded) {
  const QString folder = qEnvironmentVariable("EISHEET_TEST_DATA_FOLDER");
  const QString design = qEnvironmentVariable("EISHEET_TEST_DESIGN");
  ASSERT_FALSE(folder.isEmpty());
  MainWindow window;
  window.setDataFolder(folder);
  keepWorkAtUnseenEnds(*qApp, &MainWindow::writeEveryRecoveryCopy);
  window.show();
  if (!design.isEmpty()) {
    ASSERT_TRUE(window.openDesign(design));
  }
  window.form().setFieldText(Field::txtH, QStringLiteral("27.5"));
  window.form().setFieldText(Field::Text3, QStringLiteral("before the signal"));
  std::printf("changed\n");
  std::fflush(stdout);
  QCoreApplication::exec();
}

TEST_F(Recovery, AWindowEndedBySignalOffersItsWorkAtTheNextStart) {
  ASSERT_EQ(saveDesign(file("design.eisheet").toStdString(), Design{}), std::nullopt);
  struct Case {
    int signal;
    bool fromFile;
  };
  const Case cases[] = {{SIGTERM, false}, {SIGTERM, true}, {SIGHUP, false}, {SIGKILL, false}, {SIGKILL, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.fromFile ? ", from a file" : ", never saved"));
    const QString folder = file(("signal-" + std::to_string(c.signal) + (c.fromFile ? "-file" : "")).c_str());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("EISHEET_TEST_DATA_FOLDER", folder);
    environment.insert("EISHEET_TEST_DESIGN", c.fromFile ? file("design.eisheet") : QString());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_RecoveryChild.*"});
    ASSERT_TRUE(child.waitForStarted(kWaitMs));
    QByteArray out;
    while (!out.contains("changed\n") && child.waitForReadyRead(kWaitMs)) out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("changed\n")) << out.toStdString();
    // SIGKILL leaves what the timer wrote: at most the last seconds before it are lost.
    if (c.signal == SIGKILL) {
      QTRY_VERIFY_WITH_TIMEOUT(copiesIn(folder).size() == 1, kWaitMs);
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), c.signal), 0);
    ASSERT_TRUE(child.waitForFinished(kWaitMs));
    if (c.signal == SIGKILL) {
      EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    } else {  // the ordinary end
      EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    }
    ASSERT_EQ(copiesIn(folder).size(), 1);
    EXPECT_TRUE(LastSheets(folder).list().empty()) << "not closed: nothing asked, nothing kept aside";

    openWindow();  // the next start
    window->setDataFolder(folder);
    DialogScript script({DialogScript::press(QMessageBox::Yes)});
    window->offerLeftWork();
    EXPECT_EQ(script.boxNames(), QStringList{"recoveryQuestion"});
    EXPECT_EQ(form().fieldText(Field::txtH), "27.5");
    EXPECT_EQ(form().fieldText(Field::Text3), "before the signal");
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->currentFile(), c.fromFile ? file("design.eisheet") : QString());
    if (c.fromFile) {  // saved over its file without a question
      DialogScript none({});
      ASSERT_TRUE(window->save());
      EXPECT_EQ(none.seen().size(), 0);
      EXPECT_EQ(loaded(file("design.eisheet")).sheet.text(Field::txtH), "27.5");
      ASSERT_EQ(saveDesign(file("design.eisheet").toStdString(), Design{}), std::nullopt);
    }
  }
}

bool hasCjk(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000 && c.unicode() <= 0x9fff; });
}

// The questions of the kept work speak the window's language: none of their words is Chinese in
// an English window (the sheet's own texts aside).
TEST_F(Recovery, TheQuestionsOfKeptWorkAreEnglishInAnEnglishWindow) {
  ASSERT_TRUE(installSheetLanguage(Language::English));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  std::vector<std::pair<QStringList, std::vector<QStringList>>> seen;
  {  // a copy left behind
    leaveCopy(data(), "x");
    DialogScript script({DialogScript::press(QMessageBox::Cancel)});
    window->offerLeftWork();
    seen.emplace_back(script.seen(), script.buttonTexts());
  }
  {  // a file written by another since
    ASSERT_TRUE(window->saveDesignTo(file("en.eisheet")));
    ASSERT_EQ(saveDesign(file("en.eisheet").toStdString(), Design{}), std::nullopt);
    set(Field::txtH, "15");
    DialogScript script({DialogScript::press(QMessageBox::Cancel)});
    EXPECT_FALSE(window->save());
    seen.emplace_back(script.seen(), script.buttonTexts());
  }
  {  // a last sheet that cannot be kept: a file where its folder would be
    {
      DialogScript discard({DialogScript::press(QMessageBox::Discard)});
      window->newDesign();
    }
    window->setDataFolder(file("blocked"));
    ASSERT_TRUE(QDir().mkpath(file("blocked")));
    std::ofstream(file("blocked/last-sheets").toStdString()) << "not a folder";
    set(Field::Text3, "x");
    DialogScript script({DialogScript::press(QMessageBox::Cancel)});
    EXPECT_FALSE(window->close());
    seen.emplace_back(script.seen(), script.buttonTexts());
    window->setDataFolder(file("state"));
  }
  installSheetLanguage(Language::Chinese);
  ASSERT_EQ(seen.size(), 3);
  for (const auto& [texts, buttons] : seen) {
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(hasCjk(texts.front())) << texts.front().toStdString();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front().size(), 3);
    for (const QString& button : buttons.front()) EXPECT_FALSE(hasCjk(button)) << button.toStdString();
  }
}

}  // namespace
}  // namespace eisheet
