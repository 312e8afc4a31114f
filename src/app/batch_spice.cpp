/*
 * Builds the circuit model from a SpiceSource and delivers it either as a JSON report or as
 * netlist text in a file or a string for stdout. Both routes go through modelOf and netlistOf, so
 * they agree on the model and its text. They differ when no model can be made: the report carries
 * the problem as data, while the file route prints it and returns false, which ends the batch.
 */
#include "app/batch_spice.h"

#include <ostream>
#include <variant>

#include "core/design_file/design_file_io.h"
#include "core/sheet/message_text.h"
#include "core/spice/netlist.h"

#ifndef EISHEET_VERSION
#error "EISHEET_VERSION must name the program's version"
#endif

namespace eisheet {
namespace {

using json = nlohmann::ordered_json;

ModelOrProblem modelOf(const SpiceSource& source) {
  return circuitModel(source.sheet, source.figures, source.error, source.settings, source.magnetizingCurrent);
}

std::string netlistOf(const CircuitModel& model, const SpiceSource& source) {
  return netlist(model, source.sheet, {subcircuitName(source.designFile), EISHEET_VERSION, source.date});
}

}  // namespace

// Expects an argument that already starts with the option: "--spice=out.cir" gives "out.cir", and
// "--spice=" alone is refused.
std::optional<std::string> spiceFile(std::string_view arg, std::ostream& err) {
  std::string file(arg.substr(kSpiceFileOption.size()));
  if (file.empty()) {
    err << "eisheet: --spice= needs a file name (- for stdout)\n";
    return std::nullopt;
  }
  return file;
}

json spiceJson(const SpiceSource& source) {
  const ModelOrProblem made = modelOf(source);
  if (const auto* problem = std::get_if<ModelProblem>(&made)) {
    // The keys are the same as for a finished model, so a reader can look up each one without
    // first checking for an error.
    return {{"netlist", nullptr}, {"Lm", nullptr}, {"Rc", nullptr}, {"leakage", nullptr}, {"coupling", nullptr},
            {"resistances", nullptr}, {"error", {{"value", problem->value}, {"message", problemText(*problem)}}}};
  }
  const CircuitModel& model = std::get<CircuitModel>(made);
  // Explicit arrays, so that a list without entries prints as [] and not as null.
  json leakage = json::array(), coupling = json::array(), resistances = json::array();
  // The first winding has no leakage entry, hence the shift by one: leakage[0] belongs to
  // windings[1]. The model must have more windings than leakage values.
  for (std::size_t s = 0; s < model.leakage.size(); ++s)
    leakage.push_back({{"winding", std::string(model.windings[s + 1].name)}, {"henry", model.leakage[s]}});
  for (const ModelCoupling& k : model.couplings)
    coupling.push_back({{"windings", {std::string(model.windings[k.first].name), std::string(model.windings[k.second].name)}},
                        {"k", k.k}});
  for (const ModelWinding& w : model.windings)
    resistances.push_back({{"winding", std::string(w.name)}, {"ohm", w.resistance}});
  return {{"netlist", netlistOf(model, source)},
          {"Lm", model.Lm},
          {"Rc", model.Rc ? json(*model.Rc) : json(nullptr)},
          {"leakage", std::move(leakage)},
          {"coupling", std::move(coupling)},
          {"resistances", std::move(resistances)},
          {"error", nullptr}};
}

bool writeSpice(const std::string& file, const SpiceSource& source, std::string* standardOutput, std::ostream& err) {
  const ModelOrProblem made = modelOf(source);
  if (const auto* problem = std::get_if<ModelProblem>(&made)) {
    err << "eisheet: --spice: " << escapedForMessage(problemText(*problem)) << "\n";
    return false;
  }
  const std::string text = netlistOf(std::get<CircuitModel>(made), source);
  // The model is made before the target is looked at, so a model problem is reported first. A null
  // standardOutput means stdout is taken; otherwise a second "-" step replaces the text of the
  // first.
  if (file == "-") {
    if (!standardOutput) {
      err << "eisheet: --spice=- writes stdout, where --batch-lines answers: give a file name\n";
      return false;
    }
    *standardOutput = text;
    return true;
  }
  if (auto failed = saveBytes(file, text)) {
    err << "eisheet: --spice: " << escapedForMessage(failed->message) << "\n";
    return false;
  }
  return true;
}

}  // namespace eisheet
