// The sheet's bold captions in faces that have no bold of their own (the Kai title and note, the
// CJK sans headings): on the screen, where they are their regular glyphs struck twice, they are
// as heavy as a bold and set at their own size (the ink tests keep them within their boxes); on
// paper they stay text in the bold font, each written once.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "pdf_tools.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/sheet_caption.h"

namespace eisheet {
namespace {

using testing::squeezed;
using testing::tool;

// How much ink the caption's text leaves on a transparent image of its box: the sum of its
// pixels' coverage, in pixels.
double inkOf(const SheetCaption& caption) {
  QImage image(caption.size(), QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(qRound(caption.logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(caption.logicalDpiY() / 0.0254));
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    caption.drawText(painter);
  }
  double ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ink += qAlpha(line[x]) / 255.0;
  }
  return ink;
}

class CaptionBoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  SheetCaption* caption(const char* name) { return qobject_cast<SheetCaption*>(form->control(name)); }
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

TEST_F(CaptionBoldTest, ABoldWithoutAFaceIsAsHeavyAsABoldOnTheScreen) {
  // one line (the title), wrapped lines (the note) and a short heading in the CJK sans
  for (const char* name : {"lblTitle", "lblNote", "lblPrimary"}) {
    SCOPED_TRACE(name);
    SheetCaption* bold = caption(name);
    ASSERT_NE(bold, nullptr);
    ASSERT_TRUE(bold->font().bold());
    for (const QString& style : QFontDatabase::styles(bold->font().family()))
      ASSERT_LT(QFontDatabase::weight(bold->font().family(), style), QFont::DemiBold) << "the face has a bold";
    // the same caption in the regular weight, in the same box
    SheetCaption regular(form.get());
    regular.setGeometry(bold->geometry());
    regular.setAlignment(bold->alignment());
    regular.setWordWrap(bold->wordWrap());
    QFont font = bold->font();
    font.setWeight(QFont::Normal);
    regular.setFont(font);
    regular.setText(bold->text());
    EXPECT_GT(inkOf(*bold), 1.15 * inkOf(regular));
    EXPECT_EQ(bold->drawnFont(1).pointSizeF(), bold->font().pointSizeF()) << "set whole, not smaller";
  }
}

TEST_F(CaptionBoldTest, OnPaperABoldWithoutAFaceStaysBoldTextWrittenOnce) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdffonts").isEmpty())
    GTEST_SKIP() << "poppler-utils missing";
  const QString pdf = dir.filePath("captions.pdf");
  {
    QPdfWriter writer(pdf);
    QPainter painter(&writer);
    painter.scale(writer.resolution() / 96.0, writer.resolution() / 96.0);
    for (const char* name : {"lblTitle", "lblNote"}) {
      painter.save();
      painter.translate(caption(name)->pos());
      caption(name)->drawText(painter);
      painter.restore();
    }
  }
  // in the order the PDF draws it: pdftotext would otherwise merge a text drawn twice over itself
  const QString text = squeezed(tool("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"}));
  for (const char* name : {"lblTitle", "lblNote"}) {
    const QString caption = squeezed(this->caption(name)->text());
    EXPECT_EQ(text.count(caption.left(8)), 1) << name << ": " << text.toStdString();
  }
  EXPECT_TRUE(tool("pdffonts", {pdf}).contains(QStringLiteral("UKai"))) << "the Kai face, as text";
}

}  // namespace
}  // namespace eisheet
