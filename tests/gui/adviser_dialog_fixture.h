#pragma once
// The dialog 选铁心 open and ready on a sheet of 12 V 2 A, the load on which the lightest cores
// burn, with the limits at their defaults before and after.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/adviser_dialog/adviser_dialog.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_window/form1.h"

namespace eisheet::testing {

class AdviserDialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    storeAdviserLimits({});
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->setFieldText(Field::cboU02, "12");
    form->setFieldText(Field::txtI2, "2");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->openCoreAdviser();
    dialog = form->findChild<AdviserDialog*>(QStringLiteral("coreAdviser"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->ready(); }, 10000));
  }
  void TearDown() override { storeAdviserLimits({}); }
  // The sheet the dialog sweeps.
  static DesignSheet sheet() {
    DesignSheet s;
    s.setText(Field::cboU02, "12");
    s.setText(Field::txtI2, "2");
    return s;
  }

  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
  AdviserDialog* dialog = nullptr;
};

}  // namespace eisheet::testing
