/*
 * Recolours a picture after a reference texture by building a small RGB lookup table and running
 * the picture through it. MP_calcPixelColorHarmonic picks the texture slot, builds the table with
 * MP_calcColorSchemeLUT, regrades it into a second table using the values of
 * MP_colorSchemeGrading, and applies that to the pixels. Without blending the lookup runs right in
 * the destination; with blending it runs in a working copy, which blendRows then mixes with the
 * source. MP_KernelJob is shared state and has to be filled before the blend pass starts.
 */
#include "engine/filters/tone/colour_scheme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/colormodule/lut_grading.h"
#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/grain_common.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"

namespace {

constexpr int kTypeRow = 0;
constexpr int kBlendRow = 7;
constexpr int kGeometryRow = 8;
constexpr int kGrid = MP_COLOR_SCHEME_GRID;
constexpr size_t kTableFloats = size_t(kGrid) * kGrid * kGrid * 3;

// The level of the cumulative histogram where the count first exceeds (or,
// when `reach`, reaches) `threshold`; 65536 when it never does.
int quantile(const uint32_t* cumulative, uint64_t threshold, bool reach) {
  const uint32_t* end = cumulative + 65536;
  // The two searches differ at the ends of the range. Threshold 0 with upper_bound finds the
  // darkest level present, where lower_bound would give 0; a threshold equal to the pixel count
  // with lower_bound finds the brightest level present, where upper_bound would give 65536.
  const uint32_t* it = reach ? std::lower_bound(cumulative, end, threshold)
                             : std::upper_bound(cumulative, end, threshold);
  return static_cast<int>(it - cumulative);
}

// Blend pass: the looked-up working copy blended into the source by the
// frame's full worker. Job block: buffer[0] the working copy.
void blendRows(TaskFuncParams task) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  const uint16_t* looked = static_cast<const uint16_t*>(job.buffer[0]);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      const MP_Color3 c0 = MP_readPixel16(job.source + i);
      MP_finishColour(c0, job.destination + i, x, y, job, task.params, [&] { return MP_readPixel16(looked + i); });
    }
  }
}

void report(int percent) { MP_ReportKernelProgress(percent, 100); }

struct Buffers {
  float* scheme = nullptr;
  float* adjusted = nullptr;
  uint16_t* working = nullptr;
  ~Buffers() {
    std::free(scheme);
    std::free(adjusted);
    std::free(working);
  }
};

}  // namespace

int MP_colorSchemeSlot(const MP_Params* params) {
  // The 0.05 keeps a slider stored as k / 29 from truncating to k - 1 through float rounding. A
  // fraction of 0.5 gives trunc(14.55) = 14, slot 964.
  return 950 + static_cast<int>(29.0f * MP_grainFraction(params->p[kTypeRow][0]) + 0.05f);
}

MP_ColorSchemeGrading MP_colorSchemeGrading(const MP_Params* params) {
  MP_ColorSchemeGrading g;
  float* v = g.value;
  const float intensity = params->p[1][0];
  int n = 0;
  v[n++] = intensity;
  v[n++] = params->p[2][0];
  // Intensity lowers the exponent, which lifts values below 1: at intensity 1 a contrast of 0.25
  // becomes 0.25^0.5 = 0.5, at intensity 0 it stays 0.25. Colour is treated the same way with half
  // the effect on the exponent.
  v[n++] = std::pow(params->p[3][0], 1.0f - 0.5f * intensity);
  v[n++] = std::pow(params->p[4][0], 1.0f - 0.25f * intensity);
  v[n++] = 0.0f;
  v[n++] = 1.0f;
  v[n++] = 0.0f;
  for (int group = 0; group < 3; ++group) {
    for (int k = 0; k < 5; ++k) v[n++] = 0.5f;
    v[n++] = 0.353851855f;
  }
  v[n++] = 0.5f;
  v[n++] = 0.5f;
  v[n++] = 1.0f;  // hue sector model, passed as an integer
  for (int k = 0; k < 24; ++k) v[n++] = 0.5f;
  for (int k = 0; k < 4; ++k) v[n++] = 0.0f;
  // Inverted, so a slider at 1 hands over 0. Skin tones (row 6) come before sky blue (row 5) here,
  // the reverse of the row order.
  v[n++] = 1.0f - params->p[6][0];
  v[n++] = 1.0f - params->p[5][0];
  v[n++] = 0.0f;
  return g;
}

bool MP_calcColorSchemeLUT(const uint16_t* texture, int width, int height, float* table, int n, int mode) {
  if (!texture || !table || width < 1 || height < 1 || n < 2) return false;
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  // The cumulative counts are 32 bits wide and end at the pixel count, so a larger texture would
  // overflow them.
  if (pixels > UINT32_MAX) return false;
  uint32_t* cumulative = static_cast<uint32_t*>(MP_FrameworkAllocArray(3 * 65536, sizeof(uint32_t)));
  if (!cumulative) return false;
  std::memset(cumulative, 0, 3 * 65536 * sizeof(uint32_t));
  float profile[360] = {};
  for (uint64_t p = 0; p < pixels; ++p) {
    const uint16_t* c = texture + 3 * p;
    for (int k = 0; k < 3; ++k) ++cumulative[k * 65536 + c[k]];
    float h, s, v;
    MP_RGBtoHSV(c[0] / 65535.0f, c[1] / 65535.0f, c[2] / 65535.0f, h, s, v);
    // Bins collect saturation rather than pixel counts, so greys add nothing, whatever hue they
    // are given.
    profile[std::clamp(static_cast<int>(h * 359.0f), 0, 359)] += s;
  }
  for (int k = 0; k < 3; ++k)
    for (int v = 1; v < 65536; ++v) cumulative[k * 65536 + v] += cumulative[k * 65536 + v - 1];
  for (float& bin : profile) bin = bin / static_cast<float>(pixels) * 30.0f;
  float smoothed[360];
  // Circular smoothing with squared triangle weights that sum to about 40. A texture of one fully
  // saturated hue fills a single bin with 30 and so reaches about 0.75 at that hue; bins 60 or
  // more away get 0.
  for (int i = 0; i < 360; ++i) {
    float sum = 0.0f, weights = 0.0f;
    for (int d = -60; d <= 60; ++d) {
      const float w = (60.0f - static_cast<float>(std::abs(d))) / 60.0f;
      sum += w * w * profile[((i + d) % 360 + 360) % 360];
      weights += w * w;
    }
    smoothed[i] = std::clamp(sum / weights, 0.0f, 1.0f);
  }
  // Quantiles and exponents per channel.
  std::vector<float> q(static_cast<size_t>(3) * n);
  float exponent[3];
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < n; ++k) {
      const uint64_t threshold = static_cast<uint64_t>(k) * pixels / static_cast<uint64_t>(n - 1);
      q[static_cast<size_t>(c) * n + k] =
          static_cast<float>(quantile(cumulative + c * 65536, threshold, k >= n / 2)) / 65536.0f;
    }
    // A dark texture darkens the table: a median of 0.3 gives the exponent 1.22, while a median of
    // 0.5 gives 1.
    exponent[c] = (0.5f - q[static_cast<size_t>(c) * n + n / 2]) * 1.1f + 1.0f;
  }
  std::free(cumulative);
  const float step = 1.0f / static_cast<float>(n - 1);
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const int index[3] = {i, j, k};
        float out[3];
        // Mixes 0.4 of the texture's quantile with 0.6 of the identity ramp before the exponent:
        // grid index 8 of 17 with quantile 0.3 gives 0.42, and 0.42^1.22 is about 0.35.
        for (int c = 0; c < 3; ++c)
          out[c] = std::pow(0.4f * q[static_cast<size_t>(c) * n + index[c]] + 0.6f * index[c] * step, exponent[c]);
        if (mode == 2) {
          float h, s, v;
          MP_RGBtoHSV(i * step, j * step, k * step, h, s, v);
          const float y = 0.299f * out[0] + 0.587f * out[1] + 0.114f * out[2];
          // The hue is that of the grid colour before reshaping. The fourth root softens the pull
          // towards grey: a share of 0.75 keeps about 93 % of the colour, a share of 0 leaves pure
          // luminance.
          const float b = std::pow(smoothed[std::clamp(static_cast<int>(h * 359.0f), 0, 359)], 0.25f);
          for (float& o : out) o = b * o + (1.0f - b) * y;
        }
        float* entry = table + ((static_cast<size_t>(k) * n + j) * n + i) * 3;
        std::copy(out, out + 3, entry);
      }
  return true;
}

int MP_calcPixelColorHarmonic(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  const int slot = MP_colorSchemeSlot(params);
  const uint16_t* texture = static_cast<const uint16_t*>(MP_UI_GetTextureData(slot));
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  if (!texture || tw < 1 || th < 1 || MP_UI_GetTextureBytesPerPixel(slot) != 6) {
    std::printf("MP_calcPixelColorHarmonic: colour scheme texture slot %d is empty\r\n", slot);
    return MP_SUCCESS;
  }
  Buffers buffers;
  buffers.scheme = static_cast<float*>(MP_FrameworkAllocArray(kTableFloats, sizeof(float)));
  buffers.adjusted = static_cast<float*>(MP_FrameworkAllocArray(kTableFloats, sizeof(float)));
  if (!buffers.scheme || !buffers.adjusted) return MP_OUTOFMEMORY;
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  const bool blending = MP_needsFullWorker(blend, params);
  if (blending) {
    buffers.working = static_cast<uint16_t*>(MP_FrameworkAlloc(static_cast<uint64_t>(width) * height * 6));
    if (!buffers.working) return MP_OUTOFMEMORY;
  }
  report(1);
  if (!MP_calcColorSchemeLUT(texture, tw, th, buffers.scheme, kGrid, 2)) return MP_OUTOFMEMORY;
  report(10);
  const MP_ColorSchemeGrading grading = MP_colorSchemeGrading(params);
  const float* v = grading.value;
  // The arguments are positional, so the order in which MP_colorSchemeGrading fills the array has
  // to match this list; index 27 is the one turned into an integer.
  MP_calcLUTtoLUTCalc(kGrid, buffers.scheme, buffers.adjusted, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                      v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21],
                      v[22], v[23], v[24], v[25], v[26], static_cast<int>(v[27]), v[28], v[29], v[30], v[31], v[32],
                      v[33], v[34], v[35], v[36], v[37], v[38], v[39], v[40], v[41], v[42], v[43], v[44], v[45],
                      v[46], v[47], v[48], v[49], v[50], v[51], v[52], v[53], v[54], v[55], v[56], v[57], v[58]);
  const size_t samples = static_cast<size_t>(width) * height * 3;
  uint16_t* target = blending ? buffers.working : destination;
  // The lookup works on the target in place, so the picture has to be there first. When target and
  // source are one buffer the copy is skipped, as memcpy does not allow overlap.
  if (target != source) std::memcpy(target, source, samples * sizeof(uint16_t));
  report(20);
  MP_calcLUTtoImage(width, height, kGrid, buffers.adjusted, 0, target);
  report(60);
  if (blending) {
    MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
    MP_KernelJob.buffer[0] = buffers.working;
    MP_runSinglePass(blendRows, MP_kernelTask(params), height);
  }
  report(100);
  return MP_SUCCESS;
}
