// Hue, saturation and value tools: hue turns on the RGB and RYB wheels,
// saturation and value offsets, the mask curve, the reference colour of the
// correction, and greys and black that stay grey.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <initializer_list>

#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/hsl_tools.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Lays the listed colours out as one row of interleaved RGB samples; the width passed to the
// kernel must equal the number of colours.
Picture Pixels(std::initializer_list<std::array<uint16_t, 3>> list) {
  Picture p;
  for (const auto& c : list) p.insert(p.end(), c.begin(), c.end());
  return p;
}

// Sliders are neutral at 0.5. The mask is a flat curve in row 3, so every pixel gets the same
// weight: 1 applies the full change, 0 none.
MP_Params Hsl(float hue, float saturation, float value, float mask = 1.0f) {
  MP_Params p = tonetest::record(4);
  p.p[0][0] = hue;
  p.p[1][0] = saturation;
  p.p[2][0] = value;
  FilterTest::SetFlatCurve(p, 3, mask);
  return p;
}

MP_Params Adjust(float hue, float saturation, float value) {
  MP_Params p = tonetest::record(5);
  p.p[0][0] = hue;
  p.p[1][0] = saturation;
  p.p[2][0] = value;
  p.p[3][0] = 0.5f;
  // Red is value 2 of the reference row, although it is the first sample of a pixel in the
  // pictures.
  p.p[4][2] = 1.0f;  // red reference
  return p;
}

class HslTools : public ToneKernelTest {};

TEST_F(HslTools, HueTurnsOnTheRgbAndTheRybWheel) {
  // Hue slider 1.0 is half a turn from neutral. Opposite red lies cyan on the RGB wheel but green
  // on the RYB wheel, so the same record separates the two kernels.
  const Picture red = Pixels({{65535, 0, 0}});
  EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHSL, 1, 1, red, Hsl(1.0f, 0.5f, 0.5f)),
                              Pixels({{0, 65535, 65535}})), 1);
  EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelRYBHSL, 1, 1, red, Hsl(1.0f, 0.5f, 0.5f)),
                              Pixels({{0, 65535, 0}})), 2);
}

TEST_F(HslTools, OffsetsAndMask) {
  const Picture colours = Pixels({{52000, 20000, 9000}, {9000, 30000, 45000}});
  // Neutral sliders keep coloured pixels.
  EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHSL, 2, 1, colours, Hsl(.5f, .5f, .5f)), colours), 1);
  // Saturation 0: nearly grey (S = 0.001).
  const Picture flat = tonetest::runBoth(MP_calcPixelHSL, 2, 1, colours, Hsl(.5f, 0.0f, .5f));
  for (size_t i = 0; i < flat.size(); i += 3) {
    // With S = 0.001 the channels of a pixel spread by V * S, at most 65535 * 0.001 = 66 units,
    // which 70 covers.
    EXPECT_LE(std::abs(flat[i] - flat[i + 1]), 70);
    EXPECT_LE(std::abs(flat[i] - flat[i + 2]), 70);
  }
  // Value 1: full brightness, hue kept.
  const Picture bright = tonetest::runBoth(MP_calcPixelHSL, 2, 1, colours, Hsl(.5f, .5f, 1.0f));
  // The value offset is twice the distance from 0.5, so slider 1.0 adds 1 and the sum is held at
  // full scale. The largest channel then reaches 65535 exactly.
  EXPECT_EQ(std::max({bright[0], bright[1], bright[2]}), 65535);
  // A mask curve of 0 returns the source.
  EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHSL, 2, 1, colours, Hsl(.9f, .1f, .8f, 0.0f)), colours), 1);
}

TEST_F(HslTools, GreysAndBlackStayGrey) {
  const Picture greys = Pixels({{0, 0, 0}, {40, 40, 40}, {32768, 32768, 32768}, {65535, 65535, 65535}});
  for (tonetest::Kernel k : {MP_calcPixelHSL, MP_calcPixelRYBHSL}) {
    // The second and third records move all sliders. A grey has no hue of its own, so raising its
    // saturation must not tint it, and the channels are compared without tolerance.
    for (const MP_Params& p : {Hsl(.5f, .5f, .5f), Hsl(.8f, .9f, .6f), Hsl(.2f, .1f, .3f)}) {
      const Picture out = tonetest::runBoth(k, 4, 1, greys, p);
      for (size_t i = 0; i < out.size(); i += 3) {
        EXPECT_EQ(out[i], out[i + 1]) << "pixel " << i / 3;
        EXPECT_EQ(out[i], out[i + 2]) << "pixel " << i / 3;
      }
    }
    // Neutral sliders must also keep the brightness, which the equality of channels above does not
    // show.
    EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(k, 4, 1, greys, Hsl(.5f, .5f, .5f)), greys), 1);
  }
  // Black brightened by 0.2 becomes a grey of 0.2.
  const Picture black = Pixels({{0, 0, 0}});
  const Picture lifted = tonetest::runBoth(MP_calcPixelHSL, 1, 1, black, Hsl(.5f, .5f, .6f));
  // Slider 0.6 gives an offset of 2 * (0.6 - 0.5) = 0.2, that is about 13107.
  EXPECT_NEAR(lifted[0], 0.2 * 65535, 2);
  EXPECT_EQ(lifted[0], lifted[1]);
  EXPECT_EQ(lifted[0], lifted[2]);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelAdjustHSL, 4, 1, greys, Adjust(.9f, .9f, .1f)).size(), greys.size());
  // Greys lie at no distance that can be measured from the red reference, so strong hue and
  // saturation settings must leave them neutral here too.
  const Picture adjusted = tonetest::runBoth(MP_calcPixelAdjustHSL, 4, 1, greys, Adjust(.9f, .9f, .9f));
  for (size_t i = 0; i < adjusted.size(); i += 3) {
    EXPECT_EQ(adjusted[i], adjusted[i + 1]);
    EXPECT_EQ(adjusted[i], adjusted[i + 2]);
  }
}

TEST_F(HslTools, CorrectionActsNearTheReferenceColourOnly) {
  const Picture pixels = Pixels({{65535, 0, 0}, {0, 0, 65535}});
  // Hue and saturation stay neutral, so only the value changes. With row 3 at 0.5, slider 0 lowers
  // V by 0.25 at full weight, which takes red from 65535 to about 49151.
  const Picture out = tonetest::runBoth(MP_calcPixelAdjustHSL, 2, 1, pixels, Adjust(.5f, .5f, 0.0f));
  // Red has the full weight: V = 1 - 0.25.
  EXPECT_NEAR(out[0], 0.75 * 65535, 2);
  // Exact, because red keeps its full saturation and its smallest channels stay at V * (1 - S) = 0
  // whatever V is.
  EXPECT_EQ(out[1], 0);
  // Blue lies 120 degrees off: unchanged.
  EXPECT_LE(tonetest::maxDiff(Picture(out.begin() + 3, out.end()), Picture(pixels.begin() + 3, pixels.end())), 1);
}

}  // namespace
