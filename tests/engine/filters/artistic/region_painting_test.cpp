// Brush strokes and baroque painting: hand-computed rows of strokes and
// regions (the tolerance shrinking along the path, the grey reference handed
// from pixel to pixel), the cases where every patch is one pixel, panorama
// wrap-around, a deep walk on a large uniform picture, the masked path and
// the failure paths.

#include "engine/filters/artistic/region_painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class RegionPainting : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Clear();
  }
  void Clear() {
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 1.0f;
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
  // Brush strokes: path length slider, tolerance slider, opacity 100 %.
  void Strokes(float brush, float sharpness) {
    Clear();
    params.p[0][0] = brush;
    params.p[1][0] = sharpness;
    FilterTest::SetLayer(params, 2, 0, 100.0f);
  }
  // Baroque painting: depth slider, grey tolerance slider, opacity 100 %.
  void Baroque(float brush, float sharpness) {
    Clear();
    params.p[0][0] = 0.2f;
    params.p[1][0] = brush;
    params.p[2][0] = sharpness;
    params.p[3][0] = 0.2f;
    params.p[3][1] = 0.2f;
    FilterTest::SetLayer(params, 4, 0, 100.0f);
  }
  MP_Params params;
};

// A row of grey pixels (all three channels equal).
Picture GreyRow(const std::vector<uint16_t>& values) {
  Picture p;
  for (uint16_t v : values) p.insert(p.end(), {v, v, v});
  return p;
}

Picture Patches(int w, int h, const Picture& source, const MP_Params& record, bool inPlace = false,
                int* result = nullptr) {
  return RunKernel(
      [](int w, int h, unsigned short* s, unsigned short* d, int, int, MP_Params* p) {
        return MP_calcOelbildPatches(w, h, s, d, p);
      },
      w, h, source, record, inPlace, result);
}

TEST_F(RegionPainting, TheKernelsAreDispatched) {
  for (const char* name : {"MP_calcPixelPainting", "MP_calcPixelOelbild"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name));
  }
}

TEST_F(RegionPainting, StrokesFollowTheSeedColourWithAShrinkingTolerance) {
  // Tolerance 0.001 * 0.6 * 65535 = 39.3: (int) 39, after one pixel 39.2.
  // The centre seed (x = 2, 200) stands alone; ring 1 seeds x = 1 (110),
  // which takes x = 0 (100, 10 below the seed), then x = 3 (105) alone.
  Strokes(1.0f, 0.001f);
  const Picture out = RunKernel(MP_calcPixelPainting, 4, 1, GreyRow({100, 110, 200, 105}), params);
  EXPECT_EQ(out, GreyRow({105, 105, 200, 105}));
  // Compared with the seed, not the neighbour: 1040 is 30 from 1070 and 60
  // from the seed 1100 at x = 1, so the stroke stops before it.
  const Picture chain = RunKernel(MP_calcPixelPainting, 3, 1, GreyRow({1040, 1100, 1130}), params);
  EXPECT_EQ(chain, GreyRow({1040, 1115, 1115}));
}

TEST_F(RegionPainting, StrokesOfOnePixelOrOfExactColourGiveTheSource) {
  const Picture noise = TestPictures::Noise(23, 17, 5);
  // A palette picture: with tolerance 0 only equal colours join a stroke.
  Picture palette;
  for (int i = 0; i < 23 * 17; ++i) {
    const uint16_t v = static_cast<uint16_t>(((i * 7) % 3) * 4096);
    palette.insert(palette.end(), {v, static_cast<uint16_t>(v + 8), static_cast<uint16_t>(v * 2)});
  }
  struct Case {
    const char* what;
    float brush, sharpness, scale;
    const Picture* picture;
  } cases[] = {
      {"Pinsel at its minimum: A = 1", 0.0f, 1.0f, 1.0f, &noise},
      {"a preview scale that makes A = 1", 1.0f, 1.0f, 0.001f, &noise},
      {"Schärfe 0 on noise", 1.0f, 0.0f, 1.0f, &noise},
      {"Schärfe 0 on a palette", 1.0f, 0.0f, 1.0f, &palette},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Strokes(c.brush, c.sharpness);
    params.previewscalingfactor = c.scale;
    EXPECT_EQ(RunKernel(MP_calcPixelPainting, 23, 17, *c.picture, params), *c.picture);
    EXPECT_EQ(RunKernel(MP_calcPixelPainting, 23, 17, *c.picture, params, true), *c.picture);
  }
  // Any tolerance merges the palette's repeated colours into mean colours.
  Strokes(1.0f, 0.5f);
  EXPECT_NE(RunKernel(MP_calcPixelPainting, 23, 17, palette, params), palette);
}

TEST_F(RegionPainting, RegionsGrowFromNeighbourToNeighbourByGreyValue) {
  // T = (int)(0.01 * 0.04 * 3 * 65535) = 78, less one per step of depth.
  Baroque(1.0f, 0.01f);
  // Seed x = 1 (1010) takes x = 0 (10 darker); 5000 is another region.
  EXPECT_EQ(Patches(3, 1, GreyRow({1000, 1010, 5000}), params), GreyRow({1005, 1005, 5000}));
  // Each step compares with the pixel it came from: 70 per step stays within
  // 77 and 76 although x = 0 is 140 from the seed at x = 2.
  EXPECT_EQ(Patches(4, 1, GreyRow({1000, 1070, 1140, 1210}), params), GreyRow({1105, 1105, 1105, 1105}));
  // Grey is (R + 2G + B) >> 2: a red step that the grey hardly sees merges.
  const Picture colours = {40000, 1000, 1000, 40100, 1000, 1000};
  EXPECT_EQ(Patches(2, 1, colours, params), Picture({40050, 1000, 1000, 40050, 1000, 1000}));
}

TEST_F(RegionPainting, RegionsOfOnePixelGiveTheSource) {
  const Picture noise = TestPictures::Noise(19, 13, 9);
  struct Case {
    const char* what;
    float brush, sharpness, scale;
  } cases[] = {
      {"Schärfe 0: T = 0", 1.0f, 0.0f, 1.0f},
      {"preview scale 0: D = 1", 1.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Baroque(c.brush, c.sharpness);
    params.previewscalingfactor = c.scale;
    EXPECT_EQ(Patches(19, 13, noise, params), noise);
    EXPECT_EQ(Patches(19, 13, noise, params, true), noise);
  }
  Baroque(1.0f, 0.3f);
  EXPECT_EQ(Patches(1, 1, Picture{300, 400, 500}, params), (Picture{300, 400, 500}));
}

TEST_F(RegionPainting, PanoramaModeJoinsTheLeftAndRightEdges) {
  // 1000 at x = 0 and 1020 at x = 4 are neighbours only across the edge.
  const Picture row = GreyRow({1000, 5000, 9000, 13000, 1020});
  Strokes(1.0f, 0.001f);
  EXPECT_EQ(RunKernel(MP_calcPixelPainting, 5, 1, row, params), row);
  Baroque(1.0f, 0.01f);
  EXPECT_EQ(Patches(5, 1, row, params), row);

  MP_UI_SetPanoramaMode(1);
  Strokes(1.0f, 0.001f);
  EXPECT_EQ(RunKernel(MP_calcPixelPainting, 5, 1, row, params), GreyRow({1010, 5000, 9000, 13000, 1010}));
  Baroque(1.0f, 0.01f);
  EXPECT_EQ(Patches(5, 1, row, params), GreyRow({1010, 5000, 9000, 13000, 1010}));
}

TEST_F(RegionPainting, DeepWalksOnALargeUniformPictureKeepItsColour) {
  // 4000 x 3000 at full "Pinsel": paths and regions 1001 steps deep. The
  // samples are powers of two so that the float colour sums stay exact.
  const int w = 4000, h = 3000;
  const Picture flat = TestPictures::Uniform(w, h, 1024, 2048, 4096);
  int result = -99;
  Strokes(1.0f, 0.5f);
  EXPECT_EQ(RunKernel(MP_calcPixelPainting, w, h, flat, params, true, &result), flat);
  EXPECT_EQ(result, MP_SUCCESS);
  Baroque(1.0f, 1.0f);
  EXPECT_EQ(Patches(w, h, flat, params, true, &result), flat);
  EXPECT_EQ(result, MP_SUCCESS);
}

TEST_F(RegionPainting, EveryPixelIsPaintedAtAnySize) {
  // Destinations start at 7; every pixel belongs to a patch of its own colour
  // range, so no 7 may survive in a picture of values 4096 and above.
  for (int w : {1, 2, 3, 8, 31}) {
    for (int h : {1, 2, 5, 30}) {
      SCOPED_TRACE(testing::Message() << w << " x " << h);
      const Picture noise = TestPictures::Noise(w, h, 3, 4096, 60000);
      Strokes(0.3f, 0.2f);
      for (uint16_t v : RunKernel(MP_calcPixelPainting, w, h, noise, params)) ASSERT_GE(v, 4095);
      Baroque(0.3f, 0.5f);
      for (uint16_t v : Patches(w, h, noise, params)) ASSERT_GE(v, 4095);
    }
  }
}

TEST_F(RegionPainting, MaskedPathBlendsThePatchesOverTheSource) {
  const Picture noise = TestPictures::Noise(12, 9, 4);
  // Opacity 0: the source through the float conversion.
  Picture converted = noise;
  for (uint16_t& v : converted) v = FilterTest::Converted(v);
  Strokes(1.0f, 0.5f);
  FilterTest::SetLayer(params, 2, 0, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelPainting, 12, 9, noise, params), converted);
  Baroque(1.0f, 0.5f);
  FilterTest::SetLayer(params, 4, 0, 0.0f);
  EXPECT_EQ(Patches(12, 9, noise, params), converted);
  // Opacity 50 %: between the source and the plain result.
  Baroque(1.0f, 0.5f);
  const Picture full = Patches(12, 9, noise, params);
  FilterTest::SetLayer(params, 4, 0, 50.0f);
  const Picture half = Patches(12, 9, noise, params);
  for (size_t i = 0; i < noise.size(); ++i) {
    const int lo = std::min(noise[i], full[i]) - 1, hi = std::max(noise[i], full[i]) + 1;
    ASSERT_GE(half[i], lo);
    ASSERT_LE(half[i], hi);
  }
}

TEST_F(RegionPainting, MissingMemoryLeavesTheDestination) {
  const Picture noise = TestPictures::Noise(10, 8, 2);
  const Picture untouched(noise.size(), 7);
  int result = -99;
  Strokes(0.5f, 0.5f);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(RunKernel(MP_calcPixelPainting, 10, 8, noise, params, false, &result), untouched);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  Baroque(0.5f, 0.5f);
  EXPECT_EQ(RunKernel(MP_calcPixelOelbild, 10, 8, noise, params, false, &result), untouched);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  MP_ArmScratchBufferFailure(-1);
  for (int successes = 0; successes < 4; ++successes) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    Strokes(0.5f, 0.5f);
    const Picture strokes = RunKernel(MP_calcPixelPainting, 10, 8, noise, params, false, &result);
    if (successes < 2) {
      EXPECT_EQ(strokes, untouched);
      EXPECT_EQ(result, MP_OUTOFMEMORY);
    }
    MP_ArmFrameworkAllocFailure(successes);
    Baroque(0.5f, 0.5f);
    EXPECT_EQ(RunKernel(MP_calcPixelOelbild, 10, 8, noise, params, false, &result), untouched);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
  }
  EXPECT_EQ(MP_calcPixelPainting(4, 4, nullptr, nullptr, 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelOelbild(4, 4, nullptr, nullptr, 6, 6, &params), MP_ZEROPOINTER);
}

TEST_F(RegionPainting, EqualInputGivesEqualPatches) {
  const Picture noise = TestPictures::Noise(40, 30, 8);
  Strokes(0.6f, 0.3f);
  EXPECT_EQ(RunKernel(MP_calcPixelPainting, 40, 30, noise, params),
            RunKernel(MP_calcPixelPainting, 40, 30, noise, params, true));
  Baroque(0.6f, 0.3f);
  EXPECT_EQ(RunKernel(MP_calcPixelOelbild, 40, 30, noise, params),
            RunKernel(MP_calcPixelOelbild, 40, 30, noise, params, true));
}

}  // namespace
