#pragma once
// Page 1 of the sheet's document: the sheet as vectors and text and, below it, the judgement of
// its run as the line beside the window's menus gives it (the worst regulation, the estimated
// rise, the efficiency, a load voltage below zero, each limit missed in red), with the limits
// it was judged by.

#include <QList>
#include <QString>
#include <optional>

#include "core/adviser/core_judgement.h"
#include "core/commands/run_figures.h"
#include "window/paper/paged_document.h"

namespace eisheet {

class Form1;

struct JudgementPart {
  QString text;
  bool missed = false;  // a limit missed: drawn in the warning colour
};

struct PaperJudgement {
  QList<JudgementPart> parts;
  QString limits;  // what the parts were judged by
};

// The judgement of a run by `limits`; nothing for a run that did not reach the copper loss.
std::optional<PaperJudgement> paperJudgement(const RunFigures& figures, const AdviserLimits& limits);

// The room the judgement takes below the sheet, in points.
inline constexpr double kJudgementBandPoints = 36;

// The sheet as large as the page allows above the judgement (the whole printable area without
// one), centred across.
PagePainter sheetPage(Form1& sheet, std::optional<PaperJudgement> judgement);

}  // namespace eisheet
