// Light and shadow: the default lift, the clip at both cuts, the per-pixel
// luminance option, the variant without clip that the iterative tone
// mapping runs with its own buffers, and the failures; then the colouring
// of lights and shadows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/types.h"
#include "engine/filters/tone/colour_light_shadow.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/tone/exposure_tone_support.h"

namespace {

using ExposureTest::At;
using ExposureTest::Picture;
using ExposureTest::RGB;
using ExposureTest::Samples;

// The two names go to run. The variant without clip is called directly through noClip instead,
// because it needs two work buffers from its caller.
constexpr const char* kLight = "MP_calcPixelLightShadow";
constexpr const char* kColour = "MP_calcPixelColorLightShadow";
constexpr int kDetailOption = 8737;  // on, 2 passes, k = 2, blur factor 0.05

// The sliders fill rows 0 to 3 and the opacity sits in row 4. White cut 1 and black cut 0 leave
// the cuts wide open, so a default record exercises the curves alone.
class LightShadow : public ExposureTest::Fixture {
 protected:
  // White cut, black cut, highlight and shadow sliders; layer row 4.
  MP_Params rec(float white = 1.0f, float black = 0.0f, float lights = 0.5f, float shadows = 0.5f,
                float opacity = 100.0f) const {
    MP_Params p = record(white, -1, 4, 1.0f, 0.0f, opacity);
    p.p[1][0] = black;
    p.p[2][0] = lights;
    p.p[3][0] = shadows;
    return p;
  }
  // Runs the variant with buffers owned here: one sample per pixel for the grey plane and three
  // per pixel for the colour map. The destination starts at 7, and map receives the second buffer
  // as the kernel left it, which is how a test can look at the colour map.
  static Samples noClip(int w, int h, const Samples& source, MP_Params p, std::vector<uint16_t>* map = nullptr,
                        int* result = nullptr) {
    Samples src = source, dst(source.size(), 7);
    std::vector<uint16_t> grey(static_cast<size_t>(w) * h, 0), planes(source.size(), 0);
    const int r = MP_calcPixelLightShadowNoClip(w, h, src.data(), dst.data(), 6, 6, &p, grey.data(), planes.data());
    if (result) *result = r;
    if (map) *map = planes;
    return dst;
  }
};

// Grey levels run from black to white in steps of 64.
Samples Greys() {
  return Picture(64, 16, [](int x, int y) {
    // The index runs from 0 to 1023, but 1023 x 64 is 65472, so the last pixel is set to 65535 by
    // hand to reach true white.
    const int i = y * 64 + x;
    const uint16_t v = static_cast<uint16_t>(i == 1023 ? 65535 : i * 64);
    return RGB{v, v, v};
  });
}

TEST_F(LightShadow, DefaultsOnlyLiftTheShadowsSlightly) {
  const Samples src = Greys();
  const Samples out = run(kLight, 64, 16, src, rec());
  for (size_t i = 0; i < src.size(); i += 3) {
    const double y = src[i] / 65535.0;
    // The shadow weight s falls from 0.5 at black to 0 at white. A mid grey with y = 0.5 has s =
    // 0.25 and gains 0.25 x 0.001 x 0.5 x 65535, about 8 levels; black gains 32.8, truncated to
    // 32.
    const double s = (1.0 - y) * 0.5;
    ASSERT_NEAR(out[i], std::floor((y + s * 0.001 * (1.0 - y)) * 65535.0), 1.0) << "grey " << src[i];
  }
  EXPECT_EQ(out[0], 32) << "black gets half of the 0.001 floor";
  EXPECT_EQ(out[src.size() - 3], 65535) << "white keeps full scale";
}

TEST_F(LightShadow, CutsClipBeforeTheCurves) {
  // Black cut 0.2 (slider 0.4), white cut 0.7 (slider 0.4).
  const Samples src = Picture(3, 1, [](int x, int) {
    const uint16_t v[] = {6553, 58981, 32768};  // luminance 0.1, 0.9, 0.5
    return RGB{v[x], v[x], v[x]};
  });
  // An opacity of 99.999 % mixes in 0.001 % of the input, at most about 0.13 levels for these
  // pixels, so the same expected values hold for both workers.
  for (float opacity : {100.0f, 99.999f}) {  // fast and full worker
    SCOPED_TRACE(testing::Message() << "opacity " << opacity);
    const Samples out = run(kLight, 3, 1, src, rec(0.4f, 0.4f, 0.5f, 0.5f, opacity));
    // Below the cut: black, then the shadow curve's floor with weight (1 - 0.1) / 2.
    EXPECT_NEAR(out[0], std::floor(0.45 * 0.001 * 65535.0), 1.0);
    // Above the cut: scaled to 0.7, curves weighted by the luminance 0.9 before the clip.
    const double s = 0.05;
    // The weight is (1 - 0.9) / 2 = 0.05, which gives 45875. Taken from the clipped luminance 0.7
    // it would be 0.15 and give 45877, outside the tolerance of 1, so this line tells the two
    // orders apart.
    EXPECT_NEAR(out[3], std::floor((s * (0.999 * 0.7 + 0.001) + (1.0 - s) * 0.7) * 65535.0), 1.0);
    // Between the cuts: only the curves.
    const double y = 32768 / 65535.0;
    // The expected value is about 32776: the input 32768 plus a lift of 8 levels.
    EXPECT_NEAR(out[6], std::floor((y + 0.5 * (1.0 - y) * 0.001 * (1.0 - y)) * 65535.0), 1.0);
  }
}

TEST_F(LightShadow, PerPixelLuminanceTakesTheWeightsFromTheColourMap) {
  const int w = 40, h = 30;
  const Samples src = TestPictures::Noise(w, h, 77, 3000, 62000);
  // Both records carry the same sliders and differ just in their luminance weights, so a
  // difference between the two runs can come from the weights alone.
  MP_Params a = rec(0.8f, 0.3f, 0.2f, 0.7f), b = a;
  b.lumr = 0.6f;
  b.lumg = 0.3f;
  b.lumb = 0.1f;
  EXPECT_NE(run(kLight, w, h, src, a), run(kLight, w, h, src, b)) << "the record's weights count while off";
  // The option is a global setting and stays on for the rest of the test, including the variant's
  // run and the picture it is compared with.
  MP_UI_SetLuminanceAutoPerPixel(kDetailOption);
  EXPECT_EQ(run(kLight, w, h, src, a), run(kLight, w, h, src, b)) << "the map replaces them while on";

  std::vector<uint16_t> expectedMap(src.size(), 0), map;
  // The map is computed separately from the same source, so the check covers its contents and not
  // merely that the buffer was filled.
  ASSERT_EQ(MP_TMcalcColmap(0.25f, src.data(), expectedMap.data(), w, h, 6, 6), MP_SUCCESS);
  const Samples loose = noClip(w, h, src, a, &map);
  EXPECT_EQ(map, expectedMap) << "the variant leaves the map in its second buffer";
  // The cuts 0.8 and 0.3 in record a have no effect here: the result matches a record with cuts 1
  // and 0 and the same highlight and shadow sliders.
  EXPECT_EQ(loose, run(kLight, w, h, src, rec(1.0f, 0.0f, 0.2f, 0.7f)));
}

TEST_F(LightShadow, VariantWithoutClipEqualsTheCutsWideOpen) {
  const int w = 23, h = 70;
  const Samples src = TestPictures::Noise(w, h, 5, 0, 65000);
  // At 40 % the variant also has to blend with its source, so the equality is checked with and
  // without mixing.
  for (float opacity : {100.0f, 40.0f}) {
    SCOPED_TRACE(testing::Message() << "opacity " << opacity);
    int result = -9;
    const Samples loose = noClip(w, h, src, rec(0.2f, 0.9f, 0.8f, 0.1f, opacity), nullptr, &result);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(loose, run(kLight, w, h, src, rec(1.0f, 0.0f, 0.8f, 0.1f, opacity)));
    // The same record does clip in the normal kernel. Without this check the test would also pass
    // if the cuts had no effect on this picture.
    EXPECT_NE(loose, run(kLight, w, h, src, rec(0.2f, 0.9f, 0.8f, 0.1f, opacity)));
  }
}

TEST_F(LightShadow, FailuresLeaveTheDestinationUntouched) {
  const int w = 9, h = 5;
  const Samples src = TestPictures::Noise(w, h, 6);
  const Samples untouched(src.size(), 7);
  // A null work buffer of the variant, whether or not the map is needed.
  for (int option : {0, kDetailOption}) {
    // With the option at 0 no map is needed, yet a null second buffer is still refused, so callers
    // must supply both buffers in either setting.
    MP_UI_SetLuminanceAutoPerPixel(option);
    Samples in = src, out = untouched;
    // Three samples per pixel are enough for either role, so one buffer can stand in for whichever
    // pointer is not null.
    std::vector<uint16_t> buffer(src.size());
    MP_Params p = rec();
    EXPECT_EQ(MP_calcPixelLightShadowNoClip(w, h, in.data(), out.data(), 6, 6, &p, nullptr, buffer.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelLightShadowNoClip(w, h, in.data(), out.data(), 6, 6, &p, buffer.data(), nullptr),
              MP_ZEROPOINTER);
    EXPECT_EQ(out, untouched);
  }
  // The colour map of the option cannot be had.
  MP_UI_SetLuminanceAutoPerPixel(kDetailOption);
  int result = 0;
  // Index 0 fails the first framework allocation. Unlike the highlight recovery, this kernel does
  // not fall back to the record's weights but gives up before writing.
  MP_ArmFrameworkAllocFailure(0);
  const Samples out = run(kLight, w, h, src, rec(), false, &result);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, untouched);
}

TEST_F(LightShadow, HostileRecordsStayInsideTheTables) {
  const Samples src = TestPictures::Noise(16, 8, 12);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float v : {-5.0f, 9.0f, nan}) {
    MP_Params p = rec(v, v, v, v);
    // Weights that sum to 6 carry the luminance of a bright pixel far past full scale, on top of
    // the sliders out of range or NaN. Just the result code is checked.
    p.lumr = p.lumg = p.lumb = 2.0f;
    int result = -9;
    run(kLight, 16, 8, src, p, false, &result);
    EXPECT_EQ(result, MP_SUCCESS) << "slider " << v;
  }
}

class ColourLightShadow : public ExposureTest::Fixture {
 protected:
  // Lights and shadows take rows 0 and 1, and the opacity is in layer row 2.
  MP_Params rec(float lights, float shadows, float opacity = 100.0f) const {
    MP_Params p = record(lights, -1, 2, 1.0f, 0.0f, opacity);
    p.p[1][0] = shadows;
    return p;
  }
};

TEST_F(ColourLightShadow, ExponentsOfTheSliders) {
  // The expected values fit u = 0.01 + 0.99 x slider, with exponent 2.5 u up to u = 0.5 and 1.25 +
  // 10 (u - 0.5) above. Slider 0 gives 0.025, slider 0.5 gives u = 0.505 and 1.3, slider 1 gives
  // 6.25, and 0.49 / 0.99 lands on the joint.
  EXPECT_FLOAT_EQ(MP_colourLightShadowExponent(0.0f), 0.025f);
  EXPECT_FLOAT_EQ(MP_colourLightShadowExponent(0.5f), 1.3f);
  EXPECT_FLOAT_EQ(MP_colourLightShadowExponent(1.0f), 6.25f);
  EXPECT_NEAR(MP_colourLightShadowExponent(0.49f / 0.99f), 1.25f, 1e-5f) << "the branches meet at u = 0.5";
}

TEST_F(ColourLightShadow, GreyAndBlackStayAndMidGreyIsPracticallyKept) {
  const Samples greys = Greys();
  for (float v : {0.0f, 0.5f, 1.0f}) {
    // The sliders run against each other, so the strongest exponent for the lights meets the
    // weakest for the shadows and the other way round. Equal channels must stay exactly equal,
    // while their level may move by 1.
    const Samples out = run(kColour, 64, 16, greys, rec(v, 1.0f - v));
    for (size_t i = 0; i < greys.size(); i += 3) {
      ASSERT_EQ(out[i], out[i + 1]) << "grey " << greys[i];
      ASSERT_EQ(out[i], out[i + 2]) << "grey " << greys[i];
      ASSERT_NEAR(out[i], greys[i], 1.0) << "grey " << greys[i];
    }
  }
  const Samples nearMid = {32600, 32800, 32700};  // luminance a hair below 0.5
  // Both exponents are at their maximum here, so a small change shows that neither curve has much
  // weight near luminance 0.5.
  const Samples out = run(kColour, 1, 1, nearMid, rec(1.0f, 1.0f));
  EXPECT_LE(ExposureTest::MaxDiff(out, nearMid), 3);
}

TEST_F(ColourLightShadow, CurvesMoveTheProportionsAndKeepTheChannelSum) {
  const Samples src = {40000, 35000, 30000, 9000, 6000, 3000};  // bright and dark warm pixels
  // Both sliders get the same value, so one run tests the lights curve on the first pixel and the
  // shadows curve on the second.
  const Samples soft = run(kColour, 2, 1, src, rec(0.0f, 0.0f));   // exponent 0.025: flattens the proportions
  const Samples hard = run(kColour, 2, 1, src, rec(1.0f, 1.0f));   // exponent 6.25: spreads them
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p == 0 ? "bright pixel" : "dark pixel");
    const int sum = src[3 * p] + src[3 * p + 1] + src[3 * p + 2];
    for (const Samples* out : {&soft, &hard})
      EXPECT_NEAR((*out)[3 * p] + (*out)[3 * p + 1] + (*out)[3 * p + 2], sum, 3);
    // Red minus blue is 10000 for the bright pixel and 6000 for the dark one. For the bright one
    // blue / red is 0.75; raised to 0.025 that is about 0.99, nearly equal channels, and raised to
    // 6.25 about 0.17, far apart. The channel sum may be off by 3, one level per channel.
    const int spread = src[3 * p] - src[3 * p + 2];
    EXPECT_LT(soft[3 * p] - soft[3 * p + 2], spread);
    EXPECT_GT(hard[3 * p] - hard[3 * p + 2], spread);
  }
}

}  // namespace
