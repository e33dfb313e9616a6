/*
 * Turns a band of RGB rows into 16-bit luminance with integer arithmetic, weighing the channels by
 * a per-pixel map or by fixed weights; bands write separate rows and so can run side by side.
 */
#include "engine/filters/smoothcontrast/luminance_plane_band.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/filters/detail/hd_frame.h"

void MP_calcLuminancePlaneBand(TaskFuncParams task) {
  const MP_HDJobBlock& job = *static_cast<const MP_HDJobBlock*>(task.context);
  const MP_Params* params = task.params;
  const std::size_t width = static_cast<std::size_t>(job.width);
  const bool perPixel = job.colourMap != nullptr && MP_UI_GetLuminanceAutoPerPixel() > 0;
  // Weights get 14 fractional bits and are cut, not rounded: 0.3 becomes 4915. The 64-bit type
  // leaves room for the sums, as three full-scale products with map values exceed 32 bits.
  const int64_t wr = static_cast<int>(params->lumr * 16384.0f);
  const int64_t wg = static_cast<int>(params->lumg * 16384.0f);
  const int64_t wb = static_cast<int>(params->lumb * 16384.0f);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; ++x) {
      const uint16_t* s = job.source + (row + x) * 3;
      int64_t v;
      if (perPixel) {
        const uint16_t* m = job.colourMap + (row + x) * 3;
        v = (int64_t(s[0]) * m[0] + int64_t(s[1]) * m[1] + int64_t(s[2]) * m[2]) >> 15;
      } else {
        v = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
      }
      job.luminancePlane[row + x] = static_cast<uint16_t>(v > 65535 ? 65535 : (v > 0 ? v : 0));
    }
  }
}
