#pragma once
// Recursive Gaussian blur of float planes (third-order Young / van Vliet
// filter): a causal forward pass and an anti-causal backward pass over each
// line, with a fixed cost per sample whatever the standard deviation. A
// two-dimensional blur is one pass over all rows followed by one pass over
// all columns of the row result; each pass is cut into bands of whole lines
// on the engine task pool (group 0) and waited for before the next begins.
//
// The boundary is constant extension: before a line its first input sample,
// after it the last forward result. A constant line passes unchanged.

#include "engine/core/taskpool.h"

// The filter coefficients of one standard deviation. B + (b1 + b2 + b3) / b0
// is 1, so the filter has unit gain.
struct RecursiveGaussCoefficients {
  float B;
  float b0;
  float b1;
  float b2;
  float b3;
};

// q of the standard deviation: 0.98711 sigma - 0.9633 from 2.5 on,
// 3.97156 - 4.14554 sqrt(1 - 0.26891 sigma) from 0.5 to below 2.5, and
// 0.1147705 (the middle formula at 0.5) below 0.5 and for a non-number.
// q jumps at 2.5
// (1.5984 just below, 1.504475 at 2.5); the jump is part of the filter.
float MP_RecursiveGaussQ(float sigma);

// Fills the record from sigma (pixels) and returns B.
float MP_calcRecursiveGaussCoefficients(RecursiveGaussCoefficients* coefficients, float sigma);

// Filters one line of n samples from `in` into `out` (different lines). The
// two line buffers w and o hold at least n + 3 floats each. Nothing happens
// for n below 1.
void MP_RecursiveGaussLine(const float* in, float* out, float* w, float* o, int n,
                           const RecursiveGaussCoefficients* coefficients);
// The same for a line whose samples lie `stride` floats apart in in and out.
void MP_RecursiveGaussLineStrided(const float* in, float* out, float* w, float* o, int n, int stride,
                                  const RecursiveGaussCoefficients* coefficients);

// What the line jobs of one pass share (part of the tone-mapping job block
// of the iterative share, tm_iter_job.h): line length, element stride, the
// element distance between the starts of consecutive lines, the
// coefficients, and the input and output plane.
struct MP_RecursiveGaussPassFields {
  int lineLength = 0;
  int stride = 1;
  int lineStep = 0;
  RecursiveGaussCoefficients coefficients{};
  const float* input = nullptr;
  float* output = nullptr;
};

// Worker over the lines firstRow .. endRow-1 of its record; the job block is
// an MP_RecursiveGaussPassFields in `context`, the two line buffers are
// value3.ptr and value4.ptr.
void MP_MT_RecursiveGaussLines(TaskFuncParams tp);

// Runs one pass over `lines` lines with `jobs` jobs (1..64): job j covers
// lines trunc(j L / T) .. min(L, trunc((j + 1) L / T)) - 1 (bands may be
// empty) with line buffer pair j of `lineBuffers` (2 * jobs pointers), then
// waits. The fields' input and output must be different planes.
void MP_RunRecursiveGaussPass(MP_RecursiveGaussPassFields* fields, int lines, int jobs, float* const* lineBuffers);

// Blurs the width x height plane `a` in place through `b` (row pass a -> b,
// column pass b -> a) with sigma, using `jobs` jobs and their line buffer
// pairs of at least max(width, height) + 3 floats each.
void MP_RecursiveGaussBlur2D(float* a, float* b, int width, int height, float sigma, int jobs,
                             float* const* lineBuffers, MP_RecursiveGaussPassFields* fields);
