// Least forms of services that opening images calls and other parts of the
// program own: the automatic series from one image, the texture library, add-on packages,
// image stacking and loading a file into an RGB48 buffer. Their owners
// replace them.

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "app/ui/raw_development_window.h"
#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/dock_standins.h"
#include "model/exposure_series.h"
#include "model/image_io.h"
#include "model/rgb48_conversion.h"
#include "modules/module_standins.h"

namespace {

FIBITMAP *loadAnyImage(const QString &path, int flags) {
  int format = freeImageGetFileType(path, 0);
  if (format < 0) format = freeImageGetFileTypeFromName(path);
  if (format < 0) return nullptr;
  return freeImageLoad(format, path, flags);
}

}  // namespace

QStringList HDRMainWindow::createAutomaticExposures(const QString &path, int count, int range, int) {
  // Re-exposes the picture in linear light in even steps from -range to
  // +range EV and writes each as a 16-bit TIFF into the data folder.
  QStringList names;
  if (count < 2) return names;
  FIBITMAP *source = loadAnyImage(path, 0);
  if (source == nullptr) return names;
  FIBITMAP *floats = FreeImage_ConvertToRGBF(source);
  FreeImage_Unload(source);
  if (floats == nullptr) return names;
  const unsigned width = FreeImage_GetWidth(floats), height = FreeImage_GetHeight(floats);
  const QString base = m_sDataFolder + tr("Automatic exposure");
  for (int i = 0; i < count; ++i) {
    const double ev = -range + 2.0 * range * i / (count - 1);
    const double gain = std::pow(2.0, ev);
    FIBITMAP *out = FreeImage_AllocateT(FIT_RGB16, static_cast<int>(width), static_cast<int>(height));
    if (out == nullptr) break;
    for (unsigned y = 0; y < height; ++y) {
      const auto *in = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(floats, static_cast<int>(y)));
      auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(out, static_cast<int>(y)));
      const auto expose = [gain](float v) {
        const double linear = std::pow(std::clamp(static_cast<double>(v), 0.0, 1.0), 2.2) * gain;
        return static_cast<WORD>(std::lround(std::pow(std::min(linear, 1.0), 1.0 / 2.2) * 65535.0));
      };
      for (unsigned x = 0; x < width; ++x) {
        line[x].red = expose(in[x].red);
        line[x].green = expose(in[x].green);
        line[x].blue = expose(in[x].blue);
      }
    }
    const QString name = base + QStringLiteral("_%1.tiff").arg(i, 2, 10, QLatin1Char('0'));
    const QString temp = name + QStringLiteral(".part");
    const bool saved = FreeImage_Save(FIF_TIFF, out, QFile::encodeName(temp).constData(), TIFF_NONE) != 0;
    FreeImage_Unload(out);
    QFile::remove(name);
    if (!saved || !QFile::rename(temp, name)) {
      QFile::remove(temp);
      names.clear();
      break;
    }
    names.append(name);
  }
  FreeImage_Unload(floats);
  return names;
}

void HDRMainWindow::loadSystemTextures() { m_bSystemTexturesLoaded = true; }

void HDRMainWindow::installAddonPackage(const QString &path) {
  std::cout << "installAddonPackage: " << path.toStdString() << std::endl;
}

QString HDRMainWindow::stackImageSequence() {
  CStackingWindow window(this);
  window.exec();
  return window.resultPath;
}

bool HDRMainWindow::loadImageToRGB48(const QString &path, int width, int height, unsigned short *target, bool) {
  if (target == nullptr || width <= 0 || height <= 0) return false;
  FIBITMAP *bitmap = applyExifOrientation(loadAnyImage(path, 0));
  if (bitmap == nullptr) return false;
  if (static_cast<int>(FreeImage_GetWidth(bitmap)) != width || static_cast<int>(FreeImage_GetHeight(bitmap)) != height) {
    FIBITMAP *scaled = FreeImage_Rescale(bitmap, width, height, FILTER_BILINEAR);
    FreeImage_Unload(bitmap);
    bitmap = scaled;
    if (bitmap == nullptr) return false;
  }
  const bool ok = ConvertBitmapToRGB48(bitmap, target, true);
  FreeImage_Unload(bitmap);
  return ok;
}
