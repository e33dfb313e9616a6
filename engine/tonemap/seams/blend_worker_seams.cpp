// Seam: the nature and structure effects replace this file with their own
// worker.
#include "engine/tonemap/seams/blend_worker_seams.h"

#include "engine/framework/spline.h"
#include "engine/tonemap/tm_frame.h"

void MP_MT_FillMaskLUT(TaskFuncParams tp) {
  const float* q = tp.params->p[5];
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_TM_LUT_ENTRIES ? MP_TM_LUT_ENTRIES : tp.endRow;
  MP_fillSplineLUT(first, end, MP_TMMaskLUT, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                   q[11]);
}
