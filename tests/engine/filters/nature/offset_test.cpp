// Offset, the worked example of the effect frame: the wrap-around shift,
// the plain and masked paths chosen by the combo and geometry rows, and the
// curve table pre-pass of the frame.

#include "engine/filters/nature/offset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/shared_tables.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/spline.h"
#include "tests/engine/filters/frame_test_support.h"
#include "tests/engine/filters/nature/geometry_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;
using GeometryTest::At;

// Runs the offset kernel on small pictures and compares each output pixel exactly with a value the
// test works out itself. Parameter rows 0 and 1 carry the shift, row 2 the method and opacity, row
// 3 the geometry set. The last test leaves the kernel out and calls the table pre-pass directly,
// checking it against a table filled in one call.
class Offset : public GeometryTest::Fixture {
 protected:
  // GoogleTest builds a new fixture object per test, so changes to these defaults don't reach the
  // next test.
  MP_Params params = GeometryTest::Defaults(GeometryTest::Find("MP_calcPixelOffset"));
};

TEST_F(Offset, ShiftsWrapAroundTheEdges) {
  const int w = 10, h = 6;
  const Picture source = GeometryTest::Coordinates(w, h);
  struct Case {
    float horizontal, vertical;
    int dx, dy;  // dest(x, y) = src((x - dx) mod W, (y - dy) mod H)
  } cases[] = {{0.5f, 0.5f, 0, 0}, {1.0f, 0.5f, w / 2, 0}, {0.0f, 0.5f, -w / 2, 0}, {0.5f, 0.0f, 0, -h / 2},
               {1.0f, 1.0f, w / 2, h / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.horizontal) + " / " + std::to_string(c.vertical));
    params.p[0][0] = c.horizontal;
    params.p[1][0] = c.vertical;
    const Picture out = RunKernel(MP_calcPixelOffset, w, h, source, params);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // In C++ the remainder keeps the sign of the dividend, hence the added size: x = 0 with dx
        // = 5 and w = 10 gives -5, then 5.
        const uint16_t* want = At(source, w, ((x - c.dx) % w + w) % w, ((y - c.dy) % h + h) % h);
        const uint16_t* got = At(out, w, x, y);
        ASSERT_EQ(std::vector<uint16_t>(got, got + 3), std::vector<uint16_t>(want, want + 3)) << x << "," << y;
      }
  }
}

TEST_F(Offset, ComboAndGeometryChooseThePlainOrTheMaskedPath) {
  // 8 x 8 of 257: the plain path copies it, the masked path sends it
  // through the float conversion (256).
  const int n = 8;
  const Picture source = TestPictures::Uniform(n, n, 257, 257, 257);
  struct Case {
    const char* what;
    float method, opacity;
    bool geometry;
    uint16_t want;
  } cases[] = {
      {"method 0, 100 %, no set", 0.0f, 100.0f, false, 257},
      {"method 0.9 truncates to 0", 0.9f, 100.0f, false, 257},
      {"method 1 (lighten)", 1.0f, 100.0f, false, 256},
      {"opacity 99 %", 0.0f, 99.0f, false, 256},
      {"an additive set over the picture", 0.0f, 100.0f, true, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Work on a copy, so that a geometry set added for one case doesn't carry over into another.
    MP_Params p = params;
    p.p[2][0] = c.method;
    p.p[2][1] = c.opacity;
    if (c.geometry) FilterTest::SetGeometry(p, 3, 0, {1, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f});
    const Picture out = RunKernel(MP_calcPixelOffset, n, n, source, p);
    for (uint16_t v : out) ASSERT_EQ(v, c.want);
  }
}

using EffectCurveTable = FrameTest::Fixture;

TEST_F(EffectCurveTable, PrePassFillsTheCurveOfItsRowForAnyThreadCount) {
  const float ys[6] = {0.0f, 0.3f, 0.9f, 0.4f, 1.0f, 0.2f};
  FilterTest::SetCurve(params, 5, ys);
  // The reference covers the whole range in one call; the exact comparison below therefore also
  // requires that dividing the work among threads changes no entry.
  std::vector<float> want(MP_SHARED_TABLE_ENTRIES);
  MP_fillSplineLUT(0, MP_SHARED_TABLE_ENTRIES, want.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, ys[0], ys[1], ys[2],
                   ys[3], ys[4], ys[5]);
  for (int threads : {1, 8}) {
    useThreads(threads);
    EffectCurveTableJob job;
    job.table = MP_SplineLUT;
    job.curveRow = 5;
    // Reset for each thread count, otherwise correct values left by the first run would hide
    // entries the second one skips.
    for (int i = 0; i < MP_SHARED_TABLE_ENTRIES; ++i) MP_SplineLUT[i] = -1.0f;
    MP_effectRunTablePrePass(MP_effectFillCurveTable, &job.frame, &params);
    for (int i = 0; i < MP_SHARED_TABLE_ENTRIES; ++i) ASSERT_EQ(MP_SplineLUT[i], want[i]) << threads << " at " << i;
  }
  // Entries beyond the table's own size are left alone.
  EffectCurveTableJob small;
  // Twice as long as the job's 50 entries, so a write past them stays inside the vector and shows.
  std::vector<float> table(100, -1.0f);
  small.table = table.data();
  small.curveRow = 5;
  small.entries = 50;
  MP_effectRunTablePrePass(MP_effectFillCurveTable, &small.frame, &params, 3, 100);
  // Entry 49 equals that of the full-size table: a smaller entry count cuts the curve short and
  // does not rescale it.
  EXPECT_EQ(table[49], want[49]);
  EXPECT_EQ(table[50], -1.0f);
}

}  // namespace
