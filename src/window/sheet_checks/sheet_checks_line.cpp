/*
 * Turns the figures of a run into one line of rich text, with missed limits coloured and a link
 * that emits adviserRequested. judge() keeps the figures, and showJudgement() builds the text from
 * them and the stored limits, so a change of language can rebuild it without another run. Each
 * change of the text ends in relayout(), as the line's width changes with it.
 */
#include "window/sheet_checks/sheet_checks_line.h"

#include <QEvent>
#include <QMenuBar>

#include "core/calc/numbers.h"
#include "core/steel/sheet_estimate.h"
#include "window/sheet_checks/adviser_limits_settings.h"

namespace eisheet {
namespace {

const QString kWarningColour = QStringLiteral("#c00000");

QString number(double value) { return QString::fromStdString(numberText(value)); }

QString warned(const QString& text, bool missed) {
  // The label shows rich text, so a < in a translation would otherwise be read as markup.
  const QString escaped = text.toHtmlEscaped();
  return missed ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kWarningColour, escaped) : escaped;
}

}  // namespace

SheetChecksLine::SheetChecksLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("sheetChecks"));
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setContentsMargins(6, 0, 6, 0);
  connect(this, &QLabel::linkActivated, this, [this] { emit adviserRequested(); });
}

void SheetChecksLine::judge(const DesignSheet& sheet, const RunFigures& figures, const std::optional<CalcError>& error) {
  if (error || !figures.hasLoss) {
    clearJudgement();
    return;
  }
  figures_ = figures;
  missingIronLoss_ = missingIronLoss(sheet, figures);
  showJudgement();
}

void SheetChecksLine::clearJudgement() {
  figures_.reset();
  // With the figures gone, a later change of language leaves the line empty.
  missingIronLoss_.reset();
  clear();
  setToolTip({});
  relayout();
}

// A menu bar lays out its corner widget only when it is set: again for the new width.
void SheetChecksLine::relayout() {
  if (auto* bar = qobject_cast<QMenuBar*>(parentWidget()); bar && bar->cornerWidget(Qt::TopRightCorner) == this)
    bar->setCornerWidget(this, Qt::TopRightCorner);
}

void SheetChecksLine::showJudgement() {
  if (!figures_) return;
  // Read afresh each time, so changed limits count from the next judgement on.
  const AdviserLimits limits = storedAdviserLimits();
  const Judgement judged = judgeRun(*figures_);
  QStringList parts;
  if (const auto worst = worstRegulation(judged))
    parts << warned(tr("调整率 %1 %").arg(number(*worst)), *worst > limits.maxRegulation);
  if (judged.rise) parts << warned(tr("温升约 %1 K").arg(number(*judged.rise)), *judged.rise > limits.maxRise);
  if (judged.efficiency) parts << tr("效率 %1 %").arg(number(*judged.efficiency)).toHtmlEscaped();
  if (judged.negativeLoadVoltage) parts << warned(tr("负载电压低于零"), true);
  if (missingIronLoss_)
    parts << warned(tr("铁损为 0 W；按 %1 约 %2 W")
                        .arg(QString::fromUtf8(kDefaultSteelGrade.data(), static_cast<qsizetype>(kDefaultSteelGrade.size())))
                        .arg(*missingIronLoss_, 0, 'f', 2),
                    true);
  parts << QStringLiteral("<a href=\"adviser\">%1</a>").arg(tr("选铁心…").toHtmlEscaped());
  setText(parts.join(QStringLiteral(" &middot; ")));
  setToolTip(tr("按选铁心的限值判断：调整率 ≤ %1 %，温升 ≤ %2 K；温升是自然冷却、静止空气中的估算")
                 .arg(number(limits.maxRegulation), number(limits.maxRise)));
  relayout();
}

void SheetChecksLine::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) showJudgement();
  QLabel::changeEvent(event);
}

}  // namespace eisheet
