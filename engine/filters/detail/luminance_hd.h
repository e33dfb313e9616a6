#pragma once
// Passes of the luminance members of the HD family: the luminance denoise
// and sharpen kernels measure the similarity of two patches on luminance
// alone (one weight per candidate) and average full colour.
//
// Calling order inside a kernel: geometry preparation, table pass (hd_frame.h,
// with the kernel's spline row), float4 plane pass, filter tiles. The filter
// jobs read only the float4 plane and the two tables, so the source may be
// the destination: the whole source is in the plane before any destination
// pixel is written.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/filters/detail/hd_frame.h"

// One record of the float4 plane: the channels times 1/65535 (single
// precision) and the luminance lumg * G + lumr * R + lumb * B of those
// values. Row-major, width x height records without gaps, 16 bytes each.
struct MP_HDFloat4 {
  float r, g, b, l;
};
static_assert(sizeof(MP_HDFloat4) == 16, "the float4 plane holds 16 bytes per pixel");

// Float4 plane pass job: rows [firstRow, endRow) of the job block's source
// into its float plane (weights from the task's MP_Params).
void MP_MT_HDFloat4PlaneBand(TaskFuncParams task);
// Runs the float4 plane pass over all rows (thread-count bands) and waits.
void MP_HDRunFloat4PlanePass(MP_Params* params);

// What a luminance member does with its estimate.
enum MP_HDLumResult {
  MP_HD_LUM_DENOISE = 0,  // the estimate e
  MP_HD_LUM_SHARPEN = 1,  // c + 1.2 (c - e), clamped to 0..1
};

// A luminance member: its size variant, result and parameter rows. Row 0 is
// always the strength, row 1 "Qualität".
struct MP_HDLumMember {
  MP_HDVariant variant;
  MP_HDLumResult result;
  int splineRow;
  int layerRow;
  int geometryRow;
  bool crossPatchOnly;  // K = 1 whatever the quality (the iterated denoise)
};

// K and L of the member for its "Qualität" p[1][0].
MP_HDRadii MP_calcHDLumRadii(const MP_HDLumMember& member, const MP_Params* params);

// Number of row tiles of a filter pass: max(1, (int)(sqrt(width * height) /
// (threads * 64))), for UHD and U2HD times max(1, L / 8).
int MP_calcHDLumTileCount(const MP_HDLumMember& member, int width, int height, int L, int threads);

// Filter tiles: the job block (size, K, L, layer, geometry row, float plane,
// destination) is filled. Each non-empty tile is shared by thread-count
// jobs of the member's worker (full or fast), each a band of the tile's
// rows; after each tile, empty or not, progress (tile + 1) / tiles of the
// kernel's span.
void MP_HDRunLuminanceTiles(const MP_HDLumMember& member, MP_Params* params, bool fullWorker, int tiles);

// The filter passes of a luminance member into `target` (the destination, or
// the filtered image of a masked kernel) over the caller's float4 plane of
// width x height x 16 bytes: geometry preparation (MP_OUTOFMEMORY with
// nothing written when its tables cannot be had), table pass, float4 plane
// pass, filter tiles. Width and height above 0, no null pointer.
int MP_runLuminanceHDPasses(const MP_HDLumMember& member, int width, int height, const unsigned short* source,
                            unsigned short* target, MP_Params* params, void* plane);

// The whole kernel run of a luminance member: strength, radii, width x
// height x 16 bytes of scratch (MP_OUTOFMEMORY with nothing written when it
// cannot be had), geometry preparation (MP_OUTOFMEMORY when its tables cannot
// be had), table pass, float4 plane pass, filter tiles into the destination.
// MP_ZEROPOINTER for a null source, destination or record. A width or height
// of 0 writes nothing.
int MP_runLuminanceHD(const MP_HDLumMember& member, int width, int height, const unsigned short* source,
                      unsigned short* destination, MP_Params* params);
