// Build time of the embedded kernel program on the OpenCL CPU device (PoCL):
// with a cold kernel cache (every build sees a text the cache has not seen)
// and with a warm one (the same text again, as at every start after the
// first).

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"

namespace {

// The manager prints every call; keep the benchmark output readable.
class Quiet {
 public:
  Quiet() : m_old(std::cout.rdbuf(m_sink.rdbuf())) {}
  ~Quiet() { std::cout.rdbuf(m_old); }

 private:
  std::ostringstream m_sink;
  std::streambuf *m_old;
};

OpenCLManager *cpuManager() {
  static OpenCLManager *manager = [] {
    Quiet quiet;
    OpenCLManager *m = OpenCLManager::instance();
    if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
        m->init(MP_CALCMODE_OPENCL_CPU) != 0)
      return static_cast<OpenCLManager *>(nullptr);
    return m;
  }();
  return manager;
}

bool buildOnce(OpenCLManager *manager, const QByteArray &text) {
  Quiet quiet;
  cl_int built = CL_SUCCESS;
  cl_program program = manager->buildProgram(MP_CALCMODE_OPENCL_CPU, text, &built, 0.0);
  if (program) manager->clReleaseProgram(program);
  return program && built == CL_SUCCESS;
}

void BM_ProgramBuildColdCache(benchmark::State &state) {
  OpenCLManager *manager = cpuManager();
  QByteArray resource;
  if (!manager || !OpenCLManager::readProgramResource(&resource)) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  static long long run = 0;
  for (auto _ : state) {
    // A comment nobody built before: the cache has no entry for this text.
    state.PauseTiming();
    const QByteArray text = resource + "\r\n// build " + QByteArray::number(++run) + " " +
                            QByteArray::number(reinterpret_cast<quintptr>(&state)) + "\r\n";
    state.ResumeTiming();
    if (!buildOnce(manager, text)) {
      state.SkipWithError("build failed");
      return;
    }
  }
}
BENCHMARK(BM_ProgramBuildColdCache)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProgramBuildWarmCache(benchmark::State &state) {
  OpenCLManager *manager = cpuManager();
  QByteArray resource;
  if (!manager || !OpenCLManager::readProgramResource(&resource) || !buildOnce(manager, resource)) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  for (auto _ : state) {
    if (!buildOnce(manager, resource)) {
      state.SkipWithError("build failed");
      return;
    }
  }
}
BENCHMARK(BM_ProgramBuildWarmCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
