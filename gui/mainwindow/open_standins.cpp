// Stand-ins (least forms) for the asset file services that opening images
// calls: the built-in texture library and loading a file into an RGB48
// buffer. Their owners replace them.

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

#include "modules/raw/raw_development_window.h"
#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/dock_standins.h"
#include "model/exposure_series.h"
#include "model/image_io.h"
#include "model/rgb48_conversion.h"
#include "modules/module_standins.h"

namespace {

// Reads a picture file into a caller's RGB48 buffer at a requested size, and loads the texture
// list. The file type is taken from the content first and from the name only if that fails; the
// bitmap is then turned upright, scaled if needed and converted.
FIBITMAP *loadAnyImage(const QString &path, int flags) {
  int format = freeImageGetFileType(path, 0);
  if (format < 0) format = freeImageGetFileTypeFromName(path);
  if (format < 0) return nullptr;
  return freeImageLoad(format, path, flags);
}

}  // namespace

void HDRMainWindow::loadSystemTextures() {
  m_bSystemTexturesLoaded = true;
  reloadTextureDatabase();
}

// The target must have room for width * height pixels of three 16-bit values.
bool HDRMainWindow::loadImageToRGB48(const QString &path, int width, int height, unsigned short *target, bool) {
  if (target == nullptr || width <= 0 || height <= 0) return false;
  // Turned before the sizes are compared: a 4000 x 3000 file with a quarter turn counts as 3000 x
  // 4000.
  FIBITMAP *bitmap = applyExifOrientation(loadAnyImage(path, 0));
  if (bitmap == nullptr) return false;
  if (static_cast<int>(FreeImage_GetWidth(bitmap)) != width || static_cast<int>(FreeImage_GetHeight(bitmap)) != height) {
    FIBITMAP *scaled = FreeImage_Rescale(bitmap, width, height, FILTER_BILINEAR);
    // Freed before the scaled bitmap is checked, so a failed rescale leaks nothing.
    FreeImage_Unload(bitmap);
    bitmap = scaled;
    if (bitmap == nullptr) return false;
  }
  const bool ok = ConvertBitmapToRGB48(bitmap, target, true);
  FreeImage_Unload(bitmap);
  return ok;
}
