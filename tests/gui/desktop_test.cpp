// The window as a desktop program: long texts in fields, error boxes, the mouse wheel over the
// combo boxes, its own light colours, the Chinese date, Qt's texts, its identity, accessibility.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <climits>
#include <map>
#include <memory>
#include <set>

#include "core/commands/calculate.h"
#include "locale/long_date.h"
#include "dialog_script.h"
#include "test_platform.h"
#include "window/shell/application.h"
#include "window/sheet_window/field_labels.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_layout.h"

namespace eisheet {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLineEdit* editOf(Form1& form, Field field) {
  QWidget* widget = form.control(fieldName(field));
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(widget);
}

// ---------------------------------------------------------------------------------------------
// Long texts: a field keeps all of what is typed or pasted, as the batch mode does.

TEST(DesktopLongTexts, AFieldKeepsEveryCharacterAndCalculatesAsTheBatchDoes) {
  const std::string size = std::string(40000, '0') + "28";
  const std::string stack = std::string(40000, '0') + "11.5";
  const std::pair<Field, const std::string*> cases[] = {{Field::cboEI, &size}, {Field::txtH, &stack}};
  for (const auto& [field, text] : cases) {
    for (const bool paste : {false, true}) {
      SCOPED_TRACE(std::string(fieldName(field)) + (paste ? " pasted" : " set"));
      DesignSheet batchSheet;
      batchSheet.setText(field, *text);
      testing::RecordingPlatform platform;
      const std::optional<CalcError> batchError = calculate(batchSheet, platform);
      ASSERT_FALSE(batchError.has_value()) << batchError->message.substr(0, 200);
      ASSERT_EQ(platform.drawn, std::vector<std::string>{"能绕下"});

      Form1 form;
      QLineEdit* edit = editOf(form, field);
      ASSERT_NE(edit, nullptr);
      if (paste) {
        edit->selectAll();
        QGuiApplication::clipboard()->setText(qs(*text));
        edit->paste();
      } else {
        form.setFieldText(field, qs(*text));
      }
      EXPECT_EQ(edit->text().size(), static_cast<qsizetype>(text->size()));
      {
        ::eisheet::testing::DialogScript noBox({});
        form.cmdcaculate_Click();
        EXPECT_EQ(noBox.unexpected(), 0);
      }
      ASSERT_FALSE(form.lastError().has_value()) << form.lastError()->message.substr(0, 200);
      EXPECT_EQ(form.drawnLines(), QStringList{QStringLiteral("能绕下")});
      for (const FieldInfo& info : allFields()) {
        if (info.field == Field::txtRO) continue;  // the test platform's fixed date
        EXPECT_EQ(form.sheet().text(info.field), batchSheet.text(info.field)) << info.name;
      }
    }
  }
  // every line edit of the window, those of the combo boxes included, has no length limit
  Form1 form;
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) EXPECT_EQ(edit->maxLength(), INT_MAX) << edit->objectName().toStdString();
}

// ---------------------------------------------------------------------------------------------
// Field labels and error boxes

TEST(DesktopFieldLabels, EveryFieldHasItsOwnNameFromTheSheetsCaptions) {
  std::set<QString> seen;
  for (const FieldInfo& info : allFields()) {
    const QString label = fieldLabel(info.field);
    EXPECT_FALSE(label.trimmed().isEmpty()) << info.name;
    EXPECT_TRUE(seen.insert(label).second) << info.name << " shares " << label.toStdString();
  }
  const std::pair<Field, const char*> examples[] = {
      {Field::cboU02, "次级 S1 电压(V)"}, {Field::txtI2, "次级 S1 电流(A)"}, {Field::txtH, "铁心迭厚"},
      {Field::cboEI, "铁心尺寸 EI"},      {Field::txtd10, "初级 线径(mm)"},   {Field::txtB, "磁通密度(T)"},
      {Field::txtPc, "铁损(W)"},          {Field::txtI7, "空载电流(mA)"},     {Field::txtT, "温升(℃)"},
      {Field::txtd00, "允许最大线径(mm)"}, {Field::Text3, "联系人"},          {Field::txtR5, "次级 S4 阻值(Ω)"},
      {Field::txtU33, "次级 S2 负载电压(V)"},
  };
  for (const auto& [field, label] : examples) EXPECT_EQ(fieldLabel(field), QString::fromUtf8(label));
  EXPECT_EQ(fieldLabelWithName(Field::txtH), QStringLiteral("铁心迭厚 (txtH)"));
}

struct ErrorBoxCase {
  Field field;
  std::string text;
  const char* kind;     // the kind's words, both languages
  const char* naming;   // how the box names the field or the step
};

TEST(DesktopErrorBoxes, QuoteAShortenedTextAndNameTheFieldOrTheStep) {
  const ErrorBoxCase cases[] = {
      {Field::txtH, std::string(40000, 'x'), "类型不匹配 (type mismatch)", "铁心迭厚 (txtH)"},
      {Field::txtT, "warm", "类型不匹配 (type mismatch)", "温升(℃) (txtT)"},
      {Field::cboEI, std::string(40000, '0') + "30", "未知的铁心规格 (unknown size)", "铁心尺寸 EI (cboEI)"},
      {Field::txtI2, "1" + std::string(400, '0'), "溢出 (overflow)", "次级 S1 电流(A) (txtI2)"},
      {Field::txtB, "0", "除数为零 (division by zero)", "在 “turns per volt 1/p” 中"},
      {Field::txtd00, "-0.07", "除数为零 (division by zero)", "在 “strands n1” 中"},
  };
  for (const ErrorBoxCase& c : cases) {
    SCOPED_TRACE(fieldName(c.field));
    Form1 form;
    form.show();
    form.setFieldText(c.field, qs(c.text));
    ::eisheet::testing::DialogScript script({::eisheet::testing::DialogScript::closeMessage()});
    form.cmdcaculate_Click();
    ASSERT_EQ(script.messages().size(), 1);
    const QString message = script.messages().front();
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.kind))) << message.left(300).toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.naming))) << message.left(300).toStdString();
    EXPECT_LE(message.size(), 300) << message.left(300).toStdString();
    if (c.text.size() > 40) {  // the quoted text: its first 40 characters, then "…"
      EXPECT_TRUE(message.contains(qs(c.text.substr(0, 40)) + QStringLiteral("…"))) << message.left(300).toStdString();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The mouse wheel over a combo box steps from the value shown to its neighbour in the list.

// One notch of a real wheel over the middle of `widget`: up (towards the list's start) or down.
void turnWheel(QWidget* widget, bool up) {
  const QPointF middle = QRectF(widget->rect()).center();
  QWheelEvent event(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

struct WheelCase {
  Field field;
  const char* shown;
  bool up;
  const char* after;
};

TEST(DesktopComboWheel, StepsFromTheShownValue) {
  const WheelCase cases[] = {
      {Field::cboU02, "9", true, "8.0"},     // the default, one notch up
      {Field::cboU02, "9", false, "10"},     // and down
      {Field::cboU02, "8.5", true, "8.0"},   // not in the list: its numeric neighbours
      {Field::cboU02, "8.5", false, "9.0"},
      {Field::cboU02, "24", false, "24"},    // the list's end
      {Field::cboU02, "1.5", true, "1.5"},   // and start
      {Field::cboU03, "0", false, "1.5"},    // below the whole list
      {Field::cboU03, "0", true, "0"},
      {Field::cboU02, "abc", false, "abc"},  // no number: the wheel changes nothing
      {Field::cboEI, "35", false, "41"},
      {Field::cboU1, "230", true, "220"},
      {Field::cboF1, "60", true, "50"},
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(std::string(fieldName(c.field)) + " " + c.shown + (c.up ? " up" : " down"));
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.setFieldText(c.field, QString::fromUtf8(c.shown));
    turnWheel(form.control(fieldName(c.field)), c.up);
    EXPECT_EQ(form.fieldText(c.field).toStdString(), c.after);
  }
  // two notches go two steps
  Form1 form;
  form.show();
  QWidget* combo = form.control("cboU02");
  turnWheel(combo, false);
  turnWheel(combo, false);
  EXPECT_EQ(form.fieldText(Field::cboU02).toStdString(), "11");
}

// ---------------------------------------------------------------------------------------------
// The sheet keeps its own light colours on a dark desktop theme.

QPalette darkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::PlaceholderText, Qt::lightGray);
  return dark;
}

bool isDark(const QColor& colour) { return colour.lightness() < 100; }
bool isLight(const QColor& colour) { return colour.lightness() > 200; }

// The share of dark pixels in a widget's image: its text, on a light background.
double darkShare(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
  return double(dark) / (image.width() * image.height());
}

// Every role the controls paint with, per control: what the sheet looks like.
using Colours = std::map<QString, std::vector<QRgb>>;
Colours coloursOf(Form1& form) {
  Colours colours;
  const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                       QPalette::Button, QPalette::ButtonText, QPalette::Highlight};
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    auto& rgbs = colours[widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className()];
    for (QPalette::ColorRole role : roles) rgbs.push_back(widget->palette().color(role).rgb());
  }
  return colours;
}

void expectTheSheetsColours(Form1& form, const Colours& onALightDesktop) {
  EXPECT_TRUE(isLight(form.palette().color(QPalette::Window)));
  EXPECT_TRUE(isDark(form.palette().color(QPalette::WindowText)));
  EXPECT_TRUE(coloursOf(form) == onALightDesktop);
  for (QLabel* label : form.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QColor text = label->palette().color(QPalette::WindowText);
    const QColor back = label->palette().color(QPalette::Window);
    EXPECT_GT(std::abs(text.lightness() - back.lightness()), 100);
  }
  for (QGroupBox* frame : form.findChildren<QGroupBox*>()) {  // the captions
    SCOPED_TRACE(frame->objectName().toStdString());
    EXPECT_TRUE(isDark(frame->palette().color(QPalette::WindowText)));
    EXPECT_GT(frame->palette().color(QPalette::Window).lightness(), 120);
  }
  // the pixels: dark characters on a light label and frame caption
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (const char* name : {"lblW1", "lblPc", "Frame1"}) {
    SCOPED_TRACE(name);
    QWidget* widget = form.control(name);
    EXPECT_GT(darkShare(widget), 0.03);
    EXPECT_LT(darkShare(widget), 0.5);
  }
  EXPECT_TRUE(isLight(form.grab().toImage().pixelColor(2, 2)));  // the window's background
}

TEST(DesktopTheme, TheSheetKeepsItsLightColoursUnderADarkPalette) {
  const QPalette desktop = QApplication::palette();
  Colours light;
  {
    Form1 form;
    light = coloursOf(form);
  }
  {
    SCOPED_TRACE("dark before the window");
    QApplication::setPalette(darkPalette());
    Form1 form;
    expectTheSheetsColours(form, light);
  }
  {
    SCOPED_TRACE("dark after the window");
    QApplication::setPalette(desktop);
    Form1 form;
    form.show();
    QApplication::setPalette(darkPalette());
    expectTheSheetsColours(form, light);
  }
  QApplication::setPalette(desktop);
}

// ---------------------------------------------------------------------------------------------
// The sheet's date is the Chinese long date, whatever the locale.

TEST(DesktopDate, TheSheetsDateIsChineseWhateverTheLocale) {
  const QDate date(2026, 12, 22);
  EXPECT_EQ(chineseLongDate(date), "2026年12月22日星期二");
  EXPECT_EQ(chineseLongDate(QDate(2027, 1, 3)), "2027年1月3日星期日");
  EXPECT_EQ(longDate(QLocale(QLocale::German, QLocale::Germany), date), "Dienstag, 22. Dezember 2026");

  // run under LC_ALL=de_DE.UTF-8 by ctest as well: then the system locale is German
  if (qgetenv("LC_ALL").startsWith("de")) {
    EXPECT_EQ(QLocale::system().language(), QLocale::German);
  }
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  {
    Form1 form;
    const std::string today = chineseLongDate(QDate::currentDate());
    EXPECT_EQ(form.longDate(), today);
    form.cmdcaculate_Click();
    EXPECT_EQ(form.fieldText(Field::txtRO).toStdString(), today);
  }
  QLocale::setDefault(previous);
}

// ---------------------------------------------------------------------------------------------
// Qt's own texts in Chinese; the program's name, version, desktop file and icon.

TEST(DesktopApplication, QtsOwnTextsAreChinese) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  QTranslator* translator = setUpTranslations(*app, QLocale(QLocale::Chinese, QLocale::China));
  ASSERT_NE(translator, nullptr);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
  // the buttons of a real dialog
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
  QCoreApplication::removeTranslator(translator);
  delete translator;
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(DesktopApplication, KnowsItsNameVersionDesktopFileAndIcon) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  setUpIdentity(*app);
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("eisheet"));
  EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("eisheet"));
  EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(EISHEET_VERSION));
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.eisheet.EiSheet"));
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_FALSE(icon.pixmap(16, 16).isNull());
  EXPECT_FALSE(icon.pixmap(256, 256).isNull());
  Form1 form;
  EXPECT_FALSE(form.windowIcon().isNull());
}

// The icon built into the program is, pixel for pixel, the one installed for the desktop.
TEST(DesktopApplication, TheBuiltInIconIsTheInstalledOne) {
  setUpIdentity(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  const QIcon icon = QApplication::windowIcon();
  for (int size : {16, 24, 32, 48, 64, 128}) {
    SCOPED_TRACE(size);
    const QImage installed(QStringLiteral(EISHEET_ICON_DIR "/hicolor/%1x%1/apps/org.eisheet.EiSheet.png").arg(size));
    ASSERT_FALSE(installed.isNull());
    const QImage built = icon.pixmap(size, size).toImage();
    EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
}

// The application's style draws what Fusion draws: the frames of titled and untitled group
// boxes, and the standard icons, though it reads their images in its own way.
TEST(DesktopStyle, GroupBoxesAndStandardIconsLookAsFusionDrawsThem) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(fusion, nullptr);
  for (const QString& title : {QStringLiteral("导线种类(初级)"), QString()}) {
    SCOPED_TRACE(title.toStdString());
    QGroupBox box(title);
    box.resize(180, 90);
    box.setStyle(fusion.get());
    const QImage expected = box.grab().toImage();
    box.setStyle(nullptr);
    ASSERT_NE(box.style(), fusion.get());
    EXPECT_EQ(box.grab().toImage(), expected);
  }
  for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning,
                                             QStyle::SP_DialogOpenButton, QStyle::SP_TitleBarCloseButton}) {
    SCOPED_TRACE(static_cast<int>(which));
    const QIcon drawn = QApplication::style()->standardIcon(which);
    const QIcon expected = fusion->standardIcon(which);
    EXPECT_EQ(drawn.isNull(), expected.isNull());
    EXPECT_EQ(drawn.availableSizes(), expected.availableSizes());
    for (int size : {16, 32, 48})
      EXPECT_EQ(drawn.pixmap(size, size).toImage(), expected.pixmap(size, size).toImage()) << size;
  }
}

// ---------------------------------------------------------------------------------------------
// Accessibility: a screen reader names every field by its labels, every button by its caption.

QString accessibleName(QObject* object) {
  QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
  return interface ? interface->text(QAccessible::Name) : QString();
}

TEST(DesktopAccessibility, EveryFieldHasItsOwnNameAndButtonsKeepTheirCaptions) {
  Form1 form;
  form.show();
  std::set<QString> seen;
  for (const FieldInfo& info : allFields()) {
    SCOPED_TRACE(std::string(info.name));
    QWidget* widget = form.control(info.name);
    const QString name = accessibleName(widget);
    EXPECT_EQ(name.toStdString(), fieldLabel(info.field).toStdString());
    EXPECT_TRUE(seen.insert(name).second) << name.toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {  // and its editor, where the text is typed
      EXPECT_EQ(accessibleName(combo->lineEdit()).toStdString(), name.toStdString());
      QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(combo);
      EXPECT_EQ(interface->role(), QAccessible::ComboBox);
      EXPECT_EQ(interface->text(QAccessible::Value), combo->currentText());  // the text as its value
    }
  }
  EXPECT_EQ(accessibleName(form.control("cboU02")).toStdString(), "次级 S1 电压(V)");
  EXPECT_EQ(accessibleName(form.control("txtH")).toStdString(), "铁心迭厚");
  for (const layout::Control& c : layout::controls()) {
    if (c.kind == layout::Kind::Option) {
      EXPECT_EQ(accessibleName(form.control(c.name)), qs(optionInfo(*optionByName(c.name)).caption)) << c.name;
    } else if (c.kind == layout::Kind::Button) {
      EXPECT_EQ(accessibleName(form.control(c.name)), qs(c.caption)) << c.name;
    }
  }
}

}  // namespace
}  // namespace eisheet
