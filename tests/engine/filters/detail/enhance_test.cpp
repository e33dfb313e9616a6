// Edge and detail enhancers: a hand-computed 3 x 3 window, the radius-0
// window, flat and black pictures, contrast at an edge, the panorama seam,
// the hue test of the colour enhancer, fast and full workers, the direct call
// of the feature planes and the missing scratch buffer.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/enhance.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/pixel_finish.h"
#include "tests/engine/filters/detail/denoise_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/previous_output.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

RGB Px(const Samples& pic, int w, int x, int y) {
  const uint16_t* p = At(pic, w, x, y);
  return {p[0], p[1], p[2]};
}

constexpr const char* kEnhance = "MP_calcPixelEnhance";
constexpr const char* kColour = "MP_calcPixelColorEnhance";
constexpr const char* kArtwork = "MP_calcPixelArtworkEnhance";

// The preview quality the options give by default: kernel multiplier 0.5003
// and sample rate 0.65, so the executor's loop-step multiplier is
// 1 x 0.65 x 17.5 (the radius factor of these kernels is 1). The records
// below keep the multiplier at 1 and pin this loop-step multiplier: the
// small radii of the tests then sample every pixel (step 1).
constexpr float kMultiplier = 0.5003f;
constexpr float kLoopstepMultiplier = 1.0f * 0.65f * 17.5f;

class EnhanceTest : public DenoiseTest::Fixture {
 protected:
  // Enhance and ColorEnhance: "Radius", "Makrodetail", "Mikrodetail", row 3
  // the mask curve (Enhance) or the colour (ColorEnhance), layer row 4.
  // ArtworkEnhance: "Radius", "Detail", layer row 2. The half widths are
  // filled as the executor fills them for the radius p x 500 x psf.
  MP_Params rec(const char* kernel, float radius, float a, float b = 0.0f, float opacity = 100.0f) const {
    const bool artwork = std::string(kernel) == kArtwork;
    MP_Params r = record(radius, artwork ? -1 : 3, artwork ? 2 : 4, 1.0f, 0.0f, opacity);
    r.p[1][0] = a;
    if (!artwork) r.p[2][0] = b;
    if (std::string(kernel) == kColour) {
      r.p[3][2] = r.p[3][3] = r.p[3][4] = 1.0f;  // the default white
    }
    r.unit_kernel_multiplier = 1.0f;
    r.cpu_loopstep_mulitplier = kLoopstepMultiplier;
    r.kernel_exponent = 1.0f;
    const int R = static_cast<int>(radius * 500.0f * r.previewscalingfactor);
    MP_calcKernelWidths(R < 1 ? 1 : R, &r);
    return r;
  }
};

// Radius 0: ks = 1, a 3 x 3 window (lx 1 on the rows -1..1), q = 65535 / 2.
// Plane = R. Centre 10000, its right neighbour 20000, the rest 10000:
// eight taps of d = 0 (range weight 1000, power 0) and one of d = 10000
// (range weight 1 / (10000 / 65535 + 0.001), power -sqrt(10000 / 65535)).
TEST_F(EnhanceTest, HandComputedWindowAndTheRadiusZeroWindow) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(9, 9, [](int x, int y) {
    return x == 5 && y == 4 ? RGB{20000, 20000, 20000} : RGB{10000, 5000, 2500};
  });
  const Samples out = run(kEnhance, 9, 9, src, rec(kEnhance, 0.0f, 0.6f, 0.1f));
  const double side = std::exp(-32767.0 / 65535.0), corner = std::exp(-1.0);
  const double u = 10000.0 / 65535.0;
  const double bright = side / (u + 0.001);
  const double t = bright * -std::sqrt(u) / (1000.0 * (1.0 + 3.0 * side + 4.0 * corner) + bright);
  const double c[3] = {10000 / 65535.0, 5000 / 65535.0, 2500 / 65535.0};
  const double n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
  const double m = 0.1, D = 0.6;
  const double f = ((1 + 5 * t / (n + 0.001)) * m + (1 + 1.3 * t) * (1 - m)) * D + (1 - D);
  EXPECT_LT(f, 1.0) << "a brighter neighbour darkens the centre";
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(At(out, 9, 4, 4)[k], f * c[k] * 65535.0, 1.0) << k;
  // Two columns or rows away the bright pixel is outside the window: those
  // pixels keep their value through the conversion, as in a flat picture.
  const uint16_t flat = FilterTest::Converted(10000);
  EXPECT_EQ(At(out, 9, 3, 4)[0], flat);
  EXPECT_EQ(At(out, 9, 5, 2)[0], flat);
  EXPECT_EQ(At(out, 9, 5, 6)[0], flat);
  EXPECT_NE(At(out, 9, 5, 5)[0], flat);
}

// ArtworkEnhance, radius 0: ks = 1, its scale 65535 / ks^2 gives every
// off-centre tap of the 3 x 3 window exp(-1). Plane = R, centre 10000, right
// neighbour 20000. First sweep: the bilateral mean A (truncated); second:
// t from the differences to A with the power 0.5 - 0.5 "Detail" + 0.001.
TEST_F(EnhanceTest, ArtworkMeasuresTheDetailAgainstTheLocalMean) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(7, 7, [](int x, int y) {
    return x == 4 && y == 3 ? RGB{20000, 20000, 20000} : RGB{10000, 8000, 6000};
  });
  const float detail = 0.5f;
  const Samples out = run(kArtwork, 7, 7, src, rec(kArtwork, 0.0f, detail));
  const double e1 = std::exp(-1.0);
  const double u = 10000.0 / 65535.0;
  const double brightWeight = e1 / (u + 0.001);
  const double sum = 1000.0 * (1.0 + 7.0 * e1) + brightWeight;
  const int A = static_cast<int>(10000.0 + brightWeight * 10000.0 / sum);
  const double e = 0.5 - 0.5 * detail + 0.001;
  const double dark = (A - 10000) / 65535.0, light = (20000 - A) / 65535.0;
  const double darkWeight = 1.0 / (dark + 0.001), lightWeight = 1.0 / (light + 0.001);
  const double t = (darkWeight * (1.0 + 7.0 * e1) * std::pow(dark, e) - lightWeight * e1 * std::pow(light, e)) /
                   (darkWeight * (1.0 + 7.0 * e1) + lightWeight * e1);
  const double expected[3] = {10000 * (1 + t), 8000 * (1 + t), 6000 * (1 + t)};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(At(out, 7, 3, 3)[k], expected[k], 2.0) << k;
  EXPECT_EQ(A, 10006);
  // Far from the bright pixel the window is flat: A is the centre and t 0.
  EXPECT_EQ(At(out, 7, 0, 0)[0], FilterTest::Converted(10000));
}

TEST_F(EnhanceTest, FlatPicturesKeepTheirValuesAndBlackStaysBlack) {
  for (const char* kernel : {kEnhance, kColour, kArtwork}) {
    SCOPED_TRACE(kernel);
    const Samples flat = TestPictures::Uniform(24, 16, 257, 30000, 65535);
    const Samples out = run(kernel, 24, 16, flat, rec(kernel, 0.01f, 0.8f, 0.7f));
    // Through the conversion (the colour enhancer keeps this strongly
    // coloured picture exactly).
    for (size_t i = 0; i < flat.size(); ++i) {
      ASSERT_TRUE(out[i] == flat[i] || out[i] == FilterTest::Converted(flat[i])) << i << ": " << out[i];
    }
    // Black pixels among bright noise.
    const Samples spots = Picture(24, 16, [](int x, int y) {
      return (x + y) % 3 == 0 ? RGB{0, 0, 0} : RGB{static_cast<uint16_t>(20000 + 997 * x), 40000, 9000};
    });
    const Samples dark = run(kernel, 24, 16, spots, rec(kernel, 0.01f, 1.0f, 1.0f));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 24; ++x)
        if ((x + y) % 3 == 0) {
          ASSERT_EQ(Px(dark, 24, x, y), Px(spots, 24, x, y)) << x << "," << y;
        }
  }
}

TEST_F(EnhanceTest, EdgesGainContrast) {
  useWeights(DenoiseTest::kRedOnly);
  // Grey with a vertical step 20000 | 30000 between columns 11 and 12.
  const Samples src = Picture(24, 12, [](int x, int) {
    const uint16_t v = x < 12 ? 20000 : 30000;
    return RGB{v, v, v};
  });
  for (const char* kernel : {kEnhance, kColour}) {
    SCOPED_TRACE(kernel);
    const Samples out = run(kernel, 24, 12, src, rec(kernel, 0.008f, 0.8f, 0.5f));
    EXPECT_LT(At(out, 24, 11, 6)[0], 19999) << "the dark side darkens";
    EXPECT_GT(At(out, 24, 12, 6)[0], 30000) << "the bright side brightens";
    EXPECT_EQ(At(out, 24, 0, 6)[0], FilterTest::Converted(20000)) << "far from the edge nothing changes";
  }
}

TEST_F(EnhanceTest, PanoramaModeReadsTheLastColumnsFromColumnZero) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(20, 8, [](int x, int) { return x >= 18 ? RGB{40000, 40000, 40000} : RGB{20000, 20000, 20000}; });
  for (const char* kernel : {kEnhance, kArtwork}) {
    SCOPED_TRACE(kernel);
    const MP_Params r = rec(kernel, 0.006f, 1.0f, 0.5f);  // ks 3
    const Samples cut = run(kernel, 20, 8, src, r);
    EXPECT_EQ(At(cut, 20, 0, 4)[0], FilterTest::Converted(20000));
    MP_UI_SetPanoramaMode(1);
    const Samples wrapped = run(kernel, 20, 8, src, r);
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(At(wrapped, 20, 0, 4)[0], At(cut, 20, 0, 4)[0]) << "the bright last columns reach column 0";
    EXPECT_EQ(At(wrapped, 20, 0, 4)[0], At(wrapped, 20, 17, 4)[0]) << "both sides of the seam alike";
    // A bright last row does not reach row 0: rows never wrap.
    const Samples bottom = Picture(20, 8, [](int, int y) { return y == 7 ? RGB{40000, 40000, 40000} : RGB{20000, 20000, 20000}; });
    MP_UI_SetPanoramaMode(1);
    const Samples rows = run(kernel, 20, 8, bottom, r);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(At(rows, 20, 3, 0)[0], FilterTest::Converted(20000));
    EXPECT_NE(At(rows, 20, 3, 6)[0], FilterTest::Converted(20000));
  }
}

TEST_F(EnhanceTest, WhiteTargetLeavesStrongColoursAndEnhancesNearGrey) {
  // Left: saturated red, green and blue stripes; right: grey stripes.
  const Samples src = Picture(24, 12, [](int x, int) {
    const uint16_t v = (x / 2) % 2 ? 30000 : 20000;
    if (x < 12) return x % 3 == 0 ? RGB{v, 300, 300} : (x % 3 == 1 ? RGB{300, v, 300} : RGB{300, 300, v});
    return RGB{v, static_cast<uint16_t>(v + 200), v};
  });
  const Samples out = run(kColour, 24, 12, src, rec(kColour, 0.006f, 0.5f, 0.2f));
  int greyChanged = 0;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 24; ++x) {
      if (x < 12) {
        ASSERT_EQ(Px(out, 24, x, y), Px(src, 24, x, y)) << x << "," << y << ": F <= 0 keeps the pixel exactly";
      } else if (x > 13 && x < 22) {
        greyChanged += std::abs(At(out, 24, x, y)[0] - FilterTest::Converted(At(src, 24, x, y)[0])) > 50;
      }
    }
  }
  EXPECT_GT(greyChanged, 40);
}

TEST_F(EnhanceTest, FullWorkerAgreesWithTheFastWorkerWhereItChangesNothingElse) {
  const Samples noise = TestPictures::Noise(40, 30, 21);
  for (const char* kernel : {kEnhance, kColour, kArtwork}) {
    SCOPED_TRACE(kernel);
    const MP_Params plain = rec(kernel, 0.01f, 0.7f, 0.4f);
    const Samples fast = run(kernel, 40, 30, noise, plain);
    // An additive geometry set over the left part forces the full worker.
    MP_Params shaped = plain;
    const int geometryRow = std::string(kernel) == kArtwork ? 3 : 5;
    FilterTest::SetGeometry(shaped, geometryRow, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
    const Samples full = run(kernel, 40, 30, noise, shaped);
    MP_Params probe = shaped;
    ASSERT_EQ(MP_prepareGeometryTables(40, 30, geometryRow, &probe), MP_SUCCESS);
    int inside = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const float g = MP_calcGeometryMethodOpacity(x, y, 40, 30, geometryRow, &probe);
        if (g >= 1.0f) {
          ++inside;
          ASSERT_EQ(Px(full, 40, x, y), Px(fast, 40, x, y)) << x << "," << y;
        } else if (g <= 0.0f) {
          ASSERT_EQ(Px(full, 40, x, y), Px(noise, 40, x, y)) << x << "," << y;
        }
      }
    }
    EXPECT_GT(inside, 50);
  }
}

TEST_F(EnhanceTest, FeaturePlaneCallInPlaceWithWidthsFromTheCaller) {
  // As the network's feature planes call it: radius 0.1, "Makrodetail" 0.6,
  // "Mikrodetail" 0.1, flat mask, layer 0 at 100 %, no geometry, in place,
  // the caller filling the widths for the radius.
  Samples pic = TestPictures::Noise(48, 32, 5);
  const Samples original = pic;
  MP_Params r = rec(kEnhance, 0.1f, 0.6f, 0.1f);
  r.unit_kernel_multiplier = kMultiplier;
  MP_calcKernelWidths(static_cast<int>(0.1f * 500.0f * kMultiplier), &r);
  const Samples separate = run(kEnhance, 48, 32, original, r);
  ASSERT_EQ(MP_calcPixelEnhance(48, 32, pic.data(), pic.data(), 6, 6, &r), MP_SUCCESS);
  EXPECT_EQ(pic, separate);
  EXPECT_NE(pic, original);
}

TEST_F(EnhanceTest, MissingScratchBufferLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(9, 7, 2);
  for (const char* kernel : {kEnhance, kColour, kArtwork}) {
    SCOPED_TRACE(kernel);
    MP_ArmScratchBufferFailure(0);
    int result = 0;
    MP_Params after{};
    const Samples out = run(kernel, 9, 7, src, rec(kernel, 0.01f, 0.5f, 0.5f), false, &result, &after);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(src.size(), 7));
  }
}

}  // namespace

// The pictures the edge enhancer gave before its detail values were taken
// for several pixels at once (hashes recorded from the earlier code), on a
// picture with structure and noise wide enough for windows wholly inside:
// radii, loop steps, the mask curve, the full worker and panorama mode.
TEST_F(EnhanceTest, KeepsTheRecordedPictures) {
  struct Case {
    float radius, macro, micro, loopstepMultiplier, opacity;
    bool midTones, panorama;
    uint64_t hash;
  };
  const Case cases[] = {
      {0.1f, 0.3f, 0.5f, 17.5f, 100.0f, false, false, 0x78b1d6ad14e73230ull},
      {0.03f, 0.8f, 0.2f, 1000.0f, 100.0f, true, false, 0xb81f468196f7f8bfull},
      {0.2f, 0.5f, 1.0f, 17.5f, 100.0f, false, true, 0x7c808bb03b519c31ull},
      {0.1f, 0.3f, 0.5f, 17.5f, 70.0f, true, false, 0x86a2106ab60b8f2cull},
  };
  constexpr int w = 203, h = 89;
  const Samples source = PreviousOutput::StructuredNoise(w, h, 99u);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius << " " << c.loopstepMultiplier << " " << c.opacity << " "
                                    << c.panorama);
    MP_Params r = rec(kEnhance, c.radius, c.macro, c.micro, c.opacity);
    r.cpu_loopstep_mulitplier = c.loopstepMultiplier;
    r.kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(c.radius * 500.0f), &r);
    if (c.midTones) {
      const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
      FilterTest::SetCurve(r, 3, y);
    }
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Samples out = run(kEnhance, w, h, source, r);
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(out, source);
    EXPECT_EQ(PreviousOutput::Hash(out), c.hash) << std::hex << PreviousOutput::Hash(out);
  }
}
