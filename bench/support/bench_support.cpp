/*
 * Measures the process's memory and processor time for the benchmarks and starts the engine they
 * run on. Peak and CPU figures come from getrusage, while the current and resettable peak sizes
 * are parsed from /proc/self/status.
 */
#include "bench/support/bench_support.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include "engine/engine.h"

namespace BenchSupport {

double PeakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss);  // KiB on Linux
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // 1 s and 250000 us make 1000 + 250 = 1250 ms.
  return (static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_stime.tv_sec)) * 1e3 +
         (static_cast<double>(usage.ru_utime.tv_usec) + static_cast<double>(usage.ru_stime.tv_usec)) / 1e3;
}

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in KiB; 0 when missing.
double statusKiB(const char *name) {
  FILE *file = std::fopen("/proc/self/status", "r");
  if (!file) return 0.0;
  char line[256];
  double kib = 0.0;
  const size_t length = std::strlen(name);
  while (std::fgets(line, sizeof line, file)) {
    // The colon test rejects longer keys that merely begin with the name.
    if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
      // atof skips the padding and stops before "kB", so "VmRSS:   2048 kB" yields 2048.
      kib = std::atof(line + length + 1);
      break;
    }
  }
  std::fclose(file);
  return kib;
}

}  // namespace

double ResidentMemoryMiB() { return statusKiB("VmRSS") / 1024.0; }

bool ResetHighWater() {
  FILE *file = std::fopen("/proc/self/clear_refs", "w");
  if (!file) return false;
  const bool written = std::fputs("5", file) >= 0;
  // Buffered text may reach the kernel only at fclose, so its result counts too; calling it first
  // closes the file even after a failed fputs.
  return std::fclose(file) == 0 && written;
}

double HighWaterMiB() { return statusKiB("VmHWM") / 1024.0; }

void EnsureEngine(bool logOutput) {
  static bool started = false;
  if (started) return;
  // Static because a local QTemporaryDir would delete the folder on return.
  static QTemporaryDir textures;
  const QByteArray folder = (textures.path() + "/").toUtf8();
  MP_UI_Init(folder.constData(), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  if (!logOutput) MP_UI_SetLogOutput(0);
  started = true;
}

}  // namespace BenchSupport
