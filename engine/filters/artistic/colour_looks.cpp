/*
 * Gives a picture one of three colour treatments: darkening by depth, scaling by a luminance
 * table, or blocks painted in a fixed palette of sixteen colours. Every entry starts with Prepare,
 * which checks the arguments and fills the shared job block, and then reads its own control. The
 * first two run row workers in a masked or a plain form, chosen once per run by MP_artNeedsBlend;
 * the third loops over its blocks directly. Where blending is needed, MP_finishPixel receives the
 * source pixel and the effect colour.
 */
#include "engine/filters/artistic/colour_looks.h"

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/artistic/popart.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kControlRow = 0;
constexpr int kLayerRow = 1;
constexpr int kGeometryRow = 2;

// The first steps of every entry here: refusals, geometry preparation and
// the layer row; kGoOn when the run goes on, else the entry's result.
constexpr int kGoOn = 1;
int Prepare(int width, int height, const unsigned short* source, unsigned short* destination, MP_Params* params,
            ArtJobBlock* block) {
  // Callers read params only after Prepare has returned kGoOn, which is what protects them from a
  // null record. kGoOn must therefore stay different from every code returned here.
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  block->width = width;
  block->height = height;
  block->sourceImage = source;
  block->destination = destination;
  block->geometryRow = kGeometryRow;
  MP_artReadLayerRow(*block, params, kLayerRow);
  return kGoOn;
}

// ---- underwater ----

struct UnderWaterJob {
  // art has to stay the first member: the pass is handed &job.art, and the worker casts its
  // context back to UnderWaterJob.
  ArtJobBlock art;
  float depth = 0.0f;  // D
};

// Holding the loss to 0..1 matters because keep is unsigned: a loss above 1 would wrap to a huge
// factor, and a negative one would brighten.
float Loss(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

template <bool Masked>
void UnderWaterRows(TaskFuncParams tp) {
  const UnderWaterJob& job = *static_cast<const UnderWaterJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Depth grows by up to 0.2 from the top row to the bottom, and red fades first, then green,
    // then blue. At depth 0.5 the top row loses 0.75, 0.375 and 0, so keep is 4096, 10240 and
    // 16384, and a pixel of 40000 in each channel becomes 10000, 25000 and 40000.
    const float d = static_cast<float>(y) / static_cast<float>(b.height) * 0.2f + job.depth;
    const float loss[3] = {Loss(d * 1.5f), Loss((d - 0.25f) * 1.5f), Loss((d - 0.5f) * 1.5f)};
    uint32_t keep[3];
    for (int c = 0; c < 3; ++c) keep[c] = 16384u - static_cast<uint32_t>(loss[c] * 16384.0f);
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      const uint16_t* in = b.sourceImage + i;
      uint16_t v[3];
      for (int c = 0; c < 3; ++c) v[c] = static_cast<uint16_t>((in[c] * keep[c]) >> 14);
      if constexpr (Masked) {
        // The callback ignores the colour it is given and returns the finished effect colour;
        // method, opacity and geometry are applied by MP_finishPixel.
        MP_finishPixel(in, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params, b.layerMethod,
                       b.opacity, [&](const MP_Color3&) { return MP_readPixel16(v); });
      } else {
        for (int c = 0; c < 3; ++c) b.destination[i + c] = v[c];
      }
    }
  }
}

// ---- posterize ----

template <bool Masked>
void PosterizeRows(TaskFuncParams tp) {
  const ArtJobBlock& b = *static_cast<const ArtJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  // 14-bit weights. Even with all three at 16384 the sum below peaks at 3 * 16384 * 65535, which
  // still fits 32 bits.
  const uint32_t wr = static_cast<uint32_t>(MP_artFraction(p->lumr) * 16384.0f);
  const uint32_t wg = static_cast<uint32_t>(MP_artFraction(p->lumg) * 16384.0f);
  const uint32_t wb = static_cast<uint32_t>(MP_artFraction(p->lumb) * 16384.0f);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      const uint16_t* in = b.sourceImage + i;
      uint32_t lum = (wr * in[0] + wg * in[1] + wb * in[2]) >> 14;
      if (lum > 65535u) lum = 65535u;  // weights that add up to more than 1
      // The table is indexed by luminance and yields one factor for all three channels, so their
      // ratios hold until a channel reaches the upper limit.
      const float t = MP_SharedFloatTable[lum];
      if constexpr (Masked) {
        MP_finishPixel(in, b.destination + i, x, y, b.width, b.height, b.geometryRow, p, b.layerMethod, b.opacity,
                       [&](const MP_Color3&) {
                         auto ch = [t](uint16_t v) {
                           // Same product as in the plain branch, but on the 0..1 scale of
                           // MP_Color3.
                           const float e = static_cast<float>(v) * t * MP_INV65535F;
                           return e < 1.0f ? e : 1.0f;
                         };
                         return MP_Color3{ch(in[0]), ch(in[1]), ch(in[2])};
                       });
      } else {
        uint16_t v[3];
        for (int c = 0; c < 3; ++c) {
          const float e = static_cast<float>(in[c]) * t;
          v[c] = e < 65535.0f ? static_cast<uint16_t>(e) : uint16_t(65535);
        }
        for (int c = 0; c < 3; ++c) b.destination[i + c] = v[c];
      }
    }
  }
}

// ---- C64 ----

constexpr uint8_t kPalette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

// Compares squared distances in 8-bit RGB. An average of (120, 120, 120) lies 3 * 12^2 = 432 from
// entry 12 and 2523 from entry 15, so 12 wins.
int NearestPaletteIndex(int r, int g, int b) {
  int best = 0;
  // -1 marks that nothing has been compared yet, so entry 0 is always taken first.
  int bestDistance = -1;
  for (int k = 0; k < 16; ++k) {
    const int dr = r - kPalette[k][0], dg = g - kPalette[k][1], db = b - kPalette[k][2];
    const int d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {  // equal distance: the lower index stays
      best = k;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

int MP_calcPixelUnderWater(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  UnderWaterJob job;
  const int go = Prepare(width, height, source, destination, params, &job.art);
  if (go != kGoOn) return go;
  job.depth = MP_artFraction(params->p[kControlRow][0]);
  const bool blend = MP_artNeedsBlend(job.art, params);
  // The worker form is picked here for the whole run, which spares the pixel loop a test.
  MP_artRunPasses(blend ? UnderWaterRows<true> : UnderWaterRows<false>, &job.art, params, 1.0f, 8);
  return MP_SUCCESS;
}

int MP_calcPixelPosterize(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  ArtJobBlock block;
  const int go = Prepare(width, height, source, destination, params, &block);
  if (go != kGoOn) return go;
  // The step runs from 0.302 at a fraction of 0 down to 0.005 at 1, with 0.1535 at 0.5. The added
  // 0.005 keeps it above 0.
  block.posterizeStep = (0.3f - MP_artFraction(params->p[kControlRow][0]) * 0.3f) * 0.99f + 0.005f;
  block.table = MP_SharedFloatTable;
  // The table has to be complete before the pixel pass, since any row may look up any luminance.
  // It is a shared engine table and is refilled on every run.
  MP_artRunTableJobs(MP_fillPosterizeTable, &block, params);
  const bool blend = MP_artNeedsBlend(block, params);
  MP_artRunPasses(blend ? PosterizeRows<true> : PosterizeRows<false>, &block, params, 1.0f, 4);
  return MP_SUCCESS;
}

int MP_calcPixelC64(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                    MP_Params* params) {
  ArtJobBlock b;
  const int go = Prepare(width, height, source, destination, params, &b);
  if (go != kGoOn) return go;
  // Gives 1 to 10; the 0.05 keeps a fraction stored slightly low from losing a step. At 0.5 the
  // sum is 5.55, so n is 5 and a block is 10 pixels wide and 5 high.
  const int n = static_cast<int>(MP_artFraction(params->p[kControlRow][0]) * 9.0f + 1.0f + 0.05f);
  const int bw = 2 * n;
  const bool blend = MP_artNeedsBlend(b, params);
  const size_t stride = static_cast<size_t>(width) * 3;
  for (int y0 = 0; y0 < height; y0 += n) {
    // Blocks at the right and bottom edges are cut to the picture, and count below uses the cut
    // size, so their average stays right and is never divided by 0.
    const int y1 = y0 + n < height ? y0 + n : height;
    for (int x0 = 0; x0 < width; x0 += bw) {
      const int x1 = x0 + bw < width ? x0 + bw : width;
      uint64_t sum[3] = {0, 0, 0};
      // The whole block is summed before any of it is written, and blocks do not overlap, so
      // source and destination may be the same buffer.
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          for (int c = 0; c < 3; ++c) sum[c] += source[y * stride + static_cast<size_t>(x) * 3 + c];
      const uint64_t count = static_cast<uint64_t>(y1 - y0) * static_cast<uint64_t>(x1 - x0);
      // The shift by 8 brings the 16-bit average to the palette's 8-bit scale: 30000 becomes 117.
      const int k = NearestPaletteIndex(static_cast<int>((sum[0] / count) >> 8), static_cast<int>((sum[1] / count) >> 8),
                                        static_cast<int>((sum[2] / count) >> 8));
      // Multiplying by 256 means that a palette value of 255 is written as 65280, not 65535.
      const uint16_t colour[3] = {static_cast<uint16_t>(kPalette[k][0] * 256),
                                  static_cast<uint16_t>(kPalette[k][1] * 256),
                                  static_cast<uint16_t>(kPalette[k][2] * 256)};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const size_t i = y * stride + static_cast<size_t>(x) * 3;
          if (blend) {
            // Blending is done per pixel although the colour is constant in the block, because the
            // source pixel and the position differ.
            MP_finishPixel(source + i, destination + i, x, y, width, height, kGeometryRow, params, b.layerMethod,
                           b.opacity, [&](const MP_Color3&) { return MP_readPixel16(colour); });
          } else {
            for (int c = 0; c < 3; ++c) destination[i + c] = colour[c];
          }
        }
    }
    if (y1 % 1024 == 0) MP_ReportKernelProgress(y1, height);
  }
  return MP_SUCCESS;
}
