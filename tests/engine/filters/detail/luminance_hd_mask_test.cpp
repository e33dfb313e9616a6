// Masked luminance denoise and sharpening: the integer masked blend, the
// mask controls (lift, smoothing, inversion, display), the JPEG block-grid
// mask, and the kernels on synthetic scenes whose mask is known.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/curve_rows.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/luminance_hd_kernels.h"
#include "engine/filters/detail/luminance_hd_mask.h"
#include "engine/framework/kernel_traits.h"
#include "engine/framework/mask_planes.h"
#include "tests/engine/filters/detail/hd_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using TestPictures::Samples;
using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

struct MaskRows {
  float strength = 0.3f, quality = 0.223f, detail = 0.5f, smooth = 0.1f, lift = 0.5f, invert = 1.0f, show = 0.0f;
};

// The record of a masked kernel: sliders in rows 0..6, a flat curve in row
// 7, layer method 0 at 100 % in row 8, no geometry; luminance weights and
// preview scale pinned.
MP_Params Record(const MaskRows& r, float mask = 1.0f) {
  MP_Params rec = HDTest::Record(r.strength, r.quality);
  for (int row = 2; row <= 9; ++row) std::fill(rec.p[row], rec.p[row] + 12, 0.0f);
  rec.p[2][0] = r.detail;
  rec.p[3][0] = r.smooth;
  rec.p[4][0] = r.lift;
  rec.p[5][0] = r.invert;
  rec.p[6][0] = r.show;
  MP_SetFlatCurveRow(rec, 7, mask);
  rec.p[8][0] = 0.0f;
  rec.p[8][1] = 100.0f;
  return rec;
}

Samples Filter(Kernel kernel, int width, int height, const Samples& source, MP_Params rec) {
  Samples in = source, out(source.size(), 7);
  EXPECT_EQ(kernel(width, height, in.data(), out.data(), 6, 6, &rec), MP_SUCCESS);
  EXPECT_EQ(in, source) << "the source is only read";
  return out;
}

// Left half strong texture, right half nearly flat grey.
Samples TextureAndFlat(int W, int H) {
  Samples pic = TestPictures::Noise(W, H, 77, 10000, 55000);
  const Samples calm = TestPictures::Noise(W, H, 78, 32000, 33500);
  for (int y = 0; y < H; ++y)
    for (int x = W / 2; x < W; ++x)
      for (int c = 0; c < 3; ++c) pic[(size_t(y) * W + x) * 3 + c] = calm[(size_t(y) * W + x) * 3 + c];
  return pic;
}

// Mean absolute change per sample over the columns [x0, x1).
double MeanChange(const Samples& a, const Samples& b, int W, int H, int x0, int x1) {
  double sum = 0.0;
  for (int y = 0; y < H; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 3; ++c) sum += std::abs(int(a[(size_t(y) * W + x) * 3 + c]) - int(b[(size_t(y) * W + x) * 3 + c]));
  return sum / (double(H) * (x1 - x0) * 3);
}

class LuminanceHDMask : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
};

TEST(HDMaskedBlend, IntegerWeightsAndSamples) {
  EXPECT_EQ(MP_calcHDMaskWeight(1.0f, 65535), 16383);
  EXPECT_EQ(MP_calcHDMaskWeight(1.75f, 65535), 28671);
  EXPECT_EQ(MP_calcHDMaskWeight(1.0f, 0), 0);
  struct Case {
    float gain;
    int mask, src, filtered, want;
  } cases[] = {
      {1.0f, 65535, 10000, 20000, 19999},  // almost all of the filtered value
      {1.75f, 65535, 10000, 20000, 27499},  // past it, away from the source
      {1.0f, 0, 10000, 20000, 10000},       // mask 0: the source exactly
      {1.0f, 65535, 20000, 10000, 10000},   // a negative difference is floored
      {1.75f, 65535, 60000, 65535, 65535},  // clamped above
      {1.75f, 65535, 5000, 0, 0},           // and below
      {1.0f, 32768, 10000, 20000, 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gain " + std::to_string(c.gain) + ", mask " + std::to_string(c.mask));
    EXPECT_EQ(MP_calcHDMaskedSample(c.src, c.filtered, MP_calcHDMaskWeight(c.gain, c.mask)), c.want);
  }
}

TEST(HDMaskedBlend, LiftOfTheLuminanceSlider) {
  const float values[][2] = {{0.5f, 0.0f}, {0.25f, -0.25f}, {0.75f, 0.25f}, {0.0f, -1.0f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
  for (const auto& v : values) EXPECT_FLOAT_EQ(MP_calcHDMaskLift(v[0]), v[1]) << v[0];
}

TEST_F(LuminanceHDMask, JpegBlockMaskIsZeroAtBlockCentresAndFullAtCorners) {
  const int W = 16, H = 8;
  std::vector<uint16_t> lum(W * H, 20000), mask(W * H, 7);
  MP_calcJpgBlockMask(0.8f, 0.0f, 1.0f, 3, W, H, lum.data(), mask.data(), nullptr);
  // Exponent (1 - 0.8) 7 + 1 = 2.4; the centre four pixels lie 0.5 sqrt 2
  // from the block centre.
  const int centre = static_cast<int>(65535.0 * std::pow(1.0 / 7.0, 2.4));
  for (int bx : {0, 8}) {
    EXPECT_EQ(mask[bx], 65535);
    EXPECT_EQ(mask[7 * W + bx + 7], 65535);
    EXPECT_NEAR(mask[3 * W + bx + 3], centre, 1);
    EXPECT_NEAR(mask[4 * W + bx + 4], centre, 1);
  }
  // A negative factor inverts; a positive lift adds from bright pixels only.
  std::vector<uint16_t> inverted(W * H);
  MP_calcJpgBlockMask(0.8f, 0.0f, -1.0f, 3, W, H, lum.data(), inverted.data(), nullptr);
  for (int i = 0; i < W * H; ++i) ASSERT_EQ(inverted[i], 65535 - mask[i]) << i;
  lum[3 * W + 3] = 50000;
  std::vector<uint16_t> lifted(W * H);
  MP_calcJpgBlockMask(0.8f, 0.25f, 1.0f, 3, W, H, lum.data(), lifted.data(), nullptr);
  EXPECT_NEAR(lifted[3 * W + 3], centre + std::trunc(0.25 * 2 * (50000 - 32768)), 1);
  EXPECT_EQ(lifted[4 * W + 4], mask[4 * W + 4]);  // 20000 is below the middle
}

TEST_F(LuminanceHDMask, ArtefactMaskBlendsTheFilterAtBlockEdgesOnly) {
  // "Artefakte" 0 (exponent 8) leaves the mask 0 near every block centre:
  // those pixels keep the source exactly. At block corners the mask is
  // full and the result is the luminance denoise of the same settings.
  const int W = 24, H = 16;
  const Samples src = TestPictures::Noise(W, H, 5, 20000, 42000);
  MaskRows rows;
  rows.detail = 0.0f;
  rows.smooth = 0.0f;
  rows.invert = 0.0f;
  rows.quality = 0.112f;
  const Samples out = Filter(MP_calcPixelMaskDeNoiseArtifactsLumHD, W, H, src, Record(rows));
  const Samples denoised = Filter(MP_calcPixelDeNoiseLumHD, W, H, src, HDTest::Record(0.3f, 0.112f));
  int moved = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(y) * W + x) * 3 + c;
        const int bx = x & 7, by = y & 7;
        if ((bx == 3 || bx == 4) && (by == 3 || by == 4)) {
          ASSERT_EQ(out[i], src[i]) << x << "," << y;
        }
        if ((bx == 0 || bx == 7) && (by == 0 || by == 7)) {
          ASSERT_NEAR(out[i], denoised[i], 2) << x << "," << y;
          moved += out[i] != src[i];
        }
      }
  EXPECT_GT(moved, 20);
}

TEST_F(LuminanceHDMask, DefaultDenoiseMaskSparesTextureAndCleansFlatAreas) {
  // The defaults invert the detail mask: flat areas are denoised, texture
  // keeps most of its structure. Not inverted, the other way round.
  const int W = 48, H = 24;
  const Samples src = TextureAndFlat(W, H);
  MaskRows rows;
  rows.strength = 1.0f;
  const Samples inverted = Filter(MP_calcPixelMaskDeNoiseLumHD, W, H, src, Record(rows));
  const Samples plain = Filter(MP_calcPixelDeNoiseLumHD, W, H, src, HDTest::Record(1.0f, 0.223f));
  // Share of the plain denoise's change that reaches each half.
  const double textureShare = MeanChange(inverted, src, W, H, 2, W / 2 - 4) / MeanChange(plain, src, W, H, 2, W / 2 - 4);
  const double flatShare = MeanChange(inverted, src, W, H, W / 2 + 4, W - 2) / MeanChange(plain, src, W, H, W / 2 + 4, W - 2);
  EXPECT_LT(textureShare, 0.5);
  EXPECT_GT(flatShare, 1.0);  // gain 1.75 at strength 1 overshoots where the mask is full
  rows.invert = 0.59f;  // kept below 0.6
  const Samples kept = Filter(MP_calcPixelMaskDeNoiseLumHD, W, H, src, Record(rows));
  EXPECT_GT(MeanChange(kept, src, W, H, 2, W / 2 - 4), MeanChange(inverted, src, W, H, 2, W / 2 - 4));
  EXPECT_LT(MeanChange(kept, src, W, H, W / 2 + 4, W - 2), MeanChange(inverted, src, W, H, W / 2 + 4, W - 2));
}

TEST_F(LuminanceHDMask, DisplayShowsTheMaskAndInversionFlipsIt) {
  const int W = 32, H = 20;
  const Samples src = TextureAndFlat(W, H);
  for (Kernel k : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen}) {
    MaskRows rows;
    rows.show = 1.0f;
    rows.invert = 0.59f;
    const Samples kept = Filter(k, W, H, src, Record(rows));
    rows.invert = 0.6f;
    const Samples flipped = Filter(k, W, H, src, Record(rows));
    for (size_t p = 0; p < size_t(W) * H; ++p) {
      // Grey: three equal channels; the two masks add up to full.
      ASSERT_EQ(kept[p * 3], kept[p * 3 + 1]);
      ASSERT_EQ(kept[p * 3], kept[p * 3 + 2]);
      ASSERT_NEAR(kept[p * 3] + flipped[p * 3], 65532, 4) << p;
    }
    // Not inverted, texture shows bright and flat areas dark.
    EXPECT_GT(MeanChange(kept, Samples(kept.size(), 0), W, H, 2, W / 2 - 3), 30000);
    EXPECT_LT(MeanChange(kept, Samples(kept.size(), 0), W, H, W / 2 + 3, W - 2), 15000);

    // A display strength d of 2 shows nothing, 3 a little.
    rows.show = 2.0f / 16384.0f;
    const Samples none = Filter(k, W, H, src, Record(rows));
    rows.show = 0.0f;
    EXPECT_EQ(none, Filter(k, W, H, src, Record(rows)));
    rows.show = 3.0f / 16384.0f;
    EXPECT_NE(Filter(k, W, H, src, Record(rows)), none);
  }
}

TEST_F(LuminanceHDMask, MaskedSharpenActsWhereTheDetailIs) {
  const int W = 48, H = 24;
  const Samples src = TextureAndFlat(W, H);
  MaskRows rows;
  rows.strength = 0.5f;
  rows.invert = 0.0f;
  const Samples out = Filter(MP_calcPixelMaskHDLumSharpen, W, H, src, Record(rows));
  const Samples plain = Filter(MP_calcPixelHDLumSharpen, W, H, src, HDTest::Record(0.5f, 0.223f));
  EXPECT_GT(MeanChange(out, src, W, H, 2, W / 2 - 4), 0.5 * MeanChange(plain, src, W, H, 2, W / 2 - 4));
  EXPECT_LT(MeanChange(out, src, W, H, W / 2 + 4, W - 2), 0.5 * MeanChange(plain, src, W, H, W / 2 + 4, W - 2));
}

TEST_F(LuminanceHDMask, InPlaceEqualsSeparateBuffers) {
  const int W = 64, H = 48;
  const Samples src = TestPictures::Noise(W, H, 14);
  for (Kernel k : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskDeNoiseArtifactsLumHD, MP_calcPixelMaskHDLumSharpen})
    for (float show : {0.0f, 0.4f}) {
      MaskRows rows;
      rows.show = show;
      rows.smooth = 0.05f;
      MP_Params rec = Record(rows);
      const Samples separate = Filter(k, W, H, src, rec);
      Samples inPlace = src;
      ASSERT_EQ(k(W, H, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
      EXPECT_EQ(inPlace, separate) << show;
    }
}

TEST_F(LuminanceHDMask, OptimizerAndMergeCalls) {
  const int W = 40, H = 30;
  const Samples src = TestPictures::Noise(W, H, 3, 20000, 44000);
  // The optimizer's sharpening: quality 0.112, "Details" 0.75, "Maske
  // glätten" 0.1, no lift, no inversion, no display, in place.
  MaskRows rows;
  rows.strength = 0.6f;
  rows.quality = 0.112f;
  rows.detail = 0.75f;
  rows.invert = 0.0f;
  MP_Params rec = Record(rows, 0.8f);
  Samples inPlace = src;
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelMaskHDLumSharpen", W, H, inPlace.data(), inPlace.data(), 6, 6, &rec, -1,
                                0.0f, 1.0f),
            MP_SUCCESS);
  EXPECT_EQ(inPlace, Filter(MP_calcPixelMaskHDLumSharpen, W, H, src, Record(rows, 0.8f)));
  EXPECT_NE(inPlace, src);
  // The merge's final sharpening by name, in place with a flat mask: every
  // pixel takes the full sharpening.
  MP_Params merge = HDTest::Record(0.5f, 0.223f);
  Samples merged = src;
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelHDLumSharpen", W, H, merged.data(), merged.data(), 6, 6, &merge, -1,
                                0.0f, 1.0f),
            MP_SUCCESS);
  EXPECT_EQ(merged, Filter(MP_calcPixelHDLumSharpen, W, H, src, HDTest::Record(0.5f, 0.223f)));
}

TEST_F(LuminanceHDMask, DispatcherRoutingAndWorkingMemory) {
  for (const char* name : {"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskDeNoiseArtifactsLumHD",
                           "MP_calcPixelMaskHDLumSharpen"}) {
    EXPECT_NE(MP_FindKernelCPU(name), nullptr) << name;
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name)) << name;
  }
  EXPECT_NE(MP_kernelIsCPUOnly("MP_calcPixelMaskHDLumSharpen"), 0);
  EXPECT_NE(MP_kernelIsCPUOnly("MP_calcPixelUHDLumSharpen"), 0);
  EXPECT_NE(MP_kernelIsCPUOnly("MP_calcPixelU2HDLumSharpen"), 0);

  // No working memory: MP_OUTOFMEMORY and the destination untouched.
  const int W = 9, H = 9;
  Samples in = TestPictures::Noise(W, H, 2), out(in.size(), 7);
  MP_Params rec = Record(MaskRows{});
  for (Kernel k : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskDeNoiseArtifactsLumHD, MP_calcPixelMaskHDLumSharpen}) {
    MP_ArmScratchBufferFailure(0);
    EXPECT_EQ(k(W, H, in.data(), out.data(), 6, 6, &rec), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(in.size(), 7));
    MP_ArmScratchBufferFailure(-1);
  }
  // Empty and one-pixel pictures.
  MP_ClearBuffer();
  EXPECT_EQ(MP_calcPixelMaskDeNoiseLumHD(0, 4, in.data(), out.data(), 6, 6, &rec), MP_OUTOFMEMORY);
  for (Kernel k : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskDeNoiseArtifactsLumHD, MP_calcPixelMaskHDLumSharpen})
    for (auto size : {std::pair{1, 1}, std::pair{1, 17}, std::pair{17, 1}}) {
      const Samples pic = TestPictures::Noise(size.first, size.second, 8);
      Filter(k, size.first, size.second, pic, rec);
    }
  EXPECT_EQ(MP_calcPixelMaskHDLumSharpen(1, 1, nullptr, out.data(), 6, 6, &rec), MP_ZEROPOINTER);
}

TEST_F(LuminanceHDMask, SliderValuesFromFilesAreHeldToTheirRange) {
  const int W = 20, H = 12;
  const Samples src = TextureAndFlat(W, H);
  for (Kernel k : {MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskDeNoiseArtifactsLumHD, MP_calcPixelMaskHDLumSharpen}) {
    MaskRows in, wild;
    in.strength = 1.0f, in.quality = 1.0f, in.detail = 1.0f, in.smooth = 1.0f, in.lift = 1.0f, in.invert = 1.0f,
    in.show = 1.0f;
    wild.strength = 9.0f, wild.quality = 1.0e30f, wild.detail = 4.0f, wild.smooth = 1.0e9f, wild.lift = 7.0f,
    wild.invert = 3.0f, wild.show = 50.0f;
    EXPECT_EQ(Filter(k, W, H, src, Record(wild)), Filter(k, W, H, src, Record(in)));
  }
}

}  // namespace
