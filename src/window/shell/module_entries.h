#pragma once
// The entries of the window's module (libeisheet-window.so), which the executable loads for the
// window mode and --pdf and resolves by name. Plain C signatures: nothing of Qt or C++ crosses.

#define EISHEET_RUN_WINDOW_ENTRY "eisheet_run_window"
#define EISHEET_EXPORT_PDF_ENTRY "eisheet_export_pdf"

extern "C" {
// The window until it closes. `designFile`: empty, or a design file to open; `quitAfterShow`:
// end after the first paint; `printModule`: the print module to load by the first printing
// command; `language`: "zh", "en" from --lang, or empty for the remembered or the system's choice.
using EisheetRunWindow = int (*)(int argc, char** argv, int quitAfterShow, const char* designFile,
                                 const char* printModule, const char* language);
// The build-up's end margin and insulations (mm) of --pdf; a value below 0: the one remembered.
struct EisheetLayerSettings {
  double margin;
  double layerInsulation;
  double windingInsulation;
};
// The PDF of the design in `designFile` written to `pdfFile` ("-": standard output): 0, or 1
// after `report` was told why. `language`: "zh", "en" from --lang, or empty for Chinese.
using EisheetExportPdf = int (*)(int argc, char** argv, const char* designFile, const char* pdfFile,
                                 void (*report)(const char* message), const char* language,
                                 EisheetLayerSettings layerSettings);
}
