// The HDR merge panel's dynamic range (compression slider, its curve, the
// three searches and the dynamic-range text), the black and white point, the
// depth map, the plug-in export buttons and the colour-scheme refresh.

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/display/diagrams.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/_qlabel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/hdr_operator_dock_support.h"
#include "gui/preview/image_preview.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"
#include "services/hdr_statistic.h"

using namespace OperatorDock;

namespace {

// Without a main window nothing is counted. A missing statistic object skips only the counter, and
// the event code is still recorded.
void CountUse(const char *counter, const char *code) {
  if (g_pMainWindow == nullptr) return;
  if (g_pMainWindow->m_pHDRStatistic != nullptr) g_pMainWindow->m_pHDRStatistic->add(QString::fromLatin1(counter), 1);
  g_pMainWindow->recordEventCode(QString::fromLatin1(code));
}

}  // namespace

// ---- dynamic range ----

void HDROperatorDockWidget::updateSigmoidGraph() {
  // The graph grows with the extra size: 0 gives 236 x 150 and 100 gives 336 x 225. Multiplying by
  // 3 before dividing by 4 loses less to integer division.
  const int s = ScreenExtra();
  const int width = s + 236;
  const int height = 3 * s / 4 + 150;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  MP_UI_DrawSigmoidCurve(pixels.data(), width, height, width, m_pSigmoidSlider->valueRel());
  // The image only wraps the vector's memory, with 4 bytes per pixel and no padding between rows.
  // The vector must therefore outlive the conversion to a pixmap.
  const QImage image(reinterpret_cast<const uchar *>(pixels.data()), width, height, 4 * width,
                     QImage::Format_ARGB32);
  m_pSigmoidGraphLabel->setPixmap(QPixmap::fromImage(image));
}

// Redraws the curve itself, so the graph is right whether or not the reset makes the slider report
// a change.
void HDROperatorDockWidget::resetSigmoid() {
  m_pSigmoidSlider->resetToDefault();
  updateSigmoidGraph();
}

// Without a current series the label keeps its last text. Preview mode replaces the figure by a
// hint, but only while its button is shown.
void HDROperatorDockWidget::updateDynamicRangeLabel() {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pCurrentSeries == nullptr) return;
  const HDRImagePreview *preview = g_pMainWindow->m_pImagePreview;
  // When the button has an action, the action's visibility decides; otherwise the button's own
  // hidden flag does.
  const bool buttonShown = preview != nullptr && preview->m_pPreviewModeButton != nullptr &&
                           (preview->m_pPreviewModeAction != nullptr ? preview->m_pPreviewModeAction->isVisible()
                                                                     : !preview->m_pPreviewModeButton->isHidden());
  if (g_pMainWindow->previewModeOn() && buttonShown) {
    m_pDynamicRangeLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
    return;
  }
  // A range of 1023 reads "1023:1 (10.00 EV)", since 1023 + 1 is 2 to the power of 10. The added 1
  // also keeps the logarithm defined for a range of 0, which then shows 0.00 EV.
  const double r = g_pMainWindow->m_pCurrentSeries->DynamicRange;
  m_pDynamicRangeLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", r) + QStringLiteral("(") +
                                QString::asprintf("%5.2f", static_cast<double>(MP_Log2(static_cast<float>(r + 1.0)))) +
                                QStringLiteral(" EV)"));
}

// Measures the mean luminance, sets the slider to (1 - mean) to the power of exponent, asks for an
// update and measures again, until the mean settles. For means between 0 and 1 a larger exponent
// gives a lower slider value.
void HDROperatorDockWidget::optimizeDynamicRange(float exponent) {
  HDRImagePreview *preview = g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
  // Saved before the preview mode may change and restored only after it has been switched back, so
  // the user returns to the same view.
  if (preview != nullptr) preview->saveViewState();
  const bool switchedPreview = enterPreviewModeForSearch(
      tr("HDR-Dynamik Optimierung"), tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus "
                                        "durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?"));
  // Lies at least 1 away from any mean of 0 or more, so the first round cannot end the loop.
  float previous = -1.0f;
  // Ten rounds at most, in case the mean keeps swinging by more than 0.01.
  for (int iteration = 0; iteration < 10; ++iteration) {
    const float mean = resultMeanLuminance();
    // A mean above 1 would make the base negative, and pow with a fractional exponent would return
    // NaN. The clamp turns this case into 0.
    m_pSigmoidSlider->setValueRel(std::pow(std::max(0.0f, 1.0f - mean), exponent));
    updateSigmoidGraph();
    emit operatorUpdatedForced();
    // Tested after the slider is set, so the last measured mean has been used when the loop ends.
    if (std::fabs(previous - mean) <= 0.01f) break;
    previous = mean;
  }
  // Switches back only if this search switched the mode; a preview mode the user had on stays on.
  if (switchedPreview) g_pMainWindow->togglePreviewModeButton();
  if (preview != nullptr) preview->restoreViewState();
}

void HDROperatorDockWidget::sigmoidSliderValueChanged() {
  updateSigmoidGraph();
  emit operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked() {
  CountUse("m_iHDRDynamicHighUsed", "0304_DynamicHighContrast");
  // A mean of 0.5 gives 0.5 to the power of 6, about 0.016.
  optimizeDynamicRange(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked() {
  CountUse("m_iHDRDynamicOptimalUsed", "0305_DynamicNormal");
  // The same mean of 0.5 gives about 0.22 here.
  optimizeDynamicRange(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked() {
  CountUse("m_iHDRDynamicCompressedUsed", "0306_DynamicCompressed");
  // The same mean of 0.5 gives about 0.71 here, the highest of the three.
  optimizeDynamicRange(0.5f);
}

// ---- black and white point, depth map ----

void HDROperatorDockWidget::setWeightedBWPoint(bool on) { m_pBWCheckBox->setChecked(on); }
// The default is on.
void HDROperatorDockWidget::resetWeightedBWPoint() { m_pBWCheckBox->setChecked(true); }

// The sliders are reset with their signals blocked, so they do not each ask for a new merge.
// setChecked does not send clicked() either, and this function emits no update itself.
void HDROperatorDockWidget::resetDepthMap() {
  for (HDRSlider *slider : {m_pDepthmapSmoothSlider, m_pDepthmapErodeSlider}) {
    const QSignalBlocker block(slider);
    slider->resetToDefault();
  }
  m_pDepthmapInvertButton->setChecked(false);
}

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapInvertButtonClicked() {
  if (g_pMainWindow != nullptr) g_pMainWindow->recordEventCode(QStringLiteral("0313_DepthMapInvert"));
  emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked() {
  if (g_pMainWindow == nullptr) return;
  g_pMainWindow->recordEventCode(QStringLiteral("0314_DepthMapSaved"));
  g_pMainWindow->saveDepthMap();
}

// ---- plug-in export buttons ----

void HDROperatorDockWidget::createPluginExportButtons() {
  // The member field points to the class's own button pointer, so the loop can store each new
  // button where the other methods look for it.
  struct SButton {
    QPushButton **member;
    const char *text;
    const char *icon;
    const char *tip;
    int height;
    const char *slot;
  };
  // The texts are only marked for translation here; tr() and Tip() look them up in the loop.
  const SButton buttons[] = {
      {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo",
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Abschließen and Export to LR"), 46,
       SLOT(exportLRButtonClicked())},
      {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo",
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Abschließen and Export to Photoshop"), 46,
       SLOT(exportPSButtonClicked())},
      {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Abschließen and Export to Photoshop Elements"), 46,
       SLOT(exportPSEButtonClicked())},
      {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel",
       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "tooltip Export Abbrechen"), 36, SLOT(exportCancelButtonClicked())},
  };
  for (const SButton &b : buttons) {
    auto *button = new GUI::CPushButton(QStringLiteral("  ") + tr(b.text), this);
    button->setIcon(ThemeIcon(b.icon));
    button->setToolTip(Tip(b.tip));
    button->setFlat(true);
    button->setFixedHeight(b.height);
    // The slot comes from the table as text, so the string form of connect is needed. A misspelt
    // slot name shows up only at run time.
    connect(button, SIGNAL(clicked()), this, b.slot);
    contentLayout()->addWidget(button);
    // Buttons start hidden; setImportApplication shows those that fit the host.
    button->hide();
    *b.member = button;
  }
  // Styled after the loop, when all four export pointers are set.
  refreshButtonStyles();
}

// Needs the buttons from createPluginExportButtons. The names are compared exactly, including
// case, so at most one export button is visible and an unknown application shows none. The cancel
// button depends on the mode alone.
void HDROperatorDockWidget::setImportApplication(const QString &application, const QString &mode) {
  m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
  m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
  m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
  m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

void HDROperatorDockWidget::exportLRButtonClicked() {
  if (g_pMainWindow != nullptr) g_pMainWindow->sendResultImageToHost();
}
void HDROperatorDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDROperatorDockWidget::exportCancelButtonClicked() {
  // Set before exit() is called, so that the exit already finds the value 0.
  MP_UI_SetAskForSave(0);
  if (g_pMainWindow != nullptr) g_pMainWindow->exit();
}

// ---- colour scheme ----

void HDROperatorDockWidget::refreshStyleImage() { updateSigmoidGraph(); }
void HDROperatorDockWidget::refreshStyleSheets() { applyParameterStackStyle(); }

void HDROperatorDockWidget::refreshButtonStyles() {
  // The casts give the list one element type, which the loop over a braced list requires.
  for (QWidget *button : {static_cast<QWidget *>(m_pExportLRButton), static_cast<QWidget *>(m_pExportPSButton),
                          static_cast<QWidget *>(m_pExportPSEButton), static_cast<QWidget *>(m_pDeGhostOptimizeButton)})
    GUI::SetGreenButtonStyle(button);
  GUI::SetRedButtonStyle(m_pExportCancelButton);
}
