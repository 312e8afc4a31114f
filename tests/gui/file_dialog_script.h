#pragma once
// Answers the window's file dialogs as they open: each gets the next file name (an empty name
// cancels it). The names typed are recorded with the dialog's filter and suffix.

#include <QApplication>
#include <QFileDialog>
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
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == handled_) return;
    handled_ = dialog;
    ++seen_;
    filters_ << dialog->nameFilters().join(';');
    suffixes_ << dialog->defaultSuffix();
    const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
    if (answer.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(answer);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, through the public slot
  }

  QStringList answers_;
  int seen_ = 0;
  QStringList filters_, suffixes_;
  QPointer<QFileDialog> handled_;
  QTimer timer_;
};

}  // namespace eisheet::testing
