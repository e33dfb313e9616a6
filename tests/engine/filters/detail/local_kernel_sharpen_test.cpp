// Local camera-shake reduction: its radius and tiling rules, a known smear
// made sharper, flat pictures, odd sizes, the geometry gate, strength 0, in
// place equal to separate buffers, a preview scale above 1, the result
// against a direct evaluation of every pixel and the failure paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/local_kernel_sharpen.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/deblur_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace {

using DeblurTest::Samples;

constexpr const char* kName = "MP_calcPixelLocalKernelSharpen";

class LocalKernelSharpenTest : public DenoiseTest::Fixture {
 protected:
  // The operator's defaults: "Verwacklung" 0, "Stärke" 0.9, "Artefakte" 0.5,
  // "Rauschreduktion" 0.5, layer method 0 at 100 %, no geometry.
  static MP_Params rec(float shake = 0.0f, float strength = 0.9f) {
    MP_Params r = DeblurTest::Defaults();
    for (int row = 0; row < 9; ++row) r.p[row][0] = r.p[row][1] = 0.0f;
    r.p[0][0] = shake;
    r.p[1][0] = strength;
    r.p[2][0] = 0.5f;
    r.p[3][0] = 0.5f;
    r.p[4][1] = 100.0f;
    return r;
  }
};

TEST_F(LocalKernelSharpenTest, RadiusAndBandRulesFollowTheControls) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity(kName));
  struct Case {
    const char* name;
    float shake, scale;
    float radius;
    int window;
  };
  const Case cases[] = {{"defaults", 0.0f, 1.0f, 1.05f, 1},
                        {"Verwacklung 1", 1.0f, 1.0f, 16.05f, 16},
                        {"preview scale 2", 1.0f, 2.0f, 31.05f, 16},
                        {"preview scale 20", 1.0f, 20.0f, 127.0f, 16},
                        {"half way at a quarter preview", 0.5f, 0.25f, 2.925f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP_Params r = rec(c.shake);
    r.previewscalingfactor = c.scale;
    EXPECT_NEAR(MP_localDeblurRadius(&r), c.radius, 1e-5f);
    EXPECT_EQ(MP_localDeblurWindow(MP_localDeblurRadius(&r)), c.window);
  }
  const std::pair<float, float> bands[] = {{1.05f, 1.0f},        {1.1f, 1.0f},         {2.1f, 25.0f / 9},
                                           {2.11f, 49.0f / 9},   {9.1f, 361.0f / 9},   {9.2f, 441.0f / 9},
                                           {16.05f, 441.0f / 9}, {127.0f, 441.0f / 9}};
  for (const auto& b : bands) EXPECT_FLOAT_EQ(MP_localDeblurBandFactor(b.first), b.second) << b.first;
}

TEST_F(LocalKernelSharpenTest, SharpensASmearAndKeepsFlatAreasWithinOneStep) {
  const int w = 96, h = 72;
  const Samples smeared = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 4, 41), w, h, 5);
  const Samples out = run(kName, w, h, smeared, rec(0.2f));
  EXPECT_GT(DeblurTest::EdgeContrast(out, w, h, 3), DeblurTest::EdgeContrast(smeared, w, h, 3) * 1.05);
  // Flat: every weight 1, rho = P0 W / (P0 W + 1) just below 1, so the factor
  // is just above 1: dark flat pixels may rise by a step, nothing falls.
  for (const uint16_t level : {uint16_t(3), uint16_t(40), uint16_t(900), uint16_t(30000)}) {
    SCOPED_TRACE(level);
    const Samples flat = TestPictures::Uniform(21, 13, level, level, level);
    const Samples result = run(kName, 21, 13, flat, rec(0.0f, 1.0f));
    for (size_t i = 0; i < flat.size(); ++i) {
      ASSERT_GE(result[i], flat[i]);
      ASSERT_LE(result[i], flat[i] + 1);
    }
  }
  // "Stärke" 0: every factor is exactly 1.
  EXPECT_EQ(run(kName, w, h, smeared, rec(0.2f, 0.0f)), smeared);
}

TEST_F(LocalKernelSharpenTest, OddSizesVisitTheLastColumnAndRow) {
  const int w = 37, h = 29;
  const Samples pic = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 2, 5), w, h, 3);
  const Samples out = run(kName, w, h, pic, rec(0.1f));
  int lastColumn = 0, lastRow = 0;
  for (int y = 0; y < h; ++y)
    for (int c = 0; c < 3; ++c) lastColumn += DenoiseTest::At(out, w, w - 1, y)[c] != DenoiseTest::At(pic, w, w - 1, y)[c];
  for (int x = 0; x < w; ++x)
    for (int c = 0; c < 3; ++c) lastRow += DenoiseTest::At(out, w, x, h - 1)[c] != DenoiseTest::At(pic, w, x, h - 1)[c];
  EXPECT_GT(lastColumn, 10);
  EXPECT_GT(lastRow, 10);
}

TEST_F(LocalKernelSharpenTest, InPlaceEqualsSeparateBuffersAndGeometryOutsideKeepsTheSource) {
  const int w = 64, h = 48;
  const Samples noise = TestPictures::Noise(w, h, 5, 1000, 64000);
  MP_Params blended = rec(0.2f);
  blended.p[4][0] = 3.0f;
  blended.p[4][1] = 70.0f;
  MP_Params shaped = rec(0.1f);
  FilterTest::SetGeometry(shaped, 5, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const std::pair<const char*, MP_Params> cases[] = {{"defaults", rec()}, {"blend", blended}, {"geometry", shaped}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const Samples separate = run(kName, w, h, noise, c.second, false);
    EXPECT_EQ(separate, run(kName, w, h, noise, c.second, true));
    EXPECT_NE(separate, noise);
  }
  // The right half lies outside the additive set: untouched.
  const Samples out = run(kName, w, h, noise, shaped);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(DenoiseTest::At(out, w, x, y)[c], DenoiseTest::At(noise, w, x, y)[c]);
}

TEST_F(LocalKernelSharpenTest, PreviewScaleAboveOneKeepsTheWindowInItsArray) {
  const int w = 40, h = 36;
  const Samples pic = DeblurTest::SmearHorizontal(DeblurTest::Blocks(w, h, 3, 12), w, h, 5);
  MP_Params big = rec(1.0f);
  big.previewscalingfactor = 2.0f;
  const Samples out = run(kName, w, h, pic, big);
  EXPECT_NE(out, pic);
  EXPECT_EQ(out, run(kName, w, h, pic, big, true));
}

// The kernel evaluated pixel by pixel, with "Rauschreduktion" 0 (every noise
// weight 1), layer method 0 at 100 % and no geometry: each 2 x 2 block weighs
// the neighbour at an offset by the squared differences of the patches
// around its top-left pixel and around that pixel's neighbour, summed
// exactly over the pairs inside the picture; a pixel whose block corner has
// no neighbour at the offset while it has one uses its own patches.
Samples DirectEvaluation(const Samples& P, int w, int h, int t, float strength, float damping) {
  const int u = std::max(t, 1);
  const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
  const auto sample = [&](int x, int y, int c) { return static_cast<int64_t>(P[(static_cast<size_t>(y) * w + x) * 3 + c]); };
  const auto weight = [&](int x, int y, int dy, int dx, int c) {
    int64_t ssd = 0;
    int count = 0;
    for (int my = -u; my <= u; ++my)
      for (int mx = -u; mx <= u; ++mx)
        if (inside(x + mx, y + my) && inside(x + dx + mx, y + dy + my)) {
          const int64_t d = sample(x + mx, y + my, c) - sample(x + dx + mx, y + dy + my, c);
          ssd += d * d;
          ++count;
        }
    float g = 1.0f - static_cast<float>(ssd) / (65535.0f * 65535.0f * static_cast<float>(std::max(count, 1)));
    for (int k = 0; k < 4; ++k) g *= g;
    return g;
  };
  Samples out(P.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const int bx = x & ~1, by = y & ~1;
        float S = 0.0f, W = 0.0f;
        for (int dy = -t; dy <= t; ++dy)
          for (int dx = -t; dx <= t; ++dx) {
            if ((dx == 0 && dy == 0) || !inside(x + dx, y + dy)) continue;
            const float wt = inside(bx + dx, by + dy) ? weight(bx, by, dy, dx, c) : weight(x, y, dy, dx, c);
            S += wt * static_cast<float>(sample(x + dx, y + dy, c));
            W += wt;
          }
        const float P0 = static_cast<float>(sample(x, y, c));
        const float v = 1.0f - (S / (P0 * W + 1.0f) - 1.0f) * strength;
        float g = 1.0f - std::fabs((v - 1.0f) * P0 / 65535.0f);
        for (int k = 0; k < 4; ++k) g *= g;
        g = g * damping + (1.0f - damping);
        const float r = (v * g + (1.0f - g)) * P0;
        out[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(std::clamp(r, 0.0f, 65535.0f));
      }
  return out;
}

// Patches larger than 3 x 3 are summed exactly, so the kernel equals the
// direct evaluation on every pixel: at the borders (a window and patches
// wider than the picture included), where blocks borrow their corner's
// weights or estimate their own, and across the seams of the kernel's
// strips and row chunks. The 3 x 3 patches of the smallest window are summed
// in float and stay within one step of it.
TEST_F(LocalKernelSharpenTest, EqualsTheDirectEvaluationOfEveryPixel) {
  struct Case {
    const char* name;
    int w, h;
    float shake;
    int window;
  };
  const Case cases[] = {{"window 1", 45, 38, 0.0f, 1},        {"window 2", 45, 38, 0.07f, 2},
                        {"window 3, odd sizes", 45, 37, 0.14f, 3}, {"window 5", 31, 44, 0.27f, 5},
                        {"row chunks", 22, 150, 0.14f, 3},    {"window 16, wider than the picture", 21, 19, 1.0f, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Samples pic = TestPictures::Noise(c.w, c.h, 17, 500, 65000);
    MP_Params r = rec(c.shake, 0.8f);
    r.p[3][0] = 0.0f;
    ASSERT_EQ(MP_localDeblurWindow(MP_localDeblurRadius(&r)), c.window);
    const Samples out = run(kName, c.w, c.h, pic, r);
    const Samples direct = DirectEvaluation(pic, c.w, c.h, c.window, 0.8f, 0.5f);
    int most = 0;
    size_t differing = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      most = std::max(most, std::abs(static_cast<int>(out[i]) - static_cast<int>(direct[i])));
      differing += out[i] != direct[i];
    }
    EXPECT_NE(out, pic);
    if (c.window > 1)
      EXPECT_EQ(differing, 0u);
    else
      EXPECT_LE(most, 1);
  }
}

TEST_F(LocalKernelSharpenTest, NullPicturesAndMissingMemory) {
  const Samples pic = TestPictures::Noise(20, 10, 3);
  Samples src = pic, dst(pic.size(), 7);
  MP_Params r = rec();
  // Called directly the kernel answers a null picture with "out of memory";
  // the dispatcher refuses it first.
  EXPECT_EQ(MP_calcPixelLocalKernelSharpen(20, 10, nullptr, dst.data(), 6, 6, &r), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcPixelLocalKernelSharpen(20, 10, src.data(), nullptr, 6, 6, &r), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_ExecuteKernelCPU(kName, 20, 10, nullptr, dst.data(), 6, 6, &r, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
  for (const int failure : {0, 1}) {
    SCOPED_TRACE(failure);
    if (failure == 0) MP_ArmScratchBufferFailure(0);
    else MP_ArmFrameworkAllocFailure(0);
    int result = 0;
    const Samples out = run(kName, 20, 10, pic, rec(), false, &result);
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(pic.size(), 7));
  }
}

}  // namespace
