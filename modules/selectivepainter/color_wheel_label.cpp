/*
 * Draws a smooth and a grating hue disc into two pixel buffers and lets the user pick a colour
 * from the one shown. A resize or show event leads to CreateImage(), which redraws discs of the
 * wrong size and then looks for the pixels closest to the page's current colour to place the mark.
 * Pixels outside the disc stay transparent, and that alpha decides everywhere else what belongs to
 * the wheel: in the mark search, for the cursor and for clicks.
 */
#include "modules/selectivepainter/color_wheel_label.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>
#include <exception>

#include "kit/color_image_helpers.h"
#include "kit/cursors.h"
#include "kit/exceptions.h"
#include "kit/geometry_helpers.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/painting_helpers.h"
#include "modules/selectivepainter/color_wheel.h"
#include "modules/selectivepainter/painter_canvas.h"

namespace {

// The wheel's colour at a hue angle (degrees, 0 up, counter-clockwise) and
// a whiteness s (0 rim, 1 centre).
QColor WheelColor(float angle, float s) {
  static const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
  // The circle is split into three sectors of 120 degrees, with red at 0, blue at 120 and green at
  // 240. An angle of 60 gives t = 0.5, halfway between red and blue; the mix is brightened before
  // white is blended in.
  const float t = angle / 120.0f;
  QColor h;
  if (t < 1.0f) h = Helper::InterpolateColor(red, blue, t);
  else if (t < 2.0f) h = Helper::InterpolateColor(blue, green, t - 1.0f);
  else h = Helper::InterpolateColor(green, red, t - 2.0f);
  return Helper::InterpolateColor(Helper::MaximizeColorBrightness(h), white, s);
}

}  // namespace

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel) : GUI::iCBaseLabel(wheel), m_pWheel(wheel) {
  SetMargin(0);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Without tracking, moves arrive only while a button is held, and the cursor could not change on
  // hovering.
  setMouseTracking(true);
}

CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel() {
  for (size_t i = 0; i < 2; ++i) {
    // The image points into the buffer's memory without owning it, so it is dropped before that
    // memory is destroyed.
    m_Images[i] = QImage();
    m_Buffers[i].Destroy();
  }
}

void CSePa_ColorWheelLabel::DrawDisc(int index) {
  QImage &image = m_Images[static_cast<size_t>(index)];
  image.fill(Qt::transparent);
  if (m_iRadius <= 0) return;
  const float radius = static_cast<float>(m_iRadius);
  for (int y = 0; y < image.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const float d = Helper::Distance(QPointF(x, y), QPointF(m_Centre));
      float s = 1.0f - d / radius;
      if (s < 0.0f) continue;
      // Whiteness falls into six rings from 0 to 1: 0.5 becomes trunc(2.75) / 5 = 0.4. The factor
      // 5.5 instead of 5 gives full white an area, from about 0.91 upwards, rather than the centre
      // point alone.
      if (index == 1) s = std::trunc(s * 5.5f) / 5.0f;
      float t = Helper::WrapAngle(Helper::AngleBetweenPoints(QPointF(m_Centre), QPointF(x, y)) - 90.0f);
      // Hues snap to the nearest multiple of 12 degrees: 100 becomes 96. Angles from 354 up become
      // 360, which WheelColor() turns into the same red as 0.
      if (index == 1) t = static_cast<float>(qRound(std::trunc(t) / 12.0f) * 12);
      row[x] = WheelColor(t, s).rgba();
    }
  }
}

void CSePa_ColorWheelLabel::CreateImage() {
  GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::CreateImage()"));
  const int side = std::min(width(), height());
  // Thrown before a buffer is touched, so discs drawn earlier survive.
  if (side < 1) throw Helper::CExceptionInvalidParameter();
  for (int i = 0; i < 2; ++i) {
    Helper::CARGB32Buffer &buffer = m_Buffers[static_cast<size_t>(i)];
    // A disc is drawn again only for another side.
    if (buffer.Size() == QSize(side, side) && !m_Images[static_cast<size_t>(i)].isNull()) continue;
    buffer.Create(QSize(side, side), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    // QImage neither copies nor owns this memory, so it has to be built again after each Create(),
    // with a row length of 4 bytes per pixel.
    m_Images[static_cast<size_t>(i)] =
        QImage(reinterpret_cast<uchar *>(buffer.HandleClearPolicy()), side, side, side * 4, QImage::Format_ARGB32);
    // Leaves a border of 16 pixels around the disc: side 450 gives radius 209. Below a side of 34
    // the radius is not positive and DrawDisc() leaves the image transparent.
    m_iRadius = side / 2 - 16;
    m_Centre = QPoint(width() / 2, height() / 2);
    DrawDisc(i);
  }
  // Runs even when both discs were kept, because the chosen disc or the current colour may have
  // changed.
  SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::SetCurrentColorPos() {
  // The point (0, 0) stands for "no mark" and paintEvent() tests for it. It remains for an invalid
  // or black colour, which includes the page's initial one.
  m_Mark = QPoint(0, 0);
  QColor c = m_pWheel->CurrentColor();
  if (!c.isValid() || (c.red() <= 0 && c.green() <= 0 && c.blue() <= 0)) return;
  if (m_iImageIndex != 0 && m_iImageIndex != 1) return;
  if (m_iImageIndex == 1) c = Helper::MaximizeColorBrightness(c);
  const QImage &image = m_Images[static_cast<size_t>(m_iImageIndex)];
  int best = -1;
  qint64 count = 0, sumX = 0, sumY = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      const int e = Helper::ColorDistance(c, QColor(row[x]));
      // A closer pixel restarts the sums and an equally close one joins them, so on a flat cell of
      // the grating disc the mark lands in the middle and not at its first pixel.
      if (best < 0 || e < best) {
        best = e;
        count = 1;
        sumX = x;
        sumY = y;
      } else if (e == best) {
        ++count;
        sumX += x;
        sumY += y;
      }
    }
  }
  if (count == 0) return;
  // The mean is rounded half up: x values 10, 11, 12 and 13 average 11.5 and give 12.
  m_Mark = QPoint(static_cast<int>(std::floor(static_cast<double>(sumX) / count + 0.5)),
                  static_cast<int>(std::floor(static_cast<double>(sumY) / count + 0.5)));
  GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %1").arg(best));
}

QColor CSePa_ColorWheelLabel::PixelColorAt(QPoint p) const {
  if (m_iImageIndex != 0 && m_iImageIndex != 1) return QColor(0, 0, 0, 0);
  const QImage &image = m_Images[static_cast<size_t>(m_iImageIndex)];
  if (image.isNull() || !image.rect().contains(p)) return QColor(0, 0, 0, 0);
  // fromRgba() keeps the alpha, which the callers test; the plain QColor(QRgb) constructor would
  // make every pixel opaque.
  return QColor::fromRgba(image.pixel(p));
}

void CSePa_ColorWheelLabel::UpdateCursor() {
  if (m_bOverColor) {
    const QCursor *current = QGuiApplication::overrideCursor();
    if (current == nullptr) GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set."));
    else if (current->pixmap().cacheKey() != g_CursorPipette.pixmap().cacheKey() ||
             current->shape() != g_CursorPipette.shape())
      GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed."));
    SePa_ApplyOverrideCursor(g_CursorPipette);
  } else if (QGuiApplication::overrideCursor() != nullptr) {
    GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored."));
    // The override cursor holds for the whole application, so it must be taken back here or the
    // pipette would stay over other widgets.
    QGuiApplication::restoreOverrideCursor();
  }
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent *event) {
  GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::mousePressEvent()"));
  const QColor colour = PixelColorAt(event->position().toPoint());
  // Tested again at the press itself, so a click does not depend on an earlier move event.
  m_bOverColor = colour.alpha() > 0;
  if (m_bOverColor && event->button() == Qt::LeftButton) {
    QColor opaque = colour;
    opaque.setAlpha(255);
    emit SigColorSelect(opaque);
  }
  GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent *event) {
  m_bOverColor = PixelColorAt(event->position().toPoint()).alpha() > 0;
  UpdateCursor();
  GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent *event) {
  GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::leaveEvent()"));
  m_bOverColor = false;
  UpdateCursor();
  GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (m_iImageIndex == 0 || m_iImageIndex == 1) {
    const QImage &image = m_Images[static_cast<size_t>(m_iImageIndex)];
    // Drawn at the origin, so widget and image coordinates agree and PixelColorAt() can take mouse
    // positions unchanged.
    if (!image.isNull()) painter.drawImage(0, 0, image);
  }
  if (m_Mark != QPoint(0, 0)) GUI::DrawCrossWithShadow(painter, QPointF(m_Mark), 16.0f, painter.pen().width());
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent *event) {
  GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::resizeEvent()"));
  try {
    CreateImage();
  } catch (const std::exception &) {
    // A label without area shows no disc until it gets one.
  }
  GUI::iCBaseLabel::resizeEvent(event);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent *event) {
  GUI::LogLine(QStringLiteral("CSePa_ColorWheelLabel::showEvent()"));
  try {
    // Discs of the right size are reused, so showing the label again mostly just refreshes the
    // mark.
    CreateImage();
  } catch (const std::exception &) {
  }
  GUI::iCBaseLabel::showEvent(event);
}
