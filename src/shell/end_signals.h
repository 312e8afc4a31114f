#pragma once
// The ends a window does not see coming: SIGTERM and SIGHUP (a shutdown, a closed terminal) and
// the session manager's request to commit data before a logout. Each first runs `keep`, which
// writes what is to be kept; a signal then ends the event loop, as the last window's closing
// does, so that the process ends the ordinary way.

#include <functional>

class QGuiApplication;

namespace eisheet {

void keepWorkAtUnseenEnds(QGuiApplication& app, std::function<void()> keep);

}  // namespace eisheet
