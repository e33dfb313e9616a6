// The blend-mode browser of an operator's page: the result is rendered once
// for every blend mode of the page's first combo box (at preview size), the
// renderings are shown side by side in the variants browser, and the picked
// blend mode is applied to the operator.

#include <QtCore/QList>
#include <QtWidgets/QStackedWidget>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/combo_box.h"
#include "model/main_window_hooks.h"

unsigned char *HDRPostProcessingPanel::eightBitCopy(const unsigned short *image, int width, int height) {
  if (!image || width <= 0 || height <= 0) return nullptr;
  const quint64 pixels = static_cast<quint64>(width) * static_cast<quint64>(height);
  if (pixels > std::numeric_limits<size_t>::max() / 3) return nullptr;
  auto *buffer = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(pixels) * 3));
  if (!buffer) return nullptr;
  for (quint64 i = 0; i < pixels * 3; ++i) buffer[i] = static_cast<unsigned char>(image[i] >> 8);
  return buffer;
}

void HDRPostProcessingPanel::layermodeTypBrowserButtonClicked() {
  const int row = m_pStackList->currentRow();
  const int pageIndex = row >= 0 ? pageOfRow(row) : -1;
  if (pageIndex < 0 || operatorPage(pageIndex).comboBoxes.isEmpty()) return;
  GUI::CComboBox *combo = operatorPage(pageIndex).comboBoxes.first();
  recordEventCode(QStringLiteral("0706_LayermodeBrowser"));

  const bool previewBefore = previewModeOn();
  saveViewState();
  stopPresetPreviews();
  if (!previewBefore) togglePreviewMode();

  const int count = combo->count();
  const int before = combo->currentIndex();
  MP_UI_SetThumbnailRun(1);
  MP_UI_SetThumbnailTime(0.0f);
  const double start = clockStamp();
  SVariantBrowserRun run;
  QList<int> entryOfVariant;
  for (int d = 0; d < count && entryOfVariant.size() < kMaxBrowserVariants; ++d) {
    MP_UI_SetThumbnailProgress(static_cast<float>(d + 1) / static_cast<float>(count));
    // Separators give no variant.
    if (combo->itemText(d).isEmpty()) continue;
    // With its signals on: the operator's blend slot takes the mode and a
    // ticked operator is recomputed.
    combo->setCurrentIndex(d);
    MP_UI_SetThumbnailTime(static_cast<float>(millisecondsSince(start)));
    int width = 0, height = 0;
    const unsigned short *image = currentImage(width, height);
    if (d == before) run.reference = static_cast<int>(run.images.size());
    run.images.append(eightBitCopy(image, width, height));
    run.sizes.append(QSize(width, height));
    run.captions.append(combo->itemText(d));
    entryOfVariant.append(d);
  }
  MP_UI_SetThumbnailRun(0);
  std::printf("Create Images: %.0f ms\n", millisecondsSince(start));
  std::fflush(stdout);
  stopPresetPreviews();

  const int result = runVariantBrowser(run);
  for (const unsigned char *image : run.images) std::free(const_cast<unsigned char *>(image));
  // Closed by a project reset: the reset puts everything into its start state.
  if (result == -2) return;
  combo->setCurrentIndex(result >= 0 && result < entryOfVariant.size() ? entryOfVariant.at(result) : before);
  if (previewModeOn() == previewBefore)
    recompute(true);
  else
    togglePreviewMode();
  restoreViewState();
}

const unsigned short *HDRPostProcessingPanel::currentImage(int &width, int &height) {
  width = height = 0;
  return nullptr;
}

int HDRPostProcessingPanel::runVariantBrowser(const SVariantBrowserRun &) { return -1; }
