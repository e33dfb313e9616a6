// The operator-mask blend: the mask weighs the operator's result against the
// snapshot in 14-bit fixed point (mask >> 2), so an empty mask gives the
// snapshot bit for bit and a full one 16383/16384 of the result.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/state.h"
#include "engine/framework/mask_planes.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class MaskBlendTest : public EngineFixture {};

TEST_F(MaskBlendTest, MixesByTheMaskInFixedPoint) {
  constexpr int w = 5, h = 3;
  std::vector<unsigned short> unadjusted(w * h * 3), result(w * h * 3), mask(w * h);
  for (int i = 0; i < w * h * 3; ++i) {
    unadjusted[i] = static_cast<unsigned short>(1000 + 37 * i);
    result[i] = static_cast<unsigned short>(64000 - 91 * i);
  }
  const unsigned short masks[5] = {65535, 0, 32768, 16384, 49152};
  for (int i = 0; i < w * h; ++i) mask[i] = masks[i % 5];
  const std::vector<unsigned short> adjusted = result;
  MP_blendMaskPlane(w, h, unadjusted.data(), result.data(), mask.data());
  for (int i = 0; i < w * h; ++i)
    for (int c = 0; c < 3; ++c) {
      const int k = i * 3 + c;
      const unsigned u = unadjusted[k], a = adjusted[k];
      switch (i % 5) {
        case 0: EXPECT_EQ(result[k], (16383 * a + u) >> 14) << k; break;          // full: 16383/16384
        case 1: EXPECT_EQ(result[k], u) << k; break;                                // empty: unadjusted
        case 2: EXPECT_EQ(result[k], (8192 * a + 8192 * u) >> 14) << k; break;     // half
        case 3: EXPECT_EQ(result[k], (4096 * a + 12288 * u) >> 14) << k; break;    // quarter
        default: EXPECT_EQ(result[k], (12288 * a + 4096 * u) >> 14) << k; break;  // three quarters
      }
    }

  // Null pointers change nothing.
  const std::vector<unsigned short> before = result;
  MP_blendMaskPlane(w, h, nullptr, result.data(), mask.data());
  MP_blendMaskPlane(w, h, unadjusted.data(), result.data(), nullptr);
  MP_blendMaskPlane(w, h, unadjusted.data(), nullptr, mask.data());
  EXPECT_EQ(result, before);
}

TEST_F(MaskBlendTest, HandWorkedPixels) {
  struct Case {
    unsigned short mask, result, snapshot, want;
  };
  const Case cases[] = {
      {0, 65535, 1234, 1234},    // the snapshot, bit for bit
      {65535, 65535, 0, 65531},  // (16383 x 65535) >> 14
      {65535, 1000, 1000, 1000}, // equal values stay
      {32768, 101, 0, 50},       // m = 8192: the truncated mean
      {3, 65535, 0, 0},          // below 4 the mask weight is 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " result " << c.result << " snapshot " << c.snapshot);
    std::vector<unsigned short> snapshot(3, c.snapshot), result(3, c.result), mask(1, c.mask);
    MP_blendMaskPlane(1, 1, snapshot.data(), result.data(), mask.data());
    EXPECT_EQ(result, std::vector<unsigned short>(3, c.want));
  }
}

TEST_F(MaskBlendTest, FewerRowsThanThreadsBlendEveryRowOnce) {
  // Three rows over the thread count's bands: the empty bands are skipped,
  // and a row blended twice would move towards the snapshot again.
  constexpr int w = 4, h = 3;
  restartEngine(8);
  ASSERT_EQ(MP_UI_GetThreadCount(), 8);
  std::vector<unsigned short> snapshot(w * h * 3, 0), result(w * h * 3, 30000), mask(w * h, 32768);
  MP_blendMaskPlane(w, h, snapshot.data(), result.data(), mask.data());
  EXPECT_EQ(result, std::vector<unsigned short>(w * h * 3, 15000));
}

}  // namespace
