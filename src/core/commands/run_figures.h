#pragma once
// What one Calculate worked out beyond the fields it wrote: the working values a judgement of the
// design needs (the output power, the losses, every regulation, the core's outline).

#include <bitset>
#include <optional>
#include <vector>

#include "core/calc/run_windings.h"
#include "core/sheet/design_sheet.h"
#include "core/tables/bobbin.h"
#include "core/tables/lamination.h"

namespace eisheet {

struct RunFigures {
  bool hasLoss = false;  // the run computed the copper loss; P2, Pc, Pm mean something
  double P2 = 0;         // W
  double Pc = 0;         // W, the iron loss the run read from txtPc
  double Pm = 0;         // W, as txtPm shows it
  bool fits = false;     // the run drew "能绕下"
  // U2% … U5% and U22 … U55 of the secondaries the run regulated, in that order.
  std::vector<double> regulation;
  std::vector<double> loadVoltage;
  double stack = 0;  // mm, H
  LaminationData lamination;
  BobbinData bobbin;
  // The windings as the fill factors took them; nothing when the run stopped before them.
  std::optional<RunWindings> wound;
  std::bitset<kFieldCount> written;  // the fields the run wrote, as far as it got
  bool wrote(Field field) const { return written.test(static_cast<std::size_t>(field)); }
};

}  // namespace eisheet
