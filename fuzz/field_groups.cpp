/*
 * Holds the tables that say how a Calculate treats each field of the sheet, and hands them to the
 * checks as spans. Four groups split the sheet: pure inputs, notes, rewritten inputs and results,
 * the last being the union of four lists. Two further tables tie inputs to results by the order of
 * a run. The spans view constant arrays, so they stay valid for the whole program.
 */
#include "field_groups.h"

#include <algorithm>

namespace eisheet::fuzz {
namespace {

using F = Field;

constexpr F kPureInputs[] = {F::cboEI, F::txtH,   F::cboF1,  F::txtd00, F::txtPc,  F::txtI7, F::txtT,
                             F::cboU1, F::cboU02, F::cboU03, F::cboU04, F::cboU05, F::txtI2, F::txtI3,
                             F::txtI4, F::txtI5};
constexpr F kNotes[] = {F::Text3, F::Text4, F::Text22, F::Text5, F::Text8, F::Text9, F::Text10, F::Text11};
constexpr F kRewritten[] = {F::txtB,   F::txtW1,  F::txtNpp, F::txtJ1,  F::txtd10, F::txtNaa, F::txtNbb,
                            F::txtNcc, F::txtNdd, F::txtd20, F::txtd30, F::txtd40, F::txtd50, F::txtJ2};
constexpr F kMainChain[] = {F::txtRO, F::txtP2, F::txtG11, F::TextN1, F::txtR1,  F::txtG1,  F::txtR2,
                            F::txtG2, F::txtPm, F::txtI1,  F::TextN2, F::TexTN3, F::TextN4, F::TextN5};
constexpr F kLaterSecondaries[] = {F::txtR3, F::txtG3, F::txtR4, F::txtG4, F::txtR5, F::txtG5};
constexpr F kFactors[] = {F::TextK1, F::TextK2};
constexpr F kVoltages[] = {F::txtU22, F::txtU02, F::txtU21, F::txtU33, F::txtU03,
                           F::txtU44, F::txtU04, F::txtU55, F::txtU05};
// Each of these is also in kRewritten, so this list stays out of the count that proves the groups
// cover the sheet.
constexpr F kClearedByClear[] = {F::txtd10, F::txtd20, F::txtd30, F::txtd40, F::txtd50, F::txtJ1, F::txtJ2, F::txtW1};

// Each row reads input, last result known to come earlier, first result known to come later. With
// cboEI, a run stopped at its first use has written txtP2 but not yet txtG11. The two results need
// not be neighbours: txtd00 leaves four of the main chain between TextN1 and txtPm.
constexpr FirstUse kFirstUses[] = {
    {F::cboU02, F::txtRO, F::txtP2},   {F::txtI2, F::txtRO, F::txtP2},   {F::cboU03, F::txtRO, F::txtP2},
    {F::txtI3, F::txtRO, F::txtP2},    {F::cboU04, F::txtRO, F::txtP2},  {F::txtI4, F::txtRO, F::txtP2},
    {F::cboU05, F::txtRO, F::txtP2},   {F::txtI5, F::txtRO, F::txtP2},   {F::cboF1, F::txtRO, F::txtP2},
    {F::cboEI, F::txtP2, F::txtG11},   {F::txtH, F::txtP2, F::txtG11},   {F::cboU1, F::txtG11, F::TextN1},
    {F::txtB, F::txtG11, F::TextN1},   {F::txtW1, F::txtG11, F::TextN1}, {F::txtI7, F::TextN1, F::txtR1},
    {F::txtPc, F::TextN1, F::txtR1},   {F::txtd10, F::TextN1, F::txtR1}, {F::txtJ1, F::TextN1, F::txtR1},
    {F::txtNpp, F::TextN1, F::txtR1},  {F::txtd00, F::TextN1, F::txtPm}, {F::txtJ2, F::txtG1, F::txtR2},
    {F::txtd20, F::txtG1, F::txtR2},   {F::txtNaa, F::txtG1, F::txtR2},  {F::txtd30, F::txtG2, F::txtR3},
    {F::txtd40, F::txtG3, F::txtR4},   {F::txtd50, F::txtG4, F::txtR5},
    // a skipped secondary's strand count still enters the fill factor
    {F::txtNbb, F::txtG2, F::TextK1},  {F::txtNcc, F::txtG2, F::TextK1}, {F::txtNdd, F::txtG2, F::TextK1},
    {F::txtT, F::TextN5, F::TextK1},
};

// Has one row for each field of kRewritten. The implication runs one way: txtG1 may be written
// while txtJ2 keeps its text, but a changed txtJ2 means txtG1 was written.
constexpr std::pair<F, F> kRewrittenAfter[] = {
    {F::txtB, F::txtG11},  {F::txtW1, F::TextN1}, {F::txtNpp, F::TextN1}, {F::txtJ1, F::TextN1},
    {F::txtd10, F::txtR1}, {F::txtNaa, F::txtG1}, {F::txtJ2, F::txtG1},   {F::txtd20, F::txtR2},
    {F::txtNbb, F::txtG2}, {F::txtd30, F::txtR3}, {F::txtNcc, F::txtG3},  {F::txtd40, F::txtR4},
    {F::txtNdd, F::txtG4}, {F::txtd50, F::txtR5},
};

}  // namespace

std::span<const Field> pureInputs() { return kPureInputs; }
std::span<const Field> notes() { return kNotes; }
std::span<const Field> rewritten() { return kRewritten; }
std::span<const Field> mainChain() { return kMainChain; }
std::span<const Field> laterSecondaries() { return kLaterSecondaries; }
std::span<const Field> voltages() { return kVoltages; }
std::span<const Field> clearedByClear() { return kClearedByClear; }
std::span<const FirstUse> firstUses() { return kFirstUses; }
std::span<const std::pair<Field, Field>> rewrittenAfter() { return kRewrittenAfter; }

bool contains(std::span<const Field> group, Field field) {
  return std::find(group.begin(), group.end(), field) != group.end();
}

bool isResult(Field f) {
  return contains(kMainChain, f) || contains(kLaterSecondaries, f) || contains(kFactors, f) || contains(kVoltages, f);
}

bool fieldGroupsCoverTheSheet() {
  for (const FieldInfo& info : allFields()) {
    const F f = info.field;
    // Adds the memberships as 0 or 1, so a field in no group gives 0, one in two groups gives 2,
    // and both fail. A field added to the sheet must therefore be put in a group here. The result
    // lists count as one group together.
    const int groups = contains(kPureInputs, f) + contains(kNotes, f) + contains(kRewritten, f) + isResult(f);
    if (groups != 1) return false;
  }
  return true;
}

}  // namespace eisheet::fuzz
