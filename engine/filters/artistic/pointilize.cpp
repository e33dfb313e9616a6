/*
 * Paints the picture as flat, irregular patches by letting dominant pixels push their colour into
 * their neighbours. DominanceRows builds one dominance plane from the source, which is blurred and
 * then stays fixed; PaintRows runs pass after pass, reading one image and writing another, so just
 * the colours move. Each pass looks one pixel around, so a colour travels at most one pixel per
 * pass. The last image written is then blended with the source or copied to the destination, which
 * is not written before that point.
 */
#include "engine/filters/artistic/pointilize.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kBrushRow = 0;
constexpr int kSmoothRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;

struct PointilizeJob {
  // First member, because the workers cast the &job.art they receive as context back to
  // PointilizeJob.
  ArtJobBlock art;
  int keep = 0;  // c, 0..250: share of the pixel's own colour in 1/256
  uint16_t* dominance = nullptr;
  const uint16_t* passSource = nullptr;
  uint16_t* passTarget = nullptr;
};

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint16_t, FreeDeleter>;

// Dominance: half the chroma (max - min) plus half the luminance.
void DominanceRows(TaskFuncParams tp) {
  const PointilizeJob& job = *static_cast<const PointilizeJob*>(tp.context);
  const int w = job.art.width;
  const int wr = static_cast<int>(tp.params->lumr * 16384.0f);
  const int wg = static_cast<int>(tp.params->lumg * 16384.0f);
  const int wb = static_cast<int>(tp.params->lumb * 16384.0f);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const uint16_t* s = job.art.sourceImage + static_cast<size_t>(y) * w * 3;
    uint16_t* d = job.dominance + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x, s += 3) {
      const int r = s[0], g = s[1], b = s[2];
      const int hi = r > g ? (r > b ? r : b) : (g > b ? g : b);
      const int lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
      // The weights carry 14 fraction bits and the shift drops 15, which halves the luminance.
      // With lumr = 0.25, pure red gives (65535 >> 1) + 8191 = 40958.
      const int64_t lum = (static_cast<int64_t>(wb) * b + static_cast<int64_t>(wg) * g + static_cast<int64_t>(wr) * r) >> 15;
      const int64_t v = ((hi - lo) >> 1) + lum;
      d[x] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
  }
}

// One painting pass: each interior pixel mixes in the colour of its most
// dominant neighbour (the pixel itself first; ties keep the earlier one).
void PaintRows(TaskFuncParams tp) {
  const PointilizeJob& job = *static_cast<const PointilizeJob*>(tp.context);
  const int w = job.art.width, h = job.art.height;
  const int c = job.keep;
  static constexpr int kOrder[9][2] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * w;
    const bool borderRow = y == 0 || y == h - 1;
    for (int x = 0; x < w; ++x) {
      // Border pixels keep themselves as winner, and since c + (256 - c) = 256 the mix returns
      // their colour exactly.
      size_t winner = row + x;
      if (!borderRow && x > 0 && x < w - 1) {
        uint16_t best = job.dominance[winner];
        for (int k = 1; k < 9; ++k) {
          const size_t n = (static_cast<size_t>(y + kOrder[k][0])) * w + (x + kOrder[k][1]);
          if (job.dominance[n] > best) {
            best = job.dominance[n];
            winner = n;
          }
        }
      }
      const uint16_t* own = job.passSource + (row + x) * 3;
      const uint16_t* win = job.passSource + winner * 3;
      uint16_t* out = job.passTarget + (row + x) * 3;
      // With c = 250, own 1000 and winner 2000 give 262000 >> 8 = 1023; with c = 0 the winner's
      // colour replaces the pixel outright.
      for (int ch = 0; ch < 3; ++ch) out[ch] = static_cast<uint16_t>((c * own[ch] + (256 - c) * win[ch]) >> 8);
    }
  }
}

}  // namespace

int MP_calcPixelPointilize(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t planeBytes = 0, imageBytes = 0;
  if (!MP_PixelBytes(width, height, 2, &planeBytes) || !MP_PixelBytes(width, height, 6, &imageBytes))
    return MP_OUTOFMEMORY;
  Buffer d(static_cast<uint16_t*>(MP_FrameworkAlloc(planeBytes)));
  Buffer a(static_cast<uint16_t*>(MP_FrameworkAlloc(imageBytes)));
  Buffer b(static_cast<uint16_t*>(MP_FrameworkAlloc(imageBytes)));
  if (!d || !a || !b) return MP_OUTOFMEMORY;

  float scale = params->previewscalingfactor;
  if (!(scale > 0.0f) || scale > 1.0f) scale = 1.0f;
  // At slider 1 this is 50 passes at full scale and int(12.25) + 1 = 13 at scale 0.5. The added 1
  // makes sure at least one pass runs, so b holds an image.
  const int passes = static_cast<int>(scale * scale * (MP_artFraction(params->p[kBrushRow][0]) * 49.0f)) + 1;
  const float keep = std::pow(MP_artFraction(params->p[kSmoothRow][0]), 0.9f) * 0.98f;

  PointilizeJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.keep = static_cast<int>(keep * 256.0f);
  job.dominance = d.get();
  MP_artRunSinglePass(DominanceRows, &job.art, params);
  if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, d.get(), d.get(), 2, 2) != MP_SUCCESS)
    return MP_OUTOFMEMORY;

  for (int i = 0; i < passes; ++i) {
    // Pass 0 goes from source to b, pass 1 from b to a, pass 2 from a to b. The read and write
    // images must differ, as PaintRows still needs its neighbours' old colours, and the source is
    // never a target because the blend needs it unchanged.
    job.passSource = i == 0 ? source : (i % 2 == 1 ? b.get() : a.get());
    job.passTarget = i == 0 ? b.get() : (i % 2 == 1 ? a.get() : b.get());
    MP_artRunSinglePass(PaintRows, &job.art, params);
    if (i % 8 == 0) MP_artProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(passes));
  }
  // An even count ends on an odd index, which wrote a; a single pass ends in b.
  const uint16_t* effect = passes % 2 == 0 ? a.get() : b.get();

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  job.art.effect = effect;
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  if (MP_artNeedsBlend(job.art, params))
    MP_artRunSinglePass(MP_artBlendRows, &job.art, params);
  else
    MP_MT_CopyRGB48(effect, destination, width, height);
  MP_artProgress(1.0f);
  return MP_SUCCESS;
}
