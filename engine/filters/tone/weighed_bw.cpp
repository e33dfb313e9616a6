/*
 * Measures a black and a white point on the joint histogram of all samples and has a mapping
 * function stretch the picture between them. The four entries differ only in the mapping they pass
 * to Run and in whether the points are measured on another picture. Run counts, finds the points,
 * leaves them in the parameter record and then calls the mapping, either directly into the
 * destination or into a filtered copy that a blend pass combines with the source. The points must
 * be in the record before the mapping is called, as it receives them by no other way.
 */
#include "engine/filters/tone/weighed_bw.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/tone/bwpoint.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kSpreadRow = 0;
constexpr int kLayerRow = 1;
constexpr int kGeometryRow = 2;

using Mapping = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// The joint histogram of the three channels, counted in eight row bands
// (band j ends at trunc((j + 1) x 0.125 x height)) and added into slice 0.
void CountSamples(uint32_t* block, int width, int height, const uint16_t* source, MP_Params* params) {
  MP_setKernelJob(width, height, source, nullptr, MP_BlendRow{}, -1);
  MP_KernelJob.buffer[1] = block;
  TaskFuncParams task = MP_kernelTask(params);
  task.jobCount = MP_HISTOGRAM_SLICES;
  int first = 0;
  for (int j = 0; j < MP_HISTOGRAM_SLICES; ++j) {
    // A height of 10 gives the band ends 1, 2, 3, 5, 6, 7, 8 and 10. With fewer than eight rows
    // some bands are empty: a height of 3 starts with two ends at 0.
    int end = static_cast<int>(static_cast<float>(j + 1) * 0.125f * static_cast<float>(height));
    end = end < height ? end : height;
    // The last band takes whatever is left, so rounding in the float product cannot drop rows.
    if (j == MP_HISTOGRAM_SLICES - 1) end = height;
    // Every job clears its slice, also one without rows.
    task.firstRow = first;
    task.endRow = end > first ? end : first;
    task.jobIndex = j;
    RunTask(MP_MT_ChannelHistogram, task);
    first = task.endRow;
  }
  // The slices may be added only after every job has finished; the caller also frees the block
  // soon after this function returns.
  WaitForTasks();
  for (int j = 1; j < MP_HISTOGRAM_SLICES; ++j) {
    const uint32_t* slice = block + static_cast<size_t>(j) * MP_HISTOGRAM_LEVELS;
    for (int k = 0; k < MP_HISTOGRAM_LEVELS; ++k) block[k] += slice[k];
  }
}

// Black point: the largest level whose cumulative fraction is at most m (0
// when the first level already holds more); white point: the smallest
// level whose cumulative fraction exceeds 1 - m / 4.
void FindPoints(const uint32_t* counts, uint64_t samples, float m, float* black, float* white) {
  const float scale = 1.0f / static_cast<float>(samples);
  const float top = 1.0f - m * 0.25f;
  int blackLevel = 0, whiteLevel = MP_HISTOGRAM_LEVELS - 1;
  bool whiteFound = false;
  uint64_t n = 0;
  for (int k = 0; k < MP_HISTOGRAM_LEVELS; ++k) {
    n += counts[k];
    const float f = static_cast<float>(n) * scale;
    // Levels without samples leave f unchanged, so the black point runs on to the level just
    // before the one that passes m. With m = 0.04, 3 % of the samples at level 0 and 5 % at level
    // 10, f stays 0.03 up to level 9 and the black point is 9.
    if (f <= m) blackLevel = k;
    // f never falls, so the first hit is the smallest level; the flag keeps later levels from
    // replacing it. If no level passes, the white point stays at 65535.
    if (!whiteFound && f > top) {
      whiteLevel = k;
      whiteFound = true;
    }
  }
  *black = static_cast<float>(blackLevel) / 65535.0f;
  *white = static_cast<float>(whiteLevel) / 65535.0f;
}

int Run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        Mapping map, const unsigned short* measured = nullptr) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;

  // A slider of 0.4 gives 0.25 x 0.16 + 0.00005 = 0.04005, about 4 % of the samples below the
  // black point and 1 % above the white point. The small constant clips a trace even at 0.
  float m = 0.25f * params->p[kSpreadRow][0] * params->p[kSpreadRow][0] + 0.00005f;
  // A NaN fails the first comparison and becomes 0.
  m = m > 0.0f ? (m < 1.0f ? m : 1.0f) : 0.0f;
  auto* block = static_cast<uint32_t*>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(MP_HISTOGRAM_SLICES) * MP_HISTOGRAM_LEVELS, sizeof(uint32_t)));
  if (!block) return MP_OUTOFMEMORY;
  // Only the counting looks at `measured`; the mapping below reads the source in either case.
  CountSamples(block, width, height, measured ? measured : source, params);
  float black = 0.0f, white = 0.0f;
  FindPoints(block, static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3u, m, &black, &white);
  std::free(block);
  MP_ReportKernelProgress(1, 2);

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  params->lummin = black;
  params->lummax = white;
  const float method = params->p[kLayerRow][0];
  const float opacity = params->p[kLayerRow][1] * 0.01f;
  int result = MP_SUCCESS;
  // geometry_needed is read only after the tables have been prepared. The method is tested before
  // it is cut to an integer, so 0.5 takes the blending branch, where MP_readBlendRow turns it into
  // 0.
  if (!(method > 0.0f) && opacity >= 1.0f && params->geometry_needed == 0) {
    result = map(width, height, source, destination, 6, 6, params);
  } else {
    auto* filtered = static_cast<uint16_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * height * 3, 2));
    if (!filtered) return MP_OUTOFMEMORY;
    result = map(width, height, source, filtered, 6, 6, params);
    if (result == MP_SUCCESS) {
      const bool fixed = params->geometry_needed == 0 && method == 0.0f;
      // CountSamples left the job block with a null destination and geometry row -1, so it is
      // filled anew for the blend.
      MP_setKernelJob(width, height, source, destination, MP_readBlendRow(params, kLayerRow), kGeometryRow);
      MP_KernelJob.buffer[0] = filtered;
      MP_runSinglePass(fixed ? MP_MT_BlendAuxiliaryImageFixed : MP_MT_BlendAuxiliaryImage, MP_kernelTask(params),
                       height);
    }
    std::free(filtered);
  }
  if (result == MP_SUCCESS) MP_ReportKernelProgress(1, 1);
  return result;
}

}  // namespace

int MP_calcPixelWeighedBW(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return Run(width, height, source, destination, params, MP_calcPixelbwpoint);
}

int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params) {
  return Run(width, height, source, destination, params, MP_calcPixelbwpointHalf);
}

// `measured` is read with the width and height of the source, so it must hold at least as many
// samples.
int MP_calcPixelWeighedBWMeasuredOn(int width, int height, unsigned short* source, unsigned short* destination,
                                    MP_Params* params, const unsigned short* measured) {
  return Run(width, height, source, destination, params, MP_calcPixelbwpoint, measured);
}

int MP_calcPixelHalfWeighedBWMeasuredOn(int width, int height, unsigned short* source, unsigned short* destination,
                                        MP_Params* params, const unsigned short* measured) {
  return Run(width, height, source, destination, params, MP_calcPixelbwpointHalf, measured);
}
