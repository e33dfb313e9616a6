// The position picker's view: the cleared buffer, the marker clamped into
// the view with its crosshair and grid, lines through two points, the tone
// curve with its picture, strip and tints, damaged point records and the
// failure results; primitives where they show a fault on their own.

#include "engine/display/position_picker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kLineGrey = 0xFFCBCBCBu;  // 52000 >> 8

uint32_t grey(int v) { return 0xFF000000u | static_cast<uint32_t>(v) * 0x010101u; }

class PositionPicker : public EngineFixture {
 protected:
  static constexpr int W = 40, H = 40;
  std::vector<uint32_t> target = std::vector<uint32_t>(W * H, kUnwritten);
  float points[12] = {};

  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetPickerMarkerSize(4);
  }
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
  uint32_t at(int x, int y) const { return target[static_cast<size_t>(y) * W + x]; }
  // Flags: fill, marker, line, triangle, curve, colour target.
  int draw(int fill, int marker, int line, int curve, int markerStyle = 0, int kind = 0, int diagonal = 0) {
    return MP_UI_DrawPositionPickerImage(0, 0, nullptr, W, H, target.data(), points, 65535, 65535, 65535, fill, 0,
                                         marker, line, 0, curve, 0, markerStyle, kind, diagonal);
  }
};

TEST_F(PositionPicker, EveryFlagOffGivesBlackAndFailuresLeaveTheView) {
  ASSERT_EQ(draw(0, 0, 0, 0), 0);
  for (uint32_t word : target) ASSERT_EQ(word, kBlack);
  std::fill(target.begin(), target.end(), kUnwritten);
  EXPECT_EQ(MP_UI_DrawPositionPickerImage(0, 0, nullptr, W, H, nullptr, points, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0),
            -2);
  EXPECT_EQ(MP_UI_DrawPositionPickerImage(0, 0, nullptr, W, H, target.data(), nullptr, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0,
                                          0, 0),
            -2);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(draw(1, 1, 0, 0), -2);
  for (uint32_t word : target) ASSERT_EQ(word, kUnwritten);
}

TEST_F(PositionPicker, MarkerAtTheCornerIsCentredAtOneOne) {
  ASSERT_EQ(draw(0, 1, 0, 0), 0);
  EXPECT_EQ(at(1, 1), kWhite);           // face
  EXPECT_EQ(at(5, 1), grey(0x3F));       // ring, four from the clamped centre
  EXPECT_EQ(at(5, 5), kBlack);           // its corners stay out
  EXPECT_EQ(at(0, 7), kWhite);           // the crosshair, cut at the view edge
  EXPECT_EQ(at(7, 0), kWhite);
  EXPECT_EQ(at(0, 8), grey(0xBF)) << "the crosshair ends 8 below the point: a grid dot";
  EXPECT_EQ(at(9, 2), grey(0x5F));       // an inner grid dot lightens black to 24575
  EXPECT_EQ(at(9, 3), kBlack);           // dots on every second row
  EXPECT_EQ(at(39, 10), grey(0xBF));     // dots on the edge are 0xBFFF
}

TEST_F(PositionPicker, LineRunsThroughBothPointsAndEqualPointsDrawNoLine) {
  points[0] = 0.25f, points[1] = 0.5f, points[2] = 0.75f, points[3] = 0.5f;
  ASSERT_EQ(draw(0, 0, 1, 0), 0);
  for (int x : {2, 20, 37}) {
    EXPECT_EQ(at(x, 21), kLineGrey) << x;  // three rows thick, beyond both points
    EXPECT_EQ(at(x, 19), kLineGrey) << x;
    EXPECT_EQ(at(x, 23), kBlack) << x;
  }
  EXPECT_EQ(at(10, 20), kWhite);  // marker face at (10, 20)
  points[2] = 0.25f;
  points[3] = 0.5f;
  ASSERT_EQ(draw(0, 0, 1, 0), 0);
  for (uint32_t word : target) ASSERT_NE(word, kLineGrey);
  EXPECT_EQ(at(10, 20), kWhite);
}

TEST_F(PositionPicker, FlatCurveDrawsItsRowAndMapsThePictureThroughIt) {
  MP_UI_SetPickerMarkerSize(1);
  MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
  for (int k = 0; k < 6; ++k) {
    points[2 * k] = static_cast<float>(k) / 5.0f;
    points[2 * k + 1] = 0.5f;
  }
  struct Case {
    int kind;
    uint32_t curve, strip13, strip14, separator13;
  };
  // White fill: L = 65535, grey trunc((0.5 * 0.9 + 0.1) * 32767) >> 8 = 70.
  // Strip at column j: N = trunc(j / 40 * 65535) (squared for kinds 4..7),
  // channels (tint * N) >> 8; kinds 0..3 have a tick at column 14.
  const Case cases[] = {
      {0, kLineGrey, grey(82), grey(107), grey(110)},
      {5, 0xFFCB6565u, 0xFF1A0A06u, 0xFF1F0B07u, grey(138)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(draw(1, 0, 0, 1, 0, c.kind), 0);
    EXPECT_EQ(at(3, 5), grey(70));
    EXPECT_EQ(at(12, 20), c.curve);  // row H - trunc(H * 0.5), three rows thick
    EXPECT_EQ(at(12, 19), c.curve);
    EXPECT_EQ(at(12, 21), c.curve);
    EXPECT_EQ(at(12, 22), grey(70));
    EXPECT_EQ(at(13, 38), c.strip13);
    EXPECT_EQ(at(14, 38), c.strip14);
    EXPECT_EQ(at(13, 28), c.separator13);  // separator (77823 - N) >> 1
  }
}

TEST_F(PositionPicker, DiagonalBlendsWhiteAtFortyPercent) {
  for (int k = 0; k < 6; ++k) points[2 * k] = static_cast<float>(k) / 5.0f;  // flat curve at 0
  ASSERT_EQ(draw(0, 0, 0, 1, 0, 0, 1), 0);
  // Black picture: L = 0, grey 0; the diagonal from (0, 40) to (40, 0) adds
  // trunc(65535 * 0.4) = 26214 (>> 8 = 102) where it crosses column 20; its
  // points lie 0.71 apart along both axes, so a pixel may take two of them
  // (26214 * 0.6 + 26214 = 41942, >> 8 = 163).
  EXPECT_TRUE(at(20, 19) == grey(102) || at(20, 19) == grey(163)) << std::hex << at(20, 19);
  EXPECT_EQ(at(20, 17), kBlack);
}

TEST_F(PositionPicker, DamagedPointsStayOnThePicture) {
  for (float &v : points) v = std::numeric_limits<float>::quiet_NaN();
  points[2] = std::numeric_limits<float>::infinity();
  points[3] = -1e30f;
  for (int style = 0; style < 5; ++style) {
    EXPECT_EQ(draw(1, 1, 1, 1, style, style + 3, 1), 0);
    EXPECT_EQ(MP_UI_DrawPositionPickerImage(0, 0, nullptr, W, H, target.data(), points, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1,
                                            style, -7, 0),
              0);
  }
}

TEST_F(PositionPicker, ColourTargetPaintsCornerDiamondsOnTheWheel) {
  points[0] = 0.5f, points[1] = 0.5f;
  points[2] = 1.0f, points[3] = 0.0f, points[4] = 0.0f;  // red
  ASSERT_EQ(MP_UI_DrawPositionPickerImage(0, 0, nullptr, W, H, target.data(), points, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
                                          0, 0),
            0);
  EXPECT_EQ(at(0, 0), 0xFFFF0000u);
  EXPECT_EQ(at(39, 39), 0xFFFF0000u);
  EXPECT_EQ(at(15, 15), 0xFFFF0000u);  // |15| + |15| = 30 from the corner
  EXPECT_NE(at(16, 15), 0xFFFF0000u);
  EXPECT_EQ(at(20, 20), kWhite);  // marker face at the centre
}

TEST(PickerPrimitives, LinePointsAndNullBuffers) {
  std::vector<unsigned short> buffer(8 * 2 * 3, 7);
  // Length 5: points k = 0..4 at x = trunc(0.5 + k).
  ASSERT_EQ(MP_UI_DrawLine48(buffer.data(), 8, 2, 0.0f, 0.5f, 5.0f, 0.5f, 1, 2, 3), 0);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(buffer[x * 3], x < 5 ? 1 : 7) << x;
  EXPECT_EQ(buffer[8 * 3], 7);
  EXPECT_EQ(MP_UI_DrawLine48(nullptr, 8, 2, 0, 0, 1, 1, 0, 0, 0), -2);
  EXPECT_EQ(MP_UI_DrawThickLine48(nullptr, 8, 2, 0, 0, 1, 1, 0, 0, 0), -2);
  EXPECT_EQ(MP_UI_DrawBlendLine48(nullptr, 8, 2, 0, 0, 1, 1, 0, 0, 0, 0.5f), -2);
  EXPECT_EQ(MP_UI_DrawPointMarker48(0, 0, 8, 2, 8, 4, nullptr), -2);
  EXPECT_EQ(MP_UI_DrawPointMarkerBlend48(0, 0, 8, 2, 8, 4, nullptr, 0.5f), -2);
  EXPECT_EQ(MP_UI_DrawGrid48(nullptr, 8, 2, 8, 4), -2);
  const float flat[12] = {};
  EXPECT_EQ(MP_UI_DrawSplineCurve48(nullptr, 8, 2, 8, flat, 0), -2);
  EXPECT_EQ(MP_UI_DrawSplineCurve48(buffer.data(), 8, 2, 8, nullptr, 0), -2);
}

}  // namespace
