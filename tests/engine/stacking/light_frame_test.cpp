// The light-frame treatment of a stacking run: the preview target, the size
// of the brightness search's copy, the search itself with scripted probes,
// and on synthetic scenes the brightness match and the 180-degree turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/measure/luminance_stats.h"
#include "engine/stacking/light_frame.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

TEST(StackLightFrame, PreviewTargets) {
  struct Case {
    float difference, target;
  };
  // The ends are not symmetric: -1 stops at 0.01 instead of reaching 0, and 2 is held at 1. The
  // value checked after the loop, 0.0625, gives about 0.81, so small positive differences already
  // move the target far from 0.5.
  const Case cases[] = {{0.0f, 0.5f}, {1.0f, 1.0f}, {-1.0f, 0.01f}, {2.0f, 1.0f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.difference);
    EXPECT_FLOAT_EQ(MP_StackPreviewTarget(c.difference), c.target);
  }
  // Between: 0.5 + 0.5 * 0.0625^0.175.
  EXPECT_NEAR(MP_StackPreviewTarget(0.0625f), 0.5f + 0.5f * std::pow(0.0625f, 0.175f), 1e-6f);
}

TEST(StackLightFrame, QuarterSizes) {
  struct Case {
    int width, height, quarterWidth, quarterHeight;
  };
  // Each side is divided by 4 and raised to at least 32 on its own, so the proportions can change:
  // 400 x 120 becomes 100 x 32, since 120 / 4 = 30 is too small.
  const Case cases[] = {{100, 80, 32, 32}, {400, 120, 100, 32}, {4000, 3000, 1000, 750}, {1, 1, 32, 32}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    int w = 0, h = 0;
    MP_StackQuarterSize(c.width, c.height, &w, &h);
    EXPECT_EQ(w, c.quarterWidth);
    EXPECT_EQ(h, c.quarterHeight);
  }
}

// Scripted probes stand in for measuring an image: each takes a brightness factor and returns the
// luminance it would lead to. The second argument is the caller's context pointer, which they
// ignore.
float alwaysBrighter(float, void *) { return 0.9f; }
float exactAtOnce(float, void *) { return 0.3f; }
float linear(float factor, void *) { return factor * 0.8f; }

TEST(StackLightFrame, BrightnessSearch) {
  std::vector<float> measured;
  // The target is never reached, so the factor is halved from 0.5 on each probe. Ten probes go
  // down to 2^-10, and the result is the next step, 2^-11 = 0.00048828125.
  EXPECT_EQ(MP_StackSearchBrightness(0.3f, alwaysBrighter, nullptr, &measured), 0.00048828125f);
  EXPECT_EQ(measured.size(), 10u);

  // The list is emptied before each search, so that its size counts the probes of that search
  // alone.
  measured.clear();
  EXPECT_EQ(MP_StackSearchBrightness(0.3f, exactAtOnce, nullptr, &measured), 0.5f);
  EXPECT_EQ(measured.size(), 1u);

  measured.clear();
  // The exact answer is 0.3 / 0.8 = 0.375. Halving the interval gets there quickly: 0.5 measures
  // 0.4, 0.25 measures 0.2 and 0.375 measures 0.3.
  const float factor = MP_StackSearchBrightness(0.3f, linear, nullptr, &measured);
  EXPECT_NEAR(factor * 0.8f, 0.3f, 0.001f);
  EXPECT_LE(measured.size(), 10u);
}

// A frame with a bright disc left of the centre on a gradient: no symmetry
// under a turn by 180 degrees.
std::vector<unsigned short> Scene(int width, int height, float gain) {
  std::vector<unsigned short> image(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The gradient runs from 0.15 at the top left to just under 0.45 at the bottom right.
      float v = 0.15f + 0.3f * static_cast<float>(x + y) / static_cast<float>(width + height);
      // The disc has a radius of width / 7. At 96 x 64 it sits at (32, 21) with a radius of about
      // 13.7, and a half turn moves it to (63, 42), far enough away that the two discs do not
      // overlap.
      const float dx = static_cast<float>(x - width / 3), dy = static_cast<float>(y - height / 3);
      if (dx * dx + dy * dy < static_cast<float>(width * width) / 49.0f) v = 0.85f;
      // The limit keeps the cast in range for gains above about 1.18, where the disc would exceed
      // 65535.
      const auto value = static_cast<unsigned short>(std::min(65535.0f, v * gain * 65535.0f));
      for (int c = 0; c < 3; ++c) image[(static_cast<size_t>(y) * width + x) * 3 + c] = value;
    }
  return image;
}

// Reversing the order of the pixels reverses rows and columns together, which is a half turn, so
// no width is needed. The channels inside a pixel keep their order.
std::vector<unsigned short> Turned(const std::vector<unsigned short> &image) {
  std::vector<unsigned short> turned(image.size());
  const size_t pixels = image.size() / 3;
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 3; ++c) turned[(pixels - 1 - i) * 3 + c] = image[i * 3 + c];
  return turned;
}

// Compares as many values as the first image has, so the second must be at least as long. The
// conversion to int keeps the difference signed.
int MaxDifference(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b) {
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
  return largest;
}

// Gives each test a state that already holds the asymmetric scene as its reference, prepared as
// frame 0. Tests then pass further frames with index 1 to have them compared with it. The
// luminance weights belong to the engine and not to the fixture, so they are saved before being
// changed and put back afterwards.
class StackLightFrameScene : public EngineFixture {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 64;
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    MP_UI_SetLuminanceWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);
    reference = Scene(kWidth, kHeight, 1.0f);
    // Frames are changed in place, so a copy is handed over and the untouched scene stays
    // available for comparison.
    first = reference;
    // The first frame has nothing to be aligned to, hence the false result. The preview value -1
    // stands for no preview.
    ASSERT_FALSE(MP_PrepareLightFrame(&state, first.data(), kWidth, kHeight, "first", -1.0f, false, 0, &times));
    ASSERT_NE(state.alignmentReference, nullptr);
  }
  void TearDown() override {
    MP_FreeLightFrameReference(&state);
    MP_UI_SetLuminanceWeights(r, g, b);
    EngineFixture::TearDown();
  }
  float r = 0, g = 0, b = 0;
  SLightFrameReference state;
  SLightFrameTimes times;
  std::vector<unsigned short> reference, first;
};

TEST_F(StackLightFrameScene, TheFirstFrameIsMeasuredAndKeptUpToRounding) {
  EXPECT_NEAR(state.referenceLuminance,
              MP_CalcMeanLuminance(kWidth, kHeight, reference.data()), 1e-6f);
  // The tolerance is two thousandths of the full range, 131 in whole numbers.
  EXPECT_LE(MaxDifference(first, reference), 2 * 65535 / 1000);
}

TEST_F(StackLightFrameScene, AFrameTurnedBy180DegreesIsTurnedBack) {
  std::vector<unsigned short> frame = Turned(reference);
  // Only one capture of standard output can be active at a time, so each one is read and ended
  // before the next begins.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(MP_PrepareLightFrame(&state, frame.data(), kWidth, kHeight, "turned", -1.0f, false, 1, &times));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("turned: 180 Congruence: "), std::string::npos);
  EXPECT_LE(MaxDifference(frame, reference), 2 * 65535 / 1000);

  std::vector<unsigned short> same = reference;
  testing::internal::CaptureStdout();
  // The result is true here as well, although nothing is turned: it tells that the frame was
  // compared with the reference, not that it was flipped.
  EXPECT_TRUE(MP_PrepareLightFrame(&state, same.data(), kWidth, kHeight, "same", -1.0f, false, 1, &times));
  EXPECT_NE(testing::internal::GetCapturedStdout().find(" - not flipped -> "), std::string::npos);
  EXPECT_LE(MaxDifference(same, reference), 2 * 65535 / 1000);
}

TEST_F(StackLightFrameScene, EqualFractionsDoNotTurn) {
  // A turn needs a strictly better fit; on a tie the frame stays as it is.
  EXPECT_FALSE(MP_StackTurnFitsBetter(0.5f, 0.5f));
  EXPECT_TRUE(MP_StackTurnFitsBetter(0.5f, 0.5001f));
  // A new reference of one grey fits itself turned as well as unturned.
  MP_FreeLightFrameReference(&state);
  // The grey image goes in as frame 0 after the fixture's reference is freed, so it becomes the
  // new reference.
  std::vector<unsigned short> grey(static_cast<size_t>(kWidth) * kHeight * 3, 30000);
  MP_PrepareLightFrame(&state, grey.data(), kWidth, kHeight, "grey", -1.0f, false, 0, &times);
  std::vector<unsigned short> frame = grey;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(MP_PrepareLightFrame(&state, frame.data(), kWidth, kHeight, "grey2", -1.0f, false, 1, &times));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(": 180 Congruence: 1 - 1 - not flipped"), std::string::npos) << out;
}

TEST_F(StackLightFrameScene, ADarkerFrameIsMatchedToTheFirst) {
  std::vector<unsigned short> frame = Scene(kWidth, kHeight, 0.6f);
  const float before = MP_CalcMeanLuminance(kWidth, kHeight, frame.data());
  // Makes sure there is a real gap to close: the scene's mean of about 0.36 falls to about 0.21 at
  // a gain of 0.6.
  ASSERT_LT(before, state.referenceLuminance - 0.1f);
  MP_PrepareLightFrame(&state, frame.data(), kWidth, kHeight, "darker", -1.0f, false, 1, &times);
  EXPECT_NEAR(MP_CalcMeanLuminance(kWidth, kHeight, frame.data()), state.referenceLuminance, 0.01f);
  EXPECT_NE(state.work, nullptr);
}

TEST_F(StackLightFrameScene, ThePreviewCorrectionNeedsTheSwitchAndAPreview) {
  struct Case {
    bool cameraDisplay;
    float preview;
    bool changes;
  };
  // A preview much brighter than the frame brightens it before the match;
  // the match then brings it back, so the preview step is watched through
  // its time only.
  const Case cases[] = {{false, 0.9f, false}, {true, -1.0f, false}, {true, 0.9f, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.cameraDisplay << " " << c.preview);
    // Each case gets its own times, so a preview time from one case cannot show up in another.
    SLightFrameTimes local;
    std::vector<unsigned short> frame = reference;
    MP_PrepareLightFrame(&state, frame.data(), kWidth, kHeight, "p", c.preview, c.cameraDisplay, 1, &local);
    EXPECT_EQ(local.previewMs > 0.0, c.changes);
  }
}

using StackLightFrameEngine = EngineFixture;

TEST_F(StackLightFrameEngine, BadInputAndTinyFrames) {
  SLightFrameReference state;
  std::vector<unsigned short> image(6, 7);
  EXPECT_FALSE(MP_PrepareLightFrame(nullptr, image.data(), 1, 1, "x", -1, false, 0, nullptr));
  EXPECT_FALSE(MP_PrepareLightFrame(&state, nullptr, 1, 1, "x", -1, false, 0, nullptr));
  EXPECT_FALSE(MP_PrepareLightFrame(&state, image.data(), 0, 1, "x", -1, false, 0, nullptr));
  // A later frame of another size than the reference is not aligned.
  EXPECT_FALSE(MP_PrepareLightFrame(&state, image.data(), 1, 1, "x", -1, false, 0, nullptr));
  std::vector<unsigned short> bigger(12, 7);
  EXPECT_FALSE(MP_PrepareLightFrame(&state, bigger.data(), 2, 1, nullptr, -1, false, 1, nullptr));
  MP_FreeLightFrameReference(&state);
  EXPECT_EQ(state.alignmentReference, nullptr);
  // Frames below 32 x 32 are matched on a 32 x 32 copy, larger than they are.
  std::vector<unsigned short> tiny(4 * 3 * 3, 30000), darker(4 * 3 * 3, 10000);
  EXPECT_FALSE(MP_PrepareLightFrame(&state, tiny.data(), 4, 3, "tiny", -1, false, 0, nullptr));
  EXPECT_TRUE(MP_PrepareLightFrame(&state, darker.data(), 4, 3, "darker", -1, false, 1, nullptr));
  EXPECT_GT(darker[0], 20000);
  MP_FreeLightFrameReference(&state);
}

}  // namespace
