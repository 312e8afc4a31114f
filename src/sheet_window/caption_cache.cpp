/*
 * Maps the cache file into memory, hands out images whose pixels still lie in that mapping, and
 * writes back the images used in this run. The constructor calls read, which fills the tables only
 * when the whole file checks out; otherwise the cache starts empty. find and add mark a key as
 * used, add and a newly measured line spacing mark the cache as changed, and save decides by these
 * marks whether to write. The destructor does not save, so save has to be called before the cache
 * goes.
 */
#include "sheet_window/caption_cache.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <cstring>
#include <map>

namespace eisheet {
namespace {

constexpr char kMagic[8] = {'E', 'I', 'S', 'H', 'C', 'A', 'P', '1'};
constexpr qint64 kMaxFileSize = 32 << 20;
// With this bound an image takes at most 8192 * 8192 * 4 = 268435456 bytes, so the size computed
// in read cannot overflow.
constexpr quint32 kMaxSide = 8192;

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8. With texts padded like this, the pixels
// after them start on a 4-byte boundary, which QImage needs for 32-bit data.
qint64 padded(qint64 n) { return (n + 3) & ~qint64{3}; }

// Reads the file's fields in order, each within the file, or fails for good.
class Reader {
 public:
  Reader(const uchar* data, qint64 size) : data_(data), size_(size) {}

  bool ok() const { return ok_; }
  quint32 number() {
    quint32 value = 0;
    if (const uchar* at = take(sizeof value)) std::memcpy(&value, at, sizeof value);
    return value;
  }
  // The length counts the UTF-8 bytes without the padding. It is widened to qint64 before
  // rounding, so a huge one fails in take instead of wrapping to a small number.
  QString text() {
    const quint32 length = number();
    const uchar* at = take(padded(length));
    return at ? QString::fromUtf8(reinterpret_cast<const char*>(at), length) : QString();
  }
  // Moves past the bytes and gives a pointer to them, or null. After one failure each later call
  // fails too, so a caller can read several fields and test ok once. position_ stays within size_,
  // so the subtraction is never negative.
  const uchar* take(qint64 bytes) {
    if (!ok_ || bytes < 0 || bytes > size_ - position_) {
      ok_ = false;
      return nullptr;
    }
    const uchar* at = data_ + position_;
    position_ += bytes;
    return at;
  }
  bool atEnd() const { return position_ == size_; }

 private:
  const uchar* data_;
  qint64 size_;
  qint64 position_ = 0;
  bool ok_ = true;
};

// Writes the machine's own byte order, which the build ABI in windowContext names.
void writeNumber(QIODevice& out, quint32 value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); }

void writeText(QIODevice& out, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  writeNumber(out, static_cast<quint32>(bytes.size()));
  out.write(bytes);
  out.write("\0\0\0", padded(bytes.size()) - bytes.size());
}

// A file or folder as it stands: its path, size and time of change.
QString identity(const QString& path) {
  const QFileInfo info(path);
  // A missing path gets a mark of its own, so the context also changes when it appears later.
  if (!info.exists()) return path + QStringLiteral(" -");
  return QStringLiteral("%1 %2 %3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

// The libraries that lay out and draw text, as this process maps them.
QStringList textLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  std::map<QString, QString> found;  // one line each, in name order
  const QList<QByteArray> lines = maps.readAll().split('\n');
  // A library is mapped in several pieces and so has several lines, of which the first is kept.
  // The path runs from the first slash of the line, the name from the last.
  for (const QByteArray& line : lines) {
    const qsizetype slash = line.lastIndexOf('/');
    if (slash < 0) continue;
    const QByteArrayView name = QByteArrayView(line).sliced(slash + 1);
    for (const char* library : {"libfreetype", "libharfbuzz", "libfontconfig", "libQt6Gui"})
      if (name.startsWith(library) && !found.count(QString::fromLocal8Bit(name)))
        found.emplace(QString::fromLocal8Bit(name), identity(QString::fromLocal8Bit(line.sliced(line.indexOf('/')))));
  }
  QStringList identities;
  for (const auto& [name, id] : found) identities << id;
  return identities;
}

}  // namespace

CaptionCache& CaptionCache::forWindow() {
  static CaptionCache cache(
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/captions.bin"), windowContext());
  return cache;
}

QString CaptionCache::windowContext() {
  QStringList parts = {QStringLiteral("eisheet " EISHEET_VERSION), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
                       QGuiApplication::platformName(), QSysInfo::buildAbi()};
  parts << textLibraries();
  const QString home = QDir::homePath();
  // An empty variable counts as unset, as the XDG base directory rules have it.
  auto xdg = [&](const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
  };
  for (const QString& path :
       {QStringLiteral("/etc/fonts"), QStringLiteral("/etc/fonts/conf.d"), QStringLiteral("/var/cache/fontconfig"),
        xdg("XDG_CACHE_HOME", home + QStringLiteral("/.cache")) + QStringLiteral("/fontconfig"),
        xdg("XDG_CONFIG_HOME", home + QStringLiteral("/.config")) + QStringLiteral("/fontconfig"),
        xdg("XDG_DATA_HOME", home + QStringLiteral("/.local/share")) + QStringLiteral("/fonts"),
        home + QStringLiteral("/.fonts")})
    parts << identity(path);
  return parts.join(QLatin1Char('\n'));
}

CaptionCache::CaptionCache(QString file, QString context) : path_(std::move(file)), context_(std::move(context)) {
  read();
}

CaptionCache::~CaptionCache() {
  entries_.clear();  // before the mapping their pixels point into
}

// Builds both tables in locals and moves them in at the end, so an early return leaves the cache
// empty and not half filled. The order of the reads has to match the order of the writes in save.
void CaptionCache::read() {
  auto file = std::make_unique<QFile>(path_);
  if (!file->open(QIODevice::ReadOnly) || file->size() < qint64{sizeof kMagic} || file->size() > kMaxFileSize) return;
  const uchar* data = file->map(0, file->size());
  if (!data) return;
  Reader in(data, file->size());
  const uchar* magic = in.take(sizeof kMagic);
  if (!magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || in.text() != context_) return;
  QHash<QString, Entry> entries;
  const quint32 count = in.number();
  for (quint32 i = 0; in.ok() && i < count; ++i) {
    const QString key = in.text();
    // A negative offset survives the trip through quint32: -3 is written as 4294967293 and the
    // cast brings back -3.
    const auto x = static_cast<qint32>(in.number());
    const auto y = static_cast<qint32>(in.number());
    const quint32 width = in.number(), height = in.number(), ratioPerMille = in.number();
    if (!in.ok() || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || ratioPerMille == 0) return;
    const uchar* pixels = in.take(qint64{width} * height * 4);
    if (!pixels) return;
    // This constructor copies no pixels; the image refers to the mapping. Because the pointer is
    // const, QImage makes its own copy before any change, so the read-only mapping is not written
    // to.
    QImage image(pixels, static_cast<int>(width), static_cast<int>(height), qsizetype{width} * 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratioPerMille / 1000.0);
    entries.insert(key, Entry{image, QPoint(x, y)});
  }
  QHash<QString, int> lineSpacings;
  const quint32 fonts = in.number();
  for (quint32 i = 0; in.ok() && i < fonts; ++i) {
    const QString font = in.text();
    const auto spacing = static_cast<qint32>(in.number());
    if (spacing <= 0 || spacing > static_cast<qint32>(kMaxSide)) return;
    lineSpacings.insert(font, spacing);
  }
  // Bytes left over after the last field reject the file just as missing ones do.
  if (!in.ok() || !in.atEnd()) return;
  entries_ = std::move(entries);
  lineSpacings_ = std::move(lineSpacings);
  // The mapping ends with its QFile, so the file has to be kept as long as the images.
  mapped_ = std::move(file);
}

// The pointer leads into the hash, so use it before the next add or save, which may move or erase
// entries.
const CaptionCache::Entry* CaptionCache::find(const QString& key) {
  const auto found = entries_.constFind(key);
  if (found == entries_.cend()) return nullptr;
  used_.insert(key);
  return &found.value();
}

int CaptionCache::lineSpacing(const QFont& font) {
  const QString key = font.toString() + QChar(0x1f) + font.families().join(QLatin1Char(',')) + QChar(0x1f) +
                      QString::number(font.hintingPreference());
  // A spacing read from the file answers without touching the font; a measured one sets changed_,
  // so the next save stores it. Unlike images, spacings are not dropped when unused.
  if (const auto found = lineSpacings_.constFind(key); found != lineSpacings_.cend()) return *found;
  const int spacing = QFontMetrics(font).lineSpacing();
  lineSpacings_.insert(key, spacing);
  changed_ = true;
  return spacing;
}

void CaptionCache::add(const QString& key, Entry entry) {
  // save writes 4 bytes a pixel and read assumes this very format, so other formats are converted
  // on the way in.
  entry.image = entry.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  entries_.insert(key, std::move(entry));
  used_.insert(key);
  changed_ = true;
}

bool CaptionCache::save() {
  // used_ holds only keys that are in entries_, so equal counts mean that every entry was used.
  // With 40 read and 38 found the counts differ, and the file is written again with 38.
  if (!changed_ && used_.size() == entries_.size()) return true;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // QSaveFile replaces the old file only in commit, and a failed write makes commit fail, so the
  // writes below need no checks of their own.
  QSaveFile out(path_);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(kMagic, sizeof kMagic);
  writeText(out, context_);
  std::map<QString, const Entry*> ordered;  // the same captions give the same file
  // Null images are left out, because read rejects the whole file for a width or height of 0.
  for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
    if (used_.contains(it.key()) && !it->image.isNull()) ordered.emplace(it.key(), &it.value());
  writeNumber(out, static_cast<quint32>(ordered.size()));
  for (const auto& [key, entry] : ordered) {
    const QImage& image = entry->image;
    writeText(out, key);
    writeNumber(out, static_cast<quint32>(entry->offset.x()));
    writeNumber(out, static_cast<quint32>(entry->offset.y()));
    writeNumber(out, static_cast<quint32>(image.width()));
    writeNumber(out, static_cast<quint32>(image.height()));
    writeNumber(out, static_cast<quint32>(qRound(image.devicePixelRatio() * 1000)));
    // Row by row, so that just width * 4 bytes of each row go out whatever the image's stride;
    // read expects rows without gaps.
    for (int row = 0; row < image.height(); ++row)
      out.write(reinterpret_cast<const char*>(image.constScanLine(row)), qint64{image.width()} * 4);
  }
  const std::map<QString, int> spacings(lineSpacings_.keyValueBegin(), lineSpacings_.keyValueEnd());
  writeNumber(out, static_cast<quint32>(spacings.size()));
  for (const auto& [font, spacing] : spacings) {
    writeText(out, font);
    writeNumber(out, static_cast<quint32>(spacing));
  }
  if (!out.commit()) return false;
  changed_ = false;
  // Comes after the commit, so a failed save drops nothing. Then the counts agree again, and a
  // further save without changes returns at once.
  for (auto it = entries_.begin(); it != entries_.end();) it = used_.contains(it.key()) ? std::next(it) : entries_.erase(it);
  return true;
}

}  // namespace eisheet
