// Deghosting of a still scene: neither the class bitmaps nor the light take
// a camera's noise, an edge a pixel off between the exposures or a channel
// clipped next to an unclipped one for movement, while an object that moved
// is still found among them.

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

constexpr int W = 192, H = 128;
constexpr int Horizon = 48;
// The loading options' deghosting strength as they come (50 of 1..100).
constexpr float kStrength = 49.0f / 99.0f;

// Linear light written through the sRGB curve as a fraction 0..1 (clipped).
double Encode(double light) {
  light = std::clamp(light, 0.0, 1.0);
  return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
}

// The scene's light at a pixel: a bright sky over dark water, a darker
// boathouse with a door on the left, a mast, and a deck of planks below.
double Light(int x, int y) {
  if (x >= 100 && x < 103 && y >= 16 && y < 80) return 0.08;  // the mast
  if (x >= 12 && x < 52 && y >= 30 && y < 100) return x >= 24 && x < 40 && y >= 50 ? 0.01 : 0.05;
  if (y < Horizon) return 0.6;
  if (y < 96) return 0.12;
  return (y - 96) % 10 < 8 ? 0.2 : 0.05;  // planks and their gaps
}

struct Still {
  const char *what;
  double noise;  // the camera's noise in 8-bit levels, independent in each frame
  int shift;     // the exposure a pixel off to the right
};

// A frame of the scene at `gain` as a camera writes it: 8-bit levels with
// the frame's own noise; the horizon's row and the sides of the boathouse
// are a mixture of their neighbours' levels, as the preview's scaling mixes
// them (in the longer exposure the sky's side of that mixture is clipped).
std::vector<uint16_t> Frame(double gain, const Still &s, uint32_t seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0.0, s.noise);
  std::vector<uint16_t> p(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int sx = std::max(0, x - s.shift);
      double v = Encode(Light(sx, y) * gain);
      if (y == Horizon) v = 0.5 * (Encode(Light(sx, y - 1) * gain) + Encode(Light(sx, y + 1) * gain));
      if (x - s.shift == 12 || x - s.shift == 52)
        v = 0.5 * (Encode(Light(std::max(0, sx - 1), y) * gain) + Encode(Light(sx + 1, y) * gain));
      for (int c = 0; c < 3; ++c) {
        const double level = std::clamp(std::round(v * 255.0 + (s.noise > 0.0 ? noise(random) : 0.0)), 0.0, 255.0);
        p[(static_cast<size_t>(y) * W + x) * 3 + c] = static_cast<uint16_t>(level * 257.0);
      }
    }
  return p;
}

// A flat object of twice the water's light in the water of a frame.
void PutObject(std::vector<uint16_t> &frame, double gain) {
  for (int y = 60; y < 84; ++y)
    for (int x = 120; x < 144; ++x)
      for (int c = 0; c < 3; ++c)
        frame[(static_cast<size_t>(y) * W + x) * 3 + c] = static_cast<uint16_t>(std::round(Encode(0.36 * gain) * 255.0) * 257.0);
}

bool Untouched(const std::vector<short> &map) {
  return std::all_of(map.begin(), map.end(), [](short v) { return v == 0; });
}

class DeGhostStill : public DeGhostFixture {};

TEST_F(DeGhostStill, NoiseAnEdgeAPixelOffAndClippingNextToLightAreNoMovement) {
  const Still cases[] = {
      {"clean frames", 0.0, 0},
      {"a camera's noise", 1.0, 0},
      {"an edge a pixel off", 0.0, 1},
      {"noise and an edge a pixel off", 1.0, 1},
  };
  const struct {
    const char *what;
    int local, method;
  } detections[] = {{"local, luminance", 1, 0}, {"local, brightest channel", 1, 2}, {"global", 0, 0}};
  for (const Still &s : cases)
    for (const double gain : {4.0, 0.25}) {
      SCOPED_TRACE(testing::Message() << s.what << ", gain " << gain);
      const std::vector<uint16_t> master = Frame(1.0, Still{s.what, s.noise, 0}, 1);
      std::vector<uint16_t> exposure = Frame(gain, s, 2);
      for (const auto &d : detections) {
        SCOPED_TRACE(d.what);
        MP_UI_SetDeGhostLocal(d.local);
        MP_UI_SetDeGhostLocalMethod(d.method);
        std::vector<unsigned char> reference(static_cast<size_t>(W) * H);
        if (d.local)
          MP_CreateGhostMaskB(master.data(), reference.data(), W, H, nullptr, nullptr);
        else
          MP_CreateGhostMaskA(master.data(), reference.data(), W, H, nullptr, nullptr);
        std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(preview.size(), 0);
        EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, exposure.data(), reference.data(), preview.data(), full.data(),
                                 kStrength, 0.5f, 0.0f, 0),
                  0);
        EXPECT_EQ(MP_CalcDeGhostLight(W, H, W, H, exposure.data(), master.data(), static_cast<float>(gain),
                                      preview.data(), full.data(), kStrength, 0.5f, 0.0f, 0, MP_RADIANCE_SRGB, 2.2f),
                  0);
        EXPECT_TRUE(Untouched(preview) && Untouched(full));
      }
      // An object that moved into the water is found among all that.
      PutObject(exposure, gain);
      std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(preview.size(), 0);
      EXPECT_EQ(MP_CalcDeGhostLight(W, H, W, H, exposure.data(), master.data(), static_cast<float>(gain),
                                    preview.data(), full.data(), kStrength, 0.5f, 0.0f, 0, MP_RADIANCE_SRGB, 2.2f),
                1);
      EXPECT_EQ(preview[72 * W + 132], -32767);
      EXPECT_EQ(preview[(H - 1) * W + 0], 0) << "far from the object nothing is painted";
    }
}

// The light is read with the curve the radiance merge chose for the series:
// frames written with the display gamma compare as the same light under it,
// and the sRGB reading of the same frames departs by a tenth in the shadows.
TEST_F(DeGhostStill, TheLightIsReadWithTheMergesCurve) {
  const float *gamma = MP_MovedLightTable(MP_RADIANCE_GAMMA, 2.2f);
  const float *srgb = MP_MovedLightTable(MP_RADIANCE_SRGB, 2.2f);
  EXPECT_EQ(MP_MovedLightTable(MP_RADIANCE_GAMMA, 2.2f), gamma) << "one table per curve";
  EXPECT_NEAR(gamma[32768], std::pow(32768 / 65535.0, 2.2), 1e-6);
  EXPECT_NEAR(srgb[32768], MP_RadianceDecode(32768 / 65535.0, MP_RADIANCE_SRGB, 2.2f), 1e-6);
  // A dark grey at 0.02 and the same light four times as bright, written
  // with gamma 2.2.
  const auto write = [](double light) {
    const auto v = static_cast<uint16_t>(std::lround(std::pow(light, 1.0 / 2.2) * 65535.0));
    return std::vector<uint16_t>{v, v, v};
  };
  const std::vector<uint16_t> master = write(0.02), exposure = write(0.08);
  EXPECT_LT(MP_MovedLightDifference(master.data(), exposure.data(), 4.0f, gamma), 0.01);
  EXPECT_GT(MP_MovedLightDifference(master.data(), exposure.data(), 4.0f, srgb), 0.1);
}

// A deck of planks under a sky that holds every level of it and more. In a
// still pair the row above each gap rings as a camera's JPEG makes it
// ring, a little darker than the plank in the master and a little brighter
// in the exposure: that row changes its class while its light stays within
// a tenth of what the mapping gives, and read with the light no class of it
// is movement. A board with a pattern of its own that moved onto a deck
// with a grain along its planks is movement still.
std::vector<uint16_t> Deck(double gain, double ring, bool grain, bool board, uint32_t seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0.0, 1.0);
  std::vector<uint16_t> p(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int row = y % 10;
      const double plank = (0.14 + 0.03 * (y / 10 % 4)) * (grain ? (x / 2 % 2 ? 1.15 : 0.85) : 1.0);
      double light = row == 9 ? 0.05 : (row == 8 ? plank * ring : plank);
      if (y < Horizon) light = 0.02 + 0.5 * x / (W - 1);
      if (board && x >= 70 && x < 90 && y >= 70 && y < 90) light = (x / 2 + y / 2) % 2 ? 0.26 : 0.38;
      const double v = Encode(light * gain) * 255.0 + noise(random);
      for (int c = 0; c < 3; ++c)
        p[(static_cast<size_t>(y) * W + x) * 3 + c] =
            static_cast<uint16_t>(std::clamp(std::round(v), 0.0, 255.0) * 257.0);
    }
  return p;
}

TEST_F(DeGhostStill, AClassThatChangesWhileTheLightStaysIsNoMovement) {
  MP_UI_SetDeGhostLocalMethod(2);
  for (const bool board : {false, true}) {
    SCOPED_TRACE(board ? "a board moved onto the grained deck" : "the ringing deck");
    const std::vector<uint16_t> master = Deck(1.0, 0.92, board, false, 1);
    const std::vector<uint16_t> exposure = Deck(2.0, 1.08, board, board, 2);
    std::vector<unsigned char> reference(static_cast<size_t>(W) * H);
    MP_CreateGhostMaskB(master.data(), reference.data(), W, H, nullptr, nullptr);
    SMovedLightMap light;
    ASSERT_TRUE(MP_DeGhostLightMap(W, H, exposure.data(), master.data(), 2.0f, MP_RADIANCE_SRGB, 2.2f, light));
    std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(preview.size(), 0);
    // The classes alone take the ringing row for a moved one.
    if (!board) {
      EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, exposure.data(), reference.data(), preview.data(), full.data(), kStrength,
                               0.5f, 0.0f, 0),
                1);
    }
    std::fill(preview.begin(), preview.end(), 0);
    std::fill(full.begin(), full.end(), 0);
    EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, exposure.data(), reference.data(), preview.data(), full.data(), kStrength,
                             0.5f, 0.0f, 0, master.data(), &light),
              board ? 1 : 0);
    EXPECT_EQ(Untouched(preview) && Untouched(full), !board);
    if (board) {
      EXPECT_LT(preview[80 * W + 80], 0) << "the board is painted out";
      EXPECT_EQ(preview[(H - 1) * W + 180], 0) << "far from it nothing is";
    }
  }
}

// A thin mast before an orange sky whose blue the master holds just above
// its black: the camera's colour subsampling gives the mast the sky's
// colour, black in blue in the master and grey in the exposure. Blue at the
// edge of the black area says nothing, inside it or beside it; a dark board
// black in blue through its width, which moved, is still movement inside.
TEST_F(DeGhostStill, AChannelAtTheEdgeOfABlackAreaIsLeftOutOnEitherSide) {
  constexpr int w = 24, h = 16;
  const auto level = [](double light) { return static_cast<uint16_t>(std::lround(Encode(light) * 65535.0)); };
  std::vector<uint16_t> master(static_cast<size_t>(w) * h * 3), exposure(master.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      const bool mast = x == 6, board = x >= 14 && x < 20 && y >= 5 && y < 11;
      const double sky[3] = {0.5, 0.25, 0.01};
      for (int c = 0; c < 3; ++c) {
        const double light = mast ? (c == 2 ? 0.0 : sky[c] * 0.3) : sky[c];
        master[i + c] = level(light);
        exposure[i + c] = level(mast && c == 2 ? 0.1 : 2.0 * light);
      }
      if (board)
        for (int c = 0; c < 3; ++c) {
          master[i + c] = level(c == 2 ? 0.0 : 0.02);
          exposure[i + c] = level(2.0 * sky[c]);
        }
    }
  SMovedLightMap map;
  ASSERT_TRUE(MP_MovedLightScaled(2.0f, nullptr, map));
  // Blue alone departs at the mast, far enough to count as movement.
  EXPECT_GE(MP_MovedLightDifference(master.data() + (8 * w + 6) * 3, exposure.data() + (8 * w + 6) * 3, map),
            kMovedLight);
  for (int y = 1; y + 1 < h; ++y) {
    EXPECT_FALSE(MP_MovedLightAt(master.data(), exposure.data(), w, h, 6, y, map)) << "the mast at y " << y;
    EXPECT_FALSE(MP_MovedLightBeyondMaster(master.data(), exposure.data(), w, h, 6, y, map)) << "the mast at y " << y;
  }
  EXPECT_TRUE(MP_MovedLightAt(master.data(), exposure.data(), w, h, 16, 8, map));
  EXPECT_TRUE(MP_MovedLightBeyondMaster(master.data(), exposure.data(), w, h, 16, 8, map));
}

}  // namespace
