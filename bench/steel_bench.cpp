// The steel's figures: the adviser from the steel over the 154 built-in candidates at the 8 flux
// densities of 1.0 … 1.7 T (the 12 V 2 A sheet), and the estimate step, both as the engine works
// it and as a whole batch run (the implicit Calculate, the step, the JSON).
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/adviser/steel_adviser.h"
#include "app/batch.h"
#include "core/commands/calculate.h"
#include "core/steel/sheet_estimate.h"
#include "core/sheet/quiet_platform.h"

namespace {

using namespace eisheet;

DesignSheet smallMains() {
  DesignSheet sheet;
  sheet.setText(Field::cboU1, "230");
  sheet.setText(Field::cboU02, "12");
  sheet.setText(Field::txtI2, "2");
  return sheet;
}

void SteelSweep(benchmark::State& state) {
  SteelAdviserSettings settings;
  settings.grade = findSteelGrade("M800-50A");
  const DesignSheet sheet = smallMains();
  for (auto _ : state) benchmark::DoNotOptimize(adviseCoreFromSteel(sheet, std::nullopt, settings));
  const double designs = static_cast<double>(coreCandidates().size() * adviserFluxGrid(settings.maxFlux).size());
  state.counters["per core and B"] = benchmark::Counter(static_cast<double>(state.iterations()) * designs,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EstimateOfACalculatedSheet(benchmark::State& state) {
  DesignSheet sheet;
  QuietPlatform platform;
  RunFigures figures;
  calculate(sheet, platform, figures);
  const SteelGrade& grade = *findSteelGrade("M800-50A");
  for (auto _ : state) benchmark::DoNotOptimize(estimateSheet(sheet, &figures, std::nullopt, grade));
  state.counters["steps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void EstimateBatch(benchmark::State& state) {
  const std::vector<std::string_view> args = {"estimate"};
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(runBatch(args, out, err, [] { return std::string(); }));
  }
  state.counters["batches"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(SteelSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(EstimateOfACalculatedSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK(EstimateBatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
