// The main window as the host of the batch window (modules/batch/batch_host.h).

#include "gui/mainwindow/main_window.h"

#include <QtWidgets/QCheckBox>

#include "gui/mainwindow/info_dock.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/combo_box.h"
#include "modules/batch/batch_host.h"

namespace {

// Translates the batch window's requests into calls on the main window's docks and options.
// Nothing is cached: each request looks up its dock or window at that moment, so the answers
// follow the current state of the interface. Where a dock or the options window does not exist,
// getters answer with an empty, zero, false or -1 value and setters do nothing. The batch window
// changes the merge settings only with the operator dock's signals blocked, and it can put the
// info text and optimizer states aside and bring them back after a run.
bool Checked(const QCheckBox *box) { return box != nullptr && box->isChecked(); }

// Holds the main window by reference and owns nothing, so the window must outlive the host. The
// const methods can still hand out changeable docks, because constness does not reach through the
// reference.
class MainWindowBatchHost : public BatchHost {
 public:
  explicit MainWindowBatchHost(HDRMainWindow &window) : m_window(window) {}

  QWidget *window() const override { return &m_window; }

  // Lists the entries in the combo box's order. selectHdrPreset searches for the same texts, so an
  // entry from here can be passed back unchanged.
  QStringList hdrPresetEntries() const override {
    QStringList entries;
    if (const GUI::CComboBox *box = hdrPresetBox())
      for (int i = 0; i < box->count(); ++i) entries.append(box->itemText(i));
    return entries;
  }
  QString currentHdrPreset() const override {
    const GUI::CComboBox *box = hdrPresetBox();
    return box != nullptr ? box->currentText() : QString();
  }
  // Returns false and changes nothing when there is no box or no entry with exactly this text,
  // upper and lower case included.
  bool selectHdrPreset(const QString &text) override {
    GUI::CComboBox *box = hdrPresetBox();
    const int index = box != nullptr ? box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    // An index of 0 or more also proves that the dock exists, since hdrPresetBox gives a box only
    // through the dock. The lines below therefore use the dock without a test.
    if (index < 0) return false;
    // The box's own change applies the preset to the dock; the dock's
    // signals stay blocked, so the main window does not merge again.
    const bool blocked = m_window.m_pHDROperatorDock->blockSignals(true);
    box->setCurrentIndex(index);
    // Restores the earlier state rather than plain false, so a caller that had already blocked the
    // dock's signals keeps them blocked.
    m_window.m_pHDROperatorDock->blockSignals(blocked);
    // A preset of an "(AI)" operator without its model file gave way to
    // the fallback preset: the dock says so now.
    m_window.m_pHDROperatorDock->announceReplacement();
    return true;
  }

  // Titles, load flags and preset indexes all follow the order of m_PresetBoxes, so position i
  // means the same preset in this list, in postProcessingPresetsLoaded and in
  // postProcessingPreset(i).
  QStringList postProcessingPresetTitles() const override {
    QStringList titles;
    if (m_window.m_pPresetsDockWidget != nullptr)
      for (const HDRPresetGroupBox *box : m_window.m_pPresetsDockWidget->m_PresetBoxes) titles.append(box->title());
    return titles;
  }
  QList<bool> postProcessingPresetsLoaded() const override {
    QList<bool> loaded;
    if (m_window.m_pPresetsDockWidget != nullptr)
      for (const HDRPresetGroupBox *box : m_window.m_pPresetsDockWidget->m_PresetBoxes) loaded.append(!box->m_bLoadFailed);
    return loaded;
  }
  // Gives the position of the highlighted box, or -1 when none is highlighted or the dock does not
  // exist. The loop runs to the end, so with several highlighted boxes the last one counts.
  int currentPostProcessingPreset() const override {
    int current = -1;
    if (m_window.m_pPresetsDockWidget != nullptr) {
      const auto &boxes = m_window.m_pPresetsDockWidget->m_PresetBoxes;
      for (int i = 0; i < boxes.size(); ++i)
        if (boxes.at(i)->isHighlighted()) current = i;
    }
    return current;
  }

  // A result of 0 can also mean that there is no post-processing dock.
  int structureType() const override {
    return postProcessing() != nullptr ? postProcessing()->structureType() : 0;
  }
  void setStructureType(int type) override {
    if (postProcessing() != nullptr) postProcessing()->setStructureType(type);
  }
  // The saved state stays with the dock and is not returned. Call this before setAllOptimizersOn
  // or setAllOptimizersOff if restoreOptimizerStates is to bring back the user's choice.
  void saveOptimizerStates() override {
    if (postProcessing() != nullptr) postProcessing()->storeOptimizerState();
  }
  void restoreOptimizerStates() override {
    if (postProcessing() != nullptr) postProcessing()->restoreOptimizerState();
  }
  void setAllOptimizersOn() override {
    if (postProcessing() != nullptr) postProcessing()->setAllOptimizersOn();
  }
  void setAllOptimizersOff() override {
    if (postProcessing() != nullptr) postProcessing()->setAllOptimizersOff();
  }

  QString seriesFolder() const override { return options() != nullptr ? options()->seriesPath() : QString(); }
  QString resultsFolder() const override { return options() != nullptr ? options()->resultsPath() : QString(); }
  // The options window is tested before its check box is read; a missing window or box counts as
  // not checked. The next two queries work the same way.
  bool browserStartsInLastFolder() const override {
    return options() != nullptr && Checked(options()->m_pBatchAutoLoadCheckBox);
  }
  bool includeSubfoldersByDefault() const override {
    return options() != nullptr && Checked(options()->m_pBatchRecsursiveCheckBox);
  }
  bool resetHdrAlgorithms() const override {
    return options() != nullptr && Checked(options()->m_pResetHDRAlgorithmCheckBox);
  }

  QString lastDialogPath(const QString &key) const override { return m_window.getLastDialogPath(key); }
  void setLastDialogPath(const QString &path, const QString &key) override {
    m_window.setLastDialogPath(path, key, false);
  }
  // Copies the shown text into a second field of the dock. setInfoText can then show run messages
  // without touching the copy, until restoreInfoText shows it again.
  void saveInfoText() override {
    if (HDRInfoDockWidget *dock = m_window.m_pInfoDockWidget) dock->m_strSavedInfoText = dock->m_strInfoText;
  }
  QString savedInfoText() const override {
    return m_window.m_pInfoDockWidget != nullptr ? m_window.m_pInfoDockWidget->m_strSavedInfoText : QString();
  }
  // Replaces only the copy that restoreInfoText will show; the text on display stays as it is.
  void setSavedInfoText(const QString &html) override {
    if (m_window.m_pInfoDockWidget != nullptr) m_window.m_pInfoDockWidget->m_strSavedInfoText = html;
  }
  void setInfoText(const QString &html) override {
    if (m_window.m_pInfoDockWidget != nullptr) m_window.m_pInfoDockWidget->setInfoText(html);
  }
  void restoreInfoText() override {
    if (HDRInfoDockWidget *dock = m_window.m_pInfoDockWidget) dock->setInfoText(dock->m_strSavedInfoText);
  }
  void loadSystemTextures() override {
    // The flag keeps repeated requests from loading the textures again.
    if (!m_window.m_bSystemTexturesLoaded) m_window.loadSystemTextures();
  }

  // ---- the series rows' previews ----
  QString mergeKernelName() const override {
    return m_window.m_pHDROperatorDock != nullptr ? m_window.m_pHDROperatorDock->getCurrentKernelName() : QString();
  }
  // Fills the caller's table, which needs room for the whole parameter set; the batch run host
  // allocates kMergeParameterRows * kMergeParameterColumns floats for the same call. Without a
  // dock the table keeps its old contents, so preset it if that matters.
  void mergeParameters(float *table) const override {
    if (m_window.m_pHDROperatorDock != nullptr && table != nullptr) m_window.m_pHDROperatorDock->getParameters(table);
  }
  QString mergeOperatorName() const override {
    const HDROperatorDockWidget *dock = m_window.m_pHDROperatorDock;
    return dock != nullptr ? dock->getOperatorName(dock->getCurrentOperatorIndex()) : QString();
  }
  bool showMergeSettings(const QString &kernel, const float *table) override {
    HDROperatorDockWidget *dock = m_window.m_pHDROperatorDock;
    if (dock == nullptr) return false;
    // Blocks the dock's signals until the return, after showOperator has finished, so listeners do
    // not take the displayed settings for a change by the user.
    const QSignalBlocker blocker(dock);
    return dock->showOperator(kernel, table);
  }
  // Hands out the preset box's own object, not a copy: the caller must not delete it, and changes
  // to it change the preset. An index outside the list gives null.
  CPostProcessing *postProcessingPreset(int index) const override {
    if (m_window.m_pPresetsDockWidget == nullptr) return nullptr;
    const auto &boxes = m_window.m_pPresetsDockWidget->m_PresetBoxes;
    return index >= 0 && index < boxes.size() ? boxes.at(index)->m_pPostProcessing : nullptr;
  }

  // ---- run start and end ----
  SResultWriteOptions resultWriteOptions() const override { return m_window.resultWriteOptions(); }
  bool saveHdrResult(const QString &path, int width, int height, FIBITMAP *bitmap,
                     const SResultWriteHooks &hooks) const override {
    // The hooks travel on as a pointer to the caller's object, which must stay alive during the
    // call.
    return m_window.saveHdrResult(path, width, height, bitmap, &hooks);
  }

 private:
  // The single way to the preset box; null covers both a missing dock and a missing box.
  GUI::CComboBox *hdrPresetBox() const {
    return m_window.m_pHDROperatorDock != nullptr ? m_window.m_pHDROperatorDock->m_pHDRPresetComboBox : nullptr;
  }
  HDRPostProcessingDockWidget *postProcessing() const { return m_window.m_pPostProcessingDockWidget; }
  HDROptionsWindow *options() const { return m_window.m_pOptionsWindow; }

  HDRMainWindow &m_window;
};

}  // namespace

std::unique_ptr<BatchHost> MakeBatchHost(HDRMainWindow &window) { return std::make_unique<MainWindowBatchHost>(window); }
