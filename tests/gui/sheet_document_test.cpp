// The sheet's PDF as a document, read back in both languages: page 1 the sheet in vectors with
// every caption and value in its place, blank paper where the window's buttons and background
// were, no arrows in the combo boxes; then the data lines with their columns lined up; the
// title, author and creator in the document's information; the preview in the same orientation.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <cmath>
#include <functional>

#include "page_checks.h"
#include "pdf_tools.h"
#include "preview_script.h"
#include "core/design_file/design_file_io.h"
#include "file_dialog_script.h"
#include "locale/sheet_language.h"
#include "main_window_fixture.h"
#include "window/document/buildup_page.h"
#include "window/document/sheet_page.h"
#include "window/document/sheet_render.h"

namespace eisheet {
namespace {

using testing::tool;

using testing::FileDialogScript;

struct Word {
  QString text;
  QRectF box;  // in points from the page's top left corner
};

struct Page {
  QSizeF size;  // points
  QList<Word> words;
};

QString unescaped(QString text) {
  return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
}

// pdftotext -bbox: each page's size and words with their boxes.
QList<Page> readPages(const QString& pdf) {
  const QString html = tool("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"});
  static const QRegularExpression item(QStringLiteral(
      "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QList<Page> pages;
  for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
    if (!m.captured(1).isEmpty()) {
      pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
    } else if (!pages.isEmpty()) {
      const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
      const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
      pages.back().words.push_back({unescaped(m.captured(7)), QRectF(topLeft, bottomRight)});
    }
  }
  return pages;
}

QString infoField(const QString& pdf, const QString& name) {
  const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(name), QRegularExpression::MultilineOption);
  return line.match(tool("pdfinfo", {"-enc", "UTF-8", pdf})).captured(1).trimmed();
}

// Where the sheet stands on a page: as large as the printable area (10 mm margins) allows above
// the band of its judgement (`below` points), centred across, from the top.
QTransform sheetOnPage(const QSizeF& page, const QSize& sheet, double below = 0) {
  const double margin = 10 * 72 / 25.4;
  const QRectF area(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin - below);
  const double scale = std::min(area.width() / sheet.width(), area.height() / sheet.height());
  QTransform transform;
  transform.translate(area.left() + (area.width() - sheet.width() * scale) / 2, area.top());
  transform.scale(scale, scale);
  return transform;
}

// The columns a character takes in a data line: Chinese characters two.
int columns(QChar c) { return c.unicode() >= 0x2E80 ? 2 : 1; }

class SheetDocumentTest : public testing::MainWindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    for (const char* needed : {"pdftotext", "pdfimages", "pdfinfo", "pdftoppm"})
      if (QStandardPaths::findExecutable(needed).isEmpty()) GTEST_SKIP() << needed << " missing";
    ASSERT_TRUE(installSheetLanguage(GetParam()));
    openWindow();
  }
  void TearDown() override {
    window.reset();
    removeSheetLanguage();
  }

  // Through the menu, as a user exports it.
  QString exportPdf(const QString& name) {
    FileDialogScript dialogs({dir.filePath(name)});
    window->findChild<QAction*>("actionExportPdf")->trigger();
    EXPECT_EQ(dialogs.seen(), 1);
    return dir.filePath(name);
  }

  // The rectangle of `widget` on page 1, in points.
  QRectF onPage(const QWidget& widget, const QTransform& sheet) {
    return sheet.mapRect(QRectF(widget.mapTo(&form(), QPoint()), widget.size()));
  }

  // Every visible control of the sheet of type T.
  template <typename T>
  QList<T*> shown() {
    QList<T*> found;
    for (T* w : form().findChildren<T*>())
      if (w->isVisibleTo(&form()) && !w->window()->inherits("QComboBoxPrivateContainer")) found << w;
    return found;
  }
};

TEST_P(SheetDocumentTest, TheFirstPageIsTheSheetOnPaper) {
  ASSERT_TRUE(window->openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/worked_35.eisheet")));
  form().check(Option::opt12);
  form().cmdcaculate_Click();
  ASSERT_FALSE(form().lastError().has_value());
  const QString pdf = exportPdf("sheet.pdf");

  // pdfimages -list: two header lines, then one per image
  EXPECT_EQ(tool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size(), 2)
      << tool("pdfimages", {"-list", pdf}).toStdString();
  const QList<Page> pages = readPages(pdf);
  ASSERT_GE(pages.size(), 2);
  const Page& page = pages.front();
  EXPECT_GT(page.size.width(), page.size.height()) << "the sheet is wider than high: landscape";
  const QTransform sheet = sheetOnPage(page.size, form().size(), kJudgementBandPoints);

  // Each caption, frame title, choice and field value where the sheet shows it: its first word
  // within the control's place on the page.
  auto inPlace = [&](const QString& shownText, const QRectF& place) {
    const QString first = shownText.simplified().section(' ', 0, 0).left(6);
    if (first.isEmpty()) return true;
    // pdftotext may cut a caption drawn glyph by glyph into words: the words there, joined.
    QString there;
    for (const Word& word : page.words)
      if (word.box.intersects(place.adjusted(-2, -2, 2, 2))) there += word.text;
    return there.contains(first);
  };
  int checked = 0;
  for (QLabel* label : shown<QLabel>()) {
    EXPECT_TRUE(inPlace(label->text(), onPage(*label, sheet))) << label->objectName().toStdString() << " "
                                                                << label->text().toStdString();
    ++checked;
  }
  for (QLineEdit* edit : shown<QLineEdit>()) {
    QWidget* field = qobject_cast<QComboBox*>(edit->parentWidget()) ? edit->parentWidget() : edit;
    EXPECT_TRUE(inPlace(edit->text(), onPage(*field, sheet))) << field->objectName().toStdString() << " "
                                                               << edit->text().toStdString();
    ++checked;
  }
  for (QRadioButton* option : shown<QRadioButton>()) {
    EXPECT_TRUE(inPlace(option->text(), onPage(*option, sheet))) << option->text().toStdString();
    ++checked;
  }
  for (QGroupBox* frame : shown<QGroupBox>()) {
    EXPECT_TRUE(inPlace(frame->title(), onPage(*frame, sheet))) << frame->title().toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 100);

  // Blank paper where the window's buttons stood, the window's grey nowhere around them; no
  // arrow in a combo box: its right end all in the field's colour.
  const QString rendered = dir.filePath("page");
  ASSERT_EQ(QProcess::execute(QStandardPaths::findExecutable("pdftoppm"),
                              {"-r", "144", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, rendered}),
            0);
  const QImage image(rendered + ".png");
  ASSERT_FALSE(image.isNull());
  const QTransform toPixels = sheet * QTransform::fromScale(2, 2);  // 144 dpi: two pixels a point
  auto colours = [&](const QRectF& sheetRect) {
    QSet<QRgb> found;
    const QRect r = toPixels.mapRect(sheetRect).toAlignedRect().adjusted(1, 1, -1, -1);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) found << (image.pixel(x, y) & 0xFFFFFF);
    return found;
  };
  const QList<QPushButton*> buttons = shown<QPushButton>();
  ASSERT_EQ(buttons.size(), 4);
  for (QPushButton* button : buttons) {
    for (const Word& word : page.words)
      EXPECT_FALSE(word.box.intersects(onPage(*button, sheet))) << button->objectName().toStdString() << ": "
                                                                 << word.text.toStdString();
    EXPECT_EQ(colours(button->geometry()), QSet<QRgb>{0xFFFFFF})
        << button->objectName().toStdString();
  }
  for (QComboBox* combo : shown<QComboBox>()) {
    const QRectF rightEnd = QRectF(combo->geometry()).adjusted(combo->width() - 16, 3, -3, -3);
    const QRgb base = combo->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
    for (QRgb c : colours(rightEnd))
      EXPECT_TRUE(std::abs(qRed(c) - qRed(base)) + std::abs(qGreen(c) - qGreen(base)) + std::abs(qBlue(c) - qBlue(base)) < 24)
          << combo->objectName().toStdString() << ": " << QColor(c).name().toStdString() << " in a box of "
          << QColor(base).name().toStdString();
  }
}

// The sheet's judgement below it on page 1, as the line beside the menus gives it: each figure,
// each missed limit in red, the limits it was judged by; of the last Calculate, or of one on a
// copy for a design just opened; none for a sheet that stops.
TEST_P(SheetDocumentTest, TheFirstPageCarriesTheJudgementBelowTheSheet) {
  const bool english = GetParam() == Language::English;
  const QString regulationWord = english ? QStringLiteral("regulation") : QStringLiteral("调整率");
  struct Case {
    const char* name;
    std::function<void(MainWindow&)> prepare;
    bool judged;
  };
  const Case cases[] = {
      {"a load voltage below zero",
       [](MainWindow& w) {
         // EI-35 × 15 at 12 V 2 A: it fits by fill factor, its load voltage is below zero.
         w.form().setFieldText(Field::cboEI, "35");
         w.form().setFieldText(Field::txtH, "15");
         w.form().setFieldText(Field::cboU02, "12");
         w.form().setFieldText(Field::txtI2, "2");
         w.form().cmdclear_Click();
         w.form().cmdcaculate_Click();
       },
       true},
      {"a design just opened",
       [](MainWindow& w) { ASSERT_TRUE(w.openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/default_calculated.eisheet"))); },
       true},
      {"a sheet that stops", [](MainWindow& w) { w.form().setFieldText(Field::cboEI, QStringLiteral("abc")); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare(*window);
    const RunFigures run = sheetRun(form());
    const std::optional<PaperJudgement> expected = paperJudgement(run, AdviserLimits{});
    ASSERT_EQ(expected.has_value(), c.judged);
    const QString pdf = dir.filePath(QStringLiteral("judged.pdf"));
    ASSERT_EQ(writeSheetPdf(form(), {}, pdf), QString());
    const QList<Page> pages = readPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    const Page& page = pages.front();
    QString text;
    for (const Word& word : page.words) text += word.text;
    if (!c.judged) {
      EXPECT_TRUE(std::none_of(page.words.begin(), page.words.end(), [&](const Word& w) { return w.text == regulationWord; }))
          << text.toStdString();
      continue;
    }
    // A limit missed and a figure within its limit, told apart by colour.
    const auto missed = [](const JudgementPart& p) { return p.missed; };
    EXPECT_TRUE(std::any_of(expected->parts.begin(), expected->parts.end(), missed));
    EXPECT_FALSE(std::all_of(expected->parts.begin(), expected->parts.end(), missed));
    // Every part and the limits, in the order of the window's line.
    qsizetype from = 0;
    for (const JudgementPart& part : expected->parts) {
      const qsizetype at = text.indexOf(testing::squeezed(part.text), from);
      EXPECT_GE(at, from) << part.text.toStdString() << " in " << text.toStdString();
      from = std::max(from, at);
    }
    EXPECT_TRUE(text.contains(testing::squeezed(expected->limits))) << text.toStdString();

    // Below the sheet, each part in its colour: read at 144 dpi, two pixels a point.
    const double sheetBottom = sheetOnPage(page.size, form().size(), kJudgementBandPoints).map(QPointF(0, form().height())).y();
    const QString rendered = dir.filePath("judged");
    ASSERT_EQ(QProcess::execute(QStandardPaths::findExecutable("pdftoppm"),
                                {"-r", "144", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, rendered}),
              0);
    const QImage image(rendered + ".png");
    ASSERT_FALSE(image.isNull());
    for (const JudgementPart& part : expected->parts) {
      const QString first = part.text.section(QLatin1Char(' '), 0, 0);
      const auto word = std::find_if(page.words.begin(), page.words.end(),
                                     [&](const Word& w) { return w.box.top() > sheetBottom && w.text == first; });
      ASSERT_NE(word, page.words.end()) << part.text.toStdString() << " below the sheet";
      const QImage ink = image.copy(QTransform::fromScale(2, 2).mapRect(word->box).toAlignedRect());
      EXPECT_EQ(testing::strongRedPixels(ink) > 0, part.missed) << part.text.toStdString();
    }
  }
}

TEST_P(SheetDocumentTest, TheDataLinesStandInColumns) {
  form().setDesign(std::get<Design>(loadDesign(EISHEET_DESIGN_FILES "/four_secondaries.eisheet")));
  form().setFieldText(Field::cboEI, QStringLiteral("41"));
  form().check(Option::opt12);
  form().cmdcaculate_Click();
  ASSERT_FALSE(form().lastError().has_value());
  QStringList lines = form().printedDataLines();
  ASSERT_GT(lines.size(), 30);
  const QString pdf = exportPdf("session.pdf");
  const QList<Page> pages = readPages(pdf);
  ASSERT_GE(pages.size(), 3);

  // The words of the data-line pages, line by line from the top, each line left to right.
  QList<QList<Word>> shownLines;
  for (const Page& page : pages.mid(2)) {
    QList<Word> words = page.words;
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
      return std::abs(a.box.bottom() - b.box.bottom()) > 1 ? a.box.bottom() < b.box.bottom() : a.box.left() < b.box.left();
    });
    for (const Word& word : words) {
      if (shownLines.isEmpty() || std::abs(shownLines.back().back().box.bottom() - word.box.bottom()) > 1) shownLines.push_back({});
      shownLines.back().push_back(word);
    }
  }
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  ASSERT_EQ(shownLines.size(), lines.size());

  // Each word at the column its first character takes in the line: one cell per column.
  struct Placed {
    int column;
    double left;
    bool wide;  // a Chinese character: centred in its two columns
  };
  QList<Placed> placed;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    qsizetype from = 0;
    for (const Word& word : shownLines[i]) {
      const qsizetype at = line.indexOf(word.text, from);
      ASSERT_GE(at, 0) << "\"" << word.text.toStdString() << "\" not in \"" << line.toStdString() << "\"";
      int column = 0;
      for (qsizetype k = 0; k < at; ++k) column += columns(line[k]);
      placed.push_back({column, word.box.left(), columns(line[at]) == 2});
      from = at + word.text.size();
    }
  }
  const Placed* leftmost = nullptr;
  const Placed* rightmost = nullptr;
  for (const Placed& p : placed) {
    if (p.wide) continue;
    if (!leftmost || p.column < leftmost->column) leftmost = &p;
    if (!rightmost || p.column > rightmost->column) rightmost = &p;
  }
  ASSERT_TRUE(leftmost && rightmost && rightmost->column > leftmost->column + 10);
  const double cell = (rightmost->left - leftmost->left) / (rightmost->column - leftmost->column);
  EXPECT_NEAR(cell, 10 * 0.6, 0.6) << "a monospaced face of 10 points";
  for (const Placed& p : placed) {
    const double expected = leftmost->left + (p.column - leftmost->column) * cell;
    EXPECT_NEAR(p.left, expected, (p.wide ? 0.35 : 0.15) * cell) << "column " << p.column;
  }
}

TEST_P(SheetDocumentTest, TheDocumentNamesItsTitleAuthorAndCreator) {
  // a new sheet: its own title; its contact person the author
  form().setFieldText(Field::Text3, QStringLiteral("王  工"));
  const QString fresh = dir.filePath("new.pdf");
  ASSERT_EQ(writeSheetPdf(form(), {}, fresh), QString());
  const QString title = form().findChild<QLabel*>("lblTitle")->text().simplified();
  EXPECT_EQ(infoField(fresh, "Title"), title);
  EXPECT_TRUE(title.startsWith(GetParam() == Language::English ? "EI Transformer" : "EI 型变压器")) << title.toStdString();
  EXPECT_EQ(infoField(fresh, "Author"), "王 工");
  EXPECT_EQ(infoField(fresh, "Creator"), "eisheet " EISHEET_VERSION);

  // a design from its file: the file's name; no contact person: the user's name
  ASSERT_TRUE(window->openDesign(QStringLiteral(EISHEET_DESIGN_FILES "/no_fit.eisheet")));
  ASSERT_TRUE(form().fieldText(Field::Text3).isEmpty());
  const QString opened = exportPdf("opened.pdf");
  EXPECT_EQ(infoField(opened, "Title"), "no_fit.eisheet");
  EXPECT_FALSE(infoField(opened, "Author").isEmpty());
  EXPECT_EQ(infoField(opened, "Creator"), "eisheet " EISHEET_VERSION);
  EXPECT_EQ(tool("pdfinfo", {opened}).count(QRegularExpression("Syntax|Error")), 0);
}

TEST_P(SheetDocumentTest, ThePreviewSetsTheSheetInTheOrientationOfThePdf) {
  QPageLayout::Orientation shown = QPageLayout::Portrait;
  int pages = 0;
  testing::readPrintPreview(*window, [&](QPrintPreviewWidget& preview) {
    shown = preview.orientation();
    pages = preview.pageCount();
  });
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(shown, QPageLayout::Landscape);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SheetDocumentTest, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace eisheet
