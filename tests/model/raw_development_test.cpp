// RAW development of one buffer and of the series: the kernel of every
// adjustment with its rows and progress weight (through the kernel-call
// recorder), the ruvazod tolerances, the progress split, the luminance
// refreshes, the protect mask, engine switches restored, and the series
// driver with its titles, progress, plane geometry and synthetic exposures.

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/opencl/kernel_executor.h"
#include "model/exposure_series.h"
#include "model/raw_development.h"
#include "model/raw_module_data.h"
#include "model/selective_painter_effects.h"
#include "tests/model/model_test_support.h"
#include "tests/support/recording_executor.h"

using namespace ModelTest;
using LmvTest::RecordedCall;
using LmvTest::RecordingExecutor;
using V = SRawModuleData;

namespace {

// Width and height differ, so swapped dimensions change the expected numbers. An image holds 40 *
// 30 * 3 = 3600 values of 16 bits, 6 bytes per pixel.
constexpr int kW = 40;
constexpr int kH = 30;

// One expected entry of the parameter table a kernel receives: call.rows[row][entry] must lie
// close to value. Entries that a case does not list are not compared.
struct Row {
  int row;
  int entry;
  float value;
};

// Lays a curve out as x, y pairs in one parameter row: x goes to the even entries in steps of 0.2,
// y to the odd ones. The values {0, 0.8, ...} become entry 0 = 0, entry 1 = 0, entry 2 = 0.2,
// entry 3 = 0.8. Six values span x from 0 to 1.
std::vector<Row> curve(int row, std::initializer_list<float> y) {
  std::vector<Row> rows;
  int i = 0;
  for (float v : y) {
    rows.push_back({row, 2 * i, 0.2f * static_cast<float>(i)});
    rows.push_back({row, 2 * i + 1, v});
    ++i;
  }
  return rows;
}
// The three usual curve shapes: the same full strength over the whole range, a curve that falls to
// 0 at both ends, and one that falls only to one half there.
std::vector<Row> flat(int row) { return curve(row, {1, 1, 1, 1, 1, 1}); }
std::vector<Row> mid(int row) { return curve(row, {0, 0.8f, 1, 1, 0.8f, 0}); }
std::vector<Row> edge(int row) { return curve(row, {0.5f, 0.93f, 1, 1, 0.93f, 0.5f}); }
// Joins row lists so that a case can put single entries and a curve together. A braced list cannot
// be an operand of +, which is why the cases write std::vector<Row>{...} in front of it.
std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One kernel run of a step: its rows, where its layer row sits (-1: none)
// with which opacity, the weight it adds and the weight its scale reports.
struct KernelRun {
  const char *name;
  std::vector<Row> rows;
  // The layer row holds 0 in entry 0 and the opacity in entry 1, and the row after it must be all
  // zero. Steps without such a row use -1 and skip these checks.
  int layerRow;
  float weight;
  float opacity = 100.0f;
  float scaleWeight = -1.0f;  // -1: the weight
};

// One setting of the sliders with the kernels it must start, in their order. The values are laid
// over neutral module data, so an entry names only what differs from neutral.
struct StepCase {
  const char *label;
  std::vector<std::pair<int, float>> values;
  std::vector<KernelRun> runs;
};

// Quality 0.3 gives q = 1 and Q = 0.301.
constexpr float kQ = 0.301f;
// Sharpening is switched on in every case and comes last, so each chain has a known second member.
// Its weight enters every expected total, which makes a wrong weight of the tested step visible as
// a wrong quotient.
constexpr float kSharpen = 0.4f;
constexpr float kSharpenWeight = 678.6f;

// The table of expected kernel calls, in the order in which the chain runs its steps.
// AllStepsRunOnceInTableOrder builds its expected list from this order, so a new case belongs at
// the place of its step in the chain. The tests also search the labels for "41 perspective",
// "perspective" and "softening clarity"; renaming those changes which cases are skipped or run
// without autofit.
std::vector<StepCase> stepCases() {
  // Average luminance of the 40 x 30 test image: 8-bit weights 85 + 85 + 85
  // give (20000 * 255) >> 8 = 19921 per sample; 10 x 8 samples are divided by
  // the nominal (40 / 4) * (30 / 4) = 70.
  const float mean = 19921.0f / 65536.0f * 80.0f / 70.0f;
  // For the slider at 0.6 this is 0.25 - 0.1875 * 0.6817, about 0.122. It lies below 0.25, the
  // value at which clarity has no effect, so the local contrast kernel softens.
  const float smooth = 0.25f - 0.1875f * std::pow(0.6f, 0.75f);
  // The slider at 0.5 becomes about 0.435. The second pass of the step gets a third of it, and the
  // half-size test multiplies the same number by the square root of one half.
  const float noise = std::pow(0.5f, 1.2f);
  // About 0.376 for the slider at 0.25: the power gives 0.3536, of which 0.35 parts are taken off
  // the centre 0.5.
  const float vignette = 0.5f - std::pow(0.5f, 1.5f) * 0.35f;
  // Steps with several kernels divide one weight among them. Luminance denoise splits 995.8 into
  // 0.75 and 0.25, and fractal grain splits 120.4 into 48.16, 12.04, 12.04 and 48.16. Where a
  // sixth member follows the opacity, as with 10.6 and 5.3 for gamma per channel, the kernel
  // reports only that smaller part as its scale while the next step still starts after the full
  // weight.
  std::vector<StepCase> cases = {
      {"1 colour denoise", {{V::eDENOISE_COLOR, 0.6f}},
       {{"MP_calcPixelDeNoiseColor", std::vector<Row>{{0, 0, 1}, {1, 0, 0.6f}} + flat(2), 3, 341.2f}}},
      {"2 luminance denoise", {{V::eDENOISE_NOISE, 0.5f}},
       {{"MP_calcPixelDeNoiseLumHD", std::vector<Row>{{0, 0, noise}, {1, 0, kQ}} + flat(2), 3, 995.8f * 0.75f},
        {"MP_calcPixelDeNoiseLumHD", std::vector<Row>{{0, 0, noise * 0.33333f}, {1, 0, kQ * 0.5f}} + flat(2), 3,
         995.8f * 0.25f}}},
      {"3 colour clouds", {{V::eDENOISE_COLORCLOUDS, 0.4f}},
       {{"MP_calcPixelColorClouds", std::vector<Row>{{0, 0, 0.5f}, {1, 0, 0.4f}} + flat(2), 3, 1285.4f}}},
      {"4 banding", {{V::eDENOISE_BANDING, 0.4f}},
       {{"MP_calcPixelDeNoiseBanding", std::vector<Row>{{0, 0, 1}, {1, 0, 0.4f}} + flat(2), 3, 1360.8f}}},
      {"5 smoothing", {{V::eDENOISE_SMOOTH, 0.6f}},
       {{"MP_calcPixelLocalContrast", std::vector<Row>{{0, 0, 0.1f}, {1, 0, smooth}} + flat(2), 3, 525.05f},
        {"MP_calcPixelLocalContrast", std::vector<Row>{{0, 0, 0.1f}, {1, 0, smooth}} + flat(2), 3, 525.05f}}},
      {"6 hot pixels", {{V::eDENOISE_HOTPIXEL, 0.3f}},
       {{"MP_calcPixelDeNoiseMedian", std::vector<Row>{{0, 0, 0.3f}} + mid(1), 2, 208.7f}}},
      {"7 temperature", {{V::eWHITEBALANCE_TEMPERATURE, 0.35f}},
       {{"MP_calcPixelColorTemperature", std::vector<Row>{{0, 0, 0.35f}} + flat(1), 2, 24.7f}}},
      {"8 white balance", {{V::eWHITEBALANCE_RED, 0.8f}},
       {{"MP_calcPixelWhitebalance", {{0, 2, 0.8f}, {0, 3, 1}, {0, 4, 1}}, 1, 14.5f}}},
      {"9 chromatic zoom", {{V::eCOLOR_CA_GREEN, 0.6f}},
       {{"MP_calcPixelChromaticZoom",
         {{0, 0, 0.6f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0}, {4, 0, 0.5f}, {4, 1, 0.5f}}, 5, 130.0f}}},
      {"10 aberration", {{V::eCOLOR_ABERRATION, 0.5f}},
       {{"MP_calcPixelChromaticAberration", {{0, 0, 0.4f}, {1, 0, 0.5f}}, 2, 660.1f}}},
      {"11 colour balance", {{V::eCOLORBALANCE_MG, 0.9f}},
       {{"MP_calcPixelColorBalance", {{0, 0, 0.5f}, {1, 0, 0.7f}, {2, 0, 0.5f}}, 3, 17.7f}}},
      {"12 black and white", {{V::eCOLORBALANCE_BLACK_YB, 0.2f}},
       {{"MP_calcPixelBWcorrection", {{0, 0, 0.5f}, {3, 0, 0.5f}, {6, 0, 0.5f}, {7, 0, 0.2f}}, 8, 138.6f}}},
      {"13 exposure", {{V::eEXPOSE_EV_FINE, 0.6f}},
       {{"MP_calcPixelExposureValue", {{0, 0, 0.5f}, {1, 0, 0.6f}}, 2, 131.2f}}},
      {"14 brilliance", {{V::eEXPOSE_BRILLIANCE, 0.25f}},
       {{"MP_calcPixelWeighedBW", {{0, 0, std::pow(mean, 1.5f) * 0.25f}}, 1, 16.8f}}},
      {"15 highlight recovery", {{V::eFX_HIGHLIGHTS, 0.3f}},
       {{"MP_calcPixelHighlightRecover", {{0, 0, 0.3f}, {1, 0, 1}, {2, 0, 1}}, 3, 131.0f}}},
      {"16 veiling glare", {{V::eFX_VEILINGGLARE, 0.5f}},
       {{"MP_calcPixelVeilingGlare", std::vector<Row>{{0, 0, 0.75f}, {1, 0, 0.3f}} + mid(2), 3, 248.3f}}},
      {"17 polariser", {{V::eFX_POLFILTER, 0.4f}},
       {{"MP_calcPixelPolfilter", {{0, 0, 1}, {1, 0, 0.38f}, {2, 0, 0}}, 3, 304.7f, 40.0f}}},
      {"18 gamma and contrast", {{V::eEXPOSE_GAMMA, 0.7f}},
       {{"MP_calcPixelBasicTools", std::vector<Row>{{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.6f}} + flat(3), 4, 72.9f}}},
      {"19 dynamic brightness", {{V::eEXPOSE_DYN_BRIGHTNESS, 0.3f}},
       {{"MP_calcPixelDynamicLuminance", {{0, 0, 0.3f}, {1, 0, 0}}, 2, 110.5f, 40.0f}}},
      {"20 deep shadows", {{V::eEXPOSE_DEEPSHADOWS, 0.75f}},
       {{"MP_calcPixelGradationLagrange", curve(0, {0, 0.285f, 0.44f, 0.615f, 0.8f, 1}), 1, 12.4f}}},
      {"21 lights and shadows", {{V::eEXPOSE_SHADOWS, 0.7f}},
       {{"MP_calcPixelLightShadow", {{0, 0, 1}, {1, 0, 0}, {2, 0, 0.5f}, {3, 0, 0.7f}}, 4, 62.4f}}},
      {"22 highlights", {{V::eEXPOSE_HIGHLIGHTS, 0.25f}},
       {{"MP_calcPixelGradationLagrange", curve(0, {0, 0.2f, 0.385f, 0.56f, 0.715f, 1}), 1, 12.4f}}},
      {"23 soft contrast", {{V::eEXPOSE_SOFTCONTRAST, 0.7f}},
       {{"MP_calcPixelSoftContrast", std::vector<Row>{{0, 0, 1}, {1, 0, 0.3f}} + mid(2), 3, 47.1f}}},
      {"24 normalise", {{V::eEXPOSE_BALANCE_LIGHTS, 0.4f}},
       {{"MP_calcPixelBalanceShadowLight", {{0, 0, 0}, {1, 0, 0.4f}}, 2, 53.3f}}},
      {"25 black and white point", {{V::eEXPOSE_WHITEPOINT, 0.9f}},
       {{"MP_calcPixelmanualbwpoint", {{0, 0, 0}, {1, 0, 0.9f}}, 2, 9.4f}}},
      {"26 clarity", {{V::eDETAIL_CLARITY, 0.5f}},
       {{"MP_calcPixelLocalContrast",
         std::vector<Row>{{0, 0, 1}, {1, 0, 0.25f + 0.25f * 5.0f / 3.0f}} +
             curve(2, {0.5f, 0.625f, 0.625f, 0.625f, 0.625f, 0.5f}),
         3, 845.1f}}},
      {"26 softening clarity with its shadows", {{V::eDETAIL_CLARITY, 0.1f}, {V::eDETAIL_CLARITY_SHADOWS, 0.2f}},
       {{"MP_calcPixelLocalContrast",
         std::vector<Row>{{0, 0, 1}, {1, 0, 0.1f}} + curve(2, {0.2f, 0.325f, 0.55f, 0.625f, 0.625f, 0.5f}), 3,
         845.1f}}},
      {"27 micro-detail", {{V::eDETAIL_MICRODETAIL, 0.1f}, {V::eDETAIL_MICRODETAIL_LIGHTS, 0.9f}},
       {{"MP_calcPixelLocalContrast",
         std::vector<Row>{{0, 0, 0.1f}, {1, 0, 0.1f}} + curve(2, {0.5f, 0.625f, 0.625f, 0.725f, 1.0f, 0.9f}), 3,
         496.2f}}},
      {"28 soft detail", {{V::eDETAIL_SOFTDETAIL, 0.4f}},
       {{"MP_calcPixelSoftDetail", std::vector<Row>{{0, 0, 0.4f}, {1, 0, 0.4f}} + mid(2), 3, 47.8f}}},
      {"29 colour filters", {{V::eCOLORFILTER_ORANGE, 0.5f}, {V::eCOLORFILTER_PURPLE, 1.0f}},
       {{"MP_calcPixelColorFilter", {{0, 0, 0.083333336f}, {1, 0, 0.275f}, {2, 0, 0}}, 3, 47.2f},
        {"MP_calcPixelColorFilter", {{0, 0, 0.8333333f}, {1, 0, 0.6f}, {2, 0, 0}}, 3, 47.2f}}},
      {"30 vibrance", {{V::eCOLOR_DYNAMIC, 0.7f}},
       {{"MP_calcPixelColorVibrance", std::vector<Row>{{0, 0, 0.7f}} + flat(1), 2, 65.8f}}},
      {"31 adaptive vibrance", {{V::eCOLOR_DYNAMICADAPTIVE, 0.3f}},
       {{"MP_calcPixelSmartColorVibrance", std::vector<Row>{{0, 0, 0.3f}} + flat(1), 2, 77.1f}}},
      {"32 intensity", {{V::eCOLOR_INTENSITY, 0.8f}},
       {{"MP_calcPixelColorIntensity", std::vector<Row>{{0, 0, 0.8f}} + flat(1), 2, 35.4f}}},
      {"33 gamma per channel", {{V::eCOLOR_GAMMA_BLUE, 0.4f}},
       {{"MP_calcPixelGammaColor", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.6f}}, 3, 10.6f, 100.0f, 5.3f}}},
      {"34 hue", {{V::kHueValue, 0.6f}},
       {{"MP_calcPixelHSL", std::vector<Row>{{0, 0, 0.6f}, {1, 0, 0.5f}, {2, 0, 0.5f}} + flat(3), 4, 39.4f, 100.0f,
         19.7f}}},
      {"35 RYB hue", {{V::eCOLOR_RYBHUE, 0.4f}},
       {{"MP_calcPixelRYBHSL", std::vector<Row>{{0, 0, 0.4f}, {1, 0, 0.5f}, {2, 0, 0.5f}} + flat(3), 4, 55.2f,
         100.0f, 27.6f}}},
      {"36 palette", {{V::ePALETTE_CYAN, 0.3f}},
       {{"MP_calcPixelColorPalette", {{0, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0.3f}, {7, 0, 0.5f}}, 8, 47.2f}}},
      {"37 colour lights", {{V::eCOLOR_LIGHTS, 0.6f}},
       {{"MP_calcPixelColorLightShadow", {{0, 0, 0.6f}, {1, 0, 0.5f}}, 2, 32.8f}}},
      {"38 pastel", {{V::eCOLOR_PASTELL, 0.5f}},
       {{"MP_calcPixelPastell", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, 3, 115.4f}}},
      {"39 bleach bypass", {{V::eCOLOR_BLEACHBYPASS, 0.5f}},
       {{"MP_calcPixelBleachBypass", std::vector<Row>{{0, 0, 0.325f}, {1, 0, 0.45f}} + flat(2), 3, 11.4f}}},
      {"40 vignette", {{V::eDISTORTION_VIGNETTE, 0.25f}},
       {{"MP_calcPixelVignette",
         {{0, 0, vignette}, {1, 0, 0}, {2, 0, 1}, {3, 0, 0.5f}, {3, 1, 0.5f}, {4, 2, 1}, {4, 3, 1}, {4, 4, 1}}, 5,
         68.4f}}},
      {"41 lens", {{V::eDISTORTION_LENS, 0.6f}},
       {{"MP_calcPixelRAWGeometry",
         {{0, 0, 0.6f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0}, {5, 0, 0.5f}, {6, 0, 0.5f},
          {6, 1, 0.5f}, {7, 0, 0.5f}, {7, 1, 0.5f}, {8, 0, 1}, {9, 0, 0.5f}, {9, 1, 0.5f}, {9, 2, 0.5f},
          {9, 3, 0.5f}},
         -1, 361.2f}}},
      {"41 perspective without autofit",
       {{V::eDISTORTION_ZOOM, 0.6f}, {V::eDISTORTION_TRAPEZV, 0.8f}, {V::eDISTORTION_STRETCHH, 0.3f},
        {V::eDISTORTION_SCROLLV, 0.1f}},
       {{"MP_calcPixelRAWGeometry", {{4, 0, 0.1f}, {6, 1, 0.1f}, {8, 0, 0}, {9, 1, 0.2f}, {9, 3, 0.7f}}, -1,
         361.2f}}},
      {"42 fog", {{V::eFX_FOG, 0.5f}}, {{"MP_calcPixelReduceFog", {{0, 0, 0.5f}}, 1, 219.5f}}},
      {"43 Gauss blur", {{V::eFX_GAUSS_BLUR, 0.64f}},
       {{"MP_calcPixelGaussSmooth", {{0, 0, 0.512f}}, 1, 181.7f, 64.0f}}},
      {"44 aura", {{V::eFX_AURA, 0.5f}},
       {{"MP_calcPixelGaussAura", {{0, 0, 0.2f}, {1, 0, 0.5f}, {2, 0, 0.1f}}, 3, 211.5f}}},
      {"45 grain", {{V::eFX_GRAIN, 0.3f}},
       {{"MP_calcPixelAddGrain", std::vector<Row>{{0, 0, 0.3f}, {1, 0, 0}} + flat(2), 3, 41.9f}}},
      {"46 fractal grain", {{V::eFX_FRACTALGRAIN, 0.5f}},
       {{"MP_calcPixelFractalGrain", std::vector<Row>{{0, 0, 0.05f}, {1, 0, 0.94f}, {2, 0, 0.75f}} + mid(3), 4,
         48.16f},
        {"MP_calcPixelColorIntensity", std::vector<Row>{{0, 0, 0.3f}} + flat(1), 2, 12.04f},
        {"MP_calcPixelBasicTools", std::vector<Row>{{0, 0, 0.5f}, {1, 0, 0.425f}, {2, 0, 0.5f}} + flat(3), 4,
         12.04f},
        {"MP_calcPixelFractalGrain", std::vector<Row>{{0, 0, 0.05f}, {1, 0, 0.005f}, {2, 0, 0.75f}} + mid(3), 4,
         48.16f}}},
      {"47 sepia", {{V::eFX_SEPIA, 0.4f}},
       {{"MP_calcPixelSepia",
         curve(0, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}) +
             std::vector<Row>{{1, 2, 0.92941177f}, {1, 3, 0.7529412f}, {1, 4, 0.47058824f}},
         2, 10.2f}}},
      {"48 graduated filters", {{V::eFX_ND_RIGHT, 0.8f}, {V::eFX_ND_BOTTOM, 0.3f}},
       {{"MP_calcPixelTiltGamma", {{0, 0, 0.3f}, {1, 0, 0}, {2, 0, 0.25f}, {2, 1, 0}, {2, 2, 0.75f}, {2, 3, 0}}, 3,
         37.3f},
        {"MP_calcPixelTiltGamma", {{0, 0, 0.8f}, {2, 0, 0}, {2, 1, 0.25f}, {2, 2, 0}, {2, 3, 0.75f}}, 3, 37.3f}}},
  };
  // The AI steps share one layout, strength in row 0, a curve and a layer row, so a short table of
  // slider, kernel, weight and curve shape is enough to build their cases.
  struct Ai {
    int value;
    const char *kernel;
    float weight;
    int curveKind;  // 0 flat, 1 edge, 2 landscape
  };
  // These follow the other steps in the chain and run in this order. The loop below relies on
  // exactly 15 entries.
  const Ai ai[15] = {
      {V::eAI_JPGARTIFACTS, "MP_calcPixelAIJpgArtifacts", 950, 1},
      {V::eAI_DENOISE, "MP_calcPixelAIDenoise", 100, 0},
      {V::eAI_COMPRESS, "MP_calcPixelAICompress", 80, 0},
      {V::eAI_OPTIMIZE, "MP_calcPixelAIOptimize", 80, 0},
      {V::eAI_MICRODETAILS, "MP_calcPixelAIMicrodetails", 220, 0},
      {V::eAI_GLAMOUR, "MP_calcPixelAIGlamour", 90, 0},
      {V::eAI_COLORAGE, "MP_calcPixelAIColorAge", 120, 0},
      {V::eAI_SUNLIGHT, "MP_calcPixelAISunlight", 150, 0},
      {V::eAI_DAYTONIGHT, "MP_calcPixelAIDayToNight", 150, 0},
      {V::eAI_COLORBALANCE, "MP_calcPixelAIColorBalance", 70, 1},
      {V::eAI_DETAILS, "MP_calcPixelAIDetails", 1200, 0},
      {V::eAI_SHARPEN, "MP_calcPixelAISharpen", 180, 0},
      {V::eAI_LANDSCAPE_SUNSET, "MP_calcPixelAILandscapeSunset", 150, 2},
      {V::eAI_LANDSCAPE_AUTUMN, "MP_calcPixelAILandscapeAutumn", 250, 2},
      {V::eAI_LANDSCAPE_WINTER, "MP_calcPixelAILandscapeWinter", 200, 2},
  };
  for (int i = 0; i < 15; ++i) {
    std::vector<Row> rows{{0, 0, 0.35f}};
    int layer = 2;
    // Landscape kernels take three more values, each 0.5 here, in rows 1 to 3. That moves the
    // curve to row 4 and the layer row to 5, while the other AI kernels have the curve in row 1
    // and the layer row in 2.
    if (ai[i].curveKind == 2) {
      rows = rows + std::vector<Row>{{1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}} + flat(4);
      layer = 5;
    } else {
      rows = rows + (ai[i].curveKind == 1 ? edge(1) : flat(1));
    }
    // The opacity and the reported scale keep their defaults of 100 and "same as the weight", as
    // the initialiser stops after the weight.
    cases.push_back(StepCase{ai[i].kernel, {{ai[i].value, 0.35f}}, {{ai[i].kernel, rows, layer, ai[i].weight}}});
  }
  return cases;
}

// Records what the chain saw at every kernel call without running kernels.
struct CallView {
  // Copied during the call, because the chain changes these engine values between kernels and puts
  // the panorama mode back at the end; afterwards they could no longer be read.
  float previewScaling;
  int panorama;
  float lum[3];
};

// Common ground of the development tests: engine state with known values, a 40 x 30 series, and a
// list of what the engine looked like at each kernel call. The engine settings are global, so
// SetUp fixes them for every test and TearDown leaves neutral ones behind.
class RawDevelopmentTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetLogOutput(0);
    MP_ReleaseBuffers(1);
    // Opens progress step 22, the step number that most tests pass to the development and expect
    // to find again in the recorded calls.
    ProgressBeginStep(22);
    // Full size and preview size are equal here, so a 40 x 30 buffer is developed at scale 1 and a
    // 20 x 15 one at 0.5.
    series.Width = series.WidthPrev = kW;
    series.Height = series.HeightPrev = kH;
  }
  // Undoes the engine settings before the base fixture takes down its part, the reverse of the
  // order in SetUp.
  void TearDown() override {
    MP_ReleaseBuffers(1);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetLogOutput(1);
    ModelFixture::TearDown();
  }

  // Module data that starts no kernel. The quality of 0.3 is set because the denoise rows depend
  // on it: the expected value kQ holds for this quality only.
  static SRawModuleData neutral() {
    SRawModuleData v = SRawModuleData::Neutral();
    v.SetValue(V::eDENOISE_QUALITY, 0.3f);
    return v;
  }
  // The default of 20000 is the value the expected average luminance in stepCases() is worked out
  // from. Another default would break the brilliance case.
  static std::vector<unsigned short> grey(int w = kW, int h = kH, unsigned short value = 20000) {
    return std::vector<unsigned short>(static_cast<size_t>(w) * h * 3, value);
  }
  // The answer of the recorder: remembers the record's scale, the panorama
  // mode and the engine's luminance weights, optionally runs `effect`.
  RecordingExecutor::Answer viewing(std::function<void(const ExecuteKernelCall &)> effect = nullptr) {
    // The view is stored before the effect runs, so it shows what the chain set up and not what
    // the effect changed. Views pile up over several recorders of one test until they are cleared.
    // The result 0 reports success, which lets the chain go on.
    return [this, effect](const ExecuteKernelCall &call) {
      CallView view{call.params->previewscalingfactor, MP_UI_GetPanoramaMode(), {}};
      MP_UI_GetLuminanceWeights(&view.lum[0], &view.lum[1], &view.lum[2]);
      views.push_back(view);
      if (effect) effect(call);
      return 0;
    };
  }

  CExposureSeries series{CExposureSeries::eBATCH_SERIES};
  std::vector<CallView> views;
};

TEST_F(RawDevelopmentTest, EveryStepRunsItsKernelWithItsRowsAndWeight) {
  for (const StepCase &c : stepCases()) {
    SCOPED_TRACE(c.label);
    SRawModuleData values = neutral();
    for (const auto &[id, v] : c.values) values.SetValue(id, v);
    values.SetValue(V::eDENOISE_SHARPEN, kSharpen);  // a known companion closes every chain
    if (std::string(c.label).rfind("41 perspective", 0) == 0) values.SetBoolValue(V::eDISTORTION_AUTOFIT, false);
    float weight = 0.0f;
    // Several kernels of one step add up, so the total covers the whole chain: for colour denoise
    // 0.001 + 341.2 + 678.6 = 1019.801. Its kernel then has offset 0 and scale 0.3346, and
    // sharpening starts at 0.3346.
    for (const KernelRun &r : c.runs) weight += r.weight;
    const float total = 0.001f + weight + kSharpenWeight;

    RecordingExecutor recorder(viewing());
    std::vector<unsigned short> image = grey();
    series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), 22, 0.0f, 1.0f);

    const std::vector<RecordedCall> &calls = recorder.calls();
    // The additional call is sharpening. An assertion is needed here, as the loop indexes the
    // recorded calls by the number of expected runs.
    ASSERT_EQ(calls.size(), c.runs.size() + 1);
    float done = 0.0f;
    for (size_t i = 0; i < c.runs.size(); ++i) {
      const KernelRun &run = c.runs[i];
      const RecordedCall &call = calls[i];
      SCOPED_TRACE("run " + std::to_string(i));
      EXPECT_EQ(call.name, run.name);
      EXPECT_EQ(call.width, unsigned(kW));
      EXPECT_EQ(call.sourceBytesPerPixel, 6u);
      EXPECT_EQ(call.destinationBytesPerPixel, 6u);
      // Each kernel takes its picture from host memory and brings it back there, so steps that
      // work on the buffer between two kernels see the current picture.
      EXPECT_TRUE(call.upload && call.download);
      EXPECT_EQ(call.progressStep, 22);
      for (const Row &r : run.rows)
        EXPECT_NEAR(call.rows[r.row][r.entry], r.value, 1e-5f) << "row " << r.row << " entry " << r.entry;
      // Besides the layer row itself, the whole row after it is checked for zeros, so a value
      // written one row too far is noticed.
      if (run.layerRow >= 0) {
        EXPECT_FLOAT_EQ(call.rows[run.layerRow][0], 0.0f);
        EXPECT_NEAR(call.rows[run.layerRow][1], run.opacity, 1e-4f);
        for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) ASSERT_EQ(call.rows[run.layerRow + 1][k], 0.0f);
      }
      const float scaleWeight = run.scaleWeight < 0.0f ? run.weight : run.scaleWeight;
      EXPECT_NEAR(call.progressOffset, done / total, 1e-5f);
      EXPECT_NEAR(call.progressScale, scaleWeight / total, 1e-5f);
      // Advances by the full weight even where the kernel reported a smaller scale. In case 33 the
      // kernel covers 5.3 parts of the total, but sharpening starts after 10.6.
      done += run.weight;
    }
    const RecordedCall &last = calls.back();
    EXPECT_EQ(last.name, "MP_calcPixelHDLumSharpen");
    EXPECT_NEAR(last.progressOffset, done / total, 1e-5f);
    EXPECT_NEAR(last.progressScale, kSharpenWeight / total, 1e-5f);
  }
}

TEST_F(RawDevelopmentTest, AllStepsRunOnceInTableOrder) {
  SRawModuleData values = neutral();
  std::vector<std::string> expected;
  for (const StepCase &c : stepCases()) {
    // These two cases set sliders of steps that are already in the list. Taking them along would
    // overwrite the earlier values and make the test expect a second run of the same kernel,
    // though a chain runs each step once.
    if (std::string(c.label).find("softening clarity") != std::string::npos ||
        std::string(c.label).find("perspective") != std::string::npos)
      continue;
    // All cases are collected into one set of values, so a step that disturbs the sliders, rows or
    // order of another one shows up here and not in the single runs.
    for (const auto &[id, v] : c.values) values.SetValue(id, v);
    for (const KernelRun &r : c.runs) expected.push_back(r.name);
  }
  values.SetValue(V::eDENOISE_SHARPEN, kSharpen);
  expected.push_back("MP_calcPixelHDLumSharpen");
  RecordingExecutor recorder(viewing());
  std::vector<unsigned short> image = grey();
  // Offset 0.2 and share 0.5 place the chain in the middle of a larger progress, so the last
  // kernel must end at 0.7.
  series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), 22, 0.2f, 0.5f);
  EXPECT_EQ(recorder.names(), expected);
  // The split covers offset .. offset + share once.
  float end = 0.0f;
  for (const RecordedCall &call : recorder.calls()) {
    // Gaps are allowed, since some kernels report less than their weight, but no kernel may start
    // before the previous one ended; the progress bar would jump back.
    EXPECT_GE(call.progressOffset + 1e-6f, end);
    end = call.progressOffset + call.progressScale;
  }
  EXPECT_NEAR(recorder.calls().back().progressOffset + recorder.calls().back().progressScale, 0.7f, 1e-3f);
}

TEST_F(RawDevelopmentTest, NeutralValuesRunNothingAndCopyTheSourceExactly) {
  RecordingExecutor recorder(viewing());
  std::vector<unsigned short> source(kW * kH * 3), destination(kW * kH * 3, 7);
  // The odd factor 977 makes all 3600 values different after wrapping to 16 bits, and the
  // destination starts with 7 throughout. A copy that is shifted, incomplete or left out therefore
  // fails the comparison.
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>(i * 977);
  MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
  series.CalcRAWAdjustOnBuffer(neutral(), kW, kH, source.data(), destination.data(), 22, 0.0f, 1.0f);
  EXPECT_TRUE(recorder.calls().empty());
  EXPECT_EQ(destination, source);
  EXPECT_EQ(panels.applyCalls, 0);  // no luminance refresh
  // Progress must reach its end although no kernel ran to report it; otherwise a neutral
  // development would look as if it were still going on.
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);

  // A null buffer: nothing at all.
  SRawModuleData values = neutral();
  values.SetValue(V::eDENOISE_SHARPEN, 0.5f);
  // Sharpening is on for these calls, so the empty record proves that the null pointer stopped the
  // chain and not neutral values.
  series.CalcRAWAdjustOnBuffer(values, kW, kH, nullptr, destination.data(), 22, 0.0f, 1.0f);
  series.CalcRAWAdjustOnBuffer(values, kW, kH, source.data(), nullptr, 22, 0.0f, 1.0f);
  EXPECT_TRUE(recorder.calls().empty());
}

TEST_F(RawDevelopmentTest, RuvazodTolerances) {
  // Each case lists the kernels expected for a value near its neutral point; an empty list means
  // that the value still counts as neutral. Autofit has its own member because it is a switch and
  // is set through SetBoolValue.
  struct Case {
    const char *label;
    std::vector<std::pair<int, float>> values;
    bool autofitOff;
    std::vector<std::string> names;
  };
  // The cases sit on both sides of the limits. Lens at 0.50005 is 0.00005 off the centre and
  // ignored, while 0.5003 runs. Temperature is neutral at 0.34814814 and not at 0.5, so 0.35, only
  // 0.00185 away, already starts its kernel. For white balance only the ratio counts: three equal
  // values of 0.4 do nothing. Switching autofit off moves no pixel by itself.
  const std::vector<Case> cases = {
      {"lens inside 0.0001", {{V::eDISTORTION_LENS, 0.50005f}}, false, {}},
      {"lens at 0.0003", {{V::eDISTORTION_LENS, 0.5003f}}, false, {"MP_calcPixelRAWGeometry"}},
      {"zoom inside 0.001", {{V::eDISTORTION_ZOOM, 0.5005f}}, false, {}},
      {"zoom at 0.002", {{V::eDISTORTION_ZOOM, 0.502f}}, false, {"MP_calcPixelRAWGeometry"}},
      {"autofit alone", {}, true, {}},
      {"temperature at its default", {{V::eWHITEBALANCE_TEMPERATURE, 0.34814814f}}, false, {}},
      {"temperature at 0.35", {{V::eWHITEBALANCE_TEMPERATURE, 0.35f}}, false, {"MP_calcPixelColorTemperature"}},
      {"white balance grey", {{V::eWHITEBALANCE_RED, 0.4f}, {V::eWHITEBALANCE_GREEN, 0.4f}, {V::eWHITEBALANCE_BLUE, 0.4f}},
       false, {}},
      {"clarity at 0.25", {{V::eDETAIL_CLARITY, 0.25f}}, false, {}},
      {"white point at 1", {{V::eEXPOSE_WHITEPOINT, 1.0f}}, false, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    SRawModuleData values = neutral();
    for (const auto &[id, v] : c.values) values.SetValue(id, v);
    if (c.autofitOff) values.SetBoolValue(V::eDISTORTION_AUTOFIT, false);
    RecordingExecutor recorder(viewing());
    std::vector<unsigned short> image = grey();
    series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
    EXPECT_EQ(recorder.names(), c.names);
    // IsRAWGeometryActive must judge with the same tolerances as the chain. A caller that asks it
    // whether masks have to follow the picture would otherwise move them without the picture, or
    // leave them behind.
    EXPECT_EQ(CExposureSeries::IsRAWGeometryActive(values),
              !c.names.empty() && c.names[0] == "MP_calcPixelRAWGeometry");
  }
}

// The total is 0.001 + 341.2 + 678.6 = 1019.801. With a share of 0.5 colour denoise gets 341.2 /
// 1019.801 * 0.5 = 0.1673 and sharpening the remaining 0.3327, so the two add up to the share.
TEST_F(RawDevelopmentTest, ProgressSplitOfColourDenoiseAndSharpening) {
  SRawModuleData values = neutral();
  values.SetValue(V::eDENOISE_COLOR, 0.5f);
  values.SetValue(V::eDENOISE_SHARPEN, 0.5f);
  RecordingExecutor recorder(viewing());
  std::vector<unsigned short> image = grey();
  series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), 22, 0.0f, 0.5f);
  ASSERT_EQ(recorder.names(), (std::vector<std::string>{"MP_calcPixelDeNoiseColor", "MP_calcPixelHDLumSharpen"}));
  EXPECT_NEAR(recorder.calls()[0].progressOffset, 0.0f, 1e-6f);
  EXPECT_NEAR(recorder.calls()[0].progressScale, 0.1673f, 5e-5f);
  EXPECT_NEAR(recorder.calls()[1].progressOffset, 0.1673f, 5e-5f);
  EXPECT_NEAR(recorder.calls()[1].progressScale, 0.3327f, 5e-5f);
}

TEST_F(RawDevelopmentTest, LuminanceWeightsAreRefreshedAtTheThreePoints) {
  // Read from the options window on the GUI thread: one push per point.
  SRawModuleData values = neutral();
  values.SetValue(V::eDENOISE_SHARPEN, 0.5f);
  {
    RecordingExecutor recorder(viewing());
    std::vector<unsigned short> image = grey();
    series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
    // The three pushes happen although only sharpening is active: the refresh points belong to the
    // chain and not to single steps. With all values neutral there is none.
    EXPECT_EQ(panels.applyCalls, 3);
  }

  // A copy taken on the GUI thread: its weights are pushed at each point,
  // so a kernel that moves the engine's weights does not carry over past
  // the next point, while the record keeps the weights read first.
  SLuminanceOptions copy;
  copy.hasWeights = true;
  copy.r = 0.3f, copy.g = 0.3f, copy.b = 0.4f;
  values.SetValue(V::eDENOISE_COLOR, 0.5f);
  values.SetValue(V::eDETAIL_CLARITY, 0.4f);
  // Weights that differ from those in the copy, so it can be told which of the two a kernel saw:
  // 0.1 from the engine or 0.3 from the copy.
  MP_UI_SetLuminanceWeights(0.1f, 0.1f, 0.8f);
  // The block above has already stored a view of its sharpening kernel, which would spoil the
  // count of three.
  views.clear();
  RecordingExecutor recorder(viewing([](const ExecuteKernelCall &call) {
    EXPECT_FLOAT_EQ(call.params->lumr, 0.1f);  // read before the first refresh, never updated
    // Runs after the view is stored, so it affects only what comes later. Without a fresh push the
    // second kernel would see a red weight of 0.5 and the check for 0.3 would fail.
    MP_UI_SetLuminanceWeights(0.5f, 0.5f, 0.0f);
  }));
  std::vector<unsigned short> image = grey();
  panels.applyCalls = 0;
  series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f, &copy);
  EXPECT_EQ(panels.applyCalls, 0);  // the window is not touched
  ASSERT_EQ(views.size(), 3u);
  for (const CallView &v : views) {
    EXPECT_FLOAT_EQ(v.lum[0], 0.3f);
    EXPECT_FLOAT_EQ(v.lum[2], 0.4f);
  }

  // Nothing active: no refresh.
  MP_UI_SetLuminanceWeights(0.1f, 0.1f, 0.8f);
  // The copy is passed here too, yet the engine keeps its blue weight of 0.8 and not the 0.4 of
  // the copy.
  series.CalcRAWAdjustOnBuffer(neutral(), kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f, &copy);
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_FLOAT_EQ(b, 0.8f);
}

TEST_F(RawDevelopmentTest, BrillianceBlendsTheKernelResultBack) {
  SRawModuleData values = neutral();
  values.SetValue(V::eEXPOSE_BRILLIANCE, 0.09f);  // k = trunc(0.3 * 16384) = 4915
  // The kernel answers with a constant 60000, so the final picture shows only how its result is
  // mixed with the 20000 that were there before.
  RecordingExecutor recorder(viewing([](const ExecuteKernelCall &call) {
    std::fill(call.destination, call.destination + kW * kH * 3, 60000);
  }));
  std::vector<unsigned short> image = grey();
  series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
  ASSERT_EQ(recorder.names(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
  // The mix uses 14-bit fixed point, where 16384 stands for 1. The slider 0.09 gives a share of
  // 0.3, its square root. The sum 524280000 divided by 16384 is 31999.51, and the shift cuts it to
  // 31999.
  const int expected = (20000 * (16384 - 4915) + 60000 * 4915) >> 14;
  EXPECT_EQ(expected, 31999);
  for (unsigned short v : image) ASSERT_EQ(v, expected);
}

TEST_F(RawDevelopmentTest, EngineSwitchesAreSetForTheCallAndRestored) {
  SRawModuleData values = neutral();
  values.SetValue(V::eFX_FOG, 0.5f);
  // The picture asks for panorama mode while the engine has it off, and the log is on, unlike
  // after SetUp. Both must therefore change for the kernel and change back, which a test with
  // equal values could not show.
  values.SetBoolValue(V::ePANORAMA_MODE, true);
  MP_UI_SetLogOutput(1);
  MP_UI_SetPanoramaMode(0);
  RecordingExecutor recorder(viewing());
  std::vector<unsigned short> image = grey();
  series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].panorama, 1);
  EXPECT_EQ(recorder.calls()[0].logOutput, 0);
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
}

TEST_F(RawDevelopmentTest, HalfSizeBufferScalesTheDenoiseStrength) {
  SRawModuleData values = neutral();
  values.SetValue(V::eDENOISE_NOISE, 0.5f);
  RecordingExecutor recorder(viewing());
  // Half the width and height of the series, so the record must carry the scale 0.5. The strength
  // of about 0.435 is then multiplied by the square root of 0.5, giving about 0.308. Both kernels
  // of the step are recorded.
  std::vector<unsigned short> source = grey(kW / 2, kH / 2), destination = grey(kW / 2, kH / 2, 0);
  series.CalcRAWAdjustOnBuffer(values, kW / 2, kH / 2, source.data(), destination.data(), -1, 0.0f, 1.0f);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_FLOAT_EQ(views[0].previewScaling, 0.5f);
  EXPECT_NEAR(recorder.calls()[0].rows[0][0], std::pow(0.5f, 1.2f) * 0.70710678f, 1e-5f);
}

// Kernels get one pointer as source and destination, but the caller's source keeps its contents
// when a different destination is given. The effect changes only the first value, so the second
// one, 20000, shows that the picture was copied over before the step worked on it.
TEST_F(RawDevelopmentTest, DevelopsInPlaceOrIntoTheDestination) {
  SRawModuleData values = neutral();
  values.SetValue(V::eFX_AURA, 0.5f);
  RecordingExecutor recorder(viewing([](const ExecuteKernelCall &call) {
    EXPECT_EQ(call.source, call.destination);
    call.destination[0] = 1234;
  }));
  std::vector<unsigned short> source = grey(), destination = grey(kW, kH, 0);
  series.CalcRAWAdjustOnBuffer(values, kW, kH, source.data(), destination.data(), -1, 0.0f, 1.0f);
  EXPECT_EQ(source, grey());
  EXPECT_EQ(destination[0], 1234);
  EXPECT_EQ(destination[1], 20000);
  series.CalcRAWAdjustOnBuffer(values, kW, kH, source.data(), source.data(), -1, 0.0f, 1.0f);
  EXPECT_EQ(source[0], 1234);
}

// A scene of dark left and bright right half.
std::vector<unsigned short> halves() {
  // Values of 2000 and 50000 lie far apart, so a mask that protects the shadows must separate the
  // halves clearly, away from the soft transition between them.
  std::vector<unsigned short> image(kW * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c) image[(y * kW + x) * 3 + c] = x < kW / 2 ? 2000 : 50000;
  return image;
}

TEST_F(RawDevelopmentTest, TheProtectMaskLimitsTheDevelopment) {
  SRawModuleData values = neutral();
  values.SetValue(V::eEXPOSE_EV, 0.8f);
  values.iProtectEffect = 13;  // protect the shadows
  values.fProtectSoften = 0.2f;
  // Turns the whole picture white whatever its content, so each pixel that is darker at the end
  // owes this to the mask.
  auto whiten = [](const ExecuteKernelCall &call) { std::fill(call.destination, call.destination + kW * kH * 3, 65535); };
  {
    RecordingExecutor recorder(viewing(whiten));
    std::vector<unsigned short> image = halves();
    series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
    const std::vector<std::string> names = recorder.names();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "MP_calcPixelExposureValue");
  // Making the mask may run kernels of its own after the development, so the list is not compared
  // as a whole; only the exposure kernel must come first and run once.
  EXPECT_EQ(std::count(names.begin(), names.end(), "MP_calcPixelExposureValue"), 1);
    EXPECT_LT(image[0], 20000);                   // shadow kept
    EXPECT_GT(image[(kW - 1) * 3], 60000);        // light developed
    // The engine's picture buffer is shared state. If it stayed allocated after the masking, it
    // would still hold this picture when the next caller comes.
    EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);   // buffers released
  }
  // A number without a mask: the developed image comes back through the full
  // mask, which weighs it by 16383/16384 against the image before.
  values.iProtectEffect = 150;
  {
    RecordingExecutor recorder(viewing(whiten));
    std::vector<unsigned short> image = halves();
    series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
    const std::vector<unsigned short> before = halves();
    // Worked out per value: where the picture was 2000 the result is (16383 * 65535 + 2000) >> 14
    // = 65531, and where it was 50000 it is 65534. The product stays below 2^31, so int is wide
    // enough.
    for (size_t i = 0; i < image.size(); ++i) ASSERT_EQ(image[i], (16383 * 65535 + before[i]) >> 14) << i;
  }
  // Show: no development, the mask in grey; without a preset nothing changes.
  values.iProtectEffect = 13;
  values.iProtectShow = 1;
  {
    RecordingExecutor recorder(viewing(whiten));
    std::vector<unsigned short> image = halves();
    series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
    EXPECT_TRUE(recorder.calls().empty());
    std::vector<unsigned short> shown = halves();
    // The expected picture comes from the mask function itself, called with the same preset and
    // softening, so the test stays valid if the shape of the mask changes. The following check for
    // equal channels and a changed picture keeps it from passing with an untouched image.
    CExposureSeries::CreateMaskByType(shown.data(), kW, kH, kW, kH, 1, 13, 0.2f);
    EXPECT_EQ(image, shown);
    for (size_t i = 0; i < image.size(); i += 3) ASSERT_TRUE(image[i] == image[i + 1] && image[i] == image[i + 2]);
    EXPECT_NE(image, halves());
    // The show switch is still on here. With preset 0 there is no mask to display, and the picture
    // must come back as it was, without a development.
    values.iProtectEffect = 0;
    image = halves();
    series.CalcRAWAdjustOnBuffer(values, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f);
    EXPECT_EQ(image, halves());
    EXPECT_TRUE(recorder.calls().empty());
  }
}

TEST_F(RawDevelopmentTest, ClarityStrengthGrowsFromItsNeutralPoint) {
  EXPECT_FLOAT_EQ(RawDetailStrength(0.1f), 0.1f);
  EXPECT_FLOAT_EQ(RawDetailStrength(0.25f), 0.25f);
  // Above the neutral point 0.25 the strength rises by 5/3 per unit: 1.0 gives 0.25 + 0.75 * 5/3 =
  // 1.5. Values at or below it are passed on as they are.
  EXPECT_FLOAT_EQ(RawDetailStrength(1.0f), 1.5f);
  float previous = RawDetailStrength(0.0f);
  for (int i = 1; i <= 1000; ++i) {
    const float s = RawDetailStrength(static_cast<float>(i) / 1000.0f);
    // Strictly rising in steps of 0.001 over the whole slider, also across the bend at 0.25. A
    // jump down there would make a slightly higher slider weaken the effect.
    ASSERT_GT(s, previous) << i;
    previous = s;
  }
  EXPECT_GT(RawDetailStrength(0.3f), 0.25f);  // more clarity, never a softening
}

// ---- The series -------------------------------------------------------------

CExposure *exposure(int w, int h, unsigned short value) {
  // Makes an exposure with a preview of half the size, both filled with one value. The sizes have
  // to be set before Allocate(), which creates the buffers that are filled afterwards.
  auto *e = new CExposure();
  e->Width = w;
  e->Height = h;
  e->WidthPrev = w / 2;
  e->HeightPrev = h / 2;
  EXPECT_TRUE(e->Allocate());
  std::fill(e->Image, e->Image + static_cast<size_t>(w) * h * 3, value);
  std::fill(e->ImagePrev, e->ImagePrev + static_cast<size_t>(w / 2) * (h / 2) * 3, value);
  return e;
}

// Takes the place of the selective painter. Its parameters point to vectors of the test, so planes
// changed through them can be checked there directly, and those vectors must outlive the
// development.
class PainterStandIn : public ISelectivePainterEffects {
 public:
  const SSePa_EffectParams *GetEffectParams() override { return &params; }
  bool CopyEffectParams(SSePa_EffectParams *copy) override {
    *copy = params;
    return true;
  }
  SSePa_EffectParams params;
};

// Adds what the series driver reports to the outside, window titles and progress, and uses a
// preview of half the size so that refreshing the preview is a real reduction.
class RawSeriesTest : public RawDevelopmentTest {
 protected:
  void SetUp() override {
    RawDevelopmentTest::SetUp();
    series.WidthPrev = kW / 2;
    series.HeightPrev = kH / 2;
    QObject::connect(progress.get(), &HDRProgressThread::updateWindowTitle,
                     [this](const QString &title) { titles << title; });
    QObject::connect(progress.get(), &HDRProgressThread::sendMessage, [this](const SMessage &m, f32) {
      // Keeps only plain progress reports of step 22. Messages with a text or with a negative
      // progress are left out, so the last element is the latest progress value.
      if (m.key == 22 && m.text.isEmpty() && m.progress >= 0.0f) values22.push_back(m.progress);
    });
  }
  void TearDown() override {
    // The painter is registered globally while its object lives inside one test. Clearing the
    // registration keeps later tests from running with it.
    SetSelectivePainterEffects(nullptr);
    RawDevelopmentTest::TearDown();
  }
  QStringList titles;
  std::vector<float> values22;
};

TEST_F(RawSeriesTest, DevelopsEveryOrdinaryExposureAndSkipsFlatFrames) {
  // Three different values let the record tell by the first pixel which exposure a kernel is
  // working on.
  CExposure *a = exposure(kW, kH, 10000), *flat = exposure(kW, kH, 11000), *b = exposure(kW, kH, 12000);
  flat->Flat = true;
  series.Exposures << a << flat << b;
  SRawModuleData values = neutral();
  values.SetValue(V::eEXPOSE_EV, 0.7f);
  // Each development runs on a working copy of the exposure's image (its
  // first value tells which) that reaches the image at the end.
  std::vector<unsigned short> developed;
  RecordingExecutor recorder(viewing([&developed](const ExecuteKernelCall &call) {
    developed.push_back(call.source[0]);
    std::fill(call.destination, call.destination + kW * kH * 3, 40000);
  }));
  EXPECT_TRUE(series.CalcRAWAdjust(values));
  // The flat frame's 11000 does not appear, and the two others are developed in series order.
  EXPECT_EQ(developed, (std::vector<unsigned short>{10000, 12000}));
  EXPECT_EQ(a->Image[kW * kH * 3 - 1], 40000);
  EXPECT_EQ(b->Image[kW * kH * 3 - 1], 40000);
  // The count in the title is 2 and not 3, because flat frames are left out of the numbering as
  // well. Each exposure sets its title twice.
  EXPECT_EQ(titles, (QStringList{"RAW-Entwicklung 1/2", "RAW-Entwicklung 1/2", "RAW-Entwicklung 2/2",
                                 "RAW-Entwicklung 2/2"}));
  EXPECT_EQ(flat->Image[0], 11000);
  EXPECT_EQ(flat->ImagePrev[0], 11000);
  EXPECT_EQ(b->ImagePrev[0], 40000);  // preview refreshed from the developed image
  // The two halves of the progress, with offset and share per image.
  ASSERT_EQ(recorder.calls().size(), 2u);
  EXPECT_NEAR(recorder.calls()[1].progressOffset, 0.5f, 1e-4f);
  EXPECT_NEAR(recorder.calls()[1].progressScale, 0.5f, 1e-4f);
  // Each of the two exposures owns half of the progress; the second kernel accordingly starts at
  // 0.5 with a share of 0.5.
  EXPECT_EQ(values22, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(RawSeriesTest, GeometryCarriesPlanesAndWeightMapsAlong) {
  CExposure *a = exposure(kW, kH, 10000), *b = exposure(kW, kH, 12000);
  series.Exposures << a << b;
  a->ManualWeightMap[5] = 300;  // painted
  // b's weight map is zero everywhere: it stays and needs no kernel.
  PainterStandIn painter;
  std::vector<unsigned short> mask(kW * kH, 40000), composite(kW * kH * 3, 30000), texture(kW * kH, 20000);
  painter.params.MaskWidth = kW;
  painter.params.MaskHeight = kH;
  painter.params.StandardMask[3] = mask.data();
  painter.params.CompositeImage[1] = composite.data();
  painter.params.TextureMask[15] = texture.data();
  SetSelectivePainterEffects(&painter);

  // Without a geometry change nothing but the development runs.
  SRawModuleData values = neutral();
  values.SetValue(V::eEXPOSE_EV, 0.7f);
  {
    RecordingExecutor recorder(viewing());
    series.CalcRAWAdjust(values);
    // Two calls for two exposures. Painter planes and the painted weight map are present, yet
    // exposure changes move no pixels, so they need no kernel.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelExposureValue"}));
    EXPECT_EQ(values22.back(), 1.0f);
  }

  // With one: every plane and the painted weight map, mapped through the
  // scratch's red channel; progress 0.7 after the exposures, 0.9 after the
  // painter's planes, 1 after the weight maps.
  values = neutral();
  values.SetValue(V::eDISTORTION_ROTATE, 0.6f);
  values22.clear();
  // Equal red and blue in the source show that a single-channel plane is spread over the channels
  // of the scratch picture. Raising only red by 1 then marks each pass: a plane read back from red
  // grows by exactly 1 per kernel.
  RecordingExecutor recorder(viewing([](const ExecuteKernelCall &call) {
    for (size_t i = 0; i < size_t(call.width) * call.height; ++i) {
      EXPECT_EQ(call.source[i * 3], call.source[i * 3 + 2]);
      call.destination[i * 3] = static_cast<unsigned short>(call.source[i * 3] + 1);
    }
  }));
  series.CalcRAWAdjust(values);
  // Two exposures, the effect mask, the composite image, the texture mask,
  // the painted weight map.
  EXPECT_EQ(recorder.calls().size(), 6u);
  // Exactly one step up, 40000 to 40001, proves that the plane went through the geometry once. A
  // second pass would give 40002 and distort the mask twice.
  EXPECT_EQ(mask[0], 40001);
  EXPECT_EQ(texture[0], 20001);
  EXPECT_EQ(composite[0], 30001);  // RGB48 in place: only the red channel was changed here
  EXPECT_EQ(composite[1], 30000);
  // The whole map is rewritten, not only the painted spot: 300 becomes 301 and the zeros around it
  // become 1.
  EXPECT_EQ(a->ManualWeightMap[5], 301);
  EXPECT_EQ(a->ManualWeightMap[0], 1);
  EXPECT_TRUE(std::all_of(b->ManualWeightMap, b->ManualWeightMap + kW * kH, [](short v) { return v == 0; }));
  ASSERT_FALSE(values22.empty());
  // Progress may not run backwards when the driver passes from the exposures to the painter's
  // planes and on to the weight maps; the tolerance only absorbs float rounding.
  for (size_t i = 1; i < values22.size(); ++i) EXPECT_GE(values22[i], values22[i - 1] - 1e-5f) << i;
  EXPECT_NE(std::find(values22.begin(), values22.end(), 0.7f), values22.end());
  EXPECT_TRUE(std::any_of(values22.begin(), values22.end(), [](float v) { return std::fabs(v - 0.9f) < 1e-5f; }));
  EXPECT_FLOAT_EQ(values22.back(), 1.0f);
  for (const RecordedCall &call : recorder.calls()) EXPECT_EQ(call.name, "MP_calcPixelRAWGeometry");
}

TEST_F(RawSeriesTest, WeightMapGeometrySkipsOnlyUnpaintedPlanes) {
  SRawModuleData values = neutral();
  values.SetValue(V::eDISTORTION_LENS, 0.7f);
  // The scratch needs three values per pixel even for a single-channel plane, since the geometry
  // kernel works on RGB pictures.
  std::vector<unsigned short> scratch(kW * kH * 3);
  std::vector<short> plane(kW * kH, 0);
  RecordingExecutor recorder(viewing());
  series.ApplyRAWGeometryToWeightmap(values, kW, kH, plane.data(), scratch.data());
  series.ApplyRAWGeometryToWeightmap(values, kW, kH, nullptr, scratch.data());
  series.ApplyRAWGeometryToMask(values, kW, kH, nullptr, scratch.data(), 1);
  // Covers an all-zero weight map, a null weight map and a null mask. The geometry is active, so
  // it is the planes alone that make the calls return without a kernel.
  EXPECT_TRUE(recorder.calls().empty());
  EXPECT_TRUE(std::all_of(plane.begin(), plane.end(), [](short v) { return v == 0; }));
  // Strokes of full negative strength are painting too and follow the geometry.
  plane[7] = -32768;
  // The value -32768 is the lowest a short can hold. A search for values above zero would take
  // this map for unpainted and leave the stroke at its old place.
  series.ApplyRAWGeometryToWeightmap(values, kW, kH, plane.data(), scratch.data());
  ASSERT_EQ(recorder.calls().size(), 1u);
  EXPECT_FLOAT_EQ(recorder.calls()[0].rows[0][0], 0.7f);
  EXPECT_EQ(recorder.calls()[0].progressStep, -1);
  plane[7] = 5;
  series.ApplyRAWGeometryToWeightmap(values, kW, kH, plane.data(), scratch.data());
  EXPECT_EQ(recorder.calls().size(), 2u);
}

TEST_F(RawSeriesTest, SyntheticExposuresAreMadeAgainFromTheDevelopedMaster) {
  CExposure *master = exposure(kW, kH, 20000), *synthetic = exposure(kW, kH, 5);
  master->Master = true;
  series.MasterExposure = master;
  synthetic->Synthetic = true;
  // The synthetic exposure starts with 5 in each value and has its own exposure value of 0.7, so a
  // preview that was not made again is easy to tell from the expected one.
  synthetic->ExposureValue = 0.7f;
  series.Exposures << master << synthetic;
  SRawModuleData values = neutral();
  values.SetValue(V::eEXPOSE_EV, 0.7f);
  // Only the exposure kernel is replaced, by a fixed result of 30000. Other kernels are handed on
  // to the real executor, because re-exposing the synthetic picture needs their true output.
  RecordingExecutor recorder([](const ExecuteKernelCall &call) {
    if (std::string(call.name) == "MP_calcPixelExposureValue") {
      std::fill(call.destination, call.destination + kW * kH * 3, 30000);
      return 0;
    }
    return OpenCLManager::instance()->executeKernel(call.name, call.width, call.height, call.source,
                                                    call.destination, call.sourceBytesPerPixel,
                                                    call.destinationBytesPerPixel, call.params, call.progressStep,
                                                    call.progressOffset, call.progressScale, call.upload,
                                                    call.download);
  });
  series.CalcRAWAdjust(values);
  // Only the master is developed; the synthetic one is re-exposed from its
  // refreshed preview.
  const std::vector<std::string> names = recorder.names();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "MP_calcPixelExposureValue");
  EXPECT_EQ(std::count(names.begin(), names.end(), "MP_calcPixelExposureValue"), 1);
  // The exponent is 0.8 to the power 1.3, about 0.748. The developed 30000 is 0.4578 of full scale
  // and becomes about 0.5573, or 36523. The master's old value 20000 would lead to a different
  // result, which proves that the refreshed preview was used.
  const double k = std::pow(1.5 - 0.7, 1.3);
  const int expected = static_cast<int>(std::pow(30000 / 65535.0, k) * 65535.0);
  // The tolerance of 1 allows for rounding between the kernel's arithmetic and the double
  // arithmetic here.
  EXPECT_NEAR(synthetic->ImagePrev[0], expected, 1);
  EXPECT_EQ(master->ImagePrev[0], 30000);
  EXPECT_EQ(master->Image[0], 30000);
}

TEST(RawSmallPreview, ThumbnailSizesOfTheExposureStrip) {
  struct Case {
    unsigned width, height;
    int expectedWidth, expectedHeight;
  };
  // Pictures shrink in proportion until the width reaches 160 or the height 120, whichever comes
  // first: 1500 x 1000 stops at 180 x 120, 1000 x 1500 at 160 x 240. One that is already within
  // either limit keeps its size, as 170 x 100 and 160 x 1000 do. The results are cut and not
  // rounded: 4240 x 2832 gives 179.66, hence 179.
  const Case cases[] = {
      {1500, 1000, 180, 120}, {1000, 1500, 160, 240}, {4000, 3000, 160, 120}, {300, 300, 160, 160},
      {170, 100, 170, 100},   {4240, 2832, 179, 120}, {160, 1000, 160, 1000}, {0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    int w = -1, h = -1;
    CExposureSeries::ComputeThumbnailSize(c.width, c.height, &w, &h);
    EXPECT_EQ(w, c.expectedWidth);
    EXPECT_EQ(h, c.expectedHeight);
  }
  // A size beyond the int range is shrunk by at most a million steps and
  // still yields a non-negative size.
  int w = -1, h = -1;
  CExposureSeries::ComputeThumbnailSize(4000000000u, 4000000000u, &w, &h);
  EXPECT_GE(w, 0);
  EXPECT_GE(h, 0);
  // Null outputs are accepted; the call only has to return.
  CExposureSeries::ComputeThumbnailSize(1500, 1000, nullptr, nullptr);
}

}  // namespace

// A cancel raised while kernel `at` of the development runs (0: never).
RecordingExecutor::Answer CancelAtKernel(int at, int *count) {
  // Hands each kernel to the real executor and raises the cancel after it has finished, so the
  // chain finds a completed result together with the abort flag. The counter is raised before the
  // comparison and is never 0 there, which is why 0 means no cancel. The counter belongs to the
  // caller and must live as long as the recorder.
  return [at, count](const ExecuteKernelCall &call) {
    const int result = OpenCLManager::instance()->executeKernel(
        call.name, call.width, call.height, call.source, call.destination, call.sourceBytesPerPixel,
        call.destinationBytesPerPixel, call.params, call.progressStep, call.progressOffset, call.progressScale,
        call.upload, call.download);
    if (++*count == at) MP_UI_SetAbort(1);
    return result;
  };
}

// Colour denoise, temperature and sharpening together give at least three kernels, so a cancel can
// fall at the start, in the middle and at the end of a chain.
SRawModuleData SeveralSteps() {
  SRawModuleData values = SRawModuleData::Neutral();
  values.SetValue(V::eDENOISE_QUALITY, 0.3f);
  values.SetValue(V::eDENOISE_COLOR, 0.6f);
  values.SetValue(V::eWHITEBALANCE_TEMPERATURE, 0.7f);
  values.SetValue(V::eDENOISE_SHARPEN, kSharpen);
  return values;
}

// The values climb by 977 and wrap at 30000, so neighbouring pixels differ and real kernels have
// something to change. With the largest base used, 11000, the highest possible value is 40999,
// well within 16 bits.
std::vector<unsigned short> Ramp(unsigned short base) {
  std::vector<unsigned short> image(static_cast<size_t>(kW) * kH * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned short>(base + (i * 977) % 30000);
  return image;
}

TEST_F(RawDevelopmentTest, CancelledDevelopmentLeavesTheDestinationAsItWas) {
  int kernels = 0;
  {
    // A run without a cancel counts the kernels, so the loops below follow the chain if its number
    // of kernels changes. It also proves that the development alters the picture; otherwise an
    // unchanged buffer after a cancel would mean nothing.
    RecordingExecutor counter(CancelAtKernel(0, &kernels));
    std::vector<unsigned short> image = Ramp(2000);
    EXPECT_TRUE(series.CalcRAWAdjustOnBuffer(SeveralSteps(), kW, kH, image.data(), image.data(), 22, 0.0f, 1.0f));
    EXPECT_NE(image, Ramp(2000));
  }
  ASSERT_GE(kernels, 3);
  for (const bool inPlace : {true, false}) {
    // Includes a cancel during the very last kernel, when the picture is complete: even then the
    // call returns false and the result is thrown away.
    for (int at = 1; at <= kernels; ++at) {
      SCOPED_TRACE(std::to_string(at) + (inPlace ? " in place" : " into another buffer"));
      int count = 0;
      RecordingExecutor cancel(CancelAtKernel(at, &count));
      // For a separate destination the old contents are a different ramp. It must survive as well,
      // so not even the initial copy of the source may reach it before the chain has finished.
      std::vector<unsigned short> source = Ramp(2000), destination = inPlace ? source : Ramp(9);
      const std::vector<unsigned short> before = destination;
      EXPECT_FALSE(series.CalcRAWAdjustOnBuffer(SeveralSteps(), kW, kH, source.data(),
                                                inPlace ? source.data() : destination.data(), 22, 0.0f, 1.0f));
      EXPECT_EQ(inPlace ? source : destination, before);
      EXPECT_EQ(count, at);  // nothing ran after the cancelled kernel
      // The development takes the cancel back itself. If the flag stayed set, the next development
      // would stop as soon as it looked at it.
      EXPECT_EQ(MP_UI_GetAbort(), 0);
    }
  }
}

TEST_F(RawDevelopmentTest, CancelInALaterExposurePutsBackTheEarlierOnes) {
  CExposureSeries developed;
  developed.Width = developed.WidthPrev = kW;
  developed.Height = developed.HeightPrev = kH;
  std::vector<std::vector<unsigned short>> before;
  for (int k = 0; k < 3; ++k) {
    auto *e = new CExposure();
    e->Width = e->WidthPrev = kW;
    e->Height = e->HeightPrev = kH;
    ASSERT_TRUE(e->Allocate());
    // The bases 1000, 6000 and 11000 give each exposure its own contents, so pictures put back
    // into the wrong exposure are noticed.
    const std::vector<unsigned short> image = Ramp(static_cast<unsigned short>(1000 + 5000 * k));
    std::memcpy(e->Image, image.data(), image.size() * 2);
    std::memcpy(e->ImagePrev, image.data(), image.size() * 2);
    developed.Exposures << e;
    before.push_back(image);
  }
  int perExposure = 0;
  {
    RecordingExecutor counter(CancelAtKernel(0, &perExposure));
    std::vector<unsigned short> image = Ramp(2000);
    ASSERT_TRUE(developed.CalcRAWAdjustOnBuffer(SeveralSteps(), kW, kH, image.data(), image.data(), 22, 0.0f, 1.0f));
  }
  int count = 0;
  // With three kernels per picture this is kernel 7. By then the first two exposures are fully
  // developed, and putting them back needs the pictures kept from before.
  RecordingExecutor cancel(CancelAtKernel(perExposure * 2 + 1, &count));  // first kernel of the third
  EXPECT_FALSE(developed.CalcRAWAdjust(SeveralSteps()));
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const size_t values = before[k].size();
    EXPECT_EQ(std::vector<unsigned short>(developed.Exposures[k]->Image, developed.Exposures[k]->Image + values),
              before[k]);
    // The previews were refreshed from the developed pictures and have to return too, or the view
    // would show a development that the full image no longer has.
    EXPECT_EQ(std::vector<unsigned short>(developed.Exposures[k]->ImagePrev,
                                          developed.Exposures[k]->ImagePrev + values),
              before[k]);
  }
}

// Three exposures of kW x kH made from ramps; `before` gets their pictures.
void FillThree(CExposureSeries &series, std::vector<std::vector<unsigned short>> *before) {
  series.Width = series.WidthPrev = kW;
  series.Height = series.HeightPrev = kH;
  for (int k = 0; k < 3; ++k) {
    auto *e = new CExposure();
    e->Width = e->WidthPrev = kW;
    e->Height = e->HeightPrev = kH;
    // ASSERT_TRUE only works in a function returning void, so the pictures are handed out through
    // the pointer. On failure it leaves this helper, not the calling test.
    ASSERT_TRUE(e->Allocate());
    const std::vector<unsigned short> image = Ramp(static_cast<unsigned short>(1000 + 5000 * k));
    std::memcpy(e->Image, image.data(), image.size() * 2);
    std::memcpy(e->ImagePrev, image.data(), image.size() * 2);
    series.Exposures << e;
    before->push_back(image);
  }
}

TEST_F(RawDevelopmentTest, TheSeriesIsDevelopedAsEachPictureAloneAndACancelAnywherePutsAllBack) {
  // Each picture developed on its own, with a working copy.
  int perExposure = 0;
  std::vector<std::vector<unsigned short>> alone;
  {
    RecordingExecutor counter(CancelAtKernel(0, &perExposure));
    for (int k = 0; k < 3; ++k) {
      std::vector<unsigned short> image = Ramp(static_cast<unsigned short>(1000 + 5000 * k));
      // These results are the reference: developing the series must give the same values as
      // developing each picture alone, wherever the undeveloped pictures are kept meanwhile.
      ASSERT_TRUE(series.CalcRAWAdjustOnBuffer(SeveralSteps(), kW, kH, image.data(), image.data(), 22, 0.0f, 1.0f));
      alone.push_back(image);
    }
  }
  // The counter ran on over all three pictures. They have the same size and settings, so dividing
  // by 3 gives the kernels of one.
  perExposure /= 3;
  ASSERT_GE(perExposure, 3);

  // The pictures wait in a temporary file, or in memory where no file can
  // be made.
  const QByteArray savedTemp = qgetenv("TMPDIR");
  for (const bool fileAside : {true, false}) {
    // A temporary folder that does not exist makes the temporary file fail, so the second round
    // takes the way through memory. Results and restoring must be the same in both.
    if (!fileAside) qputenv("TMPDIR", "/nonexistent/lumivane-no-such-folder");
    {
      SCOPED_TRACE(fileAside ? "file" : "memory");
      CExposureSeries developed;
      std::vector<std::vector<unsigned short>> before;
      FillThree(developed, &before);
      EXPECT_TRUE(developed.CalcRAWAdjust(SeveralSteps()));
      const size_t values = before[0].size();
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(std::vector<unsigned short>(developed.Exposures[k]->Image, developed.Exposures[k]->Image + values),
                  alone[k])
            << k;
      // Goes through each kernel of the series, up to the last one of the third picture. At that
      // point all results are ready, and all three exposures must still come back undeveloped.
      for (int at = 1; at <= 3 * perExposure; ++at) {
        SCOPED_TRACE("cancel after kernel " + std::to_string(at));
        // A fresh series for every position, so a picture left changed by one cancel cannot pass
        // unnoticed into the next round.
        CExposureSeries cancelled;
        std::vector<std::vector<unsigned short>> original;
        FillThree(cancelled, &original);
        int count = 0;
        RecordingExecutor cancel(CancelAtKernel(at, &count));
        EXPECT_FALSE(cancelled.CalcRAWAdjust(SeveralSteps()));
        EXPECT_EQ(MP_UI_GetAbort(), 0);
        for (int k = 0; k < 3; ++k) {
          EXPECT_EQ(std::vector<unsigned short>(cancelled.Exposures[k]->Image, cancelled.Exposures[k]->Image + values),
                    original[k])
              << k;
          EXPECT_EQ(std::vector<unsigned short>(cancelled.Exposures[k]->ImagePrev,
                                                cancelled.Exposures[k]->ImagePrev + values),
                    original[k])
              << k;
        }
      }
    }
    // Put back at the end of each round, so the invalid folder does not reach the tests that
    // follow.
    if (savedTemp.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", savedTemp);
  }
}

// ---------------------------------------------------------------------------
// The size a preview develops a picture at

TEST(RawPreviewDevelopmentSize, LargePicturesFitTheViewSmallOnesStayAsTheyAre) {
  // A picture size, a view size and the size expected for the development.
  struct Case {
    const char *label;
    int sw, sh, vw, vh;
    int w, h;
  };
  // Up to 2000000 pixels a picture keeps its size: 1600 x 1200 is 1920000 and stays, 1732 x 1155
  // is 2000460 and shrinks. The tighter side decides: 6000 x 4000 into 1600 x 900 takes 900 / 4000
  // and gives 1350 x 900. Results are rounded, 500.5 to 501, and never fall below 1 for a picture
  // that has a size. A view without a usable size changes nothing, and pictures are not enlarged
  // to fill the view.
  const Case cases[] = {
      {"24 MP into a landscape view", 6000, 4000, 1600, 1067, 1600, 1067},
      {"24 MP, the height limits", 6000, 4000, 1600, 900, 1350, 900},
      {"portrait picture", 4000, 6000, 1600, 1000, 667, 1000},
      {"under 2 MP, larger than the view", 1600, 1200, 800, 600, 1600, 1200},
      {"2 MP preview image of a 24 MP picture", 1732, 1155, 800, 600, 800, 533},
      {"just over 2 MP", 2000, 1001, 1000, 1000, 1000, 501},
      {"larger than 2 MP but fits the view", 2560, 1440, 2600, 1500, 2560, 1440},
      {"view without a size yet", 6000, 4000, 0, 0, 6000, 4000},
      {"negative view", 6000, 4000, -5, 800, 6000, 4000},
      {"a sliver keeps one row", 100000, 21, 1000, 1000, 1000, 1},
      {"empty picture", 0, 0, 800, 600, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    int w = -1, h = -1;
    RawPreviewDevelopmentSize(c.sw, c.sh, c.vw, c.vh, &w, &h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
  }
  RawPreviewDevelopmentSize(6000, 4000, 1600, 1067, nullptr, nullptr);  // no outputs: nothing to write
}

TEST(RawPreviewReduce, AreaReductionOfAFlatAndARampPicture) {
  const int sw = 400, sh = 300, tw = 100, th = 75;
  std::vector<unsigned short> flat(sw * sh * 3), target(tw * th * 3, 7);
  // The channels hold 1000, 2000 and 3000. Averaging equal pixels must return exactly these
  // values, while a reduction that mixes channels or weighs its area wrongly would not.
  for (size_t i = 0; i < flat.size(); ++i) flat[i] = static_cast<unsigned short>(1000 + 1000 * (i % 3));
  RawPreviewReduce(flat.data(), sw, sh, target.data(), tw, th);
  for (size_t i = 0; i < target.size(); ++i) ASSERT_EQ(target[i], 1000 + 1000 * (i % 3)) << i;

  // A ramp stays a ramp: every row rises from left to right.
  std::vector<unsigned short> ramp(sw * sh * 3);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x)
      for (int c = 0; c < 3; ++c) ramp[(static_cast<size_t>(y) * sw + x) * 3 + c] = static_cast<unsigned short>(x * 100);
  // The ramp ends at 39900, so it does not wrap. Four source columns fall on one target column,
  // which puts neighbouring targets about 400 apart; a column read twice or out of order breaks
  // the strict rise.
  RawPreviewReduce(ramp.data(), sw, sh, target.data(), tw, th);
  for (int y = 0; y < th; ++y)
    for (int x = 1; x < tw; ++x) ASSERT_GT(target[(y * tw + x) * 3], target[(y * tw + x - 1) * 3]);

  // Missing buffers or sizes: the target is not touched.
  std::fill(target.begin(), target.end(), 7);
  // The earlier results are overwritten with 7 first, so any write by these calls would show. A
  // null source, a zero source width and a negative target height are each enough to stop the
  // reduction.
  RawPreviewReduce(nullptr, sw, sh, target.data(), tw, th);
  RawPreviewReduce(ramp.data(), 0, sh, target.data(), tw, th);
  RawPreviewReduce(ramp.data(), sw, sh, target.data(), tw, -1);
  EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](unsigned short v) { return v == 7; }));
  RawPreviewReduce(ramp.data(), sw, sh, nullptr, tw, th);
}
