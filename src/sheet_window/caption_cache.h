#pragma once
// The sheet's captions as drawn on screen, kept from one run to the next in a file of the
// user's cache folder, so that a start puts their pixels in place instead of laying out and
// rasterising their text again: after Qt's own start, the captions' text is most of what the
// sheet costs. An image is found by a key that holds everything that shapes it (its text,
// font, colour, size, alignment and pixel ratio); the file as a whole belongs to a context: the
// program's and Qt's versions, the platform, the font and text libraries in use and the
// fontconfig configuration and caches, so that an update of any of them draws afresh. A file
// that is not whole, or of another context, is ignored and replaced.

#include <QFile>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QString>
#include <memory>

namespace eisheet {

class CaptionCache {
 public:
  // A caption's pixels: the part of the caption that is drawn on, where it lies in the caption.
  struct Entry {
    QImage image;
    QPoint offset;  // in device-independent pixels
  };

  // The cache of this program's window: its file in the user's cache folder, read on first use.
  static CaptionCache& forWindow();

  // `file` is read now if it exists and is of `context`.
  CaptionCache(QString file, QString context);
  ~CaptionCache();
  CaptionCache(const CaptionCache&) = delete;
  CaptionCache& operator=(const CaptionCache&) = delete;

  // An entry found or added is kept when the file is saved; the others are dropped.
  const Entry* find(const QString& key);
  void add(const QString& key, Entry entry);
  // QFontMetrics(font).lineSpacing(), kept with the images: the sheet decides by it which
  // captions wrap, and asking the font would load a face that the captions' pixels spare.
  int lineSpacing(const QFont& font);
  // Writes the file when it would change; false when it cannot be written.
  bool save();

  int size() const { return static_cast<int>(entries_.size()); }
  int lineSpacingCount() const { return static_cast<int>(lineSpacings_.size()); }

  // What the window's cache file belongs to (see above).
  static QString windowContext();

 private:
  void read();

  QString path_;
  QString context_;
  std::unique_ptr<QFile> mapped_;  // the images read from the file point into its mapping
  QHash<QString, Entry> entries_;
  QHash<QString, int> lineSpacings_;
  QSet<QString> used_;
  bool changed_ = false;
};

}  // namespace eisheet
