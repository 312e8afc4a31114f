#include "window/sheet_window/form1.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <limits>
#include <map>

#include "locale/sheet_language.h"
#include "window/sheet_window/field_fit.h"
#include "window/sheet_window/field_labels.h"
#include "window/sheet_window/form1_fonts.h"
#include "window/sheet_window/form1_layout.h"
#include "window/sheet_window/sheet_caption.h"
#include "window/sheet_window/sheet_combo_box.h"
#include "window/sheet_window/sheet_palette.h"
#include "window/sheet_window/qt_text.h"

// Form1's controls: built from the layout table, captioned in the sheet's language, in tab order.
namespace eisheet {
namespace {

using layout::Control;
using layout::Kind;

bool isColour(layout::Rgb rgb) { return rgb != layout::kDefault && rgb != layout::kWindow; }
QColor colourOf(layout::Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

Qt::Alignment alignmentOf(const Control& c) {
  return c.align == layout::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Text boxes and combo boxes: the background is the Base role, the text the Text role.
void colourField(QWidget* widget, const Control& c, const QPalette& windowPalette) {
  QPalette palette = widget->palette();
  if (c.back == layout::kWindow)
    palette.setColor(QPalette::Base, windowPalette.color(QPalette::Window));
  else if (isColour(c.back))
    palette.setColor(QPalette::Base, colourOf(c.back));
  if (isColour(c.fore)) palette.setColor(QPalette::Text, colourOf(c.fore));
  widget->setPalette(palette);
}

// Labels and frames paint the Window role themselves when they have a colour of their own.
void colourPanel(QWidget* widget, const Control& c) {
  QPalette palette = widget->palette();
  if (isColour(c.back)) {
    palette.setColor(QPalette::Window, colourOf(c.back));
    widget->setAutoFillBackground(true);
  }
  if (isColour(c.fore)) palette.setColor(QPalette::WindowText, colourOf(c.fore));
  widget->setPalette(palette);
}

// A caption of the sheet's tables in the sheet's language; the tables hold Chinese literals.
QString translated(const char* context, std::string_view source) {
  return QCoreApplication::translate(context, std::string(source).c_str());
}

// The control's font; an English caption that has no short form that fits is set in narrow
// letters, or smaller where even those are too wide.
QFont captionFont(const Control& c) {
  QFont font = fontFor(c);
  if (sheetLanguage() != Language::English) return font;
  if (c.englishNarrow) font = withNarrowLatin(font);
  if (c.englishPoints > 0) font.setPointSize(c.englishPoints);
  return font;
}

// An editable combo box whose typing is taken as it is typed. QComboBox::setEditable() would
// build the popup list now rather than when it first opens, and a completer for the box, to be
// dropped at once; QComboBox::setLineEdit() makes none for an editor that already has one, so the
// editor borrows `placeholder` and gives it back.
void makeEditable(QComboBox* combo, QCompleter* placeholder) {
  auto* editor = new QLineEdit(combo);
  editor->setPalette(combo->palette());
  editor->setCompleter(placeholder);
  combo->setLineEdit(editor);
  combo->setCompleter(nullptr);
}

const FrameInfo* frameNamed(std::string_view name) {
  for (const FrameInfo& info : allFrames())
    if (info.name == name) return &info;
  return nullptr;
}

}  // namespace

QRect Form1::pixelRect(const Control& c) const {
  const int left = c.left + (sheetLanguage() == Language::English ? c.englishShift : 0);
  return {layout::toPx(left, dpi_), layout::toPx(c.top, dpi_), layout::toPx(c.width, dpi_),
          layout::toPx(c.height, dpi_)};
}

void Form1::buildControls() {
  std::map<std::string_view, QGroupBox*> frames;
  const QPalette windowPalette = palette();
  QCompleter noCompletion;

  auto build = [&](const Control& c) {
    QWidget* widget = nullptr;
    switch (c.kind) {
      case Kind::Label: {
        auto* label = new SheetCaption(this);
        label->setAlignment(alignmentOf(c) | Qt::AlignTop);
        colourPanel(label, c);
        label->setClearanceLeft(layout::toPx(layout::clearanceLeft(c), dpi_), layout::toPx(layout::overlapLeft(c), dpi_));
        label->setFieldRight(layout::toPx(layout::fieldOverRight(c), dpi_));
        widget = label;
        break;
      }
      case Kind::TextBox: {
        const Field field = *fieldByName(c.name);
        auto* edit = new QLineEdit(this);
        edit->setFont(captionFont(c));  // before the text, which is laid out once, in its own font
        edit->setText(qs(fieldInfo(field).defaultText));
        edit->setFrame(c.border);
        edit->setAlignment(alignmentOf(c) | Qt::AlignVCenter);
        edit->setCursorPosition(0);
        colourField(edit, c, windowPalette);
        if (c.tab == layout::TabGroup::Result)
          connect(edit, &QLineEdit::textChanged, edit, [edit, &c] { fitFieldText(*edit, captionFont(c)); });
        edits_[static_cast<std::size_t>(field)] = edit;
        widget = edit;
        break;
      }
      case Kind::ComboBox: {
        const Field field = *fieldByName(c.name);
        const FieldInfo& info = fieldInfo(field);
        auto* combo = new SheetComboBox(this);
        combo->setFont(captionFont(c));
        makeEditable(combo, &noCompletion);
        combo->setInsertPolicy(QComboBox::NoInsert);  // the list is fixed
        for (std::string_view choice : info.choices) combo->addItem(qs(choice));
        combo->setEditText(qs(info.defaultText));
        combo->lineEdit()->setCursorPosition(0);
        colourField(combo, c, windowPalette);
        edits_[static_cast<std::size_t>(field)] = combo->lineEdit();
        widget = combo;
        break;
      }
      case Kind::Frame: {
        auto* group = new QGroupBox(this);
        colourPanel(group, c);
        frames[c.name] = group;
        widget = group;
        break;
      }
      case Kind::Option: {
        const OptionInfo& info = optionInfo(*optionByName(c.name));
        // Siblings in one frame are exclusive by themselves.
        auto* button = new QRadioButton(frames.at(c.frame));
        // Tab stops at the selected option of a frame; the arrow keys move within it.
        connect(button, &QRadioButton::toggled, button, [button](bool checked) {
          button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
        button->setFocusPolicy(Qt::ClickFocus);
        button->setChecked(frameInfo(info.frame).defaultOption == info.option);
        options_[static_cast<std::size_t>(info.option)] = button;
        widget = button;
        break;
      }
      case Kind::Button: {
        auto* button = new QPushButton(this);
        button->setAutoDefault(false);
        widget = button;
        break;
      }
    }
    widget->setObjectName(qs(c.name));
    widget->setGeometry(pixelRect(c));
    controls_.emplace_back(c.name, widget);
  };

  // Labels first: they lie below every other control, as a sheet's printed texts do.
  for (const Control& c : layout::controls())
    if (c.kind == Kind::Label) build(c);
  for (const Control& c : layout::controls())
    if (c.kind != Kind::Label) build(c);

  for (QLineEdit* edit : edits_) {
    edit->setMaxLength(std::numeric_limits<int>::max());  // a field holds any text, as the sheet does
    connect(edit, &QLineEdit::returnPressed, this, &Form1::cmdcaculate_Click);
  }
  auto clicked = [this](const char* name, void (Form1::*slot)()) {
    connect(static_cast<QPushButton*>(control(name)), &QPushButton::clicked, this, slot);
  };
  clicked("cmdcaculate", &Form1::cmdcaculate_Click);
  clicked("cmdclear", &Form1::cmdclear_Click);
  clicked("cmdPrint", &Form1::cmdPrint_Click);
  clicked("cmdexit", &Form1::cmdexit_Click);
}

void Form1::translateControls() {
  const FieldLabels labels = fieldLabels();
  for (const Control& c : layout::controls()) {
    QWidget* widget = control(c.name);
    widget->setFont(captionFont(c));
    if (c.englishShift != 0) widget->setGeometry(pixelRect(c));
    switch (c.kind) {
      case Kind::Label: {
        auto* label = static_cast<SheetCaption*>(widget);
        label->setText(translated("Form1", c.caption));
        // A label that has room for one line only keeps it whole and is cut at its right edge,
        // rather than wrapping its last characters out of sight.
        label->setWordWrap(layout::toPx(c.height, dpi_) >= 2 * label->lineSpacing());
        break;
      }
      case Kind::TextBox:
      case Kind::ComboBox: {  // a screen reader names a field by the sheet's captions; a combo's editor too
        const Field f = *fieldByName(c.name);
        if (c.tab == layout::TabGroup::Result) fitFieldText(*edits_[static_cast<std::size_t>(f)], widget->font());
        for (QWidget* named : {widget, static_cast<QWidget*>(edits_[static_cast<std::size_t>(f)])})
          named->setAccessibleName(labels[static_cast<std::size_t>(f)]);
        break;
      }
      case Kind::Frame:
        static_cast<QGroupBox*>(widget)->setTitle(translated("Sheet", frameNamed(c.name)->caption));
        break;
      case Kind::Option:
        static_cast<QRadioButton*>(widget)->setText(translated("Sheet", optionInfo(*optionByName(c.name)).caption));
        break;
      case Kind::Button: static_cast<QPushButton*>(widget)->setText(translated("Form1", c.caption)); break;
    }
  }
}

void Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    translations_.clear();
    translateControls();
    update();  // the drawn lines are painted in the new language
  }
  QWidget::changeEvent(event);
}

// Tab order: by group (inputs first), then in reading order: rows from top to bottom, a row
// being the controls whose middles lie within 150 twips of its first one, left to right.
void Form1::chainTabOrder() {
  struct Stop {
    layout::TabGroup group;
    int middle, left, row;
    QWidget* widget;
  };
  std::vector<Stop> stops;
  for (const Control& c : layout::controls()) {
    if (c.tab == layout::TabGroup::None) continue;
    int left = c.left, top = c.top;
    if (c.kind == Kind::Option) {
      const Control* frame = layout::findControl(c.frame);
      left += frame->left;
      top += frame->top;
    }
    stops.push_back({c.tab, top + c.height / 2, left, 0, control(c.name)});
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    return a.group != b.group ? a.group < b.group : a.middle < b.middle;
  });
  int row = 0, rowMiddle = 0;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (i == 0 || stops[i].group != stops[i - 1].group || stops[i].middle - rowMiddle > 150) {
      ++row;
      rowMiddle = stops[i].middle;
    }
    stops[i].row = row;
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    return a.row != b.row ? a.row < b.row : a.left < b.left;
  });
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
  if (!stops.empty()) stops.front().widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace eisheet
