#pragma once
// The transformer as coupled inductors: the magnetizing inductance and core-loss resistance on
// the primary side, each winding's inductance and resistance at working temperature, and the
// leakage between the primary and each secondary from the build-up by layers, as couplings.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calc/errors.h"
#include "core/commands/run_figures.h"
#include "core/layers/layer_build.h"
#include "core/sheet/design_sheet.h"

namespace eisheet {

struct ModelWinding {
  std::string_view name;  // "P1", "S1" … "S4"
  double turns = 0;
  double inductance = 0;  // H
  double resistance = 0;  // Ω, at the sheet's working temperature
};

struct ModelCoupling {
  std::size_t first = 0, second = 0;  // indices into CircuitModel::windings, first < second
  double k = 0;
};

struct CircuitModel {
  double U1 = 0;                // V
  double frequency = 0;         // Hz
  double magnetizingCurrent = 0;  // A, Iμ
  double Lm = 0;                // H, on the primary side
  std::optional<double> Rc;     // Ω across Lm; none when the sheet's iron loss is 0
  double temperatureFactor = 0;  // kT, by which the sheet's resistances are taken
  std::vector<ModelWinding> windings;  // the primary, then each secondary the sheet calculated
  std::vector<double> leakage;         // H, referred to the primary: one per secondary
  std::vector<ModelCoupling> couplings;  // every pair, in the order (P1,S1) (P1,S2) … (S1,S2) …
  LayerSettings settings;              // the build-up the leakage came from
};

// Why a sheet gives no model: which value, and what is wrong with it.
struct ModelProblem {
  enum Kind {
    NotCalculated,    // no Calculate on this sheet yet
    Stopped,          // the last Calculate stopped; `detail` holds its message
    DoesNotFit,       // the windings do not fit ("绕不下"): the sheet has no load voltages
    NotWound,         // a winding has no build by layers (not one turn fits a layer)
    NotPositive,      // `value` is not a positive finite number (`number`)
    LeakageTooLarge,  // the leakage of `value` is not below Lm: no real coupling
  };
  Kind kind = NotCalculated;
  std::string value;  // the value or winding concerned ("Lm", "txtI7", "S2" …)
  double number = 0;
  std::string detail;
  Message stop = {};  // Stopped: the stop's message as data (`detail` is its English)
};

using ModelOrProblem = std::variant<CircuitModel, ModelProblem>;

// The model of `sheet` as the Calculate of `figures` left it (`stopped`: its error).
// `magnetizingCurrent` (A) replaces the sheet's own (0.8 × txtI7 mA, as its primary current
// takes it) where the sheet's values came from a model of the core's steel.
ModelOrProblem circuitModel(const DesignSheet& sheet, const std::optional<RunFigures>& figures,
                            const std::optional<CalcError>& stopped, const LayerSettings& settings,
                            std::optional<double> magnetizingCurrent = std::nullopt);

// The problem in English words, as the batch prints it.
std::string problemText(const ModelProblem& problem);

}  // namespace eisheet
