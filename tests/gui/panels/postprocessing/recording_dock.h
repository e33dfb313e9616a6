#pragma once
// The post-processing dock with the main window's services it calls
// recorded in order, beside a real merge panel in a bare main window. The
// merged image and the result are the test's buffers.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMainWindow>

#include <memory>
#include <vector>

#include "engine/pipeline/post_processing.h"
#include "gui/kit/combo_box.h"
#include "gui/kit/style_sheets.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "model/main_window_hooks.h"
#include "tests/gui/kit/screen_width_fixture.h"

class RecordingDock : public HDRPostProcessingDockWidget {
 public:
  using HDRPostProcessingDockWidget::HDRPostProcessingDockWidget;
  HDROperatorDockWidget *merge = nullptr;
  QStringList calls;
  QString profiles;  // the profiles folder, with a trailing slash
  std::vector<unsigned short> merged, result;
  int mergedW = 0, mergedH = 0, resultW = 0, resultH = 0;
  bool mouseOver = false;
  bool preview = false;
  bool leavePreviewOption = false;
  struct SCompare {
    QString title;
    const unsigned short *first = nullptr, *second = nullptr;
    int firstW = -1, firstH = -1, secondW = -1, secondH = -1;
    float x = -1.0f, y = -1.0f;
  };
  std::vector<SCompare> compares;

 protected:
  HDROperatorDockWidget *mergePanel() const override { return merge; }
  bool previewModeOn() const override { return preview; }
  void togglePreviewMode() override {
    preview = !preview;
    calls << QStringLiteral("toggle preview");
  }
  void stopPresetPreviews() override { calls << QStringLiteral("stop previews"); }
  void restartPresetPreviews() override { calls << QStringLiteral("restart previews"); }
  void recalculateMerge() override {
    calls << QStringLiteral("recalculateHDR");
    if (merge != nullptr)
      calls << QStringLiteral("merge profile %1").arg(merge->m_pFusionProfileComboBox->currentIndex());
  }
  void prepareSeries() override { calls << QStringLiteral("prepare"); }
  int loadFusionProfile(const QString &path) override {
    calls << QStringLiteral("load ") + QDir(profiles).relativeFilePath(path);
    return HDRPostProcessingDockWidget::loadFusionProfile(path);
  }
  void selectMergeOperator(int row) override {
    calls << QStringLiteral("selectOperator %1 (algorithm %2, merge profile %3)")
                 .arg(row)
                 .arg(m_pHDRAlgorithmComboBox->currentIndex())
                 .arg(merge->m_pFusionProfileComboBox->currentIndex());
    HDRPostProcessingDockWidget::selectMergeOperator(row);
  }
  void applyDeGhost() override { calls << QStringLiteral("applyDeGhost"); }
  void clearDeGhost() override { calls << QStringLiteral("clearDeGhost"); }
  QString fusionProfileFolder() const override { return profiles; }
  const unsigned short *seriesImage(int &w, int &h) override {
    w = mergedW;
    h = mergedH;
    return merged.empty() ? nullptr : merged.data();
  }
  const unsigned short *postProcessingResult(int &w, int &h) override {
    w = resultW;
    h = resultH;
    return result.empty() ? nullptr : result.data();
  }
  bool mouseOverPreview() const override { return mouseOver; }
  void showCompareWindow(const QString &title, const unsigned short *first, int firstW, int firstH,
                         const unsigned short *second, int secondW, int secondH, float x, float y) override {
    compares.push_back({title, first, second, firstW, firstH, secondW, secondH, x, y});
  }
  void centrePreview(float x, float y) override { calls << QStringLiteral("centre %1 %2").arg(x).arg(y); }
  bool pointOfInterestLeavesPreviewMode() const override { return leavePreviewOption; }
  void sendResultImageToHost() override { calls << QStringLiteral("send to host"); }
  void exitProgram() override { calls << QStringLiteral("exit"); }
};

// The dock and a merge panel at a screen width, event codes collected, a
// stack attached (or not), profiles in a temporary folder.
class RecordingDockTest : public ::testing::Test {
 protected:
  explicit RecordingDockTest(int screenWidth = 1920) : m_screen(screenWidth) {
    GUI::InitKitResources();
    ::testing::internal::CaptureStdout();
    merge = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR"), &host, Qt::WindowFlags());
    dock = std::make_unique<RecordingDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    dock->merge = merge.get();
    dock->profiles = m_folder.path() + QStringLiteral("/profiles/");
    QDir().mkpath(dock->profiles);
    dock->updateHDRAlgorithmLists();
    dock->updateFusionProfileList();
    QObject::connect(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [this] {
      dock->calls << QStringLiteral("updateCurrentPostProcessing %1%2")
                         .arg(stack.m_bModified ? QStringLiteral("M") : QString(),
                              stack.m_bForceUpdate ? QStringLiteral("F") : QString());
      stack.m_bModified = stack.m_bForceUpdate = false;
    });
    SetEventCodeRecorder([this](const QString &code) { codes << code; });
  }
  ~RecordingDockTest() override { SetEventCodeRecorder({}); }

  void attach() { dock->setPostProcessing(&stack); }

  ScreenWidthScope m_screen;
  QTemporaryDir m_folder;
  QMainWindow host;
  CPostProcessing stack;
  std::unique_ptr<HDROperatorDockWidget> merge;
  std::unique_ptr<RecordingDock> dock;
  QStringList codes;
};
