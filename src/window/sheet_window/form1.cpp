/*
 * Keeps three things in step: the texts and options in the controls, the DesignSheet sheet_ and
 * the results of the last run. Calculate and Clear read the controls into sheet_, work on it with
 * the window as their Platform, write it back and emit calculated(). Through that Platform the
 * core can draw lines, which are kept in drawn_ and repainted by paintEvent(), ask the section
 * question, and print to a data-line document made on demand. running_ stops a second run from
 * starting inside the event loop of a dialog that the first one opened.
 */
#include "window/sheet_window/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <algorithm>

#include "core/commands/calculate.h"
#include "core/design_file/design_lamination.h"
#include "core/commands/clear.h"
#include "locale/long_date.h"
#include "locale/sheet_language.h"
#include "window/screen_fit/screen_fit.h"
#include "window/sheet_window/field_fit.h"
#include "window/sheet_window/field_labels.h"
#include "window/sheet_window/form1_fonts.h"
#include "window/sheet_window/form1_layout.h"
#include "window/sheet_window/sheet_caption.h"
#include "window/sheet_window/sheet_combo_box.h"
#include "window/sheet_window/sheet_palette.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

QColor colourOf(layout::Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// A string_view need not end in a zero byte, which translate() relies on, hence the copy into a
// std::string.
QString translated(const char* context, std::string_view source) {
  return QCoreApplication::translate(context, std::string(source).c_str());
}

}  // namespace

Form1::Form1(PrintTargets targets, QWidget* parent)
    : QWidget(parent),
      targets_(std::move(targets)),
      translations_([](const char* context, const char* source) { return QCoreApplication::translate(context, source); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setFont(uiFont());
  setPalette(sheetPalette());  // before the controls, which take their colours from it
  // Needed before the size and the controls, since both turn twips into pixels with dpi_.
  dpi_ = logicalDpiY();
  setFixedSize(layout::toPx(layout::kClientWidth, dpi_), layout::toPx(layout::kClientHeight, dpi_));
  buildControls();
  // translateControls() and chainTabOrder() look the controls up by name, so they have to follow
  // buildControls().
  translateControls();
  chainTabOrder();
  // Connected last, so the default texts and options set while building do not emit edited().
  reportEdits();
}

Form1::~Form1() { finishDataLines(); }

// Choosing another option of a frame toggles two buttons, the old one off and the new one on, so
// edited() comes twice for it.
void Form1::reportEdits() {
  for (QLineEdit* edit : edits_) connect(edit, &QLineEdit::textChanged, this, &Form1::edited);
  for (QRadioButton* button : options_) connect(button, &QRadioButton::toggled, this, &Form1::edited);
}

// Reads the controls rather than sheet_, so text typed since the last command is included. The
// lamination comes last because it is looked up from the sheet just filled.
Design Form1::design() const {
  Design design;
  for (const FieldInfo& info : allFields()) design.sheet.setText(info.field, fieldText(info.field).toStdString());
  for (const OptionInfo& info : allOptions())
    if (isChecked(info.option)) design.sheet.select(info.option);
  for (const DrawnLine& line : drawn_) design.drawn.push_back(line.text.toStdString());
  design.lamination = laminationRowFor(design.sheet, userCores_);
  return design;
}

void Form1::setDesign(const Design& design) {
  sheet_ = design.sheet;
  writeControls();
  drawn_.clear();
  drawTop_ = 0;
  for (const std::string& line : design.drawn) drawLine(line);
  // Taken before the figures are reset, so that calculated() is emitted only when there was a
  // result to drop.
  const bool hadResult = lastFigures_.hasLoss || lastFigures_.wound;
  lastFigures_ = RunFigures();  // of another sheet
  update();
  emit edited();
  if (hadResult) emit calculated();
}

QWidget* Form1::control(std::string_view name) const {
  for (const auto& [controlName, widget] : controls_)
    if (controlName == name) return widget;
  return nullptr;
}

QString Form1::fieldText(Field field) const { return edits_[static_cast<std::size_t>(field)]->text(); }

// The cursor goes to the start so that a text wider than its field shows its beginning, not its
// end.
void Form1::setFieldText(Field field, const QString& text) {
  QLineEdit* edit = edits_[static_cast<std::size_t>(field)];
  edit->setText(text);
  edit->setCursorPosition(0);
}

bool Form1::isChecked(Option option) const { return options_[static_cast<std::size_t>(option)]->isChecked(); }
// Only ever switches on; the exclusive buttons of the frame switch the previous choice off.
void Form1::check(Option option) { options_[static_cast<std::size_t>(option)]->setChecked(true); }

QStringList Form1::drawnLines() const {
  QStringList lines;
  for (const DrawnLine& line : drawn_) lines << line.text;
  return lines;
}

void Form1::readControls() {
  for (const FieldInfo& info : allFields())
    sheet_.setText(info.field, fieldText(info.field).toStdString());
  for (const OptionInfo& info : allOptions())
    if (isChecked(info.option)) sheet_.select(info.option);
}

void Form1::writeControls() {
  for (const FieldInfo& info : allFields()) {
    const QString text = QString::fromStdString(sheet_.text(info.field));
    // Fields that already show the sheet's text are left alone, which keeps their cursor position.
    if (fieldText(info.field) != text) setFieldText(info.field, text);
  }
  for (const OptionInfo& info : allOptions())
    if (sheet_.isSelected(info.option) && !isChecked(info.option)) check(info.option);
}

// The open document belongs to the old targets. It is finished and dropped first, so the next
// printLine() makes one for the new targets.
void Form1::setPrintTargets(PrintTargets targets) {
  finishDataLines();
  dataLines_.reset();
  targets_ = std::move(targets);
}

void Form1::finishDataLines() {
  if (dataLines_) dataLines_->finish();
}

// An error whose field name is unknown or empty gets an empty field text, so nothing is quoted
// shortened. exec() returns only when the box is closed.
void Form1::report(const CalcError& error) {
  const std::optional<Field> field = fieldByName(error.field);
  const QString text = errorMessageText(error, field ? fieldText(*field) : QString());
  QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("errorMessage"));
  box.exec();
}

void Form1::cmdcaculate_Click() {
  if (running_) return;  // Enter in a field while a run waits for its question
  running_ = true;
  readControls();
  // Reset before the run, so a run that stops early does not leave figures of the previous one.
  lastFigures_ = RunFigures();
  lastError_ = calculate(sheet_, *this, lastFigures_, userCores_);
  // The run wrote into the sheet; the controls show all of it at once.
  writeControls();
  update();
  emit calculated();
  // A cancelled run is kept in lastError_ but shows no box, as the user stopped it. running_ stays
  // set while a box is open, so Enter cannot start another run behind it.
  if (lastError_ && lastError_->kind != ErrorKind::Cancelled) report(*lastError_);
  running_ = false;
}

void Form1::cmdclear_Click() {
  // clearSheet() works on sheet_, so the controls are read first; otherwise writeControls() would
  // bring back older texts in whatever Clear leaves untouched.
  readControls();
  clearSheet(sheet_, *this);
  writeControls();
  lastFigures_ = RunFigures();
  emit calculated();
}

void Form1::cmdPrint_Click() {
  // The picture is taken before printing starts, so no error box can appear in it.
  const QImage image = grab().toImage();
  try {
    printService().printImage(image, targets_.windowImage);
    lastError_.reset();
  } catch (const PrinterError& error) {
    lastError_ = calcError(ErrorKind::PrinterFailure, message(MessageId::Verbatim, {error.what()}));
    report(*lastError_);
  }
}

void Form1::cmdexit_Click() {
  // The main window, when the sheet is inside one; it may ask to save, and stay.
  if (window()->close()) QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent* event) {
  finishDataLines();
  event->accept();
}

void Form1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const layout::Rule& rule : layout::rules()) {
    // Adding 48 before dividing by 96 rounds to the nearest pixel: a width of 2 at 120 dpi gives
    // (240 + 48) / 96 = 3. A rule is at least 1 pixel wide.
    QPen pen(colourOf(rule.colour), std::max(1, (rule.width * dpi_ + 48) / 96));
    // A square cap reaches half the pen width past each end, so rules that meet at a corner leave
    // no notch.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(layout::toPx(rule.x1, dpi_), layout::toPx(rule.y1, dpi_), layout::toPx(rule.x2, dpi_),
                     layout::toPx(rule.y2, dpi_));
  }
  painter.setPen(palette().color(QPalette::WindowText));
  for (const DrawnLine& line : drawn_) {
    // top is the upper edge of the line, while drawText() takes the baseline, so the ascent of the
    // line's own font is added.
    painter.setFont(line.font);
    // The sheet keeps the Chinese source ("能绕下"); it is shown in the sheet's language.
    painter.drawText(QPoint(0, line.top + QFontMetrics(line.font).ascent()),
                     QCoreApplication::translate("Sheet", line.text.toUtf8().constData()));
  }
}

// The namespace is spelled out because the member of the same name hides the free function.
std::string Form1::longDate() { return eisheet::longDate(sheetLanguage(), QDate::currentDate()); }

std::string_view Form1::translate(const char* context, const char* source) { return translations_.get(context, source); }

void Form1::clearDrawing() {
  const bool hadLines = !drawn_.empty();
  drawn_.clear();
  drawTop_ = 0;
  update();
  if (hadLines) emit edited();
}

void Form1::drawLine(std::string_view text) {
  // Each line keeps the font it was drawn in; the next one starts below it.
  const QFont current = font();
  drawn_.push_back({qs(text), current, drawTop_});
  // With a font 20 pixels high, three lines get the tops 0, 20 and 40; a larger font set in
  // between moves only the lines after it.
  drawTop_ += QFontMetrics(current).height();
  update();
  emit edited();
}

// Changes the window's own font, which drawLine() reads, so the size holds from the next line on.
void Form1::setDrawingFontSize(int points) {
  QFont drawing = font();
  drawing.setPointSize(points);
  setFont(drawing);
}

// Returns the answer as typed, even empty or not a number; checking it and asking again with
// previousNotANumber set is up to the caller. Cancelling gives nullopt.
std::optional<std::string> Form1::askSection(std::string_view prompt, bool previousNotANumber) {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("sectionQuestion"));
  dialog.setWindowTitle(windowTitle());
  dialog.setInputMode(QInputDialog::TextInput);
  QString label = translated("Sheet", prompt);
  if (previousNotANumber)
    label += QStringLiteral("\n\n") + tr("上次的回答不是数字，请输入数字 0 或 1\n(the answer was not a number: enter 0 or 1)");
  dialog.setLabelText(label);
  dialog.setTextValue(QString());
  fitToScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

void Form1::printLine(std::string_view line) {
  // Made by the first line with the targets of that moment and reused by later lines.
  if (!dataLines_) dataLines_ = printService().dataLineDocument(targets_.dataLines);
  dataLines_->printLine(line);
  printedLines_ << qs(line);
}

}  // namespace eisheet
