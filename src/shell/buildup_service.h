#pragma once
// The dialog 绕组排布 (the winding build-up by layers) as the window asks for it. It lives in a
// room above the window (src/buildup_view/), whose maker the window's module hands in at start;
// the tests link it in the same way. Without a maker the menu entry is not shown.

#include <functional>

class QDialog;
class QWidget;

namespace eisheet {

class Form1;

// A new dialog (object name "buildUp") following `form`'s Calculates, not yet shown.
using BuildUpDialogMaker = std::function<QDialog*(Form1& form, QWidget* parent)>;

void setBuildUpDialogMaker(BuildUpDialogMaker maker);
const BuildUpDialogMaker& buildUpDialogMaker();

}  // namespace eisheet
