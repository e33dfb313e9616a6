#pragma once
// Helpers for the finishing-stage tests: a finishing panel whose settings a
// test sets directly and which records the optimizer's reports, a recorder of
// the engine's progress entry, and guards that restore engine switches.

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/pipeline/finishing_panel.h"

namespace FinishingTest {

class FakeFinishingPanel : public IFinishingPanel {
 public:
  FakeFinishingPanel() { m_previous = PP_SetFinishingPanel(this); }
  ~FakeFinishingPanel() override { PP_SetFinishingPanel(m_previous); }
  FakeFinishingPanel(const FakeFinishingPanel &) = delete;
  FakeFinishingPanel &operator=(const FakeFinishingPanel &) = delete;

  SFilmSettings film;
  std::vector<std::pair<int, SFilmTypeValues>> films;  // film index -> record
  SOptimizerSettings optimizer;
  SVirtualDetailSettings virtualDetail;
  SGrainSettings grain;
  bool focusOn = false;
  float focusSensitivity = 0.0f;
  int focusRefreshes = 0;
  bool sca = false;
  std::vector<std::pair<EOptimizerStep, float>> reports;

  SFilmSettings filmSettings() const override { return film; }
  bool filmTypeValues(int filmIndex, SFilmTypeValues *values) const override {
    for (const auto &entry : films)
      if (entry.first == filmIndex) {
        *values = entry.second;
        return true;
      }
    return false;
  }
  SOptimizerSettings optimizerSettings() const override { return optimizer; }
  void reportOptimizerValue(EOptimizerStep step, float measured) override { reports.emplace_back(step, measured); }
  SVirtualDetailSettings virtualDetailSettings() const override { return virtualDetail; }
  SGrainSettings grainSettings() const override { return grain; }
  bool focusPeakingOn() const override { return focusOn; }
  float focusPeakingSensitivity() const override { return focusSensitivity; }
  void refreshFocusPeakingPreview() override { ++focusRefreshes; }
  bool scaViewOn() const override { return sca; }

 private:
  IFinishingPanel *m_previous = nullptr;
};

// Records ProgressUpdate calls with a step key of 0 or above while it lives.
class ProgressRecorder {
 public:
  ProgressRecorder() {
    instance() = this;
    m_previous = MP_SetProgressSink(&ProgressRecorder::sink);
  }
  ~ProgressRecorder() {
    MP_SetProgressSink(m_previous);
    instance() = nullptr;
  }
  // The values posted under one step, in order.
  std::vector<float> values(int step) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<float> out;
    for (const auto &e : m_events)
      if (e.first == step) out.push_back(e.second);
    return out;
  }

 private:
  static ProgressRecorder *&instance() {
    static ProgressRecorder *current = nullptr;
    return current;
  }
  static void sink(int step, float value) {
    if (ProgressRecorder *r = instance()) {
      std::lock_guard<std::mutex> lock(r->m_mutex);
      r->m_events.emplace_back(step, value);
    }
  }
  mutable std::mutex m_mutex;
  std::vector<std::pair<int, float>> m_events;
  MP_ProgressSink m_previous = nullptr;
};

// Sets the engine's batch, real-time-preview and thumbnail switches, the
// luminance weights and the log switch for one test and restores them.
class EngineSwitches {
 public:
  EngineSwitches()
      : m_batch(MP_UI_GetBatchMode()),
        m_realtime(MP_UI_GetRealtimePreviewRun()),
        m_thumb(MP_UI_GetThumbnailRun()),
        m_log(MP_UI_GetLogOutput()),
        m_perPixel(MP_UI_GetLuminanceAutoPerPixel()),
        m_suppress(MP_UI_GetSuppressFocusPeaking()) {
    MP_UI_GetLuminanceWeights(&m_r, &m_g, &m_b);
    MP_UI_SetLogOutput(0);
  }
  ~EngineSwitches() {
    MP_UI_SetBatchMode(m_batch);
    MP_UI_SetRealtimePreviewRun(m_realtime);
    MP_UI_SetThumbnailRun(m_thumb);
    MP_UI_SetLogOutput(m_log);
    MP_UI_SetLuminanceAutoPerPixel(m_perPixel);
    MP_UI_SetSuppressFocusPeaking(m_suppress);
    MP_StoreLuminanceWeights(m_r, m_g, m_b);
  }

 private:
  int m_batch, m_realtime, m_thumb, m_log, m_perPixel, m_suppress;
  float m_r = 0, m_g = 0, m_b = 0;
};

// The y values of a six-point curve row.
inline std::vector<float> curveY(const float *row) {
  std::vector<float> y;
  for (int i = 0; i < 6; ++i) y.push_back(row[2 * i + 1]);
  return y;
}

}  // namespace FinishingTest
