#pragma once
// The frame shared by the artistic kernels: their job block, the ways a
// kernel cuts its rows and table entries into jobs on the task pool, the
// decision between the blending and the plain row jobs, the per-pixel blend
// with layer method, opacity and geometry sets, and the small table jobs
// that fill the engine's shared float table.
//
// A kernel run is one synchronous call on the caller's thread: it fills an
// ArtJobBlock (one record per run, on its own stack), hands its address to
// every job through TaskFuncParams::context and waits for the jobs before it
// returns. Jobs only read the block. Because the shared table, the scratch
// buffer and the random state are process-wide, one kernel runs at a time.
//
// Pixels are RGB48; a sample v reads as v * (1/65535 in single precision)
// and a colour x 0..1 is written as the integer part of x * 65535.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/framework/layer_blend.h"

// What the jobs of one artistic kernel run share. Kernels with values of
// their own embed it as the first member of their own record.
struct ArtJobBlock {
  int width = 0;
  int height = 0;
  const uint16_t* sourceImage = nullptr;  // the unchanged source
  uint16_t* destination = nullptr;        // where the row jobs write
  const uint16_t* effect = nullptr;       // the unblended result, when the kernel has one
  int layerMethod = 0;                    // integer part of p[L][0]
  float opacity = 1.0f;                   // p[L][1] * 0.01
  int geometryRow = 0;                    // geometry row of the blend
  float lightExponent = 1.0f;             // exponent of MP_fillPowerTable
  float posterizeStep = 0.5f;             // step of MP_fillPosterizeTable
  float cornerExponent = 1.0f;            // exponent of MP_fillCornerPowerTable
  float* table = nullptr;                 // table the table jobs fill (MP_SharedFloatTable unless set)
};

// The engine thread count T, 1..64.
int MP_artThreadCount();

// The task record template of a kernel run: the record and the job context
// set, every other word 0.
TaskFuncParams MP_kernelJobTemplate(void* context, MP_Params* params);

// Layer method and opacity of layer row `layerRow` into the block (read as
// the tone frame reads a blend row); an opacity from a damaged preset is held
// to 0..1, a non-number taken as 100 %.
void MP_artReadLayerRow(ArtJobBlock& block, const MP_Params* params, int layerRow);

// Whether the blending jobs are needed: a layer method above 0, an opacity
// below 100 % or an active geometry set (after MP_prepareGeometryTables).
bool MP_artNeedsBlend(const ArtJobBlock& block, const MP_Params* params);

// A slider fraction held to 0..1; a non-number gives 0.
float MP_artFraction(float value);

// An 8-bit RGB texture (3 bytes per pixel, rows without gaps) of a slot.
struct ArtTexture8 {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// The 8-bit RGB texture of `slot`; false when the slot is empty or holds no
// 8-bit RGB picture, after one line on stderr naming the kernel, the slot
// and the file that fills it.
bool MP_artTexture8(int slot, const char* file, const char* kernel, ArtTexture8* texture);

// An RGB48 texture (three 16-bit samples per pixel, rows without gaps).
struct ArtTexture16 {
  const uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// The RGB48 texture of `slot`; false when the slot is empty or holds no
// RGB48 picture, after the same one line on stderr as MP_artTexture8.
bool MP_artTexture16(int slot, const char* file, const char* kernel, ArtTexture16* texture);

// The answer of a kernel whose texture slot is empty: the source copied into
// the destination (nothing to do in place), MP_NOTEXTURE.
int MP_artNoTexture(int width, int height, const uint16_t* source, uint16_t* destination);

// Reports the fraction f (0..1) of a kernel's work through the progress
// triple the dispatcher stored: offset + f * scale under its step key.
void MP_artProgress(float fraction);

// Table splitter: `jobs` jobs over the 65,536 table entries (job k ends at
// the integer part of k * 65536 / jobs in floats), then one wait. `jobs` 0
// means T; kernels that say so pass min(16, T).
void MP_artRunTableJobs(TaskFunc job, ArtJobBlock* block, MP_Params* params, int jobs = 0);

// The pass splitter of the filter kernels over `height` rows: P passes
// (P = integer part of height / (T * 64) * passFactor, at least 1), each cut
// into T row bands (the last band of the last pass ends at `height`; empty
// bands are not started), a wait after each pass, and progress (end row /
// height through the kernel's progress triple) after pass i when i is a
// multiple of progressEvery (none when it is negative). `tp` carries the record and the job context.
// Returns the number of jobs started.
int MP_RunKernelPasses(TaskFunc job, TaskFuncParams tp, int height, float passFactor, int progressEvery);

// Pass splitter: passes of about T * 64 rows (P = integer part of
// height / (T * 64) * passFactor, at least 1), each cut into T row bands,
// a wait after each pass; progress (end row / height through the kernel's
// progress triple) after pass i when i is a multiple of progressEvery.
// Returns the number of jobs started.
int MP_artRunPasses(TaskFunc job, ArtJobBlock* block, MP_Params* params, float passFactor = 1.0f,
                    int progressEvery = 1);

// Single-pass splitter (intermediate images): T row bands, then one wait.
void MP_artRunSinglePass(TaskFunc job, ArtJobBlock* block, MP_Params* params);

// Rows firstRow..endRow-1 of `effect` blended over `source` into `out` (which
// may be either input) by the per-pixel blend; the row worker of both
// kernel frames' blend jobs.
void MP_blendEffectRows(const uint16_t* source, const uint16_t* effect, uint16_t* out, int width, int height,
                        int firstRow, int endRow, int geometryRow, int method, float opacity,
                        const MP_Params* params);

// Row job: blends block.effect over block.sourceImage into block.destination
// for rows firstRow..endRow-1 with geometry row block.geometryRow.
void MP_artBlendRows(TaskFuncParams tp);

// Table jobs over entries firstRow..endRow-1 of block.table:
// sin(i * 9.5875264e-5) (the table spans slightly more than a full turn;
// readers index it with angle * 10430.378 cut to 16 bits and read the cosine
// at index + 16384, modulo 65536);
void MP_fillSineTable(TaskFuncParams tp);
// (i / 65535)^e * (e * 0.5 + 1), e = block.lightExponent;
void MP_fillPowerTable(TaskFuncParams tp);
// the curve of the six control points of parameter row 3, clamped to 0..1.
void MP_fillSplineTableJob(TaskFuncParams tp);
