#pragma once
// The processing run of the operator stack: CPostProcessing::Process with
// its residency answers CPostProcessing::needsUpload and
// CPostProcessing::needsDownload (declared with the stack in
// post_processing.h), and what a test needs to reach inside it.
//
// A run takes the engine run lock for its whole length, so a main run on the
// GUI thread and a run on the batch thread never interleave; either may
// already hold the lock (it is recursive).

#include <cstddef>

// Kernel names the run uses for its own steps.
#define PP_KERNEL_LOCALCONTRAST "MP_calcPixelLocalContrast"
#define PP_KERNEL_BWPOINT "MP_calcPixelbwpoint"
#define PP_KERNEL_SUBSHARPEN "MP_calcPixelSubSharpen"
#define PP_KERNEL_SUBDENOISEAVERAGE "MP_calcPixelSubDeNoiseAverage"
#define PP_KERNEL_DENOISEITERHD "MP_calcPixelDeNoiseLumIterHD"

// Counter of the longest run, in whole milliseconds.
#define PP_STATISTIC_HIGHEST_CALC_TIME "m_iHighestPPCalcTime"

// The allocation of the source copy that blend-recover operators read
// (malloc'ed bytes, freed with free). Tests put a failing allocator in place;
// null restores the default. Returns the previous allocator.
using PP_SourceCopyAllocator = void *(*)(size_t bytes);
PP_SourceCopyAllocator PP_SetSourceCopyAllocator(PP_SourceCopyAllocator allocator);

// The companion kernel of a two-pass noise reduction ("MP_calcPixelDeNoiseLumUHD"
// and "MP_calcPixelDeNoiseLumU2HD" -> "MP_calcPixelDeNoiseLumHD",
// "MP_calcPixelDeNoiseUHD" and "MP_calcPixelDeNoiseU2HD" ->
// "MP_calcPixelDeNoiseHD"); null for every other kernel.
const char *PP_DeNoiseCompanion(const char *kernel);

// The iteration count of "MP_calcPixelDeNoiseLumIterHD" for strength s and
// iteration row value r: K = trunc(r * 199 + 1) held to 1..200, and the
// largest i in 1..K with s * 0.9659^(i-1) > 0.001, or 1 when there is none.
int PP_IterHDIterations(float strength, float iterationRow);
