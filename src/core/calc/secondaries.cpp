// The secondary windings: wire, strands, resistance and weight, in row order.
#include "core/calc/engineering_constants.h"
#include "core/calc/run.h"
#include "core/calc/winding_formulas.h"
#include "core/sheet/winding_rows.h"

namespace eisheet {
namespace {

// Strands × turns × overall diameter²: the cross-section a winding takes in the window.
Real crossSection(Winding& w) { return w.strands().times(w.N).times(sq(w.Do)); }

// The steps of secondary k (1 to 4), by their printed index k + 1.
struct SecondarySteps {
  const char* diameter;
  const char* strands;
  const char* density;
  const char* turnLength;
  const char* resistance;
  const char* weight;
};
constexpr SecondarySteps kSteps[5] = {
    {},
    {"wire diameter d2", "strands n2", "current density J2", "mean turn length of secondary 2", "resistance R2", "wire weight G2"},
    {"wire diameter d3", "strands n3", "current density J2", "mean turn length of secondary 3", "resistance R3", "wire weight G3"},
    {"wire diameter d4", "strands n4", "current density J2", "mean turn length of secondary 4", "resistance R4", "wire weight G4"},
    {"wire diameter d5", "strands n5", "current density J2", "mean turn length of secondary 5", "resistance R5", "wire weight G5"},
};

// Secondary `k` (1 to 4, row order; its quantities carry the printed index k + 1).
void computeSecondary(Run& run, int k) {
  auto& w = run.windings;
  Winding& s = w[k];
  const WindingRow& row = kWindingRows[k];
  const BobbinData& bobbin = run.bobbin;
  const SecondarySteps& steps = kSteps[k];

  // The diameter field is read again here; nothing has written it during the run.
  s.diameterField.read(run.sheet, row.diameter);
  beginStep(steps.diameter);
  Real d;
  if (s.diameterField.value() != 0) {
    s.diameterGiven = true;
    s.D = s.diameterField.value();
  } else {
    if (run.J2.value() != 0) {
      s.D = kDiameterPerRootOfSection * squareRoot(s.I.value() / run.J2.value());
      d = s.D;
      lookupBuild(d.value(), run.wire);
      d = s.D + run.wire.build;
      if (k == 2) {
        // Secondary 2 raises the shared current density for the rows after it.
        const Real raised = roundCurrentDensity(run.J2.value());
        run.J2.set(raised);
        run.write(Field::txtJ2, raised);
      }
    } else {
      const Real share = Real(kSecondaryAreaShare).times(bobbin.sizingFraction).times(bobbin.secondaryArea).times(s.U.value()).times(s.I.value());
      const Real load = run.P2 * s.N;
      d = squareRoot(share / load);
    }
    beginStep(steps.strands);
    s.strandsComputed = splitIntoStrands(d, run.Dmax);
    s.strandsWereComputed = true;
    run.write(row.strands, s.strandsComputed);
    selectGauge(d.value(), run.wire);
    s.D = run.wire.standardDiameter;
  }

  beginStep(steps.diameter);
  d = s.D;
  lookupBuild(d.value(), run.wire);
  lookupGauge(d.value(), run.wire);
  s.Do = run.wire.overallDiameter;

  if (k == 1) {
    beginStep(steps.density);
    if (run.J2.value() == 0) {
      const Real J2 = currentDensity(s.I.value(), s.D);
      run.J2.set(J2);
      run.write(Field::txtJ2, J2);
    }
    run.secondaryMaterial = wireMaterial(run.sheet.secondaryMaterial());
  }
  const WireMaterial material = run.secondaryMaterial;

  // The winding's own cross-section counts once, those beneath it twice: the primary on a
  // single-section bobbin, then every earlier secondary.
  beginStep(steps.turnLength);
  Winding& p = run.primary();
  const Real own = crossSection(s);
  Real beneath = run.shape == BobbinShape::SingleSection ? crossSection(p) : Real(0);
  for (int j = 1; j < k; ++j) beneath = beneath + crossSection(w[j]);
  const Real Q = own + 2 * beneath;

  const Real H = run.H.value();
  const Real core = 2 * H + 3 * Real(bobbin.tubeWidth) - bobbin.holeWidth;
  const Real winding = kWindingThicknessFactor * Q / bobbin.sectionLength;
  s.MLT = 0.1 * (core + winding);
  s.L = 0.001 * s.N * s.MLT;
  beginStep(steps.resistance);
  s.R = windingResistance(s, material);
  beginStep(steps.weight);
  s.Wkm = weightPerKm(material, s.D, run.wire.build);
  s.G = Int(s.strands().times(s.L).times(s.Wkm) + 0.5) * 0.01;
  s.computed = true;

  if (s.diameterGiven) run.writeText(row.diameter, s.diameterField.text());
  else run.write(row.diameter, s.D);
  run.write(row.resistance, s.R);
  run.write(row.weight, s.G);
}

}  // namespace

void computeSecondaries(Run& run) {
  auto& w = run.windings;
  computeSecondary(run, 1);
  for (int k = 2; k <= 4; ++k) {
    if (w[k].U.value() == 0) return;
    computeSecondary(run, k);
  }
}

}  // namespace eisheet
