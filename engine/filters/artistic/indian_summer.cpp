/*
 * Turns the hue of yellow-green pixels on the task pool, runs up to two finishing steps over the
 * result and, where a blend is due, mixes that with the source. The target is chosen once, the
 * destination itself or a private image, and the later stages keep working on it in place.
 * Preparing the geometry changes the caller's record, so copies are taken first: one feeds the
 * finishing steps, the other is put back before the closing preparation. A cancelled run also
 * returns MP_SUCCESS.
 */
#include "engine/filters/artistic/indian_summer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/smoothcontrast/bloom_neon.h"
#include "engine/filters/tone/film_grain.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kComboRow = 5;
constexpr int kGeometryRow = 6;

// The image comes from MP_FrameworkAlloc and is given back with free, so the default delete of
// unique_ptr would not match it.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

struct RecolourJob {
  // Must stay the first member: the passes are started with &job.block, and RecolourRows casts
  // that pointer back to the whole RecolourJob.
  ArtJobBlock block;
  float intensity = 0.0f;
  float valueShift = 0.0f;
  float saturationShift = 0.0f;
};

// Truncates, so 0.5 gives 32767. There is no clamp: a value above 1 would wrap in the 16-bit cast,
// and callers have to keep v within 0..1.
uint16_t ToSample(float v) { return static_cast<uint16_t>(static_cast<int64_t>(v * 65535.0f)); }

void RecolourPixel(const uint16_t* in, uint16_t* out, const RecolourJob& job) {
  constexpr float kInv = 1.0f / 65535.0f;
  const float r = in[0] * kInv, g = in[1] * kInv, b = in[2] * kInv;
  const float v0 = std::fmax(r, std::fmax(g, b));
  // A tie counts as blue, so a magenta pixel with r equal to b is copied too. The v0 test also
  // keeps d / value below away from a division by zero.
  if ((b >= r && b >= g) || v0 < 0.001f ||
      (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f)) {
    const uint16_t s0 = in[0], s1 = in[1], s2 = in[2];
    out[0] = s0;
    out[1] = s1;
    out[2] = s2;
    return;
  }
  float value = v0;
  float d = value - std::fmin(r, std::fmin(g, b));
  if (d <= 0.0f) d = 0.001f;
  float saturation = d / value;
  float hue;
  // Hue in sixths of the circle, counted from the largest channel. For (0.4, 0.6, 0.2) value is
  // 0.6, d 0.4 and hue (0.2 - 0.4) / 0.4 + 2 = 1.5, which is 90 degrees.
  if (value == r)
    hue = (g - b) / d;
  else if (value == g)
    hue = (b - r) / d + 2.0f;
  else
    hue = (r - g) / d + 4.0f;
  hue *= 60.0f;
  // Red largest with more blue than green gives a negative hue: (0.8, 0.2, 0.5) yields -30, stored
  // as 330.
  if (hue < 0.0f) hue += 360.0f;

  // Pixels outside this band still take the way through hue and back and are truncated, so unlike
  // the copied ones they need not come out bit for bit equal.
  if (saturation > 0.1f && hue >= 50.0f && hue < 130.0f) {
    // Fades the turn in so that no edge shows at 50 degrees: hue 60 gives 1 - 15 / 25 = 0.4.
    const float ramp = hue >= 75.0f ? 1.0f : 1.0f - (75.0f - hue) / 25.0f;
    // Uses the value before its shift below, so the order matters; darker pixels turn further. At
    // hue 90, value 0.6 and intensity 0.5 the drop is 0.632 x 90 x 0.5 = 28.5, leaving 61.5
    // degrees.
    hue -= std::sqrt(1.0f - value) * ramp * hue * job.intensity;
    if (hue < 0.0f) hue += 360.0f;
    if (hue >= 360.0f) hue -= 360.0f;
    value += job.valueShift;
    value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    saturation += job.saturationShift;
    if (saturation > 1.0f) saturation = 1.0f;
    if (saturation < 0.001f) saturation = 0.001f;
  }

  float ro = r, go = g, bo = b;
  if (saturation == 0.0f) {
    ro = go = bo = value;
  } else {
    const float h = hue * 0.016666666f;
    // A hue that a slider far outside its range drove off the circle (or
    // to a non-number) gives the source channels back, as any other sector.
    if (h >= 0.0f && h < 6.0f) {
      // The 61.5 degrees from above, with value 0.6 and saturation 0.667, fall into sector 1 with
      // f = 0.026: p is 0.2, q 0.59, and the pixel becomes (0.59, 0.6, 0.2), a yellow.
      const int i = static_cast<int>(std::floor(h));
      const float f = h - static_cast<float>(i);
      const float p = value * (1.0f - saturation);
      const float q = value * (1.0f - saturation * f);
      const float t = value * (1.0f - saturation * (1.0f - f));
      switch (i) {
        case 0: ro = value; go = t; bo = p; break;
        case 1: ro = q; go = value; bo = p; break;
        case 2: ro = p; go = value; bo = t; break;
        case 3: ro = p; go = q; bo = value; break;
        case 4: ro = t; go = p; bo = value; break;
        default: ro = value; go = p; bo = q; break;
      }
    }
  }
  out[0] = ToSample(ro);
  out[1] = ToSample(go);
  out[2] = ToSample(bo);
}

void RecolourRows(TaskFuncParams tp) {
  const RecolourJob& job = *static_cast<const RecolourJob*>(tp.context);
  const ArtJobBlock& b = job.block;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Widened to size_t before multiplying, so the sample index of a large picture does not
    // overflow int.
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(b.width) * 3u;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      RecolourPixel(b.sourceImage + i, b.destination + i, job);
    }
  }
}

// Puts the caller's progress triple back however the run ends.
struct ProgressTriple {
  int key = -1;
  float base = 0.0f;
  float span = 1.0f;
  // Reads the triple on construction, so the object has to exist before anything changes the
  // progress; the destructor then covers the early returns of the block as well.
  ProgressTriple() { MP_GetProgressTriple(&key, &base, &span); }
  ~ProgressTriple() { MP_SetProgressTriple(key, base, span); }
};

// The order of the list sets the hook indices and lets the grain fall on the picture that already
// has its glow.
std::vector<MP_StyleStep> FinishingSteps(float glow, float grain) {
  MP_StyleStep bloom;
  bloom.name = "MP_calcPixelImageBloom";
  bloom.kernel = MP_calcPixelImageBloom;
  bloom.runs = glow > 0.001f;
  bloom.widths = 25;
  bloom.radius = 0.05f;
  bloom.geometryRow = 5;
  // Captured by value, because the steps outlive this function's parameters.
  bloom.write = [glow](MP_Params& c) {
    c.p[1][0] = 0.75f * glow;
    c.p[2][0] = 0.348148f;
    MP_styleSetCurve(c, 3, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f);
    MP_styleSetCombo(c, 4, 0.0f, 100.0f);
  };
  MP_StyleStep addGrain;
  addGrain.name = "MP_calcPixelAddGrain";
  addGrain.kernel = MP_calcPixelAddGrain;
  addGrain.runs = grain > 0.001f;
  addGrain.geometryRow = 4;
  addGrain.write = [grain](MP_Params& c) {
    c.p[0][0] = grain;
    c.p[1][0] = 0.1f;
    MP_styleSetCurve(c, 2, 0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f);
    MP_styleSetCombo(c, 3, 0.0f, 100.0f);
  };
  return {bloom, addGrain};
}

}  // namespace

int MP_runStyleIndianSummer(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                            const MP_StyleStepHook& hook) {
  // Null pointers are tested before the size, so an empty picture with a null buffer still reports
  // MP_ZEROPOINTER.
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float intensity = MP_styleFraction(params->p[0][0]);
  const float value = MP_styleFraction(params->p[1][0]);
  const float saturation = MP_styleFraction(params->p[2][0]);
  const float grain = MP_styleFraction(params->p[3][0]);
  const float glow = MP_styleFraction(params->p[4][0]);

  // Both copies have to be taken before MP_prepareGeometryTables touches the record.
  MP_Params copy;
  std::memcpy(&copy, params, sizeof copy);
  MP_Params saved;
  std::memcpy(&saved, params, sizeof saved);

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  RecolourJob job;
  job.block.width = width;
  job.block.height = height;
  MP_artReadLayerRow(job.block, params, kComboRow);
  const bool blend = MP_artNeedsBlend(job.block, params);
  std::unique_ptr<uint16_t, FreeDeleter> own;
  if (blend) {
    size_t bytes = 0;
    if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
    own.reset(static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)));
    if (!own) return MP_OUTOFMEMORY;
  }
  // With a blend the source must survive until the last pass, even when it shares the
  // destination's buffer, so the work goes to the private image.
  uint16_t* output = blend ? own.get() : destination;

  job.intensity = intensity;
  // The slider's middle is neutral: 0.5 gives 0, 0.75 gives 0.1 and 1 gives 0.2.
  job.valueShift = (value - 0.5f) * 2.0f * 0.2f;
  job.saturationShift = (saturation - 0.5f) * 2.0f * 0.2f;
  job.block.sourceImage = source;
  job.block.destination = output;
  MP_artRunPasses(RecolourRows, &job.block, params, 1.0f, -1);
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;

  {
    const ProgressTriple triple;
    // With base 0 and span 0.9 the finishing steps start at 0.3, and the closing update reports
    // 0.9 even when neither step ran.
    const float share = triple.span / 3.0f;
    const int result = MP_styleRunSteps(FinishingSteps(glow, grain), width, height, output, output,
                                        sourceBytesPerPixel, destinationBytesPerPixel, copy, triple.key,
                                        triple.base + share, share, share, nullptr, hook);
    // When a blend was due, the destination is still untouched here, and the private image is
    // released by its owner.
    if (result != MP_SUCCESS) return result;
    if (MP_KernelRunWasCancelled()) return MP_SUCCESS;
    ProgressUpdate(triple.key, triple.base + triple.span);
  }

  // The first preparation converted the geometry row in place and the
  // finishing steps replaced the geometry tables: prepare the sets again.
  std::memcpy(params, &saved, sizeof saved);
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // Tested after the preparation, so a completed run leaves record and tables prepared for this
  // look with or without a blend.
  if (!blend) return MP_SUCCESS;
  // The job is reused: its former output becomes the effect, while sourceImage still points at the
  // caller's picture.
  job.block.effect = output;
  job.block.destination = destination;
  job.block.geometryRow = kGeometryRow;
  MP_artRunPasses(MP_artBlendRows, &job.block, params, 1.0f, -1);
  return MP_SUCCESS;
}

int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return MP_runStyleIndianSummer(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel,
                                 params, {});
}
