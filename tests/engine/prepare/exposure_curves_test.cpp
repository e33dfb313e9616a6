// Re-exposed and synthetic pictures: identity settings, fixed ends, the
// power curve's values, the brighten and darken offsets, and the
// out-of-memory rule of the re-expose table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/types.h"
#include "engine/prepare/exposure_curves.h"
#include "engine/prepare/prepare_memory.h"
#include "tests/engine/prepare/prepare_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

using namespace PrepareTest;

namespace {

// Every 16-bit value once, 65536 / 3 pixels rounded up (the rest 0).
Image allValues(int *w, int *h) {
  *w = 256;
  *h = 86;
  // 256 * 86 * 3 = 66048 samples, so the 65536 values fit and the last 512 samples stay 0.
  Image img(static_cast<size_t>(*w) * *h * 3, 0);
  for (int i = 0; i < 65536; ++i) img[i] = static_cast<unsigned short>(i);
  return img;
}

// Checks two kernels against formulas worked out in the tests: the re-expose kernel, whose curve
// depends on an old and a new setting, and the synthetic one, which takes a single setting with
// 0.5 as its neutral point.
class ExposureCurves : public EngineFixture {
 protected:
  // The simulated shortage is switched on by one test and would outlast it, so it is reset here
  // even when an assertion ends that test early.
  void TearDown() override {
    MP_PrepareSimulateOutOfMemory(0);
    EngineFixture::TearDown();
  }
  // The old exposure o goes into row 0 and the new one n into row 1; swapping them reverses the
  // direction of the change.
  static MP_Params reexpose(float o, float n) {
    MP_Params p = zeroRecord();
    p.p[0][0] = o;
    p.p[1][0] = n;
    return p;
  }
};

// Equal settings make the exponent 1, and the table must then reproduce all 65536 values exactly,
// with no rounding loss.
TEST_F(ExposureCurves, ReExposeWithEqualValuesCopiesEveryValue) {
  int w, h;
  const Image in = allValues(&w, &h);
  for (float v : {0.5f, 0.2f, 1.0f}) {
    Image src = in;
    Image out(in.size(), 1);
    MP_Params p = reexpose(v, v);
    ASSERT_EQ(MP_calcPixelReExposePicture(w, h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(out, in) << v;
  }
}

TEST_F(ExposureCurves, ReExposeFollowsThePowerCurveAndKeepsTheEnds) {
  const int w = 4, h = 1;
  const Image in = {0, 65535, 16384, 1000, 30000, 60000, 65535, 0, 1, 2, 32767, 65534};
  struct Case {
    float o, n;
  };
  const Case cases[] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.3f, 0.6f}};
  for (const Case &c : cases) {
    Image src = in;
    Image out(in.size(), 1);
    MP_Params p = reexpose(c.o, c.n);
    ASSERT_EQ(MP_calcPixelReExposePicture(w, h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    // For settings from 0 to 1 the bases lie between 0.5 and 1.5, so the divisor cannot be 0.
    // Example: o = 0.5, n = 1 gives k = 0.5^1.3 = 0.406, and 16384 rises to about 37300.
    const double k = std::pow(1.5 - c.n, 1.3) / std::pow(1.5 - c.o, 1.3);
    for (size_t i = 0; i < in.size(); ++i) {
      if (in[i] == 0 || in[i] == 65535) {
        EXPECT_EQ(out[i], in[i]) << "ends stay for o " << c.o << " n " << c.n;
        continue;
      }
      const double want = std::pow(in[i] / 65535.0, k) * 65535.0;
      EXPECT_NEAR(out[i], want, 1.0) << in[i] << " o " << c.o << " n " << c.n;
      // Samples lie between 0 and 1 after scaling, so an exponent below 1 raises them and one
      // above 1 lowers them; a larger n gives the smaller exponent.
      if (c.n > c.o) {
        EXPECT_GE(out[i], in[i]) << "brightens";
      } else {
        EXPECT_LE(out[i], in[i]) << "darkens";
      }
    }
  }
}

// The two exponents are reciprocal, 0.8^1.3 and 1 / 0.8^1.3, so only the rounding of the two
// passes remains, up to 3 units. Both passes write over their own source.
TEST_F(ExposureCurves, ReExposeSwappedValuesUndoEachOtherInPlace) {
  const int w = 20, h = 10;
  const Image in = randomImage(w, h, 3, 2000, 60000);
  Image img = in;
  MP_Params there = reexpose(0.5f, 0.7f), back = reexpose(0.7f, 0.5f);
  ASSERT_EQ(MP_calcPixelReExposePicture(w, h, img.data(), img.data(), 6, 6, &there), MP_SUCCESS);
  EXPECT_NE(img, in);
  ASSERT_EQ(MP_calcPixelReExposePicture(w, h, img.data(), img.data(), 6, 6, &back), MP_SUCCESS);
  EXPECT_LE(maxDifference(img, in), 3);
}

TEST_F(ExposureCurves, ReExposeWithoutItsTableWritesNothing) {
  const int w = 5, h = 3;
  Image in = randomImage(w, h, 8);
  // 99 is a marker value; the kernel must report the failure before it has written a single
  // sample.
  Image out(in.size(), 99);
  MP_Params p = reexpose(0.5f, 0.9f);
  MP_PrepareSimulateOutOfMemory(1);
  EXPECT_EQ(MP_calcPixelReExposePicture(w, h, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(out, Image(in.size(), 99));
}

TEST_F(ExposureCurves, SyntheticExposureAtTheMiddleCopiesUpToTruncation) {
  int w, h;
  const Image in = allValues(&w, &h);
  Image src = in, out(in.size(), 1);
  MP_Params p = zeroRecord();
  p.p[0][0] = 0.5f;
  ASSERT_EQ(MP_calcPixelSyntheticExposePicture(w, h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
  // At 0.5 the exponent and the offset drop out, but a product just under a whole number may
  // truncate to one less. The sum is computed as int, so 65535 + 1 does not wrap.
  for (size_t i = 0; i < in.size(); ++i) ASSERT_TRUE(out[i] == in[i] || out[i] + 1 == in[i]) << in[i] << " -> " << out[i];
}

TEST_F(ExposureCurves, SyntheticExposureMovesWhiteAndBlackByItsOffset) {
  // White, black, mid grey and a colour.
  const Image in = {65535, 65535, 65535, 0, 0, 0, 32768, 32768, 32768, 40000, 20000, 5000};
  for (float v : {0.0f, 0.3f, 0.45f, 0.55f, 0.8f, 1.0f}) {
    Image src = in, out(in.size(), 1);
    MP_Params p = zeroRecord();
    p.p[0][0] = v;
    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(4, 1, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    const bool brighten = v > 0.5f;
    // s is the distance from the neutral 0.5, scaled to 0 to 1. For v = 0.8 it is 0.6, giving x =
    // 1 / 2.2 and offset 0.3; for v = 0.3 it is 0.4, giving x = 1.8 and offset -0.05. Darkening
    // therefore shifts by a quarter of what brightening does at the same distance.
    const double s = std::fabs(v - 0.5) * 2.0;
    const double x = brighten ? 1.0 / (1.0 + 2.0 * s) : 1.0 + 2.0 * s;
    const double offset = brighten ? s * 0.5 : -s * 0.125;
    for (int c = 0; c < 3; ++c) {
      // White: the last table entry is 1, so only the offset acts.
      EXPECT_NEAR(out[c], std::min(1.0, 1.0 + offset) * 65535.0, 1.0) << "white, v " << v;
      // Black: entry 65 of the table times 0, plus the offset.
      EXPECT_NEAR(out[3 + c], std::max(0.0, offset) * 65535.0, 1.0) << "black, v " << v;
      // Grey 0.5: the table entry of its luminance step.
      const double g = 32768.0 / 65535.0;
      // Rebuilds the table position: 32768 + 65.5 is cut to 32833, so step is about 0.501. With v
      // = 0.3 the grey becomes 0.501^0.8 * 0.5 - 0.05 = 0.238, about 15570.
      const double step = std::trunc((g * (0.299 + 0.587 + 0.114) + 0.001) * 65535.0) / 65535.0;
      EXPECT_NEAR(out[6 + c], std::clamp(std::pow(step, x - 1.0) * g + offset, 0.0, 1.0) * 65535.0, 2.0)
          << "grey, v " << v;
    }
    // The colour keeps its order of channels.
    EXPECT_GE(out[9], out[10]);
    // Equality is allowed because channels can meet at a limit: by the same formula, v = 1 takes
    // both red and green of this colour to 65535.
    EXPECT_GE(out[10], out[11]);
  }
}

}  // namespace
