#pragma once
// A caption of the sheet: a plain-text label whose text shows whole within its box, at every
// scale and font resolution. The sheet's boxes were sized for faces with less room below the
// baseline than the installed ones, so a caption sets its line where its ink fits the box
// (rather than a font's ascent below its top edge, where descenders fall out of it), and a text
// whose ink is taller or wider than the box is set a little smaller, just enough. A bold that
// its family has no face for is struck twice in the regular face where the caption is drawn in
// pixels, as such a bold is set on a screen, and stays the bold font on paper.

#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QPointF>
#include <QTextLayout>
#include <memory>

namespace eisheet {

class SheetCaption : public QLabel {
  Q_OBJECT

 public:
  explicit SheetCaption(QWidget* parent = nullptr);

  // Paints the text as the caption does, on any painter (at the caption's top left corner),
  // without clipping it to the caption: what falls outside shows there.
  void drawText(QPainter& painter) const;
  // The font the text is drawn in at that pixel ratio: the caption's own or one a little smaller.
  QFont drawnFont(qreal ratio) const;
  // The distance between its lines, read from the face its text is drawn with on the screen.
  int lineSpacing() const;
  // Device-independent pixels at its left end that a one-line text keeps clear of (where the
  // control before it ends), and the strip there that its ground leaves off (where the box of
  // a caption under it ends, whose text shows there). Called once its colours are set.
  void setClearanceLeft(int text, int ground);
  // Device-independent pixels at its right end that a field lies over: the text keeps clear of
  // it where the box leaves room, and otherwise runs under it (a full-width colon's blank half).
  void setFieldRight(int pixels);
  QRect groundRect() const;  // where the caption paints its ground, when it has one

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The text's place, worked out again when what it depends on changes.
  struct Placement {
    QString text;
    QFont font;  // the caption's font it was worked out for
    QSize size;
    QMargins margins;
    int clearance = 0, fieldRight = 0;
    int flags = 0;
    qreal ratio = 0;
    QFont drawn;
    // One line: its glyphs, laid out once in the caption's own font at the size it has on the
    // device, where the line starts, in device pixels from the top left corner, and the share
    // of that size it is drawn at.
    QList<QGlyphRun> glyphs;
    QPointF origin;
    qreal shrink = 1;
    // Wrapped lines: the box they are set in, the lines laid out once, and whether they overflow it.
    QRectF room;
    std::shared_ptr<QTextLayout> wrapped;
    bool overflows = false;
  };
  const Placement& placement(qreal ratio) const;

  int clearance_ = 0, groundLeft_ = 0, fieldRight_ = 0;
  bool ownGround_ = false;
  mutable Placement placement_;
};

}  // namespace eisheet
