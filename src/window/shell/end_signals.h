#pragma once
// The ends a window does not see coming: SIGTERM and SIGHUP (a shutdown, a closed terminal) and
// the session manager's request to commit data before a logout. Each first runs `keep`, which
// writes what is to be kept; a signal then ends the event loop with status 0, the windows left
// open, so that the process ends the ordinary way after it.

#include <functional>

class QGuiApplication;

namespace eisheet {

void keepWorkAtUnseenEnds(QGuiApplication& app, std::function<void()> keep);

}  // namespace eisheet
