#pragma once
// Answers the modal dialogs of a command as they open, one step per dialog, so that a test
// can drive the section question and close the error boxes.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <algorithm>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <vector>

namespace eisheet::testing {

class DialogScript {
 public:
  struct Step {
    enum Kind { Answer, Cancel, CloseMessage, Press } kind;
    QString text;  // the answer
    QMessageBox::StandardButton button = QMessageBox::NoButton;  // the message box's button to press
  };
  static Step answer(const QString& text) { return {Step::Answer, text}; }
  static Step cancel() { return {Step::Cancel, {}}; }
  static Step closeMessage() { return {Step::CloseMessage, {}}; }
  static Step press(QMessageBox::StandardButton button) { return {Step::Press, {}, button}; }

  explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }

  // Per dialog seen: "question: <label>" or "message: <text>".
  const QStringList& seen() const { return seen_; }
  QStringList questions() const { return filtered(QStringLiteral("question: ")); }
  QStringList messages() const { return filtered(QStringLiteral("message: ")); }
  bool finished() const { return next_ == steps_.size(); }
  int unexpected() const { return unexpected_; }
  // Per message box seen: its object name and its buttons' texts, left to right as laid out.
  const QStringList& boxNames() const { return boxNames_; }
  const std::vector<QStringList>& buttonTexts() const { return buttonTexts_; }

 private:
  QStringList filtered(const QString& prefix) const {
    QStringList out;
    for (const QString& s : seen_)
      if (s.startsWith(prefix)) out << s.mid(prefix.size());
    return out;
  }

  void tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == handled_) return;
    if (qobject_cast<QFileDialog*>(modal)) return;  // a FileDialogScript's to answer
    handled_ = modal;
    auto* question = qobject_cast<QInputDialog*>(modal);
    auto* message = qobject_cast<QMessageBox*>(modal);
    if (question) seen_ << QStringLiteral("question: ") + question->labelText();
    if (message) {
      seen_ << QStringLiteral("message: ") + message->text();
      boxNames_ << message->objectName();
      QList<QAbstractButton*> buttons = message->buttons();
      std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
      QStringList texts;
      for (QAbstractButton* button : buttons) texts << button->text();
      buttonTexts_.push_back(texts);
    }
    if (next_ >= steps_.size()) {  // not in the script: get it out of the way
      ++unexpected_;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    const Step step = steps_[next_++];
    if (question && step.kind == Step::Answer) {
      question->setTextValue(step.text);
      question->accept();
    } else if (question && step.kind == Step::Cancel) {
      question->reject();
    } else if (message && step.kind == Step::CloseMessage) {
      message->accept();
    } else if (message && step.kind == Step::Press && message->button(step.button)) {
      message->button(step.button)->click();
    } else {
      ++unexpected_;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QStringList seen_;
  QStringList boxNames_;
  std::vector<QStringList> buttonTexts_;
  int unexpected_ = 0;
  QPointer<QWidget> handled_;
  QTimer timer_;
};

}  // namespace eisheet::testing
