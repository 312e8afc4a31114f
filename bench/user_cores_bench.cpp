// The core adviser's sweep with 50 sizes of the designer's own beside the fourteen built-in ones:
// 704 candidates × three Calculates, the default sheet and a four-secondary sheet.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "core/adviser/core_adviser.h"
#include "core/user_tables/core_table.h"

namespace {

using namespace eisheet;

// Sizes 20.5, 21.5 … 69.5 in the proportions of the built-in EI-60 and its bobbins.
std::vector<UserCore> fiftySizes() {
  std::vector<UserCore> rows;
  for (int i = 0; i < 50; ++i) {
    UserCore row;
    row.size = 20.5 + i;
    // At size 60 these ratios give height 50, tongue 20 and a window of 10 by 30; the first row,
    // 20.5, gets a tongue of about 6.83.
    row.height = row.size * 5 / 6, row.tongueWidth = row.size / 3;
    row.windowWidth = row.size / 6, row.windowHeight = row.size / 2;
    // Both exceed the tongue: for a tongue of 20 the hole is 20.6 and the tube 22.6, which leaves
    // 1.0 between them on each side.
    const double tube = row.tongueWidth * 1.13, hole = row.tongueWidth * 1.03;
    row.bobbin(BobbinShape::Sleeve) = {tube, hole, row.windowWidth * 0.73, row.windowHeight * 0.39, 0};
    row.bobbin(BobbinShape::SingleSection) = {tube, hole, row.windowWidth * 0.835, row.windowHeight * 0.9, 0};
    // Only this shape fills the fifth value; its two heights add up to 0.86 of the window height,
    // so both fit in the window together.
    row.bobbin(BobbinShape::DoubleSection) = {tube, hole, row.windowWidth * 0.73, row.windowHeight * 0.45, row.windowHeight * 0.41};
    rows.push_back(row);
  }
  // Rows the table's own check refuses stop the program here, before anything is timed with them.
  if (auto error = checkCoreTable(rows)) {
    std::fprintf(stderr, "%s\n", error->message.c_str());
    std::abort();
  }
  return rows;
}

void sweep(benchmark::State& state, const DesignSheet& sheet) {
  const std::vector<UserCore> cores = fiftySizes();
  // Counted from the same rows the sweep gets, outside the timed loop. The 14 built-in sizes give
  // 154 candidates, 11 each, so 50 more add 550 and make 704.
  const std::size_t candidates = coreCandidates(cores).size();
  for (auto _ : state) benchmark::DoNotOptimize(adviseCore(sheet, std::nullopt, {}, cores));
  state.counters["candidates"] = static_cast<double>(candidates);
  // The rate inverted is seconds per candidate: 10 iterations in 7.04 s are 7040 candidates, shown
  // as 1 ms each.
  state.counters["per candidate"] = benchmark::Counter(static_cast<double>(state.iterations() * candidates),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void DefaultSheetWith50UserSizes(benchmark::State& state) { sweep(state, DesignSheet()); }

void FourSecondariesWith50UserSizes(benchmark::State& state) {
  DesignSheet sheet;
  const std::pair<Field, const char*> texts[] = {
      {Field::cboU02, "12"}, {Field::txtI2, "0.5"}, {Field::cboU03, "24"}, {Field::txtI3, "0.3"},
      {Field::cboU04, "6"},  {Field::txtI4, "1"},   {Field::cboU05, "15"}, {Field::txtI5, "0.2"},
  };
  for (auto [field, text] : texts) sheet.setText(field, text);
  sweep(state, sheet);
}

BENCHMARK(DefaultSheetWith50UserSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(FourSecondariesWith50UserSizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
