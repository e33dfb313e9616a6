/*
 * Counts samples, blends pictures and reshapes colours row by row for a job block passed as the
 * task context. The workers write only within their own rows, or for the histogram their own
 * slice, so jobs need no locking. One chain spans three functions: MP_MT_FlatnessAndMeanPlanes
 * produces the flatness and mean planes, MP_fillLuminanceBandLUT fills MP_LUTInt, and
 * MP_MT_FlattenLuminanceCombine turns these into mixing weights. Planes and table must be complete
 * before the combining pass starts.
 */
#include "engine/filters/tone/composite_rows.h"

#include <cstddef>
#include <cmath>
#include <cstring>

#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/pixel_finish.h"

void MP_MT_ChannelHistogram(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const int slice = task.jobIndex;
  // A job numbered past the last slice returns without counting, so splitting the pass into more
  // than MP_HISTOGRAM_SLICES jobs would leave rows out of the histogram.
  if (slice < 0 || slice >= MP_HISTOGRAM_SLICES) return;
  uint32_t* counts = static_cast<uint32_t*>(job->buffer[1]) + static_cast<size_t>(slice) * MP_HISTOGRAM_LEVELS;
  std::memset(counts, 0, MP_HISTOGRAM_LEVELS * sizeof(uint32_t));
  const size_t rowWords = static_cast<size_t>(job->width) * 3;
  const uint16_t* in = job->source + static_cast<size_t>(task.firstRow) * rowWords;
  const uint16_t* end = job->source + static_cast<size_t>(task.endRow) * rowWords;
  for (; in < end; ++in) ++counts[*in];
}

void MP_MT_BlendAuxiliaryImageFixed(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const float o = job->opacity;
  // The comparisons send a NaN opacity to 0 and full opacity to exactly 16384, which reproduces A
  // unchanged. The two weights add up to 16384, so the sum fits an int: at most 16384 x 65535 =
  // 1073725440. With opacity 0.25, A = 40000 and S = 20000, k is 4096 and the result 25000.
  const int k = o > 0.0f ? (o < 1.0f ? static_cast<int>(o * 16384.0f) : 16384) : 0;
  const auto* aux = static_cast<const uint16_t*>(job->buffer[0]);
  const size_t rowWords = static_cast<size_t>(job->width) * 3;
  const size_t first = static_cast<size_t>(task.firstRow) * rowWords;
  const size_t end = static_cast<size_t>(task.endRow) * rowWords;
  for (size_t i = first; i < end; ++i)
    job->destination[i] = static_cast<uint16_t>((k * aux[i] + (16384 - k) * job->source[i]) >> 14);
}

void MP_MT_BlendAuxiliaryImage(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const auto* aux = static_cast<const uint16_t*>(job->buffer[0]);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job->width;
    for (int x = 0; x < job->width; ++x) {
      const size_t i = (row + x) * 3;
      // The filter ignores the source colour it is given, since the filtered result already lies
      // in A.
      MP_finishPixel(job->source + i, job->destination + i, x, y, job->width, job->height, job->geometryRow,
                     task.params, job->layerMethod, job->opacity,
                     [a = aux + i](const MP_Color3&) { return MP_readPixel16(a); });
    }
  }
}

void MP_MT_PastelHSV(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const float a = job->scalar[0];
  const float valuePower = 1.0f - 0.9f * a;
  const float pull = 0.95f * a;
  const size_t rowWords = static_cast<size_t>(job->width) * 3;
  for (size_t i = static_cast<size_t>(task.firstRow) * rowWords; i < static_cast<size_t>(task.endRow) * rowWords;
       i += 3) {
    const MP_Color3 c = MP_readPixel16(job->source + i);
    float v = c.r > c.g ? c.r : c.g;
    v = v > c.b ? v : c.b;
    float m = c.r < c.g ? c.r : c.g;
    m = m < c.b ? m : c.b;
    // A grey has no spread: it counts as 0.001, so it gets the hue of red
    // and the saturation floor below, a tint of at most 0.001 of its value.
    float delta = v - m;
    if (!(delta > 0.0f)) delta = 0.001f;
    const float v2 = MP_clampUnitF(std::pow(v, valuePower));
    float h = 0.0f, s = 0.0f;
    if (v != 0.0f) {
      // v is a copy of one of the channels, so the exact comparisons are reliable; red wins ties,
      // then green.
      if (c.r == v)
        h = 60.0f * (c.g - c.b) / delta;
      else if (c.g == v)
        h = 60.0f * ((c.b - c.r) / delta + 2.0f);
      else
        h = 60.0f * ((c.r - c.g) / delta + 4.0f);
      if (h < 0.0f) h += 360.0f;
      s = delta / v;
    }
    // At a = 1 this keeps 0.2875 of the saturation, so 0.8 becomes 0.23.
    float s2 = s * 0.25f * pull + (1.0f - pull) * s;
    s2 = s2 < 0.001f ? 0.001f : (s2 > 1.0f ? 1.0f : s2);
    // A tiny negative hue plus 360 can round to 360 itself, which would land in sector 6 and leave
    // the pixel unprocessed.
    if (h >= 360.0f) h -= 360.0f;
    const int sector = static_cast<int>(std::floor(h / 60.0f));
    const float f = h / 60.0f - static_cast<float>(sector);
    const float p = (1.0f - s2) * v2, q = (1.0f - f * s2) * v2, t = (1.0f - (1.0f - f) * s2) * v2;
    MP_Color3 out = c;
    switch (sector) {
      case 0: out = {v2, t, p}; break;
      case 1: out = {q, v2, p}; break;
      case 2: out = {p, v2, t}; break;
      case 3: out = {p, q, v2}; break;
      case 4: out = {t, p, v2}; break;
      case 5: out = {v2, p, q}; break;
      default: break;
    }
    MP_writePixel16(job->destination + i, out);
  }
}

void MP_MT_FlatnessAndMeanPlanes(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const int w = job->width, h = job->height;
  auto* mean = static_cast<uint16_t*>(job->buffer[1]);
  auto sum3 = [&](int x, int y) {
    const uint16_t* px = job->source + (static_cast<size_t>(y) * w + x) * 3;
    return static_cast<int64_t>(px[0]) + px[1] + px[2];
  };
  for (int y = task.firstRow; y < task.endRow; ++y) {
    // The window reaches up to three rows beyond the job's own, so the source must not change
    // during the pass and neither output plane may overlap it.
    const int y0 = y - 3 > 0 ? y - 3 : 0, y1 = y + 3 < h - 1 ? y + 3 : h - 1;
    for (int x = 0; x < w; ++x) {
      const int x0 = x - 3 > 0 ? x - 3 : 0, x1 = x + 3 < w - 1 ? x + 3 : w - 1;
      const int64_t s0 = sum3(x, y);
      int64_t sigma = 0;
      for (int v = y0; v <= y1; ++v)
        for (int u = x0; u <= x1; ++u) {
          const int64_t d = sum3(u, v) - s0;
          sigma += d < 0 ? -d : d;
        }
      const int n = (y1 - y0 + 1) * (x1 - x0 + 1);
      // A mean difference up to 0.025 leaves the activity at 0 and the pixel fully flat; about
      // 0.269 gives an activity of 0.25, and from there on the flatness is 0.
      const float activity =
          MP_clampUnitF((static_cast<float>(sigma / 3) / static_cast<float>(n) / 65535.0f - 0.025f) / 0.975f);
      const float flat = 1.0f - MP_clampUnitF(2.0f * std::sqrt(activity));
      const size_t i = static_cast<size_t>(y) * w + x;
      job->destination[i] = MP_floatToSample16(flat);
      mean[i] = static_cast<uint16_t>(s0 / 3);
    }
  }
}

void MP_fillLuminanceBandLUT(float centre, float strength, float width) {
  const float d = width * 0.15f + 0.1f;
  for (int i = 0; i < 65536; ++i) {
    float dist = std::fabs(centre - static_cast<float>(i) / 65535.0f);
    // Capping the distance at d keeps the root's argument from going negative. With width 1, d is
    // 0.25, and a level 0.1875 from the centre gets sqrt(0.25) = 0.5, a weight of 8191 at strength
    // 1.
    dist = dist < d ? dist : d;
    const float band = MP_clampUnitF(std::sqrt(1.0f - dist / d));
    MP_LUTInt[i] = static_cast<int>(band * 16383.0f * strength);
  }
}

void MP_MT_FlattenLuminanceCombine(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const auto* flat = static_cast<const uint16_t*>(job->buffer[0]);
  const auto* mean = static_cast<const uint16_t*>(job->buffer[1]);
  const float g = job->scalar[1];
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job->width;
    for (int x = 0; x < job->width; ++x) {
      const size_t k = row + x;
      const int64_t e = MP_LUTInt[mean[k]];
      const int64_t m = flat[k] >> 2;
      for (int c = 0; c < 3; ++c) {
        const int64_t s = job->source[3 * k + c];
        // The destination is input and output at once: it holds the processed picture on entry,
        // and a second run would apply g and the mix again. With s = 20000, p' = 40000, e = 8191
        // and m = 16383, inner is 29998 and the stored sample 29997.
        const int64_t p = static_cast<int64_t>(
            std::pow(static_cast<float>(job->destination[3 * k + c]) / 65535.0f, g) * 65535.0f);
        const int64_t inner = ((16384 - e) * s + e * p) >> 14;
        job->destination[3 * k + c] = static_cast<uint16_t>((m * inner + (16384 - m) * s) >> 14);
      }
    }
  }
}
