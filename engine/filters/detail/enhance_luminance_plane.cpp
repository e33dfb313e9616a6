/*
 * Turns RGB48 pixels into a plane of 16-bit luminances in integer arithmetic. The pass packs its
 * record and the settings into a task, and each worker converts the weights once per band and then
 * writes only its own rows, so bands share no output.
 */
#include "engine/filters/detail/enhance_luminance_plane.h"

#include <cstddef>

#include "engine/core/params.h"

int MP_LuminanceWeight14(float weight) {
  const float scaled = weight * 16384.0f;
  // The negated test also catches a non-number, which then fails the sign test and gives 0.
  // 2147483520 is the largest float below 2^31, so the cast at the end stays defined: 0.3 gives
  // 4915.2 and returns 4915.
  if (!(scaled > -2147483520.0f)) return scaled < 0.0f ? -2147483647 : 0;  // below range, or a non-number
  if (scaled >= 2147483520.0f) return 2147483647;
  return static_cast<int>(scaled);
}

void MP_MT_CalcEnhanceLuminancePlane(TaskFuncParams task) {
  const auto* job = static_cast<const MP_EnhanceLuminanceJob*>(task.context);
  const MP_Params* params = task.params;
  if (!job || !params || !job->source || !job->plane || job->width < 1) return;
  const int wr = MP_LuminanceWeight14(params->lumr);
  const int wg = MP_LuminanceWeight14(params->lumg);
  const int wb = MP_LuminanceWeight14(params->lumb);
  const size_t width = static_cast<size_t>(job->width);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const uint16_t* in = job->source + static_cast<size_t>(y) * width * 3;
    uint16_t* out = job->plane + static_cast<size_t>(y) * width;
    for (size_t x = 0; x < width; ++x, in += 3) out[x] = MP_LuminanceFixed14(wr, wg, wb, in[0], in[1], in[2]);
  }
}

void MP_RunEnhanceLuminancePlanePass(const MP_EnhanceLuminanceJob* job, int height, MP_Params* params) {
  TaskFuncParams base{};
  base.params = params;
  base.context = const_cast<MP_EnhanceLuminanceJob*>(job);
  MP_RunThreadRule(MP_MT_CalcEnhanceLuminancePlane, base, height);
}
