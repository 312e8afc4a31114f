#pragma once
// A result field shows its text whole: a text wider than the field in the field's own font (a
// regulation over 100 %, the date of a run made in the other language, a font resolution of
// 120 dpi) is set smaller, just enough; a text that fits gets the field's own font back.

#include <QFont>

class QLineEdit;

namespace eisheet {

void fitFieldText(QLineEdit& field, const QFont& own);

}  // namespace eisheet
