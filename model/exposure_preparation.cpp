// Preparation of one exposure after its conversion, re-exposure and reload.
//
// The preparation steps chosen in the RAW development dialog (noise
// reduction, hot pixels, lights, white balance, colour space, the RAW
// preview match) come with that dialog; until it exists every one of them is
// off, so Process converts the bitmap and builds the preview, and the
// luminance match only saves and restores the engine switches it touches.

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cstring>
#include <memory>

#include "app/services/progress.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "model/exposure.h"
#include "model/rgb48_conversion.h"
#include "model/seams/global_options_seam.h"
#include "model/seams/luminance_seam.h"

namespace {

std::unique_ptr<MP_Params> clearedRecord() {
  auto record = std::make_unique<MP_Params>();
  std::memset(record.get(), 0, sizeof(MP_Params));
  MP_UI_GetLuminanceWeights(&record->lumr, &record->lumg, &record->lumb);
  return record;
}

// Runs a pixel kernel by name over a whole RGB48 buffer.
void runKernel(const char *name, int width, int height, unsigned short *source, unsigned short *destination,
               MP_Params *record) {
  MP_ExecuteKernelCPU(name, width, height, source, destination, 6, 6, record, -1, 0.0f, 0.0f);
}

}  // namespace

bool CExposure::Process(FIBITMAP **bitmap, float rawPreviewLuminance) {
  m_eLastFailure = eNONE;
  ReleaseImageBuffers();
  if (!Allocate()) {
    if (bitmap && *bitmap) FreeImage_Unload(*bitmap);
    if (bitmap) *bitmap = nullptr;
    m_eLastFailure = eOUT_OF_MEMORY;
    return false;
  }
  const bool converted = ConvertBitmapToRGB48(bitmap ? *bitmap : nullptr, Image, true);
  if (bitmap && *bitmap) FreeImage_Unload(*bitmap);
  if (bitmap) *bitmap = nullptr;
  if (!converted) {
    // An unsupported pixel type: the file is refused rather than prepared
    // from an image that was never written.
    ReportUnreadable(FileName);
    m_eLastFailure = eUNREADABLE;
    return false;
  }
  MatchRawPreviewLuminance(rawPreviewLuminance);
  BuildPreview(true);
  return true;
}

void CExposure::MatchRawPreviewLuminance(float rawPreviewLuminance) {
  const int forceMode = MP_UI_GetCalcForceMode();
  const int logOutput = MP_UI_GetLogOutput();
  MP_UI_SetCalcForceMode(1);
  MP_UI_SetLogOutput(0);
  // The match itself runs only when the RAW development dialog asks for it.
  MP_UI_SetLogOutput(logOutput);
  MP_UI_SetCalcForceMode(forceMode);
}

float CExposure::ReExposeInPlace(float exposureValue) {
  auto record = clearedRecord();
  record->p[0][0] = ExposureValue;
  record->p[1][0] = exposureValue;
  if (ImagePrev) runKernel("MP_calcPixelReExposePicture", WidthPrev, HeightPrev, ImagePrev, ImagePrev, record.get());
  if (Image) runKernel("MP_calcPixelReExposePicture", Width, Height, Image, Image, record.get());
  ExposureValue = exposureValue;
  AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(Width), static_cast<float>(Height), Image);
  return AvgLuminance;
}

bool CExposure::ReExpose(CExposure *source, float exposureValue) {
  if (!source) {
    if (FilePath.isEmpty()) return false;
    Synthetic = false;
    return Reload();
  }
  const bool preview = CGlobalOptions::instance()->previewMode;
  if ((preview && !source->ImagePrev) || (!preview && !source->Image)) return false;
  if (!Image) {
    Width = source->Width;
    Height = source->Height;
    WidthPrev = source->WidthPrev;
    HeightPrev = source->HeightPrev;
    if (!Allocate()) return false;
  }
  if ((preview && !ImagePrev) || (!preview && !Image)) return false;
  Synthetic = true;
  ExposureValue = exposureValue < 0.0f ? 0.5f : exposureValue;
  SyntheticPreview = preview;
  auto record = clearedRecord();
  record->p[0][0] = 0.5f;
  record->p[1][0] = ExposureValue;
  if (preview) {
    runKernel("MP_calcPixelReExposePicture", WidthPrev, HeightPrev, source->ImagePrev, ImagePrev, record.get());
    AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(WidthPrev), static_cast<float>(HeightPrev), ImagePrev);
  } else {
    runKernel("MP_calcPixelReExposePicture", Width, Height, source->Image, Image, record.get());
    AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(Width), static_cast<float>(Height), Image);
  }
  return true;
}

bool CExposure::Reload() {
  // The series loader reads files through its loader threads; until it
  // exists the file is decoded here with FreeImage directly.
  ProgressBeginStep(1);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
  const QByteArray path = QFile::encodeName(FilePath);
  FIBITMAP *bitmap = nullptr;
  FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.constData(), 0);
  if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.constData());
  if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format))
    bitmap = FreeImage_Load(format, path.constData(), 0);
  ExifLoaded = false;
  if (!bitmap) {
    ProgressText(1, FileName + QStringLiteral(": ") +
                        QCoreApplication::translate("IExposure", "Die Bilddatei konnte nicht neu geladen werden"),
                 2);
    return false;
  }
  if (static_cast<int>(FreeImage_GetWidth(bitmap)) != Width || static_cast<int>(FreeImage_GetHeight(bitmap)) != Height) {
    ProgressText(1, FileName + QStringLiteral(": ") +
                        QCoreApplication::translate("IExposure",
                                                    "Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                 2);
    FreeImage_Unload(bitmap);
    return false;
  }
  if (!Process(&bitmap, -1.0f)) return false;
  AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(Width), static_cast<float>(Height), Image);
  ExposureValue = 0.5f;
  return true;
}

bool CExposureBatch::Process(FIBITMAP **bitmap, float rawPreviewLuminance) {
  m_eLastFailure = eNONE;
  ReleaseImageBuffers();
  FIBITMAP *source = bitmap ? *bitmap : nullptr;
  if (!source || !FreeImage_HasPixels(source)) return false;
  if (FreeImage_GetWidth(source) < 500 || FreeImage_GetHeight(source) < 500) return false;
  if (!Allocate()) {
    m_eLastFailure = eOUT_OF_MEMORY;
    return false;
  }
  if (!ConvertBitmapToRGB48(source, Image, true)) {
    m_eLastFailure = eUNREADABLE;
    return false;
  }
  MatchRawPreviewLuminance(rawPreviewLuminance);
  // The preview is filled in both modes: the batch window measures and shows it.
  BuildPreview(false);
  if (!CGlobalOptions::instance()->previewMode) return true;
  ReleaseBuffer(Image);
  return true;
}
