#pragma once
// The leakage inductance between the primary and one secondary from their build-up, referred
// to the primary: Lσ = μ0 · N1² · MLT · (a/3 + δ + c/3) / h.

#include <optional>

#include "core/layers/layer_build.h"
#include "core/tables/lamination.h"

namespace eisheet {

struct LeakageGeometry {
  double a = 0, delta = 0, c = 0;  // mm: the two windings and what lies between
  double h = 0;                    // mm: the length the field runs along
  double MLT = 0;                  // mm: the mean turn at the middle of the two windings
};

// The geometry of the primary and secondary `k` (0 to 3) in `build`; none when a winding
// concerned has no build. `stack` is H (mm).
std::optional<LeakageGeometry> leakageGeometry(const LayerBuild& build, BobbinShape shape, const BobbinData& bobbin,
                                               const LaminationData& lamination, double stack, int k);

// Lσ in henry for N1 primary turns.
double leakageInductance(const LeakageGeometry& g, double N1);

}  // namespace eisheet
