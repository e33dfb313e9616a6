// Weighted automatic black and white point: the measured points of
// pictures with known histograms, the mapping, the half step, the blends and
// the failures of its working memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

constexpr const char* kFull = "MP_calcPixelWeighedBW";
constexpr const char* kHalf = "MP_calcPixelHalfWeighedBW";

class WeighedBWTest : public DenoiseTest::Fixture {
 protected:
  // Spread p[0][0], layer row 1, geometry row 2 cleared.
  MP_Params rec(float spread, float method = 0.0f, float opacity = 100.0f) const {
    return record(spread, -1, 1, 1.0f, method, opacity);
  }
};

TEST_F(WeighedBWTest, UniformPictureIsMeasuredJustBelowAndAtItsLevelAndMappedToTheTop) {
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "separate buffers");
    MP_Params after{};
    const Samples out = run(kFull, 9, 7, TestPictures::Uniform(9, 7, 1000, 1000, 1000), rec(0.0f), inPlace, nullptr, &after);
    EXPECT_FLOAT_EQ(after.lummin, 999.0f / 65535.0f);
    EXPECT_FLOAT_EQ(after.lummax, 1000.0f / 65535.0f);
    for (uint16_t v : out) EXPECT_GE(v, 65535 - 4);
  }
}

// The points measured on another picture, every pixel of the source mapped:
// the ramp of levels 0..9999 measured on the ramp with its top fifth (rows
// 80..99) put down to black measures as the ramp of 0..7999 with 2000 more
// samples at 0, spread 1 (m = 0.25005): the black point the largest k with
// (2000 + k + 1) / 10000 <= m, 499, the white point the smallest with
// (2000 + k + 1) / 10000 > 1 - m / 4, 7374; the source's pixels of the top
// fifth are mapped all the same. Without the picture to measure on the
// operator is the plain one.
TEST_F(WeighedBWTest, PointsAreMeasuredOnTheGivenPictureAndEveryPixelIsMapped) {
  const Samples ramp = Picture(100, 100, [](int x, int y) {
    const uint16_t v = static_cast<uint16_t>(y * 100 + x);
    return RGB{v, v, v};
  });
  Samples measured = ramp;
  std::fill(measured.begin() + 3 * 8000, measured.end(), static_cast<uint16_t>(0));
  for (bool half : {false, true}) {
    SCOPED_TRACE(half ? "half" : "full");
    const auto measuring = [&](const unsigned short *on, MP_Params *after) {
      Samples src = ramp, dst(ramp.size(), 7);
      *after = rec(1.0f);
      const int r = half ? MP_calcPixelHalfWeighedBWMeasuredOn(100, 100, src.data(), dst.data(), after, on)
                         : MP_calcPixelWeighedBWMeasuredOn(100, 100, src.data(), dst.data(), after, on);
      EXPECT_EQ(r, MP_SUCCESS);
      return dst;
    };
    MP_Params after{};
    const Samples out = measuring(measured.data(), &after);
    EXPECT_FLOAT_EQ(after.lummin, 499 / 65535.0f);
    EXPECT_FLOAT_EQ(after.lummax, 7374 / 65535.0f);
    if (!half) {
      EXPECT_EQ(out[3 * 499], 0);
      EXPECT_GE(out[3 * 7374], 65535 - 4);
      EXPECT_EQ(out[3 * 9000], 65535) << "a pixel of the part measured otherwise is mapped all the same";
      EXPECT_NEAR(out[3 * 3937], 32767, 8);
    }
    const Samples plain = run(half ? kHalf : kFull, 100, 100, ramp, rec(1.0f));
    EXPECT_EQ(measuring(nullptr, &after), plain) << "measured on the source itself";
  }
}

TEST_F(WeighedBWTest, BlackPictureComesOutUnchanged) {
  const Samples black(8 * 5 * 3, 0);
  for (const char* name : {kFull, kHalf}) {
    MP_Params after{};
    EXPECT_EQ(run(name, 8, 5, black, rec(0.3f), false, nullptr, &after), black) << name;
    EXPECT_EQ(after.lummin, 0.0f) << name;
    EXPECT_EQ(after.lummax, 0.0f) << name;
  }
}

// 10000 grey pixels of the levels 0..9999, each once: the cumulative
// fraction at level k is (k + 1) / 10000. The black point clips
// m = 0.25 s^2 + 0.00005, the white point m / 4.
TEST_F(WeighedBWTest, SpreadSetsTheClippedFractions) {
  const Samples ramp = Picture(100, 100, [](int x, int y) {
    const uint16_t v = static_cast<uint16_t>(y * 100 + x);
    return RGB{v, v, v};
  });
  const struct {
    float spread;
    int black, white;
  } cases[] = {
      {0.0f, 0, 9999},     // m = 0.00005: nothing at or below it; white above 0.9999875
      {1.0f, 2499, 9374},  // m = 0.25005: (k + 1) / 10000 <= m; white above 0.9374875
      {0.5f, 624, 9843},   // m = 0.06255: k + 1 <= 625.5; white above 0.9843625
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "spread " << c.spread);
    MP_Params after{};
    const Samples out = run(kFull, 100, 100, ramp, rec(c.spread), false, nullptr, &after);
    EXPECT_FLOAT_EQ(after.lummin, c.black / 65535.0f);
    EXPECT_FLOAT_EQ(after.lummax, c.white / 65535.0f);
    EXPECT_EQ(out[3 * c.black], 0) << "the black point becomes 0";
    EXPECT_GE(out[3 * c.white], 65535 - 4) << "the white point becomes the top";
  }
}

TEST_F(WeighedBWTest, HalfStepIsTheIntegerMeanOfMappedAndInput) {
  const Samples src = TestPictures::Noise(31, 17, 4, 2000, 40000);
  const Samples mapped = run(kFull, 31, 17, src, rec(0.4f));
  const Samples half = run(kHalf, 31, 17, src, rec(0.4f));
  ASSERT_NE(mapped, src);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(half[i], (mapped[i] + src[i]) >> 1) << "sample " << i;
}

TEST_F(WeighedBWTest, BlendsMixTheMappedPictureIntoTheSource) {
  const Samples src = TestPictures::Noise(23, 19, 8, 5000, 50000);
  const Samples mapped = run(kFull, 23, 19, src, rec(0.2f));
  const Samples half = run(kFull, 23, 19, src, rec(0.2f, 0.0f, 50.0f));
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(half[i], (8192 * mapped[i] + 8192 * src[i]) >> 14) << "fixed-point mix, sample " << i;
  // A layer method at opacity 0 goes through the general blend: the source,
  // through the float conversion.
  const Samples none = run(kFull, 23, 19, src, rec(0.2f, 3.0f, 0.0f));
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(none[i], static_cast<uint16_t>(src[i] * (1.0f / 65535.0f) * 65535.0f)) << "sample " << i;
}

TEST_F(WeighedBWTest, MissingWorkingMemoryIsReportedAndLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(12, 10, 2);
  run(kFull, 12, 10, src, rec(0.1f, 0.0f, 50.0f));  // geometry tables sized for the picture
  // Histogram block and filtered copy come from the framework's working
  // memory, the half step's level table from the scratch buffer.
  const struct {
    const char* name;
    int successes;  // of the framework allocations
    bool noScratch;
    float opacity;
    bool pointsStored;
  } cases[] = {{kFull, 0, false, 100.0f, false},
               {kHalf, 0, false, 100.0f, false},
               {kFull, 1, false, 50.0f, true},
               {kHalf, 1, false, 50.0f, true},
               {kHalf, -1, true, 100.0f, true},
               {kHalf, -1, true, 50.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " with " << c.successes << " allocations left"
                                    << (c.noScratch ? ", no scratch buffer" : "") << ", opacity " << c.opacity);
    MP_Params r = rec(0.1f, 0.0f, c.opacity);
    r.lummin = r.lummax = -1.0f;
    MP_Params after{};
    int result = 0;
    MP_ArmFrameworkAllocFailure(c.successes);
    if (c.noScratch) MP_ArmScratchBufferFailure(0);
    const Samples out = run(c.name, 12, 10, src, r, false, &result, &after);
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(src.size(), 7));
    EXPECT_EQ(after.lummin != -1.0f, c.pointsStored);
  }
}

TEST_F(WeighedBWTest, HistogramJobClearsAndFillsItsOwnSlice) {
  const Samples src = Picture(4, 3, [](int x, int y) { return RGB{uint16_t(y), uint16_t(10 + x), 7}; });
  std::vector<uint32_t> block(MP_HISTOGRAM_SLICES * MP_HISTOGRAM_LEVELS, 99);
  MP_KernelJob = MP_KernelJobBlock{};
  MP_KernelJob.width = 4;
  MP_KernelJob.height = 3;
  MP_KernelJob.source = src.data();
  MP_KernelJob.buffer[1] = block.data();
  TaskFuncParams task{};
  task.context = &MP_KernelJob;
  task.firstRow = 1;
  task.endRow = 3;
  task.jobIndex = 5;
  MP_MT_ChannelHistogram(task);
  const uint32_t* slice = block.data() + 5 * MP_HISTOGRAM_LEVELS;
  EXPECT_EQ(slice[0], 0u) << "row 0 is not the job's";
  EXPECT_EQ(slice[1], 4u);
  EXPECT_EQ(slice[2], 4u);
  EXPECT_EQ(slice[7], 8u) << "blue of both rows";
  for (int x = 0; x < 4; ++x) EXPECT_EQ(slice[10 + x], 2u);
  EXPECT_EQ(slice[100], 0u);
  EXPECT_EQ(block[4 * MP_HISTOGRAM_LEVELS], 99u) << "another slice is left alone";
}

}  // namespace
