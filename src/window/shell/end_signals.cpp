#include "window/shell/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace eisheet {
namespace {

// The self-pipe: the handler may only write a byte; the event loop reads it and does the rest.
int selfPipe[2] = {-1, -1};

void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(selfPipe[0], &byte, 1);  // full: a byte is already waiting
  errno = saved;
}

}  // namespace

void keepWorkAtUnseenEnds(QGuiApplication& app, std::function<void()> keep) {
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [keep](QSessionManager&) { keep(); },
                   Qt::DirectConnection);
  if (selfPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, selfPipe) != 0) {
    qWarning("eisheet: SIGTERM and SIGHUP cannot be caught: %s", std::strerror(errno));
    return;
  }
  auto* notifier = new QSocketNotifier(selfPipe[1], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [keep] {
    char bytes[16];
    while (::read(selfPipe[1], bytes, sizeof bytes) > 0) {
    }
    keep();
    // Not quit(): in Qt 6 it closes every window first, and a changed design's window would
    // ask its question with no one there to answer. The copies are offered at the next start.
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace eisheet
