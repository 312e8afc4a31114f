/*
 * Takes one Calculate from the input texts to the fit result. runCalculation reads the fields
 * first, then works out output power, core weight and bobbin before the turns, the windings and
 * the closing figures; each stage leaves its results in the shared Run for the later ones. A stage
 * stops the run by throwing CalcStop, which runCalculation catches and returns as the error.
 */
#include "core/calc/calculation.h"

#include "core/calc/core_weight.h"
#include "core/calc/engineering_constants.h"
#include "core/calc/run.h"
#include "core/sheet/winding_rows.h"

namespace eisheet {
namespace {

// Each field as text, in the order the run reads them; none is converted here.
void readInputs(Run& run) {
  const DesignSheet& s = run.sheet;
  auto& w = run.windings;
  for (int k = 1; k <= 4; ++k) {
    w[k].U.read(s, kWindingRows[k].voltage);
    w[k].I.read(s, kWindingRows[k].current);
  }
  w[0].U.read(s, Field::cboU1);
  for (int k = 0; k <= 4; ++k) w[k].strandsField.read(s, kWindingRows[k].strands);
  run.F1.read(s, Field::cboF1);
  run.H.read(s, Field::txtH);
  run.J2.read(s, Field::txtJ2);
  run.EI.read(s, Field::cboEI);
  run.Dmax.read(s, Field::txtd00);
  for (int k = 0; k <= 4; ++k) w[k].diameterField.read(s, kWindingRows[k].diameter);
  run.B.read(s, Field::txtB);
  run.W1.read(s, Field::txtW1);
  w[0].U.read(s, Field::cboU1);  // the second reading is the one used
}

void lookupCore(Run& run) {
  const Real size = run.EI.value();
  if (!lookupLamination(size.value(), run.userCores, run.lamination)) {
    Message what = message(MessageId::UnknownLamination, {run.EI.text()});
    what.field = "cboEI";
    throw CalcStop{calcError(ErrorKind::UnknownSize, std::move(what))};
  }
}

void lookupBobbinForRun(Run& run) {
  run.shape = run.sheet.bobbinShape();
  lookupBobbin(run.EI.value().value(), run.shape, run.userCores, run.bobbin);
  if (run.shape != BobbinShape::DoubleSection) return;
  bool previousNotANumber = false;
  // Asks again only after an answer that is not a number. The flag tells the platform that this is
  // a repeat, so one with a fixed answer can return nothing instead of looping; that ends the run
  // as cancelled.
  for (;;) {
    std::optional<std::string> answer = run.platform.askSection(kSectionPrompt, previousNotANumber);
    if (!answer) throw CalcStop{calcError(ErrorKind::Cancelled, message(MessageId::SectionCancelled))};
    double value = 0;
    switch (readNumber(*answer, value)) {
      case ReadStatus::Ok:
        // Only exactly 1 exchanges the sections; 0, 2 or 0.5 leave them as looked up.
        if (value == 1) {
          swapSections(run.bobbin);
          run.sectionsExchanged = true;
        }
        return;
      case ReadStatus::NotANumber:
        previousNotANumber = true;
        continue;
      case ReadStatus::OutOfRange:
        throw CalcStop{calcError(ErrorKind::Overflow, message(MessageId::AnswerBeyondRange, {*answer}))};
    }
  }
}

}  // namespace

std::optional<CalcError> runCalculation(Run& run) {
  DesignSheet& sheet = run.sheet;
  Platform& platform = run.platform;
  // No step of this run outlives it, whether it stops or not.
  struct StepScope {
    StepScope() { beginStep(nullptr); }
    ~StepScope() { beginStep(nullptr); }
  } scope;
  try {
    run.date = platform.longDate();
    run.writeText(Field::txtRO, run.date);
    // Done before anything can stop on an input, so a stopped run does not leave the previous fit
    // message standing.
    platform.clearDrawing();
    readInputs(run);
    run.F = run.F1.value();

    auto& w = run.windings;
    beginStep("output power P2");
    // U2 × I2 + U3 × I3 + U4 × I4 + U5 × I5, from left to right.
    Real load;
    for (int k = 1; k <= 4; ++k) {
      const Real term = w[k].U.value().times(w[k].I.value());
      load = k == 1 ? term : load + term;
    }
    // With 12 V at 2 A, 5 V at 1 A and the other rows at 0, load is 29 and P2 is 0.9 × 29 = 26.1.
    run.P2 = kOutputPowerShare * load;
    run.write(Field::txtP2, run.P2);

    // Cleared so that a stop during the look-up is not reported under the output power step.
    beginStep(nullptr);
    lookupCore(run);
    beginStep("core weight Gc");
    run.Gc = coreWeightOf<Real>(run.lamination, [&] { return run.H.value(); });
    run.write(Field::txtG11, run.Gc);

    beginStep(nullptr);
    lookupBobbinForRun(run);
    run.primaryMaterial = wireMaterial(sheet.primaryMaterial());
    computeTurns(run);
    computePrimary(run);
    computeSecondaries(run);
    run.fits = closeRun(run);
  } catch (CalcStop& stop) {
    return std::move(stop.error);
  }
  return std::nullopt;
}

}  // namespace eisheet
