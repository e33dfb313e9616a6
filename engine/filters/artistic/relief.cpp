/*
 * Shades every pixel by the angle between a light and the slope of the luminance around it, then
 * either multiplies the picture by that shade or keeps the brighter of the two. RunRelief does the
 * work for both entry points: it checks the input, obtains the luminance plane and geometry
 * tables, and fills one ReliefJob on its own stack. The plane and the power table are then
 * completed before the row workers start, because Shading reads both. The workers take neighbours
 * only from the plane and touch the picture at their own pixel alone.
 */
#include "engine/filters/artistic/relief.h"

#include <cmath>
#include <cstdint>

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
constexpr int kExponentRow = 1;
constexpr int kLightRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

// The member art has to stay first: RunRelief hands out the address of job.art, and ReliefRows
// casts the context back to the whole ReliefJob.
struct ReliefJob {
  ArtJobBlock art;
  const uint16_t* plane = nullptr;  // Grey16 luminance of the source
  KernelScan scan;                  // rows -K..K, half widths from lx, step 1
  MP_GradientWeights weights;
  float lightX = 0.0f;
  float lightY = 0.0f;
  // The fixed height keeps lightLength at 0.1 or more, so Shading can divide by it even with the
  // light exactly over the centre.
  float lightZ = 0.1f;
  float lightLength = 1.0f;  // |L|
};

// The shading of pixel (x, y): the power table at |cos| of the angle between
// the slope normal and the light.
float Shading(const ReliefJob& job, int x, int y) {
  const int w = job.art.width;
  const uint16_t* plane = job.plane;
  const float l0 = static_cast<float>(plane[static_cast<size_t>(y) * w + x]) * MP_INV65535F;
  // Both pointers are moved to the middle entry, so kernel offsets from -500 to 500 can be used as
  // indices directly.
  const float* wt = job.weights.weight + MP_RELIEF_MAX_RADIUS;
  const float* mag = job.weights.magnitude + MP_RELIEF_MAX_RADIUS;
  float sx = 0.0f, sy = 0.0f, ax = 0.0f, ay = 0.0f;
  // The magnitudes are summed only for neighbours really visited, so a kernel cut at a picture
  // edge is still normalised correctly.
  MP_ScanNeighbourhood(job.scan, x, y, [&](int nx, int ny, int kx, int ky) {
    const float d = l0 - static_cast<float>(plane[static_cast<size_t>(ny) * w + nx]) * MP_INV65535F;
    sx += d * wt[kx];
    sy += d * wt[ky];
    ax += mag[kx];
    ay += mag[ky];
  });
  // This is a weighted mean of differences within -1..1, times 10, so neither component exceeds 10
  // whatever the radius. A zero magnitude sum means that no neighbour lay off the axis, and the
  // slope is then zero too. Brightness rising to the right gives a negative gx, which is the x
  // part of the surface normal.
  const float gx = ax > 0.0f ? sx * 10.0f / ax : sx;
  const float gy = ay > 0.0f ? sy * 10.0f / ay : sy;
  const float c = (gx * job.lightX + gy * job.lightY + job.lightZ) / (std::sqrt(gx * gx + gy * gy + 1.0f) * job.lightLength);
  // A flat area gives 0.1 / lightLength: 1.0 with the light in the centre, about 0.196 with the
  // light at (1, 0.5). Negative cosines are mirrored, so slopes facing away from the light are
  // shaded like those facing it. The upper clamp catches rounding just above 1.
  int i = static_cast<int>(c * 65535.0f);
  if (i < 0) i = -i;
  return MP_SharedFloatTable[i > 65535 ? 65535 : i];
}

// Masked sends each pixel through MP_finishPixel for layer method, opacity and geometry; Foil
// selects the highlight instead of the multiplication. Both are template parameters, so the unused
// branches vanish from the pixel loop.
template <bool Masked, bool Foil>
void ReliefRows(TaskFuncParams tp) {
  const ReliefJob& job = *static_cast<const ReliefJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      const uint16_t* in = b.sourceImage + i;
      uint16_t* out = b.destination + i;
      if constexpr (Masked) {
        MP_finishPixel(in, out, x, y, b.width, b.height, b.geometryRow, tp.params, b.layerMethod, b.opacity,
                       [&](const MP_Color3& o) {
                         const float s = Shading(job, x, y);
                         if constexpr (Foil) return MP_Color3{std::fmax(o.r, s), std::fmax(o.g, s), std::fmax(o.b, s)};
                         return MP_Color3{o.r * s, o.g * s, o.b * s};
                       });
      } else if constexpr (Foil) {
        const float s = Shading(job, x, y);
        const MP_Color3 o = MP_readPixel16(in);
        MP_writePixel16(out, {std::fmax(o.r, s), std::fmax(o.g, s), std::fmax(o.b, s)});
      } else {
        const float s = Shading(job, x, y);
        // This path stays in 16-bit units and truncates: 40000 at a shade of 0.5 becomes 20000.
        for (int c = 0; c < 3; ++c) {
          const float v = static_cast<float>(in[c]) * s;
          out[c] = v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
        }
      }
    }
  }
}

int RunRelief(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
              bool foil) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // The factors are widened before multiplying, so a large picture can't overflow int.
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 2u;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!plane) return MP_OUTOFMEMORY;
  // Everything that can fail comes before the first write, which keeps the destination untouched
  // on an error.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  ReliefJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  job.art.table = MP_SharedFloatTable;
  // The small addend keeps the exponent above zero; at zero every shade would be 1 and the relief
  // would disappear. A slider at 0.5 gives 1.001, almost linear.
  job.art.lightExponent = MP_artFraction(params->p[kExponentRow][0]) * 2.0f + 0.001f;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  job.plane = plane;
  // The radius reaches at most the 500 rows the half widths and weights cover.
  const int radius = MP_reliefRadius(params->p[kRadiusRow][0] * 50.0f * params->previewscalingfactor *
                                     params->unit_kernel_multiplier);
  job.scan.width = width;
  job.scan.height = height;
  job.scan.radius = radius;
  job.scan.step = 1;
  job.scan.lx = params->lx;
  job.scan.panorama = MP_UI_GetPanoramaMode() != 0;
  MP_fillGradientWeights(radius, &job.weights);
  const float lx = params->p[kLightRow][0] - 0.5f;
  const float ly = params->p[kLightRow][1] - 0.5f;
  // The self comparison fails only for a non-number, which is replaced by the centre position. The
  // length below must be taken from these cleaned values.
  job.lightX = lx == lx ? lx : 0.0f;
  job.lightY = ly == ly ? ly : 0.0f;
  job.lightLength = std::sqrt(job.lightX * job.lightX + job.lightY * job.lightY + job.lightZ * job.lightZ);

  KernelJobBlock planeJob;
  planeJob.width = width;
  planeJob.height = height;
  planeJob.source = source;
  planeJob.luminance = plane;
  // The plane must be finished before any row is written: with source and destination in one
  // buffer, later neighbours would otherwise be read from shaded pixels.
  MP_RunLuminancePlanePass(&planeJob, params, MP_artThreadCount());
  MP_artRunTableJobs(MP_fillPowerTable, &job.art, params);

  const bool blend = MP_artNeedsBlend(job.art, params);
  TaskFunc rows = foil ? (blend ? ReliefRows<true, true> : ReliefRows<false, true>)
                       : (blend ? ReliefRows<true, false> : ReliefRows<false, false>);
  MP_artRunPasses(rows, &job.art, params, 1.0f, 1);
  return MP_SUCCESS;
}

}  // namespace

int MP_reliefRadius(float value) {
  // The negated test also catches a non-number. Both limits are checked before the cast, since
  // converting a float beyond the int range is undefined. Values between are truncated, so 1.9
  // gives 1.
  if (!(value >= 1.0f)) return 1;
  if (value >= static_cast<float>(MP_RELIEF_MAX_RADIUS)) return MP_RELIEF_MAX_RADIUS;
  return static_cast<int>(value);
}

void MP_fillGradientWeights(int radius, MP_GradientWeights* w) {
  const int r = radius < 1 ? 1 : (radius > MP_RELIEF_MAX_RADIUS ? MP_RELIEF_MAX_RADIUS : radius);
  const float rf = static_cast<float>(r);
  // Every offset of the table, not only -r..r: the half widths in lx (odd,
  // from the executor's radius group) may reach beyond r.
  for (int d = -MP_RELIEF_MAX_RADIUS; d <= MP_RELIEF_MAX_RADIUS; ++d) {
    const int a = d < 0 ? -d : d;
    // With r = 3, offset 1 weighs 3 / 2 = 1.5 and offset 3 weighs 3 / 4 = 0.75. The factor r
    // cancels in Shading, which divides by the sum of magnitudes.
    const float v = d == 0 ? 0.0f : rf / static_cast<float>(a + 1);
    w->weight[MP_RELIEF_MAX_RADIUS + d] = d < 0 ? -v : v;
    w->magnitude[MP_RELIEF_MAX_RADIUS + d] = v;
  }
}

// The bytes-per-pixel arguments are ignored here and in the foil look; pixels are taken as three
// 16-bit channels.
int MP_calcPixelWaxPaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  return RunRelief(width, height, source, destination, params, false);
}

int MP_calcPixelPlastics(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  return RunRelief(width, height, source, destination, params, true);
}
