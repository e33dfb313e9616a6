// Writers of images that leave the program: 32-bit results in the four
// high-dynamic-range formats and the exposures of a series as RGBA TIFF
// files, with the master image's metadata.

#include <FreeImage.h>

#include <QtCore/QFileInfo>

#include <algorithm>
#include <iostream>

#include "services/progress.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "model/exposure_series.h"
#include "model/image_io.h"
#include "model/image_metadata.h"
#include "model/result_writer.h"

namespace {

// Step under which both writers in this file post their progress and error texts.
constexpr int kSaveStep = 4;

// The failed file and, where known, why it failed.
QString fileErrorText(const QString &path, const QString &cause) {
  const QString text = HDRMainWindow::tr("Dateifehler:") + QStringLiteral(" ") + path + QStringLiteral(" ") +
                       HDRMainWindow::tr("konnte nicht erstellt werden");
  // An empty cause leaves the sentence without a trailing colon.
  return cause.isEmpty() ? text : text + QStringLiteral(": ") + cause;
}

QString memoryErrorText() { return HDRMainWindow::tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."); }

// The master image, loaded only for its metadata: without pixels where the
// format allows it, a RAW file through its embedded preview.
FIBITMAP *loadMasterForMetadata(const QString &path) {
  // A negative format means the file can't be read as an image; the null result only costs the
  // metadata, since the caller still writes the pixels.
  const int format = freeImageReadableFormat(path);
  if (format < 0) return nullptr;
  int flags = format == FIF_RAW ? RAW_PREVIEW : 0;
  if (format != FIF_RAW && FreeImage_FIFSupportsNoPixels(static_cast<FREE_IMAGE_FORMAT>(format)))
    flags = FIF_LOAD_NOPIXELS;
  return freeImageLoad(format, path, flags);
}

// Exposure 0 is opaque whatever its weights. For the others the signed manual correction is added
// to the weight as int, so the sum can't wrap before the clamp: 60000 + 10000 gives 65535, 500 -
// 2000 gives 0. A null table counts as 0, so with both null the pixel is fully transparent.
inline unsigned short exposureAlpha(int index, const unsigned short *weights, const short *manual, size_t i) {
  if (index == 0) return 65535;
  const int value = (weights != nullptr ? weights[i] : 0) + (manual != nullptr ? manual[i] : 0);
  return static_cast<unsigned short>(std::clamp(value, 0, 65535));
}

}  // namespace

bool HDRMainWindow::saveHdrResult(const QString &path, int, int, FIBITMAP *bitmap, const SResultWriteHooks *hooks) {
  // A caller's hooks replace the progress reporting below entirely; the two are not combined.
  if (hooks != nullptr) return WriteHdrBitmap(path, bitmap, *hooks);
  SResultWriteHooks saving;
  saving.report = [](const QString &text, int type, float progress) { ProgressPost(kSaveStep, text, type, progress); };
  return WriteHdrBitmap(path, bitmap, saving);
}

void HDRMainWindow::writeExposureImage(const QString &path, const unsigned short *image, const unsigned short *weights,
                                       const short *manualWeights, int width, int height, int index,
                                       const QString &masterPath) {
  MP_ClearBuffer();
  const QString lower = path.toLower();
  // The ending picks the depth: .tif gets 8 bits per channel, .tiff 16. A name ending in .tiff
  // doesn't end in .tif, so at most one flag is set.
  const bool eightBit = lower.endsWith(QStringLiteral(".tif"));
  const bool sixteenBit = lower.endsWith(QStringLiteral(".tiff"));
  if (!eightBit && !sixteenBit) return;
  if (image == nullptr || width <= 0 || height <= 0) {
    ProgressText(kSaveStep, memoryErrorText(), 2);
    return;
  }
  FIBITMAP *master = loadMasterForMetadata(masterPath);
  if (master != nullptr && MP_UI_GetLogOutput())
    std::cout << "Load Master to CloneMetaData: " << masterPath.toLocal8Bit().constData() << std::endl;

  FIBITMAP *bitmap = eightBit ? FreeImage_Allocate(width, height, 32) : FreeImage_AllocateT(FIT_RGBA16, width, height);
  // Falls through instead of returning, so that the master is still unloaded at the end.
  if (bitmap == nullptr) {
    ProgressText(kSaveStep, memoryErrorText(), 2);
  } else {
    for (int i = 0; i < height; ++i) {
      const size_t row = static_cast<size_t>(height - 1 - i) * width;
      const unsigned short *source = image + row * 3;
      BYTE *line = FreeImage_GetScanLine(bitmap, i);
      for (int x = 0; x < width; ++x) {
        const unsigned short alpha = exposureAlpha(index, weights, manualWeights, row + x);
        if (eightBit) {
          // The FI_RGBA constants follow the platform's byte order. The shift keeps the high byte:
          // 65535 becomes 255, 255 becomes 0.
          line[x * 4 + FI_RGBA_RED] = static_cast<BYTE>(source[x * 3] >> 8);
          line[x * 4 + FI_RGBA_GREEN] = static_cast<BYTE>(source[x * 3 + 1] >> 8);
          line[x * 4 + FI_RGBA_BLUE] = static_cast<BYTE>(source[x * 3 + 2] >> 8);
          line[x * 4 + FI_RGBA_ALPHA] = static_cast<BYTE>(alpha >> 8);
        } else {
          FIRGBA16 &pixel = reinterpret_cast<FIRGBA16 *>(line)[x];
          pixel.red = source[x * 3];
          pixel.green = source[x * 3 + 1];
          pixel.blue = source[x * 3 + 2];
          pixel.alpha = alpha;
        }
      }
    }
    // Must precede the save, which writes the metadata attached to the bitmap.
    copyMasterMetadata(master, bitmap);
    QString cause;
    if (!::freeImageSave(FIF_TIFF, bitmap, path, TIFF_NONE, nullptr, nullptr, &cause))
      ProgressText(kSaveStep, fileErrorText(path, cause), 2);
    FreeImage_Unload(bitmap);
  }
  if (master != nullptr) FreeImage_Unload(master);
}

void HDRMainWindow::copyMasterMetadata(FIBITMAP *master, FIBITMAP *target) {
  if (master == nullptr || target == nullptr) return;
  int dpi = 0;
  if (m_pCurrentSeries != nullptr && m_pCurrentSeries->MasterExposure != nullptr) {
    const CExposure *e = m_pCurrentSeries->MasterExposure;
    // One value serves both axes: 300 by 240 gives 300, and without a positive value the default
    // applies. With no series or master exposure dpi stays 0.
    dpi = std::max(e->ResolutionX, e->ResolutionY);
    if (dpi <= 0) dpi = kDefaultImageDpi;
  }
  if (MP_UI_GetLogOutput()) {
    const FIICCPROFILE *profile = FreeImage_GetICCProfile(master);
    // FreeImage returns a profile structure even for a bitmap without one, so the size decides.
    if (profile != nullptr && profile->size > 0)
      std::cout << "ICC Profile cloned of size: " << profile->size << std::endl;
  }
  CopyMasterMetadata(master, target, dpi);
}

void HDRMainWindow::cloneIccProfile(FIBITMAP *source, FIBITMAP *target) {
  // The clone stands first in the condition so that it also runs with logging off.
  if (CloneIccProfile(source, target) && MP_UI_GetLogOutput())
    std::cout << "ICC Profile cloned of size: " << FreeImage_GetICCProfile(source)->size << std::endl;
}

void HDRMainWindow::setBitmapResolution(FIBITMAP *bitmap, int dpi) { SetBitmapResolution(bitmap, dpi); }
void HDRMainWindow::writeProgramTags(FIBITMAP *bitmap) { WriteProgramTags(bitmap); }
void HDRMainWindow::setIptcTextTag(int model, FIBITMAP *bitmap, const char *key, const char *text) {
  SetIptcTextTag(model, bitmap, key, text);
}
