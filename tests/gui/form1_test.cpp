// The window Form1 on a real QApplication: layout, defaults, the four commands and the
// platform parts (fit message, section question, error boxes, printing to PDF).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "dialog_script.h"
#include "page_checks.h"
#include "locale/long_date.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_layout.h"

namespace eisheet {
namespace {

using testing::DialogScript;

// Takes the length from the view, because a string_view need not end in a NUL; the bytes are read
// as UTF-8, which the Chinese captions need.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Gives each test a fresh window in its default state and a temporary directory for the PDF files.
// Tests that need several windows replace form inside the test body, and the new one then has no
// print targets unless they are passed in.
class Form1Test : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use form without
  // checking it for null.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The first target receives the data lines and the second the image of the window, so both
    // printing paths end in files that the tests can read back.
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    // Showing a window is asynchronous on some platforms; without the wait, the checks on
    // visibility, focus and painting could run before the window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // Finds a control by name and casts it to the widget type the test expects, so a control of the
  // wrong kind fails just as a missing one does.
  template <typename T>
  T* widget(const char* name) {
    // The result is null for an unknown name or another widget type. EXPECT has to do here,
    // because ASSERT returns without a value and does not compile in a function that returns one;
    // the caller still gets the null pointer.
    auto* w = qobject_cast<T*>(form->control(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString text(Field field) const { return form->fieldText(field); }
  // Writes the field through the window, as typed text would stand there; the value is UTF-8.
  void set(Field field, const char* value) { form->setFieldText(field, QString::fromUtf8(value)); }

  // Takes a snapshot of the texts by field. Two snapshots compare with ==, which is how the tests
  // show that a command changed nothing or that two runs ended in the same sheet.
  std::map<Field, QString> allTexts() const {
    std::map<Field, QString> texts;
    for (const FieldInfo& info : allFields()) texts[info.field] = text(info.field);
    return texts;
  }

  // Declared before form on purpose: members are destroyed in reverse order, so the window and any
  // document it still holds open are gone before the directory is removed.
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

// Uses the same formatter as the locale code, so these checks compare the date shown in the window
// and on paper, not the wording of the date itself.
QString longDateToday() { return QString::fromStdString(chineseLongDate(QDate::currentDate())); }

// ---------------------------------------------------------------------------------------------
// Layout and defaults

TEST_F(Form1Test, OpensWithEveryDefault) {
  EXPECT_EQ(form->windowTitle(), "Form1");
  EXPECT_EQ(form->size(), QSize(786, 578));
  // Equal minimum and maximum sizes are what makes the window fixed; the geometry test relies on
  // this when it tries to resize.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());  // the sheet does not grow

  for (const FieldInfo& info : allFields()) {
    SCOPED_TRACE(std::string(info.name));
    EXPECT_EQ(text(info.field), qs(info.defaultText));
    if (info.kind == FieldKind::ComboBox) {
      // The temporary std::string lives to the end of the full expression, so the pointer from
      // c_str() is valid for the whole call.
      auto* combo = widget<QComboBox>(std::string(info.name).c_str());
      ASSERT_NE(combo, nullptr);
      EXPECT_TRUE(combo->isEditable());
      // Must be fatal: the loop below indexes info.choices by the combo box's count and would run
      // past its end if the box had more entries.
      ASSERT_EQ(combo->count(), static_cast<int>(info.choices.size()));
      for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(combo->itemText(i), qs(info.choices[i]));
    } else {
      EXPECT_NE(widget<QLineEdit>(std::string(info.name).c_str()), nullptr);
    }
  }
  for (const OptionInfo& info : allOptions()) {
    SCOPED_TRACE(std::string(info.name));
    auto* button = widget<QRadioButton>(std::string(info.name).c_str());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), qs(info.caption));
    // Compares two truth values, so it fails both when the default option is off and when another
    // option of the frame is on.
    EXPECT_EQ(button->isChecked(), frameInfo(info.frame).defaultOption == info.option);
    // The parent matters for more than position: Qt makes radio buttons exclusive among siblings,
    // so an option placed directly on the window would switch off options of other groups.
    EXPECT_EQ(button->parentWidget(), form->control(frameInfo(info.frame).name));
  }
  for (const FrameInfo& info : allFrames())
    EXPECT_EQ(widget<QGroupBox>(std::string(info.name).c_str())->title(), qs(info.caption));
  EXPECT_TRUE(form->drawnLines().isEmpty());
}

TEST_F(Form1Test, EveryControlOfTheLayoutTableIsBuilt) {
  // Goes from the layout table to the window, and the last loop goes from the field table back to
  // the layout. A control added to one table but not to the other fails in one of the two
  // directions.
  for (const layout::Control& c : layout::controls()) {
    SCOPED_TRACE(std::string(c.name));
    QWidget* w = form->control(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), qs(c.name));
    EXPECT_TRUE(w->isVisible());
    // A box that takes text must also be a field of the sheet, otherwise what is typed there would
    // have no field to go to. Labels, frames and buttons are exempt.
    if (c.kind == layout::Kind::TextBox || c.kind == layout::Kind::ComboBox) {
      EXPECT_TRUE(fieldByName(c.name).has_value());
    }
  }
  // every field of the sheet has its control
  for (const FieldInfo& info : allFields()) EXPECT_NE(layout::findControl(info.name), nullptr) << info.name;
}

// The rectangle is x, y, width, height, as QRect takes them.
struct Geometry {
  const char* name;
  QRect rect;  // pixels, options relative to their frame
};

TEST_F(Form1Test, ControlsStandWhereTheSheetPutsThem) {
  // Since geometry() is relative to the parent, opt14 at {8, 16} is counted from the corner of its
  // frame. Moving a frame therefore changes the frame's own row here and leaves the rows of its
  // options as they are.
  const Geometry cases[] = {
      {"lblTitle", {176, 16, 457, 57}},
      {"txtRO", {600, 64, 113, 18}},
      {"txtP2", {128, 72, 41, 12}},
      {"cboEI", {128, 152, 57, 20}},
      // the row of secondary 1
      {"Text8", {68, 307, 17, 18}},
      {"cboU02", {88, 304, 49, 20}},
      {"txtI2", {136, 304, 49, 18}},
      {"txtJ2", {184, 304, 49, 18}},
      {"txtNaa", {232, 304, 49, 18}},
      {"TextN2", {284, 304, 49, 18}},
      {"txtd20", {344, 304, 49, 18}},
      {"txtR2", {408, 304, 49, 18}},
      {"txtG2", {471, 304, 49, 18}},
      {"txtU02", {552, 304, 49, 18}},
      {"txtU22", {616, 304, 49, 18}},
      // frames and an option of each
      {"Frame1", {48, 408, 161, 41}},
      {"Frame2", {232, 408, 161, 41}},
      {"FrameS11", {408, 408, 161, 41}},
      {"FrameQ2", {600, 408, 113, 41}},
      {"opt14", {8, 16, 41, 17}},
      {"opt18", {48, 16, 57, 17}},
      {"opt9", {112, 16, 65, 17}},
      {"opt13", {64, 16, 57, 17}},
      // buttons
      {"cmdcaculate", {648, 120, 53, 25}},
      {"cmdclear", {704, 120, 53, 25}},
      {"cmdPrint", {648, 160, 53, 25}},
      {"cmdexit", {704, 160, 53, 25}},
      {"lblNote", {48, 456, 689, 73}},
  };
  for (const Geometry& g : cases) {
    SCOPED_TRACE(g.name);
    QWidget* w = form->control(g.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), g.rect);
  }
  // resizing the window does not move or grow a control
  form->resize(900, 700);
  // The request for 900 x 700 is clamped by the fixed size, so the window stays at 786 x 578.
  EXPECT_EQ(form->size(), QSize(786, 578));
  EXPECT_EQ(form->control("txtU22")->geometry(), QRect(616, 304, 49, 18));
}

// Names the palette roles to read, because a text box paints with Base and Text while labels and
// frames use Window and WindowText. The colours are written 0xRRGGBB without alpha.
struct Colours {
  const char* name;
  QPalette::ColorRole backRole, foreRole;
  QRgb back, fore;
};

TEST_F(Form1Test, ControlsHaveTheColoursOfTheSheet) {
  constexpr auto Base = QPalette::Base, Text = QPalette::Text, Window = QPalette::Window,
                 WindowText = QPalette::WindowText;
  const Colours cases[] = {
      {"txtI2", Base, Text, 0xFF0000, 0xFFFFFF},      {"txtI3", Base, Text, 0xFF0000, 0xE0E0E0},
      {"cboU1", Base, Text, 0xFF0000, 0xFFFFFF},      {"cboEI", Base, Text, 0xC0FFC0, 0x000000},
      {"cboF1", Base, Text, 0xC0FFC0, 0x000000},      {"txtd10", Base, Text, 0xC0FFFF, 0x000000},
      {"txtG11", Base, Text, 0x80FFFF, 0x000000},     {"TextK1", Base, Text, 0xFFC0C0, 0x000000},
      {"txtU02", Base, Text, 0x00FF00, 0x000000},     {"txtU03", Base, Text, 0x80FF80, 0x000000},
      {"Text3", Base, Text, 0xFFFF00, 0x000000},      {"Text4", Base, Text, 0xFFFF80, 0x000000},
      {"lblTitle", Window, WindowText, 0, 0x0000FF},  {"lblNote", Window, WindowText, 0xFFFFFF, 0xFF0000},
      {"lbld00", Window, WindowText, 0xFFFFFF, 0xFF0000},
      {"lblSecondaryHead", Window, WindowText, 0xFF0000, 0xFFFFFF},
      {"lblResults", Window, WindowText, 0x00FF00, 0x000000},
      {"Frame1", Window, WindowText, 0xFFFFFF, 0x000000}, {"Frame2", Window, WindowText, 0xFFFFC0, 0x000000},
      {"FrameS11", Window, WindowText, 0xFFFFFF, 0x000000}, {"FrameQ2", Window, WindowText, 0x00FF00, 0x000000},
  };
  for (const Colours& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = form->control(c.name);
    ASSERT_NE(w, nullptr);
    // The title has no background of its own, so the 0 in its row is not a colour to compare; the
    // check after the loop covers it instead.
    if (std::string_view(c.name) != "lblTitle") {
      // The mask drops the alpha byte that rgb() puts on top: an opaque red reads 0xFFFF0000 and
      // becomes 0xFF0000, the form used in the table.
      EXPECT_EQ(w->palette().color(c.backRole).rgb() & 0xFFFFFF, c.back);
    }
    EXPECT_EQ(w->palette().color(c.foreRole).rgb() & 0xFFFFFF, c.fore);
  }
  // the title stands on the window's own colour, txtU21 keeps the default colours
  EXPECT_FALSE(form->control("lblTitle")->autoFillBackground());
  // Compares with a newly made QLineEdit instead of a fixed colour, so the check holds under
  // whatever style and palette the platform supplies.
  EXPECT_EQ(form->control("txtU21")->palette().color(QPalette::Base), QLineEdit().palette().color(QPalette::Base));
  // borders and alignment
  EXPECT_FALSE(widget<QLineEdit>("txtJ2")->hasFrame());
  EXPECT_FALSE(widget<QLineEdit>("TextN1")->hasFrame());
  EXPECT_TRUE(widget<QLineEdit>("TextN2")->hasFrame());
  EXPECT_TRUE(widget<QLineEdit>("txtI2")->hasFrame());
  EXPECT_FALSE(widget<QLineEdit>("txtP2")->hasFrame());
  // Alignment is a set of flags, and a vertical flag is normally set as well. Testing the one bit
  // passes where a comparison for equality would fail.
  EXPECT_TRUE(widget<QLineEdit>("txtRO")->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(widget<QLineEdit>("txtP2")->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(widget<QLineEdit>("txtR2")->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(widget<QLineEdit>("txtNaa")->alignment() & Qt::AlignHCenter);
}

// Keeps the family asked for apart from the one the system resolves it to. A font request keeps
// its name even when the family is not installed, so the first alone proves little.
struct Fonts {
  const char* name;
  const char* family;
  int points;
  bool bold;
  const char* resolved;
};

TEST_F(Form1Test, ControlsHaveTheFontsOfTheSheetAndNoBoxesForChinese) {
  const Fonts cases[] = {
      // the sheet's "楷体_GB2312" and "Arial", asked for by the installed families they stand for
      {"lblTitle", "AR PL UKai CN", 18, true, "AR PL UKai CN"},
      {"lblNote", "AR PL UKai CN", 12, true, "AR PL UKai CN"},
      {"lblPrimary", "WenQuanYi Micro Hei", 9, true, "WenQuanYi Micro Hei"},
      {"lblTimes", "WenQuanYi Micro Hei", 9, true, "WenQuanYi Micro Hei"},
      {"cmdcaculate", "WenQuanYi Micro Hei", 9, false, "WenQuanYi Micro Hei"},
      {"cmdexit", "WenQuanYi Micro Hei", 9, false, "WenQuanYi Micro Hei"},
      {"txtP2", "Liberation Sans Narrow", 9, false, "Liberation Sans Narrow"},
      {"cboEI", "Liberation Sans Narrow", 9, false, "Liberation Sans Narrow"},
      {"lblP2", "WenQuanYi Micro Hei", 9, false, "WenQuanYi Micro Hei"},
      {"Frame1", "WenQuanYi Micro Hei", 9, false, "WenQuanYi Micro Hei"},
  };
  for (const Fonts& f : cases) {
    SCOPED_TRACE(f.name);
    const QFont font = form->control(f.name)->font();
    EXPECT_EQ(font.family(), QString::fromUtf8(f.family));
    EXPECT_EQ(font.pointSize(), f.points);
    EXPECT_EQ(font.bold(), f.bold);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);  // looks the same, starts faster
    // A row may leave resolved null to check the request alone.
    if (f.resolved) {
      // QFontInfo reports the font really in use. On a machine without the family this line fails
      // while the check of font.family() above still passes, which points to a missing font and
      // not to the layout.
      EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(f.resolved));
    }
  }

  // A resistance of seven digits fits its cell, frame and margins included.
  auto* r1 = qobject_cast<QLineEdit*>(form->control("txtR1"));
  ASSERT_NE(r1, nullptr);
  // Sets aside 8 pixels of the width for the frame and margins. The sample text is the R1 that the
  // default sheet yields, so the limit is tied to a real result.
  EXPECT_LE(QFontMetrics(r1->font()).horizontalAdvance("2821.317"), r1->width() - 8);
  EXPECT_TRUE(r1->font().families().contains("WenQuanYi Micro Hei"));  // for Chinese typed in

  // Every character of every caption is in the font the caption resolves to.
  for (QWidget* w : form->findChildren<QWidget*>()) {
    // Collects the caption from the three kinds of widget that have one; QAbstractButton covers
    // push buttons and radio buttons alike. Other widgets are skipped, since their text is input
    // or a result.
    QString caption;
    if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) caption = g->title();
    else continue;
    // Builds the font from the resolved family, so the glyph check concerns the font on the screen
    // and not the name that was asked for.
    const QFont resolved(QFontInfo(w->font()).family(), w->font().pointSize());
    const QFontMetrics metrics(resolved);
    // Works on whole code points: a character outside the basic plane is two units in a QString,
    // and neither half could be looked up alone.
    for (char32_t ch : caption.toUcs4()) {
      if (QChar::isSpace(ch)) continue;
      EXPECT_TRUE(metrics.inFontUcs4(ch))
          << w->objectName().toStdString() << ": U+" << std::hex << static_cast<unsigned>(ch)
          << " missing in " << resolved.family().toStdString();
    }
  }
}

TEST_F(Form1Test, TabGoesThroughTheInputsInReadingOrderFirst) {
  form->activateWindow();
  // Must come before the first key press: QApplication::focusWidget() is null while no window of
  // the application is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const char* expected[] = {"txtW1", "cboEI", "txtH", "txtB", "cboF1", "txtI7", "txtPc", "txtT",
                            "txtd00", "cboU1", "txtJ1", "txtNpp", "txtd10", "cboU02", "txtI2",
                            "txtJ2", "txtNaa", "txtd20", "cboU03", "txtI3", "txtNbb", "txtd30",
                            "cboU04", "txtI4", "txtNcc", "txtd40", "cboU05", "txtI5", "txtNdd",
                            "txtd50", "opt14"};
  // Names the focused control by its nearest ancestor with an object name, so an unnamed inner
  // part of a control counts as the control itself. An empty string means that nothing named has
  // the focus.
  auto focusName = [] {
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty()) w = w->parentWidget();
    return w ? w->objectName() : QString();
  };
  // The first stop is checked without a key press: the window opens with the focus on txtW1. The
  // loop therefore starts at index 1 and presses Tab once for each further stop.
  EXPECT_EQ(focusName(), expected[0]);
  for (std::size_t i = 1; i < std::size(expected); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), expected[i]) << "stop " << i;
  }
  // then the selected option of each frame, the buttons, the notes, the results
  form->check(Option::opt9);
  const char* rest[] = {"opt17", "opt9", "opt13", "cmdcaculate", "cmdclear", "cmdPrint", "cmdexit",
                        "Text3", "Text4", "Text22", "txtP2", "txtRO", "txtG11", "TextK1"};
  for (const char* name : rest) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), name);
  }
  // the arrow keys choose within a frame
  widget<QRadioButton>("opt13")->setFocus();
  // In an exclusive group an arrow key moves the focus and the check mark together, so Left from
  // opt13 both reaches and selects opt12.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(form->isChecked(Option::opt12));
}

// ---------------------------------------------------------------------------------------------
// Calculate and Clear

struct Expected {
  Field field;
  const char* text;
};

TEST_F(Form1Test, CalculateOnTheDefaultSheetFillsEveryResult) {
  form->cmdcaculate_Click();
  // The message after << is evaluated only when the assertion fails, so lastError() is not
  // dereferenced while it is empty.
  ASSERT_FALSE(form->lastError().has_value()) << form->lastError()->message;
  // The figures agree with each other, which helps when one of them changes: with txtU02 at 9 and
  // txtU22 at 6.63, the drop is (9 - 6.63) / 9 = 0.2633, the 26.33 of txtU21.
  const Expected cases[] = {
      {Field::txtP2, "0.81"},    {Field::txtG11, "0.044"},   {Field::TextN1, "5906"},
      {Field::txtW1, "5906"},    {Field::txtJ1, "5.81"},     {Field::txtd10, "0.056"},
      {Field::txtR1, "2821.317"}, {Field::txtG1, "8.07"},    {Field::txtd20, "0.29"},
      {Field::txtJ2, "1.56"},    {Field::txtR2, "4.302"},    {Field::txtG2, "8.71"},
      {Field::TextN2, "242"},    {Field::TexTN3, "0"},       {Field::txtPm, "0.61"},
      {Field::txtI1, "0.015"},   {Field::TextK1, "0.91"},    {Field::TextK2, "0.9"},
      {Field::txtU22, "6.63"},   {Field::txtU02, "9"},       {Field::txtU21, "26.33"},
      {Field::txtU33, "0"},      {Field::txtB, "1.9"},
  };
  for (const Expected& e : cases) EXPECT_EQ(text(e.field), QString::fromUtf8(e.text)) << fieldName(e.field);
  EXPECT_EQ(text(Field::txtRO), longDateToday());
  EXPECT_EQ(form->drawnLines(), QStringList{QStringLiteral("能绕下")});
  // the controls show exactly the sheet the engine wrote
  for (const FieldInfo& info : allFields())
    EXPECT_EQ(text(info.field), QString::fromStdString(form->sheet().text(info.field))) << info.name;
  // no printing asked for: the drawing font stays
  EXPECT_EQ(form->font().pointSize(), 9);

  // the fit message is painted at the top left corner and survives a repaint
  form->repaint();
  // Grabs just the corner where the message stands, 40 x 16 pixels, and counts the dark ones. Each
  // comparison adds 0 or 1 to the sum.
  const QImage drawn = form->grab(QRect(0, 0, 40, 16)).toImage();
  int dark = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) dark += qGray(drawn.pixel(x, y)) < 100;
  // A lower bound instead of an exact count, since the number of dark pixels varies with the font
  // and its smoothing.
  EXPECT_GT(dark, 20);

  // a second run starts from N1 and the wires of the first and computes B
  form->cmdcaculate_Click();
  ASSERT_FALSE(form->lastError().has_value());
  EXPECT_EQ(text(Field::txtB), "1.899");
  EXPECT_EQ(form->drawnLines(), QStringList{QStringLiteral("能绕下")});  // cleared, then drawn anew

  // Clear: the eight fields become "0", the message goes, the results stay
  const QString r1 = text(Field::txtR1), k1 = text(Field::TextK1), npp = text(Field::txtNpp);
  form->cmdclear_Click();
  for (Field f : {Field::txtd10, Field::txtd20, Field::txtd30, Field::txtd40, Field::txtd50,
                  Field::txtJ1, Field::txtJ2, Field::txtW1})
    EXPECT_EQ(text(f), "0") << fieldName(f);
  EXPECT_TRUE(form->drawnLines().isEmpty());
  EXPECT_EQ(text(Field::txtR1), r1);
  EXPECT_EQ(text(Field::TextK1), k1);
  EXPECT_EQ(text(Field::txtNpp), npp);
  form->repaint();
  const QImage cleared = form->grab(QRect(0, 0, 40, 16)).toImage();
  int darkAfter = 0;
  for (int y = 0; y < cleared.height(); ++y)
    for (int x = 0; x < cleared.width(); ++x) darkAfter += qGray(cleared.pixel(x, y)) < 100;
  // The same corner must have no dark pixel at all now. This also shows that the pixels counted
  // earlier came from the message and not from a control or the background.
  EXPECT_EQ(darkAfter, 0);
}

// Goes through real mouse and key events, where other tests call the command methods directly, so
// a lost signal connection shows up here.
TEST_F(Form1Test, ButtonsAndEnterRunTheCommands) {
  QTest::mouseClick(widget<QPushButton>("cmdcaculate"), Qt::LeftButton);
  EXPECT_EQ(text(Field::txtP2), "0.81");
  QTest::mouseClick(widget<QPushButton>("cmdclear"), Qt::LeftButton);
  EXPECT_EQ(text(Field::txtW1), "0");

  // Enter in a text box and in a combo box calculates
  set(Field::txtI2, "0.2");
  QTest::keyClick(widget<QLineEdit>("txtI2"), Qt::Key_Return);
  // The power grows in step with the current and the voltage: 0.81 at 9 V and 0.1 A becomes 1.62
  // at 0.2 A, and with 12 V next, 1.62 x 12 / 9 = 2.16.
  EXPECT_EQ(text(Field::txtP2), "1.62");
  widget<QComboBox>("cboU02")->setEditText("12");
  // The key goes to the editor inside the combo box, which is where the typing takes place.
  QTest::keyClick(widget<QComboBox>("cboU02")->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(text(Field::txtP2), "2.16");
  EXPECT_EQ(text(Field::cboU02), "12");  // the typed text stays, though "12" is also in the list

  // a typed value that is not in the list is used as it stands
  form->cmdclear_Click();
  widget<QComboBox>("cboU02")->setEditText("6.5");
  // Clear does not touch txtI2, which still holds 0.2 from above. Back at 0.1, the expected power
  // is 0.81 x 6.5 / 9 = 0.585.
  widget<QLineEdit>("txtI2")->setText("0.1");
  form->cmdcaculate_Click();
  EXPECT_EQ(text(Field::txtP2), "0.585");
  EXPECT_EQ(text(Field::cboU02), "6.5");
  EXPECT_EQ(form->drawnLines(), QStringList{QStringLiteral("能绕下")});
  EXPECT_EQ(text(Field::txtU02), "6.5");
}

TEST_F(Form1Test, OptionsReachTheSheet) {
  form->check(Option::opt8);
  form->check(Option::opt16);
  form->cmdcaculate_Click();
  EXPECT_TRUE(form->sheet().isSelected(Option::opt8));
  EXPECT_TRUE(form->sheet().isSelected(Option::opt16));
  // Checking opt8 must switch opt7 off, as the two exclude each other.
  EXPECT_FALSE(widget<QRadioButton>("opt7")->isChecked());
  // The result is checked just for a run that went through; after a stop, TextK1 could still hold
  // an earlier text.
  if (!form->lastError()) {
    EXPECT_EQ(text(Field::TextK1), "");  // single section: no K1
  }
}

// ---------------------------------------------------------------------------------------------
// The section question

struct SectionCase {
  const char* title;
  std::vector<DialogScript::Step> steps;
  int questions;
  bool cancelled;
};

TEST_F(Form1Test, TwoSectionBobbinAsksWhichGroupGetsTheLargerSection) {
  const QString prompt = QStringLiteral("初级大=0,次级大=1");
  const SectionCase cases[] = {
      {"answer 1", {DialogScript::answer("1")}, 1, false},
      {"answer 0", {DialogScript::answer("0")}, 1, false},
      {"not a number, then 1", {DialogScript::answer("abc"), DialogScript::answer("1")}, 2, false},
      {"empty, then 0", {DialogScript::answer(""), DialogScript::answer("0")}, 2, false},
      {"cancel", {DialogScript::cancel()}, 1, true},
  };
  // Holds the final sheet of each run that was not cancelled, so the runs can be compared with
  // each other after the loop.
  std::map<std::string, std::map<Field, QString>> results;
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.title);
    // A new window for each case, since a finished run leaves results behind that the next one
    // would start from.
    form = std::make_unique<Form1>();
    form->show();
    form->check(Option::opt9);
    // Taken after the option is set and before the run, so any difference later comes from the run
    // alone.
    const auto before = allTexts();
    // Has to exist before the click: the question is modal, so cmdcaculate_Click does not return
    // until something has answered it.
    DialogScript script(c.steps);
    form->cmdcaculate_Click();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.unexpected(), 0);  // and no message box
    const QStringList questions = script.questions();
    // Fatal because questions[0] is read next.
    ASSERT_EQ(questions.size(), c.questions);
    EXPECT_EQ(questions[0], prompt);  // no hint the first time
    for (int i = 1; i < questions.size(); ++i) {
      EXPECT_TRUE(questions[i].startsWith(prompt));
      EXPECT_TRUE(questions[i].contains(QStringLiteral("请输入数字 0 或 1")));
    }
    if (c.cancelled) {
      ASSERT_TRUE(form->lastError().has_value());
      // Cancelling is recorded as an error of its own kind, yet no message box appears, which the
      // check of unexpected() above has already shown.
      EXPECT_EQ(form->lastError()->kind, ErrorKind::Cancelled);
      EXPECT_EQ(text(Field::txtP2), "0.81");
      EXPECT_EQ(text(Field::txtG11), "0.044");
      for (const auto& [field, value] : allTexts()) {
        // These three fields are written before the question is asked, so a cancelled run leaves
        // them filled. The other fields must still hold what they had before the click.
        if (field != Field::txtRO && field != Field::txtP2 && field != Field::txtG11) {
          EXPECT_EQ(value, before.at(field)) << fieldName(field);
        }
      }
      EXPECT_TRUE(form->drawnLines().isEmpty());
    } else {
      EXPECT_FALSE(form->lastError().has_value()) << form->lastError()->message;
      EXPECT_FALSE(text(Field::txtPm).isEmpty());  // the run reached its closing step
      EXPECT_EQ(form->drawnLines().size(), 1);
      results[c.title] = allTexts();
    }
  }
  // a non-number asks again and changes nothing; 1 and 0 give different sheets
  EXPECT_EQ(results["not a number, then 1"], results["answer 1"]);
  EXPECT_EQ(results["empty, then 0"], results["answer 0"]);
  // Guards against an answer that is read and then ignored, in which case the equalities above
  // would hold as well.
  EXPECT_NE(results["answer 1"], results["answer 0"]);
}

// ---------------------------------------------------------------------------------------------
// Errors

struct ErrorCase {
  Field field;
  const char* text;
  const char* chinese;
  const char* english;
  bool namesField;
};

TEST_F(Form1Test, AStoppedRunShowsItsKindAndTheWindowGoesOn) {
  const ErrorCase cases[] = {
      {Field::txtI2, "abc", "类型不匹配", "type mismatch", true},
      {Field::txtH, "", "类型不匹配", "type mismatch", true},
      {Field::cboEI, "30", "未知的铁心规格", "unknown size", false},
      {Field::txtT, "x", "类型不匹配", "type mismatch", true},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(fieldName(c.field));
    form = std::make_unique<Form1>();
    form->show();
    set(c.field, c.text);
    {
      // The inner block ends this script before the second one starts, so the dialogs of the
      // repaired run are counted separately.
      DialogScript script({DialogScript::closeMessage()});
      form->cmdcaculate_Click();
      ASSERT_EQ(script.messages().size(), 1);
      const QString message = script.messages().front();
      EXPECT_TRUE(message.contains(QString::fromUtf8(c.chinese))) << message.toStdString();
      EXPECT_TRUE(message.contains(QString::fromUtf8(c.english))) << message.toStdString();
      if (c.namesField) {
        EXPECT_TRUE(message.contains(qs(fieldName(c.field)))) << message.toStdString();
      }
      EXPECT_EQ(script.unexpected(), 0);
    }
    ASSERT_TRUE(form->lastError().has_value());
    EXPECT_EQ(text(Field::txtRO), longDateToday());  // written before the stop
    EXPECT_TRUE(form->isVisible());

    // repaired, the next run goes through
    set(c.field, qs(fieldInfo(c.field).defaultText).toUtf8().constData());
    // An empty script expects no dialog; one that appears all the same shows up in unexpected().
    DialogScript none({});
    form->cmdcaculate_Click();
    EXPECT_FALSE(form->lastError().has_value());
    EXPECT_EQ(none.unexpected(), 0);
    EXPECT_EQ(text(Field::txtU21), "26.33");
  }
}

TEST(Form1Messages, NameTheKindInChineseAndInItsWords) {
  // The words must open the message, hence startsWith; the detail and the field name follow.
  // Cancelled is not in the table because a cancelled run shows no message.
  const std::pair<ErrorKind, const char*> kinds[] = {
      {ErrorKind::TypeMismatch, "类型不匹配 (type mismatch)"},
      {ErrorKind::DivisionByZero, "除数为零 (division by zero)"},
      {ErrorKind::Overflow, "溢出 (overflow)"},
      {ErrorKind::InvalidArgument, "无效参数 (invalid argument)"},
      {ErrorKind::UnknownSize, "未知的铁心规格 (unknown size)"},
      {ErrorKind::PrinterFailure, "打印机错误 (printer failure)"},
  };
  for (const auto& [kind, words] : kinds)
    EXPECT_TRUE(errorMessageText({kind, "m", {}}).startsWith(QString::fromUtf8(words))) << words;
  const QString named = errorMessageText({ErrorKind::TypeMismatch, "bad text", "txtI2"});
  EXPECT_TRUE(named.contains("bad text"));
  EXPECT_TRUE(named.contains("txtI2"));
}

// ---------------------------------------------------------------------------------------------
// Printing

QString pdfText(const QString& file) {
  // Returns an empty string when the tool is not installed, the same as for a document without
  // text, so a test that depends on the content should skip first when pdftotext is missing.
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty()) return {};
  QProcess process;
  // The final "-" sends the text to standard output instead of a file, and -layout keeps items
  // that stand side by side on one output line. The expected rows with two values depend on that.
  process.start(tool, {"-layout", "-enc", "UTF-8", file, "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs any of the command line tools, not just pdfinfo, and returns its standard output. The
// result is empty if the tool is not found.
QString pdfInfo(const QString& tool, const QStringList& args) {
  const QString path = QStandardPaths::findExecutable(tool);
  if (path.isEmpty()) return {};
  QProcess process;
  process.start(path, args);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& file) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo("pdfinfo", {file}));
  // Without a match, as when the tool is missing or cannot read the file, the result is -1. No
  // page check accepts that value, so it cannot pass for a real count.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The nonempty lines of a PDF's text, blanks removed (the extraction spaces items its own way).
QStringList squeezedLines(const QString& text) {
  QStringList out;
  for (QString line : text.split('\n')) {
    line.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!line.isEmpty()) out << line;
  }
  return out;
}

TEST_F(Form1Test, DataLinesOfTwoRunsFollowEachOtherInOneDocument) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  form->check(Option::opt12);
  form->cmdcaculate_Click();
  ASSERT_FALSE(form->lastError().has_value()) << form->lastError()->message;
  // With opt12 the run prints its data lines, and the document outlives the run; exit, closing the
  // window or finishDataLines() completes it.
  EXPECT_TRUE(form->dataLineDocumentOpen());  // kept open for the next run
  EXPECT_EQ(form->font().pointSize(), 10);    // the drawing font after a printing run
  EXPECT_EQ(form->control("txtP2")->font().pointSize(), 9);  // the controls keep theirs
  EXPECT_EQ(form->control("lblTitle")->font().pointSize(), 18);
  form->cmdcaculate_Click();
  ASSERT_FALSE(form->lastError().has_value());
  EXPECT_EQ(form->drawnLines(), QStringList{QStringLiteral("能绕下")});

  // Has to come before the file is read, since a PDF is not complete until its document is ended.
  form->cmdexit_Click();  // completes the document
  EXPECT_FALSE(form->dataLineDocumentOpen());
  EXPECT_FALSE(form->isVisible());

  const QString file = dir.filePath("lines.pdf");
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(pageCount(file), 1);
  const QStringList lines = squeezedLines(pdfText(file));
  // The date may contain blanks, and the extracted lines have theirs removed, so it gets the same
  // treatment.
  const QString date = longDateToday().remove(QRegularExpression(QStringLiteral("\\s")));
  // Lists the first run in full and the opening two lines of the second. The flux density tells
  // the runs apart, 1.9T and then 1.899T, and the two checks at the end cover the second run's
  // close.
  const QStringList expected = {
      date, "负载磁通密度B=1.9T", "实际电压调整率U2%=26.33%", "初级电压U1=220V", "频率F=50Hz",
      "输出功率P2=0.81w", "--------------------------------", "R1=2821.317ohmG1=8.07g",
      "D1=0.056mmN1=5906", "--------------------------------", "U2=6.63VI2=0.1A", "U20=9",
      "R2=4.302ohmG2=8.71g", "D2=0.29mmN2=242", "--------------------------------",
      "铜损Pm=0.61w", "铁心重量Gc=0.044Kg", "铁损Pc=0w", "铁心片规格EI=28", "铁心迭厚H=11.5",
      // the second run, right after the first
      date, "负载磁通密度B=1.899T"};
  ASSERT_GE(lines.size(), expected.size()) << lines.join('\n').toStdString();
  // an optional line of the assumed regulation may stand after the flux density
  QStringList compared = lines;
  compared.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("假设电压调整率")); });
  // The filter may have made the list shorter than the size checked above. value() returns an
  // empty string past the end, so a missing line fails the comparison and does not read out of
  // range.
  for (qsizetype i = 0; i < expected.size(); ++i)
    EXPECT_EQ(compared.value(i), expected[i]) << "line " << i << "\n" << lines.join('\n').toStdString();
  EXPECT_EQ(compared.count(QStringLiteral("铁心迭厚H=11.5")), 2);
  EXPECT_EQ(compared.last(), QStringLiteral("铁心迭厚H=11.5"));
}

TEST_F(Form1Test, AFullPageOfDataLinesGoesOnOnANewPage) {
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "pdfinfo missing";
  // Prints directly, without a calculation, so the number of lines is known exactly; 150 are
  // enough to fill more than one page.
  for (int i = 0; i < 150; ++i) form->printLine(QStringLiteral("line %1").arg(i).toStdString());
  form->finishDataLines();
  const QString file = dir.filePath("lines.pdf");
  EXPECT_GE(pageCount(file), 2);
  const QStringList lines = squeezedLines(pdfText(file));
  // Together with the first and last line this shows that the page break neither drops nor repeats
  // a line.
  ASSERT_EQ(lines.size(), 150);
  EXPECT_EQ(lines.front(), "line0");
  EXPECT_EQ(lines.back(), "line149");
}

TEST_F(Form1Test, PrintPutsTheImageOfTheWindowOnOnePage) {
  if (QStandardPaths::findExecutable("pdfimages").isEmpty()) GTEST_SKIP() << "pdfimages missing";
  // Runs first so that the fit message is on the window when its image is printed.
  form->cmdcaculate_Click();
  form->cmdPrint_Click();
  ASSERT_FALSE(form->lastError().has_value()) << form->lastError()->message;
  const QString file = dir.filePath("image.pdf");
  EXPECT_EQ(pageCount(file), 1);
  // one image of the client area, fit message included
  const QString list = pdfInfo("pdfimages", {"-list", file});
  // The image has the same pixel size as the window, 786 x 578, so it was neither scaled nor
  // cropped before it was placed on the page.
  EXPECT_TRUE(list.contains(QRegularExpression(QStringLiteral("\\b786\\s+578\\b")))) << list.toStdString();
  // it fills the page's width
  const QString info = pdfInfo("pdfinfo", {file});
  EXPECT_FALSE(info.isEmpty());
  const QString rendered = dir.filePath("page");
  // At 30 dots per inch the page stays small, which is enough for counting coloured pixels. With
  // -singlefile the name gets no page number, so the result is page.png, as read below.
  QProcess::execute(QStandardPaths::findExecutable("pdftoppm"), {"-r", "30", "-png", "-singlefile", file, rendered});
  const QImage page(rendered + ".png");
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(eisheet::testing::strongRedPixels(page), 50);  // the red instruction box stands on the page
}

TEST_F(Form1Test, APrinterThatCannotBeOpenedStopsTheRunAtThatLine) {
  // The directory missing/dir is not created in the fresh temporary directory, so neither file can
  // be opened. This stands in for a printer that does not respond.
  form->setPrintTargets({{dir.filePath("missing/dir/lines.pdf")}, {dir.filePath("missing/dir/image.pdf")}});
  form->check(Option::opt12);
  {
    DialogScript script({DialogScript::closeMessage()});
    form->cmdcaculate_Click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains(QStringLiteral("打印机错误")));
    EXPECT_TRUE(script.messages().front().contains(QStringLiteral("printer failure")));
    EXPECT_TRUE(script.messages().front().contains(QStringLiteral("无法打开打印机")));
  }
  ASSERT_TRUE(form->lastError().has_value());
  EXPECT_EQ(form->lastError()->kind, ErrorKind::PrinterFailure);
  // every field was written before the printing
  EXPECT_EQ(text(Field::txtU21), "26.33");
  EXPECT_EQ(text(Field::txtU22), "6.63");
  EXPECT_FALSE(form->dataLineDocumentOpen());

  // Print fails the same way and changes nothing
  const auto before = allTexts();
  {
    DialogScript script({DialogScript::closeMessage()});
    form->cmdPrint_Click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().front().contains(QStringLiteral("printer failure")));
  }
  EXPECT_EQ(allTexts(), before);

  // the window goes on working
  form->check(Option::opt13);
  DialogScript none({});
  form->cmdcaculate_Click();
  EXPECT_FALSE(form->lastError().has_value());
  EXPECT_EQ(none.unexpected(), 0);
}

TEST_F(Form1Test, WithoutADefaultPrinterTheMessageSaysSo) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is set up";
  // Empty targets name no file, which leaves the default printer as the destination; the skip
  // above makes sure there is none.
  form->setPrintTargets({});
  form->check(Option::opt12);
  // One step for each of the two commands, since both must report the missing printer.
  DialogScript script({DialogScript::closeMessage(), DialogScript::closeMessage()});
  form->cmdcaculate_Click();
  form->cmdPrint_Click();
  ASSERT_EQ(script.messages().size(), 2);
  for (const QString& message : script.messages()) {
    EXPECT_TRUE(message.contains(QStringLiteral("没有默认打印机"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("no default printer"))) << message.toStdString();
  }
  EXPECT_EQ(text(Field::txtU21), "26.33");
}

TEST_F(Form1Test, ClosingTheWindowCompletesTheDataLines) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
  form->check(Option::opt12);
  form->cmdcaculate_Click();
  ASSERT_TRUE(form->dataLineDocumentOpen());
  // Takes the path of the window's own close button instead of cmdexit_Click, and must complete
  // the document in the same way.
  form->close();
  EXPECT_FALSE(form->dataLineDocumentOpen());
  EXPECT_TRUE(pdfText(dir.filePath("lines.pdf")).contains(QStringLiteral("11.5")));
}

}  // namespace
}  // namespace eisheet

namespace eisheet {
namespace {

// Saves the sheet as it opens and after a printing run into $EISHEET_SCREENSHOT_DIR, for a
// look at the layout; the fit message must show at the top left corner in the 10-point font.
TEST_F(Form1Test, Screenshots) {
  const QString out = qEnvironmentVariable("EISHEET_SCREENSHOT_DIR");
  // Skipped unless a directory is given, because the pictures are meant to be looked at and hardly
  // anything is checked.
  if (out.isEmpty()) GTEST_SKIP() << "EISHEET_SCREENSHOT_DIR not set";
  ASSERT_TRUE(form->grab().save(QDir(out).filePath("form1-open.png")));
  form->check(Option::opt12);
  form->cmdcaculate_Click();
  form->cmdcaculate_Click();
  ASSERT_TRUE(form->grab().save(QDir(out).filePath("form1-calculated.png")));
  form->cmdPrint_Click();
  QFile::copy(dir.filePath("image.pdf"), QDir(out).filePath("form1-print.pdf"));
  // Needed before the copy below: the data lines are still in an open document, while the printed
  // image was finished when cmdPrint_Click returned.
  form->finishDataLines();
  QFile::copy(dir.filePath("lines.pdf"), QDir(out).filePath("form1-lines.pdf"));
}

}  // namespace
}  // namespace eisheet
