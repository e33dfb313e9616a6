/*
 * Darkens bright areas in four rounds that share one blurred luminance plane. The entry point gets
 * its memory, fills both tables in MP_LUTInt, has planeRows write the plane from the input, blurs
 * it and then repeats recoverRows. The first round reads the source, the later ones the scratch
 * image, and a separate blend pass follows when the blend settings call for it. The passes share
 * MP_KernelJob, whose buffers are reassigned between them, so those assignments belong to the
 * order of the steps.
 */
#include "engine/filters/tone/highlight_recover.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kBlendRow = 3;
constexpr int kGeometryRow = 4;
constexpr int kIterations = 4;

// Job block: source the input of the pass, destination its output;
// buffer[0] the luminance plane, buffer[1] the colour map or null;
// scalar[0] the plane exponent k; integer[0] trunc(16384 S), integer[1..3]
// the 14-bit luminance weights. MP_LUTInt holds the plane curve A (first
// table) and the square curve Q (second).
void tableJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float k = job.scalar[0];
  for (int i = task.firstRow; i < task.endRow; ++i) {
    const float x = static_cast<float>(i) / 65535.0f;
    const float a = std::pow(x, k) * 65535.0f;
    // The limits catch an infinite power, which a negative exponent gives at level 0, before the
    // cast. With k = 2 level 32768 becomes 16384, so mid tones count for less in the plane than
    // highlights.
    MP_LUTInt[i] = a > 0.0f ? (a < 65535.0f ? static_cast<int>(a) : 65535) : 0;
    MP_LUTInt[65536 + i] = static_cast<int>(x * x * 65535.0f);
  }
}

// Holds a luminance to the first table; weights summing above 1 would otherwise index into the
// square curve that follows it.
inline int64_t level(int64_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

void planeRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  auto* plane = static_cast<uint16_t*>(job.buffer[0]);
  const auto* map = static_cast<const uint16_t*>(job.buffer[1]);
  const size_t first = static_cast<size_t>(task.firstRow) * job.width;
  const size_t end = static_cast<size_t>(task.endRow) * job.width;
  for (size_t p = first; p < end; ++p) {
    const uint16_t* px = job.source + 3 * p;
    int64_t lum;
    if (map) {
      const uint16_t* w = map + 3 * p;
      // Map weights count 32767 as 1, hence the shift by 15, where the record's 14-bit weights
      // take 14.
      lum = (int64_t{px[0]} * w[0] + int64_t{px[1]} * w[1] + int64_t{px[2]} * w[2]) >> 15;
    } else {
      lum = (int64_t{job.integer[1]} * px[0] + int64_t{job.integer[2]} * px[1] + int64_t{job.integer[3]} * px[2]) >>
            14;
    }
    plane[p] = static_cast<uint16_t>(MP_LUTInt[level(lum)]);
  }
}

void recoverRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const auto* plane = static_cast<const uint16_t*>(job.buffer[0]);
  const int64_t strength = job.integer[0];
  const int* square = MP_LUTInt + 65536;
  const size_t first = static_cast<size_t>(task.firstRow) * job.width;
  const size_t end = static_cast<size_t>(task.endRow) * job.width;
  for (size_t p = first; p < end; ++p) {
    const uint16_t* in = job.source + 3 * p;
    // The channels are copied before anything is written, because the middle rounds read and write
    // the same scratch image.
    const int64_t c[3] = {in[0], in[1], in[2]};
    // Brings plane times strength to a 14-bit weight: a plane value of 65535 at full strength
    // gives 16383.
    const int64_t d = (int64_t{plane[p]} * strength) >> 16;
    // The index averages red, blue and twice green, so it cannot exceed 65535 and needs no clamp.
    // The square root makes dark pixels move less: a grey of 16384 gets about half the weight of
    // white.
    const int64_t v = static_cast<int64_t>(MP_LUTSqrt[(c[0] + 2 * c[1] + c[2]) >> 2] * 16384.0f);
    int64_t m2[3];
    for (int k = 0; k < 3; ++k) {
      // First towards the square by d, then back towards the input by v. A grey of 32768 with the
      // same plane value at full strength has d = 8192 and a square of 16384, so m1 is 24576; v is
      // 11585 and m2 becomes 26975.
      const int64_t m1 = (square[c[k]] * d + (16384 - d) * c[k]) >> 14;
      m2[k] = (m1 * v + (16384 - v) * c[k]) >> 14;
    }
    float u = static_cast<float>(c[0] + c[1] + c[2]) * 0.3333f;
    // Black has a channel sum of 0; the floor makes its ratio 0 instead of 0 / 0.
    u = u > 0.001f ? u : 0.001f;
    int64_t mn = m2[0], mx = m2[0];
    for (int k = 1; k < 3; ++k) {
      mn = m2[k] < mn ? m2[k] : mn;
      mx = m2[k] > mx ? m2[k] : mx;
    }
    const float sat = std::sqrt(static_cast<float>(mx - mn) / static_cast<float>(mx > 1 ? mx : 1));
    const float mean = static_cast<float>(m2[0] + m2[1] + m2[2]) * 0.3333f;
    // The ratio first: an unchanged pixel (white, strength 0) keeps exactly 1.
    const float ratio = mean / u;
    uint16_t* out = job.destination + 3 * p;
    for (int k = 0; k < 3; ++k) {
      // Strongly saturated results keep m2 as it is, while weakly saturated ones take the input's
      // channel proportions scaled to the new mean, which holds their hue.
      const float o = static_cast<float>(m2[k]) * sat + static_cast<float>(c[k]) * (1.0f - sat) * ratio;
      out[k] = o > 0.0f ? (o < 65535.0f ? static_cast<uint16_t>(o) : uint16_t(65535)) : 0;
    }
  }
}

// Blurs the plane in place (two passes); MP_SUCCESS or the blur's failure.
int blurPlane(int width, int height, uint16_t* plane, float smoothing) {
  const float size = static_cast<float>(width > height ? width : height);
  // A radius beyond the picture blurs no further; a damaged record must not
  // overflow it.
  float half = size * (smoothing * smoothing * 0.15f + 0.001f) * 0.5f;
  if (half > size) half = size;
  // Doubling after the cut makes the radius even: 5000 pixels with smoothing 0.5 give half =
  // 96.25, so the radius is 192.
  const int radius = 2 * MP_cutToInt(half);
  if (MP_UI_GetPanoramaMode() != 0) {
    MP_Params blur{};
    blur.p[0][0] = static_cast<float>(radius);
    blur.p[1][0] = 2.0f;
    return MP_BlurGrey16WrapSteps(width, height, plane, plane, 2, 2, &blur);
  }
  return MP_MT_BlurUnsignedShortBufferKernelSize(radius, 2, width, height, plane, plane, 2, 2);
}

int weight14(float w) { return MP_cutToInt(w * 16384.0f); }

}  // namespace

int MP_calcPixelHighlightRecover(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  auto* plane = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels, 2));
  auto* work = plane ? static_cast<uint16_t*>(MP_UI_GetScratchBuffer(pixels * 6)) : nullptr;
  // Covers a failed plane as well as a failed scratch buffer, since std::free accepts null. The
  // scratch buffer belongs to the engine and is not freed here.
  if (!work) {
    std::free(plane);
    return MP_OUTOFMEMORY;
  }
  // Without memory for the colour map the record's weights serve.
  uint16_t* map = nullptr;
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) {
    map = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3, 2));
    if (map) MP_TMcalcColmap(params->p[0][0], source, map, width, height, 6, 6);
  }
  auto fail = [&] {
    std::free(map);
    std::free(plane);
    return MP_OUTOFMEMORY;
  };
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return fail();

  const float strength = params->p[0][0];
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  const bool blending = MP_needsFullWorker(blend, params);
  MP_setKernelJob(width, height, source, work, blend, kGeometryRow);
  MP_KernelJob.buffer[0] = plane;
  MP_KernelJob.scalar[0] = params->p[2][0] + 1.0f;
  MP_KernelJob.integer[0] = MP_cutToInt(strength * 16384.0f);
  MP_KernelJob.integer[1] = weight14(params->lumr);
  MP_KernelJob.integer[2] = weight14(params->lumg);
  MP_KernelJob.integer[3] = weight14(params->lumb);
  // The tables must stand before planeRows, which sends each luminance through the first one.
  MP_runTablePass(tableJob, MP_kernelTask(params), MP_tableJobsCapped());

  // The plane of the input, once for all iterations; nothing is written
  // into the destination before it stands.
  MP_KernelJob.buffer[1] = map;
  MP_runSinglePass(planeRows, MP_kernelTask(params), height);
  if (blurPlane(width, height, plane, params->p[1][0]) != MP_SUCCESS) return fail();

  for (int j = 0; j < kIterations; ++j) {
    MP_KernelJob.source = j == 0 ? source : work;
    // The destination is written in the last round at the earliest, because it may be the source
    // buffer. With blending on, all four rounds stay in the scratch image, so the blend pass still
    // finds the original pixels in source.
    MP_KernelJob.destination = j == kIterations - 1 && !blending ? destination : work;
    MP_runMainPasses(recoverRows, MP_kernelTask(params), height, 0);
    MP_ReportKernelProgress(j + 1, kIterations);
  }
  if (blending) {
    MP_KernelJob.source = source;
    MP_KernelJob.destination = destination;
    // From here buffer[0] carries the finished scratch image instead of the plane, so recoverRows
    // cannot run again without setting it back.
    MP_KernelJob.buffer[0] = work;
    MP_runMainPasses(MP_MT_BlendAuxiliaryImage, MP_kernelTask(params), height, 0);
  }
  std::free(map);
  std::free(plane);
  return MP_SUCCESS;
}
