// Deghosting of frames written through a camera's picture style: the
// exposures of a still scene differ by a rising mapping of their levels per
// channel, which the light comparison reads from the two pictures, so no
// curve is taken for movement while an object that moved is still found;
// and the noise a noise-free picture measures is none.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/settings.h"
#include "engine/merge/deghost.h"
#include "engine/merge/linear_radiance.h"
#include "engine/merge/moved_light.h"
#include "tests/engine/merge/deghost_fixture.h"

namespace {

constexpr int W = 240, H = 160;
constexpr float kStrength = 49.0f / 99.0f;

double Srgb(double light) {
  light = std::clamp(light, 0.0, 1.0);
  return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
}

// A scene with light at every level: a sky brightening to the right, a
// shaded wall with a texture, water with ripples, and a dark doorway.
double Light(int x, int y) {
  if (x >= 30 && x < 54 && y >= 70 && y < 120) return 0.004 + 0.0002 * (y - 70);  // the doorway
  if (y < 60) return 0.15 + 0.5 * x / W + 0.02 * std::sin(y * 0.4);
  if (x < 100) return 0.03 + 0.015 * (1.0 + std::sin(x * 0.7) * std::cos(y * 0.5)) + 0.0003 * y;
  return 0.06 + 0.04 * x / W + 0.02 * std::sin(x * 0.3 + y * 0.9);
}

struct Style {
  const char *what;
  double power[3];  // each channel v -> 1 - (1 - v)^p after the sRGB curve; 1 is none
};

// A frame at `gain` written through the style, in 8-bit levels with a
// level of noise of its own.
std::vector<uint16_t> Frame(double gain, const Style &s, uint32_t seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0.0, 0.7);
  std::vector<uint16_t> p(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) {
        const double v = 1.0 - std::pow(1.0 - Srgb(Light(x, y) * gain * (c == 0 ? 1.1 : 1.0)), s.power[c]);
        const double level = std::clamp(std::round(v * 255.0 + noise(random)), 0.0, 255.0);
        p[(static_cast<size_t>(y) * W + x) * 3 + c] = static_cast<uint16_t>(level * 257.0);
      }
  return p;
}

// A flat object of twice the wall's light on the wall of a frame.
void PutObject(std::vector<uint16_t> &frame, double gain, const Style &s) {
  for (int y = 76; y < 100; ++y)
    for (int x = 64; x < 88; ++x)
      for (int c = 0; c < 3; ++c) {
        const double v = 1.0 - std::pow(1.0 - Srgb(0.12 * gain), s.power[c]);
        frame[(static_cast<size_t>(y) * W + x) * 3 + c] = static_cast<uint16_t>(std::round(v * 255.0) * 257.0);
      }
}

bool Untouched(const std::vector<short> &map) {
  return std::all_of(map.begin(), map.end(), [](short v) { return v == 0; });
}

class DeGhostPictureStyle : public DeGhostFixture {};

TEST_F(DeGhostPictureStyle, NoStyleIsTakenForMovementAndAMovedObjectIsStillFound) {
  const Style styles[] = {
      {"frames as they are", {1.0, 1.0, 1.0}},
      {"a vivid style: mid-tones lifted, highlights compressed", {1.8, 1.8, 1.8}},
      {"a curve per channel", {1.9, 1.3, 1.0}},
      {"a punchy style: shadows deepened", {0.6, 0.6, 0.6}},
  };
  for (const Style &s : styles)
    for (const double gain : {4.0, 0.25}) {
      SCOPED_TRACE(testing::Message() << s.what << ", gain " << gain);
      const std::vector<uint16_t> master = Frame(1.0, s, 1);
      std::vector<uint16_t> exposure = Frame(gain, s, 2);
      std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(preview.size(), 0);
      EXPECT_EQ(MP_CalcDeGhostLight(W, H, W, H, exposure.data(), master.data(), static_cast<float>(gain),
                                    preview.data(), full.data(), kStrength, 0.5f, 0.0f, 0, MP_RADIANCE_SRGB, 2.2f),
                0);
      EXPECT_TRUE(Untouched(preview) && Untouched(full));
      // The object is found among the style's bends, its centre painted out
      // and the far corner left alone.
      PutObject(exposure, gain, s);
      EXPECT_EQ(MP_CalcDeGhostLight(W, H, W, H, exposure.data(), master.data(), static_cast<float>(gain),
                                    preview.data(), full.data(), kStrength, 0.5f, 0.0f, 0, MP_RADIANCE_SRGB, 2.2f),
                1);
      EXPECT_EQ(preview[88 * W + 76], -32767);
      EXPECT_EQ(preview[(H - 1) * W + W - 1], 0);
    }
}

// The fault the map mends: the sRGB curve scaled by the exposures' ratio
// takes the vivid style's sky for an object that moved; the map read from
// the two pictures does not.
TEST_F(DeGhostPictureStyle, TheMapFromThePicturesUndoesTheStyleWhereTheScaledCurveDoesNot) {
  const Style vivid{"vivid", {1.8, 1.8, 1.8}};
  const std::vector<uint16_t> master = Frame(1.0, vivid, 1), exposure = Frame(0.25, vivid, 2);
  SMovedLightMap scaled, matched;
  ASSERT_TRUE(MP_MovedLightScaled(0.25f, nullptr, scaled));
  ASSERT_TRUE(MP_MovedLightMatched(master.data(), exposure.data(), W, H, 1, 0.25f, nullptr, matched));
  long scaledMoved = 0, matchedMoved = 0, judged = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < W; ++x) {
      const size_t i = (static_cast<size_t>(y) * W + x) * 3;
      ++judged;
      scaledMoved += MP_MovedLightDifference(master.data() + i, exposure.data() + i, scaled) >= kMovedLight;
      matchedMoved += MP_MovedLightDifference(master.data() + i, exposure.data() + i, matched) >= kMovedLight;
    }
  EXPECT_GT(scaledMoved, judged / 4) << "the sky read through the scaled sRGB curve";
  EXPECT_EQ(matchedMoved, 0);
}

// Frames written with the sRGB curve itself: the map read from them is the
// scaled curve within a few per cent wherever both are well exposed, a
// picture of two flat levels corrects no more than a factor of 4, and the
// refusals leave the map empty.
TEST_F(DeGhostPictureStyle, TheMapOfSrgbFramesIsTheScaledCurveAndBadInputIsRefused) {
  const Style plain{"plain", {1.0, 1.0, 1.0}};
  const std::vector<uint16_t> master = Frame(1.0, plain, 1), exposure = Frame(2.0, plain, 2);
  SMovedLightMap scaled, matched;
  ASSERT_TRUE(MP_MovedLightScaled(2.0f, nullptr, scaled));
  ASSERT_TRUE(MP_MovedLightMatched(master.data(), exposure.data(), W, H, 1, 2.0f, nullptr, matched));
  ASSERT_EQ(matched.exposure.size(), 3u * 65536u);
  for (int c = 0; c < 3; ++c)
    for (int v = 40 * 257; v <= 240 * 257; v += 257)
      EXPECT_NEAR(matched.channel(c)[v] / scaled.channel(c)[v], 1.0, 0.06) << "channel " << c << ", level " << v / 257;

  // Two flat levels: a ground and an object nothing else in the picture
  // shares. The object says nothing of the curve: its level stays within a
  // factor of 4 of the scaled light.
  std::vector<uint16_t> flatMaster(static_cast<size_t>(W) * H * 3), flat(flatMaster.size());
  for (size_t i = 0; i < flat.size(); ++i) {
    const bool object = (i / 3) % W < 24 && (i / 3) / W < 24;
    flatMaster[i] = static_cast<uint16_t>(std::lround(Srgb(0.05) * 65535.0));
    flat[i] = static_cast<uint16_t>(std::lround(Srgb(object ? 0.6 : 0.1) * 65535.0));
  }
  ASSERT_TRUE(MP_MovedLightMatched(flatMaster.data(), flat.data(), W, H, 1, 2.0f, nullptr, matched));
  const uint16_t objectLevel = flat[0];
  EXPECT_GE(matched.channel(1)[objectLevel], scaled.channel(1)[objectLevel] / 4.0f * 0.999f);
  EXPECT_GT(MP_MovedLightDifference(flatMaster.data(), flat.data(), matched), kMovedLight);

  EXPECT_FALSE(MP_MovedLightMatched(nullptr, exposure.data(), W, H, 1, 2.0f, nullptr, matched));
  EXPECT_TRUE(matched.exposure.empty());
  EXPECT_FALSE(MP_MovedLightMatched(master.data(), exposure.data(), 0, H, 1, 2.0f, nullptr, matched));
  for (const float ratio : {0.0f, -1.0f, std::nanf("")})
    EXPECT_FALSE(MP_MovedLightMatched(master.data(), exposure.data(), W, H, 1, ratio, nullptr, matched)) << ratio;
  EXPECT_EQ(MP_MovedLightDifference(master.data(), exposure.data(), matched), 0.0) << "an empty map tells nothing";
}

// A bright patch the longer exposure clips, beside a gradient whose levels
// end below the clip: the clip rules read where the exposure leaves its
// well-exposed levels, which the map measures at that rank, so the clipped
// patch whose light the master holds is no movement, whatever the style.
TEST_F(DeGhostPictureStyle, AClippedPatchBesideAGradientIsNoMovement) {
  const Style styles[] = {
      {"vivid", {1.8, 1.8, 1.8}}, {"punchy", {0.6, 0.6, 0.6}}, {"a curve per channel", {1.9, 1.3, 0.7}}};
  for (const Style &s : styles)
    for (const double gain : {2.5, 4.0, 6.0}) {
      SCOPED_TRACE(testing::Message() << s.what << ", gain " << gain);
      const auto frame = [&](double g) {
        std::vector<uint16_t> p(static_cast<size_t>(W) * H * 3);
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            const double light = x < W / 3 ? 0.2 : 0.01 + 0.11 * (x - W / 3) / (W - W / 3.0) + 0.002 * (y % 7);
            for (int c = 0; c < 3; ++c) {
              const double v = 1.0 - std::pow(1.0 - Srgb(light * g), s.power[c]);
              p[(static_cast<size_t>(y) * W + x) * 3 + c] = static_cast<uint16_t>(std::round(v * 255.0) * 257.0);
            }
          }
        return p;
      };
      const std::vector<uint16_t> master = frame(1.0), exposure = frame(gain);
      std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(preview.size(), 0);
      EXPECT_EQ(MP_CalcDeGhostLight(W, H, W, H, exposure.data(), master.data(), static_cast<float>(gain),
                                    preview.data(), full.data(), kStrength, 0.5f, 0.0f, 0, MP_RADIANCE_SRGB, 2.2f),
                0);
      EXPECT_TRUE(Untouched(preview) && Untouched(full));
    }
}

// Most of the longer exposure clipped (bright snow), and what stays below
// the clip is a dark ground, a wall and rows the preview's scaling mixed
// from the snow and the ground: each such row averages the encoded levels
// of the snow, which the longer exposure clips, and of the ground, so it
// lies above the wall in the master and below it in the exposure. Those
// rows must not take the wall's ranks: the wall reads as the master's own
// light and nothing is taken for movement.
TEST_F(DeGhostPictureStyle, RowsMixedFromClippedSnowDoNotTakeTheWallsRanks) {
  constexpr int SW = 200, SH = 200;
  constexpr double kGain = 8.0, kSnow = 0.5, kWall = 0.06, kGround = 0.007;
  const auto level = [](double v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); };
  const auto frame = [&](double gain) {
    std::vector<uint16_t> p(static_cast<size_t>(SW) * SH * 3);
    for (int y = 0; y < SH; ++y)
      for (int x = 0; x < SW; ++x) {
        double v;
        if (y < 100 || (y < 150 && y % 2 == 0))
          v = Srgb(kSnow * gain);
        else if (y < 150)
          v = 0.5 * (Srgb(kSnow * gain) + Srgb(kGround * gain));  // a mixed row
        else
          v = Srgb((x < 40 ? kWall : kGround) * gain);
        for (int c = 0; c < 3; ++c) p[(static_cast<size_t>(y) * SW + x) * 3 + c] = level(v);
      }
    return p;
  };
  const std::vector<uint16_t> master = frame(1.0), exposure = frame(kGain);
  // The wall in the exposure, read as the master's light, is the wall's
  // light in the master (the mixed rows would make it 2.3 times as bright).
  SMovedLightMap matched;
  ASSERT_TRUE(MP_MovedLightMatched(master.data(), exposure.data(), SW, SH, 1, static_cast<float>(kGain), nullptr,
                                   matched));
  const uint16_t wall = level(Srgb(kWall * kGain));
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(matched.channel(c)[wall] / kWall, 1.0, 0.05) << "channel " << c;
  std::vector<short> preview(static_cast<size_t>(SW) * SH, 0), full(preview.size(), 0);
  EXPECT_EQ(MP_CalcDeGhostLight(SW, SH, SW, SH, exposure.data(), master.data(), static_cast<float>(kGain),
                                preview.data(), full.data(), kStrength, 0.5f, 0.0f, 0, MP_RADIANCE_SRGB, 2.2f),
            0);
  EXPECT_TRUE(Untouched(preview) && Untouched(full));
}

// A darker exposure that holds most of the picture below its well-exposed
// levels: a black ground, a shadow's texture in rows whose darker rows lie
// a few levels above black (below the well-exposed range, but with their
// light) and a wall darkening to the left, the texture a row off as an
// alignment leaves it. The texture's brighter rows beside the darker ones
// mix no lost light: counted as they are, they keep the wall's ranks where
// they belong, and the wall reads as the master's light.
TEST_F(DeGhostPictureStyle, AShadowsTextureJustAboveBlackKeepsItsRanks) {
  constexpr int SW = 200, SH = 200;
  constexpr double kGain = 0.25, kGround = 0.0005, kDark = 0.008, kBright = 0.04;
  const auto level = [](double v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0)); };
  const auto wall = [](int x) { return 0.01 + 0.07 * x / (SW - 1.0); };
  const auto frame = [&](double gain, int shift) {
    std::vector<uint16_t> p(static_cast<size_t>(SW) * SH * 3);
    for (int y = 0; y < SH; ++y)
      for (int x = 0; x < SW; ++x) {
        double light = kGround;
        if (y >= 150)
          light = wall(x);
        else if (y >= 100)
          light = (y + shift) % 2 ? kBright : kDark;
        for (int c = 0; c < 3; ++c) p[(static_cast<size_t>(y) * SW + x) * 3 + c] = level(Srgb(light * gain));
      }
    return p;
  };
  const std::vector<uint16_t> master = frame(1.0, 0), exposure = frame(kGain, 1);
  SMovedLightMap matched;
  ASSERT_TRUE(MP_MovedLightMatched(master.data(), exposure.data(), SW, SH, 1, static_cast<float>(kGain), nullptr,
                                   matched));
  for (const int x : {60, 120, 180}) {
    const uint16_t v = level(Srgb(wall(x) * kGain));
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(matched.channel(c)[v] / wall(x), 1.0, 0.05) << "x " << x << ", channel " << c;
  }
  std::vector<short> preview(static_cast<size_t>(SW) * SH, 0), full(preview.size(), 0);
  EXPECT_EQ(MP_CalcDeGhostLight(SW, SH, SW, SH, exposure.data(), master.data(), static_cast<float>(kGain),
                                preview.data(), full.data(), kStrength, 0.5f, 0.0f, 0, MP_RADIANCE_SRGB, 2.2f),
            0);
  EXPECT_TRUE(Untouched(preview) && Untouched(full));
}

// A noise-free picture measures no noise: a clean ramp of one level per
// column is classed by its quantiles alone, every column beyond them keeping
// its class. With a level of noise the columns next to the quantiles are
// left out.
TEST_F(DeGhostPictureStyle, ACleanPictureIsClassedByTheQuantilesAlone) {
  constexpr int RW = 2000, RH = 40;
  MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
  for (const double noise : {0.0, 1.5}) {
    SCOPED_TRACE(testing::Message() << "noise " << noise);
    std::mt19937 random(5);
    std::normal_distribution<double> grain(0.0, noise > 0.0 ? noise : 1.0);
    std::vector<uint16_t> ramp(static_cast<size_t>(RW) * RH * 3);
    for (int y = 0; y < RH; ++y)
      for (int x = 0; x < RW; ++x) {
        // Luminance index (the sum >> 16) 4000 + x.
        const double v = 4.0 * (4000 + x) + 2.0 + (noise > 0.0 ? 4.0 * grain(random) : 0.0);
        for (int c = 0; c < 3; ++c)
          ramp[(static_cast<size_t>(y) * RW + x) * 3 + c] = static_cast<uint16_t>(std::clamp(v, 0.0, 65535.0));
      }
    std::vector<unsigned char> classes(static_cast<size_t>(RW) * RH);
    float low = 0.0f, high = 0.0f;
    MP_CreateGhostMaskA(ramp.data(), classes.data(), RW, RH, &low, &high);
    const int lo = static_cast<int>(low * 16383.0f), hi = static_cast<int>(high * 16383.0f);
    // Columns two index levels beyond the quantiles.
    const int below = lo - 2 - 4000, above = hi + 2 - 4000;
    ASSERT_GT(below, 0);
    ASSERT_LT(above, RW);
    int excludedBeyond = 0;
    for (int y = 0; y < RH; ++y) {
      excludedBeyond += classes[static_cast<size_t>(y) * RW + below] == 2;
      excludedBeyond += classes[static_cast<size_t>(y) * RW + above] == 2;
    }
    if (noise == 0.0) {
      EXPECT_EQ(excludedBeyond, 0);
      for (int y = 0; y < RH; ++y)
        for (int x = 0; x < RW; ++x) {
          const int index = 4000 + x;
          const unsigned char expected = index > hi ? 1 : (index < lo ? 0 : 2);
          ASSERT_EQ(classes[static_cast<size_t>(y) * RW + x], expected) << x << ", " << y;
        }
    } else {
      EXPECT_GT(excludedBeyond, RH / 2) << "a noisy picture's values next to the quantiles are its grain's";
    }
  }
}

}  // namespace
