#pragma once
// The window's AdviserService on Qt Charts: what the adviser's module hands out, and what the
// tests link in directly.

#include <memory>

#include "window/sheet_window/adviser_service.h"

namespace eisheet {

std::unique_ptr<AdviserService> makeQtAdviserService();

}  // namespace eisheet
