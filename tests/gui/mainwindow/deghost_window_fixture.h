#pragma once
// The main window as the deghosting tests use it: shown, every merge at full
// size as soon as a setting changes (so that saves need no question), no
// safety questions, and the preview size the test sets restored afterwards.

#include <QtWidgets/QGroupBox>

#include "engine/core/settings.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace ProjectTest {

class DeghostWindowFixture : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = options()->previewMode.load();
    keptRealtime = options()->realtimeMode.load();
    options()->previewMode = false;
    options()->realtimeMode = true;
    window->resize(1360, 800);
    window->show();
    panel = window->m_pHDROperatorDock;
    keptSafety = g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    keptPreviewSize = MP_UI_GetPreviewSize();
  }
  void TearDown() override {
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(keptSafety);
    options()->previewMode = keptPreview;
    options()->realtimeMode = keptRealtime;
    MP_UI_SetPreviewSize(keptPreviewSize);
    ProjectFixture::TearDown();
  }
  static CGlobalOptions *options() { return CGlobalOptions::instance(); }

  // Deghosting switched in the merge panel as the photographer clicks it.
  void setDeghosting(bool on) {
    panel->m_pDeGhostGroupBox->setChecked(on);
    emit panel->m_pDeGhostGroupBox->clicked(on);
  }

  HDROperatorDockWidget *panel = nullptr;
  bool keptPreview = true, keptRealtime = true, keptSafety = true;
  float keptPreviewSize = 1.0f;
};

}  // namespace ProjectTest
