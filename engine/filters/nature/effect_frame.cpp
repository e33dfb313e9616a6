#include "engine/filters/nature/effect_frame.h"

#include "engine/filters/artistic/art_frame.h"

void MP_effectReadCombo(EffectJobRecord& record, const MP_Params* params, int comboRow, int geometryRow) {
  record.blendMethod = static_cast<int>(params->p[comboRow][0]);
  record.opacity = params->p[comboRow][1] * 0.01f;
  record.geometryRow = geometryRow;
}

bool MP_effectUsesMaskedWorker(const EffectJobRecord& record, const MP_Params* params) {
  return record.blendMethod > 0 || record.opacity < 1.0f || params->geometry_needed != 0;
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
