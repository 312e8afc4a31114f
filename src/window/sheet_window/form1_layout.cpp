/*
 * Builds the sheet's fixed layout as two compile-time tables, one of controls and one of ruled
 * lines, and answers questions about how captions crowd their neighbours. Small constexpr builders
 * turn a name, a kind and a rectangle into a Control, and calls chained on the table entries then
 * adjust colour, font and frame. Two static_asserts check the control table while it compiles,
 * because name lookup and the overlap functions lean on unique names and on the order of entries.
 * The overlap functions scan the same table with one shared test for "beside" and return distances
 * in sheet units, fifteen to a pixel at 96 dpi.
 */
#include "window/sheet_window/form1_layout.h"

#include "core/sheet/translation_marks.h"

#include <algorithm>
#include <iterator>

namespace eisheet::layout {
namespace {

using sv = std::string_view;

// Sets just the name, kind and rectangle; everything else keeps the defaults of Control until
// another builder or a chained call changes it. It must stay constexpr, as must whatever is
// chained on it, or kControls could no longer be built and checked at compile time.
constexpr Control place(sv name, Kind kind, int l, int t, int w, int h) {
  Control c;
  c.name = name;
  c.kind = kind;
  c.left = l;
  c.top = t;
  c.width = w;
  c.height = h;
  return c;
}
// Labels are plain text on white unless they say otherwise.
constexpr Control label(sv name, int l, int t, int w, int h, sv caption) {
  // White is set here first, so an entry that chains its own backColour() or colours(), as
  // lblResults does with green, applies it afterwards.
  Control c = place(name, Kind::Label, l, t, w, h).backColour(kWhite);
  c.caption = caption;
  return c;
}
// Common base of the text and combo boxes: it adds the border and the tab group to the bare
// rectangle. The wrappers below differ mainly in the TabGroup they pass, so a field moves to
// another group by changing which wrapper its entry calls.
constexpr Control box(sv name, Kind kind, TabGroup tab, int l, int t, int w, int h) {
  Control c = place(name, kind, l, t, w, h);
  c.border = true;
  c.tab = tab;
  return c;
}
constexpr Control input(sv name, int l, int t, int w, int h) {
  return box(name, Kind::TextBox, TabGroup::Input, l, t, w, h);
}
constexpr Control inputCombo(sv name, int l, int t, int w, int h) {
  return box(name, Kind::ComboBox, TabGroup::Input, l, t, w, h);
}
constexpr Control result(sv name, int l, int t, int w, int h) {
  return box(name, Kind::TextBox, TabGroup::Result, l, t, w, h);
}
constexpr Control note(sv name, int l, int t, int w, int h) {
  return box(name, Kind::TextBox, TabGroup::Note, l, t, w, h).flat();
}
// "P1", "S1" ... beside the grid rows: text fields that only label.
constexpr Control rowLabel(sv name, int l, int t, int w, int h) {
  // The kind is TextBox although the field acts as a caption, so gapTo() and fieldOverRight()
  // treat it as a field, and overlapLeft() passes over it.
  return box(name, Kind::TextBox, TabGroup::RowLabel, l, t, w, h).flat().centred().backColour(kWindow);
}
constexpr Control frame(sv name, int l, int t, int w, int h, Rgb back) {
  return place(name, Kind::Frame, l, t, w, h).backColour(back);
}
// Left and top count from the corner of the frame, not of the sheet: opt14 at 120, 240 inside
// Frame1 at 720, 6120 lands at 840, 6360. That is why the same small offsets recur in each frame.
// The frame is tied by name, and no caption is set here.
constexpr Control option(sv name, sv frameName, int l, int t, int w, int h) {
  Control c = place(name, Kind::Option, l, t, w, h);
  c.frame = frameName;
  c.tab = TabGroup::Choice;
  return c;
}
// All command buttons share one size, 800 by 375, so an entry gives just its corner and caption.
constexpr Control button(sv name, int l, int t, sv caption) {
  Control c = place(name, Kind::Button, l, t, 800, 375).withFont(FontId::Arial9);
  c.caption = caption;
  c.tab = TabGroup::Command;
  return c;
}

// Grid columns and rows.
constexpr int kVoltage = 1320, kCurrent = 2040, kDensity = 2760, kStrands = 3480, kTurns = 4260,
              kDiameter = 5160, kResistance = 6120, kNoLoad = 8280, kLoad = 9240;
// Combo boxes are 30 units taller than text boxes. The tightest pair of secondary rows is S2 and
// S3, 315 apart (4920 to 5235), so a combo box of 300 leaves 15 units free; a height above 315
// would run into the row below.
constexpr int kCell = 735, kComboHigh = 300, kBoxHigh = 270;
// The rows are not evenly spaced, so a row's top cannot be computed from its number. The row
// labels carry tops of their own, slightly lower than the row (4605 beside 4560 for S1), and have
// to be moved by hand together with these constants.
constexpr int kRowP1 = 3480, kRowS1 = 4560, kRowS2 = 4920, kRowS3 = 5235, kRowS4 = 5565;

// The order of entries carries meaning: overlapLeft() takes the labels listed before a given one
// as lying under it, and each option must come after its own frame and before the next. Names are
// the keys for lookup and for telling entries apart. QT_TRANSLATE_NOOP marks a caption for
// translation in the context "Form1" but leaves the text itself untranslated, so the table holds
// the Chinese source strings.
constexpr Control kControls[] = {
    label("lblTitle", 2640, 240, 6855, 855, QT_TRANSLATE_NOOP("Form1", "EI 型变压器技术数据单(输入空载电压）   Varomel"))
        .centred().withFont(FontId::Kai18Bold).colours(kWindow, kBlue),

    // header block
    result("txtRO", 9000, 960, 1695, 270).flat().centred().backColour(kLightCyan).withFont(FontId::UiSmall).englishSize(7),
    label("lblP2", 720, 1080, 1215, 180, QT_TRANSLATE_NOOP("Form1", "输出功率(瓦)")),
    result("txtP2", 1920, 1080, 615, 180).flat().backColour(kLightCyan),
    label("lblG11", 8400, 1440, 1215, 255, QT_TRANSLATE_NOOP("Form1", "铁心重量（Kg)")),
    result("txtG11", 9840, 1425, 735, 255).flat().centred().backColour(kCyan),
    label("lblContact", 720, 1725, 855, 180, QT_TRANSLATE_NOOP("Form1", "联系人：")),
    note("Text3", 1440, 1725, 975, 220).colours(kYellow, kBlack),
    label("lblPhone", 2520, 1725, 855, 180, QT_TRANSLATE_NOOP("Form1", "电话：")),
    note("Text4", 3000, 1695, 1200, 220).backColour(kLightYellow),
    label("lblFax", 4320, 1725, 855, 195, QT_TRANSLATE_NOOP("Form1", "传真：")),
    note("Text22", 4800, 1695, 1200, 200).centred().backColour(kYellow),
    label("lblK1", 840, 2010, 1575, 180, QT_TRANSLATE_NOOP("Form1", "初级槽满率  K1=")),
    result("TextK1", 2280, 2010, 500, 180).flat().backColour(kPink),
    label("lblK1Limit", 2640, 2040, 1335, 180, QT_TRANSLATE_NOOP("Form1", "(要求小于0.9)")).centred(),
    label("lblK2", 4080, 2040, 1455, 180, QT_TRANSLATE_NOOP("Form1", "次级槽满率 K2=")),
    result("TextK2", 5400, 2040, 500, 180).flat().backColour(kPink),
    label("lblK2Limit", 6000, 2040, 1455, 180, QT_TRANSLATE_NOOP("Form1", "(要求小于0.85)")),
    label("lblW1", 7800, 2040, 1185, 180, QT_TRANSLATE_NOOP("Form1", "输入初级匝数")),
    input("txtW1", 8880, 1965, 735, 300).centred().colours(kRed, kWhite),
    label("lblEI", 600, 2325, 1275, 180, QT_TRANSLATE_NOOP("Form1", "铁心尺寸： EI-")).centred(),
    inputCombo("cboEI", 1920, 2280, 855, 300).backColour(kLightGreen),
    label("lblTimes", 2880, 2325, 225, 225, QT_TRANSLATE_NOOP("Form1", "×")).withFont(FontId::Arial9Bold),
    input("txtH", 3240, 2280, 615, 270).backColour(kLightGreen),
    label("lblB", 4320, 2325, 855, 180, QT_TRANSLATE_NOOP("Form1", "磁通密度：")).englishNarrowLatin(),
    input("txtB", 5160, 2280, 615, 270).backColour(kLightGreen),
    label("lblBUnit", 5760, 2325, 255, 255, QT_TRANSLATE_NOOP("Form1", "T")).centred(),
    label("lblPm", 7920, 2325, 855, 180, QT_TRANSLATE_NOOP("Form1", "铜   损：")),
    result("txtPm", 8640, 2295, 735, 270).flat().centred().backColour(kLightCyan),
    label("lblPmUnit", 9360, 2295, 195, 225, QT_TRANSLATE_NOOP("Form1", "W")).centred(),
    label("lblF1", 2520, 2640, 975, 180, QT_TRANSLATE_NOOP("Form1", "工作频率：")),
    inputCombo("cboF1", 3360, 2580, 630, 300).colours(kLightGreen, kBlack),
    label("lblF1Unit", 3960, 2595, 255, 195, QT_TRANSLATE_NOOP("Form1", "Hz")).centred(),
    label("lblI7", 4200, 2640, 855, 180, QT_TRANSLATE_NOOP("Form1", "空载电流：")),
    input("txtI7", 4920, 2640, 750, 180).flat().centred().backColour(kLightCyan),
    label("lblI7Unit", 5760, 2640, 255, 255, QT_TRANSLATE_NOOP("Form1", "mA")).centred().withFont(FontId::UiNarrowLatin),
    label("lblU21", 6000, 2640, 1305, 180, QT_TRANSLATE_NOOP("Form1", "实际电压调整率")),
    result("txtU21", 7320, 2595, 495, 270),
    label("lblPc", 7920, 2640, 855, 180, QT_TRANSLATE_NOOP("Form1", "铁   损：")),
    input("txtPc", 8640, 2640, 735, 225).flat().centred().colours(kRed, kWhite),
    label("lblPcUnit", 9360, 2640, 195, 225, QT_TRANSLATE_NOOP("Form1", "W")).centred(),
    label("lblI1", 6120, 2895, 855, 180, QT_TRANSLATE_NOOP("Form1", "负载电流：")),
    result("txtI1", 6840, 2880, 735, 225).flat().centred().backColour(kLightCyan),
    label("lblI1Unit", 7560, 2880, 255, 255, QT_TRANSLATE_NOOP("Form1", "A")).centred(),
    label("lblT", 7920, 2895, 855, 180, QT_TRANSLATE_NOOP("Form1", "输入温升：")),
    input("txtT", 8640, 2880, 735, 225).flat().centred().colours(kRed, kWhite),
    label("lblTUnit", 9360, 2880, 195, 225, QT_TRANSLATE_NOOP("Form1", "℃")).centred().withFont(FontId::UiSigns),
    label("lbld00", 8640, 3240, 1575, 255, QT_TRANSLATE_NOOP("Form1", "允许最大线径(mm)")).centred().foreColour(kRed),
    input("txtd00", 10320, 3195, 615, 270).centred().colours(kRed, kWhite),

    // grid headings
    label("lblWinding", 720, 2895, 1455, 255, QT_TRANSLATE_NOOP("Form1", "绕组/编号")),
    label("lblColVoltage", 1320, 3240, 735, 180, QT_TRANSLATE_NOOP("Form1", "电压(V)")).centred(),
    label("lblColDensity", 2760, 3240, 735, 180, QT_TRANSLATE_NOOP("Form1", "电流密度")).centred(),
    label("lblColStrands", 3435, 3240, 855, 180, QT_TRANSLATE_NOOP("Form1", "并联根数")).centred(),
    label("lblColTurns", 4200, 3240, 855, 180, QT_TRANSLATE_NOOP("Form1", "匝   数")).centred(),
    label("lblColDiameter", 5160, 3240, 735, 180, QT_TRANSLATE_NOOP("Form1", "线径(mm)")).withFont(FontId::UiNarrowLatin),
    label("lblColResistance", 6120, 3240, 855, 180, QT_TRANSLATE_NOOP("Form1", "阻值(Ω)")),
    label("lblColWeight", 7080, 3240, 1095, 180, QT_TRANSLATE_NOOP("Form1", "导线重量(g)")),
    label("lblPrimary", 720, 3360, 225, 735, QT_TRANSLATE_NOOP("Form1", "初    级")).centred().withFont(FontId::Arial9Bold),
    label("lblSecondary", 720, 4440, 225, 1455, QT_TRANSLATE_NOOP("Form1", "次           级"))
        .centred().withFont(FontId::Arial9Bold),
    label("lblSecondaryHead", 1275, 4380, 1500, 180, QT_TRANSLATE_NOOP("Form1", "空载电压 电流(A)")).centred().colours(kRed, kWhite),
    label("lblResults", 8520, 3720, 1335, 255, QT_TRANSLATE_NOOP("Form1", "计 算 结 果")).backColour(kGreen),
    label("lblNoLoad", 8160, 4080, 975, 300, QT_TRANSLATE_NOOP("Form1", "空载电压")).centred().backColour(kGreen),
    label("lblLoad", 9240, 4080, 975, 255, QT_TRANSLATE_NOOP("Form1", "负载电压")).backColour(kGreen),

    // primary row
    rowLabel("Text5", 1020, 3480, 250, kBoxHigh),
    inputCombo("cboU1", kVoltage, kRowP1, kCell, kComboHigh).colours(kRed, kWhite),
    input("txtJ1", kDensity, kRowP1, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    input("txtNpp", kStrands, kRowP1, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    result("TextN1", kTurns, kRowP1, kCell, 180).flat().centred().backColour(kLightCyan),
    input("txtd10", kDiameter, kRowP1, kCell, kBoxHigh).centred().backColour(kLightCyan),
    result("txtR1", kResistance, kRowP1, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtG1", 7065, kRowP1, kCell, kBoxHigh).backColour(kLightCyan),

    // secondary 1
    rowLabel("Text8", 1020, 4605, 255, kBoxHigh),
    inputCombo("cboU02", kVoltage, kRowS1, kCell, kComboHigh).colours(kRed, kWhite),
    input("txtI2", kCurrent, kRowS1, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    input("txtJ2", kDensity, kRowS1, kCell, kBoxHigh).flat().centred().colours(kRed, kWhite),
    input("txtNaa", kStrands, kRowS1, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    result("TextN2", kTurns, kRowS1, kCell, kBoxHigh).centred().backColour(kLightCyan),
    input("txtd20", kDiameter, kRowS1, kCell, kBoxHigh).centred().backColour(kLightCyan),
    result("txtR2", kResistance, kRowS1, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtG2", 7065, kRowS1, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtU02", kNoLoad, kRowS1, kCell, kBoxHigh).centred().backColour(kGreen),
    result("txtU22", kLoad, kRowS1, kCell, kBoxHigh).centred().backColour(kGreen),

    // secondary 2
    rowLabel("Text9", 1020, 4935, 255, kBoxHigh),
    inputCombo("cboU03", kVoltage, kRowS2, kCell, kComboHigh).colours(kRed, kWhite),
    input("txtI3", kCurrent, kRowS2, kCell, kBoxHigh).centred().colours(kRed, kLightGrey),
    input("txtNbb", kStrands, kRowS2, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    result("TexTN3", kTurns, kRowS2, kCell, kBoxHigh).centred().backColour(kLightCyan),
    input("txtd30", kDiameter, kRowS2, kCell, kBoxHigh).centred().backColour(kLightCyan),
    result("txtR3", kResistance, kRowS2, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtG3", 7065, kRowS2, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtU03", kNoLoad, kRowS2, kCell, kBoxHigh).centred().backColour(kPaleGreen),
    result("txtU33", kLoad, kRowS2, kCell, kBoxHigh).centred().backColour(kGreen),

    // secondary 3
    rowLabel("Text10", 1020, 5265, 255, kBoxHigh),
    inputCombo("cboU04", kVoltage, kRowS3, kCell, kComboHigh).colours(kRed, kWhite),
    input("txtI4", kCurrent, kRowS3, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    input("txtNcc", kStrands, kRowS3, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    result("TextN4", kTurns, kRowS3, kCell, kBoxHigh).centred().backColour(kLightCyan),
    input("txtd40", kDiameter, kRowS3, kCell, kBoxHigh).centred().backColour(kLightCyan),
    result("txtR4", kResistance, kRowS3, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtG4", 7080, kRowS3, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtU04", kNoLoad, 5280, kCell, kBoxHigh).centred().backColour(kGreen),
    result("txtU44", kLoad, kRowS3, kCell, kBoxHigh).centred().backColour(kGreen),

    // secondary 4
    rowLabel("Text11", 1020, 5580, 255, kBoxHigh),
    inputCombo("cboU05", kVoltage, kRowS4, kCell, kComboHigh).colours(kRed, kWhite),
    input("txtI5", kCurrent, kRowS4, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    input("txtNdd", kStrands, kRowS4, kCell, kBoxHigh).centred().colours(kRed, kWhite),
    result("TextN5", kTurns, kRowS4, kCell, kBoxHigh).centred().backColour(kLightCyan),
    input("txtd50", kDiameter, kRowS4, kCell, kBoxHigh).centred().backColour(kLightCyan),
    result("txtR5", kResistance, kRowS4, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtG5", 7080, kRowS4, kCell, kBoxHigh).backColour(kLightCyan),
    result("txtU05", kNoLoad, kRowS4, kCell, kBoxHigh).centred().backColour(kGreen),
    result("txtU55", kLoad, kRowS4, kCell, kBoxHigh).centred().backColour(kGreen),

    // option frames
    frame("Frame1", 720, 6120, 2415, 615, kWhite),
    option("opt14", "Frame1", 120, 240, 615, 255),
    option("opt15", "Frame1", 720, 240, 855, 255),
    option("opt16", "Frame1", 1680, 240, 615, 255),
    frame("Frame2", 3480, 6120, 2415, 615, kCream),
    option("opt17", "Frame2", 120, 240, 495, 255).englishNarrowLatin(),
    option("opt18", "Frame2", 720, 240, 855, 255),
    option("opt19", "Frame2", 1680, 240, 615, 255),
    frame("FrameS11", 6120, 6120, 2415, 615, kWhite),
    option("opt7", "FrameS11", 240, 240, 855, 300).englishNarrowLatin(),
    option("opt8", "FrameS11", 960, 240, 735, 300).englishNarrowLatin(),
    option("opt9", "FrameS11", 1680, 240, 975, 255).englishRightBy(30),
    frame("FrameQ2", 9000, 6120, 1695, 615, kGreen),
    option("opt12", "FrameQ2", 120, 240, 615, 300),
    option("opt13", "FrameQ2", 960, 240, 855, 255),

    label("lblNote", 720, 6840, 10335, 1095, QT_TRANSLATE_NOOP("Form1",
          "这个软件除要输入工频变压器参数外，还要输入实验数据：空载电流、铁损、变压器温升：1.可输入初级圈数也可输入"
          "磁通密度2.线径可有三种选择a.直接输入线径b.输入电流密度c.由软件来选择线径3.输入软件中的次级电压是空载电压"
          "4.不知道软件该输入多大电流密度，软件能给出一个参考电流密度。"))
        .withFont(FontId::Kai12Bold).colours(kWhite, kRed).englishSize(10),

    button("cmdcaculate", 9720, 1800, QT_TRANSLATE_NOOP("Form1", "计算")),
    button("cmdclear", 10560, 1800, QT_TRANSLATE_NOOP("Form1", "清  零")),
    button("cmdPrint", 9720, 2400, QT_TRANSLATE_NOOP("Form1", "打 印")),
    button("cmdexit", 10560, 2400, QT_TRANSLATE_NOOP("Form1", "退  出")),
};

// Compares each pair once, with j starting past i so that no entry meets itself. The comparison is
// case-sensitive, so names differing in a single capital count as different. A duplicate would
// hide the later entry from findControl() and make besides() skip a real neighbour as if it were
// the label itself.
constexpr bool namesAreUnique() {
  for (std::size_t i = 0; i < std::size(kControls); ++i)
    for (std::size_t j = i + 1; j < std::size(kControls); ++j)
      if (kControls[i].name == kControls[j].name) return false;
  return true;
}
static_assert(namesAreUnique(), "every control needs its own name");

// Remembers the last frame seen while walking the table and requires each option to name it.
// Entries of other kinds in between do not reset it. For example, opt17 passes because Frame2 is
// the latest frame at that point; moved below FrameS11 it would stop the build. An option ahead of
// the first frame is compared with an empty name and fails too.
constexpr bool optionsFollowTheirFrame() {
  sv current;
  for (const Control& c : kControls) {
    if (c.kind == Kind::Frame) current = c.name;
    if (c.kind == Kind::Option && c.frame != current) return false;
  }
  return true;
}
static_assert(optionsFollowTheirFrame(), "an option button is listed right after its frame");

constexpr int kBlackLine = 0;
// The fixed coordinate comes first, then the two ends: horizontal(1365, 600, 11400, 4, kDarkGrey)
// becomes the line from 600, 1365 to 11400, 1365. vertical() likewise takes its x first.
constexpr Rule horizontal(int y, int x1, int x2, int width = 1, Rgb colour = kBlackLine) {
  return {x1, y, x2, y, width, colour};
}
constexpr Rule vertical(int x, int y1, int y2, int width = 1, Rgb colour = kBlackLine) {
  return {x, y1, x, y2, width, colour};
}

// The lines use the sheet's coordinates but are written as plain numbers, not tied to the grid
// constants. The verticals at 1320, 2040, 2760 and 3480, for instance, coincide with the left
// edges of the voltage, current, density and strands columns, so a column that moves needs its
// line moved as well.
constexpr Rule kRules[] = {
    horizontal(1365, 600, 11400, 4, kDarkGrey),
    horizontal(1680, 600, 11400),
    horizontal(1965, 600, 9560, 2, kDarkGrey),
    horizontal(2265, 600, 9600, 2),
    horizontal(2565, 600, 9600, 2),
    horizontal(3120, 600, 11400, 2),
    horizontal(3480, 960, 11400),
    horizontal(3720, 960, 11400),
    horizontal(4560, 960, 11400),
    horizontal(4905, 960, 11400),
    horizontal(5220, 960, 11400),
    horizontal(5520, 960, 11400),
    horizontal(4320, 600, 11400, 3),
    horizontal(5895, 600, 11400, 4),

    vertical(600, 1365, 5895, 4),
    vertical(11400, 1320, 5850, 4),
    vertical(960, 3120, 5895),
    vertical(1320, 3120, 5895),
    vertical(2040, 3120, 5895),
    vertical(2760, 3120, 5895),
    vertical(3480, 3120, 5895),
    vertical(5040, 3120, 5895),
    vertical(6960, 3120, 5895),
    vertical(8160, 3120, 5895),
    vertical(2400, 1695, 1915),
    vertical(4200, 2265, 4320),
    vertical(6000, 2265, 5895),
    vertical(7800, 2280, 3180),
    vertical(9600, 1680, 3180),
    vertical(9165, 3480, 5895),
    vertical(10200, 3480, 5895),
};

}  // namespace

// Both spans view static arrays without copying them, so they and the pointers into them stay
// valid for the whole run.
std::span<const Control> controls() { return kControls; }
std::span<const Rule> rules() { return kRules; }

namespace {

// Two pixels at 96 dpi from another caption's box, one from a field's frame.
constexpr int kFromText = 30, kFromField = 15;

// Beside each other: the two share at least half the height of the lower one.
bool besides(const Control& label, const Control& other) {
  // The label is recognised by name, not by address, so a copy of a table entry works as well.
  // Options are left out because their coordinates count from their frame and cannot be compared
  // with sheet coordinates; frames are left out too.
  if (other.name == label.name || other.kind == Kind::Option || other.kind == Kind::Frame) return false;
  // The height the two have in common, negative when one lies wholly above the other. For
  // lblK1Limit (2040 to 2220) and TextK1 (2010 to 2190) it is 2190 - 2040 = 150.
  const int shared = std::min(label.top + label.height, other.top + other.height) - std::max(label.top, other.top);
  // Doubling the shared height instead of halving the other side keeps integer division from
  // rounding the limit down. With the 150 above, 300 >= 180 holds, so the two are beside each
  // other.
  return 2 * shared >= std::min(label.height, other.height);
}

int gapTo(const Control& other) { return other.kind == Kind::Label ? kFromText : kFromField; }

}  // namespace

// How far the label's left edge would have to move right to clear what reaches it from the left,
// gap included; 0 when nothing does. The largest demand wins, whatever the order in the table. For
// lblK1Limit at 2640, TextK1 ends at 2280 + 500 = 2780, which gives 140 + 15 = 155.
int clearanceLeft(const Control& label) {
  int clearance = 0;
  for (const Control& other : kControls) {
    if (!besides(label, other)) continue;
    const int end = other.left + other.width;
    // A neighbour that ends exactly at the label's edge still asks for the gap, but one that stops
    // even a unit short asks for nothing.
    if (other.left < label.left && end >= label.left) clearance = std::max(clearance, end - label.left + gapTo(other));
  }
  return clearance;
}

// How far earlier labels reach under this one, without any gap added and with fields ignored. For
// lblI7 at 4200, lblF1Unit ends at 3960 + 255 = 4215, so the result is 15, where clearanceLeft()
// gives 45.
int overlapLeft(const Control& label) {
  int overlap = 0;
  for (const Control& other : kControls) {
    // Stopping here depends on the table order: moving a label up or down changes which others
    // count. A name that is not in the table never stops the loop, and all labels are then
    // considered.
    if (other.name == label.name) break;  // the labels drawn under this one
    if (other.kind != Kind::Label || !besides(label, other) || other.left >= label.left) continue;
    // A label that ends before this one gives a negative number, which the maximum with 0
    // discards.
    overlap = std::max(overlap, other.left + other.width - label.left);
  }
  return overlap;
}

// How much of the label's right end has to be given up so that it stops one gap before a field
// that begins within its width; 0 when there is none. For lblW1, ending at 7800 + 1185 = 8985,
// txtW1 begins at 8880, which gives 105 + 15 = 120. Buttons count as fields here, and a field
// starting exactly at the label's end does not count.
int fieldOverRight(const Control& label) {
  const int end = label.left + label.width;
  int over = 0;
  for (const Control& other : kControls)
    if (other.kind != Kind::Label && besides(label, other) && other.left > label.left && other.left < end)
      over = std::max(over, end - other.left + kFromField);
  return over;
}

// A linear search for the exact name, capitals included. It returns nullptr for an unknown name,
// so callers have to check; otherwise the pointer leads into the static table and is not the
// caller's to free. Since names are unique, the first match is the sole one.
const Control* findControl(std::string_view name) {
  auto it = std::find_if(std::begin(kControls), std::end(kControls),
                         [name](const Control& c) { return c.name == name; });
  return it == std::end(kControls) ? nullptr : &*it;
}

}  // namespace eisheet::layout
