#pragma once
// Records and scenes of the deconvolution kernel tests: the shared rows at
// the operator's defaults or the HDR merge's values, a sharp random pattern
// and its copy smeared by a known blur, the luminance contrast of a picture,
// and a job set up on planes the test owns.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "engine/filters/detail/deblur_core.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace DeblurTest {

using DenoiseTest::Samples;

// The operator's stored defaults, layer method 0 at 100 %, no geometry.
inline MP_Params Defaults(const DenoiseTest::Weights& w = DenoiseTest::kRec709) {
  MP_Params rec{};
  rec.lumr = w.r;
  rec.lumg = w.g;
  rec.lumb = w.b;
  rec.previewscalingfactor = 1.0f;
  rec.unit_kernel_multiplier = 1.0f;
  rec.loopstep = 1;
  rec.p[kDeblurRadiusRow][0] = 0.5f;
  rec.p[kDeblurTypeRow][0] = 0.0f;
  rec.p[kDeblurStrengthRow][0] = 0.5f;
  rec.p[kDeblurFinenessRow][0] = 0.499f;
  rec.p[kDeblurQualityRow][0] = 0.4975f;
  rec.p[kDeblurArtefactRow][0] = 0.75f;
  rec.p[kDeblurNoiseRow][0] = 0.5f;
  rec.p[kDeblurLayerRow][0] = 0.0f;
  rec.p[kDeblurLayerRow][1] = 100.0f;
  return rec;
}

// The rows the HDR merge sets for its deblur (full size or preview).
inline MP_Params MergeRecord(bool preview, float previewScale) {
  MP_Params rec = Defaults();
  rec.previewscalingfactor = previewScale;
  rec.p[kDeblurRadiusRow][0] = preview ? 0.6f : 0.2f;
  rec.p[kDeblurStrengthRow][0] = rec.p[kDeblurFinenessRow][0] = rec.p[kDeblurQualityRow][0] = 0.5f;
  rec.p[kDeblurArtefactRow][0] = 0.9f;
  rec.p[kDeblurNoiseRow][0] = 0.6f;
  return rec;
}

// Grey blocks of `cell` pixels with reproducible random levels in 8000..56000.
inline Samples Blocks(int w, int h, int cell, uint32_t seed) {
  std::vector<uint16_t> levels;
  uint32_t state = seed;
  const int cw = (w + cell - 1) / cell, ch = (h + cell - 1) / cell;
  for (int i = 0; i < cw * ch; ++i) {
    state = state * 1664525u + 1013904223u;
    levels.push_back(static_cast<uint16_t>(8000 + (state >> 16) % 48001));
  }
  return DenoiseTest::Picture(w, h, [&](int x, int y) {
    const uint16_t v = levels[(y / cell) * cw + x / cell];
    return std::array<uint16_t, 3>{v, static_cast<uint16_t>(v * 3 / 4), static_cast<uint16_t>(v / 2)};
  });
}

// The picture smeared by a horizontal box of `length` pixels (centred,
// columns held to the picture).
inline Samples SmearHorizontal(const Samples& pic, int w, int h, int length) {
  Samples out(pic.size());
  const int half = length / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        uint32_t sum = 0;
        for (int d = -half; d <= half; ++d) {
          const int xx = x + d < 0 ? 0 : (x + d >= w ? w - 1 : x + d);
          sum += pic[(static_cast<size_t>(y) * w + xx) * 3 + c];
        }
        out[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(sum / length);
      }
  return out;
}

// Mean absolute difference of horizontally neighbouring green samples in
// the rows and columns at least `border` pixels from the edges.
inline double EdgeContrast(const Samples& pic, int w, int h, int border) {
  double sum = 0.0;
  int n = 0;
  for (int y = border; y < h - border; ++y)
    for (int x = border; x + 1 < w - border; ++x) {
      sum += std::fabs(double(pic[(static_cast<size_t>(y) * w + x + 1) * 3 + 1]) -
                       double(pic[(static_cast<size_t>(y) * w + x) * 3 + 1]));
      ++n;
    }
  return n ? sum / n : 0.0;
}

// Largest difference of two pictures of equal size.
inline int MaxDifference(const Samples& a, const Samples& b) {
  int d = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const int e = std::abs(int(a[i]) - int(b[i]));
    d = e > d ? e : d;
  }
  return d;
}

}  // namespace DeblurTest
