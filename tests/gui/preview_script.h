#pragma once
// Opens the print preview through the window's menu (打印预览…), hands its widget, the pages
// laid out, to `read`, and closes it.

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <functional>

namespace eisheet::testing {

inline void readPrintPreview(QWidget& window, const std::function<void(QPrintPreviewWidget&)>& read) {
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    if (!preview) return;
    preview->updatePreview();
    read(*preview);
    dialog->reject();
  });
  timer.start();
  window.findChild<QAction*>("actionPrintPreview")->trigger();
}

}  // namespace eisheet::testing
