// The sheet as it is drawn (its faces unhinted) beside the same sheet with the desktop's hinting,
// for the eye: one side-by-side image of the whole sheet and one of its title, a caption row and
// a field at four times the size. A difference image counts the pixels that differ.
//   hinting_shots OUT_DIR        (offscreen, or under a display with -platform xcb)
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <cstdio>

#include "window/sheet_window/form1.h"
#include "window/sheet_window/form1_fonts.h"

namespace {

QImage sideBySide(const QImage& left, const QImage& right, int gap = 8) {
  QImage out(left.width() + gap + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.drawImage(0, 0, left);
  painter.drawImage(left.width() + gap, 0, right);
  return out;
}

QImage zoomed(const QImage& image, const QRect& part, int factor = 4) {
  return image.copy(part).scaled(part.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: hinting_shots OUT_DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  eisheet::setUpApplication(app);
  eisheet::Form1 form;
  const QImage unhinted = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    QFont font = widget->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    widget->setFont(font);
  }
  const QImage hinted = form.grab().toImage().convertToFormat(QImage::Format_RGB32);

  int differing = 0;
  QImage difference(unhinted.size(), QImage::Format_RGB32);
  for (int y = 0; y < unhinted.height(); ++y)
    for (int x = 0; x < unhinted.width(); ++x) {
      const bool same = unhinted.pixel(x, y) == hinted.pixel(x, y);
      differing += !same;
      difference.setPixel(x, y, same ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
    }
  const QRect title(180, 10, 260, 60), captions(40, 120, 400, 60);
  const bool saved = sideBySide(hinted, unhinted).save(out.filePath("sheet_hinted_unhinted.png")) &&
                     sideBySide(zoomed(hinted, title), zoomed(unhinted, title)).save(out.filePath("title_x4.png")) &&
                     sideBySide(zoomed(hinted, captions), zoomed(unhinted, captions)).save(out.filePath("captions_x4.png")) &&
                     difference.save(out.filePath("difference.png"));
  std::printf("hinted (left) and unhinted (right, as drawn) in %s; %d of %lld pixels differ\n",
              qPrintable(out.absolutePath()), differing, static_cast<long long>(unhinted.width()) * unhinted.height());
  return saved ? 0 : 1;
}
