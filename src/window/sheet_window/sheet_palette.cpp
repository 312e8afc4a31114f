/*
 * Builds a complete, fixed light palette in three passes: colours for all groups, then the
 * disabled exceptions, then a marking of every entry as explicitly set.
 */
#include "window/sheet_window/sheet_palette.h"

namespace eisheet {

QPalette sheetPalette() {
  // The classic light dialog colours: grey window and buttons, white fields, black text.
  const QColor face(0xF0, 0xF0, 0xF0);
  // The arguments run: window text, button, light, dark, mid, text, bright text, base, window.
  QPalette palette(Qt::black, face, Qt::white, QColor(0xA0, 0xA0, 0xA0), QColor(0xB4, 0xB4, 0xB4), Qt::black,
                   Qt::white, Qt::white, face);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
  palette.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
  palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
  palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
  palette.setColor(QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF));
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
  const QColor disabledText(0x78, 0x78, 0x78);
  // Must follow the calls above: setColor without a group writes all groups, so a later ButtonText
  // would turn disabled buttons black again.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabledText);
  // Disabled fields take the window's grey instead of white.
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));

  // Mark every role of every group as set: none falls back to the application's palette.
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      // Writing a brush back unchanged still matters: setBrush records the role as set for that
      // group, and Qt fills only unrecorded roles from an inherited palette.
      palette.setBrush(g, r, palette.brush(g, r));
    }
  }
  return palette;
}

}  // namespace eisheet
