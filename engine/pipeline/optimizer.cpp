// The automatic optimizer: a fixed recipe whose strengths come from
// measurements of the image itself. OptimizerDeNoise runs before the
// operator stack, Optimizer (tonal value, clarity, colour dynamics,
// sharpening) after it. Each measured value goes back to the panel, which
// shows it on the step's slider.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/measure/estimators.h"
#include "engine/measure/luminance_stats.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/stage_hooks.h"
#include "engine/pipeline/stage_support.h"

using namespace PPStage;

namespace {

constexpr int kDeNoiseStep = 12;
constexpr int kOptimizerStep = 13;

// Values outside 0..1 are cut, but a NaN passes through because both comparisons fail. That is why
// the measured values are held at 0 or above before a square root or fractional power is taken of
// them.
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Constants of one optimization style.
struct SStyle {
  float tonalExponent;
  bool lightShadow;          // a light-and-shadow step follows the tonal step
  float aBase, aPerC;        // A = aBase + aPerC * c
  float bBase, bPerC;        // B = bBase + bPerC * c
  // Clarity: up to two kernels. LocalContrast: radius = lcRadiusP * P +
  // lcRadius0, strength = lcScale * X(lcPower). SoftDetail: strength =
  // sdScale * X(sdPower) + sdAdd.
  bool localContrast;
  float lcRadiusP, lcRadius0, lcScale, lcPower;
  bool softDetail;
  float sdScale, sdPower, sdAdd;
  float colourExponent;
  float colourFactor;        // applied after the exponent (high key halves)
};

// The rows fill SStyle by position, so a field added or moved there must be added or moved in
// every row. A kernel that a style leaves off has zeros in its columns, which are not read. A
// number without its own case gets the row of style 0.
SStyle styleConstants(int style) {
  //                 tonal  LS     A            B             LC     radius      scale power  SD     scale power add   colour  factor
  switch (style) {
    case 1: return {1.1f,  false, 0, 0,        0, 0,         false, 0, 0, 0, 0,              true,  1.0f, 0.333f, 0,    0.9f,  1};
    case 2: return {0.75f, true,  0.5f, -0.4f, 0.5f, -0.1f,  true,  0.6f, 0.15f, 1, 1,       true,  0.25f, 0.333f, 0.5f, 1.1f, 1};
    case 3: return {1.0f,  false, 0, 0,        0, 0,         true,  0.1f, 0.1f, 0.25f, 1,    false, 0, 0, 0,              1.2f,  1};
    case 4: return {1.0f,  true,  0.5f, 0.1f,  0.5f, -0.1f,  true,  0.8f, 0.2f, 1, 1.4f,     true,  1.0f, 0.333f, 0,    0.83f, 1};
    case 5: return {0.9f,  false, 0, 0,        0, 0,         true,  0.6f, 0.2f, 0.4f, 1.5f,  false, 0, 0, 0,              2.0f,  1};
    case 6: return {0.4f,  true,  0.5f, 0.25f, 0.5f, 0,      true,  0.2f, 0.1f, 0.4f, 1.5f,  false, 0, 0, 0,              2.5f,  0.5f};
    case 7: return {2.09f, true,  0.5f, 0,     0.5f, -0.4f,  true,  0.8f, 0.2f, 0.4f, 1.5f,  false, 0, 0, 0,              1.5f,  1};
    case 8: return {0.9f,  false, 0, 0,        0, 0,         true,  0.8f, 0.2f, 1, 1.4f,     false, 0, 0, 0,              0.65f, 1};
    case 9: return {1.8f,  true,  0.5f, 0,     0.5f, -0.4f,  true,  0.8f, 0.2f, 0.4f, 1.2f,  false, 0, 0, 0,              0.75f, 1};
    case 10: return {1.1f, false, 0, 0,        0, 0,         true,  0.8f, 0.2f, 1, 1.1f,     false, 0, 0, 0,              1.0f,  1};
    case 11: return {0.95f, false, 0, 0,       0, 0,         true,  0.8f, 0.2f, 1, 1.3f,     false, 0, 0, 0,              1.0f,  1};
    case 0:
    default: return {1.0f, false, 0, 0,        0, 0,         true,  0.8f, 0.2f, 1, 1.4f,     false, 0, 0, 0,              1.0f,  1};
  }
}

// K is the optimizer's opacity and scales the whole curve, so opacity acts through the curve row:
// K = 0.5 gives 0, 0.345, 0.475, 0.475, 0.345, 0. Steps that use a curve therefore set their layer
// slot to a full 100 percent; scaling both would apply K twice.
void middleCurve(MP_Params &rec, int row, float K) {
  const float y[6] = {0.0f, 0.69f * K, 0.95f * K, 0.95f * K, 0.69f * K, 0.0f};
  MP_SetCurveRow(rec, row, y);
}
void shadowCurve(MP_Params &rec, int row, float K) {
  const float y[6] = {K, 0.9f * K, 0.65f * K, 0.35f * K, 0.1f * K, 0.0f};
  MP_SetCurveRow(rec, row, y);
}
void tonalCurve(MP_Params &rec, int row, float K) {
  const float y[6] = {0.0f, 0.8f * K, K, K, 0.8f * K, 0.0f};
  MP_SetCurveRow(rec, row, y);
}

}  // namespace

// Measures the noise once, turns it into one strength and runs two kernels in place, the second on
// the output of the first. When the stage is skipped, progress step 12 is still reported as
// complete.
void CPostProcessing::OptimizerDeNoise(int fullWidth, int fullHeight, bool preview, unsigned short *image,
                                       int width, int height) {
  IFinishingPanel *panel = PP_FinishingPanel();
  const SOptimizerSettings s = panel ? panel->optimizerSettings() : SOptimizerSettings();
  const bool runs = panel && !preview && MP_UI_GetRealtimePreviewRun() != 1 && MP_UI_GetThumbnailRun() == 0 &&
                    s.switches[eOPT_DENOISE] && image && width > 0 && height > 0;
  if (!runs) {
    ProgressUpdate(kDeNoiseStep, 1.0f);
    return;
  }
  const float K = s.opacity;
  // The mask is built from the image before either kernel changes it. Without a series none is
  // built, and the closing PP_FinishProtectMask call then receives false.
  const bool built = m_pExposureSeries && PP_BuildProtectMask(m_pExposureSeries, image, width, height, fullWidth,
                                                              fullHeight, s.protectType);
  if (logging()) std::printf("Optimizer DeNoise -------------------------------------------------\n");

  MP_Params rec;
  prepareRecord(rec, fullWidth, fullHeight, width, height);
  const float f = rec.previewscalingfactor;
  const float noise = MP_EstimateDeNoise(width, height, image, 2);
  const float gamma = MP_EstimateGamma(width, height, image);
  // The scaling factor f lowers the estimate for a reduced image. With noise 0.25, f 1 and gamma
  // 1, g is 0.5, e is 0.5^1.05 = 0.483, and with no offset the strength is 0.483 squared, about
  // 0.233.
  const float g = clamp01(std::sqrt(std::max(0.0f, noise)) * std::sqrt(std::max(0.0f, f)));
  const float e = std::sqrt(std::pow(clamp01(g * std::pow(std::max(0.0f, gamma), 0.25f)), 2.1f));
  // The panel gets the measured value before the user's offset is added, so the offset does not
  // feed back into what is reported.
  if (!MP_UI_GetBatchMode()) panel->reportOptimizerValue(eOPT_DENOISE, e);
  const float t = clamp01(s.offsets[eOPT_DENOISE] + e);
  const float strength = t * t;

  clearRows(rec);
  rec.p[0][0] = strength;
  rec.p[1][0] = 0.112f;
  MP_SetFlatCurveRow(rec, 2, K);
  setLayerSlot(rec, 3, 0.0f, 100.0f);
  runKernel("MP_calcPixelDeNoiseLumHD", image, width, height, rec, kDeNoiseStep, 0.0f, 1.0f);

  clearRows(rec);
  rec.p[0][0] = 0.05f;
  // The fourth root of strength is the square root of t, so this pass stays much stronger than the
  // first at low values: t = 0.483 gives 0.233 there and 0.695 here.
  rec.p[1][0] = std::pow(strength, 0.25f);
  MP_SetFlatCurveRow(rec, 2, K);
  setLayerSlot(rec, 3, 0.0f, 100.0f);
  runKernel("MP_calcPixelColorClouds", image, width, height, rec, kDeNoiseStep, 0.0f, 1.0f);

  PP_FinishProtectMask(built && s.protectType > 0, image, width, height);
  ProgressUpdate(kDeNoiseStep, 1.0f);
}

// Runs the steps in a fixed order on the same image, and each step measures what the previous ones
// left. Changing the order therefore changes the measured strengths as well as the result. The
// offsets are added after the measurement and the sum is clamped to 0..1.
void CPostProcessing::Optimizer(int fullWidth, int fullHeight, bool preview, unsigned short *image, int width,
                                int height) {
  IFinishingPanel *panel = PP_FinishingPanel();
  if (!panel || !image || width <= 0 || height <= 0) {
    ProgressUpdate(kOptimizerStep, 1.0f);
    return;
  }
  const SOptimizerSettings s = panel->optimizerSettings();
  const float K = s.opacity;
  const int style = PP_OptimizerStyle(s.typeIndex);
  const SStyle st = styleConstants(style);
  const bool tonal = s.switches[eOPT_GAMMA];
  const bool clarity = s.switches[eOPT_CONTRAST];
  const bool colour = s.switches[eOPT_COLOR];
  const bool sharpenOn = s.switches[eOPT_SHARPEN];
  const bool sharpenRuns = sharpenOn && !preview && MP_UI_GetRealtimePreviewRun() != 1;
  // Sharpening counts only when it will really run. If it is the one switch that is on, a preview
  // builds no mask, changes nothing and just completes the progress step.
  const bool eligible = tonal || clarity || colour || sharpenRuns;
  const bool report = !MP_UI_GetBatchMode() && !preview;
  const bool logLines = logging() && !preview;

  bool built = false;
  if (eligible && m_pExposureSeries)
    built = PP_BuildProtectMask(m_pExposureSeries, image, width, height, fullWidth, fullHeight, s.protectType);

  // Sharpening keeps its weight even when it is skipped, so the other steps
  // cover only their own share of the bar.
  const float u = (tonal ? 0.1f : 0.0f) + (clarity ? 0.2f : 0.0f) + (colour ? 0.1f : 0.0f) +
                  (sharpenOn ? 0.6f : 0.0f);
  // Start of the next step's stretch of the bar, as a fraction. Each share is divided by u, so
  // with only tonal value and clarity on, u is 0.3 and they take 1/3 and 2/3. The divisions sit
  // inside switched-on steps, where u is at least 0.1.
  float m = 0.0f;

  MP_Params rec;
  prepareRecord(rec, fullWidth, fullHeight, width, height);
  const float f = rec.previewscalingfactor;

  if (tonal) {
    if (logLines) std::printf("Optimizer Gamma ---------------------------------------------------\n");
    // The luminance range is measured here because the black and white point kernel launched next
    // gets it through the record.
    MP_CalcMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), image, &rec.lummin,
                           &rec.lummax);
    clearRows(rec);
    // This kernel is given no curve row, so the opacity goes into the layer slot as a percentage
    // instead.
    setLayerSlot(rec, 0, 0.0f, K * 100.0f);
    runKernel("MP_calcPixelautomaticbwpoint", image, width, height, rec, -1, 0.0f, 0.0f);

    // Measured after the black and white point kernel, so G describes the image as that kernel
    // left it.
    const float G = clamp01(1.0f - MP_EstimateGamma(width, height, image));
    if (report) panel->reportOptimizerValue(eOPT_GAMMA, G);
    const float c = clamp01(s.offsets[eOPT_GAMMA] + G);
    // The inner term maps c to 0.3..0.7, and the result selects the kernel. With exponent 1, c = 1
    // gives 0.688 and the curve-based kernel; c = 0.5 gives 0.483 and the other one, whose
    // parameter is then (0.483 - 0.5) * 2 + 0.5 = 0.466.
    const float b = std::pow(std::pow(0.4f * c + 0.3f, 1.05f), st.tonalExponent);
    clearRows(rec);
    if (b >= 0.5f) {
      rec.p[0][0] = 0.5f;
      rec.p[1][0] = 0.5f;
      rec.p[2][0] = b;
      tonalCurve(rec, 3, K);
      setLayerSlot(rec, 4, 0.0f, 100.0f);
      runKernel("MP_calcPixelBasicTools", image, width, height, rec, kOptimizerStep, 0.0f, 0.1f / u);
    } else {
      rec.p[0][0] = (b - 0.5f) * 2.0f + 0.5f;
      rec.p[1][0] = 0.0f;
      setLayerSlot(rec, 2, 0.0f, K * 100.0f);
      runKernel("MP_calcPixelDynamicLuminance", image, width, height, rec, kOptimizerStep, 0.0f, 0.1f / u);
    }
    if (st.lightShadow) {
      clearRows(rec);
      rec.p[0][0] = 1.0f;
      rec.p[1][0] = 0.0f;
      // Both values follow the same c as the tonal step: style 2 with c = 0.5 gives 0.5 - 0.2 =
      // 0.3 here and 0.5 - 0.05 = 0.45 in the next row.
      rec.p[2][0] = st.aBase + st.aPerC * c;
      rec.p[3][0] = st.bBase + st.bPerC * c;
      setLayerSlot(rec, 4, 0.0f, K * 100.0f);
      runKernel("MP_calcPixelLightShadow", image, width, height, rec, kOptimizerStep, 0.0f, 0.1f / u);
    }
    m = 0.1f / u;
  }

  if (clarity) {
    if (logLines) std::printf("Optimizer Contrast ------------------------------------------------\n");
    const float N =
        std::pow(1.0f - std::sqrt(clamp01(10.0f * MP_EstimateContrast(width, height, image, 0.4f))), 1.4f);
    if (report) panel->reportOptimizerValue(eOPT_CONTRAST, N);
    // A lower measured contrast gives a larger N: an estimate of 0.025 gives (1 - 0.5)^1.4 =
    // 0.379, and 0.1 or more gives 0.
    const float base = clamp01(s.offsets[eOPT_CONTRAST] + N);
    auto X = [base](float p) { return std::pow(base, p); };
    // Dividing by f squared recovers the full-resolution pixel count, so a preview gets the same P
    // as the full image. At f = 0.5, 1500 x 1000 counts as 6 million pixels and P is 0.333; P
    // stops at 1 from 18 million up. The product is formed in double, which avoids integer
    // overflow.
    const double fullPixels = static_cast<double>(width) * height / (static_cast<double>(f) * f);
    const float P = static_cast<float>(std::min(1.0, fullPixels / 1000000.0 / 18.0));
    if (st.localContrast) {
      clearRows(rec);
      rec.p[0][0] = st.lcRadiusP * P + st.lcRadius0;
      rec.p[1][0] = st.lcScale * X(st.lcPower);
      middleCurve(rec, 2, K);
      setLayerSlot(rec, 3, 0.0f, 100.0f);
      runKernel("MP_calcPixelLocalContrast", image, width, height, rec, kOptimizerStep, m, 0.2f / u);
    }
    if (st.softDetail) {
      clearRows(rec);
      rec.p[0][0] = 0.5f;
      rec.p[1][0] = st.sdScale * X(st.sdPower) + st.sdAdd;
      shadowCurve(rec, 2, K);
      setLayerSlot(rec, 3, 0.0f, 100.0f);
      runKernel("MP_calcPixelSoftDetail", image, width, height, rec, kOptimizerStep, m, 0.2f / u);
    }
    m += 0.2f / u;
  }

  if (colour) {
    if (logLines) std::printf("Optimizer Color ---------------------------------------------------\n");
    // The estimate is kept off both ends, so V lies between about 0.158 and 0.996. The panel is
    // given 1 - V, which is larger when less colour is measured.
    const float V = std::pow(std::clamp(MP_EstimateColor(width, height, image), 0.01f, 0.99f), 0.4f);
    if (report) panel->reportOptimizerValue(eOPT_COLOR, 1.0f - V);
    const float b =
        std::pow(clamp01(s.offsets[eOPT_COLOR] + 1.0f - V) * 0.6f + 0.2f, st.colourExponent) * st.colourFactor;
    // With V = 0.5 and no offset the base is 0.5 * 0.6 + 0.2 = 0.5; style 6 turns that into
    // 0.5^2.5 * 0.5, about 0.088.
    clearRows(rec);
    rec.p[0][0] = b;
    MP_SetFlatCurveRow(rec, 1, K);
    setLayerSlot(rec, 2, 0.0f, 100.0f);
    runKernel("MP_calcPixelColorVibrance", image, width, height, rec, kOptimizerStep, m, 0.1f / u);
    if (style == 10) {
      // Only the first row is replaced; the opacity curve in row 1 and the layer slot in row 2
      // carry over from the vibrance step, so the rows must not be cleared in between. With b =
      // 0.5 the value is 0.254 here and 0.554 for style 11.
      rec.p[0][0] = 0.35385185f - 0.2f * b;
      runKernel("MP_calcPixelColorTemperature", image, width, height, rec, kOptimizerStep, m, 0.1f / u);
    } else if (style == 11) {
      rec.p[0][0] = 0.35385185f + 0.4f * b;
      runKernel("MP_calcPixelColorTemperature", image, width, height, rec, -1, 0.0f, 0.0f);
    }
    m += 0.1f / u;
  }

  if (sharpenRuns) {
    if (MP_UI_GetLogOutput()) std::printf("Optimizer Sharpen -------------------------------------------------\n");
    // An estimate of 0.04 or more means no added sharpening from the measurement; 0.01 gives
    // 0.75^0.75, about 0.81.
    const float S = std::pow(clamp01(1.0f - MP_EstimateSharpen(width, height, 3, image) / 0.04f), 0.75f);
    // No preview test is needed here, since sharpenRuns already excludes previews.
    if (!MP_UI_GetBatchMode()) panel->reportOptimizerValue(eOPT_SHARPEN, S);
    clearRows(rec);
    rec.p[0][0] = clamp01(S + s.offsets[eOPT_SHARPEN]);
    rec.p[1][0] = 0.112f;
    rec.p[2][0] = 0.75f;
    rec.p[3][0] = 0.1f;
    rec.p[4][0] = 0.5f;
    MP_SetFlatCurveRow(rec, 7, K);
    setLayerSlot(rec, 8, 0.0f, 100.0f);
    runKernel("MP_calcPixelMaskHDLumSharpen", image, width, height, rec, kOptimizerStep, m, 0.6f / u);
  }

  // Uses the same condition as the build above, after the last kernel has run.
  if (eligible) PP_FinishProtectMask(built && s.protectType > 0, image, width, height);
  ProgressUpdate(kOptimizerStep, 1.0f);
}
