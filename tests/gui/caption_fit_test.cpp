// Every caption of the sheet shows whole in its own font, in Chinese and in English: a one-line
// label's ink lies within the label, a label that wraps (two lines, or the vertical row titles
// with one character a line) fits its height when wrapped, and each character has a glyph in
// the face it resolves to; buttons, option buttons, frame titles and the fields' default texts
// (and the longest date in txtRO) fit their controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "locale/long_date.h"
#include "locale/sheet_language.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_layout.h"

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

// How much of a control's width shows: up to the first control that lies over it on its
// right (labels lie below every other control; options of one frame above their left sibling).
int visibleWidth(const Form1& form, const layout::Control& c) {
  const QRect own = form.control(c.name)->geometry();
  int right = own.right() + 1;
  for (const layout::Control& other : layout::controls()) {
    if (other.name == c.name || other.kind == layout::Kind::Label) continue;
    if ((c.kind == layout::Kind::Option) != (other.kind == layout::Kind::Option) || other.frame != c.frame) continue;
    const QRect r = form.control(other.name)->geometry();
    if (r.top() <= own.bottom() && r.bottom() >= own.top() && r.left() > own.left() && r.left() < right)
      right = r.left();
  }
  return right - own.left();
}

// What of the form's labels does not fit, one line each. `uncovered`: the ink must show whole
// beside the controls that lie over a label (the English captions; the Chinese sheet has
// full-width colons that end under the field beside them).
QStringList labelsThatDoNotFit(const Form1& form, bool uncovered = false) {
  QStringList tooBig;
  for (const layout::Control& c : layout::controls()) {
    if (c.kind != layout::Kind::Label) continue;
    auto* l = qobject_cast<QLabel*>(form.control(c.name));
    if (!l) {
      tooBig << QString::fromUtf8(c.name.data(), c.name.size()) + QStringLiteral(": no label");
      continue;
    }
    const QFontMetrics metrics(l->font());
    QRect cell = l->contentsRect();
    const QString name = l->objectName();
    if (uncovered && !l->wordWrap()) cell.setWidth(std::min(cell.width(), visibleWidth(form, c)));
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
  return tooBig;
}

TEST_F(CaptionFitTest, EveryCaptionLabelFitsItsCell) {
  const QStringList tooBig = labelsThatDoNotFit(*form);
  EXPECT_TRUE(tooBig.isEmpty()) << tooBig.join(QStringLiteral("\n")).toStdString();
}

// The text's ink, drawn from the left of the room a control gives it, against that room.
void expectRoom(QStringList& tooBig, const QWidget* widget, const QString& text, int room) {
  const QRect ink = QFontMetrics(widget->font()).tightBoundingRect(text);
  if (ink.left() < 0 || ink.right() >= room)
    tooBig << QStringLiteral("%1: \"%2\" ink to %3 px in %4").arg(widget->objectName(), text).arg(ink.right()).arg(room);
}

// Buttons, option buttons, frame titles and the fields' texts.
QStringList controlsThatDoNotFit(const Form1& form) {
  QStringList tooBig;
  for (const layout::Control& c : layout::controls()) {
    QWidget* widget = form.control(c.name);
    const QStyle* style = widget->style();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      expectRoom(tooBig, button, button->text(), style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      QStyleOptionButton option;
      option.initFrom(radio);
      option.text = radio->text();
      const QRect text = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
      expectRoom(tooBig, radio, radio->text(), std::min(text.width(), visibleWidth(form, c) - text.left()));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      // the title from its left indent to the frame's right edge
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      expectRoom(tooBig, group, group->title(), group->width() - title.left() - 4);
    } else if (c.kind == layout::Kind::TextBox || c.kind == layout::Kind::ComboBox) {
      auto* combo = qobject_cast<QComboBox*>(widget);
      QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
      // the line edit's text margins: its frame, and 2 px each side
      const int frame = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
      expectRoom(tooBig, edit, edit->text(), edit->width() - 2 * frame - 4);
    }
  }
  return tooBig;
}

// The same sheet in either language, switched with the real translator.
class CaptionFitInLanguage : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installSheetLanguage(GetParam()));
    form = std::make_unique<Form1>(PrintTargets{{dir.filePath("lines.pdf")}, {dir.filePath("image.pdf")}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override {
    form.reset();
    removeSheetLanguage();
  }
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

TEST_P(CaptionFitInLanguage, EveryCaptionButtonOptionFrameAndDefaultTextFits) {
  QStringList tooBig = labelsThatDoNotFit(*form, GetParam() == Language::English) + controlsThatDoNotFit(*form);
  // and the longest English date of the year in txtRO (set smaller for it). The Chinese date
  // is drawn as the sheet always drew it.
  if (GetParam() == Language::English) {
    form->setFieldText(Field::txtRO, QString::fromStdString(longDate(GetParam(), QDate(2026, 9, 30))));
    tooBig += controlsThatDoNotFit(*form).filter(QStringLiteral("txtRO"));
  }
  EXPECT_TRUE(tooBig.isEmpty()) << tooBig.join(QStringLiteral("\n")).toStdString();
}

// A sheet opened in Chinese and switched to English has the captions of one opened in English.
TEST_P(CaptionFitInLanguage, SwitchingAtOnceGivesTheCaptionsOfASheetOpenedInThatLanguage) {
  const Language other = GetParam() == Language::English ? Language::Chinese : Language::English;
  auto captions = [](const Form1& sheet) {
    QStringList texts;
    for (const layout::Control& c : layout::controls()) {
      QWidget* w = sheet.control(c.name);
      if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text() + QString::number(l->font().pointSize()) + QString::number(l->wordWrap());
      else if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
      else if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
      else texts << w->accessibleName();
    }
    return texts;
  };
  const QStringList here = captions(*form);
  ASSERT_TRUE(installSheetLanguage(other));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  const QStringList switched = captions(*form);
  EXPECT_NE(switched, here);
  Form1 opened;
  EXPECT_EQ(switched, captions(opened));
  ASSERT_TRUE(installSheetLanguage(GetParam()));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(captions(*form), here);
}

// The results show whole in their fields: a regulation over 100 % (EI-35 × 15, 12 V 2 A gives
// 156.83), and the date of a run made in the other language, which stays until the next run.
TEST_P(CaptionFitInLanguage, ResultsShowWholeInTheirFieldsInEitherLanguage) {
  for (const auto& [field, text] : {std::pair{Field::cboEI, "35"}, {Field::txtH, "15"}, {Field::cboU02, "12"}, {Field::txtI2, "2"}})
    form->setFieldText(field, QString::fromUtf8(text));
  form->cmdcaculate_Click();
  ASSERT_EQ(form->fieldText(Field::txtU21), QStringLiteral("156.83"));
  form->setFieldText(Field::txtRO, QString::fromStdString(longDate(GetParam(), QDate(2026, 9, 30))));
  QStringList tooBig = controlsThatDoNotFit(*form);
  ASSERT_TRUE(installSheetLanguage(GetParam() == Language::English ? Language::Chinese : Language::English));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  tooBig += controlsThatDoNotFit(*form).filter(QStringLiteral("txtRO"));
  EXPECT_TRUE(tooBig.isEmpty()) << tooBig.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFitInLanguage, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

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
