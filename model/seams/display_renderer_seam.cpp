/*
 * Turns RGB48 buffers into pixmaps and keeps the last rendered image and the preview border colour
 * as process-wide state. Both public creators end in render; the scaled one first works out a size
 * that fits the target and resets the border colour afterwards.
 */
#include "model/seams/display_renderer_seam.h"

#include <algorithm>

namespace {

QImage &displayImage() {
  static QImage image;
  return image;
}

unsigned char g_border[3] = {0x2E, 0x2E, 0x2E};

// Clears *out first, so each early return after that leaves a null pixmap. The shared display
// image is replaced only on success and otherwise keeps the previous picture.
void render(QPixmap *out, const unsigned short *buffer, int width, int height, int targetWidth,
            int targetHeight) {
  if (!out) return;
  *out = QPixmap();
  if (!buffer || width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return;
  for (int y = 0; y < height; ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    const unsigned short *src = buffer + static_cast<size_t>(y) * width * 3;
    // Keeps the high byte of each sample: 0x1234 becomes 0x12 and 65535 becomes 255.
    for (int x = 0; x < width; ++x) line[x] = qRgb(src[3 * x] >> 8, src[3 * x + 1] >> 8, src[3 * x + 2] >> 8);
  }
  if (targetWidth != width || targetHeight != height)
    image = image.scaled(targetWidth, targetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  displayImage() = image;
  *out = QPixmap::fromImage(image);
}

}  // namespace

void CreatePixmapFromRGB48(QPixmap *out, const unsigned short *buffer, int width, int height, int targetWidth,
                           int targetHeight) {
  render(out, buffer, width, height, targetWidth, targetHeight);
}

void CreatePixmapFromRGB48Scaled(QPixmap *out, const unsigned short *buffer, int width, int height,
                                 int targetWidth, int targetHeight, bool, bool, bool, bool, bool) {
  int w = width, h = height;
  // Only shrinks. A picture that already fits, or a target without a positive size, keeps the
  // picture's own size.
  if (targetWidth > 0 && targetHeight > 0 && width > 0 && height > 0 &&
      (width > targetWidth || height > targetHeight)) {
    // The smaller ratio makes both sides fit: 4000 x 2000 into 1000 x 800 gives min(0.25, 0.4) =
    // 0.25, so 1000 x 500. The lower bound of 1 keeps a very thin picture from being rounded down
    // to an empty size.
    const double scale = std::min(static_cast<double>(targetWidth) / width, static_cast<double>(targetHeight) / height);
    w = std::max(1, static_cast<int>(width * scale));
    h = std::max(1, static_cast<int>(height * scale));
  }
  render(out, buffer, width, height, w, h);
  SetPreviewBorderColor(0x2E, 0x2E, 0x2E);
}

// The reference follows the shared image, so its content changes with the next rendering; copy it
// to keep a picture.
const QImage &DisplayImage() { return displayImage(); }

void SetPreviewBorderColor(unsigned char red, unsigned char green, unsigned char blue) {
  g_border[0] = red;
  g_border[1] = green;
  g_border[2] = blue;
}

void GetPreviewBorderColor(unsigned char *red, unsigned char *green, unsigned char *blue) {
  if (red) *red = g_border[0];
  if (green) *green = g_border[1];
  if (blue) *blue = g_border[2];
}
