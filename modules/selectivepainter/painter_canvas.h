#pragma once
// The canvas of the selective painter window: the painter's result (or,
// while the right button is held, the unpainted current image) zoomed
// between the whole image fitted into the view (zoom 1) and a screen-
// dependent maximum, panned around a zoom centre; over it the selected
// mask's overlay in the mask colour, the pick preview, the brush outline
// and footprint, and the helper lines of a perspective pick. Presses and
// releases start and end the painter's draw, pick and fill blocks.
//
// Tools (the painter's mode): 0 none, 1..5 the brushes, 6 pick, 7 pick
// mask, 8 fill. Perspective pick (central controls): 0 off, 1 horizontal
// position (a vertical line follows the pointer), 2 vertical position.

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"

class CSelectivePainter;
class QCursor;

// Sets the cursor as the application's override cursor: set when there is
// none, changed when another one is set, else left alone.
void SePa_ApplyOverrideCursor(const QCursor &cursor);

class CSePa_Image : public GUI::iCBaseLabel {
  Q_OBJECT

 public:
  // The zoom-out step: the float just below 1 / 1.1.
  static constexpr float kZoomOutFactor = 0.9090909f;
  static constexpr float kZoomInFactor = 1.1f;

  explicit CSePa_Image(CSelectivePainter *window);
  ~CSePa_Image() override;

  void ResetView();
  // Releases the display image and its buffer.
  void ReleaseDisplay();

  // The window's update flags: brush (4), pick preview (8), display image
  // (1), cursor, brush squares, repaint (only the brush squares for 32
  // without 1).
  void Update(quint32 flags);

  // ---- geometry ----
  void UpdateGeometry();
  void SetZoom(QPointF centre, float zoom);
  float MaxZoomFactor() const;
  float ZoomFactorForScale(float scale) const;
  // Zoom as a position 0..1 of the logarithmic zoom slider, and back.
  float ZoomPosition() const;
  void SetZoomPosition(float position);
  float ImageScale(QSize size) const;
  QRect VisibleImageRect() const;
  // A view point as fractions of the displayed image, (-1, -1) when not
  // computable; the image pixel under it, (-1, -1) without an image.
  QPointF RelativeImagePos(QPoint p) const;
  QPoint ImagePixelPos(QPoint p) const;
  void TrackBrushPosition(QPoint p);
  void UpdateToolCursor();
  void UpdateBrushRects();
  QRegion BrushRegion() const;
  void UpdateDisplayImage();

  float Zoom() const { return m_fZoom; }
  float DisplayScale() const { return m_fDisplayScale; }
  float FitScale() const { return m_fFitScale; }
  QPointF ZoomCentre() const { return m_ZoomCentre; }
  QRect DisplayRect() const { return m_DisplayRect; }
  QRectF ZoomArea() const { return m_ZoomArea; }
  QPoint BrushPos() const { return m_BrushPos; }
  QPoint CursorPos() const { return m_CursorPos; }
  QPoint LastPressPos() const { return m_LastPressPos; }
  QRect OldBrushRect() const { return m_BrushRects[0]; }
  QRect NewBrushRect() const { return m_BrushRects[1]; }
  bool IsDragging() const { return m_bDragging; }
  bool IsShowingSource() const { return m_bShowUnpainted; }
  const QImage &DisplayImage() const { return m_DisplayImage; }
  // The region the last Update asked to repaint (empty: the whole view).
  QRegion LastRepaintRegion() const { return m_LastRepaint; }

  // The opacity of a perspective guide line whose ends lie f pixels from
  // the edge: 1 from 100 pixels, fading to 0 at 50.
  static float GuideAlpha(float distance);

 signals:
  void SigImageEntered();
  void SigUpdate(quint32 flags);
  void SigSetZoomAera(const QRectF &area);
  void SigPickPerspective(int mode);
  void SigSetPerspective(float position);

 public slots:
  void OnSetZoomCenter(const QPointF &centre);
  void OnDoubleClick(const QPointF &position);
  void OnWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom1To1();
  void OnZoomMin();
  void OnHideOnMaskControls() {}
  void OnShowOnMaskControls() {}

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  int Tool() const;
  int PickMode() const;
  bool InStroke() const;
  void ZoomBy(float factor);
  void DrawBrush(QPainter &painter);
  void DrawPerspectiveLine(QPainter &painter);
  void DrawPerspectiveHelpers(QPainter &painter);
  static void RestoreOverrideCursor();

  CSelectivePainter *m_pWindow;
  bool m_bDragging = false;
  bool m_bPanned = false;
  bool m_bShowUnpainted = false;
  float m_fZoom = 1.0f;
  float m_fDisplayScale = 1.0f;
  float m_fFitScale = 1.0f;
  QPoint m_BrushPos{-1, -1};
  QPoint m_PressPos{0, 0};
  QPointF m_LastRelPos{0.0, 0.0};
  QPointF m_ZoomCentre{0.5, 0.5};
  QPointF m_FitRatio{1.0, 1.0};
  QPoint m_CursorPos{-1, -1};
  QPoint m_Offset{0, 0};
  QPoint m_LastPickPos{-1, -1};
  QPoint m_LastPressPos{-1, -1};
  QRect m_DisplayRect;
  QRectF m_ZoomArea{0.0, 0.0, 0.0, 0.0};
  QRect m_BrushRects[2];
  QRegion m_LastRepaint;
  QImage m_DisplayImage;
  Helper::CARGB32Buffer m_DisplayBuffer;
};

// The texture perspective of a position picked along the image: 0.25 at 0
// down to 0.125 just below 0.5, 0.875 at 0.5 down to 0.75 at 1.
float SePa_PerspectiveFromPick(float position);
