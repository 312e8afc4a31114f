#pragma once
// Enamelled magnet wire: the selection, gauge and build tables and their three lookups.

#include <span>

namespace eisheet {

// One per run, shared by every winding in turn; a lookup that finds no row leaves it alone.
struct WireLookup {
  double build = 0;             // mm, overall minus bare diameter
  double standardDiameter = 0;  // mm, bare
  double overallDiameter = 0;   // mm
};

struct SelectionRow {
  double threshold;
  double bareDiameter;
  bool strictlyGreater;  // the smallest sizes apply only above their threshold
};

struct WireGauge {
  double limit;
  double bareDiameter;
  double overallDiameter;
};

struct BuildRow {
  double fromDiameter;
  double build;
};

std::span<const SelectionRow> selectionTable();
std::span<const WireGauge> gaugeTable();
std::span<const BuildRow> buildTable();

// Largest standard bare diameter whose threshold the wanted overall diameter `d` reaches.
void selectGauge(double d, WireLookup& wire);
// First gauge row whose limit is at or above the bare diameter `d`.
void lookupGauge(double d, WireLookup& wire);
// Build of the last row whose fromDiameter is at or below the bare diameter `d`.
void lookupBuild(double d, WireLookup& wire);

}  // namespace eisheet
