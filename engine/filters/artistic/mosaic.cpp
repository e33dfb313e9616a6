/*
 * Rebuilds a picture from small tiles, taken either from the picture itself or from a texture
 * sheet. Both kernels choose a tile size, fill a library with brightness variants of each tile and
 * hand the job to Finish. There MatchRow picks the closest library tile for every block and tints
 * it into a separate mosaic, which is then blended over or copied to the destination. The library
 * and job.tiles must be complete before Finish, since matching reads them from several tasks.
 */
#include "engine/filters/artistic/mosaic.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/resample.h"

namespace {

constexpr int kTintRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;
// Exponents below 1 brighten a tile and those above 1 darken it: a sample of 0.25 becomes 0.5 at
// power 0.5 and 0.0625 at power 2.
constexpr float kPowers[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
// Must cover the largest photo library: a grid of 10 by 10 cells with 20 variants each needs 2000
// tiles.
constexpr int kMaxPhotoTiles = 2020;
constexpr int kThemeCells = 6;

// The job only borrows the library and the mosaic; the kernels own them as Buffers that outlive
// the call to Finish.
struct MosaicJob {
  ArtJobBlock art;
  int tw = 5, th = 5;
  size_t tileLength = 0;  // tw * th * 3 values
  int tiles = 0;
  const uint16_t* library = nullptr;
  float tint = 0.5f;  // b
  uint16_t* mosaic = nullptr;
};

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint16_t, FreeDeleter>;

// Appends the power-g variant of `tile` to the library, read in one of four
// orientations (flipY: upside down, flipX: mirrored).
uint16_t* AddTile(uint16_t* out, const uint16_t* tile, int tw, int th, float g, bool flipY, bool flipX) {
  for (int y = 0; y < th; ++y) {
    const int sy = flipY ? th - 1 - y : y;
    for (int x = 0; x < tw; ++x) {
      const int sx = flipX ? tw - 1 - x : x;
      const uint16_t* s = tile + (static_cast<size_t>(sy) * tw + sx) * 3;
      // Power 1 copies the samples directly, which avoids rounding losses from the trip through
      // float.
      for (int c = 0; c < 3; ++c)
        *out++ = g == 1.0f ? s[c]
                           : static_cast<uint16_t>(std::pow(static_cast<float>(s[c]) / 65535.0f, g) * 65535.0f);
    }
  }
  return out;
}

// One tile row: every block takes the best library tile, tinted towards its
// mean colour.
void MatchRow(TaskFuncParams tp) {
  const MosaicJob& job = *static_cast<const MosaicJob*>(tp.context);
  const int w = job.art.width, h = job.art.height;
  const int y0 = tp.firstRow;
  // Blocks at the bottom and right edges may be cut off. They are compared with, and filled from,
  // just the upper left part of a tile.
  const int y1 = y0 + job.th < h ? y0 + job.th : h;
  const uint16_t* src = job.art.sourceImage;
  for (int x0 = 0; x0 < w; x0 += job.tw) {
    const int x1 = x0 + job.tw < w ? x0 + job.tw : w;
    uint64_t best = UINT64_MAX;
    int chosen = 0;
    for (int k = 0; k < job.tiles; ++k) {
      const uint16_t* tile = job.library + job.tileLength * k;
      uint64_t sum = 0;
      // The sum can only grow, so a tile is dropped as soon as it reaches the best difference so
      // far.
      for (int y = y0; y < y1 && sum < best; ++y) {
        const uint16_t* s = src + (static_cast<size_t>(y) * w + x0) * 3;
        const uint16_t* t = tile + static_cast<size_t>(y - y0) * job.tw * 3;
        uint64_t row = 0;
        for (int i = 0; i < (x1 - x0) * 3; ++i) row += static_cast<uint64_t>(std::abs(s[i] - t[i]));
        // Each row's difference is counted in units of 256, so a row that differs by less than
        // that counts as equal. On a tie the earlier tile stays.
        sum += row >> 8;
      }
      if (sum < best) {
        best = sum;
        chosen = k;
      }
    }
    uint64_t total[3] = {0, 0, 0};
    for (int y = y0; y < y1; ++y) {
      const uint16_t* s = src + (static_cast<size_t>(y) * w + x0) * 3;
      for (int x = 0; x < x1 - x0; ++x)
        for (int c = 0; c < 3; ++c) total[c] += s[x * 3 + c];
    }
    const uint64_t count = static_cast<uint64_t>(x1 - x0) * (y1 - y0);
    float mean[3];
    for (int c = 0; c < 3; ++c) mean[c] = static_cast<float>(total[c] / count);
    float l = (mean[0] + mean[1] + mean[2]) / 3.0f / 65535.0f;
    // Keeps the division by l defined for black blocks.
    if (l < 0.001f) l = 0.001f;
    const uint16_t* tile = job.library + job.tileLength * chosen;
    const float b = job.tint;
    for (int y = y0; y < y1; ++y) {
      const uint16_t* t = tile + static_cast<size_t>(y - y0) * job.tw * 3;
      uint16_t* m = job.mosaic + (static_cast<size_t>(y) * w + x0) * 3;
      for (int x = 0; x < x1 - x0; ++x) {
        const uint16_t* tp3 = t + x * 3;
        const float c = (static_cast<float>(tp3[0]) + tp3[1] + tp3[2]) / 3.0f / 65535.0f;
        for (int ch = 0; ch < 3; ++ch) {
          // Gives the block's mean colour the brightness of the tile pixel. For a mean of 30000,
          // 20000, 10000 and a tile pixel averaging 40000, c / l is 2 and u becomes 60000, 40000,
          // 20000. A tint of 0 then keeps the tile's own colour, and 1 takes u alone.
          float u = mean[ch] * c / l;
          if (u > 65535.0f) u = 65535.0f;
          const float v = static_cast<float>(tp3[ch]) * (1.0f - b) + u * b;
          m[x * 3 + ch] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0));
        }
      }
    }
  }
}

// Matching, then the blend or the copy of the mosaic into the destination.
int Finish(MosaicJob& job, MP_Params* params, uint16_t* destination) {
  const int t = MP_artThreadCount();
  TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  int submitted = 0;
  for (int y = 0; y < job.art.height; y += job.th) {
    tp.firstRow = y;
    tp.endRow = y + job.th < job.art.height ? y + job.th : job.art.height;
    RunTask(MatchRow, tp);
    // Waiting after every t tasks limits how many tile rows are queued at once and gives a point
    // to report progress. The tasks write separate rows of the mosaic, so they need no locking.
    if (++submitted % t == 0) {
      WaitForTasks();
      MP_artProgress(static_cast<float>(y) / static_cast<float>(job.art.height));
    }
  }
  // Collects the last, possibly incomplete group; the blend or copy below needs the whole mosaic.
  WaitForTasks();
  if (MP_prepareGeometryTables(job.art.width, job.art.height, kGeometryRow, params) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  job.art.effect = job.mosaic;
  // The destination comes into use only now, so matching has read unchanged source samples even if
  // both are one buffer.
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  if (MP_artNeedsBlend(job.art, params))
    MP_artRunPasses(MP_artBlendRows, &job.art, params, 1.0f, -1);
  else
    MP_MT_CopyRGB48(job.mosaic, destination, job.art.width, job.art.height);
  MP_artProgress(1.0f);
  return MP_SUCCESS;
}

bool TileSize(int width, int height, float f, MosaicJob& job) {
  const int tw = static_cast<int>(static_cast<float>(width) * f);
  const int th = static_cast<int>(static_cast<float>(height) * f);
  // Tiles are at least 5 pixels each way: a 1000 x 300 picture with f = 0.01 gets tiles of 10 x 5.
  job.tw = tw > 5 ? tw : 5;
  job.th = th > 5 ? th : 5;
  job.tileLength = static_cast<size_t>(job.tw) * job.th * 3;
  return true;
}

}  // namespace

int MP_calcPixelFotoMosaik(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MosaicJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  // A higher slider means smaller tiles, from 0.03 down to 0.008 of each picture side.
  TileSize(width, height, (1.0f - MP_artFraction(params->p[0][0])) * 0.022f + 0.008f, job);
  // The slider sets a grid of n by n picture parts: 0 gives 1, 0.5 gives 5 and 1 gives 10.
  int n = static_cast<int>((MP_artFraction(params->p[1][0]) + 0.001f) * 9.0f + 1.0f);
  n = n < 1 ? 1 : (n > 10 ? 10 : n);
  job.tint = MP_artFraction(params->p[kTintRow][0]);

  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  Buffer mosaic(static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)));
  Buffer library(static_cast<uint16_t*>(MP_FrameworkAllocArray(job.tileLength * kMaxPhotoTiles, sizeof(uint16_t))));
  Buffer tile(static_cast<uint16_t*>(MP_FrameworkAllocArray(job.tileLength, sizeof(uint16_t))));
  if (!mosaic || !library || !tile) return MP_OUTOFMEMORY;

  uint16_t* out = library.get();
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const float fw = static_cast<float>(width), fh = static_cast<float>(height), fn = static_cast<float>(n);
      MP_MT_ResampleRGB48(static_cast<float>(job.tw), static_cast<float>(job.th), static_cast<float>(job.tw), fw, fh,
                          fw * c / fn, fh * r / fn, fw * (c + 1) / fn, fh * (r + 1) / fn, source, tile.get());
      // Five powers times four orientations make 20 tiles per cell, the factor used for job.tiles.
      // Orientation 0 is upright, 1 upside down, 2 mirrored and 3 both.
      for (float g : kPowers)
        for (int o = 0; o < 4; ++o) out = AddTile(out, tile.get(), job.tw, job.th, g, o == 1 || o == 3, o >= 2);
    }
  job.tiles = n * n * 20;
  job.library = library.get();
  job.mosaic = mosaic.get();
  return Finish(job, params, destination);
}

int MP_calcPixelThemeMosaik(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // The added 0.05 keeps a slider position just under a step from being cut down: 0.5 gives 1.05
  // and so choice 1.
  int choice = static_cast<int>(MP_artFraction(params->p[0][0]) * 2.0f + 0.05f);
  choice = choice > 2 ? 2 : choice;
  const int slot = 540 + choice;
  char file[32];
  std::snprintf(file, sizeof file, "2d_theme%02d.dat", choice + 1);
  ArtTexture16 sheet;
  if (!MP_artTexture16(slot, file, "MP_calcPixelThemeMosaik", &sheet))
    return MP_artNoTexture(width, height, source, destination);

  MosaicJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  TileSize(width, height, (1.0f - MP_artFraction(params->p[1][0])) * 0.026f + 0.004f, job);
  job.tint = MP_artFraction(params->p[kTintRow][0]);

  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  // Six by six cells with five powers each make 180 tiles, which is also the exact size of the
  // library below.
  const int tiles = kThemeCells * kThemeCells * 5;
  Buffer mosaic(static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)));
  Buffer library(static_cast<uint16_t*>(MP_FrameworkAllocArray(job.tileLength * tiles, sizeof(uint16_t))));
  Buffer tile(static_cast<uint16_t*>(MP_FrameworkAllocArray(job.tileLength, sizeof(uint16_t))));
  if (!mosaic || !library || !tile) return MP_OUTOFMEMORY;

  uint16_t* out = library.get();
  // The integer division gives whole-pixel cells; a sheet 1000 wide has cells of 166, and its last
  // 4 columns are not used.
  const float cw = static_cast<float>(sheet.width / kThemeCells), ch = static_cast<float>(sheet.height / kThemeCells);
  for (int r = 0; r < kThemeCells; ++r)
    for (int c = 0; c < kThemeCells; ++c) {
      MP_MT_ResampleRGB48(static_cast<float>(job.tw), static_cast<float>(job.th), static_cast<float>(job.tw),
                          static_cast<float>(sheet.width), static_cast<float>(sheet.height), cw * c, ch * r,
                          cw * (c + 1), ch * (r + 1), sheet.pixels, tile.get());
      // Sheet tiles are stored upright only, so each cell adds five entries, in step with the
      // count above.
      for (float g : kPowers) out = AddTile(out, tile.get(), job.tw, job.th, g, false, false);
    }
  job.tiles = tiles;
  job.library = library.get();
  job.mosaic = mosaic.get();
  return Finish(job, params, destination);
}
