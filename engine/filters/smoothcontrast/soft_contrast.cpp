/*
 * Scales each pixel by a gain computed from its own luminance and a blurred 15-bit plane of its
 * surroundings, for three filter kinds that share one driver. runSoft prepares the geometry
 * tables, colour map and mask curve, fills the plane from the unchanged source, blurs it in place
 * and then starts plainRows or maskedRows. The workers take their inputs from g_mask, g_kind and
 * g_block, which are shared by the whole file, so these must be complete before a pass starts and
 * the engine run lock is held throughout. Unbuffered runs write a separate picture and copy it at
 * the end; buffered runs overwrite the image.
 */
#include "engine/filters/smoothcontrast/soft_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/picture_functions.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/blur.h"

namespace {

enum class Kind { kContrast, kDetail, kContour };

constexpr int kSplineRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
constexpr float kQ = MP_INV65535F;
// Turns 15-bit values into fractions, both plane entries and colour map weights: 32767 becomes 1
// and the contour plane's middle value 16384 about 0.50002.
constexpr float kPlaneScale = 1.0f / 32767.0f;

float (&g_mask)[65536] = MP_Table<float[65536]>();  // "Maskierung" curve over luminance, refilled every run
// scalar[0]: strength s; scalar[1]: 1 when the plane is stored inverted;
// buffer[0]: the 15-bit plane (int16_t); buffer[1]: colour map in use or null.
KernelJobBlock g_block;
// Selects the formula inside the row workers. It has to agree with the plane in g_block.buffer[0],
// so runSoft sets both before the pixel pass.
Kind g_kind = Kind::kContrast;

// A non-number fails the first comparison and comes out as lo.
float held(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }
// A strength slider held to 0..1; a non-number counts as the neutral middle.
float strengthSlider(float v) { return v == v ? held(v, 0.0f, 1.0f) : 0.5f; }

// Halving, truncating and doubling again makes the radius even: a longer side of 1000 with factor
// 0.0125 gives 6.25, then 6, then 12. The cap at 100000000 keeps both the cast and the doubling
// inside int, and a non-number ends as 0.
int radiusOf(int width, int height, float factor) {
  const float side = static_cast<float>(std::max(width, height));
  const float r = side * factor * 0.5f;
  return 2 * (r >= 1.0e8f ? 100000000 : (r > 0.0f ? static_cast<int>(r) : 0));
}

// Stores the sign of the mean difference between a pixel and its neighbours as one of three
// levels: 32767, 16384 or 1, and for a negative strength 0, 16383 or 32766. All of them fit
// int16_t.
void contourPlaneRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  auto* plane = static_cast<int16_t*>(b.buffer[0]);
  const bool negative = b.scalar[1] != 0.0f;
  auto Y = [&](int x, int y) {
    const uint16_t* px = b.source + (static_cast<size_t>(y) * b.width + x) * 3;
    return (px[0] + 2 * px[1] + px[2]) >> 2;
  };
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const int own = Y(x, y);
    int64_t sum = 0;
    int count = 0;
    // The window shrinks at the borders instead of wrapping or repeating pixels, so a corner pixel
    // of a large picture has 15 neighbours rather than 48; count follows that.
    for (int sy = std::max(0, y - 3); sy <= std::min(y + 3, b.height - 1); ++sy)
      for (int sx = std::max(0, x - 3); sx <= std::min(x + 3, b.width - 1); ++sx) {
        if (sx == x && sy == y) continue;
        sum += own - Y(sx, sy);
        ++count;
      }
    // Integer division truncates towards zero, so a mean difference below one sample step counts
    // as equal: with 48 neighbours a sum of 47 gives 0 and a sum of 48 gives 1. A picture of one
    // pixel has no neighbours and gets the middle level.
    const int64_t D = count > 0 ? sum / count : 0;
    const int g = D > 0 ? 16383 : (D < 0 ? -16383 : 0);
    plane[at] = static_cast<int16_t>(negative ? 16383 - g : 16384 + g);
  });
}

// Luminance of a pixel as a fraction for the gain.
float luminanceOf(const KernelJobBlock& b, const MP_Params* params, size_t at, float r, float g, float bl) {
  // Contour uses the 1:2:1 weights its plane was built with, not the weights of the parameter
  // record. Both branches are linear, so the result is on whatever scale r, g and b have;
  // plainRows relies on this by passing 16-bit values.
  if (g_kind == Kind::kContour) return (r + 2.0f * g + bl) * 0.25f;
  return MP_softPixelLuminance(static_cast<const uint16_t*>(b.buffer[1]), params, at, r, g, bl);
}

float planeValue(const KernelJobBlock& b, size_t at) {
  return static_cast<float>(static_cast<const int16_t*>(b.buffer[0])[at]) * kPlaneScale;
}

// Mask weight at luminance L: entry trunc(L x 65535), reduced to 16 bits.
float maskWeight(float L) {
  // The range test precedes the cast because converting a negative, non-numeric or too large float
  // to an unsigned integer is undefined; such a luminance reads entry 0. The 16-bit mask then
  // keeps the index inside the table.
  const float i = L * 65535.0f;
  return g_mask[(i > 0.0f && i < 4.0e9f ? static_cast<uint32_t>(i) : 0u) & 0xFFFFu];
}


// Strength 0 gives gain 1. With L = 0.5 and P = 0.249 the root is about 1.414, which is the gain
// at s = 1, while s = -1 gives 2 - 1.414 = 0.586. The 0.001 keeps the division finite where the
// plane is 0. For negative s the gain can fall below 0, so callers clamp the result at both ends.
float detailGain(float L, float P, float s) { return 1.0f - s + s * std::sqrt(std::max(0.0f, L) / (P + 0.001f)); }

// Worker for runs that need no masked finishing. Contour is computed in fractions, the other two
// kinds on the 16-bit scale with truncation.
void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params* params = tp.params;
  const float s = b.scalar[0];
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    // All three channels are copied before the first write, because in buffered runs in and out
    // are the same pixel.
    const float c16[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
    const float P = planeValue(b, at);
    if (g_kind == Kind::kContour) {
      const float c[3] = {c16[0] * kQ, c16[1] * kQ, c16[2] * kQ};
      const float L = luminanceOf(b, params, at, c[0], c[1], c[2]);
      // The sign of s is already in the plane, stored inverted for negative strengths, so the
      // overlay gain takes the magnitude.
      const float A = MP_softOverlayGain(L, P, std::fabs(s));
      const float B = maskWeight(L);
      // The brightened value is capped at 1 before the mask mixes it in: c = 0.5, A = 4 and B =
      // 0.5 give 0.5 + 0.5 x (1 - 0.5) = 0.75. The other kinds weigh the gain first and cap last,
      // so contrast with the same numbers has F = 2.5 and ends at full scale.
      for (int ch = 0; ch < 3; ++ch)
        out[ch] = MP_floatToSample16(c[ch] + B * (std::min(A * c[ch], 1.0f) - c[ch]));
      return;
    }
    // Luminance on the 16-bit scale.
    const float L16 = luminanceOf(b, params, at, c16[0], c16[1], c16[2]);
    const float L = L16 * kQ;
    float F;
    if (g_kind == Kind::kContrast) {
      F = 1.0f + maskWeight(L) * (MP_softOverlayGain(L, P, std::fabs(s)) - 1.0f);
    } else {
      // Detail indexes the mask with the 16-bit luminance itself, which avoids a trip to a
      // fraction and back before the truncation.
      const float i = L16 > 0.0f && L16 < 4.0e9f ? L16 : 0.0f;
      F = 1.0f + g_mask[static_cast<uint32_t>(i) & 0xFFFFu] * (detailGain(L, P, s) - 1.0f);
    }
    for (int ch = 0; ch < 3; ++ch) {
      const float v = F * c16[ch];
      // Both limits are tested before the cast, since F can push a value above 65535 and a
      // negative detail gain can push it below 0.
      out[ch] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0));
    }
  });
}

// Same gains as plainRows, but computed in fractions from the colour that MP_finishKernelPixel
// hands to the callback. Luminance and mask weight therefore follow c and not the raw source
// sample.
void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params* params = tp.params;
  const float s = b.scalar[0];
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, params,
                         [&](const MP_Color3& c) -> MP_Color3 {
                           const float L = luminanceOf(b, params, at, c.r, c.g, c.b);
                           const float P = planeValue(b, at);
                           const float B = maskWeight(L);
                           if (g_kind == Kind::kDetail) {
                             const float V = detailGain(L, P, s);
                             // Needs a lower bound as well as an upper one because detailGain can
                             // be negative; MP_softOverlayGain is at least 0, so the mix for the
                             // other kinds is only capped at 1.
                             auto mix = [&](float v) { return v + B * (std::clamp(V * v, 0.0f, 1.0f) - v); };
                             return {mix(c.r), mix(c.g), mix(c.b)};
                           }
                           const float A = MP_softOverlayGain(L, P, std::fabs(s));
                           auto mix = [&](float v) { return v + B * (std::min(A * v, 1.0f) - v); };
                           return {mix(c.r), mix(c.g), mix(c.b)};
                         });
  });
}


// Compares start addresses, so it recognises a picture that begins exactly where the scratch
// buffer begins.
bool isScratchBuffer(const void* image) {
  const void* scratch = MP_UI_GetScratchBuffer(0);
  return scratch != nullptr && scratch == image;
}

// Working memory of one run. plane, temporary and map are plain views that may belong to the
// caller; only ownPlanes, and map when ownMap is set, are released here. The destructor serves
// every early return, and freeing a null pointer does nothing.
struct RunPlanes {
  int16_t* plane = nullptr;
  int16_t* temporary = nullptr;
  uint16_t* map = nullptr;
  void* ownPlanes = nullptr;
  bool ownMap = false;
  ~RunPlanes() {
    std::free(ownPlanes);
    if (ownMap) std::free(map);
  }
};

// Common path of all kinds. With buffered set, source and destination are the same image and the
// caller supplies the working planes; otherwise the run obtains its own. Every failure return
// comes before the pixel pass, so the destination is still unwritten then.
int runSoft(Kind kind, bool buffered, int width, int height, unsigned short* source, unsigned short* destination,
            MP_Params* params, unsigned short* callerPlane, unsigned short* callerMap, unsigned short* callerTemp) {
  // Declared first and therefore released last, after the planes have been freed. It protects the
  // file-wide state until the run is over.
  MP_EngineRunLock lock;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  int key = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  // These runs report the end of their progress share on failure as well as on success. Contour
  // and buffered contrast leave that report out.
  const bool closingReport = kind == Kind::kDetail || (kind == Kind::kContrast && !buffered);
  auto fullShare = [&] {
    if (closingReport) ProgressUpdate(key, offset + scale);
  };

  RunPlanes planes;
  size_t planeBytes = 0;
  if (!MP_PixelBytes(width, height, 2, &planeBytes)) {
    fullShare();
    return MP_OUTOFMEMORY;
  }
  const size_t pixels = planeBytes / 2;
  if (buffered) {
    planes.plane = reinterpret_cast<int16_t*>(callerPlane);
    planes.temporary = reinterpret_cast<int16_t*>(callerTemp);
    planes.map = callerMap;
  } else if (kind == Kind::kContour) {
    // Contour needs one plane, as its blur call takes no temporary.
    planes.ownPlanes = MP_AllocBytes(planeBytes);
    if (planes.ownPlanes == nullptr) return MP_OUTOFMEMORY;
    planes.plane = static_cast<int16_t*>(planes.ownPlanes);
  } else {
    // The plane and the blur temporary; from the heap when the picture
    // itself lives in the scratch buffer.
    void* both = nullptr;
    // Asking for the scratch buffer here would hand out the memory the picture occupies, and the
    // plane would overwrite the source while it is still being read.
    if (isScratchBuffer(source) || isScratchBuffer(destination)) {
      both = planes.ownPlanes = MP_AllocBytes(planeBytes * 2);
    } else {
      both = MP_UI_GetScratchBuffer(planeBytes * 2);
    }
    if (both == nullptr) {
      fullShare();
      return MP_OUTOFMEMORY;
    }
    planes.plane = static_cast<int16_t*>(both);
    // One block holds both planes end to end; the temporary starts after width x height values.
    planes.temporary = planes.plane + pixels;
  }
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    fullShare();
    return MP_OUTOFMEMORY;
  }

  // A non-number as smoothing becomes 0, while as strength it becomes 0.5, which each formula
  // below maps to s = 0 and thus gain 1.
  const float v0 = held(params->p[0][0], 0.0f, 1.0f);
  const float v1 = strengthSlider(params->p[1][0]);
  float s = 0.0f;
  int radius = 0;
  switch (kind) {
    case Kind::kContrast:
      // Slider 0.75 gives s = 2. Slider 0.25 gives s = -2, which means an inverted plane and a
      // gain computed with |s| = 2.
      s = v1 * 8.0f - 4.0f;
      radius = MP_softContrastRadius(width, height, v0);
      break;
    case Kind::kDetail:
      s = v1 * 2.0f - 1.0f;
      radius = MP_softDetailRadius(width, height, v0);
      break;
    case Kind::kContour:
      s = v1 * 6.0f - 3.0f;
      radius = MP_softContourRadius(width, height, v0);
      break;
  }

  // Colour map of the per-pixel luminance option.
  uint16_t* map = nullptr;
  // A null map selects the record's luminance weights. Plane and gain both read the map through
  // g_block.buffer[1], so they weigh luminance the same way.
  if (kind != Kind::kContour) {
    if (buffered) {
      if (planes.map != nullptr && MP_UI_GetLuminanceAutoPerPixel() > 0) {
        MP_TMcalcColmap(params->p[0][0], source, planes.map, width, height, 6, 6);
        map = planes.map;
      }
    } else {
      planes.map = map = MP_KernelColourMap(params->p[0][0], source, width, height);
      planes.ownMap = true;
    }
  }

  const bool wideTable = kind == Kind::kContour || (kind == Kind::kContrast && buffered);
  MP_RunKernelSplinePass(g_mask, params, kSplineRow, wideTable ? threads : std::min(16, threads));

  g_kind = kind;
  // Replaces the whole block, so the fields below have to be set after it.
  g_block = MP_MakeKernelBlock(width, height, source, destination, params);
  g_block.geometryRow = kGeometryRow;
  g_block.scalar[0] = s;
  // Detail keeps its plane upright for negative strengths, because detailGain takes the signed s.
  g_block.scalar[1] = (kind != Kind::kDetail && s < 0.0f) ? 1.0f : 0.0f;
  g_block.buffer[0] = planes.plane;
  g_block.buffer[1] = map;
  g_block.blendMode = MP_KernelBlendMode(params, kComboRow);
  g_block.opacity = MP_KernelOpacity(params, kComboRow);

  if (kind == Kind::kContour) {
    MP_softContourPlane(source, width, height, s < 0.0f, planes.plane);
  } else if (kind == Kind::kDetail && buffered) {
    TaskFuncParams tp{};
    tp.params = params;
    tp.context = &g_block;
    MP_RunBands(MP_MT_SoftLuminancePlane, tp, height, threads);
  } else {
    const int jobs = (kind == Kind::kContrast && !buffered) ? MP_softPlaneJobs(width, height, threads) : threads;
    MP_RunKernelPasses(MP_MT_SoftLuminancePlane, &g_block, params, jobs, 0);
  }

  // The plane is blurred onto itself in all three branches. The panorama call takes the radius and
  // the value 2 as parameter rows, where the others take them as arguments.
  if (MP_UI_GetPanoramaMode() != 0) {
    MP_Params blur;
    std::memset(&blur, 0, sizeof blur);
    blur.p[0][0] = static_cast<float>(radius);
    blur.p[1][0] = 2.0f;
    MP_BlurShortBufferWrap(width, height, planes.plane, planes.plane, 2, 2, &blur);
  } else if (kind == Kind::kContour) {
    MP_MT_BlurShortBuffer(radius, 2, width, height, planes.plane, planes.plane, 2, 2);
  } else {
    MP_MT_BlurShortBufferTemp(radius, 2, width, height, planes.plane, planes.plane, 2, 2, planes.temporary);
  }

  // A kernel of its own writes a picture of its own, which reaches the
  // destination only when the run was not cancelled; the stages of the
  // tone mappings work on their own image anyway.
  std::unique_ptr<unsigned short, decltype(&std::free)> output(nullptr, &std::free);
  // Until the final copy the destination still holds its old content, so a failed allocation here
  // leaves it unwritten.
  if (!buffered) {
    output.reset(static_cast<unsigned short*>(MP_AllocPixels(width, height, 6)));
    if (!output) {
      fullShare();
      return MP_OUTOFMEMORY;
    }
    g_block.output = output.get();
  }
  const TaskFunc worker = MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows;
  MP_RunKernelPasses(worker, &g_block, params, threads, (kind == Kind::kDetail && buffered) ? 0 : 8);
  // A cancelled run skips the copy and still returns MP_SUCCESS.
  if (output && !MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(output.get(), destination, width, height);
  fullShare();
  return MP_SUCCESS;
}

}  // namespace

void MP_MT_SoftLuminancePlane(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  auto* plane = static_cast<int16_t*>(b.buffer[0]);
  const auto* map = static_cast<const uint16_t*>(b.buffer[1]);
  // Weights are truncated to 14 bits. Weights of 0.25, 0.5 and 0.25 become 4096, 8192 and 4096,
  // and a white pixel then gives 16384 x 65535 >> 15 = 32767.
  const int wr = static_cast<int>(tp.params->lumr * 16384.0f);
  const int wg = static_cast<int>(tp.params->lumg * 16384.0f);
  const int wb = static_cast<int>(tp.params->lumb * 16384.0f);
  const bool invert = b.scalar[1] != 0.0f;
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* px = b.source + at * 3;
    int64_t v;
    if (map != nullptr) {
      const uint16_t* m = map + at * 3;
      // The 64-bit products matter because two 16-bit factors can exceed 32 bits. For white with
      // map weights 8192, 16384 and 8191 the result is 32766.
      v = ((int64_t(px[0]) * m[0]) >> 1) + ((int64_t(px[1]) * m[1]) >> 1) + ((int64_t(px[2]) * m[2]) >> 1);
      v >>= 15;
    } else {
      v = (int64_t(wr) * px[0] + int64_t(wg) * px[1] + int64_t(wb) * px[2]) >> 15;
    }
    // Weights that sum above 1 must not leave the 15-bit range.
    const int value = static_cast<int>(std::clamp<int64_t>(v, 0, 32767));
    plane[at] = static_cast<int16_t>(invert ? 32767 - value : value);
  });
}

// At P = 0.5 both branches give O = L, so the gain stays near 1; a brighter plane raises it and a
// darker one lowers it. L = 0.25, P = 1, a = 1 gives 0.5 / 0.251 = 1.99. With a above 1 the sum
// can turn negative, as for L = 0.25, P = 0, a = 2, where -1 is held to 0.
float MP_softOverlayGain(float L, float P, float a) {
  const float O = L < 0.5f ? 2.0f * L * P : 1.0f - 2.0f * (1.0f - L) * (1.0f - P);
  return std::max(0.0f, 1.0f - a + a * O / (L + 0.001f));
}

float MP_softPixelLuminance(const uint16_t* colourMap, const MP_Params* params, size_t at, float r, float g,
                            float b) {
  if (colourMap != nullptr) {
    const uint16_t* m = colourMap + at * 3;
    return r * (m[0] * kPlaneScale) + g * (m[1] * kPlaneScale) + b * (m[2] * kPlaneScale);
  }
  return r * params->lumr + g * params->lumg + b * params->lumb;
}

int MP_softPlaneJobs(int width, int height, int jobs) {
  // Multiplied as double, since the product of two ints could overflow.
  const double pixels = static_cast<double>(width) * height;
  if (pixels < 125000 && jobs > 2) return 2;
  if (pixels < 250000 && jobs > 4) return 4;
  if (pixels < 500000 && jobs > 8) return 8;
  return jobs;
}

int MP_softContrastRadius(int width, int height, float v) { return radiusOf(width, height, v * 0.25f); }
// The added 0.01 leaves some blur at slider 0: a longer side of 4000 gives radius 40, where soft
// contrast gives 0 and soft contour 200.
int MP_softDetailRadius(int width, int height, float v) { return radiusOf(width, height, v * 0.25f + 0.01f); }
int MP_softContourRadius(int width, int height, float v) { return radiusOf(width, height, v * 0.05f + 0.05f); }

void MP_softContourPlane(const uint16_t* source, int width, int height, bool negative, int16_t* plane) {
  // runSoft calls this while already holding the lock, so the lock has to allow nested use by one
  // thread.
  MP_EngineRunLock lock;
  // A local block leaves g_block alone; it carries just the fields contourPlaneRows reads.
  KernelJobBlock block;
  block.width = width;
  block.height = height;
  block.source = source;
  block.buffer[0] = plane;
  block.scalar[1] = negative ? 1.0f : 0.0f;
  TaskFuncParams tp{};
  tp.context = &block;
  MP_RunBands(contourPlaneRows, tp, height, std::max(1, MP_UI_GetThreadCount()));
}

int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return runSoft(Kind::kContrast, false, width, height, source, destination, params, nullptr, nullptr, nullptr);
}

int MP_calcPixelSoftDetail(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  return runSoft(Kind::kDetail, false, width, height, source, destination, params, nullptr, nullptr, nullptr);
}

int MP_calcPixelSoftContour(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return runSoft(Kind::kContour, false, width, height, source, destination, params, nullptr, nullptr, nullptr);
}

int MP_calcPixelSoftContrastWithBuffers(int width, int height, unsigned short*, unsigned short* image, int, int,
                                        MP_Params* params, unsigned short* plane, unsigned short* colourMap,
                                        unsigned short* temporary) {
  if (plane == nullptr || colourMap == nullptr) return MP_OUTOFMEMORY;
  return runSoft(Kind::kContrast, true, width, height, image, image, params, plane, colourMap, temporary);
}

int MP_calcPixelSoftDetailWithBuffers(int width, int height, unsigned short*, unsigned short* image, int, int,
                                      MP_Params* params, unsigned short* plane, unsigned short* colourMap,
                                      unsigned short* temporary) {
  // Reports the end of the progress share as runSoft does for detail, because this return happens
  // before runSoft is reached.
  if (plane == nullptr || colourMap == nullptr || temporary == nullptr) {
    int key = -1;
    float offset = 0.0f, scale = 0.0f;
    MP_GetProgressTriple(&key, &offset, &scale);
    ProgressUpdate(key, offset + scale);
    return MP_OUTOFMEMORY;
  }
  return runSoft(Kind::kDetail, true, width, height, image, image, params, plane, colourMap, temporary);
}

namespace {

// The tone mapping's soft stages work on one image: a differing destination
// first receives the source.
unsigned short* stageImage(int width, int height, const unsigned short* source, unsigned short* destination) {
  // Copies 6 bytes per pixel, three 16-bit channels; memcpy requires that differing buffers do not
  // overlap.
  if (source != destination)
    std::memcpy(destination, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
  return destination;
}

}  // namespace

int MP_calcSoftContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                int sbpp, int dbpp, MP_Params* params, unsigned short* greyPlane,
                                unsigned short* mapPlane, unsigned short* retinexPlane) {
  // Tested before the call because stageImage copies while the arguments are evaluated. For the
  // same reason the destination already holds the source if the inner call then rejects a null
  // plane.
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  return MP_calcPixelSoftContrastWithBuffers(width, height, source, stageImage(width, height, source, destination),
                                             sbpp, dbpp, params, greyPlane, mapPlane, retinexPlane);
}

int MP_calcSoftDetailBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                              int sbpp, int dbpp, MP_Params* params, unsigned short* greyPlane,
                              unsigned short* mapPlane, unsigned short* retinexPlane) {
  if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
  return MP_calcPixelSoftDetailWithBuffers(width, height, source, stageImage(width, height, source, destination),
                                           sbpp, dbpp, params, greyPlane, mapPlane, retinexPlane);
}
