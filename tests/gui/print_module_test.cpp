// The print module as the program loads it: the window links no printing code, the first
// printing command loads libeisheet-print.so (and with it QtPrintSupport and libcups), a module
// that cannot be loaded is a printer failure like any other. Each test runs in a process of its
// own (gtest_discover_tests), so each sees the module unloaded at its start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "dialog_script.h"
#include "mapped_libraries.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_fonts.h"
#include "window/shell/main_window.h"
#include "window/shell/service_modules.h"

namespace eisheet {
namespace {

using testing::DialogScript;
using testing::mapped;

class PrintModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    setPrintModule(QStringLiteral(EISHEET_PRINT_MODULE_FILE));
  }
  PrintTargets pdfTargets() const { return {{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}}; }
  QTemporaryDir dir;
};

TEST_F(PrintModuleTest, TheFirstPrintingCommandLoadsTheModuleAndNothingBefore) {
  MainWindow window(pdfTargets());
  window.show();
  QApplication::processEvents();
  window.form().cmdcaculate_Click();  // without printing: 数据要否打印 is 不要
  ASSERT_FALSE(window.form().lastError().has_value());
  for (const char* library : {"libeisheet-print", "libQt6PrintSupport", "libcups"})
    EXPECT_FALSE(mapped(library)) << library << " is loaded before any printing";

  window.form().cmdPrint_Click();
  ASSERT_FALSE(window.form().lastError().has_value()) << window.form().lastError()->message;
  EXPECT_TRUE(QFile(dir.filePath("image.pdf")).size() > 0);
  for (const char* library : {"libeisheet-print", "libQt6PrintSupport", "libcups"})
    EXPECT_TRUE(mapped(library)) << library << " is not loaded by Print";

  // the data lines go through the same module, completed at the end
  window.form().check(Option::opt12);
  window.form().cmdcaculate_Click();
  ASSERT_FALSE(window.form().lastError().has_value()) << window.form().lastError()->message;
  EXPECT_TRUE(window.form().dataLineDocumentOpen());
  window.form().finishDataLines();
  EXPECT_FALSE(window.form().dataLineDocumentOpen());
  EXPECT_TRUE(QFile(dir.filePath("lines.pdf")).size() > 0);
}

TEST_F(PrintModuleTest, AMissingModuleIsAPrinterFailureAndTheWindowGoesOn) {
  setPrintModule(dir.filePath("libeisheet-print.so"));
  Form1 form(pdfTargets());
  form.check(Option::opt12);
  for (auto command : {&Form1::cmdcaculate_Click, &Form1::cmdPrint_Click}) {
    DialogScript script({DialogScript::closeMessage()});
    (form.*command)();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains(QStringLiteral("the printing module cannot be loaded")))
        << script.messages().front().toStdString();
    ASSERT_TRUE(form.lastError().has_value());
    EXPECT_EQ(form.lastError()->kind, ErrorKind::PrinterFailure);
  }
  EXPECT_EQ(form.fieldText(Field::txtU21), QStringLiteral("26.33"));  // every field written first
  EXPECT_FALSE(form.dataLineDocumentOpen());

  // the module found again, printing works
  setPrintModule(QStringLiteral(EISHEET_PRINT_MODULE_FILE));
  DialogScript none({});
  form.cmdPrint_Click();
  EXPECT_FALSE(form.lastError().has_value());
  EXPECT_EQ(none.unexpected(), 0);
}

// The module's PrinterError reaches the window's handler: no default printer (the test's CUPS
// server does not exist) is said as it is with the print code linked in.
TEST_F(PrintModuleTest, NoDefaultPrinterIsReportedThroughTheModule) {
  Form1 form;  // the default printer
  DialogScript script({DialogScript::closeMessage()});
  form.cmdPrint_Click();
  ASSERT_EQ(script.messages().size(), 1);
  EXPECT_TRUE(script.messages().front().contains(QStringLiteral("没有默认打印机 (no default printer)")))
      << script.messages().front().toStdString();
  EXPECT_EQ(form.lastError()->kind, ErrorKind::PrinterFailure);
}

}  // namespace
}  // namespace eisheet

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No CUPS server of the user's or the system's: no default printer, nothing printed anywhere.
  qputenv("CUPS_SERVER", "/nonexistent/eisheet-print-module-test.sock");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("eisheet-tests"));
  QCoreApplication::setApplicationName(QStringLiteral("eisheet-print-module-tests"));
  eisheet::setUpApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
