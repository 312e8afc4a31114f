/*
 * Holds the constant table of lamination outlines and finds a row in it by a linear search on the
 * size.
 */
#include "core/tables/lamination.h"

namespace eisheet {
namespace {

// Stored as measured; three small sizes do not follow the usual proportions of the width.
constexpr LaminationRow kLaminations[] = {
    {28, {28, 25, 8, 6, 17}},
    {35, {35, 29.5, 9.6, 7.7, 19.5}},
    {41, {41, 33, 13, 8, 21}},
    {48, {48, 40, 16, 8, 24}},
    {54, {54, 45, 18, 9, 27}},
    {57, {57, 47.5, 19, 9.5, 28.5}},
    {60, {60, 50, 20, 10, 30}},
    {66, {66, 55, 22, 11, 33}},
    {76.2, {76.2, 63.5, 25.4, 12.7, 38.1}},
    {85.8, {85.8, 71.5, 28.6, 14.3, 42.9}},
    {96, {96, 80, 32, 16, 48}},
    {105, {105, 87.5, 35, 17.5, 52.5}},
    {114, {114, 95, 38, 19, 57}},
    {133.2, {133.2, 111, 44.4, 22.2, 66.6}},
};

}  // namespace

std::span<const LaminationRow> laminationTable() { return kLaminations; }

bool lookupLamination(double size, LaminationData& out) {
  for (const LaminationRow& row : kLaminations) {
    // Doubles are compared exactly: 76.2 read from text equals the literal 76.2, but a size
    // reached by arithmetic may differ in its last bit and miss the row.
    if (row.size == size) {
      out = row.data;
      return true;
    }
  }
  return false;
}

}  // namespace eisheet
