// The result slots as pixmaps: CPostProcessing's rendering members, which
// need Qt Gui and the display renderer of the series model.

#include <QtGui/QPixmap>

#include "engine/measure/luminance_stats.h"
#include "engine/pipeline/post_processing.h"
#include "model/seams/display_renderer_seam.h"

QPixmap CPostProcessing::CreateResultPixmap(bool computeBorder, bool presetPreview) {
  QPixmap pixmap;
  const QSize size = GetSlotSize(presetPreview);
  const unsigned short *buffer = GetSlotBuffer(presetPreview);
  if (buffer) CreatePixmapFromRGB48(&pixmap, buffer, size.width(), size.height(), size.width(), size.height());
  const QImage &display = DisplayImage();
  if (computeBorder && !pixmap.isNull() && display.format() == QImage::Format_RGB32) {
    unsigned char r = 0x2E, g = 0x2E, b = 0x2E;
    MP_UI_CalcBorderColor(display.width(), display.height(), display.constBits(), &r, &g, &b);
    SetPreviewBorderColor(r, g, b);
  } else {
    SetPreviewBorderColor(0x2E, 0x2E, 0x2E);
  }
  return pixmap;
}

QPixmap CPostProcessing::CreateResultPixmapScaled(int targetWidth, int targetHeight, bool switch1, bool switch2,
                                                  bool switch3, bool switch4, bool switch5) {
  QPixmap pixmap;
  const QSize size = GetResultSize();
  const unsigned short *buffer = GetResultBuffer();
  if (buffer)
    CreatePixmapFromRGB48Scaled(&pixmap, buffer, size.width(), size.height(), targetWidth, targetHeight, switch1,
                                switch2, switch3, switch4, switch5);
  else
    SetPreviewBorderColor(0x2E, 0x2E, 0x2E);
  return pixmap;
}
