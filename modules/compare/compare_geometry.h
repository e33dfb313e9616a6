#pragma once
// The layout of the compare view, apart from any widget: where the processed
// ("zoomed") image lies under the view, which part of it the compare picture
// shows, where the radar overview and its marker go, and where the loupe sits
// and which source window it magnifies. The view (compare_view.h) keeps one
// of these, feeds it the widget size, the image size and the settings, and
// renders and paints what it computes.
//
// Coordinates: the widget (pixels of the view widget), the view (the centred
// part of the image area that shows pictures; extent and scroll offset are
// counted there) and normalized fractions 0..1 of the image. Rectangles are
// QRects with inclusive corners; an invalid rectangle makes every step that
// needs it do nothing. A rectangle contains a point only strictly inside.
//
// Display modes: 0 and 1 split one image at the divider in the middle of the
// view (0 processed left, 1 original left); 2 and 3 put both images side by
// side (2 processed left, 3 original left).

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

// A part of an image or of the extent as fractions.
struct SCompareFraction {
  double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
};

// The settings the loupe placement reads.
struct SLoupeSettings {
  int displayMode = 1;
  int zoomMode = 0;   // 0 centred on the cursor, 1 beside it
  int strength = 4;   // 2..10
  bool radar = true;  // the radar overview is wanted
};

class CCompareGeometry {
 public:
  enum EDragMode { eDRAG_NONE = 0, eDRAG_IMAGE = 1, eDRAG_RADAR = 2 };

  // Everything invalid, centre (0.5, 0.5), loupe side (1, 1).
  void Reset();
  // Extent, view, visible part and marker invalid; no drag; not zoomable.
  void ResetGeometry();
  // Hides the loupe and forgets its placement side.
  void ResetLoupe();

  // Widget rect, image area (inset by 6) and loupe size (0.34 of the area).
  void SetWidgetSize(QSize size);
  void SetImageSize(QSize zoomedSize) { m_ZoomedSize = zoomedSize; }
  void SetDisplayMode(int mode) { m_iDisplayMode = mode; }

  // Lays the image out anew around the centre c.
  void FitView(double cx, double cy);
  // Moves the image so that (cx, cy) of one image lies at the view's centre
  // point, within the scroll limits; the stored centre is what is shown.
  void SetCenter(double cx, double cy);
  // The radar rectangles for the current image area, image size and mode.
  void PlaceRadar();
  // Placed extent and visible part from the scroll offset, then the
  // zoomable flag.
  void UpdateVisible();
  // Scroll limits lo, hi of the scroll offset.
  void ScrollLimits(QPoint &lo, QPoint &hi) const;
  // The part of the extent a placed extent r shows.
  SCompareFraction VisibleFraction(const QRect &r, bool inclusive) const;
  // What the compare picture needs: the split column, the stored visible
  // fraction and the radar marker. False without extent, view or visible part.
  bool PrepareCompare();

  // The loupe for the cursor at pos; true when it has to be rendered and
  // repainted (also once when it disappears).
  bool PlaceLoupe(QPoint pos, const SLoupeSettings &settings);

  // Mouse drags.
  void DragImage(QPoint pos);
  void DragRadar(QPoint pos);

  bool IsOverImage(QPoint pos) const;
  bool IsOverRadar(QPoint pos, bool radarWanted) const;
  bool RadarShown(bool radarWanted) const {
    return m_bZoomable && radarWanted && m_RadarFrame.isValid();
  }
  QPoint ViewOrigin() const;
  QPoint ViewCentrePoint() const;

  bool SideBySide() const { return m_iDisplayMode == 2 || m_iDisplayMode == 3; }

  // State, read by the view and the tests.
  QRect widgetRect() const { return m_WidgetRect; }
  QRect imageArea() const { return m_ImageArea; }
  QRect extent() const { return m_Extent; }
  QRect placedExtent() const { return m_PlacedExtent; }
  QRect view() const { return m_View; }
  QRect visiblePart() const { return m_Visible; }
  QRect radarRect() const { return m_RadarRect; }
  QRect radarFrame() const { return m_RadarFrame; }
  QRect radarMarker() const { return m_RadarMarker; }
  QRect loupeSize() const { return m_LoupeSize; }
  QRect loupeFrame() const { return m_LoupeFrame; }
  QRect loupeRect() const { return m_LoupeRect; }
  SCompareFraction visibleFraction() const { return m_VisibleFraction; }
  SCompareFraction loupeFraction() const { return m_LoupeFraction; }
  QPoint scrollOffset() const { return m_ScrollOffset; }
  QPoint loupeSide() const { return m_LoupeSide; }
  double centreX() const { return m_dCenterX; }
  double centreY() const { return m_dCenterY; }
  int dragMode() const { return m_iDragMode; }
  bool zoomable() const { return m_bZoomable; }
  bool loupeShown() const { return m_bLoupeShown; }
  int splitColumn() const { return m_iSplitColumn; }
  int loupeSplitColumn() const { return m_iLoupeSplitColumn; }

  void SetDragMode(int mode) { m_iDragMode = mode; }
  void SetDragPoint(QPoint p) { m_DragPoint = p; }
  void HideLoupe() { m_bLoupeShown = false; }

 private:
  QSize OneImageSize() const;

  QSize m_ZoomedSize{0, 0};
  int m_iDisplayMode = 1;

  QRect m_WidgetRect, m_ImageArea, m_Extent, m_PlacedExtent, m_View, m_Visible;
  QRect m_RadarRect, m_RadarFrame, m_RadarMarker;
  QRect m_LoupeSize, m_LoupeFrame, m_LoupeRect;
  SCompareFraction m_VisibleFraction, m_LoupeFraction;
  QPoint m_DragPoint{0, 0}, m_ScrollOffset{0, 0}, m_LoupeSide{1, 1};
  double m_dCenterX = 0.5, m_dCenterY = 0.5;
  int m_iDragMode = eDRAG_NONE;
  bool m_bZoomable = false;
  bool m_bLoupeShown = false;
  int m_iSplitColumn = 0;
  int m_iLoupeSplitColumn = 0;
};
