#pragma once
// The batch's circuit model: the step "spice" (the model in the JSON) and --spice=FILE (its
// netlist written to FILE, or to stdout for "-").

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/layers/layer_build.h"
#include "core/sheet/design_sheet.h"

namespace eisheet {

// What the model of a batch is made from at one step.
struct SpiceSource {
  const DesignSheet& sheet;
  const std::optional<RunFigures>& figures;  // of the last Calculate, while the sheet shows it
  const std::optional<CalcError>& error;     // the stop of the last Calculate
  const LayerSettings& settings;
  std::string_view designFile;  // the last --load or --save FILE: the subcircuit's name
  std::string date;
  // Iμ (A) of a model of the core's steel where the sheet's values came from it; none: the
  // sheet's own, from txtI7.
  std::optional<double> magnetizingCurrent = std::nullopt;
};

inline constexpr std::string_view kSpiceFileOption = "--spice=";

// The FILE of --spice=FILE; nothing, after a message on `err`, when it names none.
std::optional<std::string> spiceFile(std::string_view arg, std::ostream& err);

// {"netlist", "Lm", "Rc", "leakage", "coupling", "resistances", "error"}: the model, or nulls
// and {"value", "message"} of why there is none.
nlohmann::ordered_json spiceJson(const SpiceSource& source);

// Writes the netlist to `file` ("-": into `standardOutput`, which stdout prints in place of the
// JSON). False after a message on `err` when there is no model or the file cannot be written.
bool writeSpice(const std::string& file, const SpiceSource& source, std::string* standardOutput, std::ostream& err);

}  // namespace eisheet
