#pragma once
// The colour module's image view: the result image zoomed (1 = whole image
// fitted, up to GUI::ZoomFactorMax times the 1:1 zoom) and panned, the
// unchanged source while the right button is held, the pickable-colour and
// modified-area overlays, and, while a layer picks its destination colour,
// a hue/saturation wheel to pick from. A click (press and release without a
// move) picks; a drag pans.

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"

class CColorModule;

namespace ColorModule {

class CImage : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  // The loupe: a small window beside the pointer showing the 7 x 7 screen
  // pixels around it, magnified, while a source colour is picked at a low
  // zoom. Unpickable cells show the pickable-mask colour.
  class CNestedCursorZoomLabel : public QLabel {
   public:
    static constexpr int kCells = 7;
    static constexpr int kSide = 141;
    explicit CNestedCursorZoomLabel(CImage *view);
    QImage &Cells() { return m_Cells; }
    const QImage &Cells() const { return m_Cells; }

   protected:
    void paintEvent(QPaintEvent *event) override;

   private:
    QImage m_Cells;
  };

  // The loupe shows up to this many screen pixels per image pixel.
  static constexpr float kLoupeMaxScale = 5.0f;

  CImage(CColorModule *window, QWidget *parent);
  ~CImage() override;

  // Zoom steps: the zoom-out factor is the float literal, not 1 / 1.1.
  static constexpr float kZoomInStep = 1.1f;
  static constexpr float kZoomOutStep = 0.9090909f;

  void Init();
  void CleanUp();
  // The window's update flags: 128 rebuilds the wheel (throws
  // Helper::CExceptionInvalidParameter for an empty view), 1 recalculates
  // the result, 2 rebuilds the display image, 64 the overlay; every set
  // repaints.
  void Update(uint flags);
  void SetWheelMode(bool on);
  bool IsWheelMode() const { return m_bWheelMode; }

  // Geometry (see UpdateGeometry).
  float Zoom() const { return m_fZoom; }
  QPointF Centre() const { return m_Centre; }
  QRectF DisplayRect() const { return m_DisplayRect; }
  QRectF VisibleArea() const { return m_VisibleArea; }
  float DisplayScale() const { return m_fDisplayScale; }
  float FitScale() const { return m_fFitScale; }
  float ZoomForScale(float x) const;
  float MaxZoom() const;
  void SetZoomParamRel(QPointF centre, float zoom);
  void SetZoomFromSlider(float v);
  float SliderFromZoom() const;
  bool IsInsideImage(QPointF pos) const;
  QPointF ToImagePosRel(QPointF pos) const;
  QPoint ToPixel(QPointF rel) const;
  bool IsPickable(QPointF rel) const;
  const QImage &DisplayImage() const { return m_Display; }
  const QImage &OverlayImage() const { return m_Overlay; }
  const CNestedCursorZoomLabel *Loupe() const { return m_pLoupe; }
  // The Grey16 modified mask of a layer over the image before it (65535
  // fully changed); false when it cannot be made.
  bool CreateModifiedMask(int layerIndex, Helper::CMono16Buffer &mask);

  void ZoomIn();
  void ZoomOut();
  void Zoom1To1();
  void ZoomBy(float factor);

 signals:
  void SigUpdate(uint flags);
  void SigSetZoomArea(QRectF area);
  void SigMouseColor(bool inside, QColor colour);
  void SigSetSrcColor(QColor colour, QPointF position);
  void SigSetDstColor(QColor colour, QPointF position);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void UpdateLoupe();
  void RestoreCursor();
  void UpdateGeometry();
  void UpdateDisplayImage();
  void UpdateMaskOverlay();
  void CreateColorWheelImage();
  bool GeneratePickableMask(Helper::CMono16Buffer &mask);
  void UpdateCursor(QPointF pos);
  int ResultLimit() const;

  CColorModule *m_pWindow;
  Helper::CARGB32Buffer m_DisplayPixels;
  Helper::CMono16Buffer m_Mask;
  Helper::CARGB32Buffer m_OverlayPixels;
  QImage m_Display;
  QImage m_Overlay;
  QImage m_Wheel;
  float m_fZoom = 1.0f;
  float m_fSavedZoom = 1.0f;
  QPointF m_SavedCentre{0.5, 0.5};
  QPointF m_Centre{0.5, 0.5};
  QRectF m_DisplayRect;
  QRectF m_VisibleArea;
  float m_fDisplayScale = 1.0f;
  float m_fFitScale = 1.0f;
  bool m_bShowSource = false;
  bool m_bDragging = false;
  bool m_bMoved = false;
  bool m_bWheelMode = false;
  bool m_bWheelShown = false;
  bool m_bCursorSet = false;
  bool m_bMouseInside = false;
  QPointF m_MousePos;
  QPointF m_Anchor;
  QPointF m_AnchorCentre;
  CNestedCursorZoomLabel *m_pLoupe = nullptr;
};

// The pane of the image view; the zoom shortcuts act on it.
class CImageControls : public GUI::CLocalSectionFrame {
  Q_OBJECT

 public:
  explicit CImageControls(CColorModule *window);
  CImage *View() const { return m_pImage; }
  void Init() { m_pImage->Init(); }
  void CleanUp() { m_pImage->CleanUp(); }
  void Update(uint flags) { m_pImage->Update(flags); }

 signals:
  void SigUpdate(uint flags);

 public slots:
  void OnUpdate(uint flags) { emit SigUpdate(flags); }
  void OnZoomIn() { m_pImage->ZoomIn(); }
  void OnZoomOut() { m_pImage->ZoomOut(); }
  void OnZoom1To1() { m_pImage->Zoom1To1(); }
  void OnWheel(int delta);
  void OnSetZoomCenter(QPointF centre);
  void OnSaveModifiedMask();

 private:
  CColorModule *m_pWindow;
  CImage *m_pImage = nullptr;
};

}  // namespace ColorModule
