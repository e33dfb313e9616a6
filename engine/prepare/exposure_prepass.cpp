/*
 * Prepares a loaded exposure in one pass over its rows, with each pixel going through flattening,
 * shadow desaturation, white-balance gains and two matrices in float before it is clamped to 16
 * bits. The entry function turns the parameter record into a shared context, prePassRows reads the
 * source and writes a scratch image, and the finished scratch is copied to the destination.
 * Flattening looks at neighbouring pixels, so the source has to stay unedited until all rows are
 * done.
 */
#include "engine/prepare/exposure_prepass.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/prepare/prepare_memory.h"

namespace {

struct PrePassContext {
  int width = 0;
  int height = 0;
  const unsigned short *source = nullptr;
  unsigned short *target = nullptr;  // the scratch image
  bool flatten = false;
  bool panorama = false;
  float s4 = 0.0f;  // s^4
  float t = 0.0f;   // s^0.25
  float d = 0.0f;
  float gains[3] = {1.0f, 1.0f, 1.0f};
  float m1[9] = {};
  float m2[9] = {};
  float lum[3] = {};
  int64_t lumFixed[3] = {};  // trunc(lum * 16383)
};

// Shared by all row tasks of a pass and refilled by each call, so calls must not overlap.
PrePassContext g_context;

// A NaN fails the first comparison and becomes 0, so the later cast to unsigned short stays
// defined.
inline float clamp16(float v) { return v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f; }

void prePassRows(TaskFuncParams task) {
  const PrePassContext &c = *static_cast<const PrePassContext *>(task.context);
  const int w = c.width;
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const unsigned short *row = c.source + static_cast<size_t>(y) * w * 3;
    unsigned short *out = c.target + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      float R = row[x * 3];
      float G = row[x * 3 + 1];
      float B = row[x * 3 + 2];

      // 1. Local flattening over the 3 x 3 window.
      if (c.flatten) {
        int64_t lmax = INT64_MIN;
        int64_t lmin = INT64_MAX;
        int64_t sum = 0;
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          const int yy = y + dy;
          // Rows beyond the top or bottom are left out even in panorama mode, so the mean is taken
          // over count and not over 9: a plain corner pixel has 4 samples.
          if (yy < 0 || yy >= c.height) continue;
          const unsigned short *nrow = c.source + static_cast<size_t>(yy) * w * 3;
          for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= w) {
              if (!c.panorama) continue;
              // The left and right edges meet: at width 100, column -1 reads column 99 and column
              // 100 reads column 0.
              xx = xx < 0 ? xx + w : xx - w;
              if (xx < 0 || xx >= w) continue;  // a picture one column wide
            }
            const unsigned short *n = nrow + xx * 3;
            const int64_t l = (n[0] * c.lumFixed[0] + n[1] * c.lumFixed[1] + n[2] * c.lumFixed[2]) >> 14;
            if (l > lmax) lmax = l;
            if (l < lmin) lmin = l;
            sum += l;
            ++count;
          }
        }
        const float a = std::trunc(R * c.lum[0] + G * c.lum[1] + B * c.lum[2]);
        // A window of equal luminance has nothing to flatten and is skipped.
        if (count > 0 && lmax - lmin > 0) {
          // k measures local contrast and protects detail: at 1 the pixel stays as it is. The
          // factor falls from 11 at s = 0 to 1 at s = 1, so a weak setting already spares a
          // luminance range of about 5958, while full strength spares only the full range.
          float k = ((1.0f - c.s4) * 10.0f + 1.0f) * static_cast<float>(lmax - lmin) / 65535.0f;
          if (k > 1.0f) k = 1.0f;
          // Ratio of the window's mean to the pixel's own luminance; the 0.001 keeps the division
          // finite for black pixels.
          const float q = (static_cast<float>(sum) / static_cast<float>(count) / 65535.0f) /
                          (a / 65535.0f + 0.001f);
          const float f = 1.0f - k;
          const float t = c.t;
          // With t = 1, k = 0.25 and q = 1.2 the channel is scaled by 1.2 * 0.75 + 0.25 = 1.15.
          // All three channels get the same factor, so the hue stays.
          R = (1.0f - t) * R + t * (q * R * f + (1.0f - f) * R);
          G = (1.0f - t) * G + t * (q * G * f + (1.0f - f) * G);
          B = (1.0f - t) * B + t * (q * B * f + (1.0f - f) * B);
        }
      }

      // 2. Shadow desaturation.
      const float e = (R * c.lum[0] + G * c.lum[1] + B * c.lum[2]) / 65535.0f;
      if (e < 0.5f && c.d != 0.0f) {
        const float h = (0.5f - e) * 2.0f;
        // u falls from 1 at black to 0 at half luminance, so the effect fades out without a step.
        // At e = 0.25 and d = 1, u is 0.25: each channel keeps 75 % and gains about 4096 of grey.
        // Luminance is kept when the weights sum to 1.
        const float u = h * h;
        const float grey = e * u * 65535.0f;
        R = (1.0f - c.d) * R + c.d * ((1.0f - u) * R + grey);
        G = (1.0f - c.d) * G + c.d * ((1.0f - u) * G + grey);
        B = (1.0f - c.d) * B + c.d * ((1.0f - u) * B + grey);
      }

      // 3. White-balance gains.
      R *= c.gains[0];
      G *= c.gains[1];
      B *= c.gains[2];

      // 4. The two matrices, 5. clamp and truncation.
      const float X0 = c.m1[0] * R + c.m1[1] * G + c.m1[2] * B;
      const float X1 = c.m1[3] * R + c.m1[4] * G + c.m1[5] * B;
      const float X2 = c.m1[6] * R + c.m1[7] * G + c.m1[8] * B;
      for (int k = 0; k < 3; ++k) {
        const float Y = c.m2[k * 3] * X0 + c.m2[k * 3 + 1] * X1 + c.m2[k * 3 + 2] * X2;
        out[x * 3 + k] = static_cast<unsigned short>(clamp16(Y));
      }
    }
  }
}

}  // namespace

int MP_calcPixelCombinedPrePass(int width, int height, unsigned short *source, unsigned short *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_SUCCESS;
  if (sourceBytesPerPixel != 6 || destinationBytesPerPixel != 6) {
    // Only RGB48 pictures are prepared; anything else passes unchanged.
    MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
    return MP_SUCCESS;
  }
  auto *scratch = static_cast<unsigned short *>(lmv::prepare::Scratch(bytes));
  // Leaves before the destination is touched, so a failed call changes no pixels.
  if (!scratch) return MP_OUTOFMEMORY;

  PrePassContext &c = g_context;
  c = PrePassContext{};
  c.width = width;
  c.height = height;
  c.source = source;
  c.target = scratch;
  const float s = params->p[0][0];
  c.flatten = s >= 0.0f;
  c.s4 = s * s * s * s;
  // The root is taken only for s >= 0, as a negative base would give NaN. It makes small strengths
  // count: s = 0.0625 gives t = 0.5, while s = 0 gives t = 0 and leaves pixels unflattened.
  c.t = c.flatten ? std::pow(s, 0.25f) : 0.0f;
  c.d = params->p[1][0];
  c.panorama = MP_UI_GetPanoramaMode() != 0;
  const float wr = params->p[2][0];
  const float wg = params->p[2][1];
  const float wb = params->p[2][2];
  // Each gain is 1 plus the mean white minus the channel's own, so a channel with a high white is
  // lowered. Whites 1.2, 1.0 and 0.8 give W of about 2 and gains of about 0.8, 1.0 and 1.2.
  const float W = (wr + wg + wb) * 0.33333f + 1.0f;
  c.gains[0] = W - wr;
  c.gains[1] = W - wg;
  c.gains[2] = W - wb;
  for (int i = 0; i < 9; ++i) {
    c.m1[i] = params->p[3][i];
    c.m2[i] = params->p[4][i];
  }
  c.lum[0] = params->lumr;
  c.lum[1] = params->lumg;
  c.lum[2] = params->lumb;
  // Integer weights for the window's luminance, matched by the shift of 14 in prePassRows.
  for (int i = 0; i < 3; ++i) c.lumFixed[i] = static_cast<int64_t>(c.lum[i] * 16383.0f);

  TaskFuncParams base{};
  base.params = params;
  base.context = &c;
  MP_RunPassRule(prePassRows, base, height, true);
  // Relies on MP_RunPassRule returning only after the last row, since an earlier copy could change
  // neighbours still to be read.
  std::memcpy(destination, scratch, bytes);
  return MP_SUCCESS;
}
