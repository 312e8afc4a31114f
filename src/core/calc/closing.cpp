// Copper loss, primary current, fill factors with the fit message, load voltages, regulation.
#include "core/calc/calculation.h"
#include "core/calc/engineering_constants.h"
#include "core/calc/run.h"
#include "core/sheet/winding_rows.h"

namespace eisheet {
namespace {

// A skipped secondary has no overall diameter or resistance: both count as 0.
Real overallOf(const Winding& w) { return w.computed ? w.Do : Real(0); }
Real resistanceOf(const Winding& w) { return w.computed ? w.R : Real(0); }

// The windings as the fill factors took them, for the layer build-up. Every value is one the
// run has already computed or converted: nothing here can stop it.
void recordWindings(Run& run, std::optional<double> K1, double K2, bool fits) {
  RunWindings wound;
  wound.shape = run.shape;
  wound.bobbin = run.bobbin;
  wound.sectionsExchanged = run.sectionsExchanged;
  Winding& p = run.primary();
  wound.primary = {p.N.value(), p.strands().value(), p.Do.value()};
  for (int k = 1; k <= 4; ++k) {
    Winding& s = run.windings[k];
    if (s.computed && s.N > 0) wound.secondaries[k - 1] = WoundWinding{s.N.value(), s.strands().value(), s.Do.value()};
  }
  wound.K1 = K1;
  wound.K2 = K2;
  wound.fitsByFillFactor = fits;
  run.wound = wound;
}

}  // namespace

bool closeRun(Run& run) {
  auto& w = run.windings;
  Winding& p = run.primary();
  const Real U1 = p.U.value();

  beginStep("copper loss Pm");
  // I1² × R1 + I2² × R2 + … + I5² × R5, from left to right.
  Real loss = sq(run.I1) * p.R;
  for (int k = 1; k <= 4; ++k) loss = loss + sq(w[k].I.value()) * resistanceOf(w[k]);
  const Real Pm = Int(100 * loss) * 0.01;
  run.write(Field::txtPm, Pm);
  run.Pm = Pm;
  run.hasLoss = true;

  beginStep("primary current I1 = (P2 + Pc + Pm) / U1");
  run.I1 = (run.P2 + run.Pc.value() + Pm) / U1;
  run.I1 = squareRoot(sq(run.I1).plus(sq(0.001 * run.I0)));
  run.write(Field::txtI1, Int(10000 * run.I1) * 0.0001);

  for (int k = 1; k <= 4; ++k) run.write(kWindingRows[k].turns, w[k].N);

  Input T;
  T.read(run.sheet, Field::txtT);
  beginStep("temperature factor kT");
  run.kT = (T.value() + kTemperatureFactorBase) / kTemperatureFactorBase;

  beginStep("fill factors K1, K2");
  Real secondaries[5];  // a2 .. a5
  for (int k = 1; k <= 4; ++k) secondaries[k] = sq(overallOf(w[k])).times(w[k].N).times(w[k].strands());
  const Real a1 = sq(p.Do).times(p.N).times(p.strands());
  const BobbinData& bobbin = run.bobbin;
  Real K1, K2;
  bool hasK1 = true;  // a single-section bobbin has one winding area: K2 only
  switch (run.shape) {
    case BobbinShape::SingleSection:
      hasK1 = false;
      K2 = Int(100 * ((p.N * sq(p.Do) + secondaries[1] + secondaries[2] + secondaries[3] +
                           secondaries[4]) /
                          bobbin.primaryArea)) *
               0.01;
      break;
    case BobbinShape::DoubleSection:
      K1 = Int(100 * (a1 / bobbin.primaryArea)) * 0.01;
      K2 = Int(100 * ((secondaries[1] + secondaries[2] + secondaries[3] + secondaries[4]) /
                          bobbin.secondaryArea)) *
               0.01;
      break;
    case BobbinShape::Sleeve:
      K1 = Int((100 * (sq(p.Do) * p.N) * p.strands()) / bobbin.primaryArea) * 0.01;
      K2 = Int(100 * ((secondaries[1] + secondaries[2] + secondaries[3] + secondaries[4]) /
                          bobbin.secondaryArea)) *
               0.01;
      run.write(Field::TextK1, K1);
      run.write(Field::TextK2, K2);
      break;
  }

  const bool fits = !((hasK1 ? K1 : Real(0)) >= kFillLimit || K2 >= kFillLimit);
  recordWindings(run, hasK1 ? std::optional<double>(K1.value()) : std::nullopt, K2.value(), fits);
  if (!fits) {
    run.platform.drawLine(kNoFitMessage);
    return false;
  }

  if (hasK1) run.write(Field::TextK1, K1);
  else run.writeText(Field::TextK1, "");
  run.write(Field::TextK2, K2);

  // Load voltage and regulation of secondary k, the resistances at working temperature.
  static constexpr const char* kRegulationSteps[5] = {nullptr, "regulation U2%", "regulation U3%",
                                                      "regulation U4%", "regulation U5%"};
  auto regulate = [&](int k) {
    beginStep(kRegulationSteps[k]);
    Winding& s = w[k];
    const Real stepped = ((U1 - run.kT * run.I1 * p.R) / p.N) * s.N;
    const Real ownDrop = run.kT.times(s.I.value()).times(resistanceOf(s));
    const Real load = Int(100 * (stepped - ownDrop)) * 0.01;
    const Real regulation = Int(100 * ((s.U.value() - load) * 100 / s.U.value())) * 0.01;
    run.regulation[k - 1] = regulation;
    run.loadVoltage[k - 1] = load;
    run.hasLoadVoltage[k - 1] = true;
    run.write(kWindingRows[k].loadVoltage, load);
    run.writeText(kWindingRows[k].noLoadVoltage, s.U.text());
  };

  regulate(1);
  run.write(Field::txtU21, run.regulation[0]);
  run.platform.drawLine(kFitMessage);

  for (int k = 2; k <= 4; ++k) {
    if (w[k].N == 0) break;
    regulate(k);
  }
  return true;
}

}  // namespace eisheet
