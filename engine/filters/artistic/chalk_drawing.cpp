/*
 * Mixes a bleached copy of the picture's colours over a plain background, weighted by a strength
 * plane grown from the picture's edges. MP_calcPixelChalkPaint loads the grain, denoises into a
 * working buffer and runs the row workers in a fixed order: whitening, edge table, edges,
 * dilation, grain, composite. Each worker reads what earlier steps left in the buffers that
 * ChalkJob points to, so the order cannot change. The composite also stays in working memory, and
 * once the grain is loaded only the final blend or copy writes the destination.
 */
#include "engine/filters/artistic/chalk_drawing.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/detail/minmax_denoise.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/bilinear.h"

namespace {

constexpr int kTypeRow = 0;
constexpr int kDetailsRow = 1;
constexpr int kFinenessRow = 2;
constexpr int kBleachRow = 3;
constexpr int kBlendInRow = 4;
constexpr int kBoardRow = 5;
constexpr int kComboRow = 6;
constexpr int kGeometryRow = 7;
constexpr float kMaxRadius = 500.0f;  // the largest radius of a kernel

// frame has to stay the first member: the passes are handed &job.frame, and JobOf casts that
// context pointer back to the whole ChalkJob. The buffers are borrowed from ChalkBuffers, which
// must outlive every pass.
struct ChalkJob {
  EffectJobRecord frame;  // source: the picture; output: the composite
  uint16_t* denoised = nullptr;
  uint16_t* whitened = nullptr;
  uint16_t* edges = nullptr;
  uint16_t* strength = nullptr;
  int whitening = 0;   // J, 14-bit
  float gamma = 1.0f;  // exponent of the edge curve
  float radius = 7.0f;  // R
  int reach = 8;        // rows a cap can reach beyond its own
  const uint8_t* grain = nullptr;
  int grainWidth = 0, grainHeight = 0;
  float grainScale = 1.0f;
  float blendIn = 0.0f;  // b
  float board[3] = {0.0f, 0.0f, 0.0f};
};

const ChalkJob& JobOf(const TaskFuncParams& tp) { return *static_cast<const ChalkJob*>(tp.context); }

uint16_t Sample16(float v) {
  // The negated test sends NaN to 0 together with zero and negative values, so the cast below sees
  // only numbers in range.
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(static_cast<int>(v));
}

void WhitenRows(TaskFuncParams tp) {
  const ChalkJob& job = JobOf(tp);
  const int j = job.whitening;
  const size_t begin = static_cast<size_t>(tp.firstRow) * job.frame.width;
  const size_t end = static_cast<size_t>(tp.endRow) * job.frame.width;
  for (size_t i = begin; i < end; ++i) {
    const uint16_t* in = job.denoised + i * 3;
    float f[3];
    for (int c = 0; c < 3; ++c) {
      // The + 1 keeps black from becoming three zeros, which would make the length below 0 and the
      // division by it fail. The sum peaks at 65535 * 16384, which still fits an int.
      const int c1 = ((in[c] * (16384 - j) + 65535 * j) >> 14) + 1;
      f[c] = static_cast<float>(c1) * (1.0f / 65535.0f);
    }
    const float inv = 1.0f / std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    for (float& v : f) v *= inv;
    const float m = MP_MaxF(f[0], MP_MaxF(f[1], f[2]));
    uint16_t* out = job.whitened + i * 3;
    // Scaling by the largest channel drops brightness and keeps the ratios: without whitening
    // (20000, 10000, 5000) becomes about (65535, 32769, 16386), and every grey, black included,
    // becomes white.
    for (int c = 0; c < 3; ++c) out[c] = Sample16(65535.0f / m * f[c]);
  }
}

void EdgeTableEntries(TaskFuncParams tp) {
  const ChalkJob& job = JobOf(tp);
  // The range counts table entries here, not picture rows, and is cut to the table's size.
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int i = first; i < end; ++i) {
    // With an exponent of 0.5, entry 16384 gives 0.5 - 0.2 = 0.3, then 0.3 / 0.8 = 0.375, stored
    // as about 24576. Entries up to 2621 have a root below 0.2 and become 0.
    const float v = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), job.gamma) - 0.2f;
    MP_PowerLUT[i] = (v > 0.0f ? v : 0.0f) / 0.8f * 65535.0f;
  }
}

void EdgeRows(TaskFuncParams tp) {
  const ChalkJob& job = JobOf(tp);
  const int w = job.frame.width, h = job.frame.height;
  auto sum = [&](int x, int y) {
    const uint16_t* p = job.denoised + (static_cast<size_t>(y) * w + x) * 3;
    return p[0] + p[1] + p[2];
  };
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // At the border the nearest row or column stands in for the one outside, so a corner pixel is
    // partly compared with itself, which adds 0.
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
    for (int x = 0; x < w; ++x) {
      const int columns[3] = {x > 0 ? x - 1 : 0, x, x + 1 < w ? x + 1 : w - 1};
      const int centre = sum(x, y);
      int total = 0;
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
          if (r != 1 || c != 1) total += std::abs(centre - sum(columns[c], rows[r]));
      // Eight differences of at most 3 * 65535 each, divided by 8 and by 3, keep the index within
      // 0..65535. A grey of 30000 beside a straight edge to 10000 has three neighbours that differ
      // by 60000: 180000 / 8 / 3 = 7500.
      const int index = (total >> 3) / 3;
      job.edges[static_cast<size_t>(y) * w + x] = static_cast<uint16_t>(static_cast<int>(MP_PowerLUT[index]));
    }
  }
}

// The caps that reach rows [firstRow, endRow), from every edge pixel within
// the reach of the band; only the band's own rows are written.
void DilateRows(TaskFuncParams tp) {
  const ChalkJob& job = JobOf(tp);
  const int w = job.frame.width, h = job.frame.height;
  const int first = tp.firstRow, end = tp.endRow;
  // Rows outside the band are read because a cap centred there can still reach into it.
  const int from = first - job.reach > 0 ? first - job.reach : 0;
  const int to = end + job.reach < h ? end + job.reach : h;
  for (int sy = from; sy < to; ++sy) {
    const uint16_t* row = job.edges + static_cast<size_t>(sy) * w;
    for (int x = 0; x < w; ++x) {
      const int u = row[x];
      // The cap's radius in whole pixels. Truncation drops weak edges: with a radius of 10, u must
      // be about 6554 before a cap appears.
      const int v = static_cast<int>(static_cast<float>(u) * (1.0f / 65535.0f) * job.radius);
      if (v <= 0) continue;
      const int vv = v * v;
      const float inv = 1.0f / static_cast<float>(vv);
      // k is cut to the band, so no two jobs write the same row of the strength plane.
      const int k0 = first - sy > -v ? first - sy : -v;
      const int k1 = end - 1 - sy < v ? end - 1 - sy : v;
      for (int k = k0; k <= k1; ++k) {
        const int rest = vv - k * k;  // k^2 + l^2 < v^2  <=>  l^2 < rest
        if (rest <= 0) continue;
        // The float root is a first guess that the two loops correct to the largest l with l^2 <
        // rest. For v = 5 and k = 3, rest is 16 and the root of 15 truncates to 3, which is right
        // since 4^2 is not below 16.
        int reachL = static_cast<int>(std::sqrt(static_cast<float>(rest - 1)));
        while ((reachL + 1) * (reachL + 1) < rest) ++reachL;
        while (reachL > 0 && reachL * reachL >= rest) --reachL;
        const int l0 = x - reachL > 0 ? -reachL : -x;
        const int l1 = x + reachL < w ? reachL : w - 1 - x;
        uint16_t* target = job.strength + static_cast<size_t>(sy + k) * w + x;
        for (int l = l0; l <= l1; ++l) {
          // The height falls from u at the centre towards 0 at distance v: v = 5, k = 3, l = 0
          // gives 0.64 * u. Keeping the larger value makes the order of the caps irrelevant.
          const int cap = static_cast<int>((1.0f - static_cast<float>(k * k + l * l) * inv) * static_cast<float>(u));
          if (cap > target[l]) target[l] = static_cast<uint16_t>(cap);
        }
      }
    }
  }
}

void GrainRows(TaskFuncParams tp) {
  const ChalkJob& job = JobOf(tp);
  const int w = job.frame.width, h = job.frame.height;
  // Both axes are divided by the longer side, so the grain is not stretched, and grainScale is the
  // number of repeats along that side. A scale of 2 with a 512-wide grain on a picture 1024 wide
  // steps one texel per pixel.
  const float f = static_cast<float>(w > h ? w : h);
  const float tw = static_cast<float>(job.grainWidth), th = static_cast<float>(job.grainHeight);
  const float dx = tw * job.grainScale / f;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const float ty = (static_cast<float>(y) / f - 0.5f) * th * job.grainScale;
    float tx = -0.5f * tw * job.grainScale;
    uint16_t* row = job.strength + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x, tx += dx) {
      const int t = MP_getBilinearPixel8WrapGInt(tx, ty, job.grainWidth, job.grainHeight, job.grain);
      // Dropping two bits of t keeps the product within an int; t = 65535 takes a strength of
      // 65535 to 65531.
      row[x] = static_cast<uint16_t>(((t >> 2) * row[x]) >> 14);
    }
  }
}

void CompositeRows(TaskFuncParams tp) {
  const ChalkJob& job = JobOf(tp);
  const float b = job.blendIn;
  const size_t begin = static_cast<size_t>(tp.firstRow) * job.frame.width;
  const size_t end = static_cast<size_t>(tp.endRow) * job.frame.width;
  for (size_t i = begin; i < end; ++i) {
    const float a = static_cast<float>(job.strength[i]) * (1.0f / 65535.0f);
    for (int c = 0; c < 3; ++c) {
      // A blendIn of 1 leaves the source alone as background, 0 the board colour alone.
      const float back = static_cast<float>(job.frame.source[i * 3 + c]) * b + job.board[c] * 65535.0f * (1.0f - b);
      job.frame.output[i * 3 + c] = Sample16(back * (1.0f - a) + static_cast<float>(job.whitened[i * 3 + c]) * a);
    }
  }
}

// Owns the working memory and frees it on every return path, also after a Take that got only some
// of the buffers. It must not be copied, since both copies would free the same pointers.
struct ChalkBuffers {
  uint16_t* denoised = nullptr;
  uint16_t* whitened = nullptr;
  uint16_t* edges = nullptr;
  uint16_t* strength = nullptr;
  MP_Params* denoise = nullptr;
  ~ChalkBuffers() {
    std::free(denoised);
    std::free(whitened);
    std::free(edges);
    std::free(strength);
    std::free(denoise);
  }
  bool Take(int width, int height) {
    // The pixel count is formed in 64 bits, as width * height could overflow an int.
    const uint64_t n = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    denoised = static_cast<uint16_t*>(MP_FrameworkAllocArray(n * 3u, sizeof(uint16_t)));
    whitened = static_cast<uint16_t*>(MP_FrameworkAllocArray(n * 3u, sizeof(uint16_t)));
    edges = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, sizeof(uint16_t)));
    strength = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, sizeof(uint16_t)));
    denoise = static_cast<MP_Params*>(MP_FrameworkAlloc(sizeof(MP_Params)));
    return denoised && whitened && edges && strength && denoise;
  }
};

}  // namespace

int MP_calcPixelChalkPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // The 0.05 makes up for fractions stored slightly low, such as 2/3 * 3 landing just under 2. A
  // fraction of 0.5 gives 1.55, so choice 1, slot 511 and "2d_chalk02.dat".
  const int choice = static_cast<int>(MP_artFraction(params->p[kTypeRow][0]) * 3.0f + 0.05f);
  char file[32];
  std::snprintf(file, sizeof file, "2d_chalk%02d.dat", choice + 1);
  ArtTexture8 grain;
  if (!MP_artTexture8(510 + choice, file, "MP_calcPixelChalkPaint", &grain))
    return MP_artNoTexture(width, height, source, destination);
  ChalkBuffers b;
  if (!b.Take(width, height)) return MP_OUTOFMEMORY;

  // Denoise at full strength over the whole picture, without blend.
  MP_Params* d = b.denoise;
  // The denoiser reads its settings from the same rows as this filter, so it gets an edited copy
  // and the caller's record stays as it was.
  std::memcpy(d, params, sizeof(MP_Params));
  d->p[0][0] = 1.0f;
  for (int i = 0; i < 6; ++i) {
    d->p[1][2 * i] = 0.2f * static_cast<float>(i);
    d->p[1][2 * i + 1] = 1.0f;
  }
  d->p[2][0] = 0.0f;
  d->p[2][1] = 100.0f;
  std::memset(d->p[3], 0, sizeof d->p[3]);
  const int denoised = MP_calcPixelDeNoiseMinMax(width, height, source, b.denoised, sourceBytesPerPixel,
                                                 destinationBytesPerPixel, d);
  if (denoised != MP_SUCCESS) return denoised;

  ChalkJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  // The composite overwrites the denoised picture; by then the whitening and edge passes have
  // finished with it.
  job.frame.output = b.denoised;
  job.denoised = b.denoised;
  job.whitened = b.whitened;
  job.edges = b.edges;
  job.strength = b.strength;
  job.whitening = static_cast<int>(MP_artFraction(params->p[kBleachRow][0]) * 16384.0f);
  // A fraction of 0.25 gives 0.5 * 0.65 + 0.25 = 0.575. A smaller exponent lifts weak differences,
  // so more edges pass the table's threshold.
  job.gamma = (1.0f - std::pow(MP_artFraction(params->p[kDetailsRow][0]), 0.5f)) * 0.65f + 0.25f;
  const float fineness = MP_artFraction(params->p[kFinenessRow][0]);
  // A longer side of 4000 at fineness 0.5 gives 80 * 0.75 = 60.
  const float radius = MP_MaxF(7.0f, MP_MaxF(static_cast<float>(width), static_cast<float>(height)) * 0.02f) *
                       ((1.0f - fineness) * 0.5f + 0.5f);
  job.radius = radius < kMaxRadius ? radius : kMaxRadius;
  // Must cover the largest v in DilateRows; a smaller reach would cut caps off at band borders.
  job.reach = static_cast<int>(job.radius) + 1;
  job.grain = grain.pixels;
  job.grainWidth = grain.width;
  job.grainHeight = grain.height;
  job.grainScale = fineness * 20.0f + 2.0f;
  if (choice == 1 || choice == 2) job.grainScale *= 0.4f;
  job.blendIn = MP_artFraction(params->p[kBlendInRow][0]);
  for (int c = 0; c < 3; ++c) job.board[c] = MP_artFraction(params->p[kBoardRow][2 + c]);
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);

  MP_effectRunPasses(WhitenRows, &job.frame, params, -1);
  MP_effectRunTablePrePass(EdgeTableEntries, &job.frame, params);
  MP_effectRunPasses(EdgeRows, &job.frame, params, -1);
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  // DilateRows only ever raises a value, so the plane has to start at 0.
  std::memset(b.strength, 0, pixels * sizeof(uint16_t));
  MP_effectRunPasses(DilateRows, &job.frame, params, 1);
  MP_effectRunPasses(GrainRows, &job.frame, params, -1);

  // The peak of the whole plane is needed before any value can be stretched, so this runs between
  // the passes: a peak of 16384 scales everything by about 4. An empty plane takes q = 0.001 to
  // avoid dividing by 0 and stays empty.
  uint16_t top = 0;
  for (size_t i = 0; i < pixels; ++i) top = b.strength[i] > top ? b.strength[i] : top;
  float q = static_cast<float>(top) * (1.0f / 65535.0f);
  if (q <= 0.0f) q = 0.001f;
  const float stretch = 1.0f / q;
  for (size_t i = 0; i < pixels; ++i) b.strength[i] = Sample16(static_cast<float>(b.strength[i]) * stretch);

  MP_effectRunPasses(CompositeRows, &job.frame, params, -1);
  // A cancelled run ends before the destination is written.
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  if (MP_effectUsesMaskedWorker(job.frame, params)) {
    // This pass gets a plain EffectJobRecord as its context, so a worker that calls JobOf must not
    // be run with it.
    EffectJobRecord blend = job.frame;
    blend.source = source;
    blend.third = b.denoised;
    blend.output = destination;
    MP_effectRunPasses(MP_effectBlendRows, &blend, params, -1);
  } else {
    std::memcpy(destination, b.denoised, pixels * 3u * sizeof(uint16_t));
  }
  return MP_SUCCESS;
}
