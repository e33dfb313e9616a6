/*
 * Shrinks the module's input picture to a thumbnail and translates between widget pixels and
 * positions relative to that picture. Pointer and wheel input leaves as signals to the image
 * view's controls, and the view answers with its visible area, which becomes the frame painted
 * here. The thumbnail never moves the frame itself, so the view stays the one owner of zoom and
 * centre. The panel connects the two sides in its constructor, and only if the window already has
 * its image controls by then. The slider instead calls the view directly and is set back from the
 * view's zoom.
 */
#include "modules/colormodule/radar_view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/display/display_conversion.h"
#include "engine/primitives/resample.h"
#include "kit/collapsible.h"
#include "kit/exceptions.h"
#include "kit/geometry_helpers.h"
#include "kit/kit_log.h"
#include "kit/painting_helpers.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "modules/colormodule/color_module.h"
#include "modules/colormodule/image_view.h"

namespace ColorModule {

namespace {
// Zooms no further apart than this count as equal. The difference is absolute, not scaled by the
// zoom.
constexpr float kEqualZoom = 1.1920929e-6f;
}  // namespace

// ---------------------------------------------------------------------------
// Radar image

CRadarImage::CRadarImage(CRadarControls *owner) : GUI::CBaseLabel(owner), m_pOwner(owner) {
  SetMargin(static_cast<float>(std::lround(kMargin)));
  // Moves now arrive without a pressed button too, which is why mouseMoveEvent tests m_bDragging.
  setMouseTracking(true);
  InitView();
}

CRadarImage::~CRadarImage() { CleanUp(); }

// Keeps an existing thumbnail: only the drag and the zoom area are reset, and the rectangle is
// computed again from m_Image.
void CRadarImage::InitView() {
  m_bDragging = false;
  m_ImageRect = QRectF();
  m_ZoomArea = QRectF(0, 0, 1, 1);
  UpdateImageRect();
}

// m_Image only refers to the memory of m_Pixels, so it is dropped before the buffer. The empty
// rectangle then makes paintEvent draw nothing and FrameRect return an empty frame.
void CRadarImage::CleanUp() {
  GUI::LogLine(QStringLiteral("ColorModule::CRadarImage::CleanUp()"));
  m_Image = QImage();
  m_Pixels.Destroy();
  m_ImageRect = QRectF();
}

// Works in two steps, 16-bit resampling and then conversion to 32-bit pixels for painting. An
// early return leaves the previous thumbnail in place.
void CRadarImage::CreateImage() {
  CColorModule *window = m_pOwner != nullptr ? m_pOwner->Owner() : nullptr;
  int sw = 0, sh = 0;
  const quint16 *source = window != nullptr ? window->SourceImage(sw, sh) : nullptr;
  const QRectF contents = ContentsRectF();
  if (source == nullptr || sw <= 0 || sh <= 0 || contents.isEmpty()) return;
  const QSize target = Helper::FitSizeToAspect(contents.size().toSize(), QSize(sw, sh), 0);
  // A very long, thin source can get here: 10000 x 10 pixels scaled to a width of 200 would be 0.2
  // pixels high.
  if (target.width() < 1 || target.height() < 1) throw Helper::CExceptionInvalidParameter();
  const int w = target.width(), h = target.height();
  {
    Helper::CRGB48Buffer scaled;
    scaled.Create(target, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    quint16 *pixels = scaled.HandleClearPolicy();
    MP_MT_ResampleRGB48(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w), static_cast<float>(sw),
                        static_cast<float>(sh), 0.0f, 0.0f, static_cast<float>(sw), static_cast<float>(sh), source,
                        pixels);
    m_Pixels.Create(target, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    quint32 *argb = m_Pixels.HandleClearPolicy();
    MP_UI_ConvertRGB48ToARGB(w, h, pixels, argb);
    // The image wraps the buffer without copying, so m_Pixels must stay alive and unchanged in
    // size as long as m_Image is used. Rows are 4 * w bytes apart, 800 for a width of 200.
    m_Image = QImage(reinterpret_cast<uchar *>(argb), w, h, 4 * w, QImage::Format_RGB32);
  }
  UpdateImageRect();
  update();
}

// Centres the fitted picture: a 200 x 100 fit in a 200 x 150 inner area starts 25 pixels down. The
// lower bound of zero keeps a fit that comes out slightly too large from starting outside the
// area. It needs the size of m_Image, so it runs after the image is set.
void CRadarImage::UpdateImageRect() {
  const QRectF inner = InnerRectF();
  if (inner.isEmpty() || m_Image.isNull()) {
    m_ImageRect = QRectF();
    return;
  }
  const QSizeF fitted = Helper::FitSizeToAspectF(inner.size(), QSizeF(m_Image.size()), 0);
  m_ImageRect = QRectF(inner.x() + std::max(0.0, inner.width() - fitted.width()) / 2,
                       inner.y() + std::max(0.0, inner.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

// One pixel is taken off each side because a one-pixel outline covers one pixel more than its
// width. With x 10 and width 101, the full area gives 10 and 100, so the outline ends on the last
// column, 110; an area from 0.25 with width 0.5 gives 35 and 50. The negated comparisons also
// reject NaN.
QRectF CRadarImage::FrameRect() const {
  const QRectF &r = m_ImageRect;
  if (!(r.width() > 1) || !(r.height() > 1)) return {};
  return {r.x() + (r.width() - 1) * m_ZoomArea.x(), r.y() + (r.height() - 1) * m_ZoomArea.y(),
          (r.width() - 1) * m_ZoomArea.width(), (r.height() - 1) * m_ZoomArea.height()};
}

void CRadarImage::OnSetZoomArea(QRectF area) {
  // The view's visible area lies in 0..1; anything else (an empty view) is
  // shown as the whole picture rather than a frame off the thumbnail.
  const bool valid = std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(area.width()) &&
                     std::isfinite(area.height()) && area.width() > 0 && area.height() > 0;
  m_ZoomArea = valid ? area : QRectF(0, 0, 1, 1);
  update();
}

// Clamps to the contents, not to the picture, so a point in the bars beside it gives values
// outside 0..1: with the picture at y 25 and 100 high, y 0 gives -0.25. Without a thumbnail both
// values are -1.
QPointF CRadarImage::ToImagePosRel(QPointF pos) const {
  const QRectF contents = ContentsRectF();
  if (m_ImageRect.isEmpty() || contents.isEmpty()) return {-1.0, -1.0};
  const QPointF p(std::clamp(pos.x(), contents.left(), contents.right()),
                  std::clamp(pos.y(), contents.top(), contents.bottom()));
  return {(p.x() - m_ImageRect.x()) / m_ImageRect.width(), (p.y() - m_ImageRect.y()) / m_ImageRect.height()};
}

void CRadarImage::mousePressEvent(QMouseEvent *event) {
  m_bDragging = true;
  // The centre goes out before the update request, so that the repaint it asks for already uses
  // the new centre.
  emit SigSetZoomCenter(ToImagePosRel(event->position()));
  emit SigUpdate(0);
  GUI::CBaseLabel::mousePressEvent(event);
}

void CRadarImage::mouseMoveEvent(QMouseEvent *event) {
  if (m_bDragging) {
    emit SigSetZoomCenter(ToImagePosRel(event->position()));
    emit SigUpdate(0);
  }
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CRadarImage::mouseReleaseEvent(QMouseEvent *event) {
  m_bDragging = false;
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CRadarImage::wheelEvent(QWheelEvent *event) {
  emit SigWheel(event->angleDelta().y());
  GUI::CBaseLabel::wheelEvent(event);
}

void CRadarImage::paintEvent(QPaintEvent *) {
  const QRectF contents = ContentsRectF();
  if (contents.isEmpty() || m_ImageRect.isEmpty()) return;
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.fillRect(contents, BackgroundColor());
  if (!m_Image.isNull()) p.drawImage(m_ImageRect, m_Image);
  // An area too small to outline, such as 4 x 20, is marked by a cross at its centre instead; one
  // short side is enough.
  const QRectF frame = FrameRect();
  if (frame.isNull()) return;
  p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  p.setBrush(Qt::NoBrush);
  if (frame.width() >= kSmallestFrame && frame.height() >= kSmallestFrame) p.drawRect(frame);
  else GUI::DrawDiagonalCross(p, frame.center(), 6.0f);
}

// ---------------------------------------------------------------------------
// Radar panel

CRadarControls::CRadarControls(CColorModule *window) : CControlBase(window, false, window) {
  const int P = PanelWidth();
  const int U = ScaleToScreen(26);
  setFixedWidth(P);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pSection = new HDRCollapsible(this);
  m_pSection->SetTitle(tr("Color Adjust Window Radar Control Title"));
  m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
  m_pSection->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Radar Control")));
  layout->addWidget(m_pSection);

  auto *content = new QWidget(this);
  content->setAttribute(Qt::WA_TranslucentBackground);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addSpacing(6);

  m_pImage = new CRadarImage(this);
  const int w = P - U;
  // Gives a 4:3 area: a panel width of 300 with a button size of 26 leaves 274 x 206.
  m_pImage->setFixedSize(w, static_cast<int>(std::lround(w * 3 * 0.25)));
  auto *imageRow = new QHBoxLayout();
  imageRow->setContentsMargins(0, 0, 0, 0);
  imageRow->addWidget(m_pImage, 0, Qt::AlignHCenter);
  column->addLayout(imageRow);
  connect(m_pImage, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);

  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->addSpacing(2);
  m_pOneToOne = new GUI::CPushButton(content);
  m_pOneToOne->setIcon(ModuleIcon("SP_1zu1"));
  m_pOneToOne->setFixedSize(U, U);
  m_pOneToOne->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window 1-Zu-1 Zoom")));
  row->addWidget(m_pOneToOne, 0, Qt::AlignLeft);
  m_pSlider = new GUI::CSlider(content, tr("Zoom"), tr("-"), tr("+"));
  m_pSlider->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
  m_pSlider->setFixedWidth(P - 3 * U);
  m_pSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  m_pSlider->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Zoom")));
  m_pSlider->SetDefaultValueRel(0.0f);
  m_pSlider->SetTracking(true);
  row->addWidget(m_pSlider, 1, Qt::AlignRight);
  column->addLayout(row);

  m_pSection->AddWidget(content, true, true);
  m_pSection->SetOpened(false);

  connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
  // Must run after the window has made its image controls; otherwise these links are never set up
  // and dragging, the wheel, the 1:1 button and the frame have no effect.
  if (window != nullptr && window->ImageControls() != nullptr) {
    CImageControls *view = window->ImageControls();
    connect(m_pImage, &CRadarImage::SigWheel, view, &CImageControls::OnWheel);
    connect(m_pImage, &CRadarImage::SigSetZoomCenter, view, &CImageControls::OnSetZoomCenter);
    connect(m_pOneToOne, &QPushButton::pressed, view, &CImageControls::OnZoom1To1);
    connect(view->View(), &CImage::SigSetZoomArea, m_pImage, &CRadarImage::OnSetZoomArea);
  }
}

// Deleting the child early is fine, since a QObject removes itself from its parent, which then
// does not delete it again.
CRadarControls::~CRadarControls() { delete m_pImage; }

void CRadarControls::Reset() { m_pSection->SetOpened(false); }

void CRadarControls::OnZoom() {
  if (Owner() == nullptr || Owner()->ImageControls() == nullptr) return;
  Owner()->ImageControls()->View()->SetZoomFromSlider(m_pSlider->ValueRel());
}

// The reverse of OnZoom: here the view's zoom sets the slider. The button is disabled while the
// view is already at 1:1.
void CRadarControls::UpdateZoomControls() {
  if (Owner() == nullptr || Owner()->ImageControls() == nullptr) return;
  const CImage *view = Owner()->ImageControls()->View();
  m_pOneToOne->setEnabled(std::fabs(view->Zoom() - view->ZoomForScale(1.0f)) > kEqualZoom);
  m_pSlider->SetValueRel(view->SliderFromZoom(), true);
}

}  // namespace ColorModule
