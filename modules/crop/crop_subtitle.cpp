/*
 * Turns a crop rectangle and its crop data into a text rectangle, a point size and an alignment,
 * then draws the text with them. PaintCropSubtitle asks CropSubtitleLayout for fresh numbers on
 * each call, and an invalid layout ends the call before the painter is changed.
 * PaintCropSubtitleOnDevice takes the same path with the whole device as the crop.
 */
#include "modules/crop/crop_subtitle.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPaintDevice>

#include <algorithm>
#include <cmath>

#include "model/crop_data.h"

namespace {

// The divisor of the shorter crop side; 0 marks a size outside 0 to 2 and makes the layout invalid
// before anything is divided by it.
int divisorOfSize(int size) {
  switch (size) {
    case 0: return 40;  // small
    case 1: return 30;  // medium
    case 2: return 20;  // large
    default: return 0;
  }
}

int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

SCropSubtitleLayout CropSubtitleLayout(int left, int top, int right, int bottom, const SCropData &data,
                                       int deviceWidth, int deviceHeight) {
  SCropSubtitleLayout layout;
  const int width = right - left;
  const int height = bottom - top;
  const int divisor = divisorOfSize(data.subtitleSize);
  if (width <= 0 || height <= 0 || divisor == 0) return layout;
  layout.margin = std::max(1, height / 20);
  layout.textArea = QRect(left, top + layout.margin, std::min(width, deviceWidth),
                          std::min(height - 2 * layout.margin, deviceHeight));
  // A crop of 800 x 600 at medium size gives 600 / 30 = 20 points.
  layout.pointSize = std::max(0.01, static_cast<double>(std::min(width, height)) / divisor);
  layout.alignment = Qt::AlignHCenter | (data.subtitlePosition == 1 ? Qt::AlignBottom : Qt::AlignTop);
  layout.valid = true;
  return layout;
}

void PaintCropSubtitle(QPainter &painter, int left, int top, int right, int bottom, const SCropData &data,
                       bool backgroundAllowed) {
  QPaintDevice *device = painter.device();
  if (device == nullptr) return;
  const SCropSubtitleLayout layout =
      CropSubtitleLayout(left, top, right, bottom, data, device->width(), device->height());
  if (!layout.valid) return;

  painter.save();
  QFont font(data.font);
  font.setPointSizeF(layout.pointSize);
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int flags = static_cast<int>(layout.alignment);

  if (backgroundAllowed && !data.text.isEmpty() && data.textBackground) {
    // Measuring against the painter's device turns the point size into pixels at that device's
    // resolution, so the box fits the drawn text.
    const QFontMetrics metrics(font, device);
    const QRect text = metrics.boundingRect(layout.textArea, flags, data.text);
    const double size = layout.pointSize;
    // The padding grows with the font: 20 points add 7 pixels left, 4 above, 5 right and 3 below,
    // cut off at the crop's edges.
    QRect box(QPoint(std::max(left, text.left() - roundHalfAway(0.35 * size)),
                     std::max(top, text.top() - roundHalfAway(0.2 * size))),
              QPoint(std::min(right, text.right() + roundHalfAway(0.25 * size)),
                     std::min(bottom, text.bottom() + roundHalfAway(0.15 * size))));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(box, QColor(64, 64, 64, 128));
  }

  // The text comes after the box, or the half-transparent grey would dim it.
  painter.setPen(QColor(255, 255, 255, 255));
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawText(layout.textArea, flags, data.text);
  painter.restore();
}

void PaintCropSubtitleOnDevice(QPainter &painter, const SCropData &data) {
  QPaintDevice *device = painter.device();
  if (device == nullptr || device->width() <= 0 || device->height() <= 0) return;
  PaintCropSubtitle(painter, 0, 0, device->width(), device->height(), data, false);
}
