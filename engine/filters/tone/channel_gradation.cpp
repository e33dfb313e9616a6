/*
 * Gives each colour channel its own gradation curve. Both public kernels call channelGradation()
 * and differ only in the `squared` flag it hands to MP_readCurvePoints. The curves from rows 0 to
 * 2 become three tables in the scratch buffer, and the job block tells the gain-row workers where
 * they are and how to read them.
 */
#include "engine/filters/tone/channel_gradation.h"

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/gradation_curve.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kBlendRow = 3;
constexpr int kGeometryRow = 4;

int channelGradation(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                     bool squared) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  MP_CurvePoints points[3];
  for (int c = 0; c < 3; ++c) points[c] = MP_readCurvePoints(params, c, squared);
  // The three tables lie one after another, MP_CURVE_ENTRIES floats each; the engine owns the
  // memory, so it is not freed here.
  auto* tables = static_cast<float*>(MP_UI_GetScratchBuffer(3 * MP_CURVE_ENTRIES * sizeof(float)));
  if (!tables) return MP_OUTOFMEMORY;
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MP_fillCurveTables(tables, points, 3, true);
  // These members select the workers' variant, so they must be in place before the main pass
  // starts.
  MP_KernelJob.buffer[0] = tables;
  MP_KernelJob.buffer[1] = nullptr;  // the record's weights
  MP_KernelJob.integer[0] = 1;       // one table per channel
  MP_KernelJob.integer[1] = 0;       // on the 16-bit scale
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? MP_gainRowsFull : MP_gainRowsFast, MP_kernelTask(params),
                   height, 8);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelColorGradation(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return channelGradation(width, height, source, destination, params, false);
}

int MP_calcPixelLogColorGradation(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  return channelGradation(width, height, source, destination, params, true);
}
