/*
 * Stretches the range between a black and a white point through 16-bit lookup tables. The
 * one-table kernels go through stretchWithOneTable(), which sets up the job block, fills the table
 * and then starts either a given worker or, by way of applyWithBlend(), the one that suits the
 * blend row and geometry. The RGB kernel does these steps itself with three tables. Settings
 * travel to the workers in the global MP_KernelJob, so the order is job block, table pointers,
 * table fill, rows.
 */
#include "engine/filters/tone/bwpoint.h"

#include <cstddef>
#include <cstdlib>

#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kLevels = 65536;

// Which table fill a pre-pass job runs: integer[0] the table index (0..2),
// integer[1] the factor-1 rule, scalar[0] / scalar[1] the points.
void levelTableJob(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  // The job block holds its tables as pointers to const because the row workers only read them;
  // this pass is the one that writes. firstRow and endRow are table entries here, not picture
  // rows.
  auto* table = const_cast<uint16_t*>(job->table[job->integer[0]]);
  MP_fillLevelTable(table, task.firstRow, task.endRow, job->scalar[0], job->scalar[1], job->integer[1] != 0);
}

// Fast worker: every channel through its table.
void tableRowsFast(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  // As a size_t it makes the row offsets below size_t as well, so they do not overflow an int on
  // large pictures.
  const size_t rowWords = static_cast<size_t>(job->width) * 3;
  const uint16_t* tr = job->table[0];
  const uint16_t* tg = job->table[1];
  const uint16_t* tb = job->table[2];
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const uint16_t* in = job->source + y * rowWords;
    uint16_t* out = job->destination + y * rowWords;
    for (size_t i = 0; i < rowWords; i += 3) {
      // All three inputs are read before the first output is written, so a pixel may be replaced
      // in place.
      const uint16_t r = tr[in[i]], g = tg[in[i + 1]], b = tb[in[i + 2]];
      out[i] = r;
      out[i + 1] = g;
      out[i + 2] = b;
    }
  }
}

// Half worker: the rounded-down mean of the stretched and the own value.
void tableRowsHalf(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const size_t rowWords = static_cast<size_t>(job->width) * 3;
  // One table serves all three channels, so this worker fits only kernels that stretch the
  // channels alike.
  const uint16_t* t = job->table[0];
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const uint16_t* in = job->source + y * rowWords;
    uint16_t* out = job->destination + y * rowWords;
    // The sum is formed as int, at most 131070, so it does not wrap at 16 bits. A stretched 40001
    // and an own value of 20000 give 60001 >> 1 = 30000.
    for (size_t i = 0; i < rowWords; ++i) out[i] = static_cast<uint16_t>((t[in[i]] + in[i]) >> 1);
  }
}

// Full worker: the table colour through the blend tail.
void tableRowsFull(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  const MP_Params* params = task.params;
  const uint16_t* tr = job->table[0];
  const uint16_t* tg = job->table[1];
  const uint16_t* tb = job->table[2];
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job->width;
    for (int x = 0; x < job->width; ++x) {
      const uint16_t* in = job->source + (row + x) * 3;
      uint16_t* out = job->destination + (row + x) * 3;
      // The filter runs before the pixel is written, so `in` is intact even in place.
      MP_finishPixel(in, out, x, y, job->width, job->height, job->geometryRow, params, job->layerMethod,
                     job->opacity, [in, tr, tg, tb](const MP_Color3&) {
                       // The colour passed to the filter is ignored: the tables are indexed by the
                       // stored 16-bit samples, so the lookup matches tableRowsFast exactly, and
                       // only the result is scaled to 0..1.
                       return MP_Color3{tr[in[0]] * MP_INV65535F, tg[in[1]] * MP_INV65535F,
                                        tb[in[2]] * MP_INV65535F};
                     });
    }
  }
}

// The target pointer must already be in MP_KernelJob.table[index]. The block has room for the
// settings of one table, so several tables are filled in successive passes.
void fillTable(MP_Params* params, int index, float black, float white, bool unitFactor, int jobs) {
  MP_KernelJob.integer[0] = index;
  MP_KernelJob.integer[1] = unitFactor ? 1 : 0;
  MP_KernelJob.scalar[0] = black;
  MP_KernelJob.scalar[1] = white;
  MP_runTablePass(levelTableJob, MP_kernelTask(params), jobs);
}

void useOneTable(const uint16_t* table) {
  // Filling every slot lets the fast and full workers keep their per-channel lookup with a single
  // table.
  for (auto& t : MP_KernelJob.table) t = table;
}

// The sliders of one black/white pair: black p[row][0] x 0.499, white
// p[row + 1][0] x 0.499 + 0.501.
void manualPoints(const MP_Params* params, int row, float* black, float* white) {
  *black = params->p[row][0] * 0.499f;
  *white = params->p[row + 1][0] * 0.499f + 0.501f;
}

// The blend-row kernels (manual, automatic, RGB): geometry, then the worker.
int applyWithBlend(int width, int height, MP_Params* params, int blendRow, int geometryRow) {
  // The caller has already filled the tables and the rest of the job block. No pixel has been
  // written yet, so a failure here leaves the destination as it was.
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const MP_BlendRow blend = MP_readBlendRow(params, blendRow);
  // Replaces the default blend values and geometry row that the caller gave to MP_setKernelJob.
  MP_KernelJob.layerMethod = blend.method;
  MP_KernelJob.opacity = blend.opacity;
  MP_KernelJob.geometryRow = geometryRow;
  MP_runSinglePass(MP_needsFullWorker(blend, params) ? tableRowsFull : tableRowsFast, MP_kernelTask(params),
                   height);
  return MP_SUCCESS;
}

uint16_t* scratchTables(int count) {
  // Each table takes 128 KB. The buffer belongs to the engine, so the kernels do not free it, and
  // the next user of the buffer overwrites the tables.
  return static_cast<uint16_t*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(count) * kLevels * sizeof(uint16_t)));
}

// One level table for (black, white) in `table`, then the rows: `worker`
// for the kernels without a blend row, else the worker the blend row and
// geometry choose. MP_OUTOFMEMORY without a table.
int stretchWithOneTable(int width, int height, unsigned short* source, unsigned short* destination,
                        MP_Params* params, uint16_t* table, float black, float white, int tableJobs,
                        TaskFunc worker, int blendRow, int geometryRow) {
  // Checked here so that callers can pass the result of an allocation straight in.
  if (!table) return MP_OUTOFMEMORY;
  MP_setKernelJob(width, height, source, destination, MP_BlendRow{}, geometryRow);
  useOneTable(table);
  fillTable(params, 0, black, white, false, tableJobs);
  // With a blend row the worker argument is not used, which is why those kernels pass nullptr;
  // without one, blendRow is -1 and worker must be set.
  if (blendRow >= 0) return applyWithBlend(width, height, params, blendRow, geometryRow);
  MP_runSinglePass(worker, MP_kernelTask(params), height);
  return MP_SUCCESS;
}

}  // namespace

void MP_fillLevelTable(uint16_t* table, int first, int end, float black, float white, bool unitFactorWhenEmpty) {
  // Cuts a job's range to the table, so a range that runs past either end writes nothing outside
  // it.
  if (first < 0) first = 0;
  if (end > kLevels) end = kLevels;
  const float d = white - black;
  // Written as a negated comparison so that a NaN distance also counts as empty.
  if (!(d > 0.0f) && !unitFactorWhenEmpty) {
    for (int i = first; i < end; ++i) table[i] = static_cast<uint16_t>(i);
    return;
  }
  const float step = 1.0f / 65535.0f;
  // With black 0.2 and white 0.6 the factor is 2.5: entry 26214 (0.4) becomes (0.4 - 0.2) x 2.5 =
  // 0.5 and is stored as 32767, cut off rather than rounded. The unit factor only shifts the
  // values down by black.
  const float factor = d > 0.0f ? 1.0f / d : 1.0f;
  for (int i = first; i < end; ++i) {
    const float a = MP_clampUnitF((static_cast<float>(i) * step - black) * factor);
    table[i] = static_cast<uint16_t>(a * 65535.0f);
  }
}

int MP_calcPixelbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                        int, int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  // Taken from the heap, so this kernel leaves the contents of the scratch buffer alone.
  auto* table = static_cast<uint16_t*>(std::malloc(kLevels * sizeof(uint16_t)));
  const int result = stretchWithOneTable(width, height, source, destination, params, table, params->lummin,
                                         params->lummax, MP_tableJobsCapped(), tableRowsFast, -1, -1);
  // Also correct after a failed malloc, since free accepts a null pointer.
  std::free(table);
  return result;
}

int MP_calcPixelbwpointHalf(int width, int height, unsigned short* source, unsigned short* destination,
                            int, int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  return stretchWithOneTable(width, height, source, destination, params, scratchTables(1), params->lummin,
                             params->lummax, MP_tableJobsCapped(), tableRowsHalf, -1, -1);
}

int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                              int, int, MP_Params* params) {
  // The refusal is kept in `result` instead of being returned at once, so that every path reaches
  // the progress report at the end.
  int result = MP_toneRefusal(width, height, source, destination, params);
  if (result == MP_TONE_GO_ON) {
    uint16_t* table = scratchTables(1);
    float black = 0.0f, white = 1.0f;
    // For sliders in 0..1 black ends at 0.499 and white starts at 0.501, so the points cannot meet
    // and the factor stays at or below about 1 / 0.002 = 500.
    manualPoints(params, 0, &black, &white);
    // Without a table the record keeps its earlier points, as nothing is stretched with the new
    // ones.
    if (table) {
      params->lummin = black;
      params->lummax = white;
    }
    result = stretchWithOneTable(width, height, source, destination, params, table, black, white,
                                 MP_tableJobsAll(), nullptr, 2, 3);
  }
  // The whole share of the progress range, also when nothing was done.
  MP_ReportKernelProgress(1, 1);
  return result;
}

int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int, int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  return stretchWithOneTable(width, height, source, destination, params, scratchTables(1), params->lummin,
                             params->lummax, MP_tableJobsAll(), nullptr, 0, 1);
}

int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int, int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  uint16_t* tables = scratchTables(3);
  if (!tables) return MP_OUTOFMEMORY;
  MP_setKernelJob(width, height, source, destination, MP_BlendRow{}, 7);
  // Set before the fills, because levelTableJob finds its target through these pointers.
  for (int c = 0; c < 3; ++c) MP_KernelJob.table[c] = tables + c * kLevels;
  for (int c = 0; c < 3; ++c) {
    float black = 0.0f, white = 1.0f;
    manualPoints(params, 2 * c, &black, &white);
    params->lummin = black;
    params->lummax = white;
    fillTable(params, c, black, white, true, MP_tableJobsAll());
  }
  // Runs once all three tables are complete, since the row workers read them together for each
  // pixel.
  return applyWithBlend(width, height, params, 6, 7);
}
