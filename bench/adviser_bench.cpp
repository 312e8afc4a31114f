// The core adviser's whole sweep (154 candidates × three Calculates, the measured values scaled
// to every core, each judged, the rows ranked by the limits), without process start: the
// default sheet and a four-secondary sheet.
#include <benchmark/benchmark.h>

#include "core/adviser/core_adviser.h"

namespace {

using namespace eisheet;

void sweep(benchmark::State& state, const DesignSheet& sheet) {
  for (auto _ : state) benchmark::DoNotOptimize(adviseCore(sheet, std::nullopt));
  state.counters["per candidate"] =
      benchmark::Counter(static_cast<double>(state.iterations() * coreCandidates().size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

DesignSheet fourSecondaries() {
  DesignSheet sheet;
  const std::pair<Field, const char*> texts[] = {
      {Field::cboU02, "12"}, {Field::txtI2, "0.5"}, {Field::cboU03, "24"}, {Field::txtI3, "0.3"},
      {Field::cboU04, "6"},  {Field::txtI4, "1"},   {Field::cboU05, "15"}, {Field::txtI5, "0.2"},
  };
  for (auto [field, text] : texts) sheet.setText(field, text);
  return sheet;
}

void DefaultSheet(benchmark::State& state) { sweep(state, DesignSheet()); }
void FourSecondaries(benchmark::State& state) { sweep(state, fourSecondaries()); }

BENCHMARK(DefaultSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(FourSecondaries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
