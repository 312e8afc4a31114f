// The core adviser's dialog as the program loads it: the window links none of its code, a start
// maps neither its module nor Qt Charts, the first 选铁心 loads libeisheet-adviser.so, and a
// module that cannot be loaded is said in a message box while the sheet stays as it was. Each
// test runs in a process of its own, so each sees the module unloaded at its start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include "dialog_script.h"
#include "mapped_libraries.h"
#include "window/sheet_window/form1.h"
#include "window/shell/main_window.h"
#include "window/shell/service_modules.h"

namespace eisheet {
namespace {

using testing::DialogScript;
using testing::mapped;

TEST(AdviserModuleTest, OpeningTheAdviserLoadsItsModuleAndNothingBefore) {
  setAdviserModule(QStringLiteral(EISHEET_ADVISER_MODULE_FILE));
  MainWindow window;
  window.show();
  QApplication::processEvents();
  for (const char* library : {"libeisheet-adviser", "libQt6Charts", "libQt6OpenGLWidgets"})
    EXPECT_FALSE(mapped(library)) << library << " is loaded before the adviser is opened";

  window.form().openCoreAdviser();
  auto* dialog = window.findChild<QDialog*>(QStringLiteral("coreAdviser"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  for (const char* library : {"libeisheet-adviser", "libQt6Charts"})
    EXPECT_TRUE(mapped(library)) << library << " is not loaded by 选铁心";
  dialog->close();
}

TEST(AdviserModuleTest, AMissingModuleIsSaidAndTheSheetStaysAsItWas) {
  QTemporaryDir dir;
  setAdviserModule(dir.filePath(QStringLiteral("libeisheet-adviser.so")));
  Form1 form;
  const DesignSheet before = form.sheet();
  {
    DialogScript script({DialogScript::closeMessage()});
    form.openCoreAdviser();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains(QStringLiteral("the core adviser's module cannot be loaded")))
        << script.messages().front().toStdString();
  }
  EXPECT_EQ(form.findChild<QDialog*>(QStringLiteral("coreAdviser")), nullptr);
  EXPECT_EQ(form.sheet(), before);

  // the module found again, the adviser opens
  setAdviserModule(QStringLiteral(EISHEET_ADVISER_MODULE_FILE));
  form.openCoreAdviser();
  EXPECT_NE(form.findChild<QDialog*>(QStringLiteral("coreAdviser")), nullptr);
}

}  // namespace
}  // namespace eisheet
