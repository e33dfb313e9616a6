// Opening the module windows of the panel (stencil painter, selective
// painter, colour module). Each opening follows one protocol: usage noted,
// optionally an undo point, the module stages that would already show in
// the image the window works on switched off in the engine, the result
// recomputed without them, the window run modally, the switches restored,
// the module's own stage switched on, and a recompute when the window
// reports a change. The transfer buttons hand an image or a mask to the
// selective painter through the engine's hand-over buffer.

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMessageBox>

#include <cstring>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/assistants/preset_choosers.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/picker_geometry_sets.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "model/main_window_hooks.h"
#include "modules/colormodule/color_module.h"
#include "modules/geometry/geometry_painter.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/transfer_window.h"
#include "modules/stencil/stencil_painter.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"

namespace {

// One engine switch a launcher sets for the window and restores, before
// the window opens (step 7 of the protocol) or after it (step 9).
struct SModuleSwitch {
  int (*get)();
  // Must accept whatever the getter returned, since the saved value goes back through it.
  void (*set)(int);
  // Value in force from the guard's construction until the matching restore call.
  int value;
  // True for a switch that only has to shape the recompute before the window; false for one that
  // must stay changed while the window itself is running.
  bool restoreBeforeWindow;
};

// Holds the switch values of one launcher run. It has no destructor that restores: the launcher
// has to call restore(true) and restore(false), which together cover each entry once.
class CSwitchGuard {
 public:
  explicit CSwitchGuard(std::initializer_list<SModuleSwitch> switches) : m_switches(switches) {
    // All values are read before the first one is set, so a setter that influences another switch
    // cannot spoil a saved value. m_saved[i] belongs to m_switches[i].
    for (const SModuleSwitch &entry : m_switches) m_saved.push_back(entry.get());
    for (const SModuleSwitch &entry : m_switches) entry.set(entry.value);
  }
  // Puts back the entries whose flag equals the argument and leaves the others alone. In
  // selectivePainterOpen, restore(true) resets the painter's own stage, and restore(false) the
  // remaining four switches.
  void restore(bool beforeWindow) {
    for (size_t i = 0; i < m_switches.size(); ++i)
      if (m_switches[i].restoreBeforeWindow == beforeWindow) m_switches[i].set(m_saved[i]);
  }

 private:
  std::vector<SModuleSwitch> m_switches;
  std::vector<int> m_saved;
};

// A check box that does not exist counts as not ticked.
bool checked(const QCheckBox *box) { return box != nullptr && box->isChecked(); }

}  // namespace

// ---- The protocol ----

void HDRPostProcessingDockWidget::stencilOpenButtonClicked() {
  // The undo point comes before any switch is touched, so it is stored with the stages as the user
  // left them.
  if (autoUndoBeforeModule(eMODULE_STENCIL)) storeUndoPoint();
  addUsageCount("m_iStencilWindowOpened");
  recordEventCode(QStringLiteral("0403_SensorCorrection"));

  // The stencil's own stage is off for the recompute, so the painter gets an image that does not
  // already contain its effect. Both entries are restored before the window opens, which leaves
  // restore(false) below with nothing to do.
  CSwitchGuard switches({{MP_UI_GetStencilActive, MP_UI_SetStencilActive, 0, true},
                         {MP_UI_GetSuppressFocusPeaking, MP_UI_SetSuppressFocusPeaking, 1, true}});
  // Read before the mode can be toggled; finishModuleWindow compares the mode after the window
  // with this value.
  const bool previewBefore = previewModeOn();
  saveViewState();
  // The painter works on the result at preview size.
  if (previewBefore)
    recomputeLive();
  else
    togglePreviewMode();
  QCoreApplication::processEvents();
  stopPresetPreviews();
  // Only now may the switches go back: the result fetched below was computed while they were
  // changed.
  switches.restore(true);
  int width = 0, height = 0;
  const unsigned short *image = postProcessingResult(width, height);
  // The conditions are tested from left to right, so without a usable image the painter is not
  // opened and the run counts as unchanged. finishModuleWindow is still called.
  const bool changed = image != nullptr && width > 0 && height > 0 && runStencilPainter(image, width, height);
  switches.restore(false);
  finishModuleWindow(m_pStencilActiveButton, MP_UI_SetStencilActive, changed, previewBefore);
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked() {
  if (autoUndoBeforeModule(eMODULE_SELECTIVE)) storeUndoPoint();
  addUsageCount("m_iSelectivePaintWindowOpened");
  recordEventCode(QStringLiteral("0402_SelectivePainter"));
  selectivePainterOpen(false, false);
}

// Shared by the plain opening and the transfers. With transfer set, the hand-over buffer must
// already be filled; direct is only passed through to the transfer window.
void HDRPostProcessingDockWidget::selectivePainterOpen(bool transfer, bool direct) {
  // Taken before the recomputes below, which can themselves mark the project as unsaved.
  const bool unsavedBefore = projectUnsaved();
  // Button and engine must agree that the stage was on. If it was off, finishModuleWindow switches
  // it on, and that is a real change to the project.
  const bool activeBefore = m_pSelectivePainterActiveButton->isChecked() && MP_UI_GetSelectivePainterActive() == 1;
  // Only the painter's own stage is restored before the window. Stencil and colour module stay off
  // while it is open, so what it computes in the meantime is free of them too.
  CSwitchGuard switches({{MP_UI_GetSelectivePainterActive, MP_UI_SetSelectivePainterActive, 0, true},
                         {MP_UI_GetStencilActive, MP_UI_SetStencilActive, 0, false},
                         {MP_UI_GetColorModuleActive, MP_UI_SetColorModuleActive, 0, false},
                         {MP_UI_GetModuleWindowOpen, MP_UI_SetModuleWindowOpen, 1, false},
                         {MP_UI_GetSuppressFocusPeaking, MP_UI_SetSuppressFocusPeaking, 1, false}});
  const bool previewBefore = previewModeOn();
  saveViewState();
  // The painter works at full size.
  if (previewBefore)
    togglePreviewMode();
  else
    recomputeLive();
  QCoreApplication::processEvents();
  stopPresetPreviews();
  switches.restore(true);

  bool changed = false;
  if (!transfer) {
    // The negative mask types make runSelectivePainter choose the Show overload without a mask.
    changed = runSelectivePainter(-1, -1, -1);
  } else {
    // Stays at -1, -1 if neither call below finds a matching buffer.
    QPair<int, int> maskType(-1, -1);
    // Opens the transfer window only if the global hand-over buffer has the depth asked for and
    // holds pixels; otherwise maskType keeps its value.
    auto handOver = [&](int bitsPerPixel, int kind) {
      const MP_BitmapBufferRecord &record = MP_BitmapBuffer;
      if (record.bitsPerPixel != bitsPerPixel || record.buffer == nullptr || record.width <= 0 || record.height <= 0)
        return;
      maskType = runSelectivePainterTransfer(kind, reinterpret_cast<const unsigned short *>(record.buffer),
                                             record.width, record.height, 15, direct);
    };
    // The depth set by transferToPainter selects the call: 48 bits for a colour image goes in as
    // kind 1, 16 bits for a mask as kind 2.
    handOver(48, 1);
    handOver(16, 2);
    // Nothing chosen in the transfer window counts as a change: the result
    // is computed again as the painter left it.
    changed = isValidMaskType(maskType.first, maskType.second)
                  ? runSelectivePainter(15, maskType.first, maskType.second)
                  : true;
  }
  switches.restore(false);
  // This may recompute the result, so the saved state of the project is put back only afterwards.
  finishModuleWindow(m_pSelectivePainterActiveButton, MP_UI_SetSelectivePainterActive, changed, previewBefore);
  // The recomputes around a window that changed nothing show the picture
  // as it was: the project stays as saved as it was.
  if (!transfer && !unsavedBefore && activeBefore && !selectivePainterChangedProject()) setProjectUnsaved(false);
}

void HDRPostProcessingDockWidget::colorModuleOpenButtonClicked() {
  if (autoUndoBeforeModule(eMODULE_COLOR)) storeUndoPoint();
  addUsageCount("m_iColorModuleOpened");
  recordEventCode(QStringLiteral("0433_ColorModule"));

  // All four entries are restored before the window, including the module-window flag, so unlike
  // in the selective painter none of them stays changed while it runs.
  CSwitchGuard switches({{MP_UI_GetColorModuleActive, MP_UI_SetColorModuleActive, 0, true},
                         {MP_UI_GetModuleWindowOpen, MP_UI_SetModuleWindowOpen, 1, true},
                         {MP_UI_GetStencilActive, MP_UI_SetStencilActive, 0, true},
                         {MP_UI_GetSuppressFocusPeaking, MP_UI_SetSuppressFocusPeaking, 1, true}});
  const bool previewBefore = previewModeOn();
  saveViewState();
  // The colour module is content with the present preview mode, so nothing is toggled. Unless the
  // mode changes while the window is open, finishModuleWindow therefore takes its recompute
  // branch.
  recomputeLive();
  QCoreApplication::processEvents();
  stopPresetPreviews();
  switches.restore(true);
  const bool changed = runColorModule();
  switches.restore(false);
  finishModuleWindow(m_pColorModuleActiveButton, MP_UI_SetColorModuleActive, changed, previewBefore);
}

// Common end of the three launchers, to be called after the last restore: it switches the module's
// stage on, and an earlier restore would otherwise overwrite that with the saved value.
void HDRPostProcessingDockWidget::finishModuleWindow(GUI::CPushButton *activeButton, void (*engineSwitch)(int),
                                                     bool changed, bool previewBefore) {
  activeButton->setChecked(true);
  // The state is read back from the button, so the engine follows what the button really shows.
  engineSwitch(activeButton->isChecked() ? 1 : 0);
  if (changed) {
    // An operator need not be selected. If one is, it is marked so that the coming recompute does
    // not pass it over.
    if (m_pCurrentPostProcessing != nullptr) {
      m_pCurrentPostProcessing->m_bModified = true;
      m_pCurrentPostProcessing->m_bForceUpdate = true;
    }
    // One action is enough, as toggling also computes the result anew. Example: the stencil
    // painter opened from full size has switched the preview on, so true differs from false and
    // the toggle leads back to full size.
    if (previewModeOn() != previewBefore)
      togglePreviewMode();
    else
      recomputeLive();
  }
  // Counterparts of saveViewState and stopPresetPreviews in the launchers; they run whether or not
  // the window changed something.
  restoreViewState();
  restartPresetPreviews();
}

// ---- Transfers to the selective painter ----

void HDRPostProcessingDockPanel::transferToSelectivePainter(ETransfer kind) {
  switch (kind) {
    case eTRANSFER_FUSION: m_pDock->selectivePainterOpenTransferFusion(); break;
    case eTRANSFER_IMAGE: m_pDock->selectivePainterOpenTransferImage(); break;
    case eTRANSFER_MASK: m_pDock->selectivePainterOpenTransferMask(); break;
  }
}

void HDRPostProcessingDockWidget::selectivePainterOpenTransferFusion() { transferToPainter(eHAND_OVER_FUSION); }
void HDRPostProcessingDockWidget::selectivePainterOpenTransferImage() { transferToPainter(eHAND_OVER_IMAGE); }
void HDRPostProcessingDockWidget::selectivePainterOpenTransferMask() { transferToPainter(eHAND_OVER_MASK); }

// Copies the source into the engine's hand-over buffer, then opens the painter on it. A fusion
// transfer takes the merged image; image and mask transfers both take currentImage, the mask being
// reduced to grey.
void HDRPostProcessingDockWidget::transferToPainter(EHandOver kind) {
  const bool previewBefore = previewModeOn();
  // The hand-over is made from the full-size image.
  if (previewBefore) togglePreviewMode();
  int width = 0, height = 0;
  const unsigned short *source =
      kind == eHAND_OVER_FUSION ? seriesImage(width, height) : currentImage(width, height);
  // Guards against sizes left over from a missing image: the buffer is then requested as 0 x 0 and
  // filled becomes false.
  if (source == nullptr) width = height = 0;
  const bool mask = kind == eHAND_OVER_MASK;
  // 48 bits are three 16-bit channels, matching the 6 bytes per pixel copied below; a mask has a
  // single one. At 4000 x 3000 that makes 72,000,000 bytes for an image and 24,000,000 for a mask.
  MP_UI_AllocBitmapBuffer(width, height, mask ? 16 : 48);
  const bool filled = MP_BitmapBuffer.buffer != nullptr && width > 0 && height > 0;
  if (filled) {
    if (mask)
      MP_CalcGrey16FromRGB48(source, reinterpret_cast<unsigned short *>(MP_BitmapBuffer.buffer), width, height);
    else
      std::memcpy(MP_BitmapBuffer.buffer, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
  }
  // The buffer holds its own copy by now, so the mode can change without harming the hand-over. It
  // must be back before the painter opens, because selectivePainterOpen records the mode it finds
  // as the one to return to.
  if (previewModeOn() != previewBefore) togglePreviewMode();
  if (filled) selectivePainterOpen(true, true);
}

// ---- Information buttons ----

void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked() {
  // One slot serves three buttons and tells them apart by the sender, which is null when the slot
  // is called directly instead of through a signal.
  const QObject *button = sender();
  QString text;
  if (button == nullptr)
    return;
  else if (button == m_pCombinedRAWInfoButton)
    text = tr("combinedRAWSelectiveStencil Info RAW Message Text");
  else if (button == m_pCombinedSelectivePainterInfoButton)
    text = tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text");
  else if (button == m_pCombinedStencilPainterInfoButton)
    text = tr("combinedRAWSelectiveStencil Info StencilPainter Message Text");
  // A sender other than the three buttons leaves the text empty, and no box appears.
  if (text.isEmpty()) return;
  HDRMessageBox box(this, QMessageBox::Information, tr("combinedRAWSelectiveStencil Info Message Box Title"), text,
                    QString(), tr("Ok"));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
  box.exec();
}

// ---- The main window as the launchers see it ----

bool HDRPostProcessingDockWidget::autoUndoBeforeModule(EModuleWindow module) const {
  // Without an options window no automatic undo point is made.
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pOptionsWindow == nullptr) return false;
  const HDROptionsWindow *options = g_pMainWindow->m_pOptionsWindow;
  switch (module) {
    case eMODULE_STENCIL: return checked(options->m_pAutoUndoStencilCheckBox);
    case eMODULE_SELECTIVE: return checked(options->m_pAutoUndoSelectivePaintCheckBox);
    case eMODULE_COLOR: return checked(options->m_pAutoUndoColorModuleCheckBox);
  }
  return false;
}

void HDRPostProcessingDockWidget::addUsageCount(const char *counter) {
  // The count is dropped if there is no statistic store.
  if (HDRStatistic *store = SeriesStatisticStore()) store->add(QString::fromLatin1(counter), 1);
}

bool HDRPostProcessingDockWidget::runStencilPainter(const unsigned short *image, int width, int height) {
  // A painter that does not exist reports no change, so the launcher finishes without a recompute.
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pStencilPainter == nullptr) return false;
  return g_pMainWindow->m_pStencilPainter->Show(image, width, height);
}

bool HDRPostProcessingDockWidget::runColorModule() {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pColorModule == nullptr) return false;
  return g_pMainWindow->m_pColorModule->Show();
}

bool HDRPostProcessingDockWidget::runSelectivePainter(int startMode, int maskTypeA, int maskTypeB) {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pSelectivePainter == nullptr) return false;
  // Both types must be negative for the plain overload: -1, -1, -1 becomes Show(-1), while 15, 2,
  // 0 is passed on with the pair (2, 0).
  if (maskTypeA < 0 && maskTypeB < 0) return g_pMainWindow->m_pSelectivePainter->Show(startMode);
  return g_pMainWindow->m_pSelectivePainter->Show(startMode, QPair<int, int>(maskTypeA, maskTypeB));
}

QPair<int, int> HDRPostProcessingDockWidget::runSelectivePainterTransfer(int kind, const unsigned short *buffer,
                                                                         int width, int height, int startMode,
                                                                         bool direct) {
  // The same pair that maskType starts with in selectivePainterOpen.
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pSelectivePainter == nullptr) return {-1, -1};
  SelectivePainterTransfer::CTransfer *transfer = g_pMainWindow->m_pSelectivePainter->Transfer();
  const CSePa_MaskDescription chosen = transfer->Show(kind, buffer, QSize(width, height), startMode, direct);
  return {static_cast<int>(chosen.m_eType), chosen.m_iSubType};
}

bool HDRPostProcessingDockWidget::isValidMaskType(int maskTypeA, int maskTypeB) const {
  return CSelectivePainter::isValidMaskType(QPair<int, int>(maskTypeA, maskTypeB));
}

bool HDRPostProcessingDockWidget::selectivePainterChangedProject() const {
  // Answers true when there is no painter to ask, so the caller does not clear the unsaved state
  // on a guess.
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pSelectivePainter == nullptr) return true;
  return g_pMainWindow->m_pSelectivePainter->LastOpeningChanged();
}

// The enabled state of the save action serves as the project's unsaved flag; setProjectUnsaved
// writes the same state.
bool HDRPostProcessingDockWidget::projectUnsaved() const {
  return g_pMainWindow != nullptr && g_pMainWindow->saveProjectAct != nullptr &&
         g_pMainWindow->saveProjectAct->isEnabled();
}

void HDRPostProcessingDockWidget::setProjectUnsaved(bool unsaved) {
  if (g_pMainWindow == nullptr || g_pMainWindow->saveProjectAct == nullptr) return;
  g_pMainWindow->saveProjectAct->setEnabled(unsaved);
  g_pMainWindow->refreshWindowTitle();
}

// ---- Geometry painter and gradient chooser ----

float *HDRPostProcessingDockPanel::geometryClipboard() { return m_pDock->m_geometryClipboard; }

int HDRPostProcessingDockPanel::runGeometryPainter(HDRPositionPicker *picker, const QString &operatorName) {
  return m_pDock->runGeometryPainter(picker, operatorName);
}

int HDRPostProcessingDockPanel::runGradientChooser() { return m_pDock->runGradientChooser(); }

int HDRPostProcessingDockWidget::runGeometryPainter(HDRPositionPicker *picker, const QString &operatorName) {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pGeometryPainter == nullptr) return 0;
  if (picker == nullptr) return g_pMainWindow->m_pGeometryPainter->Show(nullptr, operatorName);
  // Wraps the picker for the painter and lives on the stack, so it is valid only until Show
  // returns.
  PickerGeometrySets sets(picker);
  return g_pMainWindow->m_pGeometryPainter->Show(&sets, operatorName);
}

int HDRPostProcessingDockWidget::runGradientChooser() {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pGradientWindow == nullptr) return -1;
  HDRGradientWindow *chooser = g_pMainWindow->m_pGradientWindow;
  chooser->exec();
  // Read after exec has returned, when the window is closed; -1 above stands for a missing window.
  return chooser->m_iSelection;
}
