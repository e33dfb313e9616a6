// Local contrast on synthetic scenes with known answers: a flat picture
// (uniform detail mask, no local difference), a step edge, a half-flat
// picture for the mask variant, and the buffered entry of the tone mapping.

#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/tonemap/iter_tonemap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/progress_hook.h"
#include "engine/engine.h"
#include "tests/engine/filters/previous_output.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// "Local Contrast": radius fraction r (half widths for it), "Stärke" v, the
// curve at 1, no blend, full opacity, no geometry.
std::unique_ptr<MP_Params> LcRecord(float r, float v) { return Record(r, v); }

// "Local Contrast (Mask)": rows 2..6 as given, curve row 7 at 1, combo 8.
std::unique_ptr<MP_Params> MaskRecord(float r, float v, float details, float smooth, float bias, float invert,
                                      float show) {
  auto p = Record(r, v);
  for (int i = 0; i < 12; ++i) p->p[2][i] = 0.0f;
  for (int i = 0; i < 12; ++i) p->p[3][i] = 0.0f;
  p->p[2][0] = details;
  p->p[3][0] = smooth;
  p->p[4][0] = bias;
  p->p[5][0] = invert;
  p->p[6][0] = show;
  for (int i = 0; i < 6; ++i) {
    p->p[7][2 * i] = 0.2f * i;
    p->p[7][2 * i + 1] = 1.0f;
  }
  p->p[8][0] = 0.0f;
  p->p[8][1] = 100.0f;
  return p;
}

// Detail-map value of a flat plane (zero deviation) at sensitivity s:
// trunc(65535 e^x), e = ((1 - s) 0.99 + 0.01) 0.0001, x = 0.8 - 0.799 sqrt(s).
int FlatDetail(double s) {
  const double e = ((1.0 - s) * 0.99 + 0.01) * 0.0001, x = 0.8 - 0.799 * std::sqrt(s);
  return static_cast<int>(65535.0 * std::pow(e, x));
}

// Step edge: columns below w/2 dark grey, the rest light grey.
Picture Edge(int w, int h, uint16_t dark, uint16_t light) {
  Picture pic;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = x < w / 2 ? dark : light;
      pic.insert(pic.end(), {v, v, v});
    }
  return pic;
}

class LocalContrastTest : public EngineFixture {
 protected:
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(LocalContrastTest, StrengthSliderMapping) {
  struct Case {
    float v, sigma;
  };
  for (const Case& c : {Case{0.25f, 0.0f}, Case{0.5f, 3.2898f}, Case{1.0f, 7.5f}, Case{0.0f, -1.25f},
                        Case{0.1f, -0.75f}, Case{NAN, 0.0f}, Case{3.0f, 7.5f}, Case{-2.0f, -1.25f}}) {
    SCOPED_TRACE(c.v);
    EXPECT_NEAR(MP_localContrastStrength(c.v), c.sigma, 1e-3);
  }
}

TEST_F(LocalContrastTest, FlatPictureIsScaledByTheMaskLevelOnly) {
  // A flat picture has no local difference (M = Lc, Z = 0) and a flat detail
  // mask at trunc(65535 e^x) for sensitivity 0.8; the factor is
  // (1 - Y) + Y Lc / (Lc + 65.536) with Y = mask / 65535.
  const int w = 20, h = 12;
  const int mask = FlatDetail(0.8);
  ASSERT_GT(mask, 255);
  for (uint16_t grey : {uint16_t(655), uint16_t(20000), uint16_t(60000)}) {
    SCOPED_TRACE(grey);
    const Picture src = TestPictures::Uniform(w, h, grey, grey, grey);
    auto p = LcRecord(0.01f, 1.0f);
    const Picture out = RunKernel(MP_calcPixelLocalContrast, w, h, src, *p);
    const int Lc = PlaneValue(*p, src.data());
    const double Y = mask / 65535.0;
    const double f = (1.0 - Y) + Y * Lc / (Lc + 65.536);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], grey * f, 2.0) << i;
  }
}

TEST_F(LocalContrastTest, NeutralStrengthLeavesEveryPixelExactly) {
  // Strength 0 % (sigma 0) used to darken dark pixels by up to 9 %.
  const int w = 17, h = 11;
  Picture src = TestPictures::Noise(w, h, 21, 0, 65535);
  src[0] = src[1] = src[2] = 0;  // a black pixel too
  for (int masked = 0; masked < 2; ++masked) {
    auto p = LcRecord(0.02f, 0.25f);
    if (masked) p->p[3][1] = 99.0f;
    const Picture out = RunKernel(MP_calcPixelLocalContrast, w, h, src, *p);
    if (!masked) {
      EXPECT_EQ(out, src);
    } else {
      for (size_t i = 0; i < out.size(); ++i) ASSERT_TRUE(out[i] <= src[i] && out[i] + 1 >= src[i]) << i;
    }
  }
}

TEST_F(LocalContrastTest, EdgeGainsContrastAndNegativeStrengthLosesIt) {
  const int w = 32, h = 8;
  const Picture src = Edge(w, h, 20000, 40000);
  auto more = LcRecord(0.01f, 1.0f);  // +300 %
  const Picture up = RunKernel(MP_calcPixelLocalContrast, w, h, src, *more);
  const size_t dark = (static_cast<size_t>(4) * w + w / 2 - 1) * 3, light = dark + 3;
  EXPECT_LT(up[dark], 20000 * 0.97);
  EXPECT_GT(up[light], 40000 * 1.03);
  // Hue stays: the three channels of a grey pixel stay equal.
  EXPECT_EQ(up[light], up[light + 1]);
  EXPECT_EQ(up[light], up[light + 2]);

  // -100 %: the detail mask is inverted, so the strong edge stays as it is.
  auto less = LcRecord(0.01f, 0.0f);
  const Picture down = RunKernel(MP_calcPixelLocalContrast, w, h, src, *less);
  EXPECT_EQ(down[dark], 20000);
  EXPECT_EQ(down[light], 40000);
}

TEST_F(LocalContrastTest, FaintTextureGrowsOrFadesWithTheStrength) {
  // Faint noise around 30000 beside a bright block: the noise is the flat
  // part of the picture. +300 % spreads its values, -100 % pulls them
  // towards their local mean (less strongly: the luminance comes from the
  // min-max denoised copy, which has already evened out much of the noise).
  const int w = 40, h = 20;
  Picture src = TestPictures::Noise(w, h, 31, 29000, 31000);
  for (int y = 0; y < h; ++y)
    for (int x = 30; x < w; ++x)
      for (int c = 0; c < 3; ++c) src[(static_cast<size_t>(y) * w + x) * 3 + c] = 62000;
  auto spread = [&](const Picture& pic) {
    double sum = 0.0, sum2 = 0.0;
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < 24; ++x) {
        const double v = pic[(static_cast<size_t>(y) * w + x) * 3 + 1];
        sum += v, sum2 += v * v, ++n;
      }
    return std::sqrt(sum2 / n - (sum / n) * (sum / n));
  };
  auto more = LcRecord(0.01f, 1.0f);
  auto less = LcRecord(0.01f, 0.0f);
  const double before = spread(src);
  EXPECT_GT(spread(RunKernel(MP_calcPixelLocalContrast, w, h, src, *more)), before * 1.2);
  EXPECT_LT(spread(RunKernel(MP_calcPixelLocalContrast, w, h, src, *less)), before * 0.95);
}

TEST_F(LocalContrastTest, MaskVariantCopiesPixelsOutsideItsMaskAndCanShowIt) {
  // Left half flat, right half noisy. Details 0: a flat plane gives the
  // detail value trunc(65535 (1e-4)^0.8) = 41, stretched to 0 beside the
  // textured half: those pixels are copied exactly, even at +300 %.
  const int w = 24, h = 10;
  Picture src = TestPictures::Noise(w, h, 8, 10000, 50000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x)
      for (int c = 0; c < 3; ++c) src[(static_cast<size_t>(y) * w + x) * 3 + c] = 30000;
  auto p = MaskRecord(0.01f, 1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f);
  const Picture out = RunKernel(MP_calcPixelMaskLocalContrast, w, h, src, *p);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2 - 2; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
        ASSERT_EQ(out[i], src[i]) << x << "," << y;
      }
  EXPECT_NE(out, src);

  // A wholly flat picture at Details 0: mask 41 everywhere (a flat plane is
  // not stretched), so nothing changes; inverted (65494) it changes; shown
  // at 100 % every channel becomes the grey mask (16383 x 41) >> 14 = 40.
  EXPECT_EQ(FlatDetail(0.0), 41);
  const Picture flat = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  auto kept = MaskRecord(0.01f, 1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelMaskLocalContrast, w, h, flat, *kept), flat);
  auto inverted = MaskRecord(0.01f, 1.0f, 0.0f, 0.0f, 0.5f, 1.0f, 0.0f);
  EXPECT_NE(RunKernel(MP_calcPixelMaskLocalContrast, w, h, flat, *inverted), flat);
  auto shown = MaskRecord(0.01f, 1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f);
  const Picture grey = RunKernel(MP_calcPixelMaskLocalContrast, w, h, flat, *shown);
  for (uint16_t v : grey) ASSERT_NEAR(v, 40, 1);
  auto hidden = MaskRecord(0.01f, 1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 2.0f / 16384.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelMaskLocalContrast, w, h, flat, *hidden), flat);
}

TEST_F(LocalContrastTest, InPlaceAndBufferedEntryMatchTheMainEntry) {
  const int w = 26, h = 15;
  const Picture src = TestPictures::Noise(w, h, 4, 3000, 62000);
  auto p = LcRecord(0.02f, 0.6f);
  const Picture separate = RunKernel(MP_calcPixelLocalContrast, w, h, src, *p);
  EXPECT_NE(separate, src);

  Picture inPlace = src;
  auto q = LcRecord(0.02f, 0.6f);
  ASSERT_EQ(MP_calcPixelLocalContrast(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), 0);
  EXPECT_EQ(inPlace, separate);

  std::vector<uint16_t> mask(static_cast<size_t>(w) * h), map(src.size()), denoise(src.size());
  Picture buffered = src;
  auto b = LcRecord(0.02f, 0.6f);
  ASSERT_EQ(MP_calcPixelLocalContrastWithBuffers(w, h, buffered.data(), buffered.data(), 6, 6, b.get(), mask.data(),
                                                 map.data(), denoise.data()),
            0);
  EXPECT_EQ(buffered, separate);
  // The tone mapping's stage entry runs the same kernel.
  Picture staged = src;
  auto s = LcRecord(0.02f, 0.6f);
  ASSERT_EQ(MP_IterTMDefaultStages().localContrast(w, h, staged.data(), staged.data(), 6, 6, s.get(), mask.data(),
                                                   map.data(), denoise.data()),
            0);
  EXPECT_EQ(staged, separate);
}

TEST_F(LocalContrastTest, ProgressTripleIsLeftAsItWas) {
  const int w = 12, h = 70;
  const Picture src = TestPictures::Noise(w, h, 6, 3000, 62000);
  auto p = LcRecord(0.01f, 0.75f);
  Picture out(src.size()), in = src;
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelLocalContrast", w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0.25f,
                                0.5f),
            0);
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  EXPECT_EQ(key, -1);
  EXPECT_FLOAT_EQ(offset, 0.25f);
  EXPECT_FLOAT_EQ(scale, 0.5f);

  // The buffered entry reports nothing and leaves the triple too.
  MP_SetProgressTriple(-1, 0.9f, 0.1f);
  std::vector<uint16_t> mask(static_cast<size_t>(w) * h), denoise(src.size());
  auto q = LcRecord(0.01f, 0.75f);
  ASSERT_EQ(MP_calcPixelLocalContrastWithBuffers(w, h, in.data(), out.data(), 6, 6, q.get(), mask.data(), nullptr,
                                                 denoise.data()),
            0);
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);
  MP_GetProgressTriple(&key, &offset, &scale);
  EXPECT_FLOAT_EQ(offset, 0.9f);
  EXPECT_FLOAT_EQ(scale, 0.1f);
}

TEST_F(LocalContrastTest, MissingBuffersAndOddInput) {
  const int w = 9, h = 6;
  const Picture src = TestPictures::Noise(w, h, 2, 1000, 60000);
  // The buffered entry without a mask plane or denoise buffer: -1 and every
  // buffer untouched.
  std::vector<uint16_t> mask(static_cast<size_t>(w) * h, 5), map(src.size(), 5), denoise(src.size(), 5);
  Picture in = src, out(src.size(), 7);
  auto p = LcRecord(0.02f, 0.75f);
  EXPECT_EQ(MP_calcPixelLocalContrastWithBuffers(w, h, in.data(), out.data(), 6, 6, p.get(), nullptr, map.data(),
                                                 denoise.data()),
            MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcPixelLocalContrastWithBuffers(w, h, in.data(), out.data(), 6, 6, p.get(), mask.data(), map.data(),
                                                 nullptr),
            MP_OUTOFMEMORY);
  for (uint16_t v : out) ASSERT_EQ(v, 7);
  for (uint16_t v : map) ASSERT_EQ(v, 5);
  for (uint16_t v : mask) ASSERT_EQ(v, 5);
  EXPECT_EQ(in, src);

  // No scratch buffer: -1, destination untouched; a null picture: -2.
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_calcPixelLocalContrast(w, h, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  MP_ArmScratchBufferFailure(-1);
  for (uint16_t v : out) ASSERT_EQ(v, 7);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelLocalContrast", w, h, nullptr, out.data(), 6, 6, p.get(), -1, 0, 1),
            MP_ZEROPOINTER);

  // Single pixels, one row, one column, absurd or missing radius values:
  // finite output, no crash.
  struct Case {
    int w, h;
    float radius;
  };
  for (const Case& c : {Case{1, 1, 0.5f}, Case{7, 1, 0.5f}, Case{1, 7, 0.02f}, Case{8, 8, 40.0f},
                        Case{8, 8, NAN}, Case{8, 8, -1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " r " << c.radius);
    const Picture pic = TestPictures::Noise(c.w, c.h, 5, 1000, 60000);
    auto q = LcRecord(0.02f, 1.0f);
    q->p[0][0] = c.radius;
    q->cpu_loopstep_mulitplier = 0.5f;  // integer part 0
    RunKernel(MP_calcPixelLocalContrast, c.w, c.h, pic, *q);
    RunKernel(MP_calcPixelMaskLocalContrast, c.w, c.h, pic, *q);
  }
}

TEST_F(LocalContrastTest, PanoramaWindowsContinueAcrossTheSides) {
  // Dark picture with a bright last column: in panorama mode the first
  // column sees it as a neighbour.
  const int w = 20, h = 6;
  Picture src = TestPictures::Noise(w, h, 12, 15000, 17000);
  for (int y = 0; y < h; ++y)
    for (int c = 0; c < 3; ++c) src[(static_cast<size_t>(y) * w + w - 1) * 3 + c] = 60000;
  auto p = LcRecord(0.006f, 1.0f);
  const Picture plain = RunKernel(MP_calcPixelLocalContrast, w, h, src, *p);
  MP_UI_SetPanoramaMode(1);
  auto q = LcRecord(0.006f, 1.0f);
  const Picture wrapped = RunKernel(MP_calcPixelLocalContrast, w, h, src, *q);
  int lower = 0;
  for (int y = 0; y < h; ++y) lower += wrapped[(static_cast<size_t>(y) * w) * 3] < plain[(static_cast<size_t>(y) * w) * 3];
  EXPECT_GT(lower, h / 2) << "the bright column across the edge darkens the first column";
}

// The pictures the kernel gave before its window sums were made faster
// (hashes recorded from the earlier code) on a picture with structure and
// noise wide enough for windows that lie wholly inside: radii, loop steps,
// strengths, a mid-tone curve, in place and with a blend (masked worker).
TEST_F(LocalContrastTest, KeepsTheRecordedPictures) {
  struct Case {
    float radius, strength, multiplier;
    int loopstep;
    bool midTones, inPlace;
    float opacity;
    uint64_t hash;
  };
  const Case cases[] = {
      {0.1f, 0.75f, 17.5f, 1, false, false, 100.0f, 0x3785cf98de55e510ull},
      {0.05f, 0.2f, 17.5f, 1, true, true, 100.0f, 0x737fc57ca840e2d1ull},
      {0.02f, 0.9f, 1000.0f, 1, false, false, 100.0f, 0xc609cabd428ee292ull},
      {0.3f, 0.6f, 17.5f, 2, true, false, 100.0f, 0xd4dd87219958be84ull},
      {1.0f, 0.625f, 17.5f, 1, true, false, 100.0f, 0xc46153e386e3a503ull},
      {0.1f, 0.75f, 17.5f, 1, false, false, 70.0f, 0xe0685d6f710af0e3ull},
  };
  constexpr int w = 211, h = 97;
  const Picture source = PreviousOutput::StructuredNoise(w, h, 777u);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius << " " << c.strength << " " << c.multiplier << " " << c.loopstep
                                    << " " << c.opacity);
    auto p = LcRecord(c.radius, c.strength);
    p->loopstep = c.loopstep;
    p->cpu_loopstep_mulitplier = c.multiplier;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(c.radius * 500.0f), p.get());
    if (c.midTones) {
      const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
      for (int i = 0; i < 6; ++i) p->p[2][2 * i + 1] = y[i];
    }
    p->p[3][1] = c.opacity;
    Picture src = source, dst(source.size(), 7);
    ASSERT_EQ(MP_calcPixelLocalContrast(w, h, src.data(), c.inPlace ? src.data() : dst.data(), 6, 6, p.get()),
              MP_SUCCESS);
    const Picture& out = c.inPlace ? src : dst;
    EXPECT_NE(out, source);
    EXPECT_EQ(PreviousOutput::Hash(out), c.hash) << std::hex << PreviousOutput::Hash(out);
  }
}
