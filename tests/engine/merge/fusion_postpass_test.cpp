// Luminance correction, fusion sum, luminance map and index map.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/settings.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/fusion_postpass.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/fusion_test_support.h"
#include "tests/engine/merge/merge_test_support.h"

using MergeTest::Series;

namespace {

class FusionPostPass : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_calcSignedCurveTable(0.5f);  // V[m] = m * 32767 / 32768
  }
};

TEST_F(FusionPostPass, LuminanceCorrectionPullsAPicturePushedOutEverywhereToTheReference) {
  // Every pixel pushed out hard: nothing untouched tells the fusion's own
  // tone, so the channel sum becomes the reference's (15000 of 60000).
  const int width = 16, height = 10;
  Series s(width, height, 2);
  for (size_t p = 0; p < s.result.size() / 3; ++p) {
    s.result[3 * p] = 10000, s.result[3 * p + 1] = 20000, s.result[3 * p + 2] = 30000;
    s.reference[3 * p] = 5000, s.reference[3 * p + 1] = 5000, s.reference[3 * p + 2] = 5000;
    s.manual[0][p] = s.manual[1][p] = -32767;  // mask = min(2 * 16383, 32767) >= 16383
  }
  const size_t black = 2 * width + 1;
  s.result[3 * black] = s.result[3 * black + 1] = s.result[3 * black + 2] = 0;
  ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
  for (const size_t p : {size_t{4 * width + 2}, size_t{9 * width + 15}}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(s.result[3 * p], 2500);
    EXPECT_EQ(s.result[3 * p + 1], 5000);
    EXPECT_EQ(s.result[3 * p + 2], 7500);
  }
  EXPECT_EQ(s.result[3 * black], 0);
  EXPECT_EQ(s.result[3 * black + 2], 0);
}

TEST_F(FusionPostPass, LuminanceCorrectionKeepsTheFusionsToneAroundAPushedOutArea) {
  // The fusion renders the scene four times as bright as the reference
  // (60000 against 15000). Columns 0..5 were pushed out, and the weights
  // moved them to 72000; the correction brings them back to the tone of
  // their untouched surroundings, the reference times four (60000), up to
  // the edge of the pushed-out area, and leaves the untouched pixels alone
  // however far the blurred mask reaches (radius max(w, h) / 10 = 1). Pulled
  // to the reference's own 15000 they would stand out as a dark hole with a
  // dark halo around it.
  const int width = 16, height = 10;
  Series s(width, height, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t p = static_cast<size_t>(y) * width + x;
      const uint16_t scale = x < 6 ? 12 : 10;
      s.result[3 * p] = 1000 * scale, s.result[3 * p + 1] = 2000 * scale, s.result[3 * p + 2] = 3000 * scale;
      s.reference[3 * p] = s.reference[3 * p + 1] = s.reference[3 * p + 2] = 5000;
      if (x < 6) s.manual[0][p] = -32767;  // mask 16383
    }
  ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      const size_t p = static_cast<size_t>(y) * width + x;
      EXPECT_NEAR(s.result[3 * p], 10000, 1);
      EXPECT_NEAR(s.result[3 * p + 1], 20000, 1);
      EXPECT_NEAR(s.result[3 * p + 2], 30000, 1);
    }
}

TEST_F(FusionPostPass, LuminanceCorrectionRefusesMissingInputAndMemory) {
  Series s(4, 4, 1);
  std::fill(s.result.begin(), s.result.end(), 1234);
  std::fill(s.manual[0].begin(), s.manual[0].end(), -30000);
  s.context.reference = nullptr;
  EXPECT_EQ(MP_FusionLuminanceCorrection(&s.context, 4, 4), -1);
  s.context.reference = s.reference.data();
  EXPECT_EQ(MP_FusionLuminanceCorrection(&s.context, 8, 4), -1);  // larger than the planes
  MP_MergeSimulateOutOfMemory(1);
  EXPECT_EQ(MP_FusionLuminanceCorrection(&s.context, 4, 4), -1);
  MP_MergeSimulateOutOfMemory(0);
  for (uint16_t v : s.result) ASSERT_EQ(v, 1234);
}

TEST_F(FusionPostPass, FusionSumAveragesAndUsesFactorOneBelowTwoImages) {
  const int width = 7, height = 5;
  const size_t n = static_cast<size_t>(width) * height * 3;
  std::vector<uint16_t> a(n, 30000), b(n, 60001), c(n, 1), dest(n, 9);
  unsigned short *images[3] = {a.data(), b.data(), c.data()};
  MP_FusionSum(images, dest.data(), width, height, 2);
  for (uint16_t v : dest) ASSERT_EQ(v, 45000);
  MP_FusionSum(images, dest.data(), width, height, 3);
  for (uint16_t v : dest) ASSERT_EQ(v, 30000);
  MP_FusionSum(images, dest.data(), width, height, 1);
  for (uint16_t v : dest) ASSERT_EQ(v, 30000);
  MP_FusionSum(images, dest.data(), width, height, 0);  // an empty sum: black
  for (uint16_t v : dest) ASSERT_EQ(v, 0);
}

TEST_F(FusionPostPass, LuminanceMapRampEnds) {
  Series s(3, 2, 2);
  s.fillPixel(0, 0, 65535, 65535, 65535);
  s.fillPixel(1, 0, 65535, 65535, 65535);
  // pixel 1 black in both; pixel 2 mid grey
  s.fillPixel(0, 2, 32768, 32768, 32768);
  s.fillPixel(1, 2, 32768, 32768, 32768);
  MP_FusionLuminanceMapBand(&s.context, 0, 1);
  EXPECT_EQ(s.result[0], 65535);
  EXPECT_EQ(s.result[1], 1279);
  EXPECT_EQ(s.result[2], 0);
  EXPECT_EQ(s.result[3], 65535);
  EXPECT_EQ(s.result[4], 0);
  EXPECT_EQ(s.result[5], 65535);
  // Mid grey: entry 127, between cyan and green.
  EXPECT_EQ(s.result[6], 0);
  EXPECT_EQ(s.result[7], 65535);
  // Row 1 is outside the band.
  EXPECT_EQ(s.result[9], 0);
  EXPECT_EQ(s.result[10], 0);
}

TEST_F(FusionPostPass, IndexMapTiesGoToTheLowerSlot) {
  Series s(4, 1, 3);
  const uint16_t w[3][4] = {{100, 500, 100, 300}, {100, 200, 900, 300}, {50, 200, 100, 300}};
  for (int k = 0; k < 3; ++k)
    for (int x = 0; x < 4; ++x) s.weights[k][x] = w[k][x];
  s.manual[2][3] = 1;  // raw manual weight: slot 2 wins pixel 3 by 2
  MP_FusionIndexMapBand(&s.context, 0, 1, 0);
  const uint16_t expected[4] = {65535, 65535, 32767, 0};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(s.indexMap[x], expected[x]) << x;
  MP_FusionIndexMapBand(&s.context, 0, 1, 1);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(s.indexMap[x], 65535 - expected[x]) << x;

  Series one(4, 1, 1);
  std::fill(one.indexMap.begin(), one.indexMap.end(), 77);
  MP_FusionIndexMapBand(&one.context, 0, 1, 0);
  for (uint16_t v : one.indexMap) EXPECT_EQ(v, 0);
  MP_FusionIndexMapBand(&one.context, 0, 1, 1);
  for (uint16_t v : one.indexMap) EXPECT_EQ(v, 65535);
}

}  // namespace
