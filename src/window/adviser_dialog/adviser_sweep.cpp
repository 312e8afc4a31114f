/*
 * Runs a sweep on a worker thread and hands its rows back through finished(). Worker and owner
 * share only the atomics in State; a new sweep gets a new State, so an old cancel cannot stop it.
 */
#include "window/adviser_dialog/adviser_sweep.h"

#include <QtConcurrent/QtConcurrentRun>

namespace eisheet {

AdviserSweep::AdviserSweep(QObject* parent) : QObject(parent) {}

AdviserSweep::~AdviserSweep() {
  cancel();
  watcher_.waitForFinished();
}

void AdviserSweep::cancel() {
  if (state_) state_->cancelled = true;
}

void AdviserSweep::start(const DesignSheet& sheet, const std::optional<std::string>& sectionAnswer,
                         const std::vector<UserCore>& userCores, const std::optional<SteelGrade>& grade,
                         const AdviserLimits& limits) {
  // The sweep before is dropped: it stops after its core, and its rows are not told.
  cancel();
  // Disconnected before the wait, so the old sweep's end is not reported.
  disconnect(&watcher_, nullptr, this, nullptr);
  watcher_.waitForFinished();
  // Connected before setFuture(), so that even a very quick sweep is reported.
  connect(&watcher_, &QFutureWatcher<SweptCandidates>::finished, this, [this] {
    running_ = false;
    emit finished(watcher_.result());
  });
  state_ = std::make_shared<State>();
  running_ = true;
  // Captured by value: the worker never reads the caller's objects, and settings.grade points into
  // its own copy.
  watcher_.setFuture(QtConcurrent::run([sheet, sectionAnswer, userCores, grade, limits, state = state_] {
    SweptCandidates swept;
    swept.total = coreCandidates(userCores).size();
    state->total = swept.total;
    if (!grade) {
      swept.scaled = sweepCandidates(sheet, sectionAnswer, userCores);
      state->done = swept.total;
      return swept;
    }
    SteelAdviserSettings settings;
    settings.grade = &*grade;
    swept.fromSteel = sweepSteelCandidates(sheet, sectionAnswer, settings, limits, userCores,
                                           [&state](std::size_t done, std::size_t) {
                                             state->done = done;
                                             return !state->cancelled.load();
                                           });
    // A cancel that comes after the last core changes nothing: 40 rows of 40 count as complete.
    swept.cancelled = state->cancelled.load() && swept.fromSteel->size() < swept.total;
    return swept;
  }));
}

}  // namespace eisheet
