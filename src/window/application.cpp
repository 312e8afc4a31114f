#include "window/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace eisheet {
namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

// The PNGs of data/icons built into the program (no SVG plugin needed).
QIcon builtInIcon() {
  QIcon icon;
  for (int size : kIconSizes)
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.eisheet.EiSheet.png").arg(size), QSize(size, size));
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
