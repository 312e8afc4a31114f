#pragma once
// The working values of one Calculate, created at its start and dropped at its end.

#include <array>
#include <bitset>
#include <optional>

#include "core/calc/numbers.h"
#include "core/calc/run_windings.h"
#include "core/calc/winding.h"
#include "core/sheet/design_sheet.h"
#include "core/sheet/platform.h"
#include "core/tables/bobbin.h"
#include "core/tables/lamination.h"
#include "core/tables/magnet_wire.h"
#include "core/tables/user_core.h"

namespace eisheet {

struct Run {
  Run(DesignSheet& s, Platform& p, UserCores u = {}) : sheet(s), platform(p), userCores(u) {}

  DesignSheet& sheet;
  Platform& platform;
  UserCores userCores;  // the designer's sizes, looked up after the built-in ones

  // Writes a computed value as its number text.
  void write(Field field, Real value) {
    char buffer[32];
    writeText(field, std::string_view(buffer, numberText(value.value(), buffer)));
  }
  void writeText(Field field, std::string_view text) {
    sheet.setText(field, text);
    written.set(static_cast<std::size_t>(field));
  }
  std::bitset<kFieldCount> written;  // the fields this run wrote

  std::string date;
  Input F1, H, J2, EI, Dmax, B, W1;
  Real F, P2, Gc;
  LaminationData lamination;
  BobbinShape shape = BobbinShape::Sleeve;
  BobbinData bobbin;
  bool sectionsExchanged = false;  // answer 1 to the section question
  WireLookup wire;

  bool turnsGiven = false;  // N1 from txtW1, B computed from it

  // windings[0] is the primary (printed index 1), windings[1..4] the secondaries (printed 2 to 5)
  std::array<Winding, 5> windings;
  Winding& primary() { return windings[0]; }

  WireMaterial primaryMaterial = kCopper;
  WireMaterial secondaryMaterial = kCopper;
  Input Pc, I0field;
  Real I0;  // no-load current (mA), scaled by 0.8
  Real I1;  // primary current (A)

  Real Pm;                          // copper loss (W), as txtPm shows it
  bool hasLoss = false;             // the closing step computed Pm
  Real kT;                          // temperature factor of the resistances
  bool fits = false;                // the closing step drew "能绕下"
  std::array<Real, 4> regulation;   // U2%, U3%, U4%, U5%
  std::array<Real, 4> loadVoltage;  // U22, U33, U44, U55
  std::array<bool, 4> hasLoadVoltage{};
  std::optional<RunWindings> wound;  // set once the fill factors are computed
};

void computeTurns(Run& run);        // flux density and turns
void computePrimary(Run& run);      // the primary's wire, R1 and G1
void computeSecondaries(Run& run);  // the secondaries' wire, R and G
bool closeRun(Run& run);            // losses, fill factors, fit message, regulation; true when they fit

}  // namespace eisheet
