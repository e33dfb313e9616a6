// Deghosting by light: the flat inside of an object that moved over a flat
// ground, which the class bitmaps exclude, is found by the exposure's light
// against the master's; a still scene is not, whatever its exposure or where
// either picture clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/settings.h"
#include "engine/merge/deghost.h"
#include "engine/merge/moved_light.h"
#include "tests/engine/merge/deghost_fixture.h"

namespace {

constexpr int W = 192, H = 128;
constexpr int ObjLeft = 40, ObjTop = 16, ObjSize = 24;

// Linear light 0..1 written through the sRGB curve as a 16-bit level.
uint16_t Srgb(double light) {
  light = std::clamp(light, 0.0, 1.0);
  const double v = light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
  return static_cast<uint16_t>(std::lround(v * 65535.0));
}

// A flat grey ground of `ground` (linear) seen with `gain`, and a flat
// object of `object` in the box when `withObject`.
std::vector<uint16_t> Picture(double ground, double gain, bool withObject, double object = 0.3) {
  std::vector<uint16_t> p(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inside = withObject && x >= ObjLeft && x < ObjLeft + ObjSize && y >= ObjTop && y < ObjTop + ObjSize;
      const uint16_t v = Srgb((inside ? object : ground) * gain);
      for (int c = 0; c < 3; ++c) p[(static_cast<size_t>(y) * W + x) * 3 + c] = v;
    }
  return p;
}

bool Untouched(const std::vector<short> &map) {
  return std::all_of(map.begin(), map.end(), [](short v) { return v == 0; });
}

class DeGhostLight : public DeGhostFixture {};

TEST_F(DeGhostLight, TheDifferenceIsTheLightScaledBackAgainstTheMasters) {
  // The same light twice as bright in the exposure: no difference. Half as
  // bright again as it should be: (0.3 - 0.2) / (0.2 + 0.01) in every channel.
  const uint16_t a[3] = {Srgb(0.2), Srgb(0.2), Srgb(0.2)};
  const uint16_t same[3] = {Srgb(0.4), Srgb(0.4), Srgb(0.4)};
  const uint16_t brighter[3] = {Srgb(0.6), Srgb(0.6), Srgb(0.6)};
  EXPECT_NEAR(MP_MovedLightDifference(a, same, 2.0f), 0.0, 1e-3);
  EXPECT_NEAR(MP_MovedLightDifference(a, brighter, 2.0f), 0.1 / 0.21, 1e-3);
  // A channel that clipped where the other's light says it must, in either
  // picture, is no difference: the sun the master clipped is no object.
  const uint16_t white[3] = {65535, 65535, 65535};
  const uint16_t sunInTheShortShot[3] = {Srgb(0.8), Srgb(0.8), Srgb(0.8)};
  EXPECT_EQ(MP_MovedLightDifference(white, sunInTheShortShot, 0.25f), 0.0);
  EXPECT_EQ(MP_MovedLightDifference(sunInTheShortShot, white, 4.0f), 0.0);
  // A master clipped where the exposure's light says it must not be differs.
  const uint16_t grey[3] = {Srgb(0.02), Srgb(0.02), Srgb(0.02)};
  EXPECT_GT(MP_MovedLightDifference(white, grey, 0.25f), kMovedLight);
}

TEST_F(DeGhostLight, TheFlatInsideOfAMovedObjectIsFoundWhereTheClassBitmapsSeeNothing) {
  const std::vector<uint16_t> master = Picture(0.05, 1.0, false);
  const std::vector<uint16_t> exposure = Picture(0.05, 2.0, true);
  const int centre = (ObjTop + ObjSize / 2) * W + ObjLeft + ObjSize / 2;

  // The class bitmaps of flat pictures exclude every pixel: nothing found.
  std::vector<unsigned char> reference(static_cast<size_t>(W) * H);
  MP_CreateGhostMaskB(master.data(), reference.data(), W, H, nullptr, nullptr);
  std::vector<short> classes(static_cast<size_t>(W) * H, 0);
  EXPECT_EQ(MP_CalcDeGhost(W, H, W, H, exposure.data(), reference.data(), classes.data(), nullptr, 0.5f, 0.5f, 0.0f, 0),
            0);
  EXPECT_TRUE(Untouched(classes));

  // By light the object's blocks are found and painted into both maps; at
  // half the picture's size the full-size map gets the same strokes at
  // twice the places.
  std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(static_cast<size_t>(W) * H * 4, 0);
  MP_UI_SetPreviewScalingFactor(0.5f);
  EXPECT_EQ(MP_CalcDeGhostLight(W, H, 2 * W, 2 * H, exposure.data(), master.data(), 2.0f, preview.data(),
                                full.data(), 0.5f, 0.5f, 0.0f, 0),
            1);
  // The object's centre lies in four 16-pixel blocks that differ wholly or
  // by half: amounts -(1^0.25 ... 0.5^0.25) x 0.5 add up past the clamp.
  EXPECT_EQ(preview[centre], -32767);
  EXPECT_EQ(full[(2 * (ObjTop + ObjSize / 2)) * 2 * W + 2 * (ObjLeft + ObjSize / 2)], -32767);
  // Nothing beyond the brush's reach (66 pixels from a block's centre).
  EXPECT_EQ(preview[static_cast<size_t>(H) * W - 1], 0);
}

TEST_F(DeGhostLight, AStillSceneIsNotMovedWhateverItsExposureOrClipping) {
  const struct {
    const char *what;
    double gain;  // the exposure's light over the master's
    double ground;
  } cases[] = {
      {"twice as bright", 2.0, 0.1},
      {"half as bright", 0.5, 0.3},
      {"the master clipped where the exposure is not", 0.25, 1.5},
      {"the exposure clipped where the master is not", 8.0, 0.3},
      {"both black", 1.0, 0.0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint16_t> master = Picture(c.ground, 1.0, true, c.ground * 3.0);
    const std::vector<uint16_t> exposure = Picture(c.ground, c.gain, true, c.ground * 3.0);
    std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(static_cast<size_t>(W) * H, 0);
    EXPECT_EQ(MP_CalcDeGhostLight(W, H, W, H, exposure.data(), master.data(), static_cast<float>(c.gain),
                                  preview.data(), full.data(), 1.0f, 0.5f, 0.0f, 0),
              0);
    EXPECT_TRUE(Untouched(preview));
    EXPECT_TRUE(Untouched(full));
  }
}

TEST_F(DeGhostLight, RefusalsPaintNothing) {
  const std::vector<uint16_t> master = Picture(0.05, 1.0, false);
  const std::vector<uint16_t> exposure = Picture(0.05, 2.0, true);
  std::vector<short> preview(static_cast<size_t>(W) * H, 0), full(static_cast<size_t>(W) * H, 0);
  const auto run = [&](const uint16_t *image, const uint16_t *reference, float ratio) {
    return MP_CalcDeGhostLight(W, H, W, H, image, reference, ratio, preview.data(), full.data(), 0.5f, 0.5f, 0.0f, 0);
  };
  EXPECT_EQ(run(nullptr, master.data(), 2.0f), 0);
  EXPECT_EQ(run(exposure.data(), nullptr, 2.0f), 0);
  for (const float ratio : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()})
    EXPECT_EQ(run(exposure.data(), master.data(), ratio), 0) << ratio;
  // A local method outside 0..3 leaves no window sizes.
  MP_UI_SetDeGhostLocalMethod(4);
  EXPECT_EQ(run(exposure.data(), master.data(), 2.0f), 0);
  MP_UI_SetDeGhostLocalMethod(0);
  // Without memory for its bitmap: -1.
  MP_MergeSimulateOutOfMemory(1);
  EXPECT_EQ(run(exposure.data(), master.data(), 2.0f), -1);
  MP_MergeSimulateOutOfMemory(0);
  EXPECT_TRUE(Untouched(preview));
  EXPECT_TRUE(Untouched(full));
}

}  // namespace
