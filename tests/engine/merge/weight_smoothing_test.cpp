// Box smoothing of weight maps: pass count, radius per pass, fixed-point
// loss, wrap in panorama mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/merge_test_support.h"

namespace {

class WeightSmoothing : public EngineFixture {
 protected:
  int Smooth(std::vector<uint16_t> &plane, int width, int height, float radius, float passes) {
    auto p = std::make_unique<MP_Params>();
    p->p[0][0] = radius;
    p->p[1][0] = passes;
    return MP_ExecuteKernelCPU("MP_calcPixelHDRlinBlurHorVer", width, height, plane.data(), plane.data(), 2, 2,
                               p.get(), -1, 0.0f, 1.0f);
  }
  // Independent reference of one pass: 2c-wide boxes (c - 1 before, c after),
  // columns clamped or wrapped, rows clamped.
  static std::vector<uint16_t> ReferencePass(const std::vector<uint16_t> &in, int width, int height, int c,
                                             bool wrap) {
    const int f = 65536 / (2 * c);
    std::vector<uint16_t> tmp(in.size()), out(in.size());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        long long s = 0;
        for (int k = x - c + 1; k <= x + c; ++k) {
          const int xx = wrap ? ((k % width) + width) % width : std::clamp(k, 0, width - 1);
          s += in[static_cast<size_t>(y) * width + xx];
        }
        tmp[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>(((s >> 8) * f) >> 8);
      }
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        long long s = 0;
        for (int k = y - c + 1; k <= y + c; ++k) s += tmp[static_cast<size_t>(std::clamp(k, 0, height - 1)) * width + x];
        out[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>(((s >> 8) * f) >> 8);
      }
    return out;
  }
};

TEST_F(WeightSmoothing, ConstantPlaneLosesOnlyTheFixedPointRemainder) {
  std::vector<uint16_t> plane(40 * 30, 65535);
  ASSERT_EQ(Smooth(plane, 40, 30, 12.7f, 1.0f), MP_SUCCESS);
  // 65535 -> 65509 after the horizontal box -> 65488 after the vertical one.
  for (uint16_t v : plane) ASSERT_EQ(v, 65488);
}

TEST_F(WeightSmoothing, PassesAndRadiusPerPassFollowTheRecord) {
  const int width = 23, height = 17;
  std::vector<uint16_t> start(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < start.size(); ++i) start[i] = static_cast<uint16_t>((i * 7919u) % 65536u);
  struct Case {
    float radius, passes;
    int c, count;
  } cases[] = {{12.7f, 1.0f, 12, 1}, {10.0f, 3.0f, 3, 3}, {30.0f, 1.0f, width - 1, 1}, {5.0f, 2.5f, 2, 2}};
  for (const Case &k : cases) {
    std::vector<uint16_t> plane = start, want = start;
    for (int i = 0; i < k.count; ++i) want = ReferencePass(want, width, height, k.c, false);
    ASSERT_EQ(Smooth(plane, width, height, k.radius, k.passes), MP_SUCCESS);
    EXPECT_EQ(plane, want) << k.radius << " / " << k.passes;
  }
  // Radius below the pass count: c = 0, nothing changes; one pixel wide: the
  // radius drops to 0 and nothing changes either.
  for (const Case &k : {Case{1.0f, 2.0f, 0, 0}, Case{0.0f, 1.0f, 0, 0}, Case{4.0f, 0.0f, 0, 0}}) {
    std::vector<uint16_t> plane = start;
    ASSERT_EQ(Smooth(plane, width, height, k.radius, k.passes), MP_SUCCESS);
    EXPECT_EQ(plane, start) << k.radius << " / " << k.passes;
  }
  std::vector<uint16_t> column(9, 1000);
  column[4] = 60000;
  const std::vector<uint16_t> before = column;
  ASSERT_EQ(Smooth(column, 1, 9, 4.0f, 1.0f), MP_SUCCESS);
  EXPECT_EQ(column, before);
}

TEST_F(WeightSmoothing, PanoramaWrapsLeftAndRightOnly) {
  const int width = 30, height = 12;
  std::vector<uint16_t> start(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) start[static_cast<size_t>(y) * width] = 60000;  // bright column x = 0
  start[5] = 0;
  for (int wrap : {0, 1}) {
    MP_UI_SetPanoramaMode(wrap);
    std::vector<uint16_t> plane = start;
    ASSERT_EQ(Smooth(plane, width, height, 3.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(plane, ReferencePass(start, width, height, 3, wrap != 0)) << wrap;
    // The last columns brighten only when the picture wraps.
    EXPECT_EQ(plane[static_cast<size_t>(6) * width + width - 1] > 0, wrap != 0);
  }
  MP_UI_SetPanoramaMode(0);
  // A separate destination: the source stays, the destination gets the result.
  std::vector<uint16_t> src = start, dst(start.size(), 9);
  auto p = std::make_unique<MP_Params>();
  p->p[0][0] = 6.0f;
  p->p[1][0] = 2.0f;
  ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(width, height, src.data(), dst.data(), 2, 2, p.get()), MP_SUCCESS);
  EXPECT_EQ(src, start);
  EXPECT_EQ(dst, ReferencePass(ReferencePass(start, width, height, 3, false), width, height, 3, false));
}

}  // namespace
