// The window tests run on a real QApplication, offscreen unless a platform is chosen, with
// settings of their own: never the user's. The print, adviser and build-up code is linked in,
// not loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "adviser_dialog/qt_adviser_service.h"
#include "buildup_view/buildup_dialog.h"
#include "print/qt_print_service.h"
#include "sheet_window/form1_fonts.h"
#include "shell/buildup_service.h"
#include "shell/service_modules.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("eisheet-tests"));
  QCoreApplication::setApplicationName(QStringLiteral("eisheet-gui-tests"));
  eisheet::setUpApplication(app);
  eisheet::setPrintService(eisheet::makeQtPrintService());
  eisheet::setAdviserService(eisheet::makeQtAdviserService());
  eisheet::setBuildUpDialogMaker(&eisheet::makeBuildUpDialog);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
