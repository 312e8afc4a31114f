// An empty Qt window of the data sheet's size that quits right after its first paint: the
// baseline for `eisheet --quit-after-show` when timing start-up and peak memory from outside.
#include <QApplication>
#include <QWidget>

#include "quit_after_first_paint.h"

namespace {

class EmptyWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { quitAfterFirstPaint(); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  EmptyWindow window;
  window.setWindowTitle("Form1");
  window.setFixedSize(786, 578);
  window.show();
  return app.exec();
}
