// The window's process ends without taking itself apart only when nothing is to be handed on:
// a clipboard it still owns goes to the desktop's clipboard manager through Qt's teardown.
// Owning the clipboard needs a display server (ctest runs this under Xvfb too).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "window/shell/quick_end.h"

namespace eisheet {
namespace {

TEST(QuickEnd, TheWindowEndsAtOnceUnlessItStillOwnsTheClipboard) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "the " << QGuiApplication::platformName().toStdString() << " platform owns no clipboard";
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  EXPECT_FALSE(clipboard->ownsClipboard());
  EXPECT_EQ(nothingIsHandedOn(), !teardownIsChecked());
  clipboard->setText(QStringLiteral("2821.317"));
  ASSERT_TRUE(clipboard->ownsClipboard());
  EXPECT_FALSE(nothingIsHandedOn()) << "the copied text would be lost with the process";
  clipboard->clear();
}

}  // namespace
}  // namespace eisheet
