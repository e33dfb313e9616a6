/*
 * Every pixel is mixed with a weighted mean of its neighbourhood, as far as that mean's colour
 * direction matches a chosen colour. Samples count more when they are near in luminance, and local
 * contrast pulls the result back to the original, so edges survive. runHueSmooth takes the engine
 * lock, then builds the kernel weights, the difference tables and the luminance plane, all of
 * which hueSmoothEffect reads for each pixel. The row workers write to the block's output, and
 * MP_KernelFrameFinish receives the destination at the end.
 */
#include "engine/filters/smoothcontrast/hue_smooth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/pixel_finish.h"

namespace {

// The two kinds differ only in how the plain worker rounds the hue-weight index; the masked worker
// is the same for both.
enum class HueKind { kColorSmooth, kSkySmooth };

constexpr int kColourRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
constexpr float kC = MP_INV65535F;
constexpr int kMid = 65536;  // entry of a zero luminance difference

// Refilled by every run before its main passes (one kernel runs at a time).
// The range and sharpness tables are indexed by 65536 - I + L for a centre of
// plane value I and a sample of plane value L.
float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();      // 1 / (|d| c + 0.05)
float (&g_sharpness)[2 * kMid] = MP_Table<float[2 * kMid]>();  // (|d| c)^P
float (&g_hue)[kMid] = MP_Table<float[kMid]>();            // (i c)^24
KernelJobBlock g_block;       // scalar[0]: exponent P

// Each i fills the entries for +i and -i, so one lookup by signed difference replaces an absolute
// value and a power. No two values of i share an entry, which lets threads split the range. The
// range weight runs from 20 at equal luminance down to 0.95 at the full difference.
void fillTables(TaskFuncParams tp) {
  const float P = static_cast<const KernelJobBlock*>(tp.context)->scalar[0];
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float z = static_cast<float>(i) * kC;
    const float range = 1.0f / (z + 0.05f);
    const float sharp = std::pow(z, P);
    g_range[kMid + i] = range;
    g_range[kMid - i] = range;
    g_sharpness[kMid + i] = sharp;
    g_sharpness[kMid - i] = sharp;
    // A very steep curve: 0.97 gives 0.48, but 0.9 only 0.08.
    g_hue[i] = std::pow(z, 24.0f);
  }
}

// The chosen colour as a unit vector (0.001 added to each channel).
void chosenDirection(const MP_Params* params, float n[3]) {
  // The added 0.001 keeps the vector from being zero when black is chosen. Black then has the same
  // direction as any grey.
  float v[3] = {params->p[kColourRow][2] + 0.001f, params->p[kColourRow][3] + 0.001f,
                params->p[kColourRow][4] + 0.001f};
  MP_NormalizeVec3(n, v);
}

// The effect at (x, y) as fractions, or false when the window holds no
// sample (the pixel keeps its colour). `skyIndex` selects the plain sky
// rounding of the hue-weight index.
bool hueSmoothEffect(const KernelScan& scan, const KernelJobBlock& b, const float n[3], int x, int y,
                     const MP_Color3& c0, bool skyIndex, MP_Color3* effect) {
  const int I = b.luminance[static_cast<size_t>(y) * b.width + x];
  float W = 0.0f, E = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    // A sample equal to the centre lands on kMid, a brighter one above it and a darker one below.
    // With 16-bit plane values the index stays within 1..131071.
    const int index = kMid - I + b.luminance[at];
    const float w = MP_KernelWeight(ky, kx) * g_range[index];
    const uint16_t* px = b.source + at * 3;
    W += w;
    S[0] += w * static_cast<float>(px[0]);
    S[1] += w * static_cast<float>(px[1]);
    S[2] += w * static_cast<float>(px[2]);
    // Uses the same weight w as the colour sums, so E / W is a true mean of the sharpness values
    // and stays within 0..1.
    E += w * g_sharpness[index];
  });
  // Guards the divisions below. The range weights are positive, so W is 0 only if no sample was
  // visited or the kernel weights add up to nothing.
  if (!(W > 0.0f)) return false;
  const float t = E / W;
  const float in[3] = {c0.r, c0.g, c0.b};
  float f[3];
  // t is the mean local contrast: in a flat area it is 0 and the pixel takes the smoothed colour,
  // while near 1 the original stays. kC turns the 16-bit sums into fractions.
  for (int c = 0; c < 3; ++c) f[c] = (1.0f - t) * (S[c] * kC / W) + t * in[c];
  // The sums need no division by W, since normalising removes the scale. The small offset again
  // keeps a black window from giving a zero vector.
  float a[3] = {S[0] + 0.001f, S[1] + 0.001f, S[2] + 0.001f};
  MP_NormalizeVec3(a, a);
  // The sum of the channel differences of two unit vectors is 0 for the same direction. A delta of
  // 0.1 leaves a hue weight of about 0.44, 0.3 about 0.08 and 0.5 only 0.01, so the effect stays
  // close to the chosen colour.
  const float delta = std::fabs(n[0] - a[0]) + std::fabs(n[1] - a[1]) + std::fabs(n[2] - a[2]);
  const float h = g_hue[MP_hueSmoothIndex(delta, skyIndex)];
  *effect = {f[0] * h + in[0] * (1.0f - h), f[1] * h + in[1] * (1.0f - h), f[2] * h + in[2] * (1.0f - h)};
  return true;
}

template <HueKind kind>
void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  // Neighbours are read from b.source while other rows are being written, so b.output must be a
  // separate buffer, or results would depend on thread timing.
  const KernelScan scan = MP_KernelScanOf(b);
  float n[3];
  chosenDirection(tp.params, n);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const MP_Color3 c0 = MP_readPixel16(b.source + at * 3);
    MP_Color3 e;
    if (hueSmoothEffect(scan, b, n, x, y, c0, kind == HueKind::kSkySmooth, &e)) {
      MP_writePixel16(b.output + at * 3, e);
    } else {  // no sample in the window: the pixel keeps its colour
      std::memcpy(b.output + at * 3, b.source + at * 3, 6);
    }
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  float n[3];
  chosenDirection(tp.params, n);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& c0) {
                     // Preset to the input, because hueSmoothEffect leaves its result untouched
                     // when it returns false.
                     MP_Color3 e = c0;
                     hueSmoothEffect(scan, b, n, x, y, c0, false, &e);
                     return e;
                   });
  });
}

template <HueKind kind>
int runHueSmooth(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  // Held until the function returns, since g_block and the tables are file-wide and a second run
  // would overwrite them during the passes.
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  // Must come after the frame has set up the block and before fillTables, which reads the exponent
  // from it.
  g_block.scalar[0] = MP_hueSmoothExponent(params->p[1][0]);
  const int threads = std::max(1, MP_UI_GetThreadCount());

  MP_RunKernelWeightPass(&g_block, params, threads);
  MP_RunKernelTablePass(fillTables, &g_block, params, threads);
  // The plane supplies the centre and sample values that index the tables, so it too must be
  // complete before the main passes.
  MP_RunLuminancePlanePass(&g_block, params, threads);
  const TaskFunc worker = MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows<kind>;
  MP_RunKernelPasses(worker, &g_block, params, threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelColorSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runHueSmooth<HueKind::kColorSmooth>(width, height, source, destination, params);
}

int MP_calcPixelSkySmooth(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runHueSmooth<HueKind::kSkySmooth>(width, height, source, destination, params);
}

// Maps delta 0 to the last entry and delta 3 to entry 0; delta 1 gives 43690 with the sky formula.
// The two formulas are almost equal and can differ only by rounding. The limits keep the index
// inside g_hue.
int MP_hueSmoothIndex(float delta, bool skyIndex) {
  const float at = skyIndex ? (3.0f - delta) * 21845.0f : (1.0f - delta * 0.33333f) * 65535.0f;
  return at >= 65535.0f ? 65535 : (at > 0.0f ? static_cast<int>(at) : 0);
}

// Maps the slider to 0.002..2, with 0.5 giving 1.001; NaN fails the first test and counts as 0. A
// small exponent lifts even slight differences close to 1 and so preserves more detail. The
// exponent must not reach 0: pow(0, 0) is 1, so even flat areas would count as sharp and nothing
// would be smoothed.
float MP_hueSmoothExponent(float sharpness) {
  const float f = sharpness > 0.0f ? (sharpness < 1.0f ? sharpness : 1.0f) : 0.0f;
  return (f * 0.999f + 0.001f) * 2.0f;
}
