/*
 * Runs the real dock without a main window, so tests can see which services it asks for and in
 * what order. The dock subclass answers each request from plain fields that a test sets
 * beforehand, and adds a line to a log; a few overrides then go on to the base class so that its
 * real work still happens. The fixture builds the merge panel and the dock, fills their lists and
 * logs each rerun signal in the same list as the service calls. The stack is connected only when a
 * test calls attach(), so the dock can also be tested without one.
 */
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

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"
#include "tests/kit/screen_width_fixture.h"

class RecordingDock : public HDRPostProcessingDockWidget {
 public:
  using HDRPostProcessingDockWidget::HDRPostProcessingDockWidget;
  // Not owned; the fixture holds the panel. It must be set before a merge operator is selected,
  // because that override reads the panel's profile row.
  HDROperatorDockWidget *merge = nullptr;
  // One log for the overrides and the fixture's rerun handler, so the order between a service call
  // and a recomputation can be checked.
  QStringList calls;
  QString profiles;  // the profiles folder, with a trailing slash
  // An empty vector stands for no image: the getters then return null, though they still report
  // the sizes stored below.
  std::vector<unsigned short> merged, result;
  int mergedW = 0, mergedH = 0, resultW = 0, resultH = 0;
  bool mouseOver = false;
  bool preview = false;
  bool leavePreviewOption = false;
  // Arguments of one compare window. The pointers are kept as passed and the pixels are not
  // copied, so they can be compared with the test's buffers but must not be read after those
  // buffers change.
  struct SCompare {
    QString title;
    const unsigned short *first = nullptr, *second = nullptr;
    int firstW = -1, firstH = -1, secondW = -1, secondH = -1;
    float x = -1.0f, y = -1.0f;
  };
  std::vector<SCompare> compares;
  // The image shown (RGB48) and the series, for copy-to-source and transfers.
  std::vector<unsigned short> current;
  int currentW = 0, currentH = 0;
  CExposureSeries *series = nullptr;
  bool realtime = false;
  // The preview mode when the image shown was last fetched.
  bool previewAtImage = false;
  bool realtimeAtImage = false;
  // Indexed by the EModuleWindow value, like the name table in clearModuleWindow.
  bool autoUndo[3] = {};
  // What each module window answers (true: closed by the user).
  bool stencilAnswer = true, colorAnswer = true, painterAnswer = true;
  QPair<int, int> transferAnswer{0, 0};
  // The engine state each window found, as "window: switches" lines, and
  // the state at each preview toggle and rerun.
  QStringList windows, engineStates;
  // Engine switches as a window sees them: stencil, selective painter,
  // colour module, module window open, focus-peaking suppression; then the
  // preview mode.
  QString engineState() const {
    // With the stencil on, a module window open and preview mode set, this gives "S1 P0 C0 W1 F0
    // preview".
    return QStringLiteral("S%1 P%2 C%3 W%4 F%5 %6")
        .arg(MP_UI_GetStencilActive())
        .arg(MP_UI_GetSelectivePainterActive())
        .arg(MP_UI_GetColorModuleActive())
        .arg(MP_UI_GetModuleWindowOpen())
        .arg(MP_UI_GetSuppressFocusPeaking())
        .arg(preview ? QStringLiteral("preview") : QStringLiteral("full"));
  }

 protected:
  // Notes both modes at the moment of the request, so a test can tell whether the dock had left
  // preview or realtime mode before it fetched the image.
  const unsigned short *currentImage(int &w, int &h) override {
    previewAtImage = preview;
    realtimeAtImage = realtime;
    w = currentW;
    h = currentH;
    return current.empty() ? nullptr : current.data();
  }
  CExposureSeries *currentSeries() const override { return series; }
  bool realtimeModeOn() const override { return realtime; }
  void toggleRealtimeMode() override {
    realtime = !realtime;
    calls << QStringLiteral("toggle realtime");
  }
  void storeUndoPoint() override { calls << QStringLiteral("setUndo"); }
  void addUsageCount(const char *counter) override { calls << QStringLiteral("count ") + QLatin1String(counter); }
  bool autoUndoBeforeModule(EModuleWindow module) const override { return autoUndo[module]; }
  void saveViewState() override { calls << QStringLiteral("save view"); }
  void restoreViewState() override { calls << QStringLiteral("restore view"); }
  void resetMergeFinishing() override {
    // Logged before the base class runs, so whatever the base work logs comes after this line.
    calls << QStringLiteral("merge finishing");
    HDRPostProcessingDockWidget::resetMergeFinishing();
  }
  void clearModuleWindow(EModuleWindow module) override {
    // The order has to follow the values of EModuleWindow, since the module is used directly as
    // the index.
    static const char *const names[] = {"stencil", "selective", "colour"};
    calls << QStringLiteral("clear ") + QLatin1String(names[module]);
  }
  bool runStencilPainter(const unsigned short *image, int w, int h) override {
    // The third number is 1 only if the dock passed the result buffer itself, judged by its
    // address; a copy with equal pixels gives 0.
    windows << QStringLiteral("stencil %1x%2 %3: ").arg(w).arg(h).arg(image == result.data()) + engineState();
    calls << QStringLiteral("stencil window");
    return stencilAnswer;
  }
  bool runColorModule() override {
    windows << QStringLiteral("colour: ") + engineState();
    calls << QStringLiteral("colour window");
    return colorAnswer;
  }
  bool runSelectivePainter(int startMode, int a, int b) override {
    windows << QStringLiteral("painter %1 (%2, %3): ").arg(startMode).arg(a).arg(b) + engineState();
    calls << QStringLiteral("painter window");
    return painterAnswer;
  }
  // The test's painter takes any mask type of its transfer answer.
  bool isValidMaskType(int a, int b) const override { return a >= 0 && b >= 0; }
  QPair<int, int> runSelectivePainterTransfer(int kind, const unsigned short *buffer, int w, int h, int startMode,
                                              bool direct) override {
    // The first sample tells which buffer was passed, provided the test fills its buffers with
    // different values; -1 stands for null.
    windows << QStringLiteral("transfer %1 %2x%3 first %4 start %5 direct %6")
                   .arg(kind)
                   .arg(w)
                   .arg(h)
                   .arg(buffer != nullptr ? buffer[0] : -1)
                   .arg(startMode)
                   .arg(direct);
    calls << QStringLiteral("transfer window");
    return transferAnswer;
  }
  HDROperatorDockWidget *mergePanel() const override { return merge; }
  bool previewModeOn() const override { return preview; }
  void togglePreviewMode() override {
    // Taken before the flip, so the line names the mode being left and the switches set at that
    // time.
    engineStates << QStringLiteral("toggle: ") + engineState();
    preview = !preview;
    calls << QStringLiteral("toggle preview");
  }
  void stopPresetPreviews() override { calls << QStringLiteral("stop previews"); }
  void restartPresetPreviews() override { calls << QStringLiteral("restart previews"); }
  void recalculateMerge() override {
    // The merge panel's profile row is logged with the request, which shows whether the panel had
    // already been switched when the merge was started.
    calls << QStringLiteral("recalculateHDR");
    if (merge != nullptr)
      calls << QStringLiteral("merge profile %1").arg(merge->m_pFusionProfileComboBox->currentIndex());
  }
  void prepareSeries() override { calls << QStringLiteral("prepare"); }
  int loadFusionProfile(const QString &path) override {
    // Logged relative to the profile folder, because the temporary path differs in each run. The
    // real load follows and its result is returned unchanged.
    calls << QStringLiteral("load ") + QDir(profiles).relativeFilePath(path);
    return HDRPostProcessingDockWidget::loadFusionProfile(path);
  }
  void selectMergeOperator(int row) override {
    // Logged before the base class acts, so the algorithm and profile rows are those in force when
    // the operator was requested.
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
  void exportWebAnimation(int a, int b, int q, int w, int e1, int e2, int e3, int e4, const QString &author,
                          const QString &title) override {
    // Author and title go into one arg() call on purpose. In separate calls a title marker such as
    // %1 inside the author's text would be replaced as well. The brackets make empty texts
    // visible.
    calls << QStringLiteral("web %1 %2 %3 %4 %5 %6 %7 %8 [%9] [%10]")
                 .arg(a).arg(b).arg(q).arg(w).arg(e1).arg(e2).arg(e3).arg(e4).arg(author, title);
  }
  void exportVideo(int a, int b, int q, int w, int e1, int e2, int e3, int e4, const QString &author,
                   const QString &title) override {
    // Same layout as the web line apart from the first word, so a mix-up of the two exports shows
    // at once.
    calls << QStringLiteral("video %1 %2 %3 %4 %5 %6 %7 %8 [%9] [%10]")
                 .arg(a).arg(b).arg(q).arg(w).arg(e1).arg(e2).arg(e3).arg(e4).arg(author, title);
  }
};

// The dock and a merge panel at a screen width, event codes collected, a
// stack attached (or not), profiles in a temporary folder.
class RecordingDockTest : public ::testing::Test {
 protected:
  // The screen width is set by the first member, before any widget is built. Standard output is
  // captured only while the two panels are constructed and then discarded, which keeps their
  // messages out of the test log.
  explicit RecordingDockTest(int screenWidth = 1920) : m_screen(screenWidth) {
    GUI::InitKitResources();
    ::testing::internal::CaptureStdout();
    merge = std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR"), &host, Qt::WindowFlags());
    dock = std::make_unique<RecordingDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    // The panel, the folder path and the folder itself have to be in place before the two list
    // updates, since the dock's overrides answer from them.
    dock->merge = merge.get();
    dock->profiles = m_folder.path() + QStringLiteral("/profiles/");
    QDir().mkpath(dock->profiles);
    dock->updateHDRAlgorithmLists();
    dock->updateFusionProfileList();
    // Stands in for the computation. It logs the engine state and the stack's flags, for example
    // "updateCurrentPostProcessing MF" when both are set, and then clears the flags so that the
    // next entry shows only what was set since.
    QObject::connect(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [this] {
      dock->engineStates << QStringLiteral("rerun: ") + dock->engineState();
      dock->calls << QStringLiteral("updateCurrentPostProcessing %1%2")
                         .arg(stack.m_bModified ? QStringLiteral("M") : QString(),
                              stack.m_bForceUpdate ? QStringLiteral("F") : QString());
      stack.m_bModified = stack.m_bForceUpdate = false;
    });
    // The recorder is global and the lambda writes into this fixture's codes, so the destructor
    // has to remove it before the member is gone.
    SetEventCodeRecorder([this](const QString &code) { codes << code; });
  }
  ~RecordingDockTest() override { SetEventCodeRecorder({}); }

  // Hands the dock a pointer to the fixture's own stack; before this call the dock works without
  // one.
  void attach() { dock->setPostProcessing(&stack); }

  // The order of these members matters. They are destroyed from the bottom up, so the dock and the
  // merge panel go before the stack and before their parent window; the window would otherwise
  // delete its children first and leave the unique_ptrs to delete them again.
  ScreenWidthScope m_screen;
  QTemporaryDir m_folder;
  QMainWindow host;
  CPostProcessing stack;
  std::unique_ptr<HDROperatorDockWidget> merge;
  std::unique_ptr<RecordingDock> dock;
  QStringList codes;
};
