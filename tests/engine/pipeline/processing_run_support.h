#pragma once
// Helpers of the processing-run tests: a fixture that starts the engine and
// resets everything a run reads, operator builders, and a progress sink that
// collects what a run reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/processing_run.h"
#include "engine/pipeline/processing_run_host.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace RunTest {

using Image = std::vector<unsigned short>;

// Device-capable kernels (force-CPU flags 0) that have an effect whatever
// their values, a CPU-only kernel whose effect is its first slider, and the
// kernels with a part of their own in the run.
inline const char *const kDev = "MP_calcPixelHDLumSharpen";  // geometry row 4
inline const char *const kDev2 = "MP_calcPixelWarp";
inline const char *const kCpu = "MP_calcPixelSharpen";       // no effect below 0.001
inline const char *const kTM = "MP_calcPixelTMmeanlog";
inline const char *const kMask = "MP_calcPixelMaskLuminance";
inline const char *const kMaskRemove = "MP_calcPixelMaskRemove";
inline const char *const kBlend = "MP_calcPixelOriginalBlend";

// A w x h RGB48 picture with varied values.
inline Image picture(int w, int h, unsigned seed = 7) { return TestPictures::Noise(w, h, seed, 4096, 54095); }

// An operator with `slotCount` slider slots; value[k] goes to slot k, value 0.
inline SPostProcessingOperator makeOp(const char *kernel, std::initializer_list<float> values = {},
                                      int slotCount = 5) {
  SPostProcessingOperator op;
  op.Kernel = QString::fromUtf8(kernel);
  op.uiKernelHash = CPostProcessing::kernelHash(op.Kernel);
  op.name = op.Kernel.mid(12);
  op.pfValues.resize(std::max<int>(slotCount, static_cast<int>(values.size())));
  int k = 0;
  for (float v : values) op.pfValues[k++].fValues[0] = v;
  return op;
}

// Collects (step, value) of every progress report while it lives.
class ProgressLog {
 public:
  ProgressLog() {
    std::lock_guard<std::mutex> lock(mutex());
    entries().clear();
    m_previous = MP_SetProgressSink(&ProgressLog::sink);
  }
  ~ProgressLog() { MP_SetProgressSink(m_previous); }
  std::vector<float> of(int step) const {
    std::lock_guard<std::mutex> lock(mutex());
    std::vector<float> out;
    for (const auto &[s, v] : entries())
      if (s == step) out.push_back(v);
    return out;
  }

 private:
  static void sink(int step, float value) {
    std::lock_guard<std::mutex> lock(mutex());
    entries().emplace_back(step, value);
  }
  static std::vector<std::pair<int, float>> &entries() {
    static std::vector<std::pair<int, float>> e;
    return e;
  }
  static std::mutex &mutex() {
    static std::mutex m;
    return m;
  }
  MP_ProgressSink m_previous = nullptr;
};

class RunFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetLogOutput(0);
    MP_ClearForceCPUFlags();
    CPostProcessing::ReleaseBuffers();
  }
  void TearDown() override {
    CPostProcessing::ReleaseBuffers();
    PP_SetRunHost(nullptr);
    PP_SetStatisticSink(nullptr);
    PP_SetSourceCopyAllocator(nullptr);
    MP_ClearForceCPUFlags();
    MP_UI_SetLuminanceAutoPerPixel(0);
    EngineFixture::TearDown();
  }

  void putImage(const Image &image, int w, int h, bool preview = false) {
    ASSERT_TRUE(CPostProcessing::SetSourceImage(image.data(), w, h, 0, 0, preview));
  }
  Image slotImage(bool preview = false) {
    const unsigned short *buffer = CPostProcessing::GetSlotBuffer(preview);
    const QSize size = CPostProcessing::GetSlotSize(preview);
    if (!buffer) return {};
    return Image(buffer, buffer + static_cast<size_t>(size.width()) * size.height() * 3);
  }
  unsigned short *slotBuffer(bool preview = false) { return CPostProcessing::GetSlotBuffer(preview); }
};

}  // namespace RunTest
