// One batch in the process, as the Python module runs it: steps parsed, the sheet calculated and
// its JSON object built, nothing printed. The engine's own time of a call of eisheet.batch.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch.h"

namespace {

void runBatch(benchmark::State& state, std::vector<std::string_view> steps) {
  const std::function<std::string()> longDate = [] { return std::string("2027年1月2日星期六"); };
  for (auto _ : state) {
    nlohmann::ordered_json result;
    std::ostringstream err;
    benchmark::DoNotOptimize(eisheet::batchResult(steps, result, err, longDate));
    benchmark::DoNotOptimize(result);
  }
}

void OneSecondary(benchmark::State& state) {
  runBatch(state, {"cboEI=35", "txtH=15", "cboU02=12", "txtI2=0.5", "calculate"});
}
void FourSecondaries(benchmark::State& state) {
  runBatch(state, {"cboEI=48", "txtH=20", "cboU02=12", "txtI2=1", "cboU03=9", "txtI3=0.5", "cboU04=6", "txtI4=0.3",
                   "cboU05=5", "txtI5=0.1", "opt12", "calculate", "checks", "layers"});
}

}  // namespace

BENCHMARK(OneSecondary);
BENCHMARK(FourSecondaries);
BENCHMARK_MAIN();
