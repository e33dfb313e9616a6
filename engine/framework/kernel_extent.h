#pragma once
// Shape and sampling density of the neighbourhood window of a kernel.
//
// The window is a two-dimensional superquadric governed by the record's
// `kernel_exponent` (1 a circle, 2 a diamond, towards 0 a square);
// MP_calcKernelWidths stores its half width for every row offset in `lx`.
// MP_calcLoopstep coarsens the sampling step of large windows, and
// MP_calcHDTileCount gives the HD, UHD and U2HD kernels their pack factor for
// device runs.

#include "engine/core/params.h"

// Fills lx (entry 500 + dy for row offsets dy = -500..500) and lx_max for the
// given radius in pixels. Every half width is odd. A radius above 500 leaves
// all widths 0 and sets lx_max to 501.
void MP_calcKernelWidths(int radius, MP_Params* params);

// loopstep + kernelsize / (integer part of cpu_loopstep_mulitplier). A
// divisor below 1 (a record the executor has not completed) counts as 1.
int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params);

// The same with the divisor given, as the device kernels compute it.
int MP_calcLoopstepWithDivisor(int loopstep, int kernelsize, float divisor);

// Pack factor of the HD, UHD and U2HD denoise and sharpen kernels from their
// quality slider p[1][0]; 0 for every other kernel (whole names compared).
int MP_calcHDTileCount(const char* kernelName, const MP_Params* params);
