/*
 * Checks MP_FuseExposures, which merges a series of exposures into a float bitmap, against values
 * computed again in the tests. A test fills an FSeries, calls link() so that the context points at
 * the current buffers, sets the engine-wide options and then fuses a range of rows. The reference
 * path computes a fused colour per pixel, passes the list through Finish for the final tone steps
 * and hands it to ExpectOutput. The later tests cover row range, removal mask, degenerate input,
 * progress reports, refused calls and thread count. Because the options are global, the
 * FloatFusion fixture sets them before each of its tests.
 */
#include <FreeImage.h>

#include <cmath>
#include <utility>

#include "engine/merge/hdr_weights.h"
#include "tests/engine/measure/measure_test_support.h"

using namespace measuretest;

namespace {

constexpr float kInv = 1.0f / 65535.0f;

// A series of n exposures of w x h with its fusion context and output bitmap.
struct FSeries {
  // The series owns the pixel buffers and the bitmap, while ctx only borrows pointers to them.
  // Pass it by reference, as a copy would unload the same bitmap twice.
  int w, h, n;
  std::vector<Rgb48> images;
  std::vector<std::vector<unsigned short>> weights;
  std::vector<std::vector<short>> manual;
  Rgb48 master;
  SFusionContext ctx{};
  FIBITMAP *bitmap = nullptr;

  FSeries(int w_, int h_, int n_) : w(w_), h(h_), n(n_) {
    for (int j = 0; j < n; ++j) {
      images.push_back(Uniform(w, h, 0, 0, 0));
      weights.emplace_back(static_cast<size_t>(w) * h, 30000);
      manual.emplace_back(static_cast<size_t>(w) * h, 0);
    }
    bitmap = FreeImage_AllocateT(FIT_RGBF, w, h);
    // The finished output is clamped at 0 from below, so -7 marks a value that fusion has not
    // written.
    fillOutput(-7.0f);
    link();
  }
  ~FSeries() {
    if (bitmap) FreeImage_Unload(bitmap);
  }
  // Call this again after assigning a whole new vector to images, weights, manual or master, since
  // the assignment can move the data and leave ctx with an old pointer. Changing single elements
  // needs no new call. It also puts the series' own bitmap back after a test has swapped
  // ctx.outputBitmap.
  void link() {
    ctx = SFusionContext{};
    ctx.width = w;
    ctx.height = h;
    for (int j = 0; j < n; ++j) {
      ctx.images[j] = images[j].data();
      ctx.weightMaps[j] = weights[j].data();
      ctx.manualWeightMaps[j] = manual[j].data();
    }
    ctx.reference = master.empty() ? nullptr : master.data();
    ctx.contrast = 0.5f;
    ctx.outputBitmap = bitmap;
  }
  void fillOutput(float v) {
    for (int y = 0; y < h; ++y) {
      float *line = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, y));
      for (int i = 0; i < 3 * w; ++i) line[i] = v;
    }
  }
  // Output channel c of image pixel (x, y): image row y is scan line h - 1 - y.
  float out(int x, int y, int c) const {
    return reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, h - 1 - y))[3 * x + c];
  }
  float in(int j, int x, int y, int c) const { return images[j][(static_cast<size_t>(y) * w + x) * 3 + c] * kInv; }
  // Effective weight of a pixel: the weight map plus twice the curve value of the painted weight,
  // scaled by 1 / 65535. Adding 32768 shifts the signed value to a table index from 0 to 65535, so
  // an unpainted 0 reads entry 32768. The floor of kInv keeps the weight positive, so sums and
  // maxima of weights can be divided by.
  float f(int j, int x, int y) const {
    const size_t i = static_cast<size_t>(y) * w + x;
    const float v = (weights[j][i] + 2.0f * MP_GetSignedCurveTable()[manual[j][i] + 32768]) * kInv;
    return std::max(v, kInv);
  }
};

// Sigmoid, stretch of the rows' channel means and gamma applied to fused
// colours, as the reference of the last steps.
struct Finish {
  // The contrast has to equal the one link() puts into the context, or the reference follows
  // another sigmoid.
  float contrast = 0.5f, gamma = 2.2f;
  std::vector<float> apply(const std::vector<float> &fused) const {
    // For contrast 0.5 this gives k1 = 0.1 and k2 = 1.732 - 0.861 = 0.871, so a fused 0.5 becomes
    // 1 / 1.871, about 0.534.
    const float k1 = std::fabs(contrast - 0.5f) * 1.4f + 0.1f, k2 = 1.732f - 1.722f * contrast;
    std::vector<float> s(fused.size());
    float lo = 1e9f, hi = -1e9f;
    for (size_t i = 0; i < fused.size(); ++i) s[i] = 1.0f / (1.0f + k2 * std::exp(-(10.0f * fused[i] - 5.0f) * k1));
    // The bounds come from the mean of each pixel's three channels, not from single channels. They
    // cover the whole list, so it must hold exactly the rows of the call, with at least two
    // different means to keep hi - lo above 0.
    for (size_t p = 0; p < s.size(); p += 3) {
      const float m = (s[p] + s[p + 1] + s[p + 2]) / 3.0f;
      lo = std::min(lo, m);
      hi = std::max(hi, m);
    }
    // A single channel can lie below the lowest mean. Without the clamp, pow would get a negative
    // base and return NaN for a fractional gamma. There is no upper clamp, so a channel above the
    // highest mean ends above 1.
    for (float &v : s) v = std::pow(std::max(0.0f, (v - lo) / (hi - lo)), gamma);
    return s;
  }
};

// A failed ASSERT leaves only this helper, at the first differing value, and the calling test
// carries on.
void ExpectOutput(const FSeries &s, const std::vector<float> &expected, float tolerance, const char *what) {
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_NEAR(s.out(x, y, c), expected[(static_cast<size_t>(y) * s.w + x) * 3 + c], tolerance)
            << what << " at " << x << "," << y << "," << c;
}

class FloatFusion : public MeasureTest {
 protected:
  // The base set-up runs first so that these values have the last word. The signed curve table
  // must exist before FSeries::f reads it for a reference.
  void SetUp() override {
    MeasureTest::SetUp();
    MP_calcSignedCurveTable(0.5f);
    MP_UI_SetHDRWeightFloor(0.0f);
    MP_UI_SetHDRWeightType(0);
    MP_UI_SetHDRCurveSmoothing(0.0f);
    MP_UI_SetPaintPanoramaMode(0);
  }
  // Runs after a failed assertion too, so neither the simulated lack of memory nor the smoothing
  // of 0 reaches the next test.
  void TearDown() override {
    MP_MergeSimulateOutOfMemory(0);
    MP_UI_SetHDRCurveSmoothing(1.0f);
    MeasureTest::TearDown();
  }
};

// Gradient exposures: exposure j brightens with j.
void Gradients(FSeries &s) {
  // The first red value is 1500 in exposure 0 and 8500 in exposure 1. With 300 rows the values
  // reach the cap: from row 72 on, 1500 + 900 * 72 = 66300 is held at 65535.
  for (int j = 0; j < s.n; ++j)
    s.images[j] = Make(s.w, s.h, [j](int x, int y, int c) -> unsigned short {
      return static_cast<unsigned short>(std::min(65535, 1500 * (x + 1) + 900 * y + 7000 * j + 3000 * c));
    });
  // Weights differ by exposure and by pixel, so a mixed-up index shows in the result. On the 21 x
  // 300 series the sum passes 65535 and wraps in the cast, but that test only compares runs with
  // each other.
  for (int j = 0; j < s.n; ++j)
    for (size_t i = 0; i < s.weights[j].size(); ++i) s.weights[j][i] = static_cast<unsigned short>(5000 + 9000 * j + 37 * i);
  s.link();
}

}  // namespace

TEST(FloatFusionConstants, SigmoidAndSplineSamples) {
  // Contrast 0 and 1 lie equally far from 0.5 and share k1 = 0.5 * 1.4 + 0.1 = 0.8; only k2 tells
  // them apart.
  struct Case {
    float contrast, k1, k2;
  } cases[] = {{0.5f, 0.1f, 0.871f}, {0.0f, 0.8f, 1.732f}, {1.0f, 0.8f, 0.01f}};
  for (const Case &c : cases) {
    float k1 = 0, k2 = 0;
    MP_FusionSigmoidConstants(c.contrast, &k1, &k2);
    EXPECT_NEAR(k1, c.k1, 1e-6f) << c.contrast;
    EXPECT_NEAR(k2, c.k2, 1e-6f) << c.contrast;
  }
  // The count is (exposures + 2) * smoothing: 5 * 4 = 20 and 21 * 31 = 651, while 102 * 31 = 3162
  // is held at 1056.
  EXPECT_EQ(MP_FusionSplineSamples(3, 4.0f), 20);    // 5 support points, samples 0..20
  EXPECT_EQ(MP_FusionSplineSamples(19, 31.0f), 651);  // never reaches the cap
  EXPECT_EQ(MP_FusionSplineSamples(100, 31.0f), 1056);
}

TEST_F(FloatFusion, OneExposureIsItsWeightedMeanWhateverTheSmoothing) {
  FSeries s(16, 12, 1);
  Gradients(s);
  std::vector<float> fused;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      for (int c = 0; c < 3; ++c) fused.push_back(s.in(0, x, y, c));
  // With one exposure the weight cancels out, so the fused colour is the input itself. The
  // spline's end points, the square and the root of the input, would shift it, so a single
  // exposure must give the plain mean at every smoothing.
  const std::vector<float> expected = Finish{}.apply(fused);
  for (float smoothing : {0.0f, 1.0f, 4.0f, 31.0f}) {
    MP_UI_SetHDRCurveSmoothing(smoothing);
    s.fillOutput(-7.0f);
    MP_FuseExposures(&s.ctx, 0, s.h, -1);
    ExpectOutput(s, expected, 2e-5f, "one exposure");
  }
}

TEST_F(FloatFusion, WeightedAndCurveWeightedMeans) {
  FSeries s(16, 12, 3);
  Gradients(s);
  s.manual[1][5] = 9000;  // a painted weight on exposure 1
  s.manual[2][40] = -12000;
  s.link();
  std::vector<float> mean, curve;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      // At pixel (0, 0) the weights 5000, 14000 and 23000 sum to 42000, so the mean of the reds
      // 1500, 8500 and 15500 is 11500. The curve-weighted mean instead scales each weight by the
      // largest, giving about 0.22, 0.61 and 1, and multiplies it by the curve value of that
      // exposure's colour.
      float sf = 0, top = 0;
      for (int j = 0; j < 3; ++j) sf += s.f(j, x, y), top = std::max(top, s.f(j, x, y));
      float m[3] = {}, k[3] = {}, sk = 0;
      for (int j = 0; j < 3; ++j) {
        const float kj = MP_FusionWeightCurve(0, s.in(j, x, y, 0), s.in(j, x, y, 1), s.in(j, x, y, 2)) *
                         (s.f(j, x, y) / std::max(0.001f, top));
        sk += kj;
        for (int c = 0; c < 3; ++c) {
          m[c] += s.f(j, x, y) / sf * s.in(j, x, y, c);
          k[c] += kj * s.in(j, x, y, c);
        }
      }
      for (int c = 0; c < 3; ++c) mean.push_back(m[c]), curve.push_back(k[c] / sk);
    }
  MP_UI_SetHDRCurveSmoothing(0.0f);
  MP_FuseExposures(&s.ctx, 0, s.h, -1);
  ExpectOutput(s, Finish{}.apply(mean), 2e-5f, "weighted mean");
  MP_UI_SetHDRCurveSmoothing(1.0f);
  MP_FuseExposures(&s.ctx, 0, s.h, -1);
  ExpectOutput(s, Finish{}.apply(curve), 2e-5f, "curve-weighted mean");
}

TEST_F(FloatFusion, SplineMethodUsesFiveSupportPointsAndTwentyOneSamples) {
  FSeries s(4, 3, 3);
  Gradients(s);
  MP_UI_SetHDRCurveSmoothing(4.0f);
  std::vector<float> fused;
  const float xs[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      float top = 0;
      for (int j = 0; j < 3; ++j) top = std::max(top, s.f(j, x, y));
      float pts[4][5];  // weight, r, g, b
      // The three exposures sit at 0.25, 0.5 and 0.75. The two added ends have weight 0 and extend
      // the colours: the first exposure squared is darker (0.25 becomes 0.0625), the root of the
      // last is brighter (0.25 becomes 0.5).
      pts[0][0] = 0.0f, pts[0][4] = 0.0f;
      for (int c = 0; c < 3; ++c) {
        pts[c + 1][0] = s.in(0, x, y, c) * s.in(0, x, y, c);
        pts[c + 1][4] = std::sqrt(s.in(2, x, y, c));
      }
      for (int j = 0; j < 3; ++j) {
        pts[0][j + 1] = s.f(j, x, y) / top;
        for (int c = 0; c < 3; ++c) pts[c + 1][j + 1] = s.in(j, x, y, c);
      }
      float curve[4][22];
      for (int k = 0; k < 4; ++k) MP_CalcSplineCurve(0.0f, 1.0f, 21, curve[k], 5, xs, pts[k]);
      float acc[3] = {}, sk = 0;
      for (int i = 0; i <= 20; ++i) {  // the samples at 0, 1/21, ..., 20/21
        const float k = MP_FusionWeightCurve(0, curve[1][i], curve[2][i], curve[3][i]) * curve[0][i];
        sk += k;
        for (int c = 0; c < 3; ++c) acc[c] += k * curve[c + 1][i];
      }
      for (int c = 0; c < 3; ++c) fused.push_back(acc[c] / sk);
    }
  MP_FuseExposures(&s.ctx, 0, s.h, -1);
  ExpectOutput(s, Finish{}.apply(fused), 2e-5f, "spline");
}

TEST_F(FloatFusion, RowsAreWrittenBottomUpAndOnlyInTheRange) {
  FSeries s(8, 6, 1);
  s.images[0] = Make(8, 6, [](int, int y, int) -> unsigned short { return static_cast<unsigned short>(y * 10000); });
  s.link();
  // Gamma 1 leaves only sigmoid and stretch, so the middle row, 30000 between 20000 and 40000,
  // lands near 0.5.
  MP_UI_SetGamma(1.0f);
  MP_FuseExposures(&s.ctx, 2, 5, -1);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(s.out(x, 0, 0), -7.0f);
    EXPECT_EQ(s.out(x, 1, 0), -7.0f);
    EXPECT_EQ(s.out(x, 5, 0), -7.0f);
    // Stretched over the rows of the call: image row 2 darkest, 4 brightest.
    EXPECT_NEAR(s.out(x, 2, 1), 0.0f, 1e-6f);
    EXPECT_NEAR(s.out(x, 4, 1), 1.0f, 1e-5f);
    EXPECT_GT(s.out(x, 3, 1), 0.2f);
    EXPECT_LT(s.out(x, 3, 1), 0.8f);
  }
  // Scan line 0 is the bottom image row.
  EXPECT_EQ(reinterpret_cast<float *>(FreeImage_GetScanLine(s.bitmap, 0))[0], -7.0f);
  EXPECT_NEAR(reinterpret_cast<float *>(FreeImage_GetScanLine(s.bitmap, 1))[1], 1.0f, 1e-5f);
}

TEST_F(FloatFusion, ManualWeightsAndTheRemovalMask) {
  // A manual value of 0 changes nothing: the maps' zeros equal positive
  // weights given through the weight maps alone (checked by the references
  // above); a positive value pulls towards its exposure.
  FSeries s(40, 40, 2);
  s.images[0] = Uniform(40, 40, 8000, 8000, 8000);
  s.images[1] = Uniform(40, 40, 40000, 40000, 40000);
  s.master = Uniform(40, 40, 60000, 60000, 60000);
  s.images[0][0] = 9000;  // keep the stretch span open
  s.link();
  MP_UI_SetGamma(1.0f);
  MP_FuseExposures(&s.ctx, 20, 40, -1);
  // One pixel next to the rows painted below and one far from them. The blur reaches 4 rows past
  // row 19, to row 23, so row 20 must change and row 39 must not.
  const float plain = s.out(10, 20, 0), plainLow = s.out(10, 39, 0);
  // Removal painted on exposure 0 in rows 14..19 only, outside the fused
  // rows: the mask is built and blurred (radius 4) over the whole image, so
  // rows 20..23 are pulled towards the master, farther rows are not.
  for (int y = 14; y < 20; ++y)
    for (int x = 0; x < 40; ++x) s.manual[0][static_cast<size_t>(y) * 40 + x] = -32767;
  s.fillOutput(-7.0f);
  MP_FuseExposures(&s.ctx, 20, 40, -1);
  EXPECT_NE(s.out(10, 20, 0), plain);
  EXPECT_EQ(s.out(10, 39, 0), plainLow);
  EXPECT_EQ(s.out(10, 19, 0), -7.0f);
}

TEST_F(FloatFusion, NoNaNOrInfinityFromZeroCurveWeightsOrAFlatImage) {
  // White exposures with weight floor 0: type 0 weighs white with 0, so every
  // curve weight of the curve-weighted mean and the spline method is 0. The
  // image is uniform as well, so the stretch span is 0.
  FSeries s(16, 12, 3);
  for (auto &img : s.images) img = Uniform(16, 12, 65535, 65535, 65535);
  s.link();
  // The three values select the weighted mean, the curve-weighted mean and the spline method in
  // turn.
  for (float smoothing : {0.0f, 1.0f, 4.0f}) {
    MP_UI_SetHDRCurveSmoothing(smoothing);
    s.fillOutput(-7.0f);
    MP_FuseExposures(&s.ctx, 0, 12, -1);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x)
        for (int c = 0; c < 3; ++c) {
          const float v = s.out(x, y, c);
          // The lower bound also catches pixels left at the -7 fill.
          ASSERT_TRUE(std::isfinite(v) && v >= 0.0f) << smoothing << " " << x << "," << y << ": " << v;
        }
  }
}

namespace {
// The sink is a plain function without a user pointer, so the reports have to go into a global,
// which each test clears before use.
std::vector<std::pair<int, float>> g_progress;
void Record(int key, float value) { g_progress.emplace_back(key, value); }
}  // namespace

TEST_F(FloatFusion, ProgressSequence) {
  FSeries s(3, 300, 2);
  Gradients(s);
  g_progress.clear();
  MP_SetProgressSink(Record);
  MP_FuseExposures(&s.ctx, 0, 300, 4);
  MP_SetProgressSink(nullptr);
  // Reports come every 128 rows, at rows 0, 128 and 256 of 300. The first pass is scaled to 0.4
  // and the second adds 0.4, so row 128 gives about 0.171 and then 0.571. The order is checked as
  // well.
  const std::vector<float> expected = {0.0f, 128.0f / 300 * 0.4f, 256.0f / 300 * 0.4f, 0.25f, 0.4f,
                                       128.0f / 300 * 0.4f + 0.4f, 256.0f / 300 * 0.4f + 0.4f, 0.8f};
  ASSERT_EQ(g_progress.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(g_progress[i].first, 4);
    EXPECT_NEAR(g_progress[i].second, expected[i], 1e-6f) << i;
  }
}

TEST_F(FloatFusion, NothingWrittenWithoutAUsableOutputOrMemory) {
  FSeries s(16, 12, 2);
  Gradients(s);
  g_progress.clear();
  MP_SetProgressSink(Record);
  MP_FuseExposures(nullptr, 0, 12, 4);
  s.ctx.outputBitmap = nullptr;
  MP_FuseExposures(&s.ctx, 0, 12, 4);
  FIBITMAP *wrongType = FreeImage_AllocateT(FIT_RGB16, 16, 12);
  FIBITMAP *wrongSize = FreeImage_AllocateT(FIT_RGBF, 15, 12);
  s.ctx.outputBitmap = wrongType;
  MP_FuseExposures(&s.ctx, 0, 12, 4);
  s.ctx.outputBitmap = wrongSize;
  MP_FuseExposures(&s.ctx, 0, 12, 4);
  FreeImage_Unload(wrongType);
  FreeImage_Unload(wrongSize);
  // Puts the real bitmap back, so that the next call can fail only for lack of memory and not for
  // its output.
  s.link();
  MP_MergeSimulateOutOfMemory(1);
  MP_FuseExposures(&s.ctx, 0, 12, 4);
  MP_MergeSimulateOutOfMemory(0);
  MP_SetProgressSink(nullptr);
  // Each refused call has to return before its first report, even the one at progress 0.
  EXPECT_TRUE(g_progress.empty());
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(s.out(x, y, 0), -7.0f);
}

TEST_F(FloatFusion, ResultDoesNotDependOnTheThreadCount) {
  // Rows are fused in bands on the task pool; bounds are joined before the
  // stretch, so every value equals the one-thread result exactly.
  std::vector<float> reference;
  for (int threads : {1, 3, 8}) {
    // The table and the options are set again after each restart, so the runs differ only in their
    // thread count. The first run, with one thread, becomes the reference.
    restart(threads);
    MP_calcSignedCurveTable(0.5f);
    MP_UI_SetHDRWeightFloor(0.0f);
    MP_UI_SetHDRWeightType(4);
    MP_UI_SetHDRCurveSmoothing(3.0f);
    FSeries s(21, 300, 3);
    Gradients(s);
    s.manual[0][700] = -20000;
    s.master = Uniform(21, 300, 30000, 20000, 10000);
    s.link();
    MP_FuseExposures(&s.ctx, 5, 290, -1);
    std::vector<float> values;
    // Reads all 300 rows, including those outside 5..289, so a band writing past the range would
    // show as well.
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 21; ++x)
        for (int c = 0; c < 3; ++c) values.push_back(s.out(x, y, c));
    if (reference.empty())
      reference = values;
    else
      ASSERT_EQ(values, reference) << threads << " threads";
  }
}
