// The rounded frame: its width on every side, the square inner edge, the
// opacity mix and the rounded corners.

#include "engine/filters/artistic/rounded_frame.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Converted;
using FilterTest::Picture;
using FilterTest::RunKernel;

class RoundedFrame : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.p[0][0] = 0.0f;  // square inner edge
    params.p[2][2] = 0.0f;  // black frame
    params.p[2][3] = 0.0f;
    params.p[2][4] = 0.0f;
    FilterTest::SetLayer(params, 3, 0, 100.0f);
  }
  MP_Params params;
};

// Frame pixels (green 0) from each edge along the middle row and column.
struct Sides {
  int top = 0, bottom = 0, left = 0, right = 0;
};
Sides FrameSides(const Picture& out, int w, int h) {
  auto green = [&](int x, int y) { return out[(static_cast<size_t>(y) * w + x) * 3 + 1]; };
  Sides s;
  while (s.top < h && green(w / 2, s.top) == 0) ++s.top;
  while (s.bottom < h && green(w / 2, h - 1 - s.bottom) == 0) ++s.bottom;
  while (s.left < w && green(s.left, h / 2) == 0) ++s.left;
  while (s.right < w && green(w - 1 - s.right, h / 2) == 0) ++s.right;
  return s;
}

TEST_F(RoundedFrame, FrameIsEquallyWideOnEverySide) {
  struct Case {
    int w, h;
    float breite;
    int pixels;  // b x the longer side
  };
  // "Breite" 10 %: b = 0.033, 99 pixels on 3000; "Breite" 0 still 0.001 of
  // the longer side.
  const Case cases[] = {{3000, 2000, 0.1f, 99}, {2000, 3000, 0.1f, 99}, {4000, 400, 0.0f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    params.p[1][0] = c.breite;
    const Picture out = RunKernel(MP_calcPixelBorder, c.w, c.h, TestPictures::Uniform(c.w, c.h, 30000, 30000, 30000),
                                  params);
    const Sides s = FrameSides(out, c.w, c.h);
    for (int side : {s.top, s.bottom, s.left, s.right}) EXPECT_NEAR(side, c.pixels, 1);
  }
}

TEST_F(RoundedFrame, SquareEdgeCopiesTheInsideAndPaintsTheFrameColour) {
  params.p[1][0] = 0.1f;
  params.p[2][2] = 1.0f;
  params.p[2][3] = 0.5f;
  params.p[2][4] = 0.25f;
  constexpr int W = 60, H = 40;
  const Picture source = TestPictures::Noise(W, H, 6);
  const Picture out = RunKernel(MP_calcPixelBorder, W, H, source, params);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const size_t i = (static_cast<size_t>(y) * W + x) * 3;
      const bool frame = x < 1 || y < 1 || x >= W - 2 || y >= H - 2;  // b * 60 = 1.98 pixels
      const bool inside = x >= 2 && y >= 2 && x < W - 2 && y < H - 2;
      if (frame) {
        EXPECT_EQ(out[i], 65535);
        EXPECT_EQ(out[i + 1], 32767);
        EXPECT_EQ(out[i + 2], 16383);
      } else if (inside) {
        ASSERT_EQ(out[i], source[i]) << x << "," << y << ": unchanged, not even converted";
      }
    }
}

TEST_F(RoundedFrame, HalfOpacityMixesFrameAndPicture) {
  params.p[1][0] = 0.1f;
  FilterTest::SetLayer(params, 3, 0, 50.0f);
  constexpr int W = 60, H = 40;
  const Picture source = TestPictures::Uniform(W, H, 40000, 40000, 40000);
  const Picture out = RunKernel(MP_calcPixelBorder, W, H, source, params);
  EXPECT_NEAR(out[0], 20000, 1) << "frame: half black";
  const size_t centre = (static_cast<size_t>(H / 2) * W + W / 2) * 3;
  EXPECT_EQ(out[centre], Converted(40000));
}

TEST_F(RoundedFrame, RoundCornersFadeIntoTheFrameColour) {
  // "Rundung" 100 %: q = 0.35. In the middle of the picture k > 1, K = 1:
  // the source; just inside the frame near a corner both terms are small:
  // a mix of frame colour and picture.
  params.p[0][0] = 1.0f;
  params.p[1][0] = 0.1f;
  constexpr int W = 300, H = 200;
  const Picture source = TestPictures::Uniform(W, H, 60000, 60000, 60000);
  const Picture out = RunKernel(MP_calcPixelBorder, W, H, source, params);
  const size_t centre = (static_cast<size_t>(H / 2) * W + W / 2) * 3;
  EXPECT_EQ(out[centre], Converted(60000));
  // (11, 11) lies just inside the 9.9-pixel frame, next to the corner.
  const size_t corner = (static_cast<size_t>(11) * W + 11) * 3;
  // by = 12 / 200 - 0.0495 = 0.0105, bx = 12 / 300 - 0.033 = 0.007;
  // k = by^0.35 + bx^0.35 = 0.379, K = k^8 = 4.2e-4: almost the frame colour.
  EXPECT_NEAR(out[corner], 60000 * 4.2e-4, 3.0);
}

}  // namespace
