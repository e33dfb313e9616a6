/*
 * Draws the measured picture with its grid and lines, lets the user zoom, pan and drag, and draws
 * a small overview with a frame around the visible part. Source pixels, either the post-processing
 * result or the profile's reference picture, are converted into a display buffer. UpdateLayout
 * then derives from zoom and centre the rectangle that painting, hit testing and pointer
 * conversion share. Zoom changes run through SetZoomParamRel, which sends the visible area out for
 * the overview. Element positions are fractions of the picture, so zooming and resizing leave them
 * unchanged.
 */
#include "modules/measure/measure_image.h"

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/display/display_conversion.h"
#include "engine/primitives/resample.h"
#include "kit/file_input_helpers.h"
#include "kit/geometry_helpers.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "modules/measure/measure_controls.h"
#include "modules/measure/measure_host.h"
#include "modules/measure/measure_module.h"
#include "services/helper_services.h"

namespace MeasureModule {

namespace {

constexpr float kZoomInStep = 1.1f;
// The reciprocal of 1.1, so that a step out undoes a step in unless a limit clamps one of them.
constexpr float kZoomOutStep = 0.9090909f;
// Pointer distances in pixels within which a point or a line is hit.
constexpr double kPointReach = 7.0;
constexpr double kLineReach = 5.0;

// Projects p onto the line through a and b as a fraction t, holds t to the segment and measures to
// that spot. With a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, clamped to 1, and the
// distance is hypot(3, 4) = 5. When both ends coincide t stays 0, which avoids a division by zero.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = d.x() * d.x() + d.y() * d.y();
  double t = length2 > 0.0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF q = a + d * t;
  return std::hypot(p.x() - q.x(), p.y() - q.y());
}

QPointF ClampRel(QPointF p) { return {std::clamp(p.x(), 0.0, 1.0), std::clamp(p.y(), 0.0, 1.0)}; }

// Makes `buffer` a black picture of `size`; false (and the buffer empty) when
// the size cannot be held, as a damaged file's header may claim.
bool CreateBlack(Helper::CRGB48Buffer &buffer, QSize size) {
  try {
    buffer.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  } catch (const std::exception &) {
    buffer.Destroy();
    return false;
  }
  quint16 *pixels = buffer.HandleClearPolicy();
  // The cast comes first so that the product is formed in size_t; in int a large picture could
  // overflow.
  std::fill(pixels, pixels + static_cast<size_t>(size.width()) * size.height() * 3, quint16(0));
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// The view

CImage::CImage(CImageControls *owner) : GUI::CBaseLabel(owner), m_pOwner(owner) {
  SetMargin(4.0f);
  setMinimumSize(200, 150);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMouseTracking(true);
  m_pCursorLabel = new QLabel(this);
  m_pCursorLabel->hide();
}

CImage::~CImage() = default;

CMeasureModule *CImage::Module() const { return m_pOwner != nullptr ? m_pOwner->Owner() : nullptr; }

bool CImage::ShowsReference() const {
  const CMeasureModule *module = Module();
  return module != nullptr && module->TopControls() != nullptr && module->TopControls()->ShowsReference();
}

// Averages the horizontal and vertical ratio of a displayed size to the picture: 400 x 300 for a
// picture of 800 x 600 gives 0.5. An empty size or a missing picture gives 1, a neutral factor.
float CImage::MeanScale(QSizeF size) const {
  if (size.width() <= 0.0 || size.height() <= 0.0 || m_DisplayImage.isNull()) return 1.0f;
  return static_cast<float>((size.width() / m_DisplayImage.width() + size.height() / m_DisplayImage.height()) * 0.5);
}

// Finds the zoom at which one picture pixel covers `pixels` view pixels. Zoom 1 is the fitted
// picture, and the side with the larger ratio limits the fit, so the larger ratio counts: a 2000 x
// 1000 picture in a 500 x 500 area gives 4 and 2, hence 4.
float CImage::ZoomFactorForPixelScale(float pixels) const {
  const QRectF inner = InnerRectF();
  if (inner.width() <= 0.0 || inner.height() <= 0.0 || m_DisplayImage.isNull()) return GUI::ZoomFactorMin();
  const float x = static_cast<float>(m_DisplayImage.width() / inner.width() * pixels);
  const float y = static_cast<float>(m_DisplayImage.height() / inner.height() * pixels);
  return std::max({x, y, GUI::ZoomFactorMin()});
}

// The limit depends on the picture: it is the zoom at which one picture pixel covers
// ZoomFactorMax() view pixels. Unlike ZoomFactorForPixelScale this returns 0 without a picture.
float CImage::MaxZoomFactor() const {
  const QRectF inner = InnerRectF();
  if (inner.width() <= 0.0 || inner.height() <= 0.0 || m_DisplayImage.isNull()) return 0.0f;
  const float x = static_cast<float>(m_DisplayImage.width() / inner.width() * GUI::ZoomFactorMax());
  const float y = static_cast<float>(m_DisplayImage.height() / inner.height() * GUI::ZoomFactorMax());
  return std::max({x, y, GUI::ZoomFactorMin()});
}

// Stores the centre as given, because UpdateLayout can bound it only once the factor is settled.
// The signal has to follow the layout, which fills m_ZoomArea.
void CImage::SetZoomParamRel(QPointF centre, float factor) {
  GUI::LogLine(QStringLiteral("MeasureModule::CImage::SetZoomParamRel()"));
  const int i = Current();
  m_ZoomCenter[i] = centre;
  const float max = MaxZoomFactor();
  // Without an image the interval is [0, 1] (the bounds may come in either order).
  m_fZoom[i] = Helper::ClampInterval(factor, GUI::ZoomFactorMin(), max > 0.0f ? max : 0.0f);
  UpdateLayout();
  emit SigSetZoomArea(m_ZoomArea[i]);
  update();
}

// Must run after a change of picture, zoom, centre, view size or grid size. Everything derived is
// reset first, so without a picture or with a collapsed view m_ImageRect stays empty, which
// painting and pointer code test before dividing by its sides.
void CImage::UpdateLayout() {
  m_fDisplayScale = 1.0f;
  m_fFitScale = 1.0f;
  m_ImageOffset = QPointF(0.0, 0.0);
  m_FitRatio = QPointF(1.0, 1.0);
  m_ImageRect = QRectF(0.0, 0.0, 0.0, 0.0);
  // Both areas are cleared, but only the one of the current index is filled in again below.
  m_ZoomArea[0] = m_ZoomArea[1] = QRectF(0.0, 0.0, 0.0, 0.0);

  const int i = Current();
  const double z = m_fZoom[i];
  const QRectF inner = InnerRectF();
  const double iw = inner.width(), ih = inner.height();
  if (z > 0.0 && iw > 0.0 && ih > 0.0 && !m_DisplayImage.isNull()) {
    const QSizeF fitted = Helper::FitSizeToAspectF(inner.size(), QSizeF(m_DisplayImage.size()), 0);
    const double fw = fitted.width(), fh = fitted.height();
    if (fw > 0.0 && fh > 0.0) {
      m_FitRatio = QPointF(iw / fw, ih / fh);
      const double zw = fw * z, zh = fh * z;
      // The centre keeps a zoomed image that is larger than the view from
      // showing space beside it, and centres a smaller one.
      auto bounds = [](double view, double zoomed, double *lo, double *hi) {
        // Half the view, as a fraction of the zoomed side, is the closest the centre may come to
        // an edge: a view of 400 and a zoomed side of 1000 allow 0.2 to 0.8.
        if (zoomed > view) {
          *lo = std::clamp(view / 2.0 / zoomed, 0.0, 1.0);
          *hi = std::clamp(1.0 - view / 2.0 / zoomed, 0.0, 1.0);
        } else {
          *lo = *hi = 0.5;
        }
      };
      double lox = 0.5, hix = 0.5, loy = 0.5, hiy = 0.5;
      bounds(iw, zw, &lox, &hix);
      bounds(ih, zh, &loy, &hiy);
      // The bounded centre is written back, so the next zoom step starts from what is really shown
      // and not from a position beyond the edge.
      m_ZoomCenter[i] = Helper::BoundPointF(m_ZoomCenter[i], QPointF(lox, loy), QPointF(hix, hiy));
      const QPointF c = m_ZoomCenter[i];
      // Places the centre under the middle of the view. View 400, zoomed side 1000 and centre 0.5
      // give 200 - 500 = -300; a zoomed side of 300 gives 200 - 150 = 50.
      const double ox = std::clamp(iw / 2.0 - zw * c.x(), iw / 2.0 - zw, iw / 2.0);
      const double oy = std::clamp(ih / 2.0 - zh * c.y(), ih / 2.0 - zh, ih / 2.0);
      m_ImageOffset = QPointF(ox, oy);
      m_ImageRect = QRectF(inner.x() + ox, inner.y() + oy, zw, zh);
      // A positive offset is a margin on both sides, a negative one the part cut off at the left
      // or top. With the numbers above, -300 gives a left edge of 0.3 and a width of 400 / 1000 =
      // 0.4, while 50 gives 0 and 300 / 300 = 1.
      const double visibleW = ox >= 0.0 ? iw - 2.0 * ox : iw;
      const double left = ox >= 0.0 ? 0.0 : -ox / zw;
      const double visibleH = oy >= 0.0 ? ih - 2.0 * oy : ih;
      const double top = oy >= 0.0 ? 0.0 : -oy / zh;
      m_ZoomArea[i] = QRectF(left, top, visibleW / zw, visibleH / zh);
      m_fDisplayScale = MeanScale(QSizeF(zw, zh));
      m_fFitScale = MeanScale(fitted);
    }
  }

  const CMeasureModule *module = Module();
  const float g = module != nullptr && module->RadarControls() != nullptr ? module->RadarControls()->GridSize() : 0.0f;
  // Grid sizes from 0 to 1 map to 0.5 to 1, and the square makes the weight run from 0.25 to 1;
  // sizes below 0 act like 0.
  const float s = std::clamp(0.5f * g + 0.5f, 0.5f, 1.0f);
  const QRect contents = contentsRect();
  const int m = std::min(contents.width(), contents.height());
  // With a shorter side of 600 the bounds are 10 and 120. The floor of 3 keeps the spacing above
  // zero for tiny contents.
  const int lo = std::max(m / 60, 3);
  const int hi = std::max(m / 5, 3);
  // Multiplying by the display scale ties the spacing to the picture, so the cells grow and shrink
  // with it while zooming.
  m_fGridSpacing = static_cast<float>(Helper::Interpolate(lo, hi, s * s)) * m_fDisplayScale;
  m_GridSpacingRel = RelativePosF(QPointF(m_fGridSpacing, m_fGridSpacing));
}

// Places the zoom on a logarithmic scale, so equal slider distances are equal zoom ratios: with a
// maximum of 1.1^20 a zoom of 1.1^5 gives 5 / 20 = 0.25. When there is no range above 1 the result
// is 0, which also avoids dividing by zero.
float CImage::ZoomRel() const {
  const float l = Helper::LogBase(kZoomInStep, MaxZoomFactor());
  if (l <= 0.0f) return 0.0f;
  return std::clamp(Helper::LogBase(kZoomInStep, ZoomFactor()) / l, 0.0f, 1.0f);
}

// The inverse of ZoomRel: with l = 20 a fraction of 0.25 becomes the exponent 5 and the zoom
// 1.1^5, about 1.61.
void CImage::SetZoomRel(float fraction) {
  const float l = Helper::LogBase(kZoomInStep, MaxZoomFactor());
  const float e = Helper::ClampInterval(fraction * l, 0.0f, l);
  SetZoomParamRel(ZoomCenter(), std::pow(kZoomInStep, e));
  emit SigUpdate(0);
}

void CImage::OnZoomIn() {
  if (!isVisible()) return;
  SetZoomParamRel(ZoomCenter(), ZoomFactor() * kZoomInStep);
  emit SigUpdate(0);
}

void CImage::OnZoomOut() {
  if (!isVisible()) return;
  SetZoomParamRel(ZoomCenter(), ZoomFactor() * kZoomOutStep);
  emit SigUpdate(0);
}

// One event is one step, however large the delta, and the zoom keeps the current centre instead of
// moving towards the pointer.
void CImage::OnWheel(int iDelta) {
  if (!isVisible()) return;
  SetZoomParamRel(ZoomCenter(), ZoomFactor() * (iDelta < 0 ? kZoomOutStep : kZoomInStep));
  emit SigUpdate(0);
}

void CImage::OnZoom1To1() {
  if (!isVisible()) return;
  SetZoomParamRel(ZoomCenter(), ZoomFactorForPixelScale(1.0f));
  emit SigUpdate(0);
}

// Sends no SigUpdate itself; CRadarImage::CentreAt emits one right after its centre signal.
void CImage::OnSetZoomCenter(QPointF fPntCenterRel) {
  if (!isVisible()) return;
  SetZoomParamRel(fPntCenterRel, ZoomFactor());
}

// Toggles the zoom: from the minimum it goes to one picture pixel per view pixel around the
// clicked spot, from any other factor back to the minimum. The spot is converted before the zoom
// changes, since ImagePosRel reads the current layout.
void CImage::OnDoubleClick(QPointF rfPntPos) {
  if (!isVisible() || !IsOnImage(rfPntPos)) return;
  if (Helper::IsEqual(ZoomFactor(), GUI::ZoomFactorMin()))
    SetZoomParamRel(ImagePosRel(rfPntPos), ZoomFactorForPixelScale(1.0f));
  else
    SetZoomParamRel(ZoomCenter(), GUI::ZoomFactorMin());
}

// A zoomed picture can reach beyond the widget, so being inside m_ImageRect alone is not enough.
bool CImage::IsOnImage(QPointF p) const {
  return contentsRect().contains(p.toPoint()) && m_ImageRect.contains(p);
}

// Gives (-1, -1) when nothing is laid out. Results can also fall outside 0 to 1 when the pointer
// is beside a picture smaller than the view, so code that stores a position must clamp it.
QPointF CImage::ImagePosRel(QPointF p) const {
  const QRectF contents = ContentsRectF();
  if (m_ImageRect.isEmpty() || contents.isEmpty()) return {-1.0, -1.0};
  const QPointF rel = RelativePosF(p);
  const QPointF clamped(rel.x() * contents.width(), rel.y() * contents.height());
  return {(clamped.x() - m_ImageRect.left()) / m_ImageRect.width(),
          (clamped.y() - m_ImageRect.top()) / m_ImageRect.height()};
}

// ---------------------------------------------------------------------------
// The image on display

Helper::SImageRef CImage::SourceImage() {
  // This reads the reference file again at each call, so a caller should ask once and use the
  // result for the whole pass.
  if (ShowsReference()) return ReferenceImage();
  const CMeasureModule *module = Module();
  if (module == nullptr) return {};
  int w = 0, h = 0;
  const unsigned short *pixels = module->Host().PostProcessingResult(w, h);
  // The pixels stay the host's; the const is cast away only to fit the reference type, and they
  // must not be written.
  return {const_cast<quint16 *>(pixels), QSize(w, h)};
}

// Without a valid source the former picture stays on display. If the buffer cannot be allocated
// the picture is dropped and the layout emptied.
bool CImage::UpdateDisplayImage() {
  const Helper::SImageRef source = SourceImage();
  if (!source.IsValid()) return false;
  // The buffer may move: the picture must not point into the old one.
  m_DisplayImage = QImage();
  try {
    m_Display.Create(source.size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  } catch (const std::exception &) {
    m_Display.Destroy();
    UpdateLayout();
    return false;
  }
  quint32 *argb = m_Display.HandleClearPolicy();
  const int w = source.size.width(), h = source.size.height();
  MP_UI_ConvertRGB48ToARGB(w, h, source.pixels, argb);
  // QImage wraps this memory without copying it, so m_Display must stay alive and unchanged in
  // size for as long as the picture refers to it.
  m_DisplayImage = QImage(reinterpret_cast<uchar *>(argb), w, h, 4 * w, QImage::Format_ARGB32);
  UpdateLayout();
  return true;
}

void CImage::Update(uint uiUpdateFlags) {
  GUI::LogLine(QStringLiteral("MeasureModule::CImage::Update()"));
  const bool rebuilt = (uiUpdateFlags & 1u) != 0 && UpdateDisplayImage();
  // Runs even for flags of 0: setting the same values again clamps the zoom to the limits of a new
  // picture and picks up a changed grid size.
  SetZoomParamRel(ZoomCenter(), ZoomFactor());
  if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  m_pCursorLabel->hide();
  // repaint() draws at once, whereas the update() within SetZoomParamRel only queues a paint.
  if ((uiUpdateFlags & 2u) != 0 || rebuilt) repaint();
  emit SigMouseColor(true, QColor(0, 0, 0, 255));
}

// ---------------------------------------------------------------------------
// Elements

void CImage::AddElement() {
  // The new line runs from (0.25, 0.25) to (0.75, 0.75) and is not selected. Further additions lie
  // exactly on top of it until they are dragged away.
  CElement element(this, 1);
  CPoint centre;
  centre.m_Pos = QPointF(0.5, 0.5);
  element.SetAround(centre);
  m_Elements.append(element);
}

// Returns a copy, and copying clears a line's own selection flag. Whether something was found is
// therefore told by m_iKind, 0 for none, and not by IsActive().
CElement CImage::ActiveElement() const {
  for (const CElement &element : m_Elements)
    if (element.IsActive()) return element;
  return CElement();
}

// Clearing first keeps at most one line or point selected. An index outside the list, such as the
// -1 of a click on nothing, just clears.
void CImage::SelectElement(int index, int point) {
  for (CElement &element : m_Elements) element.ClearSelection();
  if (!Helper::IsValidIndex(index, static_cast<int>(m_Elements.size()))) return;
  CElement &element = m_Elements[index];
  if (point == 1)
    element.m_Start.m_bSelected = true;
  else if (point == 2)
    element.m_End.m_bSelected = true;
  else
    element.m_bSelected = true;
}

// ---------------------------------------------------------------------------
// Reference images

Helper::SImageRef CImage::ReferenceImage() {
  CMeasureModule *module = Module();
  if (module == nullptr) return {};
  const SProfile &profile = module->TopControls()->CurrentProfile();
  // The image name only has to be set; the file is found through ReferenceImageFileName() in the
  // folder of the profile's number.
  if (profile.m_iValid == 0 || profile.m_sImageName.isEmpty()) return {};
  const QString folder = module->ProfileFolder(profile.m_iNumber);
  if (folder.isEmpty()) return {};
  if (!LoadReferenceImageOfProfile(folder + QStringLiteral("/") + ReferenceImageFileName())) return {};
  // The result points into m_Reference, so the next load of a reference picture makes it stale.
  return {m_Reference.HandleClearPolicy(), m_Reference.Size()};
}

bool CImage::LoadReferenceImageOfProfile(const QString &path) {
  std::cout << "MeasureModule::CImage::LoadReferenceImageOfProfile(): " << path.toStdString() << std::endl;
  CMeasureModule *module = Module();
  if (module == nullptr) return false;
  if (Helper::FileExists(path)) {
    // ReadImageSize leaves both values alone when the file cannot be read, so -1 survives and the
    // test below catches it.
    int w = -1, h = -1;
    module->Host().ReadImageSize(path, &w, &h);
    if (w < 1 || h < 1 || !CreateBlack(m_Reference, QSize(w, h))) return false;
    return module->Host().LoadImageToRGB48(path, w, h, m_Reference.HandleClearPolicy(), false) == 0;
  }
  // No file yet: a black picture of the series' size stands for it.
  const QSize size = module->Host().SeriesImageSize();
  return size.width() >= 1 && size.height() >= 1 && CreateBlack(m_Reference, size);
}

bool CImage::LoadReferenceImage() {
  GUI::LogLine(QStringLiteral("MeasureModule::CImage::LoadReferenceImage()"));
  CMeasureModule *module = Module();
  // A cancelled choice yields an empty path, which the overload below answers with false.
  const QString path = module != nullptr ? module->Host().SelectImageFileToLoad() : QString();
  return LoadReferenceImage(path, true);
}

bool CImage::LoadReferenceImage(const QString &path, bool showProgress) {
  std::cout << "MeasureModule::CImage::LoadReferenceImage(): " << path.toStdString() << std::endl;
  CMeasureModule *module = Module();
  if (module == nullptr || path.isEmpty() || !Helper::FileExists(path)) return false;
  int w = -1, h = -1;
  module->Host().ReadImageSize(path, &w, &h);
  if (w < 1 || h < 1 || !CreateBlack(m_Reference, QSize(w, h))) return false;
  quint16 *pixels = m_Reference.HandleClearPolicy();
  if (module->Host().LoadImageToRGB48(path, w, h, pixels, showProgress) != 0) return false;
  // The profile is checked after loading, so m_Reference already holds the new picture even when
  // no usable profile is current and the answer is false.
  const SProfile &profile = module->TopControls()->CurrentProfile();
  if (profile.m_iValid == 0 || profile.m_sImageName.isEmpty()) return false;
  const QString folder = module->ProfileFolder(profile.m_iNumber);
  if (folder.isEmpty()) return false;
  const QString file = folder + QStringLiteral("/") + ReferenceImageFileName();
  // ReferenceImage() reads this JPEG back, so the view shows the compressed 8-bit copy and not the
  // chosen file itself.
  WriteReferenceJpeg(file, pixels, w, h);
  return Helper::FileHasContent(file);
}

// ---------------------------------------------------------------------------
// Painting and the pointer

QPointF CImage::ToWidget(QPointF rel) const {
  return {m_ImageRect.x() + rel.x() * m_ImageRect.width(), m_ImageRect.y() + rel.y() * m_ImageRect.height()};
}

void CImage::resizeEvent(QResizeEvent *event) {
  GUI::CBaseLabel::resizeEvent(event);
  UpdateLayout();
  // The same zoom and centre show a different part after a resize, so the overview's frame needs
  // the new area.
  emit SigSetZoomArea(ZoomArea());
}

void CImage::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(contentsRect(), BackgroundColor());
  const CMeasureModule *module = Module();
  const bool gridOnly = module != nullptr && module->RadarControls() != nullptr && module->RadarControls()->GridOnly();
  if (!m_DisplayImage.isNull() && !m_ImageRect.isEmpty()) {
    painter.save();
    // A zoomed picture and its lines can be larger than the view; the clip keeps them off the
    // margin and the border.
    painter.setClipRect(InnerRectF());
    if (!gridOnly) {
      // Smoothing applies only to a shrunken picture; enlarged pixels keep hard edges and can be
      // told apart.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, m_fDisplayScale < 1.0f);
      painter.drawImage(m_ImageRect, m_DisplayImage);
    }
    PaintGrid(painter);
    PaintElements(painter);
    painter.restore();
  }
  PaintBorder(&painter);
}

void CImage::PaintGrid(QPainter &painter) const {
  const CMeasureModule *module = Module();
  const int type = module != nullptr && module->RadarControls() != nullptr ? module->RadarControls()->GridType() : 0;
  const double step = m_fGridSpacing;
  // The lower limit of 1 keeps the loops below from crawling or never ending, and the negated form
  // also rejects a NaN spacing.
  if (type == CRadarControls::eGT_NONE || !(step >= 1.0)) return;
  const QRectF area = m_ImageRect.intersected(InnerRectF());
  if (area.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, type == CRadarControls::eGT_CIRCLE);
  painter.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
  painter.setClipRect(area);
  // The grid is laid from the picture's centre, so that it stays on the
  // picture while zooming.
  const QPointF c = m_ImageRect.center();
  if (type == CRadarControls::eGT_RECTANGLE) {
    // Goes back from the centre in whole cells to the first line inside the area: centre 500, left
    // edge 30 and step 100 give floor(4.7) = 4 and x0 = 100. A centre left of the area works too,
    // since floor then rounds to a line at or right of the edge.
    const double x0 = c.x() - std::floor((c.x() - area.left()) / step) * step;
    for (double x = x0; x <= area.right(); x += step) painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    const double y0 = c.y() - std::floor((c.y() - area.top()) / step) * step;
    for (double y = y0; y <= area.bottom(); y += step) painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  } else {
    // The farthest corner sets the largest radius, so the circles cover the whole area even when
    // the centre is scrolled out of view.
    const double reach = std::max({std::hypot(c.x() - area.left(), c.y() - area.top()),
                                   std::hypot(c.x() - area.right(), c.y() - area.top()),
                                   std::hypot(c.x() - area.left(), c.y() - area.bottom()),
                                   std::hypot(c.x() - area.right(), c.y() - area.bottom())});
    for (double r = step; r <= reach; r += step) painter.drawEllipse(c, r, r);
  }
  painter.restore();
}

void CImage::PaintElements(QPainter &painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor normal(255, 210, 0), selected(0, 200, 255);
  for (const CElement &element : m_Elements) {
    const QPointF a = ToWidget(element.m_Start.m_Pos), b = ToWidget(element.m_End.m_Pos);
    // The wider dark line underneath keeps the coloured one visible on bright pictures.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 3.0));
    painter.drawLine(a, b);
    painter.setPen(QPen(element.m_bSelected ? selected : normal, 1.5));
    painter.drawLine(a, b);
    for (const CPoint *point : {&element.m_Start, &element.m_End}) {
      const QPointF p = ToWidget(point->m_Pos);
      painter.setPen(QPen(QColor(0, 0, 0), 1.0));
      painter.setBrush(point->m_bSelected ? selected : normal);
      // The handles are sized in widget pixels, so zooming does not change them.
      painter.drawRect(QRectF(p.x() - 3.5, p.y() - 3.5, 7.0, 7.0));
    }
  }
  painter.restore();
}

void CImage::mousePressEvent(QMouseEvent *event) {
  // Reset before the early return, so a press of another button also ends a running drag.
  m_iDragElement = -1;
  if (event->button() != Qt::LeftButton || m_ImageRect.isEmpty()) {
    GUI::CBaseLabel::mousePressEvent(event);
    return;
  }
  const QPointF pos = event->position();
  int hit = -1, part = 0;
  // Points before lines, the last drawn (topmost) first.
  for (int i = static_cast<int>(m_Elements.size()) - 1; i >= 0 && hit < 0; --i) {
    const CElement &e = m_Elements[i];
    const QPointF a = ToWidget(e.m_Start.m_Pos), b = ToWidget(e.m_End.m_Pos);
    // Start is tested before end, so on a line so short that both are in reach the start is taken.
    if (std::hypot(pos.x() - a.x(), pos.y() - a.y()) <= kPointReach) {
      hit = i;
      part = 1;
    } else if (std::hypot(pos.x() - b.x(), pos.y() - b.y()) <= kPointReach) {
      hit = i;
      part = 2;
    }
  }
  for (int i = static_cast<int>(m_Elements.size()) - 1; i >= 0 && hit < 0; --i) {
    const CElement &e = m_Elements[i];
    if (DistanceToSegment(pos, ToWidget(e.m_Start.m_Pos), ToWidget(e.m_End.m_Pos)) <= kLineReach) {
      hit = i;
      part = 0;
    }
  }
  // A miss arrives here as -1, which clears the selection and leaves no drag running; the repaint
  // below is needed in that case too.
  SelectElement(hit, part);
  m_iDragElement = hit;
  m_iDragPart = part;
  m_DragLast = ImagePosRel(pos);
  emit SigUpdate(2);
}

void CImage::mouseMoveEvent(QMouseEvent *event) {
  if (m_iDragElement < 0 || !(event->buttons() & Qt::LeftButton) ||
      !Helper::IsValidIndex(m_iDragElement, static_cast<int>(m_Elements.size()))) {
    GUI::CBaseLabel::mouseMoveEvent(event);
    return;
  }
  const QPointF now = ImagePosRel(event->position());
  CElement &e = m_Elements[m_iDragElement];
  if (m_iDragPart == 1) {
    // A pointer beside the picture pins the point to the nearest edge.
    e.m_Start.m_Pos = ClampRel(now);
  } else if (m_iDragPart == 2) {
    e.m_End.m_Pos = ClampRel(now);
  } else {
    // The whole line moves, kept on the picture.
    QPointF d = now - m_DragLast;
    const double minX = std::min(e.m_Start.m_Pos.x(), e.m_End.m_Pos.x());
    const double maxX = std::max(e.m_Start.m_Pos.x(), e.m_End.m_Pos.x());
    const double minY = std::min(e.m_Start.m_Pos.y(), e.m_End.m_Pos.y());
    const double maxY = std::max(e.m_Start.m_Pos.y(), e.m_End.m_Pos.y());
    // Limits the shift so that both ends stay within 0 to 1 and the line keeps its length and
    // slope: ends at 0.3 and 0.9 turn a shift of 0.25 into 0.1. The clamp bounds are in order only
    // while the stored positions lie within 0 to 1.
    d.setX(std::clamp(d.x(), -minX, 1.0 - maxX));
    d.setY(std::clamp(d.y(), -minY, 1.0 - maxY));
    e.m_Start.m_Pos += d;
    e.m_End.m_Pos += d;
  }
  // Updated even when the shift was cut, so the line follows as soon as the pointer turns back.
  m_DragLast = now;
  emit SigUpdate(2);
}

void CImage::mouseReleaseEvent(QMouseEvent *event) {
  // Only the drag ends; the selection stays.
  m_iDragElement = -1;
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CImage::mouseDoubleClickEvent(QMouseEvent *event) {
  // Qt sends a normal press before the double click, so the selection has already been changed by
  // then.
  if (event->button() == Qt::LeftButton) OnDoubleClick(event->position());
  emit SigUpdate(0);
}

void CImage::wheelEvent(QWheelEvent *event) {
  OnWheel(Helper::WheelDelta(event));
  event->accept();
}

// ---------------------------------------------------------------------------
// The overview

CRadarImage::CRadarImage(CRadarControls *owner) : GUI::CBaseLabel(owner), m_pOwner(owner) {
  SetMargin(3.0f);
  setMinimumSize(120, 90);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CRadarImage::~CRadarImage() = default;

// Scales the view's current source into the contents area. Where it returns false the former
// overview picture remains.
bool CRadarImage::UpdateImage() {
  CMeasureModule *module = m_pOwner != nullptr ? m_pOwner->Owner() : nullptr;
  CImage *view = module != nullptr ? module->ImageControls()->View() : nullptr;
  if (view == nullptr) return false;
  const Helper::SImageRef source = view->SourceImage();
  const QRectF contents = ContentsRectF();
  if (!source.IsValid() || !(contents.width() > 0.0) || !(contents.height() > 0.0)) return false;
  const QSize target = Helper::FitSizeToAspect(contents.size().toSize(), source.size, 0);
  if (target.width() < 1 || target.height() < 1) return false;
  const int w = target.width(), h = target.height();
  const int sw = source.size.width(), sh = source.size.height();
  // The picture wraps m_Pixels and has to let go before that buffer is created again.
  m_Image = QImage();
  {
    Helper::CRGB48Buffer scaled;
    scaled.Create(target, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    quint16 *pixels = scaled.HandleClearPolicy();
    // Scaling comes before the conversion, so it works on 16-bit values and only the small picture
    // has to be converted.
    MP_MT_ResampleRGB48(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w), static_cast<float>(sw),
                        static_cast<float>(sh), 0.0f, 0.0f, static_cast<float>(sw), static_cast<float>(sh),
                        source.pixels, pixels);
    m_Pixels.Create(target, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    quint32 *argb = m_Pixels.HandleClearPolicy();
    MP_UI_ConvertRGB48ToARGB(w, h, pixels, argb);
    m_Image = QImage(reinterpret_cast<uchar *>(argb), w, h, 4 * w, QImage::Format_RGB32);
  }
  UpdateLayout();
  return true;
}

void CRadarImage::UpdateLayout() {
  m_ImageRect = QRectF(0.0, 0.0, 0.0, 0.0);
  const QRectF inner = InnerRectF();
  if (inner.isEmpty() || m_Image.isNull()) return;
  const QSizeF fitted = Helper::FitSizeToAspectF(inner.size(), QSizeF(m_Image.size()), 0);
  // Centres the fitted picture; the lower bound of 0 keeps rounding from moving it outside the
  // inner area.
  m_ImageRect = QRectF(inner.left() + std::max(0.0, inner.width() - fitted.width()) / 2.0,
                       inner.top() + std::max(0.0, inner.height() - fitted.height()) / 2.0, fitted.width(),
                       fitted.height());
}

void CRadarImage::OnSetZoomArea(QRectF fRectZoomAreaRel) {
  m_ZoomArea = fRectZoomAreaRel;
  update();
}

void CRadarImage::resizeEvent(QResizeEvent *event) {
  GUI::CBaseLabel::resizeEvent(event);
  UpdateLayout();
}

void CRadarImage::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(contentsRect(), BackgroundColor());
  if (!m_Image.isNull() && !m_ImageRect.isEmpty()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(m_ImageRect, m_Image);
    const QRectF &r = m_ImageRect;
    const QRectF &a = m_ZoomArea;
    // No frame is drawn while no area is known or the whole picture is visible. An area with x 0.3
    // and width 0.4 on a picture 200 wide starts 60 from its left edge and is 80 wide.
    if (a.width() > 0.0 && a.height() > 0.0 && (a.width() < 1.0 || a.height() < 1.0)) {
      const QRectF frame(r.x() + a.x() * r.width(), r.y() + a.y() * r.height(), a.width() * r.width(),
                         a.height() * r.height());
      painter.setPen(QPen(QColor(0, 0, 0, 160), 3.0));
      painter.drawRect(frame);
      painter.setPen(QPen(Qt::white, 1.0));
      painter.drawRect(frame);
    }
  }
  PaintBorder(&painter);
}

// The position goes out unclamped and can leave 0 to 1 during a drag; CImage::UpdateLayout brings
// the centre back into its bounds.
void CRadarImage::CentreAt(QPointF pos) {
  if (m_ImageRect.isEmpty()) return;
  emit SigSetZoomCenter(QPointF((pos.x() - m_ImageRect.x()) / m_ImageRect.width(),
                                (pos.y() - m_ImageRect.y()) / m_ImageRect.height()));
  emit SigUpdate(0);
}

void CRadarImage::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return;
  m_bDragging = true;
  CentreAt(event->position());
}

void CRadarImage::mouseMoveEvent(QMouseEvent *event) {
  // Qt keeps sending moves to the pressed widget, so panning goes on when the pointer leaves the
  // overview.
  if (m_bDragging) CentreAt(event->position());
}

void CRadarImage::mouseReleaseEvent(QMouseEvent *) { m_bDragging = false; }

void CRadarImage::wheelEvent(QWheelEvent *event) {
  // The overview has no zoom of its own and only passes the turn on.
  emit SigWheel(Helper::WheelDelta(event));
  event->accept();
}

}  // namespace MeasureModule
