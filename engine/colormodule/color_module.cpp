/*
 * Recolours RGB48 pictures by selection layers in HSV and makes 16-bit grey masks from selections
 * or from saturation and value ranges. A selection goes through two shared tables: a fall-off
 * curve over value, then a weight for each of 128 x 128 x 128 RGB cells, computed from the curve
 * and a cell-to-HSV table built once. The pixel passes look up that weight by the top seven bits
 * of each channel. The tables hold one selection at a time, so the value table must be filled
 * before the RGB table, and the run lock must cover both fills and the pass that reads them.
 */
#include "engine/colormodule/color_module.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <mutex>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/colorspace.h"

// Three words (hue, saturation, value) per RGB cell, in the order r * 16384 + g * 128 + b that
// CellIndex computes; BuildHSVTable must write in that same order.
unsigned short (&MP_CM_HSVTable)[MP_CM_HSV_CELLS * 3] = MP_Table<unsigned short[MP_CM_HSV_CELLS * 3]>();
// Selection weight per cell, 0..65535, for the selection filled last; each layer or selection mask
// overwrites it.
unsigned short (&MP_CM_RGBTable)[MP_CM_HSV_CELLS] = MP_Table<unsigned short[MP_CM_HSV_CELLS]>();

namespace {

// Cell c stands for the channel value c / 127, so the end cells 0 and 127 mean exact black and
// full brightness rather than the middle of their steps.
constexpr float kCellStep = 0.007874016f;  // 1/127 in single precision
constexpr float kInv16 = 1.0f / 65535.0f;
constexpr float kTwoPi = 6.2831855f;

// The value fall-off table lives in the shared float table.
inline float *Falloff() { return MP_SharedFloatTable; }

// End of the last stack calculation, for the first timing line of the next.
double g_lastCalcEnd = 0.0;

// A layer value from a file: a non-number becomes the default, anything else
// is clamped into 0..1.
float LayerValue(float v, float fallback) {
  // Must come before the clamp: both comparisons fail for a non-number, which would then pass
  // through unchanged.
  if (std::isnan(v)) return fallback;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The selection values of one layer, checked.
struct Selection {
  float hueMin, hueMax, satMin, satMax, value, softness;
  int inverted;
};

Selection CheckedSelection(float hueMin, float hueMax, float satMin, float satMax, float value, float softness,
                           int inverted) {
  // The default hue range 0.95..0.05 has its minimum above its maximum: it runs through 0, and
  // later code recognises a wrapping range by that order. Checking an already checked selection
  // changes nothing.
  return {LayerValue(hueMin, 0.95f), LayerValue(hueMax, 0.05f), LayerValue(satMin, 0.8f),
          LayerValue(satMax, 1.0f),  LayerValue(value, 1.0f),   LayerValue(softness, 0.5f),
          inverted != 0 ? 1 : 0};
}

int TaskCount() {
  const int n = MP_UI_GetThreadCount();
  return n < 1 ? 1 : n;
}

// Starts one task per thread; task j takes rows j, j + count, ...
void RunInterleaved(TaskFunc func, void *context, int height) {
  // The stride stays the full thread count even when fewer tasks start. With 4 threads and 2 rows,
  // tasks 0 and 1 take rows 0 and 1, and their next rows, 4 and 5, are past the end. The context
  // usually lies on the caller's stack, hence the wait before returning.
  const int count = TaskCount();
  TaskFuncParams p{};
  p.jobCount = count;
  p.endRow = height;
  p.context = context;
  for (int j = 0; j < count && j < height; ++j) {
    p.jobIndex = j;
    p.firstRow = j;
    RunTask(func, p);
  }
  WaitForTasks();
}

// ---- Value fall-off table ------------------------------------------------

void ValueTableRange(TaskFuncParams p) {
  // Factor 1 from the threshold upwards, below it 1 - ((t - v) / t)^4, which drops slowly at first
  // and reaches 0 at black. For t = 1, v = 0.5 gives 1 - 0.0625 = 0.9375.
  const float t = static_cast<float>(p.value3.d);
  // Keeps the division defined for a threshold near 0; at exactly 0 no value lies below it and the
  // whole table is 1.
  const float span = t > 0.001f ? t : 0.001f;
  for (int i = p.firstRow; i < p.endRow; ++i) {
    const float v = static_cast<float>(i) * kInv16;
    float d = 0.0f;
    if (t > v) d = (t - v) / span;
    const float d2 = d * d;
    Falloff()[i] = 1.0f - d2 * d2;
  }
}

void FillValueTable(float threshold) {
  TaskFuncParams base{};
  base.value3.d = threshold;
  MP_RunBands(&ValueTableRange, base, MP_SHARED_TABLE_ENTRIES, TaskCount());
}

// ---- RGB table -------------------------------------------------------------

struct TableJob {
  // The hue range after rotation by `offset`; a cell's hue must be rotated by the same amount
  // before it is compared with it.
  float hMin, hMax, sMin, sMax;
  float m, mh;  // saturation and hue margins
  float offset;  // hue rotation that keeps the range and margins inside [0, 1)
  int inverted;
};

// Weight of a colour inside the margins but not in the core; the margins are
// positive whenever a colour can lie here.
float SoftWeight(float h, float s, float hMin, float hMax, float sMin, float sMax, float m, float mh) {
  // A weight of 0 here means that this axis lies within its range, so the other axis decides
  // alone; with both outside, the smaller counts. The result is squared: saturation 0.05 below
  // sMin with m = 0.25 gives 0.8, so 0.64 while the hue is in range.
  float ws = 0.0f;
  if (s < sMin)
    ws = 1.0f - (sMin - s) / m;
  else if (s > sMax)
    ws = 1.0f - (s - sMax) / m;
  float wh = 0.0f;
  if (h < hMin)
    wh = 1.0f - (hMin - h) / mh;
  else if (h > hMax)
    wh = 1.0f - (h - hMax) / mh;
  float w;
  if (wh > 0.0f)
    w = ws > 0.0f ? (ws < wh ? ws : wh) : wh;
  else
    w = ws;
  return w * w;
}

void RGBTableSlices(TaskFuncParams p) {
  const TableJob &job = *static_cast<const TableJob *>(p.context);
  for (int r = p.firstRow; r < p.endRow; ++r) {
    // One red step is a slice of 16384 cells, so bands of slices write separate parts of the
    // table.
    const unsigned short *hsv = MP_CM_HSVTable + static_cast<size_t>(r) * 16384 * 3;
    unsigned short *out = MP_CM_RGBTable + static_cast<size_t>(r) * 16384;
    for (int c = 0; c < 16384; ++c, hsv += 3) {
      float h = hsv[0] * kInv16 + job.offset;
      if (h >= 1.0f) h -= 1.0f;
      const float s = hsv[1] * kInv16;
      // Reads the curve left by the last value table fill, so that fill must have used this
      // selection's threshold.
      const float f = Falloff()[hsv[2]];
      float w = 0.0f;
      if (h >= job.hMin - job.mh && h <= job.hMax + job.mh && s >= job.sMin - job.m && s <= job.sMax + job.m) {
        if (h >= job.hMin && h <= job.hMax && s >= job.sMin && s <= job.sMax)
          w = 1.0f;
        else
          w = SoftWeight(h, s, job.hMin, job.hMax, job.sMin, job.sMax, job.m, job.mh);
        w *= f;
      }
      // Inverts after the fall-off, so dark cells that the curve had faded out of the selection
      // gain full weight in the inverted one.
      if (job.inverted) w = 1.0f - w;
      out[c] = static_cast<unsigned short>(w * 65535.0f);
    }
  }
}

// 12 MB written cell by cell: built on the first table a layer or mask
// needs, not at engine start.
void BuildHSVTable() {
  unsigned short *out = MP_CM_HSVTable;
  for (int r = 0; r < 128; ++r) {
    for (int g = 0; g < 128; ++g) {
      for (int b = 0; b < 128; ++b) {
        float h, s, v;
        MP_RGBtoHSV(r * kCellStep, g * kCellStep, b * kCellStep, h, s, v);
        // The top cell's 127 * 0.007874016 lies a hair above 1.
        for (float x : {h, s, v}) {
          // Converting a float beyond the 16-bit range is undefined, so both ends are limited
          // first; a non-number fails both tests and is stored as 0.
          const float word = x * 65535.0f;
          *out++ = static_cast<unsigned short>(word >= 65535.0f ? 65535.0f : (word > 0.0f ? word : 0.0f));
        }
      }
    }
  }
}

void FillRGBTable(const Selection &sel) {
  // Has to finish before the bands start, since they read the HSV table without any check of their
  // own.
  MP_CM_InitHSVTable();
  TableJob job{};
  // Softness 0.5 gives a saturation margin of 0.25 and a hue margin of 0.25 / 6.283, about 0.04 of
  // a turn.
  job.m = sel.softness * 0.5f;
  job.mh = job.m / kTwoPi;
  job.sMin = sel.satMin;
  job.sMax = sel.satMax;
  job.inverted = sel.inverted;
  float hMin = sel.hueMin, hMax = sel.hueMax, offset = 0.0f;
  // The range wraps, or its upper margin crosses 1: rotate so that the lower margin starts at 0
  // and plain comparisons work. With 0.95..0.05 and a margin of 0.04 the offset is 0.09, the range
  // becomes 0.04..0.14, and a hue of 0.97 turns into 1.06, then 0.06, inside it.
  if (hMin > hMax || hMax + job.mh >= 1.0f) {
    offset = job.mh + 1.0f - hMin;
    hMax += offset;
    if (hMax >= 1.0f) hMax -= 1.0f;
    hMin = job.mh;
  } else if (hMin - job.mh < 0.0f) {
    // Just the lower margin crosses 0: a small turn forward is enough. The range 0.02..0.10 with a
    // margin of 0.04 moves by 0.02 to 0.04..0.12.
    offset = job.mh - hMin;
    hMax += offset;
    if (hMax >= 1.0f) hMax -= 1.0f;
    hMin = job.mh;
  }
  job.hMin = hMin;
  job.hMax = hMax;
  job.offset = offset;
  TaskFuncParams base{};
  base.context = &job;
  MP_RunBands(&RGBTableSlices, base, 128, TaskCount());
}

// Colours that agree in the top seven bits of each channel share one weight, so a smooth gradient
// gets its weight in steps of 512. Example: (65535, 0, 32768) is cell 127 * 16384 + 0 + 64 =
// 2080832.
inline int CellIndex(const unsigned short *px) { return (px[0] >> 9) * 16384 + (px[1] >> 9) * 128 + (px[2] >> 9); }

// ---- Layer pass ------------------------------------------------------------

struct LayerJob {
  const unsigned short *source;
  unsigned short *destination;
  int width, height;
  bool first;  // the first active layer reads the source
  float hueShift, satShift, valShift;
  // Contrast factors around 0.5: `ks` acts on the saturation, `kv` on the RGB channels after the
  // conversion back.
  float ks, kv;
};

inline float Unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

void LayerRows(TaskFuncParams p) {
  const LayerJob &job = *static_cast<const LayerJob *>(p.context);
  for (int y = p.firstRow; y < job.height; y += p.jobCount) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(job.width) * 3;
    // Later layers work in place on the result of the earlier ones, so a pixel's three channels
    // are read before any is written.
    const unsigned short *in = (job.first ? job.source : job.destination) + row;
    unsigned short *out = job.destination + row;
    for (int x = 0; x < job.width; ++x, in += 3, out += 3) {
      const unsigned short cell = MP_CM_RGBTable[CellIndex(in)];
      if (cell == 0) {
        // The first layer must still copy an unselected pixel, as the destination does not hold
        // the picture yet; later layers find it there already.
        if (job.first && in != out) std::memcpy(out, in, 3 * sizeof(unsigned short));
        continue;
      }
      // The weight comes from the coarse cell, but the colour below is converted from the full
      // 16-bit channels, so no precision is lost in the picture itself.
      const float t = cell / 65535.0f;
      const float r0 = in[0] * kInv16, g0 = in[1] * kInv16, b0 = in[2] * kInv16;
      float h, s, v;
      MP_RGBtoHSV(r0, g0, b0, h, s, v);
      h += job.hueShift;
      // One wrap is enough: the shift is the difference of two hues in 0..1, so it lies within
      // -1..1.
      if (h < 0.0f)
        h += 1.0f;
      else if (h >= 1.0f)
        h -= 1.0f;
      s = Unit((s + job.satShift - 0.5f) * job.ks + 0.5f);
      v = Unit(v + job.valShift);
      float r, g, b;
      MP_HSVtoRGB(h, s, v, r, g, b);
      const float u = 1.0f - t;
      // Mixes the recoloured channel with the input by the weight and clamps after the mix. With r
      // = 0.8, kv = 1.5, t = 0.5 and r0 = 0.4 this is 0.95 * 0.5 + 0.2 = 0.675.
      out[0] = static_cast<unsigned short>(Unit(((r - 0.5f) * job.kv + 0.5f) * t + u * r0) * 65535.0f);
      out[1] = static_cast<unsigned short>(Unit(((g - 0.5f) * job.kv + 0.5f) * t + u * g0) * 65535.0f);
      out[2] = static_cast<unsigned short>(Unit(((b - 0.5f) * job.kv + 0.5f) * t + u * b0) * 65535.0f);
    }
  }
}

// ---- Masks -----------------------------------------------------------------

struct MaskJob {
  const unsigned short *source;
  unsigned short *destination;
  int width, height;
  // Read by the pickable mask alone; the selection mask takes everything from the RGB table and
  // passes zeros.
  float sMin, sMax, vMin, vMax;
};

void SelectionMaskRows(TaskFuncParams p) {
  const MaskJob &job = *static_cast<const MaskJob *>(p.context);
  for (int y = p.firstRow; y < job.height; y += p.jobCount) {
    const size_t first = static_cast<size_t>(y) * static_cast<size_t>(job.width);
    const unsigned short *in = job.source + first * 3;
    unsigned short *out = job.destination + first;
    for (int x = 0; x < job.width; ++x, in += 3) out[x] = MP_CM_RGBTable[CellIndex(in)];
  }
}

void PickableMaskRows(TaskFuncParams p) {
  const MaskJob &job = *static_cast<const MaskJob *>(p.context);
  for (int y = p.firstRow; y < job.height; y += p.jobCount) {
    const size_t first = static_cast<size_t>(y) * static_cast<size_t>(job.width);
    const unsigned short *in = job.source + first * 3;
    unsigned short *out = job.destination + first;
    for (int x = 0; x < job.width; ++x, in += 3) {
      const float r = in[0] * kInv16, g = in[1] * kInv16, b = in[2] * kInv16;
      const float v = MP_MaxF(r, MP_MaxF(g, b));
      float s = 0.0f;
      // Black keeps saturation 0, which also avoids dividing by zero. A grey gets a small chroma
      // instead of none: at v = 0.5 its saturation is 0.002.
      if (v != 0.0f) {
        float c = v - MP_MinF(r, MP_MinF(g, b));
        if (c <= 0.0f) c = 0.001f;
        s = c / v;
      }
      const bool pickable = s >= job.sMin && s <= job.sMax && v >= job.vMin && v <= job.vMax;
      // The opposite sense to the selection mask: pickable pixels are 0 and the rest 65535.
      out[x] = pickable ? 0 : 65535;
    }
  }
}

// A float argument from a caller: a non-number becomes the fallback.
float Finite(float v, float fallback) { return std::isnan(v) ? fallback : v; }

}  // namespace

// ---- Record ------------------------------------------------------------------

void SColorModuleData::Reset() {
  // The kind survives a reset; everything else returns to the record's default values.
  const int32_t keptKind = kind;
  *this = SColorModuleData{};
  kind = keptKind;
}

bool SColorModuleData::operator==(const SColorModuleData &o) const {
  for (int i = 0; i < MP_CM_LAYERS; ++i) {
    // Plain float comparison, so a record holding a non-number differs even from itself. The kind
    // is not compared, and pictures are compared by pointer, not by content.
    if (active[i] != o.active[i] || srcHueMin[i] != o.srcHueMin[i] || srcHueMax[i] != o.srcHueMax[i] ||
        srcSatMin[i] != o.srcSatMin[i] || srcSatMax[i] != o.srcSatMax[i] || srcVal[i] != o.srcVal[i] ||
        softness[i] != o.softness[i] || inverted[i] != o.inverted[i] || dstHue[i] != o.dstHue[i] ||
        dstSat[i] != o.dstSat[i] || dstVal[i] != o.dstVal[i] || dstSatContrast[i] != o.dstSatContrast[i] ||
        dstValContrast[i] != o.dstValContrast[i])
      return false;
  }
  return height == o.height && width == o.width && destination == o.destination && source == o.source;
}

// ---- Entries -----------------------------------------------------------------

void MP_CM_InitHSVTable() {
  static std::once_flag built;
  // Concurrent first callers wait here until the table is complete; later calls return at once.
  std::call_once(built, &BuildHSVTable);
}

void MP_CM_CreateValueTable(float threshold) {
  // MP_UI_CalcCMEffects and the selection mask call this entry while holding the same lock, so the
  // lock must allow the same thread to take it again.
  MP_EngineRunLock lock;
  FillValueTable(LayerValue(threshold, 1.0f));
}

void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float value, float softness,
                          int inverted) {
  MP_EngineRunLock lock;
  // `value` has no effect on the weights here: they use the fall-off table as it stands. Call
  // MP_CM_CreateValueTable with the same value first.
  FillRGBTable(CheckedSelection(hueMin, hueMax, satMin, satMax, value, softness, inverted));
}

int MP_UI_CalcCMEffects(SColorModuleData *data) {
  // Held across all layers, so no other locked entry can replace the tables between a layer's fill
  // and its pixel pass.
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  const bool log = MP_UI_GetLogOutput() != 0;
  if (log) {
    std::printf("---------------------------------------------------\r\n");
    std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_GetElapsedMs(g_lastCalcEnd));
  }
  if (!data || !data->source || !data->destination) return MP_ZEROPOINTER;
  size_t bytes = 0;
  // A size refused here counts as success and leaves the destination untouched.
  if (!MP_PixelBytes(data->width, data->height, 6, &bytes)) return MP_SUCCESS;

  LayerJob job{};
  job.source = data->source;
  job.destination = data->destination;
  job.width = data->width;
  job.height = data->height;
  job.first = true;
  for (int i = 0; i < MP_CM_LAYERS; ++i) {
    if (data->active[i] == 0) continue;
    const Selection sel = CheckedSelection(data->srcHueMin[i], data->srcHueMax[i], data->srcSatMin[i],
                                           data->srcSatMax[i], data->srcVal[i], data->softness[i],
                                           data->inverted[i]);
    const double tableStart = MP_GetTimeStamp();
    MP_CM_CreateValueTable(sel.value);
    MP_CM_CreateRGBTable(sel.hueMin, sel.hueMax, sel.satMin, sel.satMax, sel.value, sel.softness, sel.inverted);
    if (log) std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_GetElapsedMs(tableStart));

    const float dstHue = LayerValue(data->dstHue[i], 0.0f);
    const float dstSat = LayerValue(data->dstSat[i], 0.9f);
    const float dstVal = LayerValue(data->dstVal[i], 1.0f);
    const float satContrast = LayerValue(data->dstSatContrast[i], 0.5f);
    const float valContrast = LayerValue(data->dstValContrast[i], 0.5f);
    // Middle of the hue range on the circle: 0.90..0.20 gives (0.20 + 1 + 0.90) / 2 = 1.05,
    // wrapped to 0.05, where a plain mean would give 0.55 on the opposite side.
    const float centre = sel.hueMin <= sel.hueMax ? (sel.hueMin + sel.hueMax) / 2.0f
                                                  : std::fmod((sel.hueMax + 1.0f + sel.hueMin) / 2.0f, 1.0f);
    job.hueShift = dstHue - centre;
    // Moves the middle of the range to the target, more strongly for a wide range: 0.8..1.0 with
    // target 0.5 gives -0.4 * 1.1 = -0.44.
    job.satShift = (dstSat - (sel.satMin + sel.satMax) / 2.0f) * (1.0f + (sel.satMax - sel.satMin) / 2.0f);
    job.valShift = dstVal - sel.value;
    // Setting 0.5 is neutral (factor 1) and 1 doubles the contrast. Below neutral the root softens
    // the drop: 0.125 gives 0.25, then 0.5.
    job.ks = 2.0f * satContrast;
    if (job.ks < 1.0f) job.ks = std::sqrt(job.ks);
    // Also neutral at 0.5, but it ends at 1.95 and, through the 0.05, at about 0.22 instead of 0,
    // so some value contrast remains.
    job.kv = 1.9f * valContrast + 0.05f;
    if (job.kv < 1.0f) job.kv = std::sqrt(job.kv);

    const double layerStart = MP_GetTimeStamp();
    RunInterleaved(&LayerRows, &job, job.height);
    // From here on the destination holds the picture, and the flag also tells that no plain copy
    // is needed.
    job.first = false;
    if (log) std::printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_GetElapsedMs(layerStart));
  }
  // No layer was active: the picture passes through unchanged, with a move that tolerates
  // overlapping buffers.
  if (job.first && data->source != data->destination) std::memmove(data->destination, data->source, bytes);

  if (log) std::printf("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetElapsedMs(start));
  g_lastCalcEnd = MP_GetTimeStamp();
  return MP_SUCCESS;
}

int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float value,
                                      float softness, int inverted, unsigned short *source,
                                      unsigned short *destination, int width, int height) {
  if (!source || !destination) return MP_ZEROPOINTER;
  // The side limit is tested before the empty size, so a picture too wide but with height 0
  // reports the resolution error.
  if (width > MP_CM_MASK_MAX_SIDE || height > MP_CM_MASK_MAX_SIDE) return MP_NORESOLUTION;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  // The arguments go in raw, as both table entries check them; the lock above keeps the tables in
  // place until the mask is written.
  MP_CM_CreateValueTable(value);
  MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, value, softness, inverted);
  MaskJob job{source, destination, width, height, 0.0f, 0.0f, 0.0f, 0.0f};
  RunInterleaved(&SelectionMaskRows, &job, height);
  if (MP_UI_GetLogOutput())
    std::printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_GetElapsedMs(start));
  return MP_SUCCESS;
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        unsigned short *source, unsigned short *destination, int width,
                                        int height) {
  if (!source || !destination) return MP_ZEROPOINTER;
  if (width > MP_CM_MASK_MAX_SIDE || height > MP_CM_MASK_MAX_SIDE) return MP_NORESOLUTION;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  // A non-number bound leaves its side of the range open.
  MaskJob job{source,
              destination,
              width,
              height,
              Finite(satMin, 0.0f),
              Finite(satMax, 1.0f),
              Finite(valMin, 0.0f),
              Finite(valMax, 1.0f)};
  RunInterleaved(&PickableMaskRows, &job, height);
  if (MP_UI_GetLogOutput())
    std::printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_GetElapsedMs(start));
  return MP_SUCCESS;
}

float MP_CM_CalcSelectionWeight(float red, float green, float blue, float hueMin, float hueMax, float satMin,
                                float satMax, float value, float softness, bool inverted, bool trace) {
  // Computes the weight of one colour directly, without the tables or the lock. It uses the exact
  // colour where the tables use its cell's, so results can differ slightly from a mask's.
  const Selection sel = CheckedSelection(hueMin, hueMax, satMin, satMax, value, softness, inverted ? 1 : 0);
  float h, s, v;
  MP_RGBtoHSV(LayerValue(red, 0.0f), LayerValue(green, 0.0f), LayerValue(blue, 0.0f), h, s, v);
  if (trace) {
    std::printf("-------------------------------------------------------------------- \r\n");
    std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", sel.hueMin, sel.hueMax, sel.satMin, sel.satMax, v,
                sel.softness);
    std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", red, green, blue, h, s, v);
  }
  const float t = sel.value;
  float f = 1.0f;
  if (v < t) {
    const float d = (t - v) / (t > 0.001f ? t : 0.001f);
    f = 1.0f - d * d * d * d;
  }
  float hMin = sel.hueMin, hMax = sel.hueMax;
  // Turns a wrapping range to start at 0: 0.95..0.05 becomes 0..0.10, and a hue of 0.02 becomes
  // 0.07, inside it.
  if (hMin > hMax) {
    h = h + 1.0f - hMin;
    if (h >= 1.0f) h -= 1.0f;
    hMax = hMax + 1.0f - hMin;
    hMin = 0.0f;
  }
  const float m = sel.softness * 0.5f;
  const float mh = m / kTwoPi;
  float w = 0.0f;
  if (h >= hMin && h <= hMax && s >= sel.satMin && s <= sel.satMax) {
    // Without softness both margins are 0 and SoftWeight would divide by zero, so a colour outside
    // the core keeps weight 0.
    w = 1.0f;
  } else if (sel.softness > 0.0f) {
    // Brings a hue from across the 0/1 seam next to the range, so its distance is measured the
    // short way: for 0..0.10 a hue of 0.98 becomes -0.02.
    if (h > hMax + mh)
      h -= 1.0f;
    else if (h < hMin - mh)
      h += 1.0f;
    if (h > hMin - mh && h < hMax + mh && s > sel.satMin - m && s < sel.satMax + m)
      w = SoftWeight(h, s, hMin, hMax, sel.satMin, sel.satMax, m, mh);
  }
  // Fall-off first, inversion second, the same order as in the RGB table.
  w *= f;
  return sel.inverted ? 1.0f - w : w;
}
