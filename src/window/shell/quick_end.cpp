/*
 * Skips destructors and exit handlers at the program's end, unless a sanitizer is built in or this
 * process owns the clipboard.
 */
#include "window/shell/quick_end.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define EISHEET_TEARDOWN_IS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer) || __has_feature(thread_sanitizer)
#define EISHEET_TEARDOWN_IS_CHECKED 1
#endif
#endif

bool teardownIsChecked() {
#ifdef EISHEET_TEARDOWN_IS_CHECKED
  return true;
#else
  return false;
#endif
}

bool nothingIsHandedOn() { return !teardownIsChecked() && !QGuiApplication::clipboard()->ownsClipboard(); }

void endNowIfNothingIsHandedOn(int status) {
  if (!nothingIsHandedOn()) return;
  // _Exit may leave stdio buffers unwritten, so every output stream is flushed first.
  std::fflush(nullptr);
  std::_Exit(status);
}
