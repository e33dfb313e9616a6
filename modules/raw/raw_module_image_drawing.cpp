// The drawing steps of the RAW preview on its canvas: the shown pixmap at
// the zoomed and panned place with the display brightness, the grid, and the
// horizon line with its angle wedge while the rotation is picked.

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>

#include "kit/numeric_helpers.h"
#include "kit/painting_helpers.h"
#include "kit/screen_scale.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_controls.h"
#include "modules/raw/raw_module_image.h"
#include "modules/raw/raw_module_pickers.h"

// The pixmap goes onto m_Overlay first, stretched to m_DrawnRect, so the display brightness
// changes that copy and neither the pixmap nor the canvas. Overlay coordinates start at the inner
// rectangle's corner: with that corner at (2, 2), a picture drawn from (-40, 10) lands at (-42,
// 8), and whatever lies outside is cut off.
void CRawModuleImage::DrawImage(QPainter &painter) {
  const QRect inner = InnerRect();
  const QPixmap shown = pixmap();
  if (inner.isEmpty() || shown.isNull() || shown.width() <= 0 || shown.height() <= 0 || m_Overlay.isNull()) return;
  painter.save();
  // Clearing matters when the picture does not fill the view: the margins would otherwise keep
  // pixels of the previous pass. Left transparent, they let the canvas show through in the
  // SourceAtop step.
  m_Overlay.fill(Qt::transparent);
  {
    // The block ends this painter before ApplyBrightness writes to the scan lines of the same
    // image.
    QPainter overlay(&m_Overlay);
    overlay.setCompositionMode(QPainter::CompositionMode_Source);
    overlay.setRenderHint(QPainter::SmoothPixmapTransform, false);
    overlay.drawPixmap(QRectF(m_DrawnRect.x() - inner.left(), m_DrawnRect.y() - inner.top(), m_DrawnRect.width(),
                              m_DrawnRect.height()),
                       shown, QRectF(shown.rect()));
  }
  ApplyBrightness(&m_Overlay);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.drawImage(inner.topLeft(), m_Overlay);
  painter.restore();
}

void CRawModuleImage::RebuildBrightnessTable() {
  for (int i = 0; i < 256; ++i) {
    // A gamma curve that leaves 0 and 255 where they are. At brightness 2 the entry for 64 is 255
    // * sqrt(64 / 255) = 127.7, cut to 127.
    const double v = 255.0 * std::pow(i / 255.0, 1.0 / m_fBrightness);
    m_BrightnessTable[i] = std::min(255, static_cast<int>(v));
  }
  m_fTableBrightness = m_fBrightness;
}

int CRawModuleImage::BrightnessTableAt(int i) {
  if (m_fTableBrightness != m_fBrightness) RebuildBrightnessTable();
  return m_BrightnessTable[std::clamp(i, 0, 255)];
}

void CRawModuleImage::ApplyBrightness(QImage *image) {
  // Brightness 1 would change nothing, so the pixel loop is skipped. The negated comparison also
  // turns away NaN, which a plain "<= 0" would let through.
  if (Helper::IsEqual(m_fBrightness, 1.0f) || !(m_fBrightness > 0.0f) || image == nullptr || image->isNull()) return;
  if (m_fTableBrightness != m_fBrightness) RebuildBrightnessTable();
  for (int y = 0; y < image->height(); ++y) {
    // The cast takes every pixel as 32 bits, so the image must have such a format. Alpha is copied
    // unchanged, which keeps the margins around the picture transparent.
    auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
    for (int x = 0; x < image->width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(m_BrightnessTable[qRed(p)], m_BrightnessTable[qGreen(p)], m_BrightnessTable[qBlue(p)], qAlpha(p));
    }
  }
}

int CRawModuleImage::GridSpacing(float size) const {
  const float t = std::clamp(0.85f * size + 0.15f, 0.15f, 1.0f);
  const QRect contents = contentsRect();
  const int m = std::min(contents.width(), contents.height());
  const int lo = std::max(3, m / 60);
  const int hi = std::max(3, m / 5);
  return Helper::Interpolate(lo, hi, t * t);
}

bool CRawModuleImage::DrawGrid(QPainter &painter) {
  const QRect contents = contentsRect();
  CRawModule *window = CRawModule::Instance();
  CRawModuleControls *controls = window != nullptr ? window->Controls() : nullptr;
  if (!contents.isValid() || controls == nullptr || !controls->IsGridShown()) return false;
  auto *grid = dynamic_cast<CRawModuleGridControl *>(controls->FindControl(kRawItemGridControl));
  const float size = grid != nullptr ? grid->GridSize() : 0.0f;
  const float opacity = grid != nullptr ? grid->GridVisibility() : 0.0f;
  const int spacing = GridSpacing(size);
  painter.save();
  painter.setClipRect(InnerRect());
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setOpacity(opacity);
  DrawCentreCross(painter, Qt::white);
  // The order of the passes gives the lines their relief: a faint black copy up and to the left, a
  // full black one down and to the right, and the white lines last, on top of both. Each
  // setOpacity replaces the previous value; they do not multiply.
  painter.setOpacity(0.33 * opacity);
  DrawGridLines(painter, Qt::black, QPoint(-1, -1), spacing);
  painter.setOpacity(opacity);
  DrawGridLines(painter, Qt::black, QPoint(1, 1), spacing);
  DrawGridLines(painter, Qt::white, QPoint(0, 0), spacing);
  painter.restore();
  return true;
}

void CRawModuleImage::DrawCentreCross(QPainter &painter, const QColor &colour) {
  if (m_fZoom != GUI::ZoomFactorMin()) return;
  const QRect c = contentsRect();
  painter.setPen(QPen(colour, 1));
  const int cx = (c.left() + c.right()) / 2;
  const int cy = (c.top() + c.bottom()) / 2;
  GUI::DrawLineWithShadow(painter, QLine(c.left(), cy, c.right(), cy), 1);
  GUI::DrawLineWithShadow(painter, QLine(cx, c.top(), cx, c.bottom()), 1);
}

void CRawModuleImage::DrawGridLines(QPainter &painter, const QColor &colour, QPoint offset, int spacing) {
  // A spacing of 0 would keep the loops below at the centre for ever.
  if (spacing <= 0) return;
  const QRect c = contentsRect();
  painter.setPen(QPen(colour, 1));
  const int cx = (c.left() + c.right()) / 2;
  const int cy = (c.top() + c.bottom()) / 2;
  for (int direction : {-1, 1}) {
    for (int d = spacing / 2;; d += spacing) {
      const int x = cx + direction * d;
      if (!c.contains(x, cy)) break;
      painter.drawLine(QLine(x, c.top(), x, c.bottom()).translated(offset));
    }
    for (int d = spacing / 2;; d += spacing) {
      const int y = cy + direction * d;
      if (!c.contains(cx, y)) break;
      painter.drawLine(QLine(c.left(), y, c.right(), y).translated(offset));
    }
  }
}

void CRawModuleImage::DrawHorizonLine(QPainter &painter) {
  CRawModule *window = CRawModule::Instance();
  CRawModuleControls *controls = window != nullptr ? window->Controls() : nullptr;
  if (controls == nullptr) return;
  auto *picker = dynamic_cast<CRawModuleRotatePicker *>(controls->FindControl(kRawItemRotatePicker));
  const int width = picker != nullptr ? picker->LineWidth() : 1;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // The dark line is two pixels wider and drawn first, leaving a one-pixel rim on each side of the
  // coloured one. Red marks a picked rotation that is out of bounds.
  painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), width + 2));
  painter.drawLine(m_HorizonLine);
  painter.setPen(QPen(m_bPickedInBounds ? QColor(Qt::white) : QColor(Qt::red), width));
  painter.drawLine(m_HorizonLine);
  painter.restore();
}

// Lines shorter than 50 pixels get no wedge. From there the radius starts at 50 and grows by a
// fifth of the extra length, so a line of 150 gives 70.
double CRawModuleImage::AngleArcRadius() const {
  const double length = m_HorizonLine.length();
  if (length < 50.0) return 0.0;
  return std::max(length - 50.0, 0.0) * 0.2 + 50.0;
}

void CRawModuleImage::DrawAngleArc(QPainter &painter) {
  CRawModule *window = CRawModule::Instance();
  CRawModuleControls *controls = window != nullptr ? window->Controls() : nullptr;
  if (controls == nullptr) return;
  auto *picker = dynamic_cast<CRawModuleRotatePicker *>(controls->FindControl(kRawItemRotatePicker));
  if (picker != nullptr && !picker->ShowAngle()) return;
  const double radius = AngleArcRadius();
  if (radius <= 0.0) return;
  const QRectF square(m_HorizonLine.p1().x() - radius, m_HorizonLine.p1().y() - radius, 2.0 * radius, 2.0 * radius);
  // The rotation counts sixtieths of a degree, and the wedge spans 40 degrees centred on the
  // angle. Quadrant 1 with a rotation of 300 gives 90 - 5 - 20 = 65, a wedge from 65 to 105 around
  // 85. drawPie takes sixteenths of a degree, hence the factor 16.
  const int start = m_iAngleQuadrant * 90 - Helper::RoundToInt(static_cast<float>(m_iRotation) / 60.0f) - 20;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 3));
  painter.drawPie(square, start * 16, 40 * 16);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawPie(square, start * 16, 40 * 16);
  painter.restore();
}
