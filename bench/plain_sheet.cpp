// The floor of the data sheet: the same controls at the same places, with the same captions and
// default texts, but every one a stock Qt widget in an installed font asked for by its own family
// name, and no painting beyond the ruled lines. It quits after its first paint, like
// `eisheet --quit-after-show`, so that the two can be timed and counted side by side.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "installed_fonts.h"
#include "quit_after_first_paint.h"
#include "core/sheet/design_sheet.h"
#include "window/sheet_window/form1_layout.h"

namespace {

using namespace eisheet;
using layout::Control;
using layout::Kind;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect pixelRect(const Control& c) {
  return {layout::toPx(c.left), layout::toPx(c.top), layout::toPx(c.width), layout::toPx(c.height)};
}

class PlainSheet : public QWidget {
 public:
  PlainSheet() {
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(layout::toPx(layout::kClientWidth), layout::toPx(layout::kClientHeight));
    std::map<std::string_view, QGroupBox*> frames;
    auto build = [&](const Control& c) {
      QWidget* widget = nullptr;
      switch (c.kind) {
        case Kind::Label: widget = new QLabel(qs(c.caption), this); break;
        case Kind::TextBox: widget = new QLineEdit(qs(fieldInfo(*fieldByName(c.name)).defaultText), this); break;
        case Kind::ComboBox: {
          const FieldInfo& info = fieldInfo(*fieldByName(c.name));
          auto* combo = new QComboBox(this);
          combo->setEditable(true);
          for (std::string_view choice : info.choices) combo->addItem(qs(choice));
          combo->setEditText(qs(info.defaultText));
          widget = combo;
          break;
        }
        case Kind::Frame: {
          for (const FrameInfo& info : allFrames())
            if (info.name == c.name) widget = frames[c.name] = new QGroupBox(qs(info.caption), this);
          break;
        }
        case Kind::Option: {
          const OptionInfo& info = optionInfo(*optionByName(c.name));
          auto* button = new QRadioButton(qs(info.caption), frames.at(c.frame));
          button->setChecked(frameInfo(info.frame).defaultOption == info.option);
          widget = button;
          break;
        }
        case Kind::Button: widget = new QPushButton(qs(c.caption), this); break;
      }
      widget->setFont(installedFont(c));
      widget->setGeometry(pixelRect(c));
    };
    for (const Control& c : layout::controls())
      if (c.kind == Kind::Label) build(c);
    for (const Control& c : layout::controls())
      if (c.kind != Kind::Label) build(c);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const layout::Rule& rule : layout::rules()) {
      painter.setPen(QPen(QColor::fromRgb(rule.colour), rule.width));
      painter.drawLine(layout::toPx(rule.x1), layout::toPx(rule.y1), layout::toPx(rule.x2), layout::toPx(rule.y2));
    }
    quitAfterFirstPaint();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PlainSheet sheet;
  sheet.show();
  return app.exec();
}
