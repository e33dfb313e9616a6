#pragma once
// What the geometry kernels of the effect frame share: a kernel maps every
// destination pixel (x, y) to a source point (sx, sy) in floats and shows
// the source sampled there, or black when the point lies outside the
// picture. One row worker serves the plain path (integer sampler, 16-bit
// values stored directly) and the masked path (float sampler, the frame's
// masked finish), and one entry runs the frame's steps around a map.
//
// The bounds test 0 <= sx < W and 0 <= sy < H is made on the floats before
// any conversion to int, so a map that yields a non-number or an infinity
// (a logarithm of a non-positive value, a division by zero, a damaged
// preset) gives a black pixel, never an undefined conversion.

#include <cmath>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/layer_blend.h"

// Whether (sx, sy) lies on the picture: 0 <= sx < W and 0 <= sy < H (false
// for a non-number).
inline bool MP_mapInside(float sx, float sy, int width, int height) {
  return sx >= 0.0f && sx < static_cast<float>(width) && sy >= 0.0f && sy < static_cast<float>(height);
}

// Index into a 65,536-entry table of a phase value v: the integer part of v,
// its low 16 bits (two's complement, so negative values wrap). A value
// beyond the int range or a non-number gives entry 0.
inline int MP_tableIndex16(float v) {
  if (!(std::fabs(v) < 2147483520.0f)) return 0;
  return static_cast<int>(static_cast<uint32_t>(static_cast<int32_t>(v)) & 0xFFFFu);
}

// A slider fraction held to 0..1; a non-number becomes `fallback`.
inline float MP_unitFraction(float v, float fallback) {
  if (!(v == v)) return fallback;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The record of a map kernel: the frame's head and the map. The map is
// called as map(x, y, &sx, &sy) from any worker and only reads itself.
template <class Map>
struct MapJob {
  EffectJobRecord frame;
  Map map;
};

// Rows of a map kernel, plain or masked.
template <class Map, bool Masked>
void MP_mapRows(TaskFuncParams tp);

// The frame's entry steps around `map`: null buffers MP_ZEROPOINTER, an
// empty picture MP_SUCCESS; the scratch buffer (none: MP_OUTOFMEMORY,
// nothing written); the geometry row (its tables failing: MP_OUTOFMEMORY);
// the worker choice; the passes with progress after passes 0, 8, 16, ...;
// the copy into the destination unless the run was cancelled.
// `beforePasses` (may be null) runs after the geometry tables and before
// the passes (a table pre-pass); it receives the job's frame record.
template <class Map>
int MP_runMapKernel(int width, int height, const unsigned short* source, unsigned short* destination,
                    MP_Params* params, int comboRow, int geometryRow, const Map& map,
                    void (*beforePasses)(EffectJobRecord*, MP_Params*) = nullptr, bool copyByTasks = false);

// ---- inline part ----
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"

template <class Map, bool Masked>
void MP_mapRows(TaskFuncParams tp) {
  const MapJob<Map>& job = *static_cast<const MapJob<Map>*>(tp.context);
  const EffectJobRecord& r = job.frame;
  const int w = r.width, h = r.height;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
    for (int x = 0; x < w; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params, [&]() {
          float sx, sy;
          job.map(x, y, &sx, &sy);
          if (!MP_mapInside(sx, sy, w, h)) return MP_Color3{0.0f, 0.0f, 0.0f};
          float c[3];
          MP_getBilinearPixel16(c, sx, sy, w, h, r.source);
          return MP_Color3{c[0], c[1], c[2]};
        });
      } else {
        float sx, sy;
        job.map(x, y, &sx, &sy);
        uint16_t* out = r.output + i;
        if (MP_mapInside(sx, sy, w, h)) {
          MP_getBilinearPixel16Short(sx, sy, w, h, r.source, &out[0], &out[1], &out[2]);
        } else {
          out[0] = out[1] = out[2] = 0;
        }
      }
    }
  }
}

template <class Map>
int MP_runMapKernel(int width, int height, const unsigned short* source, unsigned short* destination,
                    MP_Params* params, int comboRow, int geometryRow, const Map& map,
                    void (*beforePasses)(EffectJobRecord*, MP_Params*), bool copyByTasks) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MapJob<Map> job{EffectJobRecord{}, map};
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, comboRow, geometryRow);
  if (beforePasses) beforePasses(&job.frame, params);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? MP_mapRows<Map, true> : MP_mapRows<Map, false>, &job.frame, params);
  MP_effectFinish(scratch, destination, width, height, copyByTasks);
  return MP_SUCCESS;
}
