/*
 * Lays random grain over a picture in two stages that share the global kernel job. First one task
 * per layer stamps a texture shape, at jittered grid positions and with random signed strength,
 * into seven interleaved 16-bit layers in the scratch buffer. After all stamping has ended, the
 * row workers sum the seven samples of a pixel and apply that sum to its colour, limited by a mask
 * curve. The three public kernels run the same sequence and differ only in the colour space in
 * which the sum is applied.
 */
#include "engine/filters/tone/analog_grain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/grain_common.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"

namespace {

constexpr int kTypeRow = 0;
constexpr int kIsoRow = 1;
constexpr int kSizeRow = 2;
constexpr int kRandomRow = 3;
constexpr int kMaskRow = 4;
constexpr int kTintRow = 5;
constexpr int kBlendRow = 6;
constexpr int kGeometryRow = 7;
constexpr int kLayers = MP_ANALOG_GRAIN_LAYERS;
// Equals 0x7F7F, the sample that filling the layers with the byte 0x7F produces. This value and
// the memset in analogGrain must change together, or ungrained areas would shift in brightness.
constexpr int kNoGrain = 32639;
constexpr int kNoGrainSum = kLayers * kNoGrain;  // 228473

// Job block: buffer[0] the layers, buffer[1] the shape plane; integer[0]
// and [1] the shape's width and height; scalar[0] the intensity, scalar[1]
// the base radius, scalar[2..4] the tint; MP_LUTFloat1 and MP_LUTInt the
// mask.
uint16_t* layers() { return static_cast<uint16_t*>(MP_KernelJob.buffer[0]); }

// The % operator keeps the sign of i, so the negative case needs the correction: wrap(-3, 100)
// gives 97. A grain that leaves the picture at one edge thus continues at the opposite one.
inline int wrap(int i, int n) {
  const int m = i % n;
  return m < 0 ? m + n : m;
}

// Stamping job k: layer k from a local copy of stream k.
void stampLayer(TaskFuncParams task) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  const int k = task.jobIndex;
  const int w = job.width, h = job.height;
  const int tw = job.integer[0], th = job.integer[1];
  const uint16_t* shape = static_cast<const uint16_t*>(job.buffer[1]);
  uint16_t* layer = layers();
  const float r = MP_analogGrainLayerRadius(job.scalar[1], k);
  const float q = r / 16384.0f;
  const float alpha = job.scalar[0] * (1.0f / 65535.0f) * 32639.0f;
  const float halfW = static_cast<float>(tw / 2), halfH = static_cast<float>(th / 2);
  const float stepX = halfW / r, stepY = halfH / r;
  // The local state makes a layer depend on its own stream alone, whatever order the tasks run in.
  // The three draws per grain must keep their order, or the whole pattern changes.
  uint32_t state = MP_GetRandomSeedN(k);
  for (int row = 0;; ++row) {
    // Grid centres lie two radii apart and start one radius outside the picture: r = 10 and h =
    // 100 give -10, 10, 30, 50, 70 and 90. The radius is at least 1, so the loop ends.
    const float cy0 = -r + static_cast<float>(row) * 2.0f * r;
    if (!(cy0 < static_cast<float>(h) + r)) break;
    for (int column = 0;; ++column) {
      const float cx0 = -r + static_cast<float>(column) * 2.0f * r;
      if (!(cx0 < static_cast<float>(w) + r)) break;
      const int d1 = MP_grainDraw(state) - 16383;
      const int d2 = MP_grainDraw(state) - 16383;
      const int d3 = MP_grainDraw(state) - 16383;
      const float cx = static_cast<float>(d1) * q + cx0;
      const float cy = static_cast<float>(d2) * q + cy0;
      // Signed strength, so a grain can brighten or darken. At intensity 1 / 7, d3 = 16384 gives a
      // = 1165, and a shape sample of 65535 then adds 4659 to the layer.
      const int a = static_cast<int>(static_cast<float>(d3) * alpha);
      const int x0 = static_cast<int>(cx - r), x1 = static_cast<int>(cx + r);
      const int y0 = static_cast<int>(cy - r), y1 = static_cast<int>(cy + r);
      float ty = (cy - static_cast<float>(y0)) * halfH / r + halfH;
      for (int y = y0; y <= y1; ++y, ty -= stepY) {
        const int sy = std::clamp(static_cast<int>(ty), 0, th - 1);
        const uint16_t* shapeRow = shape + static_cast<size_t>(sy) * tw;
        uint16_t* out = layer + static_cast<size_t>(wrap(y, h)) * w * kLayers + k;
        // The shape is read from its far end backwards, in both directions. With tw = 64, r = 8
        // and cx = 100, x runs from 92 to 108 while tx falls from 64 to 0; the clamp turns 64 into
        // column 63.
        float tx = (cx - static_cast<float>(x0)) * halfW / r + halfW;
        for (int x = x0; x <= x1; ++x, tx -= stepX) {
          const int sx = std::clamp(static_cast<int>(tx), 0, tw - 1);
          // Overlapping grains add up here. Each task touches only sample k of a pixel, so the
          // layers can be stamped at the same time without locking.
          uint16_t& sample = out[static_cast<size_t>(wrap(x, w)) * kLayers];
          sample = static_cast<uint16_t>(sample + ((shapeRow[sx] * a) >> 14));
        }
      }
    }
  }
}

enum class Space { Rgb, Hsv, Hsl };

// The grained pixel (16-bit values) for grain sum L and the mask index of
// its input.
template <Space S>
inline void grained(const uint16_t* c, int sum, const MP_GrainLuminance& lum, const float* tint, int g16[3],
                    int* index) {
  if constexpr (S == Space::Rgb) {
    *index = MP_grainLumIndex(lum, c);
    for (int k = 0; k < 3; ++k) {
      // The tint as a 14-bit fixed-point factor: 0.5 becomes 8192, and a sum of 1000 then moves
      // the channel by 500.
      const int t = static_cast<int>(tint[k] * 16384.0f);
      g16[k] = std::clamp(c[k] + ((t * sum) >> 14), 0, 65535);
    }
  } else {
    const MP_Color3 c0 = MP_readPixel16(c);
    float h, s, v;
    if constexpr (S == Space::Hsv) MP_RGBtoHSV(c0.r, c0.g, c0.b, h, s, v);
    else MP_RGBtoHSL(c0.r, c0.g, c0.b, h, s, v);
    *index = MP_cutToInt(v * 65535.0f) & 0xFFFF;
    // The grain acts half as strongly at v = 0 as at v = 1. For v = 0.5 and a sum of 700 the shift
    // is 0.75 * 4 * 100 / 32767, about 0.009.
    const float moved =
        MP_ClampF((v + 1.0f) * 0.5f * 4.0f * static_cast<float>(sum) / 7.0f * (1.0f / 32767.0f) + v, 0.0f, 1.0f);
    float g[3];
    if constexpr (S == Space::Hsv) MP_HSVtoRGB(h, s, moved, g[0], g[1], g[2]);
    else MP_HSLtoRGB(h, s, moved, g[0], g[1], g[2]);
    const float in[3] = {c0.r, c0.g, c0.b};
    // The tint mixes per channel between input and grained colour, so a channel with tint 0 keeps
    // its input value.
    for (int k = 0; k < 3; ++k) g16[k] = MP_rawToSample16(((1.0f - tint[k]) * in[k] + tint[k] * g[k]) * 65535.0f);
  }
}

template <Space S, bool Full>
void applyRows(TaskFuncParams task) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  const uint16_t* layer = layers();
  const MP_GrainLuminance lum = MP_grainLuminance(task.params);
  const float* tint = job.scalar + 2;
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t p = row + x;
      const uint16_t* src = job.source + 3 * p;
      uint16_t* dst = job.destination + 3 * p;
      const uint16_t* l = layer + p * kLayers;
      // Zero where no grain fell. The seven terms are written out, so a change of the layer count
      // must be made here too.
      const int sum = l[0] + l[1] + l[2] + l[3] + l[4] + l[5] + l[6] - kNoGrainSum;
      // Copied before anything is written, because dst may be the same pixel as src.
      const int c[3] = {src[0], src[1], src[2]};
      int i = 0, g[3];
      grained<S>(src, sum, lum, tint, g, &i);
      if constexpr (Full) {
        const MP_Color3 c0 = MP_readPixel16(src);
        MP_finishColour(c0, dst, x, y, job, task.params, [&] {
          const float m = MP_LUTFloat1[i], s = m * (1.0f / 65535.0f);
          return MP_Color3{s * g[0] + (1.0f - m) * c0.r, s * g[1] + (1.0f - m) * c0.g, s * g[2] + (1.0f - m) * c0.b};
        });
      } else {
        const int mi = MP_LUTInt[i];
        // Integer mix with weights that add up to 16384: g = 40000, c = 30000 and mi = 4096 give
        // 32500. The largest sum, 65535 * 16384, still fits a 32-bit int.
        for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint16_t>((g[k] * mi + (16384 - mi) * c[k]) >> 14);
      }
    }
  }
}

// The green channel of the grain texture as a plane, or null for an empty
// slot, a texture that is not RGB48 or missing memory.
bool grainTextureLoaded(int slot) {
  // Six bytes per pixel means three 16-bit samples, which the 3 * i + 1 indexing in shapePlane
  // relies on.
  return MP_UI_GetTextureData(slot) != nullptr && MP_UI_GetTextureWidth(slot) > 0 &&
         MP_UI_GetTextureHeight(slot) > 0 && MP_UI_GetTextureBytesPerPixel(slot) == 6;
}

// The caller owns the returned plane and must free it.
uint16_t* shapePlane(int slot, int* tw, int* th) {
  const uint16_t* pixels = static_cast<const uint16_t*>(MP_UI_GetTextureData(slot));
  *tw = MP_UI_GetTextureWidth(slot);
  *th = MP_UI_GetTextureHeight(slot);
  if (!pixels || *tw < 1 || *th < 1 || MP_UI_GetTextureBytesPerPixel(slot) != 6) return nullptr;
  const size_t n = static_cast<size_t>(*tw) * static_cast<size_t>(*th);
  uint16_t* plane = static_cast<uint16_t*>(MP_FrameworkAllocArray(n, 2));
  if (!plane) return nullptr;
  for (size_t i = 0; i < n; ++i) plane[i] = pixels[3 * i + 1];
  return plane;
}

template <Space S>
int analogGrain(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  const MP_AnalogGrainRun run = MP_analogGrainRun(params);
  if (!grainTextureLoaded(run.slot)) {
    // No grain shape: the picture passes unchanged and the run lists the
    // operator as unavailable.
    std::fprintf(stderr, "analog grain: the texture of slot %d (gr_grain%02d.dat) is not available\n",
                 run.slot, run.slot - 899);
    MP_MT_CopyRGB48(source, destination, width, height);
    return MP_NOTEXTURE;
  }
  int tw = 0, th = 0;
  uint16_t* shape = shapePlane(run.slot, &tw, &th);
  size_t bytes = 0;
  void* scratch = shape && MP_PixelBytes(width, height, 2 * kLayers, &bytes) ? MP_UI_GetScratchBuffer(bytes) : nullptr;
  if (!scratch) {
    std::free(shape);
    return MP_OUTOFMEMORY;
  }
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON) {
    std::free(shape);
    return r;
  }
  MP_fillGrainMask(params, kMaskRow);
  // The seed is constant and the reseed count comes from the record, so equal settings repeat the
  // same grain.
  MP_seedGrain(0);
  MP_seedGrainStreams(kLayers, run.reseeds);
  // Must come before the stamping tasks, which add to what the samples already hold.
  std::memset(scratch, 0x7F, bytes);
  MP_KernelJobBlock& job = MP_KernelJob;
  job.buffer[0] = scratch;
  job.buffer[1] = shape;
  job.integer[0] = tw;
  job.integer[1] = th;
  job.scalar[0] = run.intensity;
  job.scalar[1] = run.radius;
  for (int k = 0; k < 3; ++k) job.scalar[2 + k] = run.tint[k];
  TaskFuncParams stamp = MP_kernelTask(params);
  stamp.jobCount = kLayers;
  for (int k = 0; k < kLayers; ++k) {
    stamp.jobIndex = k;
    RunTask(stampLayer, stamp);
  }
  // The row workers read all seven layers of a pixel, so no stamping task may still be running.
  WaitForTasks();
  MP_colourRun(applyRows<S, false>, applyRows<S, true>, params, blend, height, 8);
  std::free(shape);
  return MP_SUCCESS;
}

}  // namespace

MP_AnalogGrainRun MP_analogGrainRun(const MP_Params* params) {
  MP_AnalogGrainRun run;
  // The 0.05 keeps a slider fraction k / 17 that rounds to just under k from being cut to k - 1.
  // Fractions 0 to 1 reach slots 900 to 917.
  run.slot = static_cast<int>(MP_grainFraction(params->p[kTypeRow][0]) * 17.0f + 0.05f) + 900;
  const float iso = MP_grainFraction(params->p[kIsoRow][0]);
  run.intensity = std::sqrt(iso) / 7.0f;
  const float size = MP_grainFraction(params->p[kSizeRow][0]);
  // At preview scale 1, size 0.25 gives 0.125 * 10 + 1 = 2.25 and size 1 gives 11; at scale 0.5
  // the latter is 6. The next line turns NaN into 1.
  const float radius = std::pow(size, 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
  run.radius = radius >= 1.0f ? std::min(radius, 1.0e6f) : 1.0f;
  // Both sliders choose the pattern: random 0.5 and iso 0.25 give 500 + 126 = 626, so changing the
  // iso value can also rearrange the grain.
  run.reseeds = static_cast<int>(MP_grainFraction(params->p[kRandomRow][0]) * 1000.0f) +
                static_cast<int>(std::sqrt(iso) * 253.0f);
  float largest = 0.0f;
  for (int k = 0; k < 3; ++k) {
    run.tint[k] = MP_grainFraction(params->p[kTintRow][2 + k]);
    largest = std::max(largest, run.tint[k]);
  }
  // Only the ratio of the channels counts: 0.2, 0.4, 0.8 become 0.25, 0.5, 1. A black tint gives 1
  // throughout instead of dividing by zero.
  for (float& t : run.tint) t = largest > 0.0f ? t / largest : 1.0f;
  return run;
}

float MP_analogGrainLayerRadius(float baseRadius, int layer) {
  float r = baseRadius;
  // Each step shrinks the distance to 1 by a tenth, and even layer 0 takes one step: base 11 gives
  // 10, 9.1, 8.29 and so on, so later layers carry finer grain.
  for (int k = 0; k <= layer; ++k) r = r * 0.9f + 0.1f;
  return std::clamp(r, 1.0f, MP_ANALOG_GRAIN_MAX_RADIUS);
}

int MP_calcPixelAnalogGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return analogGrain<Space::Rgb>(width, height, source, destination, params);
}

int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return analogGrain<Space::Hsv>(width, height, source, destination, params);
}

int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return analogGrain<Space::Hsl>(width, height, source, destination, params);
}
