#pragma once
// The candidates no other beats on both weight and worst regulation: the trade-off between a
// lighter core and a steadier output voltage.

#include <cstddef>
#include <span>
#include <vector>

#include "core/adviser/core_adviser.h"

namespace eisheet {

// The positions in `rows` of the candidates that fit and regulate, on the front: none is both
// heavier (total) and worse regulated than another, nor equal in both to an earlier one; by
// total ascending.
std::vector<std::size_t> tradeOffFront(std::span<const CandidateRow> rows);

}  // namespace eisheet
