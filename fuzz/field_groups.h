#pragma once
// The sheet's fields grouped by how a Calculate treats them, and where the run first uses each
// input; the checks hold every run against these groups.

#include <span>
#include <utility>

#include "core/sheet/design_sheet.h"

namespace eisheet::fuzz {

std::span<const Field> pureInputs();        // read by the calculation, never written by it
std::span<const Field> notes();             // nothing reads or writes them
std::span<const Field> rewritten();         // read, and written back with the value used
std::span<const Field> mainChain();         // results written by every completed run, in order
std::span<const Field> laterSecondaries();  // results of secondaries 2 to 4, in order
std::span<const Field> voltages();          // results of the load voltages, in order
std::span<const Field> clearedByClear();    // set to "0" by Clear

bool contains(std::span<const Field> group, Field field);
// Written, never read: the main chain, the later secondaries, the fill factors, the voltages.
bool isResult(Field field);
// Each field is in exactly one of inputs, notes, rewritten and results.
bool fieldGroupsCoverTheSheet();

// Where the first use of an input as a number stands among the results: `after` is written
// before that use, `before` only after it.
struct FirstUse {
  Field field;
  Field after;
  Field before;
};
std::span<const FirstUse> firstUses();

// A rewritten input that changed implies that this result was written too.
std::span<const std::pair<Field, Field>> rewrittenAfter();

}  // namespace eisheet::fuzz
