#pragma once
// Kernel traits: what the users of a pixel kernel need to know about it
// before they run it, answered by kernel name from fixed tables.
//
// A kernel name is the NUL-terminated byte string "MP_calcPixel" + filter name
// ("MP_calcPixelTMfattal"); it names the CPU kernel, the OpenCL kernel and the
// `kernel` attribute of an operator definition. Every trait looks the name up
// the same way: names are compared whole and case-sensitively, so the
// beginning of a name, a name with characters appended, a name in other
// letter case, the empty name and a null pointer match nothing and get the
// trait's default. A kernel no table lists (for example one added by an
// add-on) therefore has an effect, is not whole-picture, may use OpenCL, has
// radius 500, no spline or geometry row, loop-step factor 1.0, importance 3
// and belongs to no kernel family.
//
// The traits have no side effects; the record is only read. Only
// MP_kernelIsCPUOnly depends on state (the force-CPU flags and the per-pixel
// automatic luminance setting, read at the moment of the question). All may
// be called from any thread.

#include "engine/core/params.h"

// 1 the kernel changes the picture with these parameters, 0 its parameters
// are ruvazod (every no-effect test also requires blend method 0). 1 for
// every kernel without a test and for a null record.
int MP_kernelHasEffect(const char* kernelName, const MP_Params* params);

// 1 the kernel must be run over the whole picture at once (no stripes).
int MP_kernelNeedsWholeImage(const char* kernelName);

// Non-zero: the kernel runs on the CPU only. Kernels without a device twin
// answer 1, and so does MP_calcPixelPencilPaint, whose twin is far slower
// than the CPU kernel; ten device-capable kernels answer their own force-CPU flag
// (engine/framework/force_cpu_flags.h); MP_calcPixelTMmeanlog answers 1 while
// the per-pixel automatic luminance is on; every other kernel 0.
int MP_kernelIsCPUOnly(const char* kernelName);

// Kernel families, each 1 for a member and 0 otherwise.
int MP_kernelIsMaskRemove(const char* kernelName);    // removes the operator masks
int MP_kernelMaskKind(const char* kernelName);        // builds an operator mask
int MP_kernelTMKind(const char* kernelName);          // tone-mapping kernel
int MP_kernelIsBlendRecover(const char* kernelName);  // blends with the stack's input picture
int MP_kernelFocusStackKind(const char* kernelName);  // focus-stacking merge kernel
int MP_kernelDetailKind(const char* kernelName);      // builds a detail weight map

// Neighbourhood radius in pixels (500 when no table lists the kernel). Where
// it depends on the record it reads p[0][0] (the first control, a fraction
// 0..1, or pixels for MP_calcPixelHDRlinBlurHorVer) and
// s = previewscalingfactor, computed in single precision from left to right
// and truncated toward zero. Not clamped: the executor raises it to at least
// 1. A non-finite or out-of-range product saturates instead of overflowing;
// with a null record a record-dependent radius stays at the default 500.
int MP_kernelRadius(const char* kernelName, const MP_Params* params);

// Row of p that holds the kernel's spline (-1: none the executor treats).
int MP_kernelSplineRow(const char* kernelName);

// Row of p that holds the kernel's 32 geometry sets (-1: none).
int MP_kernelGeometryRow(const char* kernelName);

// Factor of both loop-step multipliers: 0.9 for the tone-mapping kernels that
// sample with a coarser step, 1.0 for every other kernel.
float MP_kernelRadiusFactor(const char* kernelName);

// Importance class 1, 2 or 3 by which the filter lists thin themselves out.
int MP_kernelImportance(const char* kernelName);

// Pixels one OpenCL run of the kernel may cover: a base factor by the
// kernel's radius times unit_kernel_multiplier (128 for small windows down to
// 32 for the largest), scaled by (kernel_exponent + 1) / 2 beyond radius 2,
// replaced by the kernel's own tile count where MP_calcHDTileCount gives one,
// clamped to 2..256 and multiplied by MP_UI_GetMaxPixelPerKernelPack(). The
// product saturates at INT_MAX. A null record gives the smallest pack.
int MP_GetPixelPerKernelPack(const char* kernelName, const MP_Params* params);

// The executor's step for a kernel whose parameters have no effect
// (MP_kernelHasEffect answers 0): nothing is computed, and the run is the
// identity, so a separate destination receives the source picture
// (MP_CopyKernelIdentity) instead of keeping stale content. Returns 1 when
// the kernel was answered this way (the caller then reports MP_SUCCESS and
// does not run it), 0 when the kernel has an effect and must run; nothing is
// touched then.
int MP_kernelSkipWithoutEffect(const char* kernelName, int width, int height, const unsigned short* source,
                               unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                               const MP_Params* params);
