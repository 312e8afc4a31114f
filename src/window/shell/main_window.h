#pragma once
// The main window: a menu bar over the sheet Form1, which scrolls when the screen is too small
// for it. The menu opens and saves design files, previews, prints and exports the sheet.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "core/design_file/design_file.h"
#include "window/lamination_dialog/lamination_store.h"
#include "locale/sheet_language.h"
#include "window/sheet_checks/sheet_checks_line.h"
#include "window/sheet_window/form1.h"
#include "window/shell/design_stamp.h"

class QFileDialog;
class QMenu;
class QScrollArea;
class QTimer;

namespace eisheet {

class RecoveryCopy;

// A changed sheet's recovery copy is written this long after the change that made it differ
// from its file: a burst of typing is written once, and a process killed outright loses at
// most these last seconds of work.
inline constexpr int kRecoveryDelayMs = 3000;

// The language chosen in the menu 语言 / Language, kept in the application's settings.
std::optional<Language> rememberedLanguage();

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(PrintTargets targets = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  Form1& form() const { return *form_; }
  QScrollArea& scrollArea() const { return *scroll_; }
  // The design file the sheet was opened from or saved to; empty for a new sheet.
  const QString& currentFile() const { return file_; }

  // Open and save without a dialog; a failure shows a message box and changes nothing. Opening
  // first settles the sheet shown (as New does); saving over the window's own file first checks
  // that the file is still what the window read or wrote, and asks when it is not.
  bool openDesign(const QString& file);
  bool saveDesignTo(const QString& file);

  // The designer's lamination table: read from the data folder at the start (a file that cannot
  // be taken is said, left out and left as it is), edited in the dialog 铁心表 and saved there on
  // OK, onto what other windows saved meanwhile.
  void openLaminationTable();
  const QString& laminationsFile() const { return laminations_.file(); }
  // Reads the table from `file` (the data folder's at the start; the tests' own elsewhere).
  void useLaminationsFile(const QString& file);

  // The designer's steel grades: steels.json in the data folder, read at the start (a file that
  // cannot be taken is said, left out and never written over unasked), edited in 钢号表.
  void openSteelGrades();
  const QString& steelsFile() const { return steelsFile_; }
  void useSteelsFile(const QString& file);
  // The dialog 按钢号估算空载值 for the sheet's last Calculate, made on first use.
  void openSteelEstimate();


  // The size that shows menu bar and sheet whole, bounded by the screen's available area; where
  // the sheet scrolls one way, with that way's scroll bar beside it.
  QSize fittingSize() const;

  // The folder of the sheets kept aside: the last sheets (a sheet never saved to a file, kept
  // when the window ends or the sheet is replaced) and the recovery copies of a changed sheet.
  // The application's local data folder; tests choose their own.
  const QString& dataFolder() const { return dataFolder_; }
  void setDataFolder(const QString& folder);

  // Writes the recovery copy of a changed sheet now (else it is written kRecoveryDelayMs after
  // the change); a sheet as its file holds it has none. Before the process ends by a signal or
  // the session, for every window.
  void writeRecoveryCopy();
  static void writeEveryRecoveryCopy();  // of every main window
  QString recoveryCopyFile() const;
  // At the start: the sheets that windows left behind when their process ended without closing
  // them are offered back.
  void offerLeftWork();

 public slots:
  void newDesign();
  void open();
  // Shows a kept last sheet (the newest without `file`), as a sheet not saved yet.
  bool reopenLastSheet(const QString& file = {});
  bool save();
  bool saveAs();
  void printPreview();
  void printTo();
  void exportPdf();
  // The dialog 绕组排布, made on first use; it follows every Calculate of the sheet.
  void openBuildUp();
  void about();
  // Switches the whole program to `language` at once and remembers the choice.
  void chooseLanguage(Language language);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildMenus();
  void translateMenus();
  static QString designFilter();
  void fillRecentMenu();
  void fillLastSheetsMenu();
  void updateFileMenu();  // 最近的设计 and 恢复上次的表 enabled when they have something
  // Before the window ends or its sheet is replaced: changes to a file are saved, discarded or
  // the step cancelled (false); a sheet never saved that holds work is kept as a last sheet.
  bool settleUnsavedWork();
  bool keepAsLastSheet(const Design& sheet);
  // Whether the window's file is still what it read or wrote, else whether to overwrite it.
  enum class Overwrite { Yes, SaveAs, No };
  Overwrite mayOverwrite(const QString& file);
  void followRecovery(bool modified);  // the copy's timer started, or the copy removed
  void showDesign(const Design& design, const QString& file);
  void updateTitle();
  // A file dialog of the window's own (tests find it by its object name), `proposed` the name
  // it begins with; empty when cancelled.
  QString askFile(bool saving, const QString& caption, const QString& filter, const QString& suffix,
                  const QString& proposed = {});
  void warn(const QString& objectName, const QString& text);
  // Saves the window's rows onto the table's file and lists what the file then holds; why
  // nothing was saved. Questions open over `asking`.
  std::optional<QString> storeLaminations(const std::vector<UserCore>& rows, QWidget* asking);
  // The table's file cannot be read: the user saves the rows elsewhere, replaces the file, or
  // not (why, then).
  std::optional<QString> storeOverUnreadable(const std::vector<UserCore>& rows, const QString& why, QWidget* asking);
  // An opened design's row joins the table; where the table's row differs, the user chooses.
  void takeDesignRow(const Design& design);

  Form1* form_;
  SheetChecksLine* checks_;
  QScrollArea* scroll_;
  QMenu* recentMenu_ = nullptr;
  QMenu* lastSheetsMenu_ = nullptr;
  QPointer<QDialog> buildUp_;
  QString file_;
  std::optional<DesignStamp> stamp_;  // of file_ as last read or written
  QString dataFolder_;
  Design saved_;  // what the file holds, or a new sheet
  LaminationStore laminations_;
  QString steelsFile_;
  bool steelsUnread_ = false;  // the file at steelsFile_ could not be read: not written over unasked
  QPointer<QDialog> estimate_;
  std::unique_ptr<RecoveryCopy> recovery_;
  QTimer* recoveryTimer_;
  bool recoveryFailed_ = false;
};

// steels.json in the user's data folder.
QString ownSteelsFile();

}  // namespace eisheet
