// The texts of the build-up picture and its table, in the sheet's language.
#include <QCoreApplication>

#include "window/buildup_paint/buildup_picture.h"
#include "core/calc/calculation.h"
#include "core/calc/numbers.h"

namespace eisheet {
namespace {

// Gives the free functions below a tr() in the translation context BuildUp, the same context the
// table's headers are looked up in.
struct BuildUp {
  Q_DECLARE_TR_FUNCTIONS(BuildUp)
};

}  // namespace

QString mm(double value) { return QString::fromStdString(numberText(value)); }

QString areaTitle(const AreaLayers& area) {
  switch (area.kind) {
    case AreaKind::Primary: return BuildUp::tr("初级绕组区");
    case AreaKind::Secondary: return BuildUp::tr("次级绕组区");
    // Leaves the switch for the shared area's text below, which also covers a value outside the
    // enumeration.
    case AreaKind::All: break;
  }
  return BuildUp::tr("共用绕组区");
}

QString layersVerdict(const LayerBuild& build) { return build.fits ? BuildUp::tr("按层能绕下") : BuildUp::tr("按层绕不下"); }

QString areaVerdict(const AreaLayers& area) { return area.fits ? BuildUp::tr("按层能绕下") : BuildUp::tr("按层绕不下"); }

QString fillFactorVerdict(const LayerBuild& build) {
  // Looked up in the context Sheet, not BuildUp. translate() takes a plain C string, so both
  // messages have to end in a zero.
  const QString verdict =
      QCoreApplication::translate("Sheet", build.fitsByFillFactor ? kFitMessage.data() : kNoFitMessage.data());
  // K1 may be missing, and then K2 stands alone. Both texts go into one arg() call, which fills
  // the places in a single pass, so a % in one text is never taken for the place of the next.
  if (!build.K1) return BuildUp::tr("数据单按填充系数 K2 %1：%2").arg(mm(build.K2), verdict);
  return BuildUp::tr("数据单按填充系数 K1 %1，K2 %2：%3").arg(mm(*build.K1), mm(build.K2), verdict);
}

QString disagreement(const LayerBuild& build) {
  return build.fits == build.fitsByFillFactor ? QString() : BuildUp::tr("两者不一致");
}

QString windingLabel(const WindingLayers& w) {
  const QString name = QString::fromLatin1(w.name.data(), static_cast<int>(w.name.size()));
  // No layer count means that not even one turn fits across a layer, so the text names the turns
  // alone and *w.layers below is reached only with a value.
  if (!w.layers) return BuildUp::tr("%1：%2 匝，每层不足 1 匝，绕不下").arg(name, mm(w.turns));
  return BuildUp::tr("%1：%2 匝，%3 层，每层 %4 匝").arg(name, mm(w.turns), mm(*w.layers), mm(w.perLayer));
}

QString depthUsed(const AreaLayers& area) {
  const QString used = area.build ? mm(*area.build) : QStringLiteral("—");
  return BuildUp::tr("长 %1 mm，已用深度 %2 / %3 mm").arg(mm(area.length), used, mm(area.depth));
}

QString settingsLine(const LayerSettings& s) {
  return BuildUp::tr("端空 %1 mm，层间绝缘 %2 mm，绕组间绝缘 %3 mm")
      .arg(mm(s.margin), mm(s.layerInsulation), mm(s.windingInsulation));
}

}  // namespace eisheet
