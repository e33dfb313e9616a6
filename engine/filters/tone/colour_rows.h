#pragma once
// What the colour kernels of the tone family share: one row loop for the
// full and the fast worker, fed by a small per-kernel record, the start of
// an entry (refusal, job block, geometry tables) and its main pass, and the
// safe conversions to 16-bit samples and table indices.
//
// A kernel record K provides
//   MP_Color3 input(const uint16_t* src, const uint16_t* dst) const
//       the full worker's source colour c0 of the pixel (usually src / 65535)
//   MP_Color3 colour(const MP_Color3& c0, const uint16_t* src, const uint16_t* dst) const
//       the operator's colour f before the blend tail
//   void fast(const uint16_t* src, uint16_t* dst) const
//       the fast worker's whole pixel
// where src and dst point at the pixel's three samples in the source and the
// destination (the same memory when the kernel runs in place). Every record
// reads all it needs of a pixel before it writes it.

#include <cstddef>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/pixel_finish.h"

// A value on the 16-bit scale to a sample: truncated, held to 0..65535, a
// non-number 0.
inline uint16_t MP_rawToSample16(float v) {
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
}

// Index of a 65536-entry table for a value already on the 16-bit scale:
// truncated and held to 0..65535 (a non-number 0).
inline int MP_lutIndex(float v) {
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? 65535 : static_cast<int>(v);
}

// The same index taken modulo 65536, as the full workers of the luminance
// masks read it.
inline int MP_lutIndexWrapped(float v) { return MP_cutToInt(v) & 0xFFFF; }

// The blend tail of the frame with an explicit source colour c0 (the
// 0.999/0.001 form for the kernels that use it): geometry opacity (a pixel
// outside every set is written as c0), layer method, opacity, clamp,
// geometry fade, 16-bit store.
template <typename Colour>
inline void MP_finishColour(const MP_Color3& c0, uint16_t* out, int x, int y, const MP_KernelJobBlock& job,
                            const MP_Params* params, Colour&& colour) {
  float g = 1.0f;
  if (params->geometry_needed != 0) {
    g = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.geometryRow, params);
    if (!(g > 0.0f)) {
      MP_writePixel16(out, c0);
      return;
    }
  }
  MP_Color3 f = colour();
  MP_calcLayerMethodOpacity(c0, f, job.layerMethod, job.opacity);
  if (g < 1.0f) MP_calcGeometryMethod(c0, f, g);
  MP_writePixel16(out, f);
}

// Rows [firstRow, endRow) of the run in MP_KernelJob with the kernel record k.
template <bool Full, typename K>
inline void MP_colourRows(const TaskFuncParams& task, const K& k) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      const uint16_t* src = job.source + i;
      uint16_t* dst = job.destination + i;
      if constexpr (Full) {
        const MP_Color3 c0 = k.input(src, dst);
        MP_finishColour(c0, dst, x, y, job, task.params, [&] { return k.colour(c0, src, dst); });
      } else {
        k.fast(src, dst);
      }
    }
  }
}

// The usual source colour of the full worker: the source pixel / 65535.
struct MP_PlainInput {
  MP_Color3 input(const uint16_t* src, const uint16_t*) const { return MP_readPixel16(src); }
};

// Start of an entry: refuses null and empty pictures, fills the job block's
// common members and prepares the geometry tables of `geometryRow`. Returns
// MP_TONE_GO_ON when the run goes on, otherwise the entry's result.
int MP_colourBegin(int width, int height, const unsigned short* source, unsigned short* destination,
                   MP_Params* params, int blendRow, int geometryRow, MP_BlendRow* blend);

// Main pass with the fast or the full worker as the blend row and the
// geometry ask, progress every `progressInterval` passes.
void MP_colourRun(TaskFunc fast, TaskFunc full, MP_Params* params, const MP_BlendRow& blend, int height,
                  int progressInterval);
