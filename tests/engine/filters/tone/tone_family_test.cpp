// What every kernel of the tone and colour family owes its callers, over one
// table of the family's kernels: source and destination as one buffer give
// the separate-buffer result bit for bit; the fast worker agrees with the
// full one (a geometry set covering the picture at full strength) within one
// level; the dispatcher finds the kernel by name and refuses null pictures;
// an empty picture is nothing to do.
//
// A kernel added to the family gets a line in kKernels with a record that
// makes it change the picture.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/filters/tone/balance_shadow_light.h"
#include "engine/filters/tone/colour_light_shadow.h"
#include "engine/filters/tone/exposure_value.h"
#include "engine/filters/tone/film_grain.h"
#include "engine/filters/tone/fractal_grain.h"
#include "engine/filters/tone/analog_grain.h"
#include "engine/filters/tone/colour_scheme.h"
#include "engine/filters/tone/highlight_protect.h"
#include "engine/filters/tone/highlight_recover.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/filters/tone/chromatic_zoom.h"
#include "engine/filters/tone/directional_blur.h"
#include "engine/filters/tone/local_white_balance.h"
#include "engine/filters/tone/radial_blur.h"
#include "engine/filters/tone/relief_light.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/kernel_extent.h"
#include "engine/filters/tone/rgb_transform.h"
#include "engine/filters/tone/weighed_rgb.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/grain_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// One row of the family table, read by the three tests below. Entries are filled by position and
// the last two members have defaults, so an entry that needs its own tolerance must write
// twoImages first, as the tint and sepia entries do with false.
struct FamilyKernel {
  const char* name;
  // Called directly by the tests and also compared with the pointer the dispatcher returns for
  // name, so both members must mean the same kernel.
  tonetest::Kernel run;
  // Element 0 of this row is the blend method and element 1 the opacity in percent. With -1 the
  // kernel is run at full opacity only.
  int blendRow;     // -1: the kernel has none
  // Row that takes the geometry set which forces the full worker. In this table it directly
  // follows the blend row; with -1 the comparison of the two workers is skipped.
  int geometryRow;  // -1: the kernel has none
  // Runs on a fresh record after the neutral values are in place, so it sets just what differs
  // from them. It also computes what the kernel expects ready in the record, such as kernel
  // widths.
  std::function<void(MP_Params&)> setUp;  // controls that make it change the picture
  // The kernel reads two images (source and destination): it is tested for
  // in-place use and its workers with separate buffers of its own.
  bool twoImages = false;
  // Levels by which the fast worker may differ from the full one.
  int fastTolerance = 1;
};

// Six curve values rising from 0 to 1. Against an even ramp (0.2, 0.4, 0.6, 0.8 inside) they lie
// lower in the dark half (0.12, 0.35) and higher in the bright half (0.68, 0.9), so the curve is
// never mistaken for the identity. The row differs per kernel and must be the one the kernel reads
// its curve from.
void SCurve(MP_Params& p, int row) {
  const float y[6] = {0.0f, 0.12f, 0.35f, 0.68f, 0.9f, 1.0f};
  FilterTest::SetCurve(p, row, y);
}

// Every test loops over this table, so one new entry brings a kernel under the in-place, worker
// and dispatcher checks at once. Slider rows come before the blend row, and a set-up that writes
// one row too many would change the blend method.
const FamilyKernel kKernels[] = {
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint, -1, -1,
     [](MP_Params& p) {
       // The two limits are members of the record itself, not slider rows. This entry has neither
       // a blend nor a geometry row, so it takes part in the in-place test at opacity 100 and in
       // the dispatcher test only.
       p.lummin = 0.1f;
       p.lummax = 0.8f;
     }},
    {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.6f;
     }},
    {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint, 0, 1,
     [](MP_Params& p) {
       // The same limits as for the plain black and white point, but this kernel has a blend row,
       // and with no sliders before it that is row 0.
       p.lummin = 0.1f;
       p.lummax = 0.8f;
     }},
    {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint, 6, 7,
     [](MP_Params& p) {
       const float sliders[6] = {0.2f, 0.9f, 0.1f, 0.7f, 0.3f, 1.0f};
       for (int k = 0; k < 6; ++k) p.p[k][0] = sliders[k];
     }},
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.1f;
       p.p[1][0] = 1.0f;
       // The radius is derived from the record, so this has to follow the sliders; called earlier,
       // the widths would belong to the neutral settings.
       MP_calcKernelWidths(MP_chromaticAberrationRadius(&p), &p);
     }},
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools, 4, 5,
     [](MP_Params& p) {
       p.p[0][0] = 0.6f;
       p.p[1][0] = 0.7f;
       p.p[2][0] = 0.4f;
       FilterTest::SetFlatCurve(p, 3, 1.0f);
     }},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, 1, 2, [](MP_Params& p) { SCurve(p, 0); }},
    {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange, 1, 2, [](MP_Params& p) { SCurve(p, 0); }},
    {"MP_calcPixelGradationHSLLagrange", MP_calcPixelGradationHSLLagrange, 1, 2, [](MP_Params& p) { SCurve(p, 0); }},
    {"MP_calcPixelGradationHSVLagrange", MP_calcPixelGradationHSVLagrange, 1, 2, [](MP_Params& p) { SCurve(p, 0); }},
    {"MP_calcPixelAdjustLuminance", MP_calcPixelAdjustLuminance, 8, 9,
     [](MP_Params& p) {
       const float zones[8] = {0.05f, 0.2f, 0.4f, 0.45f, 0.5f, 0.7f, 0.75f, 0.95f};
       // Eight sliders fill rows 0 to 7 and the blend row is 8. A ninth step would overwrite the
       // blend method, so array size, loop bound and blendRow change together.
       for (int k = 0; k < 8; ++k) p.p[k][0] = zones[k];
     }},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation, 3, 4,
     [](MP_Params& p) {
       SCurve(p, 0);
       // Rows 0, 1 and 2 get three different curves, so a worker that takes a curve from the wrong
       // row gives other levels than the one that reads the right row.
       FilterTest::SetCurve(p, 1, {0.0f, 0.25f, 0.45f, 0.65f, 0.82f, 1.0f});
       FilterTest::SetCurve(p, 2, {0.0f, 0.15f, 0.38f, 0.6f, 0.8f, 1.0f});
     }},
    {"MP_calcPixelLogColorGradation", MP_calcPixelLogColorGradation, 3, 4,
     [](MP_Params& p) {
       SCurve(p, 0);
       FilterTest::SetCurve(p, 1, {0.0f, 0.25f, 0.45f, 0.65f, 0.82f, 1.0f});
       FilterTest::SetCurve(p, 2, {0.0f, 0.15f, 0.38f, 0.6f, 0.8f, 1.0f});
     }},    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale, 6, 7,
     [](MP_Params& p) {
       const float weights[6] = {0.8f, 0.3f, 0.6f, 0.4f, 0.2f, 0.7f};
       for (int k = 0; k < 6; ++k) p.p[k][0] = weights[k];
     }},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.4f;
       p.p[1][0] = 0.6f;
       p.p[2][0] = 0.3f;
     }},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.8f;
       SCurve(p, 1);
     }},
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.9f;
       SCurve(p, 1);
     }},
    {"MP_calcPixelSmartColorVibrance", MP_calcPixelSmartColorVibrance, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.2f;
       SCurve(p, 1);
     }},
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.9f;
       SCurve(p, 1);
     },
     true},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.6f;
       // The colour lies in elements 2 to 4 of its row; elements 0 and 1 keep what the neutral
       // record holds.
       p.p[1][2] = 0.9f;
       p.p[1][3] = 0.7f;
       p.p[1][4] = 0.3f;
     }},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.8f;
       SCurve(p, 1);
     }},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.4f;
       SCurve(p, 1);
     },
     false,
     // The fast worker's 14-bit luminance lies up to 8 levels low; where the
     // mask curve is steepest (about 1.6) that moves the bleaching c m by
     // 0.4 x 1.6 x 8 / 65535, up to 5 levels of the distance to white.
     6},
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes, 1, 2, [](MP_Params& p) { p.p[0][0] = 0.9f; }},
    {"MP_calcPixelNegative", MP_calcPixelNegative, 0, 1, [](MP_Params&) {}},
    {"MP_calcPixelSepia", MP_calcPixelSepia, 2, 3,
     [](MP_Params& p) {
       // The curve is row 0 and the tint row 1, the reverse of the neighbouring entries that have
       // a slider in row 0 and the curve in row 1.
       SCurve(p, 0);
       p.p[1][2] = 0.9f;
       p.p[1][3] = 0.8f;
       p.p[1][4] = 0.6f;
     },
     false,
     // The fast worker's 14-bit luminance weights of these Rec. 601 weights
     // sum to 16382 of 16384 and it scales the tints by 16383: its result
     // lies up to 3 / 16384 low, 12 levels at white times the red tint 1.13.
     16},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.7f;
       p.p[1][0] = 0.4f;
       p.p[2][0] = 0.55f;
     }},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor, 6, 7,
     [](MP_Params& p) {
       const float sliders[6] = {0.6f, 0.3f, 0.5f, 0.8f, 0.4f, 0.1f};
       for (int k = 0; k < 6; ++k) p.p[k][0] = sliders[k];
     }},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.7f;
       p.p[1][0] = 0.45f;
       p.p[2][0] = 0.3f;
     }},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.6f;
       p.p[2][0] = 0.2f;
     }},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette, 8, 9,
     [](MP_Params& p) {
       const float sliders[8] = {0.9f, 0.2f, 0.6f, 0.7f, 0.1f, 0.5f, 0.8f, 0.3f};
       for (int k = 0; k < 8; ++k) p.p[k][0] = sliders[k];
     }},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum, 8, 9,
     [](MP_Params& p) {
       const float sliders[8] = {0.9f, 0.2f, 0.6f, 0.7f, 0.1f, 0.5f, 0.8f, 0.3f};
       for (int k = 0; k < 8; ++k) p.p[k][0] = sliders[k];
     }},
    {"MP_calcPixelExtendedColorSpectrum", MP_calcPixelExtendedColorSpectrum, 8, 9,
     [](MP_Params& p) {
       const float sliders[8] = {0.9f, 0.2f, 0.6f, 0.7f, 0.1f, 0.5f, 0.8f, 0.3f};
       for (int k = 0; k < 8; ++k) p.p[k][0] = sliders[k];
     }},
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform, 9, 10,
     [](MP_Params& p) {
       // Three triples of black, gamma and white: red 0.1, 0.4, 0.9, green 0.0, 0.6, 0.8 and blue
       // 0.2, 0.5, 1.0. White lies above black in each, so the limit that holds black below white
       // does not act, and blue's gamma slider of 0.5 means exponent 1.
       const float sliders[9] = {0.1f, 0.4f, 0.9f, 0.0f, 0.6f, 0.8f, 0.2f, 0.5f, 1.0f};
       for (int k = 0; k < 9; ++k) p.p[k][0] = sliders[k];
     }},
    {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB, 3, 4,
     [](MP_Params& p) {
       // Each spread s lets a share of s^1.5 / 4 + 0.0001 of the pixels become black: about 0.041
       // for red, 0.0029 for green and 0.179 for blue. Green is tight in the worker test: its 37 x
       // 29 picture has 1073 pixels, so the share is 3.1 pixels, and Scene puts three pixels with
       // green 0 at the start. In a smaller picture these alone would exceed the share and green
       // would be kept.
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.05f;
       p.p[2][0] = 0.8f;
     }},
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow, 4, 5,
     [](MP_Params& p) {
       p.p[0][0] = 0.7f;
       p.p[1][0] = 0.1f;
       p.p[2][0] = 0.3f;
       p.p[3][0] = 0.8f;
     }},
    {"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.8f;
       p.p[1][0] = 0.3f;
     }},
    {"MP_calcPixelExposureValue", MP_calcPixelExposureValue, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.7f;
     }},
    {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.8f;
       p.p[1][0] = 0.6f;
     }},
    {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, 6, 7,
     [](MP_Params& p) {
       const float sliders[6] = {0.8f, 0.6f, 0.3f, 1.0f, 0.5f, 0.5f};
       for (int k = 0; k < 6; ++k) p.p[k][0] = sliders[k];
     }},
    {"MP_calcPixelHighlightRecover", MP_calcPixelHighlightRecover, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.8f;
       p.p[1][0] = 0.3f;
       p.p[2][0] = 1.0f;
     }},
    // One repetition: repeated passes build on each other only in place.
    {"MP_calcPixelHighlightProtect", MP_calcPixelHighlightProtect, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.0f;
       p.p[1][0] = 1.0f;
       p.p[2][0] = 0.7f;
     }},
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.6f;
       p.p[1][0] = 0.1f;
       SCurve(p, 2);
     }},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain, 4, 5,
     [](MP_Params& p) {
       p.p[0][0] = 0.2f;
       p.p[1][0] = 0.4f;
       p.p[2][0] = 0.05f;
       // The curve takes row 3, after three sliders and before the blend row 4. The HSV and HSL
       // variants below use the same values.
       SCurve(p, 3);
     }},
    {"MP_calcPixelFractalHSVGrain", MP_calcPixelFractalHSVGrain, 4, 5,
     [](MP_Params& p) {
       p.p[0][0] = 0.2f;
       p.p[1][0] = 0.4f;
       p.p[2][0] = 0.05f;
       SCurve(p, 3);
     }},
    {"MP_calcPixelFractalHSLGrain", MP_calcPixelFractalHSLGrain, 4, 5,
     [](MP_Params& p) {
       p.p[0][0] = 0.2f;
       p.p[1][0] = 0.4f;
       p.p[2][0] = 0.05f;
       SCurve(p, 3);
     }},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain, 6, 7,
     [](MP_Params& p) {
       // Takes no record, so the shapes it fills live outside p. Filling them in each analog entry
       // keeps these entries independent of their place in the table.
       graintest::FillGrainShapes();
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.5f;
       p.p[2][0] = 0.3f;
       p.p[3][0] = 0.6f;
       SCurve(p, 4);
       p.p[5][2] = 1.0f;
       p.p[5][3] = 0.8f;
       p.p[5][4] = 0.6f;
     }},
    {"MP_calcPixelAnalogHSVGrain", MP_calcPixelAnalogHSVGrain, 6, 7,
     [](MP_Params& p) {
       graintest::FillGrainShapes();
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.5f;
       p.p[2][0] = 0.3f;
       p.p[3][0] = 0.6f;
       SCurve(p, 4);
       p.p[5][2] = 1.0f;
       p.p[5][3] = 0.8f;
       p.p[5][4] = 0.6f;
     }},
    {"MP_calcPixelAnalogHSLGrain", MP_calcPixelAnalogHSLGrain, 6, 7,
     [](MP_Params& p) {
       graintest::FillGrainShapes();
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.5f;
       p.p[2][0] = 0.3f;
       p.p[3][0] = 0.6f;
       SCurve(p, 4);
       p.p[5][2] = 1.0f;
       p.p[5][3] = 0.8f;
       p.p[5][4] = 0.6f;
     }},
    {"MP_calcPixelColorHarmonic", MP_calcPixelColorHarmonic, 7, 8,
     [](MP_Params& p) {
       // Fills a colour scheme outside the record, like the grain shapes above. Row 0 is left at
       // its neutral value; the sliders set here start at row 1.
       graintest::FillOrangeScheme(950);
       p.p[1][0] = 0.8f;
       for (int row = 2; row <= 4; ++row) p.p[row][0] = 0.5f;
       p.p[5][0] = p.p[6][0] = 1.0f;
     }},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.008f;
       p.p[1][0] = 0.8f;
       // Must be set before the radius and step are computed from the record below.
       p.cpu_loopstep_mulitplier = 17.5f;
       int r = 0, s = 0;
       MP_calcKernelRadiusAndStep(&p, 0, &r, &s);
       // Only the radius goes into the widths; the step is computed along with it and dropped
       // here.
       MP_calcKernelWidths(r, &p);
     }},
    {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom, 5, 6,
     [](MP_Params& p) {
       p.p[0][0] = 0.9f;
       p.p[1][0] = 0.2f;
       p.p[2][0] = 0.7f;
       // Row 4 holds two values side by side, and row 3 is left at its neutral value.
       p.p[4][0] = 0.3f;
       p.p[4][1] = 0.6f;
     }},
    {"MP_calcPixelDirBlur", MP_calcPixelDirBlur, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.4f;
       p.p[1][0] = 0.2f;
       p.p[1][1] = 0.7f;
       p.p[1][2] = 0.8f;
       p.p[1][3] = 0.3f;
       SCurve(p, 2);
     }},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.3f;
       // Read as two points, (0.2, 0.5) and (0.6, 0.5), this row is a level line. The vertical
       // entry below keeps elements 0 and 2 equal instead, and the directional ones use a slanted
       // pair.
       p.p[1][0] = 0.2f;
       p.p[1][1] = 0.5f;
       p.p[1][2] = 0.6f;
       p.p[1][3] = 0.5f;
       SCurve(p, 2);
     }},
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.5f;
       p.p[1][1] = 0.1f;
       p.p[1][2] = 0.5f;
       p.p[1][3] = 0.7f;
       SCurve(p, 2);
     }},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.8f;
       p.p[1][0] = 0.2f;
       p.p[1][1] = 0.7f;
       p.p[1][2] = 0.8f;
       p.p[1][3] = 0.3f;
       SCurve(p, 2);
     }},
    {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = 0.1f;
       p.p[1][0] = 0.8f;
     }},
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner, 3, 4,
     [](MP_Params& p) {
       p.p[0][0] = 0.1f;
       p.p[1][0] = 0.6f;
       p.p[2][0] = 0.2f;
       p.p[2][1] = 0.7f;
       MP_calcKernelWidths(MP_lightTunerKernelSize(&p), &p);
     }},
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief, 6, 7,
     [](MP_Params& p) {
       p.p[0][0] = 0.1f;
       p.p[1][0] = 0.75f;
       p.p[2][0] = 1.0f;
       p.p[3][0] = 0.5f;
       p.p[4][0] = p.p[4][1] = 0.4f;
       p.p[5][2] = 0.47f;
       p.p[5][3] = 0.33f;
       p.p[5][4] = 0.16f;
       // Shares its size function with the light tuner above, so a change to that function moves
       // both entries. It needs the finished sliders, hence the last place.
       MP_calcKernelWidths(MP_lightTunerKernelSize(&p), &p);
     }},
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector, 2, 3,
     [](MP_Params& p) {
       p.p[0][0] = p.p[0][1] = 0.25f;
       p.p[1][2] = p.p[1][3] = 0.9f;
       p.p[1][4] = 0.6f;
       MP_calcKernelWidths(MP_reflectorKernelSize(&p), &p);
     }},
};

// Builds a new record on each call and returns it by value. Kernels write into the record they are
// given, for example geometry_needed, so a record kept across kernels would carry state from one
// to the next.
MP_Params Record(const FamilyKernel& k) {
  MP_Params p = tonetest::record(k.blendRow);
  k.setUp(p);
  return p;
}

// Colour noise in the middle tones with black, white and saturated pixels at
// the start, so that curves, clamps and the luminance index all take part.
Picture Scene(int w, int h) {
  // The noise keeps between 2000 and 60000, away from both ends, so that 0 and 65535 come from the
  // special pixels alone.
  Picture pic = TestPictures::Noise(w, h, 21, 2000, 60000);
  const uint16_t special[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {0, 0, 10}, {40000, 0, 0}, {257, 257, 257}};
  // The second bound cuts the list short in pictures of fewer than five pixels, which would
  // otherwise be written past their end.
  for (size_t i = 0; i < std::size(special) && i < pic.size() / 3; ++i) std::copy(special[i], special[i] + 3, &pic[3 * i]);
  return pic;
}

class ToneFamily : public ToneKernelTest {};

// Runs each kernel twice with the same source and record, once into a buffer of its own and once
// over the source. A kernel that reads a neighbour, or a later pass that reads a row, after it was
// overwritten gives a different picture in place.
TEST_F(ToneFamily, InPlaceEqualsSeparateBuffers) {
  // The main schedule gives each thread 64 rows per pass, the last pass taking the rest. One
  // thread therefore makes two passes here, of 64 and 86 rows, while three threads need 192 rows
  // for a pass and do all 150 in one.
  const int w = 41, h = 150;  // several passes on few threads
  const Picture src = Scene(w, h);
  for (int threads : {1, 3}) {
    restartEngine(threads);
    for (const FamilyKernel& k : kKernels) {
      // With one buffer for both, the second image such a kernel reads would be the one it is
      // writing.
      if (k.twoImages) continue;
      SCOPED_TRACE(std::string(k.name) + " on " + std::to_string(threads) + " threads");
      // At 100 the records let the fast worker run; anything below 100 chooses the full worker, so
      // the two values cover both in place.
      for (float opacity : {100.0f, 60.0f}) {
        // Without a blend row there is no opacity to set, and the index -1 below would lie outside
        // the record.
        if (k.blendRow < 0 && opacity < 100.0f) continue;
        MP_Params p = Record(k);
        if (k.blendRow >= 0) p.p[k.blendRow][1] = opacity;
        // Starts from a value other than success, so a result that is never filled in fails the
        // checks.
        int separateResult = -9, inPlaceResult = -9;
        const Picture separate = FilterTest::RunKernel(k.run, w, h, src, p, false, &separateResult);
        const Picture inPlace = FilterTest::RunKernel(k.run, w, h, src, p, true, &inPlaceResult);
        EXPECT_EQ(separateResult, MP_SUCCESS);
        EXPECT_EQ(inPlaceResult, MP_SUCCESS);
        // Equality alone would also hold for a kernel that does nothing, so the record has to have
        // a visible effect.
        EXPECT_NE(separate, src) << "the record should change the picture";
        EXPECT_EQ(inPlace, separate) << "opacity " << opacity;
      }
    }
  }
}

// Compares two runs that should mean the same: no geometry at opacity 100, which takes the fast
// worker, and a set of strength 1 over the whole picture, which takes the full one.
TEST_F(ToneFamily, FastWorkerEqualsTheFullOneWithinOneLevel) {
  const int w = 37, h = 29;
  const Picture src = Scene(w, h);
  for (const FamilyKernel& k : kKernels) {
    if (k.geometryRow < 0 || k.twoImages) continue;
    SCOPED_TRACE(k.name);
    const MP_Params plain = Record(k);
    MP_Params covered = Record(k);
    // One additive set over the whole picture at strength 1: every pixel's
    // geometry opacity is 1, but the full worker runs.
    tonetest::additiveSet(covered, k.geometryRow, 0.5f, 0.5f, 2.0f, 2.0f);
    const Picture fast = FilterTest::RunKernel(k.run, w, h, src, plain);
    // The kernel reports in the record whether geometry was needed, so it is called directly on a
    // copy that can be read afterwards.
    MP_Params used = covered;
    Picture full = src;
    // Runs in place, which the test above shows to equal separate buffers. A failure here ends the
    // whole test, so the kernels after this one are not compared.
    ASSERT_EQ(k.run(w, h, full.data(), full.data(), 6, 6, &used), MP_SUCCESS);
    // Without this check both pictures could come from the fast worker and agree while proving
    // nothing.
    EXPECT_EQ(used.geometry_needed, 1) << "the set should make the full worker run";
    // One level unless the entry says otherwise. For sepia the bound of 12 levels times 1.13 is
    // about 13.6, which the allowed 16 covers.
    EXPECT_LE(tonetest::maxDiff(fast, full), k.fastTolerance);
    EXPECT_NE(fast, src);
  }
}

TEST_F(ToneFamily, DispatcherFindsTheKernelsRefusesNullPicturesAndSkipsEmptyOnes) {
  Picture pic = Scene(4, 3);
  const Picture before = pic;
  for (const FamilyKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    // Compares function pointers, so a name bound to a different kernel fails even if that kernel
    // would run without error.
    EXPECT_EQ(MP_FindKernelCPU(k.name), k.run);
    MP_Params p = Record(k);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 4, 3, nullptr, pic.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 4, 3, pic.data(), nullptr, 6, 6, &p, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
    // The kernel must refuse a null source by itself too, since it can be called without the
    // dispatcher.
    EXPECT_EQ(k.run(4, 3, nullptr, pic.data(), 6, 6, &p), MP_ZEROPOINTER);
    // Zero and negative sizes count as empty, for the width and the height separately, and give
    // success rather than an error.
    for (int size : {0, -1}) {
      EXPECT_EQ(k.run(size, 3, pic.data(), pic.data(), 6, 6, &p), MP_SUCCESS);
      EXPECT_EQ(k.run(4, size, pic.data(), pic.data(), 6, 6, &p), MP_SUCCESS);
    }
    // One comparison covers the calls above, including the null-source ones that had pic as
    // destination. The picture is shared by the whole loop, so a kernel that writes to it makes
    // the later kernels fail here as well; look at the first one reported.
    EXPECT_EQ(pic, before);
  }
}

}  // namespace
