#pragma once
// The build-up as a table of texts, for a page: a row per winding, a row per winding area, and
// the verdicts, in the sheet's language.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/layers/layer_build.h"

namespace eisheet {

struct BuildUpTable {
  // 绕组 | 绕组区 | 匝数 | 股数 | 外径 mm | 每层匝数 | 层数 | 厚度 mm
  QStringList windingHeader;
  QList<QStringList> windingRows;  // "—" where a winding cannot be wound
  // 绕组区 | 长 mm | 深 mm | 已用深度 mm | 按层
  QStringList areaHeader;
  QList<QStringList> areaRows;
  // by layers; the sheet's by fill factor; the word where they differ (absent when they agree);
  // the end margin and the insulation
  QStringList notes;
};

BuildUpTable buildUpTable(const LayerBuild& build);

}  // namespace eisheet
