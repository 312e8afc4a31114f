/*
 * Answers three questions about wire from three constant tables, writing the results into a
 * WireLookup that the caller keeps between calls. selectGauge goes from a wanted overall diameter
 * to a bare one, lookupGauge from a bare diameter to a standard size with its overall diameter,
 * and lookupBuild from a bare diameter to the build. Each function sets only its own fields and
 * leaves the rest, so values from an earlier call remain when no row fits. The searches rely on
 * the ascending order of the tables.
 */
#include "core/tables/magnet_wire.h"

#include <algorithm>
#include <iterator>

namespace eisheet {
namespace {

// threshold, bare diameter, whether the row needs more than its threshold
constexpr SelectionRow kSelection[] = {
    {0, 0.045, true},
    {0.049, 0.05, true},
    {0.055, 0.056, true},
    {0.067, 0.06, true},
    {0.076, 0.063, true},
    {0.085, 0.07, true},
    {0.094, 0.08, true},
    {0.105, 0.09, false},
    {0.117, 0.1, false},
    {0.132, 0.11, false},
    {0.143, 0.12, false},
    {0.148, 0.125, false},
    {0.154, 0.13, false},
    {0.164, 0.14, false},
    {0.175, 0.15, false},
    {0.187, 0.16, false},
    {0.202, 0.17, false},
    {0.212, 0.18, false},
    {0.225, 0.19, false},
    {0.235, 0.2, false},
    {0.247, 0.21, false},
    {0.258, 0.22, false},
    {0.269, 0.23, false},
    {0.279, 0.24, false},
    {0.289, 0.25, false},
    {0.299, 0.26, false},
    {0.311, 0.27, false},
    {0.321, 0.28, false},
    {0.332, 0.29, false},
    {0.342, 0.3, false},
    {0.353, 0.31, false},
    {0.364, 0.32, false},
    {0.374, 0.33, false},
    {0.387, 0.34, false},
    {0.396, 0.35, false},
    {0.411, 0.36, false},
    {0.421, 0.37, false},
    {0.431, 0.38, false},
    {0.445, 0.39, false},
    {0.46, 0.4, false},
    {0.47, 0.41, false},
    {0.48, 0.42, false},
    {0.496, 0.43, false},
    {0.507, 0.44, false},
    {0.512, 0.45, false},
    {0.522, 0.46, false},
    {0.532, 0.47, false},
    {0.543, 0.48, false},
    {0.554, 0.49, false},
    {0.565, 0.5, false},
    {0.575, 0.51, false},
    {0.595, 0.53, false},
    {0.617, 0.55, false},
    {0.64, 0.57, false},
    {0.66, 0.59, false},
    {0.671, 0.6, false},
    {0.691, 0.62, false},
    {0.701, 0.63, false},
    {0.711, 0.64, false},
    {0.72, 0.65, false},
    {0.74, 0.67, false},
    {0.76, 0.69, false},
    {0.767, 0.7, false},
    {0.777, 0.71, false},
    {0.797, 0.72, false},
    {0.817, 0.74, false},
    {0.82, 0.75, false},
    {0.84, 0.77, false},
    {0.873, 0.8, false},
    {0.925, 0.85, false},
    {0.977, 0.9, false},
    {1.03, 0.95, false},
    {1.1, 1, false},
    {1.14, 1.04, false},
    {1.18, 1.08, false},
    {1.21, 1.1, false},
    {1.26, 1.15, false},
    {1.307, 1.2, false},
    {1.357, 1.25, false},
    {1.41, 1.3, false},
    {1.46, 1.35, false},
    {1.51, 1.4, false},
    {1.56, 1.45, false},
    {1.61, 1.5, false},
    {1.67, 1.56, false},
    {1.71, 1.6, false},
    {1.73, 1.62, false},
    {1.79, 1.68, false},
    {1.81, 1.7, false},
    {1.85, 1.74, false},
    {1.91, 1.8, false},
    {2.01, 1.9, false},
    {2.12, 2, false},
    {2.24, 2.12, false},
    {2.36, 2.24, false},
    {2.49, 2.36, false},
    {2.6, 2.5, false},
};
// Adding or dropping a row stops the build until this count is changed too. New thresholds have to
// keep the strict ascending order, because selectGauge bisects the table; with that order the rows
// that apply form a prefix whatever their flags are.
static_assert(std::size(kSelection) == 97);

// limit, bare diameter, overall diameter
constexpr WireGauge kGauges[] = {
    {0.045, 0.045, 0.06},
    {0.05, 0.05, 0.064},
    {0.056, 0.056, 0.07},
    {0.06, 0.06, 0.075},
    {0.063, 0.063, 0.078},
    {0.07, 0.07, 0.085},
    {0.08, 0.08, 0.097},
    {0.094, 0.09, 0.107},
    {0.104, 0.1, 0.117},
    {0.114, 0.11, 0.128},
    {0.124, 0.12, 0.138},
    {0.129, 0.125, 0.143},
    {0.134, 0.13, 0.15},
    {0.144, 0.14, 0.159},
    {0.154, 0.15, 0.171},
    {0.164, 0.16, 0.182},
    {0.175, 0.17, 0.194},
    {0.185, 0.18, 0.204},
    {0.195, 0.19, 0.216},
    {0.205, 0.2, 0.226},
    {0.215, 0.21, 0.238},
    {0.225, 0.22, 0.248},
    {0.235, 0.23, 0.261},
    {0.245, 0.24, 0.271},
    {0.255, 0.25, 0.281},
    {0.265, 0.26, 0.291},
    {0.275, 0.27, 0.302},
    {0.285, 0.28, 0.312},
    {0.295, 0.29, 0.324},
    {0.305, 0.3, 0.334},
    {0.315, 0.31, 0.344},
    {0.325, 0.32, 0.354},
    {0.335, 0.33, 0.366},
    {0.345, 0.34, 0.376},
    {0.355, 0.35, 0.387},
    {0.365, 0.36, 0.397},
    {0.375, 0.37, 0.409},
    {0.385, 0.38, 0.419},
    {0.395, 0.39, 0.429},
    {0.405, 0.4, 0.439},
    {0.415, 0.41, 0.449},
    {0.425, 0.42, 0.459},
    {0.435, 0.43, 0.469},
    {0.445, 0.44, 0.479},
    {0.455, 0.45, 0.491},
    {0.465, 0.46, 0.501},
    {0.475, 0.47, 0.511},
    {0.485, 0.48, 0.521},
    {0.495, 0.49, 0.531},
    {0.52, 0.5, 0.544},
    {0.57, 0.53, 0.574},
    {0.59, 0.55, 0.596},
    {0.64, 0.6, 0.649},
    {0.66, 0.62, 0.669},
    {0.67, 0.63, 0.679},
    {0.68, 0.64, 0.689},
    {0.69, 0.65, 0.702},
    {0.71, 0.67, 0.722},
    {0.74, 0.7, 0.746},
    {0.75, 0.71, 0.756},
    {0.79, 0.75, 0.798},
    {0.84, 0.8, 0.851},
    {0.89, 0.85, 0.904},
    {0.94, 0.9, 0.956},
    {0.99, 0.95, 1.008},
    {1.04, 1, 1.062},
    {1.14, 1.1, 1.164},
    {1.19, 1.15, 1.214},
    {1.24, 1.2, 1.266},
    {1.34, 1.3, 1.368},
    {1.44, 1.4, 1.468},
    {1.54, 1.5, 1.57},
    {1.64, 1.6, 1.67},
    {1.74, 1.7, 1.772},
    {1.84, 1.8, 1.872},
    {1.94, 1.9, 1.974},
    {2.05, 2, 2.074},
    {2.17, 2.12, 2.196},
    {2.29, 2.24, 2.316},
    {2.41, 2.36, 2.438},
    {2.55, 2.5, 2.578},
};
// Limits have to ascend here as well: lookupGauge takes the first row that fits, so a larger limit
// placed earlier would hide the rows after it.
static_assert(std::size(kGauges) == 81);

// The finest gauge row also fixes the build that the build table would give it.
constexpr double kFinestGaugeLimit = 0.056;
// Used for a `d` above 0.05 and up to 0.056, the range that ends at the row with limit 0.056. For
// 0.056 the build table gives 0.01 instead, from its row at 0.05.
constexpr double kFinestGaugeBuild = 0.015;

// from diameter, build
constexpr BuildRow kBuilds[] = {
    {0.05, 0.01},
    {0.063, 0.011},
    {0.071, 0.013},
    {0.089, 0.014},
    {0.099, 0.015},
    {0.111, 0.017},
    {0.123, 0.018},
    {0.14, 0.019},
    {0.148, 0.02},
    {0.165, 0.021},
    {0.176, 0.022},
    {0.188, 0.024},
    {0.21, 0.026},
    {0.231, 0.028},
    {0.259, 0.031},
    {0.289, 0.032},
    {0.323, 0.034},
    {0.36, 0.037},
    {0.403, 0.039},
    {0.449, 0.041},
    {0.5, 0.044},
    {0.6, 0.046},
    {0.627, 0.049},
    {0.7, 0.052},
    {0.783, 0.055},
    {0.909, 0.059},
    {0.985, 0.062},
    {1.093, 0.064},
    {1.215, 0.066},
    {1.352, 0.068},
    {1.519, 0.07},
    {1.721, 0.072},
    {1.923, 0.074},
    {2.135, 0.076},
    {2.507, 0.078},
};
// lookupBuild bisects this table, so fromDiameter has to ascend.
static_assert(std::size(kBuilds) == 35);

}  // namespace

// The spans refer to constant arrays with static storage, so they stay valid for the whole run.
std::span<const SelectionRow> selectionTable() { return kSelection; }
std::span<const WireGauge> gaugeTable() { return kGauges; }
std::span<const BuildRow> buildTable() { return kBuilds; }

// The thresholds ascend, so the rows that apply form a prefix of the table, and the last row
// that applies is found by bisection.
void selectGauge(double d, WireLookup& wire) {
  // `end` is the first row that does not apply. For d = 0.3 that is the row at 0.311, so the row
  // before it, at 0.299, gives a bare diameter of 0.26.
  const auto end = std::partition_point(std::begin(kSelection), std::end(kSelection), [d](const SelectionRow& row) {
    // The flag matters only when d equals a threshold: 0.094 does not reach its own strict row and
    // gets 0.07 from the row before, while 0.105 does reach its row and gets 0.09.
    return row.strictlyGreater ? d > row.threshold : d >= row.threshold;
  });
  // Without this test std::prev would step before the table when no row applies, as for d = 0,
  // which the strict first row excludes. Above the last threshold the last row stands, so any
  // larger d gives 2.5.
  if (end != std::begin(kSelection)) wire.standardDiameter = std::prev(end)->bareDiameter;
}

// The result may be thinner or thicker than `d`: 0.51 falls under the limit 0.52 and gives bare
// 0.5 with overall 0.544, while 0.53 falls under 0.57 and gives 0.53. Zero or less takes the first
// row; above 2.55 the loop ends and `wire` is unchanged.
void lookupGauge(double d, WireLookup& wire) {
  for (const WireGauge& row : kGauges) {
    if (d <= row.limit) {
      // The exact comparison holds because the table and the constant use the same literal;
      // changing one means changing the other. For other rows build keeps its earlier value, and a
      // later lookupBuild that finds a row replaces the one set here.
      if (row.limit == kFinestGaugeLimit) wire.build = kFinestGaugeBuild;
      wire.standardDiameter = row.bareDiameter;
      wire.overallDiameter = row.overallDiameter;
      return;
    }
  }
}

void lookupBuild(double d, WireLookup& wire) {
  // For d = 0.3 the first row not reached is 0.323, so the row at 0.289 applies and the build is
  // 0.032.
  const auto end = std::partition_point(std::begin(kBuilds), std::end(kBuilds),
                                        [d](const BuildRow& row) { return d >= row.fromDiameter; });
  // Below 0.05 no row applies and the earlier build stays; from 2.507 upwards it is 0.078.
  if (end != std::begin(kBuilds)) wire.build = std::prev(end)->build;
}

}  // namespace eisheet
