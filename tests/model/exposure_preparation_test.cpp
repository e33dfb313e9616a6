// Preparation of one exposure as the loading options select it, recorded
// at the kernel executor: which kernels run, in which order, with which
// parameter rows and engine switches; the white-balance mirroring, the RAW
// preview match, re-exposure and reload.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/prepare/colour_spaces.h"
#include "model/exposure.h"
#include "engine/measure/estimators.h"
#include "engine/measure/luminance_stats.h"
#include "engine/measure/white_value.h"
#include "tests/model/model_test_support.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/recording_executor.h"

using namespace ModelTest;

namespace {

// One kernel call with the panorama mode in force at that moment. The mode is read inside the call
// because it is back at 0 once Prepare returns, so reading it afterwards would tell nothing.
struct Seen {
  std::string name;
  int panorama;
};

class PreparationTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // Equal weights make the luminance of a grey pixel equal to its channel fraction, so the
    // expected values follow from the grey alone.
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  }

  // Prepares a 500 x 500 grey exposure with the options; the recorder sees
  // every kernel call (and lets it run).
  void prepare(const LoadingOptions &options, CExposure &e, float rawPreviewLuminance = -1.0f, int grey = 100) {
    // Load and Prepare take no options as arguments, so the options must be in force before either
    // runs.
    const LoadingOptionsScope scope(options);
    FIBITMAP *bitmap = MakeGreyBitmap(500, 500, grey);
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/a.tif"), bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, rawPreviewLuminance));
  }

  // Declared ahead of the recorder, whose callback writes to it: members are built in this order
  // and destroyed in reverse, so the list outlives the callback.
  std::vector<Seen> seen;
  // The noise estimate of the picture the HD noise reduction received (the
  // kernel changes the picture, so it cannot be measured afterwards).
  float sigmaBeforeHDDenoise = -1.0f;
  // The first sample the weighted black and white point received (it
  // stretches the picture, a uniform one to white).
  int firstSampleBeforeWeighedBW = -1;
  // The callback takes its samples first and then hands the call on to the real executor. The
  // order matters, because the two kernels sampled here change the picture; the true result goes
  // back, so later steps work on real output.
  LmvTest::RecordingExecutor recorder{[this](const ExecuteKernelCall &call) {
    seen.push_back({call.name, MP_UI_GetPanoramaMode()});
    if (call.name && std::string(call.name) == "MP_calcPixelDeNoiseLumHD")
      sigmaBeforeHDDenoise = MP_EstimateDeNoise(static_cast<int>(call.width), static_cast<int>(call.height),
                                                call.source, 2);
    if (call.name && std::string(call.name) == "MP_calcPixelWeighedBW" && call.source)
      firstSampleBeforeWeighedBW = call.source[0];
    return OpenCLManager::instance()->executeKernel(call.name, call.width, call.height, call.source,
                                                    call.destination, call.sourceBytesPerPixel,
                                                    call.destinationBytesPerPixel, call.params, call.progressStep,
                                                    call.progressOffset, call.progressScale, call.upload,
                                                    call.download);
  }};
};

// Switches steps on over AllStepsOff and compares the complete list of kernel names, so an extra
// call, a lost one or a changed order all fail.
TEST_F(PreparationTest, KernelsFollowTheLoadingOptions) {
  struct Case {
    const char *name;
    void (*set)(LoadingOptions &);
    std::vector<std::string> kernels;
  };
  const Case cases[] = {
      {"everything off", [](LoadingOptions &) {}, {}},
      {"colour space other than sRGB",
       [](LoadingOptions &o) {
         o.ColorspaceGroupBox = true;
         o.ColorspaceComboBox = 2;
       },
       {"MP_calcPixelColorSpaceConversion"}},
      {"colour space sRGB",
       [](LoadingOptions &o) {
         o.ColorspaceGroupBox = true;
         o.ColorspaceComboBox = 0;
       },
       {}},
      {"colour space index from a damaged file",
       [](LoadingOptions &o) {
         // ColorSpaceEntry turns -1 into 0, so this row behaves like sRGB above and runs no
         // conversion.
         o.ColorspaceGroupBox = true;
         o.ColorspaceComboBox = -1;
       },
       {}},
      {"colour space index past the table",
       [](LoadingOptions &o) {
         // 23 still maps to itself; 24 is the first index past the table and falls back to entry
         // 0.
         o.ColorspaceGroupBox = true;
         o.ColorspaceComboBox = 24;
       },
       {}},
      {"white balance", [](LoadingOptions &o) { o.WhiteBalanceGroupBox = true; }, {"MP_calcPixelCombinedPrePass"}},
      {"dark areas",
       [](LoadingOptions &o) {
         o.OptimizeGroupBox = true;
         o.OptimizeExposureCheckBox = false;
         o.OptimizeDarkGreyCheckBox = true;
       },
       {"MP_calcPixelCombinedPrePass"}},
      {"denoise normal",
       [](LoadingOptions &o) {
         o.DenoiseGroupBox = true;
         o.DenoiseQuality = 0;
       },
       {"MP_calcPixelCombinedPrePass"}},
      {"denoise high",
       [](LoadingOptions &o) {
         // The quality picks the kernel: 0 is handled inside the combined pass, while 1 and 2 use
         // the separate HD kernel and leave the combined pass out.
         o.DenoiseGroupBox = true;
         o.DenoiseQuality = 1;
       },
       {"MP_calcPixelDeNoiseLumHD"}},
      {"denoise ultra with hot pixels",
       [](LoadingOptions &o) {
         // The median follows the HD kernel here. With quality 0 it is the first of two calls, as
         // the hot pixel block of the next test shows.
         o.DenoiseGroupBox = true;
         o.DenoiseQuality = 2;
         o.DenoiseHotPixelCheckBox = true;
       },
       {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"}},
      {"lights",
       [](LoadingOptions &o) {
         o.OptimizeGroupBox = true;
         o.OptimizeExposureCheckBox = false;
         o.OptimizeLightsCheckBox = true;
       },
       {"MP_calcPixelbwpoint", "MP_calcPixelLightShadow", "MP_calcPixelLightShadow", "MP_calcPixelbwpoint"}},
      {"normalisation without a RAW preview", [](LoadingOptions &o) { o.RAWNormalizeCheckBox = true; },
       {"MP_calcPixelBalanceShadowLight"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    LoadingOptions o = AllStepsOff();
    c.set(o);
    CExposure e;
    prepare(o, e);
    std::vector<std::string> names;
    for (const Seen &s : seen) names.push_back(s.name);
    EXPECT_EQ(names, c.kernels);
    // Every kernel that asks for it ran with panorama mode 1; none is left on.
    for (const Seen &s : seen) {
      // These two kernels must see the mode at 1 and the others at 0. In the ultra case the HD
      // kernel runs at 0 and the median after it at 1, so the switch is set per call and not for
      // the whole preparation.
      const bool wraps = s.name == "MP_calcPixelCombinedPrePass" || s.name == "MP_calcPixelDeNoiseMedian";
      EXPECT_EQ(s.panorama, wraps ? 1 : 0) << s.name;
    }
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  }
}

// Compares parameter rows with values worked out from the options. The recorded calls are not
// emptied between the blocks, so the order of the blocks counts: the first finds one call, the
// second two, and the later ones take the last call or count from a remembered size.
TEST_F(PreparationTest, RecordsCarryTheirRows) {
  float sRGB[9], adobe[9], back[9];
  MP_ColorSpaceToXYZMatrix(0, sRGB);
  MP_ColorSpaceToXYZMatrix(1, adobe);
  MP_XYZD50ToSRGBMatrix(back);
  {
    SCOPED_TRACE("white balance and colour space in one pass");
    LoadingOptions o = AllStepsOff();
    o.WhiteBalanceGroupBox = true;
    o.WhiteBalanceKelvin = 3000.0f;
    o.ColorspaceGroupBox = true;
    o.ColorspaceComboBox = 1;
    CExposure e;
    prepare(o, e);
    // Both steps share one call: row 2 holds the white value, row 3 the matrix to XYZ and row 4
    // the matrix back to sRGB.
    ASSERT_EQ(recorder.calls().size(), 1u);
    const LmvTest::RecordedCall &call = recorder.calls()[0];
    float r = 0, g = 0, b = 0;
    MP_GetWhiteValue(CExposure::MirrorWhiteBalanceKelvin(3000.0f), 500, 500, e.Image, &r, &g, &b);
    EXPECT_FLOAT_EQ(call.rows[2][0], r);
    EXPECT_FLOAT_EQ(call.rows[2][1], g);
    EXPECT_FLOAT_EQ(call.rows[2][2], b);
    EXPECT_EQ(call.rows[0][0], -1.0f);  // no noise reduction in the pass
    EXPECT_EQ(call.rows[1][0], 0.0f);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(call.rows[3][i], adobe[i]);
      EXPECT_EQ(call.rows[4][i], back[i]);
    }
    EXPECT_EQ(call.progressStep, -1);
    EXPECT_TRUE(call.upload && call.download);
  }
  {
    SCOPED_TRACE("damaged colour-space index with white balance: the sRGB pair");
    LoadingOptions o = AllStepsOff();
    o.WhiteBalanceGroupBox = true;
    o.ColorspaceGroupBox = true;
    o.ColorspaceComboBox = -1;
    CExposure e;
    prepare(o, e);
    ASSERT_EQ(recorder.calls().size(), 2u);
    // The white balance makes the pass run anyway, so row 3 needs a usable matrix: index -1 is
    // taken as entry 0 and gives the sRGB one. Without white balance the same index ran no kernel.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(recorder.calls()[1].rows[3][i], sRGB[i]);
  }
  {
    SCOPED_TRACE("standard noise reduction");
    LoadingOptions o = AllStepsOff();
    o.DenoiseGroupBox = true;
    o.DenoiseQuality = 0;
    o.DenoiseDarkCheckBox = false;
    o.DenoiseSlider = 0.36f;
    CExposure e;
    prepare(o, e);
    // Row 0 carries the square root of the slider, sqrt(0.36) = 0.6, where -1 marks the step as
    // off. With white balance off the first white value is 1.
    EXPECT_FLOAT_EQ(recorder.calls().back().rows[0][0], 0.6f);
    EXPECT_EQ(recorder.calls().back().rows[2][0], 1.0f);
  }
  {
    SCOPED_TRACE("HD noise reduction, qualities 1 and 2");
    for (const int quality : {1, 2}) {
      LoadingOptions o = AllStepsOff();
      o.DenoiseGroupBox = true;
      o.DenoiseQuality = quality;
      o.DenoiseDarkCheckBox = false;
      o.DenoiseSlider = 0.5f;
      CExposure e;
      prepare(o, e);
      const LmvTest::RecordedCall &call = recorder.calls().back();
      EXPECT_EQ(call.name, "MP_calcPixelDeNoiseLumHD");
      EXPECT_FLOAT_EQ(call.rows[1][0], quality == 2 ? 0.445f : 0.112f);
      const float sigma = sigmaBeforeHDDenoise;
      // A negative value here would turn the power below into NaN; -1 means that the HD kernel was
      // not reached.
      ASSERT_GE(sigma, 0.0f);
      // The strength grows with the slider and the measured noise and is held within 0 and 1. An
      // estimate of 0.0625 would give 0.5^0.1 x 0.0625^0.75 = 0.933 x 0.125, about 0.117.
      EXPECT_FLOAT_EQ(call.rows[0][0],
                      std::clamp(std::pow(0.5f, 0.1f) * std::pow(sigma, 0.75f), 0.0f, 1.0f));
      // Read in pairs, the row is a curve through six points from 0 to 1, all at height 1: with
      // the dark option off it is flat.
      const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
      for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(call.rows[2][i], curve[i]);
      EXPECT_EQ(call.rows[3][1], 100.0f);
    }
  }
  {
    SCOPED_TRACE("hot pixels");
    LoadingOptions o = AllStepsOff();
    o.DenoiseGroupBox = true;
    o.DenoiseQuality = 0;
    o.DenoiseHotPixelCheckBox = true;
    CExposure e;
    const size_t before = recorder.calls().size();
    prepare(o, e);
    ASSERT_EQ(recorder.calls().size(), before + 2);
    const LmvTest::RecordedCall &median = recorder.calls()[before];
    EXPECT_EQ(median.name, "MP_calcPixelDeNoiseMedian");
    EXPECT_EQ(median.rows[0][0], 1.0f);
    EXPECT_EQ(median.rows[2][1], 100.0f);
    EXPECT_EQ(median.rows[3][0], 0.0f);
    EXPECT_TRUE(messages().contains(QStringLiteral("2|0|a.tif: Hotpixel werden entfernt")));
  }
}

TEST_F(PreparationTest, WhiteBalanceTemperatureIsMirroredOnItsScale) {
  // The point that maps to itself, about 6484.7. Expected values below it lie on a straight line
  // from 16500 down to it: 3000 is 2000 above the bottom, 2000 x 10015.3 / 5484.7 = 3652.08, and
  // 16500 - 3652.08 = 12847.92. Temperatures outside 1000 to 16500 come back unchanged.
  const float centre = 1000.0f + 0.35385185f * 15500.0f;
  const struct {
    float in, out;
  } cases[] = {{1000.0f, 16500.0f}, {3000.0f, 12847.92f}, {5700.0f, 7917.61f}, {centre, centre},
               {16500.0f, 1000.0f},  // the top of the range is mirrored too
               {16499.0f, 1000.53f}, {999.0f, 999.0f},    {16600.0f, 16600.0f}, {-1.0f, -1.0f}};
  for (const auto &c : cases) EXPECT_NEAR(CExposure::MirrorWhiteBalanceKelvin(c.in), c.out, 0.05f) << c.in;
  for (const int index : {-1, 24, 1000}) EXPECT_EQ(CExposure::ColorSpaceEntry(index), 0);
  EXPECT_EQ(CExposure::ColorSpaceEntry(23), 23);
}

TEST_F(PreparationTest, AlignmentThatFollowsLeavesThePreviewToIt) {
  for (const bool align : {false, true}) {
    SCOPED_TRACE(align);
    LoadingOptions o = AllStepsOff();
    o.AlignmentGroupBox = align;
    CExposure e;
    prepare(o, e);
    // Without alignment the preview holds the 8-bit grey 100 widened to 16 bits, 100 x 256 =
    // 25600. With it Prepare leaves the preview at 0.
    EXPECT_EQ(e.ImagePrev[0], align ? 0 : 100 << 8);
  }
}

TEST_F(PreparationTest, RawPreviewMatchReExposesOnTheCpuWithTheLogOff) {
  // Both switches start opposite to what the match uses (force mode 1, log 0), so the records show
  // the change and the checks at the end show that these values were put back.
  MP_UI_SetCalcForceMode(0);
  MP_UI_SetLogOutput(1);
  LoadingOptions o = AllStepsOff();
  o.RAWjpgprvlumCheckBox = true;
  o.RAWNormalizeCheckBox = true;
  o.RAWOptimizeCheckBox = true;
  // 13107 / 65535 = 0.2 in every channel: mean luminance 0.2 (weights 1/3 each).
  const int grey = 13107;
  // Allocate takes no size, so the four dimensions must be set before it.
  const auto makeExposure = [&](CExposure &e) {
    e.Width = e.Height = e.WidthPrev = e.HeightPrev = 64;
    ASSERT_TRUE(e.Allocate());
    for (int i = 0; i < 64 * 64 * 3; ++i) e.Image[i] = e.ImagePrev[i] = grey;
  };
  MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  const LoadingOptionsScope scope(o);
  {
    SCOPED_TRACE("preview brighter than the image");
    CExposure e;
    makeExposure(e);
    e.MatchRawPreviewLuminance(0.3f);
    const std::vector<std::string> expected = {"MP_calcPixelReExposePicture", "MP_calcPixelReExposePicture",
                                               "MP_calcPixelBalanceShadowLight", "MP_calcPixelWeighedBW"};
    ASSERT_EQ(recorder.names(), expected);
    const LmvTest::RecordedCall &reExpose = recorder.calls()[1];
    EXPECT_NEAR(reExpose.rows[1][0], 0.834172f, 1e-6f);  // g = 0.1^0.175 / 2 + 0.5
    // Row 0 holds the value the exposure comes from and row 1 the one it goes to: from 0.5 to
    // 0.834172.
    EXPECT_EQ(reExpose.rows[0][0], 0.5f);
    // Exponent (1.5 - g)^1.3 = 0.589346: a channel at 0.2 becomes 0.387315;
    // the normalisation at 0.4 divides it by 0.8 x 0.387315^0.387315 + 0.2;
    // the black and white point then stretches the uniform picture to white.
    EXPECT_NEAR(firstSampleBeforeWeighedBW / 65535.0, 0.387315 / (0.8 * std::pow(0.387315, 0.387315) + 0.2), 2e-4);
    EXPECT_GE(e.Image[0], 65535 - 4);
    EXPECT_EQ(e.ExposureValue, 0.5f);
    EXPECT_FLOAT_EQ(recorder.calls()[2].rows[0][0], 0.4f);
    EXPECT_EQ(recorder.calls()[3].rows[1][1], 100.0f);
    for (const LmvTest::RecordedCall &call : recorder.calls()) {
      EXPECT_EQ(call.forceMode, 1) << call.name;
      EXPECT_EQ(call.logOutput, 0) << call.name;
    }
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
  }
  {
    SCOPED_TRACE("preview as bright as the image: only normalised");
    CExposure e;
    makeExposure(e);
    // The preview's luminance exactly as the engine measures the image (0.2
    // up to single-precision rounding).
    firstSampleBeforeWeighedBW = -1;
    // A rounded 0.2 would not do here: through the power even a difference of 1e-8 gives
    // 1e-8^0.175 = 0.04 and so g = 0.52 instead of 0.5.
    e.MatchRawPreviewLuminance(MP_CalcMeanLuminance(64, 64, e.Image));
    EXPECT_EQ(firstSampleBeforeWeighedBW, ModelTest::NormalisedGrey(grey, 0.4f));
    EXPECT_EQ(e.ImagePrev[100], grey);
  }
  {
    SCOPED_TRACE("no preview measured: only the balance at 0.25");
    const size_t before = recorder.calls().size();
    CExposure e;
    makeExposure(e);
    e.MatchRawPreviewLuminance(-1.0f);
    ASSERT_EQ(recorder.calls().size(), before + 1);
    EXPECT_EQ(recorder.calls().back().name, "MP_calcPixelBalanceShadowLight");
    EXPECT_FLOAT_EQ(recorder.calls().back().rows[0][0], 0.25f);
    // No weighted black and white point follows on this path, so the result of the balance can be
    // read from the image itself instead of from the recorder's sample.
    EXPECT_EQ(e.Image[0], ModelTest::NormalisedGrey(grey, 0.25f));
  }
  EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
}

TEST_F(PreparationTest, ReExposeStoresItsValueAndNeedsAFileToReturn) {
  const LoadingOptionsScope scope(AllStepsOff());
  CExposure master;
  prepare(AllStepsOff(), master);
  CExposure synthetic;
  // A negative value is not stored as given: -3 ends up as the neutral 0.5.
  ASSERT_TRUE(synthetic.ReExpose(&master, -3.0f));
  EXPECT_TRUE(synthetic.Synthetic);
  EXPECT_EQ(synthetic.ExposureValue, 0.5f);
  // Without a source the exposure would be read from its file; it has none.
  EXPECT_FALSE(synthetic.ReExpose(nullptr, 0.2f));
  // The refused call must leave flag and value as they were, although 0.2 was asked for.
  EXPECT_TRUE(synthetic.Synthetic);
  EXPECT_EQ(synthetic.ExposureValue, 0.5f);
}

TEST_F(PreparationTest, ReloadRefusesAChangedSizeAndWhatIsNoFile) {
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("reload-XXXXXX")));
  const QString path = QDir(dir.path()).filePath(QStringLiteral("bild.png"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(path, 520, 500, 50));
  const LoadingOptionsScope scope(AllStepsOff());
  CExposure e;
  {
    // The bitmap has grey 200 and the file grey 50 at the same size, so a first sample of 50 x 256
    // = 12800 after Reload proves that the pixels came from the file.
    FIBITMAP *bitmap = MakeGreyBitmap(520, 500, 200);
    ASSERT_TRUE(e.Load(path, bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
  }
  e.ExposureValue = 0.8f;
  ASSERT_TRUE(e.Reload());
  EXPECT_EQ(e.Image[0], 50 << 8);
  EXPECT_EQ(e.ExposureValue, 0.5f);

  ASSERT_TRUE(TestSupport::WriteGreyPng(path, 600, 500, 90));
  // The address is kept to show that a refused reload neither replaces the buffer nor touches its
  // pixels.
  unsigned short *image = e.Image;
  EXPECT_FALSE(e.Reload());
  EXPECT_EQ(e.Image, image);
  EXPECT_EQ(e.Image[0], 50 << 8);
  EXPECT_TRUE(messages().contains(
      QStringLiteral("1|2|bild.png: Die neu geladene Bilddatei hat nicht die passene Auflösung")));

  // A project may name a folder (or anything else): refused as an error.
  e.FilePath = dir.path();
  // The message still names bild.png: the path was changed, but the file name is stored apart from
  // it.
  EXPECT_FALSE(e.Reload());
  EXPECT_EQ(e.Image, image);
  EXPECT_TRUE(messages().contains(QStringLiteral("1|2|bild.png: Die Bilddatei konnte nicht neu geladen werden")));
}

}  // namespace
