#pragma once
// Formulas that the primary and the secondaries share, each written once with its operands
// evaluated in the order the formula gives.

#include "core/calc/numbers.h"
#include "core/calc/winding.h"

namespace eisheet {

// Parallel strands for a conductor of overall diameter d: Int(d² / (Dmax + 0.07)² + 1); d becomes
// the overall diameter left to one strand, √(d² / strands).
Real splitIntoStrands(Real& d, Input& maxBare);

// Int(100 × J + 5) × 0.01: J + 0.05 cut down to two decimals (+5, not +0.5).
Real roundCurrentDensity(Real density);

// The density of `current` in one strand of bare diameter D, 4 × I / (3.1416 × D²), rounded.
Real currentDensity(Real current, Real diameter);

// Int(10000 × L × resistanceConstant / (strands × D²) + 5) × 0.001 (Ω).
Real windingResistance(Winding& winding, const WireMaterial& material);

// 1000 × density × 0.7854 × D² + (1000 × 3.1416 × 0.5) × build × D (g/km): the conductor and the
// insulation film.
Real weightPerKm(const WireMaterial& material, Real diameter, Real build);

}  // namespace eisheet
