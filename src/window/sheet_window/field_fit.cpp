#include "window/sheet_window/field_fit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace eisheet {
namespace {

constexpr qreal kSmallest = 0.6;  // of the field's own size; a text that needs less scrolls
constexpr qreal kStep = 0.97;

// The width QLineEdit gives its text: inside its frame and text margins, 2 px each side.
int textRoom(const QLineEdit& field) {
  const int frame = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field) : 0;
  const QMargins margins = field.textMargins();
  return field.width() - 2 * frame - margins.left() - margins.right() - 4;
}

bool fits(const QFont& font, const QLineEdit& field, int room) {
  const QFontMetrics metrics(font, &field);
  return metrics.horizontalAdvance(field.text()) <= room && metrics.tightBoundingRect(field.text()).right() < room;
}

}  // namespace

void fitFieldText(QLineEdit& field, const QFont& own) {
  QFont font = own;
  const int room = textRoom(field);
  if (!field.text().isEmpty() && !fits(own, field, room)) {
    for (qreal scale = kStep; scale >= kSmallest; scale *= kStep) {
      font.setPointSizeF(own.pointSizeF() * scale);
      if (fits(font, field, room)) break;
    }
  }
  if (field.font() != font) field.setFont(font);
}

}  // namespace eisheet
