#pragma once
// The winding build-up drawn to scale: each winding area in cross-section, the length along the
// tongue across and the depth up from the bobbin's tube, each winding's layers in its own colour
// with its label, the insulation, the depth used against the depth there is, and the verdict by
// layers beside the sheet's own by fill factor. Painted onto any QPainter (widget, image, PDF).

#include <QColor>
#include <QFontMetricsF>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/layers/layer_build.h"

class QPainter;

namespace eisheet {

// The colour of winding P1 (0) and S1 … S4 (1 … 4); a light tint of it behind drawn wires.
QColor windingColour(int winding);
QColor windingTint(int winding);
QColor insulationColour();

// Where the picture puts each area's cross-section inside `target`: the areas side by side in
// their order along the tongue, one scale (pixels per mm) for all.
struct BuildUpGeometry {
  struct Area {
    const AreaLayers* area;
    QRectF section;  // the area's length across, its height the larger of depth and build
    double depthTop;  // y of the bobbin's winding depth
  };
  double pxPerMm = 0;
  QRectF header;  // the verdicts
  std::vector<Area> areas;
};
// `metrics`: of the painter's font on its device.
BuildUpGeometry buildUpGeometry(const QRectF& target, const LayerBuild& build, const QFontMetricsF& metrics);

// The winding of an area's n-th entry: 0 for P1, 1 … 4 for S1 … S4.
int windingIndex(const WindingLayers& winding);

// Paints the build-up into `target` in the painter's font and the colours of `palette` (the
// sheet's, a light document on any theme). Wires are drawn as circles where one is at least
// `circleMinimum` device pixels wide, as bands otherwise.
void paintBuildUp(QPainter& painter, const QRectF& target, const LayerBuild& build, const QPalette& palette,
                  double circleMinimum = 4.0);

// The texts the picture and its table show, in the sheet's language.
QString areaTitle(const AreaLayers& area);
QString layersVerdict(const LayerBuild& build);      // "按层能绕下" / "按层绕不下"
QString areaVerdict(const AreaLayers& area);         // the same for one area
QString fillFactorVerdict(const LayerBuild& build);  // K1, K2 and "能绕下" / "绕不下"
QString disagreement(const LayerBuild& build);       // empty when the two agree
QString windingLabel(const WindingLayers& winding);
QString depthUsed(const AreaLayers& area);
QString settingsLine(const LayerSettings& settings);
QString mm(double value);  // the number text of the sheet

}  // namespace eisheet
