// Film-type stage: which of the twelve kernels run for a film at an
// intensity and grain, with their rows, through the kernel-call recorder.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/pipeline/post_processing.h"
#include "tests/engine/pipeline/finishing_test_support.h"
#include "tests/support/recording_executor.h"

using FinishingTest::curveY;
using FinishingTest::EngineSwitches;
using FinishingTest::FakeFinishingPanel;
using LmvTest::RecordedCall;
using LmvTest::RecordingExecutor;

namespace {

// Drives the film-type stage of CPostProcessing with made-up films and checks the kernel calls it
// issues, not the pixels: the recorder's callback answers 0 and leaves the image alone. Settings
// travel in two steps, from the fake panel through readFilmSettings into the stack, and from there
// into ProcessFilmtype. The tests cover single properties with their scaled rows, the selections
// that run nothing, and the scale factor handed over for a reduced image. Panel and recorder work
// by being in scope, so they are constructed before the stage is called.
constexpr int kW = 32;
constexpr int kH = 24;

// One row of the table: take a default film, apply `film`, run at the two slider values and
// compare the kernel names in order. An empty `kernels` means that nothing may run. `check` may be
// null and sees the calls only after the names matched, so it can index them without testing the
// size.
struct FilmCase {
  const char *label;
  std::function<void(SFilmTypeValues &)> film;  // changes to a ruvazod film
  float intensity;
  float grain;
  std::vector<std::string> kernels;
  std::function<void(const std::vector<RecordedCall> &)> check;  // optional row checks
};

// Stores the film under `tableIndex` and selects `index`; the two differ when a test wants a film
// the table lacks. Stack, panel and recorder are local, so no run sees another's settings, and the
// calls are returned as a copy that outlives the recorder.
std::vector<RecordedCall> runFilm(const SFilmTypeValues &film, int index, float intensity, float grain,
                                  int tableIndex = 3) {
  EngineSwitches switches;
  FakeFinishingPanel panel;
  panel.films = {{tableIndex, film}};
  panel.film = {index, intensity, grain};
  RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
  std::vector<unsigned short> image(kW * kH * 3, 30000);
  CPostProcessing stack;
  stack.readFilmSettings();
  // The full size is 128 x 96 and the image 32 x 24; the kernels have to get the width of the
  // image.
  stack.ProcessFilmtype(kW * 4, kH * 4, false, image.data(), kW, kH);
  for (const RecordedCall &call : recorder.calls()) {
    EXPECT_EQ(call.width, static_cast<unsigned>(kW));
    EXPECT_EQ(call.sourceBytesPerPixel, 6u);
    EXPECT_EQ(call.progressStep, -1) << call.name;
    EXPECT_TRUE(call.upload && call.download) << call.name;
  }
  return recorder.calls();
}

}  // namespace

TEST(FilmTypeStage, ConditionsAndThresholds) {
  // The expected rows follow from where a property rests. Brightness, contrast and saturation rest
  // at 0.5 and temperature at 0.36, and the distance from there is multiplied by the intensity.
  // Infrared, colorize and denoisesharp rest at 0 and are multiplied directly.
  const std::vector<FilmCase> cases = {
      {"ruvazod film at full intensity runs nothing", [](SFilmTypeValues &) {}, 1.0f, 0.0f, {}, nullptr},
      {"infrared 1 at 0.005 is not above the threshold", [](SFilmTypeValues &f) { f.infrared = 1.0f; }, 0.005f,
       0.0f, {}, nullptr},
      {"infrared 1 at intensity 0.5 runs the hue kernel",
       [](SFilmTypeValues &f) { f.infrared = 1.0f; },
       0.5f,
       0.0f,
       {"MP_calcPixelHueExpose"},
       [](const std::vector<RecordedCall> &c) {
         // ir is the film's infrared times the intensity, 1 x 0.5. The six rows come to 0.25,
         // 0.45, 0.75, 0.3, 0.25 and 0.25.
         const float ir = 0.5f, o = 0.25f;
         EXPECT_FLOAT_EQ(c[0].rows[0][0], o);
         EXPECT_FLOAT_EQ(c[0].rows[1][0], 0.4f * ir + o);
         EXPECT_FLOAT_EQ(c[0].rows[2][0], o + ir);
         EXPECT_FLOAT_EQ(c[0].rows[3][0], 0.1f * ir + o);
         EXPECT_FLOAT_EQ(c[0].rows[4][0], o);
         EXPECT_FLOAT_EQ(c[0].rows[5][0], o);
         EXPECT_FLOAT_EQ(c[0].rows[6][1], 100.0f);
       }},
      {"palette 0.6 at intensity 1 becomes 0.5 + 0.1^0.75",
       [](SFilmTypeValues &f) {
         f.pal_red = 0.6f;
         f.pal_mag = 0.3f;
       },
       1.0f,
       0.0f,
       {"MP_calcPixelColorPalette"},
       [](const std::vector<RecordedCall> &c) {
         // The distance from 0.5 is raised to the power 0.75, which enlarges small distances: 0.1
         // becomes 0.1778 and the row 0.6778.
         EXPECT_NEAR(c[0].rows[0][0], 0.5f + std::pow(0.1f, 0.75f), 1e-5);
         EXPECT_NEAR(c[0].rows[0][0], 0.678f, 5e-4);
         // 0.3 lies 0.2 below the middle, and 0.2^0.75 = 0.2991 gives 0.2009. The power has to be
         // taken of the magnitude and the sign applied afterwards, because std::pow of a negative
         // base with a fractional exponent is NaN.
         EXPECT_NEAR(c[0].rows[7][0], 0.5f - std::pow(0.2f, 0.75f), 1e-5) << "a value below 0.5 stays below";
         EXPECT_FLOAT_EQ(c[0].rows[1][0], 0.5f);
         EXPECT_FLOAT_EQ(c[0].rows[8][1], 100.0f);
       }},
      {"colorize with its colour",
       [](SFilmTypeValues &f) {
         f.colorize_i = 0.8f;
         f.colorize_r = 0.9f;
         f.colorize_g = 0.5f;
         f.colorize_b = 0.1f;
       },
       0.5f,
       0.0f,
       {"MP_calcPixelColorMix"},
       [](const std::vector<RecordedCall> &c) {
         // Only the strength is scaled, 0.8 x 0.5 = 0.4. The colour below arrives as the film has
         // it, so a lower intensity weakens the tint without changing its hue.
         EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.4f);
         EXPECT_FLOAT_EQ(c[0].rows[1][2], 0.9f);
         EXPECT_FLOAT_EQ(c[0].rows[1][3], 0.5f);
         EXPECT_FLOAT_EQ(c[0].rows[1][4], 0.1f);
       }},
      {"vignette",
       [](SFilmTypeValues &f) { f.vignette = -0.6f; },
       1.0f,
       0.0f,
       {"MP_calcPixelVignette"},
       [](const std::vector<RecordedCall> &c) {
         // The signed strength is mapped around the middle: 0.2 is 0.5 - 0.6 / 2.
         EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.2f);
         EXPECT_FLOAT_EQ(c[0].rows[1][0], 0.1f);
         EXPECT_FLOAT_EQ(c[0].rows[2][0], 1.0f);
         EXPECT_FLOAT_EQ(c[0].rows[3][0], 0.5f);
         EXPECT_FLOAT_EQ(c[0].rows[3][1], 0.5f);
         EXPECT_FLOAT_EQ(c[0].rows[4][2], 1.0f);
         EXPECT_FLOAT_EQ(c[0].rows[5][1], 100.0f);
       }},
      {"gradation curve",
       [](SFilmTypeValues &f) { f.gradation = 0.1f; },
       1.0f,
       0.0f,
       {"MP_calcPixelGradationLagrange"},
       [](const std::vector<RecordedCall> &c) {
         const std::vector<float> y = curveY(c[0].rows[0]);
         // Against even steps of 0.2, the second point drops by the full 0.1 and the third by half
         // of it, while the fourth and fifth rise by the same amounts. The ends stay at 0 and 1.
         const std::vector<float> e = {0.0f, 0.1f, 0.35f, 0.65f, 0.9f, 1.0f};
         for (int i = 0; i < 6; ++i) EXPECT_NEAR(y[i], e[i], 1e-6);
       }},
      {"brightness alone runs basic tools with contrast ruvazod",
       [](SFilmTypeValues &f) { f.brightness = 0.7f; },
       0.5f,
       0.0f,
       {"MP_calcPixelBasicTools"},
       [](const std::vector<RecordedCall> &c) {
         // 0.5 + (0.7 - 0.5) x 0.5 = 0.6. Contrast shares this kernel, so its row must hold 0.5
         // although the film leaves it alone.
         EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.6f);
         EXPECT_FLOAT_EQ(c[0].rows[1][0], 0.5f);
         EXPECT_FLOAT_EQ(c[0].rows[2][0], 0.5f);
         EXPECT_EQ(curveY(c[0].rows[3]), std::vector<float>(6, 1.0f));
       }},
      {"denoisesharp -0.4 at 0.5 denoises with 0.2 and never sharpens",
       [](SFilmTypeValues &f) { f.denoisesharp = -0.4f; },
       0.5f,
       0.0f,
       {"MP_calcPixelDeNoiseAverage"},
       [](const std::vector<RecordedCall> &c) { EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.2f); }},
      {"positive denoisesharp sharpens",
       [](SFilmTypeValues &f) { f.denoisesharp = 0.3f; },
       1.0f,
       0.0f,
       {"MP_calcPixelSharpen"},
       [](const std::vector<RecordedCall> &c) { EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.3f); }},
      {"saturation and temperature",
       [](SFilmTypeValues &f) {
         f.saturation = 0.2f;
         f.temperature = 0.5f;
       },
       0.5f,
       0.0f,
       {"MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature"},
       [](const std::vector<RecordedCall> &c) {
         // Halfway from 0.5 to 0.2 is 0.35; halfway from 0.36 to 0.5 is 0.43. A temperature of 0.5
         // is therefore a change, not the rest position.
         EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.35f);
         EXPECT_FLOAT_EQ(c[1].rows[0][0], 0.43f);
       }},
      {"temperature 0.3605 is within 0.001 of ruvazod", [](SFilmTypeValues &f) { f.temperature = 0.3605f; },
       1.0f, 0.0f, {}, nullptr},
      {"aura",
       [](SFilmTypeValues &f) { f.aura = 0.4f; },
       1.0f,
       0.0f,
       {"MP_calcPixelGaussAura"},
       [](const std::vector<RecordedCall> &c) {
         EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.2f);
         EXPECT_FLOAT_EQ(c[0].rows[1][0], 0.4f);
         EXPECT_FLOAT_EQ(c[0].rows[2][0], 0.1f);
       }},
      {"intensity 0: every property ruvazod, only the grain slider counts",
       [](SFilmTypeValues &f) {
         // Values far from rest, so that a property which ignores the intensity shows up as an
         // extra kernel name.
         f.gradation = 0.3f;
         f.brightness = 0.9f;
         f.contrast = 0.1f;
         f.denoisesharp = -0.5f;
         f.saturation = 0.9f;
         f.temperature = 0.9f;
         f.infrared = 1.0f;
         f.colorize_i = 1.0f;
         f.aura = 1.0f;
         f.vignette = 1.0f;
         f.pal_red = 1.0f;
         f.pal_blu = 0.0f;
         // Unlike the slider's 0.3, so that reading the wrong source shows in row 0. The grain
         // size does come from the film, even at intensity 0.
         f.grainstrength = 0.9f;
         f.grainsize = 0.4f;
       },
       0.0f,
       0.3f,
       {"MP_calcPixelAddGrain"},
       [](const std::vector<RecordedCall> &c) {
         EXPECT_FLOAT_EQ(c[0].rows[0][0], 0.3f) << "the slider, not the film's grain strength";
         EXPECT_FLOAT_EQ(c[0].rows[1][0], 0.4f);
         const std::vector<float> e = {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f};
         EXPECT_EQ(curveY(c[0].rows[2]), e);
         EXPECT_FLOAT_EQ(c[0].rows[3][1], 100.0f);
       }},
      {"intensity 0 with grain and a black point: grain, then the point kernel unscaled",
       [](SFilmTypeValues &f) {
         // The two points bypass the intensity, otherwise 0 would switch them off. Saturation is
         // set beside them as a property that must stay silent.
         f.blackpoint = 0.05f;
         f.whitepoint = 0.9f;
         f.saturation = 0.1f;
       },
       0.0f,
       0.3f,
       {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"},
       [](const std::vector<RecordedCall> &c) {
         EXPECT_FLOAT_EQ(c[1].rows[0][0], 0.05f);
         EXPECT_FLOAT_EQ(c[1].rows[1][0], 0.9f);
         EXPECT_FLOAT_EQ(c[1].rows[2][1], 100.0f);
         EXPECT_EQ(c[1].rows[3][0], 0.0f) << "geometry row zero";
       }},
      {"everything on: the fixed order",
       [](SFilmTypeValues &f) {
         // One setting from each group. The denoise kernel cannot join in, since the sign of
         // denoisesharp chooses between it and the sharpen kernel.
         f.infrared = 1.0f;
         f.pal_grn = 0.9f;
         f.colorize_i = 1.0f;
         f.vignette = 0.5f;
         f.gradation = 0.2f;
         f.contrast = 0.9f;
         f.denoisesharp = 0.5f;
         f.saturation = 0.9f;
         f.temperature = 0.1f;
         f.aura = 0.5f;
         f.whitepoint = 0.8f;
       },
       1.0f,
       0.5f,
       {"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix", "MP_calcPixelVignette",
        "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools", "MP_calcPixelSharpen",
        "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature", "MP_calcPixelAddGrain",
        "MP_calcPixelGaussAura", "MP_calcPixelmanualbwpoint"},
       [](const std::vector<RecordedCall> &c) {
         // Every kernel starts from cleared rows: the palette's eight values do
         // not leak into the colorize call that follows.
         EXPECT_EQ(c[2].rows[4][0], 0.0f);
         // An untouched palette colour is written as 0.5, so a row left over from that call would
         // not be zero here.
         EXPECT_EQ(c[2].rows[7][0], 0.0f);
       }},
  };
  for (const FilmCase &fc : cases) {
    SCOPED_TRACE(fc.label);
    SFilmTypeValues film;
    if (fc.film) fc.film(film);
    const std::vector<RecordedCall> calls = runFilm(film, 3, fc.intensity, fc.grain);
    std::vector<std::string> names;
    for (const RecordedCall &c : calls) names.push_back(c.name);
    EXPECT_EQ(names, fc.kernels);
    // With a kernel missing, a check would index past the end of the calls.
    if (fc.check && names == fc.kernels) fc.check(calls);
  }
}

TEST(FilmTypeStage, NoFilmUnknownFilmOrNoPanelRunsNothing) {
  SFilmTypeValues film;
  film.saturation = 1.0f;
  film.blackpoint = 0.2f;
  // Index 0 whatever the sliders, and an index the table does not hold.
  EXPECT_TRUE(runFilm(film, 0, 1.0f, 0.8f, 0).empty());
  EXPECT_TRUE(runFilm(film, 7, 1.0f, 0.8f, 3).empty());
  // The table does hold a film under -2, as it does under 0 above, so these are refused for the
  // index itself and not for a failed lookup.
  EXPECT_TRUE(runFilm(film, -2, 1.0f, 0.8f, -2).empty());
  // The counter-check: selected properly, the same film runs two kernels, for its saturation and
  // its black point.
  EXPECT_EQ(runFilm(film, 3, 1.0f, 0.0f, 3).size(), 2u);

  // Without a panel the stack's settings are left as they were and nothing runs.
  RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
  CPostProcessing stack;
  stack.m_iFilmType = 3;
  stack.m_fFilmIntensity = 0.4f;
  stack.readFilmSettings();
  EXPECT_EQ(stack.m_iFilmType, 3);
  EXPECT_FLOAT_EQ(stack.m_fFilmIntensity, 0.4f);
  std::vector<unsigned short> image(kW * kH * 3, 100);
  stack.ProcessFilmtype(kW, kH, false, image.data(), kW, kH);
  EXPECT_TRUE(recorder.calls().empty());
}

TEST(FilmTypeStage, ReadsTheSettingsAndScalesToThePreview) {
  EngineSwitches switches;
  FakeFinishingPanel panel;
  SFilmTypeValues film;
  film.contrast = 0.8f;
  panel.films = {{2, film}};
  panel.film = {2, 0.25f, 0.6f};
  CPostProcessing stack;
  stack.readFilmSettings();
  EXPECT_EQ(stack.m_iFilmType, 2);
  EXPECT_FLOAT_EQ(stack.m_fFilmIntensity, 0.25f);
  EXPECT_FLOAT_EQ(stack.m_fFilmGrain, 0.6f);

  std::vector<float> scales;
  RecordingExecutor recorder([&scales](const ExecuteKernelCall &call) {
    // Collected inside the callback, while the parameters behind the call are still valid.
    scales.push_back(call.params->previewscalingfactor);
    return 0;
  });
  std::vector<unsigned short> image(kW * kH * 3, 100);
  stack.ProcessFilmtype(kW * 4, kH * 4, false, image.data(), kW, kH);
  ASSERT_EQ(recorder.names(), (std::vector<std::string>{"MP_calcPixelBasicTools", "MP_calcPixelAddGrain"}));
  // 0.5 + (0.8 - 0.5) x 0.25 = 0.575.
  EXPECT_FLOAT_EQ(recorder.calls()[0].rows[1][0], 0.575f);
  // The image is 32 wide for a full width of 128, and 32 / 128 = 0.25.
  for (float s : scales) EXPECT_FLOAT_EQ(s, 0.25f);
}
