// Exposure optimisation of one exposure by the latitude exponent, and the
// filtering of threshold bitmaps before a comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/align/latitude.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/measure/luminance_stats.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class Latitude : public EngineFixture {
 protected:
  // The base fixture is set up first, so the weights set here are the ones that stand. They add up
  // to 1 and are exact in binary.
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
  }
};

// Red rises to the right, green downwards, and blue wraps around once x + y reaches 68. Both sides
// must be at least 2, as the steps divide by w - 1 and h - 1. The first pixel is black in all
// channels.
std::vector<uint16_t> Ramp(int w, int h) {
  std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t o = (static_cast<size_t>(y) * w + x) * 3;
      rgb[o] = static_cast<uint16_t>(x * 65535 / (w - 1));
      rgb[o + 1] = static_cast<uint16_t>(y * 65535 / (h - 1));
      rgb[o + 2] = static_cast<uint16_t>(((x + y) * 977) % 65536);
    }
  return rgb;
}

TEST_F(Latitude, ReachesTheTargetOnPreviewAndFullImage) {
  const int w = 96, h = 64, w2 = 48, h2 = 32;
  const std::vector<uint16_t> full = Ramp(w, h), preview = Ramp(w2, h2);
  const float current = MP_CalcMeanLuminance(w2, h2, preview.data());
  for (float target : {0.1f, 0.3f, 0.5f, 0.8f}) {
    // Fresh copies for every target, since each buffer is passed as both source and destination.
    std::vector<uint16_t> f = full, p = preview;
    ASSERT_EQ(MP_FindLatitudeExponent(w, h, w2, h2, current, target, f.data(), f.data(), p.data(), p.data()),
              MP_SUCCESS);
    EXPECT_NEAR(MP_CalcMeanLuminance(w2, h2, p.data()), target, 0.005f) << target;
    EXPECT_NEAR(MP_CalcMeanLuminance(w, h, f.data()), target, 0.01f) << target;
    // One power curve: the order of values is kept, black and white stay.
    const float e = MP_CalcLatitudeExponent(w2, h2, preview.data(), target);
    // 97 leaves remainder 1 when divided by 3, so the samples take turns through the channels.
    for (size_t i = 0; i < f.size(); i += 97)
      EXPECT_NEAR(f[i], std::pow(full[i] / 65535.0, static_cast<double>(e)) * 65535.0, 1.0);
    EXPECT_EQ(p[0], 0);
  }
  // Brighter targets need smaller exponents.
  EXPECT_GT(MP_CalcLatitudeExponent(w2, h2, preview.data(), 0.2f), MP_CalcLatitudeExponent(w2, h2, preview.data(), 0.6f));
}

TEST_F(Latitude, NothingChangesWithoutReasonOrInput) {
  const int w = 32, h = 24;
  std::vector<uint16_t> p = Ramp(w, h);
  const std::vector<uint16_t> original = p;
  // The 7 marks values that were never written.
  std::vector<uint16_t> out(p.size(), 7);
  // Already at the target: nothing, not even a copy.
  EXPECT_EQ(MP_FindLatitudeExponent(w, h, w, h, 0.4f, 0.4005f, p.data(), out.data(), p.data(), out.data()),
            MP_SUCCESS);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
  EXPECT_EQ(MP_FindLatitudeExponent(w, h, w, h, 0.4f, 0.6f, p.data(), p.data(), nullptr, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_FindLatitudeExponent(w, h, 0, h, 0.4f, 0.6f, p.data(), p.data(), p.data(), p.data()), MP_NORESOLUTION);
  // p was source and destination in both refused calls, so the checks must come before the first
  // write.
  EXPECT_EQ(p, original);
  // Without a full-size pair only the preview moves.
  EXPECT_EQ(MP_FindLatitudeExponent(w, h, w, h, 0.4f, 0.6f, nullptr, nullptr, p.data(), p.data()), MP_SUCCESS);
  EXPECT_NE(p, original);
  // Targets beyond reach end at the exponent limits.
  EXPECT_FLOAT_EQ(MP_CalcLatitudeExponent(w, h, original.data(), 1.0f), 1.0f / 16.0f);
  EXPECT_FLOAT_EQ(MP_CalcLatitudeExponent(w, h, original.data(), 0.0f), 16.0f);
  // An empty picture yields the neutral exponent 1, which maps every value to itself.
  EXPECT_FLOAT_EQ(MP_CalcLatitudeExponent(0, h, original.data(), 0.5f), 1.0f);
}

TEST_F(Latitude, ReduceBitmapIsTheBoxMeanOfItsFactor) {
  const int w = 40, h = 30;
  std::vector<unsigned char> bitmap(w * h), work(w * h);
  // The term with i / w shifts the pattern from row to row. Without it all rows would be equal, as
  // 40 * 7 is a multiple of 4, and vertical smoothing would go untested.
  for (int i = 0; i < w * h; ++i) bitmap[i] = static_cast<unsigned char>((i * 7 + i / w * 3) % 4);
  std::vector<unsigned char> expected = bitmap, scratch(w * h);
  MP_BoxBlurBitmap(-1, 2, w, h, expected.data(), scratch.data());
  std::vector<unsigned char> reduced = bitmap;
  MP_ReduceBitmap(-1, 2, w, h, reduced.data(), work.data());
  EXPECT_EQ(reduced, expected);
  // Makes sure the filter had something to change, or the comparison above would prove little.
  EXPECT_NE(reduced, bitmap);
  std::vector<unsigned char> same = bitmap;
  // Factor 0, no scratch buffer and no bitmap must each do nothing; the first two act on one
  // buffer, so a single comparison at the end covers both.
  MP_ReduceBitmap(-1, 0, w, h, same.data(), work.data());
  MP_ReduceBitmap(-1, 2, w, h, same.data(), nullptr);
  MP_ReduceBitmap(-1, 2, w, h, nullptr, work.data());
  EXPECT_EQ(same, bitmap);
}

}  // namespace
