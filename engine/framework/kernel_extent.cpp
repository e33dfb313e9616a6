#include "engine/framework/kernel_extent.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

void MP_calcKernelWidths(int radius, MP_Params* params) {
  if (!params) return;
  std::memset(params->lx, 0, sizeof params->lx);
  if (radius > MP_MAX_KERNEL_HEIGHT) {
    params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
    return;
  }
  const float r = static_cast<float>(radius > 1 ? radius : 1);
  // The outline is defined for exponents 0.01..999; a record that was never
  // filled (exponent 0) or a stray value is held inside that range so that
  // the power below stays finite.
  float e = params->kernel_exponent;
  if (!(e >= 0.01f)) e = 0.01f;
  if (e > 999.0f) e = 999.0f;
  const float inner = 2.0f / e;
  const float outer = e / 2.0f;
  int widest = 0;
  for (int g = 0; g <= radius; ++g) {
    float base = 1.0f - std::pow(static_cast<float>(g) / r, inner);
    if (base < 0.0f) base = 0.0f;
    const float h = std::pow(base, outer);
    int w = static_cast<int>(h * static_cast<float>(radius));
    if (w % 2 == 0) w += 1;
    params->lx[MP_MAX_KERNEL_HEIGHT + g] = static_cast<short>(w);
    params->lx[MP_MAX_KERNEL_HEIGHT - g] = static_cast<short>(w);
    if (w > widest) widest = w;
  }
  params->lx_max = static_cast<short>(widest);
}

int MP_calcLoopstepWithDivisor(int loopstep, int kernelsize, float divisor) {
  // The integer part divides; anything below 1 (including 0 and NaN) counts
  // as 1 so that an uncompleted record cannot divide by zero.
  int d = 1;
  if (divisor >= 1.0f) d = divisor >= 2147483647.0f ? 2147483647 : static_cast<int>(divisor);
  return loopstep + kernelsize / d;
}

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params) {
  return MP_calcLoopstepWithDivisor(loopstep, kernelsize, params ? params->cpu_loopstep_mulitplier : 1.0f);
}

namespace {
bool isOneOf(const char* name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (std::strcmp(name, n) == 0) return true;
  return false;
}
}  // namespace

int MP_calcHDTileCount(const char* kernelName, const MP_Params* params) {
  if (!kernelName) return 0;
  // The slider is stored as a fraction; a value from a damaged preset is held
  // inside 0..1 so that the level stays a small integer.
  float q = params ? params->p[1][0] : 0.0f;
  if (!(q >= 0.0f)) q = 0.0f;
  if (q > 1.0f) q = 1.0f;
  if (isOneOf(kernelName, {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumIterHD",
                           "MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen"})) {
    const int level = static_cast<int>(q * 9.0f + 0.1f) + 1;
    if (level <= 2) return 64;
    if (level <= 4) return 32;
    if (level <= 6) return 16;
    if (level <= 8) return 8;
    return 4;
  }
  if (isOneOf(kernelName, {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelUHDLumSharpen"}))
    return 4;
  if (isOneOf(kernelName, {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD", "MP_calcPixelU2HDLumSharpen"})) {
    const int level = static_cast<int>(q * 49.0f + 1.0f + 0.001f);
    return level < 15 ? 16 : 8;
  }
  return 0;
}
