#pragma once
// The frame of the effect kernels (painting, drawing, nature, structure and
// geometry effects): the common head of a kernel's job record, the choice
// between the masked and the plain worker, the passes and jobs on the task
// pool, the table pre-pass, the masked per-pixel finish and the blend pass.
//
// A kernel entry MP_calcPixel<name>(width, height, source, destination,
// source bytes per pixel, destination bytes per pixel, params) follows these
// steps: read its controls; take the scratch buffer (destination bytes per
// pixel x width x height; none: MP_OUTOFMEMORY, nothing written); prepare its
// geometry row; choose the masked worker when the blend method of its combo
// row is above 0, the opacity below 100 % or a geometry set is active, else
// the plain worker; fill its job record; run the passes; copy the scratch
// buffer into the destination and return MP_SUCCESS. Kernels that say so
// write straight into the destination instead.
//
// The job record is one object per kernel call (on the entry's stack), its
// address handed to every job in TaskFuncParams::context; jobs only read it.
// The engine runs one kernel at a time, which makes the scratch buffer and
// the engine tables safe to use without locks.
//
// Colours: a sample becomes a float by x (1/65535 in single precision) and
// returns by x 65535 truncated; a colour outside 0..1 is held to 0..1 on the
// way back (MP_writePixel16), never wrapped around 16 bits.

#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/framework/layer_blend.h"

// The fields every effect job record begins with; a kernel's own record
// embeds it as its first member.
struct EffectJobRecord {
  int width = 0;
  int height = 0;
  float opacity = 1.0f;         // p[c][1] * 0.01
  int blendMethod = 0;          // (int)p[c][0]
  int geometryRow = 0;          // the kernel's geometry row g
  const uint16_t* source = nullptr;  // the image the workers read
  uint16_t* output = nullptr;        // the image the workers write
  const uint16_t* third = nullptr;   // the effect image of a blend pass, or a texture
};

// Blend method and opacity of combo row `comboRow`, and the geometry row.
void MP_effectReadCombo(EffectJobRecord& record, const MP_Params* params, int comboRow, int geometryRow);

// The masked-path test (after MP_prepareGeometryTables).
bool MP_effectUsesMaskedWorker(const EffectJobRecord& record, const MP_Params* params);

// Passes and jobs: P = max(1, (int)(H / (T * 64))) passes of T row bands, a
// wait after each pass, progress after passes 0, progressEvery,
// 2 * progressEvery, ... (8 unless the kernel says otherwise).
int MP_effectRunPasses(TaskFunc worker, EffectJobRecord* record, MP_Params* params, int progressEvery = 8);

// Table pre-pass: `jobs` jobs (0: T) over `entries` table indices, the
// index range in the first and end row of TaskFuncParams, one wait, no
// progress.
void MP_effectRunTablePrePass(TaskFunc worker, EffectJobRecord* record, MP_Params* params, int jobs = 0,
                              int entries = 65536);

// One pass of T row bands over all rows (intermediate planes), one wait.
void MP_effectRunSinglePass(TaskFunc worker, EffectJobRecord* record, MP_Params* params);

// The scratch buffer for `images` RGB48 pictures of width x height (6 bytes
// a pixel each, the product formed in 64 bits), null when it cannot be had.
uint16_t* MP_effectScratch(int width, int height, int images = 1);

// The final copy of the scratch picture into the destination (a memory copy,
// or MP_MT_CopyRGB48 when `byTasks`), left out when the run was cancelled
// (rows of the scratch picture may then be unwritten).
void MP_effectFinish(const uint16_t* scratch, uint16_t* destination, int width, int height, bool byTasks);

// A table pre-pass record that fills `table` with the six-point curve of
// parameter row `curveRow` (MP_fillSplineLUT: the curve at i / 65535, held to
// 0..1), and its worker over the entries firstRow .. endRow - 1 (held to
// `entries`).
struct EffectCurveTableJob {
  EffectJobRecord frame;
  float* table = nullptr;
  int curveRow = 0;
  int entries = 65536;
};
void MP_effectFillCurveTable(TaskFuncParams tp);

// A window radius in pixels from its single-precision product: truncated
// toward zero and held to 0..MP_MAX_KERNEL_HEIGHT (the reach of the record's
// half widths lx); a non-number gives 0.
int MP_effectKernelSize(float pixels);

// The column table of a neighbourhood job in panorama mode: entry
// x + kx + width holds (x + kx) modulo width for -width <= x + kx < 2 width,
// so a window whose half width is at most the width wraps without a modulo.
std::vector<int> MP_effectWrapTable(int width);

// The masked finish of pixel (x, y): `in` the unfiltered samples, `out` where
// the result goes (may be `in`); `effect` is called as effect() -> MP_Color3
// only where the geometry weight is above 0.
template <typename Effect>
void MP_effectMaskedPixel(const uint16_t* in, uint16_t* out, int x, int y, const EffectJobRecord& record,
                          const MP_Params* params, Effect&& effect);

// The blend pass worker: per pixel of its rows the unfiltered image (the
// record's source) and the effect image (the third image) blended into the
// output by the geometry weight, blend method and opacity.
void MP_effectBlendRows(TaskFuncParams tp);

// ---- inline part ----
#include "engine/framework/pixel_finish.h"

template <typename Effect>
void MP_effectMaskedPixel(const uint16_t* in, uint16_t* out, int x, int y, const EffectJobRecord& record,
                          const MP_Params* params, Effect&& effect) {
  MP_finishPixel(in, out, x, y, record.width, record.height, record.geometryRow, params, record.blendMethod,
                 record.opacity, [&](const MP_Color3&) { return effect(); });
}
