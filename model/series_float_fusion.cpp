#include "model/series_float_fusion.h"

#include <FreeImage.h>

#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/framework/tone_tables.h"
#include "engine/measure/float_fusion.h"
#include "model/exposure_series.h"

int FloatFusionReference(const QList<CExposure *> &active) {
  if (active.isEmpty()) return -1;
  for (int i = 0; i < active.size(); ++i)
    if (active[i]->Master) return i;
  for (int i = active.size() - 1; i >= 0; --i)
    if (active[i]->AvgLuminance < 0.5f) return i;
  return static_cast<int>(active.size() / 2);
}

bool FuseSeriesIntoFloatBitmap(const CExposureSeries &series, bool preview, float contrast, float deghostBlend,
                               FIBITMAP *bitmap) {
  if (bitmap == nullptr || FreeImage_GetImageType(bitmap) != FIT_RGBF) return false;
  QList<CExposure *> active;
  for (CExposure *e : series.Exposures)
    if (e != nullptr && e->Active && active.size() < MP_FUSION_MAX_IMAGES) active.append(e);
  if (active.isEmpty()) return false;
  const int width = preview ? series.WidthPrev : series.Width;
  const int height = preview ? series.HeightPrev : series.Height;
  if (width < 1 || height < 1 || FreeImage_GetWidth(bitmap) != static_cast<unsigned>(width) ||
      FreeImage_GetHeight(bitmap) != static_cast<unsigned>(height))
    return false;

  SFusionContext context;
  std::memset(&context, 0, sizeof context);
  context.width = width;
  context.height = height;
  for (int i = 0; i < active.size(); ++i) {
    CExposure *e = active[i];
    context.images[i] = preview ? e->ImagePrev : e->Image;
    context.weightMaps[i] = preview ? e->WeightMapPrev : e->WeightMap;
    context.manualWeightMaps[i] = preview ? e->ManualWeightMapPrev : e->ManualWeightMap;
    context.avgLuminances[i] = e->AvgLuminance;
    if (context.images[i] == nullptr || context.weightMaps[i] == nullptr) return false;
  }
  context.reference = context.images[FloatFusionReference(active)];
  context.contrast = contrast;
  context.outputBitmap = bitmap;
  MP_EngineRunLock lock;
  MP_calcSignedCurveTable(deghostBlend);
  MP_FuseExposures(&context, 0, height, 4);
  return true;
}
