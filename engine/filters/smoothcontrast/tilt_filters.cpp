/*
 * Applies blur with a colour curve, a tint or a gamma change that grows with a pixel's distance
 * from a line through the picture. Each entry point takes the run lock, lets beginDirect prepare
 * the geometry tables and refill g_block, and only then stores the line and its scalars, since the
 * refill replaces the block. Lookup tables, where used, are built before the pixel pass that reads
 * them. Tilt shift reads neighbouring pixels and so writes to the scratch buffer first; the other
 * two read just the pixel they replace and write the destination directly.
 */
#include "engine/filters/smoothcontrast/tilt_filters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"

namespace {

constexpr float kQ = MP_INV65535F;

// Tables of the run (one kernel at a time).
float (&g_colourCurve)[65536] = MP_Table<float[65536]>();  // TiltShift: (ln(x + 1))^ct / (ln 2)^ct
float (&g_sharpness)[65536] = MP_Table<float[65536]>();    // TiltShift: x^e
float (&g_gamma)[65536] = MP_Table<float[65536]>();        // TiltGamma, masked form: x^gamma
int (&g_gamma16)[65536] = MP_Table<int[65536]>();        // TiltGamma, plain form: trunc((max(1, i) q)^gamma x 65535)

// The kernel's values in scalar[] (see each kernel); the line apart.
KernelJobBlock g_block;
// End points as fractions of width and height, each held to 0..1 by setLine.
float g_line[4];  // x1, y1, x2, y2

// A non-number becomes 0.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Truncates, so 0.5 reads entry 32767. Values outside 0..1 and non-numbers are held to the ends of
// the table.
int sampleIndex(float v) {
  const float i = v * 65535.0f;
  return i >= 65535.0f ? 65535 : (i > 0.0f ? static_cast<int>(i) : 0);
}

// Both axes are scaled to 0..1 separately, so distance is not in pixels: in a 4000 x 2000 picture,
// 400 pixels across and 200 pixels down both count as 0.1.
float distanceAt(const KernelJobBlock& b, int x, int y) {
  return MP_tiltLineDistance(static_cast<float>(x) / static_cast<float>(b.width),
                             static_cast<float>(y) / static_cast<float>(b.height), g_line[0], g_line[1], g_line[2],
                             g_line[3]);
}

void setLine(const MP_Params* params, int row) {
  for (int i = 0; i < 4; ++i) g_line[i] = held(params->p[row][i]);
}

// On failure g_block keeps its former content. On success it is new, so radius, step and scalars
// must be set after this call.
bool beginDirect(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                 int comboRow, int geometryRow) {
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return false;
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, comboRow);
  return true;
}

// ---- Tilt shift: scalar[0] e, scalar[1] ct ----------------------------------

void tiltShiftTables(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const float e = b.scalar[0], ct = b.scalar[1];
  // Scales the curve so that its last entry is 1, because x = 1 gives ln 2. With ct = 0 every
  // entry is 1, as pow(0, 0) is 1 too.
  const float norm = 1.0f / std::pow(std::log(2.0f), ct);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float x = static_cast<float>(i) * kQ;
    g_colourCurve[i] = std::pow(std::log(x + 1.0f), ct) * norm;
    g_sharpness[i] = std::pow(x, e);
  }
}

// Blends the pixel towards the mean of its neighbourhood by a weight from the distance table, then
// bends the channels with the colour curve while keeping their sum. The weight's input reaches its
// maximum at distance 0.5.
MP_Color3 tiltShiftPixel(const KernelScan& scan, const KernelJobBlock& b, int x, int y, MP_Color3 c) {
  const float m = std::min(2.0f * distanceAt(b, x, y), 1.0f);
  const float w = g_sharpness[sampleIndex(m)];
  // Near the line the neighbourhood scan is skipped. At the threshold the three blends would bring
  // in about 7 percent of the mean.
  if (w > 0.025f) {
    float S[3] = {0.0f, 0.0f, 0.0f};
    int count = 0;
    MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int, int) {
      const uint16_t* px = b.source + (static_cast<size_t>(sy) * b.width + sx) * 3;
      S[0] += px[0];
      S[1] += px[1];
      S[2] += px[2];
      ++count;
    });
    if (count > 0) {
      const float k = kQ / static_cast<float>(count);
      const float A[3] = {S[0] * k, S[1] * k, S[2] * k};
      float v[3] = {c.r, c.g, c.b};
      // Three blends leave (1 - w)^3 of the original: w = 0.5 keeps 12.5 percent and takes 87.5
      // percent from the mean.
      for (int pass = 0; pass < 3; ++pass)
        for (int ch = 0; ch < 3; ++ch) v[ch] = (1.0f - w) * v[ch] + w * A[ch];
      c = {v[0], v[1], v[2]};
    }
  }
  const float n[3] = {g_colourCurve[sampleIndex(c.r)], g_colourCurve[sampleIndex(c.g)],
                      g_colourCurve[sampleIndex(c.b)]};
  const float den = n[0] + n[1] + n[2];
  // Restores the channel sum from before the curve, apart from the cap at 1. With a flat curve
  // (0.2, 0.4, 0.6) becomes 0.4 in each channel, which is grey. Black gives den = 0 for a positive
  // ct, and the factor 1 avoids the division.
  const float g = den > 0.0f ? (c.r + c.g + c.b) / den : 1.0f;
  return {std::min(n[0] * g, 1.0f), std::min(n[1] * g, 1.0f), std::min(n[2] * g, 1.0f)};
}

// Switches panorama handling off for the neighbourhood scan, whatever mode the block was made for.
KernelScan plainScan(const KernelJobBlock& b) {
  KernelScan scan = MP_KernelScanOf(b);
  scan.panorama = false;
  return scan;
}

// Neighbours are read from b.source while b.output is being written, so the two must be different
// buffers.
void tiltShiftPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = plainScan(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_writePixel16(b.output + at * 3, tiltShiftPixel(scan, b, x, y, MP_readPixel16(b.source + at * 3)));
  });
}

void tiltShiftMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = plainScan(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 5, tp.params,
                         [&](const MP_Color3& c) { return tiltShiftPixel(scan, b, x, y, c); });
  });
}

// ---- Tilt colour: scalar[0] a, scalar[1] k, scalar[2..4] tint -----------------

MP_Color3 tiltColourPixel(const KernelJobBlock& b, const MP_Params* p, int x, int y, float R, float G, float B,
                          float scale) {
  // Slider 0.5 gives scalar[0] = 1, so distance 0.25 yields t = 0.5; slider 1 reaches the full
  // tint at distance 0.25.
  const float t = std::min(b.scalar[0] * 2.0f * distanceAt(b, x, y), 1.0f);
  const float k = b.scalar[1];
  const float lw = scale > 1.0f ? kQ : 1.0f;  // luminance as a fraction on both scales
  const float l = (p->lumg * G + p->lumr * R + p->lumb * B) * lw;
  const float R2 = l * b.scalar[2] * scale * t + (1.0f - t) * R;
  const float G2 = l * b.scalar[3] * scale * t + (1.0f - t) * G;
  const float B2 = l * b.scalar[4] * scale * t + (1.0f - t) * B;
  // Pulls the tinted colour back to the old luminance by the share k; k = 0 leaves h at 1. With
  // weights summing to 1, l = 0.5, t = 1 and a tint of 0.5 in each channel, the new luminance is
  // 0.25 and k = 1 gives h = 0.5 / 0.251 = 1.99. The 0.001 keeps the division finite for black.
  const float h = 1.0f - k + l / ((p->lumg * G2 + p->lumr * R2 + p->lumb * B2) * lw + 0.001f) * k;
  return {std::min(R2 * h, scale), std::min(G2 * h, scale), std::min(B2 * h, scale)};
}

void tiltColourPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* in = b.source + at * 3;
    // Works on raw 16-bit values with scale 65535, while the masked worker passes fractions and
    // scale 1. The input is passed by value before anything is written, so source and destination
    // may be one buffer.
    const MP_Color3 v = tiltColourPixel(b, tp.params, x, y, in[0], in[1], in[2], 65535.0f);
    uint16_t* out = b.output + at * 3;
    const float ch[3] = {v.r, v.g, v.b};
    for (int c = 0; c < 3; ++c)
      out[c] = ch[c] >= 65535.0f ? uint16_t(65535) : (ch[c] > 0.0f ? static_cast<uint16_t>(ch[c]) : uint16_t(0));
  });
}

void tiltColourMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 5, tp.params, [&](const MP_Color3& c) {
      return tiltColourPixel(b, tp.params, x, y, c.r, c.g, c.b, 1.0f);
    });
  });
}

// ---- Tilt gamma: scalar[0] 2f of "Weichheit", scalar[1] gamma ---------------------

void tiltGammaTable(TaskFuncParams tp) {
  const float gamma = static_cast<const KernelJobBlock*>(tp.context)->scalar[1];
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_gamma[i] = std::pow(static_cast<float>(i) * kQ, gamma);
}

void tiltGammaTable16(TaskFuncParams tp) {
  const float gamma = static_cast<const KernelJobBlock*>(tp.context)->scalar[1];
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    // Entry 0 repeats entry 1, so black moves together with the darkest non-black sample: gamma
    // 0.1 gives about 21600 for both. The float table of the masked form keeps 0 at 0.
    const float v = std::pow(static_cast<float>(std::max(1, i)) * kQ, gamma) * 65535.0f;
    g_gamma16[i] = v >= 65535.0f ? 65535 : (v > 0.0f ? static_cast<int>(v) : 0);
  }
}

float tiltGammaShare(const KernelJobBlock& b, int x, int y) {
  const float d = distanceAt(b, x, y);
  // Equals d to the power scalar[0] + 1, an exponent from 1 to 3. A slider of 0.5 gives d squared,
  // so distance 0.5 has share 0.25. Distances above 1 are possible, hence the cap.
  return std::min(std::pow(d * d, (b.scalar[0] + 1.0f) * 0.5f), 1.0f);
}

void tiltGammaPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const int w = static_cast<int>(tiltGammaShare(b, x, y) * 16384.0f);
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    // The two weights add up to 16384, so the sum stays below 2^31 and the result within 16 bits.
    // Input 1000, table value 3000 and w = 4096 give 1500; w = 0 returns the input exactly.
    for (int c = 0; c < 3; ++c) out[c] = static_cast<uint16_t>((g_gamma16[in[c]] * w + in[c] * (16384 - w)) >> 14);
  });
}

void tiltGammaMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 4, tp.params, [&](const MP_Color3& c) {
      const float t = tiltGammaShare(b, x, y);
      // Interpolates in fractions between the value and its table entry, using the distance share
      // directly instead of a 14-bit weight.
      auto curve = [&](float v) { return t * g_gamma[sampleIndex(v)] + (1.0f - t) * v; };
      return MP_Color3{curve(c.r), curve(c.g), curve(c.b)};
    });
  });
}

}  // namespace

// Measures to the endless line through both points, as lambda is not held to 0..1. For a line from
// (0, 0.5) to (1, 0.5) the point (0.3, 0.8) has lambda 0.3 and distance 0.3. If both ends
// coincide, the substitute L avoids a division by zero, lambda is 0 and the result is the distance
// to that point.
float MP_tiltLineDistance(float ux, float uy, float x1, float y1, float x2, float y2) {
  const float vx = x2 - x1, vy = y2 - y1;
  float L = vx * vx + vy * vy;
  if (!(L > 0.0f)) L = 0.001f;
  const float lambda = ((ux - x1) * vx + (uy - y1) * vy) / L;
  const float ex = ux - (x1 + lambda * vx), ey = uy - (y1 + lambda * vy);
  return std::sqrt(ex * ex + ey * ey);
}

// Slider 0.5 gives a gamma of about 1 and slider 1 gives 0.1. Cubing above 1 widens the other
// half, up to 1.9 cubed = 6.859 at slider 0.
float MP_tiltGamma(float f) {
  const float g = (1.0f - held(f)) * 1.8f + 0.1f;
  return g > 1.0f ? g * g * g : g;
}

int MP_calcPixelTiltShift(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  MP_EngineRunLock lock;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  // The scratch buffer stands in as destination, so both failures leave the caller's destination
  // unwritten.
  if (scratch == nullptr || !beginDirect(width, height, source, scratch, params, 4, 5)) return MP_OUTOFMEMORY;
  MP_calcKernelRadiusAndStep(params, 0, &g_block.radius, &g_block.loopstep);
  setLine(params, 3);
  const float f2 = held(params->p[2][0]);
  // Exponent of the distance table, 0.001 to 3.991. A small one gives almost full weight right
  // beside the line, a large one holds the effect back towards the edges.
  g_block.scalar[0] = held(params->p[1][0]) * 3.99f + 0.001f;
  // Both pieces meet at 1.25 for f2 = 0.5. The range runs from 0, which makes the picture grey, to
  // 6.25, with 1 at f2 = 0.4.
  g_block.scalar[1] = f2 < 0.5f ? 2.5f * f2 : (f2 - 0.375f) * 10.0f;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelTablePass(tiltShiftTables, &g_block, params, threads);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, 4) ? tiltShiftMaskedRows : tiltShiftPlainRows, &g_block,
                     params, threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}

int MP_calcPixelTiltColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  MP_EngineRunLock lock;
  if (!beginDirect(width, height, source, destination, params, 4, 5)) return MP_OUTOFMEMORY;
  setLine(params, 2);
  g_block.scalar[0] = 2.0f * held(params->p[0][0]);
  g_block.scalar[1] = held(params->p[1][0]);
  for (int c = 0; c < 3; ++c) g_block.scalar[2 + c] = held(params->p[3][2 + c]);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, 4) ? tiltColourMaskedRows : tiltColourPlainRows, &g_block,
                     params, std::max(1, MP_UI_GetThreadCount()), 8);
  return MP_SUCCESS;
}

int MP_calcPixelTiltGamma(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  MP_EngineRunLock lock;
  if (!beginDirect(width, height, source, destination, params, 3, 4)) return MP_OUTOFMEMORY;
  setLine(params, 2);
  g_block.scalar[0] = 2.0f * held(params->p[1][0]);
  g_block.scalar[1] = MP_tiltGamma(params->p[0][0]);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  const bool masked = MP_KernelNeedsMaskedWorker(params, 3);
  // The table and the worker must be chosen by the same flag: tiltGammaMaskedRows reads g_gamma,
  // tiltGammaPlainRows reads g_gamma16, and the table not chosen still holds values from an
  // earlier run or none.
  MP_RunKernelTablePass(masked ? tiltGammaTable : tiltGammaTable16, &g_block, params, threads);
  MP_RunKernelPasses(masked ? tiltGammaMaskedRows : tiltGammaPlainRows, &g_block, params, threads, 8);
  return MP_SUCCESS;
}
