/*
 * Rebuilds the picture as lit spheres, one per square cell, using a height plane to settle
 * overlaps. The entry function clears the sphere image and the heights in scratch memory, then
 * takes each cell's mean colour, derives a radius from it and draws every pixel whose new surface
 * is higher than the stored one. When blending is needed, EmptyRows afterwards handles the pixels
 * no sphere reached. The destination is written only by the final copy, because cells keep reading
 * the source until the last sphere is drawn.
 */
#include "engine/filters/artistic/bubble_tea.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kRasterRow = 0;
constexpr int kStructureRow = 1;
constexpr int kLightRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

struct SphereJob {
  // Has to stay the first member, since EmptyRows casts the &job.art it is started with back to
  // SphereJob.
  ArtJobBlock art;
  uint16_t* spheres = nullptr;  // Q
  const float* heights = nullptr;  // Z
};

// Blending form, pixels without a sphere: black blended over the source.
void EmptyRows(TaskFuncParams tp) {
  const SphereJob& job = *static_cast<const SphereJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < b.width; ++x) {
      const size_t at = static_cast<size_t>(y) * b.width + x;
      if (job.heights[at] != 0.0f) continue;
      MP_finishPixel(b.sourceImage + at * 3, job.spheres + at * 3, x, y, b.width, b.height, b.geometryRow,
                     tp.params, b.layerMethod, b.opacity, [](const MP_Color3&) { return MP_Color3{0.0f, 0.0f, 0.0f}; });
    }
}

}  // namespace

int MP_calcPixelBubble(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t imageBytes = 0, planeBytes = 0;
  if (!MP_PixelBytes(width, height, 6, &imageBytes) || !MP_PixelBytes(width, height, 4, &planeBytes))
    return MP_OUTOFMEMORY;
  // Rounds up to a multiple of 4: a 3 x 1 picture takes 18 bytes, so its heights begin at byte 20.
  const size_t planeOffset = (imageBytes + 3) & ~static_cast<size_t>(3);  // floats on 4-byte bounds
  auto* scratch = static_cast<uint8_t*>(MP_UI_GetScratchBuffer(planeOffset + planeBytes));
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  auto* q = reinterpret_cast<uint16_t*>(scratch);
  auto* z = reinterpret_cast<float*>(scratch + planeOffset);
  // Height 0 marks a pixel without a sphere, and the zeroed image is already the black background
  // that the unblended form needs.
  std::memset(scratch, 0, planeOffset + planeBytes);

  SphereJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = q;
  job.art.geometryRow = kGeometryRow;
  job.spheres = q;
  job.heights = z;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  const bool blend = MP_artNeedsBlend(job.art, params);

  // For a 1000 x 800 picture and p = 0.5, s is 800 * 0.5 * 0.05 + 3 = 23 and n is 23. The added 3
  // keeps the cell size above zero, without which the cell loops would not advance.
  const float s = static_cast<float>(width < height ? width : height) * MP_artFraction(params->p[kRasterRow][0]) *
                      0.05f + 3.0f;
  const int n = static_cast<int>(s + 0.05f);
  const float k = MP_artFraction(params->p[kStructureRow][0]);
  const float lx = MP_artFraction(params->p[kLightRow][0]) - 0.5f;
  const float ly = MP_artFraction(params->p[kLightRow][1]) - 0.5f;
  const float lz = 1.0f;
  const float lLen = std::sqrt(lx * lx + ly * ly + lz * lz);

  for (int y0 = 0; y0 < height; y0 += n) {
    const int y1 = y0 + n < height ? y0 + n : height;
    for (int x0 = 0; x0 < width; x0 += n) {
      const int x1 = x0 + n < width ? x0 + n : width;
      double sum[3] = {0.0, 0.0, 0.0};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          for (int c = 0; c < 3; ++c) sum[c] += source[(static_cast<size_t>(y) * width + x) * 3 + c];
      const float count = static_cast<float>((y1 - y0) * (x1 - x0));
      float m[3];
      for (int c = 0; c < 3; ++c) m[c] = static_cast<float>(sum[c]) / 65535.0f / count;
      // With s = 23 and a mean of 0.5 in each channel, the radius e is about 15.3 and f about
      // 0.33. The box then runs from x0 - 7 up to x0 + 30, around a centre at x0 + 11. The
      // constant 0.5 gives even a black cell a small sphere.
      const float e = (m[0] + m[1] + m[2] + 0.5f) * 0.3333f * s;
      const float f = e / s * 0.5f;
      const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
      const int reachBack = static_cast<int>(static_cast<float>(n) * f);
      const int reachOn = static_cast<int>((f + 1.0f) * static_cast<float>(n));
      const int vy0 = y0 - reachBack < 0 ? 0 : y0 - reachBack;
      const int vy1 = y0 + reachOn < height ? y0 + reachOn : height;
      const int vx0 = x0 - reachBack < 0 ? 0 : x0 - reachBack;
      const int vx1 = x0 + reachOn < width ? x0 + reachOn : width;
      for (int y = vy0; y < vy1; ++y)
        for (int x = vx0; x < vx1; ++x) {
          const float dx = static_cast<float>(x - cx), dy = static_cast<float>(y - cy);
          const float d2 = dx * dx + dy * dy;
          if (!(d2 < e * e)) continue;
          // Falls from 1 at the centre towards 0 at the rim. The 0.001 holds the quotient below 1,
          // so a drawn pixel gets a height above the cleared 0, which EmptyRows relies on.
          const float surface = 1.0f - std::sqrt(d2) / (e + 0.001f);
          const size_t at = static_cast<size_t>(y) * width + x;
          // At equal height the sphere drawn first stays.
          if (!(surface > z[at])) continue;
          z[at] = surface;
          const float zz = std::sqrt(surface);
          const float nx = dx / static_cast<float>(n), ny = dy / static_cast<float>(n);
          const float nLen = std::sqrt(nx * nx + ny * ny + zz * zz);
          const float cosine = (nx * lx + ny * ly + zz * lz) / (nLen * lLen * lLen);
          // Repeated squaring raises the cosine to the 16th power for a narrow highlight. With the
          // light centred, the middle of a sphere has cosine 1 and zz 1, so shade is 2 and a
          // colour of 0.4 becomes 0.8; larger results are cut at 1.
          const float c2 = cosine * cosine, c4 = c2 * c2, c8 = c4 * c4;
          const float shade = c8 * c8 + zz;
          const uint16_t* own = source + at * 3;
          float col[3];
          for (int c = 0; c < 3; ++c) {
            const float v = ((1.0f - k) * m[c] + k * static_cast<float>(own[c]) / 65535.0f) * shade;
            col[c] = v < 1.0f ? v : 1.0f;
          }
          const MP_Color3 colour{col[0], col[1], col[2]};
          // Blending starts from the source pixel and not from q, so a higher sphere replaces the
          // lower one instead of mixing with it.
          if (blend) {
            MP_finishPixel(own, q + at * 3, x, y, width, height, kGeometryRow, params, job.art.layerMethod,
                           job.art.opacity, [&](const MP_Color3&) { return colour; });
          } else {
            MP_writePixel16(q + at * 3, colour);
          }
        }
    }
    if (y0 % (8 * n) == 0) MP_artProgress(static_cast<float>(y0) / static_cast<float>(height));
  }
  // Runs after all cells, because only then is it settled which heights are still 0.
  if (blend) MP_artRunSinglePass(EmptyRows, &job.art, params);
  MP_MT_CopyRGB48(q, destination, width, height);
  return MP_SUCCESS;
}
