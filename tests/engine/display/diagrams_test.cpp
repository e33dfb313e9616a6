// Diagrams: the histogram's sampling, smoothing and drawing, the line
// rasteriser, the luminance bar's level flags and stripes, the sigmoid's
// shape, the kernel and power previews and the colour-temperature strip,
// with hand-computed values and the failure results.

#include "engine/display/diagrams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/display/histogram_bins.h"
#include "engine/framework/framework_alloc.h"
#include "engine/measure/white_value.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;

class Diagrams : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
};

struct BinSet {
  explicit BinSet(int width) : width(width) {
    for (auto &b : storage) b.assign(width + 1, 0);
    temp.assign(width + 1, 0);
    for (int k = 0; k < 4; ++k) bins[k] = storage[k].data();
  }
  int width;
  std::vector<long long> storage[4], temp;
  long long *bins[4];
};

TEST_F(Diagrams, UniformPictureFillsOneBinAndSmoothsIntoThree) {
  // 300 x 200: every 4th column and row, N = 75 x 50 samples.
  const std::vector<unsigned short> flat(300 * 200 * 3, 32768);
  const long long n = 75 * 50;
  BinSet plain(256);
  ASSERT_EQ(MP_UI_CalcHistogramBins(flat.data(), 300, 200, 40, 0, plain.bins, plain.temp.data()), 0);
  // Narrower than 50: not smoothed; (40 * 32768) >> 16 = 20.
  EXPECT_EQ(plain.bins[0][20], n);

  BinSet smoothed(256);
  ASSERT_EQ(MP_UI_CalcHistogramBins(flat.data(), 300, 200, 256, 0, smoothed.bins, smoothed.temp.data()), 1);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 256; ++i) {
      const long long expected = (i >= 127 && i <= 129) ? n * 64 / 3 : 0;
      ASSERT_EQ(smoothed.bins[k][i], expected) << "channel " << k << " bin " << i;
    }

  BinSet cumulative(256);
  MP_UI_CalcHistogramBins(flat.data(), 300, 200, 256, 1, cumulative.bins, cumulative.temp.data());
  EXPECT_EQ(cumulative.bins[1][126], 0);
  EXPECT_EQ(cumulative.bins[1][127], n * 64 / 3);
  EXPECT_EQ(cumulative.bins[1][128], 2 * (n * 64 / 3));
  for (int i = 129; i < 256; ++i) ASSERT_EQ(cumulative.bins[1][i], 3 * (n * 64 / 3)) << i;
}

TEST_F(Diagrams, HistogramSamplesEveryHundredFiftiethOfTheSize) {
  // 1200 wide: every 8th column. Mark columns 8 and 9 white: only 8 counts.
  std::vector<unsigned short> picture(1200 * 4 * 3, 0);
  for (int y = 0; y < 4; ++y)
    for (int c = 0; c < 3; ++c) {
      picture[(y * 1200 + 8) * 3 + c] = 65535;
      picture[(y * 1200 + 9) * 3 + c] = 65535;
    }
  BinSet set(40);
  MP_UI_CalcHistogramBins(picture.data(), 1200, 4, 40, 0, set.bins, set.temp.data());
  EXPECT_EQ(set.bins[0][39], 1);    // one row (every 4th), one white column
  EXPECT_EQ(set.bins[0][0], 149);   // the other 149 sampled columns
}

TEST_F(Diagrams, HistogramPicture) {
  // A flat mid-grey picture, luminance only: the ramp fills the columns of
  // the three smoothed bins to the top; elsewhere the background and grid.
  const std::vector<unsigned short> flat(64 * 64 * 3, 32768);
  const int w = 256, h = 100;
  std::vector<uint32_t> out(w * h, kUnwritten);
  ASSERT_EQ(MP_UI_DrawHistogram(flat.data(), out.data(), w, 64, 64, w, h, 1, 0, 0, 0, 0, 1), MP_SUCCESS);
  // Luminance of 32768 with weights summing to 255/256 falls into bin 127.
  // Column 127 is odd, so no dotted grid point falls on it; row 1 carries
  // the flat top of the white luminance curve.
  for (int row = 0; row < h; ++row)
    EXPECT_EQ(out[row * w + 127], row == 1 ? 0xFFFFFFFFu : 0xFF000000u | 126u * 0x010101u) << row;
  EXPECT_EQ(out[50 * w + 30], 0xFF202020u);  // background
  EXPECT_EQ(out[(h - 1) * w + 30], 0xFF606060u);  // dotted bottom line, even column
  EXPECT_EQ(out[(h - 1) * w + 31], 0xFF202020u);
  EXPECT_EQ(out[(h - 1 - 20) * w + 30], 0xFF606060u);  // full grid: a line at every fifth
  // Without the full grid only the frame lines stay.
  MP_UI_DrawHistogram(flat.data(), out.data(), w, 64, 64, w, h, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(out[(h - 1 - 20) * w + 30], 0xFF202020u);
  EXPECT_EQ(out[(h - 1) * w + 30], 0xFF606060u);
}

TEST_F(Diagrams, HistogramFailures) {
  const std::vector<unsigned short> flat(16 * 16 * 3, 1000);
  std::vector<uint32_t> out(60 * 20, kUnwritten);
  // No source: background and grid, then -2.
  EXPECT_EQ(MP_UI_DrawHistogram(nullptr, out.data(), 60, 16, 16, 60, 20, 1, 1, 1, 1, 0, 1), MP_ZEROPOINTER);
  EXPECT_EQ(out[10 * 60 + 31], 0xFF202020u);
  // No destination, or none of any size: untouched.
  EXPECT_EQ(MP_UI_DrawHistogram(flat.data(), nullptr, 60, 16, 16, 60, 20, 1, 1, 1, 1, 0, 1), MP_ZEROPOINTER);
  std::fill(out.begin(), out.end(), kUnwritten);
  EXPECT_EQ(MP_UI_DrawHistogram(flat.data(), out.data(), 60, 16, 16, 0, 20, 1, 1, 1, 1, 0, 1), MP_ZEROPOINTER);
  EXPECT_EQ(out[0], kUnwritten);
  // A work array that cannot be had: -1, after the background.
  for (int successes : {0, 2, 4}) {
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_UI_DrawHistogram(flat.data(), out.data(), 60, 16, 16, 60, 20, 1, 1, 1, 1, 0, 1), MP_OUTOFMEMORY)
        << successes;
    MP_ArmFrameworkAllocFailure(-1);
  }
  EXPECT_EQ(out[10 * 60 + 31], 0xFF202020u);
}

TEST_F(Diagrams, LineCountsAtMostTheHeightInPoints) {
  std::vector<uint32_t> out(10 * 4, kUnwritten);
  EXPECT_EQ(MP_UI_DrawLine(out.data(), 10, 10, 4, 0, 0, 10, 0, 255, 128, 1), MP_SUCCESS);
  int set = 0;
  for (int x = 0; x < 10; ++x) set += out[x] == 0xFFFF8001u;
  EXPECT_EQ(set, 4);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(out[x], 0xFFFF8001u) << x;  // (k + 0.5) truncated: columns 0..3
  // Points off the picture are skipped: the four points of a line that
  // starts far left all lie left of it.
  std::fill(out.begin(), out.end(), kUnwritten);
  MP_UI_DrawLine(out.data(), 10, 10, 4, -20, 1, 5, 1, 0, 0, 0);
  for (uint32_t word : out) EXPECT_EQ(word, kUnwritten);
  // Coordinates are truncated toward zero: -0.5 is column 0.
  MP_UI_DrawLine(out.data(), 10, 10, 4, -1, 2, 0, 2, 0, 0, 0);
  EXPECT_EQ(out[2 * 10 + 0], 0xFF000000u);
  EXPECT_EQ(MP_UI_DrawLine(nullptr, 10, 10, 4, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
  // Not-a-number ends draw nothing and do not crash.
  std::fill(out.begin(), out.end(), kUnwritten);
  MP_UI_DrawLine(out.data(), 10, 10, 4, NAN, 0, 5, 0, 0, 0, 0);
  for (uint32_t word : out) EXPECT_EQ(word, kUnwritten);
}

TEST_F(Diagrams, LuminanceGraphLevelFlagsByMode) {
  std::vector<uint32_t> out(256 * 6, kUnwritten);
  struct Case {
    int mode;
    float l1, l2;
    int first, last;  // flagged range (inclusive), mode 3: its complement
  };
  // Mode 1: trunc((0.5 - 1/22) * 255) = 115 < i < trunc((0.5 + 1/22) * 255) = 139.
  const Case cases[] = {{2, 0.25f, 0.75f, 64, 191}, {1, 0.5f, 0.5f, 116, 138}, {3, 0.25f, 0.75f, 63, 190}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(MP_UI_DrawLuminanceGraph(256, 6, out.data(), c.l1, c.l2, c.mode, 2), 1);
    const unsigned char *flags = MP_UI_GetLuminanceRangeTable();
    for (int i = 0; i < 256; ++i) {
      const bool inside = i >= c.first && i <= c.last;
      ASSERT_EQ(flags[i] != 0, c.mode == 3 ? !inside : inside) << i;
    }
  }
  MP_UI_DrawLuminanceGraph(256, 6, out.data(), 0.25f, 0.75f, 0, 2);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(MP_UI_GetLuminanceRangeTable()[i], 0) << i;
  EXPECT_EQ(MP_UI_DrawLuminanceGraph(256, 6, nullptr, 0, 1, 2, 2), 0);
  EXPECT_EQ(MP_UI_DrawLuminanceGraph(0, 6, out.data(), 0, 1, 2, 2), 0);
}

TEST_F(Diagrams, LuminanceGraphStripesAndGrid) {
  // Width 256: column i shows level c = i * 255 / 256.
  const int w = 256, h = 6;
  std::vector<uint32_t> out(w * h, kUnwritten);
  MP_UI_DrawLuminanceGraph(w, h, out.data(), 0.25f, 0.75f, 2, 2);
  const auto grey = [](int g) { return 0xFF000000u | static_cast<uint32_t>(g) * 0x010101u; };
  // Column 101 (level 100, flagged, not a grid column): row j shows the
  // highlight where 101 mod 6 = 5 equals (2 + j) mod 6 or 5 - (102 mod 6) = 5
  // does: rows 3 and every row for the second family... both families give 5.
  const uint32_t f = grey(100);
  const uint32_t hl = 0xFF000000u | (((100 * 176 + 155 * 80) >> 8) * 0x010101u);
  for (int j = 0; j < h; ++j) EXPECT_EQ(out[j * w + 101], (2 + j) % 6 == 5 ? hl : f) << j;
  // Column 30 (level 29, not flagged) is the plain ramp; the grid column
  // trunc(256 / 11) = 23 is grey (303 - 22) >> 1.
  // On the grid column the stripes of an unflagged level show the ramp.
  for (int j = 0; j < h; ++j) {
    EXPECT_EQ(out[j * w + 30], grey(29)) << j;
    EXPECT_EQ(out[j * w + 23], (2 + j) % 6 == 5 ? grey(22) : grey((303 - 22) >> 1)) << j;
  }
  // Mode 0: the dimmed ramp (c >> 2) + 63.
  MP_UI_DrawLuminanceGraph(w, h, out.data(), 0.25f, 0.75f, 0, 2);
  EXPECT_EQ(out[30], grey((29 >> 2) + 63));
}

TEST_F(Diagrams, SigmoidFollowsItsSteepnessAndOffset) {
  const int w = 41, h = 50;
  std::vector<uint32_t> out(w * h, kUnwritten);
  for (float k : {0.5f, 0.0f, 1.0f}) {
    SCOPED_TRACE(k);
    ASSERT_EQ(MP_UI_DrawSigmoidCurve(out.data(), w, h, w, k), MP_SUCCESS);
    // k = 0.5: steepness 0.1, offset 0.871 (the extremes 0.8 and 1.732, 0.01).
    const double b = k == 0.5f ? 0.1 : 0.8, a = k == 0.5f ? 0.871 : k == 0.0f ? 1.732 : 0.01;
    const auto s = [&](double t) { return 1.0 / (1.0 + a * std::exp(-b * t)); };
    int filled = 0;
    for (int i : {5, 20, 35}) {
      const double t = 10.0 * i / (w - 1) - 5.0;
      const double y = (s(t) - s(-5.0)) / (s(5.0) - s(-5.0));
      const int top = h - static_cast<int>(y * h);
      const uint32_t ramp = 0xFF000000u | static_cast<uint32_t>(i * 255 / w) * 0x010101u;
      // One row of slack for the single-precision evaluation.
      if (top > 1) {
        EXPECT_NE(out[(top - 2) * w + i], ramp) << i;
      }
      for (int row = top + 1; row < h; ++row) EXPECT_EQ(out[row * w + i], ramp) << i << " row " << row;
      filled += h - top;
    }
    EXPECT_GT(filled, h);  // a visible area, not an empty diagram
  }
  // Above the curve: the style background and the dotted grey grid.
  MP_UI_DrawSigmoidCurve(out.data(), w, h, w, 0.5f);
  EXPECT_EQ(out[0 * w + 1], 0xFF000000u | MP_UI_GetStyleBackgroundColor());
  EXPECT_EQ(out[0 * w + 0], 0xFF808080u);
  EXPECT_EQ(MP_UI_DrawSigmoidCurve(nullptr, w, h, w, 0.5f), MP_ZEROPOINTER);
}

TEST_F(Diagrams, KernelShapeAndPowerCurve) {
  const int w = 20, h = 20;
  std::vector<uint32_t> out(w * h, kUnwritten);
  // q = 2: a disc. Row 10 (the centre) spans the whole width; the cross.
  ASSERT_EQ(MP_UI_DrawKernelShape(out.data(), w, h, w, 2.0f), MP_SUCCESS);
  EXPECT_EQ(out[0 * w + 10], 0xFFFFFFFFu);  // centre column in every row
  EXPECT_EQ(out[0 * w + 2], 0xFF2E2E2Eu);   // row 0: half-width 0
  EXPECT_EQ(out[10 * w + 0], 0xFFFFFFFFu);
  EXPECT_EQ(out[10 * w + 19], 0xFFFFFFFFu);  // the disc reaches the last column
  // Row 5: d = trunc(10 * (1 - 0.5^(2/2))^(2/2)) = 5: columns 5..14.
  EXPECT_EQ(out[5 * w + 4], 0xFF2E2E2Eu);
  EXPECT_EQ(out[5 * w + 5], 0xFFFFFFFFu);
  EXPECT_EQ(out[5 * w + 14], 0xFFFFFFFFu);
  EXPECT_EQ(out[5 * w + 15], 0xFF2E2E2Eu);
  // q = 4: row 5 has the half-width trunc(10 * (1 - 0.5^0.5)^2) = 0.
  ASSERT_EQ(MP_UI_DrawKernelShape(out.data(), w, h, w, 4.0f), MP_SUCCESS);
  const int d4 = static_cast<int>(20 * 0.5 * std::pow(1.0 - std::pow(0.5, 0.5), 2.0));
  EXPECT_EQ(out[5 * w + 10 - d4], 0xFFFFFFFFu);
  EXPECT_EQ(out[5 * w + 10 - d4 - 1], 0xFF2E2E2Eu);

  // p = 1: the diagonal; column 10 (x = 0.5) filled from row 10 with grey 127.
  ASSERT_EQ(MP_UI_DrawPowerCurve(out.data(), w, h, w, 1.0f), MP_SUCCESS);
  EXPECT_EQ(out[9 * w + 10], 0xFF2E2E2Eu);
  EXPECT_EQ(out[10 * w + 10], 0xFF7F7F7Fu);
  EXPECT_EQ(out[19 * w + 0], 0xFF2E2E2Eu);  // x = 0: the curve is 0, nothing filled
  EXPECT_EQ(MP_UI_DrawKernelShape(nullptr, w, h, w, 2.0f), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_DrawPowerCurve(nullptr, w, h, w, 2.0f), MP_ZEROPOINTER);
}

TEST_F(Diagrams, ColorWheelAndItsLuminance) {
  const int w = 20, h = 20, stride = 24;
  std::vector<uint32_t> out(stride * h, kUnwritten);
  ASSERT_EQ(MP_UI_DrawColorWheel(out.data(), w, h, stride), MP_SUCCESS);
  EXPECT_EQ(out[10 * stride + 10], 0xFFFFFFFFu);  // the centre is white
  EXPECT_EQ(out[0], 0xFF000000u);                 // outside the circle: black
  // (15, 10): distance 0.5, hue 90 degrees, saturation 0.5: (0.375, 0.5, 0.25).
  EXPECT_EQ(out[10 * stride + 15], 0xFF5F7F3Fu);
  EXPECT_EQ(out[10 * stride + 20], kUnwritten);  // beyond the width, inside the stride

  ASSERT_EQ(MP_UI_DrawColorWheelLuminance(out.data(), w, h, stride, 1.0f, 0.0f, 0.0f), MP_SUCCESS);
  EXPECT_EQ(out[10 * stride + 15], 0xFF5F5F5Fu);  // the red share alone
  ASSERT_EQ(MP_UI_DrawColorWheelLuminance(out.data(), w, h, stride, 0.21f, 0.72f, 0.07f), MP_SUCCESS);
  // 0.375 * 0.21 + 0.5 * 0.72 + 0.25 * 0.07 = 0.45625: grey 116.
  EXPECT_EQ(out[10 * stride + 15], 0xFF747474u);
  EXPECT_EQ(out[10 * stride + 20], kUnwritten);
  EXPECT_EQ(MP_UI_DrawColorWheel(nullptr, w, h, w), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_DrawColorWheelLuminance(nullptr, w, h, w, 1.0f, 1.0f, 1.0f), MP_ZEROPOINTER);
}

TEST_F(Diagrams, KelvinStripMarkerAndNeighbours) {
  const int w = 100, h = 3;
  std::vector<uint32_t> out(w * h, kUnwritten);
  const auto gains = [&](int j, float c[3]) {
    MP_CalcKelvinGains(1000.0f + static_cast<float>(j) / w * 15500.0f, &c[0], &c[1], &c[2]);
  };
  const auto pack = [](float r, float g, float b) {
    return 0xFF000000u | static_cast<uint32_t>(255.0f * r) << 16 | static_cast<uint32_t>(255.0f * g) << 8 |
           static_cast<uint32_t>(255.0f * b);
  };
  struct Case {
    float position;
    int marker;
  };
  // Position 0 and a negative one put the marker at column 0; 1 at the last.
  for (const Case &c : {Case{0.0f, 0}, Case{-0.065f, 0}, Case{0.5f, 50}, Case{1.0f, 99}}) {
    SCOPED_TRACE(c.position);
    EXPECT_FLOAT_EQ(MP_UI_DrawKelvinStrip(out.data(), w, h, w, 1000, 16500, c.position),
                    1000.0f + 15500.0f * c.position);
    for (int j = 0; j < w; ++j) {
      float g[3];
      gains(j, g);
      const int d = j - c.marker;
      uint32_t expected = pack(g[0], g[1], g[2]);
      if (d == 0) expected = pack(1 - g[0], 1 - g[1], 1 - g[2]);
      if (d == -1 || d == -2) expected = pack((g[0] + 0.7f) / 2, (g[1] + 0.7f) / 2, (g[2] + 0.7f) / 2);
      if (d == 1 || d == 2) expected = pack((g[0] + 0.3f) / 2, (g[1] + 0.3f) / 2, (g[2] + 0.3f) / 2);
      ASSERT_EQ(out[j], expected) << j;
      ASSERT_EQ(out[2 * w + j], out[j]) << j;
    }
  }
  EXPECT_EQ(MP_UI_DrawKelvinStrip(nullptr, w, h, w, 1000, 16500, 0.5f), -2.0f);
  EXPECT_EQ(MP_UI_DrawKelvinStrip(out.data(), 0, h, w, 1000, 16500, 0.5f), -2.0f);
}

}  // namespace
