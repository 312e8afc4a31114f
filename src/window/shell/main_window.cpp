/*
 * Builds the window around the sheet and carries its menu commands to design files, printing, PDF
 * export and the dialogs. Three members describe the design's file together: file_ is its path,
 * saved_ the design it holds and stamp_ the state it was last read or written in; opening, saving
 * and New set all three. Edits of the sheet reach updateTitle(), which compares the sheet with
 * saved_ and from that drives both the modified mark and the recovery copy. Commands that replace
 * the sheet pass through settleUnsavedWork() first, and stop when it returns false.
 */
#include "window/shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <tuple>

#include "core/design_file/design_file_io.h"
#include "window/engine_messages/engine_messages.h"
#include "window/file_dialog/sheet_file_dialog.h"
#include "window/last_sheet/last_sheet.h"
#include "window/last_sheet/recovery_copy.h"
#include "window/lamination_dialog/lamination_file.h"
#include "locale/sheet_language.h"
#include "window/screen_fit/screen_fit.h"
#include "core/sheet/platform.h"
#include "window/buildup_view/buildup_dialog.h"
#include "window/spice_dialog/circuit_model_dialog.h"
#include "window/spice_dialog/spice_export.h"
#include "window/sheet_window/print_service.h"
#include "window/shell/recent_designs.h"
#include "window/document/sheet_render.h"

#ifndef EISHEET_VERSION
#error "EISHEET_VERSION must name the program's version"
#endif

namespace eisheet {
namespace {

const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
// Written by chooseLanguage() and read by rememberedLanguage(); both must use the same key.
const QString kLanguageKey = QStringLiteral("language");

}  // namespace

// A default QSettings finds its store by the organisation and application names, so these must be
// set before this is called. A key never written reads as an empty string, which
// languageFromCode() then judges.
std::optional<Language> rememberedLanguage() {
  return languageFromCode(QSettings().value(kLanguageKey).toString());
}

// Members are initialised in the order the class declares them, not the order listed here:
// dataFolder_ must stay declared before recovery_, which is built from it.
MainWindow::MainWindow(PrintTargets targets, QWidget* parent)
    : QMainWindow(parent),
      form_(new Form1(std::move(targets))),
      scroll_(new QScrollArea(this)),
      dataFolder_(defaultDataFolder()),
      recovery_(std::make_unique<RecoveryCopy>(dataFolder_)),
      recoveryTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  scroll_->setObjectName(QStringLiteral("sheetScrollArea"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setContentsMargins(0, 0, 0, 0);
  scroll_->setWidgetResizable(false);
  // The scroll area takes ownership of the form, which was made without a parent.
  scroll_->setWidget(form_);
  setCentralWidget(scroll_);
  // One start gives one timeout, so one write of the copy.
  recoveryTimer_->setSingleShot(true);
  recoveryTimer_->setInterval(kRecoveryDelayMs);
  connect(recoveryTimer_, &QTimer::timeout, this, &MainWindow::writeRecoveryCopy);
  // The menus come before the size is worked out below, since fittingSize() adds the menu bar's
  // height.
  buildMenus();
  useLaminationsFile(ownLaminationsFile());
  useSteelsFile(ownSteelsFile());
  connect(form_, &Form1::edited, this, &MainWindow::updateTitle);
  // The sheet judged beside the menus: the window keeps its height.
  checks_ = new SheetChecksLine(menuBar());
  menuBar()->setCornerWidget(checks_, Qt::TopRightCorner);
  // Connected only once checks_ exists, as the lambda uses it. It hands over the sheet, its
  // figures and its error as they stand when the calculation ends.
  connect(form_, &Form1::calculated, this, [this] { checks_->judge(form_->sheet(), form_->lastFigures(), form_->lastError()); });
  connect(checks_, &SheetChecksLine::adviserRequested, form_, &Form1::openCoreAdviser);
  updateTitle();
  const QSize fitting = fittingSize();
  // The window may grow to the whole sheet but not past it, save for a scroll bar's room. With a
  // sheet and menu of 800 x 1000, a screen of 1920 x 900 and a 16 pixel bar, the window opens at
  // 816 x 900 and may reach 816 x 1000.
  setMaximumSize(fitting.expandedTo(QSize(form_->width(), form_->height() + menuBar()->sizeHint().height())));
  resize(fitting);
}

// Defined here, where RecoveryCopy is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
MainWindow::~MainWindow() = default;

// Starts from the whole size cut to the screen, then widens or heightens for the scroll bar that
// the cut brings in. Without a screen the whole size is returned.
QSize MainWindow::fittingSize() const {
  const QSize whole(form_->width(), form_->height() + menuBar()->sizeHint().height());
  const QScreen* on = screen();
  if (!on) return whole;
  const QSize available = on->availableSize();
  QSize fitting = whole.boundedTo(available);
  // A sheet that scrolls one way takes that way's scroll bar beside it, where the screen has room.
  if (fitting.height() < whole.height())
    fitting.setWidth(std::min(whole.width() + scroll_->verticalScrollBar()->sizeHint().width(), available.width()));
  // Tested after the width may have grown above. A whole of 1400 x 700 on a screen of 1280 x 1000
  // is cut to 1280 x 700, then made 716 high for a 16 pixel bar. If both ways are short, both stay
  // at the screen's size.
  if (fitting.width() < whole.width())
    fitting.setHeight(std::min(whole.height() + scroll_->horizontalScrollBar()->sizeHint().height(), available.height()));
  return fitting;
}

QString MainWindow::designFilter() { return tr("设计文件 (*.eisheet)"); }

// Creates the menus and actions with object names but mostly without texts; translateMenus() finds
// them by those names and fills the texts in, now and after each change of language. A renamed
// object must be renamed in its table too.
void MainWindow::buildMenus() {
  auto menu = [this](const char* name) {
    QMenu* m = menuBar()->addMenu(QString());
    m->setObjectName(QString::fromLatin1(name));
    return m;
  };
  // `slot` may be a member function or a lambda. `key` is a standard key, so the shortcuts are
  // those of the platform, and UnknownKey means none.
  auto add = [this](QMenu* to, const char* name, auto slot, QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
    QAction* action = to->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (key != QKeySequence::UnknownKey) action->setShortcuts(key);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  QMenu* file = menu("menuFile");
  add(file, "actionNew", &MainWindow::newDesign, QKeySequence::New);
  add(file, "actionOpen", &MainWindow::open, QKeySequence::Open);
  recentMenu_ = file->addMenu(QString());
  recentMenu_->setObjectName(QStringLiteral("menuRecent"));
  connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
  // Filled once now as well as on showing, because filling also enables or disables the submenu,
  // and a disabled one cannot be opened to trigger its own aboutToShow. That is why opening the
  // File menu refreshes the state too.
  fillRecentMenu();
  // The kept last sheets, newest first, each by its time and what it is.
  lastSheetsMenu_ = file->addMenu(QString());
  lastSheetsMenu_->setObjectName(QStringLiteral("menuReopenLast"));
  lastSheetsMenu_->menuAction()->setObjectName(QStringLiteral("actionReopenLast"));
  connect(lastSheetsMenu_, &QMenu::aboutToShow, this, &MainWindow::fillLastSheetsMenu);
  connect(file, &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);
  file->addSeparator();
  add(file, "actionSave", &MainWindow::save, QKeySequence::Save);
  add(file, "actionSaveAs", &MainWindow::saveAs, QKeySequence::SaveAs);
  file->addSeparator();
  add(file, "actionPrintPreview", &MainWindow::printPreview);
  add(file, "actionPrintTo", &MainWindow::printTo, QKeySequence::Print);
  add(file, "actionExportPdf", &MainWindow::exportPdf);
  add(file, "actionExportSpice", [this] { exportSpiceModel(*form_, file_, this); });
  file->addSeparator();
  add(file, "actionExit", [this] { form_->cmdexit_Click(); }, QKeySequence::Quit);

  QMenu* tools = menu("menuTools");
  add(tools, "actionCoreAdviser", [this] { form_->openCoreAdviser(); });
  add(tools, "actionBuildUp", &MainWindow::openBuildUp);
  // The dialog gets a function rather than the path, so that it reads file_ as it is when asked,
  // also after a later Save As.
  add(tools, "actionCircuitModel", [this] { showCircuitModel(*form_, [this] { return file_; }, this); });
  add(tools, "actionLaminationTable", &MainWindow::openLaminationTable);
  add(tools, "actionSteelGrades", &MainWindow::openSteelGrades);
  add(tools, "actionSteelEstimate", &MainWindow::openSteelEstimate);

  // Each language by its own name, the menu by both: found whichever language is shown.
  tools->addSeparator();
  QMenu* language = tools->addMenu(QString());
  language->setObjectName(QStringLiteral("menuLanguage"));
  language->setTitle(QStringLiteral("语言 / &Language"));
  // A QActionGroup is exclusive by default: checking one language unchecks the other.
  auto* languages = new QActionGroup(language);
  for (const auto& [name, text, value] : {std::tuple{"actionChinese", "中文", Language::Chinese},
                                          std::tuple{"actionEnglish", "English", Language::English}}) {
    QAction* action = add(language, name, [this, value] { chooseLanguage(value); });
    action->setText(QString::fromUtf8(text));
    action->setCheckable(true);
    // translateMenus() compares this code with the current language's to set the check mark.
    action->setData(languageCode(value));
    languages->addAction(action);
  }

  QMenu* help = menu("menuHelp");
  add(help, "actionAbout", &MainWindow::about);
  // Must follow the creation of all the menus and actions above, since it uses the objects it
  // looks up without testing for null.
  translateMenus();
  updateFileMenu();
}

// Sets the texts in the current language. Each name in the table must belong to a menu or an
// action that buildMenus() made; a name found as neither would dereference null.
void MainWindow::translateMenus() {
  const std::pair<const char*, QString> texts[] = {
      {"menuFile", tr("文件(&F)")},
      {"actionNew", tr("新建(&N)")},
      {"actionOpen", tr("打开(&O)…")},
      {"menuRecent", tr("最近的设计(&R)")},
      {"menuReopenLast", tr("恢复上次的表(&L)")},
      {"actionSave", tr("保存(&S)")},
      {"actionSaveAs", tr("另存为(&A)…")},
      {"actionPrintPreview", tr("打印预览(&V)…")},
      {"actionPrintTo", tr("打印到(&P)…")},
      {"actionExportPdf", tr("导出 PDF(&E)…")},
      {"actionExportSpice", tr("导出 SPICE 模型(&M)…")},
      {"actionExit", tr("退出(&X)")},
      {"menuTools", tr("工具(&T)")},
      {"actionCoreAdviser", tr("选铁心(&C)…")},
      {"actionBuildUp", tr("绕组排布(&B)…")},
      {"actionCircuitModel", tr("电路模型(&M)…")},
      {"actionLaminationTable", tr("铁心表(&L)…")},
      {"actionSteelGrades", tr("钢号表(&G)…")},
      {"actionSteelEstimate", tr("按钢号估算空载值(&E)…")},
      {"menuHelp", tr("帮助(&H)")},
      {"actionAbout", tr("关于(&A)")},
  };
  for (const auto& [name, text] : texts) {
    // A menu is looked for first, as its title is set on the QMenu itself; other names are
    // actions.
    if (auto* m = findChild<QMenu*>(QString::fromLatin1(name))) m->setTitle(text);
    else findChild<QAction*>(QString::fromLatin1(name))->setText(text);
  }
  const QString current = languageCode(sheetLanguage());
  for (auto* action : findChild<QMenu*>(QStringLiteral("menuLanguage"))->actions())
    action->setChecked(action->data().toString() == current);
}

// The choice is stored only after the translation was installed, so a language that failed to load
// is not the one remembered for the next start. The menu's texts are not set here: they follow
// from the LanguageChange event in changeEvent().
void MainWindow::chooseLanguage(Language language) {
  if (!installSheetLanguage(language)) {
    warn(QStringLiteral("errorMessage"), tr("无法加载该语言的翻译 (the translation cannot be loaded)"));
    return;
  }
  QSettings().setValue(kLanguageKey, languageCode(language));
}

void MainWindow::changeEvent(QEvent* event) {
  // Qt sends this event to the window when a translator is installed or removed; texts set from
  // code do not change by themselves.
  if (event->type() == QEvent::LanguageChange) {
    translateMenus();
    updateTitle();
  }
  QMainWindow::changeEvent(event);
}

// Rebuilds the list from scratch, so entries do not pile up over repeated showings. The entry
// shows the bare file name, and its tool tip the path, which tells apart files of the same name.
void MainWindow::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList files = recentDesigns();
  for (const QString& file : files) {
    QAction* action = recentMenu_->addAction(QFileInfo(file).fileName());
    action->setToolTip(file);
    action->setData(file);
    connect(action, &QAction::triggered, this, [this, file] { openDesign(file); });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

// The title holds Qt's placeholder [*], which shows as an asterisk while the window is modified:
// "Form1 — coil.eisheet[*]" for a design coil.eisheet.
void MainWindow::updateTitle() {
  const QString name = file_.isEmpty() ? QString() : QStringLiteral(" — ") + QFileInfo(file_).fileName();
  setWindowTitle(QStringLiteral("Form1") + name + QStringLiteral("[*]"));
  // Compared by value, not by a flag set on editing: typing a value back to what it was makes the
  // sheet unmodified again.
  const bool modified = form_->design() != saved_;
  setWindowModified(modified);
  followRecovery(modified);
}

// Puts a design on the sheet as the unmodified content of `file`, empty for none. updateTitle()
// comes last because it needs the new file_ and saved_. stamp_ is left to the callers.
void MainWindow::showDesign(const Design& design, const QString& file) {
  form_->setDesign(design);
  checks_->clearJudgement();
  file_ = file;
  saved_ = design;
  updateTitle();
}

void MainWindow::warn(const QString& objectName, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Form1"), text, QMessageBox::Ok, this);
  box.setObjectName(objectName);
  box.exec();
}

QString MainWindow::askFile(bool saving, const QString& caption, const QString& filter, const QString& suffix,
                            const QString& proposed) {
  QFileDialog dialog(this, caption);
  dialog.setObjectName(QStringLiteral("fileDialog"));
  useSheetLanguage(dialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  // Added when the name typed has no suffix: "coil" becomes "coil.eisheet" for a design.
  dialog.setDefaultSuffix(suffix);
  // Saving starts beside the design's file; opening, and a sheet without a file, in the last folder used.
  const QString lastFolder = lastFolderUsed();
  if (saving && !file_.isEmpty()) dialog.setDirectory(QFileInfo(file_).absolutePath());
  else if (!lastFolder.isEmpty()) dialog.setDirectory(lastFolder);
  else if (!file_.isEmpty()) dialog.setDirectory(QFileInfo(file_).absolutePath());
  if (!proposed.isEmpty()) dialog.selectFile(proposed);
  fitToScreen(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Only an accepted dialog changes the remembered folder; a cancelled one has returned above.
  rememberFolderOf(dialog.selectedFiles().front());
  return dialog.selectedFiles().front();
}

void MainWindow::newDesign() {
  if (!settleUnsavedWork()) return;
  showDesign(Design{}, {});
  // A new sheet has no file, so the former file's stamp must not stay behind.
  stamp_.reset();
}

void MainWindow::open() {
  const QString file = askFile(false, tr("打开设计"), designFilter(), QStringLiteral("eisheet"));
  if (!file.isEmpty()) openDesign(file);
}

// The file is loaded before anything is asked about the current sheet, so one that cannot be read
// costs the user no question and leaves the sheet alone. False means either that failure or that
// the user cancelled.
bool MainWindow::openDesign(const QString& file) {
  DesignOrError loaded = loadDesign(file.toStdString());
  if (const auto* error = std::get_if<DesignError>(&loaded)) {
    warn(QStringLiteral("designFileError"), tr("无法打开设计文件 (the design file cannot be opened)") + QStringLiteral("\n\n") +
                                                designMessageText(error->what));
    return false;
  }
  if (!settleUnsavedWork()) return false;
  takeDesignRow(std::get<Design>(loaded));
  // Kept as an absolute path, so that file_ names the same file whatever the working directory
  // becomes.
  showDesign(std::get<Design>(loaded), QFileInfo(file).absoluteFilePath());
  stamp_ = stampOf(file_);
  addRecentDesign(file_);
  updateFileMenu();
  return true;
}

bool MainWindow::save() { return file_.isEmpty() ? saveAs() : saveDesignTo(file_); }

bool MainWindow::saveAs() {
  const QString file = askFile(true, tr("另存为"), designFilter(), QStringLiteral("eisheet"));
  return !file.isEmpty() && saveDesignTo(file);
}

// Writes the sheet and, only when that succeeded, makes `file` the window's own. A failed or
// refused save leaves file_, stamp_ and saved_ as they were, so the sheet still counts as
// modified.
bool MainWindow::saveDesignTo(const QString& file) {
  switch (mayOverwrite(file)) {
    case Overwrite::Yes: break;
    // The file chosen there comes back through this function and is checked in its turn.
    case Overwrite::SaveAs: return saveAs();
    case Overwrite::No: return false;
  }
  // One copy is both written and kept as saved_, so the two cannot differ.
  const Design design = form_->design();
  if (const auto error = saveDesign(file.toStdString(), design)) {
    warn(QStringLiteral("designFileError"), tr("无法保存设计文件 (the design file cannot be saved)") + QStringLiteral("\n\n") +
                                                designMessageText(error->what));
    return false;
  }
  file_ = QFileInfo(file).absoluteFilePath();
  // Taken after the write: the next save compares the file with this state, and an older stamp
  // would make the window's own save look like another's.
  stamp_ = stampOf(file_);
  saved_ = design;
  addRecentDesign(file_);
  updateFileMenu();
  updateTitle();
  return true;
}

void MainWindow::printPreview() {
  try {
    // Title and orientation are settled before the preview opens; the pages are painted by the
    // callback, on the device the print service passes it.
    printService().preview(this, sheetDocumentInfo(*form_, file_).title, sheetDocument(*form_, {}).orientation(),
                           [this](QPagedPaintDevice& printer) {
                             paintSheetDocument(*form_, form_->printedDataLines(), printer);
                           });
  } catch (const PrinterError& error) {
    warn(QStringLiteral("errorMessage"), QString::fromStdString(error.what()));
  }
}

void MainWindow::printTo() {
  try {
    // A returned text is the reason of a failed print; an empty optional shows no message. Printer
    // errors that are thrown are caught below and shown as well.
    const std::optional<QString> failed = printService().printWithDialog(
        this, sheetDocumentInfo(*form_, file_).title, sheetDocument(*form_, {}).orientation(),
        [this](QPagedPaintDevice& printer) { return paintSheetDocument(*form_, {}, printer); });
    if (failed) warn(QStringLiteral("errorMessage"), tr("打印失败 (printing failed): ") + *failed);
  } catch (const PrinterError& error) {
    warn(QStringLiteral("errorMessage"), QString::fromStdString(error.what()));
  }
}

// Proposes the design's name without its last suffix: "coil.v2.eisheet" gives "coil.v2.pdf". A
// sheet without a file gets no proposal.
void MainWindow::exportPdf() {
  // The design's name with .pdf, beside it.
  const QString proposed = file_.isEmpty() ? QString() : QFileInfo(file_).completeBaseName() + QStringLiteral(".pdf");
  const QString file = askFile(true, tr("导出 PDF"), kPdfFilter, QStringLiteral("pdf"), proposed);
  if (file.isEmpty()) return;
  // An empty string means success; otherwise it is the reason, shown with the file's name.
  const QString error = writeSheetPdf(*form_, form_->printedDataLines(), file, file_);
  if (!error.isEmpty())
    warn(QStringLiteral("errorMessage"),
         tr("无法导出 PDF (the PDF cannot be written)\n\n\"%1\": %2").arg(file, error));
}

void MainWindow::openBuildUp() {
  // buildUp_ is a QPointer, null again once the dialog is destroyed, so the dialog is then made
  // anew. Making it may also yield none, and then nothing is shown.
  if (!buildUp_) buildUp_ = makeBuildUpDialog(*form_, this);
  if (!buildUp_) return;
  buildUp_->show();
  buildUp_->raise();
  buildUp_->activateWindow();
}

// qVersion() gives the version of the Qt library in use at run time, which may differ from the one
// compiled against.
void MainWindow::about() {
  QMessageBox::about(this, tr("关于 eisheet"),
                     tr("eisheet %1\n小型电源变压器（EI 铁心）设计数据表\n"
                        "a data sheet for small mains transformers on EI laminations\n\n"
                        "许可证 (licence): MIT\nQt %2")
                         .arg(QStringLiteral(EISHEET_VERSION), QString::fromLatin1(qVersion())));
}

}  // namespace eisheet
