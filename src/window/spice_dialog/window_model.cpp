/*
 * Connects the form to the circuit model code, which takes plain values instead of a window.
 * windowModel() gathers the sheet, the last run's figures and error and the layer settings; its
 * result goes either to windowNetlist() or to problemMessage(). Nothing is cached here, so the
 * layer settings are fetched anew for each model.
 */
#include "window/spice_dialog/window_model.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "window/buildup_paint/remembered_layer_settings.h"
#include "window/engine_messages/engine_messages.h"
#include "window/sheet_window/form1.h"
#include "core/spice/netlist.h"

#ifndef EISHEET_VERSION
#error "EISHEET_VERSION must name the program's version"
#endif

namespace eisheet {

ModelOrProblem windowModel(const Form1& form, std::optional<double> magnetizingCurrent) {
  return circuitModel(form.sheet(), form.lastFigures(), form.lastError(), rememberedLayerSettings(),
                      magnetizingCurrent);
}

QString windowNetlist(Form1& form, const CircuitModel& model, const QString& designFile) {
  // Folders are dropped from the path, and an empty designFile reaches subcircuitName() as an
  // empty text.
  const std::string name = subcircuitName(QFileInfo(designFile).fileName().toStdString());
  return QString::fromStdString(netlist(model, form.sheet(), {name, EISHEET_VERSION, form.longDate()}));
}

namespace {

// A stopped Calculate's message in the sheet's language, its English where that has no words.
QString stopText(const ModelProblem& problem) {
  const QString text = calcMessageText(problem.stop);
  return text.isEmpty() ? QString::fromStdString(problem.detail) : text;
}

}  // namespace

// The value and the number are formatted up front; a kind that has no use for them leaves them out
// of its text.
QString problemMessage(const ModelProblem& problem) {
  const QString value = QString::fromStdString(problem.value);
  const QString number = QString::number(problem.number, 'g', 6);
  // QCoreApplication::translate spelled out: lupdate reads the context there.
  switch (problem.kind) {
    case ModelProblem::NotCalculated:
      return QCoreApplication::translate("CircuitModel", "没有电路模型：表还没有计算。");
    case ModelProblem::Stopped:
      return QCoreApplication::translate("CircuitModel", "没有电路模型：计算停止了（%1）。")
          .arg(stopText(problem));
    case ModelProblem::DoesNotFit:
      return QCoreApplication::translate("CircuitModel", "没有电路模型：绕不下（%1），表没有负载电压。").arg(value);
    case ModelProblem::NotWound:
      return QCoreApplication::translate("CircuitModel", "没有电路模型：%1 或它下面的绕组按层绕不下（一层放不下一匝）。")
          .arg(value);
    case ModelProblem::NotPositive:
      // Both markers are filled by one arg() call, so a percent sign inside the value is not taken
      // for a marker.
      return QCoreApplication::translate("CircuitModel", "没有电路模型：%1 不是正的有限数（%2）。").arg(value, number);
    case ModelProblem::LeakageTooLarge:
      return QCoreApplication::translate("CircuitModel", "没有电路模型：%1 的漏感（%2 H）不小于 Lm。").arg(value, number);
  }
  // Reached when the kind matches no case above. Without a default label, compilers can warn about
  // a kind that has no message.
  return {};
}

}  // namespace eisheet
