#pragma once
// The references end as the program's --quit-after-show does: once their first paint is done.

#include <QApplication>
#include <QTimer>

// Call from a paint event: the first call queues the end of the event loop.
inline void quitAfterFirstPaint() {
  static bool queued = false;
  if (queued) return;
  queued = true;
  QTimer::singleShot(0, qApp, &QApplication::quit);
}
