#include "window/sheet_window/field_labels.h"

#include <QCoreApplication>

#include "core/sheet/field_guide.h"
#include "window/sheet_window/qt_text.h"

namespace eisheet {
namespace {

FieldLabels buildLabels() {
  // In the sheet's language: the captions are marked for lupdate where the sheet lists them.
  const TranslateCaption inLanguage = [](const char* source) {
    return QCoreApplication::translate("FieldLabels", source).toStdString();
  };
  FieldLabels labels;
  for (const FieldGuide& guide : fieldGuides())
    labels[static_cast<std::size_t>(guide.field)] = QString::fromStdString(captionText(guide.caption, inLanguage));
  return labels;
}

}  // namespace

FieldLabels fieldLabels() { return buildLabels(); }

QString fieldLabel(Field field) { return buildLabels()[static_cast<std::size_t>(field)]; }

QString fieldLabelWithName(Field field) {
  const std::string_view name = fieldName(field);
  return fieldLabel(field) + QStringLiteral(" (") + qs(name) + QLatin1Char(')');
}

}  // namespace eisheet
