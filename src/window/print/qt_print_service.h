#pragma once
// The window's PrintService on QtPrintSupport and CUPS: what the print module hands out, and
// what the tests link in directly.

#include <memory>

#include "window/sheet_window/print_service.h"

namespace eisheet {

std::unique_ptr<PrintService> makeQtPrintService();

}  // namespace eisheet
