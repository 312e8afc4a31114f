#include "window/shell/window_main.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "locale/sheet_language.h"
#include "window/shell/application.h"
#include "window/shell/end_signals.h"
#include "window/sheet_window/form1_fonts.h"
#include "window/shell/main_window.h"
#include "window/shell/quick_end.h"

namespace {

// Ends the event loop once the window has painted for the first time.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool queued_ = false;
};

}  // namespace

int runWindow(int argc, char** argv, bool quitAfterShow, const std::string& designFile, const std::string& language) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("eisheet"));
  QCoreApplication::setApplicationName(QStringLiteral("eisheet"));
  eisheet::setUpApplication(app);
  eisheet::setUpIdentity(app);
  // --lang for this run, else the language chosen in the menu, else the system's.
  const auto given = eisheet::languageFromCode(QString::fromStdString(language));
  eisheet::installSheetLanguage(
      given.value_or(eisheet::rememberedLanguage().value_or(eisheet::languageForLocale(QLocale::system()))));
  eisheet::MainWindow window;
  // A signal or a logout: every changed sheet's recovery copy is written before the end (the
  // process then ends at once, below).
  eisheet::keepWorkAtUnseenEnds(app, &eisheet::MainWindow::writeEveryRecoveryCopy);
  QuitAfterFirstPaint quitter;
  if (quitAfterShow) window.form().installEventFilter(&quitter);
  window.show();
  if (!designFile.empty()) window.openDesign(QString::fromStdString(designFile));
  if (!quitAfterShow) QTimer::singleShot(0, &window, &eisheet::MainWindow::offerLeftWork);
  const int status = app.exec();
  window.form().finishDataLines();  // a window closed has done so; one the loop left, not yet
  endNowIfNothingIsHandedOn(status);
  return status;
}
