// The window tests run on a real QApplication, offscreen unless a platform is chosen, with
// settings of their own, in a home of their own: never the user's. The print, adviser and build-up code is linked in,
// not loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "window/adviser_dialog/qt_adviser_service.h"
#include "window/print/qt_print_service.h"
#include "window/sheet_window/form1_fonts.h"
#include "window/shell/service_modules.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A home of this process's own: ctest runs the tests side by side, and the settings of one
  // (the adviser's limits, the recent designs) must not be those of another.
  const QTemporaryDir home;
  if (home.isValid()) qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("eisheet-tests"));
  QCoreApplication::setApplicationName(QStringLiteral("eisheet-gui-tests"));
  eisheet::setUpApplication(app);
  eisheet::setPrintService(eisheet::makeQtPrintService());
  eisheet::setAdviserService(eisheet::makeQtAdviserService());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
