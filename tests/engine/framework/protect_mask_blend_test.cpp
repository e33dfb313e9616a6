// The mask blend of the protect masks: a full mask gives the adjusted image
// back exactly, an empty one the unadjusted image, and values between mix in
// 14-bit fixed point.

#include <gtest/gtest.h>

#include <vector>

#include "engine/framework/seams/protect_mask_kernels_seam.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class ProtectMaskBlendTest : public EngineFixture {};

TEST_F(ProtectMaskBlendTest, MixesByTheMaskInFixedPoint) {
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
        case 0: EXPECT_EQ(result[k], a) << k; break;                                  // full: adjusted
        case 1: EXPECT_EQ(result[k], u) << k; break;                                  // empty: unadjusted
        case 2: EXPECT_EQ(result[k], (8192 * a + 8192 * u) >> 14) << k; break;       // half
        case 3: EXPECT_EQ(result[k], (4096 * a + 12288 * u) >> 14) << k; break;      // quarter
        default: EXPECT_EQ(result[k], (12288 * a + 4096 * u) >> 14) << k; break;  // three quarters
      }
    }

  // Null pointers change nothing.
  const std::vector<unsigned short> before = result;
  MP_blendMaskPlane(w, h, nullptr, result.data(), mask.data());
  MP_blendMaskPlane(w, h, unadjusted.data(), result.data(), nullptr);
  EXPECT_EQ(result, before);
}

}  // namespace
