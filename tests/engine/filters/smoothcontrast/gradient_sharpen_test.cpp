#include "engine/filters/smoothcontrast/gradient_sharpen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/engine.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

struct NamedKernel {
  const char* name;
  Kernel run;
  bool soften;
};
const NamedKernel kKernels[] = {{"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen, false},
                                {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften, true}};

// Radius 0 (fraction of 50), "Konturen" 1, strength 2, quality 3, curve 4 at
// 1, combo 5 at 100 %, geometry 6; half widths for the radius.
std::unique_ptr<MP_Params> GradientRecord(float radius, float contours, float strength) {
  auto p = Record(0.0f, contours);
  std::memset(p->p, 0, sizeof(p->p));
  p->p[0][0] = radius;
  p->p[1][0] = contours;
  p->p[2][0] = strength;
  p->p[3][0] = 0.112f;
  for (int i = 0; i < 6; ++i) {
    p->p[4][2 * i] = 0.2f * i;
    p->p[4][2 * i + 1] = 1.0f;
  }
  p->p[5][1] = 100.0f;
  const int r = std::max(1, static_cast<int>(radius * 50.0f));
  MP_calcKernelWidths(r, p.get());
  return p;
}

// A bright square on a darker ground with some noise: contours and flat areas.
Picture Square(int w, int h, uint32_t seed, uint32_t noise = 1200) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, noise);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const bool inside = x > w / 4 && x < 3 * w / 4 && y > h / 4 && y < 3 * h / 4;
      for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<uint16_t>(px[ch] + (inside ? 40000 : 15000) + 2000 * ch);
    }
  return pic;
}

class GradientSharpenTest : public EngineFixture {};

}  // namespace

TEST_F(GradientSharpenTest, StrengthZeroIsExactAndTheRecordAndProgressComeBack) {
  const int w = 30, h = 22;
  const Picture src = Square(w, h, 1);
  for (const NamedKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    auto p = GradientRecord(0.125f, 0.5f, 0.0f);
    EXPECT_EQ(RunKernel(k.run, w, h, src, *p), src);
    // The record: only the geometry results differ after a run.
    p = GradientRecord(0.125f, 0.5f, 0.75f);
    const float set[8] = {1.0f, 0.3f, 0.3f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};  // geometry row 6
    std::memcpy(p->p[6], set, sizeof(set));
    const auto before = std::make_unique<MP_Params>(*p);
    MP_SetProgressTriple(-1, 0.2f, 0.6f);
    RunKernel(k.run, w, h, src, *p);
    int key = 0;
    float offset = 0, scale = 0;
    MP_GetProgressTriple(&key, &offset, &scale);
    EXPECT_FLOAT_EQ(offset, 0.2f);
    EXPECT_FLOAT_EQ(scale, 0.6f);
    for (int row = 0; row < 6; ++row)  // row 6 is normalised by the geometry preparation
      EXPECT_EQ(std::memcmp(p->p[row], before->p[row], sizeof(p->p[row])), 0) << "row " << row;
    EXPECT_EQ(std::memcmp(p->lx, before->lx, sizeof(p->lx)), 0);
    EXPECT_EQ(p->lx_max, before->lx_max);
    EXPECT_EQ(p->geometry_needed, 1);
  }
}

TEST_F(GradientSharpenTest, SharpeningActsOnContoursAndSofteningOnFlatAreas) {
  const int w = 64, h = 48;
  // Mean change of the red channel on the square's left and right contours,
  // or in the square's interior (more than the radius 6 from every contour).
  auto changed = [&](const Picture& src, const Picture& got, bool contour) {
    double sum = 0;
    int count = 0;
    for (int y = 20; y < 28; ++y)
      for (int x = 0; x < w; ++x) {
        const bool onContour = std::abs(x - w / 4) <= 1 || std::abs(x - 3 * w / 4) <= 1;
        const bool interior = x > w / 4 + 8 && x < 3 * w / 4 - 8;
        if (contour ? !onContour : !interior) continue;
        const size_t i = (static_cast<size_t>(y) * w + x) * 3;
        sum += std::abs(static_cast<double>(got[i]) - src[i]);
        ++count;
      }
    return sum / count;
  };
  const Picture clean = Square(w, h, 2, 1);  // no noise: the interior has no gradient
  auto p = GradientRecord(0.125f, 0.5f, 1.0f);
  const Picture sharp = RunKernel(MP_calcPixelGradientHDSharpen, w, h, clean, *p);
  EXPECT_GT(changed(clean, sharp, true), 100.0);
  EXPECT_LT(changed(clean, sharp, false), 2.0);
  const Picture noisy = Square(w, h, 2);
  p = GradientRecord(0.125f, 0.5f, 1.0f);
  const Picture soft = RunKernel(MP_calcPixelGradientSoften, w, h, noisy, *p);
  EXPECT_GT(changed(noisy, soft, false), changed(noisy, soft, true));
  // A flat picture: no gradient, the sharpening mask is 0 and the source
  // comes back (near the borders the float centre and the 14-bit plane
  // differ a hair, which lets a trace of the inner run's fraction
  // conversion through: one unit at most).
  const Picture flat = TestPictures::Uniform(w, h, 20000, 30000, 40000);
  p = GradientRecord(0.125f, 0.5f, 1.0f);
  ExpectClose(RunKernel(MP_calcPixelGradientHDSharpen, w, h, flat, *p), flat, 1, "flat");
}

TEST_F(GradientSharpenTest, InPlaceOpacityTinyPicturesAndMissingBuffers) {
  const int w = 26, h = 18;
  const Picture src = Square(w, h, 3);
  for (const NamedKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    auto p = GradientRecord(0.125f, 0.5f, 0.8f);
    auto q = std::make_unique<MP_Params>(*p);
    const Picture separate = RunKernel(k.run, w, h, src, *p);
    EXPECT_NE(separate, src);
    Picture inPlace = src;
    ASSERT_EQ(k.run(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate);
    // Opacity 50 %: halfway between the source and the full result.
    p = GradientRecord(0.125f, 0.5f, 0.8f);
    p->p[5][1] = 50.0f;
    const Picture half = RunKernel(k.run, w, h, src, *p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (src[i] + separate[i]) / 2.0, 2.5) << i;
    for (auto [tw, th] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}}) {
      auto t = GradientRecord(NAN, NAN, 0.8f);
      RunKernel(k.run, tw, th, Square(tw, th, 4), *t);
    }
    uint16_t tiny[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(k.run(1 << 20, 1 << 20, tiny, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
    for (uint16_t v : dst) EXPECT_EQ(v, 7);
  }
}
