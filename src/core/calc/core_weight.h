#pragma once
// The weight of the core: the lamination's area without its two windows, times the stack, times
// the steel's density, cut down to grams. One formula for the sheet's run (checked arithmetic,
// Real) and for the core adviser's measured values scaled to a candidate (double).

#include "core/calc/engineering_constants.h"
#include "core/calc/numbers.h"
#include "core/tables/lamination.h"

namespace eisheet {

// Gc in kg, from the lamination in mm and the stack in mm. `stack()` is read after the area is
// worked out, as the sheet's formula reads it: a stack field that is not a number stops the run
// only after the area's own arithmetic.
template <class Number, class Stack>
Number coreWeightOf(const LaminationData& lamination, Stack stack) {
  const Number area = Number(lamination.height) * lamination.width -
                      2 * (Number(lamination.windowWidth) * lamination.windowHeight);
  const Number x = area * stack() * kSteelDensity * kKgPerMm3OfUnitDensity;
  return Int(1000 * x) * 0.001;
}

}  // namespace eisheet
