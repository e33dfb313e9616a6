// The geometry painter's model (see the header).
#include "modules/geometry/geometry_model.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/color_image_helpers.h"
#include "kit/file_input_helpers.h"
#include "kit/numeric_helpers.h"
#include "kit/painting_helpers.h"
#include "modules/geometry/geometry_sets.h"

namespace {
// Each entry is the sum of the sides a handle sits on, so 3 is left plus top and 12 is right plus
// bottom. The four corners come first, then left, top, right and bottom. The constructor copies
// entry i into handle i.
constexpr int kHandleEdges[CGeometry::kHandles] = {3, 6, 12, 9, 1, 2, 4, 8};
constexpr int kLeft = 1, kTop = 2, kRight = 4, kBottom = 8;

int Distance(QPoint a, QPoint b) {
  const double dx = a.x() - b.x(), dy = a.y() - b.y();
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// QRect's right and bottom are inclusive, so one pixel counts as valid, while a default QRect with
// right at -1 does not.
bool IsValidRect(const QRect &r) { return r.right() >= r.left() && r.bottom() >= r.top(); }
}  // namespace

void SGeometryData::ToSet(float values[8]) const {
  values[0] = type == ePOSITIVE ? 1.0f : (type == eNEGATIVE ? 2.0f : 0.0f);
  values[1] = halfWidth.value;
  values[2] = halfHeight.value;
  values[3] = sharpness.value;
  values[4] = exponent.value;
  values[5] = strength.value;
  values[6] = centreX.value;
  values[7] = centreY.value;
}

// ---- handles ----

void SGeometryHandle::Reset() {
  // The edge bits are left alone, because they say which handle this is and are set only once, in
  // the constructor of CGeometry.
  visible = hover = dragging = false;
  position = dragOffset = QPoint();
}

// The position is worked out separately along x and y, and the handle shows only if both axes
// leave room. Hiding it first means an early return leaves it hidden with its old position, so
// check visible before using position.
void SGeometryHandle::Place(const QRect &shape, const QRect &image, QPoint centre) {
  visible = false;
  if (!IsValidRect(shape) || !IsValidRect(image)) return;
  // Along one axis: the handle's place and whether the shape leaves room for it.
  const auto axis = [](int bits, int lowBit, int highBit, int low, int high, int imageLow, int imageHigh, int m,
                       int &at) {
    if (bits & lowBit) {
      at = low;
      // The centre must be at least 10 pixels from the edge, or 22 when that edge lies on the
      // image border. With the shape's left at 100 and the centre at 120, the distance of 20 is
      // enough inside the image but hides the handle if the image also starts at 100.
      return m - low >= (low == imageLow ? 22 : 10);
    }
    if (bits & highBit) {
      at = high;
      return high - m >= (high == imageHigh ? 22 : 10);
    }
    at = m;
    // A side handle has no bit for the other axis and sits level with the centre there. It needs
    // more than 42 pixels on the longer side of the centre, so a smaller shape drops its side
    // handles before its corners.
    return std::max(m - low, high - m) > 42;
  };
  int x = 0, y = 0;
  const bool roomX = axis(edges, kLeft, kRight, shape.left(), shape.right(), image.left(), image.right(), centre.x(), x);
  const bool roomY = axis(edges, kTop, kBottom, shape.top(), shape.bottom(), image.top(), image.bottom(), centre.y(), y);
  position = QPoint(x, y);
  visible = roomX && roomY;
}

// The radius is just under half the distance to the nearest visible handle in the same row or
// column, so that neighbouring grab circles stay apart. Side handles also count the distance to
// the centre marker. Positions must be up to date, so UpdateHandles has to have run first.
int SGeometryHandle::Radius(const CGeometry &owner) const {
  const QPoint centre = owner.CenterOnScreen();
  long long spacing = LLONG_MAX;
  if (edges == kLeft || edges == kRight) spacing = std::abs(position.x() - centre.x());
  if (edges == kTop || edges == kBottom) spacing = std::abs(position.y() - centre.y());
  for (const SGeometryHandle &other : owner.Handles()) {
    if (&other == this || !other.visible) continue;
    // Equal top and bottom bits mean the same row, where only x separates the two handles. The
    // next test does the same for columns and y.
    if ((other.edges & (kTop | kBottom)) == (edges & (kTop | kBottom)))
      spacing = std::min<long long>(spacing, std::abs(other.position.x() - position.x()));
    if ((other.edges & (kLeft | kRight)) == (edges & (kLeft | kRight)))
      spacing = std::min<long long>(spacing, std::abs(other.position.y() - position.y()));
  }
  const bool wide = owner.List().wide;
  const int lo = wide ? 12 : 10, hi = wide ? 36 : 30;
  // Only a corner can get here, when no other visible handle shares its row or column. Nothing
  // limits it, so it takes the largest radius.
  if (spacing == LLONG_MAX) return hi;
  // A spacing of 50 gives 24. A spacing of 16 gives 7, which the clamp lifts to 10, so at very
  // small spacings the circles may overlap.
  const long long radius = std::max<long long>(spacing, 0) / 2 - 1;
  return static_cast<int>(std::clamp<long long>(radius, lo, hi));
}

void SGeometryHandle::MouseMove(CGeometry &owner, QPoint pointer, Qt::MouseButtons buttons) {
  if (!visible || owner.List().imageRect.IsEmpty()) return;
  // The offset is zero unless the handle is being dragged, so for hovering this is the plain
  // pointer position.
  const QPoint q = pointer - dragOffset;
  if (dragging) {
    // The centre stays fixed while resizing, so the opposite side moves as well. An axis whose
    // edge is not held keeps its present half size in pixels.
    const QPoint centre = owner.CenterOnScreen();
    const QPoint half = owner.HalfSizeOnScreen();
    // The minimum also catches a pointer dragged across the centre. With the left edge held, the
    // centre at 200 and the pointer at 260, the difference is -60 and the half width becomes 11,
    // or 17 in wide mode.
    const int minimum = owner.List().wide ? 17 : 11;
    int hx = half.x(), hy = half.y();
    if (edges & kLeft) hx = std::max(centre.x() - q.x(), minimum);
    if (edges & kRight) hx = std::max(q.x() - centre.x(), minimum);
    if (edges & kTop) hy = std::max(centre.y() - q.y(), minimum);
    if (edges & kBottom) hy = std::max(q.y() - centre.y(), minimum);
    owner.SetHalfSizeOnScreen(hx, hy);
  } else if (buttons == Qt::NoButton) {
    // Hover changes only while no button is down. A press started elsewhere and dragged over a
    // handle therefore does not light it up.
    hover = owner.List().IsInsideArea(q) && Radius(owner) >= Distance(q, position);
  }
}

void SGeometryHandle::Paint(QPainter &painter, bool wide) const {
  if (!visible) return;
  // c is half the thickness and d half the length of the symbol. The values two pixels smaller cut
  // off its corners.
  const int c = wide ? 5 : 3, d = wide ? 15 : 9, e = c - 2, f = d - 2;
  QPoint points[11];
  unsigned count = 0;
  const auto add = [&](int x, int y) { points[count++] = position + QPoint(x, y); };
  if ((edges & (kLeft | kRight)) && (edges & (kTop | kBottom))) {
    // The outline is given for the top left corner, with arms running right and down. The signs
    // mirror it for the other corners, so the arms always follow the shape's own edges.
    const int sx = (edges & kLeft) ? 1 : -1, sy = (edges & kTop) ? 1 : -1;
    const int corner[11][2] = {{-e, -c}, {f, -c}, {d, -e}, {d, e}, {f, c}, {c, c},
                               {c, f},   {e, d},  {-e, d}, {-c, f}, {-c, -e}};
    for (const auto &p : corner) add(p[0] * sx, p[1] * sy);
  } else if (edges == kTop || edges == kBottom) {
    const int bar[8][2] = {{-d, -e}, {-f, -c}, {f, -c}, {d, -e}, {d, e}, {f, c}, {-f, c}, {-d, e}};
    for (const auto &p : bar) add(p[0], p[1]);
  } else {
    const int bar[8][2] = {{-c, -f}, {-e, -d}, {e, -d}, {c, -f}, {c, f}, {e, d}, {-e, d}, {-c, f}};
    for (const auto &p : bar) add(p[0], p[1]);
  }
  painter.setBrush(hover ? QColor(Qt::white) : QColor(160, 160, 160));
  painter.setPen(QPen(QColor(32, 32, 32), wide ? 2 : 1));
  GUI::DrawPolygon(painter, points, count);
}

// ---- one geometry ----

CGeometry::CGeometry(CGeometryList *list, int index) : m_iIndex(index), m_pList(list) {
  for (int i = 0; i < kHandles; ++i) m_Handles[static_cast<size_t>(i)].edges = kHandleEdges[i];
}

void CGeometry::ResetHandles() {
  for (SGeometryHandle &h : m_Handles) h.Reset();
}

void CGeometry::Clear() {
  m_iState = eIDLE;
  m_DragOffset = QPoint();
  ClearData();
  ResetHandles();
}

// Starting from Clear leaves the new geometry idle with its handles hidden, and the caller selects
// it. Half sizes of 0.25 around the centre at 0.5 make the shape cover the middle half of the
// image in each direction.
void CGeometry::Init(bool positive) {
  Clear();
  m_Data.type = positive ? SGeometryData::ePOSITIVE : SGeometryData::eNEGATIVE;
  m_Data.halfWidth.Set(0.25f);
  m_Data.halfHeight.Set(0.25f);
  m_Data.sharpness.Set(0.5f);
  m_Data.exponent.Set(0.5f);
  m_Data.strength.Set(1.0f);
  m_Data.centreX.Set(0.5f);
  m_Data.centreY.Set(0.5f);
}

// Only the data is taken over. The state becomes idle and the handles are reset, so a caller that
// wants the copy selected must set the state afterwards. The source must be another geometry,
// because Clear runs before the data is read.
void CGeometry::CopyFrom(const CGeometry &other) {
  Clear();
  m_Data = other.m_Data;
}

void CGeometry::ReadFrom(const IGeometrySets *sets) {
  Clear();
  if (sets == nullptr) return;
  // Values that readSet does not fill in stay 0, and a direction of 0 means a free slot.
  float v[8] = {};
  sets->readSet(static_cast<unsigned>(m_iIndex), v);
  // The stored direction is a float and is rounded before the comparison. Results other than 1 and
  // 2 make the slot free.
  const int direction = Helper::RoundToInt(v[0]);
  m_Data.type = direction == 1 ? SGeometryData::ePOSITIVE
                               : (direction == 2 ? SGeometryData::eNEGATIVE : SGeometryData::eNONE);
  // A free slot keeps what was stored for it.
  m_Data.halfWidth.Set(v[1]);
  m_Data.halfHeight.Set(v[2]);
  m_Data.sharpness.Set(v[3]);
  m_Data.exponent.Set(v[4]);
  m_Data.strength.Set(v[5]);
  m_Data.centreX.Set(v[6]);
  m_Data.centreY.Set(v[7]);
}

void CGeometry::WriteTo(IGeometrySets *sets) const {
  if (sets == nullptr) return;
  float v[8];
  m_Data.ToSet(v);
  sets->writeSet(static_cast<unsigned>(m_iIndex), v);
}

void CGeometry::WritePreviewSet(float *values, bool displayAll) const {
  if (values == nullptr) return;
  // values is the start of the whole record, not of this geometry's part: index 2 writes floats 16
  // to 23. With displayAll a free slot is written too, with direction 0.
  if (displayAll || (m_iState >= eHOVER && m_iState <= eRESIZING)) m_Data.ToSet(values + 8 * m_iIndex);
}

QColor CGeometry::TypeColor() const {
  if (m_Data.type == SGeometryData::ePOSITIVE) return QColor(128, 255, 128);
  if (m_Data.type == SGeometryData::eNEGATIVE) return QColor(255, 128, 128);
  return QColor(0, 0, 0);
}

QPoint CGeometry::CenterOnScreen() const {
  const SBoundedRect &r = m_pList->imageRect;
  if (r.IsEmpty()) return {};
  // The rectangle is inclusive, so the span is right minus left: 0 maps to the first pixel and 1
  // to the last. With the image from 10 to 210, a centre of 0.5 lands on 110. SetCenterOnScreen
  // divides by the same span, and both must change together.
  const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
  const int x = r.Left() + Helper::RoundToInt(static_cast<float>(w) * m_Data.centreX.value);
  const int y = r.Top() + Helper::RoundToInt(static_cast<float>(h) * m_Data.centreY.value);
  return {std::clamp(x, r.Left(), r.Right()), std::clamp(y, r.Top(), r.Bottom())};
}

QPoint CGeometry::HalfSizeOnScreen() const {
  const SBoundedRect &r = m_pList->imageRect;
  if (r.IsEmpty()) return {};
  const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
  // Half sizes are fractions of the full image span, not of half of it. On a span of 200 pixels,
  // 0.25 gives 50 pixels to each side of the centre, and 1.0 reaches across the whole image from
  // any centre.
  return {std::clamp(Helper::RoundToInt(static_cast<float>(w) * m_Data.halfWidth.value), 0, w),
          std::clamp(Helper::RoundToInt(static_cast<float>(h) * m_Data.halfHeight.value), 0, h)};
}

void CGeometry::SetCenterOnScreen(QPoint p) {
  const SBoundedRect &r = m_pList->imageRect;
  if (r.IsEmpty()) return;
  // The bounded value clamps to 0..1, so dragging beyond the image leaves the centre on its
  // border.
  m_Data.centreX.Set(static_cast<float>(p.x() - r.Left()) / static_cast<float>(r.Right() - r.Left()));
  m_Data.centreY.Set(static_cast<float>(p.y() - r.Top()) / static_cast<float>(r.Bottom() - r.Top()));
}

void CGeometry::SetHalfSizeOnScreen(int hx, int hy) {
  const SBoundedRect &r = m_pList->imageRect;
  if (r.IsEmpty()) return;
  m_Data.halfWidth.Set(std::max(0.0f, static_cast<float>(hx) / static_cast<float>(r.Right() - r.Left())));
  m_Data.halfHeight.Set(std::max(0.0f, static_cast<float>(hy) / static_cast<float>(r.Bottom() - r.Top())));
}

// The rectangle is clipped to the image, while the stored half sizes are not, so a shape moved to
// the border gets its full size back when it returns. Without an image the result is a single
// pixel at the origin, which counts as a valid rectangle, so callers have to check imageRect
// themselves.
QRect CGeometry::RectOnScreen() const {
  const SBoundedRect &r = m_pList->imageRect;
  if (r.IsEmpty()) return QRect(QPoint(0, 0), QPoint(0, 0));
  const QPoint c = CenterOnScreen(), h = HalfSizeOnScreen();
  return QRect(QPoint(std::clamp(c.x() - h.x(), r.Left(), r.Right()), std::clamp(c.y() - h.y(), r.Top(), r.Bottom())),
               QPoint(std::clamp(c.x() + h.x(), r.Left(), r.Right()), std::clamp(c.y() + h.y(), r.Top(), r.Bottom())));
}

// Handle positions are stored, not computed on demand, so this must run after each change of the
// data or of the layout. Without an image an invalid rectangle is passed on, which hides every
// handle.
void CGeometry::UpdateHandles() {
  const QRect shape = RectOnScreen();
  const QRect image = m_pList->imageRect.IsEmpty() ? QRect() : m_pList->imageRect.ToRect();
  const QPoint centre = CenterOnScreen();
  for (SGeometryHandle &h : m_Handles) h.Place(shape, image, centre);
}

bool CGeometry::HitCenter(QPoint p) const {
  // Only idle and hovered geometries react to their centre marker. A selected one is grabbed by
  // its rectangle or its handles instead.
  return m_pList->IsInsideArea(p) && m_iState <= eHOVER &&
         Distance(p, CenterOnScreen()) <= (m_pList->wide ? 36 : 30);
}

bool CGeometry::HitRect(QPoint p) const {
  const QRect r = RectOnScreen();
  if (!m_pList->imageRect.IsEmpty() && IsValidRect(r) && r.contains(p)) return true;
  // A handle's grab circle reaches beyond the shape, so a hovered handle counts as a hit even when
  // the pointer is outside the rectangle.
  return std::any_of(m_Handles.begin(), m_Handles.end(),
                     [](const SGeometryHandle &h) { return h.visible && h.hover; });
}

void CGeometry::MousePress(QPoint p, Qt::MouseButton button, bool forced) {
  if (!IsUsed() || !GUI::IsLeftButton(button)) return;
  if (m_iState == eHOVER) {
    // One press selects and grabs.
    m_pList->SetAllIdle();
    m_iState = eSELECTED;
    emit SigSelectionChanged();
    // The press is forced because the centre's hit radius can be larger than a small shape, and
    // the point may lie outside the rectangle. The state is now selected, so this goes only one
    // level deep.
    MousePress(p, button, true);
    return;
  }
  if (m_iState != eSELECTED) return;
  // A press beside the selected shape and its handles only deselects it, and nothing is sent.
  if (!HitRect(p) && !forced) {
    m_iState = eIDLE;
    return;
  }
  bool grabbed = false;
  for (SGeometryHandle &h : m_Handles) {
    if (h.visible && h.hover) {
      h.dragging = true;
      // Keeping the distance to the grab point stops the handle from jumping to the pointer. A
      // handle at (100, 50) pressed at (104, 52) stores (4, 2), and moving the pointer to x 124
      // puts it at 120.
      h.dragOffset = p - h.position;
      grabbed = true;
    }
  }
  if (grabbed) {
    m_iState = eRESIZING;
  } else {
    m_iState = eMOVING;
    m_DragOffset = p - CenterOnScreen();
  }
}

void CGeometry::MouseMove(QPoint p, Qt::MouseButtons buttons) {
  if (!IsUsed()) return;
  if (m_iState <= eHOVER) {
    if (buttons == Qt::NoButton) m_iState = HitCenter(p) ? eHOVER : eIDLE;
  } else if (m_iState == eMOVING) {
    SetCenterOnScreen(p - m_DragOffset);
  } else {
    // This serves two states: while selected the handles update their hover, and while resizing
    // the held ones change the shape.
    for (SGeometryHandle &h : m_Handles) h.MouseMove(*this, p, buttons);
  }
}

void CGeometry::MouseRelease(QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
  if (!IsUsed()) return;
  bool ended = false;
  if (GUI::IsLeftButton(button)) {
    // Flags and offsets are cleared before MouseMove runs below, otherwise the release would count
    // as one more step of the drag.
    for (SGeometryHandle &h : m_Handles) {
      if (!h.visible) continue;
      h.hover = h.dragging = false;
      h.dragOffset = QPoint();
    }
    if (m_iState == eMOVING || m_iState == eRESIZING) {
      m_iState = eSELECTED;
      m_DragOffset = QPoint();
      ended = true;
    }
  }
  // With the drag ended, this works out the hover again for the release point, so a handle still
  // under the pointer lights up without a further move.
  MouseMove(p, buttons);
  // Sent last, when state and data are final, because the receiver writes the sets and redraws at
  // once. A press and release without any movement sends it too.
  if (ended) emit SigUpdateGeometry();
}

// ---- painting ----

void CGeometry::PaintEdge(QPainter &painter, QPoint a, QPoint b, int penWidth) const {
  const int length = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
  QPen pen(Qt::white, penWidth);
  // Dash and gap grow with the edge, so the number of dashes stays about the same: 640 pixels give
  // 10 and 20. Qt measures these in pen widths, so a pen of 2 doubles them on screen.
  pen.setDashPattern({std::max(1.0, length / 64.0), std::max(1.0, length / 32.0)});
  painter.setPen(pen);
  painter.drawLine(a, b);
}

void CGeometry::PaintFrame(QPainter &painter) const {
  if (m_iState < eHOVER || m_pList->imageRect.IsEmpty()) return;
  const QRect r = RectOnScreen();
  if (!IsValidRect(r)) return;
  // White in difference mode inverts what lies beneath, which keeps the line visible on bright and
  // dark images alike. The mode stays set on the painter after the return.
  if (m_iState >= eSELECTED) painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.setBrush(Qt::NoBrush);
  const int pen = m_pList->wide ? 2 : 1;
  // Top and bottom with the dash of the top edge, then left and right.
  PaintEdge(painter, r.topLeft(), r.topRight(), pen);
  PaintEdge(painter, r.bottomLeft(), QPoint(r.right(), r.bottom()), pen);
  PaintEdge(painter, r.topLeft(), r.bottomLeft(), pen);
  PaintEdge(painter, r.topRight(), QPoint(r.right(), r.bottom()), pen);
}

void CGeometry::PaintCross(QPainter &painter) const {
  if (m_iState < eHOVER || m_pList->imageRect.IsEmpty()) return;
  const QRect r = RectOnScreen();
  const QPoint c = CenterOnScreen();
  if (m_iState >= eSELECTED) painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, m_pList->wide ? 2 : 1, Qt::DotLine));
  // Each line starts at the centre, so the dots are laid out the same way in all four directions.
  // The ends lie on the clipped rectangle and so may differ in length.
  painter.drawLine(c, QPoint(r.left(), c.y()));
  painter.drawLine(c, QPoint(r.right(), c.y()));
  painter.drawLine(c, QPoint(c.x(), r.top()));
  painter.drawLine(c, QPoint(c.x(), r.bottom()));
}

QColor CGeometry::IdleFillColor(const QColor &typeColor, float phase) {
  return Helper::InterpolateColorTriangle(QColor(64, 64, 64), typeColor, Helper::NormalizedPhase(phase, 2000.0f, 0.0f));
}

QColor CGeometry::IdleRingColor(float phase) {
  // The ring uses the same 2000 ms cycle as the fill but with a shift of 0.5, so the two do not
  // pulse in step.
  return Helper::InterpolateColorTriangle(QColor(0, 0, 0), QColor(128, 128, 128),
                                          Helper::NormalizedPhase(phase, 2000.0f, 0.5f));
}

void CGeometry::PaintCenter(QPainter &painter, float phase) const {
  const bool wide = m_pList->wide;
  QColor fill = TypeColor(), ring(0, 0, 0);
  // Only idle markers pulse. From hovering on, the marker shows its plain type colour with a black
  // ring.
  if (m_iState == eIDLE) {
    fill = IdleFillColor(TypeColor(), phase);
    ring = IdleRingColor(phase);
  }
  const QPoint c = CenterOnScreen();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ring);
  // The discs are painted from large to small, each covering the middle of the one before, which
  // leaves a ring, the fill and a lighter core.
  GUI::DrawCircle(painter, c, wide ? 9 : 6);
  painter.setBrush(fill);
  GUI::DrawCircle(painter, c, wide ? 8 : 5);
  painter.setBrush(fill.lighter(120));
  GUI::DrawCircle(painter, c, wide ? 6 : 3);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The opacity is not set back here, so whatever is painted next with the same painter is also at
  // 0.4 unless the caller restores it.
  painter.setOpacity(0.4);
  painter.setPen(QPen(Qt::black, wide ? 2 : 1));
  const int arm = wide ? 6 : 3;
  painter.drawLine(c - QPoint(arm, 0), c + QPoint(arm, 0));
  // An additive shape gets a plus, and other types keep only the horizontal stroke as a minus.
  if (m_Data.type == SGeometryData::ePOSITIVE) painter.drawLine(c - QPoint(0, arm), c + QPoint(0, arm));
}

// ---- the list ----

CGeometryList::CGeometryList() {
  // A geometry keeps its index for life. When the list is reordered, the data moves between the
  // slots, so pointers and signal connections to a slot stay valid.
  for (int i = 0; i < kCount; ++i) m_Geometries[static_cast<size_t>(i)] = std::make_unique<CGeometry>(this, i);
}

CGeometryList::~CGeometryList() = default;

void CGeometryList::Reset() {
  for (auto &g : m_Geometries) g->Clear();
}

void CGeometryList::SetAllIdle() {
  // No signal is sent, so callers that change the selection must report it themselves.
  for (auto &g : m_Geometries) g->SetState(CGeometry::eIDLE);
}

int CGeometryList::Count() const {
  return static_cast<int>(std::count_if(m_Geometries.begin(), m_Geometries.end(), [](const auto &g) { return g->IsUsed(); }));
}

int CGeometryList::FirstFree() const {
  for (int i = 0; i < kCount; ++i)
    if (!At(i).IsUsed()) return i;
  return -1;
}

int CGeometryList::HighestUsed() const {
  for (int i = kCount - 1; i >= 0; --i)
    if (At(i).IsUsed()) return i;
  return -1;
}

// Moving and resizing count as selected too. Returning the first match is enough as long as all
// geometries are set idle before another one is selected.
int CGeometryList::Selected() const {
  for (int i = 0; i < kCount; ++i)
    if (At(i).IsSelected()) return i;
  return -1;
}

SGeometryData CGeometryList::SelectedData() const {
  const int s = Selected();
  return s < 0 ? SGeometryData() : At(s).Data();
}

void CGeometryList::SetSelectedData(const SGeometryData &data) {
  const int s = Selected();
  // The whole record is replaced, including type, size and centre. Callers that change a few
  // values should start from SelectedData.
  if (s >= 0) At(s).Data() = data;
}

void CGeometryList::AddGeometry(bool positive) {
  const int f = FirstFree();
  if (f < 0) return;
  SetAllIdle();
  At(f).Init(positive);
  At(f).SetState(CGeometry::eSELECTED);
  // The list itself has no signals, so it sends the one of the geometry concerned.
  emit At(f).SigSelectionChanged();
}

void CGeometryList::SelectGeometry(int index) {
  // An invalid index or a free slot leaves the present selection as it is.
  if (index < 0 || index >= kCount || !At(index).IsUsed()) return;
  SetAllIdle();
  At(index).SetState(CGeometry::eSELECTED);
  emit At(index).SigSelectionChanged();
}

void CGeometryList::SelectOther(bool next) {
  const int last = HighestUsed();
  if (last < 0) return;
  const int s = Selected();
  // With nothing selected s is -1, so next gives 0 and previous gives -2, which wraps to the last
  // used slot. With slots 0 to 3 in use and 3 selected, next gives 4 and wraps to 0.
  const int target = next ? s + 1 : s - 1;
  if (target >= 0 && target <= last)
    SelectGeometry(target);
  else
    SelectGeometry(next ? 0 : last);
}

void CGeometryList::DuplicateSelected() {
  // Both indices are taken before SetAllIdle, after which Selected would return -1.
  const int s = Selected(), f = FirstFree();
  if (s < 0 || f < 0) return;
  SetAllIdle();
  At(f).CopyFrom(At(s));
  At(f).Data().centreX.Set(0.5f);
  At(f).Data().centreY.Set(0.5f);
  At(f).SetState(CGeometry::eSELECTED);
  emit At(f).SigSelectionChanged();
}

void CGeometryList::DeleteSelected() {
  const int s = Selected();
  if (s < 0) return;
  SetAllIdle();
  // Later slots move down by one so that no gap opens. With 0, 1 and 2 in use and 1 deleted, the
  // data of 2 moves to 1, slot 2 becomes free and slot 1 is selected. The copies come out idle, so
  // the selection is set only after the loop.
  for (int k = s; k < kCount - 1; ++k) At(k).CopyFrom(At(k + 1));
  At(kCount - 1).Clear();
  const int last = HighestUsed();
  // When the last geometry is gone, nothing is selected and no signal is sent.
  if (last >= 0) {
    At(last).SetState(CGeometry::eSELECTED);
    emit At(last).SigSelectionChanged();
  }
}

void CGeometryList::InvertGeometry(int index) {
  // An index of -1 is accepted and ignored, so callers can pass the result of Selected directly.
  if (index < 0 || index >= kCount) return;
  int &type = At(index).Data().type;
  if (type == SGeometryData::ePOSITIVE)
    type = SGeometryData::eNEGATIVE;
  else if (type == SGeometryData::eNEGATIVE)
    type = SGeometryData::ePOSITIVE;
}

void CGeometryList::ReadFrom(const IGeometrySets *sets) {
  for (auto &g : m_Geometries) g->ReadFrom(sets);
}

void CGeometryList::WriteTo(IGeometrySets *sets) const {
  if (sets == nullptr) return;
  sets->restoreDefaults();
  for (const auto &g : m_Geometries) g->WriteTo(sets);
  // The change is reported once, after all sets are written, so that a listener does not see a
  // half-filled list.
  sets->reportChange();
}

void CGeometryList::FillPreview(float values[kPreviewFloats], bool displayAll) const {
  // Zeroing comes first because hidden geometries write nothing. Their direction then reads 0 and
  // not a value left from an earlier call.
  std::fill(values, values + kPreviewFloats, 0.0f);
  for (const auto &g : m_Geometries) g->WritePreviewSet(values, displayAll);
}

bool CGeometryList::IsInsideArea(QPoint p) const {
  return !areaRect.IsEmpty() && areaRect.ToRect().contains(p);
}
