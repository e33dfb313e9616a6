#include "bench/support/bench_support.h"

#include <sys/resource.h>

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

void EnsureEngine(bool logOutput) {
  static bool started = false;
  if (started) return;
  static QTemporaryDir textures;
  const QByteArray folder = (textures.path() + "/").toUtf8();
  MP_UI_Init(folder.constData(), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  if (!logOutput) MP_UI_SetLogOutput(0);
  started = true;
}

}  // namespace BenchSupport
