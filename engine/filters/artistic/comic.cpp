/*
 * Result pixels are worked out from the source picture, a 16-bit luminance plane and four lookup
 * tables, and land in the scratch buffer. MP_calcPixelComicPaint acquires the memory, turns the
 * sliders into a ComicJob, fills the plane and then the tables, and only then starts ComicRows,
 * whose workers call ComicColour. The tables are shared arrays outside the job, so nothing else
 * may refill them while the rows run. Neighbourhoods are read from the source up to the last row,
 * so the destination is written only by the closing MP_effectFinish.
 */
#include "engine/filters/artistic/comic.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/enhance_luminance_plane.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kRadiusRow = 0;
constexpr int kLineRow = 1;
constexpr int kFoldRow = 2;
constexpr int kStepsRow = 3;
constexpr int kColourRow = 4;
constexpr int kComboRow = 5;
constexpr int kGeometryRow = 6;

// The tables of one run: D in MP_DiffLUT, LOG in MP_PowerLUT, FOLD in
// MP_SplineLUT, POST in MP_SharedFloatTable.
inline float *LogTable() { return MP_PowerLUT; }
inline float *FoldTable() { return MP_SplineLUT; }
inline float *PosterTable() { return MP_SharedFloatTable; }

struct ComicJob {
  EffectJobRecord frame;
  const uint16_t* plane = nullptr;  // Grey16 luminance of the source
  float differenceExponent = 0.0f;  // e1 + 0.001
  float fold = 1.0f;                // k
  float step = 0.005f;              // q
  float line[3] = {0.0f, 0.0f, 0.0f};
  int halfSize = 1;  // u
  bool panorama = false;
};

void FillComicTables(TaskFuncParams tp) {
  const ComicJob& job = *static_cast<const ComicJob*>(tp.context);
  // The range is held to the table length, so a split that reaches past either end writes nothing
  // outside.
  const int start = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int i = start; i < end; ++i) {
    const float e = static_cast<float>(i) / 65535.0f;
    // For a slider of 0..1 the exponent runs from 0.181 down to 0.101, so small differences
    // already weigh a lot: at 0.181 a luminance difference of 0.01 gives about 0.43. Equal
    // luminances give 0.
    const float d = std::pow(e, job.differenceExponent);
    // Both signs are stored, so ComicColour can look up a signed difference without taking its
    // absolute value.
    MP_DiffLUT[65536 + i] = d;
    MP_DiffLUT[65536 - i] = d;
    LogTable()[i] = std::log(e + 1.0f) * (1.0f / std::log(2.0f));
    // A triangle wave: with fold 3, brightness 0.5 gives 1.5 and folds back to 0.5, while 1/3
    // reaches the peak of 1.
    const float v = std::fmod(e * job.fold, 2.0f);
    FoldTable()[i] = v <= 1.0f ? v : 2.0f - v;
    // The entry is a factor, not a level. With step 0.302, brightness 0.5 drops to 0.302 and the
    // factor is 0.604; applied to all three channels it leaves their ratio alone. The floor of
    // 0.001 above and below the line makes black give 1 instead of a division by zero.
    const float low = e - std::fmod(e, job.step);
    PosterTable()[i] = (low > 0.001f ? low : 0.001f) / (e > 0.001f ? e : 0.001f);
  }
}

int TableIndex(float v) {
  const float s = v * 65535.0f;
  // The negated test also sends a NaN to index 0 instead of letting it reach the cast.
  if (!(s > 0.0f)) return 0;
  return s >= 65535.0f ? 65535 : static_cast<int>(s);
}

// The effect colour of pixel (x, y) with centre luminance F (0..1) and
// its plane value L0.
MP_Color3 ComicColour(const ComicJob& job, int x, int y, float F, int l0, const int* wrap, const MP_Params* params) {
  const int w = job.frame.width;
  const int h = job.frame.height;
  const uint16_t* src = job.frame.source;
  // Moving the table start by l0 makes diff[L] the entry for L - l0.
  const float* diff = MP_DiffLUT + 65536 - l0;
  const int u = job.halfSize;
  // Clipping shifts the start of the every-other-row walk: with u = 5 and y = 3, far from the
  // bottom, the rows are -3, -1, 1, 3 and 5, so the centre row itself need not be sampled.
  const int ky0 = y - u < 0 ? -y : -u;
  const int ky1 = y + u < h - 1 ? u : h - 1 - y;
  int64_t sum[3] = {0, 0, 0};
  float total = 0.0f;
  int n = 0;
  auto take = [&](size_t pixel) {
    const uint16_t* q = src + pixel * 3;
    sum[0] += q[0];
    sum[1] += q[1];
    sum[2] += q[2];
    total += diff[job.plane[pixel]];
    ++n;
  };
  for (int ky = ky0; ky <= ky1; ky += 2) {
    int hw = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
    if (hw < 0) hw = 0;
    const size_t row = static_cast<size_t>(y + ky) * w;
    if (wrap) {
      // With hw at most w, the index x + kx + w stays within 0..3w - 1, the span the wrap table
      // has to cover.
      if (hw > w) hw = w;
      for (int kx = -hw; kx <= hw; kx += 2) take(row + static_cast<size_t>(wrap[x + kx + w]));
    } else {
      const int kx0 = -hw < -x ? -x : -hw;
      const int kx1 = x + hw < w - 1 ? hw : w - 1 - x;
      for (int kx = kx0; kx <= kx1; kx += 2) take(row + static_cast<size_t>(x + kx));
    }
  }
  float c[3] = {0.0f, 0.0f, 0.0f};
  float m = 0.0f;
  if (n > 0) {
    const float k = (1.0f / 65535.0f) / static_cast<float>(n);
    for (int i = 0; i < 3; ++i) c[i] = static_cast<float>(sum[i]) * k;
    m = total / static_cast<float>(n);
  }
  const float v = FoldTable()[l0];
  // Dividing by the largest channel brings that channel to v and keeps the ratio of the mean
  // colour. Where v or F is 0 the plain mean colour stays.
  if (v > 0.0f && F > 0.0f) {
    float unit[3];
    MP_NormalizeVec3(unit, c);
    const float top = MP_MaxF(unit[0], MP_MaxF(unit[1], unit[2]));
    for (int i = 0; i < 3; ++i) c[i] = unit[i] / top * v;
  }
  // Ink starts once the mean table value passes 0.5, and the fourth root makes it rise steeply: m
  // = 0.55 gives 0.1, then about 0.56, so a is about 0.19 and the line colour already holds 81
  // percent.
  float ink = (m - 0.5f) * 2.0f;
  ink = ink < 0.0f ? 0.0f : std::sqrt(std::sqrt(ink));
  const float a = (1.0f - ink) * (1.0f - ink);
  const float post = PosterTable()[l0];
  MP_Color3 e;
  e.r = (a * LogTable()[TableIndex(c[0])] + (1.0f - a) * job.line[0]) * post;
  e.g = (a * LogTable()[TableIndex(c[1])] + (1.0f - a) * job.line[1]) * post;
  e.b = (a * LogTable()[TableIndex(c[2])] + (1.0f - a) * job.line[2]) * post;
  return e;
}

template <bool Masked>
void ComicRows(TaskFuncParams tp) {
  const ComicJob& job = *static_cast<const ComicJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  // The vector has to outlive the row loop because wrap points into it; an empty one selects the
  // clipped walk in ComicColour.
  const std::vector<int> table = job.panorama ? MP_effectWrapTable(r.width) : std::vector<int>();
  const int* wrap = table.empty() ? nullptr : table.data();
  const MP_Params* params = tp.params;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * r.width;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = (row + static_cast<size_t>(x)) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, params, [&] {
          const MP_Color3 s = MP_readPixel16(r.source + i);
          const float F = params->lumr * s.r + params->lumg * s.g + params->lumb * s.b;
          return ComicColour(job, x, y, F, TableIndex(F), wrap, params);
        });
      } else {
        const int l0 = job.plane[row + x];
        MP_writePixel16(r.output + i,
                        ComicColour(job, x, y, static_cast<float>(l0) / 65535.0f, l0, wrap, params));
      }
    }
  }
}

}  // namespace

int MP_calcPixelComicPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  auto* plane = static_cast<uint16_t*>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), sizeof(uint16_t)));
  // The scratch buffer is not freed here, but the plane is owned by this function and must be
  // freed on every way out from this point.
  uint16_t* scratch = plane ? MP_effectScratch(width, height) : nullptr;
  if (!scratch) {
    std::free(plane);
    return MP_OUTOFMEMORY;
  }
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(plane);
    return MP_OUTOFMEMORY;
  }

  ComicJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  job.plane = plane;
  job.panorama = MP_UI_GetPanoramaMode() != 0;
  const int u = MP_effectKernelSize(params->p[kRadiusRow][0] * 50.0f * params->previewscalingfactor *
                                    params->unit_kernel_multiplier);
  job.halfSize = u < 1 ? 1 : u;
  job.differenceExponent = 1.0f - (params->p[kLineRow][0] * 0.08f + 0.82f) + 0.001f;
  job.fold = params->p[kFoldRow][0] * 2.0f + 1.0f;
  job.step = (0.3f - params->p[kStepsRow][0] * 0.3f) * 0.99f + 0.005f;
  // A step that is not a positive number (damaged preset) posterizes nothing.
  if (!(job.step > 0.0f)) job.step = 0.005f;
  for (int c = 0; c < 3; ++c) job.line[c] = params->p[kColourRow][2 + c];

  // The plane must be complete before the rows start, because ComicColour also reads it in rows
  // that belong to other workers.
  MP_EnhanceLuminanceJob planeJob;
  planeJob.width = width;
  planeJob.source = source;
  planeJob.plane = plane;
  MP_RunEnhanceLuminancePlanePass(&planeJob, height, params);
  MP_effectRunTablePrePass(FillComicTables, &job.frame, params);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? ComicRows<true> : ComicRows<false>, &job.frame, params, 1);
  MP_effectFinish(scratch, destination, width, height, false);
  std::free(plane);
  return MP_SUCCESS;
}
