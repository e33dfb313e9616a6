#pragma once
// A merged-size series for the benchmarks of the series model: the synthetic
// series generator's 1200 x 800 exposures (one stop apart), scaled up to
// w x h, with previews, average luminances, a master and the average merge
// kernel. Header only: only programs that link the series model include it.

#include <QtCore/QString>

#include <memory>

#include "engine/engine.h"
#include "model/exposure_series.h"
#include "tests/support/synthetic_series.h"

namespace BenchSupport {

// Null when an exposure cannot be allocated.
inline std::unique_ptr<CExposureSeries> MakeScaledSyntheticSeries(int w, int h, int count) {
  TestSupport::SeriesRequest request;
  request.width = 1200;
  request.height = 800;
  request.count = count;
  request.evStep = 1.0;
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(request);
  auto series = std::make_unique<CExposureSeries>(CExposureSeries::eBATCH_SERIES);
  float wp = 0, hp = 0;
  MP_UI_FitToMegapixels(w, h, MP_UI_GetPreviewSize(), &wp, &hp, nullptr);
  series->Width = w;
  series->Height = h;
  series->WidthPrev = static_cast<int>(wp);
  series->HeightPrev = static_cast<int>(hp);
  for (const auto &source : rendered.exposures) {
    auto *e = new CExposure();
    e->Width = w;
    e->Height = h;
    e->WidthPrev = series->WidthPrev;
    e->HeightPrev = series->HeightPrev;
    if (!e->Allocate()) {
      delete e;
      return nullptr;
    }
    MP_MT_ResampleRGB48(w, h, w, request.width, request.height, 0, 0, request.width, request.height,
                        const_cast<unsigned short *>(source.rgb48.data()), e->Image);
    e->UpdatePreview();
    e->AvgLuminance = MP_UI_GetAverageLuminance(w, h, e->Image);
    series->Exposures << e;
  }
  series->UpdateMaster();
  series->MergeKernel = QStringLiteral("MP_calcPixelHDRaverage");
  return series;
}

}  // namespace BenchSupport
