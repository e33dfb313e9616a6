/*
 * Requantises the destination in place, row by row from the top left, and pushes each pixel's
 * rounding error to neighbours not yet visited. Two images are in play: the scratch copy collects
 * input plus received error and is what gets quantised, while the destination keeps the input of
 * unvisited pixels and takes the results. Each pixel depends on those before it, so the rows
 * cannot be handed to parallel tasks.
 */
#include "engine/filters/lens/dither_fs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/lens/lens_finish.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kComboRow = 1;
constexpr int kGeometryRow = 2;


}  // namespace

// Intensity 0 gives 65535 levels and intensity 1 gives 32. The tiny exponent makes the drop very
// steep: at 0.5 the power is about 0.99931, which already leaves only some 77 levels.
float MP_ditherLevels(float intensity) {
  return (1.0f - std::pow(MP_lensFraction(intensity), 0.001f)) * 65503.0f + 32.0f;
}

int MP_calcPixelDitherFS(int width, int height, unsigned short*, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float L = MP_ditherLevels(params->p[0][0]);
  const double step = 1.0 / L;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  auto* work = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(pixels * 6));
  if (!work) return MP_OUTOFMEMORY;
  MP_prepareGeometryTables(width, height, kGeometryRow, params);
  std::memcpy(work, destination, pixels * 6);

  const int method = MP_KernelBlendMode(params, kComboRow);
  const float opacity = MP_KernelOpacity(params, kComboRow);
  const bool masked = method >= 1 || !(opacity > 0.999f) || params->geometry_needed != 0;

  for (int y = 0; y < height; ++y) {
    if (y % 512 == 0) MP_ReportKernelProgress(y, height);
    for (int x = 0; x < width; ++x) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3;
      uint16_t* out = destination + at;
      float g = 1.0f;
      if (masked && params->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, width, height, kGeometryRow, params);
        if (!(g > 0.0f)) continue;  // left out: keeps its value, spreads nothing
      }
      // In double precision, so that L = 65535 gives every value back.
      double q[3];
      int64_t e[3];
      for (int c = 0; c < 3; ++c) {
        const double v = work[at + c] / 65535.0;
        q[c] = static_cast<double>(static_cast<int>(v * L)) * step;
        // Truncating to a level leaves an error of 0 or more, and the test below drops negative
        // rounding noise. With L = 32 a sample of 1000 falls to level 0 with an error of 7.81,
        // stored as 7.
        const double err = (v - q[c]) * 512.0;
        e[c] = err > 0.0 ? static_cast<int64_t>(err) : 0;
      }
      // Receivers still hold their input in the destination (visited later).
      auto give = [&](int nx, int ny, int k) {
        const size_t n = (static_cast<size_t>(ny) * width + nx) * 3;
        for (int c = 0; c < 3; ++c) {
          // With e = 7, a receiver of 1000 and k = 7 this adds 49000 >> 11 = 23. A receiver whose
          // input is 0 gains nothing, so black stays black.
          const int64_t sum = work[n + c] + ((e[c] * destination[n + c] * k) >> 11);
          work[n + c] = static_cast<uint16_t>(sum < 65535 ? sum : 65535);
        }
      };
      if (x < width - 1) give(x + 1, y, 7);
      if (y < height - 1) {
        if (x > 0) give(x - 1, y + 1, 3);
        give(x, y + 1, 5);
        if (x < width - 1) give(x + 1, y + 1, 1);
      }
      if (!masked) {
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint16_t>(std::min(1.0, q[c]) * 65535.0);
        continue;
      }
      // Spreading touches only the working copy, so out still holds the pixel's input here and the
      // layer mix is made against that, not against the value with received error.
      const MP_Color3 o = MP_readPixel16(out);
      MP_Color3 f{static_cast<float>(q[0]), static_cast<float>(q[1]), static_cast<float>(q[2])};
      MP_calcLayerMethodOpacity(o, f, method, opacity);
      if (g < 1.0f) MP_calcGeometryMethod(o, f, g);
      MP_writePixel16(out, f);
    }
  }
  return MP_SUCCESS;
}
