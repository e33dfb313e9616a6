// Input planes of the per-pixel networks: blur radii, hand-computed texture,
// gradient and noise samples, the neutral texture of an empty slot, the
// clamped noise, and failed allocations leaving no plane.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/filters/neural/feature_layers.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Samples = std::vector<uint16_t>;

class FeatureLayersTest : public EngineFixture {
 protected:
  void TearDown() override {
    MP_NN_ReleaseFeatureLayers();
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
};

constexpr unsigned kAllBits = 0x1FFu | 0xF000u | 0xF00000u;

// The engine generator, written out: state = state x 214013 + 2531011,
// result (state >> 16) & 0x7FFF.
struct Lcg {
  uint32_t state;
  int next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

TEST_F(FeatureLayersTest, BlurRadiiFollowTheLongerSide) {
  // 100 x 80: 500 / 1000 = 0, 2000 / 1000 = 2, 8, 32; gradients 0, 1, 5
  // against their minimums 2, 3, 4.
  const int bits[] = {0, 1, 2, 3, 21, 22, 23};
  const int radii[] = {2, 2, 8, 32, 2, 3, 5};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(bits[k]);
    EXPECT_EQ(MP_NN_FeatureBlurRadius(bits[k], 100), radii[k]);
  }
  EXPECT_EQ(MP_NN_FeatureBlurRadius(3, 6000), 1920);
  EXPECT_EQ(MP_NN_FeatureBlurRadius(4, 6000), 0);
}

TEST_F(FeatureLayersTest, EverySelectedPlaneExistsUntilReleased) {
  const Samples src = TestPictures::Noise(100, 80, 3);
  // A small scratch buffer first: the detail kernels of bits 4..7 grow it
  // while the planes are made, which must not touch the planes.
  ASSERT_NE(MP_UI_GetScratchBuffer(16), nullptr);
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), 100, 80, kAllBits), 1);
  for (int bit : {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 23}) {
    SCOPED_TRACE(bit);
    EXPECT_NE(MP_NN_FeaturePlane(bit), nullptr);
  }
  for (int bit = 12; bit <= 15; ++bit) {
    EXPECT_NE(MP_NN_TexturePlane(bit, 0), nullptr);
    EXPECT_NE(MP_NN_TexturePlane(bit, 1), nullptr);
  }
  // The blur plane of bit 1 is a blur of radius 2: a noisy picture becomes
  // smoother but keeps its mean.
  const uint16_t* blur = MP_NN_FeaturePlane(1);
  double diffSource = 0, diffBlur = 0;
  for (int i = 3; i < 100 * 80 * 3; ++i) {
    diffSource += std::abs(src[i] - src[i - 3]);
    diffBlur += std::abs(blur[i] - blur[i - 3]);
  }
  EXPECT_LT(diffBlur, diffSource / 2);
  // Bits outside the planes select nothing.
  EXPECT_EQ(MP_NN_FeaturePlane(9), nullptr);
  EXPECT_EQ(MP_NN_FeaturePlane(24), nullptr);
  EXPECT_EQ(MP_NN_TexturePlane(12, 2), nullptr);
  MP_NN_ReleaseFeatureLayers();
  for (int bit : {0, 4, 8, 20, 23}) EXPECT_EQ(MP_NN_FeaturePlane(bit), nullptr);
  EXPECT_EQ(MP_NN_TexturePlane(15, 1), nullptr);
  // A new computation keeps only its own selection.
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), 100, 80, 1u << 5), 1);
  EXPECT_NE(MP_NN_FeaturePlane(5), nullptr);
  EXPECT_EQ(MP_NN_FeaturePlane(4), nullptr);
}

TEST_F(FeatureLayersTest, AFlatPictureGivesNeutralGradientsAndTextures) {
  const Samples src = TestPictures::Uniform(100, 80, 20000, 30000, 40000);
  // An empty texture slot counts as g = 128: the plane is (0 + 524160) >> 4.
  ASSERT_EQ(MP_UI_GetTextureData(870), nullptr);
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), 100, 80, 0xF000u | 0xF00000u), 1);
  for (int bit = 20; bit <= 23; ++bit) {
    SCOPED_TRACE(bit);
    const uint16_t* g = MP_NN_FeaturePlane(bit);
    for (int i = 0; i < 100 * 80; ++i) {
      ASSERT_EQ(g[3 * i], 32767);
      ASSERT_EQ(g[3 * i + 2], 32767);
    }
  }
  for (int bit = 12; bit <= 15; ++bit) {
    for (int half = 0; half < 2; ++half) {
      const uint16_t* t = MP_NN_TexturePlane(bit, half);
      for (int i = 0; i < 100 * 80; ++i) ASSERT_EQ(t[i], 32760) << bit << " " << half;
    }
  }
}

TEST_F(FeatureLayersTest, TexturesFollowTheLocalVariance) {
  // 2 x 1 picture, black and white: each pixel's 3 x 3 window (edges
  // repeated) holds three samples that differ by 1, m = sqrt(3 / 9),
  // variance trunc(((1 - m) 2 m)^(1/4) x 4095) = 3422. Slot 870 holds a 2 x 1
  // texture with second bytes 192 and 64; slot 871 is empty.
  const Samples src = {0, 0, 0, 65535, 65535, 65535};
  MP_UI_AllocTexture(870, 2, 1, 3, 1);
  auto* texels = static_cast<uint8_t*>(MP_UI_GetTextureData(870));
  ASSERT_NE(texels, nullptr);
  const uint8_t bytes[6] = {0, 192, 0, 0, 64, 0};
  for (int i = 0; i < 6; ++i) texels[i] = bytes[i];
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), 2, 1, 1u << 12), 1);
  const uint16_t* a = MP_NN_TexturePlane(12, 0);
  const uint16_t* b = MP_NN_TexturePlane(12, 1);
  EXPECT_EQ(a[0], ((192 - 128) * 3422 + 524160) >> 4);  // 46448
  EXPECT_EQ(a[1], ((64 - 128) * 3422 + 524160) >> 4);   // 19072
  EXPECT_EQ(b[0], 32760);
  EXPECT_EQ(b[1], 32760);
  MP_UI_ReleaseTexture(870);
}

TEST_F(FeatureLayersTest, GradientOfARamp) {
  // Sums S = 0, 300, 600 along a 3 x 1 ramp. At the middle pixel the three
  // (repeated) rows give Gx = 3 x (300 x 1 + (-300) x (-1)) = 1800, and with
  // f = (1 / 6) x 4.5 / 3 = 0.25 the R sample is trunc(450 x 0.5 + 32767.5);
  // the vertical differences cancel.
  const Samples src = {0, 0, 0, 100, 100, 100, 200, 200, 200};
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), 3, 1, 1u << 20), 1);
  const uint16_t* g = MP_NN_FeaturePlane(20);
  EXPECT_EQ(g[3], 32992);
  EXPECT_EQ(g[5], 32767);
  // At the left end: (300 - 0) x 1 + (0 - 0) x (-1), three rows: 900 x 0.25.
  EXPECT_EQ(g[0], static_cast<uint16_t>(225.0f * 0.5f + 32767.5f));
}

TEST_F(FeatureLayersTest, NoisyCopyIsRepeatableAndHeldTo65535) {
  Samples src = TestPictures::Noise(10, 8, 5);
  for (int i = 0; i < 30; ++i) src[i] = 65535;  // the brightest samples must not wrap
  MP_SetRandomSeed(99);
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), 10, 8, 1u << 8), 1);
  EXPECT_EQ(MP_GetRandomSeed(), 0xFFFFFFFFu);
  const Samples first(MP_NN_FeaturePlane(8), MP_NN_FeaturePlane(8) + src.size());
  Lcg lcg{0x12345678u};
  for (size_t i = 0; i < src.size(); ++i) {
    const int v = (9 * src[i] + 2 * lcg.next() + 32768) / 10;
    ASSERT_EQ(first[i], v > 65535 ? 65535 : v) << i;
  }
  for (int i = 0; i < 30; ++i) EXPECT_GE(first[i], 62258);  // (9 x 65535 + 32768) / 10
  MP_SetRandomSeed(7);
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), 10, 8, 1u << 8), 1);
  EXPECT_EQ(Samples(MP_NN_FeaturePlane(8), MP_NN_FeaturePlane(8) + src.size()), first);
}

TEST_F(FeatureLayersTest, AnyFailedAllocationLeavesNoPlane) {
  const Samples src = TestPictures::Noise(16, 12, 8);
  // Every allocation of the computation in turn: the planes, the variance
  // plane and the blur temporaries (a blur's own sums come after them).
  for (int successes = 0; successes < 12; ++successes) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    const int result = MP_NN_CalcFeatureLayers(src.data(), 16, 12, (1u << 0) | (1u << 12) | (1u << 21));
    MP_ArmFrameworkAllocFailure(-1);
    if (result == 1) break;
    EXPECT_EQ(MP_NN_FeaturePlane(0), nullptr);
    EXPECT_EQ(MP_NN_TexturePlane(12, 0), nullptr);
    EXPECT_EQ(MP_NN_FeaturePlane(21), nullptr);
  }
  // Selection 0 still takes the variance plane.
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(MP_NN_CalcFeatureLayers(src.data(), 16, 12, 0u), 0);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(MP_NN_CalcFeatureLayers(src.data(), 16, 12, 0u), 1);
  EXPECT_EQ(MP_NN_CalcFeatureLayers(nullptr, 16, 12, 1u), 0);
  EXPECT_EQ(MP_NN_CalcFeatureLayers(src.data(), 0, 12, 1u), 0);
}

}  // namespace
