/*
 * Runs the core adviser on a worker thread and shows its rows in a sortable table beside a chart
 * of those that fit. The constructor builds the widgets and starts the sweep; when it finishes,
 * showRows fills the model, draws the chart and selects the best row. The table sees the rows
 * through a sorting proxy, so row numbers have to be mapped between the view and the model.
 * Applying a row closes the dialog and emits its size and stack.
 */
#include "adviser_dialog/adviser_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "calc/numbers.h"
#include "adviser_dialog/adviser_model.h"
#include "screen_fit/screen_fit.h"

namespace eisheet {
namespace {

// Any status but Ok gives the fallback, so a result text that is empty or not a number still
// yields a value to plot.
double numberOr(const std::string& text, double fallback) {
  double value = 0;
  return readNumber(text, value) == ReadStatus::Ok ? value : fallback;
}

// The axis has no parent here; the chart takes ownership in addAxis.
QValueAxis* valueAxis() {
  auto* axis = new QValueAxis;
  axis->setLabelFormat(QStringLiteral("%g"));
  return axis;
}

}  // namespace

// The two models are children of the dialog. The table, check box and chart start without a parent
// and get their owners from the splitter, the layout and the chart view below.
AdviserDialog::AdviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer,
                             QWidget* parent, std::vector<UserCore> userCores)
    : QDialog(parent),
      model_(new AdviserModel(this)),
      sortModel_(new AdviserSortModel(this)),
      table_(new QTableView),
      fitsOnly_(new QCheckBox),
      chart_(new QChart) {
  setObjectName(QStringLiteral("coreAdviser"));

  sortModel_->setSourceModel(model_);
  table_->setObjectName(QStringLiteral("candidates"));
  // Setting the model gives the table a new selection model, so this has to come before the
  // connection to selectionModel() below.
  table_->setModel(sortModel_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Has to precede setSortingEnabled, which sorts at once by the indicated column; -1 indicates
  // none.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the adviser's order first
  table_->setSortingEnabled(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  connect(table_, &QTableView::doubleClicked, this, [this] { applySelected(); });
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { updateApplyButton(); });

  fitsOnly_->setObjectName(QStringLiteral("fitsOnly"));
  connect(fitsOnly_, &QCheckBox::toggled, sortModel_, &AdviserSortModel::setFitsOnly);

  auto* chartView = new QChartView(chart_);
  chartView->setObjectName(QStringLiteral("candidateChart"));
  chartView->setRenderHint(QPainter::Antialiasing);
  chartView->setMinimumWidth(380);

  auto* splitter = new QSplitter;
  splitter->addWidget(table_);
  splitter->addWidget(chartView);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);

  auto* buttons = new QDialogButtonBox;
  // The buttons are made without text; translate() names them here and again after a change of
  // language.
  apply_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  apply_->setObjectName(QStringLiteral("apply"));
  apply_->setEnabled(false);
  close_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  close_->setObjectName(QStringLiteral("close"));
  connect(apply_, &QPushButton::clicked, this, [this] { applySelected(); });
  // Only the reject role is wired to the dialog. Apply goes through applySelected, which calls
  // accept() itself once it has a row.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fitsOnly_);
  layout->addWidget(splitter, 1);
  layout->addWidget(buttons);
  translate();
  fitToScreen(*this, QSize(1180, 620));

  // The sweep takes a few milliseconds: a worker thread keeps the window answering, no progress.
  connect(&sweep_, &QFutureWatcher<std::vector<CandidateRow>>::finished, this, [this] { showRows(); });
  // The worker gets its own copies of the sheet, answer and cores, so the caller may change or
  // destroy its sheet meanwhile. The watcher's signal is connected first, so that a sweep that
  // ends quickly is not missed.
  sweep_.setFuture(QtConcurrent::run(
      [sheet, answer = std::move(sectionAnswer), cores = std::move(userCores)] { return adviseCore(sheet, answer, cores); }));
}

// A function started by QtConcurrent::run cannot be cancelled, so closing blocks until the sweep
// ends and no sweep outlives its dialog.
AdviserDialog::~AdviserDialog() { sweep_.waitForFinished(); }

// The order matters: the chart and the best row are both read from the model, so the rows go in
// first.
void AdviserDialog::showRows() {
  model_->setRows(sweep_.result());
  fillChart();
  // bestRow() counts in the model's order, while the table may already be sorted otherwise, hence
  // the mapping. The best row fits by definition, so the fits-only filter cannot hide it.
  if (model_->bestRow() >= 0) table_->selectRow(sortModel_->mapFromSource(model_->index(model_->bestRow(), 0)).row());
  table_->resizeColumnsToContents();
  // Set before the signal, so that a receiver asking ready() gets true.
  ready_ = true;
  emit candidatesReady();
}

void AdviserDialog::translate() {
  setWindowTitle(tr("选铁心"));
  fitsOnly_->setText(tr("只显示能绕下的"));
  chart_->setTitle(tr("能绕下的铁心 (candidates that fit)"));
  apply_->setText(tr("应用"));
  close_->setText(tr("关闭"));
  // The constructor calls translate() before the series and axes are made; fillChart calls it
  // again once they exist.
  if (weight_) {
    weight_->setName(tr("总重 total (g)"));
    regulation_->setName(tr("电压调整率 txtU21 (%)"));
    sizeAxis_->setTitleText(tr("铁心规格 size (mm)"));
    weightAxis_->setTitleText(tr("总重 (g)"));
    regulationAxis_->setTitleText(tr("电压调整率 (%)"));
  }
}

// Texts set by hand do not follow a new translator, so they are set again here. The base class
// still receives every event, this one included.
void AdviserDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    translate();
    model_->retranslate();
  }
  QDialog::changeEvent(event);
}

// Adds series and axes without removing earlier ones, so it counts on being called once, after the
// dialog's single sweep.
void AdviserDialog::fillChart() {
  auto* weight = new QScatterSeries;
  weight->setMarkerSize(8);
  auto* regulation = new QScatterSeries;
  regulation->setMarkerSize(8);
  regulation->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  // The results of a row stand in the order of kAdviceFields, so the field's position there is its
  // index in row.results. The field has to be in that list, as the search result is not tested.
  const auto u21 = static_cast<std::size_t>(
      std::find(kAdviceFields.begin(), kAdviceFields.end(), Field::txtU21) - kAdviceFields.begin());
  for (int i = 0; i < model_->rowCount(); ++i) {
    const CandidateRow& row = model_->row(i);
    if (!row.fits) continue;
    // A size that does not read as a number is plotted at 0.
    const double size = numberOr(row.candidate.size, 0);
    weight->append(size, row.total);
    regulation->append(size, numberOr(row.results[u21], 0));
  }
  // Series and axes must both belong to the chart before attachAxis can join them. Weight and
  // regulation share the size axis but have their own vertical axes, since grams and percent
  // differ in scale.
  chart_->addSeries(weight);
  chart_->addSeries(regulation);
  auto* sizeAxis = valueAxis();
  auto* weightAxis = valueAxis();
  auto* regulationAxis = valueAxis();
  chart_->addAxis(sizeAxis, Qt::AlignBottom);
  chart_->addAxis(weightAxis, Qt::AlignLeft);
  chart_->addAxis(regulationAxis, Qt::AlignRight);
  for (QScatterSeries* series : {weight, regulation}) series->attachAxis(sizeAxis);
  weight->attachAxis(weightAxis);
  regulation->attachAxis(regulationAxis);
  // The size axis is fixed, so a core larger than 140 lies outside the plot.
  sizeAxis->setRange(0, 140);
  for (QValueAxis* axis : {weightAxis, regulationAxis}) {
    // The minimum is set before rounding, so that the ticks start at zero: with five ticks, a
    // range of 0 to 1870 becomes 0 to 2000.
    axis->setMin(0);
    axis->applyNiceNumbers();
  }
  // The members are set before translate(), which names the series and axes through them.
  weight_ = weight;
  regulation_ = regulation;
  sizeAxis_ = sizeAxis;
  weightAxis_ = weightAxis;
  regulationAxis_ = regulationAxis;
  translate();
}

void AdviserDialog::updateApplyButton() { apply_->setEnabled(table_->selectionModel()->hasSelection()); }

// Reached from both the button and a double click. Without a selected row it does nothing and the
// dialog stays open.
void AdviserDialog::applySelected() {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  // The selection is in the proxy's rows, so it is mapped back before the model is asked; with a
  // sorted table the plain row number would name another candidate.
  const CandidateRow& row = model_->row(sortModel_->mapToSource(selected.front()).row());
  const QString size = QString::fromStdString(row.candidate.size);
  const QString stack = QString::fromStdString(row.candidate.stack);
  // The texts are copied out of the model's row first, and the dialog has closed by the time a
  // receiver handles the choice.
  accept();
  emit candidateChosen(size, stack);
}

}  // namespace eisheet
