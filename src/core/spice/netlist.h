#pragma once
// The circuit model as a SPICE subcircuit that ngspice reads: a comment header with the
// design's inputs, then plain R, L and K lines between .subckt and .ends.

#include <string>
#include <string_view>

#include "core/sheet/design_sheet.h"
#include "core/spice/circuit_model.h"

namespace eisheet {

struct NetlistStamp {
  std::string name;     // the subcircuit's name (subcircuitName)
  std::string version;  // eisheet's version
  std::string date;     // the day it was written, as the platform gives it
};

// A SPICE name from a design file's name: its stem with every run of characters other than
// ASCII letters, digits and underscores turned into one underscore; "EISHEET" when it has no
// letter or digit (or there is no file).
std::string subcircuitName(std::string_view designFile);

// The pins in order: P1 P2, then S1A S1B … for each secondary.
std::string pinList(const CircuitModel& model);

std::string netlist(const CircuitModel& model, const DesignSheet& sheet, const NetlistStamp& stamp);

// A number as the netlist writes it: ten significant digits, no trailing zeros.
std::string spiceNumber(double value);

}  // namespace eisheet
