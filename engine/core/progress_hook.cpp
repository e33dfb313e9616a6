#include "engine/core/progress_hook.h"

#include <atomic>

#include "engine/core/settings.h"

namespace {
std::atomic<MP_ProgressSink> g_sink{nullptr};

// One kernel runs at a time; the triple is written by the dispatcher before
// the kernel starts and read by its splitter on the same thread.
int g_stepKey = -1;
float g_offset = 0.0f;
float g_scale = 0.0f;
}  // namespace

MP_ProgressSink MP_SetProgressSink(MP_ProgressSink sink) { return g_sink.exchange(sink); }

MP_ProgressSink MP_GetProgressSink() { return g_sink.load(); }

void ProgressUpdate(int stepKey, float value) {
  MP_UI_SetProgress(value);
  if (stepKey < 0) return;
  if (MP_ProgressSink sink = g_sink.load()) sink(stepKey, value);
}

void MP_SetProgressTriple(int stepKey, float offset, float scale) {
  g_stepKey = stepKey;
  g_offset = offset;
  g_scale = scale;
}

void MP_GetProgressTriple(int* stepKey, float* offset, float* scale) {
  if (stepKey) *stepKey = g_stepKey;
  if (offset) *offset = g_offset;
  if (scale) *scale = g_scale;
}

void MP_ReportKernelProgress(int rowsDone, int height) {
  if (height < 1) return;
  ProgressUpdate(g_stepKey, g_offset + g_scale * (static_cast<float>(rowsDone) / static_cast<float>(height)));
}
