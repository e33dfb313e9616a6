/*
 * Shows the painter's result image in a zoomable, pannable widget and turns mouse input into
 * painter calls. Mouse and zoom handlers change the view state and emit SigUpdate with flag bits.
 * Update reads the same bits: it runs the brush or pick preview first, then rebuilds the display
 * image if asked, then schedules a repaint. UpdateGeometry derives the picture's place, scale and
 * visible area from image size, zoom and centre, and both drawing and the widget-to-image
 * conversions rely on its results. A position of (-1, -1) stands for "no position" throughout.
 */
#include "modules/selectivepainter/painter_canvas.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

#include "engine/core/alloc.h"
#include "engine/display/display_conversion.h"
#include "kit/cursors.h"
#include "kit/geometry_helpers.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/helper_services.h"

namespace {

constexpr int kFootprintSide = CSePa_Painter::FootprintSide;

bool IsPaintTool(int tool) { return tool >= 1 && tool <= 5; }

// ln v / ln 1.1 for v >= 1, else 0.
float Log11(float v) { return v >= 1.0f ? std::log(v) / std::log(1.1f) : 0.0f; }

}  // namespace

// Qt keeps override cursors on an application-wide stack, so this pushes one only when the stack
// is empty and otherwise replaces the top entry; repeated calls then need a single restore. Bitmap
// cursors share one shape value, which is why the pixmap's cache key is compared too.
void SePa_ApplyOverrideCursor(const QCursor &cursor) {
  const QCursor *current = QGuiApplication::overrideCursor();
  if (current == nullptr)
    QGuiApplication::setOverrideCursor(cursor);
  else if (current->shape() != cursor.shape() || current->pixmap().cacheKey() != cursor.pixmap().cacheKey())
    QGuiApplication::changeOverrideCursor(cursor);
}

// Each half of the range falls by 0.125 and there is a jump at 0.5: p = 0 gives 0.25, 0.25 gives
// 0.1875, values just below 0.5 approach 0.125, then 0.5 gives 0.875 and 1 gives 0.75. NaN counts
// as 0; values outside 0..1 end at the clamp limits.
float SePa_PerspectiveFromPick(float p) {
  if (std::isnan(p)) p = 0.0f;
  if (p < 0.5f) return std::clamp(0.25f + (0.125f - 0.25f) * 2.0f * p, 0.125f, 0.25f);
  return std::clamp(0.875f + (0.75f - 0.875f) * 2.0f * (p - 0.5f), 0.75f, 0.875f);
}

CSePa_Image::CSePa_Image(CSelectivePainter *window) : GUI::iCBaseLabel(window), m_pWindow(window) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  SetMargin(0);
  ResetView();
}

CSePa_Image::~CSePa_Image() { ReleaseDisplay(); }

// The QImage wraps the memory of m_DisplayBuffer without copying it, so the image has to go before
// the buffer is destroyed.
void CSePa_Image::ReleaseDisplay() {
  m_DisplayImage = QImage();
  m_DisplayBuffer.Destroy();
}

// Resets the view state but leaves the display image and its buffer alone; m_DisplayRect stays
// empty until UpdateGeometry runs again.
void CSePa_Image::ResetView() {
  m_bDragging = false;
  m_bPanned = false;
  m_bShowUnpainted = false;
  m_fZoom = 1.0f;
  m_fDisplayScale = 1.0f;
  m_fFitScale = 1.0f;
  m_BrushPos = QPoint(-1, -1);
  m_PressPos = QPoint(0, 0);
  m_LastRelPos = QPointF(0.0, 0.0);
  m_ZoomCentre = QPointF(0.5, 0.5);
  m_FitRatio = QPointF(1.0, 1.0);
  m_CursorPos = QPoint(-1, -1);
  m_Offset = QPoint(0, 0);
  m_LastPickPos = QPoint(-1, -1);
  m_LastPressPos = QPoint(-1, -1);
  m_DisplayRect = QRect();
  m_ZoomArea = QRectF(0.0, 0.0, 0.0, 0.0);
  m_BrushRects[0] = m_BrushRects[1] = QRect();
}

int CSePa_Image::Tool() const { return m_pWindow->Painter()->Mode(); }

// Without central controls no perspective pick is active (0). Mode 1 picks a horizontal position
// with a vertical line, mode 2 a vertical position with a horizontal line.
int CSePa_Image::PickMode() const {
  const CSePa_CentralControls *central = m_pWindow->CentralControls();
  return central != nullptr ? central->PickMode() : 0;
}

bool CSePa_Image::InStroke() const { return m_pWindow->Painter()->BlockState() == 1; }

// ---------------------------------------------------------------------------
// Geometry

void CSePa_Image::UpdateGeometry() {
  // Every result gets its neutral value first, so each early return below leaves an empty display
  // rectangle, which the position and drawing code treats as "nothing shown".
  m_DisplayRect = QRect();
  m_fDisplayScale = 1.0f;
  m_fFitScale = 1.0f;
  m_FitRatio = QPointF(1.0, 1.0);
  m_ZoomArea = QRectF(0.0, 0.0, 0.0, 0.0);
  const QRect inner = InnerRect();
  const QSize image = m_DisplayImage.size();
  // Written as a negated comparison so that a NaN zoom is rejected as well.
  if (inner.isEmpty() || m_DisplayImage.isNull() || image.isEmpty() || !(m_fZoom > 0.0f)) return;
  const QSize fitted = Helper::FitSizeToAspect(inner.size(), image, 0);
  QRect r(inner.topLeft(), fitted);
  if (r.isEmpty()) return;
  const int W = inner.width(), H = inner.height();
  // View size over fitted picture size per axis; mouseMoveEvent needs it to turn a movement
  // measured against the view into one measured against the picture.
  m_FitRatio = QPointF(static_cast<double>(W) / fitted.width(), static_cast<double>(H) / fitted.height());
  r.setSize(QSize(qRound(fitted.width() * m_fZoom), qRound(fitted.height() * m_fZoom)));

  // Per axis: the bounds of the centre that keep a larger image covering the
  // view, and the offset range.
  auto axis = [](int view, int zoomed, int &lo, int &hi, double &cMin, double &cMax) {
    // Example: view 800, zoomed 1600 gives spare -800, lo -1200, hi 400 and a centre range of
    // 0.25..0.75. Centre 0.25 leads to offset 0 (left edges meet), 0.75 to offset -800 (right
    // edges meet). The span equals the zoomed size up to rounding.
    const int spare = view - zoomed;
    lo = spare + qRound(-0.5 * view);
    hi = qRound(0.5 * view);
    const int span = hi - lo;
    if (spare < 0 && span > 0) {
      cMin = std::clamp(static_cast<double>(spare - lo) / span, 0.0, 1.0);
      cMax = std::clamp(static_cast<double>(-lo) / span, 0.0, 1.0);
    } else if (spare < 0) {
      cMin = cMax = 0.0;
    } else {
      // A picture that fits the view has its centre pinned to 0.5. With view 800 and zoomed 600,
      // lo is -200 and hi 400, so the offset is 100 and both margins are equal.
      cMin = cMax = 0.5;
    }
  };
  int loX = 0, hiX = 0, loY = 0, hiY = 0;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  axis(W, r.width(), loX, hiX, minX, maxX);
  axis(H, r.height(), loY, hiY, minY, maxY);
  // std::clamp would hand a NaN through, hence the separate test.
  const double cx = std::isnan(m_ZoomCentre.x()) ? minX : std::clamp(m_ZoomCentre.x(), minX, maxX);
  const double cy = std::isnan(m_ZoomCentre.y()) ? minY : std::clamp(m_ZoomCentre.y(), minY, maxY);
  // The limited centre is stored back, so dragging past an edge builds up no hidden distance that
  // would have to be dragged back first.
  m_ZoomCentre = QPointF(cx, cy);
  m_Offset = QPoint(Helper::Interpolate(loX, hiX, static_cast<float>(1.0 - cx)),
                    Helper::Interpolate(loY, hiY, static_cast<float>(1.0 - cy)));
  r.translate(m_Offset);
  if (r.isEmpty()) return;

  // A negative offset means the picture starts outside the view and the hidden part becomes the
  // start of the zoom area; a positive one is a margin on both sides, taken off the view twice.
  // Example: a 1600 wide picture at -400 in an 800 wide view yields start 0.25 and width 0.5.
  const QPoint d = r.topLeft() - inner.topLeft();
  QRect v = inner;
  double ax = 0.0, ay = 0.0;
  if (d.x() < 0) ax = static_cast<double>(-d.x()) / r.width();
  else v.setWidth(v.width() - 2 * d.x());
  if (d.y() < 0) ay = static_cast<double>(-d.y()) / r.height();
  else v.setHeight(v.height() - 2 * d.y());
  m_DisplayRect = r;
  // Widget pixels per image pixel at the present zoom, used to size the brush; m_fFitScale is the
  // same measure at zoom 1.
  m_fDisplayScale = ImageScale(r.size());
  m_fFitScale = ImageScale(fitted);
  m_ZoomArea = QRectF(ax, ay, static_cast<double>(v.width()) / r.width(), static_cast<double>(v.height()) / r.height());
}

// Averages both axes, because rounding the sides to whole pixels can make their ratios differ
// slightly. Returns 1 without an image, so callers can multiply by it unchecked.
float CSePa_Image::ImageScale(QSize s) const {
  const QSize image = m_DisplayImage.size();
  if (s.width() <= 0 || s.height() <= 0 || m_DisplayImage.isNull() || image.isEmpty()) return 1.0f;
  return (static_cast<float>(s.width()) / image.width() + static_cast<float>(s.height()) / image.height()) * 0.5f;
}

// The ratio is the zoom at which one image pixel covers one widget pixel: a 4000 x 3000 image in
// an 800 x 600 view gives 5, which GUI::ZoomFactorMax() then multiplies. Returns 0 without an
// image, at least 1 otherwise.
float CSePa_Image::MaxZoomFactor() const {
  const QRect inner = InnerRect();
  if (inner.isEmpty() || m_DisplayImage.isNull() || m_DisplayImage.size().isEmpty()) return 0.0f;
  const float ratio = std::max(static_cast<float>(m_DisplayImage.width()) / inner.width(),
                               static_cast<float>(m_DisplayImage.height()) / inner.height());
  return std::max(1.0f, GUI::ZoomFactorMax() * ratio);
}

// Converts a scale in widget pixels per image pixel to a zoom factor relative to the fitted
// picture. Scale 1 for a 4000 x 3000 image in an 800 x 600 view gives 5; an image smaller than the
// view gives 1, since the result never falls below the fitted size.
float CSePa_Image::ZoomFactorForScale(float scale) const {
  const QRect inner = InnerRect();
  if (inner.isEmpty() || m_DisplayImage.isNull() || m_DisplayImage.size().isEmpty()) return 1.0f;
  const float ratio = std::max(static_cast<float>(m_DisplayImage.width()) / inner.width(),
                               static_cast<float>(m_DisplayImage.height()) / inner.height());
  return std::max(1.0f, scale * ratio);
}

// The position is logarithmic, so equal steps multiply the zoom by equal factors: with a maximum
// of 16, zoom 4 lies at 0.5. A maximum of 1 or less has no range to divide by and gives 0.
float CSePa_Image::ZoomPosition() const {
  const float denominator = Log11(MaxZoomFactor());
  if (denominator <= 0.0f) return 0.0f;
  return std::clamp(Log11(m_fZoom) / denominator, 0.0f, 1.0f);
}

// Inverse of ZoomPosition: with a maximum of 16, position 0.5 becomes 1.1 to the power of about
// 14.5, which is zoom 4. NaN leads to zoom 1.
void CSePa_Image::SetZoomPosition(float position) {
  const float top = Log11(MaxZoomFactor());
  const float e = std::isnan(position) ? 0.0f : std::clamp(top * position, 0.0f, std::max(0.0f, top));
  SetZoom(m_ZoomCentre, std::pow(1.1f, e));
}

// The zoom commands, the drag and the zoom position setter all end here, so this is where the
// limits are kept. UpdateGeometry must run before the signals: it limits the centre and computes
// the zoom area that is sent.
void CSePa_Image::SetZoom(QPointF centre, float zoom) {
  m_ZoomCentre = centre;
  const float zmax = MaxZoomFactor();
  // MaxZoomFactor is 0 without an image; ordering the two limits keeps lo <= hi, which std::clamp
  // requires.
  const float lo = std::min(1.0f, zmax), hi = std::max(1.0f, zmax);
  m_fZoom = std::isnan(zoom) ? lo : std::clamp(zoom, lo, hi);
  UpdateGeometry();
  emit SigSetZoomAera(m_ZoomArea);
  const int tool = Tool();
  // A different image pixel may now lie under a resting cursor, so the brush (0x04) or the pick
  // preview (0x08) has to be worked out again.
  emit SigUpdate(IsPaintTool(tool) ? 0x04u : (tool == 6 ? 0x08u : 0u));
}

QRect CSePa_Image::VisibleImageRect() const {
  const QRect inner = InnerRect();
  if (inner.isEmpty() || m_DisplayRect.isEmpty()) return QRect();
  const QRect r = inner.intersected(m_DisplayRect);
  return r.isEmpty() ? QRect() : r;
}

// Position as a fraction of the whole zoomed picture, not of its visible part. With the picture's
// left edge at 100 and a width of 600, widget x 400 gives about 0.5. Points in the margin give
// values outside 0..1, so callers that care must test the range.
QPointF CSePa_Image::RelativeImagePos(QPoint p) const {
  const QRect ct = ContentsRect();
  if (p.x() < 0 || p.y() < 0 || m_DisplayRect.isEmpty() || ct.isEmpty()) return QPointF(-1.0, -1.0);
  const QPointF r = RelativePos(p);
  const int x = Helper::Interpolate(-m_DisplayRect.left(), ct.width() - 1 - m_DisplayRect.left(),
                                    static_cast<float>(r.x()));
  const int y = Helper::Interpolate(-m_DisplayRect.top(), ct.height() - 1 - m_DisplayRect.top(),
                                    static_cast<float>(r.y()));
  return QPointF(static_cast<double>(x) / m_DisplayRect.width(), static_cast<double>(y) / m_DisplayRect.height());
}

QPoint CSePa_Image::ImagePixelPos(QPoint p) const {
  if (p.x() < 0 || p.y() < 0 || m_DisplayImage.isNull() || m_DisplayImage.size().isEmpty()) return QPoint(-1, -1);
  const QPointF rel = RelativeImagePos(p);
  if (rel == QPointF(-1.0, -1.0)) return QPoint(-1, -1);
  const int w = m_DisplayImage.width(), h = m_DisplayImage.height();
  // Rounding can reach the full width: 400 pixels at 0.9994 rounds to 400, one past the last
  // column. The bound also moves points beside the picture to the nearest edge pixel.
  return Helper::BoundPoint(QPoint(qRound(w * rel.x()), qRound(h * rel.y())), QPoint(0, 0), QPoint(w - 1, h - 1));
}

void CSePa_Image::TrackBrushPosition(QPoint p) {
  // Forgetting the last pick position lets the next press open a block again, even at the same
  // spot.
  m_BrushPos = QPoint(-1, -1);
  m_LastPickPos = QPoint(-1, -1);
  const QRect visible = VisibleImageRect();
  if (visible.isEmpty()) return;
  // During a stroke a cursor that leaves the picture is held at the nearest visible edge, so the
  // stroke goes on along the border; at other times it means no brush position.
  if (!InStroke() && !visible.contains(p)) return;
  m_BrushPos = Helper::BoundPoint(p, visible.topLeft(), visible.bottomRight());
}

// ---------------------------------------------------------------------------
// Zoom commands

void CSePa_Image::ZoomBy(float factor) {
  // Stepwise zooming is locked while a perspective line is being picked. SetZoom limits the
  // product, so the factor needs no check here.
  if (!isVisible() || PickMode() != 0) return;
  SetZoom(m_ZoomCentre, m_fZoom * factor);
}

void CSePa_Image::OnWheel(int delta) { ZoomBy(delta >= 0 ? kZoomInFactor : kZoomOutFactor); }
void CSePa_Image::OnZoomIn() { ZoomBy(kZoomInFactor); }
void CSePa_Image::OnZoomOut() { ZoomBy(kZoomOutFactor); }
void CSePa_Image::OnZoomMin() { SetZoom(m_ZoomCentre, 1.0f); }

void CSePa_Image::OnZoom1To1() {
  if (!isVisible()) return;
  // A centre outside the picture would zoom to an edge, so the middle is used in its place.
  const bool inside = m_ZoomCentre.x() >= 0.0 && m_ZoomCentre.x() < 1.0 && m_ZoomCentre.y() >= 0.0 &&
                      m_ZoomCentre.y() < 1.0;
  SetZoom(inside ? m_ZoomCentre : QPointF(0.5, 0.5), ZoomFactorForScale(1.0f));
}

void CSePa_Image::OnSetZoomCenter(const QPointF &centre) {
  if (!isVisible()) return;
  SetZoom(centre, m_fZoom);
}

// Toggles between the fitted view and 1:1. From the fitted view the clicked point becomes the
// centre and a click beside the picture is ignored; from other zoom factors it goes back to 1
// wherever the click was.
void CSePa_Image::OnDoubleClick(const QPointF &p) {
  if (!isVisible()) return;
  if (Helper::IsEqual(m_fZoom, 1.0f)) {
    if (p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0) SetZoom(p, ZoomFactorForScale(1.0f));
    return;
  }
  SetZoom(m_ZoomCentre, 1.0f);
}

// ---------------------------------------------------------------------------
// Update

void CSePa_Image::Update(quint32 flags) {
  CSePa_Painter *painter = m_pWindow->Painter();
  const int tool = Tool();
  // Draw takes no position, so the brush area has to be brought to the cursor first.
  if (IsPaintTool(tool) && (flags & 0x04u) != 0) {
    painter->UpdateBrush(m_BrushPos, ImagePixelPos(m_BrushPos));
    painter->Draw();
  }
  if (tool == 6 && (flags & 0x08u) != 0) {
    // Without a cursor position the preview of the last pick would stay on screen, so it is
    // cleared.
    if (m_BrushPos.x() >= 0) painter->Pick(ImagePixelPos(m_BrushPos), true);
    else m_pWindow->Masks()->ClearOverlayMask();
  }
  // Comes before the cursor and brush rectangles, because it ends in UpdateGeometry and both
  // depend on the display rectangle or scale.
  if ((flags & 0x01u) != 0) UpdateDisplayImage();
  UpdateToolCursor();
  UpdateBrushRects();
  const QRegion region = BrushRegion();
  // A brush movement (0x24) repaints just the old and new brush squares. A rebuilt image changes
  // pixels elsewhere, and an empty region means the brush has gone, so both repaint the whole
  // widget.
  if ((flags & 0x20u) != 0 && (flags & 0x01u) == 0 && !region.isEmpty()) {
    m_LastRepaint = region;
    update(region);
  } else {
    m_LastRepaint = QRegion();
    update();
  }
}

void CSePa_Image::UpdateDisplayImage() {
  SSePa_PainterImage source;
  if (m_bShowUnpainted) {
    source = m_pWindow->CurrentImage();
  } else {
    Helper::CRGB48Buffer &result = m_pWindow->Painter()->ResultImage();
    source = SSePa_PainterImage{result.HandleClearPolicy(), result.Size().width(), result.Size().height()};
  }
  // An invalid source leaves the previous display image and geometry in place.
  if (!source.IsValid()) return;
  const QSize size(source.width, source.height);
  m_DisplayBuffer.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  quint32 *pixels = m_DisplayBuffer.HandleClearPolicy();
  MP_AdviseWholeWrite(pixels, static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 4);
  MP_UI_ConvertRGB48ToARGB(source.width, source.height, source.pixels, pixels);
  // Wraps the buffer without a copy: rows are width x 4 bytes, and Format_RGB32 ignores the alpha
  // byte. The buffer must stay allocated as long as this image is in use.
  m_DisplayImage = QImage(reinterpret_cast<const uchar *>(pixels), source.width, source.height, source.width * 4,
                          QImage::Format_RGB32);
  UpdateGeometry();
}

void CSePa_Image::RestoreOverrideCursor() {
  if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

void CSePa_Image::UpdateToolCursor() {
  const int tool = Tool();
  // Asks for the real pointer position, as updates also arrive without a mouse event, for example
  // after a zoom command.
  const bool inside = VisibleImageRect().contains(mapFromGlobal(QCursor::pos()));
  if ((tool == 6 || tool == 7) && inside) SePa_ApplyOverrideCursor(g_CursorPipette);
  else if (tool == 8 && inside) SePa_ApplyOverrideCursor(g_CursorFill);
  else RestoreOverrideCursor();
}

void CSePa_Image::UpdateBrushRects() {
  const SSePa_BrushArea &area = m_pWindow->Painter()->BrushArea();
  if (!IsPaintTool(Tool()) || !area.IsValid()) {
    m_BrushRects[0] = m_BrushRects[1] = QRect();
    return;
  }
  // Entry 0 keeps the square of the previous update and entry 1 takes the new one; repainting both
  // erases the brush at its old place.
  m_BrushRects[0] = m_BrushRects[1];
  // The size is in image pixels, with 40 added as a border, then scaled to the widget: size 100 at
  // scale 0.5 gives a side of 70 and a half side of 35.
  const float f = static_cast<float>(area.iSize + 40) * m_fDisplayScale;
  const int side = qRound(f);
  const int half = qRound(0.5f * f);
  m_BrushRects[1] = QRect(area.widgetPos.x() - half, area.widgetPos.y() - half, side, side);
}

QRegion CSePa_Image::BrushRegion() const {
  QRegion region;
  for (const QRect &r : m_BrushRects)
    if (!r.isEmpty()) region += r.adjusted(-2, -2, 2, 2);
  return region;
}

// ---------------------------------------------------------------------------
// Painting

void CSePa_Image::paintEvent(QPaintEvent *event) {
  if (ContentsRect().isEmpty()) return;
  QPainter painter(this);
  const QRect inner = InnerRect();
  if (!m_DisplayRect.isEmpty() && !inner.isEmpty()) {
    painter.save();
    // A zoomed picture extends beyond the view, so drawing is limited to the inner rectangle.
    painter.setClipRect(inner);
    if (!m_DisplayImage.isNull()) {
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setOpacity(1.0);
      painter.drawImage(m_DisplayRect, m_DisplayImage);
    }
    CSePa_MaskContainer *masks = m_pWindow->Masks();
    const QImage overlay = masks->GetOverlayImage();
    // The overlay is stretched to the same rectangle as the picture, so one of another size would
    // not line up with it and is skipped.
    if (!overlay.isNull() && overlay.size() == m_DisplayImage.size()) {
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      const CSePa_MaskDisplayControls *display = m_pWindow->MaskDisplayControls();
      painter.setOpacity(display != nullptr ? display->OverlayOpacity() : 0.5);
      painter.drawImage(m_DisplayRect, overlay);
    }
    if (Tool() == 6) {
      const QImage pick = masks->GetPickOverlayImage();
      if (!pick.isNull() && pick.size() == m_DisplayImage.size()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(1.0);
        painter.drawImage(m_DisplayRect, pick);
      }
    }
    painter.restore();
  }
  const int tool = Tool();
  if (IsPaintTool(tool)) {
    // The brush is hidden while the picture is being dragged and returns when the release clears
    // m_bPanned.
    if (!m_bPanned) DrawBrush(painter);
  } else if (PickMode() != 0 && VisibleImageRect().contains(m_CursorPos)) {
    if (std::min(m_DisplayRect.width(), m_DisplayRect.height()) > 300) DrawPerspectiveHelpers(painter);
    DrawPerspectiveLine(painter);
  }
  (void)event;
}

void CSePa_Image::DrawBrush(QPainter &painter) {
  const SSePa_BrushArea &area = m_pWindow->Painter()->BrushArea();
  const QRect visible = VisibleImageRect();
  if (m_DisplayRect.isEmpty() || visible.isEmpty() || m_DisplayImage.isNull() || !area.IsValid()) return;
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setClipRect(visible);
  painter.setPen(QColor(210, 210, 210, 255));
  painter.setBrush(QColor(46, 46, 46));
  const float scale = m_fDisplayScale;
  const int r = Helper::RoundToInt(static_cast<float>(area.iSize) * 0.5f * scale);
  // widgetPos marks a pixel; half the scale moves the disc to the middle of the magnified image
  // pixel, 4 widget pixels at scale 8.
  const QPointF centre(area.widgetPos.x() + scale * 0.5, area.widgetPos.y() + scale * 0.5);
  painter.setOpacity(0.25);
  painter.drawEllipse(QRectF(centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r));
  painter.setOpacity(1.0);
  // The footprint image has a fixed side in image pixels, so it is drawn at that side times the
  // scale and centred on the cursor, whatever the brush size.
  const int side = Helper::RoundToInt(static_cast<float>(kFootprintSide) * scale);
  const int half = Helper::RoundToInt(static_cast<float>(kFootprintSide) * scale * 0.5f);
  painter.drawImage(QRect(area.widgetPos.x() - half, area.widgetPos.y() - half, side, side), area.image);
  painter.setClipping(false);
  painter.restore();
}

void CSePa_Image::DrawPerspectiveLine(QPainter &painter) {
  QPoint a, b;
  switch (PickMode()) {
    case 1:
      a = QPoint(m_CursorPos.x(), m_DisplayRect.top());
      b = QPoint(m_CursorPos.x(), m_DisplayRect.bottom());
      break;
    case 2:
      a = QPoint(m_DisplayRect.left(), m_CursorPos.y());
      b = QPoint(m_DisplayRect.right(), m_CursorPos.y());
      break;
    default: return;
  }
  if (a == QPoint(0, 0) || b == QPoint(0, 0)) return;
  painter.save();
  painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 3, Qt::SolidLine));
  painter.drawLine(a, b);
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  painter.drawLine(a, b);
  painter.restore();
}

// Fades guides out near an edge: 0 up to a distance of 50, 0.5 at 75, and 1 from 100 on.
float CSePa_Image::GuideAlpha(float f) { return f >= 100.0f ? 1.0f : std::max(f - 50.0f, 0.0f) / 50.0f; }

void CSePa_Image::DrawPerspectiveHelpers(QPainter &painter) {
  if (!m_DisplayRect.isValid()) return;
  const int mode = PickMode();
  const CSePa_MaskControls *controls = m_pWindow->MaskControls();
  if (mode != 1 && mode != 2) return;
  if (controls != nullptr && !controls->PerspectiveGuide(mode)) return;
  // Each row holds two ends as (a, b): a runs from -1 to 1 across the picture, b from 0 at the
  // pick line to 1 at the picture's edge.
  static const float kLines[6][4] = {{-1.0f, 0.15f, 1.0f, 0.15f}, {-1.0f, 0.5f, 1.0f, 0.5f},
                                     {-0.6f, 0.0f, -1.0f, 0.35f}, {-0.2f, 0.0f, -0.6f, 1.0f},
                                     {0.2f, 0.0f, 0.6f, 1.0f},    {0.6f, 0.0f, 1.0f, 0.35f}};
  const QRect d = m_DisplayRect;
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  // Mode 2: the pick line is horizontal; a runs along x, b up (side 0) or
  // down (side 1) from the line. Mode 1 swaps the axes.
  const bool horizontal = mode == 2;
  const int along = horizontal ? d.width() : d.height();
  const int middle = horizontal ? (d.left() + d.right()) / 2 : (d.top() + d.bottom()) / 2;
  const int line = horizontal ? m_CursorPos.y() : m_CursorPos.x();
  const int lowEdge = horizontal ? d.top() : d.left();
  const int highEdge = horizontal ? d.bottom() : d.right();
  for (int side = 0; side < 2; ++side) {
    // Distance from the pick line to the edge on this side. It scales b, so the guides shrink
    // towards the edge: with the line at 300 and the top edge at 0, b = 0.5 lands at 150.
    const float f = static_cast<float>(side == 0 ? std::max(line - lowEdge, 0) : std::max(highEdge - line, 0));
    for (const auto &l : kLines) {
      float alpha = 1.0f;
      QPoint ends[2];
      for (int e = 0; e < 2; ++e) {
        const float a = l[e * 2], b = l[e * 2 + 1];
        const int u = qRound(along * 0.5f * a + middle);
        const int v = qRound(side == 0 ? line - f * b : line + f * b);
        if (b != 0.0f) alpha = std::min(alpha, GuideAlpha(f));
        ends[e] = horizontal ? QPoint(u, v) : QPoint(v, u);
      }
      // Guides reach at most half opacity; at a distance of 75 they are drawn at 0.25.
      painter.setOpacity(std::clamp(0.5f * alpha, 0.0f, 0.5f));
      painter.drawLine(ends[0], ends[1]);
    }
  }
  painter.restore();
}

// ---------------------------------------------------------------------------
// Mouse

void CSePa_Image::mousePressEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  quint32 flags = 0;
  if (!m_bDragging) {
    CSePa_Painter *painter = m_pWindow->Painter();
    const int tool = Tool();
    bool drag = false;
    if (VisibleImageRect().contains(pos)) {
      if (event->button() == Qt::LeftButton) {
        if (IsPaintTool(tool)) {
          // The block has to be open before the first dab, which is set on the press itself, so a
          // click without movement paints too.
          painter->BeginDrawBlock();
          painter->Draw();
        } else if (tool == 6 || tool == 7 || tool == 8) {
          // A second press at the same spot with no tracked movement in between opens no new
          // block.
          if (pos != m_LastPickPos) {
            if (tool == 6) painter->BeginPickBlock();
            else if (tool == 7) painter->BeginPickMaskBlock();
            else painter->BeginFillBlock();
          }
          m_LastPickPos = pos;
        } else if (tool == 0) {
          if (PickMode() != 0) GUI::LogLine(QStringLiteral("CSePa_Image::mousePressEvent() -> Begin pick perspective."));
          else drag = true;
        }
      } else if (event->button() == Qt::RightButton) {
        // While the right button is held the current image replaces the painted result; flag 1
        // makes Update rebuild the display image from it. The same press also starts a drag.
        m_bShowUnpainted = true;
        drag = true;
        flags = 1;
      }
    }
    if (drag) {
      m_PressPos = pos;
      m_LastRelPos = RelativePos(pos);
      m_bDragging = true;
    }
  }
  m_LastPressPos = pos;
  emit SigUpdate(flags);
  GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  quint32 flags = 0;
  CSePa_Painter *painter = m_pWindow->Painter();
  if (m_bDragging) {
    m_bDragging = false;
    m_bPanned = false;
    // Flag 4 makes a paint tool work out its brush again at the place where the drag ended.
    flags = 4;
  } else {
    const int tool = Tool();
    const bool inside = VisibleImageRect().contains(pos);
    if (IsPaintTool(tool)) {
      flags = painter->EndDrawBlock() ? 1 : 0;
    } else if (tool == 6) {
      // The final pick, with preview off, has to happen while the block is still open.
      if (inside) painter->Pick(ImagePixelPos(pos), false);
      flags = painter->EndPickBlock() ? 1 : 0;
    } else if (tool == 7) {
      flags = painter->EndPickMaskBlock() ? 1 : 0;
    } else if (tool == 8) {
      if (inside) painter->Fill(ImagePixelPos(pos));
      flags = painter->EndFillBlock() ? 1 : 0;
    } else if (tool == 0 && PickMode() != 0 && VisibleImageRect().contains(m_CursorPos)) {
      GUI::LogLine(QStringLiteral("CSePa_Image::mouseReleaseEvent() -> End pick perspective."));
      const QPointF rel = RelativeImagePos(m_CursorPos);
      const int mode = PickMode();
      // The picked value is the line's position as a fraction of the picture, along x for mode 1
      // and y for mode 2.
      const float value = mode == 1 ? static_cast<float>(rel.x()) : (mode == 2 ? static_cast<float>(rel.y()) : 0.0f);
      emit SigSetPerspective(value);
      flags = 1;
    }
  }
  // Cleared before the signal, because the rebuild it asks for chooses its source by this member.
  if (m_bShowUnpainted) {
    m_bShowUnpainted = false;
    flags |= 1;
  }
  emit SigUpdate(flags);
  GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent *event) {
  const int tool = Tool();
  // With tools 1 to 7 only the right button counts, so quick left clicks with them do not change
  // the zoom; other tool values accept both buttons.
  const bool counts = (tool >= 1 && tool <= 7) ? event->button() == Qt::RightButton
                                               : (event->button() == Qt::LeftButton || event->button() == Qt::RightButton);
  if (counts) OnDoubleClick(RelativeImagePos(event->position().toPoint()));
  GUI::iCBaseLabel::mouseDoubleClickEvent(event);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  m_CursorPos = VisibleImageRect().contains(pos) ? pos : QPoint(-1, -1);
  TrackBrushPosition(pos);
  const int tool = Tool();
  if (!m_bDragging) {
    if (IsPaintTool(tool)) emit SigUpdate(0x24);
    else if (tool == 6) emit SigUpdate(0x08);
    else if (tool == 7 || tool == 8) emit SigUpdate(0);
    else if (PickMode() != 0) emit SigUpdate(0);
  } else if (m_fZoom > 0.0f) {
    if (IsPaintTool(tool) && !m_bPanned) {
      const QPoint d = pos - m_PressPos;
      // Movements up to a squared distance of 8, such as (2, 2), do not count as panning, so a
      // slightly shaky right click keeps the brush visible. The picture itself follows from the
      // first pixel.
      if (d.x() * d.x() + d.y() * d.y() > 8) m_bPanned = true;
    }
    const QPointF r = RelativePos(pos);
    // Dragging right moves the centre left. With fit ratio 1 and zoom 2, 80 pixels in an 800 wide
    // view are 0.1 of the view and 0.05 of the 1600 wide picture, so it moves by those same 80
    // pixels.
    const QPointF centre(m_ZoomCentre.x() - (r.x() - m_LastRelPos.x()) * m_FitRatio.x() / m_fZoom,
                         m_ZoomCentre.y() - (r.y() - m_LastRelPos.y()) * m_FitRatio.y() / m_fZoom);
    m_LastRelPos = r;
    SetZoom(centre, m_fZoom);
  }
  GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Image::wheelEvent(QWheelEvent *event) {
  // Runs before the zoom, whose update signal already relies on the brush position.
  TrackBrushPosition(event->position().toPoint());
  if (isVisible() && PickMode() == 0) ZoomBy(Helper::WheelDelta(event) >= 0 ? kZoomInFactor : kZoomOutFactor);
  GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Image::enterEvent(QEnterEvent *event) {
  emit SigImageEntered();
  GUI::iCBaseLabel::enterEvent(event);
}

void CSePa_Image::leaveEvent(QEvent *event) {
  m_CursorPos = QPoint(-1, -1);
  if (Tool() == 6) m_pWindow->Masks()->ClearOverlayMask();
  // A stroke keeps its last brush position when the cursor leaves; otherwise the position is
  // dropped and flag 0x04 has the painter reset its brush area.
  if (!InStroke()) {
    TrackBrushPosition(QPoint(-1, -1));
    emit SigUpdate(0x04);
  } else {
    emit SigUpdate(0);
  }
  // Follows the signals because an update can set the tool cursor again. The override applies to
  // the whole application and would otherwise stay on over other widgets.
  RestoreOverrideCursor();
  GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_Image::hideEvent(QHideEvent *event) {
  // Hiding the widget must also give the cursor back, as the override does not end with the
  // widget's visibility.
  RestoreOverrideCursor();
  GUI::iCBaseLabel::hideEvent(event);
}
