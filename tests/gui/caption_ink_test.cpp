// Every caption of the sheet, in both languages, drawn as it draws itself on an image of its box
// and a margin around it: no ink falls outside the box, and captions side by side keep a gap
// between their inks. ctest runs these at scales 1, 1.5 and 2 and at 120 dpi with Qt's scaling
// off (tests/gui/CMakeLists.txt); run alone, they check the screen they are given.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <memory>

#include "locale/sheet_language.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_layout.h"
#include "window/sheet_window/sheet_caption.h"

namespace eisheet {
namespace {

constexpr int kMargin = 12;  // device-independent pixels around the box

struct CaptionInk {
  QString name, text;
  QRect box;  // device pixels, in the sheet
  QRect ink;  // device pixels, in the sheet; empty when nothing is drawn
  bool oneLine;
  QImage image;  // the drawing; its pixel (0, 0) lies at `origin` in the sheet
  QPoint origin;

  // Whether any of the drawing's pixels inside `area` (device pixels, in the sheet) is inked.
  bool inkedWithin(const QRect& area) const {
    const QRect within = area.intersected(ink).translated(-origin);
    for (int y = within.top(); y <= within.bottom(); ++y)
      for (int x = within.left(); x <= within.right(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
  }
};

// The pixels the caption's text covers, drawn unclipped on a transparent image of its box and
// the margin, at the caption's pixel ratio and resolution.
CaptionInk inkOf(const SheetCaption& caption) {
  const qreal ratio = caption.devicePixelRatioF();
  const QSize size = caption.size() + QSize(2 * kMargin, 2 * kMargin);
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.setDotsPerMeterX(qRound(caption.logicalDpiX() / 0.0254));  // point sizes as on the screen
  image.setDotsPerMeterY(qRound(caption.logicalDpiY() / 0.0254));
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.translate(kMargin, kMargin);
    caption.drawText(painter);
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 0) ink |= QRect(x, y, 1, 1);
  }
  const QPoint boxAt = (QPointF(caption.pos()) * ratio).toPoint();
  const QPoint margin = (QPointF(kMargin, kMargin) * ratio).toPoint();
  const QRect box(boxAt, (QSizeF(caption.size()) * ratio).toSize());
  return {caption.objectName(), caption.text(), box, ink.isEmpty() ? ink : ink.translated(boxAt - margin),
          !caption.wordWrap(), image, boxAt - margin};
}

QString describe(const QRect& r) {
  return QStringLiteral("%1,%2 to %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

class CaptionInkTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installSheetLanguage(GetParam()));
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const layout::Control& c : layout::controls())
      if (c.kind == layout::Kind::Label)
        inks.push_back(inkOf(*qobject_cast<SheetCaption*>(form->control(std::string(c.name).c_str()))));
  }
  void TearDown() override {
    form.reset();
    removeSheetLanguage();
  }
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
  std::vector<CaptionInk> inks;
};

TEST_P(CaptionInkTest, NoInkOfACaptionFallsOutsideItsBox) {
  QStringList outside;
  for (const CaptionInk& c : inks) {
    if (c.ink.isEmpty()) outside << c.name + QStringLiteral(": nothing drawn");
    else if (!c.box.contains(c.ink))
      outside << QStringLiteral("%1 \"%2\": ink %3 in box %4").arg(c.name, c.text, describe(c.ink), describe(c.box));
  }
  EXPECT_TRUE(outside.isEmpty()) << "at ratio " << form->devicePixelRatioF() << ", " << form->logicalDpiY()
                                 << " dpi:\n" << outside.join(QLatin1Char('\n')).toStdString();
}

// A caption's ink shows: none of it lies under the ground of a caption drawn over it ("并联根数"
// beside "电流密度"), nor, in English, under a field or frame. (The Chinese sheet ends some
// captions in a full-width colon whose blank half, and in "空载电流：" its dots, lie under the
// field beside it, as the sheet has always shown them.)
TEST_P(CaptionInkTest, NoInkOfACaptionLiesUnderAControlDrawnOverIt) {
  const qreal ratio = form->devicePixelRatioF();
  QStringList hidden;
  std::size_t index = 0;
  for (const layout::Control& c : layout::controls()) {
    if (c.kind != layout::Kind::Label) continue;
    const CaptionInk& caption = inks[index++];
    bool later = false;
    for (const layout::Control& other : layout::controls()) {
      if (other.name == c.name) later = true;
      if (other.name == c.name || other.kind == layout::Kind::Option || (other.kind == layout::Kind::Label && !later)) continue;
      if (other.kind != layout::Kind::Label && GetParam() == Language::Chinese) continue;
      const QWidget* over = form->control(std::string(other.name).c_str());
      QRect covered = over->rect();
      if (const auto* caption = qobject_cast<const SheetCaption*>(over)) covered = caption->groundRect();
      if (covered.isEmpty()) continue;
      covered.translate(over->pos());
      const QRect area((QPointF(covered.topLeft()) * ratio).toPoint(), (QSizeF(covered.size()) * ratio).toSize());
      if (caption.inkedWithin(area))
        hidden << QStringLiteral("%1 \"%2\": ink %3 under %4 at %5")
                      .arg(caption.name, caption.text, describe(caption.ink), over->objectName(), describe(area));
    }
  }
  EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
}

// "mA" then "Regulation": two captions on one line read as one word when their inks meet.
TEST_P(CaptionInkTest, CaptionsSideBySideKeepAGapBetweenTheirInks) {
  const int gap = qRound(2 * form->devicePixelRatioF());
  QStringList touching;
  for (const CaptionInk& a : inks)
    for (const CaptionInk& b : inks) {
      if (!a.oneLine || !b.oneLine || a.ink.isEmpty() || b.ink.isEmpty() || a.box.left() >= b.box.left()) continue;
      const int shared = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top()) + 1;
      if (2 * shared < std::min(a.box.height(), b.box.height())) continue;
      if (b.ink.left() - a.ink.right() - 1 < gap && b.ink.left() > a.ink.left())
        touching << QStringLiteral("%1 \"%2\" and %3 \"%4\": %5 px apart")
                        .arg(a.name, a.text, b.name, b.text)
                        .arg(b.ink.left() - a.ink.right() - 1);
    }
  EXPECT_TRUE(touching.isEmpty()) << touching.join(QLatin1Char('\n')).toStdString();
}

// A caption that wraps breaks between its phrases, never inside brackets.
TEST_P(CaptionInkTest, WrappedCaptionsBreakOutsideBrackets) {
  QStringList broken;
  for (const layout::Control& c : layout::controls()) {
    auto* caption = qobject_cast<SheetCaption*>(form->control(std::string(c.name).c_str()));
    if (!caption || !caption->wordWrap()) continue;
    QString text = caption->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);  // as QLabel lays it out
    QTextLayout lines(text, caption->drawnFont(1), form.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    lines.setTextOption(option);
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
      line.setLineWidth(caption->contentsRect().width());
      const QString shown = text.mid(line.textStart(), line.textLength());
      if (shown.count(QLatin1Char('(')) + shown.count(QChar(0xff08)) != shown.count(QLatin1Char(')')) + shown.count(QChar(0xff09)))
        broken << caption->objectName() + QStringLiteral(": \"") + shown + QLatin1Char('"');
    }
    lines.endLayout();
  }
  EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
}

// The sheet's twips follow the screen's logical resolution: at 120 dpi with Qt's scaling off the
// sheet is a quarter larger, as its text is; at 96 dpi (at any scale) it is 786 × 578.
TEST(SheetResolution, TwipsFollowTheLogicalDpi) {
  Form1 form;
  const int dpi = form.logicalDpiY();
  EXPECT_EQ(form.size(), QSize(layout::toPx(layout::kClientWidth, dpi), layout::toPx(layout::kClientHeight, dpi)));
  if (dpi == 96) {
    EXPECT_EQ(form.size(), QSize(786, 578));
  }
  if (dpi == 120) {
    EXPECT_EQ(form.size(), QSize(983, 723));
  }
  const layout::Control& weight = *layout::findControl("lblColWeight");
  EXPECT_EQ(form.control("lblColWeight")->geometry(),
            QRect(layout::toPx(weight.left, dpi), layout::toPx(weight.top, dpi), layout::toPx(weight.width, dpi),
                  layout::toPx(weight.height, dpi)));
  for (int twips = 0; twips <= 12000; ++twips) ASSERT_EQ(layout::toPx(twips, 96), (2 * twips + 15) / 30) << twips;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionInkTest, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

}  // namespace
}  // namespace eisheet
