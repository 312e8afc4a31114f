// libeisheet-adviser.so: the window loads it when the core adviser is first opened.
#include <QtGlobal>

#include "window/adviser_dialog/qt_adviser_service.h"

extern "C" Q_DECL_EXPORT eisheet::AdviserService* eisheet_create_adviser_service() {
  return eisheet::makeQtAdviserService().release();
}
