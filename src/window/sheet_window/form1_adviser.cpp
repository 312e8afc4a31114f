// Form1's side of the core adviser: opening the dialog 选铁心 and applying a chosen candidate.
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

#include "core/adviser/core_adviser.h"
#include "core/adviser/steel_design_steps.h"
#include "core/calc/calculation.h"
#include "window/sheet_window/adviser_service.h"
#include "window/sheet_window/form1.h"

namespace eisheet {
namespace {

// The window's drawing and printing, with a section answer given up front.
class AnsweredPlatform final : public Platform {
 public:
  // Both arguments are kept as references, so the window and the answer must outlive this object.
  // applyCandidate() meets this with a local platform that ends before its own parameter does.
  AnsweredPlatform(Platform& window, const std::optional<std::string>& answer)
      : window_(window), answer_(answer) {}

  std::string longDate() override { return window_.longDate(); }
  void clearDrawing() override { window_.clearDrawing(); }
  void drawLine(std::string_view text) override { window_.drawLine(text); }
  void setDrawingFontSize(int points) override { window_.setDrawingFontSize(points); }
  // A repeated question means the prepared answer was not a number. Giving it again could not
  // help, so the repeat is answered with nullopt, as if cancelled.
  std::optional<std::string> askSection(std::string_view, bool previousNotANumber) override {
    return previousNotANumber ? std::nullopt : answer_;
  }
  std::string_view translate(const char* context, const char* source) override {
    return window_.translate(context, source);
  }
  void printLine(std::string_view line) override { window_.printLine(line); }

 private:
  Platform& window_;
  const std::optional<std::string>& answer_;
};

}  // namespace

// Fills a copy, so opening the adviser leaves sheet_ as the last command left it.
DesignSheet Form1::sheetOfControls() const {
  DesignSheet sheet = sheet_;
  for (const FieldInfo& info : allFields()) sheet.setText(info.field, fieldText(info.field).toStdString());
  for (const OptionInfo& info : allOptions())
    if (isChecked(info.option)) sheet.select(info.option);
  return sheet;
}

// Asks until the text reads as a number: after "abc" the question returns with its hint, and "1"
// is then handed back as text. Cancelling ends the loop with nullopt.
std::optional<std::string> Form1::askSectionOnce() {
  bool previousNotANumber = false;
  while (auto answer = askSection(kSectionPrompt, previousNotANumber)) {
    double value = 0;
    if (readNumber(*answer, value) != ReadStatus::NotANumber) return answer;
    previousNotANumber = true;
  }
  return std::nullopt;
}

void Form1::openCoreAdviser() {
  if (running_) return;
  const DesignSheet sheet = sheetOfControls();
  std::optional<std::string> answer;
  // Other bobbin shapes need no answer, and it stays empty for them.
  if (sheet.bobbinShape() == BobbinShape::DoubleSection) answer = askSectionOnce();
  QString why;
  AdviserService* service = adviserService(why);
  if (!service) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("选铁心的模块无法载入 (the core adviser's module cannot be loaded): ") + why, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("errorMessage"));
    box.exec();
    return;
  }
  // The callback can run after this function has returned, so it holds its own copy of the answer
  // and a QPointer, which turns null if the window is destroyed first.
  QPointer<Form1> form(this);
  QDialog* dialog = service->adviserDialog(sheet, answer, this, [form, answer](const CandidateChoice& choice) {
    if (form) form->applyCandidate(choice, answer);
  }, userCores_, userSteels_);
  // open() shows the dialog without waiting for it; a choice arrives later through the callback.
  dialog->open();
}

void Form1::applyCandidate(const QString& size, const QString& stack) {
  // The iron loss and current are passed as the fields show them, so they stay unchanged. The
  // design texts are left empty, which selects the plain candidate steps below.
  applyCandidate({size, stack, fieldText(Field::txtPc), fieldText(Field::txtI7)});
}

void Form1::applyCandidate(const CandidateChoice& choice) {
  if (running_) return;
  std::optional<std::string> answer;
  // Asked before running_ is set, while the dialog's event loop can still deliver other events;
  // the overload called next therefore checks running_ again.
  if (isChecked(Option::opt9)) answer = askSectionOnce();
  applyCandidate(choice, answer);
}

void Form1::applyCandidate(const CandidateChoice& choice, const std::optional<std::string>& sectionAnswer) {
  if (running_) return;
  running_ = true;
  readControls();
  sheet_.setText(Field::txtPc, choice.txtPc.toStdString());
  sheet_.setText(Field::txtI7, choice.txtI7.toStdString());
  // Remembered because the steps work on sheet_ itself, where the print choice could change.
  const Option printChoice = sheet_.selected(Frame::FrameQ2);
  AnsweredPlatform platform(*this, sectionAnswer);
  lastFigures_ = RunFigures();
  const CoreCandidate candidate{choice.size.toStdString(), choice.stack.toStdString()};
  // An empty txtB marks a candidate without a steel design. With a text there, all five design
  // texts go to the steel steps instead.
  if (choice.txtB.isEmpty()) {
    lastError_ = runCandidateSteps(sheet_, candidate, platform, lastFigures_, userCores_);
  } else {
    const SteelDesignTexts texts{choice.txtPc.toStdString(), choice.txtI7.toStdString(), choice.txtB.toStdString(),
                                 choice.txtJ.toStdString(), choice.txtT.toStdString()};
    lastError_ = runSteelDesignSteps(sheet_, candidate, texts, platform, lastFigures_, userCores_);
  }
  // Put back before writeControls(), so the controls show the user's own print choice.
  sheet_.select(printChoice);
  writeControls();
  update();
  emit calculated();
  // As in cmdcaculate_Click(), running_ is released only after the error box is closed.
  if (lastError_ && lastError_->kind != ErrorKind::Cancelled) report(*lastError_);
  running_ = false;
}

}  // namespace eisheet
