/*
 * Turns one laid-out build into rows of finished text, so that a page only has to place strings.
 * One pass over the areas fills both tables: the windings of an area first, then the area itself,
 * so both keep the build's order. Cells belong to a header by position alone.
 */
#include "window/buildup_paint/buildup_table.h"

#include <QCoreApplication>

#include "window/buildup_paint/buildup_picture.h"

namespace eisheet {
namespace {

struct BuildUp {
  Q_DECLARE_TR_FUNCTIONS(BuildUp)
};

QString orDash(const std::optional<double>& value) { return value ? mm(*value) : QStringLiteral("—"); }

}  // namespace

BuildUpTable buildUpTable(const LayerBuild& build) {
  BuildUpTable t;
  t.windingHeader = {BuildUp::tr("绕组"), BuildUp::tr("绕组区"), BuildUp::tr("匝数"), BuildUp::tr("股数"), BuildUp::tr("外径 mm"), BuildUp::tr("每层匝数"), BuildUp::tr("层数"), BuildUp::tr("厚度 mm")};
  t.areaHeader = {BuildUp::tr("绕组区"), BuildUp::tr("长 mm"), BuildUp::tr("深 mm"), BuildUp::tr("已用深度 mm"), BuildUp::tr("按层")};
  for (const AreaLayers& area : build.areas) {
    for (const WindingLayers& w : area.windings) {
      t.windingRows.append({QString::fromLatin1(w.name.data(), static_cast<int>(w.name.size())), areaTitle(area),
                            mm(w.turns), mm(w.strands), mm(w.diameter), mm(w.perLayer), orDash(w.layers),
                            orDash(w.build)});
    }
    t.areaRows.append({areaTitle(area), mm(area.length), mm(area.depth), orDash(area.build), areaVerdict(area)});
  }
  t.notes << layersVerdict(build) << fillFactorVerdict(build);
  // The notes are three lines, or four when the verdicts differ, so the settings line is found as
  // the last one and not at a fixed index.
  if (const QString differ = disagreement(build); !differ.isEmpty()) t.notes << differ;
  t.notes << settingsLine(build.settings);
  return t;
}

}  // namespace eisheet
