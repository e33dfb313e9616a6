/*
 * Converts pixels between 8-bit ARGB, 16-bit grey and 16-bit RGB, and paints the checkerboard
 * through the first of these. The converters trust the caller for the target's size: three
 * elements per pixel for RGB, one for grey.
 */
#include "kit/image_buffers.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include "kit/color_image_helpers.h"

namespace Helper {

QString CGrowingBufferBase::ClearPolicyName(EClearPolicy policy) {
  switch (policy) {
    case eCP_NO_CLEAR:
      return QStringLiteral("eCP_NO_CLEAR");
    case eCP_ON_CREATE:
      return QStringLiteral("eCP_ON_CREATE");
    case eCP_ON_FIRST_USE:
      return QStringLiteral("eCP_ON_FIRST_USE");
  }
  // Reached only by a value cast from outside the enum, which is then logged as its number.
  return QString::number(static_cast<quint32>(policy));
}

bool CRGB48Buffer::SetCheckerboard() {
  GUI::LogLine(QStringLiteral("CRGB48Buffer::SetCheckerboard()"));
  const QSize size = Size();
  if (size.isEmpty() || RawData() == nullptr) return false;
  QImage image(size, QImage::Format_RGB32);
  if (!GUI::PaintCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8))) return false;
  // Format_RGB32 takes four bytes per pixel, so its rows have no padding and can be read as one
  // block.
  ConvertARGB32ToRGB48(size, image.constBits(), RawData());
  return true;
}

namespace {
// Number of pixels, or 0 when there is nothing to copy.
qint64 PixelCount(const QSize &size) {
  if (size.width() <= 0 || size.height() <= 0) return 0;
  // Widened before multiplying, so large sizes don't overflow int.
  return static_cast<qint64>(size.width()) * size.height();
}
}  // namespace

void ConvertARGB32ToRGB48(const QSize &size, const uchar *argb, quint16 *rgb48) {
  if (argb == nullptr || rgb48 == nullptr) return;
  const qint64 n = PixelCount(size);
  for (qint64 i = 0; i < n; ++i) {
    const uchar *p = argb + 4 * i;  // little-endian 0xAARRGGBB: B, G, R, A
    // Times 257 maps 0..255 onto the full 16-bit range: 128 becomes 32896 and 255 becomes 65535.
    rgb48[3 * i + 0] = static_cast<quint16>(p[2] * 257);
    rgb48[3 * i + 1] = static_cast<quint16>(p[1] * 257);
    rgb48[3 * i + 2] = static_cast<quint16>(p[0] * 257);
  }
}

void ConvertGrey16ToRGB48(const QSize &size, const quint16 *grey, quint16 *rgb48) {
  if (grey == nullptr || rgb48 == nullptr) return;
  const qint64 n = PixelCount(size);
  for (qint64 i = 0; i < n; ++i) rgb48[3 * i] = rgb48[3 * i + 1] = rgb48[3 * i + 2] = grey[i];
}

void ConvertRGB48ToGrey16(const QSize &size, const quint16 *rgb48, quint16 *grey) {
  if (rgb48 == nullptr || grey == nullptr) return;
  const qint64 n = PixelCount(size);
  for (qint64 i = 0; i < n; ++i) {
    const quint32 sum = static_cast<quint32>(rgb48[3 * i]) + rgb48[3 * i + 1] + rgb48[3 * i + 2];
    // The plain mean, rounded down: 10, 10, 12 gives 10. Equal channels come back unchanged.
    grey[i] = static_cast<quint16>(sum / 3);
  }
}

}  // namespace Helper
