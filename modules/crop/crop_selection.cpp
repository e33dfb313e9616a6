/*
 * Keeps a crop rectangle on the displayed image and turns pointer and keyboard movement into
 * changes of it. SetImageRect has to come first, since the mouse methods do nothing while
 * rectImage is empty, and LayoutHandles then places and enables the handles. A Move without a drag
 * sets the hover flags, Press grabs what is hovered, and further Moves go through MoveBy or
 * dragEdges until Release or Leave. GetRelativeCrop and SetRelativeCrop convert between pixels and
 * fractions of the image.
 */
#include "modules/crop/crop_selection.h"

#include <algorithm>
#include <cmath>

#include "model/crop_data.h"

namespace {

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

// An edge's permitted interval; its ends may come in either order.
struct Range {
  int a = 0;
  int b = 0;
  int lo() const { return std::min(a, b); }
  int hi() const { return std::max(a, b); }
  // std::clamp needs its lower bound first, hence the sorting: with a = 30 and b = 10, a value of
  // 40 becomes 30.
  int bound(int v) const { return std::clamp(v, lo(), hi()); }
  void clampInto(int first, int last) {
    a = std::clamp(a, first, last);
    b = std::clamp(b, first, last);
  }
};

}  // namespace

CCropSelection::CCropSelection(const SCropData *data, int unit) : m_data(data), m_unit(unit) {
  // The entries follow the order of EHandle, and LayoutHandles relies on the same order for its
  // positions. The bits are set only here; Reset leaves them alone.
  const int edges[eCOUNT] = {
      eCROP_EDGE_LEFT | eCROP_EDGE_TOP,    eCROP_EDGE_TOP | eCROP_EDGE_RIGHT, eCROP_EDGE_RIGHT | eCROP_EDGE_BOTTOM,
      eCROP_EDGE_LEFT | eCROP_EDGE_BOTTOM, eCROP_EDGE_TOP,                    eCROP_EDGE_BOTTOM,
      eCROP_EDGE_LEFT,                     eCROP_EDGE_RIGHT,                  eCROP_EDGE_MOVE};
  for (int i = 0; i < eCOUNT; ++i) handles[i].iEdges = edges[i];
  Reset();
}

void CCropSelection::Reset() {
  fMinAspect = fMaxAspect = 1.0f;
  iSpiralOrientation = -1;
  // The empty image rectangle is what lets the next SetImageRect take effect.
  rectImage.Set(0, 0, 0, 0);
  rectInitial.Set(0, 0, 0, 0);
  rectCrop.Set(0, 0, 0, 0);
  for (SCropHandle &h : handles) {
    h.bEnabled = h.bHover = h.bDragging = false;
    h.pntPos = h.pntGrabOffset = QPoint(0, 0);
  }
}

// Returns the largest centred rectangle of the locked ratio. For 400 x 300 and a ratio of 1, the
// width shrinks to 300 with 50 pixels free on either side; for a ratio of 2, the height shrinks to
// 200 with 50 pixels free above and below. A ratio of 0 or less means a free crop and returns r
// unchanged.
SBoundedRect CCropSelection::aspectFit(const SBoundedRect &r) const {
  const double a = m_data->aspect;
  const int W = std::max(0, r.Right() - r.Left());
  const int H = std::max(0, r.Bottom() - r.Top());
  if (a <= 0.0 || H <= 0) return r;
  double w = W, h = H;
  if (a <= static_cast<double>(W) / H) {
    w = H * a;
  } else {
    h = W / a;
  }
  const double mx = std::max(0.0, (W - w) / 2.0);
  const double my = std::max(0.0, (H - h) / 2.0);
  SBoundedRect fit = r;  // R's ranges
  fit.Set(roundHalfAway(r.Left() + mx), roundHalfAway(r.Top() + my), roundHalfAway(r.Left() + w + mx),
          roundHalfAway(r.Top() + h + my));
  return fit;
}

void CCropSelection::SetImageRect(const SBoundedRect &r) {
  // The view may pass its area repeatedly; only the first call after a Reset counts, otherwise the
  // user's crop would be overwritten.
  if (!rectImage.IsEmpty()) return;
  rectImage = r;
  rectImage.SetRight(r.Right() - 1);
  rectImage.SetBottom(r.Bottom() - 1);
  rectImage.LimitRangesToRect();
  rectInitial = rectCrop = aspectFit(rectImage);
  const float m = static_cast<float>(MinimumSize());
  const int h = r.Bottom() - r.Top();
  // With a unit of 2 the minimum size is 28, so a 400 x 300 area gives bounds of about 0.09 and
  // 14.3.
  fMinAspect = h != 0 ? m / static_cast<float>(h) : 1.0f;
  fMaxAspect = static_cast<float>(r.Right() - r.Left()) / m;
}

void CCropSelection::LayoutHandles() {
  if (rectImage.IsEmpty()) return;
  const int L = rectCrop.Left(), T = rectCrop.Top(), R = rectCrop.Right(), B = rectCrop.Bottom();
  const int cx = (L + R) / 2, cy = (T + B) / 2;
  const QPoint at[eCOUNT] = {{L, T}, {R, T}, {R, B}, {L, B}, {cx, T}, {cx, B}, {L, cy}, {R, cy}, {cx, cy}};
  const bool wide = R - L >= MinimumSize();
  const bool tall = B - T >= MinimumSize();
  // Corners are off while a ratio is locked, matching dragEdges, which then moves single edges
  // only.
  const bool free = m_data->aspect <= 0.0f;
  for (int i = 0; i < eCOUNT; ++i) {
    handles[i].pntPos = at[i];
    switch (i) {
      case eTOP_LEFT: case eTOP_RIGHT: case eBOTTOM_RIGHT: case eBOTTOM_LEFT:
        handles[i].bEnabled = free && wide && tall;
        break;
      case eLEFT: case eRIGHT: handles[i].bEnabled = wide; break;
      case eTOP: case eBOTTOM: handles[i].bEnabled = tall; break;
      default: handles[i].bEnabled = true; break;
    }
  }
}

bool CCropSelection::IsChanged() const {
  if (rectImage.IsEmpty()) return false;
  // With the image's own ratio the fitted start counts as unchanged, even if rounding makes it
  // differ from the image. With another preset the fit itself is already a change: a square on a
  // 400 x 300 image is a crop before anyone drags.
  const SBoundedRect &against = m_data->aspectRatio.eRatio == CAspectRatio::eIMAGE ? rectInitial : rectImage;
  return rectCrop.ToRect() != against.ToRect();
}

SUnitRectF CCropSelection::GetRelativeCrop() const {
  SUnitRectF f;
  f.Set(0.0f, 0.0f, 1.0f, 1.0f);
  if (!IsChanged() || rectImage.IsEmpty()) return f;
  const float W = static_cast<float>(rectImage.Right() - rectImage.Left());
  const float H = static_cast<float>(rectImage.Bottom() - rectImage.Top());
  auto part = [](int numerator, float whole) {
    // An image from 10 to 410 with the crop's left edge at 110 gives 100 / 400 = 0.25.
    return std::clamp(static_cast<float>(std::max(0, numerator)) / whole, 0.0f, 1.0f);
  };
  f.Set(part(rectCrop.Left() - rectImage.Left(), W), part(rectCrop.Top() - rectImage.Top(), H),
        part(rectCrop.Right() - rectImage.Left(), W), part(rectCrop.Bottom() - rectImage.Top(), H));
  return f;
}

// The handles stay where they were, so LayoutHandles has to follow.
void CCropSelection::SetRelativeCrop(const SBoundedRectF &f) {
  if (rectImage.IsEmpty()) return;
  const float W = static_cast<float>(std::max(0, rectImage.Right() - rectImage.Left()));
  const float H = static_cast<float>(std::max(0, rectImage.Bottom() - rectImage.Top()));
  rectCrop.Set(rectImage.Left() + roundHalfAway(W * f.topLeft.x.value),
               rectImage.Top() + roundHalfAway(H * f.topLeft.y.value),
               rectImage.Left() + roundHalfAway(W * f.bottomRight.x.value),
               rectImage.Top() + roundHalfAway(H * f.bottomRight.y.value));
}

// Each border correction recomputes the opposite edge from the old size. On an image from 0 to
// 399, a crop from 300 to 380 moved by 50 would reach 430, so it ends at 319 to 399.
void CCropSelection::MoveBy(const QPoint &offset) {
  const int dx = offset.x(), dy = offset.y();
  if (dx == 0 && dy == 0) return;
  const int cw = rectCrop.Right() - rectCrop.Left(), ch = rectCrop.Bottom() - rectCrop.Top();
  if (cw < 1 || ch < 1 || rectImage.Right() - rectImage.Left() < 1 || rectImage.Bottom() - rectImage.Top() < 1)
    return;
  int l = rectCrop.Left() + dx, r = rectCrop.Right() + dx;
  if (l < rectImage.Left()) {
    l = rectImage.Left();
    r = l + cw;
  }
  int t = rectCrop.Top() + dy, b = rectCrop.Bottom() + dy;
  if (t < rectImage.Top()) {
    t = rectImage.Top();
    b = t + ch;
  }
  if (r > rectImage.Right()) {
    r = rectImage.Right();
    l = r - cw;
  }
  if (b > rectImage.Bottom()) {
    b = rectImage.Bottom();
    t = b - ch;
  }
  rectCrop.Set(l, t, r, b);
}

void CCropSelection::updateHover(const QPoint &pos, Qt::MouseButtons held) {
  // Hover states are frozen while a button is held, so passing over a handle in mid-press does not
  // make it active.
  if (held != Qt::NoButton) return;
  const QRect crop = rectCrop.ToRect();
  // Compares squared distances, in 64 bits against overflow. With a unit of 4 the reach is 12: a
  // pointer 8 pixels off in both directions hits (128 <= 144), one 9 pixels off misses (162).
  const long long reach = 3LL * m_unit;
  for (SCropHandle &h : handles) {
    if (!h.bEnabled || h.bDragging) continue;
    if (h.iEdges & eCROP_EDGE_MOVE) {
      h.bHover = IsChanged() && crop.contains(pos);
    } else {
      const long long dx = pos.x() - h.pntPos.x(), dy = pos.y() - h.pntPos.y();
      h.bHover = dx * dx + dy * dy <= reach * reach;
    }
  }
}

void CCropSelection::Press(const QPoint &pos, Qt::MouseButton button) {
  if (rectImage.IsEmpty() || button != Qt::LeftButton) return;
  for (SCropHandle &h : handles) {
    if (!h.bEnabled || !h.bHover) continue;
    h.bDragging = true;
    // Remembering the offset keeps the handle from jumping to the pointer: grabbed at 103 while
    // standing at 100, it goes to 117 when the pointer reaches 120.
    h.pntGrabOffset = pos - h.pntPos;
  }
}

bool CCropSelection::IsDragging() const {
  return std::any_of(handles.begin(), handles.end(), [](const SCropHandle &h) { return h.bEnabled && h.bDragging; });
}

void CCropSelection::Move(const QPoint &pos, Qt::MouseButtons held) {
  if (rectImage.IsEmpty()) return;
  // Several handles can be grabbed at once, for instance an edge and the inside. The first in
  // handle order wins, so the inside, being last, yields to corners and edges.
  const auto dragged =
      std::find_if(handles.begin(), handles.end(), [](const SCropHandle &h) { return h.bEnabled && h.bDragging; });
  if (dragged == handles.end()) {
    updateHover(pos, held);
    return;
  }
  const QPoint grabbed = pos - dragged->pntGrabOffset;
  const QPoint p(std::clamp(grabbed.x(), rectImage.Left(), rectImage.Right()),
                 std::clamp(grabbed.y(), rectImage.Top(), rectImage.Bottom()));
  if (dragged->iEdges & eCROP_EDGE_MOVE) {
    MoveBy(p - dragged->pntPos);
  } else {
    dragEdges(*dragged, p);
  }
  // The handles follow the crop at once, so that the next move starts from
  // where this one ended.
  LayoutHandles();
}

// Works out the permitted interval of each edge, moves the dragged edges, derives the others from
// centre mode and ratio, and writes rectCrop only at the end.
void CCropSelection::dragEdges(const SCropHandle &handle, const QPoint &p) {
  const int L = rectCrop.Left(), T = rectCrop.Top(), R = rectCrop.Right(), B = rectCrop.Bottom();
  const int cx = (L + R) / 2, cy = (T + B) / 2;
  const int IL = rectImage.Left(), IT = rectImage.Top(), IR = rectImage.Right(), IB = rectImage.Bottom();
  const int M = MinimumSize();
  const double halfM = M / 2.0;
  const double a = m_data->aspect;
  const bool centre = m_data->centerCrop;

  // For left and top, a is the outer limit and b the inner one; for right and bottom it is the
  // reverse. The width and height limits below depend on this.
  Range left, right, top, bottom;
  if (!centre) {
    left = {IL, R - M};
    right = {L + M, IR};
    top = {IT, B - M};
    bottom = {T + M, IB};
  } else {
    // The outer limit mirrors the opposite image border about the crop's centre. With cx = 150 and
    // an image from 0 to 399, right may go to 300 at most, since left then stands at 0.
    left = {2 * cx - IR, roundHalfAway(cx - halfM)};
    right = {roundHalfAway(cx + halfM), 2 * cx - IL};
    top = {2 * cy - IB, roundHalfAway(cy - halfM)};
    bottom = {roundHalfAway(cy + halfM), 2 * cy - IT};
  }
  auto clampAll = [&] {
    left.clampInto(IL, IR);
    right.clampInto(IL, IR);
    top.clampInto(IT, IB);
    bottom.clampInto(IT, IB);
  };
  clampAll();
  if (centre && a > 0.0) {
    // The symmetric ranges made consistent with the ratio.
    const double minW = right.a - left.b, maxW = right.b - left.a;
    const double minH = bottom.a - top.b, maxH = bottom.b - top.a;
    // With a ratio of 2 and a minimum of 28 both ways, a width of 28 would mean a height of 14, so
    // the minimum width rises to 56. The tests below adjust the other limits in the same way.
    if (minW / a < minH) {
      right.a = roundHalfAway(cx + minH * a / 2.0);
      left.b = roundHalfAway(cx - minH * a / 2.0);
    }
    if (maxH < maxW / a) {
      right.b = roundHalfAway(cx + maxH * a / 2.0);
      left.a = roundHalfAway(cx - maxH * a / 2.0);
    }
    if (minH < minW / a) {
      bottom.a = roundHalfAway(cy + minW / a / 2.0);
      top.b = roundHalfAway(cy - minW / a / 2.0);
    }
    if (maxH > maxW / a) {
      bottom.b = roundHalfAway(cy + maxW / a / 2.0);
      top.a = roundHalfAway(cy - maxW / a / 2.0);
    }
    clampAll();
  }

  int l = L, t = T, r = R, b = B;
  const int edges = handle.iEdges;
  const bool locked = a > 0.0;
  if (locked && edges != eCROP_EDGE_LEFT && edges != eCROP_EDGE_TOP && edges != eCROP_EDGE_RIGHT &&
      edges != eCROP_EDGE_BOTTOM)
    return;  // a locked ratio moves single edges only
  if (edges & eCROP_EDGE_LEFT) {
    l = left.bound(p.x());
    // The opposite edge mirrors the dragged one: with cx = 150, left at 100 puts right at 200.
    if (centre) r = right.bound(2 * cx - l);
  }
  if (edges & eCROP_EDGE_TOP) {
    t = top.bound(p.y());
    if (centre) b = bottom.bound(2 * cy - t);
  }
  if (edges & eCROP_EDGE_RIGHT) {
    r = right.bound(p.x());
    if (centre) l = left.bound(2 * cx - r);
  }
  if (edges & eCROP_EDGE_BOTTOM) {
    b = bottom.bound(p.y());
    if (centre) t = top.bound(2 * cy - b);
  }
  if (locked) {
    if (edges & (eCROP_EDGE_LEFT | eCROP_EDGE_RIGHT)) {
      // The height grows evenly about cy, so the nearer border limits it. With a ratio of 2, a
      // width of 200 asks for a half height of 50; if only 30 is free, the height becomes 61 and
      // the dragged edge is pulled back to a distance of 122. The min and max keep the bounds
      // ordered when the room is smaller than halfM.
      const double room = std::min(IB - cy, cy - IT);
      const double half = std::clamp((r - l + 1) / (2.0 * a), std::min(halfM, room), std::max(halfM, room));
      t = roundHalfAway(cy - half);
      b = roundHalfAway(cy + half);
      if (!centre) {
        const int height = b - t + 1;
        if (edges & eCROP_EDGE_LEFT) {
          l = roundHalfAway(r - height * a);
        } else {
          r = roundHalfAway(l + height * a);
        }
      }
    } else {
      const double room = std::min(IR - cx, cx - IL);
      const double half =
          std::clamp(static_cast<double>(roundHalfAway(a * (b - t + 1) / 2.0)), std::min(halfM, room),
                     std::max(halfM, room));
      l = roundHalfAway(cx - half);
      r = roundHalfAway(cx + half);
      if (!centre) {
        const int width = r - l + 1;
        if (edges & eCROP_EDGE_TOP) {
          t = roundHalfAway(b - width / a);
        } else {
          b = roundHalfAway(t + width / a);
        }
      }
    }
  }
  // The ratio steps compute edges without consulting the intervals, so each edge is bounded once
  // more.
  rectCrop.SetLeft(left.bound(l));
  rectCrop.SetTop(top.bound(t));
  rectCrop.SetRight(right.bound(r));
  rectCrop.SetBottom(bottom.bound(b));
}

void CCropSelection::Release(const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held) {
  if (rectImage.IsEmpty()) return;
  if (button == Qt::LeftButton) {
    for (SCropHandle &h : handles) {
      if (!h.bEnabled) continue;
      h.bHover = h.bDragging = false;
      h.pntGrabOffset = QPoint(0, 0);
    }
  }
  // Runs after the flags are cleared, because updateHover skips handles still marked as dragging.
  // A handle under the pointer is thus hovered again at once, unless another button is held.
  updateHover(pos, held);
}

// Ends a drag without undoing it: the crop stays as last moved.
void CCropSelection::Leave() {
  if (rectImage.IsEmpty()) return;
  for (SCropHandle &h : handles) {
    if (!h.bEnabled) continue;
    h.bHover = h.bDragging = false;
    h.pntGrabOffset = QPoint(0, 0);
  }
}

bool CCropSelection::DoubleClick(const QPoint &pos) {
  // Tested before Reset, which empties the rectangles that the test reads.
  if (!IsChanged() || !rectCrop.ToRect().contains(pos)) return false;
  Reset();
  return true;
}

QPoint CCropSelection::KeyMoveOffset(int id) {
  if (id < 0 || id > 11) return QPoint(0, 0);
  // Id 6 has step 5 and 6 % 4 = 2, so it moves up by 5; y grows downwards.
  const int step = id < 4 ? 1 : (id < 8 ? 5 : 10);
  switch (id % 4) {
    case 0: return QPoint(-step, 0);
    case 1: return QPoint(step, 0);
    case 2: return QPoint(0, -step);
    default: return QPoint(0, step);
  }
}
