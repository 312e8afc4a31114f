#pragma once
// Each field's human name, made of the sheet's own captions: the header's labels, and for the
// grid the row ("初级", "次级 S1" …) with the column ("电压(V)", "线径(mm)" …). Error boxes and
// screen readers name a field by it; every field has one and no two are alike.

#include <QString>
#include <array>

#include "core/sheet/design_sheet.h"

namespace eisheet {

// In the sheet's language (context "FieldLabels"), built anew on each call.
using FieldLabels = std::array<QString, kFieldCount>;
FieldLabels fieldLabels();
QString fieldLabel(Field field);
// The label with the control name, as an error box names a field: "铁心迭厚 (txtH)".
QString fieldLabelWithName(Field field);

}  // namespace eisheet
