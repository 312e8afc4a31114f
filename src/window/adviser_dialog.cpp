/*
 * Shows a sweep over candidate cores as a sortable table beside a scatter chart, and reports the
 * one the user applies. The constructor builds the widgets and then starts adviseCore on a worker
 * thread; when it finishes, showRows fills the model, the chart and the selection on the window's
 * thread. Rows pass from model_ through sortModel_ to the table, so a row number from the table
 * must be mapped back before it is used on model_. Applying closes the dialog and then emits the
 * size and stack.
 */
#include "window/adviser_dialog.h"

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
#include "window/adviser_model.h"

namespace eisheet {
namespace {

// Falls back for every read status other than Ok, so a text that is not a number still gives the
// chart a value to plot.
double numberOr(const std::string& text, double fallback) {
  double value = 0;
  return readNumber(text, value) == ReadStatus::Ok ? value : fallback;
}

QValueAxis* valueAxis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(QStringLiteral("%g"));
  return axis;
}

}  // namespace

AdviserDialog::AdviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer,
                             QWidget* parent)
    : QDialog(parent),
      model_(new AdviserModel(this)),
      sortModel_(new AdviserSortModel(this)),
      table_(new QTableView),
      fitsOnly_(new QCheckBox(QStringLiteral("只显示能绕下的"))),
      chart_(new QChart) {
  setObjectName(QStringLiteral("coreAdviser"));
  setWindowTitle(QStringLiteral("选铁心"));
  resize(1180, 620);

  sortModel_->setSourceModel(model_);
  table_->setObjectName(QStringLiteral("candidates"));
  table_->setModel(sortModel_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Enabling sorting sorts at once by the header's indicator; section -1 means no column, so the
  // rows keep the model's order until a header is clicked.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the adviser's order first
  table_->setSortingEnabled(true);
  table_->horizontalHeader()->setStretchLastSection(true);
  connect(table_, &QTableView::doubleClicked, this, [this] { applySelected(); });
  // The view gets its selection model from setModel, so this connection has to come after it.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { updateApplyButton(); });

  fitsOnly_->setObjectName(QStringLiteral("fitsOnly"));
  connect(fitsOnly_, &QCheckBox::toggled, sortModel_, &AdviserSortModel::setFitsOnly);

  chart_->setTitle(QStringLiteral("能绕下的铁心 (candidates that fit)"));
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
  apply_ = buttons->addButton(QStringLiteral("应用"), QDialogButtonBox::AcceptRole);
  apply_->setObjectName(QStringLiteral("apply"));
  apply_->setEnabled(false);
  buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("close"));
  // Nothing listens to the box's accepted signal: the click goes to applySelected, which calls
  // accept itself once it has a row.
  connect(apply_, &QPushButton::clicked, this, [this] { applySelected(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fitsOnly_);
  layout->addWidget(splitter, 1);
  layout->addWidget(buttons);

  // The sweep takes a few milliseconds: a worker thread keeps the window answering, no progress.
  connect(&sweep_, &QFutureWatcher<std::vector<CandidateRow>>::finished, this, [this] { showRows(); });
  // The watcher is connected before it gets the future, so even a sweep that ends at once is
  // reported. The lambda holds its own copies of the sheet and the answer, and touches nothing of
  // the dialog from the worker.
  sweep_.setFuture(QtConcurrent::run(
      [sheet, answer = std::move(sectionAnswer)] { return adviseCore(sheet, answer); }));
}

// Closing early blocks here until the sweep has ended, so no worker outlives the dialog.
AdviserDialog::~AdviserDialog() { sweep_.waitForFinished(); }

void AdviserDialog::showRows() {
  model_->setRows(sweep_.result());
  fillChart();
  // bestRow counts in model_, while the table counts sorted and filtered rows, hence the mapping;
  // a negative value means there is no best row and nothing gets selected.
  if (model_->bestRow() >= 0) table_->selectRow(sortModel_->mapFromSource(model_->index(model_->bestRow(), 0)).row());
  table_->resizeColumnsToContents();
  // Set before the signal, so that a receiver already finds the dialog ready.
  ready_ = true;
  emit candidatesReady();
}

// Reads model_ and not the filtered view, so the check box does not change the chart. It adds new
// series and axes without removing earlier ones, and so is meant to run once per dialog.
void AdviserDialog::fillChart() {
  auto* weight = new QScatterSeries;
  weight->setName(QStringLiteral("总重 total (g)"));
  weight->setMarkerSize(8);
  auto* regulation = new QScatterSeries;
  regulation->setName(QStringLiteral("电压调整率 txtU21 (%)"));
  regulation->setMarkerSize(8);
  regulation->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  // A row's results stand in the order of kAdviceFields: were txtU21 its third entry, u21 would be
  // 2 and results[2] its text. The field must stay in that list, or the index would lie past the
  // end.
  const auto u21 = static_cast<std::size_t>(
      std::find(kAdviceFields.begin(), kAdviceFields.end(), Field::txtU21) - kAdviceFields.begin());
  for (int i = 0; i < model_->rowCount(); ++i) {
    const CandidateRow& row = model_->row(i);
    if (!row.fits) continue;
    const double size = numberOr(row.candidate.size, 0);
    weight->append(size, row.total);
    regulation->append(size, numberOr(row.results[u21], 0));
  }
  // An axis can be attached only to a series of the same chart, so series and axes are all added
  // before the first attachAxis. The chart takes ownership of them.
  chart_->addSeries(weight);
  chart_->addSeries(regulation);
  auto* sizeAxis = valueAxis(QStringLiteral("铁心规格 size (mm)"));
  auto* weightAxis = valueAxis(QStringLiteral("总重 (g)"));
  auto* regulationAxis = valueAxis(QStringLiteral("电压调整率 (%)"));
  chart_->addAxis(sizeAxis, Qt::AlignBottom);
  chart_->addAxis(weightAxis, Qt::AlignLeft);
  chart_->addAxis(regulationAxis, Qt::AlignRight);
  // Both series share the size axis, but grams and percent need a vertical scale each, left and
  // right.
  for (QScatterSeries* series : {weight, regulation}) series->attachAxis(sizeAxis);
  weight->attachAxis(weightAxis);
  regulation->attachAxis(regulationAxis);
  sizeAxis->setRange(0, 140);
  // applyNiceNumbers rounds the range and its ticks, so the minimum of 0 has to be set before it.
  for (QValueAxis* axis : {weightAxis, regulationAxis}) {
    axis->setMin(0);
    axis->applyNiceNumbers();
  }
}

void AdviserDialog::updateApplyButton() { apply_->setEnabled(table_->selectionModel()->hasSelection()); }

// Serves both the double click and the button; without a selection the dialog stays open.
void AdviserDialog::applySelected() {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  const CandidateRow& row = model_->row(sortModel_->mapToSource(selected.front()).row());
  // Both texts are copied out of the row before the dialog closes; receivers are then called with
  // it already hidden.
  const QString size = QString::fromStdString(row.candidate.size);
  const QString stack = QString::fromStdString(row.candidate.stack);
  accept();
  emit candidateChosen(size, stack);
}

}  // namespace eisheet
