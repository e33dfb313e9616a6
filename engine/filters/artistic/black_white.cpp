/*
 * Turns each pixel black or white by comparing its luminance with a percentile of its
 * neighbourhood, then mixes that with the source colour through a curve. The entry function first
 * fills two shared inputs, the grey plane in scratch memory and MP_SplineLUT, and only then starts
 * the row workers that read them. The workers call Threshold per pixel, either directly or as a
 * callback of the masked finish. Neighbourhoods reach across rows, so the whole plane has to exist
 * before the first worker runs.
 */
#include "engine/filters/artistic/black_white.h"

#include <cstdint>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kRadiusRow = 0;
constexpr int kWhiteRow = 1;
constexpr int kMaskRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

struct BlackWhiteJob {
  // Has to stay the first member: the passes are handed &job.art, and BlackWhiteRows casts that
  // address back to the whole job.
  ArtJobBlock art;
  const uint16_t* plane = nullptr;  // Grey16 luminance; its high byte is the histogram bin
  KernelScan scan;                  // rows -r..r and half widths from lx on the step grid
  float white = 0.0f;               // percentile w
};

// The black-and-white colour of pixel (x, y) with source colour o, mixed
// with o by the mask curve at the pixel's luminance.
MP_Color3 Threshold(const BlackWhiteJob& job, int x, int y, const MP_Color3& o, const MP_Params* params) {
  const int w = job.art.width;
  const uint16_t* plane = job.plane;
  int histogram[256];
  std::memset(histogram, 0, sizeof histogram);
  int count = 0;
  MP_ScanNeighbourhood(job.scan, x, y, [&](int nx, int ny, int, int) {
    ++histogram[plane[static_cast<size_t>(ny) * w + nx] >> 8];
    ++count;
  });
  // Walks up the bins until more than t samples are counted, which leaves n one past the bin that
  // crossed. With 81 samples and white 0.5, t is 40 and the 41st sample decides; if it lies in bin
  // 127, n is 128 and the limit is 128/256 = 0.5. With white 1 the sum cannot exceed t, so the
  // walk ends at n = 256 and a limit of 1.0.
  const int t = static_cast<int>(static_cast<float>(count) * job.white);
  int n = 0;
  int below = 0;
  while (n < 256 && !(below > t)) below += histogram[n++];
  const float l = params->lumg * o.g + params->lumr * o.r + params->lumb * o.b;
  const float m = l < static_cast<float>(n) * 0.00390625f ? 0.0f : 1.0f;
  // Luminance 0.5 reads entry 32767; the mask confines the index to 0..65535. A v of 0 keeps the
  // source colour, a v of 1 gives plain black or white.
  const float v = MP_SplineLUT[static_cast<unsigned>(static_cast<int>(l * 65535.0f)) & 0xFFFFu];
  return {(1.0f - v) * o.r + v * m, (1.0f - v) * o.g + v * m, (1.0f - v) * o.b + v * m};
}

template <bool Masked>
void BlackWhiteRows(TaskFuncParams tp) {
  const BlackWhiteJob& job = *static_cast<const BlackWhiteJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_finishPixel(b.sourceImage + i, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params,
                       b.layerMethod, b.opacity,
                       [&](const MP_Color3& o) { return Threshold(job, x, y, o, tp.params); });
      } else {
        MP_writePixel16(b.destination + i, Threshold(job, x, y, MP_readPixel16(b.sourceImage + i), tp.params));
      }
    }
  }
}

}  // namespace

int MP_calcPixelBlackWhite(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 2u;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!plane) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  BlackWhiteJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  job.plane = plane;
  job.white = MP_artFraction(params->p[kWhiteRow][0]);
  // Radius and step as the smoothing kernels take them: r held to 1..500, a
  // multiple of the step.
  int radius = 1, step = 1;
  MP_calcKernelRadiusAndStep(params, kRadiusRow, &radius, &step);
  job.scan.width = width;
  job.scan.height = height;
  job.scan.radius = radius;
  job.scan.step = step;
  job.scan.lx = params->lx;
  job.scan.panorama = MP_UI_GetPanoramaMode() != 0;

  KernelJobBlock planeJob;
  planeJob.width = width;
  planeJob.height = height;
  planeJob.source = source;
  planeJob.luminance = plane;
  const int threads = MP_artThreadCount();
  MP_RunLuminancePlanePass(&planeJob, params, threads);
  // Has to come before the row passes, because Threshold reads the table that this call fills from
  // the mask row.
  MP_RunKernelSplinePass(MP_SplineLUT, params, kMaskRow, threads);

  const bool blend = MP_artNeedsBlend(job.art, params);
  MP_artRunPasses(blend ? BlackWhiteRows<true> : BlackWhiteRows<false>, &job.art, params, 1.0f, 4);
  return MP_SUCCESS;
}
