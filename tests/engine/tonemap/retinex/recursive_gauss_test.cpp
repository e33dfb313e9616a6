// Recursive Gaussian blur: coefficients, single lines against their own
// invariants and against a directly convolved Gaussian, the plane blur and
// its band cutting.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/tonemap/tm_test_support.h"

namespace {

// Filters one contiguous line with fresh buffers and serves as the reference for the strided and
// plane versions. The two scratch lines are three samples longer than the signal, matching the
// three feedback coefficients b1 to b3.
std::vector<float> filterLine(const std::vector<float>& in, float sigma) {
  RecursiveGaussCoefficients c;
  MP_calcRecursiveGaussCoefficients(&c, sigma);
  const int n = static_cast<int>(in.size());
  std::vector<float> out(n), w(n + 3), o(n + 3);
  MP_RecursiveGaussLine(in.data(), out.data(), w.data(), o.data(), n, &c);
  return out;
}

// Plain Gaussian convolution in double precision with the edge sample
// repeated outside the line.
std::vector<double> directGauss(const std::vector<float>& in, double sigma) {
  const int n = static_cast<int>(in.size());
  // At six sigma the weight has fallen to exp(-18), about 1.5e-8, so cutting the kernel there does
  // not show. Sigma 2 gives a radius of 12 and 25 weights.
  const int r = static_cast<int>(std::ceil(6 * sigma));
  std::vector<double> kernel(2 * r + 1);
  double sum = 0;
  // Stores each weight and adds it to the sum in one step. The weights are not normalised here;
  // the division by sum below does that.
  for (int k = -r; k <= r; ++k) sum += kernel[k + r] = std::exp(-0.5 * k * k / (sigma * sigma));
  std::vector<double> out(n);
  for (int i = 0; i < n; ++i) {
    double acc = 0;
    for (int k = -r; k <= r; ++k) {
      // Clamping the index repeats the first and last sample, so the edges do not darken.
      const int j = std::min(n - 1, std::max(0, i + k));
      acc += kernel[k + r] * in[j];
    }
    out[i] = acc / sum;
  }
  return out;
}

// Holds the input in a, which blur() overwrites with the result; b takes the intermediate pass. A
// test that needs the original must copy a before blurring. The member order matters: b is sized
// from a, so a must be initialised first.
struct Plane {
  int w, h;
  std::vector<float> a, b;
  Plane(int width, int height) : w(width), h(height), a(size_t(width) * height), b(a.size()) {
    // A repeating pattern between 1 and 1601 with a spike of 5000 added at the centre. All samples
    // are at least 1, so a tolerance relative to the value does not shrink to nothing.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        a[size_t(y) * w + x] = 1.0f + 100.0f * float((x * 7 + y * 13) % 17) + (x == w / 2 && y == h / 2 ? 5000.0f : 0.0f);
  }
  void blur(float sigma, int jobs) {
    // The same scratch lines serve rows and columns, so they must hold the longer of the two plus
    // three.
    const int lineFloats = std::max(w, h) + 3;
    // Two lines per job, so that jobs running at once do not share scratch memory. The vector must
    // not grow after the pointers below are taken.
    std::vector<std::vector<float>> storage(2 * jobs, std::vector<float>(lineFloats));
    std::vector<float*> lines;
    for (auto& s : storage) lines.push_back(s.data());
    MP_RecursiveGaussPassFields fields;
    MP_RecursiveGaussBlur2D(a.data(), b.data(), w, h, sigma, jobs, lines.data(), &fields);
  }
};

}  // namespace

TEST(RecursiveGauss, QFollowsItsThreeBranches) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A tolerance of 0 demands the exact constant, which applies to each sigma below 0.5, zero and
  // negative ones included. NaN fails every comparison, so it too must end in the constant branch
  // and not in the square root.
  struct Case {
    float sigma;
    float q;
    float tolerance;
  } cases[] = {
      {2.5f, 1.504475f, 1e-5f},     // linear branch from 2.5 on
      {10.0f, 0.98711f * 10.0f - 0.9633f, 1e-5f},
      {127.0f, 0.98711f * 127.0f - 0.9633f, 1e-4f},
      {2.4999f, 1.5983f, 2e-4f},     // square-root branch just below: q jumps at 2.5
      {1.0f, 3.97156f - 4.14554f * float(std::sqrt(1.0 - 0.26891)), 1e-5f},
      {0.5f, 0.1147705f, 2e-5f},     // the middle formula meets the constant at 0.5
      {0.4999f, 0.1147705f, 0.0f},
      {0.0f, 0.1147705f, 0.0f},
      {-3.0f, 0.1147705f, 0.0f},
      {nan, 0.1147705f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(MP_RecursiveGaussQ(c.sigma), c.q, c.tolerance) << c.sigma;
  // Pins the step between the two formulas: about 1.598 just below 2.5 against 1.504 at 2.5, a
  // drop of about 0.094. Joining the branches smoothly would change the results for sigmas near
  // 2.5.
  EXPECT_GT(MP_RecursiveGaussQ(2.4999f) - MP_RecursiveGaussQ(2.5f), 0.09f);
}

TEST(RecursiveGauss, CoefficientsHaveUnitGainAndConstantLinesPass) {
  for (float sigma : {-1.0f, 0.0f, 0.3f, 1.0f, 2.4999f, 2.5f, 9.8125f, 33.25f, 127.0f}) {
    RecursiveGaussCoefficients c;
    const float B = MP_calcRecursiveGaussCoefficients(&c, sigma);
    EXPECT_EQ(B, c.B);
    // For a constant input the recursion settles where output = B * input + (b1 + b2 + b3) / b0 *
    // output. Only if these shares add up to 1 does the line keep its level.
    EXPECT_NEAR(c.B + (c.b1 + c.b2 + c.b3) / c.b0, 1.0f, 1e-6f) << sigma;
    for (float value : {0.0f, 1.0f, 3.7f, 200.3f, 257.0f, 65536.0f}) {
      // Each sample is checked, the ends included, so a wrong start value of the recursion in
      // either direction would show as a dip or rise at an edge.
      const std::vector<float> out = filterLine(std::vector<float>(301, value), sigma);
      for (float v : out) ASSERT_NEAR(v, value, 1e-5f * std::max(1.0f, value)) << sigma << " " << value;
    }
    EXPECT_FLOAT_EQ(filterLine({42.5f}, sigma)[0], 42.5f) << "a line of one sample returns it";
  }
}

TEST(RecursiveGauss, ImpulseStaysCentredWithAGaussianSpread) {
  for (float sigma : {1.0f, 3.0f, 8.0f, 20.0f}) {
    // The impulse is 500 samples from both ends, 25 times the largest sigma, so the edge handling
    // does not affect the measured moments.
    const int n = 1001, c = 500;
    std::vector<float> in(n, 0.0f);
    in[c] = 1.0f;
    const std::vector<float> out = filterLine(in, sigma);
    double sum = 0, mean = 0, var = 0;
    for (int i = 0; i < n; ++i) {
      sum += out[i];
      mean += double(i) * out[i];
    }
    mean /= sum;
    for (int i = 0; i < n; ++i) var += (i - mean) * (i - mean) * out[i];
    var /= sum;
    EXPECT_NEAR(sum, 1.0, 1e-3) << sigma;
    EXPECT_NEAR(mean, c, 1e-3) << "no shift at sigma " << sigma;
    // A single recursive pass would leave a tail on one side only; equal values left and right
    // show that the two directions cancel each other's shift.
    for (int k = 1; k < 50; ++k) ASSERT_NEAR(out[c - k], out[c + k], 1e-5f) << sigma << " " << k;
    // The filter approximates the Gaussian, so the spread has some slack: sigma 1 may measure 0.6
    // to 1.4, sigma 20 between 17.7 and 22.3.
    EXPECT_NEAR(std::sqrt(var), sigma, 0.1 * sigma + 0.3) << sigma;
    // The maximum stays on the impulse.
    EXPECT_GE(out[c], out[c - 1]);
    EXPECT_GE(out[c], out[c + 1]);
  }
}

TEST(RecursiveGauss, LineMatchesADirectGaussian) {
  // A step and a ramp with a bump: the recursive filter approximates the
  // Gaussian within a small share of the signal's range.
  std::vector<float> in(400);
  // Values run from 10 to about 578: a jump of 190 at sample 150, a slope of 0.3 per sample and a
  // plateau 300 higher for ten samples from 250 on.
  for (int i = 0; i < 400; ++i) in[i] = (i < 150 ? 10.0f : 200.0f) + 0.3f * i + (i >= 250 && i < 260 ? 300.0f : 0.0f);
  const float range = 500.0f;
  for (float sigma : {2.0f, 5.0f, 12.0f}) {
    const std::vector<float> fast = filterLine(in, sigma);
    const std::vector<double> ref = directGauss(in, sigma);
    double worst = 0;
    for (int i = 0; i < 400; ++i) worst = std::max(worst, std::fabs(fast[i] - ref[i]));
    // Allows a deviation of 10 at the worst sample, in units of the signal.
    EXPECT_LT(worst, 0.02 * range) << sigma;
  }
}

TEST(RecursiveGauss, StridedLineEqualsContiguousLine) {
  const int n = 37, stride = 5;
  // The gaps hold values that do not occur in the signal. Reading an input gap (-7) would disturb
  // the result, and writing an output gap would replace the -9.
  std::vector<float> line(n), spread(size_t(n) * stride, -7.0f), out(size_t(n) * stride, -9.0f);
  for (int i = 0; i < n; ++i) spread[size_t(i) * stride] = line[i] = float((i * 31) % 11) * 3.0f;
  RecursiveGaussCoefficients c;
  MP_calcRecursiveGaussCoefficients(&c, 4.0f);
  std::vector<float> w(n + 3), o(n + 3);
  MP_RecursiveGaussLineStrided(spread.data(), out.data(), w.data(), o.data(), n, stride, &c);
  const std::vector<float> ref = filterLine(line, 4.0f);
  for (int i = 0; i < n; ++i) {
    // Exact equality: the strided version must do the same arithmetic in the same order as the
    // contiguous one.
    EXPECT_EQ(out[size_t(i) * stride], ref[i]) << i;
    for (int k = 1; k < stride && i < n - 1; ++k) ASSERT_EQ(out[size_t(i) * stride + k], -9.0f) << "untouched gap";
  }
}

TEST_F(TonemapTest, ColumnPassOfWidthOneIsARowPass) {
  const int n = 50;
  Plane p(1, n);
  std::vector<float> w(n + 3), o(n + 3);
  // One job needs one pair of scratch lines.
  float* lines[2] = {w.data(), o.data()};
  MP_RecursiveGaussPassFields column;
  MP_calcRecursiveGaussCoefficients(&column.coefficients, 3.0f);
  // A single column of n samples. With a plane width of 1 the next sample of the column is the
  // next float in memory, so the column pass has to give exactly what the line filter gives.
  column.lineLength = n;
  column.stride = 1;  // the plane width
  column.lineStep = 1;
  column.input = p.a.data();
  column.output = p.b.data();
  MP_RunRecursiveGaussPass(&column, 1, 1, lines);
  EXPECT_EQ(p.b, filterLine(p.a, 3.0f));
  // The whole blur of a one-pixel-wide or -high plane: the row pass over
  // lines of one sample leaves them as they are.
  for (bool tall : {true, false}) {
    Plane q(tall ? 1 : n, tall ? n : 1);
    // Must be computed before blur(), which overwrites q.a.
    const std::vector<float> ref = filterLine(q.a, 3.0f);
    q.blur(3.0f, 4);
    // The pass over one-sample lines can still round, hence a relative tolerance here where the
    // single pass above is compared exactly.
    for (int i = 0; i < n; ++i) EXPECT_NEAR(q.a[i], ref[i], 1e-5f * ref[i]) << tall << " " << i;
  }
}

TEST(RecursiveGauss, PlaneBlurMatchesTheSeparableDirectGaussian) {
  Plane p(60, 40);
  // Kept because the blur replaces p.a, and both the reference and the value range need the
  // original.
  const std::vector<float> in = p.a;
  p.blur(4.0f, 3);
  // Reference: rows, then columns, each with the direct Gaussian.
  std::vector<float> rows(in.size());
  for (int y = 0; y < p.h; ++y) {
    std::vector<float> line(in.begin() + y * p.w, in.begin() + (y + 1) * p.w);
    const std::vector<double> r = directGauss(line, 4.0);
    for (int x = 0; x < p.w; ++x) rows[size_t(y) * p.w + x] = float(r[x]);
  }
  double worst = 0;
  for (int x = 0; x < p.w; ++x) {
    std::vector<float> col(p.h);
    // Columns are read from the filtered rows, not from the input; the second direction works on
    // the result of the first.
    for (int y = 0; y < p.h; ++y) col[y] = rows[size_t(y) * p.w + x];
    const std::vector<double> r = directGauss(col, 4.0);
    for (int y = 0; y < p.h; ++y) worst = std::max(worst, std::fabs(p.a[size_t(y) * p.w + x] - r[y]));
  }
  const auto [lo, hi] = std::minmax_element(in.begin(), in.end());
  // The range includes the centre spike: 6101 - 1 = 6100, so the largest permitted error is 183.
  EXPECT_LT(worst, 0.03 * (*hi - *lo));
}

TEST_F(TonemapTest, BandCuttingGivesTheSameBlurForAnyJobCount) {
  // Fewer lines than jobs leaves empty bands, which must do nothing.
  for (auto [w, h] : {std::pair{5, 3}, std::pair{3, 5}, std::pair{97, 61}}) {
    // Both planes are filled by the same formula, so they start out identical. With eight jobs,
    // the 5 x 3 plane has only three rows and five columns to hand out.
    Plane one(w, h), many(w, h);
    one.blur(6.0f, 1);
    many.blur(6.0f, 8);
    EXPECT_EQ(one.a, many.a) << w << "x" << h;
  }
}

TEST_F(TonemapTest, PlaneBlurEqualsTheLineFilterOnEveryRowAndColumn) {
  // The passes filter many lines side by side; every sample must still be
  // exactly what the single-line filter gives, rows first, then columns,
  // for planes with whole blocks of lines, remainders and fewer lines than
  // a block, in one or several bands.
  struct Case {
    int w, h, jobs;
    float sigma;
  };
  // The sizes cover even blocks (16 x 16), leftovers (17 x 33) and very few lines in one direction
  // (40 x 3 and 3 x 40); the sigmas lie on both sides of 2.5, with 0.3 below the constant's limit.
  for (const Case c : {Case{16, 16, 1, 4.0f}, Case{17, 33, 1, 1.0f}, Case{97, 61, 3, 6.0f}, Case{40, 3, 2, 2.5f},
                       Case{3, 40, 2, 0.3f}, Case{130, 70, 8, 127.0f}, Case{64, 48, 4, 30.0f}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " jobs " << c.jobs << " sigma " << c.sigma);
    Plane p(c.w, c.h);
    // expected starts as the untouched input. The row results go to a separate buffer, so the
    // column loop can write its results back into expected without reading samples it has already
    // replaced.
    std::vector<float> expected = p.a, rows(p.a.size());
    for (int y = 0; y < c.h; ++y) {
      const std::vector<float> line(expected.begin() + size_t(y) * c.w, expected.begin() + size_t(y + 1) * c.w);
      const std::vector<float> r = filterLine(line, c.sigma);
      std::copy(r.begin(), r.end(), rows.begin() + size_t(y) * c.w);
    }
    for (int x = 0; x < c.w; ++x) {
      std::vector<float> column(c.h);
      for (int y = 0; y < c.h; ++y) column[y] = rows[size_t(y) * c.w + x];
      const std::vector<float> r = filterLine(column, c.sigma);
      for (int y = 0; y < c.h; ++y) expected[size_t(y) * c.w + x] = r[y];
    }
    p.blur(c.sigma, c.jobs);
    // No tolerance: handling several lines at once may change the speed but not the order of
    // operations on any one line.
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(p.a[i], expected[i]) << "sample " << i;
  }
}
