#include "window/buildup_paint/buildup_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace eisheet {
namespace {

// Distinct on the sheet's light background, and apart from the insulation's tan.
constexpr QRgb kWindingColours[5] = {0xB5531C, 0x2F6DB5, 0x2E9148, 0x8A44AA, 0x9C7A00};

constexpr double kHeaderLines = 3;  // verdict by layers; by fill factor; margin and insulation

double paddingOf(const QFontMetricsF& metrics) { return metrics.height() * 0.5; }

double legendLines(const LayerBuild& build) {
  std::size_t most = 0;
  for (const AreaLayers& area : build.areas) most = std::max(most, area.windings.size());
  return 2 + static_cast<double>(most);  // title, length and depth used, a line per winding
}

// The width of a thin line in the painter's units: a device pixel on a screen, as wide on paper. Not a
// cosmetic pen: the print preview records the page and draws it scaled, and a cosmetic pen keeps
// its printer-dot width there (a hair of 12 dots at 1200 dpi becomes a bar 12 pixels wide).
double hairOf(const QPainter& painter) {
  return std::max(1.0, painter.device()->logicalDpiY() / 96.0) / std::max(1e-9, painter.deviceTransform().m11());
}

// Diagonal lines across `r`, as far apart on paper as on a screen (a pattern brush's are eight
// device pixels apart: a grey haze at 1200 dpi).
void hatch(QPainter& painter, const QRectF& r, const QColor& colour) {
  const double hair = hairOf(painter);
  const double step = 8 * hair;
  painter.save();
  painter.setClipRect(r, Qt::IntersectClip);
  painter.setPen(QPen(colour, hair));
  for (double x = r.left() - r.height(); x < r.right(); x += step)
    painter.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  painter.restore();
}

// The layer that holds turns j*t ... : its turns, the last one the rest.
double turnsInLayer(const WindingLayers& w, double layer) {
  return std::min(w.perLayer, w.turns - layer * w.perLayer);
}

}  // namespace

QColor windingColour(int winding) { return QColor::fromRgb(kWindingColours[std::clamp(winding, 0, 4)]); }

QColor windingTint(int winding) {
  const QColor c = windingColour(winding);
  auto mix = [](int v) { return v + (255 - v) / 2; };
  return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

QColor insulationColour() { return QColor(0xF2, 0xE6, 0x9A); }

int windingIndex(const WindingLayers& winding) {
  return winding.name == "P1" ? 0 : winding.name[1] - '0';
}

BuildUpGeometry buildUpGeometry(const QRectF& target, const LayerBuild& build, const QFontMetricsF& metrics) {
  const double pad = paddingOf(metrics);
  const double line = metrics.lineSpacing();
  BuildUpGeometry g;
  g.header = QRectF(target.left() + pad, target.top() + pad, target.width() - 2 * pad, kHeaderLines * line);
  const double legend = legendLines(build) * line;
  const double top = g.header.bottom() + pad;
  const double bottom = target.bottom() - pad - legend - pad;
  const double gap = 2 * pad;
  const double width = target.width() - 2 * pad - gap * static_cast<double>(build.areas.size() - 1);

  double length = 0, height = 0;
  for (const AreaLayers& area : build.areas) {
    length += area.length;
    height = std::max({height, area.depth, area.build.value_or(0)});
  }
  if (length <= 0 || height <= 0 || bottom <= top || width <= 0) return g;
  g.pxPerMm = std::min(width / length, (bottom - top) / height);

  std::vector<const AreaLayers*> along;
  for (const AreaLayers& area : build.areas) along.push_back(&area);
  std::stable_sort(along.begin(), along.end(), [](auto* a, auto* b) { return a->section < b->section; });
  const double used = length * g.pxPerMm + gap * static_cast<double>(along.size() - 1);
  double x = target.left() + (target.width() - used) / 2;
  for (const AreaLayers* area : along) {
    const double h = std::max(area->depth, area->build.value_or(0)) * g.pxPerMm;
    g.areas.push_back({area, QRectF(x, bottom - h, area->length * g.pxPerMm, h), bottom - area->depth * g.pxPerMm});
    x += area->length * g.pxPerMm + gap;
  }
  return g;
}

namespace {

// One winding's layers from `y` up, each a band of the winding's colour (its wires drawn where one
// is at least `circleMinimum` device pixels wide) with the insulation between layers. Layers finer
// than a device pixel cannot be told apart: the full ones are drawn as one band, the last above
// it, so that the cost follows what can be seen, not the turns. Returns the top.
double paintLayers(QPainter& painter, const WindingLayers& w, double left, double right, double y,
                   const LayerSettings& settings, double px, double circleMinimum) {
  const double deviceScale = painter.deviceTransform().m11();
  const int colour = windingIndex(w);
  const double d = w.diameter * px;
  const double between = settings.layerInsulation * px;
  const double layers = *w.layers;
  const double start = left + settings.margin * px;
  auto wiresOf = [&](double layer) { return std::ceil(turnsInLayer(w, layer) * w.strands - 1e-9); };
  if ((d + between) * deviceScale < 1) {
    const double full = std::floor(w.turns / w.perLayer + 1e-9) < layers ? layers - 1 : layers;
    const double fullHeight = full * d + std::max(0.0, full - 1) * between;
    painter.fillRect(QRectF(start, y - fullHeight, wiresOf(0) * d, fullHeight), windingColour(colour));
    y -= fullHeight;
    if (full < layers) {
      if (full > 0) {
        painter.fillRect(QRectF(left, y - between, right - left, between), insulationColour());
        y -= between;
      }
      painter.fillRect(QRectF(start, y - d, wiresOf(full) * d, d), windingColour(colour));
      y -= d;
    }
    return y;
  }
  const bool circles = d * deviceScale >= circleMinimum;
  for (double layer = 0; layer < layers; ++layer) {
    if (layer > 0) {
      painter.fillRect(QRectF(left, y - between, right - left, between), insulationColour());
      y -= between;
    }
    const double wires = wiresOf(layer);
    const QRectF band(start, y - d, wires * d, d);
    if (!circles) {
      painter.fillRect(band, windingColour(colour));
    } else {
      painter.fillRect(band, windingTint(colour));
      painter.setBrush(windingColour(colour));
      painter.setRenderHint(QPainter::Antialiasing, true);
      for (double n = 0; n < wires; ++n) painter.drawEllipse(QRectF(band.left() + n * d, band.top(), d, d));
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setBrush(Qt::NoBrush);
    }
    y -= d;
  }
  return y;
}

// One area's windings from the tube up: layers, insulation between layers and between windings.
void paintWindings(QPainter& painter, const BuildUpGeometry::Area& a, const LayerSettings& settings, double px,
                   double circleMinimum) {
  const AreaLayers& area = *a.area;
  const double left = a.section.left(), right = a.section.right();
  double y = a.section.bottom();
  painter.setPen(Qt::NoPen);
  // Bands meet edge to edge without a seam: filled by pixel centres, only the wires antialiased.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (std::size_t k = 0; k < area.windings.size(); ++k) {
    const WindingLayers& w = area.windings[k];
    if (!w.layers) break;  // cannot be wound: nothing above it has a place
    if (k > 0) {
      const double h = settings.windingInsulation * px;
      painter.fillRect(QRectF(left, y - h, right - left, h), insulationColour());
      y -= h;
    }
    y = paintLayers(painter, w, left, right, y, settings, px, circleMinimum);
  }
  // The end margins, as far up as the windings go.
  if (settings.margin > 0 && area.build) {
    const double m = settings.margin * px, h = *area.build * px;
    hatch(painter, QRectF(left, a.section.bottom() - h, m, h), insulationColour().darker(115));
    hatch(painter, QRectF(right - m, a.section.bottom() - h, m, h), insulationColour().darker(115));
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
}

void paintFrame(QPainter& painter, const BuildUpGeometry::Area& a, const QPalette& palette) {
  const QColor ink = palette.color(QPalette::Active, QPalette::WindowText);
  const double hair = hairOf(painter);
  painter.setPen(QPen(ink, 2 * hair));
  const QRectF& s = a.section;
  painter.drawLine(QPointF(s.left(), a.depthTop), QPointF(s.left(), s.bottom()));
  painter.drawLine(QPointF(s.right(), a.depthTop), QPointF(s.right(), s.bottom()));
  painter.drawLine(QPointF(s.left(), s.bottom()), QPointF(s.right(), s.bottom()));
  painter.setPen(QPen(a.area->fits ? ink : QColor(0xB0, 0x20, 0x20), hair, Qt::DashLine));
  painter.drawLine(QPointF(s.left(), a.depthTop), QPointF(s.right(), a.depthTop));
}

}  // namespace

void paintBuildUp(QPainter& painter, const QRectF& target, const LayerBuild& build, const QPalette& palette,
                  double circleMinimum) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(target, palette.color(QPalette::Active, QPalette::Base));
  const QFont font = painter.font();
  const QFontMetricsF metrics(font, painter.device());
  const BuildUpGeometry g = buildUpGeometry(target, build, metrics);
  const double line = metrics.lineSpacing();
  const QColor ink = palette.color(QPalette::Active, QPalette::WindowText);

  // The verdicts: by layers first, bold; the sheet's own beside it, and a word where they differ.
  QFont bold = font;
  bold.setBold(true);
  painter.setPen(ink);
  painter.setFont(bold);
  const QRectF& h = g.header;
  painter.drawText(QRectF(h.left(), h.top(), h.width(), line), Qt::AlignLeft | Qt::AlignVCenter, layersVerdict(build));
  painter.setFont(font);
  const QString fill = fillFactorVerdict(build);
  painter.drawText(QRectF(h.left(), h.top() + line, h.width(), line), Qt::AlignLeft | Qt::AlignVCenter, fill);
  const QString differ = disagreement(build);
  if (!differ.isEmpty()) {
    painter.setFont(bold);
    painter.setPen(QColor(0xB0, 0x20, 0x20));
    const double after = metrics.horizontalAdvance(fill) + metrics.horizontalAdvance(QStringLiteral("  "));
    painter.drawText(QRectF(h.left() + after, h.top() + line, std::max(0.0, h.width() - after), line),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("— ") + differ);
    painter.setFont(font);
    painter.setPen(ink);
  }
  painter.drawText(QRectF(h.left(), h.top() + 2 * line, h.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                   settingsLine(build.settings));

  for (const BuildUpGeometry::Area& a : g.areas) {
    paintWindings(painter, a, build.settings, g.pxPerMm, circleMinimum);
    paintFrame(painter, a, palette);
  }

  // The legend: a column per area, in the order along the tongue.
  const double pad = paddingOf(metrics);
  const double columns = std::max<double>(1, static_cast<double>(g.areas.size()));
  const double columnWidth = (target.width() - 2 * pad) / columns;
  const double legendTop = target.bottom() - pad - legendLines(build) * line;
  for (std::size_t c = 0; c < g.areas.size(); ++c) {
    const AreaLayers& area = *g.areas[c].area;
    const double x = target.left() + pad + static_cast<double>(c) * columnWidth;
    auto text = [&](double row, double indent, const QString& s) {
      const QRectF r(x + indent, legendTop + row * line, columnWidth - indent - pad, line);
      painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(s, Qt::ElideRight, r.width()));
    };
    painter.setPen(ink);
    painter.setFont(bold);
    text(0, 0, areaTitle(area) + QStringLiteral("  ") + areaVerdict(area));
    painter.setFont(font);
    text(1, 0, depthUsed(area));
    for (std::size_t k = 0; k < area.windings.size(); ++k) {
      const WindingLayers& w = area.windings[k];
      const double row = 2 + static_cast<double>(k);
      const double swatch = line * 0.7;
      painter.fillRect(QRectF(x, legendTop + row * line + (line - swatch) / 2, swatch, swatch),
                       windingColour(windingIndex(w)));
      text(row, swatch + pad * 0.6, windingLabel(w));
    }
  }
  painter.restore();
}

}  // namespace eisheet
