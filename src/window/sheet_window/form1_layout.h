#pragma once
// The data sheet's layout as data: every control of Form1 and every ruled line. Positions and
// sizes are in twips (15 twips are one pixel at 96 dpi) from the top left corner of the client
// area; an option button's position is from the top left corner of its frame. The texts of the
// fields and the captions of frames and options are not here: they come from the sheet's own
// tables, so that a default is written down once.

#include <cstdint>
#include <span>
#include <string_view>

namespace eisheet::layout {

enum class Kind : std::uint8_t { Label, TextBox, ComboBox, Frame, Option, Button };
enum class Align : std::uint8_t { Left, Center };
// UiNarrowLatin: the UI font with narrow Latin letters, for a caption one character too wide;
// UiSigns: a face that draws the signs the CJK sans leaves blank ("℃").
// UiSmall: the UI faces a point smaller, where a long computed text (the date) must show whole.
enum class FontId : std::uint8_t { Ui, UiNarrowLatin, UiSigns, UiSmall, Kai18Bold, Kai12Bold, Arial9Bold, Arial9 };

// Where a control stands in the Tab chain: inputs first, then the choices, the commands, the
// free notes, the results and last the row labels. Labels and frames take no focus.
enum class TabGroup : std::uint8_t { None, Input, Choice, Command, Note, Result, RowLabel };

// 0xRRGGBB, or one of the two markers below.
using Rgb = std::uint32_t;
inline constexpr Rgb kDefault = 0xFF000000u;  // the toolkit's own colour for this kind of control
inline constexpr Rgb kWindow = 0xFE000000u;   // the window's background colour (labels: no fill)

inline constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF,
                     kGreen = 0x00FF00, kPaleGreen = 0x80FF80, kLightGreen = 0xC0FFC0,
                     kLightCyan = 0xC0FFFF, kCyan = 0x80FFFF, kPink = 0xFFC0C0,
                     kYellow = 0xFFFF00, kLightYellow = 0xFFFF80, kCream = 0xFFFFC0,
                     kLightGrey = 0xE0E0E0, kDarkGrey = 0x404040;

struct Control {
  std::string_view name;
  Kind kind = Kind::Label;
  std::string_view frame;  // the frame of an option button
  int left = 0, top = 0, width = 0, height = 0;  // twips
  Rgb back = kDefault, fore = kDefault;
  FontId font = FontId::Ui;
  Align align = Align::Left;
  bool border = false;
  std::string_view caption;  // labels and buttons only; Chinese source, translated in context "Form1"
  TabGroup tab = TabGroup::None;
  int englishPoints = 0;  // a smaller type for the English caption, where no short form fits
  bool englishNarrow = false;  // the English caption in narrow Latin letters at the same type
  int englishShift = 0;  // twips further right in English, clear of a longer caption before it

  constexpr Control centred() const { Control c = *this; c.align = Align::Center; return c; }
  constexpr Control flat() const { Control c = *this; c.border = false; return c; }
  constexpr Control backColour(Rgb rgb) const { Control c = *this; c.back = rgb; return c; }
  constexpr Control foreColour(Rgb rgb) const { Control c = *this; c.fore = rgb; return c; }
  constexpr Control colours(Rgb b, Rgb f) const { return backColour(b).foreColour(f); }
  constexpr Control withFont(FontId id) const { Control c = *this; c.font = id; return c; }
  constexpr Control englishSize(int points) const { Control c = *this; c.englishPoints = points; return c; }
  constexpr Control englishNarrowLatin() const { Control c = *this; c.englishNarrow = true; return c; }
  constexpr Control englishRightBy(int twips) const { Control c = *this; c.englishShift = twips; return c; }
};

struct Rule {
  int x1, y1, x2, y2;  // twips
  int width;           // pixels
  Rgb colour;
};

inline constexpr int kClientWidth = 11790;
inline constexpr int kClientHeight = 8670;

// Twips to pixels at `dpi` pixels to the inch, to the nearest pixel: 1440 twips are an inch,
// as far as the screen's logical resolution says (96: device-independent pixels, 15 twips each).
constexpr int toPx(int twips, int dpi = 96) { return (2 * twips * dpi + 1440) / 2880; }

std::span<const Control> controls();
std::span<const Rule> rules();
const Control* findControl(std::string_view name);

// The room (twips) a label's text keeps clear at its left end: where a control ends over the
// label's box or touches it, the text starts a little past it rather than running into it
// ("mA" beside "Regulation", "Hz" after its combo box; a caption's box, which shows no edge,
// is kept further from than a field's).
int clearanceLeft(const Control& label);
// The strip (twips) at a label's left end where the box of a label before it in the table (drawn
// under it) ends: the label leaves its ground off there, so that the other's text shows whole.
int overlapLeft(const Control& label);
// The part (twips) of a label's box at its right end that a field lies over, and a gap before it.
int fieldOverRight(const Control& label);

}  // namespace eisheet::layout
