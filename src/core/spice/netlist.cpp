/*
 * Builds one SPICE text from a worked circuit model and the sheet behind it. The comment header
 * quotes sheet fields as text and adds a few model numbers, while the element lines use the
 * model's numbers alone. Winding 0 is the primary and later indices are the secondaries; that
 * index picks pins, sheet fields and labels alike. Element and inner node names come from the
 * winding's name, so the coupling lines can refer to inductors written before them.
 */
#include "core/spice/netlist.h"

#include <charconv>
#include <filesystem>

namespace eisheet {
namespace {

// Secondary i of the model reads entry i - 1 of these four arrays, so they must keep the same
// order, and a model may hold at most four secondaries.
constexpr Field kVoltages[4] = {Field::cboU02, Field::cboU03, Field::cboU04, Field::cboU05};
constexpr Field kCurrents[4] = {Field::txtI2, Field::txtI3, Field::txtI4, Field::txtI5};
constexpr Field kLoadVoltages[4] = {Field::txtU22, Field::txtU33, Field::txtU44, Field::txtU55};
constexpr Field kResistances[4] = {Field::txtR2, Field::txtR3, Field::txtR4, Field::txtR5};

// A field's text in a comment line: one line, printable ASCII kept.
std::string commentText(std::string_view text) {
  std::string out;
  // A line break inside a field would end the comment and let the rest be read as a netlist line,
  // so control characters become spaces. The cast keeps bytes from 0x80 up from comparing as
  // negative where char is signed; they pass unchanged.
  for (char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
  return out;
}

std::string_view material(ConductorMaterial material) {
  switch (material) {
    case ConductorMaterial::CopperCladAluminium: return "copper-clad aluminium";
    case ConductorMaterial::Aluminium: return "aluminium";
    case ConductorMaterial::Copper: break;
  }
  return "copper";
}

std::string_view shape(BobbinShape shape) {
  switch (shape) {
    case BobbinShape::SingleSection: return "single section (opt8)";
    case BobbinShape::DoubleSection: return "two sections (opt9)";
    case BobbinShape::Sleeve: break;
  }
  return "sleeve (opt7)";
}

// The node between a winding's resistance and its inductance, and the winding's pins.
std::string inner(std::string_view winding) { return "N" + std::string(winding); }
// Index 0 gives P1 and P2, index 2 gives S2A and S2B.
std::string firstPin(std::size_t index) { return index == 0 ? "P1" : "S" + std::to_string(index) + "A"; }
std::string secondPin(std::size_t index) { return index == 0 ? "P2" : "S" + std::to_string(index) + "B"; }

}  // namespace

std::string spiceNumber(double value) {
  // Sign, ten digits, point and a three-digit exponent take 17 characters at most, so the buffer
  // suffices and the error code need not be read. to_chars ignores the locale: the decimal mark is
  // a point everywhere.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10).ptr;
  return std::string(buffer, end);
}

std::string subcircuitName(std::string_view designFile) {
  std::string name;
  bool any = false;
  // "My trafo (2).x" becomes "My_trafo_2_": the space and the bracket before the 2 share one
  // underscore. Underscores of the name itself are all kept, but do not count towards `any`.
  for (char c : std::filesystem::path(designFile).stem().string()) {
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    any |= alnum;
    if (alnum || c == '_') name += c;
    else if (name.empty() || name.back() != '_') name += '_';  // a run of others, one underscore
  }
  return any ? name : "EISHEET";
}

std::string pinList(const CircuitModel& model) {
  std::string pins;
  // The element lines take their outer nodes from the same two helpers, so the subcircuit's ports
  // and its elements cannot drift apart.
  for (std::size_t i = 0; i < model.windings.size(); ++i)
    pins += (i ? " " : "") + firstPin(i) + " " + secondPin(i);
  return pins;
}

std::string netlist(const CircuitModel& model, const DesignSheet& sheet, const NetlistStamp& stamp) {
  // Header texts from the sheet go through this filter, so a field cannot break out of its comment
  // line.
  const auto text = [&sheet](Field field) { return commentText(sheet.text(field)); };
  std::string out;
  out.reserve(2048);
  out += "* " + stamp.name + ": an EI transformer, written by eisheet " + stamp.version + " on " +
         commentText(stamp.date) + "\n";
  out += "* Core EI" + text(Field::cboEI) + ", stack " + text(Field::txtH) + " mm, B " + text(Field::txtB) +
         " T, " + text(Field::cboF1) + " Hz, bobbin " + std::string(shape(sheet.bobbinShape())) + "\n";
  out += "* Iron loss txtPc " + text(Field::txtPc) + " W, no-load current txtI7 " + text(Field::txtI7) +
         " mA, temperature rise txtT " + text(Field::txtT) + " K\n";
  out += "* P1: " + text(Field::cboU1) + " V, " + text(Field::TextN1) + " turns, " +
         std::string(material(sheet.primaryMaterial())) + ", R1 " + text(Field::txtR1) + " ohm, I1 " +
         text(Field::txtI1) + " A\n";
  for (std::size_t i = 1; i < model.windings.size(); ++i)
    out += "* S" + std::to_string(i) + ": " + text(kVoltages[i - 1]) + " V no load, " + text(kLoadVoltages[i - 1]) +
           " V at " + text(kCurrents[i - 1]) + " A, " + spiceNumber(model.windings[i].turns) + " turns, " +
           std::string(material(sheet.secondaryMaterial())) + ", R " + text(kResistances[i - 1]) +
           " ohm\n";
  out += "* Build-up: margin " + spiceNumber(model.settings.margin) + " mm, between layers " +
         spiceNumber(model.settings.layerInsulation) + " mm, between windings " +
         spiceNumber(model.settings.windingInsulation) + " mm\n";
  // The model holds the current in amperes; the factor 1000 gives the milliamperes of the text.
  out += "* Resistances at working temperature (x " + spiceNumber(model.temperatureFactor) +
         "); Lm from a magnetizing current of " + spiceNumber(model.magnetizingCurrent * 1000) + " mA\n";
  out += "* Pins: P1 P2 the primary, SkA SkB secondary k; P1 and each SkA in phase\n";
  out += ".subckt " + stamp.name + " " + pinList(model) + "\n";
  for (std::size_t i = 0; i < model.windings.size(); ++i) {
    const ModelWinding& w = model.windings[i];
    const std::string name(w.name), node = inner(w.name);
    // The resistance lies between the first pin and the inner node, in series with the inductance
    // that runs on to the second pin.
    out += "R" + name + " " + firstPin(i) + " " + node + " " + spiceNumber(w.resistance) + "\n";
    // SPICE puts an inductor's dot at its first node. Starting each L at the node on the first
    // pin's side is what makes P1 and every SkA in phase; swapping the nodes of one line would
    // reverse that winding.
    out += "L" + name + " " + node + " " + secondPin(i) + " " + spiceNumber(w.inductance) + "\n";
    // Rc lies across the primary inductance, behind the winding resistance, and is left out when
    // the model has none.
    if (i == 0 && model.Rc) out += "RC " + node + " " + secondPin(i) + " " + spiceNumber(*model.Rc) + "\n";
  }
  for (const ModelCoupling& k : model.couplings) {
    // Couplings hold indices into `windings`; windings named a and b give the line "Ka_b La Lb"
    // and the factor.
    const std::string a(model.windings[k.first].name), b(model.windings[k.second].name);
    out += "K" + a + "_" + b + " L" + a + " L" + b + " " + spiceNumber(k.k) + "\n";
  }
  out += ".ends " + stamp.name + "\n";
  return out;
}

}  // namespace eisheet
