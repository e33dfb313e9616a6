#pragma once
// A post-processing panel with a small catalogue and an attached stack; the
// main window's services are answered by the test: recomputes and the
// stack's flags are counted, preview mode, captions and the engine clock are
// the test's own.

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>

#include <functional>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"
#include "tests/kit/screen_width_fixture.h"

class RecordingPanel : public HDRPostProcessingPanel {
 public:
  using HDRPostProcessingPanel::HDRPostProcessingPanel;
  bool preview = true;
  int previewToggles = 0;
  QStringList captions;
  QStringList statistics;
  double now = 0.0;  // the engine clock, ms
  int toolbarCalls = 0;
  // The geometry painter and the gradient chooser, answered by the test
  // (without an answer: not accepted, no choice).
  std::function<int(HDRPositionPicker *, const QString &)> geometryPainter;
  std::function<int()> gradientChooser;
  float *clipboard() { return geometryClipboard(); }
  // The image shown and the variants browser, answered by the test; the
  // view and preset-preview calls in order.
  std::function<const unsigned short *(int &, int &)> image;
  std::function<int(const SVariantBrowserRun &)> browser;
  QStringList events;

 protected:
  int runGeometryPainter(HDRPositionPicker *picker, const QString &name) override {
    return geometryPainter ? geometryPainter(picker, name) : 0;
  }
  int runGradientChooser() override { return gradientChooser ? gradientChooser() : -1; }
  const unsigned short *currentImage(int &w, int &h) override {
    w = h = 0;
    return image ? image(w, h) : nullptr;
  }
  int runVariantBrowser(const SVariantBrowserRun &run) override { return browser ? browser(run) : -1; }
  void saveViewState() override { events << QStringLiteral("save view"); }
  void restoreViewState() override { events << QStringLiteral("restore view"); }
  void stopPresetPreviews() override { events << QStringLiteral("stop previews"); }
  bool previewModeOn() const override { return preview; }
  void togglePreviewMode() override {
    preview = !preview;
    ++previewToggles;
  }
  void showRealtimeCaption(const QString &text) override { captions.append(text); }
  void addStatistic(const char *counter) override { statistics.append(QString::fromLatin1(counter)); }
  double clockStamp() const override { return now; }
  double millisecondsSince(double stamp) const override { return now - stamp; }
  void ApplyToolbarState() override { ++toolbarCalls; }
};

// Alpha: two sliders (the first a radius), a blend row and a geometry set.
// Beta: one picker of each kind and a blend row. Gamma: a tone-mapping
// operator with one slider and no blend row.
inline QString StackDefinitions() {
  return Operator("MP_calcPixelAlpha", "Alpha", "color",
                  QStringLiteral("<slider visible=\"1\" version=\"0\" name=\"Radius\" min=\"0\" max=\"10000\" "
                                 "default=\"0.25\" unit=\"px\" isradius=\"1\"/>"
                                 "<slider visible=\"1\" version=\"0\" name=\"Stärke\" min=\"0\" max=\"10000\" "
                                 "default=\"0.5\" unit=\"%\"/>") +
                      ComboAndGeometry()) +
         Operator("MP_calcPixelBeta", "Beta", "exposure",
                  QStringLiteral("<position visible=\"1\" version=\"0\" name=\"p\" x=\"0.25\" y=\"0.75\"/>"
                                 "<line visible=\"1\" version=\"0\" name=\"l\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
                                 "<color visible=\"1\" version=\"0\" name=\"c\" r=\"1\" g=\"0.5\" b=\"0\"/>"
                                 "<spline visible=\"1\" version=\"0\" name=\"s\" category=\"0\" default=\"0\" color=\"0\"/>"
                                 "<combo visible=\"1\" version=\"0\"/>")) +
         Operator("MP_calcPixelGamma", "Gamma", "tonemapping",
                  QStringLiteral("<slider visible=\"1\" version=\"0\" name=\"g\" min=\"-100\" max=\"100\" "
                                 "default=\"0.5\" unit=\"\"/>"));
}

class StackFixture : public ::testing::Test {
 protected:
  explicit StackFixture(int screenWidth = 1920) : m_screen(screenWidth) {
    GUI::InitKitResources();
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    panel = new RecordingPanel(&host);
    host.setCentralWidget(panel);
    panel->setLogSink([](const QString &) {});
    panel->AddEffectsToStackedWidget(Definitions(StackDefinitions()));
    panel->AddEffectsToListWidgets();
    SetEventCodeRecorder([this](const QString &code) { codes.append(code); });
    QObject::connect(panel, &HDRPostProcessingPanel::updateCurrentPostProcessing, panel, [this] {
      // The main window reruns only with the changed flag set, and clears it.
      ++recomputes;
      if (stack.m_bModified) ++reruns;
      if (stack.m_bForceUpdate) ++liveRuns;
      stack.m_bModified = false;
      stack.m_bForceUpdate = false;
      if (onRecompute) onRecompute();
    });
    panel->attachStack(&stack, nullptr);
  }
  ~StackFixture() override { SetEventCodeRecorder({}); }

  int catalogueIndex(const char *kernel) const { return panel->m_kernelNames.indexOf(QLatin1String(kernel)); }
  QListWidgetItem *catalogue(const char *kernel) const { return panel->m_catalogueItems.at(catalogueIndex(kernel)); }
  QListWidgetItem *add(const char *kernel) { return panel->addNewOperator(catalogue(kernel)); }
  _QListWidget *list() const { return panel->m_pStackList; }
  QListWidgetItem *entry(int row) const { return list()->item(row); }
  const SOperatorPage &page(const char *kernel) const { return panel->operatorPage(catalogueIndex(kernel)); }
  void resetCounts() {
    recomputes = reruns = liveRuns = 0;
    codes.clear();
  }
  // List and stack in step: order, length, ticks and the mirror.
  void expectInStep() const {
    ASSERT_EQ(list()->count(), stack.m_vOperators.size());
    ASSERT_EQ(panel->m_checkStates.size(), list()->count());
    for (int row = 0; row < list()->count(); ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(entry(row)->data(Qt::UserRole).toUInt(), stack.m_vOperators.at(row).uiKernelHash);
      EXPECT_EQ(entry(row)->checkState() == Qt::Checked, stack.m_vOperators.at(row).bActive);
      EXPECT_EQ(panel->m_checkStates.at(row), stack.m_vOperators.at(row).bActive);
    }
  }

  ScreenWidthScope m_screen;
  HDROptionsWindow options;
  QMainWindow host;
  RecordingPanel *panel = nullptr;
  CPostProcessing stack;
  QStringList codes;
  int recomputes = 0;  // updateCurrentPostProcessing calls
  int reruns = 0;      // of those, with the changed flag set
  int liveRuns = 0;    // of those, with the live-update flag set
  std::function<void()> onRecompute;
};
