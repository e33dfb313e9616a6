#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/prepare/exposure_curves.h"
#include "engine/prepare/prepare_memory.h"

namespace {

struct ReExposeContext {
  int width = 0;
  double k = 1.0;
  unsigned short *table = nullptr;
  const unsigned short *source = nullptr;
  unsigned short *destination = nullptr;
};

ReExposeContext g_context;

void tableRange(TaskFuncParams task) {
  const ReExposeContext &c = *static_cast<const ReExposeContext *>(task.context);
  for (int i = task.firstRow; i < task.endRow; ++i) {
    // In double precision, so that k = 1 maps every entry onto itself.
    const double v = std::pow(static_cast<double>(i) / 65535.0, c.k) * 65535.0;
    c.table[i] = static_cast<unsigned short>(v > 0.0 ? (v < 65535.0 ? v : 65535.0) : 0.0);
  }
}

void pixelRows(TaskFuncParams task) {
  const ReExposeContext &c = *static_cast<const ReExposeContext *>(task.context);
  const size_t first = static_cast<size_t>(task.firstRow) * c.width * 3;
  const size_t end = static_cast<size_t>(task.endRow) * c.width * 3;
  for (size_t i = first; i < end; ++i) c.destination[i] = c.table[c.source[i]];
}

}  // namespace

int MP_calcPixelReExposePicture(int width, int height, unsigned short *source, unsigned short *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_SUCCESS;
  if (sourceBytesPerPixel != 6 || destinationBytesPerPixel != 6) {
    MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
    return MP_SUCCESS;
  }
  auto *table = static_cast<unsigned short *>(lmv::prepare::HeapBlock(65536 * sizeof(unsigned short)));
  if (!table) return MP_OUTOFMEMORY;

  ReExposeContext &c = g_context;
  c = ReExposeContext{};
  const double o = params->p[0][0];
  const double n = params->p[1][0];
  const double e = std::pow((1.0 - o) + 0.5, 1.3);
  const double f = std::pow((1.0 - n) + 0.5, 1.3);
  c.k = f / e;
  c.width = width;
  c.table = table;
  c.source = source;
  c.destination = destination;

  TaskFuncParams base{};
  base.params = params;
  base.context = &c;
  MP_RunThreadRule(tableRange, base, 65536);
  MP_RunThreadRule(pixelRows, base, height);
  std::free(table);
  return MP_SUCCESS;
}
