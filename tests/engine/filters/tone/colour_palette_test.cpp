// Palette and spectrum saturation: neutral sliders keep the picture, black
// and greys stay, one reference colour saturates or desaturates its hue,
// the spectrum kernels move the lightness of the mid-tones.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
const Member kMembers[] = {{"palette", MP_calcPixelColorPalette},
                           {"spectrum", MP_calcPixelColorSpectrum},
                           {"extended spectrum", MP_calcPixelExtendedColorSpectrum}};

class ColourPalette : public ToneKernelTest {
 protected:
  static MP_Params Record(std::initializer_list<float> sliders) {
    MP_Params p = tonetest::record(8);
    for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f;
    int k = 0;
    for (float v : sliders) p.p[k++][0] = v;
    return p;
  }
  static Picture Run(Kernel k, const Picture& pic, const MP_Params& p) {
    return tonetest::runBoth(k, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
  static bool Grey(const Picture& pic, size_t i) { return pic[i] == pic[i + 1] && pic[i] == pic[i + 2]; }
};

TEST_F(ColourPalette, NeutralSlidersKeepColoursAndBlack) {
  const Picture strip = colourtest::Strip();
  const Picture out = Run(MP_calcPixelColorPalette, strip, Record({}));
  EXPECT_LE(tonetest::maxDiff(out, strip), 1);
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    // The spectrum kernels keep colours through HSL, apart from the floor
    // of the lightness at 0.001 (black becomes 65).
    const Picture kept = Run(m.run, strip, Record({}));
    for (size_t i = 0; i + 3 < strip.size(); ++i) ASSERT_NEAR(kept[i], strip[i], 1) << i;
  }
  EXPECT_EQ(Run(MP_calcPixelColorPalette, colourtest::Pixel(0, 0, 0), Record({1.0f, 1.0f, 1.0f, 1.0f})),
            (Picture{0, 0, 0}));
  EXPECT_EQ(Run(MP_calcPixelColorSpectrum, colourtest::Pixel(0, 0, 0), Record({1.0f, 1.0f, 1.0f, 1.0f})),
            (Picture{65, 65, 65}));
}

TEST_F(ColourPalette, GreysStayGreyWhateverTheSliders) {
  // A grey has no hue: it must not pick up the red of hue 0 in the shadows.
  const Picture greys = {655, 655, 655, 257, 257, 257, 30000, 30000, 30000, 65535, 65535, 65535};
  for (const Member& m : kMembers) {
    for (float v : {0.0f, 1.0f}) {
      SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(v));
      const Picture out = Run(m.run, greys, Record({v, v, v, v, v, v, v, v}));
      for (size_t i = 0; i < out.size(); i += 3) EXPECT_TRUE(Grey(out, i)) << i / 3;
    }
    if (m.run == MP_calcPixelColorPalette) {
      Picture converted = greys;
      for (auto& v : converted) v = FilterTest::Converted(v);
      EXPECT_EQ(Run(m.run, greys, Record({1.0f, 0.0f, 1.0f})), converted) << "the palette keeps greys";
    }
  }
}

TEST_F(ColourPalette, RedSliderSaturatesAndDesaturatesReds) {
  const auto pixels = colourtest::StripPixels();
  const Picture strip = colourtest::Strip();
  const Picture up = Run(MP_calcPixelColorPalette, strip, Record({1.0f}));
  const Picture down = Run(MP_calcPixelColorPalette, strip, Record({0.0f}));
  const Picture allDown = Run(MP_calcPixelColorPalette, strip, Record({0, 0, 0, 0, 0, 0, 0, 0}));
  auto saturation = [](const Picture& pic, size_t i) {
    const double mx = std::max({pic[i], pic[i + 1], pic[i + 2]});
    const double mn = std::min({pic[i], pic[i + 1], pic[i + 2]});
    return mx > 0 ? (mx - mn) / mx : 0.0;
  };
  for (size_t k = 0; k < pixels.size(); ++k) {
    const size_t i = 3 * k;
    const double s = saturation(strip, i);
    SCOPED_TRACE("hue " + std::to_string(pixels[k].hue) + " saturation " + std::to_string(s));
    if (pixels[k].hue == 0.0f && pixels[k].saturation < 1.0f) {
      EXPECT_GT(saturation(up, i), s + 0.03);
      // A blue of the same saturation lies far from the red reference.
      const size_t blue = i + 3 * 4 * 6;
      ASSERT_EQ(pixels[k + 4 * 6].hue, 240.0f);
      EXPECT_LT(saturation(up, blue) - s, (saturation(up, i) - s) / 2);
    }
    if (pixels[k].hue == 0.0f && pixels[k].saturation == 1.0f) {
      // Pure red towards -1 loses most of its colour; with every slider
      // there it falls to the floor of 0.001, never below.
      EXPECT_LT(saturation(down, i), 0.05);
      EXPECT_NEAR(saturation(allDown, i), 0.001, 0.0005);
      EXPECT_GT(allDown[i], allDown[i + 1]) << "still a hair of red";
      EXPECT_EQ(allDown[i], strip[i]) << "the value stays";
    }
  }
}

// The weighted similarity of a grey to the spectrum references by hand: the
// grey's direction is (1, 1, 1) / sqrt 3.
double GreySum(const double (&refs)[8][3]) {
  const double n = 1.0 / std::sqrt(3.0);
  double sum = 0.0;
  for (const auto& r : refs) {
    const double len = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    const double s = 1.0 - 0.3333 * (std::fabs(n - r[0] / len) + std::fabs(n - r[1] / len) + std::fabs(n - r[2] / len));
    sum += std::pow(s, 7);
  }
  return sum;
}

TEST_F(ColourPalette, SpectrumSumDarkensMidTonesAndLeavesTheEnds) {
  const double spectrum[8][3] = {{1, 0.01, 0.01}, {1, 0.5, 0.01}, {1, 1, 0.01},  {0.01, 1, 0.01},
                                 {0.01, 1, 1},    {0.01, 0.01, 1}, {1, 0.01, 1}, {1, 0.05, 0.5}};
  const double extended[8][3] = {{1, 0.25, 0.01}, {1, 0.75, 0.01}, {0.5, 1, 0.01},  {0.01, 1, 0.5},
                                 {0.01, 0.5, 1},  {0.51, 0.01, 1}, {1, 0.01, 0.75}, {1, 0.05, 0.25}};
  struct Case {
    const char* name;
    Kernel run;
    double sum;
  };
  const Case cases[] = {{"spectrum", MP_calcPixelColorSpectrum, GreySum(spectrum)},
                        {"extended spectrum", MP_calcPixelExtendedColorSpectrum, GreySum(extended)}};
  const Picture ends = {32768, 32768, 32768, 65535, 65535, 65535};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.sum, 0.05);
    for (float v : {1.0f, 0.0f}) {
      const double sum = v > 0.5f ? c.sum : -c.sum;
      const Picture out = Run(c.run, ends, Record({v, v, v, v, v, v, v, v}));
      // l = 0.5: z = 0, the whole half sum comes off (or on).
      const double mid = (32768 / 65535.0 - 0.5 * sum) * 65535.0;
      for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out[ch], mid, 2.0) << v;
      EXPECT_EQ(Picture(out.begin() + 3, out.end()), (Picture{65535, 65535, 65535})) << v;
    }
  }
}

}  // namespace
