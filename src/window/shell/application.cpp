#include "window/shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

namespace eisheet {
namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

// The icon's pixels, built into the program uncompressed (data/icons/builtin, rendered from the
// same drawing as the installed PNGs): a start reads them in place, with nothing to decode.
QIcon builtInIcon() {
  QIcon icon;
  for (int size : kIconSizes) {
    const QResource pixels(QStringLiteral(":/icons/org.eisheet.EiSheet-%1.rgba").arg(size));
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64{size} * size * 4) continue;
    icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888)));
  }
  return icon;
}

}  // namespace

void setUpIdentity(QApplication& app) {
  QCoreApplication::setApplicationName(QStringLiteral("eisheet"));
  QCoreApplication::setApplicationVersion(QStringLiteral(EISHEET_VERSION));
  QCoreApplication::setOrganizationName(QStringLiteral("eisheet"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.eisheet.EiSheet"));
  // The built-in icon, the same drawing as the installed one: asking the icon theme first would
  // parse hicolor's whole index at every start for nothing.
  app.setWindowIcon(builtInIcon());
}

QTranslator* setUpTranslations(QApplication& app, const QLocale& locale) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace eisheet
