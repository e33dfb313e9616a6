#pragma once
// The six-hue test strip of the colour kernel tests: red, yellow, green,
// cyan, blue and violet, each at three saturations and two brightnesses,
// then greys and black. Every pixel knows the hue and saturation it was made
// with, so a test can pick the ones it needs.

#include <cstdint>
#include <vector>

#include "tests/engine/filters/tone/tone_test_support.h"

namespace colourtest {

struct StripPixel {
  float hue;         // degrees; -1 for greys and black
  float saturation;  // max - min over max
  uint16_t rgb[3];
};

// Hue 0, 60, ..., 300 at saturation 1, 0.6 and 0.25, value 60000 and 30000.
inline std::vector<StripPixel> StripPixels() {
  std::vector<StripPixel> out;
  for (int hue = 0; hue < 360; hue += 60)
    for (float s : {1.0f, 0.6f, 0.25f})
      for (float v : {60000.0f, 30000.0f}) {
        const float low = v * (1.0f - s);
        // The primaries (even sextants) have one full channel, the
        // secondaries two.
        const int k = hue / 60;
        float c[3] = {low, low, low};
        if (k == 0 || k == 1 || k == 5) c[0] = v;
        if (k == 1 || k == 2 || k == 3) c[1] = v;
        if (k == 3 || k == 4 || k == 5) c[2] = v;
        StripPixel p{static_cast<float>(hue), s, {}};
        for (int i = 0; i < 3; ++i) p.rgb[i] = static_cast<uint16_t>(c[i]);
        out.push_back(p);
      }
  for (uint16_t g : {65535, 40000, 20000, 257, 0}) out.push_back({-1.0f, 0.0f, {g, g, g}});
  return out;
}

// The strip as a picture of `rows` rows (each row the whole strip).
inline tonetest::Picture Strip(int rows = 1) {
  tonetest::Picture pic;
  const std::vector<StripPixel> pixels = StripPixels();
  for (int y = 0; y < rows; ++y)
    for (const StripPixel& p : pixels) pic.insert(pic.end(), p.rgb, p.rgb + 3);
  return pic;
}

inline int StripWidth() { return static_cast<int>(StripPixels().size()); }

// One pixel as a 1 x 1 picture.
inline tonetest::Picture Pixel(uint16_t r, uint16_t g, uint16_t b) { return {r, g, b}; }

}  // namespace colourtest
