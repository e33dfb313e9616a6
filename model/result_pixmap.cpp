// The result slots as pixmaps: CPostProcessing's rendering members, which
// need Qt Gui and the display renderer of the exposure family.

#include <QtCore/QMutexLocker>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "engine/measure/luminance_stats.h"
#include "engine/pipeline/post_processing.h"
#include "model/exposure.h"
#include "model/exposure_pixmaps.h"

namespace {

void setBorderColor(unsigned char red, unsigned char green, unsigned char blue) {
  QMutexLocker lock(&DisplayScratchMutex());
  IExposure::BorderColor[0] = red;
  IExposure::BorderColor[1] = green;
  IExposure::BorderColor[2] = blue;
}

}  // namespace

QPixmap CPostProcessing::CreateResultPixmap(bool computeBorder, bool presetPreview) {
  QPixmap pixmap;
  const QSize size = GetSlotSize(presetPreview);
  const unsigned short *buffer = GetSlotBuffer(presetPreview);
  if (buffer) CreatePixmapFromRGB48(pixmap, buffer, size.width(), size.height(), size.width(), size.height());
  if (computeBorder && !pixmap.isNull()) {
    // The border follows the picture as it is shown: the 32-bit display
    // image the renderer made (bytes B, G, R, A), read from the pixmap so
    // that no other drawing into the shared scratch buffer can come between.
    // The opaque display image already has that layout: it is read as it is
    // (a converted full-size copy costs more than the rest of the showing).
    QImage display = pixmap.toImage();
    if (display.format() != QImage::Format_RGB32 && display.format() != QImage::Format_ARGB32)
      display = display.convertToFormat(QImage::Format_ARGB32);
    unsigned char r = 0x2E, g = 0x2E, b = 0x2E;
    if (!display.isNull() && display.bytesPerLine() == display.width() * 4)
      MP_UI_CalcBorderColor(display.width(), display.height(), display.constBits(), &r, &g, &b);
    setBorderColor(r, g, b);
  } else {
    setBorderColor(0x2E, 0x2E, 0x2E);
  }
  return pixmap;
}

QPixmap CPostProcessing::CreateResultPixmapScaled(int targetWidth, int targetHeight, bool switch1, bool switch2,
                                                  bool switch3, bool switch4, bool switch5) {
  QPixmap pixmap;
  const QSize size = GetResultSize();
  const unsigned short *buffer = GetResultBuffer();
  if (buffer)
    CreatePixmapFromRGB48Scaled(pixmap, buffer, size.width(), size.height(), targetWidth, targetHeight,
                                switch1 ? 1 : 0, switch2 ? 1 : 0, switch3 ? 1 : 0, switch4 ? 1 : 0,
                                switch5 ? 1 : 0);
  setBorderColor(0x2E, 0x2E, 0x2E);
  return pixmap;
}
