/*
 * Renders two equally sized 16-bit pictures into one label, cut by a movable line, and turns mouse
 * input into movement of that line. Render picks the pair from the current viewer host;
 * RenderImages fits it into the label, hands the line to the engine as fractions of the frame and
 * stores the result as the pixmap. The mouse handlers only change m_Split and emit SigUpdate, so
 * the receiver has to call Render again for the cut in the picture to follow the line. paintEvent
 * draws the line from m_Split over the last pixmap. Until a first rendering succeeds, mouse events
 * just pass to QLabel.
 */
#include "gui/panels/compare_view.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/display/letterbox_views.h"
#include "gui/panels/luminance_label.h"
#include "gui/panels/viewer_dock_host.h"
#include "model/hosts/panel_hosts.h"

namespace {

int RoundAway(double v) { return static_cast<int>(std::lround(v)); }

QColor GreyShade(int type) { return QColor::fromRgb(MP_UI_GetStyleGreyShade(type) & 0xFFFFFFu); }

}  // namespace

// ---- SCompareSplit ----

QLineF SCompareSplit::Axis() const {
  // The direction of each axis matters, not just its place: Line() turns it to (dy, -dx) to get
  // the direction of travel. Top to bottom gives a vertical line that moves right as the position
  // grows; left to right gives a horizontal one that moves up. Swapping the ends would reverse the
  // meaning of the position.
  if (!HasFrame()) return QLineF();
  const double L = frame.Left(), T = frame.Top(), R = frame.Right(), B = frame.Bottom();
  const double W = R - L, H = B - T;
  switch (orientation) {
    case eVertical:
      return QLineF(L + W * 0.5, T, L + W * 0.5, B);
    case eHorizontal:
      return QLineF(L, T + H * 0.5, R, T + H * 0.5);
    case eDiagonal1:
      return QLineF(R, T, L, B);
    case eDiagonal2:
      return QLineF(L, T, R, B);
    default:
      return QLineF();
  }
}

double SCompareSplit::Span() const {
  if (!HasFrame()) return 0.0;
  const double W = frame.Right() - frame.Left(), H = frame.Bottom() - frame.Top();
  switch (orientation) {
    case eVertical:
      return W < 1.0 ? 0.0 : W;
    case eHorizontal:
      return H < 1.0 ? 0.0 : H;
    case eDiagonal1:
    case eDiagonal2:
      // Twice the distance of a corner from the diagonal, so the line can travel from corner to
      // corner. A frame with W = 300 and H = 400 gives 2 * 300 * 400 / 500 = 480.
      return (W == 0.0 || H == 0.0) ? 0.0 : 2.0 * W * H / std::sqrt(W * W + H * H);
    default:
      return 0.0;
  }
}

QLine SCompareSplit::Line() const {
  const QLineF axis = Axis();
  if (axis.isNull()) return QLine();
  const double dx = axis.dx(), dy = axis.dy();
  const double length = std::sqrt(dx * dx + dy * dy);
  // The track runs across the axis: its direction turned to (dy, -dx).
  const QPointF across(dy / length, -dx / length);
  const double span = Span();
  const double margin = (orientation == eDiagonal1 || orientation == eDiagonal2) ? kDiagonalMargin : kStraightMargin;
  // With a vertical span of 400, position 0 is held at 10, so the shift is 10 - 200 = -190 from
  // the middle. A span of at most two margins leaves no room to move and puts the line in the
  // middle; std::clamp must not get a lower bound above its upper one.
  const double along = span > 2.0 * margin ? std::clamp(span * position.value, margin, span - margin) : span / 2.0;
  const QPointF shift = across * (along - span / 2.0);
  int x1 = RoundAway(axis.x1() + shift.x()), y1 = RoundAway(axis.y1() + shift.y());
  int x2 = RoundAway(axis.x2() + shift.x()), y2 = RoundAway(axis.y2() + shift.y());
  // Ends beyond the frame slide back along the line onto its edges.
  const int ldx = x2 - x1, ldy = y2 - y1;
  // A zero difference gives slope 0 instead of a division by zero: a vertical line keeps its x
  // when its ends are cut at the top or bottom.
  const double slopeYX = ldx != 0 ? static_cast<double>(ldy) / ldx : 0.0;
  const double slopeXY = ldy != 0 ? static_cast<double>(ldx) / ldy : 0.0;
  const int L = frame.Left(), T = frame.Top(), R = frame.Right(), B = frame.Bottom();
  // The four tests run in sequence and each sees the point the former one moved. With L = 0, x =
  // -30 and a slope of 4/3, y grows by 40 and x becomes 0.
  const auto clip = [&](int &x, int &y) {
    if (x < L) {
      y += static_cast<int>(std::trunc((L - x) * slopeYX));
      x = L;
    }
    if (y < T) {
      x += static_cast<int>(std::trunc((T - y) * slopeXY));
      y = T;
    }
    if (x > R) {
      y += static_cast<int>(std::trunc((R - x) * slopeYX));
      x = R;
    }
    if (y > B) {
      x += static_cast<int>(std::trunc((B - y) * slopeXY));
      y = B;
    }
  };
  clip(x1, y1);
  clip(x2, y2);
  return QLine(x1, y1, x2, y2);
}

// The sign follows from the order of the line's ends. For a vertical line at x = 200 from y = 0 to
// 300, a point at x = 150 gives 50 * 300 / 300 = 50, one at x = 250 gives -50.
double SCompareSplit::Distance(QPointF p) const {
  const QLine line = Line();
  const double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
  const double length = std::hypot(x1 - x2, y1 - y2);
  if (length <= 0.0) return 0.0;
  return ((y1 - p.y()) * (x1 - x2) - (x1 - p.x()) * (y1 - y2)) / length;
}

QPoint SCompareSplit::Midpoint() const {
  const QLine line = Line();
  // Dividing by 2.0 keeps the half that integer division would drop: ends at 100 and 105 give 103.
  return QPoint(static_cast<int>(std::floor((line.x1() + line.x2()) / 2.0 + 0.5)),
                static_cast<int>(std::floor((line.y1() + line.y2()) / 2.0 + 0.5)));
}

void SCompareSplit::RelativeLine(float out[4]) const {
  out[0] = out[1] = out[2] = out[3] = 0.0f;
  if (!HasFrame()) return;
  const QLine line = Line();
  const float L = frame.Left(), T = frame.Top();
  const float W = frame.Right() - frame.Left(), H = frame.Bottom() - frame.Top();
  // The frame's right and bottom are inclusive, so a line on the last pixel column gives exactly
  // 1.
  out[0] = std::clamp((line.x1() - L) / W, 0.0f, 1.0f);
  out[1] = std::clamp((line.y1() - T) / H, 0.0f, 1.0f);
  out[2] = std::clamp((line.x2() - L) / W, 0.0f, 1.0f);
  out[3] = std::clamp((line.y2() - T) / H, 0.0f, 1.0f);
}

void SCompareSplit::SetFrame(const SBoundedRect &r) {
  // Emptied before the size test, so a rectangle that is too small removes the old frame instead
  // of keeping it. A range of 0 to 400 is stored as 0 to 399.
  frame = SBoundedRect();
  if (r.Right() - r.Left() < 10 || r.Bottom() - r.Top() < 10) return;
  frame = r;
  frame.SetRight(r.Right() - 1);
  frame.SetBottom(r.Bottom() - 1);
  frame.LimitRangesToRect();
}

bool SCompareSplit::IsNear(QPoint p) const {
  if (!HasFrame()) return false;
  if (p.x() < frame.Left() || p.x() > frame.Right() || p.y() < frame.Top() || p.y() > frame.Bottom()) return false;
  // Truncation widens the band a little: a distance of 12.9 still counts as near, 13.0 does not.
  return std::abs(std::trunc(Distance(p))) <= kHoverPixels;
}

void SCompareSplit::MoveOnto(QPointF p) {
  const double span = Span();
  if (span == 0.0) return;
  // With a vertical span of 400 and position 0.5, a point 100 pixels right of the line has
  // distance -100 and gives 0.5 + 0.25 = 0.75.
  position.Set(static_cast<float>(position.value - Distance(p) / span));
}

void SCompareSplit::Reset() {
  hover = false;
  drag = false;
  dragOffset = QPoint();
  // Without a frame no line is painted and no drag can start until RenderImages sets a new one;
  // the pixmap itself stays.
  frame = SBoundedRect();
  orientation = eVertical;
  position.Set(0.5f);
}

// ---- CCompareLabel ----

CCompareLabel::CCompareLabel(QWidget *parent) : GUI::CBaseLabel(parent) {
  setMinimumSize(100, 100);
  // The pixmap is made as large as the label, so its size must not act as a size hint that the
  // layout has to honour.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // Without tracking, Qt sends moves only while a button is held, and the hover test in
  // mouseMoveEvent would not run.
  setMouseTracking(true);
}

CCompareLabel::~CCompareLabel() = default;

bool CCompareLabel::Render(int luminanceMode, bool flip, bool grey, const CLuminanceLabel *thresholds) {
  const ViewerDockHost *host = CurrentViewerDockHost();
  if (host == nullptr) return false;
  const bool gammaView = OptionsGammaView();
  int widthA = 0, heightA = 0, widthB = 0, heightB = 0;
  const unsigned short *imageA = nullptr;
  const unsigned short *imageB = nullptr;
  bool gammaB = gammaView;
  if (host->postProcessingModeOn()) {
    imageA = host->seriesImage(widthA, heightA);
    imageB = host->postProcessingResult(widthB, heightB);
    // The post-processing result is drawn without display gamma, whatever the option says; the
    // option then affects only the HDR result.
    gammaB = false;
  } else {
    imageA = host->masterImage(widthA, heightA);
    imageB = host->seriesImage(widthB, heightB);
  }
  // RenderImages takes one size for both pictures, so a difference has to be caught here. Null
  // pictures are caught there.
  if (widthA != widthB || heightA != heightB) return false;
  const float low = thresholds != nullptr ? thresholds->Low() : CLuminanceLabel::kDefaultLow;
  const float high = thresholds != nullptr ? thresholds->High() : CLuminanceLabel::kDefaultHigh;
  return RenderImages(imageA, imageB, widthA, heightA, gammaView, gammaB, luminanceMode, flip, grey, low, high);
}

bool CCompareLabel::RenderImages(const unsigned short *imageA, const unsigned short *imageB, int width, int height,
                                 bool gammaA, bool gammaB, int luminanceMode, bool flip, bool grey, float low,
                                 float high) {
  if (imageA == nullptr || imageB == nullptr || width <= 0 || height <= 0) return false;
  const QSize view = contentsRect().size();
  if (view.width() <= 0 || view.height() <= 0) return false;
  float fit[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  MP_UI_CalcFitRectInt(view.width(), view.height(), width, height, &fit[0], &fit[1], &fit[2], &fit[3]);
  SBoundedRect whole;
  whole.SetRangeX(0, view.width());
  whole.SetRangeY(0, view.height());
  whole.ExpandToRanges();
  SUnitRectF fractions;
  fractions.Set(fit[0], fit[1], fit[2], fit[3]);
  // The frame has to be set before RelativeLine, whose fractions refer to it; after a resize the
  // old frame would place the cut wrongly.
  m_Split.SetFrame(SBoundedRect::FromRelative(whole, fractions));

  const quint32 pixels = static_cast<quint32>(view.width()) * static_cast<quint32>(view.height());
  m_Buffer.tCreate(pixels, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  uint32_t *destination = m_Buffer.HandleClearPolicy();
  if (destination == nullptr) return false;
  float line[4];
  m_Split.RelativeLine(line);
  if (MP_UI_DrawCompareView(view.width(), view.height(), destination, width, height, imageA, imageB, gammaA ? 1 : 0,
                            gammaB ? 1 : 0, line[0], line[1], line[2], line[3], flip ? 1 : 0, low, high,
                            luminanceMode, grey ? 0 : 1) == 0)
    return false;
  // The image only wraps m_Buffer, with rows of width * 4 bytes, so the buffer must stay alive and
  // unchanged until the pixmap has been made from it.
  const QImage image(reinterpret_cast<const uchar *>(destination), view.width(), view.height(), view.width() * 4,
                     QImage::Format_ARGB32);
  setPixmap(QPixmap::fromImage(image));
  m_bHasPicture = true;
  return true;
}

void CCompareLabel::UpdateHover(QPoint p) { m_Split.hover = m_Split.IsNear(p); }

void CCompareLabel::mousePressEvent(QMouseEvent *event) {
  if (!m_bHasPicture) {
    QLabel::mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  const SBoundedRect &f = m_Split.frame;
  const bool inside = p.x() >= f.Left() && p.x() <= f.Right() && p.y() >= f.Top() && p.y() <= f.Bottom();
  if (event->button() == Qt::LeftButton && m_Split.HasFrame() && inside && !m_Split.drag) {
    if (!m_Split.hover) {
      // A press beside the line moves the line there first.
      m_Split.MoveOnto(p);
      // The margins can stop the line short of the pointer, so hover is tested again and a drag
      // starts only if the line came close enough. A press in the corner a diagonal moves toward
      // leaves it 20 pixels away, beyond the hover distance of 12.
      UpdateHover(p);
    }
    if (m_Split.hover) {
      m_Split.drag = true;
      // Keeps the grabbed point under the pointer. With the midpoint at x = 200 and a press at
      // 204, the offset is 4, and a move to 214 aims the line at 210 instead of making it jump to
      // the pointer.
      m_Split.dragOffset = p - m_Split.Midpoint();
    }
  }
  emit SigUpdate();
  QLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent *event) {
  if (!m_bHasPicture) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  if (event->button() == Qt::LeftButton && m_Split.HasFrame()) {
    m_Split.hover = false;
    m_Split.drag = false;
    m_Split.dragOffset = QPoint();
    // Tested anew at the release point, since the line may have stopped at its margin while the
    // pointer went on.
    UpdateHover(event->position().toPoint());
  }
  emit SigUpdate();
  QLabel::mouseReleaseEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent *event) {
  if (!m_bHasPicture) {
    QLabel::mouseMoveEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  if (m_Split.HasFrame()) {
    // Hover is left alone during a drag, so the highlight stays even when the line lags behind at
    // its margin. Moves with a button held but no drag change nothing.
    if (m_Split.drag)
      m_Split.MoveOnto(p - m_Split.dragOffset);
    else if (event->buttons() == Qt::NoButton)
      UpdateHover(p);
  }
  emit SigUpdate();
  QLabel::mouseMoveEvent(event);
}

void CCompareLabel::leaveEvent(QEvent *event) {
  if (!m_bHasPicture) {
    QLabel::leaveEvent(event);
    return;
  }
  if (m_Split.HasFrame()) {
    m_Split.hover = false;
    // Ending the drag here too means that one whose release did not arrive cannot go on when the
    // pointer returns.
    m_Split.drag = false;
    m_Split.dragOffset = QPoint();
  }
  emit SigUpdate();
  QLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent *) {
  if (!m_bHasPicture) return;
  QPainter painter(this);
  const QPixmap shown = pixmap();
  // Source mode replaces the pixels, alpha included, instead of blending them with the background;
  // the line and frame need normal blending again.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(0, 0, shown);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!m_Split.HasFrame()) return;
  const SBoundedRect &f = m_Split.frame;
  // Keeps the 3 pixel wide line from spilling over the picture's edge.
  painter.setClipRect(f.ToRect());
  const QLine line = m_Split.Line();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // A wide line with a thin one on top gives a core with a border; hover moves both shades one
  // step on.
  painter.setPen(QPen(GreyShade(m_Split.hover ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
  painter.setPen(QPen(GreyShade(m_Split.hover ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(GreyShade(0), 1));
  // drawRect with a 1 pixel pen reaches one pixel past the QRect's right and bottom. For a frame
  // of 0 to 399 this inner outline lies on 1 and 398, the outer one below on 0 and 399.
  painter.drawRect(QRect(QPoint(f.Left() + 1, f.Top() + 1), QPoint(f.Right() - 2, f.Bottom() - 2)));
  painter.setPen(QPen(GreyShade(1), 1));
  painter.drawRect(QRect(QPoint(f.Left(), f.Top()), QPoint(f.Right() - 1, f.Bottom() - 1)));
}
