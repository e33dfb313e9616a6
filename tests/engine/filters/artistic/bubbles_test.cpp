// Air and soap bubbles: soap bubbles recomputed from the fixed seed with the
// generator's own rule (uniform sprites make each bubble a lit square),
// panorama wrap, emitter 0, intensity 0, a separate source stays unchanged,
// empty sprite slots, a blend in place without the scratch buffer.

#include "engine/filters/artistic/bubbles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// With soap radii of up to 15 px, a picture this small has bubbles crossing its edges, so clipping
// and wrapping get exercised.
constexpr int kW = 80;
constexpr int kH = 50;
constexpr uint16_t kSprite = 8192;  // soap: I * 8192 >> 14 = I / 2 per bubble

// The process generator's rule, written out independently.
struct Lcg {
  // Unsigned 32-bit state wraps on overflow by definition, which the rule relies on. Next returns
  // bits 16 to 30, a value from 0 to 32767.
  uint32_t state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

class Bubbles : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 0.0f;   // 10 bubbles
    // 0.05 * 0.99 + 0.01 = 0.0595. The largest soap radius is 255 / 256 * 0.0595 * 128 * 2 =
    // 15.17, cut to 15.
    params.p[1][0] = 0.05f;  // g = 0.0595: radii up to 7 px (air), 15 px (soap) on 128 px sprites
    params.p[2][0] = 0.5f;
    params.p[3][0] = 0.5f;
    params.p[4][0] = 0.5f;
    params.p[4][1] = 0.5f;
    FilterTest::SetLayer(params, 5, 0, 100.0f);
    for (int s = 40; s < 46; ++s) TextureTest::Put16(s, 128, 128, [](int, int, int) { return kSprite; });
  }
  // Panorama mode and the sprite slots live outside params, so they are reset here and cannot leak
  // into the next test.
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    for (int s = 40; s < 46; ++s) MP_UI_ReleaseTexture(s);
    EngineFixture::TearDown();
  }
  // The soap picture over a grey source, computed from the seed.
  Picture SoapByHand(uint16_t grey, bool panorama) const {
    Picture pic(static_cast<size_t>(kW) * kH * 3, grey);
    Lcg rng{0x86315279u};
    const int n = static_cast<int>((params.p[0][0] * 0.99f + 0.01f) * 1000.0f);
    const float g = params.p[1][0] * 0.99f + 0.01f;
    // 0.5 * 16383 truncates to 8191, so one bubble adds (8191 * 8192) >> 14 = 4095 to each
    // channel.
    const int intensity = static_cast<int>(params.p[2][0] * 16383.0f);
    const float e = params.p[3][0];
    for (int i = 0; i < n; ++i) {
      // The draw order is part of the expected result: x, y, size, sprite. Each bubble uses
      // exactly four numbers, even one skipped for radius 0; otherwise all later bubbles would
      // shift.
      const int rx = rng.Next(), ry = rng.Next(), rs = rng.Next();
      rng.Next();  // the sprite choice: all sprites are alike here
      // The low 11 bits map to -0.5..0.5, are scaled by the emitter size and shifted to its
      // position. With size 0.5 and position 0.5 the rows run from 12 to 37. Keep the arithmetic
      // in float: the pictures are compared exactly, and a different rounding before the
      // truncation could move a bubble by a pixel.
      const int cy = static_cast<int>(kH * ((static_cast<float>(ry & 0x7ff) / 2047.0f - 0.5f) * e + params.p[4][1]));
      const int cx = static_cast<int>(kW * ((static_cast<float>(rx & 0x7ff) / 2047.0f - 0.5f) * e + params.p[4][0]));
      // A low byte of 128 gives 7.6, so radius 7; bytes up to 16 give less than 1 and the bubble
      // is dropped.
      const int r = static_cast<int>(static_cast<float>(rs & 0xff) / 256.0f * g * 128.0f * 2.0f);
      if (r <= 0) continue;
      // Both ends are included, so radius 7 lights a square of 15 x 15 pixels.
      for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
          // Rows are cut at the top and bottom in both modes; only columns wrap.
          if (y < 0 || y >= kH) continue;
          int px = x;
          // The remainder of a negative number is negative in C++, hence the second step: x = -3
          // gives -3, then 77.
          if (panorama) px = ((x % kW) + kW) % kW;
          else if (x < 0 || x >= kW) continue;
          for (int c = 0; c < 3; ++c) {
            uint16_t& v = pic[(static_cast<size_t>(y) * kW + px) * 3 + c];
            // Overlapping bubbles add up, and the sum is held at 65535 before it is narrowed to 16
            // bits.
            v = static_cast<uint16_t>(std::min(65535, v + ((intensity * kSprite) >> 14)));
          }
        }
    }
    return pic;
  }
  MP_Params params;
};

TEST_F(Bubbles, AreDispatchedAndRefuseNullPictures) {
  for (const char* name : {"MP_calcPixelAirBubbles", "MP_calcPixelSoapBubbles"}) EXPECT_FALSE(MP_KernelCPUIsIdentity(name));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelAirBubbles(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelSoapBubbles(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Bubbles, SoapBubblesFollowTheFixedSeed) {
  struct Case {
    const char* what;
    float x, emitter;
    bool panorama;
  };
  // With the emitter at x = 0 and size 0.3, centres fall between about -12 and 12, so bubbles
  // cross the left edge.
  const Case cases[] = {
      {"centre", 0.5f, 0.5f, false},
      {"left edge cut", 0.0f, 0.3f, false},
      {"left edge wraps in panorama mode", 0.0f, 0.3f, true},
      {"emitter 0: every bubble centred on the emitter", 0.3f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    params.p[4][0] = c.x;
    params.p[3][0] = c.emitter;
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Picture source(static_cast<size_t>(kW) * kH * 3, 10000);
    EXPECT_EQ(RunKernel(MP_calcPixelSoapBubbles, kW, kH, source, params), SoapByHand(10000, c.panorama));
  }
}

TEST_F(Bubbles, AirBubblesStartAtTheEmitterAndRise) {
  // Emitter 0: every bubble starts at the emitter and drifts upwards, so no
  // lit pixel lies far below it; equal runs give equal pictures.
  params.p[3][0] = 0.0f;
  // The emitter row is 0.8 * 50 = 40; the check below allows rows up to 48.
  params.p[4][1] = 0.8f;
  TextureTest::Put16(40, 128, 128, [](int, int, int) { return uint16_t(30000); });
  const Picture source(static_cast<size_t>(kW) * kH * 3, 5000);
  const Picture out = RunKernel(MP_calcPixelAirBubbles, kW, kH, source, params);
  int lit = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (out[(static_cast<size_t>(y) * kW + x) * 3] != 5000) {
        ++lit;
        EXPECT_LE(y, static_cast<int>(0.8f * kH) + 8) << x << "," << y;  // radius at most 7
      }
  // Without this check, a kernel that draws nothing would pass the loop above.
  EXPECT_GT(lit, 0);
  EXPECT_EQ(out, RunKernel(MP_calcPixelAirBubbles, kW, kH, source, params));
}

TEST_F(Bubbles, IntensityZeroLeavesThePictureAndSeparateSourceStaysUnchanged) {
  Picture source(static_cast<size_t>(kW) * kH * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>((i * 7919) % 60000);
  for (FilterTest::Kernel k : {MP_calcPixelAirBubbles, MP_calcPixelSoapBubbles}) {
    // The opacity loop below ends at 50, so the second kernel needs full opacity set again.
    FilterTest::SetLayer(params, 5, 0, 100.0f);
    MP_Params p = params;
    p.p[2][0] = 0.0f;
    EXPECT_EQ(RunKernel(k, kW, kH, source, p), source);
    for (float opacity : {100.0f, 50.0f}) {
      SCOPED_TRACE(opacity);
      FilterTest::SetLayer(params, 5, 0, opacity);
      // The kernel is called directly here so that the source buffer can be inspected afterwards.
      Picture src = source;
      Picture dst(source.size(), 7);
      MP_Params q = params;
      EXPECT_EQ(k(kW, kH, src.data(), dst.data(), 6, 6, &q), MP_SUCCESS);
      EXPECT_EQ(src, source);
      EXPECT_NE(dst, source);
      EXPECT_EQ(dst, RunKernel(k, kW, kH, source, params, true));
    }
  }
}

TEST_F(Bubbles, EmptySpriteSlotAndBlendInPlaceWithoutScratch) {
  const Picture source(static_cast<size_t>(kW) * kH * 3, 20000);
  MP_UI_ReleaseTexture(43);
  testing::internal::CaptureStderr();
  int result = -99;
  // One empty slot is enough to stop the drawing: the output equals the source although the other
  // sprites are still loaded.
  EXPECT_EQ(RunKernel(MP_calcPixelSoapBubbles, kW, kH, source, params, false, &result), source);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MP_calcPixelSoapBubbles: the texture of slot 43 (2d_bubble4.dat) is not available\n");
  EXPECT_EQ(result, MP_NOTEXTURE);
  // The narrow soap runs at the end expect success and need this slot filled again.
  TextureTest::Put16(43, 128, 128, [](int, int, int) { return kSprite; });

  FilterTest::SetLayer(params, 5, 0, 50.0f);
  // The failure stays armed for all three runs below, so the success of the last one shows that
  // separate buffers do not depend on the scratch buffer.
  MP_ArmScratchBufferFailure(0);
  const Picture out = RunKernel(MP_calcPixelAirBubbles, kW, kH, source, params, true, &result);
  // Separate buffers need no copy.
  const Picture separate = RunKernel(MP_calcPixelAirBubbles, kW, kH, source, params, false);
  int separateResult = -99;
  RunKernel(MP_calcPixelAirBubbles, kW, kH, source, params, false, &separateResult);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, source);  // in place: the picture as it was
  EXPECT_EQ(separateResult, MP_SUCCESS);

  // Pictures of one or two pixels are smaller than most bubbles; only the status is checked.
  for (int w : {1, 2}) {
    RunKernel(MP_calcPixelSoapBubbles, w, 1, Picture(static_cast<size_t>(w) * 3, 100), params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
