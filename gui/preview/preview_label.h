#pragma once
// The label inside the preview's scroll area. It always has the zoomed size
// of the image, so the scroll values decide what is visible. Its paint
// event draws the image scaled to the label, then the overlays that engine
// state switches on: the radius display, the navigator while dragging, the
// film strip and captions of a real-time run, the heat-map scale, the
// messages of a deghost optimisation and of a thumbnail or gallery run, and
// the brush along the stroke being painted or under the pointer.

#include <QtCore/QPoint>
#include <QtCore/QVarLengthArray>
#include <QtGui/QImage>
#include <QtGui/QRgb>
#include <QtWidgets/QLabel>

class _QScrollArea;

class _QPreviewLabel : public QLabel {
  Q_OBJECT

 public:
  explicit _QPreviewLabel(_QScrollArea *scrollArea);
  ~_QPreviewLabel() override;

  // Remaining time of a thumbnail or gallery run from its progress (0..1)
  // and the milliseconds spent: "%d Minuten %d Sekunden", "1 Minute ..." or
  // "%d Sekunden", translated.
  static QString remainingTimeText(float progress, float elapsedMs);

  // Brush state of weight painting (set by the brush input).
  bool painting() const { return m_bPainting; }
  void setPainting(bool on) { m_bPainting = on; }
  void setBrushColour(int red, int green, int blue) {
    m_iBrushRed = red;
    m_iBrushGreen = green;
    m_iBrushBlue = blue;
  }
  void setBrushOpacity(float opacity) { m_fBrushOpacity = opacity; }
  void setBrushSizeFactor(float factor) { m_fBrushSizeFactor = factor; }
  float brushSizeFactor() const { return m_fBrushSizeFactor; }
  // The points of the stroke being painted, in label coordinates.
  QVarLengthArray<QPoint> &stroke() { return m_Stroke; }
  // Whether the last paint drew the navigator.
  bool navigatorShown() const { return m_bNavigator; }
  // The loupe window beside the pointer while a colour is picked.
  QLabel *magnifier() const { return m_pMagnifier; }
  // Frames drawn during the current real-time run.
  int animationCounter() const { return m_iAnimationCounter; }
  // Brush diameter in label pixels for the current series, zoom and size.
  float brushDiameter() const;

 signals:
  void drawEnded(QVarLengthArray<QPoint> points, float sizeFactor, float opacity);
  void moveSignal(QPoint position, QRgb colour);
  void leaveSignal();
  void wheelZoom(qint32 delta, QPoint position);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  void paintRadius(QPainter &painter);
  void paintNavigator(QPainter &painter);
  void paintRealtimeRun(QPainter &painter);
  void paintHeatmapScale(QPainter &painter);
  void paintMessages(QPainter &painter);
  void paintBrush(QPainter &painter);
  // A text rectangle under the visible top-left: `bottom` pixels high plus
  // the part of the view below a shorter label.
  QRect messageRect(int bottom) const;

  _QScrollArea *m_pScrollArea;
  QLabel *m_pMagnifier = nullptr;
  bool m_bPainting = false;
  bool m_bInside = false;
  bool m_bNavigator = false;
  float m_fBrushSizeFactor = 1.0f;
  float m_fBrushOpacity = 1.0f;
  QImage m_BrushImage;
  int m_iBrushRed = 0, m_iBrushGreen = 0, m_iBrushBlue = 0;
  QVarLengthArray<QPoint> m_Stroke;
  int m_iAnimationCounter = 0;
  QImage m_FilmStrip;
  QImage m_HeatmapScale;
};

// Draws `text` centred in `rect`, first in black shifted by `shadow` pixels
// right and down, then in `colour`.
class QPainter;
void DrawShadowedText(QPainter &painter, const QRect &rect, const QString &text, int pointSize, const QColor &colour,
                      int shadow);
