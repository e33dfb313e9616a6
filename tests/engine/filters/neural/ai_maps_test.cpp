// Network maps: the curves of the depth, sky and HDR weight maps, the maps
// made by a tiny network against values computed here, and what an empty
// slot, a failed allocation and bad buffers do.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_maps.h"
#include "engine/framework/framework_alloc.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Samples = std::vector<uint16_t>;

// Networks sit in slots that outlive a single test, so the four used here are emptied before and
// after each one: 80 and 81 for the HDR weights, 100 for the depth map and 101 for the sky map. A
// leftover network would make the tests of an empty slot pass or fail by their order.
class AIMapsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (int slot : {80, 81, 100, 101}) MP_UI_ReleaseAIBuffer(slot);
  }
  void TearDown() override {
    for (int slot : {80, 81, 100, 101}) MP_UI_ReleaseAIBuffer(slot);
    // -1 turns the forced allocation failure off, even when a test ends early while it is still
    // armed, so it can't reach the next test.
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
};

// The expected powers lie on straight lines, 1.95 - 1.9 v for depth and 1.98 - 1.96 v for sky. At
// 0.2 that gives 1.57 and 1.588, and both pass through 1 at 0.5. A higher setting means a smaller
// power and so a brighter map.
TEST_F(AIMapsTest, CurvePowers) {
  const struct {
    float value, depth, sky;
  } cases[] = {{0.2f, 1.57f, 1.588f}, {0.4f, 1.19f, 1.196f}, {0.6f, 0.81f, 0.804f},
               {0.5f, 1.0f, 1.0f},    {0.05f, 1.855f, 1.882f}, {0.95f, 0.145f, 0.118f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_NEAR(MP_AIDepthPower(c.value), c.depth, 1e-5f);
    EXPECT_NEAR(MP_AISkyPower(c.value), c.sky, 1e-5f);
  }
  EXPECT_EQ(MP_AISkyPower(0.5f), 1.0f);
  // Each fill overwrites the one shared table MP_IntLUT, so its entries have to be checked before
  // the next fill.
  MP_AIFillPowerCurve(1.0f);
  EXPECT_EQ(MP_IntLUT[0], 0);
  EXPECT_EQ(MP_IntLUT[65535], 65535);
  MP_AIFillPowerCurve(0.05f);  // softness 1: a mean of 1000 gives about 53170
  // (1000 / 65535)^0.05 is about 0.8113, which times 65535 gives the 53170; the middle entry is
  // 0.5^0.05, about 0.966, or 63300.
  EXPECT_NEAR(MP_IntLUT[1000], 53170, 10);
  EXPECT_NEAR(MP_IntLUT[32768], 63300, 10);
}

TEST_F(AIMapsTest, HDRCurveNeverGivesAZeroWeight) {
  MP_AIFillHDRCurve(0.5f, 0.5f);  // (i / 65535)^1.5
  EXPECT_EQ(MP_IntLUT[0], 1);
  EXPECT_EQ(MP_IntLUT[65535], 65535);
  // (32767 / 65535)^1.5 * 65535 is about 23169.6, so this entry also shows that the table rounds
  // instead of cutting off.
  EXPECT_EQ(MP_IntLUT[32767], 23170);
  // Gain 1: 2 x^1.5 reaches the clamp from x = 0.5^(2/3) on.
  MP_AIFillHDRCurve(0.5f, 1.0f);
  // 0.5^(2/3) is about 0.63, which puts the clamp near index 41285; the extra step keeps clear of
  // rounding. Forty entries lower the curve is still about 90 below 65535.
  const int knee = static_cast<int>(std::ceil(std::pow(0.5, 2.0 / 3.0) * 65535.0)) + 1;
  EXPECT_EQ(MP_IntLUT[knee], 65535);
  EXPECT_LT(MP_IntLUT[knee - 40], 65535);
  // A damaged record: no weight becomes 0 or runs past 65535.
  MP_AIFillHDRCurve(NAN, NAN);
  for (int i = 0; i < 65536; i += 97) ASSERT_GE(MP_IntLUT[i], 1);
}

// The source has three samples per pixel and the map one. Noise gives neighbouring pixels
// different results, so a map value taken from the wrong pixel would show.
TEST_F(AIMapsTest, SkyMapIsTheNetworksMeanThroughTheCurve) {
  const NeuralTest::Tiny net = NeuralTest::MakeTiny(0.3f);
  NeuralTest::Load(MP_AI_SKY_SLOT, net);
  const int w = 9, h = 7;
  const Samples src = TestPictures::Noise(w, h, 12);
  Samples map(w * h, 7);
  ASSERT_EQ(MP_calcAISkyMap(0.5f, w, h, src.data(), map.data(), nullptr, -1, 0.0f, 1.0f), MP_SUCCESS);
  for (int i = 0; i < w * h; ++i) {
    const std::vector<uint16_t> o = NeuralTest::Pixel(net, &src[3 * i]);
    // Power 1: the mean itself, or one step lower.
    const int mean = (o[0] + o[1] + o[2]) / 3;
    EXPECT_NEAR(map[i], mean, 2) << i;
  }
}

// Smoothing cannot change a map that has the same value everywhere, so the expected value depends
// on the softness alone while the smoothing runs from 0.05 to 0.95.
TEST_F(AIMapsTest, DepthMapOfAFlatPicture) {
  const NeuralTest::Tiny net = NeuralTest::MakeTiny(0.7f);
  NeuralTest::Load(MP_AI_DEPTH_SLOT, net);
  const int w = 12, h = 10;
  const Samples src = TestPictures::Uniform(w, h, 30000, 33000, 36000);
  const std::vector<uint16_t> o = NeuralTest::Pixel(net, src.data());
  const int mean = (o[0] + o[1] + o[2]) / 3;
  const struct {
    float softness, smoothing;
  } choices[] = {{0.2f, 0.05f}, {0.4f, 0.5f}, {0.6f, 0.95f}, {1.0f, 0.5f}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.softness);
    Samples map(w * h, 7);
    ASSERT_EQ(MP_calcAIDepthmap(c.softness, c.smoothing, w, h, src.data(), map.data(), nullptr, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    // The mean is scaled to 0..1 before the power is applied and back afterwards. Softness 1 gives
    // the power 0.05 and lifts dark means strongly; 0.2 gives 1.57 and lowers them.
    const double expected = std::pow(mean / 65535.0, MP_AIDepthPower(c.softness)) * 65535.0;
    for (int i = 0; i < w * h; ++i) ASSERT_NEAR(map[i], expected, 3) << i;
  }
}

TEST_F(AIMapsTest, WithoutANetworkTheMapIsLeftAloneAndTheSlotNamed) {
  const Samples src = TestPictures::Noise(6, 5, 1);
  for (bool sky : {true, false}) {
    SCOPED_TRACE(sky);
    // The 7 is a marker: if any of the 30 samples (6 x 5) differs afterwards, the call has written
    // to the map.
    Samples map(30, 7);
    testing::internal::CaptureStderr();
    const int result = sky ? MP_calcAISkyMap(0.5f, 6, 5, src.data(), map.data(), nullptr, -1, 0.0f, 1.0f)
                           : MP_calcAIDepthmap(0.5f, 0.5f, 6, 5, src.data(), map.data(), nullptr, -1, 0.0f, 1.0f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, MP_NONETWORK);
    EXPECT_EQ(map, Samples(30, 7));
    EXPECT_NE(log.find(sky ? "slot 101 (Mask/Sky.ai)" : "slot 100 (Mask/Depthmap.ai)"), std::string::npos) << log;
  }
}

TEST_F(AIMapsTest, BadBuffersAndFailedAllocationsLeaveTheMapAlone) {
  // Both networks are loaded so that the errors below come from the buffers, the size or the
  // memory and not from an empty slot.
  NeuralTest::Load(MP_AI_SKY_SLOT, NeuralTest::MakeTiny(0.1f));
  NeuralTest::Load(MP_AI_DEPTH_SLOT, NeuralTest::MakeTiny(0.2f));
  const Samples src = TestPictures::Noise(6, 5, 1);
  Samples map(30, 7);
  EXPECT_EQ(MP_calcAISkyMap(0.5f, 6, 5, nullptr, map.data(), nullptr, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcAIDepthmap(0.5f, 0.5f, 6, 5, src.data(), nullptr, nullptr, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcAISkyMap(0.5f, 0, 5, src.data(), map.data(), nullptr, -1, 0.0f, 1.0f), MP_NORESOLUTION);
  for (bool sky : {true, false}) {
    SCOPED_TRACE(sky);
    // The argument is the number of allocations that still succeed: 0 fails the sky map's first
    // one, 1 lets the depth map's first pass and fails its second.
    MP_ArmFrameworkAllocFailure(sky ? 0 : 1);  // the depth map's second buffer
    EXPECT_EQ(sky ? MP_calcAISkyMap(0.5f, 6, 5, src.data(), map.data(), nullptr, -1, 0.0f, 1.0f)
                  : MP_calcAIDepthmap(0.5f, 0.5f, 6, 5, src.data(), map.data(), nullptr, -1, 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
    // The map is never refilled, so this also covers the calls with bad buffers and zero width
    // above.
    EXPECT_EQ(map, Samples(30, 7));
  }
}

// The arguments come in the order of MP_AIFillHDRCurve, shape before gain, but the record holds
// them the other way round: gain in row 2, shape in row 3.
MP_Params HDRRecord(float shape, float gain) {
  MP_Params rec{};
  rec.previewscalingfactor = 1.0f;
  rec.unit_kernel_multiplier = 0.5f;
  rec.p[2][0] = gain;
  rec.p[3][0] = shape;
  return rec;
}

TEST_F(AIMapsTest, HDRWeightsReadTheNetworkThroughTheCurve) {
  // A one-output network of constant 0.5: every weight is the curve at
  // index 32767, 23170 for A = B = 0.5.
  const int w = 8, h = 6;
  const Samples src = TestPictures::Noise(w, h, 3);
  for (const char* kernel : {"MP_calcPixelAIHDR01", "MP_calcPixelAIHDR02"}) {
    SCOPED_TRACE(kernel);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(kernel));
    // The last digit of the kernel name picks the slot, 80 for "01" and 81 for "02".
    const int slot = std::string(kernel).back() == '1' ? 80 : 81;
    MP_UI_SetAIBuffer(slot, 1, 1, 3, 1, 1, 1, 3, 2, 2, 2, 1, 0, 0, 0, 0, 0, 3);
    // All four weight blocks are set to zero, which makes the output independent of the noise in
    // the source.
    for (int m = 1; m <= 4; ++m) {
      float* weights = m == 1 ? MP_UI_GetAIBufferWeights1(slot)
                              : m == 2 ? MP_UI_GetAIBufferWeights2(slot)
                                       : m == 3 ? MP_UI_GetAIBufferWeights3(slot) : MP_UI_GetAIBufferWeights4(slot);
      for (int64_t i = 0; i < MP_UI_GetAIBufferWeightCount(slot, m); ++i) weights[i] = 0.0f;
    }
    Samples plane(w * h, 7);
    MP_Params rec = HDRRecord(0.5f, 0.5f);
    Samples in = src;
    // 6 and 2 match the bytes per pixel of the two buffers: three 16-bit samples in, one weight
    // out.
    ASSERT_EQ(MP_ExecuteKernelCPU(kernel, w, h, in.data(), plane.data(), 6, 2, &rec, -1, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(plane, Samples(w * h, 23170));
    EXPECT_EQ(in, src);
  }
}

// Unlike the sky and depth maps, which leave their buffer alone, these kernels fill the plane with
// the average weights and still return MP_NONETWORK. A caller therefore gets usable weights along
// with the error.
TEST_F(AIMapsTest, HDRWeightsWithoutANetworkAreTheAverageWeights) {
  const int w = 8, h = 6;
  const Samples src = TestPictures::Noise(w, h, 5);
  MP_Params rec = HDRRecord(0.5f, 0.5f);
  Samples in = src;
  Samples average(w * h, 7);
  ASSERT_EQ(MP_calcPixelHDRaverage(w, h, in.data(), average.data(), 6, 2, &rec), MP_SUCCESS);
  for (const char* kernel : {"MP_calcPixelAIHDR01", "MP_calcPixelAIHDR02"}) {
    SCOPED_TRACE(kernel);
    Samples plane(w * h, 7);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MP_ExecuteKernelCPU(kernel, w, h, in.data(), plane.data(), 6, 2, &rec, -1, 0.0f, 1.0f), MP_NONETWORK);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(plane, average);
    EXPECT_NE(log.find("HDR/Fusion"), std::string::npos) << log;
  }
  Samples plane(w * h, 7);
  // Without a record there is no fallback either: the call fails before it writes a weight.
  EXPECT_EQ(MP_calcPixelAIHDR01(w, h, in.data(), plane.data(), 6, 2, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(plane, Samples(w * h, 7));
}

}  // namespace
