#pragma once
// The sheet's editable combo box. Its text is whatever was typed, so Qt's own wheel handling,
// which steps from the last item chosen from the list, would jump away from the value shown.
// Here one notch steps from the value shown to its neighbour in the list (up: the item before,
// down: the item after, as QComboBox does). A value not in the list steps to the nearest item
// below (up) or above (down) its number; at either end of the list, or for a text that is not
// a number, the wheel changes nothing.
//
// Its accessible name is its label, as for every field: Qt's own combo box interface reports
// the edited text as the name on Linux, so this one reports the name it is given, and the text
// as its value.

#include <QComboBox>

namespace eisheet {

class SheetComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit SheetComboBox(QWidget* parent = nullptr);

  // The item one notch away from the shown text, or -1 when the wheel changes nothing.
  int neighbourIndex(bool up) const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace eisheet
