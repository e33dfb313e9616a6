// Neural denoise by strength bands: the bands and slots, tiny networks with
// known weights in the upper and in the lower slot, the linear mix, the
// progress halves, opacity and geometry, the missing network (reported,
// never silent), feature planes that take the scratch buffer, and the
// failures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/curve_rows.h"
#include "engine/core/progress_hook.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/detail/neural_denoise.h"
#include "engine/filters/neural/network_eval.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/denoise_test_support.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/engine/filters/filter_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Samples;
using NeuralTest::Tiny;

class NeuralDenoiseTest : public DenoiseTest::Fixture {
 protected:
  void SetUp() override {
    DenoiseTest::Fixture::SetUp();
    for (int slot = 0; slot < 24; ++slot) MP_UI_ReleaseAIBuffer(slot);
  }
  void TearDown() override {
    for (int slot = 0; slot < 24; ++slot) MP_UI_ReleaseAIBuffer(slot);
    DenoiseTest::Fixture::TearDown();
  }
  // Strength s, the curve row flat at 1 (full network result), layer row 2.
  MP_Params rec(float s, float opacity = 100.0f) const { return record(s, 1, 2, 1.0f, 0.0f, opacity); }
};

const char* const kNames[4] = {"MP_calcPixelDeNoiseAIQ1", "MP_calcPixelDeNoiseAIQ2", "MP_calcPixelDeNoiseAIQ3",
                               "MP_calcPixelDeNoiseAIQ4"};

TEST_F(NeuralDenoiseTest, StrengthBandsPickTheSlotsOfTheQualityColumn) {
  struct Case {
    int quality;
    float s;
    int lower, upper;
    float g;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {{2, 0.6f, 7, 13, 0.4f}, {1, 0.25f, 0, 6, 0.0f},  {3, 1.0f, 14, 20, 1.0f},
                        {4, 0.0f, -1, 3, 0.0f}, {4, 0.1f, -1, 3, 0.4f},  {1, 0.5f, 6, 12, 0.0f},
                        {2, 0.75f, 13, 19, 0.0f}, {3, 0.2499f, -1, 2, 0.9996f}, {1, nan, -1, 0, 0.0f},
                        {2, 7.0f, 13, 19, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Q" << c.quality << " s " << c.s);
    const MP_NeuralDenoiseBand band = MP_calcNeuralDenoiseBand(c.quality, c.s);
    EXPECT_EQ(band.lowerSlot, c.lower);
    EXPECT_EQ(band.upperSlot, c.upper);
    EXPECT_NEAR(band.g, c.g, 1e-4f);
  }
  EXPECT_STREQ(MP_neuralDenoiseFile(7), "Denoise/Denoise_025_q2.ai");
  EXPECT_STREQ(MP_neuralDenoiseFile(21), "Denoise/Denoise_100_q4.ai");
  EXPECT_STREQ(MP_neuralDenoiseFile(4), "");
  EXPECT_STREQ(MP_neuralDenoiseFile(300), "");
}

TEST_F(NeuralDenoiseTest, TinyNetworksGiveTheHandComputedMix) {
  const Samples src = TestPictures::Noise(7, 5, 3);
  const Tiny a = NeuralTest::MakeTiny(0.3f), b = NeuralTest::MakeTiny(1.9f);
  // Upper slot only: Q2 at s = 1 is level 100 (slot 19) with g = 1.
  NeuralTest::Load(19, a);
  const Samples upper = run(kNames[1], 7, 5, src, rec(1.0f));
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      const auto expected = NeuralTest::Pixel(a, At(src, 7, x, y));
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(At(upper, 7, x, y)[c], expected[c], 1.0) << x << "," << y << "," << c;
    }
  }
  // Lower slot 1 (level 012) and upper slot 7 (level 025) at s = 0.35: g = 0.4.
  NeuralTest::Load(1, a);
  NeuralTest::Load(7, b);
  const Samples mixed = run(kNames[1], 7, 5, src, rec(0.35f));
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      const auto lo = NeuralTest::Pixel(a, At(src, 7, x, y)), up = NeuralTest::Pixel(b, At(src, 7, x, y));
      for (int c = 0; c < 3; ++c) {
        ASSERT_NEAR(At(mixed, 7, x, y)[c], 0.6 * lo[c] + 0.4 * up[c], 1.5) << x << "," << y << "," << c;
      }
    }
  }
}

TEST_F(NeuralDenoiseTest, MissingNetworkIsReportedAndItsShareIsTheSource) {
  const Samples src = TestPictures::Noise(6, 4, 8);
  // Nothing installed: every quality and band gives the source exactly.
  for (int q = 0; q < 4; ++q) {
    for (const float s : {0.0f, 0.3f, 0.6f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << kNames[q] << " s " << s);
      int result = 0;
      testing::internal::CaptureStderr();
      EXPECT_EQ(run(kNames[q], 6, 4, src, rec(s), false, &result), src);
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_EQ(result, MP_NONETWORK);
      const MP_NeuralDenoiseBand band = MP_calcNeuralDenoiseBand(q + 1, s);
      const int needed = band.g > 0.0f || band.lowerSlot < 0 ? band.upperSlot : band.lowerSlot;
      EXPECT_NE(log.find("slot " + std::to_string(needed) + " (" + MP_neuralDenoiseFile(needed) + ")"),
                std::string::npos)
          << log;
    }
  }
  // The lower network loaded, the upper missing, g = 0.4: 0.6 network + 0.4 source.
  const Tiny a = NeuralTest::MakeTiny(0.7f);
  NeuralTest::Load(1, a);
  int result = 0;
  testing::internal::CaptureStderr();
  const Samples out = run(kNames[1], 6, 4, src, rec(0.35f), false, &result);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NONETWORK);
  EXPECT_NE(log.find("slot 7 (Denoise/Denoise_025_q2.ai)"), std::string::npos) << log;
  EXPECT_EQ(log.find("slot 1 "), std::string::npos) << "the loaded network is not reported";
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const auto lo = NeuralTest::Pixel(a, At(src, 6, x, y));
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(At(out, 6, x, y)[c], 0.6 * lo[c] + 0.4 * At(src, 6, x, y)[c], 1.5);
    }
  // At s = 0.25 the upper network's weight is 0: only the lower one is needed.
  testing::internal::CaptureStderr();
  run(kNames[1], 6, 4, src, rec(0.25f), false, &result);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_SUCCESS);
  // A network whose description does not fit its weights counts as missing.
  NeuralTest::Load(19, a, 0, 2);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run(kNames[1], 6, 4, src, rec(1.0f), false, &result), src);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NONETWORK);
}

std::vector<float> g_progress;
void Record(int stepKey, float value) {
  if (stepKey == 4) g_progress.push_back(value);
}

TEST_F(NeuralDenoiseTest, ProgressHalvesOpacityAndGeometry) {
  const Samples src = TestPictures::Noise(20, 16, 5);
  const Tiny a = NeuralTest::MakeTiny(0.3f), b = NeuralTest::MakeTiny(1.1f);
  NeuralTest::Load(12, a);
  NeuralTest::Load(18, b);
  g_progress.clear();
  const MP_ProgressSink old = MP_SetProgressSink(Record);
  MP_Params r = rec(0.9f);
  Samples dst(src.size(), 7), in = src;
  ASSERT_EQ(MP_ExecuteKernelCPU(kNames[0], 20, 16, in.data(), dst.data(), 6, 6, &r, 4, 0.2f, 0.4f), MP_SUCCESS);
  MP_SetProgressSink(old);
  ASSERT_EQ(g_progress.size(), 2u) << "one pass each";
  EXPECT_FLOAT_EQ(g_progress[0], 0.4f) << "the lower network over (0.2, 0.2)";
  EXPECT_FLOAT_EQ(g_progress[1], 0.6f) << "the upper network over (0.4, 0.2)";

  const Samples half = run(kNames[0], 20, 16, src, rec(0.9f, 50.0f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (double(src[i]) + dst[i]) / 2.0, 1.5) << i;

  // An additive set over the left part: outside it the source pixel exactly.
  MP_Params shaped = rec(0.9f);
  FilterTest::SetGeometry(shaped, 3, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const Samples cut = run(kNames[0], 20, 16, src, shaped);
  for (int y = 0; y < 16; ++y)
    for (int x = 10; x < 20; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(At(cut, 20, x, y)[c], At(src, 20, x, y)[c]) << x << "," << y;
  EXPECT_NE(At(cut, 20, 1, 8)[0], At(src, 20, 1, 8)[0]);
}

// Both networks read the planes of the edge enhancer and of the HD sharpen
// and denoise kernels, which take the engine scratch buffer: the lower
// result must survive the upper network's feature computation.
TEST_F(NeuralDenoiseTest, FeaturePlanesDoNotOverwriteTheLowerResult) {
  const int w = 24, h = 16;
  const Samples src = TestPictures::Noise(w, h, 12, 10000, 50000);
  const int planes = (1 << 4) | (1 << 6) | (1 << 7);
  const int inputs = 3 * 3 + 3;
  const Tiny a = NeuralTest::MakeTiny(0.4f), b = NeuralTest::MakeTiny(2.3f);
  NeuralTest::Load(6, a, planes, inputs);
  NeuralTest::Load(12, b, planes, inputs);
  // Each network on its own, through the evaluator.
  auto alone = [&](int slot) {
    Samples out = src;
    EXPECT_TRUE(MP_NN_CalcNetworkRGB(
        src.data(), out.data(), w, h, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1,
        MP_UI_GetAIBufferWeights1(slot), MP_UI_GetAIBufferWeights2(slot), MP_UI_GetAIBufferWeights3(slot),
        MP_UI_GetAIBufferWeights4(slot), 1, 1, 3, 1, 1, 3, inputs, 2, 2, 2, 3, 0, 0, 0, 0, planes, 3, -1, 0, 1));
    return out;
  };
  const Samples lower = alone(6), upper = alone(12);
  ASSERT_NE(lower, upper);
  const Samples out = run(kNames[0], w, h, src, rec(0.6f));  // slots 6 and 12, g = 0.4
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(out[i], 0.6 * lower[i] + 0.4 * upper[i], 1.5) << i;
}

TEST_F(NeuralDenoiseTest, NoResultImagesLeaveTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(9, 7, 2);
  NeuralTest::Load(19, NeuralTest::MakeTiny(0.5f));
  for (const int successes : {0, 1}) {
    MP_ArmFrameworkAllocFailure(successes);
    int result = 0;
    const Samples out = run(kNames[1], 9, 7, src, rec(1.0f), false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY) << successes;
    EXPECT_EQ(out, Samples(src.size(), 7)) << successes;
  }
  // In place equals separate buffers.
  NeuralTest::Load(13, NeuralTest::MakeTiny(1.5f));
  const Samples separate = run(kNames[1], 9, 7, src, rec(0.8f));
  EXPECT_EQ(run(kNames[1], 9, 7, src, rec(0.8f), true), separate);
}

}  // namespace
