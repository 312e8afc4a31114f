/*
 * Runs the form in the Qt event loop and returns the loop's exit code; on request, an event filter
 * ends the loop after the first paint.
 */
#include "window/window_main.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "window/application.h"
#include "window/form1.h"
#include "window/form1_fonts.h"

namespace {

// Ends the event loop once the window has painted for the first time.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      // The filter sees the event before the form does, so quitting waits for a zero timer and
      // lets the painting finish.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool queued_ = false;
};

}  // namespace

int runWindow(int argc, char** argv, bool quitAfterShow) {
  QApplication app(argc, argv);
  eisheet::setUpApplication(app);
  eisheet::setUpDesktopApplication(app);
  eisheet::Form1 form;
  QuitAfterFirstPaint quitter;
  if (quitAfterShow) form.installEventFilter(&quitter);
  form.show();
  return app.exec();
}
