// Every caption of the sheet shows whole in its own font: a one-line label's ink lies within
// the label, a label that wraps (two lines, or the vertical row titles with one character
// a line) fits its height when wrapped, and each character has a glyph in the face it resolves to.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "window/form1.h"
#include "window/form1_layout.h"

namespace eisheet {
namespace {

class CaptionFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  QLabel* label(std::string_view name) {
    return qobject_cast<QLabel*>(form->control(std::string(name).c_str()));
  }
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

// Whether one of the font's own families has the character (the first resolved, then the rest
// of its list), each asked without falling back to other fonts.
bool hasGlyph(const QFont& font, char32_t ch) {
  QStringList families = font.families();
  families.prepend(QFontInfo(font).family());
  for (const QString& family : families) {
    QFont face(family, font.pointSize(), font.weight());
    face.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(face).family() == family && QFontMetrics(face).inFontUcs4(ch)) return true;
  }
  return false;
}

TEST_F(CaptionFitTest, DegreeSignHasAGlyphAndRoomBesideTheTemperature) {
  QLabel* unit = label("lblTUnit");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->text(), QString::fromUtf8("℃"));
  EXPECT_TRUE(hasGlyph(unit->font(), U'\u2103')) << QFontInfo(unit->font()).family().toStdString();
  EXPECT_LE(QFontMetrics(unit->font()).horizontalAdvance(unit->text()), unit->contentsRect().width());
  // and it is drawn: some pixels of the label are not its background
  const QImage image = unit->grab().toImage();
  const QRgb background = unit->palette().color(QPalette::Window).rgb();
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != background;
  EXPECT_GT(inked, 8) << QFontInfo(unit->font()).family().toStdString();
}

TEST_F(CaptionFitTest, DiameterHeadingKeepsItsClosingBracket) {
  QLabel* heading = label("lblColDiameter");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text(), QString::fromUtf8("线径(mm)"));
  EXPECT_FALSE(heading->wordWrap());
  EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(heading->text()), heading->contentsRect().width());
}

TEST_F(CaptionFitTest, EveryCaptionLabelFitsItsCell) {
  QStringList tooBig;
  for (const layout::Control& c : layout::controls()) {
    if (c.kind != layout::Kind::Label) continue;
    QLabel* l = label(c.name);
    ASSERT_NE(l, nullptr) << c.name;
    const QFontMetrics metrics(l->font());
    const QRect cell = l->contentsRect();
    const QString name = l->objectName();
    if (l->wordWrap()) {
      const QRect wrapped = metrics.boundingRect(cell.x(), cell.y(), cell.width(), 100000,
                                                 Qt::TextWordWrap | l->alignment(), l->text());
      if (wrapped.height() > cell.height())
        tooBig << QStringLiteral("%1: wrapped %2 px high in %3").arg(name).arg(wrapped.height()).arg(cell.height());
    } else {
      // The ink counts, not the advance: a full-width colon ends in blank space.
      const int advance = metrics.horizontalAdvance(l->text());
      const int start = (l->alignment() & Qt::AlignHCenter) ? (cell.width() - advance) / 2 : 0;
      const QRect ink = metrics.tightBoundingRect(l->text()).translated(start, 0);
      if (ink.left() < 0 || ink.right() >= cell.width())
        tooBig << QStringLiteral("%1: ink from %2 to %3 px in %4").arg(name).arg(ink.left()).arg(ink.right()).arg(cell.width());
    }
    for (char32_t ch : l->text().toUcs4())
      if (!QChar::isSpace(ch) && metrics.tightBoundingRect(QString::fromUcs4(&ch, 1)).isEmpty())
        tooBig << QStringLiteral("%1: U+%2 draws nothing").arg(name).arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0'));
      else if (!QChar::isSpace(ch) && !hasGlyph(l->font(), ch))
        tooBig << QStringLiteral("%1: no glyph for U+%2").arg(name).arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0'));
  }
  EXPECT_TRUE(tooBig.isEmpty()) << tooBig.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
}  // namespace eisheet

namespace eisheet {
namespace {

// The date a run stamps into txtRO shows whole in the field: the longest Chinese long date of
// a year (a two-digit month and day, the longest weekday).
TEST_F(CaptionFitTest, TheLongDateShowsWholeInItsField) {
  auto* date = qobject_cast<QLineEdit*>(form->control("txtRO"));
  ASSERT_NE(date, nullptr);
  for (const char* text : {"2026年12月22日星期二", "2026年12月27日星期日", "2038年11月30日星期二"}) {
    const QString shown = QString::fromUtf8(text);
    // the room a QLineEdit leaves its text: the contents less the text margins and its own 2 px
    const QMargins margins = date->textMargins();
    const int room = date->contentsRect().width() - margins.left() - margins.right() - 4;
    EXPECT_LE(QFontMetrics(date->font()).horizontalAdvance(shown), room) << text;
  }
}

}  // namespace
}  // namespace eisheet
