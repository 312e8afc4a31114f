/*
 * Sorts the rows that can compete by total, then sweeps them once, keeping a row only when its
 * worst regulation is below that of the last row kept.
 */
#include "core/adviser/trade_off_front.h"

#include <algorithm>
#include <optional>

namespace eisheet {

std::vector<std::size_t> tradeOffFront(std::span<const CandidateRow> rows) {
  struct Point {
    double total, worst;
    std::size_t position;
  };
  std::vector<Point> points;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CandidateRow& row = rows[i];
    if (!row.fits || row.error) continue;
    if (const auto worst = worstRegulation(row.judgement)) points.push_back({row.total, *worst, i});
  }
  std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
    return a.total != b.total ? a.total < b.total : a.worst < b.worst;
  });
  std::vector<std::size_t> front;
  std::optional<double> steadiest;  // the smallest worst regulation of the lighter ones
  for (const Point& point : points) {
    // Equal counts as beaten, so of two identical points the earlier row stays. With total/worst
    // 1/8, 2/9, 3/5 the second is dropped.
    if (steadiest && point.worst >= *steadiest) continue;
    steadiest = point.worst;
    front.push_back(point.position);
  }
  return front;
}

}  // namespace eisheet
