#include "app/runtime_dir_notice.h"

#include <QString>
#include <QtGlobal>

namespace eisheet {
namespace {

QtMessageHandler previousHandler = nullptr;

void withoutRuntimeDirNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt 6.4 warns thus whenever the variable is unset, before it makes /tmp/runtime-USER itself.
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ")))
    return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void leaveOutRuntimeDirNotice() {
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) previousHandler = qInstallMessageHandler(withoutRuntimeDirNotice);
}

}  // namespace eisheet
