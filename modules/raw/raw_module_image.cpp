/*
 * Shows the RAW preview in a label and turns mouse input into zooming, panning, colour picking and
 * the drawing of a horizon line. Zoom and centre are kept as numbers; UpdateViewRect turns them
 * into the rectangle the picture covers, which paintEvent refreshes and MapToImage reads to get
 * from a mouse position to a picture position. Input handlers change this state and emit
 * SigUpdate, while UpdatePreview repaints or starts a new development. m_eMode decides what a
 * click means, and the two picking modes hold the window busy between BeginBusy and EndBusy.
 */
#include "modules/raw/raw_module_image.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>

#include "kit/cursors.h"
#include "kit/geometry_helpers.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "model/raw_development.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_controls.h"

namespace {

// Handed out by ResultBuffer and static to the file, so several instances of the class would share
// its memory.
Helper::CGrowingBuffer<unsigned short> s_PreviewBuffer;

// One wheel step multiplies or divides the zoom by this. SetZoomRel and ZoomRel use it as the base
// of their logarithm, so equal distances on the relative scale are equal numbers of steps.
constexpr float kZoomStep = 1.1f;
// Larger than any picture's side: a deep zoom's view box stays an int.
constexpr int kMaxDevelopmentViewSide = 1 << 30;
constexpr int kRotationSliderItem = 75;

}  // namespace

CRawModuleImage::CRawModuleImage(QWidget *parent) : CRawModuleLabel(parent, false, parent) {
  // Without tracking, Qt reports moves only while a button is held, and the colour under a
  // hovering mouse would not follow.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  setMinimumSize(200, 200);
  SetMargin(3.0f);
  Reset();
}

CRawModuleImage::~CRawModuleImage() {
  m_Canvas = QImage();
  m_Overlay = QImage();
}

Helper::CGrowingBuffer<unsigned short> &CRawModuleImage::ResultBuffer() { return s_PreviewBuffer; }

// Gives the size in device pixels: an inner rectangle of 600 x 400 at zoom 1.5 on a screen with
// pixel ratio 2 has scale 3 and gives 1800 x 1200. An empty view gives a null size.
QSize CRawModuleImage::DevelopmentViewSize() const {
  const QRectF inner = InnerRectF();
  if (inner.isEmpty()) return QSize();
  float zoom = m_fZoom;
  if (m_bResetZoomPending) {
    // The result arrives with the zoom reset (OnImageShown): 1:1 on the
    // full-size picture, which is then developed as it is, fitted on the
    // preview.
    CRawModule *window = CRawModule::Instance();
    if (window != nullptr && !window->IsPreviewMode()) return QSize();
    zoom = GUI::ZoomFactorMin();
  }
  // The whole picture at this zoom covers the view's inner rectangle times
  // the zoom (the picture fitted into it keeps its aspect).
  const double scale = devicePixelRatioF() * std::max(static_cast<double>(zoom), 1.0);
  // The limit is applied while the value is still a double, since casting one beyond the int range
  // is undefined.
  auto side = [scale](double length) {
    return static_cast<int>(std::min(std::ceil(length * scale), static_cast<double>(kMaxDevelopmentViewSide)));
  };
  return QSize(side(inner.width()), side(inner.height()));
}

// Prefers the picture's own size to the pixmap's, which may come from a smaller development. The
// 1:1 zoom therefore stays the same when a larger development replaces the pixmap.
QSize CRawModuleImage::PictureSize() const {
  if (m_Picture.IsValid()) return QSize(m_Picture.width, m_Picture.height);
  return pixmap().size();
}

bool CRawModuleImage::NeedsLargerDevelopment() const {
  // Only a finished result of the picture is enlarged; after a failed
  // development the next request comes from the photographer.
  if (IsPending() || IsRunning() || !m_bResultValid || !m_Picture.IsValid() || !m_Result.IsValid()) return false;
  const QSize view = DevelopmentViewSize();
  // Starting from the result's size means that outputs left untouched compare as not larger.
  int width = m_Result.width, height = m_Result.height;
  RawPreviewDevelopmentSize(m_Picture.width, m_Picture.height, view.width(), view.height(), &width, &height);
  return width > m_Result.width || height > m_Result.height;
}

CRawModuleControls *CRawModuleImage::Controls() const {
  CRawModule *window = CRawModule::Instance();
  return window != nullptr ? window->Controls() : nullptr;
}

QRect CRawModuleImage::InnerRect() const { return InnerRectF().toRect(); }

void CRawModuleImage::Reset() {
  ClearImages();
  ResetCalculation();
  m_eMode = eNORMAL;
  m_bMouseInImage = false;
  m_bResetZoomPending = false;
  m_bEnlarging = false;
  m_bGridShown = false;
  m_fZoom = GUI::ZoomFactorMin();
  m_fBrightness = 1.0f;
  m_iRotateStep = 1;
  m_iRotation = 0;
  m_iPickedRotation = 0;
  m_iMaxRotation = 0;
  m_iAngleQuadrant = 0;
  m_dCentreX = 0.5;
  m_dCentreY = 0.5;
  m_dScaleX = 1.0;
  m_dScaleY = 1.0;
  m_dLastMouseX = 0.0;
  m_dLastMouseY = 0.0;
  m_bPickedInBounds = false;
  m_DrawnRect = QRectF();
  m_HorizonLine = QLineF();
  std::fill(std::begin(m_BrightnessTable), std::end(m_BrightnessTable), 0);
  m_fTableBrightness = 0.0f;
}

void CRawModuleImage::ClearImages() {
  m_Canvas = QImage();
  m_Overlay = QImage();
  setPixmap(QPixmap());
}

// ---------------------------------------------------------------------------
// Requests

void CRawModuleImage::UpdatePreview(bool recalc, int seriesIndex, const SRawModuleData &working) {
  // A recalculation clears the enlarging flag, so paintEvent keeps the canvas as last painted
  // while the work is pending. Enlarging sets it, and the old result goes on being drawn at the
  // new zoom.
  if (recalc) {
    m_bEnlarging = false;
    MarkPending();
  } else if (!IsPending()) {
    // A zoom beyond what the result holds: the picture is developed anew at
    // the larger size, the result shown meanwhile magnified.
    m_bEnlarging = NeedsLargerDevelopment();
    if (m_bEnlarging) MarkPending();
    // Paints at once and so refreshes m_DrawnRect before EmitMouseColor below maps the mouse
    // position with it. The flag has to be set by then, or the pending state would stop the
    // picture from being redrawn.
    repaint();
  }
  // Also reached with recalc false when an earlier request is still pending.
  if (IsPending()) {
    StartCalculation(seriesIndex, working);
  } else if (QGuiApplication::overrideCursor() != nullptr) {
    // The cursor on top is replaced, not pushed, so repeated updates leave Qt's stack of override
    // cursors at the same depth.
    if (m_eMode == ePICK_COLOR)
      QGuiApplication::changeOverrideCursor(m_bMouseInImage ? g_CursorPipette : QCursor(Qt::ForbiddenCursor));
    else if (m_eMode == ePICK_ROTATE)
      QGuiApplication::changeOverrideCursor(m_bMouseInImage ? g_CursorCross : QCursor(Qt::ForbiddenCursor));
  }
  EmitMouseColor();
}

// The histogram is drawn for each image passed in; the zoom changes only if a reset was noted. It
// waits until here because the 1:1 zoom needs a pixmap and the picture's size.
void CRawModuleImage::OnImageShown(const SRawModuleBufferRef &ref) {
  if (CRawModule *window = CRawModule::Instance()) window->DrawHistogram(ref);
  if (!m_bResetZoomPending) return;
  CRawModule *window = CRawModule::Instance();
  if (window == nullptr || window->IsPreviewMode())
    SetZoom(GUI::ZoomFactorMin());
  else
    ZoomToPixel(QPointF(0.5, 0.5), 1.0f);
  m_bResetZoomPending = false;
}

// Reads the cursor's current position instead of an event's, so the colour also follows when the
// picture changes under a resting mouse. While panning or picking a rotation the colour is
// reported as invalid; a failed lookup in the other modes reports valid black.
void CRawModuleImage::EmitMouseColor() {
  bool valid = false;
  QColor colour(Qt::black);
  if ((m_eMode == eNORMAL || m_eMode == ePICK_COLOR) && m_bMouseInImage) {
    valid = true;
    if (!ColorAt(MapToImage(mapFromGlobal(QCursor::pos())), &colour)) colour = QColor(Qt::black);
  }
  emit SigMouseColor(valid, colour);
}

// ---------------------------------------------------------------------------
// Zoom and view

float CRawModuleImage::OneToOneZoom() const {
  const QRectF inner = InnerRectF();
  const QSize picture = PictureSize();
  if (inner.isEmpty() || pixmap().isNull() || picture.width() <= 0 || picture.height() <= 0) return 0.0f;
  // Zoom 1 is the picture fitted into the view, so the tighter side decides: 6000 x 4000 in 600 x
  // 500 gives max(10, 8) = 10. Zero means there is no picture or no room.
  return static_cast<float>(std::max(picture.width() / inner.width(), picture.height() / inner.height()));
}

// The upper limit grows with the 1:1 zoom, so large pictures can be magnified as far per pixel as
// small ones. It never falls below the minimum, which the clamp in SetZoom relies on; 0 means no
// picture.
float CRawModuleImage::MaxZoom() const {
  const float oneToOne = OneToOneZoom();
  if (oneToOne <= 0.0f) return 0.0f;
  return std::max(GUI::ZoomFactorMin(), GUI::ZoomFactorMax() * oneToOne);
}

// Without a picture the zoom stays as it is.
void CRawModuleImage::SetZoom(float zoom) {
  const float maximum = MaxZoom();
  if (maximum <= 0.0f) return;
  m_fZoom = std::clamp(zoom, GUI::ZoomFactorMin(), maximum);
}

void CRawModuleImage::ZoomBy(float factor) {
  if (InnerRectF().isEmpty() || pixmap().isNull()) return;
  SetZoom(m_fZoom * factor);
}

// The point is relative to the picture, 0 to 1 on each side, and a factor of 1 is the 1:1 zoom.
// The centre is stored unchecked; UpdateViewRect later moves it to where no gap opens at the edge.
void CRawModuleImage::ZoomToPixel(QPointF point, float factor) {
  SetZoom(factor * OneToOneZoom());
  m_dCentreX = point.x();
  m_dCentreY = point.y();
}

// Maps t from 0 to 1 onto a logarithmic scale: with a maximum zoom of 1.21 the range is 2 steps,
// so t = 0.5 gives 1.1 to the power 1. Without a picture SetZoom drops the result.
void CRawModuleImage::SetZoomRel(float t) {
  const float range = Helper::LogBase(kZoomStep, MaxZoom());
  const float exponent = std::clamp(t * range, 0.0f, std::max(range, 0.0f));
  SetZoom(std::pow(kZoomStep, exponent));
}

float CRawModuleImage::ZoomRel() const {
  const float range = Helper::LogBase(kZoomStep, MaxZoom());
  // Written as a negation so that NaN also ends here; a range of 0 would divide by zero below.
  if (!(range > 0.0f)) return 0.0f;
  return std::clamp(Helper::LogBase(kZoomStep, m_fZoom) / range, 0.0f, 1.0f);
}

// Computes m_DrawnRect from zoom and centre, and the scale factors that panning needs. Take a
// square picture in a 400 x 200 view at zoom 3: fitted it is 200 x 200, m_dScaleX is 2 and the
// zoomed width is 600. The horizontal centre may then lie between 200 / 600 = 0.33 and 0.67.
void CRawModuleImage::UpdateViewRect() {
  // Cleared first, so that each early return leaves an empty rectangle, for which MapToImage
  // reports no position.
  m_DrawnRect = QRectF(0.0, 0.0, 0.0, 0.0);
  const QRectF inner = InnerRectF();
  const QPixmap shown = pixmap();
  if (inner.isEmpty() || shown.isNull() || !(m_fZoom > 0.0f)) return;
  const QSizeF fitted = Helper::FitSizeToAspectF(inner.size(), QSizeF(shown.size()), 0);
  if (fitted.width() <= 0.0 || fitted.height() <= 0.0) return;
  m_dScaleX = inner.width() / fitted.width();
  m_dScaleY = inner.height() / fitted.height();
  const double zw = fitted.width() * m_fZoom;
  const double zh = fitted.height() * m_fZoom;
  auto clampCentre = [](double centre, double view, double zoomed) {
    // A side that fits into the view is centred, whatever centre was stored.
    if (!(zoomed > view)) return 0.5;
    const double lo = std::clamp((view / 2.0) / zoomed, 0.0, 1.0);
    const double hi = std::clamp(1.0 - (view / 2.0) / zoomed, 0.0, 1.0);
    return std::clamp(centre, lo, std::max(lo, hi));
  };
  m_dCentreX = clampCentre(m_dCentreX, inner.width(), zw);
  m_dCentreY = clampCentre(m_dCentreY, inner.height(), zh);
  m_DrawnRect = QRectF(inner.left() + inner.width() / 2.0 - m_dCentreX * zw,
                       inner.top() + inner.height() / 2.0 - m_dCentreY * zh, zw, zh);
}

// Gives the position as a fraction of the whole picture, below 0 or from 1 on when outside it. The
// result belongs to the last computed m_DrawnRect, so a zoom changed since then does not count
// yet. The -1, -1 for an empty view fails the range tests in IsOverImage and ColorAt.
QPointF CRawModuleImage::MapToImage(QPoint p) const {
  const QRectF inner = InnerRectF();
  if (inner.isEmpty() || m_DrawnRect.isEmpty()) return QPointF(-1.0, -1.0);
  const QPointF r = RelativePos(p);
  const QRectF contents = ContentsRectF();
  return QPointF((r.x() * contents.width() - m_DrawnRect.x()) / m_DrawnRect.width(),
                 (r.y() * contents.height() - m_DrawnRect.y()) / m_DrawnRect.height());
}

bool CRawModuleImage::IsOverImage(QPoint p) const {
  // Strict comparisons leave out the outermost pixels of the contents rectangle. The second test
  // is still needed, as a picture smaller than the view leaves background around it.
  const QRect contents = contentsRect();
  if (!(p.x() > contents.left() && p.x() < contents.right() && p.y() > contents.top() && p.y() < contents.bottom()))
    return false;
  const QPointF m = MapToImage(p);
  return m.x() >= 0.0 && m.x() < 1.0 && m.y() >= 0.0 && m.y() < 1.0;
}

bool CRawModuleImage::ColorAt(QPointF rel, QColor *colour) const {
  *colour = QColor(Qt::black);
  const QPixmap shown = pixmap();
  if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0) return false;
  // A position off the picture reads nothing: the nearest edge pixel would be
  // a colour the photographer never clicked on.
  if (!(rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0)) return false;
  // At a width of 800, 0.5 reads column 400. The clamp guards against a product that rounds up to
  // the width.
  const int x = std::clamp(static_cast<int>(shown.width() * rel.x()), 0, shown.width() - 1);
  const int y = std::clamp(static_cast<int>(shown.height() * rel.y()), 0, shown.height() - 1);
  // Copies a single pixel first, so the whole pixmap is not converted to an image on each mouse
  // move.
  const QImage pixel = shown.copy(x, y, 1, 1).toImage();
  if (pixel.width() != 1 || pixel.height() != 1) return false;
  *colour = pixel.pixelColor(0, 0);
  colour->setAlpha(255);
  return true;
}

// ---------------------------------------------------------------------------
// Slots

void CRawModuleImage::OnWheel(int delta) {
  if (m_eMode != eNORMAL) return;
  ZoomBy(delta < 0 ? 1.0f / kZoomStep : kZoomStep);
  emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn() {
  if (m_eMode != eNORMAL) return;
  ZoomBy(kZoomStep);
  emit SigUpdate(4);
}

void CRawModuleImage::OnZoomOut() {
  if (m_eMode != eNORMAL) return;
  ZoomBy(1.0f / kZoomStep);
  emit SigUpdate(4);
}

// Only notes the request for OnImageShown. DevelopmentViewSize reads the flag too, so the next
// development is sized for the zoom to come.
void CRawModuleImage::OnResetZoom() { m_bResetZoomPending = true; }

void CRawModuleImage::OnPickColor(bool on) {
  GUI::LogLine(QStringLiteral("CRawModuleImage::OnPickColor: %1").arg(on ? 1 : 0));
  if (on) {
    if (m_eMode != eNORMAL) return;
    CRawModule *window = CRawModule::Instance();
    // The mode changes only after the window has granted the busy state, so EndPickColor has a
    // matching EndBusy for each successful start.
    if (window == nullptr || !window->BeginBusy(this)) {
      // Another phase holds the window: the picker's button goes back.
      emit SigPickColor(false);
      return;
    }
    m_eMode = ePICK_COLOR;
    return;
  }
  // Switching off a picker that is not active must not end a busy state held by something else.
  if (m_eMode != ePICK_COLOR) return;
  EndPickColor();
  UpdateWidgetUnderMouse();
}

void CRawModuleImage::OnPickRotate(bool on) {
  GUI::LogLine(QStringLiteral("CRawModuleImage::OnPickRotate: %1").arg(on ? 1 : 0));
  if (on) {
    if (m_eMode == eNORMAL) StartPickingRotate();
    return;
  }
  if (m_eMode != ePICK_ROTATE) return;
  EndPickRotate();
  UpdateWidgetUnderMouse();
}

// Only signals that the picker is to be switched off; the mode and the busy state stay until
// OnPickColor or OnPickRotate is called with false.
void CRawModuleImage::OnAbort() {
  GUI::LogLine(QStringLiteral("CRawModuleImage::OnAbort - m_eMode: %1").arg(m_eMode));
  if (m_eMode == ePICK_COLOR) emit SigPickColor(false);
  if (m_eMode == ePICK_ROTATE) emit SigPickRotate(false);
}

void CRawModuleImage::UpdateWidgetUnderMouse() {
  // No widget is found when the cursor is outside the application's windows.
  if (QWidget *under = QApplication::widgetAt(QCursor::pos())) under->update();
}

// ---------------------------------------------------------------------------
// Picking

void CRawModuleImage::PickColor(QPointF rel) {
  QColor colour;
  // A click that hits no pixel keeps the picker active.
  if (!ColorAt(rel, &colour)) return;
  emit SigPickColor(false);
  emit SigSetColor(colour);
}

void CRawModuleImage::EndPickColor() {
  m_eMode = eNORMAL;
  if (CRawModule *window = CRawModule::Instance()) window->EndBusy();
}

void CRawModuleImage::StartPickingRotate() {
  // Everything from an earlier pick is cleared before the busy request, so even a refused start
  // leaves no old line or angle behind.
  m_iRotation = 0;
  m_iPickedRotation = 0;
  m_iMaxRotation = 0;
  m_iAngleQuadrant = 0;
  m_bPickedInBounds = false;
  m_iRotateStep = 1;
  m_HorizonLine = QLineF();
  CRawModule *window = CRawModule::Instance();
  if (window == nullptr || !window->BeginBusy(this)) {
    emit SigPickRotate(false);
    return;
  }
  m_eMode = ePICK_ROTATE;
  CRawModuleControls *controls = Controls();
  auto *slider = controls != nullptr ? dynamic_cast<CRawModuleSlider *>(controls->FindControl(kRotationSliderItem))
                                     : nullptr;
  // Without the slider the limit stays 0, so only a computed rotation of exactly 0 counts as in
  // bounds.
  if (slider == nullptr) return;
  m_iRotation = slider->Value();
  // The smaller side of the slider's range serves as a limit in both directions: -100 to 300 would
  // give 100.
  m_iMaxRotation = std::min(std::abs(slider->Desc().iMin), std::abs(slider->Desc().iMax));
  GUI::LogLine(QStringLiteral("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%1").arg(m_iMaxRotation));
}

// Runs twice per pick. The press, at step 1, starts a line without length and moves to step 2;
// mouseMoveEvent then drags its end point, and the release applies the angle. Both outcomes of the
// second call, and a press without a picture, ask for the picker to be switched off.
void CRawModuleImage::PickRotate(QPoint position) {
  const QPixmap shown = pixmap();
  if (!shown.isNull() && m_iRotateStep == 1) {
    m_iRotateStep = 2;
    m_HorizonLine = QLineF(position, position);
    return;
  }
  if (m_iRotateStep == 2) {
    m_iRotateStep = 0;
    // Set only by mouse moves, so a press and release without a move between them applies nothing.
    if (m_bPickedInBounds)
      emit SigSetRotate(m_iPickedRotation);
    else
      GUI::LogLine(QStringLiteral("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."));
  }
  emit SigPickRotate(false);
}

void CRawModuleImage::EndPickRotate() {
  m_iRotateStep = 0;
  m_eMode = eNORMAL;
  if (CRawModule *window = CRawModule::Instance()) window->EndBusy();
}

// Rotations are in sixtieths of a degree, while QLineF::angle gives degrees counter-clockwise from
// 0 up to 360. The line is brought to the nearest horizontal or vertical: at 100 degrees d is 90 -
// 100 = -10, so a current rotation of 120 becomes 120 + 600 = 720. At 80 degrees d is 10 and the
// result is 120 - 600 = -480.
int CRawModuleImage::ComputeRotation() {
  const double a = m_HorizonLine.angle();
  const double c = m_iRotation / 60.0 + a;
  // Taken from the line's angle plus the current rotation, unlike d, which uses the line alone.
  // Sums below 45, negative ones too, and sums from 315 on both fall into quadrant 0.
  m_iAngleQuadrant = c < 45.0 ? 0 : c < 135.0 ? 1 : c < 225.0 ? 2 : c < 315.0 ? 3 : 0;
  double d = 0.0;
  if (a < 45.0)
    d = -a;
  else if (a < 135.0)
    d = 90.0 - a;
  else if (a < 225.0)
    d = 180.0 - a;
  else if (a < 315.0)
    d = 270.0 - a;
  else
    d = 360.0 - a;
  return m_iRotation - Helper::RoundToInt(static_cast<float>(d * 60.0));
}

// ---------------------------------------------------------------------------
// Mouse

void CRawModuleImage::mousePressEvent(QMouseEvent *event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::LeftButton && IsOverImage(position)) {
    if (m_eMode == eNORMAL) {
      // Panning starts only from the normal mode, so a drag cannot disturb an active picker.
      m_eMode = ePANNING;
      const QPointF r = RelativePos(position);
      m_dLastMouseX = r.x();
      m_dLastMouseY = r.y();
    } else if (m_eMode == ePICK_COLOR) {
      PickColor(MapToImage(position));
    } else if (m_eMode == ePICK_ROTATE) {
      PickRotate(position);
    }
  } else if (event->button() == Qt::RightButton) {
    // Holding the right button shows the source for comparison; the release brings back the
    // result.
    if (m_eMode == eNORMAL) {
      ShowImage(m_Source);
      m_iShownState = 1;
    } else if (m_eMode == ePICK_ROTATE) {
      emit SigPickRotate(false);
    }
  }
  emit SigUpdate(4);
  CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    if (m_eMode == ePANNING) {
      m_eMode = eNORMAL;
    } else if (m_eMode == ePICK_ROTATE) {
      // Letting go outside the picture cancels the pick instead of applying the angle.
      if (IsOverImage(position))
        PickRotate(position);
      else
        emit SigPickRotate(false);
    }
  } else if (event->button() == Qt::RightButton) {
    // While a calculation is pending or running, or without a valid result, the source stays on
    // view.
    if (m_eMode == eNORMAL && !IsPending() && !IsRunning() && m_bResultValid) {
      ShowImage(m_Result);
      m_iShownState = 2;
    }
  }
  emit SigUpdate(4);
  CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint position = event->position().toPoint();
    // Switches between the fitted picture and 1:1 around the clicked point. From any other zoom it
    // first goes back to fitted, wherever the click was.
    if (!Helper::IsEqual(m_fZoom, GUI::ZoomFactorMin()))
      SetZoom(GUI::ZoomFactorMin());
    else if (IsOverImage(position))
      ZoomToPixel(MapToImage(position), 1.0f);
    emit SigUpdate(4);
    // Only the zoom: the base would take the click as a second press and
    // start panning from it.
    event->accept();
    return;
  }
  // Any other button's second press counts as a press.
  CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent *event) {
  const QPoint position = event->position().toPoint();
  m_bMouseInImage = IsOverImage(position);
  if (m_eMode == ePANNING && m_fZoom > 0.0f) {
    const QPointF r = RelativePos(position);
    if (m_bMouseInImage) {
      // The movement is a fraction of the view and becomes a fraction of the zoomed picture: 0.1
      // of the view with m_dScaleX 2 at zoom 4 moves the centre by 0.1 * 2 / 4 = 0.05. It is
      // subtracted so that the picture follows the mouse.
      m_dCentreX -= (r.x() - m_dLastMouseX) * m_dScaleX / m_fZoom;
      m_dCentreY -= (r.y() - m_dLastMouseY) * m_dScaleY / m_fZoom;
    }
    // Updated outside the picture as well; otherwise it would jump by the whole detour when the
    // mouse comes back.
    m_dLastMouseX = r.x();
    m_dLastMouseY = r.y();
  } else if (m_eMode == ePICK_ROTATE && m_iRotateStep == 2) {
    m_HorizonLine.setP2(position);
    m_iPickedRotation = ComputeRotation();
    // A line without length has no direction: nothing to apply.
    m_bPickedInBounds = m_HorizonLine.length() > 0.0 && m_iMaxRotation >= std::abs(m_iPickedRotation);
  }
  emit SigUpdate(0);
  CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent *event) {
  if (m_eMode == eNORMAL) {
    ZoomBy(event->angleDelta().y() < 0 ? 1.0f / kZoomStep : kZoomStep);
    emit SigUpdate(4);
  }
  CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent *event) {
  // No more moves arrive once the mouse has left, so without this the colour would go on being
  // reported as valid.
  m_bMouseInImage = false;
  emit SigUpdate(0);
  CRawModuleLabel::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// Painting

void CRawModuleImage::paintEvent(QPaintEvent *event) {
  // Has to come first: the clipping below and later mouse mapping use this rectangle, and a resize
  // changes it without any change of zoom.
  UpdateViewRect();
  const QRect contents = contentsRect();
  if (contents.width() <= 0 || contents.height() <= 0) {
    CRawModuleLabel::paintEvent(event);
    return;
  }
  // The canvas outlives the paint event and is created again only when the size changes, so it can
  // show the last picture while a new one is pending.
  if (m_Canvas.isNull() || m_Canvas.size() != contents.size()) {
    m_Canvas = QImage(contents.size(), QImage::Format_RGB32);
    m_Canvas.fill(BackgroundColor());
    GUI::LogLine(QStringLiteral("CRawModuleImage::paintEvent -> Image created ( %1 x %2 )")
                     .arg(contents.width())
                     .arg(contents.height()));
  }
  const QRect inner = InnerRect();
  if (!inner.isEmpty() && (m_Overlay.isNull() || m_Overlay.size() != inner.size())) {
    m_Overlay = QImage(inner.size(), QImage::Format_ARGB32);
    m_Overlay.fill(Qt::transparent);
    GUI::LogLine(QStringLiteral("CRawModuleImage::paintEvent -> Overlay image created ( %1 x %2 )")
                     .arg(inner.width())
                     .arg(inner.height()));
  }
  m_bGridShown = false;
  {
    QPainter painter(&m_Canvas);
    // The canvas starts at 0, 0 but the drawing uses widget coordinates, so the contents offset is
    // taken out here and put back when the canvas is drawn to the widget.
    painter.translate(-contents.topLeft());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Skipped during a recalculation: the canvas then keeps its last contents and the view does
    // not go blank.
    if (!IsPending() || m_bEnlarging) {
      painter.fillRect(contents, BackgroundColor());
      PaintBorder(&painter);
      DrawImage(painter);
      m_bGridShown = DrawGrid(painter);
    }
    if (m_eMode == ePICK_ROTATE) {
      // Keeps the arc and the line inside the picture, even where the line's end lies beyond its
      // edge.
      painter.setClipRect(m_DrawnRect);
      if (m_iRotateStep == 2 && m_bMouseInImage && !m_HorizonLine.isNull()) {
        DrawAngleArc(painter);
        DrawHorizonLine(painter);
      }
    }
  }
  {
    // The canvas painter has ended with its block above, so the image is complete before it is
    // copied to the widget.
    QPainter widget(this);
    widget.drawImage(contents.topLeft(), m_Canvas);
  }
  CRawModuleLabel::paintEvent(event);
}
