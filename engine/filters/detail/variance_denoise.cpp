/*
 * Smooths an RGB48 picture with an edge-preserving window mean, built in a scratch image and
 * copied to the destination once the rows are done. MP_calcPixelDeNoiseVariance acquires the
 * buffers, fills the single g_job and runs the passes in a fixed order: luminance plane, kernel
 * weights, range tables, pixel rows. The row workers get the job through the task context and call
 * Change for each pixel, so the plane and tables it reads must be complete by then. Because g_job
 * is shared by the whole run, two runs must not overlap.
 */
#include "engine/filters/detail/variance_denoise.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/range_weight_tables.h"
#include "engine/filters/detail/wrap_columns.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kRadiusRow = 0;
constexpr int kSharpnessRow = 1;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;
// Index of the entry for a luminance difference of 0 in the signed tables, which hold negative
// differences below it and positive ones above it.
constexpr int kZero = MP_SHARED_SIGNED_TABLE_ENTRIES / 2;

// The frame's block (radius o, weight scale, scalar[0] = e, source, output =
// scratch image, luminance plane) and the panorama columns.
struct VarianceJob {
  KernelJobBlock frame;
  MP_WrapColumns columns;
};
VarianceJob g_job;

// Columns the window row dy spans to each side, held to 0..MP_KERNELWEIGHT_HALF. The wrap table is
// built with that same upper limit as its reach, so raising one without the other would send
// Change outside the table.
inline int HalfWidth(const MP_Params* params, int dy) {
  const int w = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
  return w < 0 ? 0 : (w > MP_KERNELWEIGHT_HALF ? MP_KERNELWEIGHT_HALF : w);
}

// The change v - c of each channel of pixel (x, y), in 16-bit units, before
// the mask: (1 - k) (Sc / S - c), summed as differences from the centre so
// that a uniform window gives exactly 0.
template <bool Panorama>
inline void Change(const VarianceJob& job, const MP_Params* params, int x, int y, float change[3]) {
  const KernelJobBlock& b = job.frame;
  const int w = b.width;
  const int o = b.radius;
  const size_t centre = static_cast<size_t>(y) * w + x;
  const int Lc = b.luminance[centre];
  const uint16_t* c = b.source + centre * 3;
  const int c0 = c[0], c1 = c[1], c2 = c[2];
  // Shifting the base by -Lc lets tap index with the neighbour's own L and still read the entry
  // for L - Lc: with Lc = 1000 and L = 1300 it reads entry kZero + 300.
  const float* rangeWeight = MP_RangeWeightLUT + kZero - Lc;
  const float* keepShare = MP_KeepShareLUT + kZero - Lc;
  float S = 0.0f, SK = 0.0f, D0 = 0.0f, D1 = 0.0f, D2 = 0.0f;
  // Adds one sample: S gathers the total weight, SK the weighted keep share, and D0 to D2 the
  // weighted colour differences from the centre.
  auto tap = [&](const uint16_t* plane, const uint16_t* px, float spatial) {
    const int L = *plane;
    const float weight = spatial * rangeWeight[L];
    S += weight;
    SK += weight * keepShare[L];
    D0 += weight * static_cast<float>(px[0] - c0);
    D1 += weight * static_cast<float>(px[1] - c1);
    D2 += weight * static_cast<float>(px[2] - c2);
  };
  // Rows outside the picture are dropped in both modes: with y = 2 and o = 5, dy starts at -2.
  const int dy0 = y < o ? -y : -o;
  const int dy1 = y + o > b.height - 1 ? b.height - 1 - y : o;
  for (int dy = dy0; dy <= dy1; ++dy) {
    const int h = HalfWidth(params, dy);
    const float* W = MP_KernelWeightRow(dy);
    const size_t row = static_cast<size_t>(y + dy) * w;
    const uint16_t* planeRow = b.luminance + row;
    const uint16_t* sourceRow = b.source + row * 3;
    // The column table is needed only where a window row leaves the picture. Inside it the plain
    // loop visits the same columns without a lookup, so the two clamps below take effect only in
    // the worker without panorama.
    if (!Panorama || (x - h >= 0 && x + h <= w - 1)) {
      const int x1 = x - h < 0 ? -x : -h;
      const int x2 = x + h > w - 1 ? w - 1 - x : h;
      for (int dx = x1; dx <= x2; ++dx) tap(planeRow + x + dx, sourceRow + 3 * (x + dx), W[dx]);
    } else {
      for (int dx = -h; dx <= h; ++dx) {
        const int col = job.columns.at(x + dx);
        tap(planeRow + col, sourceRow + 3 * col, W[dx]);
      }
    }
  }
  // S = 4, SK = 1 and D0 = 800 give keep = 0.25, share = 0.1875 and a change of 150, which is the
  // mean difference of 200 reduced by the quarter that is kept.
  const float keep = SK / S;
  const float share = (1.0f - keep) / S;
  change[0] = share * D0;
  change[1] = share * D1;
  change[2] = share * D2;
}

// Truncates after holding the value to 0..65535. A NaN fails the first comparison and becomes 0.
inline uint16_t Store16(float v) {
  return v > 0.0f ? (v < 65535.0f ? static_cast<uint16_t>(v) : uint16_t(65535)) : uint16_t(0);
}

// Row worker. Full routes the pixel through MP_finishKernelPixel for layer method, opacity and
// geometry, while the other variant writes the masked change directly. Both choices are template
// arguments, so the inner loops do not test them per pixel.
template <bool Full, bool Panorama>
void Rows(TaskFuncParams tp) {
  const VarianceJob& job = *static_cast<const VarianceJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    const uint16_t* in = b.source + i * 3;
    uint16_t* out = b.output + i * 3;
    const float m = MP_SplineLUT[b.luminance[i]];
    if constexpr (Full) {
      MP_finishKernelPixel(in, out, x, y, b, kGeometryRow, tp.params, [&](const MP_Color3& o) {
        float change[3];
        Change<Panorama>(job, tp.params, x, y, change);
        // Change works in 16-bit units but the colour here is a fraction, hence the rescaling of
        // each channel.
        return MP_Color3{o.r + m * change[0] * MP_INV65535F, o.g + m * change[1] * MP_INV65535F,
                         o.b + m * change[2] * MP_INV65535F};
      });
    } else {
      float change[3];
      Change<Panorama>(job, tp.params, x, y, change);
      for (int k = 0; k < 3; ++k) out[k] = Store16(static_cast<float>(in[k]) + m * change[k]);
    }
  });
}

// Indexed [full][panorama], in the order of the template arguments of Rows.
constexpr TaskFunc kWorkers[2][2] = {{Rows<false, false>, Rows<false, true>}, {Rows<true, false>, Rows<true, true>}};

// Holds v to 0..1; a NaN fails v > 0 and becomes 0.
float Fraction(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace

// A setting of 0.5 with a preview factor of 0.5 and a unit multiplier of 1 gives 12.5, which
// truncates to a radius of 12.
int MP_calcVarianceRadius(const MP_Params* params) {
  const float f =
      params->p[kRadiusRow][0] * static_cast<float>(MP_MAX_DN_KERNELSIZE) * params->previewscalingfactor *
      params->unit_kernel_multiplier;
  // A damaged preset (non-number, huge or negative) stays on the slider.
  if (!(f >= 1.0f)) return 1;
  // The limit is tested before the cast because converting a float beyond the int range is
  // undefined.
  return f >= static_cast<float>(MP_MAX_DN_KERNELSIZE) ? MP_MAX_DN_KERNELSIZE : static_cast<int>(f);
}

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t planeBytes = 0, imageBytes = 0;
  // The workers write RGB48 pixels whatever byte count the caller names.
  if (!MP_PixelBytes(width, height, 2, &planeBytes) || !MP_PixelBytes(width, height, 6, &imageBytes)) {
    return MP_OUTOFMEMORY;
  }
  auto* plane = static_cast<uint16_t*>(MP_FrameworkAlloc(planeBytes));
  if (!plane) return MP_OUTOFMEMORY;
  // Unlike plane and the column table, the scratch image is not freed on any path here. Every exit
  // added below has to release the other two.
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(imageBytes));
  if (!scratch) {
    std::free(plane);
    return MP_OUTOFMEMORY;
  }
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  MP_WrapColumns columns;
  if (panorama && !MP_BuildWrapColumns(width, MP_KERNELWEIGHT_HALF, &columns)) {
    std::free(plane);
    return MP_OUTOFMEMORY;
  }
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    // Null outside panorama mode, where std::free does nothing.
    std::free(columns.table);
    std::free(plane);
    return MP_OUTOFMEMORY;
  }

  // Replacing the whole job keeps any field of an earlier run from surviving into this one.
  g_job = VarianceJob{};
  KernelJobBlock& b = g_job.frame;
  b.width = width;
  b.height = height;
  b.radius = MP_calcVarianceRadius(params);
  b.loopstep = 1;
  b.weightScale = MP_KernelWeightScale(b.radius);
  // Maps 0..1 to 0.001..1. An exponent of 0 would make the keep share 1 for every difference, and
  // nothing would be smoothed.
  b.scalar[0] = Fraction(params->p[kSharpnessRow][0]) * 0.999f + 0.001f;
  b.source = source;
  b.output = scratch;
  b.luminance = plane;
  b.params = params;
  b.blendMode = MP_KernelBlendMode(params, kLayerRow);
  b.opacity = MP_KernelOpacity(params, kLayerRow);
  g_job.columns = columns;
  const bool full = MP_KernelNeedsMaskedWorker(params, kLayerRow);

  const int threads = MP_UI_GetThreadCount();
  MP_RunLuminancePlanePass(&b, params, threads);
  MP_RunKernelWeightPass(&b, params, threads);
  MP_RunKernelTablePass(MP_MT_FillRangeWeightTables, &b, params, threads);
  // The frame's passes hand the block's address to the jobs; VarianceJob starts with it.
  MP_RunKernelPasses(kWorkers[full][panorama], &b, params, threads, 1);
  std::free(columns.table);
  std::free(plane);
  // A cancelled run leaves rows of the scratch image unwritten: they never reach the destination.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(scratch, destination, width, height);
  // A cancelled run also ends with MP_SUCCESS, so the return value alone does not tell whether the
  // destination was written.
  return MP_SUCCESS;
}
