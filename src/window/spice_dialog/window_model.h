#pragma once
// The circuit model of the sheet in the window, as its last Calculate left it, laid out with
// the build-up's remembered settings; and its reasons for no model in the sheet's language.

#include <QString>
#include <optional>

#include "core/spice/circuit_model.h"

namespace eisheet {

class Form1;

// `magnetizingCurrent`: Iμ (A) of a model of the core's steel where the sheet's values came
// from it; none: the sheet's own.
ModelOrProblem windowModel(const Form1& form, std::optional<double> magnetizingCurrent = std::nullopt);

// The netlist of `model`, named after `designFile` (empty: none), dated by the sheet.
QString windowNetlist(Form1& form, const CircuitModel& model, const QString& designFile);

// "没有电路模型：…" in the sheet's language.
QString problemMessage(const ModelProblem& problem);

}  // namespace eisheet
