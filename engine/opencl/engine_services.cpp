// Stand-ins for engine core settings and timers (see engine_services.h).
// They are weak, so the engine core's own definitions win at link time.

#include "engine/opencl/engine_services.h"

#include "engine/core/platform.h"

namespace {
double g_maxMemAllocSize[4] = {0.0, 0.0, 0.0, 0.0};
}

__attribute__((weak)) void MP_UI_SetMaxMemAllocSize(int mode, double bytes) {
  if (mode >= 0 && mode < 4) g_maxMemAllocSize[mode] = bytes;
}

__attribute__((weak)) double MP_UI_GetMaxMemAllocSize(int mode) {
  return (mode >= 0 && mode < 4) ? g_maxMemAllocSize[mode] : 0.0;
}

__attribute__((weak)) double MP_GetTimeStamp() {
  return static_cast<double>(Platform::CounterTicks());
}

__attribute__((weak)) double MP_GetElapsedMs(double stamp) {
  const double frequency = static_cast<double>(Platform::CounterFrequency());
  return (static_cast<double>(Platform::CounterTicks()) - stamp) / frequency * 1000.0;
}
