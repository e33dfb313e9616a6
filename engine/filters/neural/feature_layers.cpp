/*
 * Turns one RGB48 picture into the planes a selection mask asks for and keeps them in file-scope
 * pointer arrays until the next computation or release. MP_NN_CalcFeatureLayers drops the old set,
 * allocates every buffer, then fills blurs, detail planes, noise, texture pairs and gradients in
 * that order. Past allocation, a non-null pointer is what marks a plane as wanted. The variance
 * and gradient steps run as row bands that share a PlaneJob, and the texture pairs need the
 * variance plane finished first. There is a single set of planes, so two computations must not
 * overlap.
 */
#include "engine/filters/neural/feature_layers.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/core/alloc.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/chroma_hd.h"
#include "engine/filters/detail/enhance.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kImagePlanes = 9;     // bits 0..8
constexpr int kTexturePairs = 4;    // bits 12..15
constexpr int kGradientPlanes = 4;  // bits 20..23
constexpr int kFirstTextureSlot = 870;
constexpr uint32_t kNoiseSeed = 0x12345678u;
constexpr uint32_t kSeedAfterNoise = 0xFFFFFFFFu;
constexpr int kNeutralTexel = 128;

// Owned here and released with std::free. Null means that the bit was not selected, and the
// accessors hand that null on to their callers.
uint16_t* g_image[kImagePlanes] = {};
uint16_t* g_texture[kTexturePairs][2] = {};
uint16_t* g_gradient[kGradientPlanes] = {};

inline bool Selected(unsigned selection, int bit) { return (selection & (1u << bit)) != 0; }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Shared by the local-variance and gradient bands.
struct PlaneJob {
  // RGB48, three samples per pixel. The destination has one sample per pixel for VarianceRows and
  // three for GradientRows, the only reader of radius and scale.
  const uint16_t* source = nullptr;
  uint16_t* destination = nullptr;
  int width = 0, height = 0;
  int radius = 1;
  float scale = 1.0f;
};

// Sample = trunc(sqrt(sqrt((1 - m) 2 m)) x 4095), m the 3 x 3 standard
// deviation around the centre of q = (R + G + B) / 3 / 65535.
void VarianceRows(TaskFuncParams tp) {
  // Bands share the job and only read it. Each writes its own rows but reads source rows one
  // beyond them, so source and destination must be different buffers.
  const PlaneJob& job = *static_cast<const PlaneJob*>(tp.context);
  const int w = job.width, h = job.height;
  auto q = [&](int x, int y) {
    const uint16_t* p = job.source + (static_cast<size_t>(y) * w + x) * 3;
    return static_cast<float>(p[0] + p[1] + p[2]) / 3.0f / 65535.0f;
  };
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      const float centre = q(x, y);
      float sum = 0.0f;
      for (int u = -1; u <= 1; ++u) {
        for (int v = -1; v <= 1; ++v) {
          // Coordinates are clamped, so edge pixels repeat: at the corner (0, 0) the centre itself
          // is counted four times among the nine.
          const float d = q(Clamp(x + v, 0, w - 1), Clamp(y + u, 0, h - 1)) - centre;
          sum += d * d;
        }
      }
      const float m = std::sqrt(sum / 9.0f);
      // The curve is 0 for a flat area and peaks at 0.5 when m = 0.5, so the largest sample stored
      // is trunc(0.8409 x 4095) = 3443.
      const float t = (1.0f - m) * 2.0f * m;
      job.destination[static_cast<size_t>(y) * w + x] =
          static_cast<uint16_t>(std::sqrt(std::sqrt(t > 0.0f ? t : 0.0f)) * 4095.0f);
    }
  }
}

// Horizontal gradient into R, vertical into B, of S = R + G + B.
void GradientRows(TaskFuncParams tp) {
  const PlaneJob& job = *static_cast<const PlaneJob*>(tp.context);
  const int w = job.width, h = job.height, r = job.radius;
  // The sum of 1 / |v| normalises the gradient together with the row count: radius 1 gives 2, so f
  // = scale / 18, which is 0.25 at scale 4.5. Radius 0 would divide by zero, so it must be at
  // least 1.
  float weightSum = 0.0f;
  for (int v = -r; v <= r; ++v) {
    if (v != 0) weightSum += 1.0f / static_cast<float>(v < 0 ? -v : v);
  }
  const float f = (1.0f / (static_cast<float>(2 * r + 1) * weightSum)) * job.scale / 3.0f;
  auto S = [&](int x, int y) {
    const uint16_t* p = job.source + (static_cast<size_t>(y) * w + x) * 3;
    return p[0] + p[1] + p[2];
  };
  auto encode = [](float g) {
    // Maps -65535..65535 onto 0..65535 with "no gradient" in the middle: 0 becomes 32767, the two
    // limits become 0 and 65535. Without the clamp a steep edge would leave the 16-bit range.
    const float c = g < -65535.0f ? -65535.0f : (g > 65535.0f ? 65535.0f : g);
    return static_cast<uint16_t>(c * 0.5f + 32767.5f);
  };
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      const int centre = S(x, y);
      float gx = 0.0f, gy = 0.0f;
      for (int u = -r; u <= r; ++u) {
        const int yy = Clamp(y + u, 0, h - 1);
        for (int v = -r; v <= r; ++v) {
          // Subtracting the centre does not change the exact result, because the weights of v and
          // -v cancel. Worked example for radius 1 and scale 4.5: if S rises by 300 per column,
          // each of three rows adds 600, gx = 1800, times 0.25 is 450, stored as 32992.
          const float d = static_cast<float>(S(Clamp(x + v, 0, w - 1), yy) - centre);
          if (v != 0) gx += d * (1.0f / static_cast<float>(v));
          if (u != 0) gy += d * (1.0f / static_cast<float>(u));
        }
      }
      uint16_t* out = job.destination + (static_cast<size_t>(y) * w + x) * 3;
      out[0] = encode(gx * f);
      out[1] = 0;  // not read; written so that the plane holds no stale memory
      out[2] = encode(gy * f);
    }
  }
}

void RunPlaneJob(TaskFunc func, PlaneJob& job) {
  TaskFuncParams base{};
  // The job lives on the caller's stack, and callers read, overwrite or free its buffers straight
  // afterwards, so every band has to be done before this returns.
  base.context = &job;
  MP_RunThreadRule(func, base, job.height);
}

// The three detail planes of the edge enhancer, HD sharpening and HD
// denoise, and the local contrast, with the record they share in that
// order (values set for one stay for the next).
void DetailPlanes(const uint16_t* source, int width, int height) {
  MP_Params rec{};
  MP_NN_StartKernelRecord(&rec);
  auto* src = const_cast<unsigned short*>(source);
  // Copy first, then run the kernel with the plane as both input and output; the source itself has
  // to stay untouched for the planes that follow.
  if (uint16_t* plane = g_image[4]) {
    MP_MT_CopyRGB48(src, plane, width, height);
    rec.p[0][0] = 0.1f;
    rec.cpu_loopstep_mulitplier =
        MP_UI_GetSampleRate() * MP_kernelRadiusFactor("MP_calcPixelEnhance") * 500.0f * 0.035f;
    // previewscalingfactor is 1 from MP_NN_StartKernelRecord, so the width passed is 50 here and
    // 250 for the local contrast.
    MP_calcKernelWidths(static_cast<int>(rec.previewscalingfactor * 50.0f), &rec);
    rec.p[1][0] = 0.6f;
    rec.p[2][0] = 0.1f;
    MP_SetFlatCurveRow(rec, 3, 1.0f);
    rec.p[4][0] = 0.0f;
    rec.p[4][1] = 100.0f;
    std::memset(rec.p[5], 0, sizeof rec.p[5]);
    MP_calcPixelEnhance(width, height, plane, plane, 6, 6, &rec);
  }
  if (uint16_t* plane = g_image[5]) {
    MP_MT_CopyRGB48(src, plane, width, height);
    rec.p[0][0] = 0.5f;
    rec.cpu_loopstep_mulitplier =
        MP_UI_GetSampleRate() * MP_kernelRadiusFactor("MP_calcPixelLocalContrast") * 500.0f * 0.035f;
    MP_calcKernelWidths(static_cast<int>(rec.previewscalingfactor * 250.0f), &rec);
    rec.p[1][0] = 1.0f;
    // This kernel takes one parameter row fewer than the edge enhancer, so the curve, the 0 and
    // 100 pair and the zeroed row each sit one index lower. The same layout serves bits 6 and 7.
    MP_SetFlatCurveRow(rec, 2, 1.0f);
    rec.p[3][0] = 0.0f;
    rec.p[3][1] = 100.0f;
    std::memset(rec.p[4], 0, sizeof rec.p[4]);
    MP_calcPixelLocalContrast(width, height, plane, plane, 6, 6, &rec);
  }
  // Neither kernel width nor loop step multiplier is set for these two. They keep the values of
  // bit 5, else of bit 4, else those the record started with, so the order of the blocks matters.
  for (const int bit : {6, 7}) {
    uint16_t* plane = g_image[bit];
    if (plane == nullptr) continue;
    MP_MT_CopyRGB48(src, plane, width, height);
    rec.p[0][0] = bit == 6 ? 1.0f : 0.5f;
    rec.p[1][0] = bit == 6 ? 0.223f : 0.001f;
    MP_SetFlatCurveRow(rec, 2, 1.0f);
    rec.p[3][0] = 0.0f;
    rec.p[3][1] = 100.0f;
    std::memset(rec.p[4], 0, sizeof rec.p[4]);
    if (bit == 6) {
      MP_calcPixelHDSharpen(width, height, plane, plane, 6, 6, &rec);
    } else {
      MP_calcPixelDeNoiseHD(width, height, plane, plane, 6, 6, &rec);
    }
  }
}

// (9 s + 2 r + 32768) / 10, held to 65535 (the brightest samples with a
// large r would reach 68811).
void NoisyCopy(const uint16_t* source, uint16_t* plane, size_t samples) {
  // A fixed seed gives the same noise on every evaluation. The loop stays serial because the order
  // of the draws decides which sample gets which number.
  MP_SetRandomSeed(kNoiseSeed);
  for (size_t i = 0; i < samples; ++i) {
    // The sum fits an int, being at most 688117 before the division. Black with r = 0 becomes
    // 3276, so the copy is lifted as well as noisy.
    const int v = (9 * static_cast<int>(source[i]) + 2 * MP_Random() + 32768) / 10;
    plane[i] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
  }
  MP_SetRandomSeed(kSeedAfterNoise);
}

// One plane of a texture pair: the second byte of the tiled texture of
// `slot` against the local variance; an empty slot counts as g = 128.
void TexturePlane(int slot, const uint16_t* variance, uint16_t* plane, int width, int height) {
  const auto* texels = static_cast<const uint8_t*>(MP_UI_GetTextureData(slot));
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  const int bpp = MP_UI_GetTextureBytesPerPixel(slot);
  if (texels == nullptr || tw <= 0 || th <= 0 || bpp <= 0) {
    std::fprintf(stderr, "MP_NN_CalcFeatureLayers: texture slot %d is empty; its plane is neutral\n", slot);
    const size_t count = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < count; ++i) {
      // The factor is 0, so the variance drops out and the plane is constant.
      plane[i] = static_cast<uint16_t>(((kNeutralTexel - 128) * variance[i] + 524160) >> 4);
    }
    return;
  }
  // A texture with one byte per pixel has no second byte, so its only byte is used.
  const int channel = bpp > 1 ? 1 : 0;
  for (int y = 0; y < height; ++y) {
    // The modulo repeats the texture over the picture. Rows are taken as packed, tw x bpp bytes
    // each with no padding.
    const uint8_t* row = texels + static_cast<size_t>(y % th) * tw * bpp;
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      const int g = row[static_cast<size_t>(x % tw) * bpp + channel];
      // 524160 is 128 x 4095, which keeps the sum from going negative for any g while the variance
      // is at most 4095. With g = 200 and variance 1000 it is (72000 + 524160) >> 4 = 37260.
      plane[i] = static_cast<uint16_t>(((g - 128) * static_cast<int>(variance[i]) + 524160) >> 4);
    }
  }
}

}  // namespace

int MP_NN_FeatureBlurRadius(int bit, int longerSide) {
  const int L = longerSide;
  auto atLeast = [](int minimum, int v) { return v > minimum ? v : minimum; };
  switch (bit) {
    // The minimum matters for small pictures: L = 300 gives 1500 / 1000 = 1, raised to 2, while L
    // = 6000 gives 30. Bit 20 falls to the default because its gradient is taken from the
    // unblurred source.
    case 0: return atLeast(2, 5 * L / 1000);
    case 1: return atLeast(2, 20 * L / 1000);
    case 2: return atLeast(2, 80 * L / 1000);
    case 3: return atLeast(2, 320 * L / 1000);
    case 21: return atLeast(2, 6 * L / 1000);
    case 22: return atLeast(3, 18 * L / 1000);
    case 23: return atLeast(4, 54 * L / 1000);
    default: return 0;
  }
}

void MP_NN_ReleaseFeatureLayers() {
  // Nulling each pointer makes a second call harmless. Pointers obtained earlier from the
  // accessors dangle after this.
  for (uint16_t*& plane : g_image) {
    std::free(plane);
    plane = nullptr;
  }
  for (auto& pair : g_texture) {
    for (uint16_t*& plane : pair) {
      std::free(plane);
      plane = nullptr;
    }
  }
  for (uint16_t*& plane : g_gradient) {
    std::free(plane);
    plane = nullptr;
  }
}

const uint16_t* MP_NN_FeaturePlane(int bit) {
  if (bit >= 0 && bit < kImagePlanes) return g_image[bit];
  if (bit >= 20 && bit < 20 + kGradientPlanes) return g_gradient[bit - 20];
  return nullptr;
}

const uint16_t* MP_NN_TexturePlane(int bit, int half) {
  if (bit < 12 || bit >= 12 + kTexturePairs || half < 0 || half > 1) return nullptr;
  return g_texture[bit - 12][half];
}

int MP_NN_CalcFeatureLayers(const uint16_t* source, int width, int height, unsigned selection) {
  // Starting from all null pointers is what lets a failed allocation be undone by the same release
  // call.
  MP_NN_ReleaseFeatureLayers();
  size_t rgbBytes = 0, greyBytes = 0;
  if (source == nullptr || !MP_PixelBytes(width, height, 6, &rgbBytes) ||
      !MP_PixelBytes(width, height, 2, &greyBytes)) {
    return 0;
  }
  // Every buffer first, in bit order, so that a failure leaves no work done.
  bool ok = true;
  // After the first failure nothing more is requested, and the remaining pointers stay null, so
  // fail() frees exactly what was obtained.
  auto take = [&](uint16_t*& plane, size_t bytes) {
    if (ok) plane = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
    ok = ok && plane != nullptr;
  };
  for (int bit = 0; bit < kImagePlanes; ++bit) {
    if (Selected(selection, bit)) take(g_image[bit], rgbBytes);
  }
  for (int k = 0; k < kTexturePairs; ++k) {
    if (!Selected(selection, 12 + k)) continue;
    take(g_texture[k][0], greyBytes);
    take(g_texture[k][1], greyBytes);
  }
  for (int k = 0; k < kGradientPlanes; ++k) {
    if (Selected(selection, 20 + k)) take(g_gradient[k], rgbBytes);
  }
  uint16_t* variance = nullptr;
  take(variance, greyBytes);
  // Blurred copy and the blur's own temporary.
  const bool blurs = (selection & 0xFu) != 0 || (selection & (0x7u << 21)) != 0;
  uint16_t* blurred = nullptr;
  uint16_t* temporary = nullptr;
  if (blurs) {
    take(blurred, rgbBytes);
    take(temporary, rgbBytes);
  }
  auto fail = [&]() {
    std::free(variance);
    std::free(blurred);
    std::free(temporary);
    MP_NN_ReleaseFeatureLayers();
    return 0;
  };
  if (!ok) return fail();

  const int L = width > height ? width : height;
  auto* src = const_cast<uint16_t*>(source);
  for (int bit = 0; bit < 4; ++bit) {
    if (g_image[bit] == nullptr) continue;
    // A blur that cannot run (its sums cannot be had) leaves no plane half made.
    if (MP_MT_BlurRGB48BufferTemp(MP_NN_FeatureBlurRadius(bit, L), 2, width, height, src, g_image[bit], 6, 6,
                                  temporary) != MP_SUCCESS) {
      return fail();
    }
  }
  DetailPlanes(source, width, height);
  if (uint16_t* plane = g_image[8]) NoisyCopy(source, plane, rgbBytes / 2);

  if ((selection & 0xF000u) != 0) {
    PlaneJob job;
    job.source = source;
    job.destination = variance;
    job.width = width;
    job.height = height;
    RunPlaneJob(VarianceRows, job);
    for (int k = 0; k < kTexturePairs; ++k) {
      if (g_texture[k][0] == nullptr) continue;
      TexturePlane(kFirstTextureSlot + 2 * k, variance, g_texture[k][0], width, height);
      TexturePlane(kFirstTextureSlot + 2 * k + 1, variance, g_texture[k][1], width, height);
    }
  }
  std::free(variance);
  // fail() can still run in the gradient loop below; the null keeps it from freeing this buffer
  // twice.
  variance = nullptr;

  for (int k = 0; k < kGradientPlanes; ++k) {
    if (g_gradient[k] == nullptr) continue;
    PlaneJob job;
    job.destination = g_gradient[k];
    job.width = width;
    job.height = height;
    job.radius = 1;
    if (k == 0) {
      job.source = source;
      job.scale = 4.5f;
    } else {
      const int radius = MP_NN_FeatureBlurRadius(20 + k, L);
      // Every blur starts from the source, not from the previous result, and reuses the one
      // blurred buffer, whose last reader has finished by then.
      if (MP_MT_BlurRGB48BufferTemp(radius, 2, width, height, src, blurred, 6, 6, temporary) != MP_SUCCESS) return fail();
      job.source = blurred;
      // A wider blur flattens slopes, and the factor grows with it: for L = 6000 bit 21 has radius
      // 36, so f in GradientRows is 36 / 18 = 2.
      job.scale = static_cast<float>(radius);
    }
    RunPlaneJob(GradientRows, job);
  }
  std::free(blurred);
  std::free(temporary);
  return 1;
}

void MP_NN_StartKernelRecord(MP_Params* rec) {
  // Only the fields below are written, so the caller has to clear the record first, as
  // DetailPlanes does.
  rec->loopstep = MP_UI_GetLoopstep();
  MP_UI_GetLuminanceWeights(&rec->lumr, &rec->lumg, &rec->lumb);
  rec->lummin = 0.1f;
  rec->lummax = 0.9f;
  rec->previewscalingfactor = 1.0f;
  rec->kernel_exponent = MP_UI_GetKernelExponent();
}
