#pragma once
// The families of properties checkCalculate runs, one source file each, and what they share.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calc/numbers.h"
#include "calculate_run.h"
#include "fuzz_options.h"

namespace eisheet::fuzz {

struct Problems {
  std::vector<std::string> list;
  void fail(std::string what) { list.push_back(std::move(what)); }
  bool empty() const { return list.empty(); }
};

// Per field: whether the run wrote it (results only; see checkResultsNotRead).
using WrittenFields = std::array<bool, kFieldCount>;

// run_checks.cpp: how the run ended, the fields it must leave alone, the section question,
// drawing and printing.
void checkRun(const DesignSheet& before, const RunResult& run, Problems& problems);

// result_read_checks.cpp: the run reads no result field; tells which results it wrote.
WrittenFields checkResultsNotRead(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                                  int printerTakes, const RunResult& run, Problems& problems);

// write_checks.cpp: the order of the writes, where a stop stands, the number texts written.
void checkWrites(const Options& options, const DesignSheet& before, const RunResult& run,
                 const WrittenFields& written, Problems& problems);

// repeat_checks.cpp: the same run again, with a working printer, and runs repeated until steady.
void checkDeterminism(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                      int printerTakes, const RunResult& run, Problems& problems);
void checkPrinterFailure(const Options& options, const DesignSheet& before, const AnswerQueue& queue,
                         const RunResult& run, Problems& problems);
void checkSteady(const Options& options, const DesignSheet& before, const std::string& steady, Problems& problems);

inline ReadStatus statusOf(std::string_view text, double* out = nullptr) {
  double v = 0;
  const ReadStatus s = readNumber(text, v);
  if (out) *out = v;
  return s;
}

inline bool sameError(const std::optional<CalcError>& a, const std::optional<CalcError>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->kind == b->kind && a->message == b->message && a->field == b->field);
}

}  // namespace eisheet::fuzz
