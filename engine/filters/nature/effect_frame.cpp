/*
 * Gathers the steps that effect kernels share around their own row workers: reading the blend row
 * into a job record, choosing the worker, running the passes and copying the result out. The
 * record is the state that ties these steps together, so its size, images and blend fields must be
 * filled before a run starts and stay in place until it returns.
 */
#include "engine/filters/nature/effect_frame.h"

#include <cstring>

#include "engine/core/picture_functions.h"
#include "engine/core/state.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/spline.h"

// The blend row's reading and the worker choice of the filter kernels: a
// method that is not a number or beyond the int range, or an opacity that is
// not a number (a damaged preset), read the same in every family.
void MP_effectReadCombo(EffectJobRecord& record, const MP_Params* params, int comboRow, int geometryRow) {
  const MP_BlendRow blend = MP_readBlendRow(params, comboRow);
  record.blendMethod = blend.method;
  record.opacity = blend.opacity;
  record.geometryRow = geometryRow;
}

// Rebuilds the blend row from the record, so MP_effectReadCombo has to run first; a fresh record
// would be judged by its defaults, method 0 and opacity 1.
bool MP_effectUsesMaskedWorker(const EffectJobRecord& record, const MP_Params* params) {
  MP_BlendRow blend;
  blend.method = record.blendMethod;
  blend.opacity = record.opacity;
  return MP_needsFullWorker(blend, params);
}

int MP_effectRunPasses(TaskFunc worker, EffectJobRecord* record, MP_Params* params, int progressEvery) {
  return MP_RunKernelPasses(worker, MP_kernelJobTemplate(record, params), record->height, 1.0f, progressEvery);
}

void MP_effectRunTablePrePass(TaskFunc worker, EffectJobRecord* record, MP_Params* params, int jobs, int entries) {
  MP_RunBands(worker, MP_kernelJobTemplate(record, params), entries, jobs < 1 ? MP_artThreadCount() : jobs);
}

void MP_effectRunSinglePass(TaskFunc worker, EffectJobRecord* record, MP_Params* params) {
  MP_RunThreadRule(worker, MP_kernelJobTemplate(record, params), record->height, MP_artThreadCount());
}

void MP_effectBlendRows(TaskFuncParams tp) {
  const EffectJobRecord& r = *static_cast<const EffectJobRecord*>(tp.context);
  // Mixed also at weight 1, which gives the layer result itself.
  MP_blendEffectRows(r.source, r.third, r.output, r.width, r.height, tp.firstRow, tp.endRow, r.geometryRow,
                     r.blendMethod, r.opacity, tp.params);
}

uint16_t* MP_effectScratch(int width, int height, int images) {
  if (width <= 0 || height <= 0 || images <= 0) return nullptr;
  // Widened before multiplying: 30000 x 30000 pixels need 5,400,000,000 bytes, more than 32 bits
  // can hold.
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 6u *
                         static_cast<uint64_t>(images);
  return static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
}

void MP_effectFinish(const uint16_t* scratch, uint16_t* destination, int width, int height, bool byTasks) {
  if (MP_KernelRunWasCancelled()) return;
  if (byTasks) {
    MP_MT_CopyRGB48(scratch, destination, width, height);
  } else if (scratch != destination) {
    // memcpy must not be given overlapping buffers, so a scratch picture that already is the
    // destination is left alone.
    std::memcpy(destination, scratch, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);
  }
}

void MP_effectFillCurveTable(TaskFuncParams tp) {
  const EffectCurveTableJob& job = *static_cast<const EffectCurveTableJob*>(tp.context);
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > job.entries ? job.entries : tp.endRow;
  if (first >= end || !job.table) return;
  // The row keeps its six points as pairs; the even entries are passed first, then the odd ones.
  const float* q = tp.params->p[job.curveRow];
  MP_fillSplineLUT(first, end, job.table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                   q[11]);
}

std::vector<int> MP_effectWrapTable(int width) {
  if (width <= 0) return {};
  std::vector<int> table(static_cast<size_t>(3) * static_cast<size_t>(width));
  // For width 4 the table reads 0 1 2 3 three times over; position -1 looks up entry 3 and gives
  // column 3.
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<int>(i % static_cast<size_t>(width));
  return table;
}

int MP_effectKernelSize(float pixels) {
  // The negated test also catches a non-number. The upper limit is checked before the cast, so the
  // cast stays within the int range.
  if (!(pixels > 0.0f)) return 0;
  if (pixels >= static_cast<float>(MP_MAX_KERNEL_HEIGHT)) return MP_MAX_KERNEL_HEIGHT;
  return static_cast<int>(pixels);
}
