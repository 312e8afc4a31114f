// The sheet's document is one drawing on every paper: the print preview's pages and the pages
// a QPrinter prints to a file look as the exported PDF's do, rendered at the same resolution,
// and a printer gets text as text, never pictures of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

#include "window/buildup_paint/remembered_layer_settings.h"
#include "window/document/sheet_render.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"
#include "preview_script.h"
#include "window/paper/pdf_file.h"
#include "window/print/document_printer.h"
#include "pdf_tools.h"

namespace eisheet {
namespace {

using testing::pages;
using testing::squeezed;
using testing::tool;

constexpr int kDpi = 100;  // the resolution every page is compared at

QImage pdfPage(const QString& pdf, int page, const QString& folder) {
  const QString n = QString::number(page);
  const QString stem = QDir(folder).filePath(QStringLiteral("page"));
  tool("pdftoppm", {"-r", QString::number(kDpi), "-f", n, "-l", n, "-singlefile", "-png", pdf, stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// How far two renderings of a page differ: the share of blocks of 8 x 8 pixels whose mean grey
// differs by more than `tolerance` (0 … 255). Text set by poppler and by Qt differs by its edges
// within a block; a line drawn twelve times too thick, a bar or a missing caption does not.
double differingBlocks(const QImage& a, const QImage& b, int tolerance = 24) {
  if (a.size() != b.size() || a.isNull()) return 1;
  constexpr int kBlock = 8;
  int blocks = 0, differing = 0;
  for (int by = 0; by + kBlock <= a.height(); by += kBlock)
    for (int bx = 0; bx + kBlock <= a.width(); bx += kBlock) {
      double sum = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) sum += qGray(a.pixel(x, y)) - qGray(b.pixel(x, y));
      ++blocks;
      differing += std::abs(sum / (kBlock * kBlock)) > tolerance;
    }
  return static_cast<double>(differing) / blocks;
}

// The pages of the open preview, each rendered from its scene as it would be printed: the paper
// alone, at `pixels`.
QList<QImage> previewPages(QPrintPreviewWidget& preview, const QSize& pixels) {
  auto* view = preview.findChild<QGraphicsView*>();
  QList<QImage> rendered;
  if (!view || !view->scene()) return rendered;
  QList<QGraphicsItem*> items = view->scene()->items();
  // The pages are the scene's top-level items, one under the other.
  items.erase(std::remove_if(items.begin(), items.end(), [](QGraphicsItem* i) { return i->parentItem() != nullptr; }),
              items.end());
  std::sort(items.begin(), items.end(), [](QGraphicsItem* a, QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
  for (QGraphicsItem* item : items) {
    // The paper from the item's origin; its shadow and border lie around it, as wide each side.
    const QRectF bounds = item->boundingRect();
    const QRectF paper(item->pos(), QSizeF(bounds.right() + bounds.left(), bounds.bottom() + bounds.top()));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    view->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), paper, Qt::IgnoreAspectRatio);
    painter.end();
    rendered << image;
  }
  return rendered;
}

class PaperPagesTest : public testing::MainWindowFixture,
                       public ::testing::WithParamInterface<std::tuple<Language, double>> {
 protected:
  void SetUp() override {
    for (const char* needed : {"pdftotext", "pdftoppm", "pdfimages", "pdffonts"})
      if (QStandardPaths::findExecutable(needed).isEmpty()) GTEST_SKIP() << needed << " missing";
    ASSERT_TRUE(installSheetLanguage(std::get<0>(GetParam())));
    openWindow();
    rememberLayerSettings({std::get<1>(GetParam()), 0.02, 0.05});
    // Two areas, the secondaries' not wound by layers: the captions of both verdicts, the red
    // depth line, the end margins.
    ASSERT_TRUE(window->openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/four_secondaries.eisheet")));
    form().cmdcaculate_Click();
  }
  void TearDown() override {
    window.reset();
    removeSheetLanguage();
  }
  QString exported() {
    const QString pdf = dir.filePath(QStringLiteral("exported.pdf"));
    EXPECT_EQ(writeSheetPdf(form(), form().printedDataLines(), pdf), QString());
    return pdf;
  }
};

TEST_P(PaperPagesTest, PrintToFileIsTextAsTheExportedPdfIs) {
  const QString pdf = exported();
  const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
  {
    // 打印到… → Print to File: a QPrinter of the print dialog's kind, on the same paper.
    DocumentPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageLayout(
        QPageLayout(kPdfPaper, sheetDocument(form(), {}).orientation(), kPdfMargins, QPageLayout::Millimeter));
    ASSERT_TRUE(paintSheetDocument(form(), form().printedDataLines(), printer));
  }
  ASSERT_EQ(pages(printed), pages(pdf));
  EXPECT_EQ(tool("pdfimages", {"-list", printed}).split('\n', Qt::SkipEmptyParts).size(), 2)
      << "no image: " << tool("pdfimages", {"-list", printed}).toStdString();
  EXPECT_LT(QFileInfo(printed).size(), 2 * QFileInfo(pdf).size());
  for (int page = 1; page <= pages(pdf); ++page) {
    SCOPED_TRACE(page);
    const QString n = QString::number(page);
    EXPECT_EQ(squeezed(tool("pdftotext", {"-f", n, "-l", n, "-enc", "UTF-8", printed, "-"})).toStdString(),
              squeezed(tool("pdftotext", {"-f", n, "-l", n, "-enc", "UTF-8", pdf, "-"})).toStdString());
    EXPECT_LT(differingBlocks(pdfPage(printed, page, dir.path()), pdfPage(pdf, page, dir.path())), 0.01);
  }
}

TEST_P(PaperPagesTest, ThePreviewDrawsEachPageAsTheExportedPdf) {
  const QString pdf = exported();
  QList<QImage> shown;
  const QSize pixels = pdfPage(pdf, 1, dir.path()).size();
  testing::readPrintPreview(*window, [&](QPrintPreviewWidget& preview) { shown = previewPages(preview, pixels); });
  ASSERT_EQ(shown.size(), pages(pdf));
  for (int page = 1; page <= shown.size(); ++page) {
    SCOPED_TRACE(page);
    const QImage exportedPage = pdfPage(pdf, page, dir.path());
    // Qt's preview shows a bold the face has not (WenQuanYi's) in the regular weight: 1.5 % of
    // the blocks of page 2. Lines drawn in printer dots at the preview's scale were 5.5 to 7.5 %.
    EXPECT_LT(differingBlocks(shown[page - 1], exportedPage), 0.03);
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndMargins, PaperPagesTest,
                         ::testing::Combine(::testing::Values(Language::Chinese, Language::English),
                                            ::testing::Values(0.0, 0.3)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Language::English ? "English" : "Chinese") +
                                  (std::get<1>(info.param) > 0 ? "WithMargins" : "NoMargins");
                         });

}  // namespace
}  // namespace eisheet
