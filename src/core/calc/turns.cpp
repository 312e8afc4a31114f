// Turns of every winding from the flux density, or the flux density from given primary turns.
#include "core/calc/engineering_constants.h"
#include "core/calc/run.h"

namespace eisheet {

void computeTurns(Run& run) {
  auto& w = run.windings;
  beginStep("turns per volt 1/p");
  const Real tongue = run.lamination.tongueWidth;
  const Real p = Real(kEmfFactor).times(run.F).times(run.B.value()).times(kStackingFactor).times(tongue).times(run.H.value());
  const Real turnsPerVolt = (1 / p) * kSquareMillimetresPerSquareMetre;
  Winding& primary = run.primary();
  // Rounded to the nearest whole turn, and replaced below when txtW1 gives the turns.
  primary.N = Int(turnsPerVolt * primary.U.value() + 0.5);

  if (run.W1.value() != 0) {
    beginStep("flux density B from the primary turns");
    run.turnsGiven = true;
    primary.N = run.W1.value();
    const Real q = Real(kEmfFactor).times(run.F).times(primary.N).times(kStackingFactor).times(tongue).times(run.H.value());
    // Int cuts B to three decimals: 1.2349 gives 1234, then 1.234. Only the field is written;
    // run.B keeps the value it read.
    run.write(Field::txtB, Int(1000 * ((primary.U.value() / q) * kSquareMillimetresPerSquareMetre)) * 0.001);
  }

  beginStep("secondary turns Nk = Uk × N1 / U1");
  // Needs the final primary.N, so it follows the txtW1 case: 12 V × 1100 / 220 V + 0.5 = 60.5
  // gives 60 turns, and 0 V gives 0.
  for (int k = 1; k <= 4; ++k)
    w[k].N = Int((w[k].U.value() * primary.N) / primary.U.value() + 0.5);

  // Given turns go back as typed, not reformatted.
  if (run.turnsGiven) {
    run.writeText(Field::TextN1, run.W1.text());
    run.writeText(Field::txtW1, run.W1.text());
  } else {
    run.write(Field::TextN1, primary.N);
    run.write(Field::txtW1, primary.N);
  }
}

}  // namespace eisheet
