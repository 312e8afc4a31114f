#pragma once
// Conductor materials and the quantities of one winding.

#include <string_view>

#include "core/calc/numbers.h"
#include "core/sheet/design_sheet.h"

namespace eisheet {

struct WireMaterial {
  std::string_view name;
  double density;             // g/cm³
  double resistanceConstant;  // Ω for 1 m of 1 mm diameter (resistivity × 4/π)
};

inline constexpr WireMaterial kCopper{"copper", 8.9, 0.025};
inline constexpr WireMaterial kCopperCladAluminium{"copper-clad aluminium", 3.1, 0.0339848};
inline constexpr WireMaterial kAluminium{"aluminium", 2.5, 0.0363364};

inline constexpr const WireMaterial& wireMaterial(ConductorMaterial material) {
  switch (material) {
    case ConductorMaterial::CopperCladAluminium: return kCopperCladAluminium;
    case ConductorMaterial::Aluminium: return kAluminium;
    case ConductorMaterial::Copper: break;
  }
  return kCopper;
}

// A field's text as read at the start of a run, turned into a number at its first use, so
// that a text nothing computes with is never an error.
class Input {
 public:
  void read(const DesignSheet& sheet, Field field) {
    field_ = field;
    text_ = sheet.text(field);
    converted_ = false;
  }
  const std::string& text() const { return text_; }
  Field field() const { return field_; }
  // A value that the run computed replaces the text's number for the rest of the run.
  void set(Real value) {
    value_ = value;
    converted_ = true;
  }
  Real value() {
    if (!converted_) {
      value_ = numberOf(text_, fieldName(field_));
      converted_ = true;
    }
    return value_;
  }

 private:
  std::string text_;
  Real value_;
  Field field_ = Field::Count;
  bool converted_ = false;
};

// One winding: windings[0] is the primary, whose quantities carry the printed index 1 (N1, D1 …),
// windings[1..4] the secondaries, printed 2 to 5.
struct Winding {
  Input U;        // voltage (V)
  Input I;        // current (A); the primary's current is computed instead
  Real N;         // turns
  Input strandsField;
  Real strandsComputed;
  bool strandsWereComputed = false;
  Input diameterField;   // the diameter field as read; its text when the diameter was given
  Real D;                // bare diameter of one strand (mm)
  bool diameterGiven = false;
  Real Do;               // overall diameter of one strand (mm)
  Real MLT;              // mean length of one turn (cm)
  Real L;                // length term, one unit being 10 m of strand
  Real Wkm;              // weight of 1 km of one strand (g/km)
  Real R;                // resistance (Ω)
  Real G;                // wire weight (g)
  bool computed = false;  // a skipped secondary has no R, G or overall diameter

  Real strands() { return strandsWereComputed ? strandsComputed : strandsField.value(); }
};

}  // namespace eisheet
