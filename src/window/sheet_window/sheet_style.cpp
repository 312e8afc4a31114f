#include "window/sheet_window/sheet_style.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>
#include <qdrawutil.h>

namespace eisheet {
namespace {

// A standard icon of `style`, asked for when it is first needed.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : style_(style), which_(which), widget_(widget) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("eisheet-deferred"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& icon() {
    if (!icon_) icon_ = std::make_shared<QIcon>(style_->standardIcon(which_, nullptr, widget_));
    return *icon_;
  }

  const QStyle* style_;
  QStyle::StandardPixmap which_;
  const QWidget* widget_;  // only a hint to the style; it may be gone when the icon is drawn
  std::shared_ptr<const QIcon> icon_;  // shared by the copies QIcon makes
};

// Fusion's group box frame, a border image of its own resources. Fusion reads it without
// naming its format, and Qt then asks every image format plugin whether it reads PNG before
// its own reader does: six libraries loaded at each start. Read here as what it is.
const QPixmap& groupBoxFrame() {
  static const QPixmap frame = [] {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
  }();
  return frame;
}

class SheetStyle : public QProxyStyle {
 public:
  explicit SheetStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameGroupBox || groupBoxFrame().isNull())
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // As Fusion draws it: below the title, or near the top for an untitled box.
    constexpr int kTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const int top = box && !box->isCheckable() && box->title().isEmpty()
                        ? kTopMargin
                        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height()) + kTopMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame());
  }

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (option) return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), which, nullptr));
  }
};

}  // namespace

QStyle* createSheetStyle() { return new SheetStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

}  // namespace eisheet
