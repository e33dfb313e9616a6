#pragma once
// Force-CPU flags: one process-wide unsigned 32-bit value for each of 14
// kernels that may run on an OpenCL device; a non-zero flag asks that the
// kernel run on the CPU. All flags are 0 at process start. The OpenCL
// manager reads them from the per-user file "kernel.ini" at start-up
// (MP_LoadForceCPUFlags), sets them by its speed comparison of CPU and device
// runs (MP_SetForceCPUFlag) and writes them back with its start counter
// (writeKernelIni, engine/opencl/kernel_speed_check.h). The kernel traits
// only read them (MP_kernelIsCPUOnly).
//
// In "kernel.ini" a flag is stored under the key "forceCPU_" followed by the
// full kernel name, for example "forceCPU_MP_calcPixelHDRlinear". The flags
// are plain atomics: reading and writing needs no lock.

#include <QtCore/QString>

// The kernels that have a flag: count (14) and full name of entry i (null
// outside 0..count-1).
int MP_ForceCPUKernelCount();
const char* MP_ForceCPUKernelName(int index);

// The flag of a kernel; 0 for a name without a flag (also null or empty).
unsigned int MP_GetForceCPUFlag(const char* kernelName);

// Sets the flag of a kernel; false (nothing changed) for a name without one.
bool MP_SetForceCPUFlag(const char* kernelName, unsigned int value);

// Sets every flag back to 0, as at process start.
void MP_ClearForceCPUFlags();

// QDir::homePath() + "/Lumivane 10/kernel.ini".
QString MP_ForceCPUFlagsFile();

// Reads every flag from the file: a missing key, and a value that is not an
// unsigned 32-bit decimal number, gives 0; a missing file gives all 0 and
// true. False when the file exists but cannot be read or parsed; every flag
// is then 0.
bool MP_LoadForceCPUFlags(const QString& file = MP_ForceCPUFlagsFile());
