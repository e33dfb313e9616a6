#include "modules/measure/measure_host.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>

#include <memory>
#include <optional>

#include "model/exposure_series.h"
#include "model/image_io.h"
#include "model/result_writer.h"
#include "model/rgb48_conversion.h"
#include "modules/module_host.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace MeasureModule {

namespace {

class CProgramHost : public IHost {
 public:
  const unsigned short *PostProcessingResult(int &width, int &height) const override {
    width = 0;
    height = 0;
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->postProcessingResult(width, height) : nullptr;
  }
  QSize SeriesImageSize() const override {
    const CExposureSeries *series = g_pExposureSeries;
    if (series == nullptr || series->MasterExposure == nullptr) return {0, 0};
    return {series->Width, series->Height};
  }
  QString SelectImageFileToLoad() override {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->selectImageFileToLoad() : QString();
  }
  QString DataFolderPath() const override {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->dataFolderPath() : Helper::UserDataFolder();
  }
};

struct BitmapRelease {
  void operator()(FIBITMAP *bitmap) const { FreeImage_Unload(bitmap); }
};
using TBitmap = std::unique_ptr<FIBITMAP, BitmapRelease>;

constexpr int kLoadProgressStep = 1;

}  // namespace

IHost &ProgramHost() {
  static CProgramHost host;
  return host;
}

void ReadImageSize(const QString &path, int *width, int *height) {
  if (path.isEmpty()) return;
  const int format = freeImageReadableFormat(path);
  if (format < 0) return;
  const bool headerOnly = FreeImage_FIFSupportsNoPixels(static_cast<FREE_IMAGE_FORMAT>(format));
  TBitmap bitmap(freeImageLoad(format, path, headerOnly ? FIF_LOAD_NOPIXELS : 0));
  if (!bitmap) return;
  if (width != nullptr) *width = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
  if (height != nullptr) *height = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
}

int LoadImageToRGB48(const QString &path, int width, int height, unsigned short *target, bool showProgress) {
  if (target == nullptr) return -2;
  if (width < 1 || height < 1) return -7;
  if (path.isEmpty()) return -8;
  std::optional<ProgressStepRun> progress;
  if (showProgress) progress.emplace(kLoadProgressStep, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild einladen"));
  const auto post = [&](float value) {
    if (progress) ProgressValue(kLoadProgressStep, value);
  };
  const int format = freeImageReadableFormat(path);
  if (format < 0) return -1;
  TBitmap bitmap(applyExifOrientation(freeImageLoad(format, path, format == FIF_JPEG ? JPEG_ACCURATE : 0)));
  post(0.7f);
  if (!bitmap) return -1;
  if (static_cast<int>(FreeImage_GetWidth(bitmap.get())) != width ||
      static_cast<int>(FreeImage_GetHeight(bitmap.get())) != height) {
    bitmap.reset(FreeImage_Rescale(bitmap.get(), width, height, FILTER_CATMULLROM));
    post(0.9f);
    if (!bitmap) return -1;
  }
  const bool converted = ConvertBitmapToRGB48(bitmap.get(), target, true);
  post(0.99f);
  return converted ? 0 : -1;
}

bool WriteReferenceJpeg(const QString &path, const unsigned short *image, int width, int height) {
  if (path.isEmpty() || image == nullptr || width < 1 || height < 1) return false;
  SResultWriteRequest request;
  request.path = path;
  request.image = image;
  request.width = width;
  request.height = height;
  request.jpegQuality = 20;
  return WriteResultImage(request, SResultWriteOptions());
}

}  // namespace MeasureModule
