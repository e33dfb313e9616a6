/*
 * Sharpens or softens by blending a local contrast picture into the source under a gradient mask.
 * runGradient makes a float luminance plane, turns it into the mask, runs
 * MP_calcPixelLocalContrast into a private buffer and blends the two pictures into the
 * destination. Both public entries use this path; softening inverts the mask and gives the inner
 * filter the opposite setting. The parameter record is rewritten for the inner run and restored
 * before the blend, so the order of the steps matters. The tables and g_block are shared, hence
 * the run lock.
 */
#include "engine/filters/smoothcontrast/gradient_sharpen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 5;
constexpr int kGeometryRow = 6;

// Refilled by every run (one kernel runs at a time).
float (&g_power)[65536] = MP_Table<float[65536]>();                       // (i c)^gamma
float g_derivative[2 * MP_MAX_KERNEL_HEIGHT + 1];  // D[k] = sign(k) r / (|k| + 1) at 500 + k
// radius: r; scalar[0]: gamma; scalar[1]: strength s; scalar[2]: 1 for
// softening; buffer[0]: float luminance plane; buffer[1]: gradient mask;
// buffer[2]: contrast picture.
KernelJobBlock g_block;

// A non-number fails the comparison and becomes 0.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void fillPower(TaskFuncParams tp) {
  const float gamma = static_cast<const KernelJobBlock*>(tp.context)->scalar[0];
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_power[i] = std::pow(static_cast<float>(i) * kC, gamma);
}

void floatLuminanceRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  // The weights become 14-bit integers. While they sum to about 1, the total stays near 16384 *
  // 65535, which fits a signed 32-bit int.
  const int wr = static_cast<int>(tp.params->lumr * 16384.0f), wg = static_cast<int>(tp.params->lumg * 16384.0f),
            wb = static_cast<int>(tp.params->lumb * 16384.0f);
  auto* plane = static_cast<float*>(b.buffer[0]);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* px = b.source + at * 3;
    plane[at] = static_cast<float>((wr * px[0] + wg * px[1] + wb * px[2]) >> 14) * kC;
  });
}

inline float D(int k) { return g_derivative[MP_MAX_KERNEL_HEIGHT + k]; }

// Correlates the window around each pixel with D, horizontally into Sx and vertically into Sy.
// Opposite sides carry opposite signs, so an even area cancels and an edge does not.
void gradientRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  const auto* plane = static_cast<const float*>(b.buffer[0]);
  auto* mask = static_cast<uint16_t*>(b.buffer[1]);
  const int r = b.radius;
  const bool soften = b.scalar[2] != 0.0f;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* px = b.source + at * 3;
    const float F = px[0] * kC * p->lumr + px[1] * kC * p->lumg + px[2] * kC * p->lumb;
    float Sx = 0.0f, Sy = 0.0f, Nx = 0.0f, Ny = 0.0f;
    // The window is clipped at the picture border, so Nx and Ny sum only the weights really
    // sampled and border pixels keep the same scale.
    for (int ky = std::max(-r, -y); ky <= std::min(r, b.height - 1 - y); ++ky) {
      // lx holds a half width for each window row. The clamp keeps kx within the range D can be
      // indexed with.
      const int w = std::clamp(static_cast<int>(p->lx[MP_MAX_KERNEL_HEIGHT + ky]), 0, MP_MAX_KERNEL_HEIGHT);
      const int x0 = std::max(-w, -x), x1 = std::min(w, b.width - 1 - x);
      const float* row = plane + static_cast<size_t>(y + ky) * b.width + x;
      float rowSum = 0.0f;
      for (int kx = x0; kx <= x1; ++kx) {
        const float d = F - row[kx];
        rowSum += d;
        Sx += d * D(kx);
        Nx += std::fabs(D(kx));
      }
      // D(ky) is the same along a row, so the vertical sum needs one multiplication per row.
      Sy += D(ky) * rowSum;
      Ny += std::fabs(D(ky)) * static_cast<float>(x1 - x0 + 1);
    }
    // If the left half of a full window is 0.1 darker than the pixel and the rest equal, the
    // weighted mean is 0.05 in size and gx is -0.25, so G is 0.25. A norm of 0 means that no
    // offset pixel was sampled in that direction; the sum is then 0 too and the division is
    // skipped.
    const float gx = Nx > 0.0f ? Sx * 5.0f / Nx : Sx;
    const float gy = Ny > 0.0f ? Sy * 5.0f / Ny : Sy;
    const float G = std::min(1.0f, std::fabs(gx) + std::fabs(gy));
    const float v = (soften ? 1.0f - G : G) * 65535.0f;
    const int index = v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0;
    // The exponent shapes the mask: with the contour slider at 0.5, gamma is 0.5635 and a gradient
    // of 0.25 becomes about 0.46.
    mask[at] = static_cast<uint16_t>(g_power[index] * 65535.0f);
  });
}

void blendPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const auto* mask = static_cast<const uint16_t*>(b.buffer[1]);
  const auto* contrast = static_cast<const uint16_t*>(b.buffer[2]);
  const int s14 = static_cast<int>(b.scalar[1] * 16384.0f);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    // Mask and strength are multiplied in 14 bits: strength 0.5 gives 8192, a mask of 32768 gives
    // 8192, and h is 4096, a quarter of the contrast picture. h never exceeds 16384, so the
    // weighted sum below fits 32 bits.
    const int h = (s14 * (mask[at] >> 2)) >> 14;
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    for (int c = 0; c < 3; ++c) out[c] = static_cast<uint16_t>((h * contrast[at * 3 + c] + (16384 - h) * src[c]) >> 14);
  });
}

void blendMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const auto* mask = static_cast<const uint16_t*>(b.buffer[1]);
  const auto* contrast = static_cast<const uint16_t*>(b.buffer[2]);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& s) {
                           // The same weight as in blendPlainRows, in floats, because the source
                           // colour arrives here as floats.
                           const float w = mask[at] * kC * b.scalar[1];
                           const MP_Color3 c = MP_readPixel16(contrast + at * 3);
                           return MP_Color3{(1.0f - w) * s.r + w * c.r, (1.0f - w) * s.g + w * c.g,
                                            (1.0f - w) * s.b + w * c.b};
                         });
  });
}

int runGradient(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,
                MP_Params* params, bool soften) {
  MP_EngineRunLock lock;
  const float radius = held(params->p[0][0]) * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  // The radius is held to 1..MP_MAX_KERNEL_HEIGHT, so a slider at 0 or a non-number still gives a
  // window of one pixel to each side.
  const int r = std::clamp(radius > 0.0f ? static_cast<int>(std::min(radius, 500.0f)) : 0, 1, MP_MAX_KERNEL_HEIGHT);
  const float contours = held(params->p[1][0]);
  const float g = (soften ? contours : 1.0f - contours) * 0.75f;
  auto* plane = static_cast<float*>(MP_AllocPixels(width, height, 4));
  auto* mask = static_cast<uint16_t*>(MP_AllocPixels(width, height, 2));
  auto* contrast = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  auto release = [&] {
    std::free(plane);
    std::free(mask);
    std::free(contrast);
  };
  if (plane == nullptr || mask == nullptr || contrast == nullptr) {
    release();
    return MP_OUTOFMEMORY;
  }
  // The inner filter runs on the caller's own record with other settings, so the whole record is
  // kept for restoring.
  const auto saved = std::make_unique<MP_Params>(*params);
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  g_block.radius = r;
  // Runs from 0.001 to 2.251. The small addend keeps the exponent above 0, so a gradient of 0 maps
  // to 0 and not to pow(0, 0) = 1.
  g_block.scalar[0] = 4.0f * g * g + 0.001f;
  g_block.scalar[1] = held(params->p[2][0]);
  g_block.scalar[2] = soften ? 1.0f : 0.0f;
  g_block.buffer[0] = plane;
  g_block.buffer[1] = mask;
  g_block.buffer[2] = contrast;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelTablePass(fillPower, &g_block, params, threads);
  MP_RunKernelPasses(floatLuminanceRows, &g_block, params, threads, 0);
  // Rows reach up to r and columns up to the widest lx. Filling only up to r could leave entries
  // of an earlier run in use.
  const int reach = std::min(MP_MAX_KERNEL_HEIGHT, std::max(r, static_cast<int>(params->lx_max)));
  // For r = 10, D(1) is 5, D(-1) is -5 and D(4) is 2. The common factor r cancels in gradientRows,
  // where the sums are divided by sums of the same weights.
  for (int k = -reach; k <= reach; ++k)
    g_derivative[MP_MAX_KERNEL_HEIGHT + k] =
        k == 0 ? 0.0f : (k > 0 ? 1.0f : -1.0f) * static_cast<float>(r) / static_cast<float>(std::abs(k) + 1);

  // The gradient takes the first half of the progress range, the inner run
  // the second; the caller gets the triple back as it was.
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  MP_SetProgressTriple(key, offset, scale * 0.5f);
  MP_RunKernelPasses(gradientRows, &g_block, params, threads);
  MP_SetProgressTriple(key, offset + scale * 0.5f, scale * 0.5f);
  // The blend does not need the plane, so it is freed before the inner run. The null pointer keeps
  // release from freeing it twice.
  std::free(plane);
  plane = nullptr;

  params->p[0][0] = 0.1f;
  // Replaces the half widths that gradientRows reads, so it must come after that pass.
  MP_calcKernelWidths(static_cast<int>(params->previewscalingfactor * 50.0f * params->unit_kernel_multiplier), params);
  params->p[1][0] = soften ? 0.0f : 1.0f;
  std::memcpy(params->p[2], saved->p[4], sizeof(params->p[2]));
  params->p[3][0] = 0.0f;
  params->p[3][1] = 100.0f;
  std::memset(params->p[4], 0, sizeof(params->p[4]));
  // The result goes to contrast, which leaves source and destination as they were for the blend.
  const int inner = MP_calcPixelLocalContrast(width, height, source, contrast, sbpp, dbpp, params);
  *params = *saved;
  MP_SetProgressTriple(key, offset, scale);
  // Uses the caller's geometry row, so it must follow the restore. This is the last step that can
  // fail, and the destination has not been written yet.
  if (inner != MP_SUCCESS || MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    release();
    return MP_OUTOFMEMORY;
  }
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? blendMaskedRows : blendPlainRows, &g_block,
                     params, threads, 0);
  release();
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runGradient(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                     false);
}

int MP_calcPixelGradientSoften(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runGradient(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                     true);
}
