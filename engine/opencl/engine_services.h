#pragma once
// Engine settings and timers the OpenCL manager uses: the largest device
// allocation per calculation mode and the high-resolution time stamps of the
// log lines. They belong to the engine core; until its settings land these
// declarations and the weak definitions in engine_services.cpp stand in for
// them (same names and signatures, so the core's definitions replace them).

// Largest single device allocation, in bytes, for calculation mode 0..3.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);

// Current counter value, and milliseconds elapsed since such a value.
double MP_GetTimeStamp();
double MP_GetElapsedMs(double stamp);
