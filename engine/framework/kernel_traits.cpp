/*
 * Answers questions about a kernel from its name: window radius, control rows in the record,
 * importance, CPU or device, kernel family, pack size, and whether its settings change anything. A
 * query strips the common prefix with filterName and searches constant name lists; some answers
 * then also read the parameter record, the force-CPU flags or the user settings.
 * MP_GetPixelPerKernelPack builds on MP_kernelRadius and MP_calcHDTileCount, and
 * MP_kernelSkipWithoutEffect builds on MP_kernelHasEffect. A name found in no list gets a default
 * answer and no error, so a new or renamed kernel has to be entered in the lists it needs.
 */
#include "engine/framework/kernel_traits.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/framework/kernel_extent.h"

namespace {

// ---------------------------------------------------------------------------
// Lookup. The tables write kernel names without the common prefix; a
// requested name matches an entry when it is the prefix followed by exactly
// the entry's name. Every entry of a table is visited and the last match
// decides, so a name listed twice takes its later value.

constexpr char kPrefix[] = "MP_calcPixel";
// sizeof counts the terminating zero of the array, hence the minus 1: 13 bytes give a prefix
// length of 12.
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;

// The part after the prefix, or null when the name does not start with it
// (such a name matches no entry).
const char* filterName(const char* kernelName) {
  // The null test comes first because strncmp must not be given a null pointer. A name shorter
  // than the prefix, such as "MP_calc", differs at its terminating zero, so it is rejected without
  // reading past its end.
  if (!kernelName || std::strncmp(kernelName, kPrefix, kPrefixLength) != 0) return nullptr;
  // Points into the caller's string without copying, so the result is valid no longer than
  // kernelName itself. "MP_calcPixelHDSharpen" gives "HDSharpen".
  return kernelName + kPrefixLength;
}

// A view of a name array: it owns nothing. The arrays it refers to in this file have static
// storage, so the views kept in the group tables stay valid for the whole run.
struct NameList {
  const char* const* names;
  std::size_t count;

  // Compares whole strings, with case, one after the other. "HDSharpen" is therefore not found
  // through "UHDLumSharpen", and entries that begin in lower case, such as "bwpoint", must be
  // requested exactly so. The alphabetical order of the lists is for the reader; the search does
  // not depend on it.
  bool contains(const char* filter) const {
    // filterName answers null for a foreign name and strcmp must not receive null. Treating it as
    // "not in the list" here lets the callers pass the filter on unchecked.
    if (!filter) return false;
    for (std::size_t i = 0; i < count; ++i)
      if (std::strcmp(filter, names[i]) == 0) return true;
    return false;
  }
};

// std::size takes the count from the array type, so adding a name to a list needs no second edit,
// and passing a plain pointer by mistake does not compile. The braces form a complete NameList,
// which serves both as a table initialiser and as a temporary in a call.
#define NAMES(array) \
  NameList { array, std::size(array) }

// A trait whose entries carry one value per group of names.
struct IntGroup {
  int value;
  NameList names;
};

// The table is taken by reference to an array so that N, and with it the end of the loop, follows
// from the table itself. The fallback survives when no group holds the name, which includes a null
// name and one without the prefix. Callers choose a fallback that cannot be mistaken for a group's
// value.
template <std::size_t N>
int lookupGroups(const IntGroup (&groups)[N], const char* kernelName, int fallback) {
  const char* filter = filterName(kernelName);
  int result = fallback;
  for (const IntGroup& group : groups)
    if (group.names.contains(filter)) result = group.value;
  return result;
}

// Turns list membership into the 1 or 0 that the yes/no queries return. A null or foreign kernel
// name gives 0.
int member(const NameList& list, const char* kernelName) { return list.contains(filterName(kernelName)) ? 1 : 0; }

// Float to int by truncation toward zero; a non-number gives 0 and values
// beyond the int range saturate, so a stray record never converts out of
// range.
int truncToInt(float v) {
  // A NaN is the one value that differs from itself. It has to be caught first: both range tests
  // below are false for it, and converting it to int would be undefined.
  if (!(v == v)) return 0;
  // The limit is 2 to the power 31, which a float holds exactly. INT_MAX itself has no exact float
  // form and would round up to this same number, so the comparison has to include equality.
  if (v >= 2147483648.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  // Only values inside the int range arrive here. The fraction is dropped, not rounded: 7.9
  // becomes 7 and -7.9 becomes -7.
  return static_cast<int>(v);
}

// ---------------------------------------------------------------------------
// Radius rules. p = p[0][0], s = previewscalingfactor, f = the group's factor.

enum class RadiusRule {
  // The one rule that needs no parameter record; radiusOf answers it before it looks at params.
  kConstant,               // f
  kSliderTimesScale,       // p * f * s
  // The factor is the full limit and the division by three is part of the rule, so the table entry
  // can name the shared constant unchanged.
  kSliderThirdTimesScale,  // p * f / 3 * s
  kScale,                  // s * f
  // Neither the group's factor nor the preview scale enters, so a scaled preview gets the same
  // radius as the full picture unless the caller changes the control.
  kSliderPixels,           // p (the first control holds pixels)
};

// Joins a rule and its factor to the kernels that use them. How the factor is read depends on the
// rule: pixels for kConstant, a multiplier for the scaled rules, unused for kSliderPixels.
struct RadiusGroup {
  RadiusRule rule;
  float factor;
  NameList names;
};

// ---------------------------------------------------------------------------
// Tables.

// Radius: constants in pixels, and rules that read the record.
const char* const kRadius0[] = {
    "AddFrame", "AddGrain", "AddMicroStructure", "AdjustHSL", "AdjustLuminance", "Aging", "AIHDR01",
    "AIHDR02", "Airbag", "AirBubbles", "AnalogGrain", "AnalogHSLGrain", "AnalogHSVGrain",
    "automaticbwpoint", "AutoRGBTransform", "BalanceChroma", "BalanceRGBShadowLight", "BalanceShadowLight",
    "BasicTools", "BleachBypass", "Border", "Bubble", "BWcorrection", "bwpoint", "C64", "CenterLight",
    "ChalkPaint", "ChromaticMove", "ChromaticZoom", "ColorBalance", "ColorExchange", "ColorFilter",
    "ColorGradation", "ColorHarmonic", "ColorIntensity", "ColorLightShadow", "ColorMix", "ColorPalette",
    "ColorSolarize", "ColorSpaceConversion", "ColorSpectrum", "ColorTemperature", "ColorTint",
    "ColorVibrance", "Cubify", "Daytime", "Dissolve", "DitherFS", "DoubleDynamicLuminance",
    "DynamicLuminance", "ExposureValue", "ExtendedColorSpectrum", "FastHDRabsdist", "FastHDRdistance",
    "FastHDRentropy", "FastHDRmaxentropy", "FastHDRrgbabsdist", "FastHDRrgrbgb", "FaultExposure", "Flags",
    "Flash", "FlattenLuminance", "FotoMosaik", "FractalGrain", "FractalHSLGrain", "FractalHSVGrain",
    "GammaColor", "GaussAura", "GaussSaturationSmooth", "GaussSmooth", "GlasStruct", "Greyscale",
    "Halftone", "HalfWeighedBW", "Hatching", "HDRaverage", "HighlightProtect", "HighlightRecover",
    "HistogramEqualize", "Horizon", "HorMirror", "HSL", "HueExpose", "HueShift", "HWMotiv", "InvSinCity",
    "Kaleidoskop", "LensCorrection", "LensFlare", "LensGlow", "LightBorder", "LightPaint", "LightShadow",
    "LightWindow", "LogColorGradation", "LogGradationLagrange", "LuminanceContrast", "LumRetinex", "Magnet",
    "manualbwpoint", "ManualRGBpoint", "Moon", "Motiv", "Negative", "NeonLight", "Offset", "OriginalBlend",
    "Ornament", "Painting", "Pastell", "percentbwpoint", "Perspective", "Pointilize", "PolarLight",
    "Popart", "Posterize", "Psycho", "Rain", "RAWGeometry", "RedEyes", "ReduceVignette", "ReExposePicture",
    "Reflection", "Regenbogen", "RemoveArtifacts", "Retinex", "RGBTransform", "Rotate", "RYBHSL",
    "RybPopart", "RybPsycho", "Scissor", "Sepia", "SigmoidColor", "SinCity", "SmartColorVibrance", "Snow",
    "SoapBubbles", "SoftAstroDetail", "SoftBorderlight", "SoftContour", "SoftContrast", "SoftDetail",
    "SoftRGBContrast", "Stars", "Stretch", "StructureCloth", "StructureCrack", "StructureDouble",
    "StructureDust", "StructureFilmframe", "StructureFirework", "StructureGlow", "StructureLaser",
    "StructureLight", "StructureLinen", "StructureMetal", "StructurePaper", "StructureProjection",
    "StructurePuzzle", "StructureSpot", "StructureStone", "StructureTone", "StructureVignette",
    "StructureWave", "SyntheticExposePicture", "ThemeMosaik", "TiltColor", "TiltFog", "TiltGamma",
    "ToneCalibrate", "Trapez", "Twirl", "UnderWater", "VerMirror", "Vignette", "WaveDistort", "WeighedBW",
    "WeighedRGB", "Whitebalance", "Yeartime"
};

// Besides the AI and small denoise kernels, this list holds each name of kMaskKind. A mask kernel
// added there therefore belongs here too if it reads just its direct neighbours; left out, it
// would get the default radius of 500.
const char* const kRadius1[] = {
    "AIColorAge", "AIColorBalance", "AICompress", "AIDayToNight", "AIDenoise", "AIDetails", "AIGlamour",
    "AIJpgArtifacts", "AILandscapeAutumn", "AILandscapeBW2Col", "AILandscapeIRPurple", "AILandscapeSunset",
    "AILandscapeWinter", "AIMicrodetails", "AIOptimize", "AISharpen", "AISunlight", "DeNoiseAIQ1",
    "DeNoiseAIQ2", "DeNoiseAIQ3", "DeNoiseAIQ4", "DeNoiseGapfill", "DeNoiseMedian", "DeNoiseMinMax",
    "Mandelbrot", "MaskAIDepthmap", "MaskAISky", "MaskArtifacts", "MaskChannelB", "MaskChannelG",
    "MaskChannelR", "MaskColor", "MaskDetail", "MaskExpVignette", "MaskGradation", "MaskGradient",
    "MaskGrass", "MaskHighlights", "MaskLuminance", "MaskMidtones", "MaskMinMax", "MaskNonDetail",
    "MaskProtectSkin", "MaskRemove", "MaskSaturation", "MaskShadows", "MaskSkin", "MaskSky", "MaskVignette",
    "Sharpen", "SubSharpen"
};

const char* const kRadius2[] = {
    "CombinedPrePass", "DeNoiseAverage", "SubDeNoiseAverage"
};

const char* const kRadius10[] = {
    "Dilate", "Doppler", "Erode"
};

const char* const kRadius16[] = {
    "AIMDSharpen", "LocalKernelSharpen"
};

const char* const kRadius25[] = {
    "GradientSharpen", "KernelRGBSharpen", "KernelSharpen"
};

// Fixed at 80 whatever the sliders and preview scale hold. For the denoise and sharpen names
// without the Mask prefix, MP_calcHDTileCount also sets the pack factor; the three Mask variants
// are unknown to it and take their factor from the step table in MP_GetPixelPerKernelPack.
const char* const kRadius80[] = {
    "DeNoiseHD", "DeNoiseLumHD", "DeNoiseLumIterHD", "DeNoiseLumUHD", "DeNoiseUHD", "HDLumSharpen",
    "HDSharpen", "MaskDeNoiseArtifactsLumHD", "MaskDeNoiseLumHD", "MaskHDLumSharpen", "UHDLumSharpen"
};

// The same names form the U2HD branch of MP_calcHDTileCount, which gives them a pack factor of 16
// or 8. A new U2HD kernel has to be entered in both places.
const char* const kRadius100[] = {
    "DeNoiseLumU2HD", "DeNoiseU2HD", "U2HDLumSharpen"
};

const char* const kRadius256[] = {
    "BokehBlur", "BokehLight"
};

// The first control is a fraction of the tone-mapping limit and is scaled with the preview, so a
// small preview uses a proportionally smaller window. A control of 0 gives radius 0.
const char* const kRadiusTm[] = {
    "ArtworkEnhance", "BlackWhite", "ChannelSmooth", "ColorClouds", "ColorContrast", "ColorEnhance",
    "ColorSmooth", "DeNoiseBanding", "Enhance", "Focus", "ImageBloom", "ImageSmooth", "LocalContour",
    "LocalContrast", "LocalWhitebalance", "MaskLocalContrast", "Oilpaint", "Polfilter", "ReduceFog",
    "SkySmooth", "TiltShift", "TMconstgradlum", "TMfattal", "TMgradlum", "TMintense", "TMiterAI01",
    "TMiterAI02", "TMiterAI03", "TMiterAI04", "TMiterAIU01", "TMiterAIU02", "TMiterAIU03", "TMiterAIU04",
    "TMiterbrillance", "TMitercontrast", "TMlummeangrad", "TMmeandiff", "TMmeanexp", "TMmeanlin",
    "TMmeanlog", "TMsigmoid", "VeilingGlare", "Warp"
};

const char* const kRadiusRb[] = {
    "RadialBlur"
};

const char* const kRadiusHdr[] = {
    "ComicPaint", "DeNoiseFlatten", "DeNoiseIterative", "DeNoiseRecover", "DeNoiseVariance",
    "GradientHDSharpen", "GradientSoften", "HDRdetail", "HDRfocusstacklin", "HDRfocusstacklum",
    "HDRfocusstackmce", "HDRfocusstackmse", "HDRfocusstackpsflum", "HDRfocusstackpsfrgb",
    "HDRfocusstackpyramidmce", "HDRfocusstackpyramidmse", "HDRfocusstackpyramidrgb",
    "HDRfocusstackpyramidvar", "HDRfocusstackrgb", "HDRfocusstackvar", "HDRlinear", "HDRloglinear",
    "HDRlumentropy", "HDRlumrgb", "HDRquadriclinear", "HDRrgbdetail", "HDRsatlig", "LightTuner", "Oelbild",
    "Plastics", "Polygonize", "SoftRelief", "WaxPaint"
};

const char* const kRadiusDn3[] = {
    "DeNoiseColor"
};

const char* const kRadiusCa[] = {
    "ChromaticAberration"
};

// At preview scale 1.0 these reach 500, the largest radius for which MP_calcKernelWidths fills the
// row widths. At scale 0.5 they use 250.
const char* const kRadiusS500[] = {
    "DirBlur", "DirSharpen", "HorBlur", "StyleCross", "StyleDragan", "StyleHighKey", "StyleIndianSummer",
    "StyleInfrared", "StyleLithPrint", "StyleLowKey", "VerBlur"
};

const char* const kRadiusS100[] = {
    "StyleLomo", "StyleOrton"
};

const char* const kRadiusS80[] = {
    "StyleHolga"
};

const char* const kRadiusS50[] = {
    "StyleButtercream"
};

const char* const kRadiusS25[] = {
    "AddReflector", "ColorPencilPaint", "Fire", "FluidKirlian", "Kirlian", "PencilPaint", "Smoke",
    "SoftKirlian"
};

const char* const kRadiusS5[] = {
    "AquaPaintbrush", "Paintbrush"
};

// The group's factor of 0 is a placeholder, since kSliderPixels takes p[0][0] as it stands.
const char* const kRadiusPixels[] = {
    "HDRlinBlurHorVer"
};

// Searched from top to bottom by MP_kernelRadius, where a later match replaces an earlier one. The
// order of the rows matters only for a name that stands in more than one list.
const RadiusGroup kRadiusGroups[] = {
    {RadiusRule::kConstant, 0.0f, NAMES(kRadius0)},
    {RadiusRule::kConstant, 1.0f, NAMES(kRadius1)},
    {RadiusRule::kConstant, 2.0f, NAMES(kRadius2)},
    {RadiusRule::kConstant, 10.0f, NAMES(kRadius10)},
    {RadiusRule::kConstant, 16.0f, NAMES(kRadius16)},
    {RadiusRule::kConstant, 25.0f, NAMES(kRadius25)},
    {RadiusRule::kConstant, 80.0f, NAMES(kRadius80)},
    {RadiusRule::kConstant, 100.0f, NAMES(kRadius100)},
    {RadiusRule::kConstant, 256.0f, NAMES(kRadius256)},
    {RadiusRule::kSliderTimesScale, float(MP_MAX_TM_KERNELSIZE), NAMES(kRadiusTm)},
    {RadiusRule::kSliderTimesScale, float(MP_MAX_RB_KERNELSIZE), NAMES(kRadiusRb)},
    {RadiusRule::kSliderTimesScale, float(MP_MAX_HDR_KERNELSIZE), NAMES(kRadiusHdr)},
    {RadiusRule::kSliderThirdTimesScale, float(MP_MAX_DN_KERNELSIZE), NAMES(kRadiusDn3)},
    {RadiusRule::kSliderTimesScale, float(MP_MAX_CA_KERNELSIZE), NAMES(kRadiusCa)},
    {RadiusRule::kScale, 500.0f, NAMES(kRadiusS500)},
    {RadiusRule::kScale, 100.0f, NAMES(kRadiusS100)},
    {RadiusRule::kScale, 80.0f, NAMES(kRadiusS80)},
    {RadiusRule::kScale, 50.0f, NAMES(kRadiusS50)},
    {RadiusRule::kScale, 25.0f, NAMES(kRadiusS25)},
    {RadiusRule::kScale, 5.0f, NAMES(kRadiusS5)},
    {RadiusRule::kSliderPixels, 0.0f, NAMES(kRadiusPixels)},
};

// Row of the spline control, for the kernels whose spline the executor
// turns into coefficients.
const char* const kSplineRow0[] = {
    "ColorGradation", "GradationHSLLagrange", "GradationHSVLagrange", "GradationLagrange",
    "LogColorGradation", "LogGradationLagrange", "Sepia"
};

// For these kernels row 0 holds the first control, row 1 the spline and, as the geometry tables
// show, row 3 the geometry sets, except for the five AILandscape kernels, whose geometry sits in
// row 6.
const char* const kSplineRow1[] = {
    "AIColorAge", "AIColorBalance", "AICompress", "AIDayToNight", "AIDenoise", "AIDetails", "AIGlamour",
    "AIJpgArtifacts", "AILandscapeAutumn", "AILandscapeBW2Col", "AILandscapeIRPurple", "AILandscapeSunset",
    "AILandscapeWinter", "AIMicrodetails", "AIOptimize", "AISharpen", "AISunlight", "ColorIntensity",
    "ColorTemperature", "ColorTint", "ColorVibrance", "Daytime", "DeNoiseAIQ1", "DeNoiseAIQ2",
    "DeNoiseAIQ3", "DeNoiseAIQ4", "DeNoiseAverage", "DeNoiseMedian", "DeNoiseMinMax", "OriginalBlend",
    "Sharpen", "SmartColorVibrance"
};

const char* const kSplineRow2[] = {
    "BalanceChroma", "BleachBypass", "ColorClouds", "ColorContrast", "ColorPencilPaint", "DeNoiseBanding",
    "DeNoiseColor", "DeNoiseFlatten", "DeNoiseHD", "DeNoiseLumHD", "DeNoiseLumU2HD", "DeNoiseLumUHD",
    "DeNoiseRecover", "DeNoiseU2HD", "DeNoiseUHD", "DeNoiseVariance", "Dilate", "DirBlur", "DirSharpen",
    "Doppler", "Erode", "HDLumSharpen", "HDSharpen", "HorBlur", "ImageSmooth", "LocalContour",
    "LocalContrast", "MaskLocalContrast", "PencilPaint", "SoftBorderlight", "SoftContour", "SoftContrast",
    "SoftDetail", "SoftRGBContrast", "U2HDLumSharpen", "UHDLumSharpen", "VeilingGlare", "VerBlur"
};

const char* const kSplineRow3[] = {
    "BasicTools", "DeNoiseGapfill", "DeNoiseIterative", "DeNoiseLumIterHD", "Enhance", "HSL", "ImageBloom",
    "LuminanceContrast", "Psycho", "RYBHSL", "Warp"
};

const char* const kSplineRow4[] = {
    "GradientHDSharpen", "GradientSoften"
};

const char* const kSplineRow5[] = {
    "LightWindow", "LumRetinex", "Retinex", "RybPsycho", "StructureDouble", "StructureLight",
    "TMconstgradlum", "TMfattal", "TMgradlum", "TMintense", "TMiterAI01", "TMiterAI02", "TMiterAI03",
    "TMiterAI04", "TMiterAIU01", "TMiterAIU02", "TMiterAIU03", "TMiterAIU04", "TMiterbrillance",
    "TMitercontrast", "TMlummeangrad", "TMmeandiff", "TMmeanexp", "TMmeanlin", "TMmeanlog", "TMsigmoid",
    "WaveDistort"
};

const char* const kSplineRow7[] = {
    "FaultExposure", "LightBorder", "MaskDeNoiseArtifactsLumHD", "MaskDeNoiseLumHD", "MaskHDLumSharpen",
    "StructureGlow", "StructureLaser", "StructureTone"
};

// There is no group for row 6. Row 0 is a valid answer, so "no spline" has to be a different
// value; MP_kernelSplineRow uses -1 for it.
const IntGroup kSplineRowGroups[] = {
    {0, NAMES(kSplineRow0)},
    {1, NAMES(kSplineRow1)},
    {2, NAMES(kSplineRow2)},
    {3, NAMES(kSplineRow3)},
    {4, NAMES(kSplineRow4)},
    {5, NAMES(kSplineRow5)},
    {7, NAMES(kSplineRow7)},
};

// Row of the geometry control.
const char* const kGeometryRow1[] = {
    "automaticbwpoint", "MaskRemove", "Negative"
};

const char* const kGeometryRow2[] = {
    "3dshowz", "C64", "ColorSolarize", "DitherFS", "GaussSaturationSmooth", "GaussSmooth",
    "GradationHSLLagrange", "GradationHSVLagrange", "GradationLagrange", "HalfWeighedBW",
    "HistogramEqualize", "LogGradationLagrange", "Oilpaint", "Posterize", "RedEyes", "ReduceFog",
    "UnderWater", "WeighedBW", "Whitebalance", "Yeartime"
};

const char* const kGeometryRow3[] = {
    "3dstereo", "AddFrame", "AddReflector", "Aging", "AIColorAge", "AIColorBalance", "AICompress",
    "AIDayToNight", "AIDenoise", "AIDetails", "AIGlamour", "AIJpgArtifacts", "AIMicrodetails", "AIOptimize",
    "AISharpen", "AISunlight", "ArtworkEnhance", "AutoRGBTransform", "BalanceShadowLight",
    "ChromaticAberration", "ColorIntensity", "ColorLightShadow", "ColorMix", "ColorTemperature",
    "ColorTint", "ColorVibrance", "Daytime", "DeNoiseAIQ1", "DeNoiseAIQ2", "DeNoiseAIQ3", "DeNoiseAIQ4",
    "DeNoiseAverage", "DeNoiseMedian", "DeNoiseMinMax", "DoubleDynamicLuminance", "DynamicLuminance",
    "ExposureValue", "Flags", "HorMirror", "HWMotiv", "InvSinCity", "LensCorrection", "LocalWhitebalance",
    "manualbwpoint", "Motiv", "Offset", "OriginalBlend", "Painting", "Pointilize", "RadialBlur",
    "ReduceVignette", "Sepia", "Sharpen", "SinCity", "SmartColorVibrance", "StructureFilmframe", "VerMirror"
};

const char* const kGeometryRow4[] = {
    "3ddepthfog", "3dfocallength", "AddGrain", "AIMDSharpen", "Airbag", "BalanceChroma", "BlackWhite",
    "BleachBypass", "Border", "Bubble", "ColorBalance", "ColorClouds", "ColorContrast", "ColorExchange",
    "ColorFilter", "ColorGradation", "ColorPencilPaint", "ColorSmooth", "DeNoiseBanding", "DeNoiseColor",
    "DeNoiseFlatten", "DeNoiseHD", "DeNoiseLumHD", "DeNoiseLumU2HD", "DeNoiseLumUHD", "DeNoiseRecover",
    "DeNoiseU2HD", "DeNoiseUHD", "DeNoiseVariance", "Dilate", "DirBlur", "DirSharpen", "Dissolve",
    "Doppler", "Erode", "FluidKirlian", "Focus", "FotoMosaik", "GammaColor", "GaussAura", "GlasStruct",
    "Halftone", "HDLumSharpen", "HDSharpen", "HighlightProtect", "HighlightRecover", "HorBlur", "Horizon",
    "ImageSmooth", "LightTuner", "LocalContour", "LocalContrast", "LogColorGradation", "Pastell",
    "PencilPaint", "percentbwpoint", "Plastics", "Polfilter", "RemoveArtifacts", "SkySmooth", "Snow",
    "SoftAstroDetail", "SoftContour", "SoftContrast", "SoftDetail", "SoftKirlian", "SoftRGBContrast",
    "StyleInfrared", "StyleOrton", "ThemeMosaik", "TiltGamma", "U2HDLumSharpen", "UHDLumSharpen",
    "VeilingGlare", "VerBlur", "WaxPaint", "WeighedRGB"
};

// The value is an index into the record's parameter rows. A kernel that gains a control in front
// of its geometry sets must move to the list of the next row, otherwise the sets would be read
// from slots that hold something else.
const char* const kGeometryRow5[] = {
    "BasicTools", "CenterLight", "ChannelSmooth", "ColorEnhance", "Cubify", "DeNoiseGapfill",
    "DeNoiseIterative", "DeNoiseLumIterHD", "Enhance", "FlattenLuminance", "FractalGrain",
    "FractalHSLGrain", "FractalHSVGrain", "Hatching", "HSL", "ImageBloom", "LightShadow",
    "LocalKernelSharpen", "LuminanceContrast", "Magnet", "MaskAIDepthmap", "MaskAISky", "MaskGradient",
    "MaskGrass", "MaskProtectSkin", "MaskSkin", "MaskVignette", "NeonLight", "Oelbild", "Perspective",
    "Psycho", "Rain", "Reflection", "Rotate", "RYBHSL", "RybPsycho", "Scissor", "Stretch", "StructureCloth",
    "StructureCrack", "StructureLinen", "StructurePaper", "StructureProjection", "StructurePuzzle",
    "StructureVignette", "StructureWave", "StyleButtercream", "StyleDragan", "StyleHolga", "StyleLithPrint",
    "StyleLomo", "StyleLowKey", "TiltColor", "TiltShift", "Trapez", "Twirl", "Warp"
};

const char* const kGeometryRow6[] = {
    "3dlight", "3dsnowcover", "AdjustHSL", "AILandscapeAutumn", "AILandscapeBW2Col", "AILandscapeIRPurple",
    "AILandscapeSunset", "AILandscapeWinter", "AirBubbles", "BokehBlur", "BokehLight", "ChromaticMove",
    "ChromaticZoom", "ComicPaint", "GradientHDSharpen", "GradientSoften", "Kaleidoskop", "LightPaint",
    "MaskArtifacts", "MaskChannelB", "MaskChannelG", "MaskChannelR", "MaskDetail", "MaskExpVignette",
    "MaskGradation", "MaskHighlights", "MaskLuminance", "MaskMidtones", "MaskNonDetail", "MaskSaturation",
    "MaskShadows", "MaskSky", "Popart", "RybPopart", "SoapBubbles", "Stars", "StructureMetal",
    "StructureStone", "StyleHighKey", "StyleIndianSummer", "Vignette"
};

const char* const kGeometryRow7[] = {
    "3dstructure", "AnalogGrain", "AnalogHSLGrain", "AnalogHSVGrain", "BalanceRGBShadowLight", "ChalkPaint",
    "GradientSharpen", "Greyscale", "HueExpose", "HueShift", "LightWindow", "LumRetinex", "ManualRGBpoint",
    "MaskColor", "MaskMinMax", "Moon", "PolarLight", "Regenbogen", "Retinex", "SigmoidColor", "SoftRelief",
    "StructureDouble", "StructureDust", "StructureLight", "StyleCross", "TiltFog", "TMconstgradlum",
    "TMfattal", "TMgradlum", "TMintense", "TMiterAI01", "TMiterAI02", "TMiterAI03", "TMiterAI04",
    "TMiterAIU01", "TMiterAIU02", "TMiterAIU03", "TMiterAIU04", "TMiterbrillance", "TMitercontrast",
    "TMlummeangrad", "TMmeandiff", "TMmeanexp", "TMmeanlin", "TMmeanlog", "TMsigmoid", "WaveDistort"
};

const char* const kGeometryRow8[] = {
    "AquaPaintbrush", "ColorHarmonic", "KernelRGBSharpen", "KernelSharpen", "LensFlare", "LensGlow",
    "Paintbrush", "SoftBorderlight", "StructureSpot", "ToneCalibrate"
};

const char* const kGeometryRow9[] = {
    "3ddof", "3draytrace", "AdjustLuminance", "BWcorrection", "ColorPalette", "ColorSpectrum",
    "ExtendedColorSpectrum", "FaultExposure", "Fire", "Flash", "Kirlian", "LightBorder", "Mandelbrot",
    "MaskDeNoiseArtifactsLumHD", "MaskDeNoiseLumHD", "MaskHDLumSharpen", "MaskLocalContrast", "Ornament",
    "Polygonize", "Smoke", "StructureFirework", "StructureGlow", "StructureLaser", "StructureTone"
};

const char* const kGeometryRow10[] = {
    "AddMicroStructure", "RGBTransform"
};

// The rows run from 1 to 10. For each kernel that has an entry in kEffectTests, the row given here
// is exactly one more than the blend row its test ends with: HSL blends in row 4 and has its
// geometry in row 5. Keep the two tables in step when a kernel's controls move.
const IntGroup kGeometryRowGroups[] = {
    {1, NAMES(kGeometryRow1)},
    {2, NAMES(kGeometryRow2)},
    {3, NAMES(kGeometryRow3)},
    {4, NAMES(kGeometryRow4)},
    {5, NAMES(kGeometryRow5)},
    {6, NAMES(kGeometryRow6)},
    {7, NAMES(kGeometryRow7)},
    {8, NAMES(kGeometryRow8)},
    {9, NAMES(kGeometryRow9)},
    {10, NAMES(kGeometryRow10)},
};

// Loop-step factor 0.9: these tone-mapping kernels sample with a coarser step.
const char* const kSlowerLoopStep[] = {
    "TMconstgradlum", "TMfattal", "TMgradlum", "TMiterAI01", "TMiterAI02", "TMiterAI03", "TMiterAI04",
    "TMiterAIU01", "TMiterAIU02", "TMiterAIU03", "TMiterAIU04", "TMiterbrillance", "TMitercontrast",
    "TMlummeangrad", "TMmeandiff", "TMmeanexp", "TMmeanlin", "TMmeanlog"
};

// Kernels that must see the whole picture at once.
const char* const kWholeImage[] = {
    "AddFrame", "AIMDSharpen", "Airbag", "AquaPaintbrush", "Border", "CenterLight", "ChalkPaint",
    "ChromaticMove", "ChromaticZoom", "DirBlur", "DirSharpen", "Dissolve", "Fire", "Flash", "FluidKirlian",
    "Focus", "FotoMosaik", "GaussAura", "GaussSaturationSmooth", "GaussSmooth", "GradientSharpen",
    "HorBlur", "Horizon", "HorMirror", "Kaleidoskop", "KernelRGBSharpen", "KernelSharpen", "Kirlian",
    "LensCorrection", "LightPaint", "LocalKernelSharpen", "Magnet", "Mandelbrot", "Oelbild", "Offset",
    "Paintbrush", "Perspective", "Pointilize", "Popart", "RadialBlur", "RAWGeometry", "ReduceVignette",
    "Rotate", "RybPopart", "Scissor", "Smoke", "SoftKirlian", "Stretch", "ThemeMosaik", "TiltColor",
    "TiltFog", "TiltGamma", "TiltShift", "Trapez", "Twirl", "UnderWater", "VerBlur", "VerMirror",
    "Vignette", "Warp", "WaveDistort"
};

// Kernels without a device twin, or whose device twin is never used: CPU
// only whatever any flag or setting holds (ReExposePicture, ColorIntensity,
// DeNoiseMedian and Sharpen have a force-CPU flag that does not matter here).
// PencilPaint keeps its device twin in the program but runs on the CPU: the
// twin takes a power per window sample (2601 at full size) where the CPU
// kernel reads a table of the integer difference, and on PoCL's CPU device
// it needs about thirty times the CPU kernel's time (a 24-megapixel picture
// did not finish within ten minutes).
const char* const kCPUOnlyAlways[] = {
    "AddFrame", "AddGrain", "AddMicroStructure", "AddReflector", "AdjustHSL", "AdjustLuminance", "Aging",
    "AIColorAge", "AIColorBalance", "AICompress", "AIDayToNight", "AIDenoise", "AIDetails", "AIGlamour",
    "AIHDR01", "AIHDR02", "AIJpgArtifacts", "AILandscapeAutumn", "AILandscapeBW2Col", "AILandscapeIRPurple",
    "AILandscapeSunset", "AILandscapeWinter", "AIMDSharpen", "AIMicrodetails", "AIOptimize", "Airbag",
    "AirBubbles", "AISharpen", "AISunlight", "AnalogGrain", "AnalogHSLGrain", "AnalogHSVGrain",
    "AquaPaintbrush", "ArtworkEnhance", "automaticbwpoint", "AutoRGBTransform", "BalanceChroma",
    "BalanceRGBShadowLight", "BalanceShadowLight", "BasicTools", "BlackWhite", "BleachBypass", "BokehBlur",
    "BokehLight", "Border", "Bubble", "BWcorrection", "bwpoint", "C64", "CenterLight", "ChalkPaint",
    "ChannelSmooth", "ChromaticMove", "ChromaticZoom", "ColorBalance", "ColorContrast", "ColorEnhance",
    "ColorExchange", "ColorFilter", "ColorGradation", "ColorHarmonic", "ColorIntensity", "ColorLightShadow",
    "ColorMix", "ColorPalette", "ColorPencilPaint", "ColorSmooth", "ColorSolarize", "ColorSpectrum",
    "ColorTemperature", "ColorTint", "ColorVibrance", "CombinedPrePass", "ComicPaint", "Cubify", "Daytime",
    "DeNoiseAIQ1", "DeNoiseAIQ2", "DeNoiseAIQ3", "DeNoiseAIQ4", "DeNoiseAverage", "DeNoiseColor",
    "DeNoiseFlatten", "DeNoiseGapfill", "DeNoiseHD", "DeNoiseIterative", "DeNoiseLumIterHD",
    "DeNoiseLumU2HD", "DeNoiseLumUHD", "DeNoiseMedian", "DeNoiseMinMax", "DeNoiseRecover", "DeNoiseU2HD",
    "DeNoiseUHD", "DeNoiseVariance", "Dilate", "DirBlur", "DirSharpen", "Dissolve", "DitherFS", "Doppler",
    "DoubleDynamicLuminance", "DynamicLuminance", "Enhance", "Erode", "ExposureValue",
    "ExtendedColorSpectrum", "FastHDRabsdist", "FastHDRdistance", "FastHDRentropy", "FastHDRmaxentropy",
    "FastHDRrgbabsdist", "FastHDRrgrbgb", "FaultExposure", "Fire", "Flags", "Flash", "FlattenLuminance",
    "FluidKirlian", "Focus", "FotoMosaik", "FractalGrain", "FractalHSLGrain", "FractalHSVGrain",
    "GammaColor", "GaussAura", "GaussSaturationSmooth", "GaussSmooth", "GlasStruct", "GradationHSLLagrange",
    "GradationHSVLagrange", "GradationLagrange", "GradientHDSharpen", "GradientSharpen", "GradientSoften",
    "Greyscale", "Halftone", "HalfWeighedBW", "Hatching", "HDRaverage", "HDRdetail", "HDRfocusstackpsflum",
    "HDRfocusstackpsfrgb", "HDRfocusstackpyramidmce", "HDRfocusstackpyramidmse", "HDRfocusstackpyramidrgb",
    "HDRfocusstackpyramidvar", "HDRlinBlurHorVer", "HDRrgbdetail", "HDSharpen", "HighlightProtect",
    "HighlightRecover", "HistogramEqualize", "HorBlur", "Horizon", "HorMirror", "HSL", "HueExpose",
    "HueShift", "HWMotiv", "ImageBloom", "ImageSmooth", "InvSinCity", "Kaleidoskop", "KernelRGBSharpen",
    "KernelSharpen", "Kirlian", "LensCorrection", "LensFlare", "LensGlow", "LightBorder", "LightPaint",
    "LightShadow", "LightTuner", "LightWindow", "LocalContour", "LocalContrast", "LocalKernelSharpen",
    "LocalWhitebalance", "LogColorGradation", "LogGradationLagrange", "LuminanceContrast", "LumRetinex",
    "Magnet", "Mandelbrot", "manualbwpoint", "ManualRGBpoint", "MaskAIDepthmap", "MaskAISky",
    "MaskArtifacts", "MaskChannelB", "MaskChannelG", "MaskChannelR", "MaskColor",
    "MaskDeNoiseArtifactsLumHD", "MaskDeNoiseLumHD", "MaskDetail", "MaskExpVignette", "MaskGradation",
    "MaskGradient", "MaskGrass", "MaskHDLumSharpen", "MaskHighlights", "MaskLocalContrast", "MaskLuminance",
    "MaskMidtones", "MaskMinMax", "MaskNonDetail", "MaskProtectSkin", "MaskRemove", "MaskSaturation",
    "MaskShadows", "MaskSkin", "MaskSky", "MaskVignette", "Moon", "Motiv", "Negative", "NeonLight",
    "Oelbild", "Offset", "Oilpaint", "OriginalBlend", "Ornament", "Paintbrush", "Painting", "Pastell",
    "PencilPaint", "percentbwpoint", "Perspective", "Plastics", "Pointilize", "PolarLight", "Polfilter",
    "Polygonize", "Popart", "Posterize", "Psycho", "RadialBlur", "Rain", "RAWGeometry", "RedEyes", "ReduceFog",
    "ReduceVignette", "ReExposePicture", "Reflection", "Regenbogen", "RemoveArtifacts", "Retinex",
    "RGBTransform", "Rotate", "RYBHSL", "RybPopart", "RybPsycho", "Scissor", "Sepia", "Sharpen",
    "SigmoidColor", "SinCity", "SmartColorVibrance", "Smoke", "Snow", "SoapBubbles", "SoftAstroDetail",
    "SoftBorderlight", "SoftContour", "SoftContrast", "SoftDetail", "SoftKirlian", "SoftRelief",
    "SoftRGBContrast", "Stars", "Stretch", "StructureCloth", "StructureCrack", "StructureDouble",
    "StructureDust", "StructureFilmframe", "StructureFirework", "StructureGlow", "StructureLaser",
    "StructureLight", "StructureLinen", "StructureMetal", "StructurePaper", "StructureProjection",
    "StructurePuzzle", "StructureSpot", "StructureStone", "StructureTone", "StructureVignette",
    "StructureWave", "StyleButtercream", "StyleCross", "StyleDragan", "StyleHighKey", "StyleHolga",
    "StyleIndianSummer", "StyleInfrared", "StyleLithPrint", "StyleLomo", "StyleLowKey", "StyleOrton",
    "SubDeNoiseAverage", "SubSharpen", "ThemeMosaik", "TiltColor", "TiltFog", "TiltGamma", "TiltShift",
    "TMconstgradlum", "TMfattal", "TMgradlum", "TMintense", "TMiterAI01", "TMiterAI02", "TMiterAI03",
    "TMiterAI04", "TMiterAIU01", "TMiterAIU02", "TMiterAIU03", "TMiterAIU04", "TMiterbrillance",
    "TMitercontrast", "TMlummeangrad", "TMmeandiff", "TMmeanexp", "TMmeanlin", "TMsigmoid", "ToneCalibrate",
    "Trapez", "Twirl", "U2HDLumSharpen", "UHDLumSharpen", "UnderWater", "VeilingGlare", "VerBlur",
    "VerMirror", "Vignette", "WaveDistort", "WaxPaint", "WeighedBW", "WeighedRGB", "Whitebalance",
    "Yeartime"
};

// Kernel families.
const char* const kMaskRemove[] = {
    "MaskRemove"
};

// MaskRemove is here as well as in kMaskRemove, so both queries answer 1 for it. The prefix "Mask"
// alone does not decide: MaskDeNoiseLumHD, MaskDeNoiseArtifactsLumHD, MaskHDLumSharpen and
// MaskLocalContrast are not members, and MP_kernelMaskKind gives 0 for them.
const char* const kMaskKind[] = {
    "MaskAIDepthmap", "MaskAISky", "MaskArtifacts", "MaskChannelB", "MaskChannelG", "MaskChannelR",
    "MaskColor", "MaskDetail", "MaskExpVignette", "MaskGradation", "MaskGradient", "MaskGrass",
    "MaskHighlights", "MaskLuminance", "MaskMidtones", "MaskMinMax", "MaskNonDetail", "MaskProtectSkin",
    "MaskRemove", "MaskSaturation", "MaskShadows", "MaskSkin", "MaskSky", "MaskVignette"
};

// Holds the two Retinex kernels beside the TM ones, although their radius is 0 and they take no
// reduced loop step. Family membership therefore says nothing about the window of a kernel.
const char* const kTMKind[] = {
    "LumRetinex", "Retinex", "TMconstgradlum", "TMfattal", "TMgradlum", "TMintense", "TMiterAI01",
    "TMiterAI02", "TMiterAI03", "TMiterAI04", "TMiterAIU01", "TMiterAIU02", "TMiterAIU03", "TMiterAIU04",
    "TMiterbrillance", "TMitercontrast", "TMlummeangrad", "TMmeandiff", "TMmeanexp", "TMmeanlin",
    "TMmeanlog", "TMsigmoid"
};

const char* const kBlendRecover[] = {
    "DeNoiseRecover", "OriginalBlend"
};

// All twelve take their radius from kRadiusHdr. The psf and pyramid variants are also in
// kCPUOnlyAlways; the other six are in none of the CPU lists and may run on the device.
const char* const kFocusStackKind[] = {
    "HDRfocusstacklin", "HDRfocusstacklum", "HDRfocusstackmce", "HDRfocusstackmse", "HDRfocusstackpsflum",
    "HDRfocusstackpsfrgb", "HDRfocusstackpyramidmce", "HDRfocusstackpyramidmse", "HDRfocusstackpyramidrgb",
    "HDRfocusstackpyramidvar", "HDRfocusstackrgb", "HDRfocusstackvar"
};

// These names occur in no other table here, so the other queries answer with their defaults:
// radius 500, no spline or geometry row, importance 3, not CPU only.
const char* const kDetailKind[] = {
    "DetailCreateBright", "DetailCreateDark", "DetailCreateLUM", "DetailCreateSaturationMaximum",
    "DetailLumBubble", "DetailMedian", "DetailMultiMedian", "DetailRGBMedian", "DetailSigma",
    "DetailSimpleMedian"
};

// Importance classes 1 and 2; every other kernel is class 3.
const char* const kImportance1[] = {
    "AddGrain", "AIColorAge", "AIColorBalance", "AICompress", "AIDayToNight", "AIDenoise", "AIDetails",
    "AIGlamour", "AIJpgArtifacts", "AILandscapeAutumn", "AILandscapeBW2Col", "AILandscapeIRPurple",
    "AILandscapeSunset", "AILandscapeWinter", "AIMicrodetails", "AIOptimize", "AISharpen", "AISunlight",
    "AutoRGBTransform", "BasicTools", "Border", "BWcorrection", "ChromaticAberration", "ColorBalance",
    "ColorClouds", "ColorGradation", "ColorHarmonic", "ColorIntensity", "ColorLightShadow",
    "ColorTemperature", "ColorVibrance", "DeNoiseAIQ1", "DeNoiseAIQ2", "DeNoiseAIQ3", "DeNoiseAIQ4",
    "DeNoiseBanding", "DeNoiseHD", "DeNoiseLumHD", "DeNoiseMedian", "DeNoiseMinMax", "DeNoiseU2HD",
    "DeNoiseUHD", "DynamicLuminance", "GaussAura", "GradationHSLLagrange", "GradationHSVLagrange",
    "GradationLagrange", "HDLumSharpen", "HighlightRecover", "HSL", "ImageBloom", "LightShadow",
    "LocalContrast", "LumRetinex", "manualbwpoint", "MaskAIDepthmap", "MaskAISky", "MaskColor",
    "MaskDeNoiseArtifactsLumHD", "MaskDeNoiseLumHD", "MaskDetail", "MaskExpVignette", "MaskGradation",
    "MaskGradient", "MaskGrass", "MaskHDLumSharpen", "MaskHighlights", "MaskLocalContrast", "MaskMidtones",
    "MaskMinMax", "MaskNonDetail", "MaskProtectSkin", "MaskRemove", "MaskShadows", "MaskSkin", "MaskSky",
    "MaskVignette", "ReduceFog", "Retinex", "RGBTransform", "RYBHSL", "Sepia", "SkySmooth",
    "SmartColorVibrance", "SoftContrast", "SoftDetail", "TMiterbrillance", "TMitercontrast",
    "ToneCalibrate", "Vignette", "WeighedBW"
};

// MP_kernelImportance looks at this list after kImportance1, so a name entered in both ends in
// class 2. To promote a kernel to class 1, remove it from here as well.
const char* const kImportance2[] = {
    "AddReflector", "AdjustHSL", "Aging", "AIMDSharpen", "AnalogGrain", "AnalogHSLGrain", "AnalogHSVGrain",
    "automaticbwpoint", "BalanceRGBShadowLight", "BalanceShadowLight", "bwpoint", "ChromaticZoom",
    "ColorContrast", "ColorEnhance", "ColorExchange", "ColorFilter", "ColorPalette", "ColorPencilPaint",
    "ComicPaint", "DeNoiseAverage", "DeNoiseColor", "DeNoiseGapfill", "DeNoiseIterative",
    "DeNoiseLumIterHD", "Enhance", "ExposureValue", "FlattenLuminance", "Focus", "GaussSaturationSmooth",
    "GaussSmooth", "GradientSharpen", "Greyscale", "HDSharpen", "Horizon", "HorMirror", "HueExpose",
    "HueShift", "KernelRGBSharpen", "KernelSharpen", "LensCorrection", "LightTuner", "LocalKernelSharpen",
    "LocalWhitebalance", "LogColorGradation", "LogGradationLagrange", "LuminanceContrast", "ManualRGBpoint",
    "MaskArtifacts", "MaskChannelB", "MaskChannelG", "MaskChannelR", "MaskLuminance", "MaskSaturation",
    "Negative", "Offset", "OriginalBlend", "Pastell", "PencilPaint", "Perspective", "Polfilter", "RedEyes",
    "Rotate", "Scissor", "Sharpen", "SoftAstroDetail", "SoftBorderlight", "Stretch", "TiltColor",
    "TiltGamma", "TMconstgradlum", "TMfattal", "TMgradlum", "TMintense", "TMlummeangrad", "TMmeandiff",
    "TMmeanexp", "TMmeanlin", "TMmeanlog", "TMsigmoid", "Trapez", "VeilingGlare", "VerMirror", "WeighedRGB",
    "Whitebalance"
};

// The ten device-capable kernels whose own force-CPU flag decides.
const char* const kCPUOnlyByFlag[] = {
    "ColorSpaceConversion", "DeNoiseLumHD",     "HDLumSharpen",     "HDRlinear", "HDRloglinear",
    "HDRlumentropy",        "HDRlumrgb",        "HDRquadriclinear", "HDRsatlig", "SyntheticExposePicture",
};

// CPU only while the per-pixel automatic luminance is on.
const char* const kCPUOnlyWithAutoLuminance[] = {"TMmeanlog"};

// ---------------------------------------------------------------------------
// Effect tests. Each test says whether the record holds the kernel's ruvazod
// settings; every test ends with its blend row at method 0. The constants are
// single-precision; a difference is formed in single precision and its
// absolute value compared in double precision with the single-precision
// 0.001.

bool atMost(const MP_Params& r, int row) { return r.p[row][0] <= 0.001f; }
// Both bounds are inclusive. A slider stored as a fraction rests at 0.5, and the band of 0.001 to
// either side absorbs rounding: 0.4995 counts as centred, 0.498 does not. A NaN fails the
// comparison, as it does in the other tests, and so makes the kernel run.
bool centred(const MP_Params& r, int row) { return r.p[row][0] >= 0.499f && r.p[row][0] <= 0.501f; }
// A band ten times narrower than that of centred: 0.4995 passes there and fails here.
bool narrowlyCentred(const MP_Params& r, int row) { return r.p[row][0] >= 0.4999f && r.p[row][0] <= 0.5001f; }
// Unlike atMost this is two-sided, so a value too far below the target fails as well. A NaN on
// either side makes the result false.
bool near(float a, float b) {
  const float difference = a - b;
  return static_cast<double>(std::fabs(difference)) <= static_cast<double>(0.001f);
}
// Checks rows 0 to count - 1, so it suits kernels whose centred sliders come first in the record.
// With a count of 0 it would be true.
bool centredRows(const MP_Params& r, int count) {
  for (int row = 0; row < count; ++row)
    if (!centred(r, row)) return false;
  return true;
}

using EffectTest = bool (*)(const MP_Params&);

// Pairs kernels that share one layout of controls with the test for that layout. The lambdas in
// the table capture nothing and therefore convert to plain function pointers. A name may be added
// to an existing entry only if its sliders and its blend row sit in the same rows.
struct EffectEntry {
  NameList names;
  EffectTest ruvazod;
};

// These kernels share one layout: strength in row 0 and blend method in row 2. Row 1, where all of
// them keep a spline, is not looked at, so a changed curve with strength 0 still counts as no
// effect.
const char* const kEffectStrength[] = {"Sharpen",     "DeNoiseAverage", "DeNoiseMedian",   "DeNoiseMinMax",
                                       "ColorTint",   "AIJpgArtifacts", "AIDayToNight",    "AIOptimize",
                                       "AISunlight",  "AICompress",     "AIMicrodetails",  "AISharpen",
                                       "AIDenoise",   "AIGlamour",      "AIDetails",       "AIColorBalance",
                                       "AIColorAge"};
const char* const kEffectAddGrain[] = {"AddGrain"};
const char* const kEffectRedEyes[] = {"RedEyes"};
const char* const kEffectLocalWhitebalance[] = {"LocalWhitebalance"};
const char* const kEffectImageSmooth[] = {"ImageSmooth"};
const char* const kEffectImageBloom[] = {"ImageBloom"};
const char* const kEffectColorMix[] = {"ColorMix"};
const char* const kEffectRadialBlur[] = {"RadialBlur"};
const char* const kEffectLightShadow[] = {"LightShadow"};
const char* const kEffectManualBWPoint[] = {"manualbwpoint"};
const char* const kEffectColorBalance[] = {"ColorBalance"};
// Three centred sliders in rows 0 to 2 and the blend method in row 4 are common to these kernels.
const char* const kEffectHSL[] = {"HSL", "RYBHSL", "BasicTools"};
const char* const kEffectColorLightShadow[] = {"ColorLightShadow"};
const char* const kEffectHue[] = {"HueShift", "HueExpose"};
const char* const kEffectPalette[] = {"ColorPalette", "ColorSpectrum", "ExtendedColorSpectrum"};
const char* const kEffectBWCorrection[] = {"BWcorrection"};
const char* const kEffectColorTemperature[] = {"ColorTemperature"};
const char* const kEffectWhitebalance[] = {"Whitebalance"};
const char* const kEffectGradation[] = {"GradationLagrange", "LogGradationLagrange", "GradationHSLLagrange",
                                        "GradationHSVLagrange"};
// Split from kEffectLocalContrast because the ranges differ. A range of -100..100 stores 0 as 100
// / 200 = 0.5, while -100..300 stores it as 100 / 400 = 0.25; with the wrong list an unchanged
// slider would look like a strong setting.
const char* const kEffectSoftContrast[] = {"SoftContrast", "SoftDetail", "LocalContour"};
// Row 0 of both kernels sets the window radius (see kRadiusTm) and is left out of their test: with
// the contrast at 0 the size of the window does not matter.
const char* const kEffectLocalContrast[] = {"LocalContrast", "ColorContrast"};
const char* const kEffectSoftRGBContrast[] = {"SoftRGBContrast"};

const EffectEntry kEffectTests[] = {
    // the first slider (strength, sharpness, bleaching or intensity) at 0
    {NAMES(kEffectStrength), [](const MP_Params& r) { return atMost(r, 0) && atMost(r, 2); }},
    {NAMES(kEffectAddGrain), [](const MP_Params& r) { return atMost(r, 0) && atMost(r, 3); }},
    {NAMES(kEffectRedEyes), [](const MP_Params& r) { return atMost(r, 0) && atMost(r, 1); }},
    // the strength is the second slider
    {NAMES(kEffectLocalWhitebalance), [](const MP_Params& r) { return atMost(r, 1) && atMost(r, 2); }},
    {NAMES(kEffectImageSmooth), [](const MP_Params& r) { return atMost(r, 1) && atMost(r, 3); }},
    {NAMES(kEffectImageBloom), [](const MP_Params& r) { return atMost(r, 1) && atMost(r, 4); }},
    // any strength above 0 mixes
    {NAMES(kEffectColorMix), [](const MP_Params& r) { return r.p[0][0] <= 0.0f && atMost(r, 2); }},
    // length 0, angle at its centre
    {NAMES(kEffectRadialBlur), [](const MP_Params& r) { return atMost(r, 0) && centred(r, 1) && atMost(r, 2); }},
    // highlight clipping at its maximum, shadow clipping at 0, both adjustments centred
    {NAMES(kEffectLightShadow),
     [](const MP_Params& r) {
       // The first slider is tested at its upper end, so a record filled with zeros does not pass:
       // 0 fails the 0.999 bound and the two centred rows fail too.
       return r.p[0][0] >= 0.999f && atMost(r, 1) && centred(r, 2) && centred(r, 3) && atMost(r, 4);
     }},
    // black point at 0, white point at its maximum
    {NAMES(kEffectManualBWPoint),
     [](const MP_Params& r) { return atMost(r, 0) && r.p[1][0] >= 0.999f && atMost(r, 2); }},
    {NAMES(kEffectColorBalance), [](const MP_Params& r) { return centredRows(r, 3) && atMost(r, 3); }},
    // row 3 (the mask spline) does not count
    {NAMES(kEffectHSL), [](const MP_Params& r) { return centredRows(r, 3) && atMost(r, 4); }},
    {NAMES(kEffectColorLightShadow), [](const MP_Params& r) { return centredRows(r, 2) && atMost(r, 2); }},
    {NAMES(kEffectHue), [](const MP_Params& r) { return centredRows(r, 6) && atMost(r, 6); }},
    {NAMES(kEffectPalette), [](const MP_Params& r) { return centredRows(r, 8) && atMost(r, 8); }},
    // the white and black corrections react to smaller moves
    {NAMES(kEffectBWCorrection),
     [](const MP_Params& r) {
       // A separate loop is needed because centredRows applies the wider band. One row outside
       // 0.4999..0.5001 is enough to make the kernel run.
       for (int row = 0; row < 8; ++row)
         if (!narrowlyCentred(r, row)) return false;
       return atMost(r, 8);
     }},
    // the temperature at its ruvazod default
    {NAMES(kEffectColorTemperature),
     [](const MP_Params& r) { return near(r.p[0][0], 0.35385185f) && atMost(r, 2); }},
    // the picked colour (slots 2, 3, 4 of the colour row) is a grey
    {NAMES(kEffectWhitebalance),
     [](const MP_Params& r) {
       // All three pairs are compared because closeness within a tolerance does not carry over.
       // With 0.5, 0.5008 and 0.4992 the first value is within 0.001 of both others, yet those two
       // are 0.0016 apart, so the colour is not taken as grey.
       return near(r.p[0][2], r.p[0][3]) && near(r.p[0][2], r.p[0][4]) && near(r.p[0][3], r.p[0][4]) &&
              atMost(r, 1);
     }},
    // all six curve points (x and y interleaved in slots 0..11) on the diagonal
    {NAMES(kEffectGradation),
     [](const MP_Params& r) {
       // Point k has x in slot 2k and y in slot 2k + 1, so k = 5 reads slots 10 and 11. A point at
       // (0.2, 0.21) is off by 0.01 and ends the test. Where the points lie along the diagonal
       // does not matter, since any positions on it describe the same straight line.
       for (int k = 0; k < 6; ++k)
         if (!near(r.p[0][2 * k], r.p[0][2 * k + 1])) return false;
       return atMost(r, 1);
     }},
    // second slider (range -100..100) at 0
    {NAMES(kEffectSoftContrast), [](const MP_Params& r) { return near(r.p[1][0], 0.5f) && atMost(r, 3); }},
    // second slider (range -100..300) at 0
    {NAMES(kEffectLocalContrast), [](const MP_Params& r) { return near(r.p[1][0], 0.25f) && atMost(r, 3); }},
    // glow at 0
    {NAMES(kEffectSoftRGBContrast), [](const MP_Params& r) { return near(r.p[1][0], 0.0f) && atMost(r, 3); }},
};

// Applies one group's rule to the record. fallback is the radius found so far; it is returned when
// the rule needs a record and there is none. The result is not limited here: a control of 0 gives
// radius 0, and callers have to cope with that.
int radiusOf(const RadiusGroup& group, const MP_Params* params, int fallback) {
  // Must stay ahead of the null test, so that constant radii are known even without a record.
  if (group.rule == RadiusRule::kConstant) return static_cast<int>(group.factor);
  if (!params) return fallback;
  const float p = params->p[0][0];
  const float s = params->previewscalingfactor;
  float v = 0.0f;
  switch (group.rule) {
    case RadiusRule::kSliderTimesScale:
      // The product is formed in two steps, control times factor first and scale second. Float
      // rounding depends on the order and the result is truncated, so regrouping could shift a
      // radius by one pixel.
      v = p * group.factor;
      v = v * s;
      break;
    case RadiusRule::kSliderThirdTimesScale:
      // Control times factor, then the third, then the preview scale, each rounded to float.
      // Folding the third into the factor could change the last digit and, through the truncation,
      // the radius.
      v = p * group.factor;
      v = v / 3.0f;
      v = v * s;
      break;
    case RadiusRule::kScale:
      // The first control is not read. With a factor of 25 and a preview scale of 0.3 the product
      // is about 7.5 and the radius becomes 7.
      v = s * group.factor;
      break;
    case RadiusRule::kSliderPixels:
      v = p;
      break;
    // Already answered above. The case is listed so that the switch names each enumerator and a
    // compiler can warn when a new rule is added without a branch.
    case RadiusRule::kConstant:
      break;
  }
  // Goes through truncToInt because control and scale come straight from the record: a NaN gives
  // radius 0 and a huge value INT_MAX instead of an undefined conversion.
  return truncToInt(v);
}

// The radius of a kernel found in no radius list. It is also the largest radius
// MP_calcKernelWidths can lay out, so an unlisted kernel is treated as having the widest window.
constexpr int kDefaultRadius = 500;

}  // namespace

// Answers 0 only when the name has an entry in kEffectTests and that entry's test passes. Every
// doubt leads to 1: no record, an unlisted kernel, or a NaN in a tested slot. Wrongly answering 1
// costs time, while wrongly answering 0 would drop an edit. The geometry sets are not examined.
int MP_kernelHasEffect(const char* kernelName, const MP_Params* params) {
  const char* filter = filterName(kernelName);
  int result = 1;
  if (!params) return result;
  for (const EffectEntry& entry : kEffectTests)
    if (entry.names.contains(filter) && entry.ruvazod(*params)) result = 0;
  return result;
}

// Lets a caller find out whether a picture may be processed in parts. An unlisted kernel gives 0,
// so one that reads far-away pixels must be entered in kWholeImage.
int MP_kernelNeedsWholeImage(const char* kernelName) { return member(NAMES(kWholeImage), kernelName); }

// The three tests run in order and a later one overwrites an earlier result. A kernel added to
// kCPUOnlyByFlag must therefore not stay in kCPUOnlyAlways, or its flag would win over the fixed
// answer. A kernel in none of the lists gives 0 and may use the device.
int MP_kernelIsCPUOnly(const char* kernelName) {
  const char* filter = filterName(kernelName);
  int result = 0;
  if (NAMES(kCPUOnlyAlways).contains(filter)) result = 1;
  // The flag is looked up by the full kernel name, prefix included, not by the shortened filter.
  // Its value is passed on as an int without being reduced to 0 or 1, so test the result for
  // non-zero.
  if (NAMES(kCPUOnlyByFlag).contains(filter)) result = static_cast<int>(MP_GetForceCPUFlag(kernelName));
  // The setting is read on each call, so the answer for TMmeanlog can change between two calls.
  // Code that needs one decision for a whole run should ask once and keep the answer.
  if (NAMES(kCPUOnlyWithAutoLuminance).contains(filter)) result = MP_UI_GetLuminanceAutoPerPixel() > 0 ? 1 : 0;
  return result;
}

int MP_kernelIsMaskRemove(const char* kernelName) { return member(NAMES(kMaskRemove), kernelName); }
int MP_kernelMaskKind(const char* kernelName) { return member(NAMES(kMaskKind), kernelName); }
int MP_kernelTMKind(const char* kernelName) { return member(NAMES(kTMKind), kernelName); }
int MP_kernelIsBlendRecover(const char* kernelName) { return member(NAMES(kBlendRecover), kernelName); }
int MP_kernelFocusStackKind(const char* kernelName) { return member(NAMES(kFocusStackKind), kernelName); }
int MP_kernelDetailKind(const char* kernelName) { return member(NAMES(kDetailKind), kernelName); }

// Walks the groups and lets the last match decide. Without a record the constant groups still
// answer, while the record-driven ones keep the 500 set at the start. StyleLomo at preview scale
// 0.25 gives 25; DetailMedian, which is in no group, gives 500.
int MP_kernelRadius(const char* kernelName, const MP_Params* params) {
  const char* filter = filterName(kernelName);
  int result = kDefaultRadius;
  for (const RadiusGroup& group : kRadiusGroups)
    if (group.names.contains(filter)) result = radiusOf(group, params, result);
  return result;
}

// The result is an index or -1, so it has to be tested for a negative value before it is used to
// address a row; testing for non-zero would mistake row 0, used by Sepia among others, for "none".
int MP_kernelSplineRow(const char* kernelName) { return lookupGroups(kSplineRowGroups, kernelName, -1); }

// A result of -1 means the kernel has no geometry row listed and must not be used as an index.
// Otherwise it is the row whose slots hold the sets of eight floats.
int MP_kernelGeometryRow(const char* kernelName) { return lookupGroups(kGeometryRowGroups, kernelName, -1); }

// The factor comes from the loop-step list, not from the radius tables, and it does not enter
// MP_kernelRadius. TMintense and TMsigmoid are tone-mapping kernels too, but they are not in that
// list and get 1.0.
float MP_kernelRadiusFactor(const char* kernelName) {
  return member(NAMES(kSlowerLoopStep), kernelName) ? 0.9f : 1.0f;
}

// A null, foreign or unlisted name is in class 3, the same answer as for a known kernel of low
// importance, so this cannot serve to check whether a kernel exists.
int MP_kernelImportance(const char* kernelName) {
  const char* filter = filterName(kernelName);
  int result = 3;
  if (NAMES(kImportance1).contains(filter)) result = 1;
  if (NAMES(kImportance2).contains(filter)) result = 2;
  return result;
}

// Multiplies a factor between 2 and 256 by the configured pack size. The factor falls as the
// window grows, because a pixel then costs more samples. Example with multiplier 1, kernel
// exponent 1 and StyleOrton at preview scale 0.5: radius 50, step factor 80, shape factor 1, so a
// configured size of 1000 gives 80000 pixels.
int MP_GetPixelPerKernelPack(const char* kernelName, const MP_Params* params) {
  constexpr int kSmallest = 2;
  constexpr int kLargest = 256;
  int c = kSmallest;
  if (params) {
    const int radius = MP_kernelRadius(kernelName, params);
    // The radius weighted by the record's multiplier. Truncation guards the conversion, and a
    // result of 0 or below simply falls into the first step.
    const int b = truncToInt(static_cast<float>(radius) * params->unit_kernel_multiplier);
    struct Step {
      int upTo;
      int factor;
    };
    // The limits are inclusive and must stay in ascending order, because the first limit that fits
    // ends the search: 50 gets 80 and 51 gets 72.
    static const Step kSteps[] = {{2, 128},    {10, 112},   {20, 96},    {30, 88},   {50, 80},   {70, 72},
                                  {110, 64},   {150, 56},   {250, 48},   {350, 40},  {450, 36}};
    // Stays in force when the weighted radius exceeds the last limit of 450.
    c = 32;
    for (const Step& step : kSteps)
      if (b <= step.upTo) {
        c = step.factor;
        break;
      }
    // Adjusts for the window's shape: exponent 1 (circle) leaves the factor alone, 2 (diamond,
    // fewer samples) turns 64 into 96, and 0 (square, more samples) turns it into 32. Windows with
    // a weighted radius up to 2 are so small that the shape is ignored.
    if (b > 2) c = truncToInt((params->kernel_exponent + 1.0f) * 0.5f * static_cast<float>(c));
    // For the HD, UHD and U2HD kernels the quality slider replaces the factor worked out above,
    // shape adjustment included. DeNoiseHD with the slider at 0.5 is at level 5 and gets 16. A
    // count of 0 means the kernel is not one of these.
    const int tiles = MP_calcHDTileCount(kernelName, params);
    if (tiles > 0) c = tiles;
    // A large exponent can push the factor far up, for instance 64 to 32000 at exponent 999, and a
    // negative or NaN exponent can bring it to 0 or below. The bounds hold it at 2..256 before it
    // is multiplied.
    if (c < kSmallest) c = kSmallest;
    if (c > kLargest) c = kLargest;
  }
  // c is widened first so that the product is formed in 64 bits: 256 times a pack size of 10
  // million is 2.56 billion, which does not fit an int and is cut to INT_MAX below.
  const int64_t pixels = static_cast<int64_t>(c) * MP_UI_GetMaxPixelPerKernelPack();
  if (pixels > INT_MAX) return INT_MAX;
  // Reached when the configured size is negative, since c is at least 2. A result of 0 is
  // therefore possible, and a caller that divides by it or steps by it has to check.
  if (pixels < 0) return 0;
  return static_cast<int>(pixels);
}

// Returns 1 when the kernel's work is already done and must not be run, 0 when the destination has
// not been touched and the kernel still has to run. A missing record or a kernel without an effect
// test gives 0.
int MP_kernelSkipWithoutEffect(const char* kernelName, int width, int height, const unsigned short* source,
                               unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                               const MP_Params* params) {
  if (MP_kernelHasEffect(kernelName, params)) return 0;
  // Skipping the kernel must not leave the destination unfilled. The two byte counts are handed on
  // separately because source and destination may have different pixel sizes.
  MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
  return 1;
}
