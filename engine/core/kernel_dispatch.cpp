/*
 * Maps kernel names to the CPU functions that compute them and runs one on a picture of 16-bit
 * samples. MP_ExecuteKernelCPU hands over the progress values, checks the two buffers, looks the
 * name up and either calls the function found or copies the picture through MP_CopyKernelIdentity.
 * The other public functions let a caller list the names, fetch a function pointer or ask
 * beforehand whether a name would only be copied. The lookups by name share findEntry, so they
 * agree on which names are known. The table is constant, and nothing has to be set up before the
 * first call.
 */
#include "engine/core/kernel_dispatch.h"

#include <cstdint>
#include <cstring>

#include "engine/core/progress_hook.h"
#include "engine/filters/artistic/black_white.h"
#include "engine/filters/artistic/colour_looks.h"
#include "engine/filters/artistic/indian_summer.h"
#include "engine/filters/artistic/mandelbrot.h"
#include "engine/filters/artistic/polygonize.h"
#include "engine/filters/artistic/relief.h"
#include "engine/filters/artistic/style_looks.h"
#include "engine/filters/artistic/overlays.h"
#include "engine/filters/artistic/comic.h"
#include "engine/filters/artistic/fire.h"
#include "engine/filters/artistic/kirlian.h"
#include "engine/filters/artistic/kirlian_smear.h"
#include "engine/filters/artistic/smoke.h"
#include "engine/filters/artistic/light_drawing.h"
#include "engine/filters/artistic/oil_paint.h"
#include "engine/filters/artistic/pencil_drawing.h"
#include "engine/filters/artistic/popart.h"
#include "engine/filters/artistic/rounded_frame.h"
#include "engine/filters/artistic/solarize.h"
#include "engine/filters/artistic/warp.h"
#include "engine/filters/nature/affine_maps.h"
#include "engine/filters/nature/firework.h"
#include "engine/filters/nature/glass_pane.h"
#include "engine/filters/nature/lens_flare.h"
#include "engine/filters/nature/lens_maps.h"
#include "engine/filters/nature/lightning.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/mirror_dissolve.h"
#include "engine/filters/nature/moon.h"
#include "engine/filters/nature/offset.h"
#include "engine/filters/nature/reflection_glow_fog.h"
#include "engine/filters/nature/rotation.h"
#include "engine/filters/nature/spot_light.h"
#include "engine/filters/nature/starry_sky.h"
#include "engine/filters/nature/structure_overlay.h"
#include "engine/filters/nature/time_of_day.h"
#include "engine/filters/nature/wave_distort.h"
#include "engine/filters/nature/weather.h"
#include "engine/filters/artistic/aging.h"
#include "engine/filters/artistic/bubble_tea.h"
#include "engine/filters/artistic/bubbles.h"
#include "engine/filters/artistic/cubify.h"
#include "engine/filters/artistic/halftone.h"
#include "engine/filters/artistic/kaleidoscope.h"
#include "engine/filters/artistic/mosaic.h"
#include "engine/filters/artistic/ornament.h"
#include "engine/filters/artistic/pointilize.h"
#include "engine/filters/artistic/brush_stamp.h"
#include "engine/filters/artistic/chalk_drawing.h"
#include "engine/filters/artistic/hatching.h"
#include "engine/filters/artistic/region_painting.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/bloom_neon.h"
#include "engine/filters/smoothcontrast/bokeh.h"
#include "engine/filters/smoothcontrast/channel_smooth.h"
#include "engine/filters/smoothcontrast/chroma_balance.h"
#include "engine/filters/smoothcontrast/cloud_denoise.h"
#include "engine/filters/smoothcontrast/colour_denoise.h"
#include "engine/filters/smoothcontrast/detail_recovery.h"
#include "engine/filters/smoothcontrast/doppler.h"
#include "engine/filters/smoothcontrast/flat_denoise.h"
#include "engine/filters/smoothcontrast/focus.h"
#include "engine/filters/smoothcontrast/gauss_smooth.h"
#include "engine/filters/smoothcontrast/gradient_sharpen.h"
#include "engine/filters/smoothcontrast/hsl_tools.h"
#include "engine/filters/smoothcontrast/hue_bands.h"
#include "engine/filters/smoothcontrast/hue_smooth.h"
#include "engine/filters/smoothcontrast/intensive_glow.h"
#include "engine/filters/smoothcontrast/local_contour.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/filters/smoothcontrast/luminance_contrast.h"
#include "engine/filters/smoothcontrast/sharpen.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"
#include "engine/filters/smoothcontrast/tilt_filters.h"
#include "engine/filters/smoothcontrast/veiling_glare.h"
#include "engine/filters/tone/adjust_luminance.h"
#include "engine/filters/tone/balance_shadow_light.h"
#include "engine/filters/tone/basic_tools.h"
#include "engine/filters/tone/bwpoint.h"
#include "engine/filters/lens/dither_fs.h"
#include "engine/filters/lens/erode_dilate.h"
#include "engine/filters/lens/film_looks.h"
#include "engine/filters/lens/tone_points.h"
#include "engine/filters/lens/vignette.h"
#include "engine/filters/tone/channel_gradation.h"
#include "engine/filters/tone/channel_maps.h"
#include "engine/filters/tone/chromatic_aberration.h"
#include "engine/filters/tone/chromatic_zoom.h"
#include "engine/filters/tone/colour_filter.h"
#include "engine/filters/tone/directional_blur.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/colour_light_shadow.h"
#include "engine/filters/tone/colour_mix.h"
#include "engine/filters/tone/colour_palette.h"
#include "engine/filters/tone/colour_temperature.h"
#include "engine/filters/tone/dynamic_luminance.h"
#include "engine/filters/tone/exposure_value.h"
#include "engine/filters/tone/film_grain.h"
#include "engine/filters/tone/flatten_luminance.h"
#include "engine/filters/tone/fractal_grain.h"
#include "engine/filters/tone/analog_grain.h"
#include "engine/filters/tone/colour_scheme.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/grey_tint.h"
#include "engine/filters/tone/greyscale.h"
#include "engine/filters/tone/highlight_protect.h"
#include "engine/filters/tone/highlight_recover.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/filters/tone/measured_corrections.h"
#include "engine/filters/tone/local_white_balance.h"
#include "engine/filters/tone/radial_blur.h"
#include "engine/filters/tone/recipes.h"
#include "engine/filters/tone/red_eyes.h"
#include "engine/filters/tone/relief_light.h"
#include "engine/filters/tone/rgb_transform.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/filters/tone/weighed_rgb.h"
#include "engine/filters/detail/average_denoise.h"
#include "engine/filters/detail/chroma_hd.h"
#include "engine/filters/detail/gradient_sharpen.h"
#include "engine/filters/detail/kernel_rgb_sharpen.h"
#include "engine/filters/detail/kernel_sharpen.h"
#include "engine/filters/detail/local_kernel_sharpen.h"
#include "engine/filters/detail/luminance_hd_kernels.h"
#include "engine/filters/detail/luminance_hd_mask.h"
#include "engine/filters/detail/enhance.h"
#include "engine/filters/detail/gapfill_denoise.h"
#include "engine/filters/detail/iterative_denoise.h"
#include "engine/filters/detail/median_denoise.h"
#include "engine/filters/detail/minmax_denoise.h"
#include "engine/filters/detail/neural_denoise.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/filters/neural/ai_landscape.h"
#include "engine/filters/neural/ai_maps.h"
#include "engine/filters/detail/variance_denoise.h"
#include "engine/framework/mask_remove.h"
#include "engine/framework/mask_kernels.h"
#include "engine/merge/focus_stack.h"
#include "engine/merge/hdr_weights.h"
#include "engine/tonemap/iter_tonemap.h"
#include "engine/tonemap/tm_fattal.h"
#include "engine/tonemap/tm_intensity.h"
#include "engine/tonemap/tm_mean.h"
#include "engine/prepare/colour_spaces.h"
#include "engine/prepare/exposure_curves.h"
#include "engine/prepare/exposure_prepass.h"
#include "engine/prepare/raw_geometry.h"

namespace {

// One row of the dispatch table: the text a caller asks for and the function that answers it. The
// two are independent, so the text need not equal the function's own name: "MP_calcPixelGaussAura"
// leads to MP_calcPixelGaussAuraKernel. Renaming a function is therefore harmless to callers as
// long as the text stays, while changing the text turns requests under the old name into plain
// copies.
struct KernelEntry {
  // The lookup key, compared byte for byte and thus with regard to case. It points to a string
  // literal, which lives as long as the program, so MP_KernelCPUName can hand it out without a
  // copy.
  const char* name;
  // Called by MP_ExecuteKernelCPU with the size, the two buffers, their bytes per pixel and the
  // parameter record, in that order. Its int result becomes the result of the whole call.
  MP_KernelFunc func;
};

// Kernel names and their CPU functions, grouped by family in table order. No
// name occurs twice and none is the beginning of another.
const KernelEntry kKernels[] = {
    // exposure preparation (5)
    {"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass},
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry},
    {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture},
    {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture},
    {"MP_calcPixelColorSpaceConversion", MP_calcPixelColorSpaceConversion},
    // HDR merge operators (15)
    {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage},
    {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy},
    {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance},
    {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb},
    {"MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy},
    {"MP_calcPixelHDRlumrgb", MP_calcPixelHDRlumrgb},
    {"MP_calcPixelHDRlinear", MP_calcPixelHDRlinear},
    {"MP_calcPixelHDRloglinear", MP_calcPixelHDRloglinear},
    {"MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear},
    {"MP_calcPixelHDRsatlig", MP_calcPixelHDRsatlig},
    {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist},
    {"MP_calcPixelHDRdetail", MP_calcPixelHDRdetail},
    {"MP_calcPixelHDRrgbdetail", MP_calcPixelHDRrgbdetail},
    {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist},
    {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy},
    // focus stacking (13)
    {"MP_calcPixelHDRfocusstackpsflum", MP_calcPixelHDRfocusstackpsflum},
    {"MP_calcPixelHDRfocusstackpsfrgb", MP_calcPixelHDRfocusstackpsfrgb},
    {"MP_calcPixelHDRfocusstacklin", MP_calcPixelHDRfocusstacklin},
    {"MP_calcPixelHDRfocusstacklum", MP_calcPixelHDRfocusstacklum},
    {"MP_calcPixelHDRfocusstackrgb", MP_calcPixelHDRfocusstackrgb},
    {"MP_calcPixelHDRfocusstackvar", MP_calcPixelHDRfocusstackvar},
    {"MP_calcPixelHDRfocusstackmse", MP_calcPixelHDRfocusstackmse},
    {"MP_calcPixelHDRfocusstackmce", MP_calcPixelHDRfocusstackmce},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_calcPixelHDRfocusstackpyramidmse},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_calcPixelHDRfocusstackpyramidmce},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_calcPixelHDRfocusstackpyramidrgb},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_calcPixelHDRfocusstackpyramidvar},
    {"MP_calcPixelHDRlinBlurHorVer", MP_calcPixelHDRlinBlurHorVer},
    // tone-mapping operators (22)
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense},
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance},
    {"MP_calcPixelTMiterAI01", MP_calcPixelTMiterAI01},
    {"MP_calcPixelTMiterAI02", MP_calcPixelTMiterAI02},
    {"MP_calcPixelTMiterAI03", MP_calcPixelTMiterAI03},
    {"MP_calcPixelTMiterAI04", MP_calcPixelTMiterAI04},
    {"MP_calcPixelTMiterAIU01", MP_calcPixelTMiterAIU01},
    {"MP_calcPixelTMiterAIU02", MP_calcPixelTMiterAIU02},
    {"MP_calcPixelTMiterAIU03", MP_calcPixelTMiterAIU03},
    {"MP_calcPixelTMiterAIU04", MP_calcPixelTMiterAIU04},
    {"MP_calcPixelRetinex", MP_calcPixelRetinex},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex},
    // tone and colour filters (71)
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity},
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance},
    {"MP_calcPixelSmartColorVibrance", MP_calcPixelSmartColorVibrance},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature},
    {"MP_calcPixelPolfilter", MP_calcPixelPolfilter},
    {"MP_calcPixelPastell", MP_calcPixelPastell},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW},
    {"MP_calcPixelHalfWeighedBW", MP_calcPixelHalfWeighedBW},
    {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB},
    {"MP_calcPixelReduceFog", MP_calcPixelReduceFog},
    {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint},
    {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint},
    {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint},
    {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint},
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow},
    {"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow},
    {"MP_calcPixelExposureValue", MP_calcPixelExposureValue},
    {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight},
    {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight},
    {"MP_calcPixelColorHarmonic", MP_calcPixelColorHarmonic},
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration},
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools},
    {"MP_calcPixelHighlightProtect", MP_calcPixelHighlightProtect},
    {"MP_calcPixelHighlightRecover", MP_calcPixelHighlightRecover},
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain},
    {"MP_calcPixelFractalHSVGrain", MP_calcPixelFractalHSVGrain},
    {"MP_calcPixelFractalHSLGrain", MP_calcPixelFractalHSLGrain},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain},
    {"MP_calcPixelAnalogHSVGrain", MP_calcPixelAnalogHSVGrain},
    {"MP_calcPixelAnalogHSLGrain", MP_calcPixelAnalogHSLGrain},
    {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection},
    {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate},
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform},
    {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform},
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange},
    {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange},
    {"MP_calcPixelGradationHSLLagrange", MP_calcPixelGradationHSLLagrange},
    {"MP_calcPixelGradationHSVLagrange", MP_calcPixelGradationHSVLagrange},
    {"MP_calcPixelAdjustLuminance", MP_calcPixelAdjustLuminance},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation},
    {"MP_calcPixelLogColorGradation", MP_calcPixelLogColorGradation},
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance},
    {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance},
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner},
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief},
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector},
    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter},
    {"MP_calcPixelNegative", MP_calcPixelNegative},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor},
    {"MP_calcPixelSepia", MP_calcPixelSepia},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum},
    {"MP_calcPixelExtendedColorSpectrum", MP_calcPixelExtendedColorSpectrum},
    {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom},
    {"MP_calcPixelDirBlur", MP_calcPixelDirBlur},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur},
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen},
    {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur},
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes},
    // detail, denoise and sharpening filters (32)
    {"MP_calcPixelEnhance", MP_calcPixelEnhance},
    {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance},
    {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance},
    {"MP_calcPixelDeNoiseAIQ1", MP_calcPixelDeNoiseAIQ1},
    {"MP_calcPixelDeNoiseAIQ2", MP_calcPixelDeNoiseAIQ2},
    {"MP_calcPixelDeNoiseAIQ3", MP_calcPixelDeNoiseAIQ3},
    {"MP_calcPixelDeNoiseAIQ4", MP_calcPixelDeNoiseAIQ4},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill},
    {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax},
    {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD},
    {"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD},
    {"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD},
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD},
    {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD},
    {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen},
    {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen},
    {"MP_calcPixelMaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen},
    {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen},
    {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen},
    {"MP_calcPixelGradientSharpen", MP_calcPixelGradientSharpen},
    {"MP_calcPixelKernelSharpen", MP_calcPixelKernelSharpen},
    {"MP_calcPixelKernelRGBSharpen", MP_calcPixelKernelRGBSharpen},
    {"MP_calcPixelLocalKernelSharpen", MP_calcPixelLocalKernelSharpen},
    // smoothing, contrast and lens filters (55)
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth},
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth},
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth},
    {"MP_calcPixelGaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth},
    {"MP_calcPixelReduceVignette", MP_calcPixelReduceVignette},
    {"MP_calcPixelGaussAura", MP_calcPixelGaussAuraKernel},
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast},
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast},
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds},
    {"MP_calcPixelBalanceChroma", MP_calcPixelBalanceChroma},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding},
    {"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor},
    {"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten},
    {"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover},
    {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth},
    {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom},
    {"MP_calcPixelNeonLight", MP_calcPixelNeonLight},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen},
    {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen},
    {"MP_calcPixelHSL", MP_calcPixelHSL},
    {"MP_calcPixelRYBHSL", MP_calcPixelRYBHSL},
    {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL},
    {"MP_calcPixelHueShift", MP_calcPixelHueShift},
    {"MP_calcPixelHueExpose", MP_calcPixelHueExpose},
    {"MP_calcPixelVignette", MP_calcPixelVignette},
    {"MP_calcPixelCenterLight", MP_calcPixelCenterLight},
    {"MP_calcPixelFocus", MP_calcPixelFocus},
    {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur},
    {"MP_calcPixelBokehLight", MP_calcPixelBokehLight},
    {"MP_calcPixelTiltShift", MP_calcPixelTiltShift},
    {"MP_calcPixelTiltColor", MP_calcPixelTiltColor},
    {"MP_calcPixelTiltGamma", MP_calcPixelTiltGamma},
    {"MP_calcPixelWhitebalance", MP_calcPixelWhitebalance},
    {"MP_calcPixelBleachBypass", MP_calcPixelBleachBypass},
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften},
    {"MP_calcPixelSinCity", MP_calcPixelSinCity},
    {"MP_calcPixelInvSinCity", MP_calcPixelInvSinCity},
    {"MP_calcPixelSoftAstroDetail", MP_calcPixelSoftAstroDetail},
    {"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast},
    {"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast},
    {"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail},
    {"MP_calcPixelSoftContour", MP_calcPixelSoftContour},
    {"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast},
    {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight},
    {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts},
    {"MP_calcPixelDitherFS", MP_calcPixelDitherFS},
    {"MP_calcPixelpercentbwpoint", MP_calcPixelpercentbwpoint},
    {"MP_calcPixelErode", MP_calcPixelErode},
    {"MP_calcPixelDilate", MP_calcPixelDilate},
    {"MP_calcPixelDoppler", MP_calcPixelDoppler},
    // artistic and painting filters (56)
    {"MP_calcPixelOilpaint", MP_calcPixelOilpaint},
    {"MP_calcPixelLightPaint", MP_calcPixelLightPaint},
    {"MP_calcPixelComicPaint", MP_calcPixelComicPaint},
    {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint},
    {"MP_calcPixelColorPencilPaint", MP_calcPixelColorPencilPaint},
    {"MP_calcPixelPosterize", MP_calcPixelPosterize},
    {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint},
    {"MP_calcPixelKirlian", MP_calcPixelKirlian},
    {"MP_calcPixelFire", MP_calcPixelFire},
    {"MP_calcPixelSmoke", MP_calcPixelSmoke},
    {"MP_calcPixelSoftKirlian", MP_calcPixelSoftKirlian},
    {"MP_calcPixelFluidKirlian", MP_calcPixelFluidKirlian},
    {"MP_calcPixelOelbild", MP_calcPixelOelbild},
    {"MP_calcPixelPaintbrush", MP_calcPixelPaintbrush},
    {"MP_calcPixelAquaPaintbrush", MP_calcPixelAquaPaintbrush},
    {"MP_calcPixelChalkPaint", MP_calcPixelChalkPaint},
    {"MP_calcPixelPlastics", MP_calcPixelPlastics},
    {"MP_calcPixelUnderWater", MP_calcPixelUnderWater},
    {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize},
    {"MP_calcPixelMandelbrot", MP_calcPixelMandelbrot},
    {"MP_calcPixelC64", MP_calcPixelC64},
    {"MP_calcPixelPainting", MP_calcPixelPainting},
    {"MP_calcPixelWarp", MP_calcPixelWarp},
    {"MP_calcPixelBorder", MP_calcPixelBorder},
    {"MP_calcPixelFlags", MP_calcPixelFlags},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv},
    {"MP_calcPixelBlackWhite", MP_calcPixelBlackWhite},
    {"MP_calcPixelHatching", MP_calcPixelHatching},
    {"MP_calcPixelPopart", MP_calcPixelPopart},
    {"MP_calcPixelRybPopart", MP_calcPixelRybPopart},
    {"MP_calcPixelPsycho", MP_calcPixelPsycho},
    {"MP_calcPixelRybPsycho", MP_calcPixelRybPsycho},
    {"MP_calcPixelPolygonize", MP_calcPixelPolygonize},
    {"MP_calcPixelStyleIndianSummer", MP_calcPixelStyleIndianSummer},
    {"MP_calcPixelStyleButtercream", MP_calcPixelStyleButtercream},
    {"MP_calcPixelStyleHolga", MP_calcPixelStyleHolga},
    {"MP_calcPixelStyleOrton", MP_calcPixelStyleOrton},
    {"MP_calcPixelStyleLomo", MP_calcPixelStyleLomo},
    {"MP_calcPixelStyleDragan", MP_calcPixelStyleDragan},
    {"MP_calcPixelStyleLithPrint", MP_calcPixelStyleLithPrint},
    {"MP_calcPixelStyleInfrared", MP_calcPixelStyleInfrared},
    {"MP_calcPixelStyleHighKey", MP_calcPixelStyleHighKey},
    {"MP_calcPixelStyleLowKey", MP_calcPixelStyleLowKey},
    {"MP_calcPixelStyleCross", MP_calcPixelStyleCross},
    {"MP_calcPixelKaleidoskop", MP_calcPixelKaleidoskop},
    {"MP_calcPixelPointilize", MP_calcPixelPointilize},
    {"MP_calcPixelCubify", MP_calcPixelCubify},
    {"MP_calcPixelOrnament", MP_calcPixelOrnament},
    {"MP_calcPixelFotoMosaik", MP_calcPixelFotoMosaik},
    {"MP_calcPixelThemeMosaik", MP_calcPixelThemeMosaik},
    {"MP_calcPixelBubble", MP_calcPixelBubble},
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles},
    {"MP_calcPixelHalftone", MP_calcPixelHalftone},
    {"MP_calcPixelAging", MP_calcPixelAging},
    // nature, structure and geometry effects (54)
    {"MP_calcPixelDaytime", MP_calcPixelDaytime},
    {"MP_calcPixelYeartime", MP_calcPixelYeartime},
    {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection},
    {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove},
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog},
    {"MP_calcPixelFlash", MP_calcPixelFlash},
    {"MP_calcPixelAirbag", MP_calcPixelAirbag},
    {"MP_calcPixelRotate", MP_calcPixelRotate},
    {"MP_calcPixelAddFrame", MP_calcPixelAddFrame},
    {"MP_calcPixelTrapez", MP_calcPixelTrapez},
    {"MP_calcPixelOffset", MP_calcPixelOffset},
    {"MP_calcPixelPerspective", MP_calcPixelPerspective},
    {"MP_calcPixelScissor", MP_calcPixelScissor},
    {"MP_calcPixelStretch", MP_calcPixelStretch},
    {"MP_calcPixelHorizon", MP_calcPixelHorizon},
    {"MP_calcPixelDissolve", MP_calcPixelDissolve},
    {"MP_calcPixelHorMirror", MP_calcPixelHorMirror},
    {"MP_calcPixelVerMirror", MP_calcPixelVerMirror},
    {"MP_calcPixelTwirl", MP_calcPixelTwirl},
    {"MP_calcPixelMagnet", MP_calcPixelMagnet},
    {"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort},
    {"MP_calcPixelStars", MP_calcPixelStars},
    {"MP_calcPixelReflection", MP_calcPixelReflection},
    {"MP_calcPixelMoon", MP_calcPixelMoon},
    {"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct},
    {"MP_calcPixelLightBorder", MP_calcPixelLightBorder},
    {"MP_calcPixelLightWindow", MP_calcPixelLightWindow},
    {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure},
    {"MP_calcPixelStructureTone", MP_calcPixelStructureTone},
    {"MP_calcPixelStructureDust", MP_calcPixelStructureDust},
    {"MP_calcPixelStructureLight", MP_calcPixelStructureLight},
    {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow},
    {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser},
    {"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot},
    {"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework},
    {"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble},
    {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe},
    {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection},
    {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette},
    {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth},
    {"MP_calcPixelStructureLinen", MP_calcPixelStructureLinen},
    {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack},
    {"MP_calcPixelStructureStone", MP_calcPixelStructureStone},
    {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper},
    {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal},
    {"MP_calcPixelStructureWave", MP_calcPixelStructureWave},
    {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle},
    {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure},
    {"MP_calcPixelLensFlare", MP_calcPixelLensFlare},
    {"MP_calcPixelLensGlow", MP_calcPixelLensGlow},
    {"MP_calcPixelRain", MP_calcPixelRain},
    {"MP_calcPixelSnow", MP_calcPixelSnow},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight},
    // neural-network filters and operator masks (44)
    {"MP_calcPixelMaskRemove", MP_calcPixelMaskRemove},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail},
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette},
    {"MP_calcPixelMaskExpVignette", MP_calcPixelMaskExpVignette},
    {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin},
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass},
    {"MP_calcPixelMaskArtifacts", MP_calcPixelMaskArtifacts},
    {"MP_calcPixelMaskAIDepthmap", MP_calcPixelMaskAIDepthmap},
    {"MP_calcPixelMaskAISky", MP_calcPixelMaskAISky},
    {"MP_calcPixelAIJpgArtifacts", MP_calcPixelAIJpgArtifacts},
    {"MP_calcPixelAIDayToNight", MP_calcPixelAIDayToNight},
    {"MP_calcPixelAIOptimize", MP_calcPixelAIOptimize},
    {"MP_calcPixelAISunlight", MP_calcPixelAISunlight},
    {"MP_calcPixelAICompress", MP_calcPixelAICompress},
    {"MP_calcPixelAIMicrodetails", MP_calcPixelAIMicrodetails},
    {"MP_calcPixelAISharpen", MP_calcPixelAISharpen},
    {"MP_calcPixelAIDenoise", MP_calcPixelAIDenoise},
    {"MP_calcPixelAIGlamour", MP_calcPixelAIGlamour},
    {"MP_calcPixelAIDetails", MP_calcPixelAIDetails},
    {"MP_calcPixelAIColorBalance", MP_calcPixelAIColorBalance},
    {"MP_calcPixelAIColorAge", MP_calcPixelAIColorAge},
    {"MP_calcPixelAILandscapeAutumn", MP_calcPixelAILandscapeAutumn},
    {"MP_calcPixelAILandscapeBW2Col", MP_calcPixelAILandscapeBW2Col},
    {"MP_calcPixelAILandscapeIRPurple", MP_calcPixelAILandscapeIRPurple},
    {"MP_calcPixelAILandscapeSunset", MP_calcPixelAILandscapeSunset},
    {"MP_calcPixelAILandscapeWinter", MP_calcPixelAILandscapeWinter},
    {"MP_calcPixelAIMDSharpen", MP_calcPixelAIMDSharpen},
    {"MP_calcPixelAIHDR01", MP_calcPixelAIHDR01},
    {"MP_calcPixelAIHDR02", MP_calcPixelAIHDR02},
};

// Taken from the array itself, so it follows each added or removed row: the size of the whole
// table divided by the size of one row. It is an int because MP_KernelCPUName compares it with an
// int index, where an unsigned count would turn -1 into a huge number.
constexpr int kKernelCount = static_cast<int>(sizeof kKernels / sizeof kKernels[0]);
// Stops the build when a row is lost or added unnoticed, for instance in a merge. The number is
// the sum of the group counts noted in the table: 5 + 15 + 13 + 22 + 71 + 32 + 55 + 56 + 54 + 44 =
// 367. Whoever adds a kernel raises this number and the count of its group together; one more tone
// filter would make them 368 and 72. It checks only the number of rows, so a row replaced by
// another passes.
static_assert(kKernelCount == 367, "the dispatch table holds 367 kernels");

// Gives the row for a name, or null when the name is null or not listed. Callers take null to mean
// that there is no CPU function, which is an ordinary outcome here and not an error. The pointer
// leads into the constant table, so it stays valid and must not be freed.
const KernelEntry* findEntry(const char* name) {
  // strlen must not be given null; with this test a null name behaves like an unlisted one in
  // every function that looks names up.
  if (!name) return nullptr;
  // Measured once before the loop, as it is the same for every row.
  const std::size_t len = std::strlen(name);
  // Names are compared whole; should a name ever be listed twice the later
  // entry counts.
  const KernelEntry* found = nullptr;
  // The length is compared first, so memcmp never reads past the end of either name and a mere
  // beginning does not match. "MP_calcPixelHSL" has 15 characters: "MP_calcPixelRYBHSL" with 18
  // drops out by length, and a request for "MP_calcPixelHS" with 14 finds nothing.
  // "MP_calcPixelRain" and "MP_calcPixelSnow" both have 16, so there the bytes decide. The loop
  // has no early exit, so each lookup walks the whole table; code that runs the same kernel many
  // times can fetch the pointer once with MP_FindKernelCPU.
  for (const KernelEntry& e : kKernels)
    if (std::strlen(e.name) == len && std::memcmp(e.name, name, len) == 0) found = &e;
  return found;
}

// Multiplies two sizes and returns true when the product fits. On false, out holds only the
// wrapped low bits and must not be used.
bool multiplyChecked(std::size_t a, std::size_t b, std::size_t* out) {
  // The compiler's builtin returns true on overflow, hence the negation. With a 32-bit size_t,
  // 70000 x 70000 = 4,900,000,000 exceeds 4,294,967,295 and gives false; with a 64-bit one the
  // same product fits.
  return !__builtin_mul_overflow(a, b, out);
}

}  // namespace

// The upper bound for walking the table with MP_KernelCPUName: valid indices run from 0 to this
// count minus 1.
int MP_KernelCPUCount() { return kKernelCount; }

// Gives the name at a table position, in table order: index 0 is "MP_calcPixelCombinedPrePass" and
// index 366 is "MP_calcPixelAIHDR02". The position is not a lasting identifier, since a row
// inserted into a group shifts all rows after it; anything stored should keep the name instead.
const char* MP_KernelCPUName(int index) {
  // Both ends are tested before the access, so -1 and 367 give null instead of reading outside the
  // table. A loop may therefore also run until it meets the first null.
  return index >= 0 && index < kKernelCount ? kKernels[index].name : nullptr;
}

// Gives the bare function for callers that want to run it themselves. Such a call skips what
// MP_ExecuteKernelCPU does around it: the progress values are not set, the buffers are not tested
// for null and there is no copy for an unlisted name.
MP_KernelFunc MP_FindKernelCPU(const char* kernelName) {
  const KernelEntry* e = findEntry(kernelName);
  // Null for a null or unlisted name, so the result has to be tested before it is called.
  return e ? e->func : nullptr;
}

// True when MP_ExecuteKernelCPU would find no function and copy the picture instead. That includes
// a null or misspelt name, as it only says that the lookup came back empty. It judges by the name
// alone: a listed kernel whose parameters happen to leave the picture unchanged still gives false.
bool MP_KernelCPUIsIdentity(const char* kernelName) { return findEntry(kernelName) == nullptr; }

// Copies a picture between two buffers of 16-bit samples and adapts the number of samples per
// pixel where they differ. Equal pixel sizes are copied as one block, three samples to one are
// averaged, one to three is repeated, and other pairs are copied sample by sample. Rows are taken
// to follow each other without padding, because the picture is treated as one run of width x
// height pixels. It returns nothing: when an argument rules the copy out, the destination simply
// stays as it was.
void MP_CopyKernelIdentity(int width, int height, const unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel) {
  // With the same buffer on both sides the picture is already in place, so nothing is touched,
  // whatever the two pixel sizes say.
  if (!source || !destination || source == destination) return;
  // A negative size would become a huge number in the casts to size_t below, so the signs are
  // tested first. Two bytes is the least that holds one sample; with fewer, the sample counts
  // below would be 0 and the pointers would not advance.
  if (width <= 0 || height <= 0 || sourceBytesPerPixel < 2 || destinationBytesPerPixel < 2) return;
  // Counted in size_t because the product of two ints can exceed an int: 50,000 x 50,000 =
  // 2,500,000,000 is beyond 2,147,483,647. The loops below use the same type for their index.
  std::size_t pixels = 0;
  if (!multiplyChecked(static_cast<std::size_t>(width), static_cast<std::size_t>(height), &pixels)) return;
  // Converts bytes to 16-bit samples, the unit in which the typed pointers move: 2 bytes are 1
  // sample, 6 are 3 and 8 are 4.
  const int srcSamples = sourceBytesPerPixel / 2;
  const int dstSamples = destinationBytesPerPixel / 2;
  // The common case, taken before the conversions so that no pixel has to be looked at singly. It
  // also means that the branches below deal only with differing pixel sizes.
  if (sourceBytesPerPixel == destinationBytesPerPixel) {
    // The second product needs a check of its own, since a pixel count that fits may still
    // overflow once multiplied by the bytes per pixel. For 4000 x 3000 pixels of 6 bytes it comes
    // to 72,000,000 bytes.
    std::size_t bytes = 0;
    if (!multiplyChecked(pixels, static_cast<std::size_t>(sourceBytesPerPixel), &bytes)) return;
    // memmove rather than memcpy, because the two buffers may overlap without starting at the same
    // address. The converting loops below write as they read and give no such guarantee, so they
    // need separate buffers.
    std::memmove(destination, source, bytes);
    return;
  }
  // From here on the source and the destination advance by different steps per pixel, so each has
  // its own running pointer.
  const unsigned short* s = source;
  unsigned short* d = destination;
  // Three samples to one: the result is the plain mean with equal weights, not a weighted
  // brightness.
  if (srcSamples == 3 && dstSamples == 1) {
    // The sum is formed in unsigned, as it can reach 3 x 65535 = 196605 and would not fit 16 bits;
    // the mean is at most 65535 again, so the cast back loses nothing. The division drops the
    // remainder: 10, 20 and 31 add up to 61 and give 20. Full white stays 65535.
    for (std::size_t i = 0; i < pixels; ++i, s += 3, ++d)
      *d = static_cast<unsigned short>((static_cast<unsigned>(s[0]) + s[1] + s[2]) / 3u);
    return;
  }
  // One sample to three: the value is repeated, so the pixel stays neutral grey. Converting it
  // back through the branch above returns the same value, since 3v / 3 = v exactly.
  if (srcSamples == 1 && dstSamples == 3) {
    for (std::size_t i = 0; i < pixels; ++i, ++s, d += 3) d[0] = d[1] = d[2] = *s;
    return;
  }
  // Reached by the remaining pairs, such as 3 to 4 or 4 to 3 samples. The smaller count bounds
  // what can be copied without reading into the next source pixel or writing into the next
  // destination pixel. These pairs get no averaging or repeating: from 4 to 1 only the first
  // sample is kept, and from 1 to 4 only the first is filled from the source.
  const int common = srcSamples < dstSamples ? srcSamples : dstSamples;
  // Each pointer steps by its own sample count, which keeps both at the start of the same pixel.
  // From 3 to 4 samples, pixel 2 is read at sample 6 and written at sample 8.
  for (std::size_t i = 0; i < pixels; ++i, s += srcSamples, d += dstSamples) {
    // Samples keep their position and value; no channel order is changed. Going from 4 to 3, the
    // fourth sample is left behind.
    for (int c = 0; c < common; ++c) d[c] = s[c];
    // Writes the samples that have no source, so that no old memory content shows in the result:
    // (5, 6, 7) becomes (5, 6, 7, 0) in a destination of 4 samples. When the destination has fewer
    // samples than the source, this loop does not run.
    for (int c = common; c < dstSamples; ++c) d[c] = 0;
  }
}

// Runs one kernel by name over a whole picture and is the entry that ties the lookup, the progress
// values and the fallback together. The result is MP_ZEROPOINTER for a missing buffer, the
// kernel's own code for a listed name and MP_SUCCESS for an unlisted one. The size, the pixel
// sizes and params go to the kernel unchecked, a null params included, so what they must satisfy
// depends on the kernel called.
int MP_ExecuteKernelCPU(const char* kernelName, int width, int height, unsigned short* source,
                        unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                        MP_Params* params, int stepKey, float offset, float scale) {
  // The kernel's argument list has no place for these three values, so they are handed over
  // separately, and this must come before the kernel is called. It happens on every call, even one
  // that then ends with a missing buffer or a plain copy.
  MP_SetProgressTriple(stepKey, offset, scale);
  // Tested before the lookup, so it holds for listed and unlisted names alike. Without it, a
  // missing buffer under an unlisted name would be reported as success, because the copy returns
  // silently on null.
  if (!source || !destination) return MP_ZEROPOINTER;
  // The entry exists only inside this branch, and a found kernel ends the function with its own
  // result. An error code from a kernel is thus passed on as it is and does not lead to the copy
  // below.
  if (const KernelEntry* e = findEntry(kernelName))
    return e->func(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
  // No CPU entry (for example the "MP_calcPixel3d..." kernels some operator
  // definitions name): nothing to compute, so the picture passes unchanged.
  MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
  // The copy reports nothing back, so an unlisted name counts as success. A caller that must tell
  // a computed picture from a copied one, or catch a misspelt name, has to ask
  // MP_KernelCPUIsIdentity, as the return value does not show it.
  return MP_SUCCESS;
}
