// The stencil painter's variation view (see the header).
#include "engine/stencil/stencil_variation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/filters/tone/bwpoint.h"
#include "engine/framework/framework_alloc.h"
#include "engine/measure/luminance_stats.h"
#include "engine/primitives/blur.h"

namespace {

struct VariationJob {
  int width = 0, height = 0;
  const uint16_t *source = nullptr;
  uint16_t *target = nullptr;
  // Temporary plane owned by MP_StencilCalcVariation, which frees it after the shading pass.
  uint16_t *grey = nullptr;
  float exponent = 0.0f;  // c
  int strength = 0;       // b, 0..256
};

VariationJob g_VariationJob;
// Shared by all calls and refilled by each one, because the exponent depends on the intensity.
float (&g_VariationCurve)[65536] = MP_Table<float[65536]>();

}  // namespace

void MP_StencilVariationGreyWorker(TaskFuncParams params) {
  const VariationJob &job = *static_cast<const VariationJob *>(params.context);
  for (int y = params.firstRow; y < params.endRow; ++y) {
    const uint16_t *s = job.source + static_cast<size_t>(y) * job.width * 3;
    uint16_t *g = job.grey + static_cast<size_t>(y) * job.width;
    // The weights add up to 4 but the shift divides by 8, so grey ends at 32767. The norm of the
    // shading pass is built on that range.
    for (int x = 0; x < job.width; ++x, s += 3) g[x] = static_cast<uint16_t>((s[0] + 2 * s[1] + s[2]) >> 3);
  }
}

void MP_StencilVariationCurveWorker(TaskFuncParams params) {
  const VariationJob &job = *static_cast<const VariationJob *>(params.context);
  // The band counts table entries here, not image rows. At intensity 1 the exponent 2c is 0.6 and
  // lifts 0.25 to about 0.44; at intensity 0 it is 1.6 and lowers it to about 0.11.
  for (int i = params.firstRow; i < params.endRow; ++i)
    g_VariationCurve[i] = std::pow(static_cast<float>(i) / 65535.0f, 2.0f * job.exponent) * 65535.0f;
}

void MP_StencilVariationShadeWorker(TaskFuncParams params) {
  const VariationJob &job = *static_cast<const VariationJob *>(params.context);
  const int w = job.width, h = job.height, b = job.strength;
  // Eight neighbours that each differ by the full 32767 give sum * norm = 1. A single such
  // neighbour gives sqrt(1 / 8), which is index 23170.
  const float norm = 1.0f / (8.0f * 32767.0f * 32767.0f);
  for (int y = params.firstRow; y < params.endRow; ++y) {
    // Rows and columns past the border are replaced by the nearest one inside, so a border pixel
    // still compares eight values.
    const uint16_t *rows[3] = {job.grey + static_cast<size_t>(std::max(y - 1, 0)) * w,
                               job.grey + static_cast<size_t>(y) * w,
                               job.grey + static_cast<size_t>(std::min(y + 1, h - 1)) * w};
    uint16_t *t = job.target + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x, t += 3) {
      const int cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
      const float g = rows[1][x];
      float sum = 0.0f;
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          if (i == 1 && j == 1) continue;
          const float d = g - static_cast<float>(rows[j][cols[i]]);
          sum += d * d;
        }
      // The minimum keeps the index inside the table if float rounding takes the root slightly
      // above 1.
      const int k = std::min(65535, static_cast<int>(std::sqrt(sum * norm) * 65535.0f));
      const int m = static_cast<int>(g_VariationCurve[k]);
      // Reads the colour already in the target, so the source must have been copied there. At b =
      // 256 the colour has weight 0 and the variation remains; at intensity 0, b is 245.
      for (int c = 0; c < 3; ++c) t[c] = static_cast<uint16_t>((t[c] * (256 - b) + m * b) >> 8);
    }
  }
}

void MP_StencilCalcVariation(float intensity, int width, int height, const uint16_t *source, uint16_t *target) {
  if (!source || !target || width <= 0 || height <= 0) return;
  auto *grey = static_cast<uint16_t *>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * height, 2));
  if (!grey) return;
  const float a = std::isfinite(intensity) ? std::clamp(intensity, 0.0f, 1.0f) : 0.5f;
  VariationJob &job = g_VariationJob;
  // The values follow the member order of VariationJob, so a new member has to be added in both
  // places.
  job = {width, height, source, target, grey, 0.8f - 0.5f * a, static_cast<int>(256.0f * (0.96f + 0.04f * a))};
  const int n = std::max(1, MP_UI_GetThreadCount());
  TaskFuncParams base{};
  base.context = &job;

  // Grey is taken from the source before the target is written, which allows both to be the same
  // buffer. The blur and the curve must be complete before the shading reads them.
  MP_RunBands(MP_StencilVariationGreyWorker, base, height, n);
  MP_Params blur{};
  blur.p[0][0] = 6.0f;
  blur.p[1][0] = 2.0f;
  // Edges repeated, not wrapped: a picture's left edge has nothing to do
  // with its right one, and mixing them showed a band of false variation.
  MP_BlurShortBuffer(width, height, grey, grey, 2, 2, &blur);
  MP_RunBands(MP_StencilVariationCurveWorker, base, 65536, n);
  if (source != target) std::memcpy(target, source, static_cast<size_t>(width) * height * 6);
  MP_RunBands(MP_StencilVariationShadeWorker, base, height, n);
  std::free(grey);

  // Stretched between the automatic black and white points.
  MP_Params params{};
  params.loopstep = MP_UI_GetLoopstep();
  MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
  params.kernel_exponent = MP_UI_GetKernelExponent();
  params.lummin = 0.1f;
  params.lummax = 0.9f;
  params.previewscalingfactor = 1.0f;
  // Measured on the shaded target, not on the source, because the stretch below works on the
  // shaded values. The 0.1 and 0.9 set above are starting values.
  MP_CalcMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), target, &params.lummin,
                         &params.lummax);
  params.p[0][0] = 0.0f;
  params.p[0][1] = 100.0f;
  MP_calcPixelautomaticbwpoint(width, height, target, target, 6, 6, &params);
}
