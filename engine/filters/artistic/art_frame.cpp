/*
 * Supplies what the artistic kernels have in common: reading the layer row, fetching textures,
 * cutting rows or table entries into pool jobs, and blending a finished effect over the source.
 * The splitters pack a kernel's block and record into one task template, and the jobs take them
 * back out of `context` and `params`. A kernel reads its layer row before it asks
 * MP_artNeedsBlend, and runs its table jobs before the row jobs that read the table. Table jobs
 * write to the process-wide table unless the block names its own, so a second fill there replaces
 * the first.
 */
#include "engine/filters/artistic/art_frame.h"

#include <cmath>
#include <cstdio>

#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

float* TableOf(const ArtJobBlock* block) { return block->table ? block->table : MP_SharedFloatTable; }

// The entry range of a table job, held to the table.
bool TableRange(const TaskFuncParams& tp, int* start, int* end) {
  *start = tp.firstRow < 0 ? 0 : tp.firstRow;
  *end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  // False means that nothing of the range lies inside the table; the table jobs then return
  // without writing.
  return *start < *end;
}

}  // namespace

// The lower limit also keeps the division by t * 64 in MP_RunKernelPasses away from 0.
int MP_artThreadCount() {
  const int t = MP_UI_GetThreadCount();
  return t < 1 ? 1 : (t > 64 ? 64 : t);
}

// The template holds plain pointers, so the block and the record must outlive the jobs started
// with it.
TaskFuncParams MP_kernelJobTemplate(void* context, MP_Params* params) {
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = context;
  return tp;
}

void MP_artReadLayerRow(ArtJobBlock& block, const MP_Params* params, int layerRow) {
  const MP_BlendRow row = MP_readBlendRow(params, layerRow);
  block.layerMethod = row.method;
  const float o = row.opacity;
  // The test o != o catches a non-number first; it would fail both comparisons after it and pass
  // through unchanged.
  block.opacity = o != o ? 1.0f : (o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o));
}

// Decides by the opacity already limited in the block, so a damaged value of 1.5 counts as full
// strength.
bool MP_artNeedsBlend(const ArtJobBlock& block, const MP_Params* params) {
  return MP_needsFullWorker(MP_BlendRow{block.layerMethod, block.opacity}, params);
}

// A non-number fails the first comparison and ends as 0, unlike the layer opacity, where it ends
// as 1.
float MP_artFraction(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

// Three bytes per pixel are required because readers step through the pixels as 8-bit RGB. On
// failure `texture` is left as it was; on success it points at the slot's own pixels and does not
// own them.
bool MP_artTexture8(int slot, const char* file, const char* kernel, ArtTexture8* texture) {
  const auto* pixels = static_cast<const uint8_t*>(MP_UI_GetTextureData(slot));
  const int w = MP_UI_GetTextureWidth(slot);
  const int h = MP_UI_GetTextureHeight(slot);
  if (!pixels || w <= 0 || h <= 0 || MP_UI_GetTextureBytesPerPixel(slot) != 3) {
    std::fprintf(stderr, "%s: the texture of slot %d (%s) is not available\n", kernel, slot, file);
    return false;
  }
  texture->pixels = pixels;
  texture->width = w;
  texture->height = h;
  return true;
}

// Six bytes per pixel stand for three 16-bit samples, which is what makes the cast to uint16_t
// fit.
bool MP_artTexture16(int slot, const char* file, const char* kernel, ArtTexture16* texture) {
  const auto* pixels = static_cast<const uint16_t*>(MP_UI_GetTextureData(slot));
  const int w = MP_UI_GetTextureWidth(slot);
  const int h = MP_UI_GetTextureHeight(slot);
  if (!pixels || w <= 0 || h <= 0 || MP_UI_GetTextureBytesPerPixel(slot) != 6) {
    std::fprintf(stderr, "%s: the texture of slot %d (%s) is not available\n", kernel, slot, file);
    return false;
  }
  texture->pixels = pixels;
  texture->width = w;
  texture->height = h;
  return true;
}

int MP_artNoTexture(int width, int height, const uint16_t* source, uint16_t* destination) {
  MP_MT_CopyRGB48(source, destination, width, height);
  return MP_NOTEXTURE;
}

void MP_artProgress(float fraction) {
  int key = 0;
  float offset = 0.0f, scale = 1.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  // For a kernel run as part of another, with offset 0.4 and scale 0.2, a fraction of 0.5 is
  // reported as 0.5 of the whole.
  ProgressUpdate(key, fraction * scale + offset);
}

void MP_artRunTableJobs(TaskFunc job, ArtJobBlock* block, MP_Params* params, int jobs) {
  if (jobs < 1) jobs = MP_artThreadCount();
  MP_RunBands(job, MP_kernelJobTemplate(block, params), MP_SHARED_TABLE_ENTRIES, jobs);
}

int MP_RunKernelPasses(TaskFunc job, TaskFuncParams tp, int height, float passFactor, int progressEvery) {
  const int t = MP_artThreadCount();
  // The factor is applied before the cut to an integer: 4000 rows on 8 threads are 7.8 units of
  // 512 rows, which gives 7 passes at factor 1 and 15 at factor 2.
  const int passes = static_cast<int>(static_cast<float>(height) / static_cast<float>(t * 64) * passFactor);
  // Here a negative interval becomes 0, which means no reports, while a caller's 0 becomes 1, a
  // report after each pass.
  return MP_RunPasses(job, tp, height, passes, progressEvery < 0 ? 0 : (progressEvery < 1 ? 1 : progressEvery), t);
}

int MP_artRunPasses(TaskFunc job, ArtJobBlock* block, MP_Params* params, float passFactor, int progressEvery) {
  return MP_RunKernelPasses(job, MP_kernelJobTemplate(block, params), block->height, passFactor, progressEvery);
}

void MP_artRunSinglePass(TaskFunc job, ArtJobBlock* block, MP_Params* params) {
  MP_RunThreadRule(job, MP_kernelJobTemplate(block, params), block->height, MP_artThreadCount());
}

void MP_blendEffectRows(const uint16_t* source, const uint16_t* effect, uint16_t* out, int width, int height,
                        int firstRow, int endRow, int geometryRow, int method, float opacity,
                        const MP_Params* params) {
  for (int y = firstRow; y < endRow; ++y) {
    // Widened before multiplying, so that large pictures do not overflow int.
    const size_t row = static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      // The effect pixel is read before the output is written, so `out` may be the effect image.
      // The callback ignores the colour it is given, as the effect is already finished.
      const MP_Color3 e = MP_readPixel16(effect + i);
      MP_finishPixel(source + i, out + i, x, y, width, height, geometryRow, params, method, opacity,
                     [&](const MP_Color3&) { return e; });
    }
  }
}

void MP_artBlendRows(TaskFuncParams tp) {
  const ArtJobBlock& b = *static_cast<const ArtJobBlock*>(tp.context);
  MP_blendEffectRows(b.sourceImage, b.effect, b.destination, b.width, b.height, tp.firstRow, tp.endRow,
                     b.geometryRow, b.layerMethod, b.opacity, tp.params);
}

void MP_fillSineTable(TaskFuncParams tp) {
  int start, end;
  if (!TableRange(tp, &start, &end)) return;
  float* table = TableOf(static_cast<const ArtJobBlock*>(tp.context));
  // Entry 16384 is a quarter turn, with an angle of about 1.5708 and a sine of about 1.
  for (int i = start; i < end; ++i) table[i] = std::sin(static_cast<float>(i) * 9.5875264e-5f);
}

void MP_fillPowerTable(TaskFuncParams tp) {
  int start, end;
  if (!TableRange(tp, &start, &end)) return;
  const ArtJobBlock* b = static_cast<const ArtJobBlock*>(tp.context);
  float* table = TableOf(b);
  const float e = b->lightExponent;
  // The scale lifts the top of the curve above 1: with exponent 2 it is 2, so entry 65535 holds 2
  // and entry 32768 about 0.5. Readers must allow for values over 1.
  const float scale = e * 0.5f + 1.0f;
  for (int i = start; i < end; ++i) table[i] = std::pow(static_cast<float>(i) / 65535.0f, e) * scale;
}

void MP_fillSplineTableJob(TaskFuncParams tp) {
  int start, end;
  if (!TableRange(tp, &start, &end)) return;
  // The row holds x, y pairs; the call passes the six x values from the even elements first, then
  // the six y values from the odd ones.
  const float* r = tp.params->p[3];
  MP_fillSplineLUT(start, end, TableOf(static_cast<const ArtJobBlock*>(tp.context)), r[0], r[2], r[4], r[6],
                   r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
}
