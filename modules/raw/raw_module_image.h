#pragma once
// The large preview of the RAW module window: the selected series image
// developed with the working record (calculation cycle in CRawModuleLabel),
// zoomed and panned, the undeveloped image while the right button is held,
// colour picking for the white balance and a horizon line that sets the
// rotation. Over the image it draws the grid and, while the horizon is drawn,
// the line and its angle wedge. Nearest-neighbour drawing is deliberate: the
// photographer judges single pixels when zoomed in. The zoom is relative to
// the picture fitted into the view, whatever size its result was developed
// at; zooming in beyond what the result holds develops the picture anew at
// the larger size (up to the full picture at 1:1) while the current result
// stays shown magnified, zooming out develops nothing.

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "modules/raw/raw_module_label.h"

class CRawModuleControls;

class CRawModuleImage : public CRawModuleLabel {
  Q_OBJECT
 public:
  enum EMode { eNORMAL = 0, ePANNING = 1, ePICK_COLOR = 2, ePICK_ROTATE = 3 };

  explicit CRawModuleImage(QWidget *parent);
  ~CRawModuleImage() override;

  // The window's update pass: with `recalc` a new development of the image
  // at `seriesIndex` is requested, otherwise the preview only repaints.
  void UpdatePreview(bool recalc, int seriesIndex, const SRawModuleData &working);
  // Everything back to its state at opening (view, picking, brightness).
  void Reset();
  // Drops the canvas, the overlay and the pixmap (the window closed).
  void ClearImages();

  float MaxZoom() const;
  void SetZoom(float zoom);
  void ZoomBy(float factor);
  void ZoomToPixel(QPointF point, float factor);
  // The zoom slider's mapping: 0..1 over the zoom's logarithm.
  void SetZoomRel(float t);
  float ZoomRel() const;
  float Zoom() const { return m_fZoom; }
  // The zoom at which one image pixel covers one screen pixel.
  float OneToOneZoom() const;
  // The size of the picture shown (its full size, whatever size its result
  // was developed at; without a development the pixmap's size).
  QSize PictureSize() const;
  // The current zoom asks for a larger development than the result shown.
  bool NeedsLargerDevelopment() const;
  QPointF Centre() const { return {m_dCentreX, m_dCentreY}; }

  void SetBrightness(float brightness) { m_fBrightness = brightness; }
  float Brightness() const { return m_fBrightness; }

  // Widget position → fractions of the image; (-1, -1) without an image.
  QPointF MapToImage(QPoint p) const;
  bool IsOverImage(QPoint p) const;
  // One pixel of the pixmap shown, at fractions of its size.
  bool ColorAt(QPointF rel, QColor *colour) const;
  // The rotation that turns the horizon line onto the nearest axis.
  int ComputeRotation();

  void UpdateViewRect();
  int Mode() const { return m_eMode; }
  bool IsGridShown() const { return m_bGridShown; }
  QRectF DrawnRect() const { return m_DrawnRect; }
  QRect InnerRect() const;
  int RotateStep() const { return m_iRotateStep; }
  int PickedRotation() const { return m_iPickedRotation; }
  bool PickedInBounds() const { return m_bPickedInBounds; }
  int MaxRotation() const { return m_iMaxRotation; }
  const QLineF &HorizonLine() const { return m_HorizonLine; }
  void SetHorizonLine(const QLineF &line) { m_HorizonLine = line; }
  void SetRotation(int rotation) { m_iRotation = rotation; }
  const QImage &Canvas() const { return m_Canvas; }

  // The drawing steps on the canvas.
  void DrawImage(QPainter &painter);
  void ApplyBrightness(QImage *image);
  bool DrawGrid(QPainter &painter);
  void DrawCentreCross(QPainter &painter, const QColor &colour);
  void DrawGridLines(QPainter &painter, const QColor &colour, QPoint offset, int spacing);
  void DrawHorizonLine(QPainter &painter);
  void DrawAngleArc(QPainter &painter);
  // The grid spacing for a grid size 0..1 on the current contents.
  int GridSpacing(float size) const;
  // The radius of the angle wedge for the current line (0: none drawn).
  double AngleArcRadius() const;
  // The brightness table's entry (rebuilt for the current brightness).
  int BrightnessTableAt(int i);

 signals:
  void SigPickColor(bool on);
  void SigSetColor(QColor colour);
  void SigPickRotate(bool on);
  void SigSetRotate(int rotation);
  void SigMouseColor(bool valid, QColor colour);

 public slots:
  void OnWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnPickColor(bool on);
  void OnPickRotate(bool on);
  void OnResetZoom();
  void OnAbort();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  Helper::CGrowingBuffer<unsigned short> &ResultBuffer() override;
  QSize DevelopmentViewSize() const override;
  void OnImageShown(const SRawModuleBufferRef &ref) override;

 private:
  CRawModuleControls *Controls() const;
  void PickColor(QPointF rel);
  void EndPickColor();
  void StartPickingRotate();
  void PickRotate(QPoint position);
  void EndPickRotate();
  void EmitMouseColor();
  void UpdateWidgetUnderMouse();
  void RebuildBrightnessTable();

  int m_eMode = eNORMAL;
  bool m_bMouseInImage = false;
  bool m_bResetZoomPending = false;
  // The pending development only enlarges the result for the zoom: the
  // current result is drawn (magnified) until it arrives.
  bool m_bEnlarging = false;
  bool m_bGridShown = false;
  float m_fZoom = 1.0f;
  float m_fBrightness = 1.0f;
  double m_dCentreX = 0.5;
  double m_dCentreY = 0.5;
  double m_dScaleX = 1.0;
  double m_dScaleY = 1.0;
  double m_dLastMouseX = 0.0;
  double m_dLastMouseY = 0.0;
  QRectF m_DrawnRect;
  QImage m_Canvas;
  QImage m_Overlay;
  int m_iRotateStep = 1;
  int m_iRotation = 0;
  int m_iPickedRotation = 0;
  int m_iMaxRotation = 0;
  int m_iAngleQuadrant = 0;
  bool m_bPickedInBounds = false;
  QLineF m_HorizonLine;
  float m_fTableBrightness = 0.0f;
  int m_BrightnessTable[256] = {};
};
