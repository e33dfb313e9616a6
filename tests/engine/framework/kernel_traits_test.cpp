#include "engine/framework/kernel_traits.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/framework/force_cpu_flags.h"

namespace {

MP_Params zeroRecord() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  return p;
}

MP_Params sliderRecord(float firstSlider, float scale) {
  MP_Params p = zeroRecord();
  p.p[0][0] = firstSlider;
  p.previewscalingfactor = scale;
  return p;
}

std::string full(const char* filter) { return std::string("MP_calcPixel") + filter; }

// Restores what the processor choice depends on: every force-CPU flag 0 and
// the per-pixel automatic luminance off, before and after each test.
class KernelTraits : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  void reset() {
    MP_ClearForceCPUFlags();
    MP_UI_SetLuminanceAutoPerPixel(0);
    MP_UI_SetMaxPixelPerKernelPack(8192);
  }
};

enum Processor { Dev, Cpu, Flag, Auto };  // with flags 0 and automatic luminance off: 0, 1, 0, 0
enum Kind : unsigned {
  kMaskRemove = 1,
  kMask = 2,
  kTM = 4,
  kBlendRecover = 8,
  kFocusStack = 16,
  kDetail = 32,
};

struct KernelRow {
  const char* name;  // without the prefix MP_calcPixel
  int wholeImage;
  Processor processor;
  int radiusHalfFull;       // p[0][0] = 0.5, full size (s = 1)
  int radiusQuarterPreview;  // p[0][0] = 0.3, quarter-size preview (s = 0.25)
  int splineRow;
  int geometryRow;
  float loopStepFactor;
  int importance;
  unsigned kinds;
};

// Every kernel of the dispatcher, then the operator kernels without a CPU
// entry and the detail-map kernels that the traits know.
const KernelRow kRows[] = {
    {"CombinedPrePass", 0, Cpu, 2, 2, -1, -1, 1.0f, 3, 0},
    {"RAWGeometry", 1, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"SyntheticExposePicture", 0, Flag, 0, 0, -1, -1, 1.0f, 3, 0},
    {"ReExposePicture", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"ColorSpaceConversion", 0, Flag, 0, 0, -1, -1, 1.0f, 3, 0},
    {"HDRaverage", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"FastHDRentropy", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"FastHDRdistance", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"FastHDRrgrbgb", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"HDRlumentropy", 0, Flag, 25, 3, -1, -1, 1.0f, 3, 0},
    {"HDRlumrgb", 0, Flag, 25, 3, -1, -1, 1.0f, 3, 0},
    {"HDRlinear", 0, Flag, 25, 3, -1, -1, 1.0f, 3, 0},
    {"HDRloglinear", 0, Flag, 25, 3, -1, -1, 1.0f, 3, 0},
    {"HDRquadriclinear", 0, Flag, 25, 3, -1, -1, 1.0f, 3, 0},
    {"HDRsatlig", 0, Flag, 25, 3, -1, -1, 1.0f, 3, 0},
    {"FastHDRabsdist", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"HDRdetail", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, 0},
    {"HDRrgbdetail", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, 0},
    {"FastHDRrgbabsdist", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"FastHDRmaxentropy", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"HDRfocusstackpsflum", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackpsfrgb", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstacklin", 0, Dev, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstacklum", 0, Dev, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackrgb", 0, Dev, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackvar", 0, Dev, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackmse", 0, Dev, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackmce", 0, Dev, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackpyramidmse", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackpyramidmce", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackpyramidrgb", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRfocusstackpyramidvar", 0, Cpu, 25, 3, -1, -1, 1.0f, 3, kFocusStack},
    {"HDRlinBlurHorVer", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"TMmeandiff", 0, Cpu, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMmeanlog", 0, Auto, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMmeanlin", 0, Cpu, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMmeanexp", 0, Cpu, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMfattal", 0, Cpu, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMgradlum", 0, Cpu, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMconstgradlum", 0, Cpu, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMsigmoid", 0, Cpu, 250, 37, 5, 7, 1.0f, 2, kTM},
    {"TMlummeangrad", 0, Cpu, 250, 37, 5, 7, 0.9f, 2, kTM},
    {"TMintense", 0, Cpu, 250, 37, 5, 7, 1.0f, 2, kTM},
    {"TMitercontrast", 0, Cpu, 250, 37, 5, 7, 0.9f, 1, kTM},
    {"TMiterbrillance", 0, Cpu, 250, 37, 5, 7, 0.9f, 1, kTM},
    {"TMiterAI01", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"TMiterAI02", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"TMiterAI03", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"TMiterAI04", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"TMiterAIU01", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"TMiterAIU02", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"TMiterAIU03", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"TMiterAIU04", 0, Cpu, 250, 37, 5, 7, 0.9f, 3, kTM},
    {"Retinex", 0, Cpu, 0, 0, 5, 7, 1.0f, 1, kTM},
    {"LumRetinex", 0, Cpu, 0, 0, 5, 7, 1.0f, 1, kTM},
    {"OriginalBlend", 0, Cpu, 0, 0, 1, 3, 1.0f, 2, kBlendRecover},
    {"LocalWhitebalance", 0, Cpu, 250, 37, -1, 3, 1.0f, 2, 0},
    {"ColorIntensity", 0, Cpu, 0, 0, 1, 3, 1.0f, 1, 0},
    {"ColorVibrance", 0, Cpu, 0, 0, 1, 3, 1.0f, 1, 0},
    {"SmartColorVibrance", 0, Cpu, 0, 0, 1, 3, 1.0f, 1, 0},
    {"ColorMix", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"ColorTemperature", 0, Cpu, 0, 0, 1, 3, 1.0f, 1, 0},
    {"Polfilter", 0, Cpu, 250, 37, -1, 4, 1.0f, 2, 0},
    {"Pastell", 0, Cpu, 0, 0, -1, 4, 1.0f, 2, 0},
    {"WeighedBW", 0, Cpu, 0, 0, -1, 2, 1.0f, 1, 0},
    {"HalfWeighedBW", 0, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"WeighedRGB", 0, Cpu, 0, 0, -1, 4, 1.0f, 2, 0},
    {"ReduceFog", 0, Cpu, 250, 37, -1, 2, 1.0f, 1, 0},
    {"FlattenLuminance", 0, Cpu, 0, 0, -1, 5, 1.0f, 2, 0},
    {"ColorTint", 0, Cpu, 0, 0, 1, 3, 1.0f, 3, 0},
    {"bwpoint", 0, Cpu, 0, 0, -1, -1, 1.0f, 2, 0},
    {"manualbwpoint", 0, Cpu, 0, 0, -1, 3, 1.0f, 1, 0},
    {"automaticbwpoint", 0, Cpu, 0, 0, -1, 1, 1.0f, 2, 0},
    {"ManualRGBpoint", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"LightShadow", 0, Cpu, 0, 0, -1, 5, 1.0f, 1, 0},
    {"ColorLightShadow", 0, Cpu, 0, 0, -1, 3, 1.0f, 1, 0},
    {"ExposureValue", 0, Cpu, 0, 0, -1, 3, 1.0f, 2, 0},
    {"BalanceShadowLight", 0, Cpu, 0, 0, -1, 3, 1.0f, 2, 0},
    {"BalanceRGBShadowLight", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"ColorHarmonic", 0, Cpu, 0, 0, -1, 8, 1.0f, 1, 0},
    {"ChromaticAberration", 0, Dev, 15, 2, -1, 3, 1.0f, 1, 0},
    {"BasicTools", 0, Cpu, 0, 0, 3, 5, 1.0f, 1, 0},
    {"HighlightProtect", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"HighlightRecover", 0, Cpu, 0, 0, -1, 4, 1.0f, 1, 0},
    {"AddGrain", 0, Cpu, 0, 0, -1, 4, 1.0f, 1, 0},
    {"FractalGrain", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"FractalHSVGrain", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"FractalHSLGrain", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"AnalogGrain", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"AnalogHSVGrain", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"AnalogHSLGrain", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"BWcorrection", 0, Cpu, 0, 0, -1, 9, 1.0f, 1, 0},
    {"ToneCalibrate", 0, Cpu, 0, 0, -1, 8, 1.0f, 1, 0},
    {"RGBTransform", 0, Cpu, 0, 0, -1, 10, 1.0f, 1, 0},
    {"AutoRGBTransform", 0, Cpu, 0, 0, -1, 3, 1.0f, 1, 0},
    {"HistogramEqualize", 0, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"GradationLagrange", 0, Cpu, 500, 500, 0, 2, 1.0f, 1, 0},
    {"LogGradationLagrange", 0, Cpu, 0, 0, 0, 2, 1.0f, 2, 0},
    {"GradationHSLLagrange", 0, Cpu, 500, 500, 0, 2, 1.0f, 1, 0},
    {"GradationHSVLagrange", 0, Cpu, 500, 500, 0, 2, 1.0f, 1, 0},
    {"AdjustLuminance", 0, Cpu, 0, 0, -1, 9, 1.0f, 3, 0},
    {"ColorGradation", 0, Cpu, 0, 0, 0, 4, 1.0f, 1, 0},
    {"LogColorGradation", 0, Cpu, 0, 0, 0, 4, 1.0f, 2, 0},
    {"DynamicLuminance", 0, Cpu, 0, 0, -1, 3, 1.0f, 1, 0},
    {"DoubleDynamicLuminance", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"LightTuner", 0, Cpu, 25, 3, -1, 4, 1.0f, 2, 0},
    {"SoftRelief", 0, Cpu, 25, 3, -1, 7, 1.0f, 3, 0},
    {"AddReflector", 0, Cpu, 25, 6, -1, 3, 1.0f, 2, 0},
    {"Greyscale", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"ColorFilter", 0, Cpu, 0, 0, -1, 4, 1.0f, 2, 0},
    {"Negative", 0, Cpu, 0, 0, -1, 1, 1.0f, 2, 0},
    {"GammaColor", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"SigmoidColor", 0, Cpu, 0, 0, -1, 7, 1.0f, 3, 0},
    {"Sepia", 0, Cpu, 0, 0, 0, 3, 1.0f, 1, 0},
    {"ColorBalance", 0, Cpu, 0, 0, -1, 4, 1.0f, 1, 0},
    {"ColorExchange", 0, Cpu, 0, 0, -1, 4, 1.0f, 2, 0},
    {"ColorPalette", 0, Cpu, 0, 0, -1, 9, 1.0f, 2, 0},
    {"ColorSpectrum", 0, Cpu, 0, 0, -1, 9, 1.0f, 3, 0},
    {"ExtendedColorSpectrum", 0, Cpu, 0, 0, -1, 9, 1.0f, 3, 0},
    {"ChromaticZoom", 1, Cpu, 0, 0, -1, 6, 1.0f, 2, 0},
    {"DirBlur", 1, Cpu, 500, 125, 2, 4, 1.0f, 3, 0},
    {"HorBlur", 1, Cpu, 500, 125, 2, 4, 1.0f, 3, 0},
    {"VerBlur", 1, Cpu, 500, 125, 2, 4, 1.0f, 3, 0},
    {"DirSharpen", 1, Cpu, 500, 125, 2, 4, 1.0f, 3, 0},
    {"RadialBlur", 1, Cpu, 100, 15, -1, 3, 1.0f, 3, 0},
    {"RedEyes", 0, Cpu, 0, 0, -1, 2, 1.0f, 2, 0},
    {"Enhance", 0, Cpu, 250, 37, 3, 5, 1.0f, 2, 0},
    {"ColorEnhance", 0, Cpu, 250, 37, -1, 5, 1.0f, 2, 0},
    {"ArtworkEnhance", 0, Cpu, 250, 37, -1, 3, 1.0f, 3, 0},
    {"DeNoiseAIQ1", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"DeNoiseAIQ2", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"DeNoiseAIQ3", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"DeNoiseAIQ4", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"DeNoiseAverage", 0, Cpu, 2, 2, 1, 3, 1.0f, 2, 0},
    {"SubDeNoiseAverage", 0, Cpu, 2, 2, -1, -1, 1.0f, 3, 0},
    {"DeNoiseMedian", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"DeNoiseGapfill", 0, Cpu, 1, 1, 3, 5, 1.0f, 2, 0},
    {"DeNoiseVariance", 0, Cpu, 25, 3, 2, 4, 1.0f, 3, 0},
    {"DeNoiseMinMax", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"DeNoiseIterative", 0, Cpu, 25, 3, 3, 5, 1.0f, 2, 0},
    {"DeNoiseHD", 0, Cpu, 80, 80, 2, 4, 1.0f, 1, 0},
    {"DeNoiseUHD", 0, Cpu, 80, 80, 2, 4, 1.0f, 1, 0},
    {"DeNoiseU2HD", 0, Cpu, 100, 100, 2, 4, 1.0f, 1, 0},
    {"DeNoiseLumHD", 0, Flag, 80, 80, 2, 4, 1.0f, 1, 0},
    {"MaskDeNoiseLumHD", 0, Cpu, 80, 80, 7, 9, 1.0f, 1, 0},
    {"MaskDeNoiseArtifactsLumHD", 0, Cpu, 80, 80, 7, 9, 1.0f, 1, 0},
    {"DeNoiseLumIterHD", 0, Cpu, 80, 80, 3, 5, 1.0f, 2, 0},
    {"DeNoiseLumUHD", 0, Cpu, 80, 80, 2, 4, 1.0f, 3, 0},
    {"DeNoiseLumU2HD", 0, Cpu, 100, 100, 2, 4, 1.0f, 3, 0},
    {"HDSharpen", 0, Cpu, 80, 80, 2, 4, 1.0f, 2, 0},
    {"HDLumSharpen", 0, Flag, 80, 80, 2, 4, 1.0f, 1, 0},
    {"MaskHDLumSharpen", 0, Cpu, 80, 80, 7, 9, 1.0f, 1, 0},
    {"UHDLumSharpen", 0, Cpu, 80, 80, 2, 4, 1.0f, 3, 0},
    {"U2HDLumSharpen", 0, Cpu, 100, 100, 2, 4, 1.0f, 3, 0},
    {"GradientSharpen", 1, Cpu, 25, 25, -1, 7, 1.0f, 2, 0},
    {"KernelSharpen", 1, Cpu, 25, 25, -1, 8, 1.0f, 2, 0},
    {"KernelRGBSharpen", 1, Cpu, 25, 25, -1, 8, 1.0f, 2, 0},
    {"LocalKernelSharpen", 1, Cpu, 16, 16, -1, 5, 1.0f, 2, 0},
    {"ChannelSmooth", 0, Cpu, 250, 37, -1, 5, 1.0f, 3, 0},
    {"ImageSmooth", 0, Cpu, 250, 37, 2, 4, 1.0f, 3, 0},
    {"GaussSmooth", 1, Cpu, 0, 0, -1, 2, 1.0f, 2, 0},
    {"GaussSaturationSmooth", 1, Cpu, 0, 0, -1, 2, 1.0f, 2, 0},
    {"ReduceVignette", 1, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"GaussAura", 1, Cpu, 0, 0, -1, 4, 1.0f, 1, 0},
    {"VeilingGlare", 0, Cpu, 250, 37, 2, 4, 1.0f, 2, 0},
    {"LocalContrast", 0, Cpu, 250, 37, 2, 4, 1.0f, 1, 0},
    {"MaskLocalContrast", 0, Cpu, 250, 37, 2, 9, 1.0f, 1, 0},
    {"LocalContour", 0, Cpu, 250, 37, 2, 4, 1.0f, 3, 0},
    {"ColorContrast", 0, Cpu, 250, 37, 2, 4, 1.0f, 2, 0},
    {"ColorClouds", 0, Dev, 250, 37, 2, 4, 1.0f, 1, 0},
    {"BalanceChroma", 0, Cpu, 0, 0, 2, 4, 1.0f, 3, 0},
    {"DeNoiseBanding", 0, Dev, 250, 37, 2, 4, 1.0f, 1, 0},
    {"DeNoiseColor", 0, Cpu, 8, 1, 2, 4, 1.0f, 2, 0},
    {"DeNoiseFlatten", 0, Cpu, 25, 3, 2, 4, 1.0f, 3, 0},
    {"DeNoiseRecover", 0, Cpu, 25, 3, 2, 4, 1.0f, 3, kBlendRecover},
    {"ColorSmooth", 0, Cpu, 250, 37, -1, 4, 1.0f, 3, 0},
    {"SkySmooth", 0, Dev, 250, 37, -1, 4, 1.0f, 1, 0},
    {"ImageBloom", 0, Cpu, 250, 37, 3, 5, 1.0f, 1, 0},
    {"NeonLight", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"Sharpen", 0, Cpu, 1, 1, 1, 3, 1.0f, 2, 0},
    {"SubSharpen", 0, Cpu, 1, 1, -1, -1, 1.0f, 3, 0},
    {"HSL", 0, Cpu, 0, 0, 3, 5, 1.0f, 1, 0},
    {"RYBHSL", 0, Cpu, 0, 0, 3, 5, 1.0f, 1, 0},
    {"AdjustHSL", 0, Cpu, 0, 0, -1, 6, 1.0f, 2, 0},
    {"HueShift", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"HueExpose", 0, Cpu, 0, 0, -1, 7, 1.0f, 2, 0},
    {"Vignette", 1, Cpu, 0, 0, -1, 6, 1.0f, 1, 0},
    {"CenterLight", 1, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"Focus", 1, Cpu, 250, 37, -1, 4, 1.0f, 2, 0},
    {"BokehBlur", 0, Cpu, 256, 256, -1, 6, 1.0f, 3, 0},
    {"BokehLight", 0, Cpu, 256, 256, -1, 6, 1.0f, 3, 0},
    {"TiltShift", 1, Cpu, 250, 37, -1, 5, 1.0f, 3, 0},
    {"TiltColor", 1, Cpu, 0, 0, -1, 5, 1.0f, 2, 0},
    {"TiltGamma", 1, Cpu, 0, 0, -1, 4, 1.0f, 2, 0},
    {"Whitebalance", 0, Cpu, 0, 0, -1, 2, 1.0f, 2, 0},
    {"BleachBypass", 0, Cpu, 0, 0, 2, 4, 1.0f, 3, 0},
    {"GradientHDSharpen", 0, Cpu, 25, 3, 4, 6, 1.0f, 3, 0},
    {"GradientSoften", 0, Cpu, 25, 3, 4, 6, 1.0f, 3, 0},
    {"SinCity", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"InvSinCity", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"SoftAstroDetail", 0, Cpu, 0, 0, -1, 4, 1.0f, 2, 0},
    {"SoftContrast", 0, Cpu, 0, 0, 2, 4, 1.0f, 1, 0},
    {"LuminanceContrast", 0, Cpu, 0, 0, 3, 5, 1.0f, 2, 0},
    {"SoftDetail", 0, Cpu, 0, 0, 2, 4, 1.0f, 1, 0},
    {"SoftContour", 0, Cpu, 0, 0, 2, 4, 1.0f, 3, 0},
    {"SoftRGBContrast", 0, Cpu, 0, 0, 2, 4, 1.0f, 3, 0},
    {"SoftBorderlight", 0, Cpu, 0, 0, 2, 8, 1.0f, 2, 0},
    {"RemoveArtifacts", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"DitherFS", 0, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"percentbwpoint", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"Erode", 0, Cpu, 10, 10, 2, 4, 1.0f, 3, 0},
    {"Dilate", 0, Cpu, 10, 10, 2, 4, 1.0f, 3, 0},
    {"Doppler", 0, Cpu, 10, 10, 2, 4, 1.0f, 3, 0},
    {"Oilpaint", 0, Cpu, 250, 37, -1, 2, 1.0f, 3, 0},
    {"LightPaint", 1, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"ComicPaint", 0, Cpu, 25, 3, -1, 6, 1.0f, 2, 0},
    {"PencilPaint", 0, Cpu, 25, 6, 2, 4, 1.0f, 2, 0},
    {"ColorPencilPaint", 0, Cpu, 25, 6, 2, 4, 1.0f, 2, 0},
    {"Posterize", 0, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"WaxPaint", 0, Cpu, 25, 3, -1, 4, 1.0f, 3, 0},
    {"Kirlian", 1, Cpu, 25, 6, -1, 9, 1.0f, 3, 0},
    {"Fire", 1, Cpu, 25, 6, -1, 9, 1.0f, 3, 0},
    {"Smoke", 1, Cpu, 25, 6, -1, 9, 1.0f, 3, 0},
    {"SoftKirlian", 1, Cpu, 25, 6, -1, 4, 1.0f, 3, 0},
    {"FluidKirlian", 1, Cpu, 25, 6, -1, 4, 1.0f, 3, 0},
    {"Oelbild", 1, Cpu, 25, 3, -1, 5, 1.0f, 3, 0},
    {"Paintbrush", 1, Cpu, 5, 1, -1, 8, 1.0f, 3, 0},
    {"AquaPaintbrush", 1, Cpu, 5, 1, -1, 8, 1.0f, 3, 0},
    {"ChalkPaint", 1, Cpu, 0, 0, -1, 7, 1.0f, 3, 0},
    {"Plastics", 0, Cpu, 25, 3, -1, 4, 1.0f, 3, 0},
    {"UnderWater", 1, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"ColorSolarize", 0, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"Mandelbrot", 1, Cpu, 1, 1, -1, 9, 1.0f, 3, 0},
    {"C64", 0, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"Halftone", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"Painting", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"Bubble", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"Kaleidoskop", 1, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"Pointilize", 1, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"Warp", 1, Dev, 250, 37, 3, 5, 1.0f, 3, 0},
    {"Border", 1, Cpu, 0, 0, -1, 4, 1.0f, 1, 0},
    {"Ornament", 0, Cpu, 0, 0, -1, 9, 1.0f, 3, 0},
    {"Cubify", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"Aging", 0, Cpu, 0, 0, -1, 3, 1.0f, 2, 0},
    {"Flags", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"Motiv", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"HWMotiv", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"BlackWhite", 0, Cpu, 250, 37, -1, 4, 1.0f, 3, 0},
    {"Hatching", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"AirBubbles", 0, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"SoapBubbles", 0, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"Popart", 1, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"RybPopart", 1, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"Psycho", 0, Cpu, 0, 0, 3, 5, 1.0f, 3, 0},
    {"RybPsycho", 0, Cpu, 0, 0, 5, 5, 1.0f, 3, 0},
    {"Polygonize", 0, Cpu, 25, 3, -1, 9, 1.0f, 3, 0},
    {"StyleIndianSummer", 0, Cpu, 500, 125, -1, 6, 1.0f, 3, 0},
    {"StyleButtercream", 0, Cpu, 50, 12, -1, 5, 1.0f, 3, 0},
    {"StyleHolga", 0, Cpu, 80, 20, -1, 5, 1.0f, 3, 0},
    {"StyleOrton", 0, Cpu, 100, 25, -1, 4, 1.0f, 3, 0},
    {"StyleLomo", 0, Cpu, 100, 25, -1, 5, 1.0f, 3, 0},
    {"StyleDragan", 0, Cpu, 500, 125, -1, 5, 1.0f, 3, 0},
    {"StyleLithPrint", 0, Cpu, 500, 125, -1, 5, 1.0f, 3, 0},
    {"StyleInfrared", 0, Cpu, 500, 125, -1, 4, 1.0f, 3, 0},
    {"StyleHighKey", 0, Cpu, 500, 125, -1, 6, 1.0f, 3, 0},
    {"StyleLowKey", 0, Cpu, 500, 125, -1, 5, 1.0f, 3, 0},
    {"FotoMosaik", 1, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"ThemeMosaik", 1, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"StyleCross", 0, Cpu, 500, 125, -1, 7, 1.0f, 3, 0},
    {"Daytime", 0, Cpu, 0, 0, 1, 3, 1.0f, 3, 0},
    {"Yeartime", 0, Cpu, 0, 0, -1, 2, 1.0f, 3, 0},
    {"LensCorrection", 1, Cpu, 0, 0, -1, 3, 1.0f, 2, 0},
    {"ChromaticMove", 1, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"TiltFog", 1, Cpu, 0, 0, -1, 7, 1.0f, 3, 0},
    {"Flash", 1, Cpu, 0, 0, -1, 9, 1.0f, 3, 0},
    {"Airbag", 1, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"Rotate", 1, Cpu, 0, 0, -1, 5, 1.0f, 2, 0},
    {"AddFrame", 1, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"Trapez", 1, Cpu, 0, 0, -1, 5, 1.0f, 2, 0},
    {"Offset", 1, Cpu, 0, 0, -1, 3, 1.0f, 2, 0},
    {"Perspective", 1, Cpu, 0, 0, -1, 5, 1.0f, 2, 0},
    {"Scissor", 1, Cpu, 0, 0, -1, 5, 1.0f, 2, 0},
    {"Stretch", 1, Cpu, 0, 0, -1, 5, 1.0f, 2, 0},
    {"Horizon", 1, Cpu, 0, 0, -1, 4, 1.0f, 2, 0},
    {"Dissolve", 1, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"HorMirror", 1, Cpu, 0, 0, -1, 3, 1.0f, 2, 0},
    {"VerMirror", 1, Cpu, 0, 0, -1, 3, 1.0f, 2, 0},
    {"Twirl", 1, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"Magnet", 1, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"WaveDistort", 1, Cpu, 0, 0, 5, 7, 1.0f, 3, 0},
    {"Stars", 0, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"Reflection", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"Moon", 0, Cpu, 0, 0, -1, 7, 1.0f, 3, 0},
    {"GlasStruct", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"LightBorder", 0, Cpu, 0, 0, 7, 9, 1.0f, 3, 0},
    {"LightWindow", 0, Cpu, 0, 0, 5, 7, 1.0f, 3, 0},
    {"FaultExposure", 0, Cpu, 0, 0, 7, 9, 1.0f, 3, 0},
    {"StructureTone", 0, Cpu, 0, 0, 7, 9, 1.0f, 3, 0},
    {"StructureDust", 0, Cpu, 0, 0, -1, 7, 1.0f, 3, 0},
    {"StructureLight", 0, Cpu, 0, 0, 5, 7, 1.0f, 3, 0},
    {"StructureGlow", 0, Cpu, 0, 0, 7, 9, 1.0f, 3, 0},
    {"StructureLaser", 0, Cpu, 0, 0, 7, 9, 1.0f, 3, 0},
    {"StructureSpot", 0, Cpu, 0, 0, -1, 8, 1.0f, 3, 0},
    {"StructureFirework", 0, Cpu, 0, 0, -1, 9, 1.0f, 3, 0},
    {"StructureDouble", 0, Cpu, 0, 0, 5, 7, 1.0f, 3, 0},
    {"StructureFilmframe", 0, Cpu, 0, 0, -1, 3, 1.0f, 3, 0},
    {"StructureProjection", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"StructureVignette", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"StructureCloth", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"StructureLinen", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"StructureCrack", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"StructureStone", 0, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"StructurePaper", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"StructureMetal", 0, Cpu, 0, 0, -1, 6, 1.0f, 3, 0},
    {"StructureWave", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"StructurePuzzle", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"AddMicroStructure", 0, Cpu, 0, 0, -1, 10, 1.0f, 3, 0},
    {"LensFlare", 0, Cpu, 0, 0, -1, 8, 1.0f, 3, 0},
    {"LensGlow", 0, Cpu, 0, 0, -1, 8, 1.0f, 3, 0},
    {"Rain", 0, Cpu, 0, 0, -1, 5, 1.0f, 3, 0},
    {"Snow", 0, Cpu, 0, 0, -1, 4, 1.0f, 3, 0},
    {"Regenbogen", 0, Cpu, 0, 0, -1, 7, 1.0f, 3, 0},
    {"PolarLight", 0, Cpu, 0, 0, -1, 7, 1.0f, 3, 0},
    {"MaskRemove", 0, Cpu, 1, 1, -1, 1, 1.0f, 1, kMaskRemove | kMask},
    {"MaskDetail", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskNonDetail", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskLuminance", 0, Cpu, 1, 1, -1, 6, 1.0f, 2, kMask},
    {"MaskSaturation", 0, Cpu, 1, 1, -1, 6, 1.0f, 2, kMask},
    {"MaskColor", 0, Cpu, 1, 1, -1, 7, 1.0f, 1, kMask},
    {"MaskHighlights", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskMidtones", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskShadows", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskChannelR", 0, Cpu, 1, 1, -1, 6, 1.0f, 2, kMask},
    {"MaskChannelG", 0, Cpu, 1, 1, -1, 6, 1.0f, 2, kMask},
    {"MaskChannelB", 0, Cpu, 1, 1, -1, 6, 1.0f, 2, kMask},
    {"MaskMinMax", 0, Cpu, 1, 1, -1, 7, 1.0f, 1, kMask},
    {"MaskGradation", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskGradient", 0, Cpu, 1, 1, -1, 5, 1.0f, 1, kMask},
    {"MaskVignette", 0, Cpu, 1, 1, -1, 5, 1.0f, 1, kMask},
    {"MaskExpVignette", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskSkin", 0, Cpu, 1, 1, -1, 5, 1.0f, 1, kMask},
    {"MaskProtectSkin", 0, Cpu, 1, 1, -1, 5, 1.0f, 1, kMask},
    {"MaskSky", 0, Cpu, 1, 1, -1, 6, 1.0f, 1, kMask},
    {"MaskGrass", 0, Cpu, 1, 1, -1, 5, 1.0f, 1, kMask},
    {"MaskArtifacts", 0, Cpu, 1, 1, -1, 6, 1.0f, 2, kMask},
    {"MaskAIDepthmap", 0, Cpu, 1, 1, -1, 5, 1.0f, 1, kMask},
    {"MaskAISky", 0, Cpu, 1, 1, -1, 5, 1.0f, 1, kMask},
    {"AIJpgArtifacts", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIDayToNight", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIOptimize", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AISunlight", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AICompress", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIMicrodetails", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AISharpen", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIDenoise", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIGlamour", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIDetails", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIColorBalance", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AIColorAge", 0, Cpu, 1, 1, 1, 3, 1.0f, 1, 0},
    {"AILandscapeAutumn", 0, Cpu, 1, 1, 1, 6, 1.0f, 1, 0},
    {"AILandscapeBW2Col", 0, Cpu, 1, 1, 1, 6, 1.0f, 1, 0},
    {"AILandscapeIRPurple", 0, Cpu, 1, 1, 1, 6, 1.0f, 1, 0},
    {"AILandscapeSunset", 0, Cpu, 1, 1, 1, 6, 1.0f, 1, 0},
    {"AILandscapeWinter", 0, Cpu, 1, 1, 1, 6, 1.0f, 1, 0},
    {"AIMDSharpen", 1, Cpu, 16, 16, -1, 4, 1.0f, 2, 0},
    {"AIHDR01", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"AIHDR02", 0, Cpu, 0, 0, -1, -1, 1.0f, 3, 0},
    {"3ddepthfog", 0, Dev, 500, 500, -1, 4, 1.0f, 3, 0},
    {"3ddof", 0, Dev, 500, 500, -1, 9, 1.0f, 3, 0},
    {"3dfocallength", 0, Dev, 500, 500, -1, 4, 1.0f, 3, 0},
    {"3dlight", 0, Dev, 500, 500, -1, 6, 1.0f, 3, 0},
    {"3draytrace", 0, Dev, 500, 500, -1, 9, 1.0f, 3, 0},
    {"3dshowz", 0, Dev, 500, 500, -1, 2, 1.0f, 3, 0},
    {"3dsnowcover", 0, Dev, 500, 500, -1, 6, 1.0f, 3, 0},
    {"3dstereo", 0, Dev, 500, 500, -1, 3, 1.0f, 3, 0},
    {"3dstructure", 0, Dev, 500, 500, -1, 7, 1.0f, 3, 0},
    {"DetailCreateBright", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailCreateDark", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailCreateLUM", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailCreateSaturationMaximum", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailLumBubble", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailMedian", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailMultiMedian", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailRGBMedian", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailSigma", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
    {"DetailSimpleMedian", 0, Dev, 500, 500, -1, -1, 1.0f, 3, kDetail},
};

}  // namespace

TEST_F(KernelTraits, EveryKernelAnswersItsRow) {
  const MP_Params halfFull = sliderRecord(0.5f, 1.0f);
  const MP_Params quarterPreview = sliderRecord(0.3f, 0.25f);
  for (const KernelRow& row : kRows) {
    const std::string name = full(row.name);
    const char* n = name.c_str();
    SCOPED_TRACE(name);
    EXPECT_EQ(MP_kernelNeedsWholeImage(n), row.wholeImage);
    EXPECT_EQ(MP_kernelIsCPUOnly(n), row.processor == Cpu ? 1 : 0);
    EXPECT_EQ(MP_kernelRadius(n, &halfFull), row.radiusHalfFull);
    EXPECT_EQ(MP_kernelRadius(n, &quarterPreview), row.radiusQuarterPreview);
    EXPECT_EQ(MP_kernelSplineRow(n), row.splineRow);
    EXPECT_EQ(MP_kernelGeometryRow(n), row.geometryRow);
    EXPECT_EQ(MP_kernelRadiusFactor(n), row.loopStepFactor);
    EXPECT_EQ(MP_kernelImportance(n), row.importance);
    EXPECT_EQ(MP_kernelIsMaskRemove(n), (row.kinds & kMaskRemove) ? 1 : 0);
    EXPECT_EQ(MP_kernelMaskKind(n), (row.kinds & kMask) ? 1 : 0);
    EXPECT_EQ(MP_kernelTMKind(n), (row.kinds & kTM) ? 1 : 0);
    EXPECT_EQ(MP_kernelIsBlendRecover(n), (row.kinds & kBlendRecover) ? 1 : 0);
    EXPECT_EQ(MP_kernelFocusStackKind(n), (row.kinds & kFocusStack) ? 1 : 0);
    EXPECT_EQ(MP_kernelDetailKind(n), (row.kinds & kDetail) ? 1 : 0);
  }

  // The rows cover every kernel the dispatcher runs.
  std::set<std::string> covered;
  for (const KernelRow& row : kRows) covered.insert(full(row.name));
  ASSERT_EQ(MP_KernelCPUCount(), 367);
  for (int i = 0; i < MP_KernelCPUCount(); ++i) EXPECT_EQ(covered.count(MP_KernelCPUName(i)), 1u) << MP_KernelCPUName(i);
}

TEST_F(KernelTraits, NamesThatMatchNoEntryGetEveryDefault) {
  // A record on which the listed kernels would have no effect and a small
  // radius: the defaults must not come from a near miss.
  const MP_Params zero = zeroRecord();
  const std::string appended = full("Sharpen") + "2";
  const char* const names[] = {
      "MP_calcPixelAddonKernel",  // a kernel added by an add-on
      "MP_calcPixelsharpen",      // other letter case
      "MP_CALCPIXELSHARPEN",
      "mp_calcpixelSharpen",
      appended.c_str(),           // characters appended
      "MP_calcPixelSharpen ",
      "MP_calcPixelMask",         // only the beginning of the mask kernels' names
      "MP_calcPixelTM",
      "MP_calcPixel",             // the prefix alone
      "Sharpen",                  // the filter name without the prefix
      "",
      nullptr,
  };
  for (const char* n : names) {
    SCOPED_TRACE(n ? n : "(null)");
    EXPECT_EQ(MP_kernelHasEffect(n, &zero), 1);
    EXPECT_EQ(MP_kernelNeedsWholeImage(n), 0);
    EXPECT_EQ(MP_kernelIsCPUOnly(n), 0);
    EXPECT_EQ(MP_kernelIsMaskRemove(n), 0);
    EXPECT_EQ(MP_kernelMaskKind(n), 0);
    EXPECT_EQ(MP_kernelTMKind(n), 0);
    EXPECT_EQ(MP_kernelIsBlendRecover(n), 0);
    EXPECT_EQ(MP_kernelFocusStackKind(n), 0);
    EXPECT_EQ(MP_kernelDetailKind(n), 0);
    EXPECT_EQ(MP_kernelRadius(n, &zero), 500);
    EXPECT_EQ(MP_kernelSplineRow(n), -1);
    EXPECT_EQ(MP_kernelGeometryRow(n), -1);
    EXPECT_EQ(MP_kernelRadiusFactor(n), 1.0f);
    EXPECT_EQ(MP_kernelImportance(n), 3);
  }
  // The same names written correctly do match.
  EXPECT_EQ(MP_kernelHasEffect("MP_calcPixelSharpen", &zero), 0);
  EXPECT_EQ(MP_kernelMaskKind("MP_calcPixelMaskSky"), 1);
}

TEST_F(KernelTraits, RadiusFollowsSliderAndPreviewScale) {
  struct Case {
    const char* kernel;
    float slider;  // p[0][0]
    float scale;   // previewscalingfactor
    int radius;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"TMfattal", 0.5f, 1.0f, 250},
      {"RadialBlur", 0.5f, 1.0f, 100},
      {"DeNoiseVariance", 0.5f, 1.0f, 25},
      {"DeNoiseColor", 0.5f, 1.0f, 8},  // 25 / 3 truncated
      {"ChromaticAberration", 0.5f, 1.0f, 15},
      {"DirBlur", 0.5f, 0.25f, 125},
      {"Kirlian", 0.5f, 0.25f, 6},     // 6.25 truncated
      {"Paintbrush", 0.5f, 0.25f, 1},  // 1.25 truncated
      {"StyleHolga", 0.5f, 0.25f, 20},
      {"DeNoiseHD", 0.5f, 0.25f, 80},   // constants do not follow the preview scale
      {"BokehBlur", 0.0f, 0.1f, 256},
      {"TMfattal", 0.0f, 1.0f, 0},      // the executor raises this to 1
      {"HDRfocusstacklin", 0.0f, 1.0f, 0},
      {"HDRlinBlurHorVer", 12.7f, 1.0f, 12},  // the first control holds pixels
      {"HDRlinBlurHorVer", 12.7f, 0.0f, 12},  // and ignores the scale
      {"HDRlinBlurHorVer", -3.9f, 1.0f, -3},  // truncated toward zero, not clamped
      // A stray record converts safely instead of overflowing.
      {"TMfattal", nan, 1.0f, 0},
      {"TMfattal", 1.0f, inf, INT_MAX},
      {"HDRlinBlurHorVer", 1e30f, 1.0f, INT_MAX},
      {"HDRlinBlurHorVer", -1e30f, 1.0f, INT_MIN},
  };
  for (const Case& c : cases) {
    const MP_Params record = sliderRecord(c.slider, c.scale);
    EXPECT_EQ(MP_kernelRadius(full(c.kernel).c_str(), &record), c.radius)
        << c.kernel << " slider " << c.slider << " scale " << c.scale;
  }

  // Without a record a constant radius is still known; one that depends on
  // the record stays at the default.
  EXPECT_EQ(MP_kernelRadius("MP_calcPixelDeNoiseU2HD", nullptr), 100);
  EXPECT_EQ(MP_kernelRadius("MP_calcPixelTMfattal", nullptr), 500);
}

TEST_F(KernelTraits, PixelsPerDevicePack) {
  MP_Params record = zeroRecord();
  record.kernel_exponent = 4.0f;
  record.unit_kernel_multiplier = 1.0f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelColorClouds", &record), 128 * 8192);  // radius 0
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelAddonKernel", &record), 80 * 8192);   // radius 500
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelAddonKernel", &record), 655360);

  // The base factor by the effective radius b, unscaled at exponent 1. The
  // HDR blur's first control is its radius in pixels.
  struct Step {
    float radius;
    float multiplier;
    int factor;
  };
  const Step steps[] = {{-5, 1, 128}, {2, 1, 128},  {3, 1, 112},   {10, 1, 112},  {11, 1, 96},   {20, 1, 96},
                        {21, 1, 88},  {30, 1, 88},  {31, 1, 80},   {50, 1, 80},   {51, 1, 72},   {70, 1, 72},
                        {71, 1, 64},  {110, 1, 64}, {111, 1, 56},  {150, 1, 56},  {151, 1, 48},  {250, 1, 48},
                        {251, 1, 40}, {350, 1, 40}, {351, 1, 36},  {450, 1, 36},  {451, 1, 32},  {5000, 1, 32},
                        {500, 0.5f, 48},  // b = 250
                        {5, 0.5f, 128}};  // b = 2
  record.kernel_exponent = 1.0f;
  for (const Step& s : steps) {
    record.p[0][0] = s.radius;
    record.unit_kernel_multiplier = s.multiplier;
    EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelHDRlinBlurHorVer", &record), s.factor * 8192)
        << "radius " << s.radius << " multiplier " << s.multiplier;
  }

  // The exponent scales only windows beyond 2 pixels, and the result is held
  // to 2..256 factors.
  record.unit_kernel_multiplier = 1.0f;
  record.p[0][0] = 2;
  record.kernel_exponent = 9.0f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelHDRlinBlurHorVer", &record), 128 * 8192);
  record.p[0][0] = 100;  // 64 * 5 = 320 -> 256
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelHDRlinBlurHorVer", &record), 256 * 8192);
  record.kernel_exponent = -3.0f;  // 64 * -1 -> 2
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelHDRlinBlurHorVer", &record), 2 * 8192);
  record.kernel_exponent = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelHDRlinBlurHorVer", &record), 2 * 8192);

  // The HD kernels' own tile count replaces the factor: quality 1.0 -> 4.
  record.kernel_exponent = 4.0f;
  record.p[1][0] = 1.0f;
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelDeNoiseHD", &record), 4 * 8192);

  // The pack setting multiplies; the product saturates.
  record = zeroRecord();
  record.kernel_exponent = 4.0f;
  record.unit_kernel_multiplier = 1.0f;
  MP_UI_SetMaxPixelPerKernelPack(1000);
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelColorClouds", &record), 128000);
  MP_UI_SetMaxPixelPerKernelPack(INT_MAX / 2);
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelColorClouds", &record), INT_MAX);
  MP_UI_SetMaxPixelPerKernelPack(8192);
  EXPECT_EQ(MP_GetPixelPerKernelPack("MP_calcPixelColorClouds", nullptr), 2 * 8192);
}

TEST_F(KernelTraits, ProcessorChoiceFollowsFlagsAndAutomaticLuminance) {
  const char* hdrLinear = "MP_calcPixelHDRlinear";
  EXPECT_EQ(MP_kernelIsCPUOnly(hdrLinear), 0);
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelHDRaverage"), 1);

  // Each of the ten flag kernels follows its own flag, any non-zero value
  // meaning CPU only, and no other kernel's.
  const char* const byFlag[] = {"ColorSpaceConversion", "DeNoiseLumHD", "HDLumSharpen",     "HDRlinear",
                                "HDRloglinear",         "HDRlumentropy", "HDRlumrgb",       "HDRquadriclinear",
                                "HDRsatlig",            "SyntheticExposePicture"};
  for (const char* kernel : byFlag) {
    const std::string name = full(kernel);
    ASSERT_TRUE(MP_SetForceCPUFlag(name.c_str(), 7));
    for (const char* other : byFlag)
      EXPECT_EQ(MP_kernelIsCPUOnly(full(other).c_str()), other == kernel ? 7 : 0) << kernel << " / " << other;
    MP_SetForceCPUFlag(name.c_str(), 0);
  }

  // The flags of these four are stored but never decide.
  for (const char* kernel : {"Sharpen", "ReExposePicture", "ColorIntensity", "DeNoiseMedian"}) {
    const std::string name = full(kernel);
    for (unsigned flag : {1u, 0u}) {
      ASSERT_TRUE(MP_SetForceCPUFlag(name.c_str(), flag));
      EXPECT_EQ(MP_kernelIsCPUOnly(name.c_str()), 1) << kernel << " flag " << flag;
    }
  }

  // DeNoiseLumHD's flag does not reach the iterative kernel, which is CPU
  // only in any case.
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelDeNoiseLumIterHD"), 1);
  MP_SetForceCPUFlag("MP_calcPixelDeNoiseLumHD", 1);
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelDeNoiseLumHD"), 1);
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelDeNoiseLumIterHD"), 1);

  // Only TMmeanlog follows the per-pixel automatic luminance.
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelTMmeanlog"), 0);
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelTMfattal"), 1);
  MP_UI_SetLuminanceAutoPerPixel(8737);
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelTMmeanlog"), 1);
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelTMfattal"), 1);
  EXPECT_EQ(MP_kernelIsCPUOnly(hdrLinear), 0);
  MP_UI_SetLuminanceAutoPerPixel(-1);  // "on" means above 0
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelTMmeanlog"), 0);
}

namespace {

// One slot of the record: p[row][slot] = value.
struct Value {
  int row;
  int slot;
  float value;
};

struct EffectCase {
  const char* kernel;
  std::vector<Value> ruvazod;  // on a zero record: the settings that change nothing
  int blendRow;                // its slot 0 holds the blend method
  std::vector<Value> moved;    // applied on top of ruvazod: a setting that has an effect
};

MP_Params recordWith(const std::vector<Value>& a, const std::vector<Value>& b = {}) {
  MP_Params r = zeroRecord();
  for (const Value& v : a) r.p[v.row][v.slot] = v.value;
  for (const Value& v : b) r.p[v.row][v.slot] = v.value;
  return r;
}

std::vector<Value> concat(std::vector<Value> a, const std::vector<Value>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Value> centredRows(int count, float value = 0.5f) {
  std::vector<Value> values;
  for (int row = 0; row < count; ++row) values.push_back({row, 0, value});
  return values;
}

std::vector<Value> diagonalCurve() {
  std::vector<Value> values;
  const float points[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (int k = 0; k < 6; ++k) {
    values.push_back({0, 2 * k, points[k]});
    values.push_back({0, 2 * k + 1, points[k]});
  }
  return values;
}

}  // namespace

TEST_F(KernelTraits, EffectTestsRecogniseRuvazodSettings) {
  const std::vector<Value> none;
  std::vector<EffectCase> cases = {
      {"Sharpen", {{0, 0, 0.0005f}}, 2, {{0, 0, 0.002f}}},
      {"DeNoiseMedian", none, 2, {{0, 0, 0.01f}}},
      {"AIColorAge", none, 2, {{0, 0, 0.5f}}},
      {"AddGrain", none, 3, {{0, 0, 0.01f}}},
      {"RedEyes", none, 1, {{0, 0, 0.01f}}},
      {"LocalWhitebalance", {{0, 0, 0.8f}}, 2, {{1, 0, 0.01f}}},  // the strength is the second slider
      {"ImageSmooth", {{0, 0, 0.8f}}, 3, {{1, 0, 0.01f}}},
      {"ImageBloom", {{0, 0, 0.8f}}, 4, {{1, 0, 0.01f}}},
      {"ColorMix", none, 2, {{0, 0, 0.0005f}}},  // any strength above 0
      {"RadialBlur", {{1, 0, 0.5f}}, 2, {{1, 0, 0.51f}}},
      {"LightShadow", {{0, 0, 1.0f}, {1, 0, 0.0f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 4, {{0, 0, 0.998f}}},
      {"manualbwpoint", {{1, 0, 1.0f}}, 2, {{1, 0, 0.99f}}},
      {"ColorBalance", centredRows(3), 3, {{2, 0, 0.502f}}},
      {"HSL", concat(centredRows(3), {{3, 0, 0.9f}, {3, 5, 0.1f}}), 4, {{0, 0, 0.498f}}},  // the mask spline does not count
      {"BasicTools", centredRows(3), 4, {{1, 0, 0.6f}}},
      {"ColorLightShadow", centredRows(2), 2, {{1, 0, 0.4f}}},
      {"HueShift", centredRows(6), 6, {{5, 0, 0.7f}}},
      {"ColorPalette", concat(centredRows(8), {{3, 0, 0.5003f}}), 8, {{7, 0, 0.502f}}},
      {"ExtendedColorSpectrum", centredRows(8), 8, {{0, 0, 0.0f}}},
      {"BWcorrection", centredRows(8, 0.50005f), 8, {{3, 0, 0.5003f}}},  // the narrower band
      {"ColorTemperature", {{0, 0, 0.353851852f}}, 2, {{0, 0, 0.356f}}},
      {"Whitebalance", {{0, 2, 0.7f}, {0, 3, 0.7f}, {0, 4, 0.7005f}}, 1, {{0, 4, 0.702f}}},
      {"GradationLagrange", diagonalCurve(), 1, {{0, 11, 1.0f - 0.01f}}},  // sixth point 0.01 off the diagonal
      {"GradationHSVLagrange", diagonalCurve(), 1, {{0, 1, 0.01f}}},
      {"SoftContrast", {{1, 0, 0.5f}}, 3, {{1, 0, 0.51f}}},
      {"LocalContour", {{1, 0, 0.5005f}}, 3, {{1, 0, 0.25f}}},
      {"LocalContrast", {{1, 0, 0.25f}}, 3, {{1, 0, 0.5f}}},
      {"ColorContrast", {{1, 0, 0.2505f}}, 3, {{1, 0, 0.24f}}},
      {"SoftRGBContrast", {{1, 0, 0.001f}}, 3, {{1, 0, 0.002f}}},
  };
  for (const EffectCase& c : cases) {
    const std::string name = full(c.kernel);
    SCOPED_TRACE(name);
    MP_Params r = recordWith(c.ruvazod);
    EXPECT_EQ(MP_kernelHasEffect(name.c_str(), &r), 0);
    // Only the plain blend method leaves the picture alone.
    r.p[c.blendRow][0] = 1.0f;
    EXPECT_EQ(MP_kernelHasEffect(name.c_str(), &r), 1);
    r.p[c.blendRow][0] = 0.001f;
    EXPECT_EQ(MP_kernelHasEffect(name.c_str(), &r), 0);
    // A control that moves.
    const MP_Params moved = recordWith(c.ruvazod, c.moved);
    EXPECT_EQ(MP_kernelHasEffect(name.c_str(), &moved), 1);
    // A value that is not a number never counts as ruvazod.
    MP_Params broken = recordWith(c.ruvazod);
    broken.p[c.moved.front().row][c.moved.front().slot] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(MP_kernelHasEffect(name.c_str(), &broken), 1);
  }

  // A kernel without a test has an effect whatever its parameters; so has
  // every kernel without a record.
  const MP_Params zero = zeroRecord();
  EXPECT_EQ(MP_kernelHasEffect("MP_calcPixelTMfattal", &zero), 1);
  EXPECT_EQ(MP_kernelHasEffect("MP_calcPixelSharpen", nullptr), 1);
}

TEST_F(KernelTraits, KernelWithoutEffectPassesThePictureUnchanged) {
  const int w = 3, h = 2;
  std::vector<unsigned short> source(w * h * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>(1000 * i + 7);
  const MP_Params ruvazod = zeroRecord();  // Sharpen strength 0, method 0
  const char* sharpen = "MP_calcPixelSharpen";

  // A separate destination gets the source instead of keeping stale pixels.
  std::vector<unsigned short> destination(source.size(), 0xBEEF);
  EXPECT_EQ(MP_kernelSkipWithoutEffect(sharpen, w, h, source.data(), destination.data(), 6, 6, &ruvazod), 1);
  EXPECT_EQ(destination, source);

  // In place nothing changes.
  std::vector<unsigned short> same = source;
  EXPECT_EQ(MP_kernelSkipWithoutEffect(sharpen, w, h, same.data(), same.data(), 6, 6, &ruvazod), 1);
  EXPECT_EQ(same, source);

  // RGB48 into a Grey16 destination: the identity transfer of the dispatcher.
  std::vector<unsigned short> grey(w * h, 0xBEEF);
  EXPECT_EQ(MP_kernelSkipWithoutEffect(sharpen, w, h, source.data(), grey.data(), 6, 2, &ruvazod), 1);
  for (int i = 0; i < w * h; ++i)
    EXPECT_EQ(grey[i], (source[3 * i] + source[3 * i + 1] + source[3 * i + 2]) / 3) << i;

  // A kernel with an effect must run: nothing is touched.
  MP_Params strong = zeroRecord();
  strong.p[0][0] = 0.5f;
  std::vector<unsigned short> untouched(source.size(), 0xBEEF);
  EXPECT_EQ(MP_kernelSkipWithoutEffect(sharpen, w, h, source.data(), untouched.data(), 6, 6, &strong), 0);
  EXPECT_EQ(MP_kernelSkipWithoutEffect("MP_calcPixelTMfattal", w, h, source.data(), untouched.data(), 6, 6,
                                       &ruvazod),
            0);
  EXPECT_EQ(untouched, std::vector<unsigned short>(source.size(), 0xBEEF));
}
