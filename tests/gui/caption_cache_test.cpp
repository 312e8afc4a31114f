// The caption cache: a caption draws exactly as a QLabel, from a cold cache and from one read
// back from its file; a file that is not whole or of another context is ignored and replaced; a
// cache that cannot be written says so; text on a vector device stays text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <memory>

#include "sheet_window/caption_cache.h"
#include "sheet_window/form1_fonts.h"
#include "sheet_window/sheet_caption.h"

namespace eisheet {
namespace {

// Builds each table row twice, as a plain QLabel and as a SheetCaption with a cache attached, puts
// both on identical grounds through the same setUp, and compares the two grabbed images for
// equality. The CaptionCache constructor reads its file and save() writes it, so a round trip is
// one cache saved and a second one made on the same path and context. The entry count tells a hit
// from a miss: a caption found in the cache leaves it unchanged. Each test works in its own
// temporary folder.
struct Caption {
  const char* name;
  const char* text;
  // A function, because the table is initialised before main, when no QApplication exists yet; the
  // font is made when a test calls it.
  std::function<QFont()> font;
  Qt::Alignment alignment;
  bool wordWrap;
  QColor fore;
  QColor back;  // invalid: none of its own, the parent's ground shows through
  QSize size;
  bool enabled = true;
};

// The rows must differ enough to get an entry each, since the first test expects as many entries
// as rows. Other tests pick rows 0, 1 and 2 by index, so new rows belong at the end.
const Caption kCaptions[] = {
    {"plain caption", "输出功率(瓦)", [] { return uiFont(); }, Qt::AlignLeft, false, Qt::black, QColor(), {90, 16}},
    {"centred on colour", "计 算 结 果", [] { return uiFont(); }, Qt::AlignHCenter, false, Qt::black, QColor(0, 255, 0), {90, 16}},
    {"bold title", "EI 型变压器技术数据单", [] { return sheetFont(sheetFaces().kai, 18, true); }, Qt::AlignHCenter, false,
     Qt::blue, QColor(), {420, 30}},
    {"wrapped note", "这个软件除要输入工频变压器参数外，还要输入实验数据：空载电流、铁损、变压器温升",
     [] { return sheetFont(sheetFaces().kai, 12, true); }, Qt::AlignLeft, true, Qt::red, Qt::white, {300, 60}},
    {"narrow Latin", "线径(mm)", [] { return fieldFont(); }, Qt::AlignLeft, false, Qt::black, QColor(), {60, 16}},
    {"cut at its edge", "Max. wire diameter (mm)", [] { return uiFont(); }, Qt::AlignLeft, false, Qt::red, Qt::white, {50, 14}},
    {"disabled", "铁 损:", [] { return uiFont(); }, Qt::AlignLeft, false, Qt::black, QColor(), {60, 16}, false},
    {"sign", "℃", [] { return sheetFont(sheetFaces().signs, kUiPointSize, false); }, Qt::AlignHCenter, false, Qt::black,
     QColor(), {14, 15}},
};

void setUp(QLabel& label, const Caption& c) {
  label.setText(QString::fromUtf8(c.text));
  label.setFont(c.font());
  label.setAlignment(c.alignment | Qt::AlignTop);
  label.setWordWrap(c.wordWrap);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, c.fore);
  // Without a colour of its own the label is not filled, and the ground's line must show between
  // the glyphs.
  if (c.back.isValid()) {
    palette.setColor(QPalette::Window, c.back);
    label.setAutoFillBackground(true);
  }
  label.setPalette(palette);
  // Ground is 6 px wider and 4 px higher than the caption, so this offset leaves an even margin: a
  // 90 × 16 caption sits in the middle of a 96 × 20 ground.
  label.setGeometry(QRect(QPoint(3, 2), c.size));
  label.setEnabled(c.enabled);
}

// The caption on a ground with a line through it, as the sheet's ruled lines run under captions.
class Ground : public QWidget {
 public:
  explicit Ground(const QSize& size) {
    resize(size + QSize(6, 4));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    setPalette(palette);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // For that 90 × 16 caption the line lies at y = 10, across the caption's middle; a cached
    // image that brought its own background along would hide it and fail the comparison.
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.drawLine(0, height() / 2, width(), height() / 2);
  }
};

QImage drawnAsQLabel(const Caption& c) {
  Ground ground(c.size);
  // The ground owns the label and deletes it on return; grab() paints the children although
  // nothing is ever shown.
  auto* label = new QLabel(&ground);
  label->setTextFormat(Qt::PlainText);
  setUp(*label, c);
  return ground.grab().toImage();
}

QImage drawnAsCaption(const Caption& c, CaptionCache& cache) {
  Ground ground(c.size);
  auto* caption = new SheetCaption(&ground);
  // The caption gets a pointer to the caller's cache, which outlives it: the caption goes with the
  // ground at the end of this function.
  caption->setCache(&cache);
  setUp(*caption, c);
  return ground.grab().toImage();
}

TEST(CaptionCacheTest, ACaptionDrawsAsAQLabelFromAColdCacheAndFromItsFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("captions.bin"));
  {
    CaptionCache cold(file, QStringLiteral("context"));
    for (const Caption& c : kCaptions) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(drawnAsCaption(c, cold), drawnAsQLabel(c));
    }
    EXPECT_EQ(cold.size(), static_cast<int>(std::size(kCaptions)));
    for (const Caption& c : kCaptions) EXPECT_EQ(cold.lineSpacing(c.font()), QFontMetrics(c.font()).lineSpacing()) << c.name;
    ASSERT_TRUE(cold.save());
  }
  // The cold cache is already destroyed, so what this one holds before any drawing came from the
  // file.
  CaptionCache warm(file, QStringLiteral("context"));
  ASSERT_EQ(warm.size(), static_cast<int>(std::size(kCaptions)));
  // Counted before any font is asked for; a spacing that had to be measured afresh would raise the
  // count checked below.
  const int fonts = warm.lineSpacingCount();
  EXPECT_GE(fonts, 4);  // the sans, the two Kai sizes, the narrow face, the signs' face (some alike)
  for (const Caption& c : kCaptions) EXPECT_EQ(warm.lineSpacing(c.font()), QFontMetrics(c.font()).lineSpacing()) << c.name;
  EXPECT_EQ(warm.lineSpacingCount(), fonts);  // every one read from the file
  for (const Caption& c : kCaptions) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawnAsCaption(c, warm), drawnAsQLabel(c));
  }
  EXPECT_EQ(warm.size(), static_cast<int>(std::size(kCaptions)));  // every one found, none drawn afresh

  // The same captions write the same file; one no longer drawn is dropped from it.
  QFile first(file);
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  const QByteArray bytes = first.readAll();
  first.close();
  {
    CaptionCache again(file, QStringLiteral("context"));
    // Every caption has to be drawn again before saving, because save() keeps just the entries
    // used since the file was read.
    for (const Caption& c : kCaptions) drawnAsCaption(c, again);
    ASSERT_TRUE(again.save());
  }
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), bytes);
  first.close();
  {
    CaptionCache fewer(file, QStringLiteral("context"));
    drawnAsCaption(kCaptions[0], fewer);
    ASSERT_TRUE(fewer.save());
  }
  EXPECT_EQ(CaptionCache(file, QStringLiteral("context")).size(), 1);
}

TEST(CaptionCacheTest, AFileThatIsNotWholeOrOfAnotherContextIsIgnoredAndReplaced) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("captions.bin"));
  {
    CaptionCache cache(file, QStringLiteral("context"));
    drawnAsCaption(kCaptions[0], cache);
    drawnAsCaption(kCaptions[2], cache);
    ASSERT_TRUE(cache.save());
  }
  QFile read(file);
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  const QByteArray whole = read.readAll();
  read.close();
  // The undamaged file gives both entries, so a count of 0 below is due to the damage or the
  // context.
  ASSERT_EQ(CaptionCache(file, QStringLiteral("context")).size(), 2);
  EXPECT_EQ(CaptionCache(file, QStringLiteral("another context")).size(), 0);

  QByteArray wrongMagic = whole;
  // The copy shares its bytes with whole until this write detaches it, so whole stays intact for
  // the other cases.
  wrongMagic[0] = 'X';
  // The first entry's width: after the magic (8), the context's length and text (4 + 8), the
  // count (4), the key's length and text (4 + padded) and the offset (8).
  quint32 keyLength = 0;
  // 24 is 8 + 4 + 8 + 4: the seven letters of "context" are padded to eight bytes.
  std::memcpy(&keyLength, whole.constData() + 24, sizeof keyLength);
  // The key's length is rounded up to a multiple of four: a key of 61 bytes takes 64, which puts
  // the width at 28 + 64 + 8 = 100.
  const qsizetype widthAt = 28 + ((keyLength + 3) & ~3u) + 8;
  ASSERT_LT(widthAt + 4, whole.size());
  QByteArray hugeWidth = whole;
  // The largest value that is still positive as a signed 32-bit number, so a test for negative
  // widths alone would let it through.
  const quint32 huge = 0x7fffffff;
  std::memcpy(hugeWidth.data() + widthAt, &huge, sizeof huge);
  const std::pair<const char*, QByteArray> cases[] = {
      {"empty", QByteArray()},
      {"the magic alone", whole.left(8)},
      {"another magic", wrongMagic},
      {"cut in the context", whole.left(14)},
      {"cut after the count", whole.left(8 + 4 + 8 + 4)},
      {"cut in the first key", whole.left(30)},
      {"cut in the first image", whole.left(whole.size() / 3)},
      {"the last byte missing", whole.left(whole.size() - 1)},
      {"a byte too many", whole + '\0'},
      {"an image too wide", hugeWidth},
      {"garbage", QByteArray(4096, '\xff')},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    QFile write(file);
    // Truncated, since the previous round's save() left a valid file here whose tail could outlast
    // shorter bytes.
    ASSERT_TRUE(write.open(QIODevice::WriteOnly | QIODevice::Truncate));
    write.write(bytes);
    write.close();
    CaptionCache cache(file, QStringLiteral("context"));
    // Nothing is salvaged: with just the last byte missing, the entry before it is dropped too.
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(drawnAsCaption(kCaptions[0], cache), drawnAsQLabel(kCaptions[0]));
    ASSERT_TRUE(cache.save());
    EXPECT_EQ(CaptionCache(file, QStringLiteral("context")).size(), 1);
  }
}

TEST(CaptionCacheTest, ACacheThatCannotBeWrittenSaysSo) {
  QTemporaryDir dir;
  // A plain file stands where the path needs a folder, so the write fails whatever the user's
  // permissions, even for root.
  QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  CaptionCache cache(dir.filePath(QStringLiteral("not-a-folder/captions.bin")), QStringLiteral("context"));
  // The caption still draws correctly from memory; the failure shows in save() alone.
  EXPECT_EQ(drawnAsCaption(kCaptions[1], cache), drawnAsQLabel(kCaptions[1]));
  EXPECT_FALSE(cache.save());
}

// On a vector device, or drawn scaled, a caption draws its text, not pixels made for a screen.
TEST(CaptionCacheTest, OnAVectorDeviceOrScaledTheTextIsDrawnAsText) {
  QTemporaryDir dir;
  CaptionCache cache(dir.filePath(QStringLiteral("captions.bin")), QStringLiteral("context"));
  SheetCaption caption;
  caption.setCache(&cache);
  setUp(caption, kCaptions[0]);
  QPdfWriter pdf(dir.filePath(QStringLiteral("caption.pdf")));
  QPainter painter(&pdf);
  caption.render(&painter);
  painter.end();
  // No entry was made, so the PDF did not get its text by way of a cached image.
  EXPECT_EQ(cache.size(), 0);

  QImage scaled(caption.size() * 3, QImage::Format_ARGB32_Premultiplied);
  scaled.fill(Qt::white);
  QImage expected = scaled;
  QLabel label;
  label.setTextFormat(Qt::PlainText);
  setUp(label, kCaptions[0]);
  // Both widgets go through the same render call at three times their size, 90 × 16 becoming 270 ×
  // 48, so the images can differ only in how the widgets draw.
  for (auto [widget, image] : {std::pair<QWidget*, QImage*>{&caption, &scaled}, {&label, &expected}}) {
    QPainter onImage(image);
    onImage.scale(3, 3);
    // DrawChildren alone leaves out the window background, which keeps the white ground under the
    // text in both images.
    widget->render(&onImage, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  EXPECT_EQ(cache.size(), 0);
  EXPECT_EQ(scaled, expected);
}

TEST(CaptionCacheTest, TheWindowsContextNamesTheLibrariesAndFontConfiguration) {
  const QString context = CaptionCache::windowContext();
  // Only the presence of each part is checked, as versions and file details differ between
  // machines.
  for (const char* part : {"eisheet ", "Qt ", "libfreetype", "libharfbuzz", "libfontconfig", "libQt6Gui", "/etc/fonts",
                           "/var/cache/fontconfig"})
    EXPECT_TRUE(context.contains(QLatin1String(part))) << part;
}

}  // namespace
}  // namespace eisheet
