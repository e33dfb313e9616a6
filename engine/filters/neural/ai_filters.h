#pragma once
// The AI filter operators: pixel kernels that run one trained per-pixel
// network (engine network slot, filled from a model file at start-up) over
// the picture and work its result into it.
//
// Every kernel of the family does the same around its network:
// - the network result N is weighted per pixel by the operator's six-point
//   "Maskierung" curve over the source brightness (the evaluator's strength
//   curve), with the member's damping of y0, y1, y4 and y5 (the darkest and
//   brightest tones get less of the network);
// - M = k N + (1 - k) S mixes it with the source S by the intensity
//   k = p[0][0]^exponent (the slider held to 0..1; a non-number counts as 0);
// - M is combined with S by the layer method and opacity of the combo row,
//   faded by the geometry sets and stored truncated (MP_AIBlendBand).
//
// Rows of the twelve filter kernels (MP_calcPixelAIJpgArtifacts ..
// MP_calcPixelAIColorAge, slots 30..41): 0 intensity, 1 the curve (x in the
// even, y in the odd columns), 2 layer method (p[2][0]) and opacity in
// percent (p[2][1]), 3 geometry sets.
//
// MP_calcPixelAIMDSharpen picks its network (slots 50..53) by the quality
// value p[0][0]: q = 3 p[0][0] + 0.01 gives slot 50 + trunc(q) for q in
// 0..3 (53 from q >= 3; below 0 no network, the picture passes through the
// blend unchanged). Rows: 0 quality, 1 intensity (exponent 1), 2 the curve
// (damped 0.5, 0.9, 0.9, 0.5), 3 layer method and opacity, 4 geometry sets.
//
// Results (width, height, source RGB48, destination RGB48, bytes per pixel
// (not read), record):
// - MP_ZEROPOINTER for a null picture or record; MP_SUCCESS for an empty one;
// - MP_NONETWORK when the slot holds no network the evaluator can take: the
//   source is copied to the destination and one line on stderr names the
//   slot and the model file that belongs there;
// - MP_OUTOFMEMORY, destination untouched, when the network image (the
//   kernel's own heap memory: the network's feature planes run kernels that
//   take the engine scratch buffer), the evaluation's memory or the geometry
//   tables cannot be had;
// - MP_SUCCESS otherwise.
// Source and destination may be the same picture. The geometry tables are
// prepared after the network ran (its feature planes run other kernels).

#include <cstdint>

#include "engine/core/params.h"
#include "engine/filters/neural/slot_network.h"
#include "engine/filters/smoothcontrast/kernelframe.h"

// The job of the blend bands: the frame's block (size, layer method and
// opacity, source = the unfiltered picture, output = destination, geometry
// row), the intensity and the network image.
struct SAIFilterJob {
  KernelJobBlock frame;
  float intensity = 0.0f;
  const uint16_t* network = nullptr;
};

// Blend of rows firstRow .. endRow-1 (context: an SAIFilterJob). Per pixel:
// S the source, geometry opacity o (1 without sets; o <= 0 keeps S),
// M = k N + (1 - k) S, L = layer method and opacity of S and M (clamped to
// 0..1), R = (1 - o) S + o L, each channel trunc(R x 65535).
void MP_AIBlendBand(TaskFuncParams tp, int geometryRow);

// Runs MP_AIBlendBand over the whole picture by the family's band scheme
// (max(1, trunc(height / (T x 64))) passes of T = engine thread count bands)
// with the job's geometry row, and waits.
void MP_AIRunBlend(SAIFilterJob* job, MP_Params* params);

// A member of the family: kernel, network slot, model file (under the
// installation's "ai" folder), intensity exponent and the damping factors
// of y0, y1, y4 and y5 of the strength curve.
struct MP_AIFilterMember {
  const char* kernel;
  int slot;
  const char* file;
  float exponent;
  float damping[4];
};

// The member of a kernel name, null for a name outside the family (the
// twelve filters and MP_calcPixelAIMDSharpen, whose slot is 50 here and
// chosen per call by MP_AIMDSharpenSlot).
const MP_AIFilterMember* MP_AIFilterMemberOf(const char* kernel);

// The model file of an AI slot of the filters, looks and tone-mapping steps
// ("FX/Denoise.ai" for 37); empty for any other slot.
const char* MP_AIModelFile(int slot);

// The slot of MP_calcPixelAIMDSharpen for a quality value, -1 below 0 (and
// for a non-number).
int MP_AIMDSharpenSlot(float quality);

// The curve of row `row` with y0, y1, y4 and y5 multiplied by the damping.
MP_NNCurve MP_AIDampedCurve(const float* row, const float (&damping)[4]);

// The intensity k = held(value)^exponent, held to 0..1 (a non-number is 0).
float MP_AIIntensity(float value, float exponent);

// One line on stderr: "<kernel>: the network of slot <slot> (<file>) is not
// available".
void MP_AIReportMissingNetwork(const char* kernel, int slot);

// Copies the source to the destination (RGB48) unless they are one picture.
void MP_AIPassThrough(const uint16_t* source, uint16_t* destination, int width, int height);

#define MP_AI_FILTER_KERNEL(name)                                                                           \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBytesPerPixel, \
           int destinationBytesPerPixel, MP_Params* params)
MP_AI_FILTER_KERNEL(MP_calcPixelAIJpgArtifacts);
MP_AI_FILTER_KERNEL(MP_calcPixelAIDayToNight);
MP_AI_FILTER_KERNEL(MP_calcPixelAIOptimize);
MP_AI_FILTER_KERNEL(MP_calcPixelAISunlight);
MP_AI_FILTER_KERNEL(MP_calcPixelAICompress);
MP_AI_FILTER_KERNEL(MP_calcPixelAIMicrodetails);
MP_AI_FILTER_KERNEL(MP_calcPixelAISharpen);
MP_AI_FILTER_KERNEL(MP_calcPixelAIDenoise);
MP_AI_FILTER_KERNEL(MP_calcPixelAIGlamour);
MP_AI_FILTER_KERNEL(MP_calcPixelAIDetails);
MP_AI_FILTER_KERNEL(MP_calcPixelAIColorBalance);
MP_AI_FILTER_KERNEL(MP_calcPixelAIColorAge);
MP_AI_FILTER_KERNEL(MP_calcPixelAIMDSharpen);
#undef MP_AI_FILTER_KERNEL
