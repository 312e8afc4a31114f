#pragma once
// What a run that reached the fill factors used of its windings and its bobbin: the turns,
// strands and overall diameters as the run computed with them (the overall diameters stand in
// no field), the bobbin's dimensions and the section answer, and the verdict by fill factor.

#include <array>
#include <optional>

#include "core/tables/bobbin.h"

namespace eisheet {

struct WoundWinding {
  double turns = 0;            // N, a given fraction kept
  double strands = 0;          // parallel strands
  double overallDiameter = 0;  // mm, one strand
};

struct RunWindings {
  BobbinShape shape = BobbinShape::Sleeve;
  BobbinData bobbin;               // the areas as the section answer left them
  bool sectionsExchanged = false;  // DoubleSection, answer 1: the secondaries in the first section
  WoundWinding primary;
  // Secondaries 1 to 4: those the run sized with turns > 0.
  std::array<std::optional<WoundWinding>, 4> secondaries;
  std::optional<double> K1;  // none on the single-section bobbin
  double K2 = 0;
  bool fitsByFillFactor = false;  // the run drew "能绕下"
};

}  // namespace eisheet
