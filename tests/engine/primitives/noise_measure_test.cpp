#include "tests/engine/primitives/primitives_test_base.h"

#include <numeric>

namespace {

using Image16 = std::vector<unsigned short>;

// Runs the worker directly for the given bands (first, end) and returns the results.
std::vector<float> runBands(const Image16 &pic, int w, int h, int step, const std::vector<std::pair<int, int>> &bands) {
  std::vector<float> results(64, -1.0f);
  MP_NoiseJobContext ctx{w, h, step, pic.data(), results.data()};
  for (size_t i = 0; i < bands.size(); ++i) {
    TaskFuncParams tp{};
    tp.firstRow = bands[i].first;
    tp.endRow = bands[i].second;
    tp.jobIndex = (int)i;
    tp.jobCount = (int)bands.size();
    tp.context = &ctx;
    MP_EstimateDeNoiseRows(tp);
  }
  results.resize(bands.size());
  return results;
}

std::vector<std::pair<int, int>> evenBands(int h, int n) {
  std::vector<std::pair<int, int>> b;
  int start = 0;
  for (int i = 0; i < n; ++i) {
    const int end = (int)((float)(i + 1) * (float)h / (float)n);
    b.push_back({start, end < h ? end : h});
    start = b.back().second;
  }
  return b;
}

Image16 picture(int w, int h, int (*value)(int, int)) {
  Image16 p((size_t)w * h * 3, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p[((size_t)y * w + x) * 3] = (unsigned short)value(x, y);
  return p;
}

class NoiseMeasureTest : public PrimitivesTest {};

// One interior pixel of R = G = B = 1000: the absolute mask weights sum to 16.
TEST_F(NoiseMeasureTest, SingleImpulseSumsToSixteenTimesItsValue) {
  const int w = 12, h = 11;
  Image16 pic((size_t)w * h * 3, 0);
  for (int c = 0; c < 3; ++c) pic[((size_t)5 * w + 6) * 3 + c] = 1000;
  for (int jobs : {1, 3, 4, 64}) {
    const auto results = runBands(pic, w, h, 1, evenBands(h, jobs));
    EXPECT_EQ(std::accumulate(results.begin(), results.end(), 0.0f), 48000.0f) << jobs;
  }
  // The same through the task pool.
  const int n = 4;
  std::vector<float> results(64, -1.0f);
  MP_NoiseJobContext ctx{w, h, 0, pic.data(), results.data()};  // step 0 acts as 1
  TaskFuncParams tp{};
  tp.context = &ctx;
  int start = 0;
  for (int i = 0; i < n; ++i) {
    tp.firstRow = start;
    tp.endRow = MP_BandEnd(i + 1, n, h);
    tp.jobIndex = i;
    RunTask(MP_EstimateDeNoiseRows, tp);
    start = tp.endRow;
  }
  WaitForTasks();
  EXPECT_EQ(results[0] + results[1] + results[2] + results[3], 48000.0f);
  EXPECT_EQ(results[4], -1.0f);
}

TEST_F(NoiseMeasureTest, PicturesVaryingAlongOneAxisGiveZero) {
  const int w = 17, h = 13;
  for (auto value : {+[](int x, int) { return x * x * 37 % 65535; }, +[](int, int y) { return (y * 5003) % 60000; },
                     +[](int, int) { return 1234; }}) {
    for (float s : runBands(picture(w, h, value), w, h, 1, evenBands(h, 3))) EXPECT_EQ(s, 0.0f);
  }
}

// Step 2, H = 100, four bands: the row grid restarts in every band.
// On a checkerboard every mask centre responds with |t| = 8 v, so each slot
// counts its sampled rows.
TEST_F(NoiseMeasureTest, SampledRowsFollowTheBands) {
  const int w = 5, h = 100, v = 1000;
  const Image16 pic = picture(w, h, [](int x, int y) { return (x + y) % 2 == 1 ? 1000 : 0; });
  const auto results = runBands(pic, w, h, 2, {{0, 25}, {25, 50}, {50, 75}, {75, 100}});
  const float cols = 2;  // columns 1 and 3
  EXPECT_EQ(results[0], 12 * 8 * v * cols);   // rows 1, 3, ..., 23
  EXPECT_EQ(results[1], 13 * 8 * v * cols);   // rows 25, ..., 49
  EXPECT_EQ(results[2], 13 * 8 * v * cols);   // rows 50, ..., 74
  EXPECT_EQ(results[3], 12 * 8 * v * cols);   // rows 75, ..., 97
  // Negative steps act as 1.
  const auto one = runBands(pic, w, h, 1, {{0, 100}});
  EXPECT_EQ(runBands(pic, w, h, -3, {{0, 100}})[0], one[0]);
}

TEST_F(NoiseMeasureTest, TinyPicturesAndEmptyBandsStoreZero) {
  const Image16 pic = prims_test::randomSamples(2 * 50 * 3, 41);
  for (float s : runBands(pic, 2, 50, 1, evenBands(50, 4))) EXPECT_EQ(s, 0.0f);  // two columns
  for (float s : runBands(pic, 50, 2, 1, evenBands(2, 4))) EXPECT_EQ(s, 0.0f);   // two rows
  for (float s : runBands(pic, 100, 1, 1, evenBands(1, 3))) EXPECT_EQ(s, 0.0f);  // one row
  const Image16 big = prims_test::randomSamples(10 * 10 * 3, 42);
  const auto results = runBands(big, 10, 10, 1, {{0, 1}, {4, 4}, {1, 9}});
  EXPECT_EQ(results[0], 0.0f);
  EXPECT_EQ(results[1], 0.0f);
  EXPECT_GT(results[2], 0.0f);
}

// Largest response: a full-white centre and corners with black edge
// neighbours gives 8 x 196,605 = 1,572,840, stored exactly.
TEST_F(NoiseMeasureTest, LargestResponseIsExact) {
  Image16 pic(3 * 3 * 3, 0);
  for (int i : {0, 2, 4, 6, 8})
    for (int c = 0; c < 3; ++c) pic[(size_t)i * 3 + c] = 65535;
  EXPECT_EQ(runBands(pic, 3, 3, 1, {{0, 3}})[0], 1572840.0f);
}

}  // namespace
