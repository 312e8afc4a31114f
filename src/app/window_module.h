#pragma once
// The window's module (libeisheet-window.so) for the window mode and --pdf: found next to the
// executable (a build tree) or in the install's module folder (EISHEET_MODULE_DIR, relative to
// bin/), loaded, its entries resolved.
// QtCore alone: the batch mode never loads it.

#include <string>
#include <variant>

#include "window/shell/module_entries.h"

namespace eisheet {

struct WindowModule {
  EisheetRunWindow runWindow = nullptr;
  EisheetExportPdf exportPdf = nullptr;
  std::string printModule;  // the print module's file, next to the window's
};

// The loaded module, or in one line why it cannot be loaded. It stays loaded.
std::variant<WindowModule, std::string> loadWindowModule();

}  // namespace eisheet
