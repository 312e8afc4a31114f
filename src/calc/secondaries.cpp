// The secondary windings: wire, strands, resistance and weight, in row order.
#include "calc/run.h"

namespace eisheet {
namespace {

// These four tables are indexed by k - 1 and must stay in the same row order.
constexpr Field kStrandFields[] = {Field::txtNaa, Field::txtNbb, Field::txtNcc, Field::txtNdd};
constexpr Field kDiameterFields[] = {Field::txtd20, Field::txtd30, Field::txtd40, Field::txtd50};
constexpr Field kResistanceFields[] = {Field::txtR2, Field::txtR3, Field::txtR4, Field::txtR5};
constexpr Field kWeightFields[] = {Field::txtG2, Field::txtG3, Field::txtG4, Field::txtG5};

// opt18 is tested first, so it wins if both are selected; with neither, the wire is copper.
WireMaterial secondaryMaterial(const DesignSheet& sheet) {
  if (sheet.isSelected(Option::opt18)) return kCopperCladAluminium;
  if (sheet.isSelected(Option::opt19)) return kAluminium;
  return kCopper;
}

// Secondary `k` (1 to 4, row order; its quantities carry the printed index k + 1).
void computeSecondary(Run& run, int k) {
  // Rows must be computed in order: secondary 1 settles the material and, if needed, J2, and later
  // rows use the wires of the earlier ones in their turn length.
  auto& w = run.windings;
  Winding& s = w[k];
  const int row = k - 1;
  const BobbinData& bobbin = run.bobbin;

  // The diameter field is read again here; nothing has written it during the run.
  s.diameterField.read(run.sheet, kDiameterFields[row]);
  Real d;
  if (s.diameterField.value() != 0) {
    s.diameterGiven = true;
    s.D = s.diameterField.value();
  } else {
    if (run.J2.value() != 0) {
      s.D = 1.13 * Sqr(s.I.value() / run.J2.value());
      d = s.D;
      lookupBuild(d.value(), run.wire);
      // Sizing goes on with the overall diameter, so the build is added to the bare one.
      d = s.D + run.wire.build;
      if (k == 2) {
        // Secondary 2 raises the shared current density for the rows after it.
        const Real raised = Int(100 * run.J2.value() + 5) * 0.01;
        // Secondary 2 itself was sized with the old value; with 2.5, rows 3 and 4 get 2.55, and
        // txtJ2 shows it. This is passed over when secondary 2 has a given diameter.
        run.J2.set(raised);
        run.write(Field::txtJ2, raised);
      }
    } else {
      d = Sqr(0.98 * Real(bobbin.sizingFraction) * bobbin.secondaryArea * s.U.value() * s.I.value() /
              (run.P2 * s.N));
    }
    // The same split as for the primary: at least one strand, none above Dmax + 0.07 overall, and
    // the sum of squared diameters unchanged.
    s.strandsComputed = Int(1 + sq(d) / sq(run.Dmax.value() + 0.07));
    s.strandsWereComputed = true;
    d = Sqr(sq(d) / s.strandsComputed);
    run.write(kStrandFields[row], s.strandsComputed);
    selectGauge(d.value(), run.wire);
    s.D = run.wire.standardDiameter;
  }

  d = s.D;
  // All windings share run.wire, so it must be brought to this winding's final diameter before Do
  // and the build are taken from it.
  lookupBuild(d.value(), run.wire);
  lookupGauge(d.value(), run.wire);
  s.Do = run.wire.overallDiameter;

  if (k == 1) {
    // A J2 of 0 means no density was given; the one worked out from secondary 1's wire then serves
    // the rows after it.
    if (run.J2.value() == 0) {
      Real J2 = 4 * s.I.value() / (3.1416 * sq(s.D));
      J2 = Int(100 * J2 + 5) * 0.01;
      run.J2.set(J2);
      run.write(Field::txtJ2, J2);
    }
    run.secondaryMaterial = secondaryMaterial(run.sheet);
  }
  const WireMaterial material = run.secondaryMaterial;

  // Cross-sections beneath this winding count twice: the primary on a single-section bobbin,
  // then every earlier secondary.
  Winding& p = run.primary();
  // Needs the primary's Do and strands, so computePrimary must have run before.
  Real beneath = run.shape == BobbinShape::SingleSection ? p.strands() * p.N * sq(p.Do) : Real(0);
  for (int j = 1; j < k; ++j) beneath = beneath + w[j].strands() * w[j].N * sq(w[j].Do);
  // The mean turn lies halfway up its own winding but above the full height of those beneath,
  // hence the factor 2. An own section of 100 over 200 beneath gives 500.
  const Real Q = s.strands() * s.N * sq(s.Do) + 2 * beneath;

  const Real H = run.H.value();
  s.MLT = 0.1 * (2 * H + 3 * Real(bobbin.tubeWidth) - bobbin.holeWidth + 3.5 * Q / bobbin.sectionLength);
  s.L = 0.001 * s.N * s.MLT;
  s.R = Int(10000 * s.L * material.resistanceConstant / (s.strands() * sq(s.D)) + 5) * 0.001;
  s.Wkm = 1000 * Real(material.density) * 0.7854 * sq(s.D) + (1000 * 3.1416 * 0.5) * run.wire.build * s.D;
  s.G = Int(s.strands() * s.L * s.Wkm + 0.5) * 0.01;
  s.computed = true;

  if (s.diameterGiven) run.writeText(kDiameterFields[row], s.diameterField.text());
  else run.write(kDiameterFields[row], s.D);
  run.write(kResistanceFields[row], s.R);
  run.write(kWeightFields[row], s.G);
}

}  // namespace

// Secondary 1 is computed unconditionally. The first later row with zero voltage ends the work, so
// a secondary 4 behind an empty row 3 is not computed.
void computeSecondaries(Run& run) {
  auto& w = run.windings;
  computeSecondary(run, 1);
  if (w[2].U.value() == 0) return;
  computeSecondary(run, 2);
  if (w[3].U.value() == 0) return;
  computeSecondary(run, 3);
  if (w[4].U.value() == 0) return;
  computeSecondary(run, 4);
}

}  // namespace eisheet
