// Preparation of one exposure after its conversion (noise reduction, hot
// pixels, lights, white balance, colour space, the RAW preview match, as the
// loading options select them), re-exposure and reload.
//
// Every kernel runs by name through the kernel executor on the whole image,
// in place unless stated, with a record cleared to zero that carries the
// engine's luminance weights. Engine switches changed for a step (force
// mode, log output, panorama mode) are restored after it.

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "services/progress.h"
#include "engine/core/params.h"
#include "engine/filters/tone/balance_shadow_light.h"
#include "engine/measure/estimators.h"
#include "engine/measure/luminance_stats.h"
#include "engine/measure/white_value.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/prepare/colour_spaces.h"
#include "model/exposure.h"
#include "model/image_file_guard.h"
#include "model/cancel_snapshot.h"
#include "model/exposure_series.h"
#include "model/image_loader.h"
#include "model/loading_options.h"
#include "model/rgb48_conversion.h"
#include "services/global_options.h"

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
  if (!source || !destination || width <= 0 || height <= 0) return;
  OpenCLManager::instance()->executeKernel(name, static_cast<unsigned>(width), static_cast<unsigned>(height), source,
                                           destination, 6, 6, record, -1, 0.0f, 0.0f, true, true);
}

// The same with the engine's panorama mode 1 for the call.
void runKernelPanorama(const char *name, int width, int height, unsigned short *image, MP_Params *record) {
  const int panorama = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(1);
  runKernel(name, width, height, image, image, record);
  MP_UI_SetPanoramaMode(panorama);
}

// A masking curve with every point at y = 1, in entries 0..11 of a row.
void fullCurve(float *row) {
  for (int i = 0; i < 6; ++i) {
    row[2 * i] = 0.2f * static_cast<float>(i);
    row[2 * i + 1] = 1.0f;
  }
}

QString exposureText(const char *key) { return QCoreApplication::translate("IExposure", key); }

bool logOn() { return MP_UI_GetLogOutput() != 0; }

}  // namespace

float CExposure::MirrorWhiteBalanceKelvin(float kelvin) {
  if (!(kelvin >= 1000.0f && kelvin <= 16500.0f)) return kelvin;
  const float c0 = 0.35385185f;
  const float c = (kelvin - 1000.0f) / 15500.0f;
  const float mirrored = c < c0 ? c0 + (c0 - c) / c0 * 0.64614815f : c0 - (c - c0) / 0.64614815f * c0;
  return mirrored * 15500.0f + 1000.0f;
}

int CExposure::ColorSpaceEntry(int index) { return index >= 0 && index < MP_COLORSPACE_COUNT ? index : 0; }

bool CExposure::Process(FIBITMAP **bitmap, float rawPreviewLuminance) {
  m_eLastFailure = eNONE;
  const LoadingOptions o = CurrentLoadingOptions();
  ReleaseImageBuffers();
  // A reload starts from the samples as recorded: the balance below records
  // its stretch anew instead of stacking it on the last one.
  ResetRecordedLevels();
  if (!Allocate()) {
    if (bitmap && *bitmap) FreeImage_Unload(*bitmap);
    if (bitmap) *bitmap = nullptr;
    m_eLastFailure = eOUT_OF_MEMORY;
    return false;
  }
  FIBITMAP *source = bitmap ? *bitmap : nullptr;
  // Asked before the bitmap goes: whether a failure is the pixel type's.
  const bool typeRefused = source != nullptr && !RGB48ConversionTakes(source);
  const unsigned bitsPerPixel = source ? FreeImage_GetBPP(source) : 0;
  // FreeImage's conversion of a pixel kind copies the bitmap with its
  // metadata, and its copies of the tags throw when the memory runs out.
  bool converted = false;
  double memoryOut = -1.0;  // what the copy takes, when it ran out of memory
  try {
    converted = ConvertBitmapToRGB48(source, Image, true);
  } catch (const std::bad_alloc &) {
    memoryOut = BitmapCopyBytes(source, FreeImage_GetWidth(source), FreeImage_GetHeight(source), 24);
  }
  if (bitmap && *bitmap) FreeImage_Unload(*bitmap);
  if (bitmap) *bitmap = nullptr;
  if (memoryOut >= 0.0) {
    ReleaseImageBuffers();
    ProgressText(1, OutOfMemoryRefusal(FilePath, memoryOut), 2);
    m_eLastFailure = eUNREADABLE;
    return false;
  }
  if (!converted) {
    // The file is refused rather than prepared from an image that was never
    // written. For a pixel type the conversion does not take (whole-number
    // or double samples) the log says which kind of picture it was.
    if (!typeRefused)
      ReportUnreadable(FileName);
    else
      ProgressText(1,
                   FileName + QStringLiteral(": ") +
                       QCoreApplication::translate(
                           "IExposure", "Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (%1 Bit je Pixel).")
                           .arg(bitsPerPixel),
                   2);
    m_eLastFailure = eUNREADABLE;
    return false;
  }
  // A cancel keeps nothing half prepared: the exposure is left without
  // images, the cancel is taken and the preparation fails.
  const auto cancelled = [this] {
    if (!TakeKernelCancel()) return false;
    ReleaseImageBuffers();
    m_eLastFailure = eCANCELLED;
    return true;
  };
  if (cancelled()) return false;
  MatchRawPreviewLuminance(rawPreviewLuminance);
  if (cancelled()) return false;
  const float w = static_cast<float>(Width), h = static_cast<float>(Height);

  // HD luminance noise reduction.
  if (o.DenoiseGroupBox && (o.DenoiseQuality == 1 || o.DenoiseQuality == 2)) {
    auto record = clearedRecord();
    record->loopstep = 1;
    record->previewscalingfactor = 1.0f;
    record->kernel_exponent = MP_UI_GetKernelExponent();
    const float sigma = MP_EstimateDeNoise(Width, Height, Image, 2);
    const float exponent =
        o.DenoiseDarkCheckBox ? 0.12f - (1.0f - MP_UI_GetAverageLuminance(w, h, Image)) * 0.04f : 0.1f;
    record->p[0][0] =
        std::clamp(std::pow(o.DenoiseSlider, exponent) * std::pow(std::max(sigma, 0.0f), 0.75f), 0.0f, 1.0f);
    if (logOn()) std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", sigma, record->p[0][0]);
    record->p[1][0] = o.DenoiseQuality == 2 ? 0.445f : 0.112f;
    fullCurve(record->p[2]);
    record->p[3][0] = 0.0f;
    record->p[3][1] = 100.0f;
    runKernel("MP_calcPixelDeNoiseLumHD", Width, Height, Image, Image, record.get());
    if (cancelled()) return false;
  }

  if (MP_UI_GetRawDevelopOnLoad() && o.OptimizeGroupBox && o.OptimizeLightsCheckBox) OptimizeLights();
  if (cancelled()) return false;

  auto r = clearedRecord();
  r->loopstep = 1;
  r->previewscalingfactor = 1.0f;
  r->kernel_exponent = MP_UI_GetKernelExponent();

  // Hot pixels.
  if (o.DenoiseGroupBox && o.DenoiseHotPixelCheckBox) {
    ProgressText(2, FileName + QStringLiteral(": ") + exposureText("Hotpixel werden entfernt"), 0);
    r->p[0][0] = 1.0f;
    fullCurve(r->p[1]);
    r->p[2][0] = 0.0f;
    r->p[2][1] = 100.0f;
    std::memset(r->p[3], 0, sizeof(r->p[3]));
    runKernelPanorama("MP_calcPixelDeNoiseMedian", Width, Height, Image, r.get());
    if (cancelled()) return false;
  }

  // The combined pre-pass: dark areas (1), white balance (2), standard noise
  // reduction (4), colour space (8).
  int passes = 0;
  r->p[1][0] = 0.0f;
  if (o.OptimizeGroupBox && o.OptimizeDarkGreyCheckBox) {
    ProgressText(2, FileName + QStringLiteral(": ") + exposureText("dunkle Bereiche werden optimiert"), 0);
    r->p[1][0] = 1.0f;
    passes |= 1;
  }
  r->p[2][0] = r->p[2][1] = r->p[2][2] = 1.0f;
  if (o.WhiteBalanceGroupBox) {
    ProgressText(2, FileName + QStringLiteral(": ") + exposureText("Weißabgleich wird berechnet"), 0);
    const double stamp = MP_GetTimeStamp();
    const float kelvin = MirrorWhiteBalanceKelvin(o.WhiteBalanceKelvin);
    MP_GetWhiteValue(kelvin, w, h, Image, &r->p[2][0], &r->p[2][1], &r->p[2][2]);
    std::printf("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\n", MP_GetElapsedMs(stamp), kelvin,
                r->p[2][0], r->p[2][1], r->p[2][2]);
    passes |= 2;
  }
  r->p[0][0] = -1.0f;
  if (o.DenoiseGroupBox && o.DenoiseQuality == 0) {
    ProgressText(2, FileName + QStringLiteral(": ") + exposureText("Entrauschen wird berechnet"), 0);
    r->p[0][0] = std::pow(std::max(o.DenoiseSlider, 0.0f), 0.5f);
    passes |= 4;
    if (o.DenoiseDarkCheckBox) {
      const double stamp = MP_GetTimeStamp();
      const float l = MP_UI_GetAverageLuminance(w, h, Image);
      r->p[0][0] += (1.0f - r->p[0][0]) * (1.0f - l);
      std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_GetElapsedMs(stamp), l,
                  r->p[0][0]);
    }
  }
  MP_ColorSpaceToXYZMatrix(0, r->p[3]);
  MP_XYZD50ToSRGBMatrix(r->p[4]);
  if (o.ColorspaceGroupBox) {
    // An index from a damaged settings file never selects a matrix outside the table.
    const int entry = ColorSpaceEntry(o.ColorspaceComboBox);
    MP_ColorSpaceToXYZMatrix(entry, r->p[3]);
    if (entry != 0) passes |= 8;
  }
  std::fflush(stdout);
  if (passes == 8)
    runKernel("MP_calcPixelColorSpaceConversion", Width, Height, Image, Image, r.get());
  else if (passes != 0)
    runKernelPanorama("MP_calcPixelCombinedPrePass", Width, Height, Image, r.get());
  if (cancelled()) return false;

  // The alignment that follows rebuilds the previews itself.
  if (o.AlignmentRequested()) return true;
  BuildPreview(true);
  return !cancelled();
}

void CExposure::MatchRawPreviewLuminance(float rawPreviewLuminance) {
  const LoadingOptions o = CurrentLoadingOptions();
  const int forceMode = MP_UI_GetCalcForceMode();
  const int logOutput = MP_UI_GetLogOutput();
  MP_UI_SetCalcForceMode(1);
  MP_UI_SetLogOutput(0);
  const float x = rawPreviewLuminance;
  if (o.RAWjpgprvlumCheckBox && x >= 0.0f) {
    ExposureValue = 0.5f;
    const float m = MP_CalcMeanLuminance(static_cast<float>(Width), static_cast<float>(Height), Image);
    const float d = x - m;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    const float g = std::clamp(std::pow(std::fabs(d), 0.175f) * sign * 0.5f + 0.5f, 0.01f, 1.0f);
    ReExposeInPlace(g);
    ExposureValue = 0.5f;
    std::printf("RAWlum (%f): %f -> %f (%f)\r\n", x, m, AvgLuminance, g);
    std::fflush(stdout);
    if (o.RAWNormalizeCheckBox) BalanceShadowLight(0.4f);
    if (o.RAWOptimizeCheckBox) {
      auto record = clearedRecord();
      record->previewscalingfactor = MP_CalcScaleFactor(Width, Height, WidthPrev, HeightPrev);
      record->kernel_exponent = MP_UI_GetKernelExponent();
      record->loopstep = MP_UI_GetLoopstep();
      record->p[0][0] = 0.0f;
      record->p[1][0] = 0.0f;
      record->p[1][1] = 100.0f;
      runKernel("MP_calcPixelWeighedBW", Width, Height, Image, Image, record.get());
    }
  } else if (o.RAWNormalizeCheckBox) {
    BalanceShadowLight(0.25f);
  }
  MP_UI_SetLogOutput(logOutput);
  MP_UI_SetCalcForceMode(forceMode);
}

void CExposure::BalanceShadowLight(float strength) {
  auto record = clearedRecord();
  record->previewscalingfactor = MP_CalcScaleFactor(Width, Height, WidthPrev, HeightPrev);
  record->kernel_exponent = MP_UI_GetKernelExponent();
  record->loopstep = MP_UI_GetLoopstep();
  record->p[0][0] = strength;
  record->p[1][0] = strength;
  record->p[2][0] = 0.0f;
  record->p[2][1] = 100.0f;
  // The stretch is kept, so that the radiance can take it back.
  float low[3], high[3];
  const bool measured = MP_balanceShadowLightLevels(Width, Height, Image, strength * 2.0f, strength * 2.0f, low, high);
  runKernel("MP_calcPixelBalanceShadowLight", Width, Height, Image, Image, record.get());
  if (!measured || Image == nullptr) return;
  for (int c = 0; c < 3; ++c) {
    const float span = RecordedHigh[c] - RecordedLow[c];
    RecordedHigh[c] = RecordedLow[c] + high[c] * span;
    RecordedLow[c] += low[c] * span;
  }
}

void CExposure::OptimizeLights() {
  const float w = static_cast<float>(Width), h = static_cast<float>(Height);
  auto record = clearedRecord();
  record->previewscalingfactor = 1.0f;
  record->kernel_exponent = MP_UI_GetKernelExponent();
  record->loopstep = MP_UI_GetLoopstep();
  MP_CalcMinMaxLuminance(w, h, Image, &record->lummin, &record->lummax);
  runKernel("MP_calcPixelbwpoint", Width, Height, Image, Image, record.get());
  for (int pass = 0; pass < 2; ++pass) {
    const float m = MP_CalcMeanLuminance(w, h, Image);
    record->p[0][0] = 1.0f;
    record->p[1][0] = 0.0f;
    record->p[2][0] = 0.5f - 0.5f * m;
    record->p[3][0] = 0.5f;
    record->p[4][0] = 0.0f;
    record->p[4][1] = 100.0f;
    runKernel("MP_calcPixelLightShadow", Width, Height, Image, Image, record.get());
  }
  MP_CalcMinMaxLuminance(w, h, Image, &record->lummin, &record->lummax);
  runKernel("MP_calcPixelbwpoint", Width, Height, Image, Image, record.get());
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
  // The samples are the source's, re-exposed: they carry its stretch.
  SetRecordedLevels(source->RecordedLow, source->RecordedHigh);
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
  ProgressBeginStep(1);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
  ExifLoaded = false;
  const auto failed = [this]() {
    ProgressText(1, FileName + QStringLiteral(": ") + exposureText("Die Bilddatei konnte nicht neu geladen werden"), 2);
    return false;
  };
  // A project may name any path: only a regular, readable file is opened again.
  const QFileInfo info(FilePath);
  if (FilePath.isEmpty() || !info.isFile() || !info.isReadable()) return failed();
  FIBITMAP *bitmap = nullptr;
  float luminance = -1.0f;
  {
    CImageLoader loader;
    loader.AddFile(FilePath, true);
    loader.Run();
    if (!loader.Results.isEmpty()) bitmap = loader.Results.first();
    if (!loader.PreviewLuminances.isEmpty()) luminance = loader.PreviewLuminances.first();
  }
  bitmap = CExposureSeries::RescaleBitmap(bitmap, -1.0f, -1, -1);
  if (!bitmap) return failed();
  if (static_cast<int>(FreeImage_GetWidth(bitmap)) != Width || static_cast<int>(FreeImage_GetHeight(bitmap)) != Height) {
    ProgressText(1, FileName + QStringLiteral(": ") +
                        exposureText("Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                 2);
    FreeImage_Unload(bitmap);
    return false;
  }
  if (!Process(&bitmap, luminance)) return false;
  const double stamp = MP_GetTimeStamp();
  AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(Width), static_cast<float>(Height), Image);
  std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_GetElapsedMs(stamp));
  ExposureValue = 0.5f;
  return true;
}

bool CExposureBatch::Process(FIBITMAP **bitmap, float rawPreviewLuminance) {
  m_eLastFailure = eNONE;
  ReleaseImageBuffers();
  ResetRecordedLevels();
  FIBITMAP *source = bitmap ? *bitmap : nullptr;
  if (!source || !FreeImage_HasPixels(source)) return false;
  if (!LargeEnough(static_cast<int>(FreeImage_GetWidth(source)), static_cast<int>(FreeImage_GetHeight(source))))
    return false;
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
