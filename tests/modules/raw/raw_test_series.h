#pragma once
// Small synthetic series for the RAW module's window tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/exposure.h"
#include "model/exposure_series.h"
#include "tests/support/synthetic_series.h"

namespace RawTest {

// How long a test waits for the developments it started. ThreadSanitizer
// builds run the engine many times slower.
#if defined(__SANITIZE_THREAD__)
inline constexpr int kDevelopmentWaitMs = 600000;
#else
inline constexpr int kDevelopmentWaitMs = 60000;
#endif

// A series of `count` (3 to 7) 16-bit exposures rendered from the synthetic
// scene, with previews at half size, named "exposure_<n>.tif"; the middle
// one is the master.
inline std::unique_ptr<CExposureSeries> makeSeries(int width, int height, int count = 3) {
  auto series = std::make_unique<CExposureSeries>(CExposureSeries::eBATCH_SERIES);
  TestSupport::SeriesRequest request;
  request.width = width;
  request.height = height;
  request.count = count;
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(request);
  for (const TestSupport::SyntheticExposure &source : rendered.exposures) {
    auto *e = new CExposure();
    e->Width = width;
    e->Height = height;
    e->WidthPrev = width / 2;
    e->HeightPrev = height / 2;
    EXPECT_TRUE(e->Allocate());
    std::copy(source.rgb48.begin(), source.rgb48.end(), e->Image);
    for (int y = 0; y < e->HeightPrev; ++y)
      for (int x = 0; x < e->WidthPrev; ++x)
        for (int c = 0; c < 3; ++c)
          e->ImagePrev[(static_cast<size_t>(y) * e->WidthPrev + x) * 3 + c] =
              source.rgb48[(static_cast<size_t>(2 * y) * width + 2 * x) * 3 + c];
    e->FileName = QStringLiteral("exposure_%1.tif").arg(series->Exposures.size() + 1);
    series->Exposures << e;
  }
  series->Width = width;
  series->Height = height;
  series->WidthPrev = width / 2;
  series->HeightPrev = height / 2;
  series->MasterExposure = series->Exposures[count / 2];
  series->MasterExposure->Master = true;
  return series;
}

}  // namespace RawTest
