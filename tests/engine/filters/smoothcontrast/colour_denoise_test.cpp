/*
 * Runs the colour denoise kernel on small synthetic pictures and compares it with its formula
 * recomputed in double precision. DenoiseRecord builds the settings, ColourNoise the input, and
 * Reference the expected picture from the same record. Reference takes its window from the
 * kernel's own radius function, so a changed rule would move both sides alike; a table of
 * hand-worked radii therefore pins that rule separately. Further tests cover neutral settings, one
 * shared buffer, progress reports, tiny pictures and error codes.
 */
#include "engine/filters/smoothcontrast/colour_denoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/engine.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// A colour-denoise record: hidden radius `radius` (1.0 = the default), the
// preview factor, strength and a curve of `curve`; half widths for the
// kernel's radius.
std::unique_ptr<MP_Params> DenoiseRecord(float radius, float preview, float strength, float curve = 1.0f) {
  auto p = Record(0.0f, strength);
  p->p[0][0] = radius;
  p->previewscalingfactor = preview;
  ConstantCurve(*p, curve);
  int r = 0, s = 0;
  // The radius comes from the fraction and the preview factor, so both must be in the record
  // before this call. The half widths are then made for that same radius.
  MP_deNoiseColorRadius(p.get(), &r, &s);
  MP_calcKernelWidths(r, p.get());
  return p;
}

// Colour noise over a smooth grey ramp.
Picture ColourNoise(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 8000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      // The ramp climbs 400 per column. At 40 columns, the widest picture used here, the base ends
      // at 35600 and leaves room for the noise below 65535, so the 16-bit cast does not wrap.
      const int base = 20000 + 400 * x;
      for (int ch = 0; ch < 3; ++ch) px[ch] = static_cast<uint16_t>(px[ch] + base);
    }
  return pic;
}

// The kernel's formulas in double precision on the sampling rule of its own
// radius (range weight 1 / (|dL| c + 0.001)).
Picture Reference(int w, int h, const Picture& src, const MP_Params& p, double v, double opacity) {
  int r = 0, step = 0;
  MP_deNoiseColorRadius(&p, &r, &step);
  const Window win{r, step};
  const double c = 1.0 / 65535.0, S = p.p[1][0];
  // An opacity below 100 % changes the formula in two places: the guard inside lambda and the
  // final blend with the source.
  const bool masked = opacity < 1.0;
  Picture out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const int I = PlaneValue(p, &src[at]);
      double W = 0, sum[3] = {0, 0, 0};
      ForEachSample(p, win, w, h, false, x, y, [&](int sx, int sy, int kx, int ky) {
        const uint16_t* n = &src[(static_cast<size_t>(sy) * w + sx) * 3];
        // A neighbour of equal luminance gets a range weight of 1000, one 65.535 units away 500,
        // and one 6553.5 units away about 9.9, so colour is hardly averaged across brightness
        // edges. The 0.001 keeps the weight finite at equal luminance.
        const double wt = SpatialWeight(kx, ky, win.radius) / (std::abs(PlaneValue(p, n) - I) * c + 0.001);
        W += wt;
        for (int ch = 0; ch < 3; ++ch) sum[ch] += wt * n[ch];
      });
      const double m[3] = {sum[0] / W, sum[1] / W, sum[2] / W};
      // lambda is the luminance of the mean colour m, so m * I / lambda is the mean's hue at the
      // centre's own brightness. The guard is 0.001 units on the plain path but 0.001 of full
      // scale, 65.535 units, on the masked one. It also prevents a division by zero where the mean
      // is black.
      const double lambda = p.lumr * m[0] + p.lumg * m[1] + p.lumb * m[2] + (masked ? 0.001 / c : 0.001);
      for (int ch = 0; ch < 3; ++ch) {
        double o = std::min(65535.0, src[at + ch] * (1 - S * v) + m[ch] * I / lambda * S * v);
        // The value is capped before the opacity mixes it in, and the order matters: 70000 over a
        // source of 50000 at 60 % gives 59321, not 62000.
        if (masked) o = std::clamp(o * opacity + src[at + ch] * (1 - opacity), 0.0, 65535.0);
        out[at + ch] = static_cast<uint16_t>(o);
      }
    }
  return out;
}

class ColourDenoiseTest : public EngineFixture {};

}  // namespace

TEST_F(ColourDenoiseTest, HiddenRadiusFollowsItsOwnRule) {
  // r_raw = trunc(f * 50 / 3 * preview factor), lowered to a multiple of 4
  // and scanned at step 4; below 4 the radius 1 at step 1.
  const struct {
    float f, preview;
    int radius, step;
  } cases[] = {{1.0f, 1.0f, 16, 4}, {1.0f, 0.25f, 4, 4}, {1.0f, 0.2f, 1, 1}, {0.5f, 1.0f, 8, 4},
               {0.0f, 1.0f, 1, 1},  {NAN, 1.0f, 1, 1},   {4.0f, 1.0f, 16, 4}};
  // Preview 0.25 gives a raw 4.17 and keeps radius 4, while 0.2 gives 3.33 and drops to 1. A
  // fraction of 4 ends at the same 16 as a fraction of 1, so the fraction is capped, and NaN acts
  // like 0.
  for (const auto& c : cases) {
    SCOPED_TRACE("f " + std::to_string(c.f) + " preview " + std::to_string(c.preview));
    auto p = DenoiseRecord(c.f, c.preview, 1.0f);
    p->loopstep = 3;  // quality and loop-step divisors play no part
    p->cpu_loopstep_mulitplier = 1.0f;
    int r = 0, s = 0;
    MP_deNoiseColorRadius(p.get(), &r, &s);
    EXPECT_EQ(r, c.radius);
    EXPECT_EQ(s, c.step);
  }
}

TEST_F(ColourDenoiseTest, FollowsItsFormulaAndCalmsColourNoise) {
  const int w = 40, h = 24;
  const Picture src = ColourNoise(w, h, 1);
  const struct {
    float preview, strength, curve, opacity;
  } cases[] = {{0.2f, 1.0f, 1.0f, 100}, {0.25f, 0.6f, 1.0f, 100}, {0.25f, 1.0f, 0.5f, 100},
               {1.0f, 0.8f, 1.0f, 100}, {0.25f, 0.7f, 1.0f, 60}};
  // The preview factors 0.2, 0.25 and 1 select the radii 1, 4 and 16, and the last case reaches
  // the masked path. Radius 16 spans 33 rows on a picture of 24, so the edges cut every such
  // window.
  for (const auto& c : cases) {
    SCOPED_TRACE("preview " + std::to_string(c.preview) + " strength " + std::to_string(c.strength) + " curve " +
                 std::to_string(c.curve) + " opacity " + std::to_string(c.opacity));
    auto p = DenoiseRecord(1.0f, c.preview, c.strength, c.curve);
    p->p[3][1] = c.opacity;
    const Picture got = RunKernel(MP_calcPixelDeNoiseColor, w, h, src, *p);
    ExpectClose(got, Reference(w, h, src, *p, c.curve, c.opacity / 100.0), 2, "formula");
  }
  // Colour noise falls: the channels of a pixel move closer together (the
  // steep range weight lets mostly neighbours of nearly equal luminance in).
  auto chroma = [&](const Picture& pic) {
    // Grey pixels add nothing to this sum, so the ramp drops out and only the colour noise is
    // measured.
    double s = 0;
    for (size_t i = 0; i < pic.size(); i += 3)
      s += std::abs(pic[i] - static_cast<double>(pic[i + 1])) + std::abs(pic[i + 2] - static_cast<double>(pic[i + 1]));
    return s;
  };
  auto p = DenoiseRecord(1.0f, 0.25f, 1.0f);
  EXPECT_LT(chroma(RunKernel(MP_calcPixelDeNoiseColor, w, h, src, *p)), chroma(src) * 0.8);
}

TEST_F(ColourDenoiseTest, NeutralSettingsInPlaceAndProgress) {
  const int w = 30, h = 20;
  const Picture src = ColourNoise(w, h, 2);
  // Strength 0 and a curve of 0 leave every pixel unchanged (plain path).
  auto p = DenoiseRecord(1.0f, 0.25f, 0.0f);
  // With S * v at 0 the formula returns the source value itself, so the comparison can be exact.
  EXPECT_EQ(RunKernel(MP_calcPixelDeNoiseColor, w, h, src, *p), src);
  p = DenoiseRecord(1.0f, 0.25f, 1.0f, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelDeNoiseColor, w, h, src, *p), src);
  // One buffer for source and destination, as the RAW development calls it.
  for (float opacity : {100.0f, 50.0f}) {
    p = DenoiseRecord(1.0f, 0.25f, 0.9f);
    p->p[3][1] = opacity;
    // Copied before the first run, so both runs start from equal settings. Equal pictures then
    // show that no window picked up pixels already overwritten in the shared buffer.
    auto q = std::make_unique<MP_Params>(*p);
    const Picture separate = RunKernel(MP_calcPixelDeNoiseColor, w, h, src, *p);
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelDeNoiseColor(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate) << opacity;
  }
  // Progress after passes 0, 4, 8 only: 9 passes on one thread.
  restartEngine(1);
  const int tall = 9 * 64;
  const Picture column = ColourNoise(3, tall, 3);
  std::vector<float> reports;
  static std::vector<float>* sink = nullptr;
  sink = &reports;
  // The lambda captures nothing, which lets it convert to a plain function pointer; it reaches the
  // local vector through the static pointer.
  const MP_ProgressSink previous = MP_SetProgressSink([](int, float v) { sink->push_back(v); });
  p = DenoiseRecord(1.0f, 0.2f, 1.0f);
  Picture in = column, out(column.size(), 7);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelDeNoiseColor", 3, tall, in.data(), out.data(), 6, 6, p.get(), 5, 0.0f,
                                1.0f),
            MP_SUCCESS);
  // Restored before the first ASSERT, because a failing one returns at once and would leave a sink
  // that writes to a destroyed vector.
  MP_SetProgressSink(previous);
  ASSERT_EQ(reports.size(), 3u);
  // The report after pass n carries (n + 1) / 9.
  EXPECT_FLOAT_EQ(reports[0], 1.0f / 9.0f);
  EXPECT_FLOAT_EQ(reports[1], 5.0f / 9.0f);
  EXPECT_FLOAT_EQ(reports[2], 1.0f);
  EXPECT_EQ(out, RunKernel(MP_calcPixelDeNoiseColor, 3, tall, column, *p));
}

TEST_F(ColourDenoiseTest, TinyPicturesAndMissingBuffers) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelDeNoiseColor"));
  for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
    auto p = DenoiseRecord(1.0f, 1.0f, NAN);
    // Radius 16 reaches far beyond these pictures, and the strength is NaN. No output is compared.
    RunKernel(MP_calcPixelDeNoiseColor, w, h, ColourNoise(w, h, 4), *p);
  }
  uint16_t tiny[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
  auto p = DenoiseRecord(1.0f, 1.0f, 1.0f);
  // The size claims 2^40 pixels over buffers of six values, so the kernel has to give up before it
  // touches a pixel; the 7s show that dst was left alone.
  EXPECT_EQ(MP_calcPixelDeNoiseColor(1 << 20, 1 << 20, tiny, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
  for (uint16_t v : dst) EXPECT_EQ(v, 7);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelDeNoiseColor", 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1),
            MP_ZEROPOINTER);
}
