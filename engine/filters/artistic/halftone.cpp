/*
 * Gets every failure return out of the way before the destination is first written, then fills the
 * work picture with the source and walks the staggered cell centres, letting Dot measure and shade
 * one cell at a time. Dot reads one picture and writes another, so a cell's mean never includes
 * what a neighbouring dot has drawn. When the layer row calls for a blend, the dots go into the
 * scratch buffer and a closing pass mixes them with the source into the destination.
 */
#include "engine/filters/artistic/halftone.h"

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

namespace {

constexpr int kSizeRow = 0;
constexpr int kIntensityRow = 1;
constexpr int kSharpnessRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

struct Screen {
  float s = 2.0f;       // cell size
  int l = 2;            // grid unit
  float h = 0.0f;       // dot strength
  float gamma = 1.0f;   // dot exponent
  // Also the radius threshold in Dot: a dot whose k is not above it is left out.
  float scale = 1.0f;   // preview scaling factor
};

// One dot around (cx, cy), measured from and shading `read` into `work`.
void Dot(const uint16_t* read, uint16_t* work, int w, int ht, const Screen& sc, int cx, int cy) {
  const int l = sc.l;
  const int r0 = cy - l < 0 ? 0 : cy - l, r1 = cy + l < ht - 1 ? cy + l : ht - 1;
  const int c0 = cx - l < 0 ? 0 : cx - l, c1 = cx + l < w - 1 ? cx + l : w - 1;
  int64_t sum = 0, n = 0;
  for (int y = r0; y <= r1; ++y)
    for (int x = c0; x <= c1; ++x) {
      const uint16_t* p = read + (static_cast<size_t>(y) * w + x) * 3;
      sum += (p[0] + 2 * p[1] + p[2]) >> 2;
      ++n;
    }
  // Centres start two grid units outside the picture, so the clipped window can be empty;
  // returning here avoids a division by zero.
  if (n == 0) return;
  const int64_t a = sum / n;
  // k is the dot radius in pixels. With s = 26 and a mid-grey mean it is about 0.5 * 36.8 = 18 at
  // gamma 1, but 0.0625 * 36.8 = 2.3 at gamma 4. On black it reaches 1.414 s, more than the 1.25 l
  // to the point farthest from the surrounding centres, so the dots close up without gaps.
  const float k = std::pow(static_cast<float>(65535 - a) * 1.5259022e-5f, sc.gamma) * (sc.s * 1.414f);
  if (!(k > sc.scale)) return;
  const int big = static_cast<int>(k);
  const int q = static_cast<int>(k * k);
  // The factor f has 14 fractional bits and grows with the squared distance: h = 0.5 gives 8192 at
  // the centre and nearly 16384 at the rim. With h = 0 it is 16384 throughout and the pixels keep
  // their values.
  const float slope = sc.h / (k * k) * 16384.0f;
  const float base = (1.0f - sc.h) * 16384.0f;
  const int y0 = cy - big < 0 ? 0 : cy - big, y1 = cy + big < ht - 1 ? cy + big : ht - 1;
  const int x0 = cx - big < 0 ? 0 : cx - big, x1 = cx + big < w - 1 ? cx + big : w - 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int d2 = (y - cy) * (y - cy) + (x - cx) * (x - cx);
      if (d2 >= q) continue;
      const uint32_t f = static_cast<uint32_t>(static_cast<float>(d2) * slope + base);
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      // The factor is applied to the pixel from read, so where dots overlap the later one replaces
      // the earlier instead of darkening twice.
      for (int c = 0; c < 3; ++c) work[i + c] = static_cast<uint16_t>((read[i + c] * f) >> 14);
    }
}

}  // namespace

int MP_calcPixelHalftone(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  ArtJobBlock block;
  block.width = width;
  block.height = height;
  block.geometryRow = kGeometryRow;
  MP_artReadLayerRow(block, params, kLayerRow);
  const bool blend = MP_artNeedsBlend(block, params);

  // The dots read the unchanged source: the caller's own, or its copy in the
  // scratch buffer when the picture is worked on in place.
  const uint16_t* read = source;
  uint16_t* work = destination;
  if (blend) {
    work = scratch;
  } else if (source == destination) {
    std::memcpy(scratch, source, bytes);
    read = scratch;
  }
  // Dots write only inside their own circles, so the pixels between them must already hold the
  // source.
  if (work != read) MP_MT_CopyRGB48(read, work, width, height);

  Screen sc;
  sc.scale = params->previewscalingfactor > 0.0f && params->previewscalingfactor <= 1.0f ? params->previewscalingfactor : 1.0f;
  sc.s = MP_artFraction(params->p[kSizeRow][0]) * 48.0f * sc.scale + 2.0f;
  // The 0.05 keeps an s that rounding left just below a whole number from losing a pixel: 25.99
  // still gives 26.
  sc.l = static_cast<int>(sc.s + 0.05f);
  sc.h = MP_artFraction(params->p[kIntensityRow][0]);
  const float sharp = MP_artFraction(params->p[kSharpnessRow][0]) + 1.0f;
  sc.gamma = sharp * sharp;

  const int l = sc.l;
  int rowIndex = 0;
  for (int cy = -2 * l; cy < height + 2 * l; cy += 2 * l, ++rowIndex) {
    // Even rows have centres at -l, l, 3l and odd rows at -2l, 0, 2l, which makes the stagger.
    for (int cx = rowIndex % 2 == 0 ? -l : -2 * l; cx < width + 2 * l; cx += 2 * l)
      Dot(read, work, width, height, sc, cx, cy);
    if ((cy & 1023) == 0) MP_artProgress(static_cast<float>(cy) / static_cast<float>(height));
  }
  if (blend) {
    block.sourceImage = source;
    block.effect = scratch;
    block.destination = destination;
    MP_artRunPasses(MP_artBlendRows, &block, params, 1.0f, 8);
  }
  return MP_SUCCESS;
}
