/*
 * Runs a batch in two stages: the arguments are all parsed into steps first, then the steps run in
 * order on one BatchRun. The steel grades and the lamination table are prepared between the
 * stages, so a bad argument ends the batch before any step runs. runBatch adds only the printing
 * and passes the exit status on.
 */
#include "app/batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <vector>

#include "app/batch_laminations.h"
#include "app/batch_run.h"
#include "app/batch_steel.h"
#include "app/batch_steps.h"
#include "app/step_encoding.h"

namespace eisheet {

int batchResult(std::span<const std::string_view> args, nlohmann::ordered_json& result, std::ostream& err,
                const std::function<std::string()>& longDate, const TranslateText& translate,
                const std::filesystem::path& ownLaminationsFile, std::string* netlistOut) {
  std::vector<Step> steps;
  std::optional<std::vector<UserCore>> laminations;
  bool hasCommand = false;
  for (std::string_view arg : args) {
    // The bytes are tested before parsing; a failure of either ends the batch at once with status
    // 2.
    auto step = stepIsUtf8(arg, err) ? parseStep(arg, err) : std::nullopt;
    if (!step) return 2;
    if (auto* table = std::get_if<step::Laminations>(&*step)) {
      // The table is no step in the sequence: it holds for the whole batch wherever it stands, and
      // with several the last one wins.
      laminations = std::move(table->rows);
      continue;
    }
    hasCommand |= isCommand(*step);
    steps.push_back(std::move(*step));
  }
  // The one implicit calculate comes before the first step that reports on it.
  if (!hasCommand)
    steps.insert(std::find_if(steps.begin(), steps.end(),
                              [](const Step& s) { return isReport(s) || std::holds_alternative<step::SpiceFile>(s); }),
                 step::Calculate{});

  BatchSteel steel;
  // Holds pointers into steps, so steps must not grow or be reordered from here on. The implicit
  // calculate is inserted above for that reason, as an insertion can move the elements.
  std::vector<const SteelArgument*> steelArguments;
  for (const Step& s : steps)
    if (auto* argument = std::get_if<step::Steel>(&s)) steelArguments.push_back(&argument->argument);
  if (!steel.prepare(steelArguments, steelsFileBeside(ownLaminationsFile), err)) return 2;

  // The designer's own file is read only when no table was given as an argument, so its messages
  // do not appear otherwise.
  std::vector<UserCore> cores = laminations ? std::move(*laminations) : ownLaminations(ownLaminationsFile, err);
  BatchRun run(longDate, translate);
  // A false return is a usage error and leaves result untouched; a calculation that stopped still
  // gives a result, with status 1.
  if (!runSteps(steps, run, cores, steel, netlistOut, err)) return 2;
  result = batchJson(run);
  return run.error ? 1 : 0;
}

int runBatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
             const std::function<std::string()>& longDate, const TranslateText& translate,
             const std::filesystem::path& ownLaminationsFile) {
  nlohmann::ordered_json result;
  std::string netlist;  // --spice=-: printed in place of the JSON
  const int status = batchResult(args, result, err, longDate, translate, ownLaminationsFile, &netlist);
  // Status 2 prints nothing on out. An empty netlist means that none was asked for on stdout, so
  // the JSON is printed; its replace handler substitutes bytes that are not valid UTF-8, where the
  // default would throw.
  if (status != 2 && !netlist.empty()) out << netlist;
  else if (status != 2) out << result.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  return status;
}

}  // namespace eisheet
