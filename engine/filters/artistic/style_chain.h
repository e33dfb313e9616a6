#pragma once
// The chain runner of the photo-style looks ("Fotostil: ...") and of the
// season effect: a fixed list of other filter kernels run one after another
// on one working image, each with values the look computes from its own
// sliders, then the working image blended over the look's source by the
// look's layer method, opacity and geometry sets (or copied when none of
// them applies).
//
// One call:
// - refuses a null source, destination or record (MP_ZEROPOINTER) and does
//   nothing for an empty picture (MP_SUCCESS);
// - allocates the working image (6 bytes a pixel); none: MP_OUTOFMEMORY,
//   the destination untouched, no step run;
// - copies the received record once; each step writes only its own values
//   into that copy, so everything else (preview scaling, unit multiplier,
//   kernel exponent, half widths lx / lx_max) stays as received or as the
//   steps before left it. The received record is not written by the steps;
// - per step: its values; where it names a kernel width R, p[0][0] = its
//   radius fraction and MP_calcKernelWidths((int)(previewscalingfactor * R *
//   unit_kernel_multiplier), copy); its geometry row cleared (the kernel then
//   runs over the whole picture), or, for a chain that hands its geometry on,
//   given the look's own geometry sets; then the kernel. The first step
//   reads the look's source and writes the working image, every later one
//   works on the working image in place;
// - progress: the dispatcher's progress span is cut into one share per step
//   (a step whose condition is false keeps its share); a chain that hands its
//   geometry on leaves every step the whole span. The run ends at the full
//   span and the caller's progress triple is back afterwards;
// - the first step that fails stops the chain: the working image is freed,
//   the destination is untouched and that step's result is returned;
// - a cancelled run writes nothing more and returns MP_SUCCESS (its result
//   is discarded by the caller);
// - prepares the look's geometry row of the received record and blends
//   (blend method above 0, opacity below 100 % or a geometry set), else
//   copies the working image into the destination.
// Source and destination may be the same buffer.
//
// Sliders: a fraction that is not a number is read as 0 (+infinity as 1);
// finite fractions outside 0..1 go through the look's formulas unchanged.

#include <functional>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"

// One step of a chain.
struct MP_StyleStep {
  const char* name = nullptr;      // the kernel's name, "MP_calcPixelLocalContrast"
  MP_KernelFunc kernel = nullptr;  // called directly, not through the dispatcher
  bool runs = true;                // false: left out, its progress share passed over
  int widths = -1;                 // kernel width R in full-size pixels; -1: the record's own lx
  float radius = 0.0f;             // p[0][0] set together with the widths
  int geometryRow = 0;             // the kernel's geometry row
  std::function<void(MP_Params&)> write;  // the step's values written into the copy
};

struct MP_StyleChain {
  std::vector<MP_StyleStep> steps;
  int comboRow = 0;     // the look's layer method and opacity
  int geometryRow = 0;  // the look's geometry sets
  // The season effect: every step gets the look's geometry sets in its own
  // geometry row and reports over the whole progress span.
  bool handGeometry = false;
};

// What a step is called with.
struct MP_StyleStepCall {
  int index = 0;  // position in the chain's table, from 0
  const MP_StyleStep* step = nullptr;
  int width = 0;
  int height = 0;
  unsigned short* input = nullptr;
  unsigned short* output = nullptr;
  int sourceBytesPerPixel = 6;
  int destinationBytesPerPixel = 6;
  MP_Params* params = nullptr;  // the chain's copy, filled for this step
};

// Runs one step; empty: the step's kernel is called. Tests pass a hook that
// watches (and may fail) the steps.
using MP_StyleStepHook = std::function<int(const MP_StyleStepCall&)>;

// Calls the step's kernel with the call's arguments.
int MP_styleCallKernel(const MP_StyleStepCall& call);

// A slider fraction as the looks read it (see above).
float MP_styleFraction(float value);

// The y values of a six-point curve at x = 0, 0.2, 0.4, 0.6, 0.8, 1 into
// spline row `row`.
void MP_styleSetCurve(MP_Params& params, int row, float y0, float y1, float y2, float y3, float y4, float y5);
// Combo row `row` = (method, opacity percent).
void MP_styleSetCombo(MP_Params& params, int row, float method, float opacityPercent);

// The kernel width for R pixels at the copy's preview scale and unit
// multiplier: the product truncated toward zero, 0 for a non-number or a
// product below 0, at most 1000 (any width above 500 leaves lx empty).
int MP_styleKernelWidth(const MP_Params& params, int pixels);

// Runs `steps` from `input` into `work` (the first step that runs reads
// `input`, the others work on `work` in place): step `index` reports under
// `key` with offset base + advance x index and scale `share`. `geometry`
// (256 floats), when set, is copied into every step's geometry row instead
// of clearing it. Returns MP_SUCCESS or the first failing step's result.
int MP_styleRunSteps(const std::vector<MP_StyleStep>& steps, int width, int height, unsigned short* input,
                     unsigned short* work, int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params& copy,
                     int key, float base, float share, float advance, const float* geometry,
                     const MP_StyleStepHook& hook);

// The whole chain run described above.
int MP_runStyleChain(const MP_StyleChain& chain, int width, int height, unsigned short* source,
                     unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                     MP_Params* params, const MP_StyleStepHook& hook = {});
