// Threshold bitmaps, their smoothing and comparisons, and the bound on
// concurrently aligned exposures.

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "tests/engine/align/align_test_support.h"

namespace {

using AlignTest::AlignFixture;
using AlignTest::Bitmap;
using AlignTest::Image;
using AlignTest::Uniform;

constexpr float kBinFraction = 6.103888e-05f;

struct Thresholds {
  float low = -1, middle = -1, high = -1;
};

Thresholds Build(const Image &image, Bitmap &bm, int w, int h, int g = -1) {
  Thresholds t;
  bm.assign(static_cast<size_t>(w) * h, 255);
  MP_CreateMTB(g, image.data(), bm.data(), w, h, &t.low, &t.middle, &t.high);
  return t;
}

// Grey ramp whose luminance index runs evenly over most of the range,
// left to right.
Image Ramp(int w, int h) {
  Image img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto v = static_cast<uint16_t>(1000 + (60000LL * x) / (w - 1));
      for (int k = 0; k < 3; ++k) img[(static_cast<size_t>(y) * w + x) * 3 + k] = v;
    }
  return img;
}

// The box mean the smoothing promises: columns and rows x-r+1..x+r clamped,
// sums scaled by trunc(2^20 / 2r) and shifted by 20, horizontal first.
Bitmap NaiveBox(const Bitmap &in, int w, int h, int r) {
  const int mult = (1 << 20) / (2 * r);
  Bitmap hor(in.size()), out(in.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int s = 0;
      for (int k = -r + 1; k <= r; ++k) s += in[static_cast<size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
      hor[static_cast<size_t>(y) * w + x] = static_cast<unsigned char>((s * mult) >> 20);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int s = 0;
      for (int k = -r + 1; k <= r; ++k) s += hor[static_cast<size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
      out[static_cast<size_t>(y) * w + x] = static_cast<unsigned char>((s * mult) >> 20);
    }
  return out;
}

Bitmap Pattern(int w, int h, int levels, uint32_t seed) {
  Bitmap bm(static_cast<size_t>(w) * h);
  uint32_t s = seed;
  for (auto &b : bm) {
    s = s * 1664525u + 1013904223u;
    b = static_cast<unsigned char>((s >> 24) % levels);
  }
  return bm;
}

class ThresholdBitmapTest : public AlignFixture {};

TEST_F(ThresholdBitmapTest, FlatPicturesPutEveryThresholdInOneBin) {
  Bitmap bm;
  // White: every sample in bin 16381 with the default weights.
  Thresholds t = Build(Uniform(40, 30, 65535, 65535, 65535), bm, 40, 30);
  EXPECT_FLOAT_EQ(t.low, 16381 * kBinFraction);
  EXPECT_FLOAT_EQ(t.middle, t.low);
  EXPECT_FLOAT_EQ(t.high, t.low);
  EXPECT_NEAR(t.high, 0.99988f, 1e-5f);
  // Black: all at bin 0.
  t = Build(Uniform(40, 30, 0, 0, 0), bm, 40, 30);
  EXPECT_EQ(t.low, 0.0f);
  EXPECT_EQ(t.middle, 0.0f);
  EXPECT_EQ(t.high, 0.0f);
  // Grey, for every builder: three equal thresholds.
  for (int size : {2, 4, 6}) {
    MP_UI_SetAlignMTBSize(size);
    t = Build(Uniform(40, 30, 30000, 30000, 30000), bm, 40, 30);
    EXPECT_GT(t.low, 0.3f) << size;
    EXPECT_EQ(t.low, t.middle) << size;
    EXPECT_EQ(t.high, t.middle) << size;
    // One bin holds everything, so every pixel lands on one level.
    EXPECT_EQ(std::set<unsigned char>(bm.begin(), bm.end()).size(), 1u) << size;
  }
}

TEST_F(ThresholdBitmapTest, LevelsSplitTheHistogramAtTheirPercentiles) {
  const int w = 200, h = 10;
  const Image ramp = Ramp(w, h);
  struct Case {
    int mtbSize;
    std::array<double, 6> shares;  // expected share of each level
    int levels;
  };
  const Case cases[] = {
      {2, {0.95, 0.05}, 2},
      {4, {0.17, 0.33, 0.33, 0.17}, 4},
      {3, {0.17, 0.33, 0.33, 0.17}, 4},  // any size but 2 and 6 builds four levels
      {6, {0.17, 0.16, 0.17, 0.16, 0.17, 0.17}, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mtbSize);
    MP_align_mtb_size = c.mtbSize;  // bypass the setter's normalisation
    Bitmap bm;
    const Thresholds t = Build(ramp, bm, w, h);
    std::array<int, 256> count{};
    for (unsigned char b : bm) ++count[b];
    for (int level = 0; level < 256; ++level) {
      if (level >= c.levels) {
        EXPECT_EQ(count[level], 0) << level;
        continue;
      }
      EXPECT_NEAR(count[level] / double(bm.size()), c.shares[level], 0.015) << level;
    }
    EXPECT_LT(t.low, t.middle);
    EXPECT_LT(t.middle, t.high);
    // Levels grow from left to right along the ramp.
    for (int x = 1; x < w; ++x) EXPECT_LE(bm[x - 1], bm[x]);
  }
}

TEST_F(ThresholdBitmapTest, ThresholdsFollowTheLuminanceWeights) {
  // Red carries the ramp, green is constant: with green-only weights the
  // picture is flat.
  const int w = 64, h = 8;
  Image img = Ramp(w, h);
  for (size_t i = 0; i < img.size(); i += 3) {
    img[i + 1] = 20000;
    img[i + 2] = 20000;
  }
  Bitmap bm;
  MP_UI_SetLuminanceWeights(0, 1, 0);
  Thresholds t = Build(img, bm, w, h);
  EXPECT_EQ(t.low, t.high);
  MP_UI_SetLuminanceWeights(1, 0, 0);
  t = Build(img, bm, w, h);
  EXPECT_LT(t.low, t.high);
  // Weights that do not sum to a fraction of 1 per channel cannot index
  // beyond the table.
  MP_UI_SetLuminanceWeights(3, -1, -1);
  t = Build(Uniform(w, h, 65535, 0, 0), bm, w, h);
  EXPECT_LE(t.high, 16383 * kBinFraction);
}

TEST_F(ThresholdBitmapTest, LargePicturesSampleTheHistogramSparselyWithTheSameSplit) {
  // 1600 x 20: the four-level builder counts every 4th column only, the
  // two-level builder every pixel; both find the ramp's percentiles.
  const int w = 1600, h = 20;
  const Image ramp = Ramp(w, h);
  Bitmap bm;
  MP_UI_SetAlignMTBSize(4);
  const Thresholds four = Build(ramp, bm, w, h);
  EXPECT_NEAR(four.low, (1000 + 0.17 * 60000) / 65535.0 * 16382 / 16384, 0.003);
  EXPECT_NEAR(four.high, (1000 + 0.83 * 60000) / 65535.0 * 16382 / 16384, 0.003);
  MP_UI_SetAlignMTBSize(2);
  const Thresholds two = Build(ramp, bm, w, h);
  EXPECT_NEAR(two.high, (1000 + 0.95 * 60000) / 65535.0 * 16382 / 16384, 0.003);
}

TEST_F(ThresholdBitmapTest, BandsOnATaskGroupGiveTheCallingThreadsBitmap) {
  const AlignTest::SceneView scene(96, 64, 5);
  const Image img = scene.Moved(0, 0, 0);
  for (int size : {2, 4, 6}) {
    MP_UI_SetAlignMTBSize(size);
    Bitmap a, b;
    const Thresholds ta = Build(img, a, 96, 64, -1);
    const Thresholds tb = Build(img, b, 96, 64, 7);
    EXPECT_EQ(a, b) << size;
    EXPECT_EQ(ta.low, tb.low);
    EXPECT_EQ(ta.high, tb.high);
    EXPECT_EQ(MP_PendingTaskCount(7), 0);
  }
}

TEST_F(ThresholdBitmapTest, BoxSmoothingMatchesTheBoxMeanOnBothPaths) {
  struct Case {
    int w, h, radius;
  };
  // 4 x 4 takes the general path, the others with r = 2 the fast one.
  const Case cases[] = {{4, 4, 2}, {5, 5, 2}, {33, 17, 2}, {9, 7, 3}, {16, 3, 2}, {6, 6, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r" << c.radius);
    const Bitmap in = Pattern(c.w, c.h, 6, c.w * 31 + c.h);
    const Bitmap expected = NaiveBox(in, c.w, c.h, c.radius);
    for (int g : {-1, 3}) {
      Bitmap bm = in, scratch(in.size());
      MP_BoxBlurBitmap(g, c.radius, c.w, c.h, bm.data(), scratch.data());
      EXPECT_EQ(bm, expected) << "group " << g;
    }
  }
  // A 4 x 4 bitmap smoothed alone equals the same corner cut from a
  // smoothed larger one whose extra rows and columns repeat the edges.
  const Bitmap small = Pattern(4, 4, 4, 9);
  Bitmap big(8 * 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) big[y * 8 + x] = small[std::min(y, 3) * 4 + std::min(x, 3)];
  Bitmap s4 = small, sc4(16), s8 = big, sc8(64);
  MP_BoxBlurBitmap(-1, 2, 4, 4, s4.data(), sc4.data());
  MP_BoxBlurBitmap(-1, 2, 8, 8, s8.data(), sc8.data());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(s4[y * 4 + x], s8[y * 8 + x]) << x << "," << y;
}

// Reducing by 2 smooths the bitmap as MP_CompareWithMTB smooths its own, so
// a reference reduced by 2 agrees fully with the same picture.
TEST_F(ThresholdBitmapTest, ReductionByTwoIsTheComparisonsSmoothing) {
  const int w = 33, h = 17;
  const Bitmap in = Pattern(w, h, 4, 5);
  for (const auto &[factor, radius] : {std::pair{2, 2}, std::pair{3, 3}}) {
    Bitmap bm = in, scratch(in.size());
    MP_ReduceBitmap(-1, factor, w, h, bm.data(), scratch.data());
    EXPECT_EQ(bm, NaiveBox(in, w, h, radius)) << "factor " << factor;
  }
  for (int factor : {1, 0, -2}) {
    Bitmap bm = in, scratch(in.size());
    MP_ReduceBitmap(-1, factor, w, h, bm.data(), scratch.data());
    EXPECT_EQ(bm, in) << "factor " << factor;
  }
  Image picture(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
  Bitmap reference, scratch(in.size()), work(in.size());
  Build(picture, reference, w, h);
  MP_ReduceBitmap(-1, 2, w, h, reference.data(), scratch.data());
  EXPECT_FLOAT_EQ(MP_CompareWithMTB(-1, reference.data(), scratch.data(), work.data(), picture.data(), w, h), 1.0f);
}

TEST_F(ThresholdBitmapTest, SmoothingRadiusIsLimitedByTheWidth) {
  const Bitmap in = Pattern(3, 5, 4, 2);
  // r = 5 becomes 2 on a 3-pixel row.
  Bitmap bm = in, scratch(in.size());
  MP_BoxBlurBitmap(-1, 5, 3, 5, bm.data(), scratch.data());
  EXPECT_EQ(bm, NaiveBox(in, 3, 5, 2));
  // One column, or r below 1: unchanged.
  const Bitmap column = Pattern(1, 6, 4, 3);
  bm = column;
  scratch.assign(6, 0);
  MP_BoxBlurBitmap(-1, 2, 1, 6, bm.data(), scratch.data());
  EXPECT_EQ(bm, column);
  bm = in;
  MP_BoxBlurBitmap(-1, 0, 3, 5, bm.data(), scratch.data());
  EXPECT_EQ(bm, in);
}

TEST_F(ThresholdBitmapTest, ComparisonsCountEqualBytes) {
  const int w = 8, h = 8;
  Bitmap a(64, 1), b(64, 1);
  b[1 * 8 + 1] = 2;  // off the sparse grid
  EXPECT_FLOAT_EQ(MP_CompareMTB(a.data(), b.data(), w, h), 1.0f);
  EXPECT_FLOAT_EQ(MP_CompareMTBFull(a.data(), b.data(), w, h), 63.0f / 64.0f);
  b[4 * 8 + 4] = 2;  // on it: one of the four samples (0,0), (4,0), (0,4), (4,4)
  EXPECT_FLOAT_EQ(MP_CompareMTB(a.data(), b.data(), w, h), 0.75f);
  EXPECT_FLOAT_EQ(MP_CompareMTBFull(a.data(), b.data(), w, h), 62.0f / 64.0f);
  EXPECT_EQ(MP_CompareMTB(nullptr, b.data(), w, h), 0.0f);
  EXPECT_EQ(MP_CompareMTBFull(a.data(), nullptr, w, h), 0.0f);

  // A picture compared with its own smoothed bitmap agrees everywhere.
  const AlignTest::SceneView scene(64, 48, 3);
  const Image img = scene.Moved(0, 0, 0);
  const Bitmap ref = AlignTest::ReferenceOf(img, 64, 48);
  Bitmap scratch(64 * 48), work(64 * 48);
  EXPECT_FLOAT_EQ(MP_CompareWithMTB(2, ref.data(), scratch.data(), work.data(), img.data(), 64, 48), 1.0f);
}

// The settled comparison counts a grid sample only where both pictures'
// luminance lies four 8-bit codes or more from every boundary of its own
// table. Grey pixels of value 4 v have about the luminance index v.
TEST_F(ThresholdBitmapTest, TheSettledComparisonLeavesOutSamplesNearALevelBoundary) {
  const int w = 8, h = 8;
  std::vector<unsigned char> table(16384, 0);
  std::fill(table.begin() + 8000, table.end(), 1);
  struct Sample {
    int x, y;
    int master, image;  // luminance indices
    bool equal;         // the two bitmaps there
  };
  const Sample samples[] = {
      {0, 0, 8000 + kMTBSettledMargin - 20, 9000, true},  // the master within the margin above
      {4, 0, 9000, 8000 - kMTBSettledMargin + 20, false},  // the picture within it below
      {0, 4, 2000, 8000 - kMTBSettledMargin - 20, false},  // both settled, unequal
      {4, 4, 12000, 12000, true},                          // both settled, equal
  };
  Image master(w * h * 3, 0), image(w * h * 3, 0);
  Bitmap reference(w * h, 0), bitmap(w * h, 0);
  for (const Sample &s : samples) {
    const size_t i = static_cast<size_t>(s.y) * w + s.x;
    std::fill_n(master.begin() + 3 * i, 3, static_cast<uint16_t>(4 * s.master));
    std::fill_n(image.begin() + 3 * i, 3, static_cast<uint16_t>(4 * s.image));
    bitmap[i] = s.equal ? 0 : 1;
  }
  // As the stages read them: the samples settled in both pictures, and the
  // equal ones among them.
  const auto indices = [&](const Image &picture) {
    std::vector<uint16_t> grid(((w + 3) / 4) * ((h + 3) / 4));
    MP_MTBGridIndices(-1, picture.data(), w, h, grid.data());
    return grid;
  };
  const std::vector<uint16_t> imageIndices = indices(image);
  const auto settled = [&](const Image &m, const unsigned char *masterTable) {
    const MTBSettledSide side{bitmap.data(), imageIndices.data(), table.data(), false};
    std::array<int64_t, 2> counts{-1, -1};
    const std::vector<uint16_t> masterIndices = indices(m);
    MP_CountMTBSettled(reference.data(), masterIndices.data(), masterTable, &side, 1, w, h, counts.data());
    return counts;
  };
  EXPECT_EQ(settled(master, table.data()), (std::array<int64_t, 2>{2, 1}));  // agreement 0.5
  // In tiles of one grid column: the left column's samples (one settled,
  // unequal) and the right column's (one settled, equal) apart.
  {
    const MTBSettledSide side{bitmap.data(), imageIndices.data(), table.data(), false};
    const std::vector<uint16_t> masterIndices = indices(master);
    std::array<int64_t, 4> tiles{-1, -1, -1, -1};
    MP_CountMTBSettled(reference.data(), masterIndices.data(), table.data(), &side, 1, w, h, tiles.data(), 1);
    EXPECT_EQ(tiles, (std::array<int64_t, 4>{1, 0, 1, 1}));
  }
  // Nothing settled, or nothing to compare.
  Image boundary(w * h * 3, 4 * 8000);
  EXPECT_EQ(settled(boundary, table.data()), (std::array<int64_t, 2>{0, 0}));
  EXPECT_EQ(settled(master, nullptr), (std::array<int64_t, 2>{0, 0}));
}

// The mapping writes the luminance index of every grid sample as it maps
// them, and the histogram in bands counts what the one on the calling
// thread counts: on the calling thread and in bands, at sizes whose last
// grid column and row are short, with weights the vector path takes and
// with weights it leaves to the scalar one.
TEST_F(ThresholdBitmapTest, TheMappingWritesItsGridIndicesAndTheBandsCountTheHistogramAlike) {
  std::vector<unsigned char> table(16384);
  for (int i = 0; i < 16384; ++i) table[i] = static_cast<unsigned char>(i / 4096);
  struct Weights {
    float r, g, b;
  };
  float r0 = 0, g0 = 0, b0 = 0;
  MP_UI_GetLuminanceWeights(&r0, &g0, &b0);
  for (const Weights weights : {Weights{r0, g0, b0}, Weights{0.6f, 0.5f, -0.1f}}) {
    MP_UI_SetLuminanceWeights(weights.r, weights.g, weights.b);
    for (const auto &[w, h] : {std::pair{37, 23}, std::pair{1203, 801}, std::pair{4, 4}, std::pair{1, 9}}) {
      SCOPED_TRACE(testing::Message() << w << " x " << h << ", red weight " << weights.r);
      Image picture(static_cast<size_t>(w) * h * 3);
      for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint16_t>((i * 2654435761u) >> 16);
      const size_t columns = (w + 3) / 4, rows = (h + 3) / 4;
      // By hand: the index of the luminance in 1/16384 of the range.
      const int wr = static_cast<int>(weights.r * 16384.0f), wg = static_cast<int>(weights.g * 16384.0f),
                wb = static_cast<int>(weights.b * 16384.0f);
      std::vector<uint16_t> expected(columns * rows);
      for (size_t gy = 0; gy < rows; ++gy)
        for (size_t gx = 0; gx < columns; ++gx) {
          const uint16_t *px = &picture[((gy * 4) * w + gx * 4) * 3];
          const int64_t v = (int64_t{px[0]} * wr + int64_t{px[1]} * wg + int64_t{px[2]} * wb) >> 16;
          expected[gy * columns + gx] = static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 16383));
        }
      for (const int g : {-1, 3}) {
        std::vector<uint16_t> mapped(columns * rows, 7), alone(columns * rows, 7);
        Bitmap bitmap(static_cast<size_t>(w) * h);
        MP_MapMTB(g, picture.data(), bitmap.data(), w, h, table.data(), mapped.data());
        MP_MTBGridIndices(g, picture.data(), w, h, alone.data());
        EXPECT_EQ(mapped, expected);
        EXPECT_EQ(alone, expected);
        for (const int levels : {2, 4}) {
          std::vector<uint32_t> serial(16384), banded(16384, 7);
          const int64_t n = MP_MTBHistogram(picture.data(), w, h, levels, serial.data());
          EXPECT_EQ(MP_MTBHistogram(g, picture.data(), w, h, levels, banded.data()), n);
          EXPECT_EQ(banded, serial);
        }
      }
    }
  }
  MP_UI_SetLuminanceWeights(r0, g0, b0);
}

TEST_F(ThresholdBitmapTest, CompareBitmapsAlsoAgainstTheHalfTurn) {
  const int w = 37, h = 23;
  const Bitmap a = Pattern(w, h, 4, 11);
  Bitmap turned(a.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) turned[static_cast<size_t>(h - 1 - y) * w + (w - 1 - x)] = a[static_cast<size_t>(y) * w + x];
  float same = -1, half = -1;
  MP_MT_CompareBitmaps(a.data(), turned.data(), w, h, &same, &half);
  EXPECT_FLOAT_EQ(half, 1.0f);
  int equal = 0;
  for (size_t i = 0; i < a.size(); ++i) equal += a[i] == turned[i];
  EXPECT_FLOAT_EQ(same, static_cast<float>(equal) / (w * h));
  MP_MT_CompareBitmaps(a.data(), a.data(), w, h, &same, nullptr);
  EXPECT_FLOAT_EQ(same, 1.0f);
  // A null bitmap writes nothing.
  same = half = -1;
  MP_MT_CompareBitmaps(a.data(), nullptr, w, h, &same, &half);
  EXPECT_EQ(same, -1.0f);
  EXPECT_EQ(half, -1.0f);
}

TEST_F(ThresholdBitmapTest, ParallelJobsStayWithinOneToSixtyFour) {
  for (const auto &[w, h] : {std::pair{640, 480}, {6000, 4000}, {100000, 100000}, {0, 0}, {-5, 10}}) {
    const int n = MP_CalcMaxParallelJobs(w, h, 8);
    EXPECT_GE(n, 1) << w << "x" << h;
    EXPECT_LE(n, 64) << w << "x" << h;
  }
  EXPECT_EQ(MP_CalcMaxParallelJobs(100000, 100000, 8), 1);
  struct Case {
    int w, h, bpp;
    uint64_t available;
    int jobs;
  };
  const Case cases[] = {
      {1000, 1000, 8, 8000000ull * 5 + 65536, 5},   // exactly five blocks
      {1000, 1000, 8, 8000000ull * 5 + 65535, 4},   // one byte short of five
      {1000, 1000, 8, 1000, 1},                     // not even two: still one
      {10, 10, 8, 1ull << 40, 64},                  // plenty: at most 64
      {0, 1000, 8, 65536, 64},                      // empty blocks cost only the margin
      {2000000000, 2000000000, 8, UINT64_MAX, 1},   // blocks too large to count
  };
  for (const Case &c : cases)
    EXPECT_EQ(MP_CalcMaxParallelJobsFor(c.w, c.h, c.bpp, c.available), c.jobs) << c.available;
}

}  // namespace

namespace {

// The level of every pixel looked up one by one: the 14-bit luminance index
// (weights from the engine's luminance weights, in 1/16384) into the table.
Bitmap LookedUp(const Image &image, int w, int h, const std::vector<unsigned char> &table) {
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  const int64_t wr = static_cast<int64_t>(r * 16384.0f), wg = static_cast<int64_t>(g * 16384.0f),
                wb = static_cast<int64_t>(b * 16384.0f);
  Bitmap out(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < out.size(); ++i) {
    const int64_t v = (image[3 * i] * wr + image[3 * i + 1] * wg + image[3 * i + 2] * wb) >> 16;
    out[i] = table[static_cast<size_t>(std::clamp<int64_t>(v, 0, 16383))];
  }
  return out;
}

TEST_F(ThresholdBitmapTest, MappingThroughATableGivesEveryPixelItsLookedUpLevel) {
  // Widths that leave partial vectors and chunks; every 16-bit value occurs.
  const int w = 301, h = 229;
  Image image(static_cast<size_t>(w) * h * 3);
  uint32_t s = 12345;
  for (size_t i = 0; i < image.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    image[i] = static_cast<uint16_t>(i < 65536 ? i : s >> 16);
  }
  std::vector<std::vector<unsigned char>> tables;
  // Levels rising at a few boundaries, as the builders fill them.
  tables.emplace_back(16384);
  for (int i = 0; i < 16384; ++i) tables.back()[i] = static_cast<unsigned char>((i >= 3000) + (i >= 8191) + (i >= 15000));
  // Falling and wrapping values with an excluded band, as the split of a clipped exposure.
  tables.emplace_back(16384);
  for (int i = 0; i < 16384; ++i) tables.back()[i] = i < 5000 ? 1 : (i < 5400 ? 0xFF : 0);
  // One value everywhere.
  tables.emplace_back(16384, 7);
  // A value for every index (too many steps to compare with).
  tables.emplace_back(16384);
  for (int i = 0; i < 16384; ++i) tables.back()[i] = static_cast<unsigned char>(i * 7 % 251);
  for (size_t t = 0; t < tables.size(); ++t) {
    SCOPED_TRACE(t);
    const Bitmap expected = LookedUp(image, w, h, tables[t]);
    for (const int g : {-1, 2}) {
      SCOPED_TRACE(g);
      Bitmap bm(expected.size(), 0x55);
      MP_MapMTB(g, image.data(), bm.data(), w, h, tables[t].data());
      EXPECT_TRUE(bm == expected);
    }
  }
}

}  // namespace
