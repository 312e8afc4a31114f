#include "window/screen_fit/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace eisheet {
namespace {

const QWidget& anchorOf(const QWidget& dialog) {
  return dialog.parentWidget() ? *dialog.parentWidget()->window() : dialog;
}

// The window manager's title bar and borders lie outside the dialog's own geometry: as large as
// the parent window's when it has them, else a title bar's and a frame's of the style.
QSize frameAllowance(const QWidget& dialog) {
  const QWidget& anchor = anchorOf(dialog);
  if (&anchor != &dialog && anchor.isVisible()) {
    const QSize decoration = anchor.frameGeometry().size() - anchor.geometry().size();
    if (decoration.width() > 0 && decoration.height() > 0) return decoration;
  }
  const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
  const int border = 2 * std::max(1, dialog.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &dialog));
  return {border, title + border};
}

}  // namespace

QRect availableAreaFor(const QWidget& dialog) {
  const QScreen* screen = anchorOf(dialog).screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QSize shareOfScreen(const QWidget& dialog, double share) {
  const QSize area = availableAreaFor(dialog).size();
  return {static_cast<int>(area.width() * share), static_cast<int>(area.height() * share)};
}

void fitToScreen(QWidget& dialog, QSize wanted) {
  const QRect area = availableAreaFor(dialog);
  if (area.isEmpty()) return;
  const QSize frame = frameAllowance(dialog);
  const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
  if (!wanted.isValid()) wanted = dialog.sizeHint();
  const QSize size = wanted.expandedTo(dialog.minimumSizeHint()).boundedTo(room);
  dialog.resize(size);

  // A window's position is its frame's: the frame lies centred on the parent and within the
  // area (one too large for it keeps the area's top left).
  const QWidget& anchor = anchorOf(dialog);
  QRect framed(QPoint(), size + frame);
  framed.moveCenter(&anchor != &dialog && anchor.isVisible() ? anchor.frameGeometry().center() : area.center());
  const QPoint last = area.bottomRight() - QPoint(framed.width() - 1, framed.height() - 1);
  framed.moveTo(std::clamp(framed.left(), area.left(), std::max(area.left(), last.x())),
                std::clamp(framed.top(), area.top(), std::max(area.top(), last.y())));
  dialog.move(framed.topLeft());
}

}  // namespace eisheet
