// The stencil painter's large view (see the header).
#include "modules/stencil/stencil_view.h"

#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

#include "kit/file_input_helpers.h"
#include "kit/geometry_helpers.h"
#include "kit/numeric_helpers.h"
#include "kit/painting_helpers.h"
#include "kit/screen_scale.h"

namespace {
constexpr float kMargin = 3.0f;
// 6 view pixels over the smallest radius 0.009 of the shorter side.
constexpr double kFitPixels = 666.6667;
constexpr int kCrossSize = 6;

// The upper bound is exclusive, so the right and bottom edges count as outside, and so does the
// (-1, -1) that ImagePosFromWidget returns while nothing is laid out.
bool InUnitSquare(const QPointF &p) { return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0; }
}  // namespace

// The owner may be null: the size and image queries then report nothing, and the geometry stays
// empty.
CStencilLabel::CStencilLabel(QWidget *parent, IStencilViewOwner *owner)
    : GUI::CBaseLabel(parent), CStencilList(owner), m_pOwner(owner) {
  SetMargin(kMargin);
  setMouseTracking(true);
  Reset();
}

// Clears the list's image size and display rectangle as well, so no handle is placed by an old
// layout. The view stays blank until UpdateGeometry has run again.
void CStencilLabel::Reset() {
  m_bPanning = false;
  m_ZoomCenter = QPointF(0.5, 0.5);
  m_bPointerInside = false;
  m_dFitRatioX = m_dFitRatioY = 1.0;
  m_bShowUncorrected = false;
  m_LastPointer = QPointF(0.0, 0.0);
  m_LastPointerPixel = QPoint(0, 0);
  m_fZoom = 1.0f;
  m_PanAnchor = QPointF(0.0, 0.0);
  m_SourceRect = m_TargetRect = m_CenterRange = QRectF();
  m_PointerImagePos = QPointF(0.0, 0.0);
  SetImageSize(QSize(0, 0));
  SetDisplayRect(QRectF());
}

QSize CStencilLabel::OwnerImageSize() const {
  return m_pOwner != nullptr ? m_pOwner->StencilImageSize() : QSize(0, 0);
}

// Both the image pointer and a positive size are needed, because the size serves as a divisor in
// the layout and zoom calculations.
bool CStencilLabel::HasImage() const {
  const QSize size = OwnerImageSize();
  return m_pOwner != nullptr && m_pOwner->StencilImage() != nullptr && size.width() > 0 && size.height() > 0;
}

// The image's size in the view at zoom 1; the displayed size is this times m_fZoom.
QSizeF CStencilLabel::FittedSize() const {
  return Helper::FitSizeToAspectF(InnerRectF().size(), QSizeF(OwnerImageSize()), 0);
}

// The rectangles are emptied before the checks, so an early return leaves the empty target that
// painting, pointer conversion and IsEditable read as "nothing laid out". Run it after each change
// of the widget size, image, zoom or centre, since the setters only store their values.
void CStencilLabel::UpdateGeometry() {
  m_SourceRect = m_TargetRect = QRectF();
  SetImageSize(QSize(0, 0));
  SetDisplayRect(QRectF());
  const QRectF inner = InnerRectF();
  if (inner.width() <= 0.0 || inner.height() <= 0.0 || !HasImage() || m_fZoom <= 0.0f) return;
  const QSize image = OwnerImageSize();
  m_SourceRect = QRectF(0.0, 0.0, image.width(), image.height());
  const QSizeF fitted = FittedSize();
  // Inner size over fitted size, at least one axis of which normally is 1. Panning needs them to
  // turn a movement across the view into a movement across the image.
  m_dFitRatioX = inner.width() / fitted.width();
  m_dFitRatioY = inner.height() / fitted.height();
  const QSizeF target = fitted * static_cast<double>(m_fZoom);

  // Per axis: the range of zoom centres for which the zoomed image covers
  // the view, and the image's offset for the (clamped) centre.
  struct Axis {
    double lo, hi, rangeFrom, rangeTo;
  };
  // lo and hi are the image offsets that put its far and its near edge at the middle of the view.
  // With a view of 400 and an image shown at 1000, dx is -600, lo -800 and hi 200. The centre may
  // then run from 0.2 (offset 0, near edges flush) to 0.8 (offset -600, far edges flush). An image
  // no larger than the view gets the single centre 0.5, which leaves equal margins.
  const auto axis = [](double view, double shown) {
    const double dx = view - shown;
    Axis a{dx - view / 2.0, view / 2.0, 0.5, 0.5};
    if (dx < 0.0) {
      const auto t = [&](double p) { return std::clamp((p - a.lo) / (a.hi - a.lo), 0.0, 1.0); };
      a.rangeFrom = t(dx);
      a.rangeTo = t(0.0);
    }
    return a;
  };
  const Axis ax = axis(inner.width(), target.width());
  const Axis ay = axis(inner.height(), target.height());
  m_CenterRange = QRectF(QPointF(ax.rangeFrom, ay.rangeFrom), QPointF(ax.rangeTo, ay.rangeTo));
  // The only place where the centre is limited. Panning and OnSetZoomCenter may store one out of
  // range and rely on this.
  m_ZoomCenter = QPointF(std::clamp(m_ZoomCenter.x(), ax.rangeFrom, ax.rangeTo),
                         std::clamp(m_ZoomCenter.y(), ay.rangeFrom, ay.rangeTo));
  // Works out as view / 2 - shown * centre, so the zoom centre lies in the middle of the view. For
  // a view of 400, 1000 shown and centre 0.5 the offset is -300.
  const double left = inner.left() + std::clamp((ax.hi - ax.lo) * (1.0 - m_ZoomCenter.x()) + ax.lo, ax.lo, ax.hi);
  const double top = inner.top() + std::clamp((ay.hi - ay.lo) * (1.0 - m_ZoomCenter.y()) + ay.lo, ay.lo, ay.hi);
  m_TargetRect = QRectF(left, top, target.width(), target.height());
  // The list gets its image size and rectangle last, once both are valid; handle positions and hit
  // tests depend on them.
  SetImageSize(image);
  SetDisplayRect(m_TargetRect);
}

// The pointer is first limited to the contents rectangle, so a drag that leaves the widget stops
// at its edge. Positions beside the image, but inside the contents, still give fractions below 0
// or above 1.
QPointF CStencilLabel::ImagePosFromWidget(QPoint point) const {
  const QRectF inner = InnerRectF();
  if (inner.isEmpty() || m_TargetRect.isEmpty()) return QPointF(-1.0, -1.0);
  const QRectF contents = ContentsRectF();
  const double x = std::clamp<double>(point.x(), contents.left(), contents.right());
  const double y = std::clamp<double>(point.y(), contents.top(), contents.bottom());
  return QPointF((x - m_TargetRect.left()) / m_TargetRect.width(), (y - m_TargetRect.top()) / m_TargetRect.height());
}

// With 0.009 and 6 pixels the shorter displayed side must reach about 667 pixels. An empty target
// rectangle gives 0 and therefore not editable.
bool CStencilLabel::IsEditable() const {
  const double shorter = std::min(m_TargetRect.width(), m_TargetRect.height());
  return static_cast<float>(shorter * kSmallestRadius) >= kEditablePixels;
}

// The ratio is image pixels per view pixel on the axis that is reduced more: 4000 x 3000 in a view
// of 800 x 600 gives 5, which ZoomFactorMax then scales. Never below 1, so the limits in SetZoom
// stay in order.
float CStencilLabel::GetMaxZoom() const {
  const QRectF inner = InnerRectF();
  if (!HasImage() || inner.width() <= 0.0 || inner.height() <= 0.0) return 1.0f;
  const QSize image = OwnerImageSize();
  const double ratio = std::max(image.width() / inner.width(), image.height() / inner.height());
  const float m = static_cast<float>(GUI::ZoomFactorMax() * ratio);
  return m > 1.0f ? m : 1.0f;
}

// Stores the zoom without touching the rectangles; call UpdateGeometry afterwards. A NaN would
// pass through the clamp unchanged, so values that are not finite become 1 first.
void CStencilLabel::SetZoom(float zoom) {
  if (!std::isfinite(zoom)) zoom = 1.0f;
  m_fZoom = std::clamp(zoom, 1.0f, GetMaxZoom());
}

void CStencilLabel::ZoomBy(float factor) {
  if (InnerRectF().isEmpty() || !HasImage()) return;
  SetZoom(m_fZoom * factor);
  UpdateGeometry();
}

// Uses the fitted size, not the current zoom: a shorter fitted side of 400 needs 666.67 / 400 =
// 1.67, while one of 700 is already large enough and gives 1.
float CStencilLabel::GetFitZoom() const {
  if (!HasImage()) return 1.0f;
  const QSizeF fitted = FittedSize();
  const double m = std::min(fitted.width(), fitted.height());
  if (m <= 0.0) return 1.0f;
  const double zoom = kFitPixels / m;
  return zoom > 1.0 ? static_cast<float>(zoom) : 1.0f;
}

// The extra tenth keeps rounding from ending just under the editing limit: a fitted side of 400 is
// shown at about 733 instead of 667 pixels. SetZoom still caps the result at GetMaxZoom, so
// editing is not guaranteed afterwards.
void CStencilLabel::ZoomToFit() {
  const float fit = GetFitZoom();
  SetZoom(fit > 1.0f ? fit * 1.1f : 1.0f);
}

// p is the number of wheel steps from zoom 1 to the largest zoom, so equal slider distances
// multiply the zoom by equal factors. For a largest zoom of 8, p is about 21.8 and the fraction
// 0.5 gives about 2.83, the square root of 8.
void CStencilLabel::SetZoomFraction(float fraction) {
  const float p = Helper::LogBase(kWheelStep, GetMaxZoom());
  const float e = std::clamp(p * fraction, 0.0f, std::max(p, 0.0f));
  SetZoom(std::pow(kWheelStep, e));
}

float CStencilLabel::GetZoomFraction() const {
  const float p = Helper::LogBase(kWheelStep, GetMaxZoom());
  // A largest zoom of 1 leaves no range and would divide by zero.
  if (p <= 0.0f) return 0.0f;
  return std::clamp(Helper::LogBase(kWheelStep, m_fZoom) / p, 0.0f, 1.0f);
}

QRectF CStencilLabel::GetVisibleRectRel() const {
  const QRectF inner = InnerRectF();
  if (inner.isEmpty() || m_TargetRect.isEmpty()) return QRectF();
  const auto axis = [](double targetStart, double innerStart, double innerSize, double targetSize,
                       double *start, double *length) {
    // A negative d means that the image begins before the view: -300 with a view of 400 and 1000
    // shown gives start 0.3 and length 0.4. Otherwise the image is centred with the margin d on
    // both sides, so a view of 400 with 300 shown gives (400 - 100) / 300 = 1, the whole axis.
    const double d = targetStart - innerStart;
    if (d < 0.0) {
      *start = -d / targetSize;
      *length = innerSize / targetSize;
    } else {
      *start = 0.0;
      *length = (innerSize - 2.0 * d) / targetSize;
    }
  };
  double x = 0, w = 0, y = 0, h = 0;
  axis(m_TargetRect.left(), inner.left(), inner.width(), m_TargetRect.width(), &x, &w);
  axis(m_TargetRect.top(), inner.top(), inner.height(), m_TargetRect.height(), &y, &h);
  return QRectF(x, y, w, h);
}

// ---- zoom slots ----

void CStencilLabel::OnSetZoomCenter(QPointF centre) {
  m_ZoomCenter = centre;
  emit SigUpdate();
}

// Only the sign of delta counts; each event is one step of 1.1 about the zoom centre, not about
// the pointer. The pointer is stored after zooming because its image position depends on the new
// target rectangle. Falling below the editing limit also ends the new-stencil mode.
void CStencilLabel::OnWheel(int delta, QPoint position) {
  ZoomBy(delta < 0 ? 1.0f / kWheelStep : kWheelStep);
  StorePointer(position);
  if (!IsEditable()) emit SigSetNewStencil(false);
  emit SigUpdate();
}

// No mouse event comes with these two slots, so the cursor's current position stands in for it.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

// ---- handles ----

void CStencilLabel::ReleaseGrabs() {
  for (unsigned i = 0; i < eMAX_STENCILS; ++i) {
    CStencil &stencil = Slot(i);
    if (!stencil.m_bInUse) continue;
    stencil.Destination().SetGrabbed(false);
    stencil.Source().SetGrabbed(false);
  }
}

void CStencilLabel::TrackHandle(CStencilHandle &handle, QPoint point, const QPointF &imagePos, bool leftButton) {
  CStencil &stencil = handle.Owner();
  // Destinations react only while the pointer is over the image. Sources react only when they are
  // shown or their stencil is selected, so a circle that is not drawn cannot be hit by accident. A
  // handle that is not tested keeps the hover flag TrackHandles has just cleared.
  const bool test = (InUnitSquare(imagePos) && handle.Kind() == CStencilHandle::eDESTINATION) ||
                    (m_pOwner != nullptr && m_pOwner->ShowSources()) || stencil.IsSelected();
  if (test) {
    const QPointF d = QPointF(point) - handle.CentreInWidget();
    handle.SetHovered(std::hypot(d.x(), d.y()) <= handle.RadiusInWidget());
  }
  // Independent of the hover test, so a fast drag does not lose its handle. The grab offset keeps
  // the circle from jumping: grabbed at 0.52 with its centre at 0.50, the offset is 0.02, and a
  // pointer at 0.62 puts the centre at 0.60.
  if (handle.IsGrabbed() && leftButton) {
    const QPointF centre = imagePos - handle.GrabOffset();
    if (handle.Kind() == CStencilHandle::eSOURCE) {
      stencil.m_Data.fPntSrcPosRel = centre;
      // A source moved by hand keeps its place only if the automatic search is off.
      stencil.m_Data.bFindBestMatch = false;
    } else {
      stencil.m_Data.fPntDstPosRel = centre;
    }
  }
}

void CStencilLabel::TrackHandles(QPoint point, const QPointF &imagePos, bool leftButton) {
  for (unsigned i = 0; i < eMAX_STENCILS; ++i) {
    CStencil &stencil = Slot(i);
    if (!stencil.m_bInUse) continue;
    stencil.Destination().SetHovered(false);
    stencil.Source().SetHovered(false);
  }
  // The selected stencil goes first, so a drag across other stencils stays with it and they do not
  // take over the hover.
  const int selected = GetSelectedIndex();
  if (selected >= 0) {
    CStencil &stencil = Slot(static_cast<unsigned>(selected));
    TrackHandle(stencil.Destination(), point, imagePos, leftButton);
    TrackHandle(stencil.Source(), point, imagePos, leftButton);
  }
  // Runs from the highest index down, the reverse of the drawing order, and stops at the first
  // hit, so the stencil drawn on top wins.
  for (int i = eMAX_STENCILS - 1; i >= 0; --i) {
    if (GetHoveredIndex() >= 0) break;
    CStencil &stencil = Slot(static_cast<unsigned>(i));
    if (!stencil.m_bInUse) continue;
    TrackHandle(stencil.Destination(), point, imagePos, leftButton);
    TrackHandle(stencil.Source(), point, imagePos, leftButton);
  }
}

// Takes only handles already marked as hovered, so TrackHandles must have run for this position.
// The selection check ends the loop after the first grab: where both circles overlap, the
// destination is taken. It also means that callers must release older grabs first.
void CStencilLabel::Grab(CStencil &stencil, const QPointF &imagePos, bool leftButton) {
  for (CStencilHandle *handle : {&stencil.Destination(), &stencil.Source()}) {
    if (HasSelection()) break;
    if (!handle->IsHovered()) {
      handle->SetGrabbed(false);
      handle->SetGrabOffset(QPointF(0.0, 0.0));
    } else if (leftButton) {
      handle->SetGrabbed(true);
      handle->SetGrabOffset(imagePos - handle->Centre());
    }
  }
}

// ---- mouse ----

void CStencilLabel::StorePointer(QPoint point) {
  // Keeps the pointer in three forms: pixels for the new-stencil circle, contents fractions for
  // panning, and image fractions for the handles. The last goes stale when the target rectangle
  // changes.
  m_LastPointerPixel = point;
  m_LastPointer = RelativePos(point);
  m_PointerImagePos = ImagePosFromWidget(point);
}

void CStencilLabel::mousePressEvent(QMouseEvent *event) {
  const QPoint point = event->position().toPoint();
  StorePointer(point);
  // A press beside the image only drops the selection.
  if (!InUnitSquare(m_PointerImagePos)) {
    ReleaseGrabs();
  } else {
    if (GUI::IsLeftButton(event->button())) {
      ReleaseGrabs();
      if (m_pOwner != nullptr && m_pOwner->NewStencilMode()) {
        // One press places one stencil; it follows the pointer until the release.
        emit SigSetNewStencil(false);
        if (IsEditable()) {
          const unsigned index = AddStencil(m_PointerImagePos);
          if (index < eMAX_STENCILS) {
            // The new stencil has no hover flags yet and Grab ignores handles without them, so the
            // hit test has to come first.
            TrackHandles(point, m_PointerImagePos, true);
            Grab(Slot(index), m_PointerImagePos, true);
          }
        }
      } else if (GetHoveredIndex() < 0) {
        m_PanAnchor = m_LastPointer;
        m_bPanning = true;
      } else if (IsEditable()) {
        Grab(Slot(static_cast<unsigned>(GetHoveredIndex())), m_PointerImagePos, true);
      }
    }
    if (GUI::IsRightButton(event->button())) {
      // Set before the signal, so that a directly connected receiver already reads the new state
      // through ShowsUncorrected.
      m_bShowUncorrected = true;
      emit SigCreatePixmap();
    }
  }
  emit SigUpdate();
  GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent *event) {
  const QPoint point = event->position().toPoint();
  StorePointer(point);
  if (m_bPanning) {
    if (m_fZoom > 0.0f) {
      const QPointF d = m_LastPointer - m_PanAnchor;
      // Converts a fraction of the view into one of the image; subtracting makes the image follow
      // the pointer. With a fit ratio of 1.333 and zoom 2, a drag over 0.15 of the view moves the
      // centre by 0.1. The anchor then moves along, so each event adds only its own distance.
      m_ZoomCenter -= QPointF(d.x() * m_dFitRatioX / m_fZoom, d.y() * m_dFitRatioY / m_fZoom);
      m_PanAnchor = m_LastPointer;
    }
  } else if (IsEditable()) {
    TrackHandles(point, m_PointerImagePos, GUI::HasLeftButton(event->buttons()));
  }
  emit SigUpdate();
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent *event) {
  // Remembered here because the flag is cleared before the pixmap decision below needs it.
  const bool panned = m_bPanning;
  const int selected = GetSelectedIndex();
  // Both searches run before the pixmap is requested, so the request already sees the final
  // positions. The grab is not released here: the stencil stays selected until the next press.
  if (!panned && selected >= 0) {
    FindBestMatch(static_cast<unsigned>(selected));
    RematchOverlapping(static_cast<unsigned>(selected));
  }
  m_PanAnchor = QPointF(0.0, 0.0);
  m_bPanning = false;
  // Leaving the uncorrected display needs a new pixmap in any case; a plain pan changes no stencil
  // and asks for none.
  if (m_bShowUncorrected) {
    m_bShowUncorrected = false;
    emit SigCreatePixmap();
  } else if (!panned) {
    emit SigCreatePixmap();
  }
  emit SigUpdate();
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  const int hovered = GetHoveredIndex();
  // Over a destination circle nothing happens. Anywhere else, or while editing is not possible,
  // the zoom returns to 1, and the next UpdateGeometry brings the centre back into range.
  if (IsEditable() && hovered >= 0) {
    if (Slot(static_cast<unsigned>(hovered)).GetHoveredHandleKind() == CStencilHandle::eSOURCE)
      emit SigToggleBestMatch();
  } else {
    m_fZoom = 1.0f;
    emit SigUpdate();
  }
  GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CStencilLabel::wheelEvent(QWheelEvent *event) {
  OnWheel(event->angleDelta().y(), event->position().toPoint());
  GUI::CBaseLabel::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent *event) {
  m_bPointerInside = true;
  emit SigUpdate();
  GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent *event) {
  m_bPointerInside = false;
  emit SigUpdate();
  GUI::CBaseLabel::leaveEvent(event);
}

void CStencilLabel::NotifyCreatePixmap() { emit SigCreatePixmap(); }

// ---- painting ----

void CStencilLabel::paintEvent(QPaintEvent *) {
  const QPixmap *pixmap = m_pOwner != nullptr ? m_pOwner->ViewPixmap() : nullptr;
  const QRectF inner = InnerRectF();
  if (pixmap == nullptr || pixmap->isNull() || inner.isEmpty() || m_TargetRect.isEmpty() || m_SourceRect.isEmpty())
    return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(ContentsRectF(), BackgroundColor());
  PaintBorder(&painter);
  // Keeps a zoomed image, whose target rectangle is larger than the view, off the margin and the
  // border.
  painter.setClipRect(inner);
  // Reduced pictures are filtered; enlarged ones show their pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, m_TargetRect.width() < m_SourceRect.width());
  painter.drawPixmap(m_TargetRect, *pixmap, m_SourceRect);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The owner needs no null test from here on, as a pixmap can only have come from it.
  if (!m_pOwner->MouseInside()) return;
  painter.setClipRect(inner.intersected(m_TargetRect));
  DrawStencils(painter);
  DrawNewStencilCursor(painter);
}

// Three passes, so hovered stencils lie over the plain ones and the selected one lies on top.
void CStencilLabel::DrawStencils(QPainter &painter) {
  for (unsigned i = 0; i < eMAX_STENCILS; ++i) {
    const CStencil &s = Slot(i);
    if (s.m_bInUse && !s.IsHovered() && !s.IsSelected()) DrawStencil(painter, s);
  }
  for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    if (Slot(i).IsHovered()) DrawStencil(painter, Slot(i));
  for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    if (Slot(i).IsSelected()) DrawStencil(painter, Slot(i));
}

// Selection goes before hover; below the editing limit every stencil is grey, since neither state
// can be acted on.
QColor CStencilLabel::PenColour(const CStencil &stencil) const {
  if (IsEditable()) {
    if (stencil.IsSelected()) return QColor(0xFFFFFF);
    if (stencil.IsHovered()) return QColor(0xE0E064);
  }
  return QColor(0xA0A0A0);
}

void CStencilLabel::DrawStencil(QPainter &painter, const CStencil &stencil) {
  if (!stencil.m_bInUse) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor colour = PenColour(stencil);
  const QPointF source = stencil.SourceToWidget();
  const QPointF destination = stencil.DestinationToWidget();
  QLineF line(source, destination);
  if (IsEditable()) {
    // From rim to rim.
    const double r = RadiusInWidget(stencil.m_Data.fRadiusRel);
    const double length = line.length();
    // Coinciding centres have no direction to divide out. With the centres 100 apart and r 20 the
    // line starts 20 from the source and is 60 long; overlapping circles reduce it to a point.
    if (length > 0.0) {
      const QPointF unit = (destination - source) / length;
      const QPointF start = source + unit * r;
      line = QLineF(start, start + unit * std::max(0.0, length - 2.0 * r));
    }
  }
  if (!m_pOwner->ShowSources() && !stencil.IsHovered() && !stencil.IsSelected()) {
    DrawHandle(painter, stencil.Destination(), colour);
  } else {
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    GUI::DrawLineWithShadow(painter, QLine(Helper::ToPoint(line.p1(), true), Helper::ToPoint(line.p2(), true)), 2);
    DrawHandle(painter, stencil.Source(), colour);
    DrawHandle(painter, stencil.Destination(), colour);
  }
  painter.restore();
}

// Below the editing limit a cross of fixed size replaces the circle, which would be too small to
// read. The dashes of a source are eight arcs of 22 degrees, one every 45 degrees, leaving gaps of
// 23.
void CStencilLabel::DrawHandle(QPainter &painter, const CStencilHandle &handle, const QColor &colour) {
  painter.setPen(QPen(colour, 1, Qt::SolidLine));
  const float viewRadius = handle.RadiusInWidget();
  const int r = static_cast<int>(viewRadius);
  const QPointF position = handle.CentreInWidget();
  const QPoint centre = Helper::ToPoint(position, true);
  if (!IsEditable()) {
    GUI::DrawDiagonalCrossWithShadow(painter, position, kCrossSize, 2);
    return;
  }
  if (handle.Kind() == CStencilHandle::eDESTINATION) {
    GUI::DrawCircleWithShadow(painter, centre, r, 2);
    return;
  }
  // The source: a dashed circle, with four ticks when it was placed by hand.
  for (int k = 0; k < 8; ++k) GUI::DrawArcWithShadow(painter, centre, r, -11 + 45 * k, 22, 2);
  if (handle.Owner().m_Data.bFindBestMatch) return;
  for (const QPointF direction : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
    // The outer end is a corner of the square around the circle, the inner end half way to the
    // centre: for radius 20 the tick runs from (20, 20) to (10, 10) off the centre and so crosses
    // the rim.
    const QPointF outer = QPointF(centre) + direction * viewRadius;
    const QPointF half = outer + (QPointF(centre) - outer) / 2.0;
    GUI::DrawLineWithShadow(painter, QLine(Helper::ToPoint(outer, true), Helper::ToPoint(half, true)), 2);
  }
}

void CStencilLabel::DrawNewStencilCursor(QPainter &painter) {
  if (m_pOwner == nullptr || !m_pOwner->NewStencilMode() || !m_bPointerInside || !InUnitSquare(m_PointerImagePos))
    return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  // The radius is a fraction of the shorter displayed side, so the preview circle grows with the
  // zoom like the stencil it will become.
  const double shorter = std::min(m_TargetRect.width(), m_TargetRect.height());
  const int r = static_cast<int>(m_pOwner->GetDefaultStencil().fRadiusRel * shorter);
  GUI::DrawCircleWithShadow(painter, m_LastPointerPixel, r, 2);
  painter.restore();
}
