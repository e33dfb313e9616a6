// Exposure pre-pass: identity settings, the local flattening's window and
// border rules, the shadow desaturation's grey invariance, the matrices'
// clamp, and the out-of-memory rule.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/prepare/colour_spaces.h"
#include "engine/prepare/exposure_prepass.h"
#include "engine/prepare/prepare_memory.h"
#include "tests/engine/prepare/prepare_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

using namespace PrepareTest;

namespace {

// s = -1, d = 0, white values 1, identity matrices.
MP_Params neutralRecord() {
  MP_Params p = zeroRecord();
  p.p[0][0] = -1.0f;
  p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
  for (int i = 0; i < 3; ++i) p.p[3][i * 4] = p.p[4][i * 4] = 1.0f;
  return p;
}

class ExposurePrePass : public EngineFixture {
 protected:
  void TearDown() override {
    MP_PrepareSimulateOutOfMemory(0);
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }
  Image run(const Image &in, int w, int h, MP_Params p) {
    Image out(in.size(), 0);
    Image src = in;
    EXPECT_EQ(MP_calcPixelCombinedPrePass(w, h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(src, in) << "the source is only read";
    return out;
  }
};

TEST_F(ExposurePrePass, IdentitySettingsKeepThePictureWithinRounding) {
  const int w = 33, h = 21;
  const Image in = randomImage(w, h, 1, 0, 60000);
  MP_Params p = neutralRecord();
  // M1 into XYZ, M2 its inverse.
  ASSERT_TRUE(MP_ColorSpaceToXYZMatrix(0, &p.p[3][0]));
  MP_XYZD50ToSRGBMatrix(&p.p[4][0]);
  // The gains are 3 * 0.33333 + 1 - 1 = 0.99999, one unit at most at full scale.
  EXPECT_LE(maxDifference(run(in, w, h, p), in), 2);

  // In place gives the same result.
  Image inPlace = in;
  MP_Params q = p;
  ASSERT_EQ(MP_calcPixelCombinedPrePass(w, h, inPlace.data(), inPlace.data(), 6, 6, &q), MP_SUCCESS);
  EXPECT_EQ(inPlace, run(in, w, h, p));
}

TEST_F(ExposurePrePass, UniformPictureIsNotFlattenedWhateverTheStrength) {
  const int w = 12, h = 9;
  const Image in = constantImage(w, h, 31000, 22000, 9000);
  const Image off = run(in, w, h, neutralRecord());
  for (float s : {0.0f, 0.3f, 1.0f}) {
    MP_Params p = neutralRecord();
    p.p[0][0] = s;
    EXPECT_EQ(run(in, w, h, p), off) << "s = " << s;
  }
}

TEST_F(ExposurePrePass, FlatteningWindowWrapsAtTheEdgesOnlyInPanoramaMode) {
  // Grey 20000 everywhere, the last column 60000. Weights 0.25, 0.5, 0.25
  // give window luminances 19996 and 59989 (16381 / 16384 of the value).
  const int w = 8, h = 4;
  Image in = constantImage(w, h, 20000, 20000, 20000);
  for (int y = 0; y < h; ++y) {
    unsigned short *p = px(in, w, w - 1, y);
    p[0] = p[1] = p[2] = 60000;
  }
  MP_Params p = neutralRecord();
  p.lumr = 0.25f;
  p.lumg = 0.5f;
  p.lumb = 0.25f;
  p.p[0][0] = 1.0f;  // t = 1, k = (max - min) / 65535
  const Image unflattened = run(in, w, h, neutralRecord());

  MP_UI_SetPanoramaMode(0);
  const Image plain = run(in, w, h, p);
  // Column 0 sees columns 0 and 1 only: a flat window.
  for (int y = 0; y < h; ++y) EXPECT_EQ(px(plain, w, 0, y)[0], px(unflattened, w, 0, y)[0]) << y;
  // Column w - 2 has the bright column in its window.
  EXPECT_NE(px(plain, w, w - 2, 1)[0], px(unflattened, w, w - 2, 1)[0]);

  MP_UI_SetPanoramaMode(1);
  const Image wrapped = run(in, w, h, p);
  // Row 1, column 0: nine window pixels, three of them bright.
  const double k = (59989.0 - 19996.0) / 65535.0;
  const double q = ((6 * 19996.0 + 3 * 59989.0) / 9.0 / 65535.0) / (20000.0 / 65535.0 + 0.001);
  const double f = 1.0 - k;
  const double want = (q * 20000.0 * f + (1.0 - f) * 20000.0) * 0.99999;
  EXPECT_NEAR(px(wrapped, w, 0, 1)[0], want, 2.0);
  // Row 0 has only two rows in its window: two bright of six.
  const double q0 = ((4 * 19996.0 + 2 * 59989.0) / 6.0 / 65535.0) / (20000.0 / 65535.0 + 0.001);
  EXPECT_NEAR(px(wrapped, w, 0, 0)[0], (q0 * 20000.0 * f + (1.0 - f) * 20000.0) * 0.99999, 2.0);
  // The middle of the picture is the same either way.
  EXPECT_EQ(px(wrapped, w, 3, 2)[1], px(plain, w, 3, 2)[1]);
}

TEST_F(ExposurePrePass, ShadowDesaturationLeavesGreyAloneAndPullsDarkColoursToGrey) {
  const int w = 6, h = 1;
  // Grey pixels below half scale, then a dark colour and a bright colour.
  Image in = {100, 100, 100, 9000, 9000, 9000, 32000, 32000, 32000, 2000, 8000, 500, 50000, 30000, 60000, 0, 0, 0};
  const Image base = run(in, w, h, neutralRecord());
  for (float d : {0.25f, 0.5f, 1.0f}) {
    MP_Params p = neutralRecord();
    p.p[1][0] = d;
    const Image out = run(in, w, h, p);
    for (int x : {0, 1, 2, 5})
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(px(out, w, x, 0)[c], px(base, w, x, 0)[c], 1) << "d " << d << " x " << x;
    // The dark colour's spread shrinks, the bright one is beyond e = 0.5.
    const unsigned short *o = px(out, w, 3, 0);
    EXPECT_LT(std::max({o[0], o[1], o[2]}) - std::min({o[0], o[1], o[2]}), 8000 - 500) << d;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(px(out, w, 4, 0)[c], px(base, w, 4, 0)[c]);
  }
}

TEST_F(ExposurePrePass, GainsAndMatrixResultsAreClampedToTheSampleRange) {
  const int w = 2, h = 1;
  Image in = {40000, 20000, 30000, 1000, 50000, 65535};
  MP_Params p = neutralRecord();
  p.p[4][0] = 2.0f;   // R doubled: over the top
  p.p[4][4] = -1.0f;  // G negated: below 0
  const Image out = run(in, w, h, p);
  EXPECT_EQ(out[0], 65535);
  EXPECT_EQ(out[1], 0);
  EXPECT_NEAR(out[2], 30000, 1);
  EXPECT_EQ(out[3], 1999);  // 2000 * 0.99999, truncated
  EXPECT_EQ(out[4], 0);

  // White values: W' = (0.5 + 1 + 1.5) * 0.33333 + 1, gains W' - w.
  MP_Params g = neutralRecord();
  g.p[2][0] = 0.5f;
  g.p[2][2] = 1.5f;
  const Image balanced = run(Image{10000, 10000, 10000, 0, 0, 0}, w, h, g);
  const float W = 3.0f * 0.33333f + 1.0f;
  EXPECT_NEAR(balanced[0], 10000 * (W - 0.5f), 1);
  EXPECT_NEAR(balanced[1], 10000 * (W - 1.0f), 1);
  EXPECT_NEAR(balanced[2], 10000 * (W - 1.5f), 1);
}

TEST_F(ExposurePrePass, WithoutScratchBufferTheDestinationIsUntouched) {
  const int w = 9, h = 5;
  Image in = randomImage(w, h, 4);
  Image out(in.size(), 4321);
  MP_Params p = neutralRecord();
  p.p[0][0] = 0.5f;
  MP_PrepareSimulateOutOfMemory(1);
  EXPECT_EQ(MP_calcPixelCombinedPrePass(w, h, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(out, Image(in.size(), 4321));
  MP_PrepareSimulateOutOfMemory(0);
  EXPECT_EQ(MP_calcPixelCombinedPrePass(w, h, nullptr, out.data(), 6, 6, &p), MP_ZEROPOINTER);
}

}  // namespace
