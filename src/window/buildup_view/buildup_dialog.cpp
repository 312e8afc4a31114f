/*
 * Lays out the form's last windings with the three lengths in the spin boxes and hands the result
 * to the view. The boxes hold the current settings: both refresh() and remember() read them
 * through settings(). An edited length is stored and then drawn, while a new calculation only
 * draws again. Texts are set in translate(), apart from construction, so that a change of language
 * can set them anew.
 */
#include "window/buildup_view/buildup_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "window/buildup_paint/remembered_layer_settings.h"
#include "window/buildup_view/buildup_view.h"
#include "window/sheet_window/form1.h"

namespace eisheet {
namespace {

QDoubleSpinBox* millimetres(const char* name, double value, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(0, 100);
  box->setDecimals(3);
  box->setSingleStep(0.01);
  box->setSuffix(QStringLiteral(" mm"));
  // Set after the range and the decimals, because the box clamps and rounds what it is given: at
  // the default two decimals 0.034 would become 0.03.
  box->setValue(value);
  return box;
}

}  // namespace

BuildUpDialog::BuildUpDialog(Form1& form, QWidget* parent) : QDialog(parent), form_(form) {
  setObjectName(QStringLiteral("buildUp"));
  const LayerSettings remembered = rememberedLayerSettings();
  view_ = new BuildUpView(this);
  margin_ = millimetres("margin", remembered.margin, this);
  layerInsulation_ = millimetres("layerInsulation", remembered.layerInsulation, this);
  windingInsulation_ = millimetres("windingInsulation", remembered.windingInsulation, this);
  marginLabel_ = new QLabel(this);
  layerLabel_ = new QLabel(this);
  windingLabel_ = new QLabel(this);

  auto* values = new QHBoxLayout;
  for (auto [label, box] : {std::pair{marginLabel_, margin_}, std::pair{layerLabel_, layerInsulation_},
                            std::pair{windingLabel_, windingInsulation_}}) {
    // Lets the label's Alt key, marked by & in translate(), move the focus to its box.
    label->setBuddy(box);
    values->addWidget(label);
    values->addWidget(box);
    values->addSpacing(fontMetrics().averageCharWidth() * 2);
  }
  values->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(values);
  layout->addWidget(view_, 1);
  layout->addWidget(buttons);

  for (QDoubleSpinBox* box : {margin_, layerInsulation_, windingInsulation_}) {
    // Connected only once the boxes hold the remembered values, so opening the dialog doesn't
    // write the settings back.
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
      remember();
      refresh();
    });
  }
  // The dialog keeps a reference to the form and reads it at each refresh, so the form must
  // outlive it.
  connect(&form_, &Form1::calculated, this, &BuildUpDialog::refresh);
  // Comes before the size hint is taken below, which would be too narrow with empty labels.
  translate();
  refresh();

  // Whole on the screen it opens on, a 1366 x 768 laptop included.
  QSize size = sizeHint();
  // Each side is cut on its own, to nine tenths of the space free of taskbars: at most 1229 x 691
  // on a 1366 x 768 screen.
  if (const QScreen* on = parent ? parent->screen() : screen())
    size = size.boundedTo(on->availableSize() * 0.9);
  resize(size);
}

LayerSettings BuildUpDialog::settings() const {
  return {margin_->value(), layerInsulation_->value(), windingInsulation_->value()};
}

void BuildUpDialog::remember() const { rememberLayerSettings(settings()); }

void BuildUpDialog::refresh() {
  const std::optional<RunWindings>& wound = form_.lastWindings();
  // Without windings the view is given nothing, which clears an earlier picture and shows its
  // message instead.
  view_->setBuild(wound ? std::optional<LayerBuild>(layOut(*wound, settings())) : std::nullopt);
}

void BuildUpDialog::translate() {
  setWindowTitle(tr("绕组排布"));
  marginLabel_->setText(tr("端空(&M)"));
  layerLabel_->setText(tr("层间绝缘(&L)"));
  windingLabel_->setText(tr("绕组间绝缘(&W)"));
  margin_->setToolTip(tr("每层两端各留出的长度"));
  layerInsulation_->setToolTip(tr("一个绕组相邻两层之间的绝缘厚度"));
  windingInsulation_->setToolTip(tr("同一绕组区内相邻两个绕组之间的绝缘厚度"));
}

void BuildUpDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    translate();
    // The picture's texts are translated while it is painted, so a repaint is enough and nothing
    // is laid out again.
    view_->update();
  }
  QDialog::changeEvent(event);
}

QDialog* makeBuildUpDialog(Form1& form, QWidget* parent) { return new BuildUpDialog(form, parent); }

}  // namespace eisheet
