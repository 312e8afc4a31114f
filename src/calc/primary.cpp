// The primary winding: current, wire in one of three sizing modes, resistance and weight.
#include "calc/run.h"

namespace eisheet {
namespace {

// Parallel strands for a conductor of overall diameter d, and the diameter left to one strand.
Real splitIntoStrands(Real& d, Real maxBare) {
  // The extra 1 gives at least one strand and keeps each within maxBare + 0.07. With d = 1.5 and
  // maxBare = 0.93, 2.25 / 1 + 1 = 3.25 gives 3 strands of 0.866, whose squares still add up to
  // 2.25.
  const Real strands = Int(sq(d) / sq(maxBare + 0.07) + 1);
  d = Sqr(sq(d) / strands);
  return strands;
}

}  // namespace

// Needs the turns, voltages, currents and bobbin already in run. It settles the wire first,
// because the mean turn length, and from it resistance and weight, depend on the final diameter
// and strands.
void computePrimary(Run& run) {
  auto& w = run.windings;
  Winding& p = run.primary();
  const WireMaterial material = run.primaryMaterial;
  const BobbinData& bobbin = run.bobbin;

  const Real N1 = p.N;
  // Each secondary current is carried over by its turns ratio: 2 A in 100 turns counts as 0.2 A
  // against 1000 primary turns.
  const Real Ir = w[1].I.value() * (w[1].N / N1) + w[2].I.value() * (w[2].N / N1) +
                  w[3].I.value() * (w[3].N / N1) + w[4].I.value() * (w[4].N / N1);

  run.Pc.read(run.sheet, Field::txtPc);
  run.I0field.read(run.sheet, Field::txtI7);
  run.I0 = run.I0field.value() * 0.8;

  const Real U1 = p.U.value();
  // The load and loss currents add directly, the no-load current at right angles. With Ir = 0.4,
  // Pc = 22, U1 = 220 and I0 = 40, this is the root of 0.5² + 0.04², about 0.502.
  run.I1 = Sqr(sq(Ir + run.Pc.value() / U1) + sq(run.I0 * 0.001));

  enum class Mode { GivenDiameter, CurrentDensity, Automatic } mode;
  Input J1field;
  // A given diameter takes precedence, and txtJ1 is then not even read.
  if (p.diameterField.value() != 0) {
    mode = Mode::GivenDiameter;
    run.J1 = 0;
  } else {
    J1field.read(run.sheet, Field::txtJ1);
    run.J1 = J1field.value();
    mode = run.J1 != 0 ? Mode::CurrentDensity : Mode::Automatic;
  }

  Real d;
  if (mode == Mode::CurrentDensity) {
    // 1.13 is about the root of 4/π, which turns a cross-section I1 / J1 into a diameter.
    p.D = 1.13 * Sqr(run.I1 / run.J1);
    lookupBuild(p.D.value(), run.wire);
    d = p.D + run.wire.build;
  } else if (mode == Mode::Automatic) {
    d = Sqr(bobbin.sizingFraction * Real(bobbin.primaryArea) / N1);
  }

  if (mode == Mode::GivenDiameter) {
    p.diameterGiven = true;
    p.D = p.diameterField.value();
  } else {
    p.strandsComputed = splitIntoStrands(d, run.Dmax.value());
    p.strandsWereComputed = true;
    run.write(Field::txtNpp, p.strandsComputed);
    selectGauge(d.value(), run.wire);
    p.D = run.wire.standardDiameter;
  }

  // run.wire may still describe the diameter before splitting, so the build is looked up again for
  // the final one.
  lookupBuild(p.D.value(), run.wire);
  const Real b1 = run.wire.build;
  p.Do = p.D + b1;

  if (mode != Mode::CurrentDensity) {
    run.J1 = (4 * run.I1) / (3.1416 * sq(p.D));
    run.J1 = Int(100 * run.J1 + 5) * 0.01;
    run.write(Field::txtJ1, run.J1);
  }

  const Real H = run.H.value();
  p.MLT = 0.1 * ((3 * Real(bobbin.tubeWidth) + 2 * H - bobbin.holeWidth) +
                 3.5 * (sq(p.Do) * N1 * p.strands() / bobbin.sectionLength));
  p.L = (p.MLT * N1) * 0.001;
  p.R = Int((10000 * p.L * material.resistanceConstant) / (p.strands() * sq(p.D)) + 5) * 0.001;
  // The first term is the conductor. The second is its coating, b1 / 2 thick around D, taken at
  // density 1.
  p.Wkm = 1000 * Real(material.density) * 0.7854 * sq(p.D) + (1000 * 3.1416 * 0.5) * b1 * p.D;
  p.G = Int(p.Wkm * p.L * p.strands() + 0.5) * 0.01;
  p.computed = true;

  // A diameter the user gave goes back as typed, not reformatted from its value.
  if (p.diameterGiven) run.writeText(Field::txtd10, p.diameterField.text());
  else run.write(Field::txtd10, p.D);
  run.write(Field::txtR1, p.R);
  run.write(Field::txtG1, p.G);
}

}  // namespace eisheet
