/*
 * Paints a single-colour frame over the picture by giving each pixel a share K between picture and
 * frame colour. MP_calcPixelBorder turns the sliders into a BorderJob, has the corner power table
 * filled, and then picks the cheapest row worker that can serve the layer settings. BorderRows
 * measures how far a pixel lies inside the frame in both directions and combines the two distances
 * into K. The table must be complete before the rows run, because the column part of K comes from
 * it.
 */
#include "engine/filters/artistic/rounded_frame.h"

#include <cmath>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kRoundingRow = 0;
constexpr int kWidthRow = 1;
constexpr int kColourRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

// The member art must remain first, since the row pass receives its address and BorderRows casts
// that back to BorderJob.
struct BorderJob {
  ArtJobBlock art;
  float frame = 0.0f;           // b
  MP_Color3 colour{1, 1, 1};    // f
  uint16_t colour16[3] = {65535, 65535, 65535};
  bool square = true;           // q <= 0.1: hard inner edge
};

// The row worker's three forms: the per-pixel blend, the opacity mix and
// the plain 16-bit store.
enum class BorderMode { Blend, Opacity, Plain };

// A non-number fails both comparisons and counts as frame. Passing this test also guarantees that
// the value times 65535 is a valid table index.
bool Inside(float v) { return v >= 0.0f && v <= 1.0f; }

template <BorderMode Mode>
void BorderRows(TaskFuncParams tp) {
  const BorderJob& job = *static_cast<const BorderJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  const float W = static_cast<float>(b.width), H = static_cast<float>(b.height);
  const float m = W < H ? W : H;
  // Coordinates run from 0 to 1 on each axis, so one pixel width needs two different shifts. For
  // 6000 x 4000 and b = 0.1, shiftY is 0.15 of 4000 rows and shiftX is 0.1 of 6000 columns, both
  // 600 pixels.
  const float shiftY = W * job.frame / m;
  const float shiftX = H * job.frame / m;
  const float* table = b.table ? b.table : MP_SharedFloatTable;
  const MP_Color3 f = job.colour;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Folding around 0.5 gives the distance to the nearer of the top and bottom edges. After the
    // shift, zero is the inner edge of the frame and negative values lie on it.
    const float by = 0.5f - std::fabs((H - 1.0f - static_cast<float>(y)) / H - 0.5f) - shiftY;
    const bool rowInside = Inside(by);
    // The power is taken once per row and only for a value in range, so a negative base never
    // reaches pow; the column part uses the table.
    const float byq = rowInside ? std::pow(by, b.cornerExponent) : 0.0f;
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      const uint16_t* in = b.sourceImage + i;
      uint16_t* out = b.destination + i;
      const float bx = 0.5f - std::fabs((W - 1.0f - static_cast<float>(x)) / W - 0.5f) - shiftX;
      const bool inside = rowInside && Inside(bx);
      // K: the share of the picture (1 inside, 0 on the frame).
      float K = 0.0f;
      if (inside) {
        if (job.square) {
          K = 1.0f;
        } else {
          // The sum is small only where both distances are small, which rounds the corner. With q
          // = 0.35 and both at 0.1, k is about 0.447 + 0.447 = 0.893 and K = k^8 is about 0.41;
          // with bx at 0.3 the sum passes 1 and the picture shows fully.
          float k = byq + table[static_cast<int>(bx * 65535.0f)];
          k = k < 0.0f ? 0.0f : (k > 1.0f ? 1.0f : k);
          const float k2 = k * k, k4 = k2 * k2;
          K = k4 * k4;
        }
      }
      if constexpr (Mode == BorderMode::Plain) {
        if (!inside) {
          for (int c = 0; c < 3; ++c) out[c] = job.colour16[c];
        } else if (job.square) {
          // When both buffers are the same, the interior of a square frame is already in place.
          if (out != in)
            for (int c = 0; c < 3; ++c) out[c] = in[c];
        } else {
          const float fc[3] = {f.r, f.g, f.b};
          for (int c = 0; c < 3; ++c) {
            const float v = static_cast<float>(in[c]) * K + (1.0f - K) * fc[c] * 65535.0f;
            out[c] = v < 65535.0f ? static_cast<uint16_t>(v) : uint16_t(65535);
          }
        }
      } else {
        // K is 0 on the frame, so this one formula also yields the plain frame colour there.
        auto effect = [&](const MP_Color3& o) {
          return MP_Color3{K * o.r + (1.0f - K) * f.r, K * o.g + (1.0f - K) * f.g, K * o.b + (1.0f - K) * f.b};
        };
        if constexpr (Mode == BorderMode::Blend) {
          MP_finishPixel(in, out, x, y, b.width, b.height, b.geometryRow, tp.params, b.layerMethod, b.opacity,
                         effect);
        } else {
          const MP_Color3 o = MP_readPixel16(in);
          const MP_Color3 e = effect(o);
          const float a = b.opacity;
          MP_writePixel16(out, {(1.0f - a) * o.r + a * e.r, (1.0f - a) * o.g + a * e.g, (1.0f - a) * o.b + a * e.b});
        }
      }
    }
  }
}

}  // namespace

void MP_fillCornerPowerTable(TaskFuncParams tp) {
  const ArtJobBlock* b = static_cast<const ArtJobBlock*>(tp.context);
  float* table = b->table ? b->table : MP_SharedFloatTable;
  // The range is held to the table, so a job band reaching past its end can't write outside.
  const int start = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int i = start; i < end; ++i) table[i] = std::pow(static_cast<float>(i) / 65535.0f, b->cornerExponent);
}

int MP_calcPixelBorder(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  BorderJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  job.art.table = MP_SharedFloatTable;
  job.art.cornerExponent = MP_artFraction(params->p[kRoundingRow][0]) * 0.25f + 0.1f;
  // Only a rounding slider at zero gives the hard edge; the full slider gives q = 0.35.
  job.square = job.art.cornerExponent <= 0.1f;
  // The width never reaches zero: the smallest setting is still 0.001 of the longer side, 6 pixels
  // of 6000.
  job.frame = MP_artFraction(params->p[kWidthRow][0]) * 0.32f + 0.001f;
  const float* c = params->p[kColourRow];
  job.colour = {MP_artFraction(c[2]), MP_artFraction(c[3]), MP_artFraction(c[4])};
  job.colour16[0] = static_cast<uint16_t>(job.colour.r * 65535.0f);
  job.colour16[1] = static_cast<uint16_t>(job.colour.g * 65535.0f);
  job.colour16[2] = static_cast<uint16_t>(job.colour.b * 65535.0f);
  MP_artReadLayerRow(job.art, params, kLayerRow);

  const int t = MP_artThreadCount();
  MP_artRunTableJobs(MP_fillCornerPowerTable, &job.art, params, t < 16 ? t : 16);
  TaskFunc worker = BorderRows<BorderMode::Plain>;
  // A layer method or geometry needs the full per-pixel blend. With both ruled out, whatever
  // MP_artNeedsBlend still reports is handled by the simple opacity mix.
  if (job.art.layerMethod > 0 || params->geometry_needed != 0) {
    worker = BorderRows<BorderMode::Blend>;
  } else if (MP_artNeedsBlend(job.art, params)) {
    worker = BorderRows<BorderMode::Opacity>;
  }
  MP_artRunPasses(worker, &job.art, params, 1.0f, 8);
  return MP_SUCCESS;
}
