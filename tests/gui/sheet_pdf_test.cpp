// The sheet as vectors: the exported PDF read back (its text, its fonts, no page image), the
// print preview's pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "pdf_tools.h"
#include "preview_script.h"
#include "file_dialog_script.h"
#include "main_window_fixture.h"
#include "window/shell/main_window.h"
#include "window/document/sheet_render.h"

namespace eisheet {
namespace {

using testing::tool;
using testing::squeezed;
using testing::pages;

using testing::FileDialogScript;

class SheetPdfTest : public testing::MainWindowFixture {
 protected:
  void SetUp() override {
    for (const char* needed : {"pdftotext", "pdffonts", "pdfimages", "pdfinfo"})
      if (QStandardPaths::findExecutable(needed).isEmpty()) GTEST_SKIP() << needed << " missing";
    openWindow();
  }

  // Every caption and every field text the sheet shows.
  QStringList shownTexts() {
    QStringList texts;
    for (QWidget* w : form().findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
      else if (qobject_cast<QPushButton*>(w)) continue;  // the window's commands stay off the paper
      else if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
      else if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
      else if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->text();
    }
    texts.removeAll(QString());
    return texts;
  }
};

TEST_F(SheetPdfTest, TheExportedSheetIsTextInEmbeddedFontsNotAnImage) {
  form().check(Option::opt12);
  form().cmdcaculate_Click();
  ASSERT_FALSE(form().lastError().has_value());
  const QString pdf = dir.filePath("sheet.pdf");
  {
    FileDialogScript dialogs({dir.filePath("sheet")});
    window->findChild<QAction*>("actionExportPdf")->trigger();
    ASSERT_EQ(dialogs.seen(), 1);
    EXPECT_EQ(dialogs.filters().front(), "PDF (*.pdf)");
  }
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(pages(pdf), 3) << "the sheet, the build-up, then the data lines";

  const QString sheetPage = squeezed(tool("pdftotext", {"-f", "1", "-l", "1", "-enc", "UTF-8", pdf, "-"}));
  for (const QString& text : shownTexts()) {
    // a field shows the start of a text longer than itself
    EXPECT_TRUE(sheetPage.contains(squeezed(text).left(6))) << text.toStdString();
  }
  for (const char* result : {"2821.317", "5906", "26.33", "能绕下"})
    EXPECT_TRUE(sheetPage.contains(QString::fromUtf8(result))) << result;
  EXPECT_FALSE(sheetPage.contains(QStringLiteral("退出"))) << "the window's buttons are not on the paper";
  const QString linesPage = squeezed(tool("pdftotext", {"-f", "3", "-l", "3", "-enc", "UTF-8", pdf, "-"}));
  EXPECT_TRUE(linesPage.contains(squeezed(form().printedDataLines().at(1)))) << linesPage.toStdString();
  EXPECT_TRUE(linesPage.contains(QStringLiteral("铁心迭厚H=11.5")));

  // pdffonts: two header lines, then one line per font, each embedded
  const QStringList fonts = tool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& font : fonts) {
    const QStringList columns = font.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 5);
    EXPECT_EQ(columns.at(columns.size() - 5), "yes") << "not embedded: " << font.toStdString();
  }
  // no image of the sheet: nothing as wide as the page
  const QStringList images = tool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
  for (const QString& image : images) {
    const QStringList columns = image.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    EXPECT_LT(columns.value(3).toInt(), 200) << image.toStdString();
  }
}

TEST_F(SheetPdfTest, WithoutDataLinesThePdfIsTheSheetAlone) {
  ASSERT_TRUE(window->openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/notes.eisheet")));
  const QString pdf = dir.filePath("alone.pdf");
  ASSERT_EQ(writeSheetPdf(form(), form().printedDataLines(), pdf), QString());
  EXPECT_EQ(pages(pdf), 2) << "the sheet and its build-up";
  EXPECT_TRUE(squeezed(tool("pdftotext", {"-enc", "UTF-8", pdf, "-"})).contains(QStringLiteral("测试")));
  // a file that cannot be written says why and leaves nothing behind
  EXPECT_FALSE(writeSheetPdf(form(), {}, dir.filePath("gone/x.pdf")).isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath("gone")));
}

// Opens the preview through the menu, reads its page count and closes it.
int previewPages(MainWindow& window) {
  int count = -1;
  testing::readPrintPreview(window, [&count](QPrintPreviewWidget& preview) { count = preview.pageCount(); });
  return count;
}

TEST_F(SheetPdfTest, ThePreviewShowsTheSheetAndTheDataLinesOfTheSession) {
  EXPECT_EQ(previewPages(*window), 2);
  form().check(Option::opt12);
  form().cmdcaculate_Click();
  EXPECT_EQ(previewPages(*window), 3);
  for (int i = 0; i < 150; ++i) form().printLine("line");  // more than a page of data lines
  EXPECT_GE(previewPages(*window), 5);
}

}  // namespace
}  // namespace eisheet
