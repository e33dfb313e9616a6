// The lightning bolt on the CPU: the bolt's length from its energy, a
// repeatable bolt per "Variation", branches from "Teilung", degenerate
// lines, the five timing lines on standard output, the masked layer pass
// and the failure paths.

#include "engine/filters/nature/lightning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <regex>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// A bolt along the given line, no aura unless asked.
MP_Params Record(float energy, float split, float dynamics, float x1, float y1, float x2, float y2) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.previewscalingfactor = 1.0f;
  p.p[0][0] = 0.0f;  // radius 1
  p.p[1][0] = energy;
  p.p[2][0] = split;
  p.p[3][0] = 0.0f;  // no aura
  p.p[4][0] = dynamics;
  p.p[5][0] = 0.0f;
  p.p[6][0] = x1;
  p.p[6][1] = y1;
  p.p[6][2] = x2;
  p.p[6][3] = y2;
  p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
  FilterTest::SetLayer(p, 8, 0, 100.0f);
  return p;
}

Picture Twice(const Picture& source) {
  Picture out = source;
  for (auto& v : out) v = FilterTest::Converted(FilterTest::Converted(v));
  return out;
}

int Lit(const Picture& out) {
  int n = 0;
  for (size_t i = 0; i < out.size(); i += 3) n += out[i] > 0;
  return n;
}

class Lightning : public EngineFixture {
 protected:
  // Runs the kernel with standard output captured (the timing lines).
  Picture Run(int w, int h, const Picture& source, const MP_Params& p, bool inPlace = false, int* result = nullptr,
              std::string* out = nullptr) {
    testing::internal::CaptureStdout();
    Picture picture = RunKernel(MP_calcPixelFlash, w, h, source, p, inPlace, result);
    const std::string log = testing::internal::GetCapturedStdout();
    if (out) *out = log;
    return picture;
  }
};

TEST_F(Lightning, DispatchReachesTheKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelFlash")); }

// "Energie" 0 draws no step: the picture passes the two add passes
// unchanged apart from their conversions. So does a line whose ends
// coincide (no direction) or that is not a number.
TEST_F(Lightning, NoEnergyOrNoLineDrawsNothing) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 3, 0, 50000);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    MP_Params p;
  };
  const Case cases[] = {{"no energy", Record(0.0f, 0.5f, 0.5f, 0.5f, 0.1f, 0.5f, 0.8f)},
                        {"coincident ends", Record(1.0f, 0.5f, 0.5f, 0.3f, 0.3f, 0.3f, 0.3f)},
                        {"not a number", Record(1.0f, 0.5f, 0.5f, nan, 0.3f, 0.3f, 0.3f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int result = -5;
    EXPECT_EQ(Run(w, h, source, c.p, false, &result), Twice(source));
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

// Without jitter the trunk is a straight line; it advances 0.7071 pixel a
// step and lasts E0 x 2L steps, so with "Energie" 0.5 it covers about
// 0.707 of the line (here 104 x 0.707 = 73.5 of 104 pixels from column 8).
TEST_F(Lightning, EnergySetsTheLengthOfAStraightTrunk) {
  const int w = 120, h = 20;
  const Picture black(w * h * 3, 0);
  // The fractions map to (f x 1.04 - 0.02): from (8.5, 10.5) to (112.5, 10.5).
  const float x1 = (8.5f / w + 0.02f) / 1.04f, x2 = (112.5f / w + 0.02f) / 1.04f, y = (10.5f / h + 0.02f) / 1.04f;
  const Picture out = Run(w, h, black, Record(0.5f, 0.0f, 0.0f, x1, y, x2, y));
  for (int x = 12; x < 78; ++x) ASSERT_GT(out[(10 * w + x) * 3], 0) << x;
  for (int x = 85; x < w; ++x) ASSERT_EQ(out[(10 * w + x) * 3], 0) << x;
  for (int x = 0; x < w; ++x) {
    ASSERT_EQ(out[(5 * w + x) * 3], 0) << x;
    ASSERT_EQ(out[(15 * w + x) * 3], 0) << x;
  }
}

// A geometry set that takes the middle columns away thins the bolt to
// nothing there; the bolt goes on beyond them.
TEST_F(Lightning, GeometryWeightZeroHidesTheBoltButItContinues) {
  const int w = 120, h = 20;
  const Picture black(w * h * 3, 0);
  const float x1 = (8.5f / w + 0.02f) / 1.04f, x2 = (112.5f / w + 0.02f) / 1.04f, y = (10.5f / h + 0.02f) / 1.04f;
  MP_Params p = Record(0.5f, 0.0f, 0.0f, x1, y, x2, y);
  FilterTest::SetGeometry(p, 9, 0, {2, 0.1f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f});
  const Picture out = Run(w, h, black, p);
  for (int x = 52; x < 68; ++x) ASSERT_EQ(out[(10 * w + x) * 3], 0) << x;
  for (int x = 20; x < 40; ++x) ASSERT_GT(out[(10 * w + x) * 3], 0) << x;
  for (int x = 74; x < 78; ++x) ASSERT_GT(out[(10 * w + x) * 3], 0) << x;
}

// Each "Variation" gives its own repeatable bolt; values below 0.001 keep
// the first seed; "Teilung" adds branches that spread light further.
TEST_F(Lightning, VariationAndSplitting) {
  const int w = 400, h = 400;
  const Picture black(static_cast<size_t>(w) * h * 3, 0);
  MP_Params p = Record(1.0f, 0.0f, 0.8f, 0.5f, 0.1f, 0.5f, 0.9f);
  const Picture a = Run(w, h, black, p);
  EXPECT_EQ(Run(w, h, black, p), a);
  EXPECT_EQ(Run(w, h, black, p, true), a);
  p.p[5][0] = 0.0009f;
  EXPECT_EQ(Run(w, h, black, p), a);
  p.p[5][0] = 0.002f;
  const Picture b = Run(w, h, black, p);
  EXPECT_NE(b, a);
  EXPECT_EQ(Run(w, h, black, p), b);
  p.p[5][0] = 0.0f;
  p.p[2][0] = 1.0f;
  const Picture branched = Run(w, h, black, p);
  EXPECT_GT(Lit(branched), Lit(a));
}

// A long, strongly splitting bolt on a larger picture: the split depth
// stays bounded and the bolt is the same every time.
TEST_F(Lightning, HeavySplittingIsBoundedAndRepeatable) {
  const int w = 400, h = 300;
  const Picture black(static_cast<size_t>(w) * h * 3, 0);
  MP_Params p = Record(1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  p.p[0][0] = 0.3f;
  const Picture a = Run(w, h, black, p);
  EXPECT_EQ(Run(w, h, black, p), a);
  EXPECT_GT(Lit(a), 2000);
}

// The five timing lines, in order, each ended by "\r\n".
TEST_F(Lightning, TimingLinesOnStandardOutput) {
  const int w = 30, h = 20;
  std::string log;
  MP_Params p = Record(0.7f, 0.2f, 0.5f, 0.5f, 0.1f, 0.5f, 0.8f);
  p.p[3][0] = 0.5f;
  Run(w, h, TestPictures::Noise(w, h, 1), p, false, nullptr, &log);
  const std::regex lines(
      "[ 0-9]{4,}\\.[0-9]{2} ms Clear Buffer\r\n"
      "[ 0-9]{4,}\\.[0-9]{2} ms Calc Streaks\r\n"
      "[ 0-9]{4,}\\.[0-9]{2} ms Add Streaks to Image\r\n"
      "[ 0-9]{4,}\\.[0-9]{2} ms gauss-soften Aura\r\n"
      "[ 0-9]{4,}\\.[0-9]{2} ms Add Aura to Image\r\n");
  EXPECT_TRUE(std::regex_search(log, lines)) << log;
}

// The aura widens the bolt; the masked path mixes the source and the
// lit picture by the opacity, without geometry weights.
TEST_F(Lightning, AuraAndMaskedLayerPass) {
  const int w = 60, h = 60;
  const Picture source = TestPictures::Noise(w, h, 7, 0, 20000);
  MP_Params p = Record(0.8f, 0.2f, 0.5f, 0.5f, 0.1f, 0.5f, 0.9f);
  const Picture sharp = Run(w, h, Picture(source.size(), 0), p);
  p.p[3][0] = 0.5f;
  const Picture aura = Run(w, h, Picture(source.size(), 0), p);
  EXPECT_GT(Lit(aura), Lit(sharp));
  const Picture full = Run(w, h, source, p);
  p.p[8][1] = 50.0f;
  const Picture half = Run(w, h, source, p);
  for (size_t i = 0; i < source.size(); ++i) ASSERT_NEAR(half[i], 0.5 * (source[i] + full[i]), 1.5) << i;
  EXPECT_EQ(Run(w, h, source, p, true), half);
}

TEST_F(Lightning, FailuresLeaveTheDestinationUntouched) {
  const int w = 30, h = 20;
  const Picture source = TestPictures::Noise(w, h, 2);
  const Picture untouched(source.size(), 7);
  const MP_Params p = Record(0.7f, 0.2f, 0.5f, 0.5f, 0.1f, 0.5f, 0.8f);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(Run(w, h, source, p, false, &result), untouched);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(Run(w, h, source, p, false, &result), untouched);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  MP_Params q = p;
  EXPECT_EQ(MP_calcPixelFlash(w, h, nullptr, nullptr, 6, 6, &q), MP_ZEROPOINTER);
}

}  // namespace
