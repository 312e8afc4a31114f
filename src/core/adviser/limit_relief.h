#pragma once
// When no candidate meets the limits: which limit to relax, and how far, for one to meet them.

#include <optional>
#include <span>

#include "core/adviser/core_adviser.h"

namespace eisheet {

struct LimitRelief {
  bool nothingFits = false;  // no candidate fits: no limit helps
  // The regulation limit (%) the lightest such candidate needs, keeping the rise limit; none
  // when no candidate that fits keeps it.
  std::optional<double> regulation;
  // The rise limit (K) needed, keeping the regulation limit; none when none keeps that.
  std::optional<double> rise;
  // When neither limit alone helps: both relaxed to the worst regulation and the rise of the
  // candidate that fits with the smallest worst regulation.
  std::optional<AdviserLimits> both;
};

// Of rows none of which meets `limits`: the smallest relaxation of each limit alone that lets a
// candidate meet them.
LimitRelief limitRelief(std::span<const CandidateRow> rows, const AdviserLimits& limits);

}  // namespace eisheet
