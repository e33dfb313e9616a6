// The per-pixel network evaluator: pass counts and progress, the strength
// curve at 0, the output blocks of size 2 and 3 with their divisors, the
// order of the inputs, bands against thread counts, the one-value form with
// its shorter paths, and the descriptions it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/filters/neural/feature_layers.h"
#include "engine/filters/neural/network_eval.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Samples = std::vector<uint16_t>;

// Adds no set-up of its own, so a test that needs table contents, an armed allocation failure, a
// progress sink or another thread count arranges that itself.
class NetworkEvalTest : public EngineFixture {};

// A network of 3 inputs (1 x 1 RGB) whose weights are all 0: every hidden
// value is 1 / (1 + exp(0)) = 0.5 and output k is 1 / (1 + exp(-bias_k / 2)).
struct ConstantNet {
  // Each layer from n to m values takes (n + 1) x m floats: the weights k x n + i first, then the
  // m biases from index m x n on.
  std::vector<float> w1, w2, w3, w4;
  int se;
  explicit ConstantNet(const std::vector<float>& biases) : se(static_cast<int>(biases.size())) {
    w1.assign((3 + 1) * 2, 0.0f);
    w2.assign((2 + 1) * 2, 0.0f);
    w3.assign((2 + 1) * 2, 0.0f);
    w4.assign(static_cast<size_t>(2 + 1) * se, 0.0f);
    // The last layer has 2 inputs, so its biases start at 2 x se. With the weights at 0 they alone
    // decide the outputs, whatever the picture holds.
    for (int k = 0; k < se; ++k) w4[2 * se + k] = biases[k];
  }
  static double out(float bias) { return 1.0 / (1.0 + std::exp(-0.5 * bias)); }
  // Evaluates with the curve points x = 0, 0.2 .. 1 all at height `curve`, a 1 x 1 window of 3
  // channels, square blocks and no extra inputs. The result is false when the description is
  // refused, for example when se is below block x block x destchannel.
  bool run(const Samples& src, Samples& dst, int w, int h, int block, int destchannel, float curve = 1.0f) const {
    return MP_NN_CalcNetworkRGB(src.data(), dst.data(), w, h, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, curve, curve,
                                curve, curve, curve, curve, w1.data(), w2.data(), w3.data(), w4.data(), 1, 1, 3,
                                block, block, destchannel, 3, 2, 2, 2, se, 0, 0, 0, 0, 0, 3, -1, 0, 1);
  }
};

TEST_F(NetworkEvalTest, PassCountGrowsWithPixelsTimesWeights) {
  // The ratio quoted in the rows below is pixels x weights / 2 x 10^10, biases counted as weights:
  // 24,000,000 x 7203 gives 8.64. Here 10,000 x 29 is far below 1 and must still give one pass.
  EXPECT_EQ(MP_NN_PassCount(100, 100, 3, 2, 2, 2, 3), 1);
  EXPECT_EQ(MP_NN_PassCount(6000, 4000, 48, 48, 48, 48, 3), 5);   // 24 MP x 7203 weights: 8.6 -> 5
  EXPECT_EQ(MP_NN_PassCount(6000, 4000, 12, 20, 20, 20, 3), 1);   // 24 MP x 1163 weights: 1.40
  EXPECT_EQ(MP_NN_PassCount(6000, 4000, 27, 27, 27, 27, 27), 3);  // 24 MP x 3024 weights: 3.63
}

TEST_F(NetworkEvalTest, CurveAtZeroKeepsTheSourceAndAtOneGivesTheOutput) {
  const Samples src = TestPictures::Noise(5, 4, 2);
  const ConstantNet net({1.0f, -2.0f, 0.5f});
  // The buffer is filled with 7 so that samples the evaluator leaves out differ from the expected
  // result.
  Samples dst(src.size(), 7);
  ASSERT_TRUE(net.run(src, dst, 5, 4, 1, 3, 0.0f));
  EXPECT_EQ(dst, src);
  ASSERT_TRUE(net.run(src, dst, 5, 4, 1, 3, 1.0f));
  for (size_t i = 0; i < dst.size(); i += 3) {
    // The product is truncated, not rounded: bias 1 gives 0.62246 x 65535 = 40792.87, written as
    // 40792.
    EXPECT_EQ(dst[i], static_cast<uint16_t>(ConstantNet::out(1.0f) * 65535.0));
    EXPECT_EQ(dst[i + 1], static_cast<uint16_t>(ConstantNet::out(-2.0f) * 65535.0));
  }
  // One output for all three channels.
  ASSERT_TRUE(net.run(src, dst, 5, 4, 1, 1, 1.0f));
  // With three destination channels these two samples would come from biases 1 and 0.5 and differ,
  // so equality shows that a single output was spread over the pixel.
  EXPECT_EQ(dst[0], dst[2]);
}

TEST_F(NetworkEvalTest, BlocksAddDividedContributions) {
  // A uniform source and zero weights make every block identical, so differences between pixels
  // come only from how many blocks reach them.
  const Samples src = TestPictures::Uniform(3, 3, 100, 100, 100);
  // Size 2, one value per cell: cells (-1,-1), (-1,0), (0,-1), (0,0).
  const float b2[4] = {1.0f, -1.0f, 2.0f, -3.0f};
  const ConstantNet two({b2[0], b2[1], b2[2], b2[3]});
  Samples dst(src.size(), 7);
  ASSERT_TRUE(two.run(src, dst, 3, 3, 2, 1));
  // Each contribution is divided and truncated before it is added. Bias -3 gives 0.18243 x 65535 =
  // 11955.26, so 11955 with divisor 1 and 2988 with divisor 4. A sum of separately truncated parts
  // can fall short of the undivided value.
  auto part = [](float bias, double m) { return static_cast<int>(ConstantNet::out(bias) * 65535.0 / m); };
  // The centre collects one cell of each of the four blocks that cover it.
  EXPECT_NEAR(dst[(1 * 3 + 1) * 3], part(b2[0], 4) + part(b2[1], 4) + part(b2[2], 4) + part(b2[3], 4), 1);
  // The bottom-right pixel: only its own block's cell (0, 0), undivided.
  EXPECT_NEAR(dst[(2 * 3 + 2) * 3], part(b2[3], 1), 1);
  // Size 3: a corner collects four contributions divided by 9 / 1.5 / 1.5 = 4.
  std::vector<float> b3(9);
  // Biases from -1 to 1.4 in steps of 0.3 give each of the nine cells its own output, so taking a
  // wrong cell changes the sum.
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
  // A refused description must leave the destination untouched, so the fill value has to survive.
  EXPECT_EQ(dst, Samples(src.size(), 7));
  // s1 must be the number of inputs the description assembles (3 here).
  EXPECT_FALSE(MP_NN_CalcNetworkRGB(src.data(), dst.data(), 4, 4, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1,
                                    1, net.w1.data(), net.w2.data(), net.w3.data(), net.w4.data(), 2, 2, 3, 1, 1, 3,
                                    3, 2, 2, 2, 3, 0, 0, 0, 0, 0, 3, -1, 0, 1));
  // A feature plane that cannot be allocated.
  MP_ArmFrameworkAllocFailure(0);
  // Blur bit 0 adds three plane samples to the three of the window, so s1 = 6 is consistent and
  // the armed failure is what refuses the call. The first layer holds 8 floats where 6 inputs
  // would need 14, so the call has to stop before weights are read.
  EXPECT_FALSE(MP_NN_CalcNetworkRGB(src.data(), dst.data(), 4, 4, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1,
                                    1, net.w1.data(), net.w2.data(), net.w3.data(), net.w4.data(), 1, 1, 3, 1, 1, 3,
                                    6, 2, 2, 2, 3, 0, 0, 0, 0, 1, 3, -1, 0, 1));
  // Disarms the failure; otherwise it would stay in force for later allocations.
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(dst, Samples(src.size(), 7));
  // The terms are the 4 x 4 window of 3 channels, the position, the 2 x 2 grid, the two averages
  // selected by 0x41, one value for blur bit 4, and a pair each for texture bit 12 and gradient
  // bit 20: 62 inputs.
  EXPECT_EQ(MP_NN_InputCount(4, 4, 3, 1, 2, 0x41, (1 << 4) | (1 << 12) | (1 << 20), 1), 48 + 3 + 4 + 2 + 1 + 2 + 2);
}


// All weights and biases 0: every output is 0.5, so each written value is
// trunc(32767.5 / m) summed over the m contributions a pixel collects.
TEST_F(NetworkEvalTest, HalfOutputsGiveTheBlockSumsExactly) {
  const Samples src = TestPictures::Noise(5, 4, 9);
  // The expected values are m x trunc(32767.5 / m). Block 2 has m = 4 inside (4 x 8191 = 32764)
  // and 2 at the last column (2 x 16383 = 32766). Block 3 has m = 9 inside (9 x 3640 = 32760), 6
  // at an edge (6 x 5461 = 32766) and 4 in the corners. Size 2 reaches only up and left, so its
  // first corner still collects four cells and its last corner just one.
  const struct {
    int block, se;
    int interior, lastColumn, lastRow, corner, firstCorner;
  } cases[] = {
      {1, 3, 32767, 32767, 32767, 32767, 32767},
      {2, 12, 32764, 32766, 32766, 32767, 32764},
      {3, 27, 32760, 32766, 32766, 32764, 32764},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    // Three channels with one output per cell make se = block x block x 3.
    const ConstantNet net(std::vector<float>(c.se, 0.0f));
    Samples dst(src.size(), 7);
    ASSERT_TRUE(net.run(src, dst, 5, 4, c.block, 3));
    // Reads the green sample; with equal outputs the three channels are alike.
    auto at = [&](int x, int y) { return dst[(y * 5 + x) * 3 + 1]; };
    EXPECT_EQ(at(2, 1), c.interior);
    EXPECT_EQ(at(4, 1), c.lastColumn);
    EXPECT_EQ(at(2, 3), c.lastRow);
    EXPECT_EQ(at(4, 3), c.corner);
    EXPECT_EQ(at(0, 0), c.firstCorner);
    // The curve at 0 gives the source bit for bit with single cells (the
    // cells of a larger block each add a truncated share of the source).
    ASSERT_TRUE(net.run(src, dst, 5, 4, c.block, 3, 0.0f));
    if (c.block == 1) {
      EXPECT_EQ(dst, src);
    }
    if (c.block == 3) {
      // An interior pixel collects nine shares, each truncated before the sum: a source sample of
      // 100 comes back as 9 x 11 = 99.
      EXPECT_EQ(dst[(1 * 5 + 2) * 3], 9 * (src[(1 * 5 + 2) * 3] / 9));
    }
  }
}

// Record has no argument that names a destination, so the reports gather in this shared list,
// which the test must clear before it evaluates.
std::vector<std::pair<int, float>> g_reports;
void Record(int step, float value) { g_reports.emplace_back(step, value); }

TEST_F(NetworkEvalTest, PassesReportProgressAfterEach) {
  // 6000 x 4000 with about 2000 weights: 2.26 -> 2 passes; 1 x 1: 1.
  EXPECT_EQ(MP_NN_PassCount(6000, 4000, 48, 20, 20, 20, 3), 2);
  EXPECT_EQ(MP_NN_PassCount(1, 1, 48, 20, 20, 20, 3), 1);
  // 100 x 100 with 4,014,356 weights: 2.007 -> 2 passes. Output channel 0
  // writes nothing, so only the pass structure runs.
  const int h = 1415;
  // The sizes 3, 1415, 1415, 1415, 1 add up to 5660 + 2 x 2,003,640 + 1416 = 4,014,356 floats,
  // just enough to push a small picture over the limit for a second pass.
  std::vector<float> w1((3 + 1) * h, 0.0f), w2((h + 1) * h, 0.0f), w3((h + 1) * h, 0.0f), w4(h + 1, 0.0f);
  const Samples src = TestPictures::Uniform(100, 100, 1, 2, 3);
  Samples dst(src.size(), 7);
  g_reports.clear();
  // The sink is engine-wide state, so the earlier one is kept here and put back after the
  // evaluation.
  const MP_ProgressSink previous = MP_SetProgressSink(Record);
  // The last three arguments are the step number 12, the progress at the start 0.25 and the share
  // 0.5 that this evaluation covers.
  ASSERT_TRUE(MP_NN_CalcNetworkRGB(src.data(), dst.data(), 100, 100, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1,
                                   1, 1, w1.data(), w2.data(), w3.data(), w4.data(), 1, 1, 3, 1, 1, 0, 3, h, h, h, 1,
                                   0, 0, 0, 0, 0, 3, 12, 0.25f, 0.5f));
  MP_SetProgressSink(previous);
  ASSERT_EQ(g_reports.size(), 2u);
  EXPECT_EQ(g_reports[0].first, 12);
  // After pass k of 2 the report is 0.25 + 0.5 x k / 2, so the first gives 0.5 and the last 0.75,
  // the end of the share.
  EXPECT_FLOAT_EQ(g_reports[0].second, 0.5f);
  EXPECT_FLOAT_EQ(g_reports[1].second, 0.75f);
  EXPECT_EQ(dst, Samples(src.size(), 7));
}

// Layers of one neuron, weight 8 and bias -4, pass a single input on: the
// output is o = s(s(s(s(8 x - 4)))) with s(z) = 1 / (1 + exp(-z / 2)).
struct PickNet {
  std::vector<float> w1, w2, w3, w4;
  // The first layer has one weight per input and its bias behind them; only the picked weight is
  // not 0. The last layer lists three weights and then three biases, so the three output channels
  // are equal and checking one is enough.
  PickNet(int inputs, int picked) : w1(inputs + 1, 0.0f), w2{8.0f, -4.0f}, w3{8.0f, -4.0f}, w4{8, 8, 8, -4, -4, -4} {
    w1[picked] = 8.0f;
    w1[inputs] = -4.0f;
  }
  // Each layer rises steadily with slope at most 1 and keeps 0.5 fixed. Inputs from 0 to 1
  // therefore end between about 0.244 and 0.756, which keeps different inputs apart without
  // magnifying rounding errors.
  static int expected(double x) {
    auto s = [](double z) { return 1.0 / (1.0 + std::exp(-0.5 * z)); };
    double v = x;
    for (int l = 0; l < 4; ++l) v = s(8.0 * v - 4.0);
    return static_cast<int>(v * 65535.0);
  }
};

TEST_F(NetworkEvalTest, InputsComeInTheirOrder) {
  // Position (3), grid 2 x 2 (4), averages of bits 0, 1 and 6 (3), blur
  // plane 0 as R, G, B (3), texture pair 12 (2), gradient 20 (2), then a
  // 2 x 3 window of R, G, B (18): 35 inputs.
  const int w = 5, h = 4;
  const int blur = (1 << 0) | (1 << 12) | (1 << 20);
  const Samples src = TestPictures::Noise(w, h, 21);
  // Guards the reference below: if the evaluator assembled another number of inputs, the picked
  // positions would not line up.
  ASSERT_EQ(MP_NN_InputCount(2, 3, 3, 1, 2, 0x43, blur, 3), 35);
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), w, h, blur), 1);
  // The planes are copied because they last only until they are released or computed anew, and the
  // evaluation makes its own set.
  const Samples plane(MP_NN_FeaturePlane(0), MP_NN_FeaturePlane(0) + src.size());
  const Samples texA(MP_NN_TexturePlane(12, 0), MP_NN_TexturePlane(12, 0) + w * h);
  const Samples texB(MP_NN_TexturePlane(12, 1), MP_NN_TexturePlane(12, 1) + w * h);
  const Samples grad(MP_NN_FeaturePlane(20), MP_NN_FeaturePlane(20) + src.size());
  MP_NN_ReleaseFeatureLayers();
  // Averages over the whole picture, on the 0 to 1 scale, for the bits 0, 1 and 6 of the mask
  // 0x43.
  double mean[3] = {0, 0, 0};  // (R+G+B)/3, R, (G+B)/2
  for (int i = 0; i < w * h; ++i) {
    mean[0] += (src[3 * i] + src[3 * i + 1] + src[3 * i + 2]) / 3.0 / 65535.0 / (w * h);
    mean[1] += src[3 * i] / 65535.0 / (w * h);
    mean[2] += (src[3 * i + 1] + src[3 * i + 2]) / 2.0 / 65535.0 / (w * h);
  }
  auto inputs = [&](int x, int y) {
    std::vector<double> in;
    const double fx = double(x) / w, fy = double(y) / h;
    // Coordinates are x / w and y / h, so the last column of 5 is 0.8, not 1. The third value is
    // twice the squared distance from the centre: pixel (0, 0) gives 2 x (0.25 + 0.25) = 1.
    in.insert(in.end(), {fx, fy, 2 * ((fx - 0.5) * (fx - 0.5) + (fy - 0.5) * (fy - 0.5))});
    // The grid runs row by row with cell centres at 0.25 and 0.75. Each value is half the squared
    // distance to a centre: pixel (0, 0) and the first cell give 0.5 x (0.0625 + 0.0625) = 0.0625.
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) in.push_back(0.5 * (std::pow(fx - (c + 0.5) / 2, 2) + std::pow(fy - (r + 0.5) / 2, 2)));
    const size_t i = static_cast<size_t>(y) * w + x;
    const double R = src[3 * i] / 65535.0, G = src[3 * i + 1] / 65535.0, B = src[3 * i + 2] / 65535.0;
    // The difference from the average is halved and shifted, so a pixel equal to the average gives
    // 0.5 and the value stays within 0 to 1.
    in.push_back(((R + G + B) / 3 - mean[0]) * 0.5 + 0.5);
    in.push_back((R - mean[1]) * 0.5 + 0.5);
    in.push_back(((G + B) / 2 - mean[2]) * 0.5 + 0.5);
    for (int c = 0; c < 3; ++c) in.push_back(plane[3 * i + c] / 65535.0);
    // A gradient plane supplies its R and B samples only; G is skipped.
    in.insert(in.end(), {texA[i] / 65535.0, texB[i] / 65535.0, grad[3 * i] / 65535.0, grad[3 * i + 2] / 65535.0});
    // Rows are the outer loop. The even width of 2 covers columns -1 and 0, the odd height of 3
    // covers rows -1 to 1, and positions outside the picture repeat the nearest edge pixel.
    for (int u = -1; u <= 1; ++u)
      for (int v = -1; v <= 0; ++v) {
        const size_t j = static_cast<size_t>(std::clamp(y + u, 0, h - 1)) * w + std::clamp(x + v, 0, w - 1);
        for (int c = 0; c < 3; ++c) in.push_back(src[3 * j + c] / 65535.0);
      }
    return in;
  };
  // One run per input: two inputs in swapped places would show up as wrong values at both of their
  // indices.
  for (int picked = 0; picked < 35; ++picked) {
    SCOPED_TRACE(picked);
    const PickNet net(35, picked);
    Samples dst(src.size(), 7);
    ASSERT_TRUE(MP_NN_CalcNetworkRGB(src.data(), dst.data(), w, h, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1,
                                     1, net.w1.data(), net.w2.data(), net.w3.data(), net.w4.data(), 2, 3, 3, 1, 1, 3,
                                     35, 1, 1, 1, 3, 1, 2, 0x43, 0, blur, 3, -1, 0, 1));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::vector<double> in = inputs(x, y);
        ASSERT_NEAR(dst[(y * w + x) * 3], PickNet::expected(in[picked]), 2) << x << "," << y;
      }
  }
}

TEST_F(NetworkEvalTest, DetailPlanesFeedTheNetwork) {
  // The HD sharpening and HD denoise planes (bits 6 and 7) run kernels that
  // grow the engine scratch buffer while the evaluation holds its planes.
  const int w = 24, h = 18;
  const int blur = (1 << 6) | (1 << 7);
  const Samples src = TestPictures::Noise(w, h, 33);
  ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), w, h, blur), 1);
  const Samples sharp(MP_NN_FeaturePlane(6), MP_NN_FeaturePlane(6) + src.size());
  const Samples quiet(MP_NN_FeaturePlane(7), MP_NN_FeaturePlane(7) + src.size());
  MP_NN_ReleaseFeatureLayers();
  // If the sharpened plane equalled the source, a network reading the window in its place would go
  // unnoticed.
  EXPECT_NE(sharp, src);
  // One index from each group of three: G of the sharpened plane, B of the denoised plane and B of
  // the window.
  for (int picked : {1, 5, 8}) {
    SCOPED_TRACE(picked);
    // Asks for a small scratch buffer ahead of the evaluation, so that the detail kernels have to
    // work with the planes already in place.
    ASSERT_NE(MP_UI_GetScratchBuffer(16), nullptr);
    const PickNet net(9, picked);
    Samples dst(src.size(), 7);
    ASSERT_TRUE(MP_NN_CalcNetworkRGB(src.data(), dst.data(), w, h, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1,
                                     1, net.w1.data(), net.w2.data(), net.w3.data(), net.w4.data(), 1, 1, 3, 1, 1, 3,
                                     9, 1, 1, 1, 3, 0, 0, 0, 0, blur, 3, -1, 0, 1));
    EXPECT_EQ(MP_NN_FeaturePlane(6), nullptr);  // freed after the call
    for (int i = 0; i < w * h; ++i) {
      const uint16_t v = picked < 3 ? sharp[3 * i + picked] : picked < 6 ? quiet[3 * i + picked - 3]
                                                                          : src[3 * i + picked - 6];
      ASSERT_NEAR(dst[3 * i], PickNet::expected(v / 65535.0), 2) << i;
    }
  }
}

// A network of random weights over a 3 x 3 window.
struct RandomNet {
  // Weights are laid out as in the other networks here: for layer l, sizes[l] weights for each
  // neuron, then the biases.
  std::vector<float> w[4];
  int sizes[5];
  RandomNet(int s1, int s2, int s3, int s4, int se, unsigned seed) : sizes{s1, s2, s3, s4, se} {
    // The fixed seed makes a run repeatable. The library decides how the distribution maps the
    // generator's numbers, so tests compare results of the same network and hold no literal
    // values.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-2.0f, 2.0f);
    for (int l = 0; l < 4; ++l) {
      w[l].resize(static_cast<size_t>(sizes[l] + 1) * sizes[l + 1]);
      for (float& v : w[l]) v = d(gen);
    }
  }
};

TEST_F(NetworkEvalTest, BandsCoverEveryRowOnceWhateverTheThreads) {
  const int width = 7, height = 37;
  const Samples src = TestPictures::Noise(width, height, 4);
  for (int block = 1; block <= 3; ++block) {
    SCOPED_TRACE(block);
    // Blocks of size 2 and 3 also write into neighbouring rows, so contributions cross the border
    // between bands; one lost or added twice there would change the result.
    const RandomNet net(27, 5, 4, 3, block * block * 3, 40 + block);
    Samples results[2];
    const int threads[2] = {1, 8};
    for (int k = 0; k < 2; ++k) {
      // Restarts the engine with 1 and then 8 threads; 37 rows do not divide evenly by 8.
      restartEngine(threads[k]);
      results[k].assign(src.size(), 7);
      ASSERT_TRUE(MP_NN_CalcNetworkRGB(src.data(), results[k].data(), width, height, 1.0f, 0, 0.2f, 0.4f, 0.6f,
                                       0.8f, 1, 1, 1, 1, 1, 1, 1, net.w[0].data(), net.w[1].data(), net.w[2].data(),
                                       net.w[3].data(), 3, 3, 3, block, block, 3, 27, 5, 4, 3, block * block * 3, 0,
                                       0, 0, 0, 0, 3, -1, 0, 1));
    }
    EXPECT_EQ(results[0], results[1]);
  }
}

// The one-value form against a reference written here: plane values (one
// per plane), then the window's R, G, B, four layers, and the mean of three
// outputs read through the table.
uint16_t GreyReference(const RandomNet& net, const Samples& src, const uint16_t* plane, int w, int h, int sx, int sy,
                       int x, int y) {
  // The results are compared for exact equality, so this repeats the evaluator's single-precision
  // arithmetic, including the order of the additions: bias first, then the inputs in turn.
  // Reordering them can change the last bit and with it the table index.
  std::vector<float> in;
  const size_t at = static_cast<size_t>(y) * w + x;
  if (plane) in.push_back(static_cast<float>(plane[3 * at] + plane[3 * at + 1] + plane[3 * at + 2]) / 3.0f / 65535.0f);
  // The bounds give -1 to 1 for size 3 and -1 to 0 for size 2.
  for (int u = -(sy / 2); u <= sy / 2 + sy % 2 - 1; ++u)
    for (int v = -(sx / 2); v <= sx / 2 + sx % 2 - 1; ++v) {
      const size_t j = static_cast<size_t>(std::clamp(y + u, 0, h - 1)) * w + std::clamp(x + v, 0, w - 1);
      for (int c = 0; c < 3; ++c) in.push_back(src[3 * j + c] * (1.0f / 65535.0f));
    }
  for (int l = 0; l < 4; ++l) {
    const int n = net.sizes[l], m = net.sizes[l + 1];
    std::vector<float> out(m);
    for (int k = 0; k < m; ++k) {
      float z = net.w[l][static_cast<size_t>(m) * n + k];
      for (int i = 0; i < n; ++i) z += net.w[l][static_cast<size_t>(k) * n + i] * in[i];
      out[k] = 1.0f / (1.0f + std::exp(-0.5f * z));
    }
    in = out;
  }
  // The factor 0.33333 keeps the index below the last entry: a sum of 3 gives 65534.34, so entry
  // 65534 is read. The mask then keeps the low 16 bits of the entry.
  const float sum = std::clamp(in[0] + in[1] + in[2], 0.0f, 3.0f);
  return static_cast<uint16_t>(MP_IntLUT[static_cast<int>(sum * 0.33333f * 65535.0f)] & 0xFFFF);
}

TEST_F(NetworkEvalTest, GreyPathsEqualTheReference) {
  // The falling table tells a looked-up result from a plain index, and the extra 0x10000 shows
  // whether the upper bits are dropped: entry 0 is 0x1FFFF and must be written as 65535.
  for (int i = 0; i < 65536; ++i) MP_IntLUT[i] = 0x10000 + 65535 - i;  // low 16 bits only
  const int w = 7, h = 5;  // an odd width leaves the last pixel of a row alone
  const Samples src = TestPictures::Noise(w, h, 17);
  // s1 is window width x height x 3 plus one value for a selected plane: 2 x 2 x 3 = 12, with a
  // plane 13, and 3 x 2 x 3 + 1 = 19.
  const struct {
    const char* what;
    int sx, sy, s1, s2, blur;
  } cases[] = {
      {"pairs of 12-input networks", 2, 2, 12, 3, 0},
      {"13 inputs with a plane value", 2, 2, 13, 3, 1 << 1},
      {"planes and window", 3, 2, 19, 4, 1 << 4},
      {"window only", 3, 3, 27, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RandomNet net(c.s1, c.s2, 3, 3, 3, 77);
    const uint16_t* plane = nullptr;
    Samples planeCopy;
    if (c.blur) {
      ASSERT_EQ(MP_NN_CalcFeatureLayers(src.data(), w, h, c.blur), 1);
      const int bit = c.blur == (1 << 1) ? 1 : 4;
      planeCopy.assign(MP_NN_FeaturePlane(bit), MP_NN_FeaturePlane(bit) + src.size());
      plane = planeCopy.data();
    }
    // The split must not affect the result, even with 16 bands for 5 rows and three passes.
    for (const auto& [bands, passes] : {std::pair{1, 1}, std::pair{16, 3}}) {
      Samples dst(static_cast<size_t>(w) * h, 7);
      ASSERT_TRUE(MP_NN_CalcNetworkGrey(src.data(), dst.data(), w, h, 1.0f, net.w[0].data(), net.w[1].data(),
                                        net.w[2].data(), net.w[3].data(), c.sx, c.sy, 3, 1, 1, 3, c.s1, c.s2, 3, 3, 3,
                                        0, 0, 0, 0, c.blur, 1, -1, 0, 1, bands, passes));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(dst[y * w + x], GreyReference(net, src, plane, w, h, c.sx, c.sy, x, y)) << x << "," << y;
    }
  }
}

TEST_F(NetworkEvalTest, GreyOutputsReadTheTable) {
  for (int i = 0; i < 65536; ++i) MP_IntLUT[i] = i;
  // A marker: reading the last entry would write 7.
  MP_IntLUT[65535] = 7;
  const Samples src = TestPictures::Noise(4, 3, 2);
  Samples dst(12, 9);
  // Outputs 0.5 through one channel: index 32767.
  const ConstantNet half({0.0f});
  // Block size 2 with a single output is accepted here, while the RGB form needs four outputs for
  // it. The index is trunc(0.5 x 65535) = 32767.
  ASSERT_TRUE(MP_NN_CalcNetworkGrey(src.data(), dst.data(), 4, 3, 1.0f, half.w1.data(), half.w2.data(),
                                    half.w3.data(), half.w4.data(), 1, 1, 3, 2, 2, 1, 3, 2, 2, 2, 1, 0, 0, 0, 0, 0, 3,
                                    -1, 0, 1, 4, 1));
  EXPECT_EQ(dst, Samples(12, 32767));
  // Three outputs of 1: 3 x 0.33333 x 65535 reads 65534, never 65535.
  const ConstantNet full({100.0f, 100.0f, 100.0f});
  ASSERT_TRUE(MP_NN_CalcNetworkGrey(src.data(), dst.data(), 4, 3, 1.0f, full.w1.data(), full.w2.data(),
                                    full.w3.data(), full.w4.data(), 1, 1, 3, 1, 1, 3, 3, 2, 2, 2, 3, 0, 0, 0, 0, 0, 3,
                                    -1, 0, 1, 4, 1));
  EXPECT_EQ(dst, Samples(12, 65534));
}

TEST_F(NetworkEvalTest, BrokenDescriptionsAreRefusedByBothForms) {
  const Samples src = TestPictures::Noise(4, 4, 6);
  const RandomNet net(27, 3, 3, 3, 27, 5);
  // The rows depart from the valid description 3, 3, 1, 1, 27, 3, 27, 3. Where the window is 0 or
  // 65, s1 follows it (3 x 65 x 3 = 585), so the refusal must come from the window bound and not
  // from a wrong input count.
  const struct {
    const char* what;
    int sx, sy, blockWidth, blockHeight, s1, s2, se, destchannel;
  } cases[] = {
      {"no window columns", 0, 3, 1, 1, 0, 3, 27, 3},
      {"window of 65 rows", 3, 65, 1, 1, 585, 3, 27, 3},
      {"negative window", -3, 3, 1, 1, 27, 3, 27, 3},
      {"block 0", 3, 3, 0, 0, 27, 3, 27, 3},
      {"block 4", 3, 3, 4, 4, 27, 3, 27, 3},
      {"blocks that differ", 3, 3, 1, 2, 27, 3, 27, 3},
      {"empty layer", 3, 3, 1, 1, 27, 0, 27, 3},
      {"layer beyond the bound", 3, 3, 1, 1, 27, MP_AI_MAX_LAYER_SIZE + 1, 27, 3},
      {"inputs that do not match", 3, 3, 1, 1, 26, 3, 27, 3},
      {"too few outputs", 3, 3, 1, 1, 27, 3, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both forms get their own filled buffer, one value per pixel for the grey one, to show that a
    // refusal writes nothing.
    Samples rgb(src.size(), 7), grey(16, 7);
    EXPECT_FALSE(MP_NN_CalcNetworkRGB(src.data(), rgb.data(), 4, 4, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1,
                                      1, 1, net.w[0].data(), net.w[1].data(), net.w[2].data(), net.w[3].data(), c.sx,
                                      c.sy, 3, c.blockWidth, c.blockHeight, c.destchannel, c.s1, c.s2, 3, 3, c.se, 0,
                                      0, 0, 0, 0, 3, -1, 0, 1));
    EXPECT_FALSE(MP_NN_CalcNetworkGrey(src.data(), grey.data(), 4, 4, 1.0f, net.w[0].data(), net.w[1].data(),
                                       net.w[2].data(), net.w[3].data(), c.sx, c.sy, 3, c.blockWidth, c.blockHeight,
                                       c.destchannel, c.s1, c.s2, 3, 3, c.se, 0, 0, 0, 0, 0, 3, -1, 0, 1, 4, 1));
    EXPECT_EQ(rgb, Samples(src.size(), 7));
    EXPECT_EQ(grey, Samples(16, 7));
  }
  Samples grey(16, 7);
  // The description itself is valid in this call and the next; a null destination and a null
  // second layer are the reasons to refuse.
  EXPECT_FALSE(MP_NN_CalcNetworkGrey(src.data(), nullptr, 4, 4, 1.0f, net.w[0].data(), net.w[1].data(),
                                     net.w[2].data(), net.w[3].data(), 3, 3, 3, 1, 1, 3, 27, 3, 3, 3, 27, 0, 0, 0, 0,
                                     0, 3, -1, 0, 1, 4, 1));
  EXPECT_FALSE(MP_NN_CalcNetworkGrey(src.data(), grey.data(), 4, 4, 1.0f, net.w[0].data(), nullptr, net.w[2].data(),
                                     net.w[3].data(), 3, 3, 3, 1, 1, 3, 27, 3, 3, 3, 27, 0, 0, 0, 0, 0, 3, -1, 0, 1, 4,
                                     1));
  EXPECT_EQ(grey, Samples(16, 7));
  // The limits are inclusive: a window side of 64 passes where 65 fails, and a layer of exactly
  // MP_AI_MAX_LAYER_SIZE passes where one more was refused above.
  EXPECT_FALSE(MP_NN_DescriptionIsUsable(64, 65, 1, 1, 1, 1, 1, 1));
  EXPECT_TRUE(MP_NN_DescriptionIsUsable(64, 64, 3, 1, 1, 1, 1, MP_AI_MAX_LAYER_SIZE));
}

}  // namespace
