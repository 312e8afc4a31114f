#pragma once
// A main window shown in a folder of the test's own: its printouts go to PDF files there, its
// settings (recent designs, language) and its last sheet too, so tests running in parallel never
// meet each other or the user's settings.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/shell/main_window.h"

namespace eisheet::testing {

class MainWindowFixture : public ::testing::Test {
 protected:
  void openWindow() {
    ASSERT_TRUE(dir.isValid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
    window = std::make_unique<MainWindow>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    window->setDataFolder(dir.filePath("state"));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  Form1& form() { return window->form(); }

  QTemporaryDir dir;
  std::unique_ptr<MainWindow> window;
};

}  // namespace eisheet::testing
