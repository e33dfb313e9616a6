/*
 * Turns weight maps into opaque ARGB32 pictures by nearest sampling, either one map as grey or up
 * to three mixed into a picture as red, green and blue. Both paths form the weight in
 * effectiveWeight from the engine's signed curve table, whose pointer is fetched once before the
 * pixel loops. The grey path loops on the calling thread. The colour path first fills a job
 * record, which its row worker only reads, and builds the gamma table when it is needed.
 */
#include "engine/display/weight_display.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/display/display_bands.h"
#include "engine/display/display_conversion.h"
#include "engine/framework/tone_tables.h"

namespace {

// The sum is not limited here: a weight of 65535 with a curve value of 32767 gives 131069, and a
// negative curve value can take it below 0. Callers clamp it. The offset 32768 maps the signed
// range to table indices 0..65535.
inline int effectiveWeight(const unsigned short *weight, const short *manual, const short *curve, size_t index) {
  int w = weight ? weight[index] : 0;
  if (manual) w += 2 * curve[manual[index] + 32768];
  return w;
}

// `blend14` and `inverse` add up to 16384, and `limits` and `mapped` are never both set. The
// settings are read once into the record, so all bands of a call agree on them.
struct WeightColorJob {
  int dstW, dstH, stride, srcW, srcH;
  float x0, y0, x1, y1;
  const unsigned short *image;
  long long blend14, inverse;
  const unsigned short *weights[3];
  const short *manuals[3];
  const short *curve;
  uint32_t *destination;
  bool limits, mapped;
};

}  // namespace

void MP_UI_DrawWeightmap(float dstWf, float dstHf, float dstStrideF, float srcStrideF, float, float x0, float y0,
                         float x1, float y1, const unsigned short *weight, const short *manual,
                         uint32_t *destination) {
  const int dstW = static_cast<int>(dstWf);
  const int dstH = static_cast<int>(dstHf);
  if (!weight || !manual || !destination || dstW <= 0 || dstH <= 0) return;
  const size_t stride = static_cast<size_t>(dstStrideF);
  const size_t srcStride = static_cast<size_t>(srcStrideF);
  const short *curve = MP_GetSignedCurveTable();
  // Columns advance in fixed point with 14 fraction bits: 100 source columns over 400 destination
  // pixels give dx = 4096, so four neighbouring pixels show the same column.
  const long long fx0 = static_cast<long long>(x0 * 16384.0f);
  const long long dx = static_cast<long long>((x1 - x0) / static_cast<float>(dstW) * 16384.0f);
  const float stepY = (y1 - y0) / static_cast<float>(dstH);
  for (int i = 0; i < dstH; ++i) {
    // The row is cut to an integer before it is multiplied by the stride; with a stride of 100,
    // row 2.5 must give 200, while 250 would shift the picture sideways.
    const size_t row = static_cast<size_t>(y0 + static_cast<float>(i) * stepY) * srcStride;
    uint32_t *out = destination + static_cast<size_t>(i) * stride;
    long long fx = fx0;
    for (int j = 0; j < dstW; ++j, fx += dx) {
      // 70000 >> 8 is 273 and is held to 255; a negative weight stays negative through the shift
      // and becomes 0.
      const int g = std::clamp(effectiveWeight(weight, manual, curve, row + static_cast<size_t>(fx >> 14)) >> 8, 0, 255);
      out[j] = 0xFF000000u | static_cast<uint32_t>(g) * 0x010101u;
    }
  }
}

void MP_UI_DrawWeightColorBand(TaskFuncParams band) {
  const auto &job = *static_cast<const WeightColorJob *>(band.context);
  const float stepY = (job.y1 - job.y0) / static_cast<float>(job.dstH);
  const float stepX = (job.x1 - job.x0) / static_cast<float>(job.dstW);
  for (int i = band.firstRow; i < band.endRow; ++i) {
    // The limit to the last source row matters when the rectangle reaches past the bottom of the
    // picture.
    const float yf = std::min(static_cast<float>(job.srcH - 1), job.y0 + static_cast<float>(i) * stepY);
    const size_t row = static_cast<size_t>(yf) * static_cast<size_t>(job.srcW);
    uint32_t *out = job.destination + static_cast<size_t>(i) * job.stride;
    for (int j = 0; j < job.dstW; ++j) {
      const size_t index = row + static_cast<size_t>(job.x0 + static_cast<float>(j) * stepX);
      const unsigned short *p = job.image + index * 3;
      long long c[3];
      if (job.limits) {
        const uint32_t clip = MP_UI_ClippingColour(p[0], p[1], p[2]);
        // Clipping colours have 8 bits per channel; times 256 they match the 16-bit scale of the
        // weights, so 255 comes back as 255 at blend 0.
        c[0] = static_cast<long long>((clip >> 16) & 0xFF) * 256;
        c[1] = static_cast<long long>((clip >> 8) & 0xFF) * 256;
        c[2] = static_cast<long long>(clip & 0xFF) * 256;
      } else {
        for (int k = 0; k < 3; ++k) c[k] = job.mapped ? g_DisplayGammaTable[p[k]] : p[k];
      }
      uint32_t pixel = 0xFF000000u;
      for (int k = 0; k < 3; ++k) {
        long long w = effectiveWeight(job.weights[k], job.manuals[k], job.curve, index);
        // Without a manual map the weight is a plain 16-bit value or 0, so it needs no clamp.
        if (job.manuals[k]) w = std::clamp<long long>(w, 0, 65535);
        // The shift drops 14 bits of blend and 8 bits of sample depth. At blend 0.25, a picture
        // value of 40000 and a weight of 65535 give (12288 * 40000 + 4096 * 65535) >> 22 = 181.
        const long long channel = (job.inverse * c[k] + job.blend14 * w) >> 22;
        pixel |= static_cast<uint32_t>(std::clamp<long long>(channel, 0, 255)) << (16 - 8 * k);
      }
      out[j] = pixel;
    }
  }
}

void MP_UI_DrawWeightColor(int dstW, int dstH, int dstStride, int srcW, int srcH, float x0, float y0, float x1,
                           float y1, const unsigned short *image, float blend, const unsigned short *weight1,
                           const unsigned short *weight2, const unsigned short *weight3, const short *manual1,
                           const short *manual2, const short *manual3, uint32_t *destination, int gamma) {
  if (!image || !destination || dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return;
  // The slider's fraction; anything else (a damaged project value) is held
  // to the slider's range.
  const float fraction = blend >= 0.0f ? std::min(blend, 1.0f) : 0.0f;
  WeightColorJob job{};
  job.dstW = dstW;
  job.dstH = dstH;
  job.stride = dstStride;
  job.srcW = srcW;
  job.srcH = srcH;
  job.x0 = x0;
  job.y0 = y0;
  job.x1 = x1;
  job.y1 = y1;
  job.image = image;
  job.blend14 = static_cast<long long>(fraction * 16384.0f);
  job.inverse = 16384 - job.blend14;
  job.weights[0] = weight1;
  job.weights[1] = weight2;
  job.weights[2] = weight3;
  job.manuals[0] = manual1;
  job.manuals[1] = manual2;
  job.manuals[2] = manual3;
  job.curve = MP_GetSignedCurveTable();
  job.destination = destination;
  job.limits = MP_show_limits != 0;
  job.mapped = !job.limits && gamma != 0;
  // Must come before the bands start, because they read the table while they draw.
  if (job.mapped) MP_UI_BuildDisplayGammaTable();
  if (job.limits) {
    TaskFuncParams whole{};
    whole.endRow = dstH;
    whole.jobCount = 1;
    whole.context = &job;
    MP_UI_DrawWeightColorBand(whole);
    return;
  }
  DisplayBands::Run(MP_UI_DrawWeightColorBand, &job, dstH);
}
