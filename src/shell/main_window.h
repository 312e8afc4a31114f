#pragma once
// The main window: a menu bar over the sheet Form1, which scrolls when the screen is too small
// for it. The menu opens and saves design files, previews, prints and exports the sheet.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <optional>

#include "design_file/design_file.h"
#include "lamination_dialog/lamination_store.h"
#include "locale/sheet_language.h"
#include "sheet_checks/sheet_checks_line.h"
#include "sheet_window/form1.h"

class QFileDialog;
class QMenu;
class QScrollArea;

namespace eisheet {

// The language chosen in the menu 语言 / Language, kept in the application's settings.
std::optional<Language> rememberedLanguage();

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(PrintTargets targets = {}, QWidget* parent = nullptr);

  Form1& form() const { return *form_; }
  QScrollArea& scrollArea() const { return *scroll_; }
  // The design file the sheet was opened from or saved to; empty for a new sheet.
  const QString& currentFile() const { return file_; }

  // Open and save without a dialog; a failure shows a message box and changes nothing.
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

  // Where a sheet never saved to a file is kept when the window ends (tests choose their own).
  const QString& lastSheetFile() const { return lastSheetFile_; }
  void setLastSheetFile(const QString& file);

 public slots:
  void newDesign();
  void open();
  // Shows the sheet the window last ended with unsaved, as a sheet not saved yet.
  bool reopenLastSheet();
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
  void updateFileMenu();  // 最近的设计 and 恢复上次的表 enabled when they have something
  // Before the window ends: changes to a file are saved, discarded or the end cancelled (false);
  // a sheet never saved is kept as the last sheet.
  bool settleUnsavedWork();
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
  QPointer<QDialog> buildUp_;
  QString file_;
  QString lastSheetFile_;
  Design saved_;  // what the file holds, or a new sheet
  LaminationStore laminations_;
  QString steelsFile_;
  bool steelsUnread_ = false;  // the file at steelsFile_ could not be read: not written over unasked
  QPointer<QDialog> estimate_;
};

// steels.json in the user's data folder.
QString ownSteelsFile();

}  // namespace eisheet
