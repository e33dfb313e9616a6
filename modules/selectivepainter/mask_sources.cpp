#include "modules/selectivepainter/mask_sources.h"

#include <QtGui/QIcon>
#include <QtGui/QImageReader>

#include <algorithm>
#include <cmath>

#include "engine/core/types.h"

namespace {
constexpr int kGradientCount = 88;
constexpr int kGradientSide = 80;
constexpr qint64 kMaxFilePixels = 100LL * 1000 * 1000;
}  // namespace

QImage SePa_ThemeGradientPicture(int gradient) {
  if (gradient < 1 || gradient > kGradientCount) return QImage();
  const QString name = QStringLiteral("Gradient%1").arg(gradient, 2, 10, QLatin1Char('0'));
  const QIcon icon = QIcon::fromTheme(name);
  if (icon.isNull()) return QImage();
  return icon.pixmap(kGradientSide, kGradientSide).toImage();
}

int SePa_DrawPictureToMask(const QImage &picture, int width, int height, unsigned short *mask) {
  if (mask == nullptr) return MP_ZEROPOINTER;
  if (picture.isNull() || width <= 0 || height <= 0) return MP_NORESOLUTION;
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale16);
  if (grey.isNull()) return MP_OUTOFMEMORY;
  // Bilinear over pixel centres (Qt's smooth scaling of 16-bit pictures
  // loses the top levels: white would no longer be 65535).
  const int sw = grey.width(), sh = grey.height();
  auto sample = [&](int x, int y) {
    return static_cast<double>(reinterpret_cast<const quint16 *>(grey.constScanLine(y))[x]);
  };
  for (int y = 0; y < height; ++y) {
    const double fy = std::clamp((y + 0.5) * sh / height - 0.5, 0.0, static_cast<double>(sh - 1));
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, sh - 1);
    const double ty = fy - y0;
    for (int x = 0; x < width; ++x) {
      const double fx = std::clamp((x + 0.5) * sw / width - 0.5, 0.0, static_cast<double>(sw - 1));
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, sw - 1);
      const double tx = fx - x0;
      const double top = sample(x0, y0) + (sample(x1, y0) - sample(x0, y0)) * tx;
      const double bottom = sample(x0, y1) + (sample(x1, y1) - sample(x0, y1)) * tx;
      mask[static_cast<size_t>(y) * width + x] = static_cast<unsigned short>(std::lround(top + (bottom - top) * ty));
    }
  }
  return MP_SUCCESS;
}

int SePa_LoadImageFileToMask(const QString &path, int width, int height, unsigned short *mask) {
  if (mask == nullptr) return MP_ZEROPOINTER;
  if (path.isEmpty()) return MP_NOPATH;
  QImageReader reader(path);
  const QSize size = reader.size();
  if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > kMaxFilePixels) return MP_NORESOLUTION;
  const QImage picture = reader.read();
  if (picture.isNull()) return MP_NORESOLUTION;
  return SePa_DrawPictureToMask(picture, width, height, mask);
}

SSePa_MaskSources SSePa_MaskSources::Defaults() {
  SSePa_MaskSources sources;
  sources.gradientPicture = &SePa_ThemeGradientPicture;
  sources.loadImage = &SePa_LoadImageFileToMask;
  return sources;
}
