/*
 * Gives the colour kernels a common start and finish: MP_colourBegin fills the shared job block,
 * the kernel adds its scalars and tables, and MP_colourRun then picks the worker and runs the
 * rows.
 */
#include "engine/filters/tone/colour_rows.h"

#include "engine/core/types.h"
#include "engine/framework/geometry.h"

int MP_colourBegin(int width, int height, const unsigned short* source, unsigned short* destination,
                   MP_Params* params, int blendRow, int geometryRow, MP_BlendRow* blend) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  *blend = MP_readBlendRow(params, blendRow);
  MP_setKernelJob(width, height, source, destination, *blend, geometryRow);
  // The caller returns this result at once, so no pass starts without geometry tables.
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  return MP_TONE_GO_ON;
}

void MP_colourRun(TaskFunc fast, TaskFunc full, MP_Params* params, const MP_BlendRow& blend, int height,
                  int progressInterval) {
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? full : fast, MP_kernelTask(params), height,
                   progressInterval);
}
