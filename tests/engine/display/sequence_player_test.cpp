// Sequence player: hand-computed frame pixels (blend with and without
// smoothing, the checkerboard of the transparency style, the brightness
// style and its cap, the split mode, nearest sampling), the film strip's
// thumbnail places, blending and perforation, and refused input.

#include "engine/display/sequence_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/tone_tables.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;

std::vector<unsigned short> uniform(int w, int h, unsigned short r, unsigned short g, unsigned short b) {
  std::vector<unsigned short> img(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < img.size(); i += 3) img[i] = r, img[i + 1] = g, img[i + 2] = b;
  return img;
}

class SequencePlayer : public EngineFixture {
 protected:
  static constexpr int kSrc = 8, kDst = 16;
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetStyleBackgroundColor(0x2E2E2E);
    ASSERT_EQ(MP_GetSignedCurveTable()[32768], 0);  // manual value 0 adds nothing
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }

  // Draws frame A (10000, 20000, 30000) and frame B (`b`) with uniform
  // weights and manual values; returns the destination.
  std::vector<uint32_t> frame(float blend, float overlay, int mode, int smooth, unsigned short weight = 0,
                              short manual = 0, unsigned short b = 0) {
    const auto a = uniform(kSrc, kSrc, 10000, 20000, 30000);
    const auto bb = b ? uniform(kSrc, kSrc, b, b, b) : uniform(kSrc, kSrc, 50000, 40000, 60000);
    const std::vector<unsigned short> w(kSrc * kSrc, weight);
    const std::vector<short> m(kSrc * kSrc, manual);
    std::vector<uint32_t> out(kDst * kDst, kUnwritten);
    EXPECT_EQ(MP_UI_DrawSequenceFrame(kSrc, kSrc, a.data(), w.data(), m.data(), bb.data(), w.data(), m.data(), kDst,
                                      kDst, out.data(), blend, overlay, mode, smooth),
              MP_SUCCESS);
    return out;
  }
};

TEST_F(SequencePlayer, FrameKnownPixels) {
  struct Case {
    const char *what;
    float blend, overlay;
    int mode, smooth;
    unsigned short weight;
    int row, column;
    uint32_t expected;
  };
  const Case cases[] = {
      // Without smoothing a blend below 0.5 shows frame A only (high bytes).
      {"blend 0.4, steps", 0.4f, 0.0f, 0, 0, 0, 3, 3, 0xFF274E75u},
      // Smoothing mixes 102 of 256 parts of B: (102 B + 154 A) >> 8, then >> 8.
      {"blend 0.4, smooth", 0.4f, 0.0f, 0, 1, 0, 3, 3, 0xFF656DA3u},
      {"blend 0.5, steps", 0.5f, 0.0f, 0, 0, 0, 3, 3, 0xFFC39CEAu},
      // No weight, full overlay: 255/256 of the checker 0x2E00 plus 1/256 of
      // the picture, in the full and the halved cells of 8 x 8.
      {"checker, full cell", 0.0f, 1.0f, 0, 0, 0, 0, 0, 0xFF2D2E2Eu},
      {"checker, halved cell", 0.0f, 1.0f, 0, 0, 0, 0, 8, 0xFF171717u},
      {"checker, full cell again", 0.0f, 1.0f, 0, 0, 0, 8, 8, 0xFF2D2E2Eu},
      // Full weight shows the picture through: w = 255.
      {"full weight, transparency", 0.0f, 1.0f, 0, 0, 65535, 3, 3, 0xFF274D74u},
      // Brightness: w2 = 382, (c + 255 ((c * 382) >> 8)) >> 16.
      {"full weight, brightness", 0.0f, 1.0f, 1, 0, 65535, 3, 3, 0xFF3A74AEu},
      // The split mode: transparency on the left half, brightness on the right.
      {"split, left", 0.0f, 1.0f, 2, 0, 0, 0, 7, 0xFF2D2E2Eu},
      {"split, right", 0.0f, 1.0f, 2, 0, 65535, 3, 8, 0xFF3A74AEu},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const auto out = frame(c.blend, c.overlay, c.mode, c.smooth, c.weight);
    EXPECT_EQ(out[static_cast<size_t>(c.row) * kDst + c.column], c.expected);
    for (uint32_t word : out) ASSERT_NE(word, kUnwritten);
  }
}

TEST_F(SequencePlayer, FrameChannelsStayWithinTheirByte) {
  // White under full weight in the brightness style: 381 capped at 255, not
  // carried into the next channel.
  const auto bright = frame(1.0f, 1.0f, 1, 0, 65535, 0, 65535);
  EXPECT_EQ(bright[0], 0xFFFFFFFFu);
  MP_calcSignedCurveTable(1.0f);
  ASSERT_LT(MP_GetSignedCurveTable()[0], 0);
  ASSERT_GT(MP_GetSignedCurveTable()[65535], 0);
  // A manual value that pushes the weight far above full (w = 511): the
  // transparency style then overshoots the picture, and is kept at 255
  // instead of spilling into the next channel.
  const auto heavy = frame(1.0f, 1.0f, 0, 0, 65535, 32767, 65535);
  EXPECT_EQ(heavy[0], 0xFFFFFFFFu);
  // A manual value that pulls the weight below 0 counts as no weight.
  EXPECT_EQ(frame(0.0f, 1.0f, 0, 0, 0, -32768), frame(0.0f, 1.0f, 0, 0, 0, 0));
  MP_calcSignedCurveTable(0.0f);
}

TEST_F(SequencePlayer, FrameSamplesTheNearestSourcePixel) {
  // 8 x 4 source whose red high byte names the column and green the row,
  // shown at 12 x 6: column trunc(j * 8 / 12), row trunc(v * 4 / 6).
  constexpr int sw = 8, sh = 4, dw = 12, dh = 6;
  std::vector<unsigned short> a(sw * sh * 3);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      a[(y * sw + x) * 3] = static_cast<unsigned short>(x << 8);
      a[(y * sw + x) * 3 + 1] = static_cast<unsigned short>(y << 8);
    }
  const std::vector<unsigned short> w(sw * sh, 0);
  const std::vector<short> m(sw * sh, 0);
  std::vector<uint32_t> out(dw * dh, kUnwritten);
  ASSERT_EQ(MP_UI_DrawSequenceFrame(sw, sh, a.data(), w.data(), m.data(), a.data(), w.data(), m.data(), dw, dh,
                                    out.data(), 0.0f, 0.0f, 0, 0),
            MP_SUCCESS);
  for (int v = 0; v < dh; ++v)
    for (int j = 0; j < dw; ++j) {
      const uint32_t word = out[v * dw + j];
      EXPECT_EQ(static_cast<int>(word >> 16 & 0xFF), j * sw / dw) << v << ", " << j;
      EXPECT_EQ(static_cast<int>(word >> 8 & 0xFF), v * sh / dh) << v << ", " << j;
    }
}

TEST_F(SequencePlayer, FrameRefusesNullBuffers) {
  const auto a = uniform(kSrc, kSrc, 1, 2, 3);
  const std::vector<unsigned short> w(kSrc * kSrc, 0);
  const std::vector<short> m(kSrc * kSrc, 0);
  std::vector<uint32_t> out(kDst * kDst, kUnwritten);
  for (int missing = 0; missing < 7; ++missing) {
    SCOPED_TRACE(missing);
    EXPECT_EQ(MP_UI_DrawSequenceFrame(kSrc, kSrc, missing == 0 ? nullptr : a.data(), missing == 1 ? nullptr : w.data(),
                                      missing == 2 ? nullptr : m.data(), missing == 3 ? nullptr : a.data(),
                                      missing == 4 ? nullptr : w.data(), missing == 5 ? nullptr : m.data(), kDst, kDst,
                                      missing == 6 ? nullptr : out.data(), 0.5f, 0.5f, 0, 1),
              MP_ZEROPOINTER);
  }
  for (uint32_t word : out) ASSERT_EQ(word, kUnwritten);
}

// Two frames 40 x 20 in a strip 130 x 30: thumbnails 60 wide, two fit, at
// columns 0 and 70; the gap between them and the perforation are grey 0x2E.
class SequenceStrip : public SequencePlayer {
 protected:
  static constexpr int kW = 130, kH = 30;
  std::vector<unsigned short> red = uniform(40, 20, 0x8000, 0x2000, 0x2000);
  std::vector<unsigned short> blue = uniform(40, 20, 0x2000, 0x2000, 0xFF00);
  std::vector<unsigned short> green = uniform(40, 20, 0x2000, 0xC000, 0x2000);
  uint32_t at(const std::vector<uint32_t> &strip, int r, int c) { return strip[static_cast<size_t>(r) * kW + c]; }
};

TEST_F(SequenceStrip, TwoThumbnailsTouchBothEdges) {
  const unsigned short *frames[] = {red.data(), blue.data()};
  std::vector<uint32_t> strip(kW * kH, kUnwritten);
  ASSERT_EQ(MP_UI_DrawSequenceStrip(40, 20, kW, kH, 2, frames, strip.data(), 0), MP_SUCCESS);
  constexpr uint32_t grey = 0xFF2E2E2Eu, redWord = 0xFF802020u, blueWord = 0xFF2020FFu;
  const int mid = kH / 2;
  for (int c = 0; c < kW; ++c) {
    const uint32_t expected = c < 60 ? redWord : c < 70 ? grey : blueWord;
    EXPECT_EQ(at(strip, mid, c), expected) << "column " << c;
  }
  // Perforation: grey bands of 7 rows, windows in rows 3..5 at columns 2..5 of every 8.
  for (int r : {0, 2, 6, kH - 1, kH - 7}) EXPECT_EQ(at(strip, r, 3), grey) << "row " << r;
  for (int r : {3, 5, kH - 4, kH - 6}) {
    EXPECT_EQ(at(strip, r, 2), redWord) << "row " << r;
    EXPECT_EQ(at(strip, r, 5), redWord) << "row " << r;
    EXPECT_EQ(at(strip, r, 6), grey) << "row " << r;
    EXPECT_EQ(at(strip, r, 8 * 10 + 3), blueWord) << "row " << r;
  }
  EXPECT_EQ(at(strip, 7, 0), redWord);
}

TEST_F(SequenceStrip, BlendingMixesTheTwoFramesAroundEachPlace) {
  // Three frames; the second thumbnail (column 70) lies at p = 2 * 70 / 130 =
  // 1.077: frame 1 with trunc(0.077 * 256) = 19 parts of frame 2.
  const unsigned short *frames[] = {red.data(), blue.data(), green.data()};
  std::vector<uint32_t> strip(kW * kH, kUnwritten);
  ASSERT_EQ(MP_UI_DrawSequenceStrip(40, 20, kW, kH, 3, frames, strip.data(), 1), MP_SUCCESS);
  EXPECT_EQ(at(strip, kH / 2, 10), 0xFF802020u);  // p = 0: frame 0 alone
  const uint32_t mixed = at(strip, kH / 2, 100);
  EXPECT_EQ(mixed >> 16 & 0xFF, ((19u * 0x2000 + 237u * 0x2000) >> 8) >> 8);
  EXPECT_EQ(mixed >> 8 & 0xFF, ((19u * 0xC000 + 237u * 0x2000) >> 8) >> 8);
  EXPECT_EQ(mixed & 0xFF, ((19u * 0x2000 + 237u * 0xFF00) >> 8) >> 8);
}

TEST_F(SequenceStrip, ThumbnailPlacesAcrossTheStrip) {
  // 40 x 20 frames in a 30-high strip: thumbnails 60 wide. Strip widths of
  // one to five thumbnails: the first at 0, the last touching the right edge
  // from two on, evenly spread.
  struct Case {
    int width;
    std::vector<int> starts;
  };
  const Case cases[] = {{70, {0}}, {130, {0, 70}}, {190, {0, 65, 130}}, {250, {0, 63, 126, 190}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.width);
    std::vector<const unsigned short *> frames(c.starts.size(), red.data());
    frames.back() = blue.data();  // the last frame shows in the last thumbnail
    std::vector<uint32_t> strip(static_cast<size_t>(c.width) * kH, kUnwritten);
    ASSERT_EQ(MP_UI_DrawSequenceStrip(40, 20, c.width, kH, static_cast<int>(frames.size()), frames.data(),
                                      strip.data(), 0),
              MP_SUCCESS);
    const uint32_t *mid = &strip[static_cast<size_t>(kH / 2) * c.width];
    for (size_t t = 0; t < c.starts.size(); ++t) {
      const int s = c.starts[t];
      EXPECT_NE(mid[s], 0xFF2E2E2Eu) << "thumbnail " << t;
      if (s > 0 && c.starts[t - 1] + 60 < s) {
        EXPECT_EQ(mid[s - 1], 0xFF2E2E2Eu) << "thumbnail " << t;
      }
    }
    EXPECT_EQ(mid[c.width - 1], c.starts.size() > 1 ? 0xFF2020FFu : 0xFF2E2E2Eu);
  }
}

TEST_F(SequenceStrip, RefusedInputAndMissingMemory) {
  const unsigned short *frames[] = {red.data(), nullptr};
  std::vector<uint32_t> strip(kW * kH, kUnwritten);
  EXPECT_EQ(MP_UI_DrawSequenceStrip(40, 20, kW, kH, 2, frames, strip.data(), 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_DrawSequenceStrip(40, 20, kW, kH, 1, nullptr, strip.data(), 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_DrawSequenceStrip(40, 20, kW, kH, 1, frames, nullptr, 0), MP_ZEROPOINTER);
  for (int successes : {0, 1, 2}) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_UI_DrawSequenceStrip(40, 20, kW, kH, 1, frames, strip.data(), 0), MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
  }
  for (uint32_t word : strip) ASSERT_EQ(word, kUnwritten);
  // A source far wider than high gives a thumbnail no wider than the strip.
  const auto wide = uniform(100000, 1, 0x4000, 0x4000, 0x4000);
  const unsigned short *one[] = {wide.data()};
  ASSERT_EQ(MP_UI_DrawSequenceStrip(100000, 1, kW, kH, 1, one, strip.data(), 0), MP_SUCCESS);
  EXPECT_EQ(at(strip, kH / 2, kW - 1), 0xFF404040u);
}

}  // namespace
