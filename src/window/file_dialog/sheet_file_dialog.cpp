/*
 * Switches a QFileDialog to Qt's own widgets and puts a proxy over its file model that rewrites
 * the date and type texts for the sheet's language. The folder functions are separate from this
 * and share one settings key.
 */
#include "window/file_dialog/sheet_file_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QSettings>
#include <QTreeView>

#include "locale/sheet_language.h"

namespace eisheet {
namespace {

const QString kLastFolderKey = QStringLiteral("fileDialog/lastFolder");
constexpr int kTypeColumn = 2;  // QFileSystemModel's "Type"
constexpr int kDateColumn = 3;  // and "Date Modified"

struct SheetFileDialog {
  Q_DECLARE_TR_FUNCTIONS(SheetFileDialog)
};

// The files as Qt's model gives them, their dates in `locale`; in Chinese their types too, which
// Qt takes from the MIME database in the system's language.
class InSheetLanguage final : public QIdentityProxyModel {
 public:
  InSheetLanguage(QLocale locale, bool chinese, QObject* parent)
      : QIdentityProxyModel(parent), locale_(std::move(locale)), chinese_(chinese) {}

  // Just the displayed text is replaced; icons, alignment and the other roles pass through. The
  // file model knows its own indexes alone, so the proxy's index is mapped before each question to
  // it.
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
    if (index.column() == kDateColumn) return locale_.toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    if (index.column() == kTypeColumn && chinese_) {
      const QFileInfo file = files->fileInfo(mapToSource(index));
      // Folders are tested first, so one named "a.csv" is still a folder. A file "a.csv" gives
      // "CSV 文件", and one without a suffix gives the plain word.
      if (file.isDir()) return SheetFileDialog::tr("文件夹");
      return file.suffix().isEmpty() ? SheetFileDialog::tr("文件") : SheetFileDialog::tr("%1 文件").arg(file.suffix().toUpper());
    }
    return QIdentityProxyModel::data(index, role);
  }

 private:
  QLocale locale_;
  bool chinese_;
};

}  // namespace

void useSheetLanguage(QFileDialog& dialog) {
  // This comes first: the proxy and the tree view below belong to Qt's own dialog and have no
  // effect on a native one. The proxy is the dialog's child and is deleted with it.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QLocale locale = sheetLocale(sheetLanguage());
  dialog.setProxyModel(new InSheetLanguage(locale, sheetLanguage() == Language::Chinese, &dialog));
  // Qt sizes the column for "10/29/81 02:02PM" whatever the locale writes.
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    // A sample with two digits in day, month and hour stands in for a wide date; four average
    // characters are added as margin.
    const QString widest = locale.toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
    const QFontMetrics metrics(details->font());
    details->header()->resizeSection(kDateColumn, metrics.horizontalAdvance(widest) + 4 * metrics.averageCharWidth());
  }
}

QString lastFolderUsed() {
  const QString folder = QSettings().value(kLastFolderKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberFolderOf(const QString& chosenFile) {
  // Of "/data/cores/a.csv" the folder "/data/cores" is stored; a relative path is first resolved
  // against the current folder.
  QSettings().setValue(kLastFolderKey, QFileInfo(chosenFile).absolutePath());
}

}  // namespace eisheet
