/*
 * Builds the adviser and steel grade dialogs for the window, wiring in the callbacks it passes.
 * The dialogs come back unshown and delete themselves when closed, so a caller must not keep the
 * pointer past that.
 */
#include "window/adviser_dialog/qt_adviser_service.h"

#include "window/adviser_dialog/adviser_dialog.h"
#include "window/steel_dialog/steel_grades_dialog.h"

namespace eisheet {
namespace {

class QtAdviserService final : public AdviserService {
 public:
  QDialog* adviserDialog(const DesignSheet& sheet, std::optional<std::string> sectionAnswer, QWidget* parent,
                         std::function<void(const CandidateChoice&)> chosen,
                         std::vector<UserCore> userCores, std::vector<SteelGrade> userSteels) override {
    auto* dialog = new AdviserDialog(sheet, std::move(sectionAnswer), parent, std::move(userCores), std::move(userSteels));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With the dialog as context, the connection and its callback end with the dialog.
    QObject::connect(dialog, &AdviserDialog::candidateChosen, dialog, std::move(chosen));
    return dialog;
  }

  QDialog* steelGradesDialog(std::vector<SteelGrade> userGrades, QWidget* parent,
                             std::function<std::optional<QString>(const std::vector<SteelGrade>&)> save) override {
    // The save callback goes to the dialog itself, with no signal between.
    auto* dialog = new SteelGradesDialog(std::move(userGrades), std::move(save), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
  }
};

}  // namespace

// The caller owns the service.
std::unique_ptr<AdviserService> makeQtAdviserService() { return std::make_unique<QtAdviserService>(); }

}  // namespace eisheet
