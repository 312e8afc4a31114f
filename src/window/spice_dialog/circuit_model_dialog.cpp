/*
 * Shows the circuit model of the form's sheet in a dialog, or the reason why there is none.
 * refresh() asks windowModel() for the result and fills either the table and the netlist or the
 * problem line. It runs on the form's calculated signal, at the end of translate(), and whenever
 * showCircuitModel() brings the dialog up. The dialog stores no model between refreshes, so what
 * it shows is also what the copy button hands out.
 */
#include "window/spice_dialog/circuit_model_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "window/screen_fit/screen_fit.h"
#include "window/sheet_window/form1.h"
#include "window/spice_dialog/window_model.h"

namespace eisheet {
namespace {

// Six significant digits: 0.0123456789 with "H" gives "0.0123457 H".
QString value(double number, const char* unit) {
  return QString::number(number, 'g', 6) + QStringLiteral(" ") + QString::fromUtf8(unit);
}

}  // namespace

// The form is held by reference, so it must outlive the dialog.
CircuitModelDialog::CircuitModelDialog(Form1& form, std::function<QString()> designFile, QWidget* parent)
    : QDialog(parent), form_(form), designFile_(std::move(designFile)) {
  // showCircuitModel() finds the dialog by this name; the two strings must stay equal.
  setObjectName(QStringLiteral("circuitModel"));
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("problem"));
  problem_->setWordWrap(true);
  values_ = new QTableWidget(0, 2, this);
  values_->setObjectName(QStringLiteral("values"));
  values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  values_->verticalHeader()->hide();
  values_->horizontalHeader()->setStretchLastSection(true);
  netlist_ = new QPlainTextEdit(this);
  netlist_->setObjectName(QStringLiteral("netlist"));
  netlist_->setReadOnly(true);
  netlist_->setLineWrapMode(QPlainTextEdit::NoWrap);
  netlist_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  copy_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  copy_->setObjectName(QStringLiteral("copyNetlist"));
  // The text is read at the click, so the clipboard gets the netlist of the latest refresh.
  connect(copy_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(netlist()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(problem_);
  layout->addWidget(values_, 1);
  layout->addWidget(netlist_, 1);
  layout->addWidget(buttons);
  connect(&form_, &Form1::calculated, this, &CircuitModelDialog::refresh);
  // translate() ends in refresh(), which touches the label, table, netlist and copy button, so it
  // must come after they are made. It also fills the dialog for the first time.
  translate();
  fitToScreen(*this, QSize(fontMetrics().averageCharWidth() * 100, fontMetrics().lineSpacing() * 40));
}

QString CircuitModelDialog::netlist() const { return netlist_->toPlainText(); }

void CircuitModelDialog::refresh() {
  const ModelOrProblem made = windowModel(form_, form_.steelMagnetizingCurrent());
  // Emptied before the outcome is known, so that no row of an earlier model stays beside a problem
  // message.
  values_->setRowCount(0);
  const auto* model = std::get_if<CircuitModel>(&made);
  problem_->setVisible(!model);
  copy_->setEnabled(model);
  if (!model) {
    problem_->setText(problemMessage(std::get<ModelProblem>(made)));
    netlist_->clear();
    return;
  }
  const auto row = [this](const QString& name, const QString& text) {
    const int at = values_->rowCount();
    values_->insertRow(at);
    values_->setItem(at, 0, new QTableWidgetItem(name));
    values_->setItem(at, 1, new QTableWidgetItem(text));
  };
  row(tr("励磁电感 Lm（初级）"), value(model->Lm, "H"));
  row(tr("铁损电阻 Rc"), model->Rc ? value(*model->Rc, "Ω") : tr("无（铁损为 0）"));
  // The leakages start at the second winding: leakage[0] belongs to windings[1]. A name is read as
  // exactly two bytes.
  for (std::size_t s = 0; s < model->leakage.size(); ++s)
    row(tr("漏感 Lσ %1（折算到初级）").arg(QString::fromUtf8(model->windings[s + 1].name.data(), 2)),
        value(model->leakage[s], "H"));
  // first and second are indexes into windings.
  for (const ModelCoupling& k : model->couplings)
    row(tr("耦合系数 k %1–%2")
            .arg(QString::fromUtf8(model->windings[k.first].name.data(), 2),
                 QString::fromUtf8(model->windings[k.second].name.data(), 2)),
        QString::number(k.k, 'f', 6));
  for (const ModelWinding& w : model->windings)
    row(tr("电阻 %1（工作温度）").arg(QString::fromUtf8(w.name.data(), 2)), value(w.resistance, "Ω"));
  values_->resizeColumnToContents(0);
  // The design file is asked for here, so a new file name shows at the next refresh.
  netlist_->setPlainText(windowNetlist(form_, *model, designFile_()));
}

void CircuitModelDialog::translate() {
  setWindowTitle(tr("电路模型"));
  values_->setHorizontalHeaderLabels({tr("量"), tr("值")});
  copy_->setText(tr("复制网表(&C)"));
  // Row names and the problem message are translated while refresh() builds them, so they have to
  // be built again.
  refresh();
}

void CircuitModelDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) translate();
  QDialog::changeEvent(event);
}

// One dialog per parent, which must not be null. Once it exists, the form and designFile of the
// first call stay in use.
CircuitModelDialog* showCircuitModel(Form1& form, std::function<QString()> designFile, QWidget* parent) {
  auto* dialog = parent->findChild<CircuitModelDialog*>(QStringLiteral("circuitModel"), Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new CircuitModelDialog(form, std::move(designFile), parent);
  dialog->refresh();
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

}  // namespace eisheet
