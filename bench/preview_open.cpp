// The print preview from the click to its first page painted: 打印预览… on the main window with a
// calculated sheet, the print module loaded as the program loads it, in a home and settings of
// its own. Prints each round's milliseconds (the first one loads the module and QtPrintSupport's
// printer plugin), then their median.
//
//   build/bench/preview_open [ROUNDS] [DESIGN]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "window/shell/main_window.h"
#include "window/shell/service_modules.h"
#include "window/sheet_window/form1_fonts.h"

namespace {

// Ends the open preview once its pages' view has painted, and keeps the time that took.
class FirstPagePainted : public QObject {
 public:
  explicit FirstPagePainted(QElapsedTimer& clock) : clock_(clock) {}
  double milliseconds = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || milliseconds >= 0 || queued_) return false;
    auto* view = qobject_cast<QGraphicsView*>(watched->parent());
    // By class name: QtPrintSupport stays the module's to load, as in the program.
    if (!view || view->viewport() != watched || !view->parentWidget() ||
        !view->parentWidget()->inherits("QPrintPreviewWidget"))
      return false;
    queued_ = true;
    // After this paint event has been handled: the page is on the screen's buffer.
    QTimer::singleShot(0, [this] {
      milliseconds = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      queued_ = false;
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    return false;
  }

 private:
  QElapsedTimer& clock_;
  bool queued_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const QTemporaryDir home;
  if (home.isValid()) qputenv("HOME", home.path().toLocal8Bit());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("eisheet-bench"));
  QCoreApplication::setApplicationName(QStringLiteral("eisheet-preview-bench"));
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("settings")));
  eisheet::setUpApplication(app);
  eisheet::setPrintModule(QStringLiteral(EISHEET_PRINT_MODULE_FILE));
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
  const QString design = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QStringLiteral(EISHEET_DESIGN_FILES "/four_secondaries.eisheet");

  eisheet::MainWindow window(eisheet::PrintTargets{{home.filePath(QStringLiteral("lines.pdf"))},
                                                   {home.filePath(QStringLiteral("image.pdf"))}});
  window.setDataFolder(home.path());
  window.show();
  if (!window.openDesign(design)) {
    std::fprintf(stderr, "preview_open: cannot open %s\n", qPrintable(design));
    return 1;
  }
  window.form().cmdcaculate_Click();
  QAction* preview = window.findChild<QAction*>(QStringLiteral("actionPrintPreview"));

  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer clock;
    FirstPagePainted painted(clock);
    app.installEventFilter(&painted);
    clock.start();
    preview->trigger();  // returns when the preview is closed
    app.removeEventFilter(&painted);
    std::printf("round %d: %.1f ms\n", i + 1, painted.milliseconds);
    times.push_back(painted.milliseconds);
  }
  std::sort(times.begin(), times.end());
  std::printf("median %.1f ms\n", times[times.size() / 2]);
  return 0;
}
