#pragma once
// A caption of the sheet: a plain-text label whose text shows whole within its box, at every
// scale and font resolution. The sheet's boxes were sized for faces with less room below the
// baseline than the installed ones, so a caption sets its line where its ink fits the box
// (rather than a font's ascent below its top edge, where descenders fall out of it), and a text
// whose ink is taller or wider than the box is set a little smaller, just enough.

#include <QFont>
#include <QLabel>
#include <QPointF>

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
  // Device-independent pixels at its ends that a one-line text keeps clear of: where the
  // control before it ends, where one drawn over it begins.
  void setClearances(int left, int right);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The text's place, worked out again when what it depends on changes.
  struct Placement {
    QString text;
    QFont font;  // the caption's font it was worked out for
    QSize size;
    QMargins margins;
    int clearanceLeft = 0, clearanceRight = 0;
    int flags = 0;
    qreal ratio = 0;
    QFont drawn;
    QPointF origin;  // one line: where its baseline starts, in device pixels from the top left
  };
  const Placement& placement(qreal ratio) const;

  int clearanceLeft_ = 0, clearanceRight_ = 0;
  mutable Placement placement_;
};

}  // namespace eisheet
