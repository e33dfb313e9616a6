// The neural step of the AI iterative tone mapping: the light compression
// curve, the network mixed in by the intensity, the band counts, the
// caller's source left alone, a missing network and memory failure; and the
// AI tone-mapping operators through the iteration driver.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_tm_step.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/neural/ai_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using AITest::Samples;

class AITMStepTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    AITest::ReleaseAISlots();
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    AITest::ReleaseAISlots();
    EngineFixture::TearDown();
  }
  // Intensity (row 1), light compression (row 2), the network curve (row 5)
  // flat at 1, layer method 0 at 100 % (row 6), no geometry (row 7).
  static MP_Params Record(float intensity, float compression) {
    MP_Params p{};
    FilterTest::SetLuminance(p);
    p.previewscalingfactor = 1.0f;
    p.p[1][0] = intensity;
    p.p[2][0] = compression;
    FilterTest::SetFlatCurve(p, 5, 1.0f);
    FilterTest::SetLayer(p, 6, 0, 100.0f);
    return p;
  }
  static Samples Step(int slot, const Samples& src, int w, int h, MP_Params p, int* result = nullptr) {
    Samples in = src, out(src.size(), 7);
    const int r = MP_calcTMiterAIStep(w, h, in.data(), out.data(), 6, 6, &p, slot);
    EXPECT_EQ(in, src) << "the caller's source is not written";
    if (result) *result = r;
    return out;
  }
};

}  // namespace

// Grey pixels on the inner curve points come out at the curve: "Licht-
// kompression" 1 lowers them by 0.03, 0.06, 0.09, 0.12, 0.25 keeps the
// diagonal, 0 raises them by 0.01 .. 0.04.
TEST_F(AITMStepTest, LightCompressionCurve) {
  const Samples src = AITest::KnotRamp();
  struct Case {
    float compression;
    float shift[4];
  } cases[] = {{1.0f, {-0.03f, -0.06f, -0.09f, -0.12f}}, {0.25f, {0, 0, 0, 0}}, {0.0f, {0.01f, 0.02f, 0.03f, 0.04f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compression);
    int result = 0;
    const Samples out = Step(-1, src, 6, 1, Record(0.0f, c.compression), &result);
    ASSERT_EQ(result, MP_SUCCESS);
    for (int i = 1; i <= 4; ++i) {
      const double expected = (0.2 * i + c.shift[i - 1]) * 65535.0;
      for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out[3 * i + ch], expected, 3.0) << "point " << i;
    }
  }
}

TEST_F(AITMStepTest, BandCounts) {
  struct Case {
    int64_t pixels;
    int threads, bands;
  } cases[] = {{90000, 16, 4},   {1200000, 64, 32}, {1200000, 16, 16}, {2000000, 64, 64},
               {2000000, 3, 3},  {90000, 3, 3},     {200000, 12, 8},   {400000, 64, 12},
               {1, 1, 1},        {100, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(MP_AIStepBandCount(c.pixels, c.threads), c.bands) << c.pixels << " pixels, " << c.threads;
  }
}

// Intensity 1 gives the network image of the curve-adjusted picture C (the
// curve of row 5 damped to 0.7, 0.93, 1, 1, 0.93, 0.7); opacity 50 % goes
// through the blend and lands half way.
TEST_F(AITMStepTest, NetworkMixedByIntensityAndOpacity) {
  AITest::LoadConstant(61);
  const Samples src = AITest::KnotRamp();
  const Samples curved = Step(-1, src, 6, 1, Record(0.0f, 0.6f));
  int result = 0;
  const Samples out = Step(61, src, 6, 1, Record(1.0f, 0.6f), &result);
  ASSERT_EQ(result, MP_SUCCESS);
  const float y[6] = {0.7f, 0.93f, 1.0f, 1.0f, 0.93f, 0.7f};
  for (int i = 0; i < 6; ++i) {
    for (int c = 0; c < 3; ++c) {
      // The curve at the curve-adjusted grey pixel (all three channels alike).
      const float t = AITest::CurveAt(y, curved[3 * i]);
      const double n = AITest::NetworkSample(AITest::Out(AITest::kBias[c]), t, curved[3 * i + c]);
      EXPECT_NEAR(out[3 * i + c], n, 2.0) << i;
    }
  }
  MP_Params half = Record(1.0f, 0.6f);
  FilterTest::SetLayer(half, 6, 0, 50.0f);
  const Samples blended = Step(61, src, 6, 1, half);
  for (size_t i = 0; i < src.size(); ++i) EXPECT_NEAR(blended[i], (double(curved[i]) + out[i]) / 2.0, 2.0) << i;

  // In place gives the same.
  Samples in = src;
  MP_Params p = Record(1.0f, 0.6f);
  ASSERT_EQ(MP_calcTMiterAI02Step(6, 1, in.data(), in.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(in, out);
}

TEST_F(AITMStepTest, MissingNetworkBadInputAndMemoryFailure) {
  const Samples src = TestPictures::Noise(9, 6, 4);
  const Samples curved = Step(-1, src, 9, 6, Record(0.7f, 0.9f));
  int result = 0;
  EXPECT_EQ(Step(62, src, 9, 6, Record(0.7f, 0.9f), &result), curved) << "the curve-adjusted picture";
  EXPECT_EQ(result, MP_NONETWORK);

  MP_Params p = Record(0.7f, 0.9f);
  Samples in = src, out(src.size(), 7);
  EXPECT_EQ(MP_calcTMiterAIStep(9, 6, nullptr, out.data(), 6, 6, &p, 60), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcTMiterAIStep(9, 6, in.data(), out.data(), 6, 6, nullptr, 60), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcTMiterAIStep(9, 0, in.data(), out.data(), 6, 6, &p, 60), MP_SUCCESS);
  for (int successes : {0, 1}) {
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_calcTMiterAIStep(9, 6, in.data(), out.data(), 6, 6, &p, 60), MP_OUTOFMEMORY) << successes;
    MP_ArmFrameworkAllocFailure(-1);
  }
  EXPECT_EQ(out, Samples(src.size(), 7));
  EXPECT_EQ(in, src);
}

// Through the iteration driver: with the network the operator tone-maps;
// without it the picture passes unchanged and the kernel says so.
TEST_F(AITMStepTest, OperatorNeedsItsNetwork) {
  const Samples src = TestPictures::Noise(16, 12, 9, 2000, 60000);
  MP_Params p = Record(0.6f, 0.5f);
  Samples in = src, out(src.size(), 7);
  testing::internal::CaptureStderr();
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelTMiterAI03", 16, 12, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f),
            MP_NONETWORK);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("slot 62 (Tonemapping/TM 03.ai)"), std::string::npos) << log;
  EXPECT_EQ(out, src);

  AITest::LoadConstant(62);
  p = Record(0.6f, 0.5f);
  out.assign(src.size(), 7);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelTMiterAI03", 16, 12, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f),
            MP_SUCCESS);
  EXPECT_EQ(in, src);
  EXPECT_NE(out, src);
}
