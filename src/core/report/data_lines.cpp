/*
 * Prints the closing report of a run, line by line. One DataLine collects the texts and numbers of
 * a line, goes to the platform through the print lambda and is emptied for the next. Most numbers
 * are not formatted again: they are read back from the sheet as text, so the run must have written
 * its fields before this code is called. After the header lines and the primary come the
 * secondaries that have turns, then the losses and the core.
 */
#include "core/report/data_lines.h"

#include "core/calc/numbers.h"
#include "core/calc/run.h"
#include "core/sheet/translation_marks.h"
#include "core/sheet/winding_rows.h"

namespace eisheet {

// The value that numberText returns serves as the length of the view over the buffer. The view is
// used up inside this statement, since the other overload copies its characters into the line.
DataLine& DataLine::number(double value) {
  char buffer[32];
  return number(std::string_view(buffer, numberText(value, buffer)));
}

// Gathers the padded number on the stack, so that the line grows by one append: "12.5" becomes "
// 12.5 " and "-3" becomes "-3 ". An empty text still leaves its two spaces.
DataLine& DataLine::number(std::string_view numberText) {
  char item[40];
  std::size_t n = 0;
  if (!numberText.starts_with('-')) item[n++] = ' ';
  // Two of the 40 bytes are kept for the spaces, so 38 characters just fit. A longer text goes
  // straight into the string with the same padding.
  if (numberText.size() > sizeof item - 2) {  // never for a number text; stay safe
    line_.append(item, n).append(numberText) += ' ';
    return *this;
  }
  numberText.copy(item + n, numberText.size());
  n += numberText.size();
  item[n++] = ' ';
  line_.append(item, n);
  return *this;
}

namespace {

constexpr std::string_view kSeparator = "--------------------------------";

// The diameter as entered when it was given (or the winding was skipped), else the chosen size.
DataLine& diameter(DataLine& line, const Winding& w, const DesignSheet& sheet) {
  // The entered text goes out without padding, the chosen size with a space on each side:
  // "D1=0.5mm" against "D1= 0.5 mm".
  if (w.diameterGiven || !w.computed) return line.text(w.diameterField.text());
  return line.number(sheet.text(w.diameterField.field()));
}

}  // namespace

void printDataLines(Run& run) {
  run.platform.setDrawingFontSize(10);
  auto& w = run.windings;
  Winding& p = run.primary();
  DataLine line;
  // Every number the run wrote into a field prints as that field's text.
  auto written = [&](Field field) -> std::string_view { return run.sheet.text(field); };
  // Not named tr: lupdate would take it for Qt's tr() and miss the marks inside.
  auto inLanguage = [&](const char* source) { return run.platform.translate("DataLines", source); };
  // The chained calls return the line itself, so l is the shared line with its text complete.
  // Without the clear, the next line would begin with this one's text.
  auto print = [&](DataLine& l) {
    run.platform.printLine(l.str());
    l.clear();
  };

  print(line.text(run.date));
  line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", "  负载磁通密度   B=")));
  // With given turns the flux density comes from the text in its field; otherwise run.B supplies
  // its own text, without padding.
  if (run.turnsGiven) line.number(written(Field::txtB));
  else line.text(run.B.text());
  print(line.text("T"));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", "  实际电压调整率 U2%="))).number(written(Field::txtU21)).text("%"));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", "  初  级  电  压 U1 = "))).text(p.U.text()).text("V"));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", "  频          率  F = "))).number(run.F.value()).text("Hz"));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", "  输  出  功  率 P2="))).number(written(Field::txtP2)).text("w"));
  print(line.text(kSeparator));
  print(line.text(" R1=").number(written(Field::txtR1)).text("ohm  G1=").number(written(Field::txtG1)).text("g "));
  diameter(line.text(" D1="), p, run.sheet).text("mm  N1=");
  // The reverse of the flux density: given turns print as the text of W1, and turns that were not
  // given come from the result field.
  if (run.turnsGiven) line.text(run.W1.text());
  else line.number(written(Field::TextN1));
  print(line);

  // Each secondary block is printed when its own turns are not 0; the four blocks differ in
  // their spacing and in where the regulation stands.
  auto resistanceLine = [&](int k, std::string_view r, std::string_view g) {
    // A winding that was not computed keeps its labels and loses only the numbers, so the line
    // reads " R2=ohm  G2=g ".
    print(line.text(r).numberIf(w[k].computed, written(kWindingRows[k].resistance)).text(g)
              .numberIf(w[k].computed, written(kWindingRows[k].weight)).text("g "));
  };
  auto diameterLine = [&](int k, std::string_view d, std::string_view n) {
    print(diameter(line.text(d), w[k], run.sheet).text(n).number(written(kWindingRows[k].turns)));
  };
  auto loadVoltageOf = [&](int k) { return written(kWindingRows[k].loadVoltage); };
  // The flags count the secondaries from 0, while w and kWindingRows are indexed by k itself:
  // secondary 1 has flag 0.
  auto loadVoltage = [&](int k) { return run.hasLoadVoltage[k - 1]; };

  if (w[1].N != 0) {
    print(line.text(kSeparator));
    print(line.text(" U2=").numberIf(loadVoltage(1), loadVoltageOf(1)).text("V   I2 =")
              .text(w[1].I.text()).text("A"));
    print(line.text("U20=").text(w[1].U.text()));
    resistanceLine(1, " R2=", "ohm  G2=");
    diameterLine(1, " D2=", "mm  N2=");
  }
  if (w[2].N != 0) {
    print(line.text(kSeparator));
    print(line.text(" U3=").numberIf(loadVoltage(2), loadVoltageOf(2)).text("V    I3=")
              .text(w[2].I.text()).text("A"));
    // The regulation is indexed like the flags, so secondary 2 reads entry 1. It is a double and
    // is formatted here, not taken from a field.
    print(line.text("U30=").text(w[2].U.text()).text(" U3%=").numberIf(loadVoltage(2), run.regulation[1].value()));
    resistanceLine(2, " R3=", "ohm  G3=");
    diameterLine(2, " D3=", "mm  N3=");
  }
  if (w[3].N != 0) {
    print(line.text(kSeparator));
    print(line.text(" U4=").numberIf(loadVoltage(3), loadVoltageOf(3)).text("V    I4=")
              .text(w[3].I.text()).text("A"));
    resistanceLine(3, " R4=", "ohm  G4=");
    diameterLine(3, " D4=", "mm  N4=");
    print(line.text("U40=").text(w[3].U.text()).text("U4%=").numberIf(loadVoltage(3), run.regulation[2].value()));
  }
  if (w[4].N != 0) {
    print(line.text(kSeparator));
    print(line.text(" U5=").numberIf(loadVoltage(4), loadVoltageOf(4)).text("V    I5=")
              .text(w[4].I.text()).text("A"));
    print(line.text("U50=").text(w[4].U.text()).text("U5%=").numberIf(loadVoltage(4), run.regulation[3].value()));
    resistanceLine(4, " R5=", "ohm  G5=");
    diameterLine(4, " D5=", "mm  N5=");
  }

  print(line.text(kSeparator));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", " 铜    损 Pm="))).number(written(Field::txtPm)).text("w"));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", " 铁心重量 Gc="))).number(written(Field::txtG11)).text("Kg"));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", " 铁    损 Pc="))).text(run.Pc.text()).text("w"));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", "铁心片规格 EI="))).text(run.EI.text()));
  print(line.text(inLanguage(QT_TRANSLATE_NOOP("DataLines", "铁心迭厚   H="))).text(run.H.text()));
}

}  // namespace eisheet
