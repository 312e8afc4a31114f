/*
 * Derives a circuit of coupled inductors from a calculated sheet. circuitModel first turns away
 * sheets without a usable result, then reads the primary's values, adds the windings, and finally
 * lays them out in layers to get leakages and couplings. Each value is checked before later ones
 * are built on it, and the first failure is returned as a ModelProblem that problemText puts into
 * words. The order of model.windings matters: couplings refer to it by index, with the primary at
 * 0.
 */
#include "core/spice/circuit_model.h"

#include <cmath>
#include <numbers>

#include "core/calc/engineering_constants.h"
#include "core/calc/numbers.h"
#include "core/spice/leakage.h"

namespace eisheet {
namespace {

constexpr Field kResistances[5] = {Field::txtR1, Field::txtR2, Field::txtR3, Field::txtR4, Field::txtR5};
constexpr std::string_view kNames[5] = {"P1", "S1", "S2", "S3", "S4"};

// isfinite turns away NaN as well as infinity, so text that is no number fails here too.
bool positive(double value) { return std::isfinite(value) && value > 0; }

ModelProblem notPositive(std::string value, double number) {
  return {ModelProblem::NotPositive, std::move(value), number, {}};
}

// The field's text as a number; NaN when it is none.
double fieldNumber(const DesignSheet& sheet, Field field) {
  // NaN passes through the arithmetic, so callers need only one check, after computing.
  double value = 0;
  return readNumber(sheet.text(field), value) == ReadStatus::Ok ? value : std::nan("");
}

}  // namespace

ModelOrProblem circuitModel(const DesignSheet& sheet, const std::optional<RunFigures>& figures,
                            const std::optional<CalcError>& stopped, const LayerSettings& settings,
                            std::optional<double> magnetizingCurrent) {
  // Tested before the figures, so a stopped run is reported as such whether or not figures exist.
  if (stopped) return ModelProblem{ModelProblem::Stopped, "calculate", 0, stopped->message, stopped->what};
  if (!figures || !figures->wound) return ModelProblem{ModelProblem::NotCalculated, "calculate", 0, {}};
  if (!figures->fits) return ModelProblem{ModelProblem::DoesNotFit, "TextK1, TextK2", 0, {}};
  const RunWindings& wound = *figures->wound;

  CircuitModel model;
  model.settings = settings;
  model.U1 = fieldNumber(sheet, Field::cboU1);
  if (!positive(model.U1)) return notPositive("cboU1", model.U1);
  model.frequency = fieldNumber(sheet, Field::cboF1);
  if (!positive(model.frequency)) return notPositive("cboF1", model.frequency);
  if (magnetizingCurrent) {
    model.magnetizingCurrent = *magnetizingCurrent;
    if (!positive(model.magnetizingCurrent)) return notPositive("Iμ", model.magnetizingCurrent);
  } else {
    // As the primary current takes it: the no-load current's magnetizing part, 0.8 × txtI7 (mA).
    const double I7 = fieldNumber(sheet, Field::txtI7);
    model.magnetizingCurrent = I7 * 0.8 * 0.001;
    // The product is tested but the field's own number is reported, since that is what the sheet
    // shows.
    if (!positive(model.magnetizingCurrent)) return notPositive("txtI7", I7);
  }
  // Lm = U1 / (2πf · Iμ). With 230 V, 50 Hz and txtI7 at 50 mA, Iμ is 0.04 A and Lm about 18.3 H.
  model.Lm = model.U1 / (2 * std::numbers::pi * model.frequency * model.magnetizingCurrent);
  if (!positive(model.Lm)) return notPositive("Lm", model.Lm);
  const double Pc = fieldNumber(sheet, Field::txtPc);
  // Zero is let through, unlike the other values: Rc then stays empty instead of dividing by zero.
  // At 230 V, 5 W gives 10580 Ω.
  if (!std::isfinite(Pc) || Pc < 0) return notPositive("txtPc", Pc);
  if (Pc > 0) {
    model.Rc = model.U1 * model.U1 / Pc;
    if (!positive(*model.Rc)) return notPositive("Rc", *model.Rc);
  }
  // The sheet's own temperature factor of the load voltages.
  const double T = fieldNumber(sheet, Field::txtT);
  model.temperatureFactor = (T + kTemperatureFactorBase) / kTemperatureFactorBase;
  if (!positive(model.temperatureFactor)) return notPositive("txtT", T);

  const double N1 = wound.primary.turns;
  if (!positive(N1)) return notPositive("TextN1", N1);
  for (int k = 0; k < 5; ++k) {
    const WoundWinding* w = k == 0 ? &wound.primary : wound.secondaries[k - 1] ? &*wound.secondaries[k - 1] : nullptr;
    // Stopping at the first gap keeps position k in model.windings in step with kNames[k] and with
    // the secondary index passed to leakageGeometry.
    if (!w) break;  // the secondaries the sheet calculated follow one another from S1
    if (!positive(w->turns)) return notPositive(std::string(kNames[k]), w->turns);
    const double R = fieldNumber(sheet, kResistances[k]);
    if (!positive(R)) return notPositive(std::string(fieldName(kResistances[k])), R);
    const double ratio = w->turns / N1;
    // Inductance goes with the square of the turns: 100 turns against a primary of 1000 get 0.01 ·
    // Lm.
    model.windings.push_back({kNames[k], w->turns, model.Lm * (ratio * ratio), R * model.temperatureFactor});
  }

  const LayerBuild build = layOut(wound, settings);
  // Cannot wrap below zero: the primary has been added by now or the function has returned.
  // Without secondaries the loops below do nothing.
  const std::size_t secondaries = model.windings.size() - 1;
  std::vector<double> k1(secondaries);
  for (std::size_t s = 0; s < secondaries; ++s) {
    const std::string name(kNames[s + 1]);
    const auto g = leakageGeometry(build, wound.shape, figures->bobbin, figures->lamination, figures->stack,
                                   static_cast<int>(s));
    // None also when a winding between the primary and this one has no layers, hence "or a winding
    // below it" in the message.
    if (!g) return ModelProblem{ModelProblem::NotWound, name, 0, {}};
    if (!positive(g->h)) return notPositive("h (" + name + ")", g->h);
    if (!positive(g->MLT)) return notPositive("MLT (" + name + ")", g->MLT);
    const double leakage = leakageInductance(*g, N1);
    if (!positive(leakage)) return notPositive("Lσ (" + name + ")", leakage);
    // Keeps the root below real: the coupling is √(1 − Lσ/Lm), so a leakage of 1 % of Lm gives k ≈
    // 0.995.
    if (!(leakage < model.Lm)) return ModelProblem{ModelProblem::LeakageTooLarge, name, leakage, {}};
    model.leakage.push_back(leakage);
    k1[s] = std::sqrt(1 - leakage / model.Lm);
    if (!positive(k1[s])) return notPositive("k (" + name + ")", k1[s]);
  }
  for (std::size_t s = 0; s < secondaries; ++s) model.couplings.push_back({0, s + 1, k1[s]});
  // Two secondaries are coupled only by way of the primary, so their factor is the product: 0.995
  // and 0.99 give about 0.985. Four secondaries make 4 + 6 = 10 couplings.
  for (std::size_t j = 0; j < secondaries; ++j)
    for (std::size_t s = j + 1; s < secondaries; ++s) model.couplings.push_back({j + 1, s + 1, k1[j] * k1[s]});
  return model;
}

std::string problemText(const ModelProblem& problem) {
  switch (problem.kind) {
    case ModelProblem::NotCalculated: return "no model: the sheet has not been calculated";
    case ModelProblem::Stopped: return "no model: the calculation stopped (" + problem.detail + ")";
    case ModelProblem::DoesNotFit: return "no model: the windings do not fit (" + problem.value + "), the sheet has no load voltages";
    case ModelProblem::NotWound:
      return "no model: " + problem.value + " or a winding below it cannot be wound in layers (not one turn fits a layer)";
    case ModelProblem::NotPositive:
      // NaN is worded here, so numberText gets only real numbers or infinities.
      return "no model: " + problem.value + " is not a positive finite number (" +
             (std::isnan(problem.number) ? std::string("not a number") : numberText(problem.number)) + ")";
    case ModelProblem::LeakageTooLarge:
      return "no model: the leakage inductance of " + problem.value + " (" + numberText(problem.number) +
             " H) is not below Lm";
  }
  return {};
}

}  // namespace eisheet
