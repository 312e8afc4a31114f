// Every dialog of the window opens within the available area of its screen with all its push
// buttons there, in both languages; the print preview takes most of the screen with the whole
// page in view at scale 1 and the page across its width at larger scales, where the whole page
// would be too small to read. ctest runs these on a 1366 x 768 screen at scale 1, 1.5 and 2 (see
// CMakeLists.txt); EISHEET_SCREENSHOTS=FOLDER keeps a picture of each dialog there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "locale/sheet_language.h"
#include "main_window_fixture.h"

namespace eisheet {
namespace {

// What a dialog showed when it had settled: its place, its push buttons', the preview's zoom.
struct Shown {
  QString name;
  QRect frame;
  QList<QRect> buttons;  // on the screen
  std::optional<QPrintPreviewWidget::ZoomMode> zoomMode;
  double zoom = 0;
  double wholePageZoom = 0;  // the zoom of the whole page in view
};

// Waits for the next modal dialog, lets it settle, records it and rejects it.
class DialogProbe {
 public:
  explicit DialogProbe(QString picture) : picture_(std::move(picture)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  const std::optional<Shown>& shown() const { return shown_; }

 private:
  void tick() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || shown_) return;
    if (++settling_ < 30) return;  // a preview paints its pages, the adviser sweeps
    Shown s{dialog->objectName(), dialog->frameGeometry(), {}, {}, 0, 0};
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->isVisibleTo(dialog)) s.buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    if (preview) {
      s.zoomMode = preview->zoomMode();
      s.zoom = preview->zoomFactor();
    }
    if (const QString folder = qEnvironmentVariable("EISHEET_SCREENSHOTS"); !folder.isEmpty())
      dialog->grab().save(QDir(folder).filePath(picture_ + QStringLiteral(".png")));
    if (preview) {
      preview->fitInView();
      s.wholePageZoom = preview->zoomFactor();
    }
    shown_ = s;
    dialog->reject();
  }

  QString picture_;
  int settling_ = 0;
  std::optional<Shown> shown_;
  QTimer timer_;
};

struct DialogCase {
  const char* name;  // the picture's name
  std::function<void(MainWindow&, const QString& folder)> open;
};

QAction* action(MainWindow& window, const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }

const DialogCase kDialogs[] = {
    {"print_preview", [](MainWindow& w, const QString&) { action(w, "actionPrintPreview")->trigger(); }},
    {"core_adviser", [](MainWindow& w, const QString&) { action(w, "actionCoreAdviser")->trigger(); }},
    {"about", [](MainWindow& w, const QString&) { action(w, "actionAbout")->trigger(); }},
    {"open_file", [](MainWindow& w, const QString&) { action(w, "actionOpen")->trigger(); }},
    {"error_box",
     [](MainWindow& w, const QString&) {
       w.form().setFieldText(Field::txtH, QStringLiteral("abc"));
       w.form().cmdcaculate_Click();
     }},
    {"section_question",
     [](MainWindow& w, const QString&) {
       w.form().setFieldText(Field::txtH, QStringLiteral("11.5"));
       w.form().check(Option::opt9);
       w.form().cmdcaculate_Click();
     }},
    {"save_changes",
     [](MainWindow& w, const QString& folder) {
       ASSERT_TRUE(w.saveDesignTo(QDir(folder).filePath(QStringLiteral("changed.eisheet"))));
       w.form().setFieldText(Field::txtH, QStringLiteral("15"));
       EXPECT_FALSE(w.close());  // the question is rejected: the window stays
     }},
};

class DialogsOnASmallScreen : public testing::MainWindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installSheetLanguage(GetParam()));
    openWindow();
  }
  void TearDown() override { installSheetLanguage(Language::Chinese); }
};

TEST_P(DialogsOnASmallScreen, OpenWithinTheAvailableAreaWithTheirButtons) {
  const QRect area = window->screen()->availableGeometry();
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.name);
    DialogProbe probe(QStringLiteral("%1_%2_scale_%3").arg(QString::fromLatin1(c.name), languageCode(GetParam()), scale));
    c.open(*window, dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(probe.shown().has_value(), 10000);
    if (!probe.shown()) continue;
    const Shown& s = *probe.shown();
    EXPECT_TRUE(area.contains(s.frame)) << s.name.toStdString() << " at " << s.frame.x() << ',' << s.frame.y() << ' '
                                        << s.frame.width() << 'x' << s.frame.height() << " on " << area.width() << 'x' << area.height();
    EXPECT_FALSE(s.buttons.isEmpty() && c.name != std::string("print_preview"));
    for (const QRect& button : s.buttons) EXPECT_TRUE(area.contains(button) && s.frame.contains(button));
    if (s.zoomMode) {  // most of the screen; the whole page where its text reads, else its width
      EXPECT_GE(s.frame.width(), area.width() * 8 / 10);
      EXPECT_GE(s.frame.height(), area.height() * 8 / 10);
      // Read at 60 % or more; the width is taken only where the whole page would be smaller.
      EXPECT_EQ(*s.zoomMode, s.wholePageZoom >= 0.6 ? QPrintPreviewWidget::FitInView : QPrintPreviewWidget::FitToWidth)
          << "the whole page at " << s.wholePageZoom;
      EXPECT_GE(s.zoom, s.wholePageZoom);
      // On the laptop's screen: the whole page at scale 1, its width at 1.5 (the whole page 47 %).
      if (qEnvironmentVariableIsSet("EISHEET_SCREEN_TEST") && scale.toDouble() <= 1.5) {
        EXPECT_EQ(*s.zoomMode, scale.toDouble() > 1 ? QPrintPreviewWidget::FitToWidth : QPrintPreviewWidget::FitInView);
        EXPECT_GE(s.zoom, 0.6);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogsOnASmallScreen, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

}  // namespace
}  // namespace eisheet
