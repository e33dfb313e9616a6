#include "tests/engine/primitives/primitives_test_base.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

using Image16 = std::vector<unsigned short>;

class PictureFunctionsTest : public PrimitivesTest {};

TEST_F(PictureFunctionsTest, CopyAndGreySpreadCoverEveryRow) {
  for (auto [w, h] : {std::pair{100, 100}, std::pair{7, 3}, std::pair{640, 481}, std::pair{1, 1}}) {
    const Image16 src = prims_test::randomSamples((size_t)w * h * 3, 11);
    Image16 dst((size_t)w * h * 3, 0);
    MP_MT_CopyRGB48(src.data(), dst.data(), w, h);
    EXPECT_EQ(dst, src) << w << "x" << h;

    const Image16 grey = prims_test::randomSamples((size_t)w * h, 12);
    MP_MT_Grey16ToRGB48(grey.data(), dst.data(), w, h);
    for (size_t i = 0; i < grey.size(); ++i) {
      ASSERT_EQ(dst[i * 3], grey[i]);
      ASSERT_EQ(dst[i * 3 + 1], grey[i]);
      ASSERT_EQ(dst[i * 3 + 2], grey[i]);
    }
  }
}

TEST_F(PictureFunctionsTest, BadArgumentsWriteNothing) {
  const Image16 src(12, 500);
  Image16 dst(12, 7);
  MP_MT_Grey16ToRGB48(nullptr, dst.data(), 2, 2);
  MP_MT_CopyRGB48(nullptr, dst.data(), 2, 2);
  MP_MT_CopyRGB48(src.data(), dst.data(), 0, 2);
  MP_MT_Grey16ToRGB48(src.data(), dst.data(), 2, -1);
  MP_MT_ResampleGrey16Bilinear(2, 2, 2, 2, 2, 0, 0, 2, 2, nullptr, dst.data());
  MP_MT_ResampleGrey16Bilinear(2, 2, 2, 2, 2, 0, NAN, 2, 2, src.data(), dst.data());
  MP_MT_ResampleGrey16Bilinear(0, 2, 2, 2, 2, 0, 0, 2, 2, src.data(), dst.data());
  EXPECT_EQ(dst, Image16(12, 7));
  EXPECT_EQ(MP_TwirlImage(2, 2, nullptr, dst.data(), 0.5f, 0.5f, 0, 0.5f, 0.5f, 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_TwirlImage(0, 2, src.data(), dst.data(), 0.5f, 0.5f, 0, 0.5f, 0.5f, 0), MP_SUCCESS);
  EXPECT_EQ(dst, Image16(12, 7));
}

TEST_F(PictureFunctionsTest, GreyResampleOfTheWholeSourceAtItsSizeCopies) {
  const int w = 37, h = 23;
  const Image16 src = prims_test::randomSamples((size_t)w * h, 3);
  Image16 dst((size_t)w * h, 0);
  MP_MT_ResampleGrey16Bilinear(w, h, w, w, h, 0, 0, w, h, src.data(), dst.data());
  EXPECT_EQ(dst, src);

  // Half size of a horizontal ramp with a row length wider than the target:
  // target column j samples source column 2j exactly; the gap stays untouched.
  const int sw = 8, sh = 4;
  Image16 ramp((size_t)sw * sh);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) ramp[(size_t)y * sw + x] = (unsigned short)(1000 * x + 10 * y);
  Image16 half(5 * 2, 9);
  MP_MT_ResampleGrey16Bilinear(4, 2, 5, sw, sh, 0, 0, sw, sh, ramp.data(), half.data());
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_EQ(half[(size_t)i * 5 + j], 2000 * j + 20 * i);
    EXPECT_EQ(half[(size_t)i * 5 + 4], 9);
  }
  // Quarter steps from x0 = 0.5: weights 0.5 and 0.75 between ramp columns.
  Image16 fine(4, 0);
  MP_MT_ResampleGrey16Bilinear(4, 1, 4, sw, sh, 0.5f, 0, 1.5f, 1, ramp.data(), fine.data());
  EXPECT_EQ(fine[0], 500);
  EXPECT_EQ(fine[1], 750);
  EXPECT_EQ(fine[2], 1000);
  EXPECT_EQ(fine[3], 1250);
}

// A w x h RGB48 test picture, smooth enough that a rotation can be compared
// against bilinear reads at the expected positions.
Image16 gradientPicture(int w, int h) {
  Image16 img((size_t)w * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *p = &img[((size_t)y * w + x) * 3];
      p[0] = (unsigned short)(1000 + 400 * x + 10 * y);
      p[1] = (unsigned short)(30000 - 300 * y);
      p[2] = (unsigned short)(5000 + 100 * x + 200 * y);
    }
  return img;
}

// Twist 0.5 turns the picture rigidly: with angle 0.75 every pixel (x, y) reads
// the source at (cx - 0.9995 dy, cy + 0.9995 dx), a quarter turn.
TEST_F(PictureFunctionsTest, TwirlWithHalfTwistIsARigidTurn) {
  const int w = 48, h = 48;
  const Image16 src = gradientPicture(w, h);
  Image16 dst(src.size(), 0);
  ASSERT_EQ(MP_TwirlImage(w, h, src.data(), dst.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
  const float cx = 24.0f, cy = 24.0f;
  int compared = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float sx = cx - 0.9995f * ((float)y - cy);
      const float sy = cy + 0.9995f * ((float)x - cx);
      const unsigned short *got = &dst[((size_t)y * w + x) * 3];
      // Positions at the very border are sensitive to rounding; skip them.
      if (sx < 0.01f || sy < 0.01f || sx > (float)w - 0.01f || sy > (float)h - 0.01f) {
        if (sx < -0.01f || sy < -0.01f || sx >= (float)w + 0.01f || sy >= (float)h + 0.01f) {
          EXPECT_EQ(got[0] + got[1] + got[2], 0) << x << "," << y;
        }
        continue;
      }
      float want[3];
      MP_getBilinearPixel16(want, sx, sy, w, h, src.data());
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c] * 65535.0f, 4.0f) << x << "," << y << " c" << c;
      ++compared;
    }
  EXPECT_GT(compared, w * h / 2);

  // Scale 1 (s = 2) halves the distance to the centre, so the corners read
  // from inside; scale -0.5 (s = 0.5) doubles it: the corners fall outside and
  // become black without wrap, but not with wrap.
  Image16 outward(src.size(), 1);
  MP_TwirlImage(w, h, src.data(), outward.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0);
  EXPECT_EQ(outward[0] + outward[1] + outward[2], 0);
  MP_TwirlImage(w, h, src.data(), outward.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 1);
  EXPECT_GT(outward[0] + outward[1] + outward[2], 0);
  // Source and destination may be one buffer.
  Image16 inPlace = src;
  MP_TwirlImage(w, h, inPlace.data(), inPlace.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
  EXPECT_EQ(inPlace, dst);
  // The sine table period is 65535 entries.
  EXPECT_FLOAT_EQ(MP_GetTwirlSineTable()[16384], (float)std::sin(16384.0 * 2.0 * 3.14159265358979 / 65535.0));
}

TEST_F(PictureFunctionsTest, SplineThroughThreePoints) {
  const float xs[] = {0.0f, 1.0f, 2.0f};
  const float ys[] = {0.0f, 1.0f, 0.0f};
  float out[3] = {-1.0f, -1.0f, -1.0f};
  MP_CalcSplineCurve(0.0f, 2.0f, 2, out, 3, xs, ys);
  EXPECT_NEAR(out[0], 0.0f, 1e-5f);
  EXPECT_NEAR(out[1], 1.0f, 1e-5f);
  EXPECT_NEAR(out[2], 0.0f, 1e-5f);

  // Collinear points give the straight line; a curve that dips below 0 is
  // written as 0.
  const float lx[] = {0.0f, 1.0f, 3.0f, 4.0f};
  const float ly[] = {1.0f, 3.0f, 7.0f, 9.0f};
  float line[9];
  MP_CalcSplineCurve(0.0f, 4.0f, 8, line, 4, lx, ly);
  for (int m = 0; m <= 8; ++m) EXPECT_NEAR(line[m], 1.0f + 2.0f * 0.5f * m, 1e-4f) << m;

  const float dy[] = {0.0f, 0.0f, 1.0f};
  std::vector<float> dip(101);
  MP_CalcSplineCurve(0.0f, 2.0f, 100, dip.data(), 3, xs, dy);
  int zeros = 0;
  for (float v : dip) {
    EXPECT_GE(v, 0.0f);
    zeros += v == 0.0f;
  }
  EXPECT_GT(zeros, 10);
  EXPECT_NEAR(dip[100], 1.0f, 1e-4f);
}

// The spline as it was first written, with ten fresh working vectors per
// call: the curve function must give the very same values, bit for bit.
void referenceSplineCurve(float xStart, float xEnd, int sampleCount, float *valuesOut, int pointCount,
                          const float *xs, const float *ys) {
  if (!valuesOut || sampleCount < 0) return;
  const int n = pointCount;
  if (n < 2 || !xs || !ys) {
    float v = (n == 1 && xs && ys && std::isfinite(ys[0]) && ys[0] > 0.0f) ? ys[0] : 0.0f;
    for (int m = 0; m <= sampleCount; ++m) valuesOut[m] = v;
    return;
  }
  std::vector<float> X(n + 2), Y(n + 2), h(n + 2), alpha(n + 2), l(n + 2), mu(n + 2), z(n + 2), b(n + 2), c(n + 2),
      d(n + 2);
  for (int i = 1; i <= n; ++i) {
    X[i] = xs[i - 1];
    Y[i] = ys[i - 1];
  }
  for (int i = 1; i <= n - 1; ++i) {
    h[i] = X[i + 1] - X[i];
    if (h[i] == 0.0f) h[i] = 0.001f;
  }
  for (int i = 2; i <= n - 1; ++i)
    alpha[i] = 3.0f * (Y[i + 1] * h[i - 1] - (X[i + 1] - X[i - 1]) * Y[i] + h[i] * Y[i - 1]) / (h[i] * h[i - 1]);
  l[1] = 1.0f;
  mu[1] = 0.0f;
  z[1] = 0.0f;
  for (int i = 2; i <= n - 1; ++i) {
    l[i] = 2.0f * (X[i + 1] - X[i - 1]) - h[i - 1] * mu[i - 1];
    if (l[i] == 0.0f) l[i] = 0.001f;
    mu[i] = h[i] / l[i];
    z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
  }
  c[n] = 0.0f;
  for (int j = n - 1; j >= 1; --j) {
    c[j] = z[j] - mu[j] * c[j + 1];
    b[j] = (Y[j + 1] - Y[j]) / h[j] - (2.0f * c[j] + c[j + 1]) * h[j] * 0.333333f;
    d[j] = (c[j + 1] - c[j]) / h[j] * 0.333333f;
  }
  const float step = (xEnd - xStart) * (1.0f / (float)sampleCount);
  float x = xStart;
  int i = 1;
  for (int m = 0; m <= sampleCount; ++m) {
    while (i < n - 1 && x >= X[i + 1]) ++i;
    const float u = x - X[i];
    const float v = ((d[i] * u + c[i]) * u + b[i]) * u + Y[i];
    valuesOut[m] = std::isfinite(v) ? (v > 0.0f ? v : 0.0f) : 0.0f;
    x = x + step;
  }
}

// A table of curves: the fusion's support points (weights, colours with the
// squared and rooted ends) at several exposure counts, steep and flat ones,
// coincident knots, non-numbers, a single point, and many points. Each curve is
// evaluated twice on the same thread and once on several threads at once, so
// working memory kept between calls shows up as a difference.
TEST_F(PictureFunctionsTest, SplineCurveValuesOnATableOfCurves) {
  struct Curve {
    std::vector<float> xs, ys;
    float x0, x1;
    int samples;
  };
  std::vector<Curve> curves;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int n : {2, 3, 5, 9, 17, 33}) {  // fusion-like: n points evenly spaced over 0..1
    Curve c;
    for (int k = 0; k < n; ++k) {
      c.xs.push_back((float)k / (float)(n - 1));
      c.ys.push_back(unit(rng));
    }
    c.ys.front() = c.ys[1] * c.ys[1];
    c.ys.back() = std::sqrt(c.ys[n - 2]);
    c.x0 = 0.0f;
    c.x1 = 1.0f;
    c.samples = 280;
    curves.push_back(c);
  }
  curves.push_back({{0.0f, 1.0f, 2.0f}, {0.0f, 1.0f, 0.0f}, 0.0f, 2.0f, 2});
  curves.push_back({{0.0f, 0.1f, 0.9f, 1.0f}, {0.0f, 5.0f, -5.0f, 1.0f}, -0.5f, 1.5f, 400});  // steep, extrapolated
  curves.push_back({{0.0f, 0.5f, 0.5f, 1.0f}, {0.0f, 0.2f, 0.8f, 1.0f}, 0.0f, 1.0f, 1000});  // coincident knots
  curves.push_back({{0.3f, 0.3f, 0.3f}, {0.1f, 0.5f, 0.9f}, 0.0f, 1.0f, 100});
  curves.push_back({{0.0f, NAN, 1.0f}, {0.0f, 0.5f, 1.0f}, 0.0f, 1.0f, 50});
  curves.push_back({{0.0f, 0.5f, 1.0f}, {0.0f, NAN, 1.0f}, 0.0f, 1.0f, 50});
  curves.push_back({{0.5f}, {0.75f}, 0.0f, 1.0f, 10});  // one point: a constant
  curves.push_back({{0.0f, 1.0f}, {0.25f, 0.75f}, 0.0f, 1.0f, 0});
  {
    Curve many;  // more points than any caller passes
    for (int k = 0; k < 600; ++k) {
      many.xs.push_back((float)k / 599.0f);
      many.ys.push_back(unit(rng));
    }
    many.x0 = 0.0f;
    many.x1 = 1.0f;
    many.samples = 5000;
    curves.push_back(many);
  }
  // After the long curve, a short one again: nothing of the long one is read.
  curves.push_back(curves[1]);

  auto same = [](const std::vector<float> &a, const std::vector<float> &b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
  };
  std::vector<std::vector<float>> expected;
  for (const Curve &c : curves) {
    std::vector<float> want(c.samples + 1, -1.0f), got(c.samples + 1, -2.0f);
    referenceSplineCurve(c.x0, c.x1, c.samples, want.data(), (int)c.xs.size(), c.xs.data(), c.ys.data());
    for (int pass = 0; pass < 2; ++pass) {
      MP_CalcSplineCurve(c.x0, c.x1, c.samples, got.data(), (int)c.xs.size(), c.xs.data(), c.ys.data());
      EXPECT_TRUE(same(got, want)) << c.xs.size() << " points, pass " << pass;
    }
    expected.push_back(want);
  }
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round)
        for (size_t k = 0; k < curves.size(); ++k) {
          const Curve &c = curves[(k + t) % curves.size()];
          std::vector<float> got(c.samples + 1);
          MP_CalcSplineCurve(c.x0, c.x1, c.samples, got.data(), (int)c.xs.size(), c.xs.data(), c.ys.data());
          if (!same(got, expected[(k + t) % curves.size()])) ++mismatches;
        }
    });
  for (auto &th : threads) th.join();
  EXPECT_EQ(mismatches.load(), 0);
}

TEST_F(PictureFunctionsTest, SplineWithCoincidentKnotsStaysFinite) {
  const float xs[] = {0.0f, 0.5f, 0.5f, 1.0f};
  const float ys[] = {0.0f, 0.2f, 0.8f, 1.0f};
  std::vector<float> out(65536);
  MP_CalcSplineCurve(0.0f, 1.0f, 65535, out.data(), 4, xs, ys);
  for (float v : out) ASSERT_TRUE(std::isfinite(v));
  const float same[] = {0.3f, 0.3f, 0.3f};
  MP_CalcSplineCurve(0.0f, 1.0f, 65535, out.data(), 3, same, ys);
  for (float v : out) ASSERT_TRUE(std::isfinite(v) && v >= 0.0f);
  const float bad[] = {0.0f, NAN, 1.0f};
  MP_CalcSplineCurve(0.0f, 1.0f, 100, out.data(), 3, xs, bad);
  for (int m = 0; m <= 100; ++m) ASSERT_TRUE(std::isfinite(out[m]));
}

}  // namespace
