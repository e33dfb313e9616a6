/*
 * Brings the engine's random generators to a repeatable state and fills the mask tables the grain
 * kernels look up. The per-stream seeds are drawn from the main generator, so they repeat between
 * runs when MP_seedGrain has run before MP_seedGrainStreams with the same arguments. The mask is
 * built as floats in MP_LUTFloat1 first and the integer copy in MP_LUTInt is derived from it.
 */
#include "engine/filters/tone/grain_common.h"

#include <cmath>

#include "engine/core/settings.h"
#include "engine/filters/tone/gradation_curve.h"
#include "engine/filters/tone/tone_frame.h"

namespace {

// The draws sit in separate statements to fix their order; within one expression either could run
// first and change the seed. Draws of 1 and 2 give 65538.
uint32_t drawSeed(int (*draw)(int), int stream) {
  const uint32_t a = static_cast<uint32_t>(draw(stream));
  const uint32_t b = static_cast<uint32_t>(draw(stream));
  return a * 65536u + b;
}

int mainDraw(int) { return MP_Random(); }

// Frames before the current one; a damaged or absurd position counts as a
// still picture or stops at a frame count no video reaches.
int frameReseeds() {
  const float n = MP_UI_GetVideoFrameRate() * MP_UI_GetVideoPosInSeconds();
  // The negated test also catches a non-number. 25 frames per second at 2.5 seconds gives 62.5, so
  // 62 reseeds.
  if (!(n >= 1.0f)) return 0;
  return n >= 1.0e8f ? 100000000 : static_cast<int>(n);
}

void maskIntRows(TaskFuncParams task) {
  for (int i = task.firstRow; i < task.endRow; ++i) MP_LUTInt[i] = static_cast<int>(MP_LUTFloat1[i] * 16384.0f);
}

}  // namespace

void MP_seedGrain(int discard) {
  MP_SetRandomSeed(MP_GRAIN_SEED);
  for (int k = 0; k < discard; ++k) MP_Random();
  const int frames = frameReseeds();
  for (int k = 0; k < frames; ++k) MP_SetRandomSeed(drawSeed(mainDraw, 0));
}

void MP_seedGrainStreams(int count, int reseeds) {
  for (int i = 0; i < count; ++i) {
    MP_SetRandomSeedN(i, drawSeed(mainDraw, 0));
    for (int k = 0; k < reseeds; ++k) MP_SetRandomSeedN(i, drawSeed(MP_RandomN, i));
  }
}

MP_GrainLuminance MP_grainLuminance(const MP_Params* params) {
  MP_GrainLuminance w;
  w.r = MP_cutToInt(params->lumr * 16383.0f);
  w.g = MP_cutToInt(params->lumg * 16383.0f);
  w.b = MP_cutToInt(params->lumb * 16383.0f);
  return w;
}

void MP_fillGrainMask(const MP_Params* params, int row) {
  const MP_CurvePoints mask = MP_readCurvePoints(params, row, false);
  MP_fillCurveTables(MP_LUTFloat1, &mask, 1, false);
  MP_runTablePass(maskIntRows, MP_kernelTask(nullptr), MP_tableJobsAll());
}

bool MP_grainMaskIsOpen(const MP_Params* params, int row) {
  for (int k = 1; k < 12; k += 2)
    if (!(params->p[row][k] >= 1.0f)) return false;
  return true;
}

float MP_grainFraction(float value) {
  if (!(value > 0.0f)) return 0.0f;
  return value > 1.0f ? 1.0f : value;
}
