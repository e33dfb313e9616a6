// Analog grain: run values (texture slot, radii, tint), the seven layers in
// the scratch buffer against a stamping model written from the rules
// (mirrored shapes, grains continuing across the edges, also on pictures
// smaller than a grain), no change at ISO 0, tint per channel, the HSV and
// HSL variants keeping hue, and the failure paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/analog_grain.h"
#include "engine/filters/tone/grain_common.h"
#include "engine/framework/colorspace.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/grain_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// The grain settings take rows 0 to 5 of the record: four sliders, the curve in row 4, and the
// tint in columns 2 to 4 of row 5. The blend row has to come after them.
constexpr int kBlendRow = 6;

// A curve flat at 1 and three equal tint values leave the grain unscaled, so a test sees the
// sliders alone unless it overrides one of them.
MP_Params Grain(float type, float iso, float size, float random) {
  MP_Params p = tonetest::record(kBlendRow);
  p.p[0][0] = type;
  p.p[1][0] = iso;
  p.p[2][0] = size;
  p.p[3][0] = random;
  FilterTest::SetFlatCurve(p, 4, 1.0f);
  p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
  return p;
}

class AnalogGrain : public ToneKernelTest {
 protected:
  // The shapes must be in the texture slots before a kernel runs. ModelLayers reads the same
  // slots.
  void SetUp() override {
    ToneKernelTest::SetUp();
    graintest::FillGrainShapes();
  }
  // Disarming here also covers a test that an ASSERT ends early, so the next test does not inherit
  // the failure.
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    ToneKernelTest::TearDown();
  }
};

TEST(AnalogGrainRun, SlotsRadiiAndTint) {
  for (int k = 0; k <= 17; ++k) {
    MP_Params p = Grain(float(k) / 17.0f, 0.1f, 0.2f, 0.5f);
    EXPECT_EQ(MP_analogGrainRun(&p).slot, 900 + k) << k;
  }
  // A type that is not a number falls back to the first slot, and a negative ISO is held at 0.
  MP_Params damaged = Grain(NAN, -2.0f, 9.0f, 0.5f);
  EXPECT_EQ(MP_analogGrainRun(&damaged).slot, 900);
  EXPECT_EQ(MP_analogGrainRun(&damaged).intensity, 0.0f);

  MP_Params p = Grain(0.0f, 0.25f, 1.0f, 0.5f);
  MP_AnalogGrainRun run = MP_analogGrainRun(&p);
  EXPECT_FLOAT_EQ(run.radius, 11.0f);
  EXPECT_FLOAT_EQ(run.intensity, 0.5f / 7.0f);
  EXPECT_EQ(run.reseeds, 500 + 126);  // trunc(0.5 x 253)
  // Each layer shrinks the radius by r * 0.9 + 0.1, and already the first layer is shrunk once: 11
  // gives 10.0, then 9.1, then 8.29.
  const float radii[7] = {10.0f, 9.1f, 8.29f, 7.561f, 6.9049f, 6.3144f, 5.783f};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(MP_analogGrainLayerRadius(run.radius, k), radii[k], 2e-4f) << k;
  // A preview scale of 5 would make grains wider than 64 columns.
  p.previewscalingfactor = 5.0f;
  // The size part grows with the preview scale while the 1 stays: 1 + 10 * 5 = 51. Layer 0 would
  // then be 46 and is capped. Layer 6 is about 24.9, so its width of about 51.8 columns still fits
  // into 64.
  run = MP_analogGrainRun(&p);
  EXPECT_FLOAT_EQ(run.radius, 51.0f);
  EXPECT_EQ(MP_analogGrainLayerRadius(run.radius, 0), MP_ANALOG_GRAIN_MAX_RADIUS);
  EXPECT_LE(2.0f * MP_analogGrainLayerRadius(run.radius, 6) + 2.0f, 64.0f);

  // The tint is divided by its largest channel, so 0.2, 0.4, 0.8 becomes 0.25, 0.5, 1. With no
  // positive channel there is nothing to divide by, and the grain stays untinted.
  struct Tint {
    float in[3], out[3];
  } tints[] = {{{0.5f, 0.25f, 0.0f}, {1.0f, 0.5f, 0.0f}},
               {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
               {{0.2f, 0.4f, 0.8f}, {0.25f, 0.5f, 1.0f}},
               {{-1.0f, NAN, 0.0f}, {1.0f, 1.0f, 1.0f}}};
  for (const Tint& t : tints) {
    MP_Params q = Grain(0.0f, 0.1f, 0.2f, 0.5f);
    for (int c = 0; c < 3; ++c) q.p[5][2 + c] = t.in[c];
    const MP_AnalogGrainRun r = MP_analogGrainRun(&q);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(r.tint[c], t.out[c]) << t.in[0] << " " << t.in[1] << " " << t.in[2];
  }
}

// A linear congruential step modulo 2^32 that returns 15 bits, 0 to 32767. The state advances with
// every call, so the number and order of draws are part of the expected result.
int Draw(uint32_t& s) {
  s = s * 214013u + 2531011u;
  return int((s >> 16) & 0x7FFF);
}

// The seven layers as the rules lay them out, written independently of the
// kernel: streams seeded from the grain seed, cells of 2r, three draws per
// cell, the shape traversed from its right and bottom edge, positions taken
// modulo the picture size.
std::vector<uint16_t> ModelLayers(int w, int h, const MP_AnalogGrainRun& run, int slot) {
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  const auto* tex = static_cast<const uint16_t*>(MP_UI_GetTextureData(slot));
  uint32_t main = MP_GRAIN_SEED;
  std::vector<uint32_t> streams(7);
  for (auto& s : streams) {
    // The first draw gets a statement of its own because C++ does not fix the order in which the
    // operands of + are evaluated, and swapped halves would give another seed.
    const uint32_t a = uint32_t(Draw(main));
    s = a * 65536u + uint32_t(Draw(main));
    for (int k = 0; k < run.reseeds; ++k) {
      const uint32_t c = uint32_t(Draw(s));
      s = c * 65536u + uint32_t(Draw(s));
    }
  }
  // 32639 is the neutral level: a sample still at this value carries no grain.
  std::vector<uint16_t> layers(size_t(w) * h * 7, 32639);
  for (int k = 0; k < 7; ++k) {
    float r = run.radius;
    for (int i = 0; i <= k; ++i) r = r * 0.9f + 0.1f;
    r = std::min(r, 31.0f);
    // q turns a draw of -16383 to 16384 into a shift of at most about one radius. alpha turns the
    // third draw into a signed strength, which is 0 at intensity 0.
    const float q = r / 16384.0f, alpha = run.intensity * (1.0f / 65535.0f) * 32639.0f;
    uint32_t s = streams[k];
    // Cell centres start at -r and advance by 2r until they pass the far edge by r. With w = 8 and
    // r = 10 the columns are -10 and 10. Cells must be visited row by row, since each takes the
    // next three draws of the stream.
    for (int row = 0; -r + float(row) * 2.0f * r < float(h) + r; ++row)
      for (int col = 0; -r + float(col) * 2.0f * r < float(w) + r; ++col) {
        const float cx0 = -r + float(col) * 2.0f * r, cy0 = -r + float(row) * 2.0f * r;
        const int d1 = Draw(s) - 16383, d2 = Draw(s) - 16383, d3 = Draw(s) - 16383;
        const float cx = float(d1) * q + cx0, cy = float(d2) * q + cy0;
        const int a = int(float(d3) * alpha);
        // The conversion cuts toward zero, so a left edge at -3.5 starts at column -3, not -4.
        const int x0 = int(cx - r), y0 = int(cy - r);
        const float halfW = float(tw / 2), halfH = float(th / 2);
        // Texture coordinates start near the far end and fall as y and x rise, which mirrors the
        // shape. The start can reach th or beyond, hence the clamp.
        float ty = (cy - float(y0)) * halfH / r + halfH;
        for (int y = y0; y <= int(cy + r); ++y) {
          const int sy = std::clamp(int(ty), 0, th - 1);
          float tx = (cx - float(x0)) * halfW / r + halfW;
          for (int x = x0; x <= int(cx + r); ++x) {
            const int sx = std::clamp(int(tx), 0, tw - 1);
            // The remainder of a negative number is negative in C++, so w is added before the
            // second remainder: x = -3 at w = 20 gives 17. On a picture narrower than the grain,
            // one stamp hits the same pixel several times.
            const int px = ((x % w) + w) % w, py = ((y % h) + h) % h;
            uint16_t& v = layers[(size_t(py) * w + px) * 7 + k];
            // Overlapping grains add up in the sample. The shift rounds negative products down, so
            // even -1 lowers the sample by 1.
            v = uint16_t(v + ((tex[3 * (size_t(sy) * tw + sx) + 1] * a) >> 14));
            // The coordinate is stepped, not recomputed from x, because the float rounding adds up
            // along the row and can decide which texel is read.
            tx -= halfW / r;
          }
          ty -= halfH / r;
        }
      }
  }
  return layers;
}

TEST_F(AnalogGrain, LayersFollowTheStampingRulesAcrossTheEdges) {
  // Pictures wider and narrower than a grain (2r + 1 is up to 21 columns
  // here), so that grains wrap once or several times.
  for (auto [w, h] : {std::pair{53, 37}, std::pair{20, 20}, std::pair{8, 8}, std::pair{3, 40}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    // Type 3/17 selects slot 903, which the model is given below. Size 1 gives radius 11, and the
    // small random value keeps the reseeding short.
    const MP_Params p = Grain(3.0f / 17.0f, 0.4f, 1.0f, 0.01f);
    const Picture src = TestPictures::Uniform(w, h, 30000, 30000, 30000);
    const Picture out = tonetest::runBoth(MP_calcPixelAnalogGrain, w, h, src, p);
    MP_Params copy = p;
    const MP_AnalogGrainRun run = MP_analogGrainRun(&copy);
    const std::vector<uint16_t> model = ModelLayers(w, h, run, 903);
    // The scratch buffer still holds the layers of the run above, so it has to be read before
    // another kernel uses it.
    const auto* layers = static_cast<const uint16_t*>(MP_UI_GetScratchBuffer(model.size() * 2));
    ASSERT_NE(layers, nullptr);
    int stamped = 0;
    for (size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(layers[i], model[i]) << "sample " << i;
      stamped += model[i] != 32639;
    }
    // Guards against a match of two empty results: more than half of the samples must carry grain.
    EXPECT_GT(stamped, int(model.size() / 2));
    // The picture carries the layers' sum.
    for (size_t p = 0; p < size_t(w) * h; ++p) {
      // 228473 is 7 * 32639, so seven neutral samples add nothing to the pixel.
      int sum = -228473;
      for (int k = 0; k < 7; ++k) sum += model[p * 7 + k];
      ASSERT_EQ(out[3 * p], std::clamp(30000 + sum, 0, 65535)) << "pixel " << p;
    }
  }
}

TEST_F(AnalogGrain, IsoZeroLeavesThePictureUnchanged) {
  const int w = 45, h = 33;
  const Picture src = TestPictures::Noise(w, h, 12);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelAnalogGrain, w, h, src, Grain(0.5f, 0.0f, 0.5f, 0.5f)), src);
}

TEST_F(AnalogGrain, TintScalesTheGrainPerChannel) {
  const int w = 60, h = 40;
  const Picture src = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  MP_Params p = Grain(0.2f, 0.5f, 0.4f, 0.3f);
  p.p[5][2] = 0.5f;
  p.p[5][3] = 0.25f;
  p.p[5][4] = 0.0f;  // (1, 0.5, 0)
  const Picture out = tonetest::runBoth(MP_calcPixelAnalogGrain, w, h, src, p);
  double red = 0.0, green = 0.0;
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i + 2], 30000) << "no grain in blue";
    red += std::abs(out[i] - 30000);
    green += std::abs(out[i + 1] - 30000);
  }
  EXPECT_GT(red, 0.0);
  // Both channels get the same grain, green at half the weight. The tolerance leaves room for
  // rounding to whole levels.
  EXPECT_NEAR(green / red, 0.5, 0.02);
}

TEST_F(AnalogGrain, ValueAndLightnessVariantsKeepHueAndGreyStaysGrey) {
  const int w = 72, h = 30;
  Picture src(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float r, g, b;
      // The first three rows have saturation 0 and supply the grey pixels. Values from 0.3 to
      // below 0.7 leave the grain room in both directions.
      MP_HSVtoRGB(float(x) / float(w), y < 3 ? 0.0f : 0.7f, 0.3f + 0.4f * float(y) / float(h), r, g, b);
      const size_t i = 3 * (size_t(y) * w + x);
      src[i] = uint16_t(r * 65535.0f);
      src[i + 1] = uint16_t(g * 65535.0f);
      src[i + 2] = uint16_t(b * 65535.0f);
    }
  for (tonetest::Kernel kernel : {MP_calcPixelAnalogHSVGrain, MP_calcPixelAnalogHSLGrain}) {
    SCOPED_TRACE(kernel == MP_calcPixelAnalogHSVGrain ? "hsv" : "hsl");
    const Picture out = tonetest::runBoth(kernel, w, h, src, Grain(0.6f, 0.3f, 0.3f, 0.7f));
    EXPECT_GT(tonetest::meanDiff(out, src), 30.0);
    for (size_t i = 0; i < src.size(); i += 3) {
      // Grey has no hue to compare, so equal channels are required instead.
      if (src[i] == src[i + 1] && src[i] == src[i + 2]) {
        ASSERT_EQ(out[i], out[i + 1]) << "grey pixel " << i / 3;
        ASSERT_EQ(out[i], out[i + 2]) << "grey pixel " << i / 3;
        continue;
      }
      float h0, s0, v0, h1, s1, v1;
      MP_RGBtoHSV(src[i] / 65535.0f, src[i + 1] / 65535.0f, src[i + 2] / 65535.0f, h0, s0, v0);
      MP_RGBtoHSV(out[i] / 65535.0f, out[i + 1] / 65535.0f, out[i + 2] / 65535.0f, h1, s1, v1);
      // Close to black or white, rounding and cutting at the ends can move the hue, so these
      // pixels are not compared.
      if (v1 < 0.05f || v1 > 0.95f) continue;
      const float dh = std::fabs(h1 - h0);
      // Hue is a circle: 0.999 and 0.001 differ by 0.998 directly but by only 0.002 the short way
      // round.
      ASSERT_LT(std::min(dh, 1.0f - dh), 0.004f) << "pixel " << i / 3;
    }
  }
}

TEST_F(AnalogGrain, EmptySlotPassesThePictureAndMissingScratchWritesNothing) {
  const int w = 30, h = 20;
  const Picture src = TestPictures::Noise(w, h, 8);
  // Slot 905 belongs to type 5/17 of the first case. The scratch case uses type 0, whose slot
  // stays filled, so that it fails for want of the buffer and not of the texture.
  MP_UI_ReleaseTexture(905);
  struct Case {
    const char* name;
    bool scratchFails;
    int result;
    bool copied;
  };
  for (const Case& c : {Case{"empty slot", false, MP_NOTEXTURE, true}, Case{"scratch", true, MP_OUTOFMEMORY, false}}) {
    SCOPED_TRACE(c.name);
    MP_Params p = Grain(c.scratchFails ? 0.0f : 5.0f / 17.0f, 0.5f, 0.5f, 0.5f);
    if (c.scratchFails) MP_ArmScratchBufferFailure(0);
    // The 7s mark the destination as untouched. A missing texture must replace them with the
    // source, a missing buffer must leave them.
    Picture in = src, dst(src.size(), 7);
    EXPECT_EQ(MP_calcPixelAnalogHSVGrain(w, h, in.data(), dst.data(), 6, 6, &p), c.result);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(dst, c.copied ? src : Picture(src.size(), 7));
    EXPECT_EQ(in, src);
  }
}

}  // namespace
