// libeisheet-print.so: the window loads it by the first printing command.
#include <QtGlobal>

#include "window/print/qt_print_service.h"

extern "C" Q_DECL_EXPORT eisheet::PrintService* eisheet_create_print_service() {
  return eisheet::makeQtPrintService().release();
}
