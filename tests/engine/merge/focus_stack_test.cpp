// Focus-stacking kernels: uniform pictures, hand values of the lin kernel,
// the PSF lattice against a direct evaluation, the pyramid's level mean, a
// two-photograph stack with known sharp halves, failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/focus_stack.h"
#include "engine/merge/fusion.h"
#include "engine/merge/hdr_weights.h"
#include "engine/primitives/blur.h"
#include "engine/primitives/resample.h"
#include "tests/engine/merge/fusion_test_support.h"
#include "tests/engine/merge/merge_test_support.h"
#include "tests/support/synthetic_series.h"

namespace {

// Runs the focus-stacking weight kernels on pictures whose answer can be worked out separately,
// then checks the weights and the picture fused from them. Tests that treat the kernels alike walk
// this list and go through RunByName, while those with hand values call a kernel directly. The
// hand values rest on one scale: a measure v clipped to 0..1 becomes trunc(v * 65534 + 1), so
// weights run from 1 to 65535 and a spot without detail gives 1, not 0. Settings and the simulated
// memory failure are shared state, which the fixture puts back after each test.
const char *const kKernels[] = {
    "MP_calcPixelHDRfocusstackpsflum",     "MP_calcPixelHDRfocusstackpsfrgb",     "MP_calcPixelHDRfocusstacklin",
    "MP_calcPixelHDRfocusstacklum",        "MP_calcPixelHDRfocusstackmce",        "MP_calcPixelHDRfocusstackmse",
    "MP_calcPixelHDRfocusstackvar",        "MP_calcPixelHDRfocusstackrgb",        "MP_calcPixelHDRfocusstackpyramidmce",
    "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackpyramidrgb",
};

class FocusStack : public EngineFixture {
 protected:
  // These settings outlive a test: the fusion test, for instance, leaves curve smoothing at 0. A
  // failing ASSERT also returns from the test body at once, so the values are restored here, where
  // it happens on either path.
  void TearDown() override {
    MP_MergeSimulateOutOfMemory(0);
    MP_UI_SetFocusStackMode(0);
    MP_UI_SetFocusStackNormalize(1);
    MP_UI_SetHDRCurveSmoothing(1.0f);
    EngineFixture::TearDown();
  }
  // Gain row 1 gives G = 8, 0.5 gives G = 1; c the contrast limit.
  static std::unique_ptr<MP_Params> Record(float gainRow, float c, int radius) {
    return MergeTest::OperatorRecord(0.0f, gainRow, c, 1.0f, radius);
  }
};

// The pictures are 1 x 3 and 9 x 11, so the smaller one has no horizontal neighbours at all and
// every window is cut by the border. A measure of 0 must still come out as weight 1.
TEST_F(FocusStack, EveryKernelIsDispatchedAndGivesOneOnAUniformPicture) {
  for (int size : {1, 9}) {
    std::vector<uint16_t> img = MergeTest::Uniform(size, size + 2, 30000, 20000, 10000);
    for (const char *name : kKernels) {
      ASSERT_FALSE(MP_KernelCPUIsIdentity(name)) << name;
      // The pyramid's reduced levels come from the area resampler, which
      // may round a uniform picture down by one in places: their measures
      // are then tiny, not 0, and a contrast limit is needed to hide them.
      const bool pyramid = std::string(name).find("pyramid") != std::string::npos;
      for (float c : {0.0f, 0.4f}) {
        // Only the 9 x 11 picture without a contrast limit is left out for the pyramid kernels;
        // they still run on the 1 x 3 picture with both limits.
        if (pyramid && c == 0.0f && size > 1) continue;
        auto params = Record(1.0f, c, 3);
        std::vector<uint16_t> dest(static_cast<size_t>(size) * (size + 2), 0);
        ASSERT_EQ(MergeTest::RunByName(name, size, size + 2, img, dest, params.get()), MP_SUCCESS) << name;
        for (uint16_t v : dest) ASSERT_EQ(v, 1) << name << " size " << size << " c " << c;
      }
    }
  }
}

TEST_F(FocusStack, LinWeightsTheDistanceFromTheWindowMean) {
  const int w = 11, h = 9, R = 2;
  std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The pattern stays within 0..15000. The spike at (5, 4) reaches 4500 + 30000 = 34500, far
      // more than 8192 from its window mean, so the saturated branch below is sure to be
      // exercised.
      const uint16_t v = static_cast<uint16_t>(((x * 7 + y * 3) % 11) * 1500 + (x == 5 && y == 4 ? 30000 : 0));
      uint16_t *p = &img[3 * (static_cast<size_t>(y) * w + x)];
      p[0] = p[1] = p[2] = v;
    }
  auto params = Record(1.0f, 0.0f, R);  // G = 8, E = 0
  std::vector<uint16_t> dest(static_cast<size_t>(w) * h);
  ASSERT_EQ(MP_calcPixelHDRfocusstacklin(w, h, img.data(), dest.data(), 6, 2, params.get()), MP_SUCCESS);
  int saturated = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Window mean by the outline (lumr + lumg + lumb = 1: L is the grey value).
      long long S = 0, n = 0;
      // The window is clipped to the picture and n counts just the pixels inside, so near the
      // border the mean is taken over fewer pixels rather than over repeated ones.
      for (int dy = std::max(-R, -y); dy <= std::min(R, h - 1 - y); ++dy) {
        // lx holds the half width of each outline row, with row 0 at index 500; dy may therefore
        // be negative.
        const int b = params->lx[500 + dy];
        for (int dx = std::max(-b, -x); dx <= std::min(b, w - 1 - x); ++dx, ++n)
          S += img[3 * (static_cast<size_t>(y + dy) * w + x + dx)];
      }
      const long long L = img[3 * (static_cast<size_t>(y) * w + x)];
      // Comparing n * L with S keeps the difference in exact integers; dividing once at the end
      // avoids the error of a mean rounded first.
      const double d = std::llabs(n * L - S) / static_cast<double>(n);  // distance from the mean
      const uint16_t got = dest[static_cast<size_t>(y) * w + x];
      // With G = 8 the measure reaches 1 at a distance of 65535 / 8 = 8191.875. Pixels within 1 of
      // that limit are not checked, as rounding may put them on either side. Below it the weight
      // is a ramp: d = 1500 gives trunc(11999.8 + 1) = 12000.
      if (d >= 65535.0 / 8.0 + 1.0) {
        EXPECT_EQ(got, 65535) << x << "," << y;
        ++saturated;
      } else if (d < 65535.0 / 8.0 - 1.0) {
        EXPECT_NEAR(got, std::trunc(65534.0 * 8.0 * d / 65535.0 + 1.0), 1.0) << x << "," << y;
      }
    }
  EXPECT_GT(saturated, 0);

  // A photograph of global weight 0 (row 0.25, G = 1/8) scales its weights by 1/64.
  auto low = Record(0.25f, 0.0f, R);
  std::vector<uint16_t> lowDest(dest.size());
  ASSERT_EQ(MP_calcPixelHDRfocusstacklin(w, h, img.data(), lowDest.data(), 6, 2, low.get()), MP_SUCCESS);
  // Saturated weights are skipped because clipping has lost their true ratio. The constant 1 in
  // every weight is taken off both sides before scaling: 12000 becomes 11999 / 64, about 187.5,
  // against a low weight of 188 - 1 = 187.
  for (size_t i = 0; i < dest.size(); ++i)
    if (dest[i] < 65535) {
      EXPECT_NEAR(lowDest[i] - 1, (dest[i] - 1) / 64.0, 1.0);
    }
}

TEST_F(FocusStack, PsfLatticeOffsets) {
  int off[200];
  // Radius 0 still gives the three offsets of radius 1, so the lattice never shrinks to a single
  // point.
  ASSERT_EQ(MP_FocusPsfLattice(0, off, 200), 3);
  EXPECT_EQ(off[0], -1);
  EXPECT_EQ(off[1], 0);
  EXPECT_EQ(off[2], 1);
  // Offsets start at -R0 and advance by a whole step, so the last one may fall short of +R0: for
  // 37 the step is 4, and 35 is the end because 39 would pass the radius.
  const int n = MP_FocusPsfLattice(37, off, 200);
  ASSERT_EQ(n, 19);
  for (int i = 0; i < n; ++i) EXPECT_EQ(off[i], -37 + 4 * i);
  EXPECT_EQ(off[n - 1], 35);
  // A null buffer with capacity 0 asks for the count alone. Step 3 from -25 makes 17 offsets,
  // ending at 23.
  EXPECT_EQ(MP_FocusPsfLattice(25, nullptr, 0), 17);  // S = 3
}

// The PSF measure evaluated directly: pairs only inside the picture.
double DirectPsf(const std::vector<uint16_t> &img, int w, int h, int x, int y, int R0, bool lum, float G) {
  int off[200];
  const int n = MP_FocusPsfLattice(R0, off, 200);
  const double e = lum ? 1.5 : 1.25;
  double sum = 0;
  int count = 0;
  auto L = [&](int xx, int yy) {
    const uint16_t *p = &img[3 * (static_cast<size_t>(yy) * w + xx)];
    // The weights add up to 16384, which the shift by 14 divides out, so a grey pixel keeps its
    // value. The largest sum, 16384 * 65535, still fits in a 32-bit int.
    return (4096 * p[0] + 8192 * p[1] + 4096 * p[2]) >> 14;
  };
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (!dx && !dy) continue;
      for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
          const int px = x + off[b], py = y + off[a], qx = px + dx, qy = py + dy;
          // A pair with either end outside is dropped from both sum and count, so border pixels
          // get a true mean over fewer pairs. Testing x separately from y is what stops a pair
          // from running on into the next row.
          if (px < 0 || px >= w || qx < 0 || qx >= w || py < 0 || py >= h || qy < 0 || qy >= h) continue;
          if (lum) {
            sum += std::pow(std::abs(L(px, py) - L(qx, qy)) / 65535.0, e);
            count += 1;
          } else {
            for (int c = 0; c < 3; ++c)
              sum += std::pow(std::abs(img[3 * (static_cast<size_t>(py) * w + px) + c] -
                                       img[3 * (static_cast<size_t>(qy) * w + qx) + c]) /
                                  65535.0,
                              e);
            // Each channel adds its own term, so a pair counts three times and the result is a
            // mean per channel.
            count += 3;
          }
        }
    }
  // The lower bound of 1 on the divisor turns a pixel without a single valid pair into measure 0
  // instead of a division by zero.
  const double v = std::clamp(sum / std::max(1, count) * G, 0.0, 1.0);
  return std::trunc(v * 65534.0 + 1.0);
}

TEST_F(FocusStack, PsfKernelsMatchADirectEvaluationAndNeverWrapRows) {
  // Columns alternate sharply and the last column differs most from the
  // first: a pair joined across the row end would show.
  const int w = 10, h = 7;
  std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t *p = &img[3 * (static_cast<size_t>(y) * w + x)];
      p[0] = static_cast<uint16_t>(x == w - 1 ? 65535 : (x == 0 ? 0 : 20000 + 3000 * ((x + y) % 3)));
      p[1] = static_cast<uint16_t>(p[0] / 2 + 1000 * y);
      p[2] = static_cast<uint16_t>(40000 - 2000 * x);
    }
  for (int R0 : {0, 3}) {
    auto params = Record(0.5f, 0.0f, R0);  // G = 1
    // The PSF radius is passed in fiftieths: R0 = 3 is stored as 3.25 / 50 = 0.065. The extra
    // quarter keeps the value clear of a whole number, so float rounding cannot tip it down to 2.
    params->p[0][0] = (R0 + 0.25f) / 50.0f;
    for (bool lum : {false, true}) {
      std::vector<uint16_t> dest(static_cast<size_t>(w) * h);
      const int rc = lum ? MP_calcPixelHDRfocusstackpsflum(w, h, img.data(), dest.data(), 6, 2, params.get())
                         : MP_calcPixelHDRfocusstackpsfrgb(w, h, img.data(), dest.data(), 6, 2, params.get());
      ASSERT_EQ(rc, MP_SUCCESS);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_NEAR(dest[static_cast<size_t>(y) * w + x], DirectPsf(img, w, h, x, y, R0, lum, 1.0f), 1.0)
              << (lum ? "lum" : "rgb") << " R0 " << R0 << " at " << x << "," << y;
    }
  }
}

TEST_F(FocusStack, PyramidIsTheMeanOfThreeLevels) {
  const int W = 1000, H = 600;
  std::vector<uint16_t> img = MergeTest::TexturedPicture(W, H, 9);
  auto params = Record(0.5f, 0.1f, 2);
  std::vector<uint16_t> pyramid(static_cast<size_t>(W) * H);
  ASSERT_EQ(MP_calcPixelHDRfocusstackpyramidvar(W, H, img.data(), pyramid.data(), 6, 2, params.get()), MP_SUCCESS);

  // Level 0 is the flat kernel; E follows the full size at every level.
  std::vector<uint16_t> level0(pyramid.size()), level1(pyramid.size()), level2(pyramid.size());
  ASSERT_EQ(MP_calcPixelHDRfocusstackvar(W, H, img.data(), level0.data(), 6, 2, params.get()), MP_SUCCESS);
  const float mp = static_cast<float>(W) * static_cast<float>(H) / 1000000.0f;
  ASSERT_LT(mp, 1.0f);  // E is not divided below one megapixel: the levels share the full-size E
  // Rebuilds one pyramid level: shrink, measure with the flat kernel, enlarge the weights to full
  // size. Both reduced pictures are resampled from the full picture, not from the level above. The
  // result leaves through out because ASSERT_EQ can only be used where the function returns void.
  auto reduced = [&](int lw, int lh, std::vector<uint16_t> &out) {
    std::vector<uint16_t> small(static_cast<size_t>(lw) * lh * 3), weights(static_cast<size_t>(lw) * lh);
    MP_MT_ResampleRGB48(lw, lh, lw, W, H, 0, 0, W, H, img.data(), small.data());
    ASSERT_EQ(MP_calcPixelHDRfocusstackvar(lw, lh, small.data(), weights.data(), 6, 2, params.get()), MP_SUCCESS);
    MP_MT_ResampleGrey16Bilinear(W, H, W, lw, lh, 0, 0, lw, lh, weights.data(), out.data());
  };
  reduced(500, 300, level1);
  reduced(250, 150, level2);
  for (size_t i = 0; i < pyramid.size(); ++i)
    ASSERT_EQ(pyramid[i], (level0[i] + level1[i] + level2[i]) / 3) << i;
}

TEST_F(FocusStack, FlatMeasuresAtTheCornerUseTheCornerPixel) {
  // A 2 x 2 picture, radius 1 (outline half width 1): kind 1 at the corner
  // averages twelve differences, six of them 0.
  std::vector<uint16_t> img = {0, 0, 0, 6553, 6553, 6553, 0, 0, 0, 0, 0, 0};
  auto params = Record(1.0f, 0.0f, 1);
  std::vector<uint16_t> dest(4);
  ASSERT_EQ(MP_calcPixelHDRfocusstackmse(2, 2, img.data(), dest.data(), 6, 2, params.get()), MP_SUCCESS);
  // Measures: pixel 1 sees 6553 towards its left and lower neighbours (two
  // neighbours x three channels), the others one of them (three differences).
  const float d = 6553.0f / 65535.0f;
  // Missing neighbours are replaced by the pixel itself and add 0, yet the divisor stays 12. With
  // d near 0.1, m1 is about 0.0707 and m0 about 0.05.
  const float m1 = std::sqrt(6 * d * d / 12.0f), m0 = std::sqrt(3 * d * d / 12.0f);
  // The 0 is pixel 2, whose two neighbours equal it. The mean is about 0.0427; times 8 it gives
  // 0.341, a weight near 22374 for all four pixels.
  const float mean = (m1 + 2 * m0 + 0.0f) / 4.0f;  // every window covers the whole picture
  for (uint16_t v : dest) EXPECT_NEAR(v, std::trunc(std::min(1.0f, mean * 8.0f) * 65534.0f + 1.0f), 1.0f);
}

TEST_F(FocusStack, TwoPhotographsWithSharpHalvesFuseIntoASharperPicture) {
  const int W = 128, H = 96;
  TestSupport::SyntheticScene scene(W, H, 4);
  scene.setGrain(0.4);
  TestSupport::ExposureSetup setup;
  setup.ev = -3.0;
  const std::vector<uint16_t> sharp = TestSupport::RenderExposure(scene, setup, 16).rgb48;
  std::vector<uint16_t> blurred(sharp.size());
  ASSERT_EQ(MP_MT_BlurRGB48Buffer(4, 2, W, H, const_cast<uint16_t *>(sharp.data()), blurred.data(), 6, 6), MP_SUCCESS);
  std::vector<uint16_t> a(sharp.size()), b(sharp.size());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = 3 * (static_cast<size_t>(y) * W + x) + c;
        a[i] = x < W / 2 ? sharp[i] : blurred[i];  // left half sharp
        b[i] = x < W / 2 ? blurred[i] : sharp[i];  // right half sharp
      }
  // Sharpness as the sum of squared green differences to the left and upper neighbours; both loops
  // start at 1 so that these exist.
  auto energy = [&](const std::vector<uint16_t> &img) {
    double e = 0;
    for (int y = 1; y < H; ++y)
      for (int x = 1; x < W; ++x) {
        const size_t i = 3 * (static_cast<size_t>(y) * W + x) + 1;
        const double gx = img[i] - img[i - 3], gy = static_cast<double>(img[i]) - img[i - 3 * W];
        e += gx * gx + gy * gy;
      }
    return e;
  };

  MP_calcSignedCurveTable(0.5f);
  MP_UI_SetHDRCurveSmoothing(0.0f);
  for (const char *name : kKernels) {
    MergeTest::Series s(W, H, 2);
    s.images[0] = a;
    s.images[1] = b;
    s.bind();
    auto params = Record(0.5f, 0.0f, 3);
    ASSERT_EQ(MergeTest::RunByName(name, W, H, s.images[0], s.weights[0], params.get()), MP_SUCCESS);
    ASSERT_EQ(MergeTest::RunByName(name, W, H, s.images[1], s.weights[1], params.get()), MP_SUCCESS);
    int leftA = 0, rightB = 0, counted = 0;
    double sumLeft[2] = {0, 0}, sumRight[2] = {0, 0};
    // Compares x = 8..51 in the left half with its mirror image, 119..76, in the right. The
    // margins keep out the border and the seam at 64, where windows mix sharp and blurred pixels.
    for (int y = 8; y < H - 8; ++y)
      for (int x = 8; x < W / 2 - 12; ++x) {
        const size_t l = static_cast<size_t>(y) * W + x, r = static_cast<size_t>(y) * W + (W - 1 - x);
        leftA += s.weights[0][l] > s.weights[1][l];
        rightB += s.weights[1][r] > s.weights[0][r];
        for (int k = 0; k < 2; ++k) sumLeft[k] += s.weights[k][l], sumRight[k] += s.weights[k][r];
        ++counted;
      }
    EXPECT_GT(leftA, 0.75 * counted) << name;
    EXPECT_GT(rightB, 0.75 * counted) << name;
    EXPECT_GT(sumLeft[0], 1.3 * sumLeft[1]) << name;
    EXPECT_GT(sumRight[1], 1.3 * sumRight[0]) << name;

    // Focus-stack mode is on just while the stored kernel weights are turned into fusion weights,
    // and is switched back before the pictures are fused.
    MP_UI_SetFocusStackMode(1);
    MP_FusionWeightsBand(&s.context, 0, H, 0);
    MP_UI_SetFocusStackMode(0);
    MP_FusionResetLuminanceBounds();
    MP_FuseExposuresBand(&s.context, 0, H);
    // Each photograph is blurred in one half, so a fusion that takes the sharp half from each must
    // hold more energy than either input.
    const double fused = energy(s.result);
    EXPECT_GT(fused, energy(a)) << name;
    EXPECT_GT(fused, energy(b)) << name;
  }
}

TEST_F(FocusStack, MissingMemoryLeavesTheDestinationUntouched) {
  const int w = 12, h = 10;
  std::vector<uint16_t> img = MergeTest::TexturedPicture(w, h, 2);
  auto params = Record(1.0f, 0.0f, 2);
  MP_MergeSimulateOutOfMemory(1);
  for (const char *name : kKernels) {
    // 4321 marks the destination, so even a partial write before the failure would show.
    std::vector<uint16_t> dest(static_cast<size_t>(w) * h, 4321);
    const int rc = MergeTest::RunByName(name, w, h, img, dest, params.get());
    if (std::string(name) == "MP_calcPixelHDRfocusstackpsfrgb") {
      EXPECT_EQ(rc, MP_SUCCESS);  // needs no working memory
      continue;
    }
    EXPECT_EQ(rc, MP_OUTOFMEMORY) << name;
    EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [](uint16_t v) { return v == 4321; })) << name;
  }
  // Memory is made available again first, so the null record alone must cause the error that
  // follows.
  MP_MergeSimulateOutOfMemory(0);
  std::vector<uint16_t> dest(static_cast<size_t>(w) * h);
  EXPECT_EQ(MP_calcPixelHDRfocusstacklin(w, h, img.data(), dest.data(), 6, 2, nullptr), MP_ZEROPOINTER);
}

}  // namespace
