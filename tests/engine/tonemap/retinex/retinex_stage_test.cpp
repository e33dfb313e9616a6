// Retinex stages: slider mapping, the plain and the layered masked blend
// against the retinex computed on its own, the geometry round trip, the mask
// index at the ends of the brightness range, and the failure paths.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/tonemap/tm_test_support.h"

using tmtest::Picture;

namespace {

MP_Params stageParams(float quality, float intensity, float lightCompression) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
  p.previewscalingfactor = 1.0f;
  p.unit_kernel_multiplier = 1.0f;
  p.p[0][0] = quality;
  p.p[1][0] = intensity;
  p.p[2][0] = lightCompression;
  for (int i = 0; i < 6; ++i) {
    p.p[5][2 * i] = 0.2f * static_cast<float>(i);
    p.p[5][2 * i + 1] = 1.0f;
  }
  p.p[6][0] = 0.0f;
  p.p[6][1] = 100.0f;
  return p;
}

// Runs one of the two stages with separate buffers.
int runStage(bool luminance, int w, int h, const Picture& src, Picture& dst, MP_Params p) {
  Picture in = src, R(src.size()), map(src.size());
  return luminance ? MP_calcLumRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, R.data(), map.data())
                   : MP_calcRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, R.data());
}

// The stage's retinex on its own: the filtered image F.
Picture retinexOf(bool luminance, int w, int h, const Picture& src, const MP_Params& p) {
  Picture F(src.size());
  const int e = MP_RetinexStageScaleCount(&p);
  if (luminance)
    MP_calcLumRetinexMSR(src.data(), F.data(), w, h, 3, p.p[2][0] * 2.25f + 1.25f, e, -1, 0, 1, &p, nullptr);
  else
    MP_calcRetinexMSR(src.data(), F.data(), w, h, 3, p.p[2][0] * 1.5f + 1.0f, e, -1, 0, 1);
  return F;
}

}  // namespace

TEST_F(TonemapTest, QualitySetsTheScaleCount) {
  static int reports;
  MP_SetProgressSink([](int key, float) {
    if (key == 9) ++reports;
  });
  const int w = 24, h = 16;
  const Picture src = tmtest::gradient(w, h);
  struct Case {
    float quality;
    int scales;
  } cases[] = {{0.5f, 3}, {0.0f, 1}, {1.0f, 5}, {0.75f, 4}, {0.2499f, 1}, {3.0f, 5}, {-1.0f, 1}};
  for (const Case& c : cases) {
    const MP_Params p = stageParams(c.quality, 0.35f, 0.5f);
    EXPECT_EQ(MP_RetinexScaleCount(MP_RetinexStageScaleCount(&p)), c.scales);
    for (bool luminance : {false, true}) {
      reports = 0;
      MP_SetProgressTriple(9, 0.0f, 1.0f);
      Picture dst(src.size());
      ASSERT_EQ(runStage(luminance, w, h, src, dst, stageParams(c.quality, 0.35f, 0.5f)), MP_SUCCESS);
      // One report per (plane, scale), then three after the scales.
      EXPECT_EQ(reports, (luminance ? 1 : 3) * c.scales + 3) << c.quality << " " << luminance;
    }
  }
}

TEST_F(TonemapTest, PlainBlendEndsAtTheSourceAndAtTheRetinex) {
  const int w = 48, h = 36;
  const Picture src = tmtest::gradient(w, h);
  for (bool luminance : {false, true}) {
    // "Intensität" 0: every mask value is 0.
    Picture dst(src.size(), 7);
    ASSERT_EQ(runStage(luminance, w, h, src, dst, stageParams(0.5f, 0.0f, 0.5f)), MP_SUCCESS);
    EXPECT_EQ(dst, src) << luminance;
    // Curve 1 everywhere and "Intensität" 1: the retinex result itself.
    const MP_Params full = stageParams(0.5f, 1.0f, 0.3f);
    ASSERT_EQ(runStage(luminance, w, h, src, dst, full), MP_SUCCESS);
    EXPECT_EQ(dst, retinexOf(luminance, w, h, src, full)) << luminance;
    // "Intensität" 0.5: halfway for the colour stage, 0.5^0.8 for the other.
    ASSERT_EQ(runStage(luminance, w, h, src, dst, stageParams(0.5f, 0.5f, 0.3f)), MP_SUCCESS);
    const Picture F = retinexOf(luminance, w, h, src, full);
    const float m = luminance ? std::pow(0.5f, 0.8f) : 0.5f;
    for (size_t i = 0; i < dst.size(); ++i)
      ASSERT_NEAR(dst[i], F[i] * m + (1 - m) * src[i], 1.0) << i;
  }
}

TEST_F(TonemapTest, LayeredBlendFollowsOpacityAndMatchesThePlainOneAtFullOpacity) {
  const int w = 40, h = 30;
  const Picture src = tmtest::gradient(w, h);
  MP_Params p = stageParams(0.25f, 1.0f, 0.5f);
  const Picture F = retinexOf(false, w, h, src, p);
  p.p[6][1] = 50.0f;
  Picture dst(src.size());
  ASSERT_EQ(runStage(false, w, h, src, dst, p), MP_SUCCESS);
  for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], 0.5 * (F[i] + src[i]), 1.5) << i;
  // Layer method 0 at 99.999 % takes the layered path and stays within one of F.
  p.p[6][1] = 99.999f;
  ASSERT_EQ(runStage(false, w, h, src, dst, p), MP_SUCCESS);
  EXPECT_LE(tmtest::maxDiff(dst, F), 2);
}

TEST_F(TonemapTest, PixelsOutsideEveryGeometrySetMakeTheFloatRoundTrip) {
  // Every 16-bit value once, in all three channels.
  const int w = 256, h = 256;
  Picture src(size_t(w) * h * 3);
  for (int v = 0; v < 65536; ++v) src[3 * v] = src[3 * v + 1] = src[3 * v + 2] = static_cast<uint16_t>(v);
  for (bool luminance : {false, true}) {
    MP_Params p = stageParams(0.0f, 1.0f, 0.5f);
    // One additive set far outside the picture: no pixel lies in a set.
    const float set[8] = {1, 0.01f, 0.01f, 0, 0.5f, 1, 5.0f, 5.0f};
    std::memcpy(p.p[7], set, sizeof set);
    Picture dst(src.size());
    Picture in = src, R(src.size()), map(src.size());
    const int r = luminance ? MP_calcLumRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, R.data(), map.data())
                            : MP_calcRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, R.data());
    ASSERT_EQ(r, MP_SUCCESS);
    EXPECT_GT(p.geometry_needed, 0);
    int lowered = 0;
    for (int v = 0; v < 65536; ++v) {
      for (int c = 0; c < 3; ++c) ASSERT_TRUE(dst[3 * v + c] == v || dst[3 * v + c] == v - 1) << v;
      if (dst[3 * v] == v - 1) ++lowered;
    }
    EXPECT_EQ(lowered, 512) << luminance;
  }
}

TEST_F(TonemapTest, MaskIndexCoversTheWholeBrightnessRange) {
  // A curve that falls to 0 only at the white end: a white picture keeps
  // (almost) its source, a black one takes the retinex; the index never
  // leaves the table.
  const int w = 16, h = 12;
  for (float opacity : {100.0f, 80.0f}) {
    MP_Params p = stageParams(0.5f, 1.0f, 0.5f);
    p.p[5][11] = 0.0f;
    p.p[6][1] = opacity;
    const Picture white = tmtest::uniform(w, h, 65535, 65535, 65535);
    const Picture Fw = retinexOf(false, w, h, white, p);
    Picture dst(white.size());
    ASSERT_EQ(runStage(false, w, h, white, dst, p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); ++i)
      ASSERT_LE(65535 - dst[i], 0.1 * (65535 - Fw[i]) + 1) << "white stays near its source " << opacity;
    EXPECT_GT(tmtest::maxDiff(Fw, white), 10000);
    const Picture black = tmtest::uniform(w, h, 0, 0, 0);
    const Picture F = retinexOf(false, w, h, black, p);
    ASSERT_EQ(runStage(false, w, h, black, dst, p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], F[i] * opacity / 100.0, 1.5) << opacity;
  }
}

TEST_F(TonemapTest, StagesWorkInPlace) {
  const int w = 30, h = 20;
  const Picture src = tmtest::gradient(w, h);
  for (bool luminance : {false, true})
    for (float opacity : {100.0f, 60.0f}) {
      MP_Params p = stageParams(0.5f, 0.6f, 0.4f);
      p.p[6][1] = opacity;
      Picture separate(src.size());
      ASSERT_EQ(runStage(luminance, w, h, src, separate, p), MP_SUCCESS);
      Picture pic = src, R(src.size()), map(src.size());
      const int r = luminance ? MP_calcLumRetinexBuffered(w, h, pic.data(), pic.data(), 6, 6, &p, R.data(), map.data())
                              : MP_calcRetinexBuffered(w, h, pic.data(), pic.data(), 6, 6, &p, R.data());
      ASSERT_EQ(r, MP_SUCCESS);
      EXPECT_EQ(pic, separate) << luminance << " " << opacity;
    }
}

TEST_F(TonemapTest, StagesRefuseMissingPlanesAndNeverBlendAnUnwrittenRetinex) {
  const int w = 20, h = 14;
  const Picture src = tmtest::gradient(w, h);
  MP_Params p = stageParams(0.5f, 0.35f, 0.5f);
  Picture in = src, dst(src.size(), 31), R(src.size(), 4000), map(src.size());
  // Missing planes: -1, nothing written.
  EXPECT_EQ(MP_calcRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, nullptr), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcLumRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, nullptr, map.data()), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcLumRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, R.data(), nullptr), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Picture(src.size(), 31));
  // The retinex cannot get its work memory: -1, and the destination is the
  // source, not a blend of the stale plane R.
  for (bool luminance : {false, true}) {
    dst.assign(src.size(), 31);
    MP_ArmTMAllocFailure(0);
    const int r = luminance ? MP_calcLumRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, R.data(), map.data())
                            : MP_calcRetinexBuffered(w, h, in.data(), dst.data(), 6, 6, &p, R.data());
    MP_ArmTMAllocFailure(-1);
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_EQ(dst, src) << luminance;
    EXPECT_EQ(R, Picture(src.size(), 4000));
  }
  EXPECT_EQ(in, src);
}
