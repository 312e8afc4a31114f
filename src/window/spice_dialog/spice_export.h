#pragma once
// 文件 → 导出 SPICE 模型…: the netlist of the sheet's circuit model into a file the user
// chooses, the design's name with .lib proposed.

#include <QString>

class QWidget;

namespace eisheet {

class Form1;

// Asks for the file and writes it; says why when there is no model or the file cannot be
// written. Returns the file written, or an empty text.
QString exportSpiceModel(Form1& form, const QString& designFile, QWidget* parent);

// The file name proposed: the design's with .lib, else EISHEET.lib.
QString proposedModelFile(const QString& designFile);

}  // namespace eisheet
