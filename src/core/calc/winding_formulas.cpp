/*
 * Sizes strands and works out density, resistance and weight in checked Real arithmetic, so a zero
 * section or an overflow stops the run under the step the caller last named with beginStep.
 */
#include "core/calc/winding_formulas.h"

#include "core/calc/engineering_constants.h"

namespace eisheet {

Real splitIntoStrands(Real& d, Input& maxBare) {
  const Real conductor = sq(d);
  const Real strandLimit = sq(maxBare.value() + kStrandAllowance);
  // The + 1 keeps at least one strand: d = 1.5 against a limit of 1 gives Int(3.25) = 3, leaving
  // √0.75 ≈ 0.866 for each.
  const Real strands = Int(conductor / strandLimit + 1);
  d = squareRoot(sq(d) / strands);
  return strands;
}

// For example, 2.537 becomes 258.7, is cut to 258 and returns 2.58.
Real roundCurrentDensity(Real density) { return Int(100 * density + 5) * 0.01; }

Real currentDensity(Real current, Real diameter) {
  const Real fourI = 4 * current;
  const Real area = kPi * sq(diameter);
  return roundCurrentDensity(fourI / area);
}

Real windingResistance(Winding& winding, const WireMaterial& material) {
  const Real conductor = 10000 * winding.L * material.resistanceConstant;
  const Real section = winding.strands().times(sq(winding.D));
  return Int(conductor / section + 5) * 0.001;
}

Real weightPerKm(const WireMaterial& material, Real diameter, Real build) {
  const Real conductor = 1000 * Real(material.density) * kQuarterPi * sq(diameter);
  const Real insulation = (1000 * kPi * kFilmShareOfBuild) * build * diameter;
  return conductor + insulation;
}

}  // namespace eisheet
