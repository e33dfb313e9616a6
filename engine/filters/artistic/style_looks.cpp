/*
 * Translates the sliders of ten photo looks into chains of filter steps. A builder for each look
 * (high and low key share one) reads the received record once and captures the derived numbers by
 * value in the steps' write functions. The chain runner calls these later, just before each
 * kernel, on its own copy of the record. That copy is shared by all steps, so a value a step does
 * not write still holds what an earlier step or the caller left there. The public entry points
 * only pick the look and start the runner.
 */
#include "engine/filters/artistic/style_looks.h"

#include <cmath>
#include <utility>

#include "engine/core/types.h"
#include "engine/filters/detail/average_denoise.h"
#include "engine/filters/detail/enhance.h"
#include "engine/filters/lens/film_looks.h"
#include "engine/filters/lens/vignette.h"
#include "engine/filters/nature/lens_maps.h"
#include "engine/filters/smoothcontrast/bloom_neon.h"
#include "engine/filters/smoothcontrast/channel_smooth.h"
#include "engine/filters/smoothcontrast/focus.h"
#include "engine/filters/smoothcontrast/intensive_glow.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/filters/smoothcontrast/sharpen.h"
#include "engine/filters/tone/basic_tools.h"
#include "engine/filters/tone/channel_gradation.h"
#include "engine/filters/tone/channel_maps.h"
#include "engine/filters/tone/colour_filter.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/colour_mix.h"
#include "engine/filters/tone/dynamic_luminance.h"
#include "engine/filters/tone/film_grain.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/grey_tint.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/filters/tone/weighed_bw.h"

namespace {

using Write = std::function<void(MP_Params&)>;

// A step of kernel MP_calcPixel<Name> whose geometry row is `row`.
#define STYLE_STEP(Name, row, write) MakeStep("MP_calcPixel" #Name, MP_calcPixel##Name, row, write)

// The step runs and keeps the record's kernel widths until When or Widths changes that. The
// geometry row must be the kernel's own, because the runner clears that whole row after the write
// function has run.
MP_StyleStep MakeStep(const char* name, MP_KernelFunc kernel, int geometryRow, Write write) {
  MP_StyleStep step;
  step.name = name;
  step.kernel = kernel;
  step.geometryRow = geometryRow;
  step.write = std::move(write);
  return step;
}

// The step with kernel widths for R pixels and radius fraction f in p[0][0].
MP_StyleStep Widths(MP_StyleStep step, float radius, int pixels) {
  // The step is a by-value copy, so one prepared step can be placed several times with different
  // widths. The looks below keep radius = pixels / 500: 50 goes with 0.1, 150 with 0.3, 500 with
  // 1.0. The runner stores the radius in p[0][0] after the write function, which therefore need
  // not set it.
  step.radius = radius;
  step.widths = pixels;
  return step;
}

// A step that is switched off stays in the list, so the progress shares of the others do not move.
MP_StyleStep When(MP_StyleStep step, bool runs) {
  step.runs = runs;
  return step;
}

float Slider(const MP_Params& p, int row) { return MP_styleFraction(p.p[row][0]); }

// Weight 0 at both ends, 0.8 at x = 0.2 and 0.8, and 1 at 0.4 and 0.6, so black and white are
// spared.
void MidToneMask(MP_Params& c, int row) { MP_styleSetCurve(c, row, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f); }
// The same weight of 1 at each of the six points, for steps that should not depend on the mask.
void FlatMask(MP_Params& c, int row) { MP_styleSetCurve(c, row, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f); }
// Method 0 at 100 percent, the pair for which the chain's own layer row asks for no blending.
void Full(MP_Params& c, int row) { MP_styleSetCombo(c, row, 0.0f, 100.0f); }

// Entries 2 to 4 are also where the looks read their own colour row; entries 0 and 1 are left as
// they were.
void Colour(MP_Params& c, int row, float r, float g, float b) {
  c.p[row][2] = r;
  c.p[row][3] = g;
  c.p[row][4] = b;
}

void Position(MP_Params& c, int row, float x, float y) {
  c.p[row][0] = x;
  c.p[row][1] = y;
}

// The brightness and grain steps most looks end with.
MP_StyleStep Brightness(float h) {
  // h is captured by value because this function runs long after the builder and its locals are
  // gone.
  return STYLE_STEP(DynamicLuminance, 3, [h](MP_Params& c) {
    c.p[0][0] = h;
    c.p[1][0] = 0.0f;
    Full(c, 2);
  });
}

// Only the first value follows the slider; the second is fixed at 0.1, and the mid-tone mask takes
// the weight to 0 at both ends.
MP_StyleStep Grain(float k) {
  return STYLE_STEP(AddGrain, 4, [k](MP_Params& c) {
    c.p[0][0] = k;
    c.p[1][0] = 0.1f;
    MidToneMask(c, 2);
    Full(c, 3);
  });
}

// The looks pass values that start at 0.5 and move apart with the strength: for Holga at i = 1
// they are 0.2 and 0.75.
MP_StyleStep LightShadow(float highlights, float shadows) {
  return STYLE_STEP(LightShadow, 5, [=](MP_Params& c) {
    c.p[0][0] = 1.0f;
    c.p[1][0] = 0.0f;
    c.p[2][0] = highlights;
    c.p[3][0] = shadows;
    Full(c, 4);
  });
}

// Does not write p[0][0], so a step made here has to be wrapped in Widths; otherwise the kernel
// would find the first value of an earlier step there.
MP_StyleStep LocalContrast(float strength, bool midTones) {
  return STYLE_STEP(LocalContrast, 4, [=](MP_Params& c) {
    c.p[1][0] = strength;
    if (midTones)
      MidToneMask(c, 2);
    else
      FlatMask(c, 2);
    Full(c, 3);
  });
}

// The strength i acts through the opacity alone: i = 0.3 blends at 30 percent with method 6, while
// softness and the 0.7 stay fixed.
MP_StyleStep Focus(float softness, float cx, float cy, float i) {
  return STYLE_STEP(Focus, 4, [=](MP_Params& c) {
    c.p[0][0] = softness;
    c.p[1][0] = 0.7f;
    Position(c, 2, cx, cy);
    MP_styleSetCombo(c, 3, 6.0f, i * 100.0f);
  });
}

MP_StyleStep CenterLight(float centre, float edges, float cx, float cy) {
  return STYLE_STEP(CenterLight, 5, [=](MP_Params& c) {
    c.p[0][0] = centre;
    c.p[1][0] = edges;
    c.p[2][0] = 1.0f;
    Position(c, 3, cx, cy);
    Full(c, 4);
  });
}

// The end points are pinned to 0 and 1. The values 0.2, 0.4, 0.6, 0.8 give the straight line, so
// the looks write their curves as offsets from these.
MP_StyleStep ToneCurve(float y1, float y2, float y3, float y4) {
  return STYLE_STEP(GradationLagrange, 2, [=](MP_Params& c) {
    MP_styleSetCurve(c, 0, 0.0f, y1, y2, y3, y4, 1.0f);
    Full(c, 1);
  });
}

MP_StyleChain Buttercream(const MP_Params& p) {
  const float i = Slider(p, 0), h = Slider(p, 1), k = Slider(p, 2);
  // The colour sits in entries 2 to 4 of row 3 and goes unchanged into the colour mix step below.
  const float r = MP_styleFraction(p.p[3][2]), g = MP_styleFraction(p.p[3][3]), b = MP_styleFraction(p.p[3][4]);
  MP_StyleChain chain;
  chain.comboRow = 4;
  chain.geometryRow = 5;
  chain.steps = {
      LightShadow(0.5f - 0.25f * i, 0.5f + 0.25f * i),
      STYLE_STEP(ColorMix, 3,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.8f * i;
                   Colour(c, 1, r, g, b);
                   Full(c, 2);
                 }),
      STYLE_STEP(Sepia, 3,
                 [=](MP_Params& c) {
                   // Falls from 1 at x = 0 to 0 at x = 1, so the tint acts mostly on the low end;
                   // its opacity grows with i.
                   MP_styleSetCurve(c, 0, 1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f);
                   Colour(c, 1, 0.1f, 0.1f, 0.8f);
                   MP_styleSetCombo(c, 2, 0.0f, i * 100.0f);
                 }),
      STYLE_STEP(LocalContrast, 4,
                 [=](MP_Params& c) {
                   // Set directly because this step is not wrapped in Widths: it gives its own
                   // radius fraction but works with the widths already in the record.
                   c.p[0][0] = 0.1f;
                   c.p[1][0] = 0.25f - 0.25f * i;
                   MidToneMask(c, 2);
                   Full(c, 3);
                 }),
      STYLE_STEP(BasicTools, 5,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.5f;
                   c.p[1][0] = 0.5f;
                   // Runs from 0.5 to 0.75 with i, while the two values before it stay at 0.5.
                   c.p[2][0] = 0.5f + 0.25f * i;
                   FlatMask(c, 3);
                   Full(c, 4);
                 }),
      Brightness(h),
      Grain(k),
  };
  return chain;
}

// Blends a smoothed picture in by i, then raises the local contrast from 0.25 to 0.75. The
// smoothing has to come first, since each step works on the result of the one before.
MP_StyleChain Orton(const MP_Params& p) {
  const float i = Slider(p, 0), h = Slider(p, 1), k = Slider(p, 2);
  MP_StyleChain chain;
  chain.comboRow = 3;
  chain.geometryRow = 4;
  chain.steps = {
      STYLE_STEP(BasicTools, 5,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.5f;
                   c.p[1][0] = 0.5f;
                   c.p[2][0] = 0.5f + 0.1f * i;
                   MidToneMask(c, 3);
                   Full(c, 4);
                 }),
      STYLE_STEP(ImageSmooth, 4,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.2f;
                   c.p[1][0] = 0.5f;
                   MidToneMask(c, 2);
                   MP_styleSetCombo(c, 3, 0.0f, i * 100.0f);
                 }),
      STYLE_STEP(LocalContrast, 4,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.2f;
                   c.p[1][0] = 0.25f + 0.5f * i;
                   MidToneMask(c, 2);
                   Full(c, 3);
                 }),
      STYLE_STEP(SoftRGBContrast, 4,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.5f;
                   c.p[1][0] = i;
                   // Unlike the mid-tone mask this one is lopsided: 0.8 at x = 0.2 but only 0.5 at
                   // x = 0.8.
                   MP_styleSetCurve(c, 2, 0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f);
                   Full(c, 3);
                 }),
      Brightness(h),
      Grain(k),
  };
  return chain;
}

// Treats 0.5 as the slider's neutral place: 0.5005 skips the step, 0.502 runs it. Only Holga and
// Lomo ask; the other looks run their brightness step at any setting.
bool BrightnessRuns(float h) { return std::fabs(h - 0.5f) >= 0.001f; }

MP_StyleChain Holga(const MP_Params& p) {
  const float i = Slider(p, 0), h = Slider(p, 1), k = Slider(p, 2);
  // One position serves three steps, the channel shift, the focus and the centre light, so that
  // they share a centre.
  const float cx = MP_styleFraction(p.p[3][0]), cy = MP_styleFraction(p.p[3][1]);
  MP_StyleChain chain;
  chain.comboRow = 4;
  chain.geometryRow = 5;
  chain.steps = {
      STYLE_STEP(ChromaticMove, 6,
                 [=](MP_Params& c) {
                   c.p[0][0] = 1.0f;
                   c.p[1][0] = 1.0f;
                   c.p[2][0] = 0.0f;
                   c.p[3][0] = 0.0f;
                   Position(c, 4, cx, cy);
                   // The shift itself is fixed by the values above; i only sets how much of it is
                   // blended in, with method 1.
                   MP_styleSetCombo(c, 5, 1.0f, i * 100.0f);
                 }),
      Focus(0.16f, cx, cy, i),
      LightShadow(0.5f - 0.3f * i, 0.5f + 0.25f * i),
      CenterLight(0.5f + 0.25f * i, 0.5f - 0.4f * i, cx, cy),
      When(Brightness(h), BrightnessRuns(h)),
      When(Grain(k), k >= 0.001f),
  };
  return chain;
}

// At i = 0 the centre light, tone and gamma values are all 0.5, the curve is the straight line and
// the focus step has opacity 0. Brightness and grain then depend on their own sliders alone.
MP_StyleChain Lomo(const MP_Params& p) {
  const float i = Slider(p, 0), h = Slider(p, 1), k = Slider(p, 2);
  const float cx = MP_styleFraction(p.p[3][0]), cy = MP_styleFraction(p.p[3][1]);
  MP_StyleChain chain;
  chain.comboRow = 4;
  chain.geometryRow = 5;
  chain.steps = {
      CenterLight(0.5f + 0.15f * i, 0.5f - 0.5f * i, cx, cy),
      STYLE_STEP(BasicTools, 5,
                 [=](MP_Params& c) {
                   // At i = 1 the three values are 0.45, 0.75 and 0.5.
                   c.p[0][0] = 0.5f - 0.05f * i;
                   c.p[1][0] = 0.5f + 0.25f * i;
                   c.p[2][0] = 0.5f;
                   MidToneMask(c, 3);
                   Full(c, 4);
                 }),
      Focus(0.2f, cx, cy, i),
      STYLE_STEP(GammaColor, 4,
                 [=](MP_Params& c) {
                   // The three values drift apart with i, to 0.65, 0.6 and 0.425 at full strength,
                   // which shifts the colour balance. The curve after them lifts only its two
                   // lower points, to 0.24 and 0.43.
                   c.p[0][0] = 0.5f + 0.15f * i;
                   c.p[1][0] = 0.5f + 0.1f * i;
                   c.p[2][0] = 0.5f - 0.075f * i;
                   Full(c, 3);
                 }),
      ToneCurve(0.2f + 0.04f * i, 0.4f + 0.03f * i, 0.6f, 0.8f),
      When(Brightness(h), BrightnessRuns(h)),
      When(Grain(k), k >= 0.001f),
  };
  return chain;
}

MP_StyleChain Dragan(const MP_Params& p) {
  // Rows 2 and 3 are not grain and position here, as in Lomo and Holga, but two further strengths,
  // d and f; this look has no grain step.
  const float i = Slider(p, 0), h = Slider(p, 1), d = Slider(p, 2), f = Slider(p, 3);
  // Built once and placed twice below, before and after the averaging step, so both passes sharpen
  // by the same amount.
  const MP_StyleStep sharpen = STYLE_STEP(Sharpen, 3, [=](MP_Params& c) {
    c.p[0][0] = i;
    FlatMask(c, 1);
    Full(c, 2);
  });
  MP_StyleChain chain;
  chain.comboRow = 4;
  chain.geometryRow = 5;
  // Local contrast goes from fine to coarse, at 50, 150 and 500 pixels. The first pass lowers its
  // strength with i, to 0.125, while the two coarser ones raise it to 0.75.
  chain.steps = {
      STYLE_STEP(BleachBypass, 4,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.3f * i;
                   // Reversed: a slider at 1 passes 0, and at 0 passes 1.
                   c.p[1][0] = 1.0f - f;
                   MidToneMask(c, 2);
                   Full(c, 3);
                 }),
      Widths(LocalContrast(0.25f - 0.125f * i, false), 0.1f, 50),
      Widths(STYLE_STEP(Enhance, 5,
                        [=](MP_Params& c) {
                          // Both sliders add up here, with d weighing five times as much as i: i =
                          // 0.5 and d = 0.5 give 0.05 + 0.25 = 0.3.
                          c.p[1][0] = 0.1f * i + 0.5f * d;
                          c.p[2][0] = i;
                          FlatMask(c, 3);
                          Full(c, 4);
                        }),
             0.1f, 50),
      Widths(LocalContrast(0.25f + 0.5f * i, true), 0.3f, 150),
      Widths(LocalContrast(0.25f + 0.5f * i, true), 1.0f, 500),
      sharpen,
      STYLE_STEP(DeNoiseAverage, 3,
                 [=](MP_Params& c) {
                   c.p[0][0] = i;
                   FlatMask(c, 1);
                   Full(c, 2);
                 }),
      sharpen,
      Brightness(h),
  };
  return chain;
}

MP_StyleChain LithPrint(const MP_Params& p) {
  const float i = Slider(p, 0), h = Slider(p, 1), k = Slider(p, 2);
  const float r = MP_styleFraction(p.p[3][2]), g = MP_styleFraction(p.p[3][3]), b = MP_styleFraction(p.p[3][4]);
  MP_StyleChain chain;
  chain.comboRow = 4;
  chain.geometryRow = 5;
  // At i = 1 the curve runs through 0.02, 0.28, 0.65 and 0.9: darker below, brighter above. Fine
  // contrast at 50 pixels then drops to 0 while coarse contrast at 500 pixels climbs to 0.75. The
  // tint follows these so that it colours the finished tones.
  chain.steps = {
      ToneCurve(0.2f - 0.18f * i, 0.4f - 0.12f * i, 0.6f + 0.05f * i, 0.8f + 0.1f * i),
      Widths(LocalContrast(0.25f - 0.25f * i, true), 0.1f, 50),
      Widths(LocalContrast(0.25f + 0.5f * i, true), 1.0f, 500),
      STYLE_STEP(Sepia, 3,
                 [=](MP_Params& c) {
                   // Flat, so the chosen colour reaches all tones, unlike the falling curve in
                   // Buttercream.
                   FlatMask(c, 0);
                   Colour(c, 1, r, g, b);
                   Full(c, 2);
                 }),
      Widths(STYLE_STEP(ImageBloom, 5,
                        [=](MP_Params& c) {
                          // p[0][0] is missing on purpose: Widths supplies 0.15 for it, together
                          // with the width for 75 pixels.
                          c.p[1][0] = i;
                          c.p[2][0] = 0.35385185f;
                          // Rises towards the bright end and stays low up to x = 0.4, so the bloom
                          // comes mainly from the highlights.
                          MP_styleSetCurve(c, 3, 0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f);
                          Full(c, 4);
                        }),
             0.15f, 75),
      Brightness(h),
      Grain(k),
  };
  return chain;
}

MP_StyleStep ColourFilter(float hue, float intensity, float bleach) {
  return STYLE_STEP(ColorFilter, 4, [=](MP_Params& c) {
    c.p[0][0] = hue;
    c.p[1][0] = intensity;
    c.p[2][0] = bleach;
    Full(c, 3);
  });
}

// Brightness comes before the two colour filters here rather than near the end, so the slider
// changes what the filters receive. Without a colour or position row, the layer and geometry rows
// move up to 3 and 4.
MP_StyleChain Infrared(const MP_Params& p) {
  const float i = Slider(p, 0), h = Slider(p, 1), k = Slider(p, 2);
  MP_StyleChain chain;
  chain.comboRow = 3;
  chain.geometryRow = 4;
  chain.steps = {
      Widths(LocalContrast(0.25f - 0.25f * i, false), 0.1f, 50),
      Brightness(h),
      ColourFilter(0.0f, 0.5f * i, 0.0f),
      ColourFilter(0.291f, 0.95f * i, 1.0f),
      Widths(STYLE_STEP(ImageBloom, 5,
                        [=](MP_Params& c) {
                          // Weaker than in LithPrint, at most 0.3, and with a mask that is 0 at
                          // both ends instead of rising to 1.
                          c.p[1][0] = 0.3f * i;
                          c.p[2][0] = 0.348148f;
                          MP_styleSetCurve(c, 3, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f);
                          Full(c, 4);
                        }),
             0.1f, 50),
      Grain(k),
  };
  return chain;
}

// A channel's curve for its shift s.
void ChannelCurve(MP_Params& c, int row, float s) {
  // s = 0 gives the straight line; s = 0.5 gives 0.2975, 0.4475, 0.5525, 0.7025, a flatter middle,
  // and a negative s a steeper one. Cross passes at most 0.75 either way for sliders in 0..1,
  // which keeps the points in rising order (0.346, 0.471, 0.529, 0.654).
  MP_styleSetCurve(c, row, 0.0f, 0.2f + 0.195f * s, 0.4f + 0.095f * s, 0.6f - 0.095f * s, 0.8f - 0.195f * s, 1.0f);
}

MP_StyleChain Cross(const MP_Params& p) {
  // Centred so that a slider at 0.5 means no shift.
  const float cr = Slider(p, 0) - 0.5f, cg = Slider(p, 1) - 0.5f, cb = Slider(p, 2) - 0.5f;
  const float h = Slider(p, 3), k = Slider(p, 4), v = Slider(p, 5);
  // Each channel gives up a quarter of the other two shifts. With the first slider at 1 and the
  // others at 0.5 the shifts are 0.5, -0.125 and -0.125; with all three at 1 each is 0.25, so
  // moving them together has less effect than moving one.
  const float sr = cr - (cg + cb) * 0.25f, sg = cg - (cr + cb) * 0.25f, sb = cb - (cr + cg) * 0.25f;
  MP_StyleChain chain;
  chain.comboRow = 6;
  chain.geometryRow = 7;
  chain.steps = {
      STYLE_STEP(ColorGradation, 4,
                 [=](MP_Params& c) {
                   ChannelCurve(c, 0, sr);
                   ChannelCurve(c, 1, sg);
                   ChannelCurve(c, 2, sb);
                   Full(c, 3);
                 }),
      Brightness(h),
      Grain(k),
      STYLE_STEP(SoftBorderlight, 8,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.75f;
                   c.p[1][0] = 0.05f;
                   // One slider drives all four rows alike. The step has no run condition, so it
                   // is also called when v is 0.
                   for (int row = 2; row <= 5; ++row) c.p[row][0] = v;
                   FlatMask(c, 6);
                   Full(c, 7);
                 }),
  };
  return chain;
}

// High key (highKey true) or low key.
MP_StyleChain Key(const MP_Params& p, bool highKey) {
  const float i = Slider(p, 0), d = Slider(p, 1), f = Slider(p, 2), g = Slider(p, 3);
  // Read only for high key: in the low key record row 4 holds the layer method and opacity, not a
  // slider.
  const float b = highKey ? Slider(p, 4) : 0.0f;
  // High key puts the most weight at x = 0.8, low key at x = 0.2, so detail is worked out where
  // each look has most of its tones. The array is captured by value in the step below.
  const float mask[6] = {0.0f, highKey ? 0.1f : 1.0f, highKey ? 0.25f : 0.35f, highKey ? 0.65f : 0.1f,
                         highKey ? 1.0f : 0.05f, 0.0f};
  const MP_StyleStep detail = STYLE_STEP(LocalContrast, 4, [=](MP_Params& c) {
    c.p[1][0] = 0.25f + 0.5f * d;
    MP_styleSetCurve(c, 2, mask[0], mask[1], mask[2], mask[3], mask[4], mask[5]);
    Full(c, 3);
  });
  // Used three times in the chain, so its effect compounds. At i = 1 one pass maps 0.4 to 0.64 for
  // high key and to 0.18 for low key, and the next pass starts from there.
  const MP_StyleStep curve = highKey ? ToneCurve(0.2f + 0.08f * i, 0.4f + 0.24f * i, 0.6f + 0.22f * i,
                                                 0.8f + 0.13f * i)
                                     : ToneCurve(0.2f - 0.13f * i, 0.4f - 0.22f * i, 0.6f - 0.24f * i,
                                                 0.8f - 0.08f * i);
  // Strength falls from 0.25 to 0.05 with g. It is used before the first curve and after the last,
  // at 25 and 50 pixels.
  const MP_StyleStep smooth = LocalContrast(0.25f - 0.2f * g, false);
  MP_StyleChain chain;
  // The extra tint slider of high key pushes both rows down by one.
  chain.comboRow = highKey ? 5 : 4;
  chain.geometryRow = highKey ? 6 : 5;
  // Detail passes alternate with curve passes and widen from 50 to 100 to 150 pixels, so each one
  // works on tones the previous curve has moved. The colour intensity step has to precede the
  // black and white step, which ends the common part.
  chain.steps = {
      STYLE_STEP(ColorIntensity, 3,
                 [=](MP_Params& c) {
                   c.p[0][0] = 0.5f * f;
                   FlatMask(c, 1);
                   Full(c, 2);
                 }),
      Widths(smooth, 0.05f, 25),
      Widths(detail, 0.1f, 50),
      curve,
      Widths(detail, 0.2f, 100),
      curve,
      Widths(detail, 0.3f, 150),
      curve,
      Widths(smooth, 0.1f, 50),
      STYLE_STEP(WeighedBW, 2,
                 [](MP_Params& c) {
                   c.p[0][0] = 0.0f;
                   Full(c, 1);
                 }),
  };
  // Appended last because the black and white step would remove a tint laid on earlier. The slider
  // is halved, so b = 1 gives 0.5.
  if (highKey)
    chain.steps.push_back(STYLE_STEP(ColorTint, 3, [=](MP_Params& c) {
      c.p[0][0] = 0.5f * b;
      FlatMask(c, 1);
      Full(c, 2);
    }));
  return chain;
}

}  // namespace

// Reads the record only while building; later changes to it do not reach the numbers held in the
// returned steps.
MP_StyleChain MP_styleChain(MP_StyleLook look, const MP_Params& received) {
  switch (look) {
    case MP_StyleLook::Buttercream: return Buttercream(received);
    case MP_StyleLook::Orton: return Orton(received);
    case MP_StyleLook::Holga: return Holga(received);
    case MP_StyleLook::Lomo: return Lomo(received);
    case MP_StyleLook::Dragan: return Dragan(received);
    case MP_StyleLook::LithPrint: return LithPrint(received);
    case MP_StyleLook::Infrared: return Infrared(received);
    case MP_StyleLook::Cross: return Cross(received);
    case MP_StyleLook::HighKey: return Key(received, true);
    case MP_StyleLook::LowKey: return Key(received, false);
  }
  return {};
}

int MP_runStyleLook(MP_StyleLook look, int width, int height, unsigned short* source, unsigned short* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                    const MP_StyleStepHook& hook) {
  // The chain runner makes the same test, but params is dereferenced to build the chain before the
  // runner is entered.
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  return MP_runStyleChain(MP_styleChain(look, *params), width, height, source, destination, sourceBytesPerPixel,
                          destinationBytesPerPixel, params, hook);
}

// Name must be both a member of MP_StyleLook and the ending of the exported function's name. No
// hook is passed, so the steps call their kernels directly.
#define STYLE_ENTRY(Name)                                                                                        \
  int MP_calcPixelStyle##Name(int width, int height, unsigned short* source, unsigned short* destination,        \
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {       \
    return MP_runStyleLook(MP_StyleLook::Name, width, height, source, destination, sourceBytesPerPixel,         \
                           destinationBytesPerPixel, params);                                                    \
  }

STYLE_ENTRY(Buttercream)
STYLE_ENTRY(Orton)
STYLE_ENTRY(Holga)
STYLE_ENTRY(Lomo)
STYLE_ENTRY(Dragan)
STYLE_ENTRY(LithPrint)
STYLE_ENTRY(Infrared)
STYLE_ENTRY(Cross)
STYLE_ENTRY(HighKey)
STYLE_ENTRY(LowKey)
