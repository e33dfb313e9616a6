#pragma once
// The frame of the non-local-means ("HD") filters.
//
// For every pixel, each pixel of a diamond-shaped search window of radius L
// around it (a candidate) is weighted by how closely the diamond patch of
// radius K around the candidate matches the patch around the pixel; the
// weighted mean of the window is the pixel's estimate. Denoise kernels take
// the estimate, sharpen kernels push the pixel away from it. The operator's
// "Maskierung" curve over the pixel's luminance decides how much of the
// result a pixel receives; layer method, opacity and geometry blend it into
// the source.
//
// Shared here: the mapping of the "Qualität" slider to K and L, the strength
// h, the process-wide job block and its two 65,536-entry tables (range
// weights from h and the mask curve) with the pass that fills them, the
// Gaussian patch weights and the patch and window extents at the border.
//
// The job block and the tables are single process-wide records: only one HD
// kernel runs at a time (the engine runs kernels one after another). A kernel
// fills them at the start of its call; its jobs only read them.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

#define MP_HD_TABLE_ENTRIES 65536
#define MP_HD_PATCH_SIGMA 1.0f
// Strength constants c_h of the members.
#define MP_HD_STRENGTH_CHROMA 0.27f
#define MP_HD_STRENGTH_LUMINANCE 0.09f
// The strength never reaches 0, so that 1 / h^2 stays finite.
#define MP_HD_STRENGTH_FLOOR 0.000001f
// Largest radii a job reads from the job block (the sliders stay far below).
#define MP_HD_MAX_PATCH_RADIUS 5
#define MP_HD_MAX_SEARCH_RADIUS 100

// Size variants: how "Qualität" (p[1][0], 0..1) maps to the radii.
enum MP_HDVariant {
  MP_HD_VARIANT_HD = 0,    // "Qualität" 1..10: K 1 or 2, L 1..10
  MP_HD_VARIANT_UHD = 1,   // 11..20: K 2, L 11..20
  MP_HD_VARIANT_U2HD = 2,  // 1..50: K 2, L 1..50
};

struct MP_HDRadii {
  int K;  // patch radius
  int L;  // search radius
};

// K and L of a variant for the slider value. HD and UHD take the quality
// index q = (int)(quality * 9 + 0.1), U2HD L = (int)(quality * 49 + 1.001).
// A value outside 0..1 (or not a number) counts as the nearest end of the
// slider, so the index never leaves the 10-entry tables.
MP_HDRadii MP_calcHDRadii(MP_HDVariant variant, float quality);

// Strength h = (1 - (1 - psf)^0.5) * (constant * s^2 * psf) + 0.000001 for
// the strength slider s and the preview scaling factor psf; at full size
// (psf 1) constant * s^2 + 0.000001, weaker for previews, 0.000001 for
// psf 0 or s 0.
float MP_calcHDStrength(float strength, float previewScalingFactor, float constant);

// The full worker (geometry, layer method, opacity) runs when a geometry set
// is active after the geometry preparation, a layer method above 0 is chosen
// in the layer row, or the opacity p[layerRow][1] is below 100 %.
bool MP_HDNeedsFullWorker(const MP_Params* params, int layerRow);

// The job block through which a kernel hands its settings to the jobs of its
// passes, in record order.
struct MP_HDJobBlock {
  int width;
  int height;
  float maskedBlendGain;       // mask stage of the masked luminance kernels
  float layerOpacity;          // p[layer][1] * 0.01
  float patchSigma;            // 1.0
  float strength;              // h
  int layerMethod;             // (int)p[layer][0]
  int splineRow;               // row of the "Maskierung" curve
  int geometryRow;
  int patchRadius;             // K
  int searchRadius;            // L
  const uint16_t* source;      // RGB48
  uint16_t* destination;       // RGB48
  uint16_t* filtered;          // RGB48, masked kernels
  uint16_t* luminancePlane;    // grey16, masked kernels
  uint16_t* maskPlane;         // grey16, masked kernels
  uint16_t* colourMap;         // RGB48 or null, masked kernels
  float* floatPlane;           // the member's working plane (scratch buffer)
};

extern MP_HDJobBlock MP_HDJob;
// Range weights: entry i = exp(-(i/65535)^2 / h^2), the weight of a patch
// distance of i/65535; entry 0 is 1 for every h.
extern float (&MP_HDRangeWeight)[MP_HD_TABLE_ENTRIES];
// The "Maskierung" curve at i/65535, values 0..1.
extern float (&MP_HDMaskLUT)[MP_HD_TABLE_ENTRIES];

// Table pass job: for the entries [firstRow, endRow) of its task writes the
// range weights from the strength of the job block (task context) and the
// mask LUT from the curve of its spline row (task record's MP_Params).
void MP_MT_HDFillTables(TaskFuncParams task);

// Stores h and the spline row in the job block, then fills both tables in
// min(16, thread count) jobs and waits for them.
void MP_HDRunTablePass(MP_Params* params, float strength, int splineRow);

// The Gaussian patch weights g(dx, dy) = exp(-(dx^2 + dy^2) / sigma^2) for
// |dx|, |dy| <= K (K clamped to 0..5), built once per job.
struct MP_HDPatchWeights {
  static constexpr int kSide = 2 * MP_HD_MAX_PATCH_RADIUS + 1;
  float g[kSide][kSide];
  void build(int K, float sigma);
  float at(int dx, int dy) const { return g[dy + MP_HD_MAX_PATCH_RADIUS][dx + MP_HD_MAX_PATCH_RADIUS]; }
};

// Patch extents of pixel (x, y) cut by the image border: the taps are the
// offsets with dy0 <= dy <= dy1 and max(dx0, -(K - |dy|)) <= dx <=
// min(dx1, K - |dy|).
struct MP_HDPatchExtent {
  int dx0, dx1, dy0, dy1;
};
MP_HDPatchExtent MP_calcHDPatchExtent(int x, int y, int width, int height, int K);

// Candidate rows of pixel (x, y): v from vFirst to vLast. For a row v the
// columns run from uFirst(v) to uLast(v) (empty when uFirst > uLast): the
// diamond |u| + |v| <= L narrowed so that every tap of every candidate lies
// inside the image. The pixel itself is always a candidate.
struct MP_HDWindow {
  int x, y, width, height, L;
  MP_HDPatchExtent patch;
  int vFirst, vLast;
  int uFirst(int v) const;
  int uLast(int v) const;
};
MP_HDWindow MP_calcHDWindow(int x, int y, int width, int height, int L, const MP_HDPatchExtent& patch);

// Whether no patch tap of any candidate of pixel (x, y) can reach the border:
// the interior path with prepared tap factors applies.
inline bool MP_HDIsInterior(int x, int y, int width, int height, int K, int L) {
  const int r = K + L;
  return x - r >= 0 && x + r <= width - 1 && y - r >= 0 && y + r <= height - 1;
}

// Index of a patch distance in the range-weight table: (int)value, held to
// 0..65535 (only weights that do not sum to 1 could leave it).
inline int MP_HDRangeIndex(float value) {
  if (!(value > 0.0f)) return 0;
  return value < 65535.0f ? static_cast<int>(value) : 65535;
}

// Index of a luminance 0..1 in the mask LUT: (int)(l * 65535) reduced to its
// low 16 bits.
inline int MP_HDMaskIndex(float luminance) {
  const float v = luminance * 65535.0f;
  if (!(v > 0.0f)) return 0;
  const int i = v < 2147483520.0f ? static_cast<int>(v) : 2147483647;
  return i & 0xFFFF;
}
