/*
 * Answers the dialog's requests for pictures, files and folders by passing them to the main
 * window's module host, which is looked up anew at each call. The series size comes from the
 * global exposure series instead and needs no module host. The JPEG writer stands apart from both:
 * it checks its arguments and hands a filled request to the result writer.
 */
#include "modules/measure/measure_host.h"

#include "engine/core/types.h"
#include "model/exposure_series.h"
#include "model/result_writer.h"
#include "modules/module_host.h"
#include "services/helper_services.h"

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
  // The main window's picture services.
  void ReadImageSize(const QString &path, int *width, int *height) override {
    // Without a module host neither output is touched, so a caller must preset both and test them
    // afterwards.
    if (ModuleHost *host = CurrentModuleHost()) host->readImageSize(path, width, height);
  }
  int LoadImageToRGB48(const QString &path, int width, int height, unsigned short *target,
                       bool showProgress) override {
    ModuleHost *host = CurrentModuleHost();
    return host != nullptr ? host->loadImageToRGB48(path, width, height, target, nullptr, nullptr, showProgress)
                           : MP_ZEROPOINTER;
  }
};

}  // namespace

IHost &ProgramHost() {
  // Built at the first call and shared by all callers; it holds no data, so nothing can go stale
  // between calls.
  static CProgramHost host;
  return host;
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
