// The AI filter kernels: every member's slot, intensity exponent and curve
// damping on a ramp whose pixels sit on the curve points; the blend's
// conversion and intensity 0; the executor's skip rule; a missing network;
// memory failure; in-place use; geometry; the quality slots of the MD
// sharpen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/framework/framework_alloc.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/neural/ai_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using AITest::Samples;

class AIFiltersTest : public EngineFixture {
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
  static Samples Run(const char* kernel, int w, int h, const Samples& src, MP_Params record, int* result = nullptr) {
    Samples in = src, out(src.size(), 7);
    const int r = MP_ExecuteKernelCPU(kernel, w, h, in.data(), out.data(), 6, 6, &record, -1, 0.0f, 1.0f);
    EXPECT_EQ(in, src) << kernel << ": the source is never written";
    if (result) *result = r;
    return out;
  }
};

struct Member {
  const char* kernel;
  int slot;
  const char* file;
  float exponent;
  float damping[4];  // y0, y1, y4, y5
};

// The family as the operators define it.
const Member kMembers[] = {
    {"MP_calcPixelAIJpgArtifacts", 30, "FX/JpgArtifacts.ai", 1.0f, {1, 1, 1, 1}},
    {"MP_calcPixelAIDayToNight", 31, "FX/DayToNight.ai", 0.75f, {1, 1, 1, 1}},
    {"MP_calcPixelAIOptimize", 32, "FX/Optimize.ai", 1.0f, {0.6f, 0.9f, 0.85f, 0.4f}},
    {"MP_calcPixelAISunlight", 33, "FX/Sunlight.ai", 1.0f, {0.1f, 0.8f, 1, 1}},
    {"MP_calcPixelAICompress", 34, "FX/Compress.ai", 1.0f, {1, 1, 1, 1}},
    {"MP_calcPixelAIMicrodetails", 35, "FX/Microdetails.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAISharpen", 36, "FX/Sharpen.ai", 1.0f, {0.5f, 0.9f, 0.8f, 0.2f}},
    {"MP_calcPixelAIDenoise", 37, "FX/Denoise.ai", 0.5f, {0.5f, 0.9f, 0.8f, 0.2f}},
    {"MP_calcPixelAIGlamour", 38, "FX/Glamour.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAIDetails", 39, "FX/Details.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAIColorBalance", 40, "FX/ColorBalance.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAIColorAge", 41, "FX/ColorAge.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
};

}  // namespace

// Each member on the six curve points with the default curve (flat at 1):
// the mixing weight of the network at point i is the member's damping of
// y_i, and the intensity 0.5 mixes with k = 0.5^exponent. Only the member's
// own slot holds a network, so reading any other slot would fail.
TEST_F(AIFiltersTest, EveryMemberReadsItsSlotWithItsExponentAndDamping) {
  const Samples src = AITest::KnotRamp();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.kernel);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(m.kernel));
    AITest::ReleaseAISlots();
    AITest::LoadConstant(m.slot);
    int result = 0;
    const Samples out = Run(m.kernel, 6, 1, src, AITest::FilterRecord(0.5f), &result);
    ASSERT_EQ(result, MP_SUCCESS);
    const float k = static_cast<float>(std::pow(0.5, static_cast<double>(m.exponent)));
    const float y[6] = {m.damping[0], m.damping[1], 1.0f, 1.0f, m.damping[2], m.damping[3]};
    for (int i = 0; i < 6; ++i) {
      const float t = AITest::CurveAt(y, 13107 * i);
      for (int c = 0; c < 3; ++c) {
        const uint16_t s = src[3 * i + c];
        const uint16_t n = AITest::NetworkSample(AITest::Out(AITest::kBias[c]), t, s);
        EXPECT_NEAR(out[3 * i + c], AITest::Mixed(k, n, s), 1.0) << "point " << i << " channel " << c;
      }
    }
    // The member description the kernels use agrees.
    const MP_AIFilterMember* member = MP_AIFilterMemberOf(m.kernel);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->slot, m.slot);
    EXPECT_STREQ(MP_AIModelFile(m.slot), m.file);
  }
  EXPECT_NEAR(MP_AIIntensity(0.5f, 0.75f), 0.5946f, 1e-4f) << "AI DayToNight at 0.5";
  EXPECT_FLOAT_EQ(MP_AIIntensity(0.25f, 0.5f), 0.5f) << "AI Denoise at 0.25";
  EXPECT_EQ(MP_AIIntensity(std::nanf(""), 0.5f), 0.0f);
  EXPECT_EQ(MP_AIIntensity(3.0f, 1.0f), 1.0f);
}

TEST_F(AIFiltersTest, DampingChangesOnlyTheOuterYValues) {
  MP_Params p{};
  const float ys[6] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f};
  FilterTest::SetCurve(p, 1, ys);
  p.p[1][4] = 0.35f;  // an x that is not on the default grid
  const MP_NNCurve c = MP_AIDampedCurve(p.p[1], MP_AIFilterMemberOf("MP_calcPixelAISharpen")->damping);
  const float expectedY[6] = {0.45f, 0.72f, 0.7f, 0.6f, 0.4f, 0.08f};
  const float expectedX[6] = {0.0f, 0.2f, 0.35f, 0.6f, 0.8f, 1.0f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(c.y[i], expectedY[i]) << i;
    EXPECT_FLOAT_EQ(c.x[i], expectedX[i]) << i;
  }
  // The default curve reaches "AI Sharpen" as 0.5, 0.9, 1, 1, 0.8, 0.2.
  FilterTest::SetFlatCurve(p, 1, 1.0f);
  const MP_NNCurve d = MP_AIDampedCurve(p.p[1], MP_AIFilterMemberOf("MP_calcPixelAISharpen")->damping);
  const float sharpen[6] = {0.5f, 0.9f, 1.0f, 1.0f, 0.8f, 0.2f};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(d.y[i], sharpen[i]) << i;
}

// Intensity 0 leaves the source apart from the conversion through floats:
// 257 comes out as 256.
TEST_F(AIFiltersTest, IntensityZeroKeepsTheSourceApartFromTheConversion) {
  AITest::LoadConstant(37);
  Samples src = TestPictures::Noise(9, 7, 3);
  src[0] = 257;
  const Samples out = Run("MP_calcPixelAIDenoise", 9, 7, src, AITest::FilterRecord(0.0f));
  EXPECT_EQ(out[0], 256);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(src[i])) << i;
}

// The executor leaves the kernel out while intensity and layer method are
// at 0: the picture passes unchanged even without a network. With a layer
// method the kernel runs and reports the missing network.
TEST_F(AIFiltersTest, ExecutorSkipsTheKernelAtIntensityAndLayerMethodZero) {
  OpenCLManager* manager = OpenCLManager::instance();
  const Samples src = TestPictures::Noise(8, 5, 11);
  struct Case {
    float intensity, method;
    int result;
  } cases[] = {{0.0f, 0.0f, MP_SUCCESS}, {0.001f, 0.001f, MP_SUCCESS}, {0.0005f, 1.0f, MP_NONETWORK},
               {0.002f, 0.0f, MP_NONETWORK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intensity);
    MP_Params p = AITest::FilterRecord(c.intensity);
    p.p[2][0] = c.method;
    Samples in = src, out(src.size(), 7);
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager->executeKernel("MP_calcPixelAIDenoise", 8, 5, in.data(), out.data(), 6, 6, &p, -1, 0.0f,
                                     1.0f, true, true),
              c.result);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, src);
  }
}

// Every AI kernel without its network: the source in the destination,
// MP_NONETWORK and one line naming the slot and its model file.
TEST_F(AIFiltersTest, EmptySlotCopiesTheSourceAndNamesTheModelFile) {
  struct Case {
    const char* kernel;
    int slot;
    const char* file;
  } cases[] = {
      {"MP_calcPixelAIJpgArtifacts", 30, "FX/JpgArtifacts.ai"},
      {"MP_calcPixelAIDenoise", 37, "FX/Denoise.ai"},
      {"MP_calcPixelAIColorAge", 41, "FX/ColorAge.ai"},
      {"MP_calcPixelAIMDSharpen", 52, "Sharpen/MD Sharpen Q3.ai"},
      {"MP_calcPixelAILandscapeAutumn", 90, "FX/Landscape Autumn.ai"},
      {"MP_calcPixelAILandscapeBW2Col", 91, "FX/Landscape BW2Color.ai"},
      {"MP_calcPixelAILandscapeIRPurple", 92, "FX/Landscape Infrared Purple.ai"},
      {"MP_calcPixelAILandscapeSunset", 93, "FX/Landscape Sunset.ai"},
      {"MP_calcPixelAILandscapeWinter", 94, "FX/Landscape Winter.ai"},
      {"MP_calcPixelTMiterAI01", 60, "Tonemapping/TM 01.ai"},
      {"MP_calcPixelTMiterAI04", 63, "Tonemapping/TM 04.ai"},
      {"MP_calcPixelTMiterAIU01", 70, "Tonemapping/TM U01.ai"},
      {"MP_calcPixelTMiterAIU04", 73, "Tonemapping/TM U04.ai"},
  };
  const Samples src = TestPictures::Noise(7, 5, 21);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kernel);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(c.kernel));
    MP_Params p = AITest::FilterRecord(0.9f);
    p.p[0][0] = 0.67f;  // the MD sharpen's quality: slot 52
    p.p[1][0] = 0.8f;
    testing::internal::CaptureStderr();
    int result = 0;
    EXPECT_EQ(Run(c.kernel, 7, 5, src, p, &result), src);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, MP_NONETWORK);
    EXPECT_NE(log.find("slot " + std::to_string(c.slot) + " (" + c.file + ")"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // In place as well.
    Samples in = src;
    testing::internal::CaptureStderr();
    EXPECT_EQ(MP_ExecuteKernelCPU(c.kernel, 7, 5, in.data(), in.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_NONETWORK);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(in, src);
  }
}

TEST_F(AIFiltersTest, BadInputAndMemoryFailure) {
  AITest::LoadConstant(36);
  MP_Params p = AITest::FilterRecord(0.7f);
  Samples src = TestPictures::Noise(6, 4, 5), dst(src.size(), 7);
  EXPECT_EQ(MP_calcPixelAISharpen(6, 4, nullptr, dst.data(), 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelAISharpen(6, 4, src.data(), nullptr, 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelAISharpen(6, 4, src.data(), dst.data(), 6, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelAISharpen(0, 4, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(dst, Samples(src.size(), 7));
  // The network image, then the geometry tables.
  for (int successes : {0, 1}) {
    SCOPED_TRACE(successes);
    MP_Params shaped = p;
    FilterTest::SetGeometry(shaped, 3, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_calcPixelAISharpen(6, 4, src.data(), dst.data(), 6, 6, &shaped), MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(dst, Samples(src.size(), 7)) << "destination untouched";
  }
  // A loaded network whose description does not fit its inputs counts as
  // missing.
  NeuralTest::Load(36, NeuralTest::MakeTiny(0.2f), 0, 5);
  ASSERT_EQ(MP_UI_IsAIBufferLoaded(36), 1);
  int result = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run("MP_calcPixelAISharpen", 6, 4, src, p, &result), src);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("slot 36 (FX/Sharpen.ai)"), std::string::npos);
  EXPECT_EQ(result, MP_NONETWORK);
  AITest::LoadConstant(36);
  // A 1 x 1 picture.
  Samples one = {1000, 30000, 65535}, oneOut(3, 7);
  EXPECT_EQ(MP_calcPixelAISharpen(1, 1, one.data(), oneOut.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_NE(oneOut, Samples(3, 7));
}

TEST_F(AIFiltersTest, InPlaceEqualsSeparateBuffersAndGeometryLimitsTheBlend) {
  NeuralTest::Load(39, NeuralTest::MakeTiny(0.4f));
  const int w = 20, h = 16;
  const Samples src = TestPictures::Noise(w, h, 8);
  MP_Params p = AITest::FilterRecord(0.8f);
  FilterTest::SetLayer(p, 2, 0, 70.0f);
  const Samples separate = Run("MP_calcPixelAIDetails", w, h, src, p);
  Samples in = src;
  MP_Params q = p;
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelAIDetails", w, h, in.data(), in.data(), 6, 6, &q, -1, 0.0f, 1.0f),
            MP_SUCCESS);
  EXPECT_EQ(in, separate);
  // An additive set over the left part: outside it the source (converted).
  MP_Params shaped = p;
  FilterTest::SetGeometry(shaped, 3, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const Samples cut = Run("MP_calcPixelAIDetails", w, h, src, shaped);
  for (int y = 0; y < h; ++y) {
    for (int x = 10; x < w; ++x) {
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
        ASSERT_EQ(cut[i], FilterTest::Converted(src[i])) << x << "," << y;
      }
    }
  }
  const size_t centre = (static_cast<size_t>(8) * w + 4) * 3;
  EXPECT_EQ(cut[centre], separate[centre]);
}

TEST_F(AIFiltersTest, MDSharpenPicksItsNetworkByQuality) {
  struct Case {
    float quality;
    int slot;
  } cases[] = {{1.0f, 53}, {0.99f, 52}, {0.5f, 51}, {0.32f, 50}, {0.34f, 51}, {0.0f, 50}, {-0.003f, 50}, {-0.01f, -1}};
  for (const Case& c : cases) EXPECT_EQ(MP_AIMDSharpenSlot(c.quality), c.slot) << c.quality;
  EXPECT_EQ(MP_AIMDSharpenSlot(std::nanf("")), -1);

  // Only slot 53 holds a network: quality 1 uses it; 0.99 asks for 52.
  AITest::LoadConstant(53);
  const Samples src = AITest::KnotRamp();
  MP_Params p = AITest::FilterRecord(1.0f, 1, 2, 3);
  p.p[0][0] = 1.0f;
  int result = 0;
  const Samples out = Run("MP_calcPixelAIMDSharpen", 6, 1, src, p, &result);
  EXPECT_EQ(result, MP_SUCCESS);
  const float y[6] = {0.5f, 0.9f, 1.0f, 1.0f, 0.9f, 0.5f};
  for (int i = 0; i < 6; ++i) {
    const float t = AITest::CurveAt(y, 13107 * i);
    for (int c = 0; c < 3; ++c) {
      const uint16_t s = src[3 * i + c];
      EXPECT_NEAR(out[3 * i + c], AITest::Mixed(1.0f, AITest::NetworkSample(AITest::Out(AITest::kBias[c]), t, s), s),
                  1.0)
          << i;
    }
  }
  p.p[0][0] = 0.99f;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run("MP_calcPixelAIMDSharpen", 6, 1, src, p, &result), src);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("slot 52"), std::string::npos);
  EXPECT_EQ(result, MP_NONETWORK);
  // Below 0 no network is asked for: the source passes through the blend.
  p.p[0][0] = -0.5f;
  const Samples none = Run("MP_calcPixelAIMDSharpen", 6, 1, src, p, &result);
  EXPECT_EQ(result, MP_SUCCESS);
  for (size_t i = 0; i < src.size(); ++i) EXPECT_EQ(none[i], FilterTest::Converted(src[i])) << i;
}
