// Only the captions of the data sheet, as stock QLabels at their places in the installed fonts:
// what the sheet's text alone costs to lay out and paint. Quits after its first paint.
#include <QApplication>
#include <QLabel>

#include "installed_fonts.h"
#include "quit_after_first_paint.h"
#include "window/sheet_window/form1_layout.h"

namespace {

using namespace eisheet;

class CaptionsWindow : public QWidget {
 public:
  CaptionsWindow() {
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(layout::toPx(layout::kClientWidth), layout::toPx(layout::kClientHeight));
    for (const layout::Control& c : layout::controls()) {
      if (c.kind != layout::Kind::Label) continue;
      auto* label = new QLabel(QString::fromUtf8(c.caption.data(), static_cast<qsizetype>(c.caption.size())), this);
      label->setFont(installedFont(c));
      label->setGeometry(layout::toPx(c.left), layout::toPx(c.top), layout::toPx(c.width), layout::toPx(c.height));
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override { quitAfterFirstPaint(); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CaptionsWindow window;
  window.show();
  return app.exec();
}
