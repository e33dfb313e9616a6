/*
 * Renders, blurs, reshapes and combines Grey16 masks, working in place except for rendering, which
 * writes 32-bit pixels through a 256-entry palette. The entry points check their arguments, take
 * the engine run lock and hand a small job to row functions that run in bands. Operations that
 * look at neighbours go through RunPlanePasses, which alternates between the mask and the shared
 * scratch buffer so that no band reads a value another band has already changed. Softening borrows
 * the same buffer as the blur's temporary plane, while gamma and paste need only the pixel itself.
 */
#include "engine/selectivepainter/mask_operations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/primitives/blur.h"

namespace {

// ---- rendering -------------------------------------------------------------

struct RenderJob {
  const unsigned short *mask;
  unsigned int *output;
  int maskWidth;
  int outputWidth;
  // Mask columns [x0, x1) and the first mask row; mask pixel (x0, y0) lands on output pixel (0,
  // 0).
  int x0, x1, y0;
  unsigned int palette[256];
};

// Bands run over 0..y1 - y0; row y0 + i is band row i.
void RenderRows(TaskFuncParams tp) {
  const RenderJob &job = *static_cast<const RenderJob *>(tp.context);
  for (int y = job.y0 + tp.firstRow; y < job.y0 + tp.endRow; ++y) {
    const unsigned short *src = job.mask + static_cast<size_t>(y) * job.maskWidth;
    unsigned int *dst = job.output + static_cast<size_t>(y - job.y0) * job.outputWidth;
    // Only the upper byte of a mask value picks the colour, so 0..255 all look like an empty mask.
    for (int x = job.x0; x < job.x1; ++x) dst[x - job.x0] = job.palette[src[x] >> 8];
  }
}

void FillPalette(unsigned int *palette, bool alpha, float exponent, int red, int green, int blue) {
  // The exponent has to end up finite and above 0. Then pow(0, e) is 0 and pow(1, e) is 1, so base
  // stays within 0..255; a negative exponent would make entry 0 infinite, which cannot be
  // converted to an integer.
  if (!std::isfinite(exponent)) exponent = std::isnan(exponent) ? 1.0f : (exponent > 0 ? 1e9f : 0.001f);
  exponent = std::clamp(exponent, 0.001f, 1e9f);
  red = std::clamp(red, 0, 255);
  green = std::clamp(green, 0, 255);
  blue = std::clamp(blue, 0, 255);
  for (unsigned int i = 0; i < 256; ++i) {
    const unsigned int base = static_cast<unsigned int>(std::pow(static_cast<float>(i) / 255.0f, exponent) * 255.0f);
    // The colour is scaled by base in both modes, so with alpha on the entries are roughly
    // premultiplied. Entry 128 with exponent 2 has base 64, and a tint of 255 gives 64 x 255 >> 8
    // = 63. The shift by 8 makes 254 the brightest channel value.
    const unsigned int a = alpha ? base : 255u;
    palette[i] = (a << 24) | (((base * red) >> 8) << 16) | (((base * green) >> 8) << 8) | ((base * blue) >> 8);
  }
}

// ---- neighbourhood passes --------------------------------------------------

struct PlaneJob {
  // The two planes must differ: a band reads one row beyond its own range, which another band may
  // be writing in the output.
  const unsigned short *in;
  unsigned short *out;
  int width;
  int height;
};

// The 3 x 3 neighbourhood of (x, y) with coordinates clamped to the plane:
// n[0..2] the row above, n[3..5] the row, n[6..8] the row below.
inline void Neighbourhood(const PlaneJob &job, int x, int y, unsigned int n[9]) {
  const int xs[3] = {x > 0 ? x - 1 : 0, x, x + 1 < job.width ? x + 1 : job.width - 1};
  const int ys[3] = {y > 0 ? y - 1 : 0, y, y + 1 < job.height ? y + 1 : job.height - 1};
  for (int r = 0; r < 3; ++r) {
    const unsigned short *row = job.in + static_cast<size_t>(ys[r]) * job.width;
    for (int c = 0; c < 3; ++c) n[r * 3 + c] = row[xs[c]];
  }
}

// Weights of the neighbours in Neighbourhood order; the centre counts once
// on its own.
constexpr unsigned int kWeights[9] = {8, 16, 8, 16, 0, 16, 8, 16, 8};

// Averages the centre (weight 1) with just those neighbours that are brighter (dilate) or darker
// (erode). The low centre weight makes one such neighbour dominate: for a centre of 0 beside a
// single 65535, dilating gives 16 x 65535 / 17 = 61680, or 58253 if that neighbour is diagonal.
template <bool Dilate>
void SoftMorphRows(TaskFuncParams tp) {
  const PlaneJob &job = *static_cast<const PlaneJob *>(tp.context);
  unsigned int n[9];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    unsigned short *out = job.out + static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      Neighbourhood(job, x, y, n);
      const unsigned int c = n[4];
      unsigned int sum = c;
      unsigned int weight = 1;
      for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        if (Dilate ? n[i] > c : n[i] < c) {
          sum += kWeights[i] * n[i];
          weight += kWeights[i];
        }
      }
      // With no brighter or darker neighbour this is c / 1, so flat areas stay exact. Otherwise
      // the mean lies between c and the extreme neighbour, so it fits 16 bits, and dilating never
      // lowers a pixel nor eroding raises one.
      out[x] = static_cast<unsigned short>(sum / weight);
    }
  }
}

inline void Sort3(unsigned int &a, unsigned int &b, unsigned int &c) {
  if (a > b) std::swap(a, b);
  if (b > c) std::swap(b, c);
  if (a > b) std::swap(a, b);
}

// Finds the median of nine without a full sort. After each row of three is sorted, the answer is
// the median of the largest minimum, the median of the middles and the smallest maximum. For rows
// 1 2 3, 4 5 6 and 7 8 9 these are 7, 5 and 3, which gives 5.
void MedianRows(TaskFuncParams tp) {
  const PlaneJob &job = *static_cast<const PlaneJob *>(tp.context);
  unsigned int n[9];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    unsigned short *out = job.out + static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      Neighbourhood(job, x, y, n);
      Sort3(n[0], n[1], n[2]);
      Sort3(n[3], n[4], n[5]);
      Sort3(n[6], n[7], n[8]);
      unsigned int lo = std::max(n[0], std::max(n[3], n[6]));
      unsigned int hi = std::min(n[2], std::min(n[5], n[8]));
      unsigned int mid = n[1], m2 = n[4], m3 = n[7];
      Sort3(mid, m2, m3);
      unsigned int a = lo, b = m2, c = hi;
      Sort3(a, b, c);
      out[x] = static_cast<unsigned short>(b);
    }
  }
}

TaskFuncParams NoParams() {
  TaskFuncParams base{};
  return base;
}

// Runs `passes` passes of `rows` ping-ponging between the mask and the
// scratch plane, copying back after an odd count.
int RunPlanePasses(TaskFunc rows, int passes, int width, int height, unsigned short *mask) {
  // Callers hold the run lock, as the scratch buffer is shared across the engine. The checks come
  // before the test of passes, so a null mask is reported even when there is nothing to run.
  if (!mask) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_NORESOLUTION;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return MP_NORESOLUTION;
  auto *scratch = static_cast<unsigned short *>(MP_UI_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  if (passes <= 0) return MP_SUCCESS;
  for (int pass = 0; pass < passes; ++pass) {
    // Even passes read the mask and write the scratch plane, odd passes go the other way. The job
    // is rebuilt for each pass, and a pass must be finished before its output becomes the next
    // input.
    PlaneJob job{pass % 2 == 0 ? mask : scratch, pass % 2 == 0 ? scratch : mask, width, height};
    TaskFuncParams base = NoParams();
    base.context = &job;
    MP_RunBands(rows, base, height, MP_UI_GetThreadCount());
  }
  // After three passes, for example, the newest result is in the scratch plane and the mask holds
  // that of pass two.
  if (passes % 2 == 1) std::memcpy(mask, scratch, bytes);
  return MP_SUCCESS;
}

// ---- per-pixel curves ------------------------------------------------------

struct GammaJob {
  unsigned short *mask;
  size_t width;
  float exponent;
};

void GammaRows(TaskFuncParams tp) {
  const GammaJob &job = *static_cast<const GammaJob *>(tp.context);
  const float e = job.exponent;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    unsigned short *row = job.mask + static_cast<size_t>(y) * job.width;
    for (size_t x = 0; x < job.width; ++x) {
      const unsigned int v = row[x];
      float r;
      if (e <= 1.0f) {
        // Exponents up to 1 brighten. A zero or negative exponent is allowed too: pow then yields
        // 1 or more, or infinity for v = 0, and the clamp turns every pixel into 65535.
        r = std::clamp(std::pow(static_cast<float>(v) / 65535.0f, e) * 65535.0f, 0.0f, 65535.0f);
      } else {
        // Darkening leaves 0 alone and keeps every other pixel at 1 or more, so a selected pixel
        // never drops out of the mask.
        if (v == 0) continue;
        // Values are lowered by 64 before the curve, so even a full pixel darkens: with exponent
        // 2, 65535 becomes 65407 and 32832 becomes 16384. Values up to 64 end at 1.
        const float base = static_cast<float>(v > 64 ? v - 64 : 0) / 65535.0f;
        r = std::clamp(std::pow(base, e) * 65535.0f, 1.0f, 65535.0f);
      }
      row[x] = static_cast<unsigned short>(r);
    }
  }
}

struct PasteJob {
  const unsigned short *source;
  unsigned short *destination;
  size_t width;
  int mode;
};

void PasteRows(TaskFuncParams tp) {
  const PasteJob &job = *static_cast<const PasteJob *>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t offset = static_cast<size_t>(y) * job.width;
    const unsigned short *src = job.source + offset;
    unsigned short *dst = job.destination + offset;
    for (size_t x = 0; x < job.width; ++x) {
      // Widened to int so that the difference below can go negative before abs is taken.
      const int s = src[x];
      const int d = dst[x];
      switch (job.mode) {
        case 0: dst[x] = static_cast<unsigned short>(s); break;
        case 1: dst[x] = static_cast<unsigned short>(std::max(d, s)); break;
        case 2: dst[x] = static_cast<unsigned short>(std::min(d, s)); break;
        // Reached only by mode 3, as the entry point turns other modes away. Pasting a mask onto
        // an equal one gives 0 everywhere; 20000 onto 65535 gives 45535.
        default: dst[x] = static_cast<unsigned short>(std::abs(d - s)); break;
      }
    }
  }
}

}  // namespace

void MP_UI_RenderMaskImage(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1, int outputWidth,
                           int outputHeight, const unsigned short *mask, unsigned int *output, int alphaMode,
                           float exponent, int tintRed, int tintGreen, int tintBlue) {
  if (!mask || !output || maskWidth <= 0 || maskHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return;
  MP_EngineRunLock lock;
  // Clamping moves the origin of the picture: a request from x0 = -20 is drawn from mask column 0
  // into output column 0, not indented by 20.
  x0 = std::clamp(x0, 0, maskWidth);
  x1 = std::clamp(x1, 0, maskWidth);
  y0 = std::clamp(y0, 0, maskHeight);
  y1 = std::clamp(y1, 0, maskHeight);
  // The output holds outputWidth x outputHeight pixels: a rectangle larger
  // than that would write past its rows or its end.
  x1 = static_cast<int>(std::min<long long>(x1, static_cast<long long>(x0) + outputWidth));
  // The sum is formed in 64 bits because y0 + outputHeight may exceed an int. Output pixels beyond
  // the remaining rectangle are not written.
  y1 = static_cast<int>(std::min<long long>(y1, static_cast<long long>(y0) + outputHeight));
  if (x0 >= x1 || y0 >= y1) return;
  RenderJob job{};
  job.mask = mask;
  job.output = output;
  job.maskWidth = maskWidth;
  job.outputWidth = outputWidth;
  job.x0 = x0;
  job.x1 = x1;
  job.y0 = y0;
  FillPalette(job.palette, alphaMode != 0, exponent, tintRed, tintGreen, tintBlue);
  TaskFuncParams base = NoParams();
  base.context = &job;
  MP_RunBands(&RenderRows, base, y1 - y0, MP_UI_GetThreadCount());
}

int MP_UI_SoftenMask(int level, int width, int height, unsigned short *mask) {
  if (width <= 0 || height <= 0) return MP_NORESOLUTION;
  if (!mask) return MP_ZEROPOINTER;
  MP_EngineRunLock lock;
  const int longer = std::max(width, height);
  int radius = 0;
  int passes = 0;
  switch (level) {
    // The radius follows the longer side, so the softness looks alike at different sizes: 4200
    // pixels give 20, 60 and 120 for levels 0, 1 and 2. Below 1260 pixels the fixed minimum of
    // each level applies. Another level is no error and leaves the mask as it is.
    case 0: radius = std::max(6, longer / 210); passes = 2; break;
    case 1: radius = std::max(18, longer / 70); passes = 3; break;
    case 2: radius = std::max(36, longer / 35); passes = 3; break;
    default: return MP_SUCCESS;
  }
  // The box blur of the kernel-size rule, one pass at a time with its
  // temporary plane from the scratch buffer: the radius is spent in steps of
  // (R + P - 1) / P. Without the plane nothing is blurred.
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return MP_NORESOLUTION;
  void *temporary = MP_UI_GetScratchBuffer(bytes);
  if (!temporary) return MP_OUTOFMEMORY;
  // Rounded up so that the passes use up the whole radius, with the last one taking the rest: 121
  // in three passes is 41, 41 and 39.
  const int step = (radius + passes - 1) / passes;
  for (int pass = 0, left = radius; pass < passes && left > 0; ++pass) {
    const int r = std::min(left, step);
    const int result =
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(r, 1, width, height, mask, mask, 2, 2, temporary);
    // Passes work in place, so an error after the first one leaves the mask partly softened.
    if (result != MP_SUCCESS) return result;
    left -= r;
  }
  return MP_SUCCESS;
}

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short *mask) {
  MP_EngineRunLock lock;
  return RunPlanePasses(&SoftMorphRows<false>, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short *mask) {
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  const int result = RunPlanePasses(&SoftMorphRows<true>, passes, width, height, mask);
  if (result == MP_SUCCESS && MP_UI_GetLogOutput())
    std::printf("MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", MP_GetElapsedMs(start));
  return result;
}

int MP_MT_CalcGrey16Median(int passes, int width, int height, unsigned short *plane) {
  MP_EngineRunLock lock;
  return RunPlanePasses(&MedianRows, passes, width, height, plane);
}

int MP_MT_CalcSPGrey16Gamma(float exponent, int width, int height, unsigned short *mask) {
  if (!mask) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_NORESOLUTION;
  // A non-finite exponent counts as nothing to do, not as an error.
  if (!std::isfinite(exponent)) return MP_SUCCESS;
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  GammaJob job{mask, static_cast<size_t>(width), exponent};
  TaskFuncParams base = NoParams();
  base.context = &job;
  MP_RunBands(&GammaRows, base, height, MP_UI_GetThreadCount());
  if (MP_UI_GetLogOutput()) std::printf("MP_MT_CalcSPGrey16Gamma: %11.4f ms \r\n", MP_GetElapsedMs(start));
  return MP_SUCCESS;
}

int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short *source,
                                   unsigned short *destination) {
  if (!source || !destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_NORESOLUTION;
  // An unknown mode is reported as success with the destination unchanged.
  if (mode < 0 || mode > 3) return MP_SUCCESS;
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  // Source and destination may be the same plane, since each pixel depends only on the two values
  // at its own position.
  PasteJob job{source, destination, static_cast<size_t>(width), mode};
  TaskFuncParams base = NoParams();
  base.context = &job;
  MP_RunBands(&PasteRows, base, height, MP_UI_GetThreadCount());
  if (MP_UI_GetLogOutput()) std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_GetElapsedMs(start));
  return MP_SUCCESS;
}
