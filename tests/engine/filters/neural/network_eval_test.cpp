// The per-pixel network evaluator: pass counts, the strength curve at 0, the
// output blocks of size 2 and 3 with their divisors, and the descriptions it
// refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/slots.h"
#include "engine/filters/neural/network_eval.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Samples = std::vector<uint16_t>;

class NetworkEvalTest : public EngineFixture {};

// A network of 3 inputs (1 x 1 RGB) whose weights are all 0: every hidden
// value is 1 / (1 + exp(0)) = 0.5 and output k is 1 / (1 + exp(-bias_k / 2)).
struct ConstantNet {
  std::vector<float> w1, w2, w3, w4;
  int se;
  explicit ConstantNet(const std::vector<float>& biases) : se(static_cast<int>(biases.size())) {
    w1.assign((3 + 1) * 2, 0.0f);
    w2.assign((2 + 1) * 2, 0.0f);
    w3.assign((2 + 1) * 2, 0.0f);
    w4.assign(static_cast<size_t>(2 + 1) * se, 0.0f);
    for (int k = 0; k < se; ++k) w4[2 * se + k] = biases[k];
  }
  static double out(float bias) { return 1.0 / (1.0 + std::exp(-0.5 * bias)); }
  bool run(const Samples& src, Samples& dst, int w, int h, int block, int destchannel, float curve = 1.0f) const {
    return MP_NN_CalcNetworkRGB(src.data(), dst.data(), w, h, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, curve, curve,
                                curve, curve, curve, curve, w1.data(), w2.data(), w3.data(), w4.data(), 1, 1, 3,
                                block, block, destchannel, 3, 2, 2, 2, se, 0, 0, 0, 0, 0, 3, -1, 0, 1);
  }
};

TEST_F(NetworkEvalTest, PassCountGrowsWithPixelsTimesWeights) {
  EXPECT_EQ(MP_NN_PassCount(100, 100, 3, 2, 2, 2, 3), 1);
  EXPECT_EQ(MP_NN_PassCount(6000, 4000, 48, 48, 48, 48, 3), 5);   // 24 MP x 7203 weights: 8.6 -> 5
  EXPECT_EQ(MP_NN_PassCount(6000, 4000, 12, 20, 20, 20, 3), 1);   // 24 MP x 1163 weights: 1.40
  EXPECT_EQ(MP_NN_PassCount(6000, 4000, 27, 27, 27, 27, 27), 3);  // 24 MP x 3024 weights: 3.63
}

TEST_F(NetworkEvalTest, CurveAtZeroKeepsTheSourceAndAtOneGivesTheOutput) {
  const Samples src = TestPictures::Noise(5, 4, 2);
  const ConstantNet net({1.0f, -2.0f, 0.5f});
  Samples dst(src.size(), 7);
  ASSERT_TRUE(net.run(src, dst, 5, 4, 1, 3, 0.0f));
  EXPECT_EQ(dst, src);
  ASSERT_TRUE(net.run(src, dst, 5, 4, 1, 3, 1.0f));
  for (size_t i = 0; i < dst.size(); i += 3) {
    EXPECT_EQ(dst[i], static_cast<uint16_t>(ConstantNet::out(1.0f) * 65535.0));
    EXPECT_EQ(dst[i + 1], static_cast<uint16_t>(ConstantNet::out(-2.0f) * 65535.0));
  }
  // One output for all three channels.
  ASSERT_TRUE(net.run(src, dst, 5, 4, 1, 1, 1.0f));
  EXPECT_EQ(dst[0], dst[2]);
}

TEST_F(NetworkEvalTest, BlocksAddDividedContributions) {
  const Samples src = TestPictures::Uniform(3, 3, 100, 100, 100);
  // Size 2, one value per cell: cells (-1,-1), (-1,0), (0,-1), (0,0).
  const float b2[4] = {1.0f, -1.0f, 2.0f, -3.0f};
  const ConstantNet two({b2[0], b2[1], b2[2], b2[3]});
  Samples dst(src.size(), 7);
  ASSERT_TRUE(two.run(src, dst, 3, 3, 2, 1));
  auto part = [](float bias, double m) { return static_cast<int>(ConstantNet::out(bias) * 65535.0 / m); };
  // The centre collects one cell of each of the four blocks that cover it.
  EXPECT_NEAR(dst[(1 * 3 + 1) * 3], part(b2[0], 4) + part(b2[1], 4) + part(b2[2], 4) + part(b2[3], 4), 1);
  // The bottom-right pixel: only its own block's cell (0, 0), undivided.
  EXPECT_NEAR(dst[(2 * 3 + 2) * 3], part(b2[3], 1), 1);
  // Size 3: a corner collects four contributions divided by 9 / 1.5 / 1.5 = 4.
  std::vector<float> b3(9);
  for (int k = 0; k < 9; ++k) b3[k] = 0.3f * static_cast<float>(k) - 1.0f;
  const ConstantNet three(b3);
  ASSERT_TRUE(three.run(src, dst, 3, 3, 3, 1));
  // Pixel (0, 0) is cell (0, 0) of its own block, (0, -1) of (0, 1)'s,
  // (-1, 0) of (1, 0)'s and (-1, -1) of (1, 1)'s: cells 4, 3, 1 and 0.
  EXPECT_NEAR(dst[0], part(b3[4], 4) + part(b3[3], 4) + part(b3[1], 4) + part(b3[0], 4), 1);
}

TEST_F(NetworkEvalTest, DescriptionsThatDoNotFitTheirWeightsAreRefused) {
  const Samples src = TestPictures::Noise(4, 4, 6);
  Samples dst(src.size(), 7);
  const ConstantNet net({0.0f, 0.0f, 0.0f});
  // Block 2 needs four outputs per channel value: three are too few.
  EXPECT_FALSE(net.run(src, dst, 4, 4, 2, 1));
  EXPECT_EQ(dst, Samples(src.size(), 7));
  // s1 must be the number of inputs the description assembles (3 here).
  EXPECT_FALSE(MP_NN_CalcNetworkRGB(src.data(), dst.data(), 4, 4, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1,
                                    1, net.w1.data(), net.w2.data(), net.w3.data(), net.w4.data(), 2, 2, 3, 1, 1, 3,
                                    3, 2, 2, 2, 3, 0, 0, 0, 0, 0, 3, -1, 0, 1));
  // A feature plane that cannot be allocated.
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_FALSE(MP_NN_CalcNetworkRGB(src.data(), dst.data(), 4, 4, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1,
                                    1, net.w1.data(), net.w2.data(), net.w3.data(), net.w4.data(), 1, 1, 3, 1, 1, 3,
                                    6, 2, 2, 2, 3, 0, 0, 0, 0, 1, 3, -1, 0, 1));
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(dst, Samples(src.size(), 7));
  EXPECT_EQ(MP_NN_InputCount(4, 4, 3, 1, 2, 0x41, (1 << 4) | (1 << 12) | (1 << 20), 1), 48 + 3 + 4 + 2 + 1 + 2 + 2);
}

}  // namespace
