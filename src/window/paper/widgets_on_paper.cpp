#include "window/paper/widgets_on_paper.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace eisheet {
namespace {

// Paper has one state: no focus, no pointer over it, the window active.
template <typename Option>
Option optionFor(const QWidget& widget) {
  Option option;
  option.initFrom(&widget);
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  option.state |= QStyle::State_Active;
  return option;
}

// The widget's font for text drawn on the painter's device at the size the widget shows it: a
// point size is set in the device's resolution, the widget's pixels in the screen's.
QFont fontAsOnWidget(const QWidget& widget, const QPainter& painter) {
  QFont font = widget.font();
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * widget.logicalDpiY() / painter.device()->logicalDpiY());
  return font;
}

QColor colourOf(const QWidget& widget, QPalette::ColorRole role) {
  return widget.palette().color(widget.isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// A field's box: its own background unless it is the window's (paper stands for that), and the
// style's frame without focus.
void paintFieldBox(const QWidget& field, bool framed, const QColor& windowColour, QPainter& painter) {
  const QColor base = colourOf(field, QPalette::Base);
  if (base != windowColour) painter.fillRect(field.rect(), base);
  if (!framed) return;
  auto frame = optionFor<QStyleOptionFrame>(field);
  frame.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &field);
  frame.state |= QStyle::State_Sunken;
  field.style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, &field);
}

// The text of a line edit where the edit lays it out; the start of a text longer than the field.
void paintFieldText(const QLineEdit& edit, QPainter& painter) {
  constexpr int kHorizontalMargin = 2;  // QLineEdit's own, between its contents and its text
  auto panel = optionFor<QStyleOptionFrame>(edit);
  panel.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &edit) : 0;
  QRect area = edit.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &edit);
  area = area.marginsRemoved(edit.textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
  const QString text = edit.displayText();
  painter.setFont(fontAsOnWidget(edit, painter));
  Qt::Alignment across = edit.alignment() & Qt::AlignHorizontal_Mask;
  if (painter.fontMetrics().horizontalAdvance(text) > area.width()) across = Qt::AlignLeft;
  painter.setPen(colourOf(edit, QPalette::Text));
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.drawText(area, static_cast<int>(across | Qt::AlignVCenter) | Qt::TextSingleLine, text);
  painter.restore();
}

void paintGroupBox(const QGroupBox& box, QPainter& painter) {
  auto option = optionFor<QStyleOptionGroupBox>(box);
  option.text = box.title();
  option.lineWidth = 1;
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame;
  if (!box.title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
  // The frame as the style places it: below the title, near the top when there is none.
  constexpr int kTopMargin = 3;
  const int top = box.title().isEmpty() ? kTopMargin
                                        : std::max(box.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, &box),
                                                   option.fontMetrics.height()) +
                                              kTopMargin;
  const QRect frame =
      box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box).adjusted(0, top, 0, 0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colourOf(box, QPalette::Window).darker(140), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  painter.restore();
  if (box.title().isEmpty()) return;
  option.subControls = QStyle::SC_GroupBoxLabel;  // the title alone: the style's frame is an image
  painter.setFont(fontAsOnWidget(box, painter));
  box.style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &box);
}

void paintChoice(const QAbstractButton& button, QPainter& painter) {
  auto option = optionFor<QStyleOptionButton>(button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
  painter.setFont(fontAsOnWidget(button, painter));
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  button.style()->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &option, &painter, &button);
}

void paintBackground(const QWidget& widget, QPainter& painter) {
  if (widget.autoFillBackground()) painter.fillRect(widget.rect(), widget.palette().brush(widget.backgroundRole()));
}

void paintWidget(QWidget& widget, QWidget& root, const QColor& windowColour, QPainter& painter);

void paintChildren(QWidget& parent, QWidget& root, const QColor& windowColour, QPainter& painter) {
  for (QObject* child : parent.children())  // from the bottom of the stack up
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow() && widget->isVisibleTo(&root))
      paintWidget(*widget, root, windowColour, painter);
}

void paintWidget(QWidget& widget, QWidget& root, const QColor& windowColour, QPainter& painter) {
  painter.save();
  painter.translate(widget.pos());
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    paintFieldBox(*combo, combo->hasFrame(), windowColour, painter);  // no arrow: its editor's text alone
    if (QLineEdit* editor = combo->lineEdit()) {
      painter.translate(editor->pos());
      paintFieldText(*editor, painter);
    } else {
      painter.setFont(fontAsOnWidget(*combo, painter));
      painter.setPen(colourOf(*combo, QPalette::Text));
      painter.drawText(combo->rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, combo->currentText());
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    paintFieldBox(*edit, edit->hasFrame(), windowColour, painter);
    paintFieldText(*edit, painter);
  } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
    paintBackground(*box, painter);
    paintGroupBox(*box, painter);
    paintChildren(*box, root, windowColour, painter);
  } else if (qobject_cast<QRadioButton*>(&widget) || qobject_cast<QCheckBox*>(&widget)) {
    paintChoice(static_cast<QAbstractButton&>(widget), painter);
  } else if (qobject_cast<QAbstractButton*>(&widget)) {
    // a command: nothing to do on paper
  } else {
    // Captions and anything else draw themselves (text stays text on a vector device).
    paintBackground(widget, painter);
    widget.render(&painter, QPoint(), QRegion(), {});
    paintChildren(widget, root, windowColour, painter);
  }
  painter.restore();
}

// The printable area of `page` in millimetres.
QSizeF printable(const QPageSize& page, QPageLayout::Orientation orientation, const QMarginsF& margins) {
  return QPageLayout(page, orientation, margins, QPageLayout::Millimeter).paintRect(QPageLayout::Millimeter).size();
}

double fitScale(const QSizeF& content, const QSizeF& area) {
  return std::min(area.width() / content.width(), area.height() / content.height());
}

}  // namespace

void paintWidgetsOnPaper(QWidget& root, QPainter& painter) {
  root.ensurePolished();
  {
    // The root's own drawing (lines, drawn texts) without its background, which it fills itself
    // when it sits in a scroll area.
    const bool fills = root.autoFillBackground();
    root.setAutoFillBackground(false);
    painter.save();
    root.render(&painter, QPoint(), QRegion(), {});
    painter.restore();
    root.setAutoFillBackground(fills);
  }
  paintChildren(root, root, root.palette().color(QPalette::Active, QPalette::Window), painter);
}

PagePainter widgetPage(QWidget& root) {
  return [&root](QPainter& painter, QPagedPaintDevice&) {
    const QRectF page = painter.viewport();
    const QSizeF size = root.size();
    const double scale = fitScale(size, page.size());
    painter.translate(page.left() + (page.width() - size.width() * scale) / 2, page.top());
    painter.scale(scale, scale);
    paintWidgetsOnPaper(root, painter);
    return true;
  };
}

QPageLayout::Orientation bestOrientation(const QSizeF& content, const QPageSize& page, const QMarginsF& margins) {
  const double portrait = fitScale(content, printable(page, QPageLayout::Portrait, margins));
  const double landscape = fitScale(content, printable(page, QPageLayout::Landscape, margins));
  return landscape > portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace eisheet
