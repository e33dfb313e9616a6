#pragma once
// CPU dispatcher: runs a pixel kernel by its name.
//
// Operators, presets, the series model and the post-processing pipeline name
// their kernels by strings ("MP_calcPixelTMfattal"); the kernel executor runs
// the device kernel of that name or hands the run to MP_ExecuteKernelCPU,
// which finds the CPU implementation in one table of 367 entries.
//
// A run that has nothing to do behaves as identity: a name without an entry
// (or a family whose kernels are not built yet) copies the source to the
// destination when the two differ, so a separate destination never keeps
// stale pixels.

#include "engine/core/params.h"

// Every CPU pixel kernel: width, height, source, destination (may equal the
// source), source and destination bytes per pixel (6 for RGB48, 2 for
// Grey16), the parameter record. Returns an engine result code and only
// after all its bands have finished.
using MP_KernelFunc = int (*)(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Stores (stepKey, offset, scale) as the progress triple (also when the call
// then fails), returns MP_ZEROPOINTER for a null source or destination, runs
// the entry whose name equals `kernelName` and returns its result; a name
// without an entry (also null or empty) copies source to destination when
// they differ and returns MP_SUCCESS.
// When the cancel flag was set during the run the kernel still returns its
// normal code with the destination partly unwritten: the caller tests
// MP_KernelRunWasCancelled() (taskpool.h) after each kernel and discards the
// result.
int MP_ExecuteKernelCPU(const char* kernelName, int width, int height, unsigned short* source,
                        unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                        MP_Params* params, int stepKey, float offset, float scale);

// The dispatch table: number of entries, the name of entry i (null outside
// 0..count-1), the function for a name (null when no entry has exactly that
// name).
int MP_KernelCPUCount();
const char* MP_KernelCPUName(int index);
MP_KernelFunc MP_FindKernelCPU(const char* kernelName);

// True when the name has no CPU entry, so that MP_ExecuteKernelCPU passes
// the picture through unchanged (MP_CopyKernelIdentity).
bool MP_KernelCPUIsIdentity(const char* kernelName);

// Identity transfer of a picture: nothing when source and destination are
// the same buffer, a size or a layout is not positive, or a pointer is null;
// otherwise the same layout is copied byte for byte, RGB48 to Grey16 becomes
// (R + G + B) / 3, Grey16 to RGB48 repeats the value in all three channels,
// and any other pair copies the leading 16-bit samples of each pixel and
// zeroes the rest.
void MP_CopyKernelIdentity(int width, int height, const unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel);
