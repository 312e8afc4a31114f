/*
 * Saves the netlist of the sheet's circuit model to a file the user picks. The model is built
 * first, so a sheet without one ends in a warning before a file is asked for. A cancelled dialog
 * and a failure both return an empty string, but only the failure shows a message.
 */
#include "window/spice_dialog/spice_export.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "core/design_file/design_file_io.h"
#include "window/engine_messages/engine_messages.h"
#include "window/screen_fit/screen_fit.h"
#include "window/sheet_window/form1.h"
#include "window/spice_dialog/window_model.h"

namespace eisheet {
namespace {

void warn(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Form1"), text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("errorMessage"));
  box.exec();
}

}  // namespace

// Only the last suffix is replaced, and the folder is kept: /a/psu.v2.json proposes /a/psu.v2.lib.
QString proposedModelFile(const QString& designFile) {
  if (designFile.isEmpty()) return QStringLiteral("EISHEET.lib");
  const QFileInfo info(designFile);
  return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".lib"));
}

QString exportSpiceModel(Form1& form, const QString& designFile, QWidget* parent) {
  const ModelOrProblem made = windowModel(form, form.steelMagnetizingCurrent());
  if (const auto* problem = std::get_if<ModelProblem>(&made)) {
    warn(parent, problemMessage(*problem));
    return {};
  }
  QFileDialog dialog(parent, QCoreApplication::translate("SpiceExport", "导出 SPICE 模型 (export a SPICE model)"));
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QCoreApplication::translate("SpiceExport", "SPICE 模型 (SPICE models) (*.lib *.sub *.cir)"));
  // Added when the typed name has no suffix of its own.
  dialog.setDefaultSuffix(QStringLiteral("lib"));
  dialog.selectFile(proposedModelFile(designFile));
  fitToScreen(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString file = dialog.selectedFiles().front();
  // The subcircuit takes its name from the design file, not from the file chosen here.
  const QString text = windowNetlist(form, std::get<CircuitModel>(made), designFile);
  // A set result means failure and carries the reason. Path and text both go over as UTF-8.
  if (auto failed = saveBytes(file.toStdString(), text.toStdString())) {
    warn(parent,
         QCoreApplication::translate("SpiceExport", "无法导出 SPICE 模型 (the SPICE model cannot be written)") +
             QStringLiteral("\n\n") + designMessageText(failed->what));
    return {};
  }
  return file;
}

}  // namespace eisheet
