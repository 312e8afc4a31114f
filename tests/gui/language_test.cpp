// The window in English and back: every text a person reads is translated (no CJK left), the
// printed data lines too, the language follows the system and the menu, and a design file is
// the same in either language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/calc/calculation.h"
#include "core/design_file/design_file_io.h"
#include "locale/long_date.h"
#include "locale/sheet_language.h"
#include "window/adviser_dialog/adviser_dialog.h"
#include "window/adviser_dialog/adviser_model.h"
#include "window/sheet_window/error_message.h"
#include "window/shell/main_window.h"

namespace eisheet {
namespace {

// Searches the texts of the window, its dialogs and its printed lines for characters in four CJK
// code point ranges, full-width forms and punctuation included, and expects none in English.
// chineseTexts applies this check to a whole object tree. The fixture installs a language before
// it builds the window, while switchTo changes it under an open one. The sheet keeps its drawn
// message in the Chinese source and translates it for display, which is why a design saved in
// either language has the same bytes. The language is shared by the whole process, so TearDown
// removes it after closing the window.
bool hasCjk(const QString& text) {
  for (char32_t ch : text.toUcs4())
    if ((ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF00 && ch <= 0xFFEF) ||
        (ch >= 0x3000 && ch <= 0x303F))
      return true;
  return false;
}

// Reads in binary mode, so that comparing two files compares their exact bytes. A file that cannot
// be opened gives an empty string.
std::string readBytes(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every text of `root` and its children that a person reads and that holds CJK, as
// "object: text". `exempt` are objects that show each language by its own name.
QStringList chineseTexts(const QObject* root, const QList<const QObject*>& exempt = {}) {
  QStringList found;
  auto check = [&](const QObject* object, const QString& what, const QString& text) {
    // Each finding names the class, the object, the kind of text and the text, so a failed
    // comparison tells where the untranslated string is. The arguments go in by one call, so a
    // "%1" inside a text is not replaced in turn.
    if (hasCjk(text)) found << QStringLiteral("%1 %2 %3: %4").arg(QString::fromLatin1(object->metaObject()->className()), object->objectName(), what, text);
  };
  // findChildren leaves out the root itself, so it is put in first. The search goes down through
  // all levels and includes hidden objects.
  QList<const QObject*> objects{root};
  for (QObject* child : root->findChildren<QObject*>()) objects << child;
  for (const QObject* object : objects) {
    // Exempts this one object and not what lies below it, so a caller has to list children as
    // well.
    if (exempt.contains(object)) continue;
    // The casts are separate tests and not alternatives: a QLabel is a QWidget too, and both its
    // tooltip and its text have to be checked.
    if (const auto* w = qobject_cast<const QWidget*>(object)) {
      check(w, QStringLiteral("title"), w->windowTitle());
      check(w, QStringLiteral("tooltip"), w->toolTip());
      check(w, QStringLiteral("accessible name"), w->accessibleName());
    }
    if (const auto* l = qobject_cast<const QLabel*>(object)) check(l, QStringLiteral("text"), l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(object)) check(b, QStringLiteral("text"), b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(object)) check(g, QStringLiteral("title"), g->title());
    if (const auto* e = qobject_cast<const QLineEdit*>(object)) check(e, QStringLiteral("text"), e->text());
    if (const auto* m = qobject_cast<const QMenu*>(object)) check(m, QStringLiteral("title"), m->title());
    if (const auto* a = qobject_cast<const QAction*>(object)) {
      check(a, QStringLiteral("text"), a->text());
      check(a, QStringLiteral("tooltip"), a->toolTip());
    }
    // Cells are not objects of their own, so they are read from the model, including those
    // scrolled out of view, along with their tooltips and the column headers.
    if (const auto* view = qobject_cast<const QTableView*>(object)) {
      const QAbstractItemModel* model = view->model();
      for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
          for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
            check(view, QStringLiteral("cell"), model->data(model->index(row, column), role).toString());
      for (int column = 0; column < model->columnCount(); ++column)
        check(view, QStringLiteral("header"), model->headerData(column, Qt::Horizontal).toString());
    }
    // The titles inside a chart are not labels the casts above would recognise, so they are asked
    // of the chart, its series and its axes.
    if (const auto* chartView = qobject_cast<const QChartView*>(object)) {
      const QChart* chart = chartView->chart();
      check(chartView, QStringLiteral("chart title"), chart->title());
      for (const QAbstractSeries* series : chart->series()) check(chartView, QStringLiteral("series"), series->name());
      for (const QAbstractAxis* axis : chart->axes()) check(chartView, QStringLiteral("axis"), axis->titleText());
    }
  }
  return found;
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Settings go to an INI file in the test's own temporary folder. A remembered language
    // therefore starts out empty, and the settings of the person running the tests are neither
    // read nor changed.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath("settings"));
  }
  void TearDown() override {
    // The window goes first, so that it is not translated once more when the language is removed.
    window.reset();
    removeSheetLanguage();
  }
  void openWindow(Language language) {
    // Before the window is built, so that it takes its first texts in this language.
    ASSERT_TRUE(installSheetLanguage(language));
    window = std::make_unique<MainWindow>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  static void switchTo(Language language) {
    ASSERT_TRUE(installSheetLanguage(language));
    // Delivers the LanguageChange events still in the queue, to whichever objects they are
    // addressed. Without this the next line of a test could still read the old texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  Form1& form() { return window->form(); }
  // A sheet with every secondary in use on a core they fit, printing its data lines.
  void fourSecondaries() {
    const Design design = std::get<Design>(loadDesign(EISHEET_DESIGN_FILES "/four_secondaries.eisheet"));
    // The design comes first, since the two settings after it are changes to the loaded sheet.
    form().setDesign(design);
    form().setFieldText(Field::cboEI, QStringLiteral("41"));
    form().check(Option::opt12);
  }

  QTemporaryDir dir;
  std::unique_ptr<MainWindow> window;
};

TEST_F(LanguageTest, InEnglishNoChineseIsLeftInAnyTextOfTheWindowTheSheetOrTheAdviser) {
  openWindow(Language::English);
  fourSecondaries();
  form().cmdcaculate_Click();
  ASSERT_FALSE(form().lastError()) << form().lastError()->message;
  form().openCoreAdviser();
  auto* dialog = form().findChild<AdviserDialog*>(QStringLiteral("coreAdviser"));
  ASSERT_NE(dialog, nullptr);
  // The adviser opens before its results are there. Walking it too early would check an unfinished
  // dialog and could miss texts that come with the results.
  ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->ready(); }));

  // the language menu names each language in its own words
  const auto* languages = window->findChild<QMenu*>(QStringLiteral("menuLanguage"));
  ASSERT_NE(languages, nullptr);
  // The menu, the action that stands for it in the menu bar, and below each of its entries, since
  // an exemption covers a single object.
  QList<const QObject*> exempt{languages, languages->menuAction()};
  for (const QAction* a : languages->actions()) exempt << a;
  // Compared with an empty list and not by size, so that a failure prints the texts that were
  // found.
  EXPECT_EQ(chineseTexts(window.get(), exempt), QStringList());
  EXPECT_EQ(chineseTexts(dialog), QStringList());

  // the drawn message, the question, the error boxes, as they are shown
  for (const QString& line : form().drawnLines()) {
    EXPECT_TRUE(hasCjk(line)) << "the sheet keeps the source";
    // translate() returns the source unchanged where there is no translation, so a missing entry
    // shows up here as Chinese.
    EXPECT_FALSE(hasCjk(QCoreApplication::translate("Sheet", line.toUtf8().constData()))) << line.toStdString();
  }
  EXPECT_EQ(QCoreApplication::translate("Sheet", kFitMessage.data()), QStringLiteral("Fits"));
  EXPECT_FALSE(hasCjk(QCoreApplication::translate("Sheet", kSectionPrompt.data())));
  // Every kind gets the same detail, field and step, so what is tested is the wording of the kind
  // together with the translated names around it.
  for (ErrorKind kind : {ErrorKind::TypeMismatch, ErrorKind::DivisionByZero, ErrorKind::Overflow, ErrorKind::InvalidArgument,
                         ErrorKind::UnknownSize, ErrorKind::Cancelled, ErrorKind::PrinterFailure}) {
    const QString text = errorMessageText(CalcError{kind, "txtH holds \"x\"", "txtH", "turns per volt 1/p"});
    EXPECT_FALSE(hasCjk(text)) << text.toStdString();
  }
  // The whole text once, with an empty detail: a line for the kind, one for the field with its
  // control's name, and one for the step.
  EXPECT_EQ(errorMessageText(CalcError{ErrorKind::DivisionByZero, "", "txtB", "turns per volt 1/p"}),
            QStringLiteral("Division by zero\nField: Flux density (T) (txtB)\nin “turns per volt 1/p”"));
  dialog->close();
}

TEST_F(LanguageTest, TheDataLinesPrintedInEnglishHoldNoChineseAndTheEnglishDate) {
  openWindow(Language::English);
  fourSecondaries();
  form().cmdcaculate_Click();
  ASSERT_FALSE(form().lastError());
  const QStringList lines = form().printedDataLines();
  // A fixed count, so that a line dropped in English is noticed and not just one left
  // untranslated. The first of the 35 is the date.
  ASSERT_EQ(lines.size(), 35);
  const QString today = QString::fromStdString(longDate(Language::English, QDate::currentDate()));
  EXPECT_EQ(lines.front(), today);
  EXPECT_EQ(form().fieldText(Field::txtRO), today);
  for (const QString& line : lines) EXPECT_FALSE(hasCjk(line)) << line.toStdString();
  // The line must occur exactly once, with its spacing; having no Chinese in it would not prove
  // that the label is right.
  EXPECT_TRUE(lines.filter(QStringLiteral("Flux density (load)  B=")).size() == 1) << lines.join('\n').toStdString();

  // switched to Chinese, the next run prints the Chinese lines and date
  switchTo(Language::Chinese);
  form().cmdcaculate_Click();
  // printedDataLines also keeps the lines of the run before, so the first 35 are skipped to leave
  // those of the second run.
  const QStringList chinese = form().printedDataLines().mid(lines.size());
  ASSERT_EQ(chinese.size(), lines.size());
  EXPECT_EQ(chinese.front().toStdString(), chineseLongDate(QDate::currentDate()));
  EXPECT_EQ(chinese.filter(QString::fromUtf8("  负载磁通密度   B=")).size(), 1);
}

TEST_F(LanguageTest, ADesignFileIsTheSameInEitherLanguage) {
  openWindow(Language::English);
  fourSecondaries();
  form().cmdcaculate_Click();
  // Without a drawn message the comparison below would not cover the one text that could differ
  // between the languages.
  ASSERT_FALSE(form().drawnLines().isEmpty());
  ASSERT_TRUE(window->saveDesignTo(dir.filePath("english.eisheet")));
  switchTo(Language::Chinese);
  // The sheet is not calculated again between the two saves, so the language is the only thing
  // that changed.
  ASSERT_TRUE(window->saveDesignTo(dir.filePath("chinese.eisheet")));
  const std::string english = readBytes(dir.filePath("english.eisheet"));
  EXPECT_EQ(english, readBytes(dir.filePath("chinese.eisheet")));
  // The file saved from the English window holds the Chinese message, so the two files agree
  // because the source is stored and not because both were translated.
  EXPECT_NE(english.find("\"能绕下\""), std::string::npos) << english;
}

TEST_F(LanguageTest, TheMenuSwitchesEverythingAtOnceAndIsRemembered) {
  openWindow(Language::Chinese);
  EXPECT_GT(chineseTexts(window.get()).size(), 100);  // the walk sees the texts it checks in English
  // openWindow installs a language without remembering it; that is left to the menu.
  EXPECT_FALSE(rememberedLanguage());
  auto* english = window->findChild<QAction*>(QStringLiteral("actionEnglish"));
  auto* chinese = window->findChild<QAction*>(QStringLiteral("actionChinese"));
  ASSERT_TRUE(english && chinese);
  EXPECT_TRUE(chinese->isChecked());
  EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("menuLanguage"))->title(), QString::fromUtf8("语言 / &Language"));
  // Goes through the menu's action and not switchTo, because the action also has to store the
  // choice. The queued events are then delivered as in switchTo.
  english->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(sheetLanguage(), Language::English);
  EXPECT_EQ(rememberedLanguage(), Language::English);
  // Read straight from the settings, which fixes the key and the code that a later start will look
  // for.
  EXPECT_EQ(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
  EXPECT_TRUE(english->isChecked());
  // One text each from the menu bar, a button, an accessible name and the date, to show that the
  // open window changed in its different parts.
  EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("menuFile"))->title(), QStringLiteral("&File"));
  EXPECT_EQ(qobject_cast<QAbstractButton*>(form().control("cmdcaculate"))->text(), QStringLiteral("Calculate"));
  EXPECT_EQ(form().control("txtH")->accessibleName(), QStringLiteral("Core stack"));
  EXPECT_EQ(form().longDate(), longDate(Language::English, QDate::currentDate()));
  chinese->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  // Chinese is now stored as a choice of its own, unlike at the start, when nothing was
  // remembered.
  EXPECT_EQ(rememberedLanguage(), Language::Chinese);
  EXPECT_EQ(qobject_cast<QAbstractButton*>(form().control("cmdcaculate"))->text(), QString::fromUtf8("计算"));
  EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("menuFile"))->title(), QString::fromUtf8("文件(&F)"));
}

TEST(SheetLanguage, FollowsTheSystemsLanguagesElseChinese) {
  // English of either country gives English. The others give Chinese, German and the C locale
  // among them, so Chinese is the fallback and not merely the match for Chinese systems.
  const struct {
    QLocale locale;
    Language expected;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), Language::English},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), Language::English},
      {QLocale(QLocale::Chinese, QLocale::China), Language::Chinese},
      {QLocale(QLocale::Chinese, QLocale::Taiwan), Language::Chinese},
      {QLocale(QLocale::German, QLocale::Germany), Language::Chinese},
      {QLocale::c(), Language::Chinese},
  };
  for (const auto& c : cases) EXPECT_EQ(languageForLocale(c.locale), c.expected) << c.locale.name().toStdString();
  // run under LC_ALL=C by ctest as well: the system locale is C then, and the sheet Chinese
  if (qgetenv("LC_ALL") == "C") {
    EXPECT_EQ(QLocale::system().language(), QLocale::C);
    EXPECT_EQ(languageForLocale(QLocale::system()), Language::Chinese);
  }
  EXPECT_EQ(languageFromCode(u"en"), Language::English);
  EXPECT_EQ(languageFromCode(u"zh"), Language::Chinese);
  // An unknown code gives no language at all; the fallback to Chinese belongs to the locale and
  // not to the code.
  EXPECT_FALSE(languageFromCode(u"fr"));
  EXPECT_EQ(longDate(Language::English, QDate(2026, 12, 22)), "Tuesday, December 22, 2026");
  EXPECT_EQ(longDate(Language::Chinese, QDate(2026, 12, 22)), "2026年12月22日星期二");
}

// Both languages' sheets as the window shows them, calculated, for docs/screenshots.
TEST_F(LanguageTest, Screenshots) {
  const QString out = qEnvironmentVariable("EISHEET_SCREENSHOT_DIR");
  if (out.isEmpty()) GTEST_SKIP() << "EISHEET_SCREENSHOT_DIR not set";
  for (Language language : {Language::Chinese, Language::English}) {
    openWindow(language);
    fourSecondaries();
    form().cmdcaculate_Click();
    // Set after the calculation, which writes the day's date into this field. With a fixed date
    // the pictures do not change from one day to the next.
    form().setFieldText(Field::txtRO, QString::fromStdString(longDate(language, QDate(2026, 9, 30))));
    // The whole window first, then the sheet alone.
    ASSERT_TRUE(window->grab().save(QDir(out).filePath(QStringLiteral("form1-%1.png").arg(languageCode(language)))));
    ASSERT_TRUE(form().grab().save(QDir(out).filePath(QStringLiteral("sheet-%1.png").arg(languageCode(language)))));
    window.reset();
  }
  // and a sheet calculated in Chinese, switched to English and calculated again, with today's date
  openWindow(Language::Chinese);
  form().cmdcaculate_Click();
  // Switched while the window is open, so this picture shows a sheet that changed its language and
  // not one opened in English.
  switchTo(Language::English);
  form().cmdcaculate_Click();
  ASSERT_TRUE(form().grab().save(QDir(out).filePath(QStringLiteral("form1-switched-en.png"))));
  switchTo(Language::Chinese);
}

}  // namespace
}  // namespace eisheet
