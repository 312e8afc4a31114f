#pragma once
// What the engine needs from the platform it runs on. The Qt window implements it, and so do
// the batch mode and the tests.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eisheet {

// Thrown by Platform::printLine when the printer cannot take the line (no default printer,
// the printer cannot be opened, a page cannot be started). The run stops at that line.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Today's date in the system's long date format.
  virtual std::string longDate() = 0;

  // The drawing surface of the fit message: clear it and return to the top left corner; write
  // one line at the drawing position and move to the next line; set the drawing's font size.
  virtual void clearDrawing() = 0;
  virtual void drawLine(std::string_view text) = 0;
  virtual void setDrawingFontSize(int points) = 0;

  // The modal section question. Returns the answer text, or nothing when it was cancelled.
  // `previousNotANumber` is true when it is asked again because the last answer did not read
  // as a number.
  virtual std::optional<std::string> askSection(std::string_view prompt, bool previousNotANumber) = 0;

  // A fixed text of the printed data lines in the sheet's language. `context` and `source` are
  // the engine's marked Chinese texts (QT_TRANSLATE_NOOP); the default keeps the source.
  virtual std::string_view translate(const char* context, const char* source) {
    (void)context;
    return source;
  }

  // One data line into the printer's current document (a new page when one is full).
  // Throws PrinterError when the printer fails.
  virtual void printLine(std::string_view line) = 0;
};

}  // namespace eisheet
