#pragma once
// The adviser's sweep on a worker thread: the candidates with scaled measured values, or designed
// from a steel grade; how far it got, read by the dialog's timer, and a cancel that the worker
// sees after the core it is on. A new sweep cancels the one before, whose rows are dropped.

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/adviser/core_adviser.h"
#include "core/adviser/steel_adviser.h"
#include "core/sheet/design_sheet.h"
#include "core/steel/steel_grade.h"
#include "core/tables/user_core.h"

namespace eisheet {

struct SweptCandidates {
  std::vector<CandidateRow> scaled;                       // without a grade
  std::optional<std::vector<SteelCandidateRow>> fromSteel;  // with one
  bool cancelled = false;
  std::size_t total = 0;  // the candidates there were
};

class AdviserSweep final : public QObject {
  Q_OBJECT

 public:
  explicit AdviserSweep(QObject* parent = nullptr);
  ~AdviserSweep() override;  // waits for the worker

  // Starts a sweep of `sheet`; with a grade, each core is designed from it under `limits`.
  void start(const DesignSheet& sheet, const std::optional<std::string>& sectionAnswer,
             const std::vector<UserCore>& userCores, const std::optional<SteelGrade>& grade,
             const AdviserLimits& limits);
  void cancel();
  bool running() const { return running_; }
  // Cores done and the total of the running sweep.
  std::size_t done() const { return state_ ? state_->done.load() : 0; }
  std::size_t total() const { return state_ ? state_->total.load() : 0; }

 signals:
  void finished(const eisheet::SweptCandidates& rows);

 private:
  struct State {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::atomic<bool> cancelled{false};
  };
  std::shared_ptr<State> state_;
  QFutureWatcher<SweptCandidates> watcher_;
  bool running_ = false;
};

}  // namespace eisheet
