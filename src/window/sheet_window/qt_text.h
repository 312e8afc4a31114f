#pragma once
// The engine's texts (UTF-8 in std::string and std::string_view) as the window's QStrings.

#include <QString>
#include <string_view>

namespace eisheet {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace eisheet
