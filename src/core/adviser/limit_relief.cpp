/*
 * Scans the rows that fit and ran through, collecting the least regulation and least rise that
 * would each suffice as a relaxed limit. The pair from the steadiest row is the fallback when
 * neither helps alone.
 */
#include "core/adviser/limit_relief.h"

#include <algorithm>

namespace eisheet {
namespace {

void lower(std::optional<double>& least, double value) {
  if (!least || value < *least) least = value;
}

}  // namespace

LimitRelief limitRelief(std::span<const CandidateRow> rows, const AdviserLimits& limits) {
  LimitRelief relief;
  const CandidateRow* steadiest = nullptr;  // fits, with the smallest worst regulation
  std::optional<double> steadiestRegulation;
  bool anyFits = false;
  for (const CandidateRow& row : rows) {
    if (!row.fits || row.error) continue;
    anyFits = true;
    const auto worst = worstRegulation(row.judgement);
    const auto rise = row.judgement.rise;
    const bool regulationKept = !worst || *worst <= limits.maxRegulation;
    const bool riseKept = !rise || *rise <= limits.maxRise;
    // Each limit is relaxed only by rows keeping the other: with limits 15 and 50, a row at 18 %
    // and 45 K offers regulation 18 and no rise.
    if (riseKept && worst) lower(relief.regulation, *worst);
    if (regulationKept && rise) lower(relief.rise, *rise);
    if (worst && (!steadiestRegulation || *worst < *steadiestRegulation)) {
      steadiest = &row;
      steadiestRegulation = worst;
    }
  }
  relief.nothingFits = !anyFits;
  // A steadiest row without a rise leaves that limit unchanged.
  if (!relief.regulation && !relief.rise && steadiest)
    relief.both = AdviserLimits{*steadiestRegulation, steadiest->judgement.rise.value_or(limits.maxRise)};
  return relief;
}

}  // namespace eisheet
