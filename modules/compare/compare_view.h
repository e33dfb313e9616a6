#pragma once
// The view of the compare window: the processed image at one screen pixel
// per image pixel against the original sampled at the same positions, split
// at a divider in the middle of the view or side by side, with a radar
// overview of the whole processed image in a corner, a magnifying loupe that
// follows the mouse, dragging, radar jumps and recentring by a double click.
//
// Every picture is computed into a growing ARGB32 buffer of its own and
// wrapped as a QImage without copying; paintEvent only composes them. The
// compare and loupe pictures come from MP_UI_DrawZoomedView (the high byte of
// each channel, no display gamma), the radar from a resampled copy of the
// processed image, the checkerboards from painting. The layout is computed
// by CCompareGeometry. GUI thread only; every update repaints at once.

#include <cstdint>

#include <QtGui/QImage>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"
#include "modules/compare/compare_geometry.h"

class CSRCompareWindow;

// Update flags of CSuRe_Image::Update, also carried by the top controls'
// SigUpdate.
enum ESRCompareUpdate : quint32 {
  eSRU_REPAINT = 0x01,          // repaint even when nothing was rendered
  eSRU_FIT = 0x02,              // lay the image out anew around the stored centre
  eSRU_INITIAL_CENTER = 0x04,   // with eSRU_FIT: around the record's centre
  eSRU_BACKGROUND = 0x08,       // paint the two checkerboards anew
  eSRU_COMPARE = 0x10,          // render the compare picture and the radar marker
  eSRU_RADAR = 0x20,            // render the radar picture
  eSRU_LOUPE_RESET = 0x40,      // hide the loupe and reset its placement side
  eSRU_LOUPE = 0x80,            // place the loupe at the last mouse position and render it
};

class CSuRe_Image : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  explicit CSuRe_Image(CSRCompareWindow *window);
  ~CSuRe_Image() override;

  // Forgets the layout, the loupe and the mouse; centre (0.5, 0.5).
  void Reset();
  // The single driver of layout and rendering (flags above).
  void Update(quint32 uiUpdateFlags);
  // Frees every picture and its buffer.
  void ReleaseImages();

  bool Zoomable() const { return m_Geometry.zoomable(); }
  bool LoupeShown() const { return m_Geometry.loupeShown(); }
  const CCompareGeometry &geometry() const { return m_Geometry; }
  QPoint lastMousePosition() const { return m_LastMousePos; }

  // The pictures as painted (null when not rendered) and the memory they use.
  const QImage &comparePicture() const { return m_CompareImage; }
  const QImage &radarPicture() const { return m_RadarImage; }
  const QImage &loupePicture() const { return m_LoupeImage; }
  const QImage &checkerPicture() const { return m_CheckerImage; }
  const QImage &loupeCheckerPicture() const { return m_LoupeCheckerImage; }
  quint64 BufferBytes() const;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  // Both images of the record are there with a positive size.
  bool HasImages() const;
  SLoupeSettings LoupeSettings() const;
  bool RadarWanted() const;
  bool ZoomOn() const;
  bool RenderCompare();
  bool RenderRadar();
  bool RenderLoupe();
  // The zoomed-view drawing into buffer for the given destination and window.
  bool DrawZoomed(Helper::CARGB32Buffer &buffer, QImage &image, QSize size, int split, const SCompareFraction &f,
                  double scale);
  void RenderChecker(const QRect &rect, int shade, Helper::CARGB32Buffer &buffer, QImage &image);
  void DrawDivider(QPainter &painter, const QRect &rect) const;

  CSRCompareWindow *m_pWindow;
  CCompareGeometry m_Geometry;
  QPoint m_LastMousePos{-1, -1};

  Helper::CARGB32Buffer m_CheckerBuffer, m_CompareBuffer, m_RadarBuffer, m_LoupeBuffer, m_LoupeCheckerBuffer;
  QImage m_CheckerImage, m_CompareImage, m_RadarImage, m_LoupeImage, m_LoupeCheckerImage;
};
