// Row workers of the automatic composite tone kernels, run directly on
// small pictures: the blend of an auxiliary image for every geometry row
// its users have, the fixed-point blend, the pastel look, the sliced
// histogram, the flatness and mean planes, the luminance band table and
// the flatness combine.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "tests/engine/filters/tone/exposure_tone_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using ExposureTest::At;
using ExposureTest::Converted;
using ExposureTest::Picture;
using ExposureTest::RGB;
using ExposureTest::Samples;

class CompositeRows : public ExposureTest::Fixture {
 protected:
  // Job block over a w x h picture, source S, destination D.
  void job(int w, int h, const uint16_t* s, uint16_t* d) {
    MP_KernelJob = MP_KernelJobBlock{};
    MP_KernelJob.width = w;
    MP_KernelJob.height = h;
    MP_KernelJob.source = s;
    MP_KernelJob.destination = d;
  }
  // The worker over all rows, in one pass of the frame's row jobs.
  void runRows(TaskFunc worker, int h, MP_Params* p = nullptr) { MP_runSinglePass(worker, MP_kernelTask(p), h); }
};

TEST_F(CompositeRows, BlendOfTheAuxiliaryImageReadsTheGeometryOfItsRow) {
  const int w = 20, h = 6;
  const Samples s = TestPictures::Noise(w, h, 3, 1000, 60000);
  const Samples a = TestPictures::Noise(w, h, 4, 1000, 60000);
  for (int row : {2, 3, 4, 5, 8, 9, 10}) {
    SCOPED_TRACE(testing::Message() << "geometry row " << row);
    MP_Params p = tonetest::record(-1);
    ASSERT_EQ(MP_prepareGeometryTables(w, h, row, &p), MP_SUCCESS);
    for (float opacity : {1.0f, 0.0f}) {
      Samples d(s.size(), 7);
      job(w, h, s.data(), d.data());
      MP_KernelJob.buffer[0] = const_cast<uint16_t*>(a.data());
      MP_KernelJob.opacity = opacity;
      MP_KernelJob.geometryRow = row;
      runRows(MP_MT_BlendAuxiliaryImage, h, &p);
      const Samples& expected = opacity > 0.0f ? a : s;
      for (size_t i = 0; i < s.size(); ++i) ASSERT_EQ(d[i], Converted(expected[i])) << "opacity " << opacity;
    }
    // A set over the left quarter of this row: the right edge keeps the source.
    MP_Params covered = tonetest::record(-1);
    tonetest::additiveSet(covered, row, 0.125f, 0.5f, 0.125f, 2.0f);
    ASSERT_EQ(MP_prepareGeometryTables(w, h, row, &covered), MP_SUCCESS);
    ASSERT_GT(covered.geometry_needed, 0);
    Samples d(s.size(), 7);
    job(w, h, s.data(), d.data());
    MP_KernelJob.buffer[0] = const_cast<uint16_t*>(a.data());
    MP_KernelJob.geometryRow = row;
    runRows(MP_MT_BlendAuxiliaryImage, h, &covered);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(At(d, w, 2, 3)[c], Converted(At(a, w, 2, 3)[c]));
      EXPECT_EQ(At(d, w, w - 1, 3)[c], Converted(At(s, w, w - 1, 3)[c]));
    }
  }
}

TEST_F(CompositeRows, FixedPointBlendIsExactAtFullOpacityAndRoundsDownAtHalf) {
  const Samples s = {0, 0, 10, 65535, 65535, 0, 100, 101, 65535};
  const Samples a = {1, 3, 11, 65535, 0, 65535, 200, 200, 65534};
  for (float opacity : {1.0f, 0.5f}) {
    Samples d(s.size(), 7);
    job(3, 1, s.data(), d.data());
    MP_KernelJob.buffer[0] = const_cast<uint16_t*>(a.data());
    MP_KernelJob.opacity = opacity;
    runRows(MP_MT_BlendAuxiliaryImageFixed, 1);
    if (opacity == 1.0f) {
      EXPECT_EQ(d, a);
    } else {
      EXPECT_EQ(d, (Samples{0, 1, 10, 65535, 32767, 32767, 150, 150, 65534}));
    }
  }
}

TEST_F(CompositeRows, PastelLeavesTheSourceAtZeroAndKeepsBlackAndGrey) {
  const Samples s = {0, 0, 0, 30000, 30000, 30000, 50000, 10000, 5000, 2000, 40000, 60000, 65535, 65535, 65535};
  Samples d(s.size(), 7);
  job(5, 1, s.data(), d.data());
  MP_KernelJob.scalar[0] = 0.0f;
  runRows(MP_MT_PastelHSV, 1);
  // Coloured pixels come back. A grey counts as a spread of 0.001 with the
  // hue of red: its red comes back, green and blue 0.001 of the full scale
  // below it (the saturation 0.001 / V at a = 0).
  for (int i : {6, 7, 8, 9, 10, 11}) EXPECT_NEAR(d[i], s[i], 1.0) << "sample " << i;
  for (int i : {3, 12}) {
    EXPECT_NEAR(d[i], s[i], 1.0) << "sample " << i;
    EXPECT_NEAR(d[i + 1], s[i] - 0.001 * 65535.0, 1.0) << "sample " << i + 1;
    EXPECT_EQ(d[i + 1], d[i + 2]) << "sample " << i + 2;
  }
  EXPECT_EQ(d[0] + d[1] + d[2], 0);

  MP_KernelJob.scalar[0] = 1.0f;
  runRows(MP_MT_PastelHSV, 1);
  EXPECT_EQ(At(d, 5, 0, 0)[0] + At(d, 5, 0, 0)[1] + At(d, 5, 0, 0)[2], 0) << "black stays black";
  const uint16_t* grey = At(d, 5, 1, 0);
  // V' = (30000 / 65535)^0.1; the saturation is held at its floor 0.001, so
  // green and blue lie 0.001 V' below red: practically grey.
  const double lifted = std::pow(30000.0 / 65535.0, 0.1) * 65535.0;
  EXPECT_NEAR(grey[0], lifted, 1.0) << "the value is lifted";
  EXPECT_NEAR(grey[1], lifted * 0.999, 1.0);
  EXPECT_EQ(grey[1], grey[2]);
  // A saturated orange: brighter and paler, hue kept (red still the largest, blue the smallest).
  const uint16_t* orange = At(d, 5, 2, 0);
  EXPECT_GT(orange[0], 50000);
  EXPECT_GT(orange[2], 5000);
  EXPECT_GT(orange[0], orange[1]);
  EXPECT_GT(orange[1], orange[2]);
}

TEST_F(CompositeRows, EightHistogramJobsCountEverySampleOnce) {
  const int w = 5, h = 13;
  const Samples s = TestPictures::Noise(w, h, 9, 0, 40);
  std::vector<uint32_t> block(MP_HISTOGRAM_SLICES * MP_HISTOGRAM_LEVELS, 12345);
  job(w, h, s.data(), nullptr);
  MP_KernelJob.buffer[1] = block.data();
  TaskFuncParams task = MP_kernelTask(nullptr);
  for (int j = 0; j < MP_HISTOGRAM_SLICES; ++j) {
    task.jobIndex = j;
    task.firstRow = j * h / MP_HISTOGRAM_SLICES;
    task.endRow = (j + 1) * h / MP_HISTOGRAM_SLICES;
    RunTask(MP_MT_ChannelHistogram, task);
  }
  WaitForTasks();
  std::vector<uint32_t> summed(MP_HISTOGRAM_LEVELS, 0), direct(MP_HISTOGRAM_LEVELS, 0);
  for (int j = 0; j < MP_HISTOGRAM_SLICES; ++j)
    for (int k = 0; k < MP_HISTOGRAM_LEVELS; ++k) summed[k] += block[j * MP_HISTOGRAM_LEVELS + k];
  for (uint16_t v : s) ++direct[v];
  EXPECT_EQ(summed, direct);
}

// A 7 x 7 checker of two greys D apart per channel. The centre's window is
// the whole picture (24 of 49 pixels differ), a corner's the 4 x 4 block at
// it (8 of 16), an edge middle's 4 x 7 (14 of 28): the window is clipped at
// the picture's edges and divided by the pixels it holds.
TEST_F(CompositeRows, FlatnessPlaneFollowsTheClippedWindow) {
  const int n = 7;
  const uint16_t low = 20000, D = 13380;
  const Samples s = Picture(n, n, [&](int x, int y) {
    const uint16_t v = (x + y) % 2 == 0 ? uint16_t(low + D) : low;
    return RGB{v, v, v};
  });
  Samples flat(n * n, 7), mean(n * n, 7);
  job(n, n, s.data(), flat.data());
  MP_KernelJob.buffer[1] = mean.data();
  runRows(MP_MT_FlatnessAndMeanPlanes, n);
  auto expected = [&](double share) {
    const double activity = std::clamp((share * D / 65535.0 - 0.025) / 0.975, 0.0, 1.0);
    return (1.0 - std::clamp(2.0 * std::sqrt(activity), 0.0, 1.0)) * 65535.0;
  };
  EXPECT_NEAR(flat[3 * n + 3], expected(24.0 / 49.0), 1.5);
  EXPECT_NEAR(flat[0], expected(8.0 / 16.0), 1.5);
  EXPECT_NEAR(flat[n - 1], expected(8.0 / 16.0), 1.5);
  EXPECT_NEAR(flat[3], expected(14.0 / 28.0), 1.5);
  EXPECT_NEAR(flat[3 * n], expected(14.0 / 28.0), 1.5);
  EXPECT_GT(flat[0], 20000) << "a moderate checker is neither flat nor busy";
  for (int i = 0; i < n * n; ++i) EXPECT_EQ(mean[i], s[3 * i]);

  // Flat (sum 0) and quiet (activity at most 0.025) areas count as fully flat.
  for (uint16_t bump : {uint16_t(0), uint16_t(1600)}) {
    Samples quiet = TestPictures::Uniform(n, n, 1000, 1000, 1000);
    for (int c = 0; c < 3; ++c) quiet[3 * (3 * n + 3) + c] = static_cast<uint16_t>(1000 + bump);
    job(n, n, quiet.data(), flat.data());
    MP_KernelJob.buffer[1] = mean.data();
    runRows(MP_MT_FlatnessAndMeanPlanes, n);
    for (int i = 0; i < n * n; ++i) ASSERT_EQ(flat[i], 65535) << "bump " << bump << ", pixel " << i;
  }
}

TEST_F(CompositeRows, LuminanceBandPeaksAtItsCentreAndEndsAtItsWidth) {
  // Centre 0.2 is level 13107 exactly; width 0 gives d = 0.1.
  MP_fillLuminanceBandLUT(0.2f, 1.0f, 0.0f);
  EXPECT_EQ(MP_LUTInt[13107], 16383);
  EXPECT_GT(MP_LUTInt[13107], MP_LUTInt[16000]);
  EXPECT_GT(MP_LUTInt[19660], 0);
  for (int i : {0, 6553, 19661, 30000, 65535}) EXPECT_EQ(MP_LUTInt[i], 0) << "level " << i;
  MP_fillLuminanceBandLUT(0.2f, 0.5f, 1.0f);  // d = 0.25, half strength
  EXPECT_EQ(MP_LUTInt[13107], 8191);
  EXPECT_GT(MP_LUTInt[0], 0);
  EXPECT_EQ(MP_LUTInt[29491], 0);
}

TEST_F(CompositeRows, FlattenCombineKeepsTheSourceWithoutFlatnessOrBand) {
  const int w = 6, h = 2;
  const Samples s = TestPictures::Noise(w, h, 5, 0, 65535);
  const Samples processed = TestPictures::Noise(w, h, 6, 0, 65535);
  const Samples mean(w * h, 30000);
  struct Case {
    const char* what;
    uint16_t flatness;
    float band;
  } cases[] = {{"no flatness", 3, 1.0f}, {"no band weight, full flatness", 65535, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MP_fillLuminanceBandLUT(30000.0f / 65535.0f, c.band, 1.0f);
    const Samples plane(w * h, c.flatness);
    Samples d = processed;
    job(w, h, s.data(), d.data());
    MP_KernelJob.buffer[0] = const_cast<uint16_t*>(plane.data());
    MP_KernelJob.buffer[1] = const_cast<uint16_t*>(mean.data());
    MP_KernelJob.scalar[1] = 1.5f;
    runRows(MP_MT_FlattenLuminanceCombine, h);
    EXPECT_EQ(d, s);
  }
  // Full band and flatness with g = 1: the processed picture, but for 1/16384 of the source.
  MP_fillLuminanceBandLUT(30000.0f / 65535.0f, 1.0f, 1.0f);
  const Samples plane(w * h, 65535);
  Samples d = processed;
  job(w, h, s.data(), d.data());
  MP_KernelJob.buffer[0] = const_cast<uint16_t*>(plane.data());
  MP_KernelJob.buffer[1] = const_cast<uint16_t*>(mean.data());
  MP_KernelJob.scalar[1] = 1.0f;
  runRows(MP_MT_FlattenLuminanceCombine, h);
  EXPECT_LE(ExposureTest::MaxDiff(d, processed), 9);
}

}  // namespace
