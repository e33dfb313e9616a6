/*
 * Draws a colour wheel for a layer's source hue and saturation range and turns mouse input into
 * changes of that range. The mouse handlers mostly record the pointer and emit SigUpdate;
 * UpdateHover finds the element under the pointer, ApplyDrag writes the dragged limit into the
 * layer's data and UpdateImage shades the ring for the new range. A press takes its element from
 * the last UpdateHover, so that has to run after a move and before the press. The wheels render
 * into one static buffer, counted by Init and Uninit, so the buffer holds the picture of the wheel
 * rendered last. Painting draws that buffer with the outline on top, or a cached grey copy when
 * the layer is inactive.
 */
#include "modules/colormodule/color_image.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

#include <algorithm>
#include <cmath>

#include "engine/colormodule/color_module.h"
#include "kit/color_image_helpers.h"
#include "kit/exceptions.h"
#include "kit/geometry_helpers.h"
#include "kit/image_buffers.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/painting_helpers.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_layer.h"
#include "modules/colormodule/color_module.h"
#include "modules/colormodule/display_controls.h"

namespace ColorModule {

namespace {

// Number of wheels between Init and Uninit; the shared pictures are dropped when it reaches 0.
int s_InitCount = 0;
// Shared by all wheels: the pixels behind every wheel picture, the unshaded
// ring and the dark disc behind it.
Helper::CARGB32Buffer s_Buffer;
QImage s_Base;
QImage s_Background;

// In pixels, to both sides of a handle or ring.
constexpr float kHandleTolerance = 7.5f;

// A value brought into 0..1 by whole turns, 1 itself becoming 0.
float wrapTurn(float x) {
  // NaN and infinity have no place on the circle and become 0.
  if (!std::isfinite(x)) return 0.0f;
  x -= std::floor(x);
  // A tiny negative x such as -1e-9 becomes exactly 1.0 in float after adding the whole turn, so
  // it is caught here and the result stays below 1.
  return x >= 1.0f ? 0.0f : std::clamp(x, 0.0f, 1.0f);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Angles run counter-clockwise while the widget's y axis points down, hence the minus on the sine.
QPointF polar(QPointF centre, float angle, float length) {
  const double a = static_cast<double>(angle) * M_PI / 180.0;
  return {centre.x() + length * std::cos(a), centre.y() - length * std::sin(a)};
}

}  // namespace

CColorImage::CColorImage(CColorLayer *layer, int side, QWidget *parent)
    : GUI::CBaseLabel(parent), m_pLayer(layer), m_iSide(side) {
  if (side <= 0) throw Helper::CExceptionInvalidParameter();
  setFixedSize(side, side);
  // Without tracking, move events would arrive only while a button is held and nothing could be
  // highlighted before a press.
  setMouseTracking(true);
}

CColorImage::~CColorImage() { Uninit(); }

int CColorImage::InitCount() { return s_InitCount; }

bool CColorImage::SharedResourcesExist() { return s_Buffer.Data() != nullptr || !s_Base.isNull() || !s_Background.isNull(); }

// Repeated calls do nothing, so a wheel is counted once. The layer's data must be ready, because
// the ring is rendered at once.
void CColorImage::Init() {
  if (m_bInit) return;
  ++s_InitCount;
  GUI::LogLine(QStringLiteral("ColorModule::CColorImage::CColorImage() - Init count: %1").arg(s_InitCount));
  m_bInside = m_bGreyReady = false;
  m_Mouse = QPointF();
  m_iHover = m_iDrag = eNONE;
  m_fAngleOffset = m_fLengthOffset = m_fHalfHueWidth = m_fHalfSatWidth = 0.0f;
  // Set before UpdateImage, which refuses to render while the flag is false.
  m_bInit = true;
  CreateBackgroundImage();
  UpdateImage();
}

// May be called repeatedly, and the destructor calls it too; only the first call after an Init
// lowers the count.
void CColorImage::Uninit() {
  if (!m_bInit) return;
  s_InitCount = std::max(0, s_InitCount - 1);
  GUI::LogLine(QStringLiteral("ColorModule::CColorImage::~CColorImage() - Init count: %1").arg(s_InitCount));
  // m_Image is a view on s_Buffer's memory and owns no pixels, so it has to go before the buffer
  // is destroyed. At count 0 the other wheels have dropped theirs the same way.
  m_Image = QImage();
  m_Grey = QImage();
  m_bInit = false;
  if (s_InitCount > 0) return;
  if (!SharedResourcesExist()) return;
  s_Buffer.Destroy();
  s_Base = QImage();
  s_Background = QImage();
  GUI::LogLine(QStringLiteral("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."));
}

// ---------------------------------------------------------------------------
// Geometry

float CColorImage::OuterRadius(int side) { return static_cast<float>(Helper::RoundToInt(side / 2.0f) - 6); }

// Linear from 0.1 at the inner edge to 1 at the outer one. For side 300 the outer radius is 144,
// so 0.55 gives 50 + 94 * 0.5 = 97. The min and max in the clamp keep its bounds ordered for a
// small wheel whose outer radius is below 50, such as 44 for side 100.
float CColorImage::SatToRadius(float sat, int side) {
  const float R = OuterRadius(side);
  const float s = std::isfinite(sat) ? clamp01(sat) : 0.0f;
  const float a = clamp01(std::max(s - 0.1f, 0.0f) / 0.9f);
  return std::clamp(kInnerRadius + (R - kInnerRadius) * a, std::min(kInnerRadius, R), std::max(kInnerRadius, R));
}

// The inverse of SatToRadius: 97 on a wheel of side 300 gives 0.1 + 0.9 * 47 / 94 = 0.55. Radii
// off the ring are moved to its nearer edge, and a wheel without a ring width yields 0.1 instead
// of dividing by zero.
float CColorImage::RadiusToSat(float radius, int side) {
  const float R = OuterRadius(side);
  const float r = std::clamp(radius, std::min(kInnerRadius, R), std::max(kInnerRadius, R));
  const float span = R - kInnerRadius;
  const float f = span > 0.0f ? clamp01((r - kInnerRadius) / span) : 0.0f;
  return std::clamp(0.1f + 0.9f * f, 0.1f, 1.0f);
}

// Hue 0 gives 450, which is 90 degrees or the top; hue 0.25 gives 360, which points right. A
// larger hue therefore means a smaller angle, and the hue maximum lies at the clockwise end of the
// selection.
float CColorImage::HueToAngle(float hue) { return Helper::WrapAngle(450.0f - hue * 360.0f); }

float CColorImage::AngleToHue(float angle) { return clamp01(Helper::WrapAngle(450.0f - angle) / 360.0f); }

// Integer division on purpose of matching the pixel centre that UpdateImage and
// CreateBackgroundImage use; for an odd side all three round down alike.
QPointF CColorImage::Centre() const { return {static_cast<double>(width() / 2), static_cast<double>(height() / 2)}; }

QPointF CColorImage::PointOf(float hue, float sat) const { return polar(Centre(), HueToAngle(hue), SatToRadius(sat, m_iSide)); }

// Width of the hue range in turns. A range across red has its maximum below its minimum: 0.9 to
// 0.1 gives 1.1 - 0.9 = 0.2. The layer must not be null.
float CColorImage::HueWidth() const {
  const SColorLayerData &d = m_pLayer->Data();
  const float lo = clamp01(d.m_fSrcHueMin), hi = clamp01(d.m_fSrcHueMax);
  return (hi < lo ? hi + 1.0f : hi) - lo;
}

QPointF CColorImage::SelectionCentre() const {
  const SColorLayerData &d = m_pLayer->Data();
  // A range across red gets a whole turn added before halving: 0.9 and 0.1 give (1 + 1) / 2 = 1,
  // which wraps to 0, the red in the middle. The plain mean would be 0.5, on the opposite side.
  const float hue = clamp01(wrapTurn(((d.m_fSrcHueMin >= d.m_fSrcHueMax ? 1.0f : 0.0f) + d.m_fSrcHueMax + d.m_fSrcHueMin) / 2));
  return PointOf(hue, (d.m_fSrcSatMin + d.m_fSrcSatMax) / 2);
}

// ---------------------------------------------------------------------------
// Limits

bool CColorImage::SetHueMin(float x) {
  SColorLayerData &d = m_pLayer->Data();
  const float hi = clamp01(d.m_fSrcHueMax);
  x = clamp01(x);
  const float w = (hi < x ? hi + 1.0f : hi) - x;
  // x + w is the other limit, plus a turn if the range crosses red, so this puts the minimum 0.05
  // before it. With a maximum of 0.3, x = 0.35 has w = 0.95 and becomes 1.3 - 1.05 = 0.25. Widths
  // above 0.75 count as a handle pushed past the other one; those from 0.5 to 0.75 are cut to 0.5,
  // so x = 0.7 (w = 0.6) becomes 0.8.
  if (w > 0.75f || w < 0.05f) x = wrapTurn(x + w - 1.05f);
  else if (w > 0.5f) x = wrapTurn(x + w - 0.5f);
  if (x == d.m_fSrcHueMin) return false;
  d.m_fSrcHueMin = clamp01(x);
  d.UpdateCentre();
  return true;
}

bool CColorImage::SetHueMax(float x) {
  SColorLayerData &d = m_pLayer->Data();
  const float lo = clamp01(d.m_fSrcHueMin);
  x = clamp01(x);
  const float w = (x < lo ? x + 1.0f : x) - lo;
  // The mirror of SetHueMin, with x - w being the minimum. For a minimum of 0.3, x = 0.32 is too
  // close and becomes 0.35, while x = 0.9 is too wide and becomes 0.8.
  if (w > 0.75f || w < 0.05f) x = wrapTurn(x - (w - 1.05f));
  else if (w > 0.5f) x = wrapTurn(x - (w - 0.5f));
  if (x == d.m_fSrcHueMax) return false;
  d.m_fSrcHueMax = clamp01(x);
  d.UpdateCentre();
  return true;
}

bool CColorImage::SetSatMin(float x) {
  SColorLayerData &d = m_pLayer->Data();
  // Highest minimum that leaves a band of 0.2; a maximum of 0.6 allows up to 0.4. The three cases
  // below keep the bounds of std::clamp in order, which it requires, also when the maximum is
  // under 0.3.
  const float u = d.m_fSrcSatMax - 0.2f;
  if (u <= 0.0f) x = std::clamp(x, 0.0f, 0.1f);
  else if (u < 0.1f) x = std::clamp(x, u, 0.1f);
  else x = std::clamp(x, 0.1f, u);
  if (x == d.m_fSrcSatMin) return false;
  d.m_fSrcSatMin = std::clamp(x, 0.1f, 1.0f);
  d.UpdateCentre();
  return true;
}

bool CColorImage::SetSatMax(float x) {
  SColorLayerData &d = m_pLayer->Data();
  // The lower bound is capped at 1, so with a minimum of 0.9 the maximum can only be 1 and the
  // band is narrower than 0.2.
  x = std::clamp(x, std::min(d.m_fSrcSatMin + 0.2f, 1.0f), 1.0f);
  if (x == d.m_fSrcSatMax) return false;
  d.m_fSrcSatMax = std::clamp(x, 0.1f, 1.0f);
  d.UpdateCentre();
  return true;
}

// Moves the range without changing its widths, which are read before any limit is written. The
// centre is held where the whole band fits: a band of 0.4 to 0.8 asked to centre on 0.95 stops at
// 0.8 and becomes 0.6 to 1. Hue has no ends and simply wraps.
void CColorImage::MoveSelection(float hue, float sat) {
  SColorLayerData &d = m_pLayer->Data();
  const float hw = clamp01(HueWidth());
  const float f = clamp01(d.m_fSrcSatMax - d.m_fSrcSatMin) / 2;
  const float lo = f + 0.1f, hi = 1.0f - f;
  // A band wider than 0.9 would put lo above hi, so the bounds are ordered first.
  sat = std::clamp(sat, std::min(lo, hi), std::max(lo, hi));
  d.m_fSrcSatMin = std::clamp(sat - f, 0.1f, 1.0f);
  d.m_fSrcSatMax = std::clamp(sat + f, 0.1f, 1.0f);
  d.m_fSrcHueMin = clamp01(wrapTurn(hue - hw / 2));
  d.m_fSrcHueMax = clamp01(wrapTurn(hue + hw / 2));
  d.UpdateCentre();
}

// ---------------------------------------------------------------------------
// Hit tests and dragging

bool CColorImage::IsNearHueHandle(QPointF p, float tolerance, float hue) const {
  const QPointF c = Centre();
  const float R = OuterRadius(m_iSide);
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotate(-HueToAngle(hue));
  t.translate(-c.x(), -c.y());
  const QRectF r(QPointF(c.x() + kInnerRadius, c.y() - tolerance), QPointF(c.x() + R + tolerance, c.y() + tolerance));
  return t.map(QPolygonF(r)).containsPoint(p, Qt::OddEvenFill);
}

// Goes counter-clockwise from the maximum's angle b to the minimum's angle e, lifting values by
// 360 where the sector crosses angle 0. For hues 0.2 to 0.4, b is 306 and e is 18, so e counts as
// 378; a point at angle 0 counts as 360 and lies inside.
bool CColorImage::IsInHueSector(QPointF p) const {
  const SColorLayerData &d = m_pLayer->Data();
  const float b = HueToAngle(d.m_fSrcHueMax), e = HueToAngle(d.m_fSrcHueMin);
  float a = Helper::AngleBetweenPoints(Centre(), p);
  if (b >= a) a += 360.0f;
  return b <= a && a <= e + (b >= e ? 360.0f : 0.0f);
}

bool CColorImage::IsNearSatRing(QPointF p, float tolerance, float sat) const {
  const SColorLayerData &d = m_pLayer->Data();
  // These tests use m_Mouse and not p, so p has to be the current pointer, as it is in the calls
  // here. Near a hue handle no ring is reported, which lets the handle win where the two cross.
  if (!IsInHueSector(m_Mouse) || IsNearHueHandle(m_Mouse, kHandleTolerance, d.m_fSrcHueMin) ||
      IsNearHueHandle(m_Mouse, kHandleTolerance, d.m_fSrcHueMax))
    return false;
  return std::fabs(Helper::Distance(Centre(), p) - SatToRadius(sat, m_iSide)) <= tolerance;
}

bool CColorImage::IsInSatBand(QPointF p) const {
  const SColorLayerData &d = m_pLayer->Data();
  const float r = Helper::Distance(Centre(), p);
  return r >= SatToRadius(d.m_fSrcSatMin, m_iSide) && r <= SatToRadius(d.m_fSrcSatMax, m_iSide);
}

// The element being dragged stays the hovered one wherever the pointer goes. Otherwise the order
// matters: limits come before the selection, whose area overlaps their tolerance. Returns whether
// the element changed.
bool CColorImage::UpdateHover() {
  if (m_pLayer == nullptr) return false;
  const int before = m_iHover;
  const SColorLayerData &d = m_pLayer->Data();
  if (m_iDrag != eNONE) m_iHover = m_iDrag;
  else if (!m_bInside) m_iHover = eNONE;
  else if (IsNearSatRing(m_Mouse, kHandleTolerance, d.m_fSrcSatMin)) m_iHover = eSAT_MIN;
  else if (IsNearSatRing(m_Mouse, kHandleTolerance, d.m_fSrcSatMax)) m_iHover = eSAT_MAX;
  else if (IsNearHueHandle(m_Mouse, kHandleTolerance, d.m_fSrcHueMin)) m_iHover = eHUE_MIN;
  else if (IsNearHueHandle(m_Mouse, kHandleTolerance, d.m_fSrcHueMax)) m_iHover = eHUE_MAX;
  else if (IsInHueSector(m_Mouse) && IsInSatBand(m_Mouse)) m_iHover = eSELECTION;
  else m_iHover = eNONE;
  return m_iHover != before;
}

// Moves the dragged limit to the pointer, less the offset kept from the press, so that nothing
// jumps when a handle is grabbed off its middle line. True means the drag was applied, even if the
// limit kept its value.
bool CColorImage::ApplyDrag() {
  if (m_iDrag == eNONE || m_pLayer == nullptr) return false;
  const QPointF c = Centre();
  const QPointF k = SelectionCentre();
  float angle = Helper::AngleBetweenPoints(c, m_Mouse);
  float length = Helper::Distance(c, m_Mouse);
  // At the exact centre the pointer has no direction.
  if (!(length > 0.0f)) return false;
  // Pointer angle relative to the selection's centre, with the jump at 360 removed: pointer 5 and
  // centre 350 give -345, then 15.
  float d = angle - Helper::AngleBetweenPoints(c, k);
  if (d < -90.0f) d += 360.0f;
  if (d > 90.0f) d -= 360.0f;
  switch (m_iDrag) {
    case eHUE_MIN:
      // In the hole the angle swings widely with small movements, so hue does not follow there.
      if (length <= kInnerRadius) return false;
      // The minimum lies half the width counter-clockwise of the centre. If the press hit it
      // exactly, the offset equals the half width and the angle stays that of the pointer.
      angle -= m_fAngleOffset - m_fHalfHueWidth;
      break;
    case eHUE_MAX:
      if (length <= kInnerRadius) return false;
      angle -= m_fAngleOffset + m_fHalfHueWidth;
      break;
    case eSAT_MIN:
      // A ring follows only while the pointer is within 20 degrees of the selected sector; on the
      // far side of the wheel the distance says nothing useful.
      if (!(std::fabs(d) < m_fHalfHueWidth + 20.0f)) return false;
      length -= m_fLengthOffset + m_fHalfSatWidth;
      break;
    case eSAT_MAX:
      if (!(std::fabs(d) < m_fHalfHueWidth + 20.0f)) return false;
      length -= m_fLengthOffset - m_fHalfSatWidth;
      break;
    case eSELECTION:
      if (length <= kInnerRadius) return false;
      angle -= m_fAngleOffset;
      length -= m_fLengthOffset;
      break;
    default:
      return false;
  }
  const float R = OuterRadius(m_iSide);
  length = std::clamp(length, std::min(kInnerRadius, R), std::max(kInnerRadius, R));
  const float sat = RadiusToSat(length, m_iSide);
  const float hue = AngleToHue(angle);
  switch (m_iDrag) {
    case eHUE_MIN: SetHueMin(hue); break;
    case eHUE_MAX: SetHueMax(hue); break;
    case eSAT_MIN: SetSatMin(sat); break;
    case eSAT_MAX: SetSatMax(sat); break;
    default: MoveSelection(hue, sat); break;
  }
  return true;
}

// Takes the setting from the nearest CColorModule among the parents; a wheel outside such a window
// updates in real time.
bool CColorImage::RealtimeUpdate() const {
  for (const QWidget *w = parentWidget(); w != nullptr; w = w->parentWidget())
    if (const auto *window = qobject_cast<const CColorModule *>(w)) return window->DisplayControls()->m_bRealtimeUpdate;
  return true;
}

void CColorImage::mousePressEvent(QMouseEvent *event) {
  m_iDrag = m_iHover;
  if (m_iDrag != eNONE && m_pLayer != nullptr) {
    const SColorLayerData &d = m_pLayer->Data();
    const QPointF c = Centre();
    const QPointF k = SelectionCentre();
    // Offsets and half widths are frozen here for the whole drag, as the selection's centre itself
    // moves while a limit is dragged.
    m_fAngleOffset = Helper::AngleBetweenPoints(c, event->position()) - Helper::AngleBetweenPoints(c, k);
    m_fLengthOffset = Helper::Distance(c, event->position()) - Helper::Distance(c, k);
    m_fHalfHueWidth = clamp01(HueWidth()) * 0.5f * 360.0f;
    // Half the band in pixels: the 0.9 of saturation on the ring spans its whole width, so a band
    // of 0.4 on side 300 gives 0.2 / 0.9 * 94, about 21.
    m_fHalfSatWidth = (clamp01(d.m_fSrcSatMax - d.m_fSrcSatMin) * 0.5f) / 0.9f * (OuterRadius(m_iSide) - kInnerRadius);
  }
  emit SigUpdate(0);
  QWidget::mousePressEvent(event);
}

void CColorImage::mouseMoveEvent(QMouseEvent *event) {
  m_bInside = true;
  m_Mouse = event->position();
  // Without real-time updates a drag sends 16 and the 115 follows once, on release.
  if (m_iDrag != eNONE) emit SigUpdate(RealtimeUpdate() ? 115 : 16);
  else emit SigUpdate(0);
  QWidget::mouseMoveEvent(event);
}

void CColorImage::mouseReleaseEvent(QMouseEvent *event) {
  m_iDrag = eNONE;
  emit SigUpdate(115);
  QWidget::mouseReleaseEvent(event);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent *event) {
  bool changed = false;
  if (m_iHover == eSAT_MIN || m_iHover == eSELECTION) changed = SetSatMin(0.1f) || changed;
  // The setter stands before the || so that it runs even when the minimum has already changed.
  if (m_iHover == eSAT_MAX || m_iHover == eSELECTION) changed = SetSatMax(1.0f) || changed;
  if (changed) emit SigUpdate(115);
  // Not passed on: the base class would take it for a press and start a drag
  // that puts the ring back under the pointer.
  event->accept();
}

void CColorImage::leaveEvent(QEvent *event) {
  m_bInside = false;
  // The corner is out of reach of the ring and its handles (212 pixels from the centre against 144
  // + 7.5 for side 300). DrawWheel tests m_Mouse without looking at m_bInside, so a stale position
  // would still affect its drawing order.
  m_Mouse = QPointF();
  emit SigUpdate(0);
  QWidget::leaveEvent(event);
}

void CColorImage::showEvent(QShowEvent *event) {
  m_bGreyReady = false;
  QWidget::showEvent(event);
}

// ---------------------------------------------------------------------------
// Pictures

bool CColorImage::CreateBackgroundImage() {
  const int S = m_iSide;
  // Kept as long as the size fits, so a changed style colour does not show until the shared
  // pictures have been released.
  if (s_Background.size() == QSize(S, S)) return false;
  s_Background = QImage(S, S, QImage::Format_ARGB32);
  s_Background.fill(Qt::black);
  QPainter p(&s_Background);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c(S / 2, S / 2);
  const float L = OuterRadius(S) + 10.0f;
  const float D = Helper::Distance(QPointF(0, 0), c);
  const QColor style = BackgroundColor2();
  const QColor dark(23, 23, 23);
  auto disc = [&p, c](const QColor &colour, float r) {
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
  };
  // From the style's background at the corners darkening towards the ring,
  // the dark disc behind it, and a glow of the style colour in its middle.
  for (int k = 0; k < 32; ++k) {
    // Discs are drawn from large to small, each leaving a thin rim of the one before. For side 300
    // the radius falls from 212, which covers the corners, to about 156, and the disc after the
    // loop takes the last step to 154.
    const float t = k / 32.0f;
    disc(Helper::InterpolateColor(style, dark, t * t), std::clamp(D + (L - D) * t, std::min(D, L), std::max(D, L)));
  }
  disc(dark, L);
  for (int k = 0; k < 32; ++k) {
    const float t = k / 32.0f;
    disc(Helper::InterpolateColor(dark, style, t), std::clamp(40.0f - 40.0f * t, 0.0f, 40.0f));
  }
  return true;
}

// Prepares the shared base and buffer if their size differs, then writes the shaded ring for this
// layer into the buffer, replacing what another wheel rendered there.
bool CColorImage::UpdateImage() {
  if (!m_bInit || m_pLayer == nullptr) return false;
  const int S = m_iSide;
  if (s_Base.size() != QSize(S, S)) {
    s_Base = QImage(S, S, QImage::Format_ARGB32);
    GUI::PaintColorWheel(s_Base, 6.0f, kInnerRadius, {1.0f, 0.1f}, 1.0f, true, false);
    GUI::LogLine(QStringLiteral("ColorModule::CColorImage(): Base color circle image generated."));
  }
  if (s_Buffer.Size() != QSize(S, S)) {
    s_Buffer.Create(QSize(S, S), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    GUI::LogLine(QStringLiteral("ColorModule::CColorImage(): Image buffer created."));
  }
  quint32 *pixels = s_Buffer.HandleClearPolicy();
  if (pixels == nullptr) return false;
  // The view is made again when the buffer has moved. It also recovers if someone held a copy of
  // m_Image: scanLine below then detaches it from the buffer, and the differing address shows that
  // next time.
  if (m_Image.size() != QSize(S, S) || m_Image.constBits() != reinterpret_cast<const uchar *>(pixels))
    m_Image = QImage(reinterpret_cast<uchar *>(pixels), S, S, 4 * S, QImage::Format_ARGB32);

  const SColorLayerData &d = m_pLayer->Data();
  // Even a source value of 0 keeps a quarter of the brightness, so the ring remains visible; 0.5
  // gives 0.625.
  const float brightness = std::clamp(0.75f * d.m_fSrcVal + 0.25f, 0.25f, 1.0f);
  const float R = OuterRadius(S);
  const int cx = S / 2, cy = S / 2;
  for (int y = 0; y < S; ++y) {
    const QRgb *base = reinterpret_cast<const QRgb *>(s_Base.constScanLine(y));
    QRgb *out = reinterpret_cast<QRgb *>(m_Image.scanLine(y));
    for (int x = 0; x < S; ++x) {
      const QRgb b = base[x];
      if (qAlpha(b) == 0) {
        out[x] = 0;
        continue;
      }
      const float d2 = static_cast<float>((x - cx) * (x - cx) + (y - cy) * (y - cy));
      // 2304 is 48 * 48, so the shaded band reaches two pixels beyond the ring on both sides; it
      // has to follow kInnerRadius. Pixels farther out keep the base picture.
      if (d2 < 2304.0f || d2 > (R + 2) * (R + 2)) {
        out[x] = b;
        continue;
      }
      const float r = qRed(b) / 255.0f, g = qGreen(b) / 255.0f, bl = qBlue(b) / 255.0f;
      const float v = std::max({r, g, bl});
      const float weight = MP_CM_CalcSelectionWeight(r, g, bl, d.m_fSrcHueMin, d.m_fSrcHueMax, d.m_fSrcSatMin,
                                                     d.m_fSrcSatMax, v, d.m_fSrcSoftness, d.m_bInverted, false);
      // Unselected colours are halved, not hidden. At weight 0 and brightness 0.625 the factor is
      // 0.3125, and a channel of 255 becomes 79.
      const float f = std::clamp(0.5f + 0.5f * weight, 0.5f, 1.0f) * brightness;
      out[x] = qRgba(static_cast<int>(qRed(b) * f), static_cast<int>(qGreen(b) * f), static_cast<int>(qBlue(b) * f), 255);
    }
  }
  m_bGreyReady = false;
  return true;
}

void CColorImage::DrawWheel(QPainter &p, bool active) {
  const int S = m_iSide;
  const QRect contents = rect();
  // Source replaces the pixels including alpha; blending a transparent fill over m_Grey would
  // leave its former content in place.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (active) {
    p.fillRect(contents, Qt::black);
    if (s_Background.size() == QSize(S, S)) p.drawImage(0, 0, s_Background);
  } else {
    p.fillRect(contents, Qt::transparent);
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The buffer may currently have another wheel's size, and m_Image could then refer to memory it
  // no longer holds.
  if (s_Buffer.Size() == QSize(S, S) && m_Image.size() == QSize(S, S)) p.drawImage(contents, m_Image);
  if (m_pLayer == nullptr) return;

  const SColorLayerData &d = m_pLayer->Data();
  const QPointF c = Centre();
  const float R = OuterRadius(S);
  const float rMin = SatToRadius(d.m_fSrcSatMin, S), rMax = SatToRadius(d.m_fSrcSatMax, S);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  // The ring's edges.
  for (const QPen &pen : {QPen(QColor(31, 31, 31), 3), QPen(QColor(63, 63, 63), 1)}) {
    p.setPen(pen);
    GUI::DrawCircleF(p, c, R);
    GUI::DrawCircleF(p, c, kInnerRadius);
  }
  // The saturation limits all around, faint, where they are off the edges.
  p.setOpacity(0.25);
  p.setPen(QPen(Qt::white, 1, Qt::DotLine));
  if (rMin > 55.0f) GUI::DrawCircleF(p, c, rMin);
  if (rMax < R - 5.0f) GUI::DrawCircleF(p, c, rMax);
  p.setOpacity(1.0);

  // The selection's outline; the element under the pointer is white and
  // drawn last.
  const QColor white(255, 255, 255), dim(111, 111, 111), normal(159, 159, 159);
  const float startAngle = HueToAngle(d.m_fSrcHueMax);
  // The arc runs counter-clockwise from the maximum to the minimum. For hues 0.2 to 0.4 that is 18
  // - 306 = -288, wrapped to 72 degrees, a fifth of the circle.
  const float span = Helper::WrapAngle(HueToAngle(d.m_fSrcHueMin) - startAngle);
  // A hue handle is drawn in pieces: the parts outside the band light up only when the handle
  // itself is hovered, the part inside also with the whole selection, so that a hovered selection
  // shows as a closed white outline.
  auto draw = [&](int element) {
    if (element == eHUE_MIN || element == eHUE_MAX) {
      const float a = HueToAngle(element == eHUE_MIN ? d.m_fSrcHueMin : d.m_fSrcHueMax);
      const bool hovered = m_iHover == element;
      p.setPen(QPen(hovered ? white : dim, 3));
      p.drawLine(polar(c, a, kInnerRadius), polar(c, a, rMin));
      p.drawLine(polar(c, a, rMax), polar(c, a, R));
      p.setPen(QPen(hovered || m_iHover == eSELECTION ? white : normal, 3));
      p.drawLine(polar(c, a, rMin), polar(c, a, rMax));
    } else {
      p.setPen(QPen(m_iHover == element || m_iHover == eSELECTION ? white : normal, 3));
      GUI::DrawArcF(p, c, element == eSAT_MIN ? rMin : rMax, startAngle, span);
    }
  };
  const bool nearHandle = IsNearHueHandle(m_Mouse, kHandleTolerance, d.m_fSrcHueMin) ||
                          IsNearHueHandle(m_Mouse, kHandleTolerance, d.m_fSrcHueMax);
  const bool nearRing = IsNearSatRing(m_Mouse, kHandleTolerance, d.m_fSrcSatMin) ||
                        IsNearSatRing(m_Mouse, kHandleTolerance, d.m_fSrcSatMax);
  static constexpr int kRingsLast[] = {eHUE_MIN, eHUE_MAX, eSAT_MIN, eSAT_MAX};
  static constexpr int kHandlesLast[] = {eSAT_MIN, eSAT_MAX, eHUE_MIN, eHUE_MAX};
  static constexpr int kPlain[] = {eHUE_MIN, eSAT_MIN, eHUE_MAX, eSAT_MAX};
  // What the pointer is near comes last, so its white line is not cut by the others at the
  // crossings.
  const int *order = nearHandle ? kHandlesLast : nearRing ? kRingsLast : kPlain;
  for (int i = 0; i < 4; ++i) draw(order[i]);
}

void CColorImage::paintEvent(QPaintEvent *) {
  if (width() <= 0 || height() <= 0) return;
  const bool active = m_pLayer != nullptr && m_pLayer->Data().m_bActive && m_pLayer->isEnabled();
  if (active) {
    // The layer's range can change while it is active, so the grey picture is made anew once it
    // turns inactive.
    m_bGreyReady = false;
    QPainter p(this);
    DrawWheel(p, true);
    return;
  }
  // An inactive layer's wheel in grey over the dark background, made once
  // until the wheel is shown again.
  if (m_Grey.size() != size()) {
    m_Grey = QImage(size(), QImage::Format_ARGB32);
    m_bGreyReady = false;
  }
  // While the flag holds, hover changes do not appear on an inactive wheel; UpdateImage,
  // ClearGreyReady or a new show clears it.
  if (!m_bGreyReady) {
    QPainter g(&m_Grey);
    DrawWheel(g, false);
    // The painter has to release m_Grey before its pixels are converted.
    g.end();
    GUI::ConvertImageToGrey(m_Grey);
    m_bGreyReady = true;
    GUI::LogLine(QStringLiteral("ColorModule::CColorImage::paintEvent(): Greyscale image generated."));
  }
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(rect(), Qt::black);
  if (s_Background.size() == QSize(m_iSide, m_iSide)) p.drawImage(0, 0, s_Background);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The area around the ring is transparent in m_Grey, so the background keeps its colours.
  p.drawImage(0, 0, m_Grey);
}

}  // namespace ColorModule
