// The main window as the host of the image stacking run
// (modules/stacking/stacking_host.h) and the stacking command's run.

#include <memory>

#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/options_window.h"
#include "engine/core/settings.h"
#include "modules/stacking/image_stacking_run.h"
#include "modules/stacking/stacking_host.h"

namespace {

// Adapter between the stacking run and the main window: each call is forwarded and nothing is
// cached, so the run sees the window's present state. It holds the window by reference without
// owning it, so the window must outlive the host.
class MainWindowStackingHost : public StackingHost {
 public:
  explicit MainWindowStackingHost(HDRMainWindow &window) : m_window(window) {}

  QWidget *window() const override { return &m_window; }
  QString lastDialogPath(const QString &key) const override { return m_window.getLastDialogPath(key); }
  void setLastDialogPath(const QString &path, const QString &key, bool stripFileName) override {
    m_window.setLastDialogPath(path, key, stripFileName);
  }
  QString singleImageFolder() const override {
    // Without an options window the folder is an empty string; the series and results folders
    // follow the same rule.
    return m_window.m_pOptionsWindow != nullptr ? m_window.m_pOptionsWindow->singleImagePath() : QString();
  }
  QString seriesFolder() const override {
    return m_window.m_pOptionsWindow != nullptr ? m_window.m_pOptionsWindow->seriesPath() : QString();
  }
  QString resultsFolder() const override {
    return m_window.m_pOptionsWindow != nullptr ? m_window.m_pOptionsWindow->resultsPath() : QString();
  }
  QString imageOpenFilter() const override { return m_window.m_sImageFilter; }
  QString resultSaveFilter() const override { return m_window.m_sResultFilter; }
  // Static members of the main window answer this and the next call, so neither depends on the
  // window's state.
  QString savedFormatFilter(unsigned index) const override { return HDRMainWindow::savedFormatFilter(index); }
  int savedFormatIndex(const QString &path) const override { return HDRMainWindow::savedFormatIndex(path); }
  QStringList chooseImages(const QString &caption, const QString &start, const QString &filter) override {
    // Only the file list of the dialog's result is handed on.
    return RunImageFileDialog(&m_window, caption, start, filter, QString(), true).files;
  }
  QString chooseSavePath(const QString &caption, const QString &start, const QString &filters,
                         const QString &selectedFilter) override {
    return AskResultSavePath(&m_window, caption, start, filters, selectedFilter);
  }
  bool checkSavePath(const QString &path) override { return ResultSaveUsable(&m_window, path); }
  void setLuminanceWeights(float red, float green, float blue) override {
    // The weights take effect with or without an options window: its setter takes them when it
    // exists, otherwise they go straight to the engine setting.
    if (m_window.m_pOptionsWindow != nullptr)
      m_window.m_pOptionsWindow->setLuminanceWeights(red, green, blue);
    else
      MP_UI_SetLuminanceWeights(red, green, blue);
  }
  bool writeStackedImage(const QString &path, const unsigned short *mean, const float *meanFloat, int width,
                         int height, const QString &masterPath) override {
    // The 16-bit and the float picture go to the writer in one call, and its result returns
    // unchanged, so the run learns whether the write succeeded.
    return m_window.writeResultImage(path, mean, 100, true, meanFloat, width, height, masterPath, nullptr);
  }
  int progressDelay() const override { return m_window.getProgressDelay(); }

 private:
  HDRMainWindow &m_window;
};

}  // namespace

QString HDRMainWindow::stackImageSequence() {
  // Declared before the run that is built on it: locals are destroyed in reverse order, so the
  // host outlives the run.
  MainWindowStackingHost host(*this);
  CImageStackingRun run(host);
  return run.run();
}
