// Colour intensity, vibrance and smart vibrance: the lifted input form,
// greys kept, the curve exponent's two pieces, the vibrance weight by hue
// and saturation in its two halves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Kernel;
using tonetest::Picture;

struct Member {
  const char* name;
  Kernel run;
};
const Member kMembers[] = {{"intensity", MP_calcPixelColorIntensity},
                           {"vibrance", MP_calcPixelColorVibrance},
                           {"smart vibrance", MP_calcPixelSmartColorVibrance}};

class ColourIntensity : public ToneKernelTest {
 protected:
  static MP_Params Record(float q, float mask) {
    MP_Params p = tonetest::record(2);
    p.p[0][0] = q;
    FilterTest::SetFlatCurve(p, 1, mask);
    return p;
  }
  static Picture Run(Kernel k, const Picture& pic, const MP_Params& p) {
    return tonetest::runBoth(k, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
  // The 0.999/0.001 form of a sample, written back as 16 bits.
  static int Lifted(uint16_t v) { return static_cast<int>((v * (1.0f / 65535.0f) * 0.999f + 0.001f) * 65535.0f); }
};

TEST_F(ColourIntensity, ExponentPiecesMeetAtTheMiddle) {
  EXPECT_FLOAT_EQ(MP_colourIntensityExponent(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(MP_colourIntensityExponent(0.2f), 0.5f);
  EXPECT_FLOAT_EQ(MP_colourIntensityExponent(0.4999f), 1.24975f);
  EXPECT_FLOAT_EQ(MP_colourIntensityExponent(0.5f), 1.25f);
  EXPECT_FLOAT_EQ(MP_colourIntensityExponent(1.0f), 6.25f);
}

TEST_F(ColourIntensity, MaskZeroGivesTheLiftedInputAndGreysStayWithTheMaskAtOne) {
  const Picture strip = colourtest::Strip();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const Picture lifted = Run(m.run, strip, Record(0.9f, 0.0f));
    for (size_t i = 0; i < strip.size(); ++i) ASSERT_NEAR(lifted[i], Lifted(strip[i]), 1) << i;
    EXPECT_EQ(Run(m.run, colourtest::Pixel(0, 0, 0), Record(0.9f, 0.0f)), (Picture{65, 65, 65}));

    // Greys: all curve values equal, the brightness keeper restores them.
    for (float q : {0.2f, 0.5f, 0.9f}) {
      SCOPED_TRACE(q);
      const Picture out = Run(m.run, strip, Record(q, 1.0f));
      for (size_t i = 0; i < strip.size(); i += 3) {
        if (strip[i] != strip[i + 1] || strip[i] != strip[i + 2]) continue;
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(out[i + c], Lifted(strip[i]), 1) << i / 3;
      }
    }
  }
}

TEST_F(ColourIntensity, IntensityRaisesSaturationAndKeepsTheChannelSum) {
  const Picture strip = colourtest::Strip();
  const Picture out = Run(MP_calcPixelColorIntensity, strip, Record(0.9f, 1.0f));
  int changed = 0;
  for (size_t i = 0; i < strip.size(); i += 3) {
    SCOPED_TRACE(i / 3);
    const int in = Lifted(strip[i]) + Lifted(strip[i + 1]) + Lifted(strip[i + 2]);
    const int sum = out[i] + out[i + 1] + out[i + 2];
    // Channels held at 1 may lose some of the sum; elsewhere it stays.
    if (out[i] < 65535 && out[i + 1] < 65535 && out[i + 2] < 65535) {
      EXPECT_NEAR(sum, in, 3);
    }
    const int spreadIn = std::max({strip[i], strip[i + 1], strip[i + 2]}) - std::min({strip[i], strip[i + 1], strip[i + 2]});
    const int spreadOut = std::max({out[i], out[i + 1], out[i + 2]}) - std::min({out[i], out[i + 1], out[i + 2]});
    if (spreadIn > 0) {
      EXPECT_GE(spreadOut + 2, spreadIn * 0.999);
      changed += spreadOut > spreadIn;
    }
  }
  EXPECT_GT(changed, 20);
}

TEST_F(ColourIntensity, VibranceSparesOrangeAndSaturatedPixels) {
  const MP_Params p = Record(0.9f, 1.0f);
  struct Case {
    const char* what;
    Picture pixel;
    double weight;  // W: how far the vibrance result lies towards the intensity result
  };
  const Case cases[] = {
      {"saturated orange, hue 30", colourtest::Pixel(60000, 30000, 0), 0.0},
      {"saturated azure, hue 210", colourtest::Pixel(0, 30000, 60000), 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture intense = Run(MP_calcPixelColorIntensity, c.pixel, p);
    const Picture vibrant = Run(MP_calcPixelColorVibrance, c.pixel, p);
    for (int ch = 0; ch < 3; ++ch) {
      const double lifted = Lifted(c.pixel[ch]);
      const double expected = lifted + c.weight * (intense[ch] - lifted);
      EXPECT_NEAR(vibrant[ch], expected, 2.0 + 0.002 * std::fabs(intense[ch] - lifted)) << ch;
    }
    EXPECT_NE(intense, vibrant);
  }
  // The lower half weighs saturation, not hue: orange is changed there.
  const Picture orange = colourtest::Pixel(60000, 30000, 0);
  EXPECT_GT(tonetest::maxDiff(Run(MP_calcPixelColorVibrance, orange, Record(0.2f, 1.0f)),
                              Run(MP_calcPixelColorVibrance, orange, Record(0.2f, 0.0f))),
            100);
}

TEST_F(ColourIntensity, SmartVibranceScalesTheWeightBySaturation) {
  const Picture strip = colourtest::Strip();
  // Upper half: W (1 - S), so saturated pixels barely move, weak ones do.
  const MP_Params upper = Record(0.9f, 1.0f);
  const Picture lifted = Run(MP_calcPixelSmartColorVibrance, strip, Record(0.9f, 0.0f));
  const Picture smart = Run(MP_calcPixelSmartColorVibrance, strip, upper);
  const Picture plain = Run(MP_calcPixelColorVibrance, strip, upper);
  const auto pixels = colourtest::StripPixels();
  for (size_t k = 0; k < pixels.size(); ++k) {
    SCOPED_TRACE(k);
    // S of the lifted colour the kernel sees.
    const double mx = std::max({lifted[3 * k], lifted[3 * k + 1], lifted[3 * k + 2]});
    const double mn = std::min({lifted[3 * k], lifted[3 * k + 1], lifted[3 * k + 2]});
    const double s = (mx - mn) / mx;
    for (int c = 0; c < 3; ++c) {
      const size_t i = 3 * k + c;
      const double moved = std::fabs(double(smart[i]) - lifted[i]);
      const double plainMoved = std::fabs(double(plain[i]) - lifted[i]);
      EXPECT_LE(moved, plainMoved * (1.0 - s) * 1.001 + 2.0);
    }
  }
  // Lower half: W S, so a grey (S = 0.001 / value) stays where it was.
  const Picture greys = Run(MP_calcPixelSmartColorVibrance, strip, Record(0.2f, 1.0f));
  for (size_t k = 0; k < pixels.size(); ++k) {
    if (pixels[k].hue >= 0.0f) continue;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(greys[3 * k + c], lifted[3 * k + c], 1) << k;
  }
}

}  // namespace
