#pragma once
// Recording executor: records every OpenCLManager::executeKernel call (kernel
// name, size, layouts, parameter rows 0..10, progress arguments, upload and
// download flags, source and destination, the record's measured luminance
// and scale, and the engine's force mode, log switch, panorama mode,
// interactive-run flag and per-pixel luminance flags at the call)
// while it lives. By default each call is passed on to the real executor; a
// test may instead answer calls itself (`answer`), for example to check a
// call sequence without running kernels.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/opencl/opencl_manager.h"

namespace LmvTest {

struct RecordedCall {
  std::string name;
  unsigned width = 0;
  unsigned height = 0;
  unsigned sourceBytesPerPixel = 0;
  unsigned destinationBytesPerPixel = 0;
  float rows[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};
  int progressStep = 0;
  float progressOffset = 0.0f;
  float progressScale = 0.0f;
  bool upload = false;
  bool download = false;
  int forceMode = 0;
  int logOutput = 0;
  int result = 0;
  const unsigned short *source = nullptr;
  const unsigned short *destination = nullptr;
  float lummin = 0.0f;
  float lummax = 0.0f;
  float previewscalingfactor = 0.0f;
  int panoramaMode = 0;
  int interactiveRun = 0;
  int luminanceAutoPerPixel = 0;
};

class RecordingExecutor {
 public:
  // Answers a call instead of the real executor.
  using Answer = std::function<int(const ExecuteKernelCall &)>;

  explicit RecordingExecutor(Answer answer = nullptr) : m_answer(std::move(answer)) {
    OpenCLManager::instance()->setExecuteKernelHook(
        [this](const ExecuteKernelCall &call) { return record(call); });
  }
  ~RecordingExecutor() { OpenCLManager::instance()->setExecuteKernelHook(nullptr); }
  RecordingExecutor(const RecordingExecutor &) = delete;
  RecordingExecutor &operator=(const RecordingExecutor &) = delete;

  const std::vector<RecordedCall> &calls() const { return m_calls; }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const RecordedCall &call : m_calls) out.push_back(call.name);
    return out;
  }

 private:
  int record(const ExecuteKernelCall &call) {
    RecordedCall entry;
    entry.name = call.name ? call.name : "";
    entry.width = call.width;
    entry.height = call.height;
    entry.sourceBytesPerPixel = call.sourceBytesPerPixel;
    entry.destinationBytesPerPixel = call.destinationBytesPerPixel;
    if (call.params) std::memcpy(entry.rows, call.params->p, sizeof entry.rows);
    entry.progressStep = call.progressStep;
    entry.progressOffset = call.progressOffset;
    entry.progressScale = call.progressScale;
    entry.upload = call.upload;
    entry.download = call.download;
    entry.forceMode = MP_UI_GetCalcForceMode();
    entry.logOutput = MP_UI_GetLogOutput();
    entry.source = call.source;
    entry.destination = call.destination;
    if (call.params) {
      entry.lummin = call.params->lummin;
      entry.lummax = call.params->lummax;
      entry.previewscalingfactor = call.params->previewscalingfactor;
    }
    entry.panoramaMode = MP_UI_GetPanoramaMode();
    entry.interactiveRun = MP_UI_GetInteractiveRun();
    entry.luminanceAutoPerPixel = MP_UI_GetLuminanceAutoPerPixel();
    // Inside the hook executeKernel runs the real executor.
    entry.result = m_answer ? m_answer(call)
                            : OpenCLManager::instance()->executeKernel(
                                  call.name, call.width, call.height, call.source,
                                  call.destination, call.sourceBytesPerPixel,
                                  call.destinationBytesPerPixel, call.params, call.progressStep,
                                  call.progressOffset, call.progressScale, call.upload,
                                  call.download);
    m_calls.push_back(entry);
    return entry.result;
  }

  Answer m_answer;
  std::vector<RecordedCall> m_calls;
};

}  // namespace LmvTest
