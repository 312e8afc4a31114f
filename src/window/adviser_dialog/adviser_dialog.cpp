/*
 * Shows the cores swept for a copy of the sheet as a verdict, a table and charts, and reports the
 * one applied through a signal instead of changing the sheet. The constructor builds and connects
 * the widgets, then starts the sweep, whose finished signal brings the rows to showRows(); another
 * no-load source starts a sweep again, while a limit calls rankAgain(). The table shows
 * sortModel_, a proxy over model_, so a selected row is mapped back before model_ is asked about
 * it. ready_ tells the verdict and the selection handler whether there are results to go by.
 */
#include "window/adviser_dialog/adviser_dialog.h"

#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "window/file_dialog/sheet_file_dialog.h"
#include "core/adviser/limit_relief.h"
#include "window/adviser_dialog/adviser_charts.h"
#include "window/adviser_dialog/adviser_csv.h"
#include "window/adviser_dialog/adviser_model.h"
#include "window/screen_fit/screen_fit.h"
#include "core/calc/numbers.h"
#include "window/sheet_checks/adviser_limits_settings.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

const QString kWarningColour = QStringLiteral("#c00000");
constexpr int kProgressTickMs = 50;

QString number(double value) { return qs(numberText(value)); }

QDoubleSpinBox* limitBox(const char* name, double most) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setDecimals(1);
  // The lowest limit is 0.1, not 0: the charts derive their value axes as multiples of a limit,
  // and 0 could leave such an axis without any height.
  box->setRange(0.1, most);
  box->setSingleStep(1);
  box->setKeyboardTracking(false);  // ranked again once a value is typed, not at every key
  return box;
}

}  // namespace

AdviserDialog::AdviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer,
                             QWidget* parent, std::vector<UserCore> userCores, std::vector<SteelGrade> userSteels)
    : QDialog(parent),
      sheet_(sheet),
      sectionAnswer_(std::move(sectionAnswer)),
      userCores_(std::move(userCores)),
      ownPc_(qs(sheet.text(Field::txtPc))),
      ownI7_(qs(sheet.text(Field::txtI7))),
      sourceLabel_(new QLabel),
      source_(new QComboBox),
      progress_(new QProgressBar),
      cancel_(new QPushButton),
      model_(new AdviserModel(this)),
      sortModel_(new AdviserSortModel(this)),
      table_(new QTableView),
      charts_(new AdviserCharts),
      splitter_(new QSplitter),
      regulationLabel_(new QLabel),
      maxRegulation_(limitBox("maxRegulation", 1000)),
      riseLabel_(new QLabel),
      maxRise_(limitBox("maxRise", 1000)),
      fitsOnly_(new QCheckBox),
      verdict_(new QLabel),
      status_(new QLabel) {
  setObjectName(QStringLiteral("coreAdviser"));

  sortModel_->setSourceModel(model_);
  table_->setObjectName(QStringLiteral("candidates"));
  table_->setModel(sortModel_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setMinimumSize(160, 60);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the adviser's order first
  // Enabling sorting sorts at once by the header's indicator, so the -1 has to be set before;
  // otherwise the table would start sorted by a column.
  table_->setSortingEnabled(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  connect(table_, &QTableView::doubleClicked, this, [this] { applySelected(); });
  // setModel() gives the view a new selection model, so this connection must follow it and would
  // not carry over to another setModel().
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Only a selection made once results are in, and not by the dialog itself, counts as the
    // user's. Without the second test the dialog's own selection would be kept as if chosen when
    // the limits change.
    if (ready_ && !selectingForTheUser_) userChose_ = true;
    updateStatus();
  });

  const AdviserLimits limits = storedAdviserLimits();
  // The remembered limits go in before valueChanged is connected, so that filling the boxes does
  // not rank rows that are not there yet.
  maxRegulation_->setValue(limits.maxRegulation);
  maxRise_->setValue(limits.maxRise);
  regulationLabel_->setBuddy(maxRegulation_);
  riseLabel_->setBuddy(maxRise_);
  for (QDoubleSpinBox* box : {maxRegulation_, maxRise_})
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { rankAgain(); });
  fitsOnly_->setObjectName(QStringLiteral("fitsOnly"));
  connect(fitsOnly_, &QCheckBox::toggled, sortModel_, &AdviserSortModel::setFitsOnly);

  for (const SteelGrade& grade : builtInSteelGrades()) steels_.push_back(grade);
  for (SteelGrade& grade : userSteels) steels_.push_back(std::move(grade));
  source_->setObjectName(QStringLiteral("noLoadSource"));
  source_->addItem(QString());  // scaled, today's way
  // Item 0 is the scaled source, so item i stands for steels_[i - 1]. The grade's name is kept as
  // the item's data, from which translate() makes the text in each language.
  for (const SteelGrade& grade : steels_) source_->addItem(QString(), qs(grade.name));
  sourceLabel_->setBuddy(source_);
  // Connected after the items are in: the first addItem() moves the current index from -1 to 0,
  // which would start a sweep in the middle of the constructor.
  connect(source_, &QComboBox::currentIndexChanged, this, [this] { startSweep(); });
  progress_->setObjectName(QStringLiteral("sweepProgress"));
  progress_->hide();
  cancel_->setObjectName(QStringLiteral("cancelSweep"));
  cancel_->hide();
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelSweep(); });
  progressTimer_.setInterval(kProgressTickMs);
  connect(&progressTimer_, &QTimer::timeout, this, [this] { showProgress(); });
  connect(&sweep_, &AdviserSweep::finished, this, [this](const SweptCandidates& swept) { showRows(swept); });

  auto* sourceRow = new QHBoxLayout;
  sourceRow->addWidget(sourceLabel_);
  sourceRow->addWidget(source_);
  sourceRow->addSpacing(12);
  sourceRow->addWidget(progress_, 1);
  sourceRow->addWidget(cancel_);
  sourceRow->addStretch(0);

  auto* limitsRow = new QHBoxLayout;
  limitsRow->addWidget(regulationLabel_);
  limitsRow->addWidget(maxRegulation_);
  limitsRow->addSpacing(12);
  limitsRow->addWidget(riseLabel_);
  limitsRow->addWidget(maxRise_);
  limitsRow->addSpacing(12);
  limitsRow->addWidget(fitsOnly_);
  limitsRow->addStretch(1);

  verdict_->setObjectName(QStringLiteral("verdict"));
  verdict_->setWordWrap(true);
  verdict_->setTextFormat(Qt::RichText);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);

  charts_->setMinimumSize(120, 100);  // the charts squeeze on a small screen, the table scrolls
  splitter_->setObjectName(QStringLiteral("tableAndCharts"));
  splitter_->addWidget(table_);
  splitter_->addWidget(charts_);
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 2);

  auto* buttons = new QDialogButtonBox;
  export_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  export_->setObjectName(QStringLiteral("exportCsv"));
  apply_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  apply_->setObjectName(QStringLiteral("apply"));
  close_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  close_->setObjectName(QStringLiteral("close"));
  export_->setEnabled(false);
  apply_->setEnabled(false);
  connect(export_, &QPushButton::clicked, this, [this] { chooseCsvFile(); });
  // The button box's accepted signal is left unconnected: applySelected() calls accept() itself
  // once it has read the selected row.
  connect(apply_, &QPushButton::clicked, this, [this] { applySelected(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The widgets were made without a parent; through the layouts they become children of the
  // dialog, which deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(limitsRow);
  layout->addLayout(sourceRow);
  layout->addWidget(verdict_);
  layout->addWidget(splitter_, 1);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  // Fills in the texts left empty above. It also runs updateVerdict() and updateStatus(), which
  // use the table's selection model and the apply button, so both must exist by now.
  translate();
  // As large as the screen allows, up to a size that shows the table and the charts side by side.
  fitToScreen(*this, QSize(1180, 680));
  // On a narrow screen the charts get half: their axes need the room more than the table.
  const int tableShare = width() < 900 ? width() / 2 : width() * 3 / 5;
  // A width of 1180 gives the table 708 and the charts 472; a width of 800 gives each 400.
  splitter_->setSizes({tableShare, width() - tableShare});

  // Comes last, when the widgets that show the sweep and its results are built and connected.
  startSweep();
}

AdviserDialog::~AdviserDialog() = default;

void AdviserDialog::updateVerdict() {
  // Before the results are in, the model's rows say nothing about this sweep, so only the number
  // of cores to be computed is told.
  if (!ready_) {
    verdict_->setText(tr("正在计算 %1 个铁心…").arg(coreCandidates(userCores_).size()));
    return;
  }
  // Goes in front of either verdict below, since a cancelled sweep ranks only the cores it
  // reached.
  const QString cancelled = cancelled_ ? tr("已取消：只算了 %1 / %2 个铁心。").arg(sweptCount_).arg(candidateCount_) + QLatin1Char(' ')
                                       : QString();
  if (model_->bestRow() >= 0) {
    const CandidateRow& best = model_->row(model_->bestRow());
    int meeting = 0;
    for (int i = 0; i < model_->rowCount(); ++i) meeting += model_->meets(i);
    const auto worst = worstRegulation(best.judgement);
    // The label shows rich text and a core's size can be the designer's own, so the sentence is
    // escaped as a whole, after its parts are in. A missing regulation or rise shows as a dash.
    verdict_->setText(tr("★ 最佳：EI-%1 × %2 mm，总重 %3 g，最大调整率 %4 %，温升约 %5 K（%6 个铁心满足限值）")
                          .arg(qs(best.candidate.size), qs(best.candidate.stack), number(best.total),
                               worst ? number(*worst) : QStringLiteral("–"),
                               best.judgement.rise ? number(*best.judgement.rise) : QStringLiteral("–"))
                          .arg(meeting)
                          .prepend(cancelled)
                          .toHtmlEscaped());
    return;
  }
  // The cases run from no way out to the smallest change. When nothing fits, no limit helps; when
  // either limit alone would do, both ways are offered; raising the two together is suggested only
  // when neither is enough alone. With a relief of 12 for the regulation and none for the rise,
  // the text asks for 12 % and does not mention the rise.
  const LimitRelief relief = limitRelief(model_->rows(), model_->limits());
  QString text;
  if (relief.nothingFits) {
    text = tr("没有能绕下的铁心：放宽限值也无济于事。");
  } else if (relief.regulation && relief.rise) {
    text = tr("没有铁心满足限值：把调整率上限放宽到 %1 %，或把温升上限放宽到 %2 K。")
               .arg(number(*relief.regulation), number(*relief.rise));
  } else if (relief.regulation) {
    text = tr("没有铁心满足限值：把调整率上限放宽到 %1 %。").arg(number(*relief.regulation));
  } else if (relief.rise) {
    text = tr("没有铁心满足限值：把温升上限放宽到 %1 K。").arg(number(*relief.rise));
  } else if (relief.both) {
    text = tr("没有铁心满足限值：把调整率上限放宽到 %1 %，同时把温升上限放宽到 %2 K。")
               .arg(number(relief.both->maxRegulation), number(relief.both->maxRise));
  }
  // Only the words are escaped; the span around them has to stay markup to give the colour.
  verdict_->setText(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kWarningColour, (cancelled + text).toHtmlEscaped()));
}

// What 应用 writes into the sheet for the selected candidate.
void AdviserDialog::updateStatus() {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  // Set before the early return, so that the button is disabled again when a selection goes away.
  apply_->setEnabled(!selected.isEmpty());
  if (selected.isEmpty()) {
    status_->clear();
    return;
  }
  // The selection holds the proxy's indexes. Without mapToSource() a sorted or filtered table
  // would describe another core than the one selected.
  const CandidateRow& row = model_->row(sortModel_->mapToSource(selected.front()).row());
  const QString core = tr("应用写入 EI-%1 × %2 mm").arg(qs(row.candidate.size), qs(row.candidate.stack));
  if (model_->fromSteel()) {
    const SteelDesign& design = model_->design(sortModel_->mapToSource(selected.front()).row());
    status_->setText(tr("%1，B %2 T，J %3 A/mm²，温升 %4 K；铁损 %5 W 与空载电流 %6 mA 按钢号 %7 估算。")
                         .arg(core, number(design.B), design.J ? number(*design.J) : QStringLiteral("–"),
                              design.txtT.empty() ? QStringLiteral("–") : qs(design.txtT), qs(row.txtPc), qs(row.txtI7),
                              qs(design.steel)));
    return;
  }
  // A scaled row is told with the sheet's own two values beside the new ones; a row that is not
  // scaled carries them over unchanged, and the text says so.
  if (row.scaled) {
    status_->setText(tr("%1；铁损 %2 W 与空载电流 %3 mA 由本铁心的 %4 W、%5 mA 按铁心重量之比折算。")
                         .arg(core, qs(row.txtPc), qs(row.txtI7), ownPc_, ownI7_));
  } else {
    status_->setText(tr("%1；铁损 %2 W 与空载电流 %3 mA 照原值，未折算（本铁心的规格、叠厚或实测值不能折算）。")
                         .arg(core, qs(row.txtPc), qs(row.txtI7)));
  }
}

void AdviserDialog::translate() {
  setWindowTitle(tr("选铁心"));
  sourceLabel_->setText(tr("空载值(&N)："));
  source_->setItemText(0, tr("按比例换算"));
  // Starts at 1, as item 0 has no grade in its data and got its own text above.
  for (int i = 1; i < source_->count(); ++i) source_->setItemText(i, tr("按钢号 %1").arg(source_->itemData(i).toString()));
  source_->setToolTip(tr("铁损与空载电流：由本铁心的实测值按铁心重量之比换算，或按钢号为每个铁心估算（同时选磁通密度与线径）"));
  cancel_->setText(tr("取消"));
  regulationLabel_->setText(tr("调整率上限(&R)"));
  riseLabel_->setText(tr("温升上限(&T)"));
  maxRegulation_->setSuffix(QStringLiteral(" %"));
  maxRise_->setSuffix(QStringLiteral(" K"));
  const QString estimate = tr("温升是自然冷却、静止空气中的估算");
  maxRegulation_->setToolTip(tr("每个次级的电压调整率不超过此值"));
  maxRise_->setToolTip(estimate);
  fitsOnly_->setText(tr("只显示能绕下的"));
  export_->setText(tr("导出 CSV…"));
  apply_->setText(tr("应用"));
  close_->setText(tr("关闭"));
  charts_->translate();
  // These two build their sentences from translated parts and numbers, so they are made anew
  // instead of being kept in the old language.
  updateVerdict();
  updateStatus();
}

void AdviserDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    translate();
    model_->retranslate();
    if (ready_) table_->resizeColumnsToContents();  // the headers' new texts
  }
  // The base class gets the event in every case, as this override handles only the change of
  // language.
  QDialog::changeEvent(event);
}

void AdviserDialog::applySelected() {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  // A double click and the button both lead here, as can a caller from outside, so an empty
  // selection has to end quietly.
  if (selected.isEmpty()) return;
  const CandidateRow& row = model_->row(sortModel_->mapToSource(selected.front()).row());
  // The choice takes the texts out of the row before accept() and the signal, so nothing after
  // them reads the reference into the model.
  CandidateChoice choice{qs(row.candidate.size), qs(row.candidate.stack), qs(row.txtPc), qs(row.txtI7)};
  // Only a steel design sets these three; for scaled values they stay as CandidateChoice starts
  // them.
  if (model_->fromSteel()) {
    const SteelDesign& design = model_->design(sortModel_->mapToSource(selected.front()).row());
    choice.txtB = number(design.B);
    // A design without a J is handed on as 0, where the status line shows a dash.
    choice.txtJ = design.J ? number(*design.J) : QStringLiteral("0");
    choice.txtT = qs(design.txtT);
  }
  // The dialog is closed before the receivers of candidateChosen run, so whatever they open does
  // not appear over it.
  accept();
  emit candidateChosen(choice);
}

bool AdviserDialog::exportCsv(const QString& file, QString& why) const {
  return writeAdviserCsv(*sortModel_, file, why);
}

void AdviserDialog::chooseCsvFile() {
  QFileDialog dialog(this, tr("导出 CSV"));
  useSheetLanguage(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(tr("CSV 文件 (*.csv)"));
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(QStringLiteral("eisheet-candidates.csv"));
  // Leaving the file dialog without a choice ends here, with no message and no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString why;
  // The reason is filled in only when writing fails, so it is read only below this line.
  if (exportCsv(dialog.selectedFiles().front(), why)) return;
  QMessageBox box(QMessageBox::Warning, windowTitle(), tr("CSV 文件无法写入：%1").arg(why), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("errorMessage"));
  box.exec();
}

}  // namespace eisheet
