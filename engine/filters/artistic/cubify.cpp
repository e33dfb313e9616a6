/*
 * The picture is first redrawn as overlapping cube sprites into the scratch buffer, then mixed
 * with the source pixel by pixel. MP_calcPixelCubify derives a CubeLayout, DrawCubes walks the
 * grid and calls DrawCube for each cell, and CubeRows does the mixing with weights from the shared
 * float table, which therefore has to be filled first. Drawing ends before the first destination
 * pixel is written, so averages come from the untouched source even when both buffers are one.
 */
#include "engine/filters/artistic/cubify.h"

#include <cstdint>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kSizeRow = 0;
constexpr int kTransparencyRow = 1;
constexpr int kBorderRow = 2;
constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;
constexpr int kCubeSlot = 3;
constexpr int kBandRows = 64;

struct CubeLayout {
  int z = 4;        // size index 1..8
  int o = 10;       // cell half size
  float a = 0.0f;   // transparency
};

// The texel of the cube sprite under cell offset (dx, dy) from the cell's
// top left corner, or null where the sprite is transparent or off the
// texture.
const uint16_t* Texel(const ArtTexture16& t, const CubeLayout& c, int dx, int dy) {
  // Size z uses the band that starts at texture row (z - 1) * 64. The half size is at most 8 + 2 *
  // 8 + 1 = 25, so a cell is at most 50 rows high and cannot reach into the next band.
  const int row = dy + (c.z - 1) * kBandRows;
  if (dx < 0 || dx >= t.width || row < 0 || row >= t.height) return nullptr;
  const uint16_t* px = t.pixels + (static_cast<size_t>(row) * t.width + dx) * 3;
  return px[0] == 0 ? nullptr : px;
}

// One cell with centre (xc, yc), clipped to the picture.
void DrawCube(const uint16_t* src, uint16_t* cubes, int w, int h, const ArtTexture16& t, const CubeLayout& c,
              int xc, int yc) {
  // Only the loop range is clipped; sprite offsets are still counted from the unclipped corner, so
  // a cube cut by the picture edge keeps its shape.
  const int x0 = xc - c.o < 0 ? 0 : xc - c.o;
  const int x1 = xc + c.o > w ? w : xc + c.o;
  const int y0 = yc - c.o < 0 ? 0 : yc - c.o;
  const int y1 = yc + c.o > h ? h : yc + c.o;
  if (x0 >= x1 || y0 >= y1) return;
  uint64_t sum[3] = {0, 0, 0};
  uint64_t count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Averaging and drawing use the same opacity test, so the mean holds just the pixels this
      // cube will cover. If none is opaque, count stays 0 and nothing is drawn either.
      if (!Texel(t, c, x - xc + c.o, y - yc + c.o)) continue;
      const uint16_t* s = src + (static_cast<size_t>(y) * w + x) * 3;
      for (int k = 0; k < 3; ++k) sum[k] += s[k];
      ++count;
    }
  float mean[3] = {0.0f, 0.0f, 0.0f};
  if (count)
    for (int k = 0; k < 3; ++k) mean[k] = static_cast<float>(sum[k] / count);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint16_t* tex = Texel(t, c, x - xc + c.o, y - yc + c.o);
      if (!tex) continue;
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      for (int k = 0; k < 3; ++k) {
        // Shading can brighten as well as darken: a texel of 43690 leaves the colour unchanged,
        // and 65535 multiplies it by 1.5, so 50000 would become 75000 and is held at 65535.
        const float v = (static_cast<float>(src[i + k]) * c.a + (1.0f - c.a) * mean[k]) *
                        static_cast<float>(tex[k]) * 1.5f / 65535.0f;
        cubes[i + k] = v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
      }
    }
}

// The staggered grid: cell rows 2o - z apart starting at -2o; even rows
// from -2o, odd rows from -o, cells 2o apart.
void DrawCubes(const uint16_t* src, uint16_t* cubes, int w, int h, const ArtTexture16& t, const CubeLayout& c) {
  // The step is positive for every layout, since o is at least 2z + 1. With z = 4 and no border, o
  // is 9 and the step 14: cells 18 rows high overlap by 4, and the later row covers the earlier
  // one. The drawing order is therefore part of the look.
  const int step = 2 * c.o - c.z;
  int rowIndex = 0;
  for (int yc = -2 * c.o; yc < h + 2 * c.o; yc += step, ++rowIndex) {
    const bool odd = rowIndex % 2 == 1;
    // The walk starts and ends outside the picture so that the edges are covered too; DrawCube
    // returns early for cells that lie wholly outside.
    for (int xc = odd ? -c.o : -2 * c.o; xc < w + c.o * (2 + (odd ? 1 : 0)); xc += 2 * c.o)
      DrawCube(src, cubes, w, h, t, c, xc, yc);
  }
}

// Final pass: the cube image mixed into the picture by the curve's weight
// at the pixel's brightness.
template <bool Masked>
void CubeRows(TaskFuncParams tp) {
  const ArtJobBlock& b = *static_cast<const ArtJobBlock*>(tp.context);
  const float* curve = MP_SharedFloatTable;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      const uint16_t* s = b.sourceImage + i;
      const uint16_t* k = b.effect + i;
      // The factor just under one third keeps white at index 65534, inside the 65536 entries that
      // the mask allows.
      const int index = static_cast<int>(static_cast<float>(s[0] + s[1] + s[2]) * 0.33333f) & 0xFFFF;
      const float wgt = curve[index];
      auto effect = [&](const MP_Color3&) {
        float c[3];
        for (int ch = 0; ch < 3; ++ch) {
          const float v = ((1.0f - wgt) * s[ch] + wgt * k[ch]) / 65535.0f;
          c[ch] = v < 1.0f ? v : 1.0f;
        }
        return MP_Color3{c[0], c[1], c[2]};
      };
      if constexpr (Masked) {
        MP_finishPixel(s, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params, b.layerMethod,
                       b.opacity, effect);
      } else {
        // The lambda ignores its argument and reads the source through s, so an empty colour will
        // do here.
        MP_writePixel16(b.destination + i, effect(MP_Color3{}));
      }
    }
  }
}

}  // namespace

int MP_calcPixelCubify(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  ArtTexture16 texture;
  if (!MP_artTexture16(kCubeSlot, "2d_cubes.dat", "MP_calcPixelCubify", &texture))
    return MP_artNoTexture(width, height, source, destination);
  size_t bytes = 0;
  // Six bytes per pixel, three 16-bit channels; a size that cannot be computed is reported like a
  // failed allocation.
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* cubes = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!cubes) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  CubeLayout layout;
  // Truncation gives whole sizes: a slider of 0 gives 1, 0.5 gives 4 and 1 gives 8.
  layout.z = static_cast<int>(MP_artFraction(params->p[kSizeRow][0]) * 7.0f + 1.0f);
  layout.a = MP_artFraction(params->p[kTransparencyRow][0]);
  // The added 0.05 lifts products that rounding leaves just below a whole number; 0.5 gives 4.05
  // and so 4.
  const int m = static_cast<int>(MP_artFraction(params->p[kBorderRow][0]) * 8.0f + 0.05f);
  layout.o = m + 2 * layout.z + 1;

  ArtJobBlock block;
  block.width = width;
  block.height = height;
  block.sourceImage = source;
  block.destination = destination;
  block.effect = cubes;
  block.geometryRow = kGeometryRow;
  MP_artReadLayerRow(block, params, kLayerRow);
  MP_artRunTableJobs(MP_fillSplineTableJob, &block, params);

  // Pixels that no opaque texel covers keep this 0, so they count as black in the mix of CubeRows.
  std::memset(cubes, 0, bytes);
  DrawCubes(source, cubes, width, height, texture, layout);

  const bool blend = MP_artNeedsBlend(block, params);
  MP_artRunPasses(blend ? CubeRows<true> : CubeRows<false>, &block, params, 1.0f, 8);
  return MP_SUCCESS;
}
