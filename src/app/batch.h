#pragma once
// The batch mode: one sheet, a list of steps applied left to right, one JSON object on stdout.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

namespace eisheet {

// The printed data lines' fixed texts in the sheet's language (Platform::translate); empty:
// the Chinese source.
using TranslateText = std::function<std::string_view(const char* context, const char* source)>;

// `args` are the steps after "--batch". Returns the exit status: 0 when no calculation
// stopped, 1 when one stopped, 2 for a usage error (message on `err`, nothing on `out`).
// `ownLaminationsFile` is the designer's lamination table (none when empty), which
// --laminations=FILE replaces.
int runBatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
             const std::function<std::string()>& longDate, const TranslateText& translate = {},
             const std::filesystem::path& ownLaminationsFile = {});

// The batch of `args` without printing it: returns the exit status; for 0 and 1 `result` is
// the object that runBatch prints, for 2 the message is on `err`. `netlistOut` receives the
// netlist of --spice=- (without it, --spice=- is a usage error).
int batchResult(std::span<const std::string_view> args, nlohmann::ordered_json& result, std::ostream& err,
                const std::function<std::string()>& longDate, const TranslateText& translate = {},
                const std::filesystem::path& ownLaminationsFile = {}, std::string* netlistOut = nullptr);

// The text of `eisheet --help`.
std::string_view usageText();

}  // namespace eisheet
