#pragma once
// Form1: the data sheet window. It owns the DesignSheet, builds its controls from the layout
// table, runs the four commands and is the platform the calculation runs on: date, drawing
// surface of the fit message, the section question and the data-line printer.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calc/numbers.h"
#include "core/calc/run_windings.h"
#include "core/design_file/design_file.h"
#include "core/commands/run_figures.h"
#include "core/sheet/design_sheet.h"
#include "window/sheet_window/error_message.h"
#include "window/sheet_window/form1_layout.h"
#include "locale/utf8_translations.h"
#include "window/sheet_window/adviser_service.h"
#include "window/sheet_window/print_service.h"
#include "core/sheet/platform.h"
#include "core/steel/steel_grade.h"
#include "core/tables/user_core.h"

class QLineEdit;
class QRadioButton;

namespace eisheet {

// Where the two kinds of printout go; empty file names mean the system's default printer.
struct PrintTargets {
  PrintTarget dataLines;    // the data lines of the printing runs
  PrintTarget windowImage;  // the image of the window (Print)
};

class Form1 : public QWidget, public Platform {
  Q_OBJECT

 public:
  explicit Form1(PrintTargets targets = {}, QWidget* parent = nullptr);
  ~Form1() override;

  // The sheet as of the last command; fieldText() reads what the control shows now.
  const DesignSheet& sheet() const { return sheet_; }
  QString fieldText(Field field) const;
  void setFieldText(Field field, const QString& text);
  bool isChecked(Option option) const;
  void check(Option option);

  // The control of that name in the layout table (labels included), or nullptr.
  QWidget* control(std::string_view name) const;

  // The lines drawn onto the sheet since it was last cleared.
  QStringList drawnLines() const;
  // Every data line printed in this session, in order.
  const QStringList& printedDataLines() const { return printedLines_; }

  // What the controls show now, with the drawn lines: the design a file holds.
  Design design() const;
  // Shows `design` as it is, drawn lines included; runs no command.
  void setDesign(const Design& design);
  // The error that stopped the last command (calculation or print), if any.
  const std::optional<CalcError>& lastError() const { return lastError_; }
  // What the last Calculate worked out; nothing after Clear or a design put in.
  const RunFigures& lastFigures() const { return lastFigures_; }
  // The windings as the last Calculate's fill factors took them: nothing before the first, after
  // a run that stopped before them, after Clear or once another design is shown.
  const std::optional<RunWindings>& lastWindings() const { return lastFigures_.wound; }

  void setPrintTargets(PrintTargets targets);  // completes an open data-line document first
  const PrintTargets& printTargets() const { return targets_; }
  // Completes the data-line document (Exit, closing the window and the destructor do it).
  void finishDataLines();
  bool dataLineDocumentOpen() const { return dataLines_ && dataLines_->isOpen(); }

  // The dialog 选铁心 with the core adviser's candidates for the sheet as the controls show it;
  // a candidate chosen there is applied. The section question is asked once, before the sweep.
  void openCoreAdviser();
  // Puts the candidate's size into cboEI and stack into txtH, then runs the adviser's steps for
  // it (Clear, three Calculates, nothing printed, the print choice kept), so that the sheet
  // shows the candidate's row.
  void applyCandidate(const QString& size, const QString& stack);
  // The same with the candidate's iron loss and no-load current put into txtPc and txtI7 first;
  // a candidate designed from the steel runs the steps of its design (its flux density, current
  // density and rise), so that the sheet shows its row.
  void applyCandidate(const CandidateChoice& choice);

  // The designer's own sizes, by size: known to Calculate and the adviser beside the built-in
  // ones, and listed in cboEI after them.
  const std::vector<UserCore>& userCores() const { return userCores_; }
  void setUserCores(std::vector<UserCore> cores);
  // The designer's own steel grades, offered beside the built-in ones.
  const std::vector<SteelGrade>& userSteels() const { return userSteels_; }
  void setUserSteels(std::vector<SteelGrade> grades) { userSteels_ = std::move(grades); }
  // The magnetizing current (A) of the steel model whose no-load current `txtI7` was written into
  // the sheet; given back while the sheet's txtI7 still reads that text.
  void setSteelMagnetizing(const QString& txtI7, double imu) { steelMagnetizing_ = {txtI7, imu}; }
  std::optional<double> steelMagnetizingCurrent() const {
    if (!steelMagnetizing_ || fieldText(Field::txtI7) != steelMagnetizing_->first) return std::nullopt;
    return steelMagnetizing_->second;
  }

  // Platform
  std::string longDate() override;
  void clearDrawing() override;
  void drawLine(std::string_view text) override;
  void setDrawingFontSize(int points) override;
  std::optional<std::string> askSection(std::string_view prompt, bool previousNotANumber) override;
  std::string_view translate(const char* context, const char* source) override;
  void printLine(std::string_view line) override;

 signals:
  // A field, an option or the drawn lines changed.
  void edited();
  // A Calculate ran, Clear undid its result or a design shown dropped it: lastFigures(),
  // lastWindings() and lastError() are new.
  void calculated();

 public slots:
  void cmdcaculate_Click();
  void cmdclear_Click();
  void cmdPrint_Click();
  void cmdexit_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;  // a new language: every caption again

 private:
  struct DrawnLine {
    QString text;
    QFont font;
    int top;
  };

  void buildControls();
  void translateControls();  // captions, fonts and accessible names in the sheet's language
  void chainTabOrder();
  void reportEdits();
  void readControls();   // controls -> sheet
  void writeControls();  // sheet -> controls
  void report(const CalcError& error);
  DesignSheet sheetOfControls() const;
  std::optional<std::string> askSectionOnce();  // until a number or cancelled
  void applyCandidate(const CandidateChoice& choice, const std::optional<std::string>& sectionAnswer);

  QRect pixelRect(const layout::Control& c) const;

  // The sheet's resolution: its twips follow the screen's logical dots per inch, so that the
  // sheet grows with its text where fonts are set larger (Qt's scaling off, a font DPI of 120).
  int dpi_ = 96;
  DesignSheet sheet_;
  PrintTargets targets_;
  std::unique_ptr<DataLineDocument> dataLines_;  // made by the first data line
  std::array<QLineEdit*, kFieldCount> edits_{};  // for a combo box, its own line edit
  std::array<QRadioButton*, static_cast<std::size_t>(Option::Count)> options_{};
  std::vector<std::pair<std::string_view, QWidget*>> controls_;
  std::vector<DrawnLine> drawn_;
  QStringList printedLines_;
  int drawTop_ = 0;
  bool running_ = false;
  std::optional<CalcError> lastError_;
  RunFigures lastFigures_;
  Utf8Translations translations_;  // the data lines' fixed texts
  std::vector<UserCore> userCores_;
  std::vector<SteelGrade> userSteels_;
  std::optional<std::pair<QString, double>> steelMagnetizing_;
};

}  // namespace eisheet
