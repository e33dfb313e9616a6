// The merge choices of the post-processing panel (fusion profile, fusion
// metric, merge operator) and their variants browsers: one finished image
// per entry, shown side by side, the pick applied.

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtCore/QVector>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QGridLayout>

#include <cstdio>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "model/main_window_hooks.h"
#include "modules/viewers/algorithm_browser.h"
#include "services/global_options.h"

namespace {
// Upper bound on the images one browser run computes; choices beyond it get neither an image nor
// an entry.
constexpr int kMaxVariants = HDRPostProcessingPanel::kMaxBrowserVariants;

// Changes the index with the combo's signals blocked, for a choice that is merely mirrored: no
// slot runs, and the caller does the recomputing itself. A null combo is ignored.
void setSilently(QComboBox *combo, int index) {
  if (!combo) return;
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
}
}  // namespace

// Rebuilds the list from the merge panel's combo. Row 0 is the prompt, row 1 the separator, and
// profiles start at row 2 as they do in the source, so one index means the same profile in both
// combos. runVariants depends on this when it mirrors its pick.
void HDRPostProcessingDockWidget::updateFusionProfileList() {
  {
    // On a later call the slot below is already connected, and clearing or adding the first item
    // changes the current index. The blocker keeps such a rebuild from loading a profile.
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->clear();
    m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
    m_pFusionProfileComboBox->insertSeparator(1);
    if (HDROperatorDockWidget *merge = mergePanel(); merge && merge->m_pFusionProfileComboBox)
      for (int i = 2; i < merge->m_pFusionProfileComboBox->count(); ++i)
        m_pFusionProfileComboBox->addItem(merge->m_pFusionProfileComboBox->itemText(i));
  }
  // Connected only once filled: filling runs no slot.
  connect(m_pFusionProfileComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::fusionProfileComboBoxIndexChanged, Qt::UniqueConnection);
  // Prompt and separator already make two rows, so three profiles give a count of 5 and a count of
  // 2 hides the group.
  m_pFusionProfileGroup->setVisible(m_pFusionProfileComboBox->count() > 2);
}

// Returns the absolute path of a profile, or an empty string when the name is refused. Folder "/p"
// and name "Soft" give "/p/Soft.pfp".
QString HDRPostProcessingDockWidget::fusionProfilePath(const QString &folder, const QString &name) {
  // Only a plain base name: no folder part, no "." or "..", nothing that
  // leaves the profiles folder once resolved.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
    return QString();
  const QDir base(folder);
  // cleanPath folds doubled separators and dot parts, so the comparison below works on normalised
  // text.
  const QString path = QDir::cleanPath(base.absoluteFilePath(name + QStringLiteral(".pfp")));
  // The file's parent must be exactly the profiles folder. This compares path text; symbolic links
  // are not resolved.
  if (QFileInfo(path).absolutePath() != QDir::cleanPath(base.absolutePath())) return QString();
  return path;
}

void HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked() { runVariants(eVARIANT_PROFILE); }
void HDRPostProcessingDockWidget::HDRFusionMetricBrowserButtonClicked() { runVariants(eVARIANT_METRIC); }
void HDRPostProcessingDockWidget::HDRAlgorithmBrowserButtonClicked() { runVariants(eVARIANT_OPERATOR); }

// Applies the variants of one kind in turn, copies each resulting image, lets the user pick in the
// browser, then applies the pick or, without one, the choice held before. The work is done in
// preview mode. View state, preview mode and preset previews are put back at the end, except after
// a project reset.
void HDRPostProcessingDockWidget::runVariants(EVariantKind kind) {
  HDROperatorDockWidget *merge = mergePanel();
  if (kind == eVARIANT_PROFILE) {
    // The first two rows are no profiles. This exit comes before anything has been saved, stopped
    // or switched, so there is nothing to put back.
    if (m_pFusionProfileComboBox->count() - 2 <= 0) {
      HDRMessageBox box(this, QMessageBox::Information, tr("Keine Profile vorhanden"),
                        tr("Es sind keine Profile für die Anzeige vorhanden."), QString(), tr("Ok"));
      box.setStyleSheet(GUI::OneButtonBoxSheet());
      box.exec();
      return;
    }
    recordEventCode(QStringLiteral("0310_FusionProfileBrowser"));
  }
  // The mode is remembered to decide at the end whether to switch back. The view is saved before
  // the switch, so what gets stored is the view the user had.
  const bool previewBefore = previewModeOn();
  saveViewState();
  stopPresetPreviews();
  if (!previewBefore) togglePreviewMode();

  int count = 0, choice = -1;
  QVector<int> operatorRows;  // list rows of the operator variants
  switch (kind) {
    case eVARIANT_PROFILE:
      count = m_pFusionProfileComboBox->count() - 2;
      // A combo row, not an entry number. With the prompt selected it is 0, which no variant
      // matches, so no entry is marked as reference.
      choice = m_pFusionProfileComboBox->currentIndex();
      break;
    case eVARIANT_METRIC:
      count = m_pHDRFusionMetricComboBox->count();
      choice = m_pHDRFusionMetricComboBox->currentIndex();
      break;
    case eVARIANT_OPERATOR:
      // Only the operators offered: one without its model file is never
      // merged, not even for a variant.
      for (int row = 0; merge && row < merge->getOperatorCount(); ++row)
        if (merge->isOperatorOffered(row)) operatorRows.append(row);
      count = static_cast<int>(operatorRows.size());
      choice = merge ? merge->getCurrentOperatorIndex() : -1;
      break;
  }
  std::printf("HDR-Alg.Amount: %d - selected: %d\n", count, choice);
  std::fflush(stdout);

  // Switched on before the first variant and off after the last; progress and elapsed time are
  // reported in between.
  MP_UI_SetThumbnailRun(1);
  MP_UI_SetThumbnailTime(0.0f);
  QElapsedTimer timer;
  timer.start();
  SVariantBrowserRun run;
  const int computed = std::min(count, kMaxVariants);
  for (int i = 0; i < computed; ++i) {
    // Counted from one: four variants report 0.25, 0.5, 0.75 and 1.
    MP_UI_SetThumbnailProgress(static_cast<float>(i + 1) / static_cast<float>(count));
    QString caption;
    bool reference = false;
    switch (kind) {
      case eVARIANT_PROFILE:
        // Signals stay on here, unlike in setSilently: the index change has to reach the connected
        // slot before the image is read below.
        m_pFusionProfileComboBox->setCurrentIndex(i + 2);
        caption = m_pFusionProfileComboBox->itemText(i + 2);
        reference = i + 2 == choice;
        break;
      case eVARIANT_METRIC:
        m_pHDRFusionMetricComboBox->setCurrentIndex(i);
        caption = m_pHDRFusionMetricComboBox->itemText(i);
        reference = i == choice;
        break;
      case eVARIANT_OPERATOR:
        // This case runs the whole chain itself: select, prepare the series, merge, then recompute
        // the stack on top. The image read below is then the finished result of this operator.
        if (merge) merge->selectOperator(operatorRows.at(i));
        prepareSeries();
        recalculateMerge();
        recomputeLive();
        caption = merge ? merge->getOperatorName(operatorRows.at(i)) : QString();
        // Compares list rows, not entry numbers. With rows 0, 2 and 3 offered and row 2 current,
        // the match comes at i = 1, and entry 1 becomes the reference.
        reference = operatorRows.at(i) == choice;
        break;
    }
    MP_UI_SetThumbnailTime(static_cast<float>(timer.elapsed()));
    int width = 0, height = 0;
    const unsigned short *image = currentImage(width, height);
    // Each variant needs its own copy, since the next one replaces the current image. The copies
    // belong to this function, which releases them with std::free, so eightBitCopy has to allocate
    // to match.
    run.images.append(HDRPostProcessingPanel::eightBitCopy(image, width, height));
    run.sizes.append(QSize(width, height));
    run.captions.append(caption);
    if (reference) run.reference = i;
  }
  MP_UI_SetThumbnailRun(0);
  stopPresetPreviews();
  const int result = runVariantBrowser(run);
  // Freed after the browser has returned, because its entries were given these same pointers, and
  // before the early return, so a reset releases them too.
  for (const unsigned char *image : run.images) std::free(const_cast<unsigned char *>(image));
  // Closed by a project reset: the reset puts everything into its start state.
  if (result == -2) return;

  // For the metric an entry number is also the combo row. A negative result means no pick and
  // keeps the earlier choice.
  const int chosen = result >= 0 ? result : choice;
  switch (kind) {
    case eVARIANT_PROFILE: {
      // Entry 0 is combo row 2, so a result of 3 selects row 5; the earlier choice is a combo row
      // already. Setting an index the combo already has emits nothing, hence the direct call of
      // the slot in that case.
      const int index = result >= 0 ? result + 2 : choice;
      // The profile is loaded again even when the last variant left the combo there.
      if (m_pFusionProfileComboBox->currentIndex() == index)
        fusionProfileComboBoxIndexChanged(index);
      else
        m_pFusionProfileComboBox->setCurrentIndex(index);
      if (merge) setSilently(merge->m_pFusionProfileComboBox, index);
      break;
    }
    case eVARIANT_METRIC:
      // Both combos are set without signals; the merge itself follows once, after the switch.
      setSilently(m_pHDRFusionMetricComboBox, chosen);
      if (merge) setSilently(merge->m_pFusionMetricComboBox, chosen);
      prepareSeries();
      break;
    case eVARIANT_OPERATOR: {
      // Maps the entry back to its list row: with rows 0, 2 and 3 offered, a result of 1 selects
      // row 2. A result outside the list falls back to the earlier choice.
      const int row = result >= 0 && result < operatorRows.size() ? operatorRows.at(result) : choice;
      setSilently(m_pHDRAlgorithmComboBox, row);
      if (merge) merge->selectOperator(row);
      prepareSeries();
      break;
    }
  }
  // If preview mode was on from the start, the chosen variant is computed here. Otherwise
  // switching back already computes it at the full size, and a call here would do the work twice.
  if (previewModeOn() == previewBefore) {
    recalculateMerge();
    recomputeLive();
  } else {
    togglePreviewMode();
  }
  // Comes after the last change of image size, so the saved view is not disturbed again.
  restoreViewState();
  restartPresetPreviews();
}

// ---- The panel inside, through the dock ----

void HDRPostProcessingDockPanel::saveViewState() { m_pDock->saveViewState(); }
// m_pDock has to be set before these forwarders run, as they use it directly.
void HDRPostProcessingDockPanel::restoreViewState() { m_pDock->restoreViewState(); }
void HDRPostProcessingDockPanel::stopPresetPreviews() { m_pDock->stopPresetPreviews(); }
const unsigned short *HDRPostProcessingDockPanel::currentImage(int &width, int &height) {
  return m_pDock->currentImage(width, height);
}
int HDRPostProcessingDockPanel::runVariantBrowser(const SVariantBrowserRun &run) { return m_pDock->runVariantBrowser(run); }

// ---- The main window as the browsers see it ----

HDROperatorDockWidget *HDRPostProcessingDockWidget::mergePanel() const {
  // Null without a main window, so callers in this file test the result.
  return g_pMainWindow != nullptr ? g_pMainWindow->m_pHDROperatorDock : nullptr;
}

bool HDRPostProcessingDockWidget::previewModeOn() const {
  if (g_pMainWindow != nullptr) return g_pMainWindow->previewModeOn();
  // With neither main window nor options the answer is true; runVariants then finds preview mode
  // on and switches nothing.
  return g_Options == nullptr || g_Options->previewMode.load();
}

// Tries three routes in turn: the preview's button, the main window's own toggle, and last the
// bare option flag, which recomputes nothing here.
void HDRPostProcessingDockWidget::togglePreviewMode() {
  HDRImagePreview *preview = g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
  GUI::CPushButton *button = preview != nullptr ? preview->m_pPreviewModeButton : nullptr;
  if (button != nullptr) {
    // Through the tool bar's button, whose handler computes the merge and
    // the shown stack again at the new size (the modules, browsers and
    // editors of this panel work on that result). The switch decides the
    // direction; a button that shows it already is left as it is. Not the
    // user's click: the view stays where the user left it.
    const bool on = !g_pMainWindow->previewModeOn();
    // setChecked emits its signal only on a change. When the button already shows the wanted
    // state, the handler is called directly, or nothing would be computed at the new size.
    preview->keepViewAcross([button, on] {
      if (button->isChecked() != on)
        button->setChecked(on);
      else
        g_pMainWindow->previewModeToggled(on);
    });
  } else if (g_pMainWindow != nullptr) {
    g_pMainWindow->togglePreviewModeButton();
  } else if (g_Options != nullptr) {
    g_Options->previewMode = !g_Options->previewMode.load();
  }
}

void HDRPostProcessingDockWidget::saveViewState() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr) g_pMainWindow->m_pImagePreview->saveViewState();
}

void HDRPostProcessingDockWidget::restoreViewState() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr)
    g_pMainWindow->m_pImagePreview->restoreViewState();
}

void HDRPostProcessingDockWidget::stopPresetPreviews() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pPresetsDockWidget != nullptr)
    g_pMainWindow->m_pPresetsDockWidget->stopPreviews();
}

void HDRPostProcessingDockWidget::restartPresetPreviews() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pPresetsDockWidget != nullptr &&
      g_pMainWindow->m_pPresetsDockWidget->isVisible())
    g_pMainWindow->m_pPresetsDockWidget->restartPreviews(true);
}

const unsigned short *HDRPostProcessingDockWidget::currentImage(int &width, int &height) {
  // Zeroed first, so a caller without a main window gets a null image together with a size of 0 x
  // 0.
  width = height = 0;
  return g_pMainWindow != nullptr ? g_pMainWindow->getCurrentImage(width, height) : nullptr;
}

void HDRPostProcessingDockWidget::recalculateMerge() {
  if (g_pMainWindow != nullptr) g_pMainWindow->recalculateHDR(false, false);
}

void HDRPostProcessingDockWidget::prepareSeries() {
  // Without a series this does nothing, so the callers need no test of their own.
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pCurrentSeries == nullptr) return;
  g_pMainWindow->m_pCurrentSeries->StoreMergeState();
  g_pMainWindow->prepareExposureSeries();
}

int HDRPostProcessingDockWidget::loadFusionProfile(const QString &path) {
  HDROperatorDockWidget *merge = mergePanel();
  // Gives -1 when there is no merge panel to apply the profile.
  return merge != nullptr ? merge->applyFusionProfile(path) : -1;
}

void HDRPostProcessingDockWidget::applyDeGhost() {
  if (g_pMainWindow != nullptr) g_pMainWindow->applyDeGhost(false);
}

void HDRPostProcessingDockWidget::clearDeGhost() {
  if (g_pMainWindow != nullptr) g_pMainWindow->clearDeGhost(false);
}

// Blocks until the browser is closed and returns the picked entry or a negative number. Without a
// browser the answer is -1, which runVariants treats as no pick.
int HDRPostProcessingDockWidget::runVariantBrowser(const SVariantBrowserRun &run) {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pAlgorithmBrowser == nullptr) return -1;
  HDRAlgorithmBrowser *browser = g_pMainWindow->m_pAlgorithmBrowser;
  // Images, sizes and captions are parallel lists with one index. The browser gets the pointers
  // themselves here, so the images have to stay allocated until run() returns.
  for (int i = 0; i < run.images.size(); ++i)
    browser->setEntry(i, run.sizes.at(i).width(), run.sizes.at(i).height(), run.images.at(i));
  browser->setSelectedIndex(run.reference);
  browser->setEntryCount(static_cast<int>(run.images.size()));
  browser->setEntryNames(run.captions);
  return browser->run();
}

QString HDRPostProcessingDockWidget::fusionProfileFolder() const { return HDROperatorDockWidget::fusionProfilesFolder(); }
