// The AI landscape looks: the three colour steps on the network result with
// the rows they are given, the grey copy of "BW2Col" that never reaches the
// caller's source, geometry that limits only the final blend, and memory
// failure.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_landscape.h"
#include "engine/filters/tone/basic_tools.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/dynamic_luminance.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/neural/ai_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using AITest::Samples;

constexpr int W = 12, H = 8;

class AILandscapeTest : public EngineFixture {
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
  // Intensity, brightness, colour, contrast; the network curve (row 4) flat
  // at 1; layer method 0 at 100 %.
  static MP_Params Record(float k, float brightness = 0.5f, float colour = 0.5f, float contrast = 0.5f) {
    MP_Params p{};
    FilterTest::SetLuminance(p);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = k;
    p.p[1][0] = brightness;
    p.p[2][0] = colour;
    p.p[3][0] = contrast;
    FilterTest::SetFlatCurve(p, 4, 1.0f);
    FilterTest::SetLayer(p, 5, 0, 100.0f);
    return p;
  }
  static Samples Run(const char* kernel, const Samples& src, MP_Params record, int* result = nullptr) {
    Samples in = src, out(src.size(), 7);
    const int r = MP_ExecuteKernelCPU(kernel, W, H, in.data(), out.data(), 6, 6, &record, -1, 0.0f, 1.0f);
    EXPECT_EQ(in, src) << kernel << ": the source is never written";
    if (result) *result = r;
    return out;
  }
};

}  // namespace

// At intensity 1 the result is the network image after dynamic brightness
// (the "Helligkeit" slider, compression off), contrast (the "Kontrast"
// slider with brightness and gamma in the middle and the fixed mask curve)
// and vibrance (the "Farbe" slider, flat mask), each applied here by hand
// with records built from the operator's.
TEST_F(AILandscapeTest, ColourStepsCorrectTheNetworkResultWithTheSliders) {
  AITest::LoadConstant(90);
  const Samples src = TestPictures::Noise(W, H, 14);
  const MP_Params op = Record(1.0f, 0.7f, 0.3f, 0.65f);

  Samples expected(src.size());
  for (size_t i = 0; i < src.size(); ++i) {
    expected[i] = AITest::NetworkSample(AITest::Out(AITest::kBias[i % 3]), 1.0f, src[i]);
  }
  MP_Params l = op;
  std::memset(l.p[1], 0, sizeof l.p[1]);
  std::memset(l.p[2], 0, sizeof l.p[2]);
  std::memset(l.p[3], 0, sizeof l.p[3]);
  l.p[0][0] = 0.7f;
  FilterTest::SetLayer(l, 2, 0, 100.0f);
  MP_calcPixelDynamicLuminance(W, H, expected.data(), expected.data(), 6, 6, &l);
  l.p[0][0] = 0.5f;
  l.p[1][0] = 0.65f;
  l.p[2][0] = 0.5f;
  const float mask[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
  FilterTest::SetCurve(l, 3, mask);
  FilterTest::SetLayer(l, 4, 0, 100.0f);
  std::memset(l.p[5], 0, sizeof l.p[5]);
  MP_calcPixelBasicTools(W, H, expected.data(), expected.data(), 6, 6, &l);
  l.p[0][0] = 0.3f;
  FilterTest::SetFlatCurve(l, 1, 1.0f);
  FilterTest::SetLayer(l, 2, 0, 100.0f);
  std::memset(l.p[3], 0, sizeof l.p[3]);
  MP_calcPixelColorVibrance(W, H, expected.data(), expected.data(), 6, 6, &l);

  int result = 0;
  const Samples out = Run("MP_calcPixelAILandscapeAutumn", src, op, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(expected[i])) << i;

  // The other looks differ only in their slot.
  for (int look = 1; look < 5; ++look) {
    const char* kernels[5] = {nullptr, "MP_calcPixelAILandscapeBW2Col", "MP_calcPixelAILandscapeIRPurple",
                              "MP_calcPixelAILandscapeSunset", "MP_calcPixelAILandscapeWinter"};
    SCOPED_TRACE(kernels[look]);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(kernels[look]));
    AITest::ReleaseAISlots();
    AITest::LoadConstant(90 + look);
    EXPECT_EQ(MP_UI_IsAIBufferLoaded(90), 0);
    if (look != 1) {
      EXPECT_EQ(Run(kernels[look], src, op), out);
    }
  }
}

// "BW2Col" at intensity 0 gives the grey picture ((R + G + B) / 3); the
// caller's source stays as it was unless it is the destination.
TEST_F(AILandscapeTest, BW2ColGreysAPrivateCopyOfTheSource) {
  AITest::LoadConstant(91);
  const Samples src = TestPictures::Noise(W, H, 31);
  int result = 0;
  const Samples out = Run("MP_calcPixelAILandscapeBW2Col", src, Record(0.0f), &result);
  ASSERT_EQ(result, MP_SUCCESS);
  for (size_t i = 0; i < src.size(); i += 3) {
    const uint16_t grey = static_cast<uint16_t>((src[i] + src[i + 1] + src[i + 2]) / 3);
    for (int c = 0; c < 3; ++c) ASSERT_EQ(out[i + c], FilterTest::Converted(grey)) << i;
  }
  Samples in = src;
  MP_Params p = Record(0.0f);
  ASSERT_EQ(MP_calcPixelAILandscapeBW2Col(W, H, in.data(), in.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(in, out) << "in place";
}

// Geometry sets limit only the final blend: outside an additive set the
// source, at its centre the full result.
TEST_F(AILandscapeTest, GeometryLimitsOnlyTheFinalBlend) {
  NeuralTest::Load(94, NeuralTest::MakeTiny(0.3f));
  const Samples src = TestPictures::Noise(W, H, 41);
  const MP_Params plain = Record(0.9f, 0.6f, 0.4f, 0.7f);
  const Samples full = Run("MP_calcPixelAILandscapeWinter", src, plain);
  MP_Params shaped = plain;
  FilterTest::SetGeometry(shaped, 6, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const Samples cut = Run("MP_calcPixelAILandscapeWinter", src, shaped);
  for (int y = 0; y < H; ++y) {
    for (int x = W / 2; x < W; ++x) {
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * W + x) * 3 + c;
        ASSERT_EQ(cut[i], FilterTest::Converted(src[i])) << x << "," << y;
      }
    }
  }
  const size_t centre = (static_cast<size_t>(H / 2) * W + 2) * 3;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(cut[centre + c], full[centre + c]);
}

TEST_F(AILandscapeTest, MemoryFailureLeavesBothPicturesUntouched) {
  AITest::LoadConstant(91);
  const Samples src = TestPictures::Noise(W, H, 2);
  // The network image, then the grey copy.
  for (int successes : {0, 1}) {
    SCOPED_TRACE(successes);
    Samples in = src, out(src.size(), 7);
    MP_Params p = Record(0.5f);
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_calcPixelAILandscapeBW2Col(W, H, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(out, Samples(src.size(), 7));
    EXPECT_EQ(in, src);
  }
  Samples in = src, out(src.size(), 7);
  MP_Params p = Record(0.5f);
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(MP_calcPixelAILandscapeSunset(W, H, in.data(), out.data(), 6, 6, &p), MP_NONETWORK)
      << "an empty slot is reported before any memory is taken";
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(out, src);
  out.assign(src.size(), 7);
  AITest::LoadConstant(93);
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(MP_calcPixelAILandscapeSunset(W, H, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(out, Samples(src.size(), 7));
}
