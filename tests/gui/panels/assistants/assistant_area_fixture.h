#pragma once
// The post-processing dock with its calls recorded (recording_dock.h), an
// options window, and a presets dock over two system presets of its own, so
// that what an assistant hands to "every preset stack" can be seen in each
// box. Helpers move a slider as the user does and count what a change did.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <memory>

#include "gui/panels/options_window.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/hdr_slider.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"
#include "tests/gui/panels/presets/presets_fixture.h"

class AssistantAreaTest : public RecordingDockTest {
 protected:
  AssistantAreaTest() {
    options = std::make_unique<HDROptionsWindow>();
    HDRPresetsDockWidget::setSystemPresetFolder(m_presetFolder.path() + QStringLiteral("/"));
    WritePreset(m_presetFolder.path() + QStringLiteral("/pp_v2_a.ini"), QStringLiteral("a"), QStringLiteral("natural"));
    WritePreset(m_presetFolder.path() + QStringLiteral("/pp_v2_b.ini"), QStringLiteral("b"), QStringLiteral("natural"));
    presets = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), &host, Qt::WindowFlags());
  }
  ~AssistantAreaTest() override {
    presets.reset();
    HDRPresetsDockWidget::setSystemPresetFolder(QString());
    options.reset();
  }

  // The user moves a slider: its value as a fraction, then the signal.
  static void move(HDRSlider *slider, float fraction) {
    slider->setValueRel(fraction);
    emit slider->valueUpdated();
  }
  // The stacks of every preset box.
  QList<CPostProcessing *> presetStacks() const {
    QList<CPostProcessing *> stacks;
    for (HDRPresetGroupBox *box : presets->m_PresetBoxes) stacks << box->m_pPostProcessing;
    return stacks;
  }
  // The preset stacks and the dock's current one.
  QList<CPostProcessing *> everyStack() {
    QList<CPostProcessing *> stacks = presetStacks();
    stacks << &stack;
    return stacks;
  }
  // How often the dock asked for a recompute, and stopped and restarted the
  // preset previews, since the calls were last cleared.
  int recomputes() const { return dock->calls.filter(QStringLiteral("updateCurrentPostProcessing")).size(); }
  int stops() const { return dock->calls.filter(QStringLiteral("stop previews")).size(); }
  int restarts() const { return dock->calls.filter(QStringLiteral("restart previews")).size(); }
  void clear() {
    dock->calls.clear();
    codes.clear();
  }

  QTemporaryDir m_presetFolder;
  std::unique_ptr<HDROptionsWindow> options;
  std::unique_ptr<HDRPresetsDockWidget> presets;
};
