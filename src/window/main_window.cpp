/*
 * Puts the sheet form into a scrolling window with menus, and connects it to design files,
 * printers and PDF export. The form holds the live sheet, while file_ and saved_ hold the file it
 * belongs to and the contents last loaded or saved; updateTitle() compares the two sides. Opening
 * ends in showDesign() and saving in saveDesignTo(), and both change file_ and saved_ only after
 * the file operation has worked. Failures are shown through warn().
 */
#include "window/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>

#include "design_file/design_file_io.h"
#include "sheet/platform.h"
#include "window/print_service.h"
#include "window/recent_designs.h"
#include "window/sheet_render.h"

#ifndef EISHEET_VERSION
#error "EISHEET_VERSION must name the program's version"
#endif

namespace eisheet {
namespace {

// Qt takes the pattern from the last parentheses; the earlier pair is only part of the label.
const QString kDesignFilter = QStringLiteral("设计文件 (design files) (*.eisheet)");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");

}  // namespace

MainWindow::MainWindow(PrintTargets targets, QWidget* parent)
    : QMainWindow(parent), form_(new Form1(std::move(targets))), scroll_(new QScrollArea(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  scroll_->setObjectName(QStringLiteral("sheetScrollArea"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setContentsMargins(0, 0, 0, 0);
  // The form keeps its own size and is scrolled when the window is smaller, instead of being
  // squeezed to fit.
  scroll_->setWidgetResizable(false);
  // The scroll area takes ownership of the form, which was created without a parent.
  scroll_->setWidget(form_);
  setCentralWidget(scroll_);
  // The menus must exist before the sizes are worked out below, because the menu bar's height hint
  // depends on them.
  buildMenus();
  connect(form_, &Form1::edited, this, &MainWindow::updateTitle);
  updateTitle();
  // Growing beyond the form and menu bar would show only empty space. A form of 1000 by 800 under
  // a menu bar 22 high gives a maximum of 1000 by 822.
  setMaximumSize(form_->width(), form_->height() + menuBar()->sizeHint().height());
  resize(fittingSize());
}

QSize MainWindow::fittingSize() const {
  const QSize whole(form_->width(), form_->height() + menuBar()->sizeHint().height());
  const QScreen* on = screen();
  if (!on) return whole;
  // Each dimension is limited on its own: 1000 by 822 on a screen with 1366 by 728 available
  // becomes 1000 by 728, and the rest is reached by scrolling.
  return whole.boundedTo(on->availableSize());
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
  file->setObjectName(QStringLiteral("menuFile"));
  // `slot` may be a member function or a lambda; either is connected with this window as context,
  // so the connection ends with the window. The checked flag of triggered() and any result of the
  // slot are dropped, which is why save() can return bool and still be used here.
  auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot,
                    QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    // The standard key brings all the platform's bindings for it, not just one.
    if (key != QKeySequence::UnknownKey) action->setShortcuts(key);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  add(file, "actionNew", QStringLiteral("新建(&N)"), &MainWindow::newDesign, QKeySequence::New);
  add(file, "actionOpen", QStringLiteral("打开(&O)…"), &MainWindow::open, QKeySequence::Open);
  recentMenu_ = file->addMenu(QStringLiteral("最近的设计(&R)"));
  recentMenu_->setObjectName(QStringLiteral("menuRecent"));
  connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
  fillRecentMenu();
  file->addSeparator();
  add(file, "actionSave", QStringLiteral("保存(&S)"), &MainWindow::save, QKeySequence::Save);
  add(file, "actionSaveAs", QStringLiteral("另存为(&A)…"), &MainWindow::saveAs, QKeySequence::SaveAs);
  file->addSeparator();
  add(file, "actionPrintPreview", QStringLiteral("打印预览(&V)…"), &MainWindow::printPreview);
  add(file, "actionPrintTo", QStringLiteral("打印到(&P)…"), &MainWindow::printTo, QKeySequence::Print);
  add(file, "actionExportPdf", QStringLiteral("导出 PDF(&E)…"), &MainWindow::exportPdf);
  file->addSeparator();
  // Exit runs the form's own cmdexit_Click() instead of closing the window directly, so a change
  // to that handler affects this entry too.
  add(file, "actionExit", QStringLiteral("退出(&X)"), [this] { form_->cmdexit_Click(); }, QKeySequence::Quit);

  QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
  tools->setObjectName(QStringLiteral("menuTools"));
  add(tools, "actionCoreAdviser", QStringLiteral("选铁心(&C)…"), [this] { form_->openCoreAdviser(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
  help->setObjectName(QStringLiteral("menuHelp"));
  add(help, "actionAbout", QStringLiteral("关于(&A)"), &MainWindow::about);
}

void MainWindow::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList files = recentDesigns();
  for (const QString& file : files) {
    QAction* action = recentMenu_->addAction(QFileInfo(file).fileName());
    action->setToolTip(file);
    action->setData(file);
    // `file` is captured by value, since the loop's reference is gone when the action is
    // triggered. clear() deletes the old actions, and their connections go with them.
    connect(action, &QAction::triggered, this, [this, file] { openDesign(file); });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::updateTitle() {
  const QString name = file_.isEmpty() ? QString() : QStringLiteral(" — ") + QFileInfo(file_).fileName();
  // Qt shows the modified mark at "[*]" and hides the placeholder otherwise; setWindowModified()
  // needs it in the title. A changed t1.eisheet reads "Form1 — t1.eisheet*" where the platform
  // marks titles with a star.
  setWindowTitle(QStringLiteral("Form1") + name + QStringLiteral("[*]"));
  // Whole designs are compared and no flag is kept, so typing the old value back clears the mark.
  setWindowModified(form_->design() != saved_);
}

// The title is updated last, when form, file_ and saved_ agree again; an update triggered while
// the form is being filled would still compare with the previous design. The form must give back
// from design() what setDesign() received, or the sheet would show as changed at once.
void MainWindow::showDesign(const Design& design, const QString& file) {
  form_->setDesign(design);
  file_ = file;
  saved_ = design;
  updateTitle();
}

void MainWindow::warn(const QString& objectName, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Form1"), text, QMessageBox::Ok, this);
  box.setObjectName(objectName);
  box.exec();
}

// Returns an empty string when the user cancels, which callers must take as "do nothing".
QString MainWindow::askFile(bool saving, const QString& caption, const QString& filter, const QString& suffix) {
  QFileDialog dialog(this, caption);
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  // Added only when the typed name has no suffix: "t1" becomes "t1.eisheet".
  dialog.setDefaultSuffix(suffix);
  if (!file_.isEmpty()) dialog.setDirectory(QFileInfo(file_).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// With no file name, the next save() asks for one through saveAs().
void MainWindow::newDesign() { showDesign(Design{}, {}); }

void MainWindow::open() {
  const QString file = askFile(false, QStringLiteral("打开设计 (open a design)"), kDesignFilter, QStringLiteral("eisheet"));
  if (!file.isEmpty()) openDesign(file);
}

bool MainWindow::openDesign(const QString& file) {
  DesignOrError loaded = loadDesign(file.toStdString());
  // On an error the function returns before showDesign(), so the current sheet, its name and its
  // saved state stay as they were.
  if (const auto* error = std::get_if<DesignError>(&loaded)) {
    warn(QStringLiteral("designFileError"), QStringLiteral("无法打开设计文件 (the design file cannot be opened)\n\n") +
                                                QString::fromStdString(error->message));
    return false;
  }
  // Stored as an absolute path, so a later save does not depend on the working directory.
  // addRecentDesign() below uses file_, which showDesign() has just set.
  showDesign(std::get<Design>(loaded), QFileInfo(file).absoluteFilePath());
  addRecentDesign(file_);
  return true;
}

bool MainWindow::save() { return file_.isEmpty() ? saveAs() : saveDesignTo(file_); }

bool MainWindow::saveAs() {
  const QString file = askFile(true, QStringLiteral("另存为 (save as)"), kDesignFilter, QStringLiteral("eisheet"));
  // False means either that the dialog was cancelled or that the write failed; only the latter has
  // shown a warning.
  return !file.isEmpty() && saveDesignTo(file);
}

bool MainWindow::saveDesignTo(const QString& file) {
  // One snapshot is both written and remembered, so saved_ is exactly what was handed to
  // saveDesign().
  const Design design = form_->design();
  if (const auto error = saveDesign(file.toStdString(), design)) {
    warn(QStringLiteral("designFileError"), QStringLiteral("无法保存设计文件 (the design file cannot be saved)\n\n") +
                                                QString::fromStdString(error->message));
    return false;
  }
  // Reached only after a successful write: a failed "save as" keeps the previous name and the
  // modified mark.
  file_ = QFileInfo(file).absoluteFilePath();
  saved_ = design;
  addRecentDesign(file_);
  updateTitle();
  return true;
}

void MainWindow::printPreview() {
  // The exception must stop here, because this slot is called from Qt's event loop, which does not
  // support exceptions passing through it.
  try {
    printService().preview(this, [this](QPagedPaintDevice& printer) {
      // The data lines are fetched inside the callback, so each painting takes them as the form
      // has them then.
      paintSheetDocument(*form_, form_->printedDataLines(), printer);
    });
  } catch (const PrinterError& error) {
    warn(QStringLiteral("errorMessage"), QString::fromStdString(error.what()));
  }
}

void MainWindow::printTo() {
  try {
    // Printing can fail in two ways, by a returned message or by a PrinterError; both end in the
    // same kind of box.
    const std::optional<QString> failed = printService().printWithDialog(
        this, QStringLiteral("Form1"), [this](QPagedPaintDevice& printer) { return paintSheetDocument(*form_, {}, printer); });
    if (failed) warn(QStringLiteral("errorMessage"), QStringLiteral("打印失败 (printing failed): ") + *failed);
  } catch (const PrinterError& error) {
    warn(QStringLiteral("errorMessage"), QString::fromStdString(error.what()));
  }
}

void MainWindow::exportPdf() {
  const QString file = askFile(true, QStringLiteral("导出 PDF (export a PDF)"), kPdfFilter, QStringLiteral("pdf"));
  if (file.isEmpty()) return;
  const QString error = writeSheetPdf(*form_, form_->printedDataLines(), file);
  // An empty string means success. The two-argument arg() fills both places in one pass, so a "%2"
  // within the file name is not taken for a placeholder.
  if (!error.isEmpty())
    warn(QStringLiteral("errorMessage"),
         QStringLiteral("无法导出 PDF (the PDF cannot be written)\n\n\"%1\": %2").arg(file, error));
}

void MainWindow::about() {
  // EISHEET_VERSION has to be a string literal for QStringLiteral to accept it. qVersion() gives
  // the Qt version running now, which may differ from the one compiled against.
  QMessageBox::about(this, QStringLiteral("关于 eisheet"),
                     QStringLiteral("eisheet %1\n小型电源变压器（EI 铁心）设计数据表\n"
                                    "a data sheet for small mains transformers on EI laminations\n\n"
                                    "许可证 (licence): MIT\nQt %2")
                         .arg(QStringLiteral(EISHEET_VERSION), QString::fromLatin1(qVersion())));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Done before the close is accepted, while the form still exists.
  form_->finishDataLines();
  event->accept();
}

}  // namespace eisheet
