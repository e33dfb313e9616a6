#pragma once
// The label inside the preview's scroll area. It always has the zoomed size
// of the image, so the scroll values decide what is visible. Its paint
// event draws the image scaled to the label, then the overlays that engine
// state switches on: the radius display, the navigator while dragging, the
// film strip and captions of a real-time run, the heat-map scale, the
// messages of a deghost optimisation and of a thumbnail or gallery run, and
// the brush along the stroke being painted or under the pointer. Its mouse
// input (preview_brush_input.cpp) reports the pixmap position and colour
// under the pointer, the wheel for zooming and, while painting, the strokes;
// while a colour is picked a loupe follows the pointer.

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

  // Brush state of weight painting (HDRImagePreview::setBrushMode).
  bool painting() const { return m_bPainting; }
  void setPainting(bool on);
  void setBrushColour(int red, int green, int blue) {
    m_iBrushRed = red;
    m_iBrushGreen = green;
    m_iBrushBlue = blue;
  }
  void setBrushOpacity(float opacity) { m_fBrushOpacity = opacity; }
  void setBrushSizeFactor(float factor) { m_fBrushSizeFactor = factor; }
  float brushSizeFactor() const { return m_fBrushSizeFactor; }
  float brushOpacity() const { return m_fBrushOpacity; }
  // Side of the brush in full-size image pixels: the larger side of the
  // series x 0.05 x the size factor (0 without a series).
  float brushSize() const;
  // Pixmap pixel under a label position: both coordinates times pixmap width
  // / label width, truncated.
  QPoint pixmapPosition(const QPointF &labelPosition) const;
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
  // The stroke's points (label coordinates), the brush size in full-size
  // image pixels and the opacity.
  void drawEnded(QVarLengthArray<QPoint> points, float brushSize, float opacity);
  void moveSignal(QPoint position, QRgb colour);
  void leaveSignal();
  void wheelZoom(qint32 delta, QPoint position);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void paintRadius(QPainter &painter);
  void paintNavigator(QPainter &painter);
  void paintRealtimeRun(QPainter &painter);
  void paintHeatmapScale(QPainter &painter);
  void paintMessages(QPainter &painter);
  void paintBrush(QPainter &painter);
  // The loupe: magnified 7 x 7 pixels around p, floating beside the pointer.
  void updateMagnifier(QPoint p, const QPoint &globalPointer);
  // The loupe is wanted while a colour is picked with the pipette.
  static bool pipetteActive();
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
