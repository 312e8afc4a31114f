// One complete Calculate, without process start: the default sheet and a four-secondary sheet.
#include <benchmark/benchmark.h>

#include "core/commands/calculate.h"
#include "core/sheet/quiet_platform.h"

namespace {

using namespace eisheet;

// Each iteration starts from the same sheet, so every run is a first run choosing its wires.
void runSheet(benchmark::State& state, const DesignSheet& start) {
  QuietPlatform platform;
  DesignSheet sheet = start;
  for (auto _ : state) {
    state.PauseTiming();
    sheet = start;
    state.ResumeTiming();
    auto error = calculate(sheet, platform);
    benchmark::DoNotOptimize(error);
  }
}

void DefaultSheet(benchmark::State& state) { runSheet(state, DesignSheet()); }

void FourSecondaries(benchmark::State& state) {
  DesignSheet sheet;
  const std::pair<Field, const char*> texts[] = {
      {Field::cboEI, "48"},  {Field::txtH, "20"},    {Field::txtB, "1.5"},  {Field::cboU02, "12"},
      {Field::txtI2, "1"},   {Field::cboU03, "9.0"}, {Field::txtI3, "0.5"}, {Field::cboU04, "6.0"},
      {Field::txtI4, "0.3"}, {Field::cboU05, "24"},  {Field::txtI5, "0.2"}, {Field::txtPc, "1.2"},
  };
  for (auto [field, text] : texts) sheet.setText(field, text);
  sheet.select(Option::opt12);
  runSheet(state, sheet);
}

// A steady sheet: every run after the first, nothing edited (no reset between iterations).
void DefaultSheetRepeated(benchmark::State& state) {
  QuietPlatform platform;
  DesignSheet sheet;
  for (auto _ : state) benchmark::DoNotOptimize(calculate(sheet, platform));
}

// What runSheet spends outside the calculation (timer pause and the sheet copy), to subtract.
void TimerPauseOverhead(benchmark::State& state) {
  const DesignSheet start;
  DesignSheet sheet = start;
  for (auto _ : state) {
    state.PauseTiming();
    sheet = start;
    state.ResumeTiming();
    benchmark::DoNotOptimize(sheet);
  }
}

BENCHMARK(TimerPauseOverhead);
BENCHMARK(DefaultSheet);
BENCHMARK(FourSecondaries);
BENCHMARK(DefaultSheetRepeated);

}  // namespace

BENCHMARK_MAIN();
