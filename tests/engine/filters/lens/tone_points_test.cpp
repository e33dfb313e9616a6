/*
 * Checks the white balance and the percentile black and white point, from their helper functions
 * up to whole pictures. The helpers are tested with plain numbers first; the picture tests then
 * repeat the same formulas in double precision and compare them with the kernel output within a
 * few units. Records start from Blank, and LeftHalf adds a geometry set where excluded pixels
 * matter. The last test runs the percentile kernel on a thread of its own with a limited stack.
 */
#include "engine/filters/lens/tone_points.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "tests/engine/filters/lens/lens_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Picture = std::vector<uint16_t>;

using LensTest::Blank;

// Percentile record at the defaults: shadow 0, midtone 0.5, highlight 1,
// blend mode 0 at 100 %.
std::unique_ptr<MP_Params> PercentRecord() {
  auto p = Blank();
  // Row 0, the shadow slider, keeps the zero from Blank. Row 4 is the geometry row of this filter.
  p->p[1][0] = 0.5f;
  p->p[2][0] = 1.0f;
  p->p[3][1] = 100.0f;
  return p;
}

std::unique_ptr<MP_Params> BalanceRecord(float r, float g, float b) {
  // The picked colour starts at slot 2 of row 0; opacity is in row 1 and geometry in row 2.
  auto p = Blank();
  p->p[0][2] = r;
  p->p[0][3] = g;
  p->p[0][4] = b;
  p->p[1][1] = 100.0f;
  return p;
}

// One additive, sharp-edged geometry set in `row` over the left half.
void LeftHalf(MP_Params& p, int row) {
  float* s = p.p[row];
  s[0] = 1.0f;
  s[1] = 0.25f;
  s[2] = 1.0f;
  s[3] = 1.0f;
  s[4] = 0.5f;
  s[5] = 1.0f;
  s[6] = 0.25f;
  s[7] = 0.5f;
}

int RunKernel(const char* kernel, int w, int h, Picture& src, Picture& dst, MP_Params* p) {
  return MP_ExecuteKernelCPU(kernel, w, h, src.data(), dst.data(), 6, 6, p, 0, 0.0f, 1.0f);
}

class TonePointsTest : public EngineFixture {};

TEST_F(TonePointsTest, WhiteBalanceGainsFromThePickedColour) {
  struct Case {
    float r, g, b, gr, gg, gb;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The expected gains are (m - c)^2 with m = 1 + the mean of the pick. For 0.8, 0.5, 0.5 the mean
  // is 0.6, so red gets (1.6 - 0.8)^2 = 0.64 and the others 1.1^2 = 1.21. In any grey the mean
  // equals the channel, which leaves 1.
  const Case cases[] = {
      {0.8f, 0.5f, 0.5f, 0.64f, 1.21f, 1.21f},  // m = 1.6
      {1, 1, 1, 1, 1, 1},                       // the default white
      {0.3f, 0.3f, 0.3f, 1, 1, 1},              // any grey
      {0, 0, 0, 1, 1, 1},                       // black pick: m = 1
      {nan, 2.0f, -1.0f, 16.0f / 9, 1.0f / 9, 16.0f / 9},  // held to (0, 1, 0): m = 4/3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
    float g[3];
    MP_whiteBalanceGains(c.r, c.g, c.b, false, g);
    EXPECT_NEAR(g[0], c.gr, 1e-5);
    EXPECT_NEAR(g[1], c.gg, 1e-5);
    EXPECT_NEAR(g[2], c.gb, 1e-5);
    MP_whiteBalanceGains(c.r, c.g, c.b, true, g);  // x 0.33333: within 1e-4
    EXPECT_NEAR(g[0], c.gr, 1e-4);
    EXPECT_NEAR(g[1], c.gg, 1e-4);
  }
}

TEST_F(TonePointsTest, WhiteBalanceScalesEveryChannelAndKeepsGreyPicks) {
  const int w = 7, h = 5;
  Picture src = TestPictures::Noise(w, h, 11, 0, 65535);
  {
    auto p = BalanceRecord(0.4f, 0.4f, 0.4f);
    Picture dst(src.size(), 1);
    ASSERT_EQ(RunKernel("MP_calcPixelWhitebalance", w, h, src, dst, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(dst[i], src[i], 1) << i;
  }
  auto p = BalanceRecord(0.8f, 0.5f, 0.5f);
  Picture dst(src.size(), 1);
  ASSERT_EQ(RunKernel("MP_calcPixelWhitebalance", w, h, src, dst, p.get()), MP_SUCCESS);
  const double gains[3] = {0.64, 1.21, 1.21};
  for (size_t i = 0; i < src.size(); ++i) {
    // Samples are interleaved, so i % 3 picks the channel. Bright ones are capped: 60000 x 1.21 =
    // 72600 ends at 65535.
    const double want = std::min(65535.0, src[i] * gains[i % 3]);
    ASSERT_NEAR(dst[i], want, 2.5) << i;
  }
  Picture inPlace = src;
  ASSERT_EQ(RunKernel("MP_calcPixelWhitebalance", w, h, inPlace, inPlace, p.get()), MP_SUCCESS);
  EXPECT_EQ(inPlace, dst);
}

TEST_F(TonePointsTest, PixelsOutsideTheGeometryKeepTheirExactSourceValue) {
  // 257, 261 and 265 would come back one lower through single precision.
  const int w = 8, h = 4;
  Picture src(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(257 + 4 * (i % 3));
  struct Case {
    const char* kernel;
    std::unique_ptr<MP_Params> record;
    int geometryRow;
  };
  Case cases[] = {{"MP_calcPixelWhitebalance", BalanceRecord(0.8f, 0.5f, 0.5f), 2},
                  {"MP_calcPixelpercentbwpoint", PercentRecord(), 4}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.kernel);
    LeftHalf(*c.record, c.geometryRow);
    // Zeros differ from the three source values, so the right half passes only if the kernel
    // writes the samples there.
    Picture dst(src.size(), 0);
    ASSERT_EQ(RunKernel(c.kernel, w, h, src, dst, c.record.get()), MP_SUCCESS);
    // The record starts with this field at 0 and LeftHalf does not touch it, so a non-zero value
    // shows that the run itself found the set.
    ASSERT_NE(c.record->geometry_needed, 0);
    for (int y = 0; y < h; ++y)
      for (int x = w / 2 + 1; x < w; ++x)
        for (int k = 0; k < 3; ++k) {
          const size_t at = (static_cast<size_t>(y) * w + x) * 3 + k;
          ASSERT_EQ(dst[at], src[at]) << x << "," << y;
        }
    // Pixel (2, 2) lies well within the left half; a kernel that copied the whole picture would
    // fail here.
    const size_t centre = (2 * static_cast<size_t>(w) + 2) * 3;
    EXPECT_NE(dst[centre], src[centre]);  // inside the set the filter acts
  }
}

TEST_F(TonePointsTest, PercentileSharesAndCurve) {
  auto p = PercentRecord();
  float qs, qm, qh;
  MP_percentileShares(p.get(), &qs, &qm, &qh);
  EXPECT_FLOAT_EQ(qs, 0.0f);
  EXPECT_FLOAT_EQ(qm, 0.5f);
  EXPECT_FLOAT_EQ(qh, 1.0f);
  // Unusable sliders must still give rising shares: NaN, 7 and -3 end at 0, 0.335 and 0.67, so
  // shadow, midtone and highlight cannot change places.
  p->p[0][0] = std::numeric_limits<float>::quiet_NaN();
  p->p[1][0] = 7.0f;
  p->p[2][0] = -3.0f;
  MP_percentileShares(p.get(), &qs, &qm, &qh);
  EXPECT_FLOAT_EQ(qs, 0.0f);
  EXPECT_FLOAT_EQ(qm, 0.335f);
  EXPECT_FLOAT_EQ(qh, 0.67f);

  const float S = 0.1f, M = 0.4f, H = 0.8f;
  EXPECT_FLOAT_EQ(MP_percentileTarget(0.05f, S, M, H), 0.0f);  // below S: black
  EXPECT_FLOAT_EQ(MP_percentileTarget(S, S, M, H), 0.0f);
  // M and H have to fall into the branch above them. The lower branch at M would give (0.3 /
  // 0.301)^2 / 2, about 0.4967, because of the 0.001 in its divisor.
  EXPECT_FLOAT_EQ(MP_percentileTarget(M, S, M, H), 0.5f);
  EXPECT_FLOAT_EQ(MP_percentileTarget(H, S, M, H), 1.0f);
  EXPECT_NEAR(MP_percentileTarget(1.0f, S, M, H), 1.0 - 0.04 / 2, 1e-6);  // 1 - (l - H)^2 / 2
  // Halfway between S and M: (1/2)^2 / 2, with the 0.001 of the divisor.
  const double z = 0.15 / 0.301;
  EXPECT_NEAR(MP_percentileTarget(0.25f, S, M, H), z * z / 2, 1e-6);
}

// A grey ramp of 100 pixels: the percentiles land on known pixels.
TEST_F(TonePointsTest, PercentileMapsTheRampThroughItsMeasuredPoints) {
  const int w = 10, h = 10;
  Picture src(300);
  // Grey levels rise by 600 from 0 to 59400, one pixel each, so a share of the pixels translates
  // directly into an index.
  for (int i = 0; i < 100; ++i) src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = static_cast<uint16_t>(i * 600);
  auto p = PercentRecord();
  Picture dst(src.size(), 0);
  ASSERT_EQ(RunKernel("MP_calcPixelpercentbwpoint", w, h, src, dst, p.get()), MP_SUCCESS);

  // Bins with the weights 4898, 9616, 1867 (trunc(lum x 16383)).
  auto bin = [](int v) { return (16381LL * v) >> 14; };
  // Half of the 100 pixels are reached at index 49 and all of them at index 99. In bins that is
  // 29394 and 59389, so M is about 0.4485 and H about 0.9062.
  const double S = 0.0, M = bin(49 * 600) / 65536.0, H = bin(99 * 600) / 65536.0;
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE(i);
    const double l = (i * 600) / 65535.0 * (0.299f + 0.587f + 0.114f);
    double t;
    if (l >= H) {
      t = 1 - (l - H) * (l - H) / 2;
    } else if (l >= M) {
      const double z = 1 - (l - M) / (H - M + 0.001);
      t = (1 - z * z) * 0.5 + 0.5;
    } else {
      const double z = (l - S) / (M - S + 0.001);
      t = z * z * 0.5;
    }
    // The pixel is scaled by target over luminance, which keeps the channel ratios. The 0.001
    // allows a luminance of 0, and the cap holds the result at white.
    const double want = std::min(1.0, (i * 600) / 65535.0 * t / (l + 0.001)) * 65535.0;
    ASSERT_NEAR(dst[3 * i], want, 3.0);
    ASSERT_EQ(dst[3 * i], dst[3 * i + 1]);
  }
  EXPECT_EQ(dst[0], 0);
  // Pixel 49 sits just above M, so its target is about 0.5 and the output about 32695.
  EXPECT_NEAR(dst[3 * 49], 0.5 * 65535 * (49 * 600 / 65535.0) / (49 * 600 / 65535.0 + 0.001), 200);

  Picture inPlace = src;
  ASSERT_EQ(RunKernel("MP_calcPixelpercentbwpoint", w, h, inPlace, inPlace, p.get()), MP_SUCCESS);
  EXPECT_EQ(inPlace, dst);
}

TEST_F(TonePointsTest, PercentileBrightensAUniformGreyAndHandlesThinPictures) {
  struct Case {
    int w, h;
  };
  // In a uniform picture the midtone and highlight points coincide, leaving the 0.001 as the whole
  // divisor between them. The sizes with one row or column check that the measurement needs no
  // minimum width or height.
  for (const Case c : {Case{6, 4}, Case{1, 9}, Case{9, 1}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Picture src = TestPictures::Uniform(c.w, c.h, 20000, 20000, 20000);
    auto p = PercentRecord();
    Picture dst(src.size(), 0);
    ASSERT_EQ(RunKernel("MP_calcPixelpercentbwpoint", c.w, c.h, src, dst, p.get()), MP_SUCCESS);
    // l sits just above H = M, so t is about 1: l / (l + 0.001) of white.
    const double l = 20000 / 65535.0 * (0.299f + 0.587f + 0.114f);
    for (uint16_t v : dst) ASSERT_NEAR(v, 65535.0 * l / (l + 0.001), 3.0);
  }
  // The output starts at 7, so zeros prove that black was written and not merely left over.
  Picture black = TestPictures::Uniform(3, 3, 0, 0, 0), out(27, 7);
  auto p = PercentRecord();
  ASSERT_EQ(RunKernel("MP_calcPixelpercentbwpoint", 3, 3, black, out, p.get()), MP_SUCCESS);
  for (uint16_t v : out) EXPECT_EQ(v, 0);
}

TEST_F(TonePointsTest, NullBuffersAreRefused) {
  auto p = PercentRecord();
  Picture pic(12, 0);
  for (const char* k : {"MP_calcPixelpercentbwpoint", "MP_calcPixelWhitebalance"}) {
    EXPECT_EQ(MP_ExecuteKernelCPU(k, 2, 2, nullptr, pic.data(), 6, 6, p.get(), 0, 0, 1), MP_ZEROPOINTER) << k;
    EXPECT_EQ(MP_ExecuteKernelCPU(k, 2, 2, pic.data(), nullptr, 6, 6, p.get(), 0, 0, 1), MP_ZEROPOINTER) << k;
  }
}

// Batch threads run with small stacks: the histogram must not live there.
TEST_F(TonePointsTest, PercentileRunsOnASmallStack) {
  // Bundles everything the thread needs behind the single pointer that pthread_create passes on.
  // It lives in the test's own frame, which is why the join must come before the test ends.
  struct Job {
    Picture src = TestPictures::Noise(32, 16, 5);
    Picture dst = Picture(32 * 16 * 3, 0);
    std::unique_ptr<MP_Params> record = PercentRecord();
    int result = -1;
  } job;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // 128 KiB is too little for a full histogram: 65536 bins with 4-byte counters would take 256
  // KiB.
  pthread_attr_setstacksize(&attr, 128 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* arg) -> void* {
                  Job* j = static_cast<Job*>(arg);
                  j->result = RunKernel("MP_calcPixelpercentbwpoint", 32, 16, j->src, j->dst, j->record.get());
                  return nullptr;
                },
                &job),
            0);
  // The result and the picture may be read only after the join, when the thread has finished
  // writing them.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(job.result, MP_SUCCESS);
  // The output started as zeros, so a difference shows that the kernel really produced a picture.
  EXPECT_NE(job.dst, Picture(job.dst.size(), 0));
}

}  // namespace
