// The primary winding: current, wire in one of three sizing modes, resistance and weight.
#include "core/calc/engineering_constants.h"
#include "core/calc/run.h"
#include "core/calc/winding_formulas.h"

namespace eisheet {

// Runs after computeTurns, because both the reflected current and the wire sizing divide by N1.
void computePrimary(Run& run) {
  auto& w = run.windings;
  Winding& p = run.primary();
  const WireMaterial material = run.primaryMaterial;
  const BobbinData& bobbin = run.bobbin;

  const Real N1 = p.N;
  beginStep("reflected current Ir = Σ Ik × Nk / N1");
  // I2 × (N2 / N1) + … + I5 × (N5 / N1), from left to right.
  Real Ir;
  // All four current texts are converted here, so an unreadable one stops the run even for a
  // secondary of 0 V, whose N and term are 0.
  for (int k = 1; k <= 4; ++k) {
    const Real term = w[k].I.value().times(w[k].N / N1);
    Ir = k == 1 ? term : Ir + term;
  }

  beginStep("primary current I1");
  run.Pc.read(run.sheet, Field::txtPc);
  run.I0field.read(run.sheet, Field::txtI7);
  run.I0 = run.I0field.value() * kNoLoadCurrentShare;

  const Real U1 = p.U.value();
  // Load and loss currents add directly, the no-load current at right angles, with 0.001 turning
  // mA into A: 0.5 + 2.2 / 220 = 0.51 A and 80 mA give √(0.51² + 0.08²) ≈ 0.516 A.
  run.I1 = squareRoot(sq(Ir + run.Pc.value() / U1).plus(sq(run.I0 * 0.001)));

  enum class Mode { GivenDiameter, CurrentDensity, Automatic } mode;
  Input J1field;
  Real J1;
  // A given diameter wins and leaves txtJ1 unread, so a bad text there stops nothing.
  if (p.diameterField.value() != 0) {
    mode = Mode::GivenDiameter;
    J1 = 0;
  } else {
    J1field.read(run.sheet, Field::txtJ1);
    J1 = J1field.value();
    mode = J1 != 0 ? Mode::CurrentDensity : Mode::Automatic;
  }

  beginStep("wire diameter d1");
  Real d;
  if (mode == Mode::CurrentDensity) {
    p.D = kDiameterPerRootOfSection * squareRoot(run.I1 / J1);
    lookupBuild(p.D.value(), run.wire);
    d = p.D + run.wire.build;
  } else if (mode == Mode::Automatic) {
    // Each turn is taken to fill a square of side d, so d already includes the insulation and no
    // build is added.
    d = squareRoot(bobbin.sizingFraction * Real(bobbin.primaryArea) / N1);
  }

  if (mode == Mode::GivenDiameter) {
    p.diameterGiven = true;
    p.D = p.diameterField.value();
  } else {
    beginStep("strands n1");
    // Shrinks d to the overall diameter of one strand, so the gauge must be selected after it.
    p.strandsComputed = splitIntoStrands(d, run.Dmax);
    p.strandsWereComputed = true;
    run.write(Field::txtNpp, p.strandsComputed);
    selectGauge(d.value(), run.wire);
    p.D = run.wire.standardDiameter;
  }

  beginStep("wire diameter d1");
  // Every mode needs the build of the final p.D; a given diameter has had no lookup yet.
  lookupBuild(p.D.value(), run.wire);
  const Real b1 = run.wire.build;
  p.Do = p.D + b1;

  if (mode != Mode::CurrentDensity) {
    beginStep("current density J1");
    J1 = currentDensity(run.I1, p.D);
    run.write(Field::txtJ1, J1);
  }

  beginStep("mean turn length of the primary");
  const Real H = run.H.value();
  const Real core = 3 * Real(bobbin.tubeWidth) + 2 * H - bobbin.holeWidth;
  const Real winding = kWindingThicknessFactor * (sq(p.Do).times(N1).times(p.strands()) / bobbin.sectionLength);
  p.MLT = 0.1 * (core + winding);
  p.L = (p.MLT * N1) * 0.001;
  beginStep("resistance R1");
  p.R = windingResistance(p, material);
  beginStep("wire weight G1");
  p.Wkm = weightPerKm(material, p.D, b1);
  // L counts in 10 m, so Wkm × L is in hundredths of a gram: 100 g/km × 12 (120 m) gives 1200, or
  // 12 g.
  p.G = Int(p.Wkm.times(p.L).times(p.strands()) + 0.5) * 0.01;
  p.computed = true;

  if (p.diameterGiven) run.writeText(Field::txtd10, p.diameterField.text());
  else run.write(Field::txtd10, p.D);
  run.write(Field::txtR1, p.R);
  run.write(Field::txtG1, p.G);
}

}  // namespace eisheet
