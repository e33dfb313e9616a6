#pragma once
// Luminance plane of the edge enhancers and of the kernels that borrow it
// (pencil drawings, chromatic aberration): one unsigned 16-bit luminance per
// pixel of an RGB48 picture, computed in 14-bit fixed point so that the
// neighbourhood loops of those kernels read two bytes per tap instead of six.

#include <cstdint>

#include "engine/core/taskpool.h"

// The job record the plane worker reads through TaskFuncParams::context. A
// kernel fills one before the pass and leaves it unchanged while the jobs
// run; it may embed the record in a job block of its own and hand the
// record's address.
struct MP_EnhanceLuminanceJob {
  int width = 0;                     // pixels per row of source and plane
  const uint16_t* source = nullptr;  // RGB48, rows without gaps
  uint16_t* plane = nullptr;         // width x (rows of the picture) values
};

// Fixed-point weight of a luminance weight: trunc(weight x 16384), a
// non-number or a value beyond the 32-bit range giving 0 or the range limit.
int MP_LuminanceWeight14(float weight);

// One plane value from raw channel values and 14-bit weights:
// (wr R + wg G + wb B) >> 14 (arithmetic shift), limited to 0..65535 so that
// weights summing above 1 (or below 0) saturate instead of wrapping.
inline uint16_t MP_LuminanceFixed14(int wr, int wg, int wb, int r, int g, int b) {
  const int64_t sum = (static_cast<int64_t>(wr) * r + static_cast<int64_t>(wg) * g + static_cast<int64_t>(wb) * b) >> 14;
  return static_cast<uint16_t>(sum < 0 ? 0 : (sum > 65535 ? 65535 : sum));
}

// Task-pool job: for rows [firstRow, endRow) of the record's source it writes
// plane[y x width + x] from the pixel's R, G, B and the weights lumr, lumg,
// lumb of the task's MP_Params (both pointers must be set). No result.
void MP_MT_CalcEnhanceLuminancePlane(TaskFuncParams task);

// Runs the plane worker over `height` rows in one pass of one band per
// engine thread (band m ending at trunc(m x height / threads)) and waits.
void MP_RunEnhanceLuminancePlanePass(const MP_EnhanceLuminanceJob* job, int height, MP_Params* params);
