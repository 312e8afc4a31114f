/*
 * Estimates the no-load figures from a steel grade, a building factor and a joint gap, and on
 * request writes the iron loss and no-load current into the sheet and calculates it. A changed
 * choice, the sheet's calculated signal and a language change all lead to estimateAgain, which
 * stores the choice, replaces estimate_ or reasonText_ and refreshes the labels. writeIntoSheet
 * works from the last estimate. The labels in values_ and names_ run parallel to kRows, so the
 * three must keep the same order and length.
 */
#include "window/estimate_dialog/estimate_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/estimate_dialog/estimate_settings.h"
#include "window/sheet_window/form1.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

// Four significant digits: 0.0123456 shows as 0.01235 and 1234.56 as 1235; from 10000 up the
// exponent form appears.
QString figure(double value) { return QString::number(value, 'g', 4); }

// The figures in the order shown: each the estimate's value in its unit.
struct Row {
  // The value label's object name, not a text shown to the user.
  const char* name;
  // A plain function pointer, which the lambdas convert to because they capture nothing; that lets
  // the table be constexpr.
  double (*value)(const SteelEstimate&);
};
// A row added or moved here needs the same change in the labels of translate(), which are matched
// by index. The currents are multiplied by 1000 for their mA labels: 0.025 shows as 25.
constexpr Row kRows[] = {
    {"mass", [](const SteelEstimate& e) { return e.mass; }},
    {"B", [](const SteelEstimate& e) { return e.B; }},
    {"W_per_kg", [](const SteelEstimate& e) { return e.wPerKg; }},
    {"Pfe", [](const SteelEstimate& e) { return e.Pfe; }},
    {"Hrms", [](const SteelEstimate& e) { return e.Hrms; }},
    {"pathLength", [](const SteelEstimate& e) { return e.pathLength; }},
    {"Imu", [](const SteelEstimate& e) { return e.Imu * 1000; }},
    {"Ife", [](const SteelEstimate& e) { return e.Ife * 1000; }},
    {"I0", [](const SteelEstimate& e) { return e.I0 * 1000; }},
};

QDoubleSpinBox* settingBox(const char* name, double low, double high, int decimals, double step) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(low, high);
  box->setDecimals(decimals);
  box->setSingleStep(step);
  // valueChanged then waits until the entry is finished, so half-typed numbers are neither
  // estimated nor stored.
  box->setKeyboardTracking(false);
  return box;
}

}  // namespace

// The form is kept by reference and must outlive the dialog. The labels start empty and get their
// texts from translate().
EstimateDialog::EstimateDialog(Form1& form, std::vector<SteelGrade> userSteels, QWidget* parent)
    : QDialog(parent),
      form_(form),
      steel_(new QComboBox),
      steelLabel_(new QLabel),
      buildingFactor_(settingBox("buildingFactor", 0.5, 5, 2, 0.05)),
      buildingFactorLabel_(new QLabel),
      jointGap_(settingBox("jointGap", 0, 1, 3, 0.005)),
      jointGapLabel_(new QLabel),
      figures_(new QFormLayout),
      reason_(new QLabel) {
  setObjectName(QStringLiteral("steelEstimate"));
  // Built-in grades come first, then the user's. The combo box is filled in the same order, so its
  // index is also the index into steels_.
  for (const SteelGrade& grade : builtInSteelGrades()) steels_.push_back(grade);
  for (SteelGrade& grade : userSteels) steels_.push_back(std::move(grade));
  steel_->setObjectName(QStringLiteral("steel"));
  for (const SteelGrade& grade : steels_) steel_->addItem(qs(grade.name));
  const EstimateChoice remembered = storedEstimateChoice();
  // findText gives -1 for a remembered steel that is no longer listed, and max turns that into the
  // first entry. Of two grades with the same name, the first is selected.
  steel_->setCurrentIndex(std::max(0, steel_->findText(qs(remembered.steel))));
  buildingFactor_->setValue(remembered.model.buildingFactor);
  jointGap_->setValue(remembered.model.jointGap);
  jointGap_->setSuffix(QStringLiteral(" mm"));
  steelLabel_->setBuddy(steel_);
  buildingFactorLabel_->setBuddy(buildingFactor_);
  jointGapLabel_->setBuddy(jointGap_);

  auto* choices = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{steelLabel_, steel_, buildingFactorLabel_, buildingFactor_,
                                                         jointGapLabel_, jointGap_})
    choices->addWidget(widget);
  choices->addStretch(1);

  for (const Row& row : kRows) {
    auto* value = new QLabel;
    value->setObjectName(QString::fromLatin1(row.name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_.push_back(value);
    names_.push_back(new QLabel);
    names_.back()->setBuddy(value);
    figures_->addRow(names_.back(), value);
  }
  reason_->setObjectName(QStringLiteral("reason"));
  reason_->setWordWrap(true);
  reason_->setStyleSheet(QStringLiteral("color:#c00000"));

  auto* buttons = new QDialogButtonBox;
  write_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  write_->setObjectName(QStringLiteral("write"));
  close_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  close_->setObjectName(QStringLiteral("close"));
  connect(write_, &QPushButton::clicked, this, [this] { writeIntoSheet(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addLayout(figures_);
  layout->addWidget(reason_);
  layout->addStretch(1);
  layout->addWidget(buttons);

  // Connected only after the remembered values are set. Earlier, restoring the steel would run
  // estimateAgain and store the boxes' initial values over the remembered ones.
  connect(steel_, &QComboBox::currentIndexChanged, this, [this] { estimateAgain(); });
  for (QDoubleSpinBox* box : {buildingFactor_, jointGap_})
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { estimateAgain(); });
  connect(&form_, &Form1::calculated, this, [this] { estimateAgain(); });
  translate();
  estimateAgain();
}

// Null when nothing is selected. The pointer leads into steels_ and holds only while that vector
// is unchanged.
const SteelGrade* EstimateDialog::grade() const {
  const int index = steel_->currentIndex();
  return index >= 0 && index < static_cast<int>(steels_.size()) ? &steels_[static_cast<std::size_t>(index)] : nullptr;
}

QString EstimateDialog::reason() const { return qs(reasonText_); }

void EstimateDialog::estimateAgain() {
  const SteelModelSettings settings{buildingFactor_->value(), jointGap_->value()};
  // Stored before estimating, so the choice is remembered even when no estimate comes of it.
  if (const SteelGrade* chosen = grade()) storeEstimateChoice({chosen->name, settings});
  // Both are cleared first, so a failed estimate leaves no old figures behind to be shown or
  // written.
  estimate_.reset();
  reasonText_.clear();
  // A sheet that no Calculate has filled since it was cleared or put in has nothing to estimate.
  const RunFigures& figures = form_.lastFigures();
  // A run that stopped with an error counts as run too; only without figures and error does the
  // estimate get a null pointer.
  const bool ran = figures.written.any() || form_.lastError().has_value();
  if (const SteelGrade* chosen = grade()) {
    EstimateOrReason result =
        estimateSheet(form_.sheet(), ran ? &figures : nullptr, form_.lastError(), *chosen, settings);
    if (auto* estimate = std::get_if<SteelEstimate>(&result)) estimate_ = std::move(*estimate);
    else reasonText_ = std::get<EstimateReason>(result).reason;
  }
  // Without an estimate each row shows a dash, so figures of an earlier choice do not linger.
  for (std::size_t i = 0; i < values_.size(); ++i)
    values_[i]->setText(estimate_ ? figure(kRows[i].value(*estimate_)) : QStringLiteral("–"));
  reason_->setVisible(!estimate_);
  reason_->setText(tr("无法估算：%1").arg(qs(reasonText_)));
  // The button follows estimate_, and the tooltip shows the very texts that would go into the two
  // fields.
  write_->setEnabled(estimate_.has_value());
  write_->setToolTip(estimate_ ? tr("铁损 %1 W、空载电流 %2 mA 写入表中，然后计算")
                                     .arg(qs(estimate_->txtPc), qs(estimate_->txtI7))
                               : QString());
}

void EstimateDialog::writeIntoSheet() {
  if (!estimate_) return;
  // A copy, because the sheet's calculated signal runs estimateAgain, which resets estimate_ while
  // this method may still be at work.
  const SteelEstimate estimate = *estimate_;
  form_.setFieldText(Field::txtPc, qs(estimate.txtPc));
  form_.setFieldText(Field::txtI7, qs(estimate.txtI7));
  // Imu goes in as the estimate holds it, without the factor of 1000 used for display, together
  // with the text just put into txtI7. Both fields are filled before the calculation starts.
  form_.setSteelMagnetizing(qs(estimate.txtI7), estimate.Imu);
  form_.cmdcaculate_Click();
}

void EstimateDialog::translate() {
  setWindowTitle(tr("按钢号估算空载值"));
  steelLabel_->setText(tr("钢号(&S)"));
  buildingFactorLabel_->setText(tr("叠装系数(&B)"));
  buildingFactor_->setToolTip(tr("冲片和接缝使 EI 铁心的损耗高于钢片本身的倍数"));
  jointGapLabel_->setText(tr("接缝气隙(&G)"));
  jointGap_->setToolTip(tr("磁通穿过的两处 E–I 接缝，每处的等效气隙"));
  // In the order of kRows, one label for each of its nine rows.
  const QString labels[] = {tr("铁重 (kg)"),         tr("磁通密度峰值 (T)"), tr("比损耗 (W/kg)"),
                            tr("铁损 (W)"),          tr("磁场强度有效值 (A/m)"), tr("平均磁路长 (mm)"),
                            tr("磁化电流 (mA)"),     tr("铁损电流 (mA)"),   tr("空载电流 (mA)")};
  for (std::size_t i = 0; i < names_.size(); ++i) names_[i]->setText(labels[i]);
  write_->setText(tr("写入"));
  close_->setText(tr("关闭"));
  // The reason and the tooltip are translated texts too, and estimateAgain is what words them.
  estimateAgain();
}

// Qt sends LanguageChange when a translator is installed or removed, so an open dialog changes its
// language at once.
void EstimateDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) translate();
  QDialog::changeEvent(event);
}

}  // namespace eisheet
