#pragma once
// eisheet --pdf=OUT FILE: the PDF of 导出 PDF… for the design in FILE, without a window and
// without a display (the offscreen platform when none is set).

#include <functional>
#include <optional>
#include <string>

namespace eisheet {

// The build-up's end margin and insulations given on the command line; each one not given is
// the one the window's dialog last left.
struct GivenLayerSettings {
  std::optional<double> margin;
  std::optional<double> layerInsulation;
  std::optional<double> windingInsulation;
};

}  // namespace eisheet

// Returns 0 when written, 1 after telling `report` why when FILE cannot be read or OUT written.
// OUT "-" is standard output. `language` ("zh", "en" from --lang) is the sheet's; Chinese when
// empty, as in the batch mode.
int runPdfExport(int argc, char** argv, const std::string& designFile, const std::string& pdfFile,
                 const std::function<void(const std::string&)>& report, const std::string& language = {},
                 const eisheet::GivenLayerSettings& layerSettings = {});
