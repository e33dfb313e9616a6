// Colour scheme from a reference texture: slot choice, the adjustment
// values in the calculator's order, the scheme table of grey, evenly spread
// and coloured textures, the kernel against the table path built here, the
// blend pass, progress, and an empty slot or missing memory.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/colormodule/lut_grading.h"
#include "engine/core/progress_hook.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/tone/colour_scheme.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/grain_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

constexpr int kBlendRow = 7;

MP_Params Scheme(float type) {
  MP_Params p = tonetest::record(kBlendRow);
  p.p[0][0] = type;
  p.p[1][0] = 1.0f;
  p.p[2][0] = 0.5f;
  p.p[3][0] = 0.5f;
  p.p[4][0] = 0.5f;
  p.p[5][0] = 1.0f;
  p.p[6][0] = 1.0f;
  return p;
}

std::vector<std::pair<int, float>> g_progress;
void Record(int key, float value) { g_progress.emplace_back(key, value); }

class ColourScheme : public ToneKernelTest {
 protected:
  void SetUp() override {
    ToneKernelTest::SetUp();
    graintest::FillEvenScheme(950);
    graintest::FillGreyScheme(964);
    graintest::FillOrangeScheme(979);
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_SetProgressSink(nullptr);
    ToneKernelTest::TearDown();
  }
};

TEST(ColourSchemeValues, SlotAndTheAdjustmentValuesInOrder) {
  for (auto [type, slot] : {std::pair{0.0f, 950}, std::pair{0.5f, 964}, std::pair{1.0f, 979},
                            std::pair{-1.0f, 950}, std::pair{NAN, 950}, std::pair{3.0f, 979}}) {
    MP_Params p = Scheme(type);
    EXPECT_EQ(MP_colorSchemeSlot(&p), slot) << type;
  }
  MP_Params p = Scheme(0.0f);
  p.p[1][0] = 0.8f;   // I
  p.p[2][0] = 0.3f;   // Br
  p.p[3][0] = 0.6f;   // contrast 0.6^(1 - 0.4)
  p.p[4][0] = 0.7f;   // colour 0.7^(1 - 0.2)
  p.p[5][0] = 0.2f;   // sky blue
  p.p[6][0] = 0.9f;   // skin tones
  std::vector<float> expected = {0.8f, 0.3f, std::pow(0.6f, 0.6f), std::pow(0.7f, 0.8f), 0.0f, 1.0f, 0.0f};
  for (int group = 0; group < 3; ++group)
    for (float v : {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.353851855f}) expected.push_back(v);
  expected.push_back(0.5f);
  expected.push_back(0.5f);
  expected.push_back(1.0f);  // the 28th, passed as the integer 1
  for (int k = 0; k < 24; ++k) expected.push_back(0.5f);
  for (float v : {0.0f, 0.0f, 0.0f, 0.0f, 1.0f - 0.9f, 1.0f - 0.2f, 0.0f}) expected.push_back(v);
  ASSERT_EQ(expected.size(), 59u);
  const MP_ColorSchemeGrading g = MP_colorSchemeGrading(&p);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(g.value[i], expected[i]) << "value " << i + 1;
}

std::vector<float> Table(int slot, int mode) {
  std::vector<float> table(17 * 17 * 17 * 3, -1.0f);
  EXPECT_TRUE(MP_calcColorSchemeLUT(static_cast<const uint16_t*>(MP_UI_GetTextureData(slot)), 50, 50,
                                    table.data(), 17, mode));
  return table;
}

TEST_F(ColourScheme, TablesOfGreyEvenAndColouredTextures) {
  // Grey texture: no hue is present, every colour becomes its luminance.
  const std::vector<float> grey = Table(964, 2);
  for (size_t e = 0; e < grey.size(); e += 3) {
    ASSERT_FLOAT_EQ(grey[e], grey[e + 1]) << e / 3;
    ASSERT_FLOAT_EQ(grey[e], grey[e + 2]) << e / 3;
  }
  // Evenly spread texture: medians at half scale give exponents 1 and quantiles
  // on the ramp, so the table is close to the identity before the hue step.
  const std::vector<float> even = Table(950, 0);
  double worst = 0.0;
  for (int k = 0; k < 17; ++k)
    for (int j = 0; j < 17; ++j)
      for (int i = 0; i < 17; ++i) {
        const float* e = &even[((size_t(k) * 17 + j) * 17 + i) * 3];
        worst = std::max({worst, std::fabs(e[0] - i / 16.0), std::fabs(e[1] - j / 16.0), std::fabs(e[2] - k / 16.0)});
      }
  EXPECT_LT(worst, 0.01);
  // Minimum, median and maximum by hand for the orange texture's red: 20000,
  // 20000 + 45000 x 1249 / 2499 (the 1250th value) and 65000; the exponent is
  // (0.5 - median / 65536) x 1.1 + 1.
  const std::vector<float> orange = Table(979, 0);
  const float median = float(uint16_t(20000 + 45000 * (1249 / 2499.0))) / 65536.0f;
  const float e = (0.5f - median) * 1.1f + 1.0f;
  EXPECT_NEAR(orange[0], std::pow(0.4f * 20000.0f / 65536.0f, e), 1e-5);
  EXPECT_NEAR(orange[8 * 3], std::pow(0.4f * median + 0.3f, e), 1e-5);
  EXPECT_NEAR(orange[16 * 3], std::pow(0.4f * 65000.0f / 65536.0f + 0.6f, e), 1e-5);
  // Mode 2: greens are rare in an orange texture and move towards grey, while
  // oranges keep their colour.
  const std::vector<float> hue = Table(979, 2);
  const float* green = &hue[((size_t(0) * 17 + 16) * 17 + 0) * 3];
  const float* plain = &orange[((size_t(0) * 17 + 16) * 17 + 0) * 3];
  EXPECT_LT(green[1] - green[0], 0.5f * (plain[1] - plain[0]));
  const float* warm = &hue[((size_t(0) * 17 + 8) * 17 + 16) * 3];
  const float* warmPlain = &orange[((size_t(0) * 17 + 8) * 17 + 16) * 3];
  EXPECT_GT(warm[0] - warm[2], 0.7f * (warmPlain[0] - warmPlain[2]));
}

TEST_F(ColourScheme, KernelMapsThePictureThroughTheAdjustedTable) {
  const int w = 33, h = 21;
  const Picture src = TestPictures::Noise(w, h, 17, 0, 65535);
  MP_Params p = Scheme(1.0f);
  p.p[1][0] = 0.7f;
  p.p[2][0] = 0.6f;
  p.p[5][0] = 0.3f;
  p.p[6][0] = 0.8f;
  g_progress.clear();
  MP_SetProgressSink(Record);
  MP_SetProgressTriple(5, 0.0f, 1.0f);
  const Picture out = tonetest::runBoth(MP_calcPixelColorHarmonic, w, h, src, p);
  MP_SetProgressSink(nullptr);
  // The same path by hand, with the calculator's values written out.
  std::vector<float> scheme = Table(979, 2), adjusted(scheme.size());
  const float co = std::pow(0.5f, 1.0f - 0.35f), cl = std::pow(0.5f, 1.0f - 0.175f);
  const float t = 0.353851855f;
  MP_calcLUTtoLUTCalc(17, scheme.data(), adjusted.data(), 0.7f, 0.6f, co, cl, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f,
                      0.5f, 0.5f, t, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, t, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, t, 0.5f, 0.5f, 1,
                      0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f - 0.8f,
                      1.0f - 0.3f, 0.0f);
  Picture expected = src;
  MP_calcLUTtoImage(w, h, 17, adjusted.data(), 0, expected.data());
  EXPECT_EQ(out, expected);
  EXPECT_GT(tonetest::meanDiff(out, src), 500.0);
  // Progress of the two runs: 1, 10, 20, 60 and 100 % each.
  std::vector<float> values;
  for (auto [key, v] : g_progress) {
    EXPECT_EQ(key, 5);
    values.push_back(v);
  }
  const std::vector<float> once = {0.01f, 0.1f, 0.2f, 0.6f, 1.0f};
  ASSERT_EQ(values.size(), 10u);
  for (size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(values[i], once[i % 5]);

  // Half opacity: the blend pass mixes the mapped picture into the source.
  MP_Params half = p;
  half.p[kBlendRow][1] = 50.0f;
  const Picture blended = tonetest::runBoth(MP_calcPixelColorHarmonic, w, h, src, half);
  for (size_t i = 0; i < src.size(); ++i) {
    const float f = 0.5f * (src[i] / 65535.0f) + 0.5f * (expected[i] / 65535.0f);
    ASSERT_NEAR(blended[i], f * 65535.0f, 1.0f) << i;
  }
}

TEST_F(ColourScheme, IdentityTableKeepsThePictureAndCornersHitTheEnds) {
  std::vector<float> identity(17 * 17 * 17 * 3);
  for (int k = 0; k < 17; ++k)
    for (int j = 0; j < 17; ++j)
      for (int i = 0; i < 17; ++i) {
        float* e = &identity[((size_t(k) * 17 + j) * 17 + i) * 3];
        e[0] = i / 16.0f;
        e[1] = j / 16.0f;
        e[2] = k / 16.0f;
      }
  const int w = 40, h = 20;
  Picture pic = TestPictures::Noise(w, h, 23);
  pic[0] = pic[1] = pic[2] = 0;
  pic[3] = pic[4] = pic[5] = 65535;
  const Picture before = pic;
  MP_calcLUTtoImage(w, h, 17, identity.data(), 0, pic.data());
  EXPECT_LE(tonetest::maxDiff(pic, before), 1);
  // 0 and 65535 land on the table's corner entries.
  std::vector<float> corners = identity;
  corners[0] = 0.25f;
  corners[corners.size() - 1] = 0.75f;
  Picture ends = before;
  MP_calcLUTtoImage(w, h, 17, corners.data(), 0, ends.data());
  EXPECT_EQ(ends[0], uint16_t(0.25f * 65535.0f));
  EXPECT_EQ(ends[5], uint16_t(0.75f * 65535.0f));
}

TEST_F(ColourScheme, EmptySlotLeavesThePictureAndNamesTheSlot) {
  const int w = 12, h = 9;
  const Picture src = TestPictures::Noise(w, h, 2);
  MP_UI_ReleaseTexture(964);
  MP_Params p = Scheme(0.5f);
  Picture in = src, dst(src.size(), 7);
  g_progress.clear();
  MP_SetProgressSink(Record);
  MP_SetProgressTriple(5, 0.0f, 1.0f);
  testing::internal::CaptureStdout();
  EXPECT_EQ(MP_calcPixelColorHarmonic(w, h, in.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(dst, Picture(src.size(), 7));
  EXPECT_EQ(in, src);
  EXPECT_TRUE(g_progress.empty());
  EXPECT_NE(log.find("964"), std::string::npos) << log;
}

TEST_F(ColourScheme, MissingMemoryReportsFailureAndWritesNothing) {
  const int w = 12, h = 9;
  const Picture src = TestPictures::Noise(w, h, 2);
  // Tables, the texture's histograms, and with blending the working copy.
  for (int successes : {0, 1, 2, 3}) {
    SCOPED_TRACE(successes);
    MP_Params p = Scheme(0.0f);
    p.p[kBlendRow][1] = 40.0f;
    Picture in = src, dst(src.size(), 7);
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_calcPixelColorHarmonic(w, h, in.data(), dst.data(), 6, 6, &p), MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(dst, Picture(src.size(), 7));
    EXPECT_EQ(in, src);
  }
}

}  // namespace
