#pragma once
// The window's services that live in modules loaded on first use: printing (libeisheet-print.so)
// and the core adviser's dialog (libeisheet-adviser.so). Naming a module or a service makes it
// the sheet's source of that service.

#include <QString>
#include <memory>

#include "window/sheet_window/adviser_service.h"
#include "window/sheet_window/print_service.h"

namespace eisheet {

// The print module to load on first use (the executable names the one next to the window's).
void setPrintModule(const QString& file);
// A service linked into the program instead of the module (the tests link the print code).
void setPrintService(std::unique_ptr<PrintService> service);

// The adviser's module to load on first use (the executable names the one next to the window's).
void setAdviserModule(const QString& file);
// A service linked into the program instead of the module (the tests link the dialog's code).
void setAdviserService(std::unique_ptr<AdviserService> service);

}  // namespace eisheet
