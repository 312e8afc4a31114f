#pragma once
// The circuit model of the sheet in the window, as its last Calculate left it, laid out with
// the build-up's remembered settings; and its reasons for no model in the sheet's language.

#include <QString>

#include "spice/circuit_model.h"

namespace eisheet {

class Form1;

ModelOrProblem windowModel(const Form1& form);

// The netlist of `model`, named after `designFile` (empty: none), dated by the sheet.
QString windowNetlist(Form1& form, const CircuitModel& model, const QString& designFile);

// "没有电路模型：…" in the sheet's language.
QString problemMessage(const ModelProblem& problem);

}  // namespace eisheet
