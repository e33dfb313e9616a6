// Luminance correction, fusion sum, luminance map and index map.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/settings.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/fusion.h"
#include "engine/merge/fusion_postpass.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/fusion_test_support.h"
#include "tests/engine/merge/merge_test_support.h"

using MergeTest::Series;

namespace {

class FusionPostPass : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_calcSignedCurveTable(0.5f);  // V[m] = m * 32767 / 32768
  }
};

// A flat grey scene in two exposures two stops apart with equal weights,
// the darker one the reference; the brighter one is pushed out where
// `pushed` says. `unpushed` holds the fusion without the manual weights,
// the series' result the fusion with them.
// `brighter` gives the brighter exposure's channels (by default the darker
// one's times four, as a camera without a picture style of its own writes
// them).
struct TwoStops {
  TwoStops(int width, int height, const std::function<bool(int, int)> &pushed,
           std::array<uint16_t, 3> brighter = {8000, 16000, 24000})
      : s(width, height, 2) {
    for (size_t p = 0; p < static_cast<size_t>(width) * height; ++p) {
      s.fillPixel(0, p, 2000, 4000, 6000);
      s.fillPixel(1, p, brighter[0], brighter[1], brighter[2]);
      s.weights[0][p] = s.weights[1][p] = 30000;
    }
    s.reference = s.images[0];
    s.bind();
    MP_UI_SetHDRCurveSmoothing(0.0f);
    MP_FuseExposuresBand(&s.context, 0, height);
    unpushed = s.result;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (pushed(x, y)) s.manual[1][static_cast<size_t>(y) * width + x] = -32767;  // mask 16383
    MP_FuseExposuresBand(&s.context, 0, height);
  }
  static int Sum(const std::vector<uint16_t> &picture, size_t p) {
    return picture[3 * p] + picture[3 * p + 1] + picture[3 * p + 2];
  }
  // The fusion of the exposures as they are now without the manual weights;
  // the result is fused again with them.
  std::vector<uint16_t> WithoutManualWeights(int height) {
    const std::vector<int16_t> kept = s.manual[1];
    std::fill(s.manual[1].begin(), s.manual[1].end(), static_cast<int16_t>(0));
    MP_FuseExposuresBand(&s.context, 0, height);
    std::vector<uint16_t> without = s.result;
    std::copy(kept.begin(), kept.end(), s.manual[1].begin());
    MP_FuseExposuresBand(&s.context, 0, height);
    return without;
  }
  Series s;
  std::vector<uint16_t> unpushed;
};

// Two grey exposures with equal weights, the first the reference; `levels`
// gives the reference's level and the other's at each pixel. Bound and
// fused without manual weights: `unpushed` holds that fusion.
struct GreyPair {
  GreyPair(int width, int height, const std::function<std::pair<uint16_t, uint16_t>(int, int, size_t)> &levels)
      : s(width, height, 2) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t p = static_cast<size_t>(y) * width + x;
        const auto [reference, other] = levels(x, y, p);
        s.fillPixel(0, p, reference, reference, reference);
        s.fillPixel(1, p, other, other, other);
        s.weights[0][p] = s.weights[1][p] = 30000;
      }
    s.reference = s.images[0];
    s.bind();
    MP_UI_SetHDRCurveSmoothing(0.0f);
    MP_FuseExposuresBand(&s.context, 0, height);
    unpushed = s.result;
  }
  Series s;
  std::vector<uint16_t> unpushed;
};

TEST_F(FusionPostPass, LuminanceCorrectionGivesAPicturePushedOutEverywhereTheTone) {
  // Every pixel pushed out hard, as a deghosting that finds faint ghosts
  // all over a small picture does: the fusion follows the darker exposure
  // and the correction brings the picture back to the tone of the fusion
  // without the manual weights; pulled to the reference it would stay as
  // dark as the reference. A black pixel stays black.
  const int width = 16, height = 10;
  TwoStops t(width, height, [](int, int) { return true; });
  const size_t black = 2 * width + 1;
  t.s.result[3 * black] = t.s.result[3 * black + 1] = t.s.result[3 * black + 2] = 0;
  const int tone = TwoStops::Sum(t.unpushed, 0);
  ASSERT_LT(TwoStops::Sum(t.s.result, 0), tone * 9 / 10);
  ASSERT_GT(tone, TwoStops::Sum(t.s.reference, 0) * 2);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&t.s.context, width, height), 0);
  for (const size_t p : {size_t{0}, size_t{4 * width + 2}, size_t{9 * width + 15}}) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(TwoStops::Sum(t.s.result, p), tone, 3);
  }
  EXPECT_EQ(TwoStops::Sum(t.s.result, black), 0);
}

// A grey wall with a dark doorway (columns 4..7, rows 3..6) in three
// exposures two stops apart with equal weights, the darkest the reference,
// which reads the doorway black; `brightest` gives the brightest exposure's
// doorway pixel at (x, y). That exposure is then pushed out everywhere by
// `push`: `unpushed` holds the fusion before, `before` the fusion after.
struct BlackDoorway {
  static constexpr int kWidth = 16, kHeight = 10;
  static bool Inside(int x, int y) { return x >= 4 && x < 8 && y >= 3 && y < 7; }
  BlackDoorway(const std::function<std::array<uint16_t, 3>(int, int)> &brightest, int16_t push)
      : s(kWidth, kHeight, 3) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const size_t p = static_cast<size_t>(y) * kWidth + x;
        if (Inside(x, y)) {
          const std::array<uint16_t, 3> b = brightest(x, y);
          s.fillPixel(0, p, 0, 0, 0);
          s.fillPixel(1, p, 400, 350, 300);
          s.fillPixel(2, p, b[0], b[1], b[2]);
        } else {
          s.fillPixel(0, p, 2000, 4000, 6000);
          s.fillPixel(1, p, 8000, 16000, 24000);
          s.fillPixel(2, p, 32000, 64000, 65535);
        }
        for (int k = 0; k < 3; ++k) s.weights[k][p] = 30000;
      }
    s.reference = s.images[0];
    s.bind();
    MP_UI_SetHDRCurveSmoothing(0.0f);
    MP_FuseExposuresBand(&s.context, 0, kHeight);
    unpushed = s.result;
    std::fill(s.manual[2].begin(), s.manual[2].end(), push);
    MP_FuseExposuresBand(&s.context, 0, kHeight);
    before = s.result;
  }
  Series s;
  std::vector<uint16_t> unpushed, before;
};

TEST_F(FusionPostPass, LuminanceCorrectionGivesAPixelWhoseReferenceIsBlackTheLightOfTheStillScene) {
  // A grey wall with a dark doorway in three exposures two stops apart, the
  // darkest the reference, which reads the doorway black; the brightest is
  // pushed out everywhere, the middle one stays and sees the doorway. A
  // black reference pixel tells nothing of the brighter exposures' light:
  // predicted from it the doorway would turn black, the darkest pixel of the
  // picture, which a black point read from the darkest pixel takes for the
  // whole picture's. Where the pushed-out exposure shows the still doorway,
  // as dark as a black reference allows, the doorway keeps its light (the
  // fusion without the manual weights); where it shows a bright ghost, which
  // no reference level tells, it stays as the exposures left made it.
  const int width = BlackDoorway::kWidth, height = BlackDoorway::kHeight;
  const auto ghost = [](int x, int y) { return x >= 6 && x < 8 && y >= 3 && y < 7; };
  for (const bool withGhost : {false, true}) {
    SCOPED_TRACE(withGhost ? "a ghost in the doorway" : "the still doorway");
    BlackDoorway d(
        [&](int x, int y) {
          return withGhost && ghost(x, y) ? std::array<uint16_t, 3>{60000, 60000, 60000}
                                          : std::array<uint16_t, 3>{1600, 1400, 1200};
        },
        -32767);
    Series &s = d.s;
    const std::vector<uint16_t> &unpushed = d.unpushed, &before = d.before;
    ASSERT_GT(TwoStops::Sum(before, 5 * width + 5), 0);
    ASSERT_LT(TwoStops::Sum(before, 5 * width + 5), TwoStops::Sum(unpushed, 5 * width + 5));
    ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
    for (int y = 3; y < 7; ++y)
      for (int x = 4; x < 8; ++x) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const size_t p = static_cast<size_t>(y) * width + x;
        const std::vector<uint16_t> &expected = withGhost && ghost(x, y) ? before : unpushed;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(s.result[3 * p + c], expected[3 * p + c], 1) << c;
      }
  }
}

TEST_F(FusionPostPass, LuminanceCorrectionLeavesWhatOnlyThePushsSoftEdgeReachesAndTheReferenceCannotTell) {
  // The doorway of the test above, black in the reference, whose edge the
  // brightest exposure reads far brighter than the still doorway (as a
  // JPEG's ringing reads an edge): no reference level tells that light.
  // Pushed out fully, as where the deghosting found a ghost, the exposure
  // stays out; reached only by the soft edge of a push round a ghost
  // elsewhere (a fifth of the full push, which already takes nearly half the
  // exposure's weight), it shows the still scene and the doorway keeps the
  // light of the fusion without the manual weights: left as the push made
  // it, the darkest pixels of the picture, which the black point is read
  // from, would come out darker than anything the bracket shows.
  const int width = BlackDoorway::kWidth, height = BlackDoorway::kHeight;
  for (const int16_t push : {int16_t{-32767}, int16_t{-6500}}) {
    SCOPED_TRACE(push);
    BlackDoorway d(
        [](int x, int) {
          return x == 4 ? std::array<uint16_t, 3>{9000, 8000, 7000} : std::array<uint16_t, 3>{1600, 1400, 1200};
        },
        push);
    Series &s = d.s;
    const std::vector<uint16_t> &unpushed = d.unpushed, &before = d.before;
    ASSERT_LT(TwoStops::Sum(before, 5 * width + 4), TwoStops::Sum(unpushed, 5 * width + 4) * 9 / 10);
    ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
    for (int y = 3; y < 7; ++y)
      for (int x = 4; x < 8; ++x) {
        const size_t p = static_cast<size_t>(y) * width + x;
        const std::vector<uint16_t> &expected = x == 4 && push == -32767 ? before : unpushed;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(s.result[3 * p + c], expected[3 * p + c], 1) << x << ", " << y << ": " << c;
      }
  }
}

TEST_F(FusionPostPass, LuminanceCorrectionFillsAGhostChannelByChannelAsTheStillExposureShowsIt) {
  // Two exposures of a still gradient, the brighter one through a picture
  // style that bends each channel its own way (a square root, a doubling,
  // a power of 0.7), with a ghost in it; the brighter one is pushed out over
  // a band of columns round the ghost. Every pixel, the ghost's too, comes
  // out as the fusion of the still exposures makes it, channel by channel:
  // the still part of the band keeps the exposure's own pixels, the ghost
  // takes what the reference tells of the exposure through each channel's
  // own curve. By the weighted mean and by the integral fusion.
  const int width = 64, height = 32;
  const auto style = [](int c, double v) {
    const double f = v / 65535.0;
    return static_cast<uint16_t>(std::lround(65535.0 * (c == 0 ? std::sqrt(f) : c == 1 ? std::min(1.0, 2.0 * f)
                                                                                        : std::pow(f, 0.7))));
  };
  const auto ghost = [](int x, int y) { return x >= 20 && x < 28 && y >= 8 && y < 16; };
  for (const float smoothing : {0.0f, 1.0f}) {
    SCOPED_TRACE(smoothing);
    Series s(width, height, 2);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t p = static_cast<size_t>(y) * width + x;
        const double level = 1000.0 + 1800.0 * y + 3.0 * x;
        const uint16_t r = static_cast<uint16_t>(level), g = static_cast<uint16_t>(0.8 * level),
                       b = static_cast<uint16_t>(0.6 * level);
        s.fillPixel(0, p, r, g, b);
        s.fillPixel(1, p, style(0, r), style(1, g), style(2, b));
        s.weights[0][p] = s.weights[1][p] = 30000;
      }
    s.reference = s.images[0];
    s.bind();
    MP_UI_SetHDRCurveSmoothing(smoothing);
    MP_FuseExposuresBand(&s.context, 0, height);
    const std::vector<uint16_t> still = s.result;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t p = static_cast<size_t>(y) * width + x;
        if (ghost(x, y)) s.fillPixel(1, p, 60000, 5000, 30000);
        if (x >= 16 && x < 32) s.manual[1][p] = -32767;
      }
    MP_FuseExposuresBand(&s.context, 0, height);
    ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        SCOPED_TRACE(testing::Message() << x << ", " << y << (ghost(x, y) ? " on the ghost" : ""));
        const size_t p = static_cast<size_t>(y) * width + x;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(s.result[3 * p + c], still[3 * p + c], 2 + still[3 * p + c] / 200) << c;
      }
  }
}

TEST_F(FusionPostPass, LuminanceCorrectionKeepsTheFusionsToneAroundAPushedOutArea) {
  // Columns 0..5 were pushed out, and the fusion there follows the darker
  // exposure; the correction brings them back to the tone of their
  // untouched surroundings up to the edge of the pushed-out area, and leaves
  // the untouched pixels alone however far the blurred mask reaches (radius
  // max(w, h) / 10 = 1). Pulled to the reference's own brightness they would
  // stand out as a dark hole with a dark halo around it.
  const int width = 16, height = 10;
  TwoStops t(width, height, [](int x, int) { return x < 6; });
  ASSERT_LT(TwoStops::Sum(t.s.result, 0), TwoStops::Sum(t.unpushed, 0) * 9 / 10);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&t.s.context, width, height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      const size_t p = static_cast<size_t>(y) * width + x;
      // A pushed-out pixel keeps the colour of what is left of it.
      EXPECT_NEAR(TwoStops::Sum(t.s.result, p), TwoStops::Sum(t.unpushed, p), 3);
      if (x >= 6) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(t.s.result[3 * p + c], t.unpushed[3 * p + c], 2) << c;
      }
    }
}

TEST_F(FusionPostPass, LuminanceCorrectionGivesAPushedOutAreaTheColourOfItsSurroundings) {
  // A camera's picture style bends each channel its own way, so the two
  // exposures differ in colour, not only in light: the brighter one is
  // warmer than four times the darker. The fusion mixes the two colours;
  // columns 0..5 pushed out follow the darker exposure's cooler colour.
  // The correction gives them each channel of the fusion round them, the
  // colour as well as the light: a pull of the light alone would leave
  // them the reference's colour, a cold patch in a warm picture.
  const int width = 16, height = 10;
  for (const std::array<uint16_t, 3> brighter :
       {std::array<uint16_t, 3>{20000, 15000, 9000}, std::array<uint16_t, 3>{6000, 18000, 40000}}) {
    SCOPED_TRACE(testing::Message() << brighter[0] << ", " << brighter[1] << ", " << brighter[2]);
    TwoStops t(width, height, [](int x, int) { return x < 6; }, brighter);
    const size_t inside = 4 * width + 2;
    // The pushed-out fusion's colour is not the untouched one's.
    const double before = static_cast<double>(t.s.result[3 * inside]) / t.s.result[3 * inside + 2];
    const double around = static_cast<double>(t.unpushed[3 * inside]) / t.unpushed[3 * inside + 2];
    ASSERT_GT(std::fabs(before / around - 1.0), 0.2);
    ASSERT_EQ(MP_FusionLuminanceCorrection(&t.s.context, width, height), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const size_t p = static_cast<size_t>(y) * width + x;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(t.s.result[3 * p + c], t.unpushed[3 * p + c], 3) << c;
      }
  }
}

TEST_F(FusionPostPass, LuminanceCorrectionGivesThePictureToMeasureTheWholeBy) {
  // Columns 0..5 pushed out: the picture to measure holds there the fusion
  // without the manual weights, the brighter exposure's ghost included, and
  // elsewhere the corrected result itself.
  const int width = 16, height = 10;
  TwoStops t(width, height, [](int x, int) { return x < 6; });
  for (int y = 2; y < 5; ++y)
    for (int x = 1; x < 4; ++x) t.s.fillPixel(1, static_cast<size_t>(y) * width + x, 65535, 60000, 50000);
  const std::vector<uint16_t> withGhost = t.WithoutManualWeights(height);
  std::vector<uint16_t> measured(t.s.result.size(), 7);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&t.s.context, width, height, measured.data()), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (x >= 6 && x < 9) continue;  // where the blurred mask thins out
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      const size_t p = static_cast<size_t>(y) * width + x;
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(measured[3 * p + c], x < 6 ? withGhost[3 * p + c] : t.s.result[3 * p + c]) << c;
    }
  EXPECT_GT(TwoStops::Sum(measured, 3 * width + 2), TwoStops::Sum(t.s.result, 3 * width + 2) + 1000)
      << "the ghost is in the picture to measure, not in the result";
}

TEST_F(FusionPostPass, LuminanceCorrectionMeasuresEachPixelOnceAtEverySize) {
  // Above half a megapixel the exposures' curves are read on a sparse grid,
  // but the picture to measure holds at every pushed-out pixel its own
  // fusion without the manual weights: a lone darkest pixel (here on a
  // sample of the grid) counts once, as in the fusion, not once for every
  // neighbour a spread sample would give it (the black point is read from
  // the darkest few).
  const int width = 2048, height = 1000;  // samples every second pixel
  TwoStops t(width, height, [](int x, int) { return x < 600; });
  const size_t dark = 300 * width + 300;
  t.s.fillPixel(0, dark, 20, 30, 40);
  t.s.fillPixel(1, dark, 80, 120, 160);
  const std::vector<uint16_t> withoutManual = t.WithoutManualWeights(height);
  std::vector<uint16_t> measured(t.s.result.size(), 7);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&t.s.context, width, height, measured.data()), 0);
  int darkest = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 600; ++x) {
      const size_t p = static_cast<size_t>(y) * width + x;
      for (int c = 0; c < 3; ++c) ASSERT_EQ(measured[3 * p + c], withoutManual[3 * p + c]) << x << ", " << y;
      darkest += TwoStops::Sum(measured, p) == TwoStops::Sum(withoutManual, dark);
    }
  EXPECT_EQ(darkest, 1);
}

TEST_F(FusionPostPass, LuminanceCorrectionReadsTheCurveWhereAPushOnlyBrushesTheGround) {
  // A doorway in deep shadow (the reference's level 300, shown nowhere else)
  // in a grey wall; the brighter exposure lifts the shadow more than the
  // wall (eight times against four, as a camera's toe does). A mover's push
  // covers the left of the picture fully and reaches the doorway only with
  // its soft edge, a tenth of the full push. The doorway is still ground:
  // fused again it is the fusion without the manual weights. Read without
  // the lightly pushed samples, the curve would draw a line from black to
  // the wall there, judge the doorway a ghost and give it half its light.
  const int width = 300, height = 60;
  const auto doorway = [](int x, int y) { return x >= 200 && x < 240 && y >= 20 && y < 40; };
  GreyPair pair(width, height, [&](int x, int y, size_t) {
    return doorway(x, y) ? std::pair<uint16_t, uint16_t>{300, 2400} : std::pair<uint16_t, uint16_t>{10000, 40000};
  });
  Series &s = pair.s;
  const std::vector<uint16_t> &unpushed = pair.unpushed;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int16_t &m = s.manual[1][static_cast<size_t>(y) * width + x];
      if (x < 40) m = -32767;
      else if (x >= 150 && x < 260) m = -3300;
    }
  MP_FuseExposuresBand(&s.context, 0, height);
  const size_t middle = 30 * width + 220;
  ASSERT_LT(TwoStops::Sum(s.result, middle), TwoStops::Sum(unpushed, middle) * 19 / 20) << "the push darkens it";
  ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
  for (int y = 20; y < 40; ++y)
    for (int x = 200; x < 240; ++x) {
      const size_t p = static_cast<size_t>(y) * width + x;
      ASSERT_NEAR(TwoStops::Sum(s.result, p), TwoStops::Sum(unpushed, p), TwoStops::Sum(unpushed, p) / 100)
          << x << ", " << y;
    }
}

TEST_F(FusionPostPass, LuminanceCorrectionTakesTheToneWhereTheExposuresAgree) {
  // The brighter exposure holds a white ghost of 8 x 8 pixels, and is pushed
  // out everywhere. The fusion without the manual weights shows the ghost;
  // the tone is measured where it agrees with the reference, so the ghost's
  // own brightness leaves no trace: every pixel, the ghost's too, takes the
  // tone of the grey scene.
  const int width = 40, height = 30;
  const auto ghost = [](int x, int y) { return x >= 10 && x < 18 && y >= 10 && y < 18; };
  TwoStops t(width, height, [](int, int) { return true; });
  const int tone = TwoStops::Sum(t.unpushed, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (ghost(x, y)) t.s.fillPixel(1, static_cast<size_t>(y) * width + x, 65535, 65535, 65535);
  MP_FuseExposuresBand(&t.s.context, 0, height);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&t.s.context, width, height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y << (ghost(x, y) ? " on the ghost" : ""));
      EXPECT_NEAR(TwoStops::Sum(t.s.result, static_cast<size_t>(y) * width + x), tone, tone / 100);
    }
}

TEST_F(FusionPostPass, LuminanceCorrectionGivesBrightSnowItsOwnToneNotTheSkysBesideIt) {
  // A camera style that compresses the highlights puts a bright sky (the
  // upper half, the reference's channel sum 150,000) and sunlit snow below
  // it (186,000) within half a stop of white, where the fusion tones them
  // apart: the brighter exposure holds the sky at 60,000 a channel and
  // clips the snow. The snow's left half is pushed out. Its tone is the
  // snow's on the right, not a mean with the sky's, which the fusion lifts
  // by a tenth where the snow gains less than a thirtieth.
  const int width = 48, height = 32;
  const auto snow = [](int y) { return y >= height / 2; };
  GreyPair pair(width, height, [&](int, int y, size_t) {
    return snow(y) ? std::pair<uint16_t, uint16_t>{62000, 65535} : std::pair<uint16_t, uint16_t>{50000, 60000};
  });
  Series &s = pair.s;
  const std::vector<uint16_t> &unpushed = pair.unpushed;
  for (int y = height / 2; y < height; ++y)
    for (int x = 0; x < width / 2; ++x) s.manual[1][static_cast<size_t>(y) * width + x] = -32767;
  MP_FuseExposuresBand(&s.context, 0, height);
  const size_t sky = 4 * width + 4, inside = 26 * width + 6;
  const double skyGain = static_cast<double>(TwoStops::Sum(unpushed, sky)) / TwoStops::Sum(s.reference, sky);
  const double snowGain = static_cast<double>(TwoStops::Sum(unpushed, inside)) / TwoStops::Sum(s.reference, inside);
  ASSERT_GT(skyGain - snowGain, 0.05);
  ASSERT_LT(TwoStops::Sum(s.result, inside), TwoStops::Sum(unpushed, inside) - 1000);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
  for (int y = height / 2 + 3; y < height; ++y)
    for (int x = 0; x < width / 2 - 2; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      const size_t p = static_cast<size_t>(y) * width + x;
      EXPECT_NEAR(TwoStops::Sum(s.result, p), TwoStops::Sum(unpushed, p), TwoStops::Sum(unpushed, p) / 200);
    }
}

TEST_F(FusionPostPass, LuminanceCorrectionGivesAPushedOutAreaTheFusionsHighlights) {
  // Snow in two exposures two stops apart, pushed out everywhere, with a
  // grain of 1 % and glints on one pixel in a hundred, 12 % above the snow
  // in the darker reference; the brighter exposure's picture style
  // compresses its highlights, and its glints stand 4 % above. The fusion's
  // glints stand 8 % above the snow; the pull takes the reference's glints
  // at the gain of the snow round them (the glints are too few to set a
  // gain of their own), and they come out 12 % above: a white point read
  // from the brightest pixels would darken the whole picture by the
  // difference. The corrected picture's brightest pixels follow the
  // fusion's, quantile for quantile, and its middle keeps the fusion's tone.
  const int width = 64, height = 48;
  const size_t pixels = static_cast<size_t>(width) * height;
  uint32_t state = 12345;
  const auto grain = [&state] {
    state = state * 1664525u + 1013904223u;
    return (static_cast<double>(state >> 8) / 16777216.0 - 0.5) * 0.02;
  };
  GreyPair pair(width, height, [&](int, int, size_t p) {
    const bool glint = p % 100 == 37;
    const auto dark = static_cast<uint16_t>(10000.0 * (1.0 + grain()) * (glint ? 1.12 : 1.0));
    const auto bright = static_cast<uint16_t>(40000.0 * (1.0 + grain()) * (glint ? 1.04 : 1.0));
    return std::pair<uint16_t, uint16_t>{dark, bright};
  });
  Series &s = pair.s;
  const std::vector<uint16_t> &unpushed = pair.unpushed;
  std::fill(s.manual[1].begin(), s.manual[1].end(), static_cast<int16_t>(-32767));
  MP_FuseExposuresBand(&s.context, 0, height);
  // The light of a picture at a quantile.
  const auto at = [&](const std::vector<uint16_t> &picture, double q) {
    std::vector<int> sums(pixels);
    for (size_t p = 0; p < pixels; ++p) sums[p] = TwoStops::Sum(picture, p);
    std::sort(sums.begin(), sums.end());
    return static_cast<double>(sums[std::min(pixels - 1, static_cast<size_t>(q * static_cast<double>(pixels)))]);
  };
  // The reference's glints stand further above its middle than the
  // fusion's.
  ASSERT_GT(at(s.reference, 0.999) / at(s.reference, 0.5) - at(unpushed, 0.999) / at(unpushed, 0.5), 0.03);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
  for (const double q : {0.5, 0.9, 0.995, 0.999, 1.0}) {
    SCOPED_TRACE(q);
    EXPECT_NEAR(at(s.result, q) / at(unpushed, q), 1.0, 0.005);
  }
}

TEST_F(FusionPostPass, LuminanceCorrectionGivesAShadowItsOwnToneNotThatOfALevelFarOff) {
  // A forest in shadow on the left (the reference's channel sum 31,938,
  // between the centres of two bands of the light), a grey field in the
  // middle, and at the far right edge a wall a little brighter than the
  // forest, in the band above it, whose brighter exposure clips: the fusion
  // lifts the wall more than the forest. One pixel of the wall's kind
  // stands in the forest, so that the band above shows near the forest, but
  // too little to tell its tone there. The forest's left part is pushed
  // out. Its tone stays within a fortieth of the forest's own: read between
  // its band and the band above as they lie, it takes the wall's lift from
  // far off (+4.7 %).
  const int width = 300, height = 60;
  const size_t stone = 30 * width + 46;
  GreyPair pair(width, height, [&](int x, int, size_t p) {
    const bool wallLike = x >= 285 || p == stone;
    const uint16_t reference = wallLike ? 13333 : x < 120 ? 10646 : 30000;
    const uint16_t brighter = wallLike ? 65535 : static_cast<uint16_t>(std::min(65535, 4 * reference));
    return std::pair<uint16_t, uint16_t>{reference, brighter};
  });
  Series &s = pair.s;
  const std::vector<uint16_t> &unpushed = pair.unpushed;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 40; ++x) s.manual[1][static_cast<size_t>(y) * width + x] = -32767;
  MP_FuseExposuresBand(&s.context, 0, height);
  const size_t forest = 30 * width + 60, wall = 30 * width + 292;
  const double forestGain = static_cast<double>(TwoStops::Sum(unpushed, forest)) / TwoStops::Sum(s.reference, forest);
  const double wallGain = static_cast<double>(TwoStops::Sum(unpushed, wall)) / TwoStops::Sum(s.reference, wall);
  ASSERT_GT(wallGain - forestGain, 0.2);
  ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 36; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      const size_t p = static_cast<size_t>(y) * width + x;
      EXPECT_NEAR(TwoStops::Sum(s.result, p), TwoStops::Sum(unpushed, p), TwoStops::Sum(unpushed, p) / 40);
    }
}

TEST_F(FusionPostPass, LuminanceCorrectionLendsNoTrustToTheBandOnlyTheMoversPlaceShows) {
  // A grey street (the reference's channel sum 60,000) and on it a bright
  // car (156,600, just above the middle between the centres of two bands of
  // the light) that stands only in the reference, the brighter of two
  // exposures: the darker one shows the street there and is pushed out on
  // the car. Only the car's own, pushed-out pixels fill the car's band, and
  // there the fusion without the manual weights mixes in the street; the
  // band below shows near the car in a lone untouched pixel beside it, too
  // little to tell its tone. The street's trace in the corrected car,
  // against the same car whose darker exposure shows the car, stays what
  // reading the two bands as they lie leaves (a fifteenth): leaning on the
  // car's band, as if its pushed-out pixels told the scene's tone, would
  // nearly double it (an eighth).
  const int width = 300, height = 60;
  const auto car = [](int x, int y) { return x >= 100 && x < 160 && y >= 20 && y < 40; };
  const size_t lone = 30 * width + 166;
  std::vector<int> corrected[2];
  for (const bool streetInTheCar : {false, true}) {
    Series s(width, height, 2);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t p = static_cast<size_t>(y) * width + x;
        const uint16_t reference = car(x, y) ? 52200 : p == lone ? 47000 : 20000;
        const uint16_t darker = car(x, y) && streetInTheCar ? 5000 : reference / 4;
        s.fillPixel(0, p, darker, darker, darker);
        s.fillPixel(1, p, reference, reference, reference);
        s.weights[0][p] = s.weights[1][p] = 30000;
      }
    s.reference = s.images[1];
    s.bind();
    MP_UI_SetHDRCurveSmoothing(0.0f);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (car(x, y)) s.manual[0][static_cast<size_t>(y) * width + x] = -32767;
    MP_FuseExposuresBand(&s.context, 0, height);
    ASSERT_EQ(MP_FusionLuminanceCorrection(&s.context, width, height), 0);
    for (int y = 22; y < 38; ++y)
      for (int x = 102; x < 158; ++x)
        corrected[streetInTheCar].push_back(TwoStops::Sum(s.result, static_cast<size_t>(y) * width + x));
  }
  double worst = 0;
  for (size_t k = 0; k < corrected[0].size(); ++k)
    worst = std::max(worst, std::fabs(static_cast<double>(corrected[1][k]) / corrected[0][k] - 1.0));
  EXPECT_LT(worst, 0.08);
}

TEST_F(FusionPostPass, LuminanceCorrectionRefusesMissingInputAndMemory) {
  Series s(4, 4, 1);
  std::fill(s.result.begin(), s.result.end(), 1234);
  std::fill(s.manual[0].begin(), s.manual[0].end(), -30000);
  s.context.reference = nullptr;
  EXPECT_EQ(MP_FusionLuminanceCorrection(&s.context, 4, 4), -1);
  s.context.reference = s.reference.data();
  EXPECT_EQ(MP_FusionLuminanceCorrection(&s.context, 8, 4), -1);  // larger than the planes
  MP_MergeSimulateOutOfMemory(1);
  EXPECT_EQ(MP_FusionLuminanceCorrection(&s.context, 4, 4), -1);
  MP_MergeSimulateOutOfMemory(0);
  for (uint16_t v : s.result) ASSERT_EQ(v, 1234);
}

TEST_F(FusionPostPass, FusionSumAveragesAndUsesFactorOneBelowTwoImages) {
  const int width = 7, height = 5;
  const size_t n = static_cast<size_t>(width) * height * 3;
  std::vector<uint16_t> a(n, 30000), b(n, 60001), c(n, 1), dest(n, 9);
  unsigned short *images[3] = {a.data(), b.data(), c.data()};
  MP_FusionSum(images, dest.data(), width, height, 2);
  for (uint16_t v : dest) ASSERT_EQ(v, 45000);
  MP_FusionSum(images, dest.data(), width, height, 3);
  for (uint16_t v : dest) ASSERT_EQ(v, 30000);
  MP_FusionSum(images, dest.data(), width, height, 1);
  for (uint16_t v : dest) ASSERT_EQ(v, 30000);
  MP_FusionSum(images, dest.data(), width, height, 0);  // an empty sum: black
  for (uint16_t v : dest) ASSERT_EQ(v, 0);
}

TEST_F(FusionPostPass, LuminanceMapRampEnds) {
  Series s(3, 2, 2);
  s.fillPixel(0, 0, 65535, 65535, 65535);
  s.fillPixel(1, 0, 65535, 65535, 65535);
  // pixel 1 black in both; pixel 2 mid grey
  s.fillPixel(0, 2, 32768, 32768, 32768);
  s.fillPixel(1, 2, 32768, 32768, 32768);
  MP_FusionLuminanceMapBand(&s.context, 0, 1);
  EXPECT_EQ(s.result[0], 65535);
  EXPECT_EQ(s.result[1], 1279);
  EXPECT_EQ(s.result[2], 0);
  EXPECT_EQ(s.result[3], 65535);
  EXPECT_EQ(s.result[4], 0);
  EXPECT_EQ(s.result[5], 65535);
  // Mid grey: entry 127, between cyan and green.
  EXPECT_EQ(s.result[6], 0);
  EXPECT_EQ(s.result[7], 65535);
  // Row 1 is outside the band.
  EXPECT_EQ(s.result[9], 0);
  EXPECT_EQ(s.result[10], 0);
}

TEST_F(FusionPostPass, IndexMapTiesGoToTheLowerSlot) {
  Series s(4, 1, 3);
  const uint16_t w[3][4] = {{100, 500, 100, 300}, {100, 200, 900, 300}, {50, 200, 100, 300}};
  for (int k = 0; k < 3; ++k)
    for (int x = 0; x < 4; ++x) s.weights[k][x] = w[k][x];
  s.manual[2][3] = 1;  // raw manual weight: slot 2 wins pixel 3 by 2
  MP_FusionIndexMapBand(&s.context, 0, 1, 0);
  const uint16_t expected[4] = {65535, 65535, 32767, 0};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(s.indexMap[x], expected[x]) << x;
  MP_FusionIndexMapBand(&s.context, 0, 1, 1);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(s.indexMap[x], 65535 - expected[x]) << x;

  Series one(4, 1, 1);
  std::fill(one.indexMap.begin(), one.indexMap.end(), 77);
  MP_FusionIndexMapBand(&one.context, 0, 1, 0);
  for (uint16_t v : one.indexMap) EXPECT_EQ(v, 0);
  MP_FusionIndexMapBand(&one.context, 0, 1, 1);
  for (uint16_t v : one.indexMap) EXPECT_EQ(v, 65535);
}

}  // namespace
