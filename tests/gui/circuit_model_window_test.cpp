// The circuit model in the window: 工具 → 电路模型… following the Calculates, its copy button,
// 文件 → 导出 SPICE 模型… and the reasons for no model, in both languages.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <sys/mount.h>
#include <unistd.h>
#include <numbers>

#include "core/design_file/design_file_io.h"
#include "dialog_script.h"
#include "file_dialog_script.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"
#include "window/spice_dialog/circuit_model_dialog.h"
#include "window/spice_dialog/spice_export.h"

namespace eisheet {
namespace {

using testing::DialogScript;
using testing::FileDialogScript;

// Drives the window through its menu actions and checks the circuit model as table, netlist,
// clipboard text and exported file. SetUp opens a new window for each test, and a model exists
// only after a Calculate that ran to its end. Modal boxes hold up the calling code, so whatever
// answers them is set up before the click or trigger that opens them. The language is shared by
// the whole program, so TearDown takes it off again for the next test.
class CircuitModelWindowTest : public testing::MainWindowFixture {
 protected:
  void SetUp() override { openWindow(); }
  void TearDown() override { removeSheetLanguage(); }

  // Uses EXPECT, so a missing dialog comes back as null and a caller that goes on to use it needs
  // its own ASSERT.
  CircuitModelDialog* openModel() {
    window->findChild<QAction*>("actionCircuitModel")->trigger();
    auto* dialog = window->findChild<CircuitModelDialog*>("circuitModel");
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog && dialog->isVisible());
    return dialog;
  }
  // Column 0 holds the names and column 1 the values; item() is null for a cell never filled, so
  // each row must have an item here.
  static QStringList column(const CircuitModelDialog& dialog, int c) {
    auto* table = dialog.findChild<QTableWidget*>("values");
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) out << table->item(r, c)->text();
    return out;
  }
  static QString readAll(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  }
};

TEST_F(CircuitModelWindowTest, TheDialogFollowsTheCalculatesAndCopiesTheNetlist) {
  CircuitModelDialog* dialog = openModel();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("电路模型"));
  // Fetched once and used across both Calculates, so the dialog has to update these widgets in
  // place, not rebuild them.
  auto* problem = dialog->findChild<QLabel*>("problem");
  auto* copy = dialog->findChild<QPushButton*>("copyNetlist");
  EXPECT_EQ(problem->text(), QString::fromUtf8("没有电路模型：表还没有计算。"));
  EXPECT_FALSE(copy->isEnabled());
  EXPECT_TRUE(dialog->netlist().isEmpty());

  form().cmdcaculate_Click();
  EXPECT_TRUE(problem->isHidden());
  EXPECT_EQ(column(*dialog, 0), QStringList({QString::fromUtf8("励磁电感 Lm（初级）"), QString::fromUtf8("铁损电阻 Rc"),
                                             QString::fromUtf8("漏感 Lσ S1（折算到初级）"),
                                             QString::fromUtf8("耦合系数 k P1–S1"), QString::fromUtf8("电阻 P1（工作温度）"),
                                             QString::fromUtf8("电阻 S1（工作温度）")}));
  // From L = U / (2πfI): 220 V at 50 Hz and 0.0136 A give 51.4913 H at six digits, compared below
  // as text.
  const double Lm = 220 / (2 * std::numbers::pi * 50 * 0.0136);
  EXPECT_EQ(column(*dialog, 1).front(), QString::number(Lm, 'g', 6) + " H");
  // The row stays when there is no value, so the row positions hold.
  EXPECT_EQ(column(*dialog, 1)[1], QString::fromUtf8("无（铁损为 0）"));
  // The newlines at both ends pin a whole line, so an extra node would fail.
  EXPECT_TRUE(dialog->netlist().contains("\n.subckt EISHEET P1 P2 S1A S1B\n")) << dialog->netlist().toStdString();
  if (const QString shots = qEnvironmentVariable("EISHEET_SHOT_DIR"); !shots.isEmpty())
    dialog->grab().save(shots + "/circuit_model.png");  // to look at, as a user would
  ASSERT_TRUE(copy->isEnabled());
  copy->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), dialog->netlist());

  // A Calculate that stops takes the model away, and says why.
  form().setDesign(Design{[] {
    DesignSheet sheet;
    sheet.setText(Field::txtH, "abc");
    return sheet;
  }(), {}});
  DialogScript closeError({DialogScript::closeMessage()});
  form().cmdcaculate_Click();
  EXPECT_FALSE(problem->isHidden());
  // Only the text up to the opening bracket is fixed; the reason follows it.
  EXPECT_TRUE(problem->text().startsWith(QString::fromUtf8("没有电路模型：计算停止了（"))) << problem->text().toStdString();
  EXPECT_TRUE(dialog->netlist().isEmpty());
  dialog->close();
}

TEST_F(CircuitModelWindowTest, ExportWritesTheNetlistNamedAfterTheDesign) {
  EXPECT_EQ(proposedModelFile(""), "EISHEET.lib");
  EXPECT_EQ(proposedModelFile("/a/b/EI48 12V.eisheet"), "/a/b/EI48 12V.lib");
  const QString design = dir.filePath("EI28 9V.eisheet");
  ASSERT_FALSE(saveDesign(design.toStdString(), Design{}));
  ASSERT_TRUE(window->openDesign(design));
  form().cmdcaculate_Click();
  // Differs from the design's name, so EI28_9V below can only come from the design; its space
  // becomes an underscore because SPICE splits names at spaces.
  const QString lib = dir.filePath("model.lib");
  FileDialogScript dialogs({lib});
  window->findChild<QAction*>("actionExportSpice")->trigger();
  ASSERT_EQ(dialogs.seen(), 1);
  EXPECT_EQ(dialogs.suffixes(), QStringList({"lib"}));
  const QString written = readAll(lib);
  EXPECT_TRUE(written.contains("\n.subckt EI28_9V P1 P2 S1A S1B\n")) << written.toStdString();
  EXPECT_EQ(written, openModel()->netlist());
}

TEST_F(CircuitModelWindowTest, NoModelOrNoFileIsSaidInEnglishToo) {
  ASSERT_TRUE(installSheetLanguage(Language::English));
  form().setDesign(Design{[] {
    DesignSheet sheet;
    // Calculate accepts a zero here and opens no box, but the model would have to divide by it.
    sheet.setText(Field::txtI7, "0");
    return sheet;
  }(), {}});
  form().cmdcaculate_Click();
  {
    DialogScript script({DialogScript::closeMessage()});
    // An answer is ready although none is expected: a file dialog that did open would be counted,
    // not left waiting.
    FileDialogScript dialogs({dir.filePath("never.lib")});
    window->findChild<QAction*>("actionExportSpice")->trigger();
    EXPECT_EQ(dialogs.seen(), 0) << "no file is asked for without a model";
    EXPECT_EQ(script.messages(), QStringList({"No circuit model: txtI7 is not a positive finite number (0)."}));
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("never.lib")));
  CircuitModelDialog* dialog = openModel();
  EXPECT_EQ(dialog->windowTitle(), "Circuit model");
  EXPECT_EQ(dialog->findChild<QPushButton*>("copyNetlist")->text(), "&Copy netlist");
  dialog->close();
}

// A file system that takes no file: a read-only tmpfs (needs root, as CI runs).
TEST_F(CircuitModelWindowTest, AFileThatCannotBeWrittenIsSaid) {
  const QString folder = dir.filePath("read-only");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Root passes permission bits, so only a read-only mount refuses its writes; a container may
  // forbid mounting even to root, hence the skip.
  if (::geteuid() != 0 || ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=16k") != 0)
    GTEST_SKIP() << "cannot mount a read-only tmpfs here (needs root)";
  form().cmdcaculate_Click();
  // The file dialog first, then the message box: one script for both.
  QStringList messages;
  QTimer answer;
  answer.setInterval(5);
  // Runs inside the event loops of the modal dialogs, taking whichever is on top at each tick.
  QObject::connect(&answer, &QTimer::timeout, [&messages, folder] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal); files && files->isVisible()) {
      files->selectFile(folder + "/model.lib");
      // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
      // the file dialog's own version.
      static_cast<QDialog*>(files)->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
      messages << box->text();
      box->accept();
    }
  });
  answer.start();
  // Returns only once both dialogs are answered.
  window->findChild<QAction*>("actionExportSpice")->trigger();
  ::umount(folder.toLocal8Bit().constData());
  // Checked after the umount, since a failing ASSERT leaves the test at once and would skip it.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.front().startsWith(QString::fromUtf8("无法导出 SPICE 模型"))) << messages.front().toStdString();
  // The system's words for EROFS, showing that the mount refused the write.
  EXPECT_TRUE(messages.front().contains("Read-only file system")) << messages.front().toStdString();
}

}  // namespace
}  // namespace eisheet
