// Rainbow: the upper half of a ring of spectral colours added to the
// picture, with a wavering band profile, fading ends and a whitish veil.

#include <cmath>

#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/weather.h"
#include "engine/framework/geometry.h"

namespace {

// Filled for kColours entries per channel; LightAt blends neighbouring entries linearly, so a
// position on the band runs from 0 to 22.
constexpr float kPi = static_cast<float>(MP_PI);
constexpr int kColours = 23;

// From the inside of the band to the outside, in 1/256.
constexpr unsigned char kSpectrum[3][kColours] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0},
};

// Set up once by MP_calcPixelRegenbogen and then only read by the row tasks. left and right are
// the shares of the half turn cut off at the arc's ends, counted with 0 at the left, 0.5 straight
// above the centre and 1 at the right.
struct RainbowJob {
  EffectJobRecord frame;
  float intensity = 0.0f;
  float h = 0.99f;  // inner radius factor
  float left = 0.0f, right = 0.0f;
  float cx = 0.0f, cy = 0.0f;
  float inner2 = 0.0f, outer2 = 0.0f;  // squared radii of the band's edges
};

// The light of the band at one pixel: colour mixed with the veil (ends in
// `mix`) and its strength Z; false outside the band or the arc.
struct BowLight {
  float mix[3];
  float Z;
};

bool LightAt(const RainbowJob& job, int x, int y, BowLight* light) {
  const float ex = job.cx - static_cast<float>(x), ey = job.cy - static_cast<float>(y);
  const float d2 = ex * ex + ey * ey;
  // Comparing squares spares the root for pixels off the band. Both tests are strict, so a radius
  // of zero, with inner2 and outer2 both 0, lights nothing and the division by outer2 below never
  // meets zero.
  if (!(d2 > job.inner2 && d2 < job.outer2)) return false;
  const float c = std::atan2(ey, ex) / kPi;
  if (!(c >= job.left && c <= 1.0f - job.right)) return false;
  const float h = job.h;
  // Rescales the distance so that the inner edge gives 0 and the outer edge 1. With h = 0.9 the
  // edges lie at 0.9 and 1.1 middle radii, and a pixel at 1.0 gives (1.0 - 0.9) / 0.2 = 0.5.
  const float across = (std::sqrt(d2 / job.outer2) * (2.0f - h) - h) * (1.0f / (2.0f - 2.0f * h));
  // The exponent stays within 0.94 and 1.06. It shifts the colours between the edges and the
  // middle, which themselves stay put.
  const float e = (std::sin(c * 6.35f * kPi) + std::cos(c * 5.39f * kPi)) * 0.03f + 1.0f;
  float d;
  if (across > 0.5f)
    d = std::pow((across - 0.5f) * 2.0f, e) * 0.5f + 0.5f;
  else
    d = 0.5f - std::pow((0.5f - across) * 2.0f, e) * 0.5f;
  float Y = d * 22.0f;
  // Rounding at the band's edges must not leave the table.
  if (!(Y > 0.0f)) Y = 0.0f;
  if (Y > 22.0f) Y = 22.0f;
  // Strength peaks in the middle of the band: Y = 11 reads index 65535 and gives 1, Y = 5.5 reads
  // 32767 and gives about 0.55, and the edges give 0.
  float Z = MP_SplineLUT[static_cast<int>((1.0f - std::fabs(Y - 11.0f) * 0.0909091f) * 65535.0f) & 0xFFFF];
  int i = static_cast<int>(Y);
  // Y = 22 would make i + 1 run past the table. Held to 21, it gives t = 1 and so the last entry.
  if (i > kColours - 2) i = kColours - 2;
  const float t = Y - static_cast<float>(i);
  if (c < job.left + 0.1f) Z *= std::pow(std::fmax((c - job.left) * 10.0f, 0.0f), 0.75f);
  const float rightFade = 0.9f - job.right;
  // Reaches 0 at c = 1 - right. Rounding can push the base just below 0 there, and pow would then
  // return NaN, so fmax holds it.
  if (c > rightFade) Z *= std::pow(std::fmax(1.0f - (c - rightFade) * 10.0f, 0.0f), 0.75f);
  // The veil's share wavers between 0.01 and 0.59 of Z along the arc.
  const float alpha = ((std::sin(c * 7.31f * kPi) + std::cos(c * 5.73f * kPi)) * 0.5f * 0.29f + 0.3f) * Z;
  for (int k = 0; k < 3; ++k) {
    const float a = static_cast<float>(kSpectrum[k][i]) / 256.0f, b = static_cast<float>(kSpectrum[k][i + 1]) / 256.0f;
    const float colour = a + (b - a) * t;
    light->mix[k] = (1.0f - alpha) * colour + alpha * 0.5f;
  }
  light->Z = Z;
  return true;
}

void FillFalloff(TaskFuncParams tp) {
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int i = first; i < end; ++i) MP_SplineLUT[i] = std::pow(static_cast<float>(i) / 65535.0f, 0.85f);
}

template <bool Masked>
void RainbowRows(TaskFuncParams tp) {
  const RainbowJob& job = *static_cast<const RainbowJob*>(tp.context);
  const int W = job.frame.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(W) * 3u;
    const uint16_t* in = job.frame.source + row;
    uint16_t* out = job.frame.output + row;
    for (int x = 0; x < W; ++x, in += 3, out += 3) {
      BowLight light;
      const bool lit = LightAt(job, x, y, &light);
      if constexpr (Masked) {
        MP_effectMaskedPixel(in, out, x, y, job.frame, tp.params, [&]() {
          MP_Color3 e = MP_readPixel16(in);
          if (lit) {
            const float s = light.Z * job.intensity;
            e.r = std::fmin(1.0f, e.r + light.mix[0] * s);
            e.g = std::fmin(1.0f, e.g + light.mix[1] * s);
            e.b = std::fmin(1.0f, e.b + light.mix[2] * s);
          }
          return e;
        });
      } else {
        const float s = light.Z * job.intensity * 65535.0f;
        for (int k = 0; k < 3; ++k) {
          const int v = lit ? in[k] + static_cast<int>(light.mix[k] * s) : in[k];
          out[k] = static_cast<uint16_t>(v < 65535 ? v : 65535);
        }
      }
    }
  }
}

}  // namespace

int MP_calcPixelRegenbogen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  RainbowJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  job.intensity = MP_lightControl(params, 0);
  const float rho = MP_lightControl(params, 1) * 2.0f;
  // A control of 0..1 takes h from 0.99 down to 0.75, so 2 - 2h in LightAt stays above 0.
  job.h = 1.0f - (MP_lightControl(params, 2) * 0.24f + 0.01f);
  job.left = MP_lightControl(params, 3) * 0.4f;
  // Runs opposite to left: a control of 0 gives 0.4 and 1 gives 0. The arc then always keeps its
  // top.
  job.right = 0.5f - (MP_lightControl(params, 4) * 0.4f + 0.1f);
  job.cx = static_cast<float>(width) * MP_lightPosition(params, 5, 0);
  job.cy = static_cast<float>(height) * (MP_lightPosition(params, 5, 1) + 0.3f);
  const float v = static_cast<float>(width > height ? width : height) * 0.5f;
  const float inner = job.h * v * rho, outer = (2.0f - job.h) * v * rho;
  job.inner2 = inner * inner;
  job.outer2 = outer * outer;
  MP_effectReadCombo(job.frame, params, 6, 7);

  // LightAt reads this shared table, so it must be refilled before the rows start.
  MP_effectRunTablePrePass(FillFalloff, &job.frame, params);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? RainbowRows<true> : RainbowRows<false>, &job.frame, params, 8);
  return MP_SUCCESS;
}
