#pragma once
// Answers the window's file dialogs as they open: each gets the next file name (an empty name
// cancels it). The names typed are recorded with the dialog's filter and suffix.

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <cstdio>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace eisheet::testing {

class FileDialogScript {
 public:
  explicit FileDialogScript(QStringList answers) : answers_(std::move(answers)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  int seen() const { return seen_; }
  const QStringList& filters() const { return filters_; }
  const QStringList& suffixes() const { return suffixes_; }

 private:
  void tick() {
    closeUnansweredMessage();
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (dialog != handled_) {
      handled_ = dialog;
      ++seen_;
      filters_ << dialog->nameFilters().join(';');
      suffixes_ << dialog->defaultSuffix();
      answer_ = answers_.isEmpty() ? QString() : answers_.takeFirst();
    }
    if (answer_.isEmpty()) {
      dialog->reject();
      return;
    }
    // Still open on a later tick: the dialog took the file's folder for the file (its folder
    // was still being read) and stayed; the same answer is given again.
    dialog->selectFile(answer_);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, through the public slot
  }

  // A message box no script answers would leave the test waiting for ever: after a while it is
  // closed, and its text told, so that the test fails on what it finds instead of hanging.
  void closeUnansweredMessage() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != waitingBox_) {
      waitingBox_ = box;
      waitingTicks_ = 0;
      return;
    }
    if (!box || ++waitingTicks_ < kUnansweredTicks) return;
    std::fprintf(stderr, "FileDialogScript: closing a message box no script answered: %s\n",
                 qPrintable(box->text()));
    box->reject();
    waitingBox_ = nullptr;
  }
  static constexpr int kUnansweredTicks = 600;  // 3 s of 5 ms ticks

  QStringList answers_;
  QPointer<QMessageBox> waitingBox_;
  int waitingTicks_ = 0;
  QString answer_;  // of the dialog handled
  int seen_ = 0;
  QStringList filters_, suffixes_;
  QPointer<QFileDialog> handled_;
  QTimer timer_;
};

}  // namespace eisheet::testing
