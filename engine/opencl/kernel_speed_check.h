#pragma once
// Per-kernel device choice: for the 14 kernels with a force-CPU flag
// (engine/framework/force_cpu_flags.h) the program measures once whether the
// CPU kernel beats the OpenCL run (OpenCLManager::compareKernelSpeeds) and
// keeps the answer in the per-user file "kernel.ini", measuring again every
// twentieth start.
//
// Start-up, after the OpenCL manager was initialised: readKernelIni(); when
// it returns false, OpenCLManager::compareKernelSpeeds() and writeKernelIni();
// then OpenCLManager::calcPixelPerKernelPack().
//
// "kernel.ini" holds, in its general section and in this order,
// "forceCPU_MP_loaded" (the start counter) and the 14 "forceCPU_<kernel>"
// flags in the order of MP_ForceCPUKernelName. A missing key reads as 0.

#include <QtCore/QString>

// True when the flags were taken from the file (the counter, raised by one,
// is written back); false when the speed check has to run: no file, an
// unreadable file, or the 20th start since the last measurement (the counter
// is then 0).
bool readKernelIni();
// Writes the counter and the 14 flags, replacing the file atomically; false
// when it could not be written (the old file is then unchanged).
bool writeKernelIni();

// The start counter (0 at process start) and the file path
// (MP_ForceCPUFlagsFile()).
unsigned MP_GetKernelIniCounter();
void MP_SetKernelIniCounter(unsigned counter);
QString MP_KernelIniFile();
