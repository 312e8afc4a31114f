/*
 * Makes the wheel step an editable combo box from its shown text and describes the box to
 * assistive tools. wheelEvent reduces a turn to a direction, neighbourIndex picks the item without
 * changing anything, and wheelEvent then applies it and signals it. The accessibility factory is
 * installed by the first box constructed; its interface reads the live widget at each query.
 */
#include "window/sheet_window/sheet_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "core/calc/numbers.h"

namespace eisheet {
namespace {

std::optional<double> numberIn(const QString& text) {
  double value = 0;
  if (readNumber(text.toStdString(), value) != ReadStatus::Ok) return std::nullopt;
  return value;
}

class SheetComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit SheetComboBoxAccessible(SheetComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return combo()->currentText();
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return combo()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = combo()->isEditable();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    return s;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
    if (combo()->view()->isVisible()) combo()->hidePopup();
    else combo()->showPopup();
  }

 private:
  SheetComboBox* combo() const { return static_cast<SheetComboBox*>(widget()); }
};

// Null for any other class name lets Qt go on to its other factories; the exact name match is what
// makes the downcast valid.
QAccessibleInterface* accessibleSheetComboBox(const QString& className, QObject* object) {
  if (className != QLatin1String(SheetComboBox::staticMetaObject.className())) return nullptr;
  return new SheetComboBoxAccessible(static_cast<SheetComboBox*>(object));
}

}  // namespace

SheetComboBox::SheetComboBox(QWidget* parent) : QComboBox(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&accessibleSheetComboBox);
    return true;
  }();
  (void)factoryInstalled;
}

// A text found in the list steps by list position, any other by numeric value. With items 10, 20,
// 50, a shown 30 gives 20 going up and 50 going down.
int SheetComboBox::neighbourIndex(bool up) const {
  const QString shown = currentText();
  const int exact = findText(shown, Qt::MatchExactly);
  if (exact >= 0) {
    const int next = up ? exact - 1 : exact + 1;
    return next >= 0 && next < count() ? next : -1;
  }
  const std::optional<double> value = numberIn(shown);
  if (!value) return -1;
  // The nearest item below the value (up) or above it (down), whatever the list's order.
  int best = -1;
  double bestValue = 0;
  for (int i = 0; i < count(); ++i) {
    const std::optional<double> item = numberIn(itemText(i));
    // An item equal in value is passed over as well: "20.0" beside the item "20" steps to 10 or
    // 50, not to the same number. Items that are not numbers are skipped.
    if (!item || (up ? *item >= *value : *item <= *value)) continue;
    if (best < 0 || (up ? *item > bestValue : *item < bestValue)) {
      best = i;
      bestValue = *item;
    }
  }
  return best;
}

void SheetComboBox::wheelEvent(QWheelEvent* event) {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const int delta = event->angleDelta().y();
  // A sideways turn has delta 0 and no direction here, so it goes to the base class with the other
  // exceptions.
  if (!style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, &option, this) || view()->isVisible() ||
      delta == 0) {
    QComboBox::wheelEvent(event);
    return;
  }
  const int next = neighbourIndex(delta > 0);
  if (next >= 0) {
    setCurrentIndex(next);
    setEditText(itemText(next));  // also when the index was already `next` and the text differs
    // setCurrentIndex does not emit these two, which Qt keeps for a user's choice, so listeners
    // would miss a wheel step without them.
    emit activated(next);
    emit textActivated(itemText(next));
  }
  // Accepted even when nothing changed, so that the turn does not pass on to the parent widget.
  event->accept();
}

}  // namespace eisheet
