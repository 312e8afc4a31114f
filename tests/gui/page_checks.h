#pragma once
// Checks on a printed page rendered back to an image.

#include <QImage>

namespace eisheet::testing {

// Pixels of a strong red, as the instruction box of the sheet shows them.
inline int strongRedPixels(const QImage& page) {
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
    }
  return red;
}

}  // namespace eisheet::testing
