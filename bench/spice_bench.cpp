// The circuit model and its netlist of a calculated design (the Calculate itself not counted):
// the sheet as it opens and a four-secondary sheet.
#include <benchmark/benchmark.h>

#include "core/commands/calculate.h"
#include "core/spice/circuit_model.h"
#include "core/spice/netlist.h"
#include "core/sheet/quiet_platform.h"

namespace {

using namespace eisheet;

void modelAndNetlist(benchmark::State& state, DesignSheet sheet) {
  QuietPlatform platform;
  // Holds a value from the start because calculate fills it through *figures, and dereferencing an
  // empty optional is undefined.
  std::optional<RunFigures> figures = RunFigures{};
  // Runs once, ahead of the timed loop, so each iteration builds its model from the same finished
  // sheet, figures and error.
  const std::optional<CalcError> error = calculate(sheet, platform, *figures);
  const LayerSettings settings{1, 0.03, 0.1};
  for (auto _ : state) {
    const ModelOrProblem made = circuitModel(sheet, figures, error, settings);
    // std::get throws std::bad_variant_access when circuitModel returned a problem, so a design
    // without a model ends the run instead of being timed.
    const std::string text = netlist(std::get<CircuitModel>(made), sheet, {"EI76_2", "1.0.0", platform.longDate()});
    benchmark::DoNotOptimize(text.data());
  }
}

void BM_SheetAsItOpens(benchmark::State& state) { modelAndNetlist(state, DesignSheet{}); }
BENCHMARK(BM_SheetAsItOpens);

void BM_FourSecondaries(benchmark::State& state) {
  DesignSheet sheet;
  // One element has to name std::pair: the list's type is deduced from it, and the bare brace
  // pairs convert to that type.
  for (auto [field, text] : {std::pair{Field::cboEI, "76.2"}, {Field::txtH, "40"}, {Field::cboU02, "24"},
                             {Field::txtI2, "1"}, {Field::cboU03, "15"}, {Field::txtI3, "1"}, {Field::cboU04, "12"},
                             {Field::txtI4, "1"}, {Field::cboU05, "6"}, {Field::txtI5, "2"}, {Field::txtPc, "3"}})
    sheet.setText(field, text);
  modelAndNetlist(state, sheet);
}
BENCHMARK(BM_FourSecondaries);

}  // namespace

BENCHMARK_MAIN();
