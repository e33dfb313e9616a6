#include "engine/filters/tone/composite_rows.h"

#include <cstddef>
#include <cstring>

#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/pixel_finish.h"

void MP_MT_ChannelHistogram(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const int slice = task.jobIndex;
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
      MP_finishPixel(job->source + i, job->destination + i, x, y, job->width, job->height, job->geometryRow,
                     task.params, job->layerMethod, job->opacity,
                     [a = aux + i](const MP_Color3&) { return MP_readPixel16(a); });
    }
  }
}
