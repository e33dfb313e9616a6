/*
 * Shows the calculated result, the source or a colour wheel in a view that can be zoomed and
 * panned, and lets the user pick colours from it. Update is the central entry: depending on its
 * flags it has the window calculate, converts the pixels into m_Display, renders the mask into
 * m_Overlay, and refreshes cursor, loupe and colour readout. Zoom and centre are the view's state,
 * from which UpdateGeometry derives the rectangle that painting and mouse handling share. It must
 * therefore run after every change of picture, size, zoom or centre. Both pictures wrap reusable
 * buffers and are dropped before their buffer is resized or destroyed.
 */
#include "modules/colormodule/image_view.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/colormodule/color_module.h"
#include "engine/display/display_conversion.h"
#include "engine/selectivepainter/mask_operations.h"
#include "kit/color_image_helpers.h"
#include "kit/cursors.h"
#include "kit/exceptions.h"
#include "kit/geometry_helpers.h"
#include "kit/kit_log.h"
#include "kit/painting_helpers.h"
#include "kit/screen_scale.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_layer.h"
#include "modules/colormodule/color_module.h"
#include "modules/colormodule/display_controls.h"

namespace ColorModule {

namespace {

constexpr float kEqualZoom = 1.1920929e-6f;

// Zoom factors come out of float multiplications, powers and clamps, so an exact comparison could
// miss the fitted size.
bool sameZoom(float a, float b) { return std::fabs(a - b) <= kEqualZoom; }

// The first layer with a flag, or -1.
template <class Test>
int firstLayer(const CColorControls *list, Test test) {
  // A missing list gives the same -1 as a list in which no layer matches.
  if (list == nullptr) return -1;
  for (int i = 0; i < list->LayerCount(); ++i)
    if (test(list->Layer(i))) return i;
  return -1;
}

}  // namespace

CImage::CImage(CColorModule *window, QWidget *parent) : GUI::CBaseLabel(parent), m_pWindow(window) {
  SetMargin(0.0f);
  ensureApplicationCursors();
  // Without tracking, Qt sends move events only while a button is held, and the colour readout,
  // cursor and loupe would not follow a plain hover.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(200, 200);
  // Promises Qt that each paint covers the whole widget, which paintEvent keeps by filling the
  // full rectangle first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_pLoupe = new CNestedCursorZoomLabel(this);
}

// The loupe is a window of its own and has no parent to delete it.
CImage::~CImage() { delete m_pLoupe; }

// Sets the view back to a fitted, centred and empty state. The pixel buffers and the wheel picture
// are kept for reuse; CleanUp is what frees them.
void CImage::Init() {
  m_fZoom = m_fSavedZoom = 1.0f;
  m_Centre = m_SavedCentre = QPointF(0.5, 0.5);
  m_bShowSource = m_bDragging = m_bMoved = false;
  m_bWheelMode = m_bWheelShown = false;
  m_bMouseInside = false;
  m_MousePos = m_Anchor = m_AnchorCentre = QPointF();
  m_Display = QImage();
  m_Overlay = QImage();
  UpdateGeometry();
}

void CImage::CleanUp() {
  GUI::LogLine(QStringLiteral("ColorModule::CImage::CleanUp()"));
  // The pictures borrow the memory of the pixel buffers and have to be released before the Destroy
  // calls below.
  m_Display = QImage();
  m_Overlay = QImage();
  m_Wheel = QImage();
  m_DisplayPixels.Destroy();
  m_OverlayPixels.Destroy();
  m_Mask.Destroy();
  m_bMouseInside = false;
  RestoreCursor();
  m_pLoupe->hide();
  UpdateGeometry();
}

void CImage::RestoreCursor() {
  // Qt keeps override cursors on a stack shared by the whole application. m_bCursorSet records
  // that this view has pushed one, so that exactly one is popped and no other code's cursor is
  // removed.
  if (!m_bCursorSet) return;
  QGuiApplication::restoreOverrideCursor();
  m_bCursorSet = false;
}

// ---------------------------------------------------------------------------
// Geometry

float CImage::ZoomForScale(float x) const {
  if (m_Display.isNull() || width() <= 0 || height() <= 0) return 0.0f;
  const float W = static_cast<float>(m_Display.width()), H = static_cast<float>(m_Display.height());
  // Zoom 1 is the fitted picture, so this converts screen pixels per image pixel into a zoom. A
  // 4000 x 2000 picture in a 1000 x 1000 view has ratios 4 and 2, so a scale of 1 needs zoom 4.
  // For a 500 x 500 picture the ratio is 0.5, which is raised to 1: it cannot go below fitted.
  return std::max(1.0f, x * std::max(W / static_cast<float>(width()), H / static_cast<float>(height())));
}

float CImage::MaxZoom() const { return m_Display.isNull() ? 0.0f : std::max(1.0f, ZoomForScale(GUI::ZoomFactorMax())); }

void CImage::UpdateGeometry() {
  // The derived values are cleared first, so every early return below leaves an empty rectangle,
  // which the painting and mouse code treat as no picture.
  m_fDisplayScale = m_fFitScale = 1.0f;
  m_DisplayRect = QRectF();
  m_VisibleArea = QRectF();
  const double w = width(), h = height();
  // Written as a negated comparison so that a NaN zoom is caught too.
  if (!(m_fZoom > 0.0f) || w <= 0 || h <= 0 || m_Display.isNull()) return;
  const double W = m_Display.width(), H = m_Display.height();
  const QSizeF fitted = Helper::FitSizeToAspectF(QSizeF(w, h), QSizeF(W, H), 0);
  if (fitted.width() <= 0 || fitted.height() <= 0) return;
  const double dw = fitted.width() * m_fZoom, dh = fitted.height() * m_fZoom;
  double cx = m_Centre.x(), cy = m_Centre.y();
  if (!std::isfinite(cx)) cx = 0.5;
  if (!std::isfinite(cy)) cy = 0.5;
  // Keeps the view filled when the picture is wider than it. With w = 1000 and dw = 2000 the
  // centre may run from 0.25 to 0.75, and at 0.25 the left edges meet. A picture that fits is
  // centred instead. The condition also ensures that the lower clamp bound stays below the upper
  // one.
  cx = w - dw < 0 ? std::clamp(cx, (w / 2) / dw, 1.0 - (w / 2) / dw) : 0.5;
  cy = h - dh < 0 ? std::clamp(cy, (h / 2) / dh, 1.0 - (h / 2) / dh) : 0.5;
  // The limited centre is stored back, so a request beyond the edge leaves no hidden offset for
  // the next one to overcome.
  m_Centre = QPointF(cx, cy);
  const double ox = w / 2 - cx * dw, oy = h / 2 - cy * dh;
  m_DisplayRect = QRectF(ox, oy, dw, dh);
  // The visible part in fractions of the picture. With w = 1000, dw = 2000 and cx = 0.5, ox is
  // -500, giving a start of 0.25 and a width of 0.5. With borders on both sides, w - 2 * ox equals
  // dw and the width becomes 1.
  m_VisibleArea = QRectF(ox < 0 ? -ox / dw : 0.0, oy < 0 ? -oy / dh : 0.0, ox < 0 ? w / dw : (w - 2 * ox) / dw,
                         oy < 0 ? h / dh : (h - 2 * oy) / dh);
  // Screen pixels per image pixel, averaged over both axes because the fitted size may differ
  // slightly from the exact aspect ratio.
  m_fDisplayScale = static_cast<float>((dw / W + dh / H) / 2);
  m_fFitScale = static_cast<float>((fitted.width() / W + fitted.height() / H) / 2);
}

void CImage::SetZoomParamRel(QPointF centre, float zoom) {
  // A centre with a non-finite coordinate is ignored as a whole; one that is merely out of range
  // is limited by UpdateGeometry.
  if (std::isfinite(centre.x()) && std::isfinite(centre.y())) m_Centre = centre;
  // Never below the fitted picture, even without a picture (MaxZoom 0): a
  // zoom of 0 would divide by zero when panning. A zoom that is not a
  // number (a damaged request) keeps the current one.
  const float hi = std::max(1.0f, MaxZoom());
  if (std::isfinite(zoom)) m_fZoom = std::clamp(zoom, 1.0f, hi);
  else if (!std::isfinite(m_fZoom)) m_fZoom = 1.0f;
  UpdateGeometry();
  // Reports the area after limiting, not the one requested. SigUpdate is left to the callers.
  emit SigSetZoomArea(m_VisibleArea);
  update();
}

void CImage::SetZoomFromSlider(float v) {
  const float max = MaxZoom();
  // The slider is logarithmic: e is the number of 1.1-fold steps up to the largest zoom. For a
  // maximum of 8, e is about 21.8, and the slider's middle gives 1.1 to the power 10.9, about
  // 2.83, so equal slider travel multiplies the zoom by equal factors.
  const float e = max > 1.0f ? std::log(max) / std::log(1.1f) : 0.0f;
  if (!std::isfinite(v)) return;
  const float x = std::clamp(v * e, 0.0f, e);
  SetZoomParamRel(m_Centre, std::pow(1.1f, x));
  emit SigUpdate(0);
}

float CImage::SliderFromZoom() const {
  const float max = MaxZoom();
  const float e = max > 1.0f ? std::log(max) / std::log(1.1f) : 0.0f;
  // Inverse of SetZoomFromSlider. When the maximum is 1 there is no range to divide by, and the
  // slider rests at 0.
  if (!(e > 0.0f) || !(m_fZoom > 0.0f)) return 0.0f;
  return std::clamp(std::log(m_fZoom) / std::log(1.1f) / e, 0.0f, 1.0f);
}

void CImage::ZoomBy(float factor) {
  if (!isVisible()) return;
  // The step may overshoot, since SetZoomParamRel limits the product to the range from fitted to
  // MaxZoom.
  SetZoomParamRel(m_Centre, m_fZoom * factor);
  emit SigUpdate(0);
}

void CImage::ZoomIn() { ZoomBy(kZoomInStep); }

void CImage::ZoomOut() { ZoomBy(kZoomOutStep); }

void CImage::Zoom1To1() {
  if (!isVisible()) return;
  SetZoomParamRel(m_Centre, ZoomForScale(1.0f));
  emit SigUpdate(0);
}

bool CImage::IsInsideImage(QPointF pos) const {
  const QPoint p = pos.toPoint();
  // Both tests are needed: when zoomed in, the picture's rectangle reaches beyond the widget, and
  // when fitted, the widget has borders beyond the picture.
  return rect().contains(p) && m_DisplayRect.contains(pos);
}

QPointF CImage::ToImagePosRel(QPointF pos) const {
  // A negative position stands for no picture, and IsPickable refuses it.
  if (m_DisplayRect.isEmpty() || rect().isEmpty()) return {-1.0, -1.0};
  const QPointF p(std::clamp(pos.x(), 0.0, static_cast<double>(width())),
                  std::clamp(pos.y(), 0.0, static_cast<double>(height())));
  // The position was limited to the widget, not to the picture, so a border gives values outside
  // 0..1. With the picture at x = 100 and 800 wide, 500 maps to 0.5 and 0 maps to -0.125.
  return {(p.x() - m_DisplayRect.x()) / m_DisplayRect.width(), (p.y() - m_DisplayRect.y()) / m_DisplayRect.height()};
}

QPoint CImage::ToPixel(QPointF rel) const {
  if (m_Display.isNull()) return {0, 0};
  const int x = static_cast<int>(std::trunc(m_Display.width() * rel.x()));
  const int y = static_cast<int>(std::trunc(m_Display.height() * rel.y()));
  // The far edge belongs to the last pixel: in an 800 pixel wide picture, 1.0 gives 800 and is
  // brought back to 799.
  return {std::clamp(x, 0, m_Display.width() - 1), std::clamp(y, 0, m_Display.height() - 1)};
}

bool CImage::IsPickable(QPointF rel) const {
  if (m_Display.isNull() || rel.x() < 0 || rel.y() < 0 || rel.x() >= 1 || rel.y() >= 1) return false;
  const CColorControls *list = m_pWindow != nullptr ? m_pWindow->ColorControls() : nullptr;
  if (list == nullptr) return false;
  const QColor c = m_Display.pixelColor(ToPixel(rel));
  // The lower limits of 0.1 match those passed in GeneratePickableMask, so cursor and overlay
  // follow the same thresholds. The wheel is no source: while it is still shown, source picking is
  // refused.
  if (list->IsPickingSource()) return !m_bWheelShown && c.hsvSaturationF() >= 0.1f && c.valueF() >= 0.1f;
  // Any pixel that is not black will do as a destination, which excludes the black surround of the
  // wheel.
  if (list->IsPickingDestination()) return c.valueF() > 0.0f;
  return false;
}

void CImage::resizeEvent(QResizeEvent *event) {
  GUI::CBaseLabel::resizeEvent(event);
  // The zoom is relative to the fitted size, so it stays as it is and the picture grows or shrinks
  // with the widget.
  UpdateGeometry();
  emit SigSetZoomArea(m_VisibleArea);
}

// ---------------------------------------------------------------------------
// Images

int CImage::ResultLimit() const {
  // The limit that Update hands to GetCalcData. A layer picking its source comes first and gives
  // its own index, while an open layer gives one more: layer 2 yields 2 when picking but 3 when
  // merely open. With neither, it is -1.
  const CColorControls *list = m_pWindow != nullptr ? m_pWindow->ColorControls() : nullptr;
  const int picking = firstLayer(list, [](const CColorLayer *l) { return l->IsPickingSource(); });
  if (picking >= 0) return picking;
  const int open = firstLayer(list, [](const CColorLayer *l) { return l->IsOpened(); });
  return open >= 0 ? open + 1 : -1;
}

void CImage::Update(uint flags) {
  if (m_pWindow == nullptr) return;
  // Bit 128 repaints the wheel, 1 recalculates the result, and 1, 2 or 64 rebuild picture and
  // overlay. The order matters: the picture reads the calculated result, and the cursor, loupe and
  // readout sample the finished picture. The wheel call throws for an empty view and is not
  // covered by the try below.
  if ((flags & 128u) != 0) CreateColorWheelImage();
  if ((flags & 1u) != 0) {
    try {
      m_pWindow->CalcImage(m_pWindow->GetCalcData(ResultLimit(), false));
    } catch (const std::exception &) {
      // A vanished or resized source leaves the view as it is.
    }
  }
  if ((flags & (1u | 2u | 64u)) != 0) UpdateDisplayImage();
  if ((flags & (1u | 2u | 64u)) != 0) UpdateMaskOverlay();
  if (m_bMouseInside) UpdateCursor(m_MousePos);
  else RestoreCursor();
  UpdateLoupe();
  update();
  // The colour under the cursor may have changed with the result.
  const bool inside = m_bMouseInside && IsInsideImage(m_MousePos) && !m_Display.isNull();
  emit SigMouseColor(inside, inside ? m_Display.pixelColor(ToPixel(ToImagePosRel(m_MousePos))) : QColor(Qt::black));
}

void CImage::CreateColorWheelImage() {
  // The wheel is drawn at the view's size at this moment, so a later resize just scales it until
  // bit 128 asks for a new one.
  const int side = std::min(width(), height());
  GUI::LogLine(QStringLiteral("ColorModule::CImage::CreateColorWheelImage() -> Size: %1").arg(side));
  if (side <= 0) throw Helper::CExceptionInvalidParameter();
  // Hue 0 (red) at the top growing clockwise, grey at the centre, full
  // saturation at the rim, on black.
  m_Wheel = QImage(side, side, QImage::Format_RGB32);
  GUI::PaintColorWheel(m_Wheel, 10.0f, 0.0f, {1.0f, 0.0f}, 1.0f, true, true);
}

void CImage::UpdateDisplayImage() {
  if (m_bWheelMode) {
    // Zoom and centre are saved only on entering the wheel. Without this test, a second update in
    // wheel mode would overwrite them with the wheel's own zoom of 1.
    if (!m_bWheelShown) {
      m_fSavedZoom = m_fZoom;
      m_SavedCentre = m_Centre;
      m_bWheelShown = true;
    }
    // The wheel is painted on first use and kept until CleanUp or a request with bit 128.
    if (m_Wheel.isNull()) CreateColorWheelImage();
    m_Display = m_Wheel;
    m_fZoom = 1.0f;
    UpdateGeometry();
    emit SigSetZoomArea(m_VisibleArea);
    return;
  }
  int w = 0, h = 0;
  const quint16 *pixels = nullptr;
  if (m_bShowSource) {
    pixels = m_pWindow->SourceImage(w, h);
  } else {
    const Helper::CRGB48Buffer &result = m_pWindow->ResultImage();
    pixels = result.Data();
    w = result.Size().width();
    h = result.Size().height();
  }
  // With nothing to show, the previous picture stays, and so does m_bWheelShown, so the saved zoom
  // is not lost.
  if (pixels == nullptr || w <= 0 || h <= 0) return;
  // The picture wraps the reused buffer; it is replaced right away, as the
  // buffer may have moved.
  m_Display = QImage();
  m_DisplayPixels.Create(QSize(w, h), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  quint32 *argb = m_DisplayPixels.HandleClearPolicy();
  MP_UI_ConvertRGB48ToARGB(w, h, pixels, argb);
  m_Display = QImage(reinterpret_cast<uchar *>(argb), w, h, 4 * w, QImage::Format_RGB32);
  // The saved view has to be back before UpdateGeometry, which limits the centre to the new
  // picture.
  if (m_bWheelShown) {
    m_bWheelShown = false;
    m_fZoom = m_fSavedZoom;
    m_Centre = m_SavedCentre;
  }
  UpdateGeometry();
  emit SigSetZoomArea(m_VisibleArea);
}

bool CImage::GeneratePickableMask(Helper::CMono16Buffer &mask) {
  GUI::LogLine(QStringLiteral("ColorModule::CImage::GeneratePickableMask()"));
  const Helper::CRGB48Buffer &result = m_pWindow->ResultImage();
  const QSize size = result.Size();
  if (result.Data() == nullptr || size.isEmpty()) return false;
  // The mask is reused between calls and is not cleared here, so its content counts only when this
  // returns true.
  mask.Create(size, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
  // The bounds are a pair from 0.1 to 1.0 for each of two quantities. The cast is needed because
  // the function takes a pointer to non-const pixels.
  return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, const_cast<quint16 *>(result.Data()),
                                             mask.HandleClearPolicy(), size.width(), size.height()) == 0;
}

bool CImage::CreateModifiedMask(int layerIndex, Helper::CMono16Buffer &mask) {
  if (m_pWindow == nullptr || m_pWindow->ColorControls() == nullptr) return false;
  const SColorLayerData d = m_pWindow->ColorControls()->GetLayerRecord(layerIndex);
  try {
    // Recalculates for this layer first, because the selection below runs on the window's
    // MaskImage and must not see one left over from another layer.
    if (!m_pWindow->CalcImage(m_pWindow->GetCalcData(layerIndex, true))) return false;
  } catch (const std::exception &) {
    // A failed calculation is reported like any other failure, so callers need no exception
    // handling of their own.
    return false;
  }
  const Helper::CRGB48Buffer &before = m_pWindow->MaskImage();
  const QSize size = before.Size();
  if (before.Data() == nullptr || size.isEmpty()) return false;
  mask.Create(size, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
  return MP_CM_CreateGrey16MaskBySelection(d.m_fSrcHueMin, d.m_fSrcHueMax, d.m_fSrcSatMin, d.m_fSrcSatMax, d.m_fSrcVal,
                                           d.m_fSrcSoftness, d.m_bInverted ? 1 : 0, const_cast<quint16 *>(before.Data()),
                                           mask.HandleClearPolicy(), size.width(), size.height()) == 0;
}

void CImage::UpdateMaskOverlay() {
  const CColorControls *list = m_pWindow->ColorControls();
  const Helper::CRGB48Buffer &result = m_pWindow->ResultImage();
  const Helper::CRGB48Buffer &before = m_pWindow->MaskImage();
  // On this and the later returns, m_Overlay keeps its last picture; paintEvent decides whether it
  // is still shown.
  if (list == nullptr || result.Data() == nullptr || before.Data() == nullptr || result.Size() != before.Size()) return;
  QColor tint;
  // Picking a source takes precedence over showing the open layer's mask, and the two use
  // different tints.
  if (list->IsPickingSource()) {
    if (!GeneratePickableMask(m_Mask)) return;
    tint = m_pWindow->DisplayControls()->PickableMaskColor();
  } else if (list->IsOpenLayerMaskShown()) {
    const int open = firstLayer(list, [](const CColorLayer *l) { return l->IsOpened(); });
    if (!CreateModifiedMask(open, m_Mask)) return;
    tint = m_pWindow->DisplayControls()->ModifiedMaskColor();
  } else {
    return;
  }
  const QSize size = m_Mask.Size();
  if (m_Mask.Data() == nullptr || size.isEmpty()) return;
  // The old overlay wraps the buffer that Create may move, so it is dropped first.
  m_Overlay = QImage();
  m_OverlayPixels.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  quint32 *argb = m_OverlayPixels.HandleClearPolicy();
  MP_UI_RenderMaskImage(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(), size.height(),
                        m_Mask.Data(), argb, 1, 1.0f, tint.red(), tint.green(), tint.blue());
  // The renderer scales the tint by the mask level as well as setting the
  // alpha to it: premultiplied pixels. Taken as plain ARGB they would be
  // darkened twice along soft edges.
  m_Overlay = QImage(reinterpret_cast<uchar *>(argb), size.width(), size.height(), 4 * size.width(),
                     QImage::Format_ARGB32_Premultiplied);
}

// ---------------------------------------------------------------------------
// Painting and input

void CImage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), QColor(30, 30, 30));
  if (m_Display.isNull() || m_DisplayRect.isEmpty()) return;
  // Smoothing is used only for a reduced picture. At full size and above, pixels keep hard edges,
  // so the user sees the exact colours that a click picks.
  p.setRenderHint(QPainter::SmoothPixmapTransform, m_fDisplayScale < 1.0f);
  p.drawImage(m_DisplayRect, m_Display);
  const CColorControls *list = m_pWindow != nullptr ? m_pWindow->ColorControls() : nullptr;
  if (list == nullptr) return;
  // The overlay keeps its last picture when a rebuild fails; it is shown
  // only while it means something.
  const bool overlay = !list->IsPickingDestination() && (list->IsPickingSource() || list->IsOpenLayerMaskShown());
  // The overlay was computed from the result, so it is not laid over the source picture.
  if (overlay && !m_Overlay.isNull() && !m_bShowSource) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(m_DisplayRect, m_Overlay);
  }
  // This start value lies outside the picture, so with no layer picking, the range test below
  // draws no cross.
  QPointF marker(-1, -1);
  const int src = firstLayer(list, [](const CColorLayer *l) { return l->IsPickingSource(); });
  const int dst = firstLayer(list, [](const CColorLayer *l) { return l->IsPickingDestination(); });
  if (src >= 0) marker = list->GetLayerRecord(src).m_pntSrcImagePosRel;
  else if (dst >= 0) marker = list->GetLayerRecord(dst).m_pntDstImagePosRel;
  if (marker.x() >= 0 && marker.x() < 1 && marker.y() >= 0 && marker.y() < 1) {
    const QPoint px = ToPixel(marker);
    const double s = m_fDisplayScale;
    // The marker is snapped to the middle of its image pixel. At scale 4, pixel 10 lies at 10 * 4
    // + 2 = 42 from the picture's left edge.
    GUI::DrawCrossWithShadow(p, QPointF(m_DisplayRect.x() + px.x() * s + s / 2, m_DisplayRect.y() + px.y() * s + s / 2),
                             16.0f, 1);
  }
}

void CImage::UpdateCursor(QPointF pos) {
  const CColorControls *list = m_pWindow != nullptr ? m_pWindow->ColorControls() : nullptr;
  const bool picking = list != nullptr && (list->IsPickingSource() || list->IsPickingDestination());
  if (picking && IsInsideImage(pos)) {
    const QCursor cursor = IsPickable(ToImagePosRel(pos)) ? g_CursorPipette : QCursor(Qt::ForbiddenCursor);
    // The first cursor is pushed and later ones replace it. Pushing on each mouse move would grow
    // the stack beyond the single pop in RestoreCursor.
    if (m_bCursorSet) QGuiApplication::changeOverrideCursor(cursor);
    else QGuiApplication::setOverrideCursor(cursor);
    m_bCursorSet = true;
  } else {
    RestoreCursor();
  }
}

void CImage::mousePressEvent(QMouseEvent *event) {
  const QPointF pos = event->position();
  if (IsInsideImage(pos) && !m_bDragging &&
      (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
    m_Anchor = pos;
    // The centre at the press is kept, so each move is measured from the start of the drag and
    // rounding or limiting does not add up.
    m_AnchorCentre = m_Centre;
    m_bDragging = true;
    m_bMoved = false;
    if (event->button() == Qt::RightButton && !m_bShowSource && !m_bWheelMode) {
      // The source shows while the right button is held. Flag 2 rebuilds the picture without
      // recalculating; the release handler switches back.
      m_bShowSource = true;
      emit SigUpdate(2);
    }
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CImage::mouseMoveEvent(QMouseEvent *event) {
  const QPointF pos = event->position();
  if (m_bDragging && pos != m_Anchor && !m_DisplayRect.isEmpty()) {
    m_bMoved = true;
    const QPointF d = pos - m_Anchor;
    // The centre moves against the mouse, so the picture follows it. Dragging 100 pixels to the
    // right in a 2000 pixel wide picture lowers the centre by 0.05. The empty test above guards
    // these divisions.
    SetZoomParamRel(QPointF(m_AnchorCentre.x() - d.x() / m_DisplayRect.width(),
                            m_AnchorCentre.y() - d.y() / m_DisplayRect.height()),
                    m_fZoom);
  }
  m_MousePos = pos;
  // Tested after panning, as the picture's rectangle may just have moved under the cursor.
  m_bMouseInside = IsInsideImage(pos);
  UpdateCursor(pos);
  UpdateLoupe();
  const bool inside = m_bMouseInside && !m_Display.isNull();
  emit SigMouseColor(inside, inside ? m_Display.pixelColor(ToPixel(ToImagePosRel(pos))) : QColor(Qt::black));
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CImage::mouseReleaseEvent(QMouseEvent *event) {
  const QPointF pos = event->position();
  const CColorControls *list = m_pWindow != nullptr ? m_pWindow->ColorControls() : nullptr;
  // Only a left click that never moved picks a colour; a drag that returns to its start has set
  // m_bMoved and does not count.
  if (m_bDragging && event->button() == Qt::LeftButton && !m_bMoved && pos == m_Anchor && IsInsideImage(pos) &&
      list != nullptr) {
    const QPointF rel = ToImagePosRel(pos);
    // The same test chose the cursor shape, so a click picks exactly where the pipette is shown.
    if (IsPickable(rel)) {
      QColor colour = m_Display.pixelColor(ToPixel(rel));
      colour.setAlpha(255);
      if (list->IsPickingSource()) emit SigSetSrcColor(colour, rel);
      else if (list->IsPickingDestination()) emit SigSetDstColor(colour, rel);
    }
  }
  m_bDragging = false;
  // Any release ends showing the source, not only the right button's: a
  // press of another button in between would otherwise leave it shown.
  if (m_bShowSource) {
    m_bShowSource = false;
    emit SigUpdate(2);
  }
  UpdateCursor(pos);
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CImage::mouseDoubleClickEvent(QMouseEvent *event) {
  if (!m_bWheelMode && IsInsideImage(event->position())) {
    // Toggles between fitted and one screen pixel per image pixel, centring on the clicked point
    // when zooming in. For a picture smaller than the view, ZoomForScale gives 1 and the size does
    // not change.
    if (sameZoom(m_fZoom, 1.0f)) SetZoomParamRel(ToImagePosRel(event->position()), ZoomForScale(1.0f));
    else SetZoomParamRel(m_Centre, 1.0f);
    emit SigUpdate(0);
  }
  GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CImage::wheelEvent(QWheelEvent *event) {
  // The wheel picture stays at its fitted size. Zooming keeps the view's centre, not the point
  // under the cursor.
  if (!m_bWheelMode) ZoomBy(event->angleDelta().y() < 0 ? kZoomOutStep : kZoomInStep);
  GUI::CBaseLabel::wheelEvent(event);
}

void CImage::leaveEvent(QEvent *event) {
  // Cleared before UpdateLoupe, which hides the loupe on this flag.
  m_bMouseInside = false;
  RestoreCursor();
  UpdateLoupe();
  emit SigMouseColor(false, QColor(Qt::black));
  GUI::CBaseLabel::leaveEvent(event);
}

void CImage::hideEvent(QHideEvent *event) {
  m_bMouseInside = false;
  // The loupe is a separate window and would stay on screen after the view is hidden.
  m_pLoupe->hide();
  RestoreCursor();
  GUI::CBaseLabel::hideEvent(event);
}

// ---------------------------------------------------------------------------
// Loupe

void CImage::UpdateLoupe() {
  const CColorControls *list = m_pWindow != nullptr ? m_pWindow->ColorControls() : nullptr;
  // The loupe helps to hit a source pixel in a small picture, so it goes away once the display
  // scale exceeds kLoupeMaxScale.
  if (!isVisible() || !m_bMouseInside || m_fDisplayScale > kLoupeMaxScale || list == nullptr ||
      !list->IsPickingSource() || m_Display.isNull()) {
    m_pLoupe->hide();
    return;
  }
  const QColor masked = m_pWindow->DisplayControls() != nullptr ? m_pWindow->DisplayControls()->PickableMaskColor()
                                                                 : QColor(Qt::black);
  QImage &cells = m_pLoupe->Cells();
  // Points outside the picture are skipped below and keep this black.
  cells.fill(Qt::black);
  // The loops need an odd kCells: 11 would give half = 5 and cells 0 to 10, while 10 would also
  // reach cell 10, one past the last.
  const int half = CNestedCursorZoomLabel::kCells / 2;
  for (int dy = -half; dy <= half; ++dy) {
    for (int dx = -half; dx <= half; ++dx) {
      // One cell stands for one screen pixel, so in an enlarged picture neighbouring cells can
      // show the same image pixel.
      const QPointF p = m_MousePos + QPointF(dx, dy);
      if (!IsInsideImage(p)) continue;
      const QPointF rel = ToImagePosRel(p);
      // Pixels that cannot be picked appear in the overlay's tint, as they do in the view.
      const QColor c = IsPickable(rel) ? m_Display.pixelColor(ToPixel(rel)) : masked;
      cells.setPixel(dx + half, dy + half, c.rgb());
    }
  }
  // The loupe has no parent, so it is placed in global coordinates, offset to keep it off the
  // point being picked.
  m_pLoupe->move(mapToGlobal(m_MousePos).toPoint() + QPoint(10, 10));
  m_pLoupe->show();
  // Paints at once instead of queueing, so that the loupe keeps up with fast mouse moves.
  m_pLoupe->repaint();
}

CImage::CNestedCursorZoomLabel::CNestedCursorZoomLabel(CImage *view)
    : QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint), m_Cells(kCells, kCells, QImage::Format_RGB32) {
  Q_UNUSED(view);
  m_Cells.fill(Qt::black);
  setFixedSize(kSide, kSide);
  hide();
}

void CImage::CNestedCursorZoomLabel::paintEvent(QPaintEvent *event) {
  {
    // The enclosing block ends this painter before the base class paints, since a widget allows
    // one active painter at a time.
    QPainter p(this);
    const QRect r = contentsRect();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r, m_Cells);
    // The grid uses whole-pixel steps, so its lines match the scaled cells exactly only when the
    // side is a multiple of kCells.
    const int a = qRound(r.width() / static_cast<double>(kCells));
    const int b = qRound(r.height() / static_cast<double>(kCells));
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    for (int k = 0; k <= kCells; ++k) {
      p.drawLine(r.x() + k * a, r.top(), r.x() + k * a, r.bottom());
      p.drawLine(r.left(), r.y() + k * b, r.right(), r.y() + k * b);
    }
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const int half = kCells / 2;
    // Frames the middle cell, the pixel a click would pick. With half = 5 and a = 10 the rectangle
    // covers 51 to 58. A one-pixel pen draws its right side one further, at 59, so the frame sits
    // just inside the grid lines at 50 and 60.
    p.drawRect(QRect(QPoint(r.x() + half * a + 1, r.y() + half * b + 1),
                     QPoint(r.x() + (half + 1) * a - 2, r.y() + (half + 1) * b - 2)));
    // Shortened by one pixel for the same reason; otherwise the right and bottom lines would fall
    // outside the widget.
    p.drawRect(QRect(r.topLeft(), r.bottomRight() - QPoint(1, 1)));
  }
  QLabel::paintEvent(event);
}

// Changes the mode alone. The picture is swapped by the next Update with bit 1, 2 or 64, and
// m_bWheelShown tells which one is on screen until then.
void CImage::SetWheelMode(bool on) { m_bWheelMode = on; }

// ---------------------------------------------------------------------------
// Pane

CImageControls::CImageControls(CColorModule *window) : GUI::CLocalSectionFrame(window), m_pWindow(window) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pImage = new CImage(window, this);
  layout->addWidget(m_pImage);
  connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

void CImageControls::OnWheel(int delta) { m_pImage->ZoomBy(delta < 0 ? CImage::kZoomOutStep : CImage::kZoomInStep); }

// The radar that asks for the centre asks for the update itself.
void CImageControls::OnSetZoomCenter(QPointF centre) {
  // Keeps the current zoom and moves the centre, which is limited to the picture as in any other
  // zoom request.
  if (m_pImage->isVisible()) m_pImage->SetZoomParamRel(centre, m_pImage->Zoom());
}

void CImageControls::OnSaveModifiedMask() {
  if (m_pWindow == nullptr || m_pWindow->ColorControls() == nullptr) return;
  const CColorLayer *open = m_pWindow->ColorControls()->OpenLayer();
  // An open layer that is switched off has no mask to save.
  if (open == nullptr || !open->Data().m_bActive) return;
  // A buffer of its own, so the overlay's m_Mask is not overwritten. Its pixels are released on
  // return and are valid only during the SaveMask call.
  Helper::CMono16Buffer mask;
  if (!m_pImage->CreateModifiedMask(open->Index(), mask) || mask.Data() == nullptr || mask.Size().isEmpty()) return;
  m_pWindow->SaveMask(mask.Size().width(), mask.Size().height(), mask.Data());
}

}  // namespace ColorModule
