/*
 * Paints the crop frame, centre marks, help lines and handles, and computes the shapes for them.
 * DrawCropSelection runs the steps in order; handle outlines and spiral come from functions that
 * return plain points, lines and rectangles and take no painter. The spiral's orientation is kept
 * in the selection between paints, so drawing changes that object.
 */
#include "modules/crop/crop_view_drawing.h"

#include <QtCore/QLineF>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>
#include <cmath>

#include "engine/core/settings.h"
#include "kit/painting_helpers.h"
#include "model/crop_data.h"
#include "modules/crop/crop_selection.h"

namespace {

const QColor kShadow = QColor::fromRgb(0x2E2E2E);

int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

void drawHandles(QPainter &painter, const CCropSelection &selection) {
  if (selection.IsDragging()) return;
  for (const SCropHandle &handle : selection.handles) {
    if (!handle.bEnabled) continue;
    const QVector<QPoint> outline = CropHandlePolygon(handle, selection.Unit());
    if (outline.isEmpty()) continue;
    painter.setPen(QPen(handle.bHover ? QColor(64, 64, 64, 255) : QColor(32, 32, 32, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(handle.bHover ? QColor(255, 255, 255, 255) : QColor(160, 160, 160, 255), Qt::SolidPattern));
    GUI::DrawPolygon(painter, outline.constData(), static_cast<unsigned>(outline.size()));
  }
}

void drawCentreMarks(QPainter &painter, const QRect &crop, const SCropData &data, int pen) {
  const int L = crop.left(), T = crop.top(), R = crop.right(), B = crop.bottom();
  const QPoint centre(roundHalfAway((L + R) * 0.5), roundHalfAway((T + B) * 0.5));
  const int S = std::max(0, std::min(R - L, B - T));
  // With help lines on, the circle needs a shorter side of 120 or more; without them it shows at
  // any size.
  if (data.centerMarking && (data.helperType == 0 || S >= 120)) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The dark ring is 5 wide and the white one over it 3, which leaves a dark rim of 1 on either
    // side.
    painter.setPen(QPen(kShadow, 5, Qt::SolidLine));
    GUI::DrawCircle(painter, centre, 6);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine));
    GUI::DrawCircle(painter, centre, 6);
    painter.restore();
  }
  if (data.centerCrop && S >= 120) {
    QLineF lines[4];
    const QPoint corners[4] = {{L, T}, {R, T}, {L, B}, {R, B}};
    for (int i = 0; i < 4; ++i) {
      // setLength moves the end point and keeps the start, so the line is shortened at the centre,
      // turned round and shortened at the corner. A 300 x 400 crop has 250 from corner to centre
      // and keeps 214. The 120 minimum above leaves about 85, enough for the 36 taken off.
      QLineF towards(corners[i], centre);
      towards.setLength(towards.length() - 18.0);  // off the centre mark
      QLineF back(towards.p2(), towards.p1());
      back.setLength(back.length() - 18.0);        // off the corner handle
      lines[i] = back;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.5);
    painter.setPen(QPen(kShadow, 3, Qt::SolidLine));
    painter.drawLines(lines, 4);
    painter.setPen(QPen(Qt::white, pen, Qt::SolidLine));
    painter.drawLines(lines, 4);
    painter.restore();
  }
}

void drawRatioLines(QPainter &painter, const QRect &crop, float ratio, int pen) {
  if (!(ratio > 0.0f)) return;
  // The second line mirrors the first: a ratio of 1/3 on a width of 300 gives 100 and 200. The
  // clamp holds both about a tenth of the side or more away from the edges.
  const double b = std::clamp(static_cast<double>(ratio), 0.1, 0.9);
  const double c = std::clamp(1.0 - ratio, 0.1, 0.9);
  const int L = crop.left(), T = crop.top(), R = crop.right(), B = crop.bottom();
  const int W = std::max(0, R - L), H = std::max(0, B - T);
  const int x1 = L + roundHalfAway(W * b), x2 = L + roundHalfAway(W * c);
  const int y1 = T + roundHalfAway(H * b), y2 = T + roundHalfAway(H * c);
  painter.setPen(QPen(Qt::lightGray, pen, Qt::DashLine));
  GUI::DrawLineWithShadow(painter, QLine(x1, T, x1, B), pen);
  GUI::DrawLineWithShadow(painter, QLine(x2, T, x2, B), pen);
  GUI::DrawLineWithShadow(painter, QLine(L, y1, R, y1), pen);
  GUI::DrawLineWithShadow(painter, QLine(L, y2, R, y2), pen);
}

// Splits q at the fraction t of its width (height): both parts share the split line.
void split(const QRect &q, bool across, double t, QRect *first, QRect *second) {
  if (across) {
    // A span of 0 to 1000 split at 0.382 gives 382, the last column of the first part and the
    // first of the second.
    const int s = std::clamp(q.left() + roundHalfAway(std::max(0, q.right() - q.left()) * t), q.left(), q.right());
    *first = QRect(QPoint(q.left(), q.top()), QPoint(s, q.bottom()));
    *second = QRect(QPoint(s, q.top()), QPoint(q.right(), q.bottom()));
  } else {
    const int s = std::clamp(q.top() + roundHalfAway(std::max(0, q.bottom() - q.top()) * t), q.top(), q.bottom());
    *first = QRect(QPoint(q.left(), q.top()), QPoint(q.right(), s));
    *second = QRect(QPoint(q.left(), s), QPoint(q.right(), q.bottom()));
  }
}

// Adds a cell's edges, each coordinate once for the whole spiral, since neighbouring cells share
// edges. An edge on a known coordinate is dropped even when it covers another stretch; in the
// first step that can affect outer edges, which lie on the frame DrawCropSelection draws.
void addCellLines(const QRect &q, SCropSpiral *out, QVector<int> *xs, QVector<int> *ys) {
  const int l = q.left(), t = q.top(), r = q.right(), b = q.bottom();
  auto fresh = [](QVector<int> *seen, int v) {
    if (seen->contains(v)) return false;
    seen->append(v);
    return true;
  };
  if (fresh(ys, t)) out->lines.append(QLine(l, t, r, t));
  if (fresh(xs, r)) out->lines.append(QLine(r, t, r, b));
  if (fresh(ys, b)) out->lines.append(QLine(l, b, r, b));
  if (fresh(xs, l)) out->lines.append(QLine(l, t, l, b));
}

}  // namespace

int CropPenWidth(int screenWidth) { return screenWidth >= 3840 ? 2 : 1; }

QVector<QPoint> CropHandlePolygon(const SCropHandle &handle, int u) {
  QVector<QPoint> points;
  const QPoint at = handle.pntPos;
  switch (handle.iEdges) {
    case eCROP_EDGE_LEFT | eCROP_EDGE_TOP:
    case eCROP_EDGE_TOP | eCROP_EDGE_RIGHT:
    case eCROP_EDGE_RIGHT | eCROP_EDGE_BOTTOM:
    case eCROP_EDGE_LEFT | eCROP_EDGE_BOTTOM: {
      // An L whose arms point into the crop.
      const int sx = (handle.iEdges & eCROP_EDGE_LEFT) ? 1 : -1;
      const int sy = (handle.iEdges & eCROP_EDGE_TOP) ? 1 : -1;
      // Given for the top left corner, with arms 2 * u thick that reach 3 * u inwards and ends
      // bevelled by 2; sx and sy mirror it for the others. At the bottom right (3 * u, u - 2)
      // becomes (-3 * u, 2 - u).
      const QPoint corner[] = {{2 - u, -u},         {3 * u - 2, -u},     {3 * u, 2 - u},     {3 * u, u - 2},
                               {3 * u - 2, u},      {u, u},              {u, 3 * u - 2},     {u - 2, 3 * u},
                               {2 - u, 3 * u},      {-u, 3 * u - 2},     {-u, 2 - u}};
      for (const QPoint &p : corner) points.append(at + QPoint(sx * p.x(), sy * p.y()));
      break;
    }
    case eCROP_EDGE_TOP:
    case eCROP_EDGE_BOTTOM: {
      const QPoint bar[] = {{-3 * u, 2 - u}, {2 - 3 * u, -u}, {3 * u - 2, -u}, {3 * u, 2 - u},
                            {3 * u, u - 2},  {3 * u - 2, u},  {2 - 3 * u, u},  {-3 * u, u - 2}};
      for (const QPoint &p : bar) points.append(at + p);
      break;
    }
    case eCROP_EDGE_LEFT:
    case eCROP_EDGE_RIGHT: {
      const QPoint bar[] = {{-u, 2 - 3 * u}, {2 - u, -3 * u}, {u - 2, -3 * u}, {u, 2 - 3 * u},
                            {u, 3 * u - 2},  {u - 2, 3 * u},  {2 - u, 3 * u},  {-u, 3 * u - 2}};
      for (const QPoint &p : bar) points.append(at + p);
      break;
    }
    default:
      break;
  }
  return points;
}

// Holds the old orientation near a square crop, so the spiral does not flip back and forth while a
// drag hovers around 1:1. At q = 0.98 both 0 and 1 stay as they are; 0 gives way below 0.95 and 1
// above 1.05. Other orientations are settled at 1.0.
int NextSpiralOrientation(int orientation, double q) {
  switch (orientation) {
    case 0: return q >= 0.95 ? 0 : 1;
    case 1: return q > 1.05 ? 0 : 1;
    default: return q >= 1.0 ? 0 : 1;
  }
}

SCropSpiral CropSpiral(const QRect &crop, int orientation, const SCropData &data) {
  SCropSpiral out;
  QVector<int> xs, ys;
  const double ratio = data.helperRatio;
  const double e = std::clamp(ratio, 0.1, 0.9), f = std::clamp(1.0 - ratio, 0.1, 0.9);
  const bool fx = data.helperFlipX, fy = data.helperFlipY;
  QRect q = crop;
  // The double remainder covers negative values too: -1 becomes 3.
  int type = ((orientation % 4) + 4) % 4;
  for (int depth = 0;; ++depth) {
    // Ends on an empty cell, a ratio that is not positive or after 32 steps; usually the 5 pixel
    // limit below comes first.
    if (q.right() < q.left() || q.bottom() < q.top() || !(ratio > 0.0) || depth >= 32) break;
    if (std::min(q.width(), q.height()) < 5) break;
    QRect first, second, a, b;
    // a is the cell that gets the arc and takes the fraction f, b the rest that is split next.
    // With a ratio of 0.382, a span of 0 to 1000 splits at 618 and a is the left part; mirrored it
    // splits at 382 and a is the right part, again 618 wide.
    switch (type) {
      case 0:  // across, the left part first
        split(q, true, fx ? e : f, &first, &second);
        a = fx ? second : first;
        b = fx ? first : second;
        break;
      case 1:  // down, the top part first
        split(q, false, fy ? e : f, &first, &second);
        a = fy ? second : first;
        b = fy ? first : second;
        break;
      case 2:  // across, the right part first
        split(q, true, fx ? f : e, &first, &second);
        a = fx ? first : second;
        b = fx ? second : first;
        break;
      default:  // down, the bottom part first
        split(q, false, fy ? f : e, &first, &second);
        a = fy ? first : second;
        b = fy ? second : first;
        break;
    }
    // Mirroring moves the arc to another quadrant: both flips shift it by two, a single flip by
    // one, forwards or back depending on whether the cell was split across or down.
    int g = 0;
    if (fx && fy) {
      g = 2;
    } else if (fx) {
      g = (type == 0 || type == 2) ? 1 : -1;
    } else if (fy) {
      g = (type == 0 || type == 2) ? -1 : 1;
    }
    if (a.right() < a.left() || a.bottom() < a.top()) break;
    addCellLines(b, &out, &xs, &ys);
    addCellLines(a, &out, &xs, &ys);
    const int k = (((type + g) % 4) + 4) % 4;
    const int W = a.width(), H = a.height();
    // The arc is a quarter of an ellipse about twice as wide and high as a, so a is one quadrant
    // of its box. k = 0 makes a the top left quadrant, with the arc starting at 90 degrees; k = 2
    // makes it the bottom right, starting at 270.
    static const int kDx[] = {0, -1, -1, 0}, kDy[] = {0, 0, -1, -1}, kStart[] = {90, 0, 270, 180};
    out.arcs.append(QRect(a.left() + kDx[k] * W, a.top() + kDy[k] * H, 2 * W - 1, 2 * H - 1));
    out.arcStarts.append(kStart[k]);
    type = (type + 1) % 4;
    q = b;
  }
  return out;
}

void DrawCropSelection(QPainter &painter, CCropSelection &selection, const SCropData &data, int screenWidth) {
  if (selection.rectImage.IsEmpty()) return;
  painter.save();
  const int pen = CropPenWidth(screenWidth);
  const QRect crop = selection.rectCrop.ToRect();
  const int L = crop.left(), T = crop.top(), R = crop.right(), B = crop.bottom();
  painter.setPen(QPen(QColor::fromRgb(MP_UI_GetStyleGreyShade(1) & 0xFFFFFFu), pen, Qt::DashDotLine));
  const QLine frame[] = {{L, T, R, T}, {L, T, L, B}, {R, B, R, T}, {R, B, L, B}};
  painter.drawLines(frame, 4);

  if (data.centerMarking || data.centerCrop) drawCentreMarks(painter, crop, data, pen);
  if (data.helperType == 1) {
    drawRatioLines(painter, crop, data.helperRatio, pen);
  } else if (data.helperType == 2 && R > L && B > T) {
    // The branch condition keeps B - T above zero for this division. The result is stored because
    // the next paint starts from it.
    selection.iSpiralOrientation =
        NextSpiralOrientation(selection.iSpiralOrientation, static_cast<double>(R - L) / (B - T));
    const SCropSpiral spiral = CropSpiral(crop, selection.iSpiralOrientation, data);
    painter.setPen(QPen(Qt::gray, pen, Qt::DotLine));
    for (const QLine &line : spiral.lines) painter.drawLine(line);
    painter.setPen(QPen(Qt::lightGray, pen, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < spiral.arcs.size(); ++i) GUI::DrawRectArcWithShadow(painter, spiral.arcs[i], spiral.arcStarts[i], 90, pen);
  }
  // Last, so the handles lie over the frame and the help lines.
  drawHandles(painter, selection);
  painter.restore();
}
