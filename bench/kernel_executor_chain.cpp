// The kernel executor on PoCL's OpenCL CPU device: a chain of three kernels
// over a 24 MP picture, chained on the device (download false, then upload
// false) against three separate calls that each upload and read back; and
// the duration of the per-kernel speed check. Compare the relative times:
// the chained run should be no slower than the unchained one.
//
// No filter kernel of the embedded program is ported yet, so the chain uses
// three small point kernels built here under the names of device-capable
// kernels (as the executor tests do).

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"

namespace {

class Quiet {
 public:
  Quiet() : m_old(std::cout.rdbuf(m_sink.rdbuf())) {}
  ~Quiet() { std::cout.rdbuf(m_old); }

 private:
  std::ostringstream m_sink;
  std::streambuf *m_old;
};

const char *const kChainProgram = R"CL(
__kernel void MP_calcPixelColorSpaceConversion(const unsigned int sizex, const unsigned int sizey,
    __global const ushort *source, __global ushort *dest, __global const void *params)
{
  const size_t i = 3 * (get_global_id(1) * sizex + get_global_id(0));
  for (int c = 0; c < 3; ++c) dest[i + c] = (ushort)(source[i + c] / 2 + 1000);
}
__kernel void MP_calcPixelHDRlinear(const unsigned int sizex, const unsigned int sizey,
    __global const ushort *source, __global ushort *dest, __global const void *params)
{
  const size_t i = 3 * (get_global_id(1) * sizex + get_global_id(0));
  for (int c = 0; c < 3; ++c) dest[i + c] = (ushort)(65535 - source[i + c]);
}
__kernel void MP_calcPixelSyntheticExposePicture(const unsigned int sizex, const unsigned int sizey,
    __global const ushort *source, __global ushort *dest, __global const void *params)
{
  const size_t i = 3 * (get_global_id(1) * sizex + get_global_id(0));
  for (int c = 0; c < 3; ++c) dest[i + c] = (ushort)min(65535u, (uint)source[i + c] * 3 / 2);
}
)CL";

const char *const kChain[3] = {"MP_calcPixelColorSpaceConversion", "MP_calcPixelHDRlinear",
                               "MP_calcPixelSyntheticExposePicture"};

cl_program g_embeddedProgram = nullptr;
cl_program g_chainProgram = nullptr;

// The engine and the manager with the chain program in place of the mode's.
OpenCLManager *setUp() {
  static OpenCLManager *manager = [] {
    Quiet quiet;
    static QTemporaryDir textures;
    MP_UI_Init((textures.path() + "/").toUtf8().constData(), 4, 1920, 1080);
    MP_UI_SetLogOutput(0);
    OpenCLManager *m = OpenCLManager::instance();
    if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
        m->init(MP_CALCMODE_OPENCL_CPU) != 0)
      return static_cast<OpenCLManager *>(nullptr);
    cl_int built = CL_SUCCESS;
    cl_program program = m->buildProgram(MP_CALCMODE_OPENCL_CPU, kChainProgram, &built, 0.0);
    if (!program || built != CL_SUCCESS) return static_cast<OpenCLManager *>(nullptr);
    g_embeddedProgram = m->cpu_program;
    g_chainProgram = program;
    return m;
  }();
  return manager;
}

// Wall time per chain of the chained run, compared by the unchained one.
double g_chainedMs = 0.0;

void runChain(benchmark::State &state, bool chained) {
  OpenCLManager *manager = setUp();
  if (!manager) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  const unsigned width = 6000, height = 4000;  // 24 MP
  if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) < 2.0 * width * height * 12) {
    state.SkipWithError("device allocation limit below a whole 24 MP picture pair");
    return;
  }
  manager->cpu_program = g_chainProgram;
  std::vector<unsigned short> image(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned short>(i * 2654435761u >> 16);
  MP_Params params;
  std::memset(&params, 0, sizeof params);
  params.previewscalingfactor = 1.0f;
  params.kernel_exponent = 4.0f;
  const double stamp = MP_GetTimeStamp();
  for (auto _ : state) {
    for (int k = 0; k < 3; ++k) {
      const bool upload = !chained || k == 0;
      const bool download = !chained || k == 2;
      manager->executeKernel(kChain[k], width, height, image.data(), image.data(), 6, 6, &params,
                             -1, 0.0f, 1.0f, upload, download);
    }
    benchmark::DoNotOptimize(image.data());
  }
  const double msPerChain = MP_GetElapsedMs(stamp) / static_cast<double>(state.iterations());
  state.counters["ms_per_chain"] = msPerChain;
  state.SetItemsProcessed(state.iterations() * 3);
  manager->cpu_program = g_embeddedProgram;
  if (chained) {
    g_chainedMs = msPerChain;
  } else if (g_chainedMs > msPerChain) {
    state.SkipWithError("the chained run was slower than the unchained one");
  }
}

void BM_ChainOnDevice(benchmark::State &state) { runChain(state, true); }
void BM_ChainUnchained(benchmark::State &state) { runChain(state, false); }

void BM_SpeedCheck(benchmark::State &state) {
  OpenCLManager *manager = setUp();
  if (!manager) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  manager->cpu_program = g_embeddedProgram;  // the speed check runs the real program
  for (auto _ : state) {
    Quiet quiet;
    manager->compareKernelSpeeds();
    MP_UI_SetLogOutput(0);
  }
}

}  // namespace

BENCHMARK(BM_ChainOnDevice)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChainUnchained)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SpeedCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
