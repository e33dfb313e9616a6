/*
 * Sharpens an RGB48 picture by pushing pixels away from a mean colour sampled along two crossed
 * segments, then holds the effect back with weights and a colour correction. The entry point
 * divides one scratch buffer into a result image and two luminance planes, one kept sharp and one
 * blurred, and runs row workers that read the source and write the result image. Settings and job
 * pointer sit in a process-wide record that must be filled before the row pass starts, so two runs
 * must not overlap.
 */
#include "engine/filters/detail/gradient_sharpen.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/deblur_core.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;

// Not-a-number fails the first comparison and becomes 0.
float Slider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

struct GradientJob {
  MP_DeblurJob* job;
  MP_GradientSharpenSettings set;
  float lr, lg, lb;
};
GradientJob g_gradient;

// The sharpened colour C4 of pixel (x, y), clamped to 0..1.
MP_Color3 Sharpened(const GradientJob& gj, int x, int y, const MP_Color3& S) {
  const MP_DeblurJob& job = *gj.job;
  const int w = job.width, H = job.height, h = gj.set.half;
  const float k = gj.set.strength;
  const uint16_t* B = job.planeB;
  const uint16_t* A = job.planeA;
  // The window is cut at the border: with h 6 at y 2 of a tall picture, dy runs from -2 to 6.
  const int dy0 = -h > -y ? -h : -y, dy1 = h < H - 1 - y ? h : H - 1 - y;
  const int dx0 = -h > -x ? -h : -x, dx1 = h < w - 1 - x ? h : w - 1 - x;
  const int F = B[static_cast<size_t>(y) * w + x];
  // The sums need 64 bits: the largest window, 1537 x 1537 cells, can reach about 1.5e11.
  int64_t gx = 0, gy = 0;
  for (int dy = dy0; dy <= dy1; ++dy) {
    const uint16_t* row = B + static_cast<size_t>(y + dy) * w + x;
    for (int dx = dx0; dx <= dx1; ++dx) {
      const int d = static_cast<int>(row[dx]) - F;
      // Differences left of the pixel are negated, so brightness rising to the right adds up on
      // both sides; the centre column adds nothing to gx.
      gx += dx > 0 ? d : (dx < 0 ? -d : 0);
      gy += dy > 0 ? d : (dy < 0 ? -d : 0);
    }
  }
  const float cells = static_cast<float>((dy1 - dy0 + 1) * (dx1 - dx0 + 1));
  // Dividing by the cells really visited keeps windows cut by the border comparable. A flat area
  // or k 0 gives u = 0, and every sample then falls on the pixel itself.
  const float q = 0.0030518044f / cells * static_cast<float>(gj.set.window) * k;
  const float ux = q * static_cast<float>(gx), uy = q * static_cast<float>(gy);
  // The step count is the root of the segment length 2|u|: 25 pixels give n = 5, six samples 5
  // pixels apart on each segment. It is at least 1 because i is divided by it.
  int n = static_cast<int>(std::sqrt(std::sqrt((2.0f * ux) * (2.0f * ux) + (2.0f * uy) * (2.0f * uy))));
  n = n > 1 ? n : 1;
  int sum[3] = {0, 0, 0};
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  for (int i = 0; i <= n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    MP_getBilinearPixel16IntB(fx - ux + 2.0f * ux * f, fy - uy + 2.0f * uy * f, w, H, job.source, &sum[0], &sum[1],
                              &sum[2]);
    // Direction (uy, -ux) is the first segment turned by a right angle, with the same length and
    // centre.
    MP_getBilinearPixel16IntB(fx - uy + 2.0f * uy * f, fy + ux - 2.0f * ux * f, w, H, job.source, &sum[0], &sum[1],
                              &sum[2]);
  }
  const float mean = 1.0f / static_cast<float>(2 * n + 2) * MP_INV65535F;
  const MP_Color3 M{sum[0] * mean, sum[1] * mean, sum[2] * mean};
  const MP_Color3 C1{S.r - (M.r - S.r) * k, S.g - (M.g - S.g) * k, S.b - (M.b - S.b) * k};
  // Noise weight from the busyness of the luminance in the 5 x 5 window.
  const int a0 = A[static_cast<size_t>(y) * w + x];
  int64_t D = 0;
  int d = 0;
  for (int yy = y - 2; yy <= y + 2; ++yy) {
    if (yy < 0 || yy >= H) continue;
    for (int xx = x - 2; xx <= x + 2; ++xx) {
      if (xx < 0 || xx >= w) continue;
      D += std::abs(a0 - static_cast<int>(A[static_cast<size_t>(yy) * w + xx]));
      ++d;
    }
  }
  // d is at least 1, as the centre counts itself. With noise 1, a mean difference of 1 % of full
  // scale gives weight 0.1, so quiet areas stay near the source; noise 0 gives weight 1.
  const float wn = 1.0f + gj.set.noise * (std::sqrt(static_cast<float>(D) / static_cast<float>(d) / 65535.0f) - 1.0f);
  const MP_Color3 C2{(1.0f - wn) * S.r + wn * C1.r, (1.0f - wn) * S.g + wn * C1.g, (1.0f - wn) * S.b + wn * C1.b};
  // Artefact weight from how far the luminance moved.
  const float L = gj.lr * C2.r + gj.lg * C2.g + gj.lb * C2.b - static_cast<float>(a0) / 65535.0f;
  const float l1 = 1.0f - std::fabs(L);
  const float al = gj.set.artefacts;
  // With artefacts 1, a luminance shift of 0.5 leaves a weight of 0.5^3 = 0.125; artefacts 0 gives
  // weight 1.
  const float wa = (1.0f - al) + al * l1 * l1 * l1;
  const MP_Color3 C3{(1.0f - wa) * S.r + wa * C2.r, (1.0f - wa) * S.g + wa * C2.g, (1.0f - wa) * S.b + wa * C2.b};
  // Colour correction: the source's colour direction at the sharpened luminance.
  const float Y = gj.lr * C3.r + gj.lg * C3.g + gj.lb * C3.b;
  const float len = std::sqrt(S.r * S.r + S.g * S.g + S.b * S.b);
  // Black has no colour direction and would divide by 0, so it takes the grey axis.
  const MP_Color3 U = len > 0.0f ? MP_Color3{S.r / len, S.g / len, S.b / len}
                                 : MP_Color3{0.57734996f, 0.57734996f, 0.57734996f};
  float YU = gj.lr * U.r + gj.lg * U.g + gj.lb * U.b;
  if (!(YU > 0.0f)) YU = 0.001f;
  // f scales U to luminance Y, so the correction changes the colour but keeps the sharpened
  // brightness, unless YU was raised to its floor.
  const float kap = gj.set.colour, f = Y / YU;
  return {MP_clampUnitF((1.0f - kap) * C3.r + kap * f * U.r), MP_clampUnitF((1.0f - kap) * C3.g + kap * f * U.g),
          MP_clampUnitF((1.0f - kap) * C3.b + kap * f * U.b)};
}

// Full adds geometry, layer method and opacity; the plain version spares pixels those steps when
// none of them applies.
template <bool Full>
void GradientRows(TaskFuncParams tp) {
  const GradientJob& gj = *static_cast<const GradientJob*>(tp.context);
  const MP_DeblurJob& job = *gj.job;
  const int w = job.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const uint16_t* in = job.source + at;
      uint16_t* out = job.destination + at;
      // The full worker gets no such shortcut, because a layer method can change even an
      // unsharpened pixel.
      if (gj.set.strength == 0.0f && !Full) {
        // No sharpening at all: the source exactly.
        std::memcpy(out, in, 6);
        continue;
      }
      const MP_Color3 S = MP_readPixel16(in);
      if constexpr (Full) {
        float gamma = 1.0f;
        if (job.params->geometry_needed != 0)
          gamma = MP_calcGeometryMethodOpacity(x, y, w, job.height, kGeometryRow, job.params);
        // Outside the geometry the source is stored before the costly sampling starts.
        if (gamma <= 0.0f) {
          MP_writePixel16(out, S);
          continue;
        }
        MP_Color3 result = Sharpened(gj, x, y, S);
        MP_calcLayerMethodOpacity(S, result, job.method, job.opacity);
        if (gamma < 1.0f) MP_calcGeometryMethod(S, result, gamma);
        MP_writePixel16(out, result);
      } else {
        MP_writePixel16(out, Sharpened(gj, x, y, S));
      }
    }
}

}  // namespace

MP_GradientSharpenSettings MP_readGradientSharpenSettings(const MP_Params* params, int width) {
  MP_GradientSharpenSettings s;
  float psf = params->previewscalingfactor;
  psf = psf > 0.0f ? (psf < 64.0f ? psf : 64.0f) : 0.0f;
  // At full size a slider of 0.5 gives 1 + 12 = 13, and half becomes 6.
  s.window = 1 + static_cast<int>(24.0f * Slider(params->p[0][0]) * psf);
  s.half = s.window / 2 > 1 ? s.window / 2 : 1;
  s.strength = 4.0f * std::sqrt(Slider(params->p[1][0]));
  const int percent = static_cast<int>(100.0f * Slider(params->p[2][0]));
  // The radius follows the picture width, not psf: width 4000 and slider 0.5 give 1500. Sliders
  // below 0.01 truncate to 0 percent and end at the minimum of 3.
  const int radius = static_cast<int>(static_cast<float>(width) * 0.75f * static_cast<float>(percent) / 100.0f);
  s.smoothing = radius > 3 ? radius : 3;
  s.artefacts = Slider(params->p[3][0]);
  s.noise = Slider(params->p[4][0]);
  s.colour = Slider(params->p[5][0]);
  return s;
}

int MP_calcPixelGradientSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 10, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  // This has to come before geometry_needed is read for the choice of worker.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint16_t* result = scratch;
  uint16_t* planeA = scratch + pixels * 3;
  uint16_t* planeB = planeA + pixels;
  const int threads = MP_UI_GetThreadCount();

  KernelJobBlock block;
  block.width = width;
  block.height = height;
  block.source = source;
  block.luminance = planeA;
  MP_RunLuminancePlanePass(&block, params, threads);
  // Only the copy is blurred, in place; plane A stays sharp for the noise and artefact weights.
  std::memcpy(planeB, planeA, pixels * 2);

  MP_DeblurJob& job = MP_deblurJob();
  // The job record is shared, so it is reset to keep values of an earlier run out of this one.
  job = MP_DeblurJob{};
  g_gradient.set = MP_readGradientSharpenSettings(params, width);
  MP_MT_BlurUnsignedShortBufferKernelSize(g_gradient.set.smoothing, 3, width, height, planeB, planeB, 2, 2);
  job.width = width;
  job.height = height;
  job.radius = g_gradient.set.window;
  job.strength = g_gradient.set.strength;
  job.noise = g_gradient.set.noise;
  job.damping = g_gradient.set.artefacts;
  job.colourCorrection = g_gradient.set.colour;
  const float m = params->p[kLayerRow][0];
  // The range test comes before the cast, so huge values and not-a-number mean method 0 rather
  // than an undefined conversion.
  job.method = m > 0.0f && m < 1000.0f ? static_cast<int>(m) : 0;
  const float o = params->p[kLayerRow][1] * 0.01f;
  job.opacity = o == o ? o : 1.0f;
  job.source = source;
  job.destination = result;
  job.planeA = planeA;
  job.planeB = planeB;
  job.params = params;
  g_gradient.job = &job;
  g_gradient.lr = params->lumr;
  g_gradient.lg = params->lumg;
  g_gradient.lb = params->lumb;
  const bool full = job.method > 0 || job.opacity < 1.0f || params->geometry_needed != 0;

  TaskFuncParams tp;
  std::memset(&tp, 0, sizeof tp);
  tp.context = &g_gradient;
  tp.params = params;
  MP_RunPasses(full ? GradientRows<true> : GradientRows<false>, tp, height, MP_PassCount(height, threads), 1, threads);
  // A cancelled run leaves the destination as it was but still returns MP_SUCCESS.
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, result, pixels * 6);
  return MP_SUCCESS;
}
