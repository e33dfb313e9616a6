/*
 * Shows the comparison by rendering pictures into memory and painting them from there. The mouse
 * handlers change the geometry object and then call Update, whose flags say which pictures to
 * render again and whether to repaint. Update brings the geometry up to date in a fixed order,
 * renders, and repaints at most once at its end. paintEvent computes no layout and renders no
 * image data; it draws the stored pictures at the places the geometry holds. Each QImage only
 * wraps the pixels of its buffer, so an image has to be nulled before its buffer is resized or
 * destroyed.
 */
#include "modules/compare/compare_view.h"

#include <algorithm>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/display/display_conversion.h"
#include "engine/primitives/resample.h"
#include "kit/exceptions.h"
#include "kit/file_scope_constants.h"
#include "kit/kit_log.h"
#include "kit/painting_helpers.h"
#include "modules/compare/compare_record.h"
#include "modules/compare/sr_compare_window.h"

namespace {

constexpr int kFrame = 6;
constexpr int kSquare = 10;
constexpr int kAreaShade = 60;
constexpr int kLoupeShade = 45;

QColor Rgb(unsigned int rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

// Grows buffer to size and wraps it as image; false (image null) when the
// size cannot be held.
bool WrapBuffer(Helper::CARGB32Buffer &buffer, QImage &image, QSize size) {
  image = QImage();
  if (size.width() <= 0 || size.height() <= 0) return false;
  try {
    buffer.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
  } catch (const std::exception &) {
    return false;
  }
  quint32 *pixels = buffer.HandleClearPolicy();
  if (pixels == nullptr) return false;
  // This QImage constructor borrows the memory and does not copy it. Rows are 4 * width bytes
  // without padding.
  image = QImage(reinterpret_cast<uchar *>(pixels), size.width(), size.height(), 4 * size.width(),
                 QImage::Format_ARGB32);
  return true;
}

}  // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow *window) : GUI::CBaseLabel(window), m_pWindow(window) {
  // Without tracking, move events arrive only while a button is held, and the loupe could not
  // follow the cursor.
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  Reset();
}

CSuRe_Image::~CSuRe_Image() { ReleaseImages(); }

// The position (-1, -1) lies outside the visible part, so no loupe appears before the first mouse
// event. The rendered pictures stay.
void CSuRe_Image::Reset() {
  m_Geometry.Reset();
  m_LastMousePos = QPoint(-1, -1);
}

bool CSuRe_Image::HasImages() const {
  const SSRCompareShow &r = m_pWindow->Record();
  return r.image1 != nullptr && r.image2 != nullptr && r.width1 > 0 && r.height1 > 0 && r.width2 > 0 &&
         r.height2 > 0;
}

bool CSuRe_Image::RadarWanted() const { return m_pWindow->Controls()->m_bRadar; }
bool CSuRe_Image::ZoomOn() const { return m_pWindow->Controls()->m_bZoom; }

SLoupeSettings CSuRe_Image::LoupeSettings() const {
  const CSuRe_TopControls *c = m_pWindow->Controls();
  SLoupeSettings s;
  s.displayMode = c->m_iDisplayMode;
  s.zoomMode = c->m_iZoomMode;
  s.strength = c->m_iZoomStrength;
  s.radar = c->m_bRadar;
  return s;
}

// Widget size, image size and display mode are set on each call because the later steps depend on
// them. The order matters: fitting sets the scroll offset, the visible part follows from it, and
// the loupe reads both that and the fraction stored while the compare picture is rendered.
void CSuRe_Image::Update(quint32 flags) {
  bool repaintWanted = (flags & eSRU_REPAINT) != 0;
  const SSRCompareShow &record = m_pWindow->Record();
  m_Geometry.SetWidgetSize(size());
  m_Geometry.SetImageSize(QSize(record.width2, record.height2));
  m_Geometry.SetDisplayMode(m_pWindow->Controls()->m_iDisplayMode);

  if (flags & eSRU_BACKGROUND) {
    RenderChecker(m_Geometry.imageArea(), kAreaShade, m_CheckerBuffer, m_CheckerImage);
    RenderChecker(m_Geometry.loupeSize(), kLoupeShade, m_LoupeCheckerBuffer, m_LoupeCheckerImage);
  }
  // Without eSRU_INITIAL_CENTER the present centre is kept, so a resize or a change of mode stays
  // at the same spot. That flag has no effect without eSRU_FIT.
  if (flags & eSRU_FIT) {
    if (flags & eSRU_INITIAL_CENTER)
      m_Geometry.FitView(record.x, record.y);
    else
      m_Geometry.FitView(m_Geometry.centreX(), m_Geometry.centreY());
  }
  if (flags & eSRU_LOUPE_RESET) m_Geometry.ResetLoupe();

  // Runs without a flag too, since the marker in RenderCompare and the radar test for the loupe
  // need the current rectangle.
  m_Geometry.PlaceRadar();
  if ((flags & eSRU_RADAR) && RenderRadar()) repaintWanted = true;

  m_Geometry.UpdateVisible();
  if ((flags & eSRU_COMPARE) && RenderCompare()) repaintWanted = true;

  // PlaceLoupe also returns true when the loupe has just disappeared. The kept rectangle is then
  // rendered once more, and the repaint that follows removes the loupe from the screen.
  if ((flags & eSRU_LOUPE) && m_Geometry.PlaceLoupe(m_LastMousePos, LoupeSettings()) && RenderLoupe())
    repaintWanted = true;

  if (repaintWanted) repaint();
}

bool CSuRe_Image::DrawZoomed(Helper::CARGB32Buffer &buffer, QImage &image, QSize size, int split,
                             const SCompareFraction &f, double scale) {
  if (!HasImages()) return false;  // the previous picture stays
  const SSRCompareShow &record = m_pWindow->Record();
  const CSuRe_TopControls *c = m_pWindow->Controls();
  // The image is nulled before its buffer may be reallocated.
  if (!WrapBuffer(buffer, image, size)) return false;
  SZoomedView view{};
  view.imageA = record.image1;
  view.widthA = record.width1;
  view.heightA = record.height1;
  view.imageB = record.image2;
  view.widthB = record.width2;
  view.heightB = record.height2;
  view.destination = reinterpret_cast<uint32_t *>(buffer.HandleClearPolicy());
  view.destinationWidth = size.width();
  view.destinationHeight = size.height();
  view.split = split;
  view.top = static_cast<float>(f.y);
  view.left = static_cast<float>(f.x * scale);
  view.bottom = static_cast<float>(f.y + f.h);
  view.right = static_cast<float>((f.x + f.w) * scale);
  const int mode = c->m_iDisplayMode;
  view.mode = (mode == 1 || mode == 2 || mode == 3) ? mode : 0;
  view.interpolation = (c->m_iSampling == 0 || c->m_iSampling == 1) ? c->m_iSampling : 0;
  // A null image makes paintEvent skip the picture, so a half-drawn buffer is not shown.
  if (MP_UI_DrawZoomedView(&view) != MP_SUCCESS) {
    image = QImage();
    return false;
  }
  return true;
}

bool CSuRe_Image::RenderCompare() {
  // Has to come before the getters below, since it stores the split column and the visible
  // fraction they return.
  if (!m_Geometry.PrepareCompare()) return false;
  const int mode = m_pWindow->Controls()->m_iDisplayMode;
  const double scale = (mode == 2 || mode == 3) ? 2.0 : 1.0;
  return DrawZoomed(m_CompareBuffer, m_CompareImage, m_Geometry.visiblePart().size(), m_Geometry.splitColumn(),
                    m_Geometry.visibleFraction(), scale);
}

bool CSuRe_Image::RenderLoupe() {
  if (!m_Geometry.loupeSize().isValid() || !m_Geometry.loupeRect().isValid()) return false;
  return DrawZoomed(m_LoupeBuffer, m_LoupeImage, m_Geometry.loupeRect().size(), m_Geometry.loupeSplitColumn(),
                    m_Geometry.loupeFraction(), 1.0);
}

// Works in two steps: the processed image is reduced to radar size in 16-bit channels, then
// converted to ARGB. The temporary buffer is created first, so if that fails the former radar
// picture is still there.
bool CSuRe_Image::RenderRadar() {
  const QRect radar = m_Geometry.radarRect();
  const SSRCompareShow &record = m_pWindow->Record();
  if (!radar.isValid() || record.image2 == nullptr || record.width2 <= 0 || record.height2 <= 0) return false;
  Helper::CRGB48Buffer reduced;
  try {
    reduced.Create(radar.size(), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
  } catch (const std::exception &) {
    return false;
  }
  if (!WrapBuffer(m_RadarBuffer, m_RadarImage, radar.size())) return false;
  const float rw = static_cast<float>(radar.width()), rh = static_cast<float>(radar.height());
  const float wz = static_cast<float>(record.width2), hz = static_cast<float>(record.height2);
  MP_MT_ResampleRGB48(rw, rh, rw, wz, hz, 0.0f, 0.0f, wz, hz, record.image2, reduced.HandleClearPolicy());
  MP_UI_ConvertRGB48ToARGB(radar.width(), radar.height(), reduced.HandleClearPolicy(),
                           reinterpret_cast<uint32_t *>(m_RadarBuffer.HandleClearPolicy()));
  return true;
}

void CSuRe_Image::RenderChecker(const QRect &rect, int shade, Helper::CARGB32Buffer &buffer, QImage &image) {
  if (!rect.isValid()) return;
  if (!WrapBuffer(buffer, image, rect.size())) return;
  std::fill_n(buffer.HandleClearPolicy(), static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()),
              0u);
  const QColor c0 = Rgb(MP_UI_GetStyleShadeColor(shade - 10));
  const QColor c1 = Rgb(MP_UI_GetStyleShadeColor(shade));
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(image.rect(), c0);
  // Squares with an odd i + j get the second colour. The loops run past uneven sizes and the
  // painter clips the rest: a width of 25 gives columns at 0, 10 and 20, the last one 5 pixels
  // wide.
  for (int i = 0; kSquare * i < image.height(); ++i)
    for (int j = 0; kSquare * j < image.width(); ++j)
      if ((i + j) % 2 == 1) painter.fillRect(QRect(kSquare * j, kSquare * i, kSquare, kSquare), c1);
}

// The thin line drawn over the thick one leaves a one-pixel edge on both sides.
void CSuRe_Image::DrawDivider(QPainter &painter, const QRect &rect) const {
  const int x = rect.left() + rect.width() / 2;
  const QLine line(x, rect.top(), x, rect.top() + rect.height());
  painter.setPen(QPen(Rgb(MP_UI_GetStyleGreyShade(1)), 3, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
  painter.setPen(QPen(Rgb(MP_UI_GetStyleGreyShade(2)), 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(line);
}

void CSuRe_Image::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // Source mode replaces the pixels below instead of blending with them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QColor bg = Rgb(MP_UI_GetStyleBackgroundColor()).darker(300);
  const QRect widget = m_Geometry.widgetRect();
  const QRect area = m_Geometry.imageArea();
  painter.fillRect(rect(), bg);
  if (!m_CheckerImage.isNull() && area.isValid()) painter.drawImage(area, m_CheckerImage);

  const QRect visible = m_Geometry.visiblePart();
  if (visible.isValid() && widget.isValid() && !m_CompareImage.isNull()) {
    painter.drawImage(visible.translated(m_Geometry.ViewOrigin()).topLeft(), m_CompareImage);
    DrawDivider(painter, widget);
    GUI::DrawShadedFrame(painter, widget, Qt::gray, Qt::darkGray);
  } else if (area.isValid() && !HasImages()) {
    // Text needs blending, because its smoothed edges are partly transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::lightGray);
    painter.drawText(area, Qt::AlignCenter, tr("Kein Bild zum Vergleichen"));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
  }

  const QRect radar = m_Geometry.radarRect(), marker = m_Geometry.radarMarker(), frame = m_Geometry.radarFrame();
  // The marker becomes valid only in PrepareCompare, so the radar does not appear before a compare
  // picture was prepared.
  if (radar.isValid() && marker.isValid() && !m_RadarImage.isNull() && m_Geometry.zoomable() && RadarWanted()) {
    painter.fillRect(frame, bg);
    painter.drawImage(radar.topLeft(), m_RadarImage);
    // Outside the marker the radar is darkened to half its brightness.
    QPainterPath outside;
    outside.addRect(QRectF(frame));
    QPainterPath inside;
    inside.addRect(QRectF(marker));
    // Clip and Multiply mode must be undone, or the outlines and the loupe drawn next would be cut
    // off and darkened.
    painter.save();
    painter.setClipPath(outside.subtracted(inside));
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(frame, QColor(128, 128, 128, 255));
    painter.restore();
    GUI::DrawRectOutline(painter, marker, Qt::white);
    GUI::DrawShadedFrame(painter, frame, Qt::gray, Qt::darkGray);
  }

  const QRect loupeFrame = m_Geometry.loupeFrame(), loupeRect = m_Geometry.loupeRect();
  if (loupeFrame.isValid() && loupeRect.isValid() && !m_LoupeImage.isNull() && ZoomOn() && m_Geometry.loupeShown() &&
      m_Geometry.dragMode() == CCompareGeometry::eDRAG_NONE) {
    painter.save();
    // Keeps a loupe near the edge from covering the border around the image area.
    painter.setClipRect(area);
    painter.fillRect(loupeFrame, bg);
    if (!m_LoupeCheckerImage.isNull())
      painter.drawImage(loupeFrame.adjusted(kFrame, kFrame, -kFrame, -kFrame), m_LoupeCheckerImage);
    // The geometry counts loupeRect from the frame's outer corner, so the border of 6 is added
    // here. A frame of 284 x 216 leaves 272 x 204 inside, the size of the loupe's checker picture.
    painter.drawImage(loupeRect.translated(kFrame, kFrame).topLeft(), m_LoupeImage);
    DrawDivider(painter, loupeFrame);
    GUI::DrawShadedFrame(painter, loupeFrame, Qt::gray, Qt::darkGray);
    painter.restore();
  }
}

void CSuRe_Image::mousePressEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  m_LastMousePos = pos;
  if (m_Geometry.imageArea().contains(pos, true)) {
    // The radar lies on top of the image, so it is tested first; otherwise a press on it would
    // drag the image.
    if (m_Geometry.RadarShown(RadarWanted()) && m_Geometry.radarFrame().contains(pos, true)) {
      // A press on the frame's border neither drags nor jumps.
      if (m_Geometry.radarRect().contains(pos, true)) {
        m_Geometry.DragRadar(pos);
        Update(eSRU_COMPARE);
        m_Geometry.SetDragMode(CCompareGeometry::eDRAG_RADAR);
      }
    } else if (m_Geometry.IsOverImage(pos)) {
      m_Geometry.SetDragMode(CCompareGeometry::eDRAG_IMAGE);
      m_Geometry.SetDragPoint(pos);
    }
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  m_LastMousePos = pos;
  quint32 flags = 0;
  if (m_Geometry.dragMode() == CCompareGeometry::eDRAG_IMAGE) {
    m_Geometry.DragImage(pos);
    flags |= eSRU_COMPARE;
  } else if (m_Geometry.dragMode() == CCompareGeometry::eDRAG_RADAR) {
    m_Geometry.DragRadar(pos);
    flags |= eSRU_COMPARE;
  }
  // During a drag the loupe is neither placed nor painted. A move with no drag and the zoom off
  // renders nothing.
  if (ZoomOn() && m_Geometry.dragMode() == CCompareGeometry::eDRAG_NONE) flags |= eSRU_LOUPE;
  if (flags != 0) Update(flags);
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent *event) {
  m_LastMousePos = event->position().toPoint();
  // The drag mode is read before it is cleared, and cleared before Update, because paintEvent
  // leaves out the loupe while a drag is on.
  quint32 flags = m_Geometry.dragMode() != CCompareGeometry::eDRAG_NONE ? static_cast<quint32>(eSRU_COMPARE) : 0u;
  m_Geometry.SetDragMode(CCompareGeometry::eDRAG_NONE);
  if (ZoomOn()) flags |= eSRU_LOUPE;
  Update(flags);
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  m_LastMousePos = pos;
  const bool onRadar = m_Geometry.RadarShown(RadarWanted()) && m_Geometry.radarFrame().contains(pos, true);
  if (m_Geometry.imageArea().contains(pos, true) && !onRadar) {
    m_Geometry.SetCenter(SRCompareConstants::DefaultViewCentre.x(), SRCompareConstants::DefaultViewCentre.y());
    Update(eSRU_COMPARE);
  }
  // Not passed on: the widget's default handling would take the double click
  // as a second press, start a drag and jump inside the radar.
  event->accept();
}

void CSuRe_Image::leaveEvent(QEvent *event) {
  GUI::LogLine(QStringLiteral("CSuRe_Image::leaveEvent()"));
  if (ZoomOn() && m_Geometry.loupeShown()) {
    // The pictures are still valid, so hiding the loupe takes a repaint and no rendering.
    m_Geometry.HideLoupe();
    Update(eSRU_REPAINT);
  }
  QWidget::leaveEvent(event);
}

void CSuRe_Image::ReleaseImages() {
  // Pairs each image with the buffer it points into. A further picture has to be added here and in
  // BufferBytes.
  const struct {
    QImage *image;
    Helper::CARGB32Buffer *buffer;
  } pictures[] = {{&m_CheckerImage, &m_CheckerBuffer},
                  {&m_CompareImage, &m_CompareBuffer},
                  {&m_RadarImage, &m_RadarBuffer},
                  {&m_LoupeImage, &m_LoupeBuffer},
                  {&m_LoupeCheckerImage, &m_LoupeCheckerBuffer}};
  for (const auto &p : pictures) {
    *p.image = QImage();
    p.buffer->Destroy();
  }
}

// Counts capacity, not the present picture sizes, so memory kept after a picture has shrunk is
// included.
quint64 CSuRe_Image::BufferBytes() const {
  quint64 bytes = 0;
  for (const Helper::CARGB32Buffer *b :
       {&m_CheckerBuffer, &m_CompareBuffer, &m_RadarBuffer, &m_LoupeBuffer, &m_LoupeCheckerBuffer})
    bytes += static_cast<quint64>(b->Capacity()) * sizeof(quint32);
  return bytes;
}
