#pragma once
// Fixture and records of the small-window filter kernel tests: an engine
// started as the program starts it, panorama mode off, pinned luminance
// weights; records with a flat mask curve, a layer row and a cleared
// geometry row; kernel runs by name through the CPU dispatcher with a
// destination that starts at 7 (so an unwritten pixel shows), in place or
// with separate buffers.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/curve_rows.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace DenoiseTest {

using TestPictures::Samples;

// The luminance weights the records and the engine use unless a test pins
// others (normalised, as MP_UI_SetLuminanceWeights stores them).
struct Weights {
  float r, g, b;
};
constexpr Weights kRec709{0.2125f, 0.7154f, 0.0721f};
// The plane value equals R: each test can read the luminance off one channel.
constexpr Weights kRedOnly{1.0f, 0.0f, 0.0f};

class Fixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetPanoramaMode(0);
    useWeights(kRec709);
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
  void useWeights(Weights w) {
    weights = w;
    MP_UI_SetLuminanceWeights(w.r, w.g, w.b);
  }

  // Record with the strength in p[0][0], the flat mask curve `mask` in
  // `maskRow`, layer method and opacity in `layerRow` and the geometry row
  // `layerRow + 1` cleared; full preview scale.
  MP_Params record(float strength, int maskRow, int layerRow, float mask = 1.0f, float method = 0.0f,
                   float opacity = 100.0f) const {
    MP_Params rec{};
    rec.lumr = weights.r;
    rec.lumg = weights.g;
    rec.lumb = weights.b;
    rec.previewscalingfactor = 1.0f;
    rec.unit_kernel_multiplier = 1.0f;
    rec.loopstep = 1;
    rec.p[0][0] = strength;
    if (maskRow >= 0) MP_SetFlatCurveRow(rec, maskRow, mask);
    if (layerRow >= 0) {
      rec.p[layerRow][0] = method;
      rec.p[layerRow][1] = opacity;
    }
    return rec;
  }

  // Runs the kernel by name on a copy of `source` (and of the record, whose
  // geometry row the kernel rewrites); `result` receives the code and
  // `after` the record as the kernel left it.
  static Samples run(const char* name, int w, int h, const Samples& source, MP_Params rec, bool inPlace = false,
                     int* result = nullptr, MP_Params* after = nullptr) {
    Samples src = source;
    Samples dst = inPlace ? Samples() : Samples(source.size(), 7);
    unsigned short* out = inPlace ? src.data() : dst.data();
    const int r = MP_ExecuteKernelCPU(name, w, h, src.data(), out, 6, 6, &rec, -1, 0.0f, 1.0f);
    if (result) {
      *result = r;
    } else {
      EXPECT_EQ(r, MP_SUCCESS) << name;
    }
    if (after) *after = rec;
    if (!inPlace) {
      EXPECT_EQ(src, source) << name << " only reads a separate source";
    }
    return inPlace ? src : dst;
  }

  Weights weights = kRec709;
};

// A w x h picture whose pixels are given by f(x, y) -> {r, g, b}.
template <typename F>
Samples Picture(int w, int h, F&& f) {
  Samples pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto c = f(x, y);
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = c[0];
      px[1] = c[1];
      px[2] = c[2];
    }
  }
  return pic;
}

inline const uint16_t* At(const Samples& pic, int w, int x, int y) { return &pic[(static_cast<size_t>(y) * w + x) * 3]; }

}  // namespace DenoiseTest
