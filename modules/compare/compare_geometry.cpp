/*
 * Lays out the compare view: where the image lies under it, which part is visible, and where the
 * radar, its marker and the loupe go. FitView sizes extent and view, then SetCenter turns a centre
 * into a bounded scroll offset. UpdateVisible and after it PrepareCompare derive the visible part,
 * split column and marker from that offset, so both have to follow a scroll. PlaceLoupe reads
 * their results and the rectangle from PlaceRadar, and therefore comes last. Invalid rectangles
 * stand for missing input and stop the steps that need them.
 */
#include "modules/compare/compare_geometry.h"

#include <algorithm>
#include <cmath>

#include "kit/file_scope_constants.h"
#include "kit/geometry_helpers.h"

namespace {

constexpr int kBorder = 6;        // image area inset, radar and loupe frame width
constexpr int kRadarMargin = 30;  // radar rect to the image area's far edges
constexpr int kRadarNear = 42;    // radar rect to the widget's near edge
constexpr double kLoupeShare = 0.34;
constexpr double kRadarShare = 0.25;

// Nearest integer, halves up.
int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

double Bound01(double v) { return std::clamp(v, 0.0, 1.0); }

QRect RectOfSize(int w, int h) { return QRect(0, 0, w, h); }

}  // namespace

// Image size, display mode and split column keep their values; the first two come from their
// setters, the last from PrepareCompare.
void CCompareGeometry::Reset() {
  m_ImageArea = QRect();
  m_WidgetRect = QRect();
  m_RadarFrame = QRect();
  m_RadarRect = QRect();
  m_LoupeSize = QRect();
  m_LoupeRect = QRect();
  m_LoupeFraction = SCompareFraction();
  m_dCenterX = SRCompareConstants::DefaultViewCentre.x();
  m_dCenterY = SRCompareConstants::DefaultViewCentre.y();
  ResetGeometry();
  m_LoupeFrame = QRect();
  m_bLoupeShown = false;
  m_iLoupeSplitColumn = 0;
  m_LoupeSide = QPoint(1, 1);
}

void CCompareGeometry::ResetGeometry() {
  m_Extent = QRect();
  m_PlacedExtent = QRect();
  m_View = QRect();
  m_Visible = QRect();
  m_RadarMarker = QRect();
  m_VisibleFraction = SCompareFraction();
  m_DragPoint = QPoint(0, 0);
  m_iDragMode = eDRAG_NONE;
  m_bZoomable = false;
  m_ScrollOffset = QPoint(0, 0);
}

void CCompareGeometry::ResetLoupe() {
  m_bLoupeShown = false;
  m_LoupeFrame = QRect();
  m_iLoupeSplitColumn = 0;
  m_LoupeSide = QPoint(1, 1);
}

// A widget of 812 x 612 gives an image area of 800 x 600 at (6, 6) and a loupe of 272 x 204. With
// a side of 12 pixels or less the area is invalid, and the loupe size with it.
void CCompareGeometry::SetWidgetSize(QSize size) {
  m_WidgetRect = RectOfSize(size.width(), size.height());
  m_ImageArea = m_WidgetRect.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  if (!m_ImageArea.isValid()) {
    m_LoupeSize = QRect();
    return;
  }
  const int wl = RoundHalfUp(static_cast<float>(m_ImageArea.width()) * static_cast<float>(kLoupeShare));
  const int hl = RoundHalfUp(static_cast<float>(m_ImageArea.height()) * static_cast<float>(kLoupeShare));
  m_LoupeSize = RectOfSize(wl, hl);
}

QPoint CCompareGeometry::ViewOrigin() const {
  if (!m_ImageArea.isValid() || !m_View.isValid()) return QPoint(0, 0);
  return QPoint(std::max(0, (m_ImageArea.width() - m_View.width()) / 2 + kBorder),
                std::max(0, (m_ImageArea.height() - m_View.height()) / 2 + kBorder));
}

// Side by side each image gets half of the view, so this is the middle of the left half: x is 200
// in a view 800 wide, against 400 when split.
QPoint CCompareGeometry::ViewCentrePoint() const {
  if (!m_View.isValid()) return QPoint(0, 0);
  return QPoint(SideBySide() ? m_View.width() / 4 : m_View.width() / 2, m_View.height() / 2);
}

QSize CCompareGeometry::OneImageSize() const {
  return QSize(SideBySide() ? m_Extent.width() / 2 : m_Extent.width(), m_Extent.height());
}

// The reset comes first, so a bad size leaves extent and view invalid. It also ends a running
// drag.
void CCompareGeometry::FitView(double cx, double cy) {
  ResetGeometry();
  const int wz = m_ZoomedSize.width(), hz = m_ZoomedSize.height();
  if (!m_ImageArea.isValid() || wz < 0 || hz < 0) return;
  // Both images side by side are twice as wide; the view is as wide as two
  // images in every mode, so a small image shows beside the divider.
  const long long we = SideBySide() ? 2LL * wz : wz;
  const long long wv = std::min<long long>(2LL * wz, m_ImageArea.width());
  const int hv = std::min(hz, m_ImageArea.height());
  if (we > 0x3FFFFFFF) return;  // a size no image of this program has
  m_Extent = RectOfSize(static_cast<int>(we), hz);
  m_View = RectOfSize(static_cast<int>(wv), hv);
  SetCenter(cx, cy);
}

// For a view 800 wide and an image 2000 wide, x runs from 400 - 2000 = -1600 to 0 side by side,
// which keeps each half filled, and from -1600 to 400 when split. The view is never taller than
// the extent, so hv - he is at most 0.
void CCompareGeometry::ScrollLimits(QPoint &lo, QPoint &hi) const {
  lo = hi = QPoint(0, 0);
  if (!m_Extent.isValid() || !m_View.isValid()) return;
  const int we = m_Extent.width(), he = m_Extent.height();
  const int wv = m_View.width(), hv = m_View.height();
  if (SideBySide()) {
    lo = QPoint(wv / 2 - we / 2, hv - he);
    hi = QPoint(0, 0);
  } else {
    // The image moves until one of its edges reaches the divider.
    lo = QPoint(wv / 2 - we, hv - he);
    hi = QPoint(wv / 2, 0);
  }
}

void CCompareGeometry::SetCenter(double cx, double cy) {
  if (!m_Extent.isValid() || !m_View.isValid()) return;
  const QSize s = OneImageSize();
  const QPoint v = ViewCentrePoint();
  if (s.width() < 1 || s.height() < 1 || v == QPoint(0, 0)) return;
  // A NaN would pass through std::clamp into the conversion to int, so a non-finite centre becomes
  // the middle.
  if (!std::isfinite(cx)) cx = 0.5;
  if (!std::isfinite(cy)) cy = 0.5;
  const QPoint last(s.width() - 1, s.height() - 1);
  const QPoint p = Helper::BoundPoint(
      QPoint(RoundHalfUp(std::clamp(s.width() * cx, -1e9, 1e9)), RoundHalfUp(std::clamp(s.height() * cy, -1e9, 1e9))),
      QPoint(0, 0), last);
  QPoint lo, hi;
  ScrollLimits(lo, hi);
  m_ScrollOffset = Helper::BoundPoint(v - p, lo, hi);
  // The centre is read back from the bounded offset, so the next drag starts from what is shown.
  // Side by side, with an image 2000 wide and a view 800 wide, cx 0 asks for offset 200 but gets
  // 0, and the stored centre is 200 / 2000 = 0.1.
  const QPoint q = Helper::BoundPoint(v - m_ScrollOffset, QPoint(0, 0), last);
  m_dCenterX = static_cast<float>(q.x()) / static_cast<float>(s.width());
  m_dCenterY = static_cast<float>(q.y()) / static_cast<float>(s.height());
}

void CCompareGeometry::PlaceRadar() {
  if (!m_ImageArea.isValid()) return;
  const int wa = m_ImageArea.width(), ha = m_ImageArea.height();
  const QSize box(RoundHalfUp(wa * kRadarShare), RoundHalfUp(ha * kRadarShare));
  const QSize radar = Helper::FitSizeToAspect(box, m_ZoomedSize, 0);
  const int w = radar.width(), h = radar.height();
  // On the side where the original image shows.
  const bool right = m_iDisplayMode == 0 || m_iDisplayMode == 2;
  const QPoint topLeft(right ? wa - w - kRadarMargin : kRadarNear, ha - h - kRadarMargin);
  m_RadarRect = QRect(topLeft, QSize(w, h));
  m_RadarFrame = m_RadarRect.isValid() ? m_RadarRect.adjusted(-kBorder, -kBorder, kBorder, kBorder) : QRect();
}

// The visible part has to be stored before the VisibleFraction calls, because they take their
// width and height from it.
void CCompareGeometry::UpdateVisible() {
  if (!m_Extent.isValid() || !m_View.isValid()) return;
  m_PlacedExtent = m_Extent.translated(m_ScrollOffset);
  m_Visible = m_PlacedExtent.intersected(m_View);
  QPoint lo, hi;
  ScrollLimits(lo, hi);
  // Tests how much shows at both ends of the scroll range. Side by side, a 300 x 200 image in an
  // 800 x 600 area cannot scroll; its fractions are 599/600 and 199/200, so it is not zoomable.
  const SCompareFraction a = VisibleFraction(m_Extent.translated(lo), false);
  const SCompareFraction b = VisibleFraction(m_Extent.translated(hi), false);
  const float smallest = static_cast<float>(std::min({a.w, a.h, b.w, b.h}));
  m_bZoomable = smallest < 0.95f;
}

// r supplies the position, the stored visible part the size. For an extent 2000 wide at offset
// -100 with 800 columns visible, x is 0.05; w is (899 - 100) / 2000 = 0.3995 when the end is the
// last column, and 0.4 when inclusive.
SCompareFraction CCompareGeometry::VisibleFraction(const QRect &r, bool inclusive) const {
  SCompareFraction f;
  if (!r.isValid() || !m_Extent.isValid()) return f;
  const int cut = inclusive ? 0 : 1;
  const int ew = m_Extent.width() - cut, eh = m_Extent.height() - cut;
  const int pw = m_Visible.isValid() ? m_Visible.width() - cut : 0;
  const int ph = m_Visible.isValid() ? m_Visible.height() - cut : 0;
  const int top = std::clamp(-std::min(r.top(), 0), 0, std::max(eh, 0));
  const int left = std::clamp(-std::min(r.left(), 0), 0, std::max(ew, 0));
  const int bottom = std::clamp(top + ph, 0, std::max(eh, 0));
  const int right = std::clamp(left + pw, 0, std::max(ew, 0));
  const double we = m_Extent.width(), he = m_Extent.height();
  f.x = Bound01(left / we);
  f.y = Bound01(top / he);
  f.w = Bound01(right / we) - f.x;
  f.h = Bound01(bottom / he) - f.y;
  return f;
}

// In a view 800 wide the middle column is 399. A visible part starting at 100 gets split column
// 299; one starting at 400 would get -1, which is bounded to 0.
bool CCompareGeometry::PrepareCompare() {
  if (!m_Extent.isValid() || !m_View.isValid() || !m_Visible.isValid()) return false;
  // The view's middle column counted from the visible part's left edge.
  m_iSplitColumn = std::clamp((m_View.left() + m_View.right()) / 2 - m_Visible.left(), 0, m_Extent.width() - 1);
  m_VisibleFraction = VisibleFraction(m_PlacedExtent, false);
  if (m_RadarRect.isValid()) {
    const SCompareFraction m = VisibleFraction(m_PlacedExtent, true);
    // Side by side, x is a fraction of two images and is doubled to refer to one; w already fits,
    // as each half shows half the visible columns. At offset -1000 in an extent of 4000 with 800
    // visible, x 0.25 becomes 0.5, and w 0.2 equals 400 / 2000.
    const int scale = SideBySide() ? 2 : 1;
    const int rw = m_RadarRect.width(), rh = m_RadarRect.height();
    const int mw = RoundHalfUp(rw * m.w), mh = RoundHalfUp(rh * m.h);
    const int dx = std::clamp(RoundHalfUp(rw * m.x * scale), 0, std::max(0, rw - mw));
    const int dy = std::clamp(RoundHalfUp(rh * m.y), 0, std::max(0, rh - mh));
    m_RadarMarker = QRect(m_RadarRect.topLeft() + QPoint(dx, dy), QSize(mw, mh));
  } else {
    m_RadarMarker = QRect();
  }
  return true;
}

bool CCompareGeometry::IsOverImage(QPoint pos) const {
  return m_Visible.isValid() && m_Visible.translated(ViewOrigin()).contains(pos, true);
}

bool CCompareGeometry::IsOverRadar(QPoint pos, bool radarWanted) const {
  return m_bZoomable && radarWanted && m_RadarRect.isValid() && m_RadarRect.contains(pos, true);
}

// Uses the visible fraction stored by PrepareCompare, so after a scroll that has to run first.
bool CCompareGeometry::PlaceLoupe(QPoint pos, const SLoupeSettings &settings) {
  const bool wasShown = m_bLoupeShown;
  m_bLoupeShown = false;
  if (!m_WidgetRect.isValid() || !m_LoupeSize.isValid() || !IsOverImage(pos) || IsOverRadar(pos, settings.radar))
    return wasShown;  // a loupe that disappears is repainted once more

  const int s = std::clamp(settings.strength, 2, 10);
  const int wl = m_LoupeSize.width(), hl = m_LoupeSize.height();
  const int wz = m_ZoomedSize.width(), hz = m_ZoomedSize.height();
  if (wz < 1 || hz < 1) return wasShown;
  const QRect v = m_Visible.translated(ViewOrigin());
  const bool side = SideBySide();

  // Side by side the window is counted in both images next to each other
  // and slides at the edges; split, it is clipped there.
  int factor = 1, q = 0, shift = 0;
  // Over the right image, shift moves the cursor back to the same spot in the left one. q is a
  // quarter of the loupe in source pixels, 272 / 16 = 17 at strength 4, and puts that spot in the
  // middle of the loupe's left half instead of on its divider.
  if (side) {
    factor = 2;
    q = m_LoupeRect.isValid() ? std::min(m_LoupeRect.width(), wl) / (4 * s) : 0;
    const int middle = (m_WidgetRect.left() + m_WidgetRect.right()) / 2;
    shift = pos.x() < middle ? 0 : middle - v.left();
    shift -= q;
  }
  const int yp = RoundHalfUp(hz * m_VisibleFraction.y);
  const int xp = RoundHalfUp(static_cast<double>(factor) * wz * m_VisibleFraction.x);
  const int lw = RoundHalfUp(static_cast<double>(wl) / s), lh = RoundHalfUp(static_cast<double>(hl) / s);
  const int hw = RoundHalfUp(lw * 0.5), hh = RoundHalfUp(lh * 0.5);

  int x0 = xp + (pos.x() - v.left()) - shift - hw;
  int y0 = yp + (pos.y() - v.top()) - hh;
  int x1 = x0 + lw - 1;
  int y1 = y0 + lh - 1;
  const int xl = wz + 2 * q;
  int w = std::min(lw, xl), h = std::min(lh, hz);
  int dx = 0, dy = 0;
  // Split, at strength 4 with a window of 68 columns, x0 = -10 leaves w = 58 and moves the picture
  // dx = 40 pixels right, so the pixel under the cursor keeps its place.
  if (x0 < 0) {
    if (!side) {
      w = std::min(lw + x0, xl);
      dx = s * -x0;
    }
    x1 = w - 1;
    x0 = 0;
  }
  if (x1 > xl) {
    if (!side) w = std::min(lw - (x1 - xl), xl);
    x0 = xl - w;
    x1 = x0 + w - 1;
  }
  if (y0 < 0) {
    h = std::min(lh + y0, hz);
    y1 = h - 1;
    dy = s * -y0;
    y0 = 0;
  }
  if (y1 > hz) {
    h = std::min(lh - (y1 - hz), hz);
    y0 = hz - h;
    y1 = y0 + h - 1;
  }
  m_LoupeRect = QRect(QPoint(0, 0), QPoint(RoundHalfUp(static_cast<double>(w) * s) - 1,
                                           RoundHalfUp(static_cast<double>(h) * s) - 1));
  if (side) {
    if (m_LoupeRect.width() < wl) dx = (wl - m_LoupeRect.width()) / 2;
    m_iLoupeSplitColumn = m_LoupeRect.width() / 2;
  } else {
    // The divider of the loupe picture stays under the middle of the frame.
    m_iLoupeSplitColumn = (wl - 1) / 2 - dx;
  }
  m_LoupeFraction.x = static_cast<float>(x0) / static_cast<float>(wz);
  m_LoupeFraction.w = static_cast<float>(x1) / static_cast<float>(wz) - m_LoupeFraction.x;
  m_LoupeFraction.y = static_cast<float>(y0) / static_cast<float>(hz);
  m_LoupeFraction.h = static_cast<float>(y1) / static_cast<float>(hz) - m_LoupeFraction.y;

  const int dw = wl - 1, dh = hl - 1;
  int ox = 0, oy = 0;
  if (settings.zoomMode == 0) {
    ox = -((dw + 13) / 2);
    oy = -((dh + 13) / 2);
  } else if (settings.zoomMode == 1) {
    // Beside the cursor; it changes side when fewer than dw + 63 pixels
    // remain on its side.
    if (m_LoupeSide.x() < 1 && pos.x() - m_WidgetRect.left() < dw + 63) m_LoupeSide.setX(1);
    // This check runs after the one for the other side, so with too little room on both sides the
    // loupe ends up left of the cursor. The side is remembered between calls.
    if (m_LoupeSide.x() >= 1 && m_WidgetRect.right() - pos.x() < dw + 63) m_LoupeSide.setX(-1);
    if (m_LoupeSide.y() < 1 && pos.y() - m_WidgetRect.top() < dh + 63) m_LoupeSide.setY(1);
    if (m_LoupeSide.y() >= 1 && m_WidgetRect.bottom() - pos.y() < dh + 63) m_LoupeSide.setY(-1);
    // With dw = 271 the frame is 284 wide: it starts 20 pixels right of the cursor, or 20 + 284 =
    // 304 pixels left of it.
    ox = 20 * m_LoupeSide.x() - (m_LoupeSide.x() < 1 ? dw + 13 : 0);
    oy = 20 * m_LoupeSide.y() - (m_LoupeSide.y() < 1 ? dh + 13 : 0);
  }
  const QPoint corner = pos + QPoint(ox, oy);
  m_LoupeFrame = QRect(corner, corner + QPoint(dw + 12, dh + 12));
  m_LoupeRect.translate(corner + QPoint(dx, dy));
  m_bLoupeShown = true;
  return true;
}

// The drag point follows the cursor even when the image is at its limit, so turning back moves the
// image at once. Moving 20 pixels right lowers the centre of an image 2000 wide by 0.01.
void CCompareGeometry::DragImage(QPoint pos) {
  const QPoint d = m_DragPoint - pos;
  m_DragPoint = pos;
  if (d == QPoint(0, 0) || !m_Extent.isValid()) return;
  const QSize s = OneImageSize();
  if (s.width() < 1 || s.height() < 1) return;
  SetCenter(m_dCenterX + static_cast<float>(d.x()) / static_cast<float>(s.width()),
            m_dCenterY + static_cast<float>(d.y()) / static_cast<float>(s.height()));
}

void CCompareGeometry::DragRadar(QPoint pos) {
  if (!m_RadarRect.isValid()) return;
  SetCenter(static_cast<float>(pos.x() - m_RadarRect.left()) / static_cast<float>(m_RadarRect.width()),
            static_cast<float>(pos.y() - m_RadarRect.top()) / static_cast<float>(m_RadarRect.height()));
}
