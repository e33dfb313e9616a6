// Highlight recovery and highlight protection: what they keep (black,
// white, grey, a zero strength), the iterations over one luminance plane,
// the blend, panorama mode, the failures of the working memory; the
// repetitions of the protection.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/filters/tone/highlight_protect.h"
#include "engine/filters/tone/highlight_recover.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/tone/exposure_tone_support.h"

namespace {

using ExposureTest::At;
using ExposureTest::Picture;
using ExposureTest::RGB;
using ExposureTest::Samples;

// The tests pass these names to run, which hands back the destination picture and, on request, the
// result code. StrengthRepeatsThePassInPlace also calls the protection function directly, to chain
// single passes by hand.
constexpr const char* kRecover = "MP_calcPixelHighlightRecover";
constexpr const char* kProtect = "MP_calcPixelHighlightProtect";

// Bright colours and greys with a black and a white pixel at the start.
Samples Highlights(int w, int h) {
  // Pixels 0 to 2 are overwritten below, so a picture needs at least three pixels. Samples 0-2 are
  // then black, 3-5 white and 6-8 grey 50000, the positions the black and white test reads.
  Samples pic = TestPictures::Noise(w, h, 17, 20000, 65535);
  const RGB special[] = {{0, 0, 0}, {65535, 65535, 65535}, {50000, 50000, 50000}};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) pic[3 * i + c] = special[i][c];
  return pic;
}

class HighlightRecover : public ExposureTest::Fixture {
 protected:
  // Strength goes in through record, while smoothing and contrast are written to slider rows 1 and
  // 2. Row 3 is the layer row that holds the opacity, so a further slider must not be put there.
  MP_Params rec(float strength, float smoothing = 0.5f, float contrast = 1.0f, float opacity = 100.0f) const {
    MP_Params p = record(strength, -1, 3, 1.0f, 0.0f, opacity);
    p.p[1][0] = smoothing;
    p.p[2][0] = contrast;
    return p;
  }
};

TEST_F(HighlightRecover, ZeroStrengthKeepsThePicture) {
  const Samples src = Highlights(30, 20);
  EXPECT_LE(ExposureTest::MaxDiff(run(kRecover, 30, 20, src, rec(0.0f)), src), 1);
}

TEST_F(HighlightRecover, BlackAndWhiteStayWhateverTheStrength) {
  const Samples src = Highlights(30, 20);
  for (float s : {0.3f, 1.0f}) {
    for (float smoothing : {0.0f, 1.0f}) {
      const Samples out = run(kRecover, 30, 20, src, rec(s, smoothing));
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(out[c], 0);
        EXPECT_EQ(out[3 + c], 65535);
      }
      EXPECT_LT(out[6], 50000) << "bright grey is darkened";
      EXPECT_EQ(out[6], out[7]) << "and stays grey";
    }
  }
}

// A uniform grey: the blurred plane is the grey itself (contrast slider 0:
// exponent 1), so every iteration applies the weight of the input's plane
// to the previous result. With the plane made anew each time the weight
// would follow the darkened grey.
TEST_F(HighlightRecover, FourIterationsShareThePlaneOfTheInput) {
  // With grey 60000 the weight d is 60000 x 16384 >> 16 = 15000 and stays outside the loop, as the
  // plane is shared. In the first pass c x c / 65535 = 54932 and m1 = (54932 x 15000 + 1384 x
  // 60000) >> 14 = 55360. The products need 64 bits: 60000 squared is already 3.6e9.
  const uint16_t grey = 60000;
  const int64_t d = (int64_t{grey} * 16384) >> 16;  // strength 1
  int64_t c = grey;
  for (int j = 0; j < 4; ++j) {
    const int64_t m1 = ((c * c / 65535) * d + (16384 - d) * c) >> 14;
    // The second mix weighs the darkened value by the square root of the current c, not of the
    // input, so this weight does change from pass to pass.
    const int64_t v = static_cast<int64_t>(MP_LUTSqrt[c] * 16384.0f);
    c = (m1 * v + (16384 - v) * c) >> 14;
  }
  const Samples out = run(kRecover, 16, 12, TestPictures::Uniform(16, 12, grey, grey, grey), rec(1.0f, 0.5f, 0.0f));
  for (uint16_t s : out) ASSERT_NEAR(s, c, 4);
}

TEST_F(HighlightRecover, HalfOpacityMixesInputAndRecoveredImage) {
  const Samples src = Highlights(30, 20);
  const Samples full = run(kRecover, 30, 20, src, rec(0.8f));
  const Samples half = run(kRecover, 30, 20, src, rec(0.8f, 0.5f, 1.0f, 50.0f));
  // If the filter did nothing, the half-opacity result would equal the source and the loop below
  // would pass without testing the blend.
  ASSERT_NE(full, src);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], 0.5 * src[i] + 0.5 * full[i], 1.5) << "sample " << i;
}

TEST_F(HighlightRecover, PanoramaModeChangesOnlyTheBlur) {
  // A bright stripe at the left edge: wrapped columns carry it to the right edge.
  const int w = 60, h = 10;
  // Green lies 1000 below red and blue, so the picture is slightly coloured and not a pure grey.
  const Samples src = Picture(w, h, [](int x, int) {
    const uint16_t v = x < 4 ? uint16_t(65000) : uint16_t(30000);
    return RGB{v, static_cast<uint16_t>(v - 1000), v};
  });
  // Panorama mode is a global setting, so both reference pictures have to be made before it is
  // switched on.
  const Samples sharp = run(kRecover, w, h, src, rec(1.0f, 0.0f));  // radius 0: no blur
  const Samples wide = run(kRecover, w, h, src, rec(1.0f, 1.0f));
  MP_UI_SetPanoramaMode(1);
  EXPECT_EQ(run(kRecover, w, h, src, rec(1.0f, 0.0f)), sharp);
  const Samples wrapped = run(kRecover, w, h, src, rec(1.0f, 1.0f));
  EXPECT_NE(wrapped, wide);
  // A brighter surrounding raises the weight of the darkening, so the wrapped stripe makes the
  // last column darker, not brighter. Row 5 is read because it lies well away from the top and
  // bottom.
  EXPECT_LT(At(wrapped, w, w - 1, 5)[0], At(wide, w, w - 1, 5)[0]) << "the right edge sees the bright stripe";
}

TEST_F(HighlightRecover, MissingMemory) {
  const Samples src = Highlights(12, 10);
  // This run has to come first: the armed failure counts allocations from 0, and tables still to
  // be allocated would shift which request fails. Half opacity takes it through the blend as well.
  run(kRecover, 12, 10, src, rec(0.7f, 0.5f, 1.0f, 50.0f));  // geometry tables sized for the picture
  // The value 7 is what the destination holds before a run, so equality with this picture shows
  // that the failing kernel wrote nothing.
  const Samples untouched(src.size(), 7);
  for (bool scratch : {false, true}) {
    SCOPED_TRACE(scratch ? "no working image" : "no luminance plane");
    int result = 0;
    if (scratch)
      MP_ArmScratchBufferFailure(0);
    else
      MP_ArmFrameworkAllocFailure(0);
    const Samples out = run(kRecover, 12, 10, src, rec(0.7f), false, &result);
    // Both counters are disarmed whichever one was set, so that neither the next round nor the
    // runs after the loop inherit a failure.
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, untouched);
  }
  // Without memory for the colour map the record's weights serve.
  const Samples plain = run(kRecover, 12, 10, src, rec(0.7f));
  MP_UI_SetLuminanceAutoPerPixel(8737);
  // Index 1 lets the first request, the luminance plane, succeed and fails the second, the colour
  // map. Losing the map is not an error: the call reports success.
  MP_ArmFrameworkAllocFailure(1);
  int result = 0;
  const Samples out = run(kRecover, 12, 10, src, rec(0.7f), false, &result);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_SUCCESS);
  EXPECT_EQ(out, plain);
  // This shows that the comparison above means something: if map and record weights gave the same
  // picture, the fallback could not be told from a normal run. The option is still on here.
  EXPECT_NE(run(kRecover, 12, 10, src, rec(0.7f)), plain) << "with the map the weights differ";
}

class HighlightProtect : public ExposureTest::Fixture {
 protected:
  // Protection and curve go to slider rows 1 and 2, with the opacity in layer row 3 as for the
  // recovery. A strength of 0 gives a single pass.
  MP_Params rec(float strength, float protection, float curve, float opacity = 100.0f) const {
    MP_Params p = record(strength, -1, 3, 1.0f, 0.0f, opacity);
    p.p[1][0] = protection;
    p.p[2][0] = curve;
    return p;
  }
};

TEST_F(HighlightProtect, BlackWhiteAndGreyPassUnchanged) {
  // The 64 x 4 pixels cover 256 grey levels in steps of 257, and 255 x 257 = 65535 makes the last
  // one exactly white.
  Samples src = Picture(64, 4, [](int x, int y) {
    const uint16_t v = static_cast<uint16_t>(std::min(65535, (y * 64 + x) * 257));
    return RGB{v, v, v};
  });
  const Samples out = run(kProtect, 64, 4, src, rec(0.0f, 1.0f, 1.0f));
  EXPECT_LE(ExposureTest::MaxDiff(out, src), 1);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[src.size() - 1], 65535);
}

TEST_F(HighlightProtect, NoProtectionLeavesTheCurvedTermOnly) {
  // q = 0: exponent 0.625 whatever the strength; pw = 0: a = 0, k = 1.
  const double x[3] = {0.8, 0.5, 0.3};
  const Samples src = {static_cast<uint16_t>(x[0] * 65535), static_cast<uint16_t>(x[1] * 65535),
                       static_cast<uint16_t>(x[2] * 65535)};
  const Samples out = run(kProtect, 1, 1, src, rec(0.0f, 0.0f, 0.0f));
  double c[3], t[3], tsum = 0.0, csum = 0.0;
  for (int i = 0; i < 3; ++i) {
    // The stored samples are used instead of x, because the conversion to 16 bits has already
    // truncated them: 0.5 became 32767.
    c[i] = src[i] / 65535.0;
    t[i] = std::pow(std::log(1.0 + c[i]), 0.625) / std::pow(std::log(2.0), 0.625);
    tsum += t[i];
    csum += c[i];
  }
  // The curved term is scaled by csum / tsum back to the input's channel sum and mixed in by the
  // cube of the luminance. Here y is about 0.549, so y3 is about 0.166 and five sixths of the
  // input remain.
  const double y = 0.2125 * c[0] + 0.7154 * c[1] + 0.0721 * c[2], y3 = y * y * y;
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(out[i], std::floor(((1.0 - y3) * c[i] + y3 * std::min(1.0, t[i] * csum / tsum)) * 65535.0), 2.0);
}

TEST_F(HighlightProtect, StrengthRepeatsThePassInPlace) {
  const Samples src = Highlights(20, 10);
  Samples once = src;
  MP_Params p = rec(0.0f, 0.7f, 0.0f);
  // Ten calls at strength 0, each reading what the one before wrote, must equal one in-place call
  // at strength 1. The kernel takes a non-const record, so every call gets a fresh copy.
  for (int k = 0; k < 10; ++k) {
    MP_Params copy = p;
    ASSERT_EQ(MP_calcPixelHighlightProtect(20, 10, once.data(), once.data(), 6, 6, &copy), MP_SUCCESS);
  }
  EXPECT_EQ(run(kProtect, 20, 10, src, rec(1.0f, 0.7f, 0.0f), true), once) << "ten passes in place";
  EXPECT_EQ(run(kProtect, 20, 10, src, rec(1.0f, 0.7f, 0.0f)), run(kProtect, 20, 10, src, rec(0.0f, 0.7f, 0.0f)))
      << "with separate buffers each pass starts from the source";
  EXPECT_TRUE(progressOf(kProtect, 20, 10, src, rec(1.0f, 0.7f, 0.5f)).empty());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN is in the list because it fails every ordinary comparison, so a limit written as a plain
  // less-than test can let it through. The picture is not compared, just the result code.
  for (float v : {-4.0f, 1e9f, nan}) {
    int result = -9;
    run(kProtect, 20, 10, src, rec(v, v, v), false, &result);
    EXPECT_EQ(result, MP_SUCCESS) << "slider " << v;
  }
}

}  // namespace
