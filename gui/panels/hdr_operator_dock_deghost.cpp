// Deghosting in the HDR merge panel. The settings belong to the RAW
// development dialog: every reaction first copies the panel's controls into
// the dialog, then asks the main window to rerun the detection (apply), to
// merge again without one (force) or to clear the manual weights. The
// gradient picture shows where the correction acts, and the optimisation
// searches the local method and the blend strength from the mean luminance of
// the merged result.

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "engine/core/settings.h"
#include "engine/measure/luminance_stats.h"
#include "engine/merge/deghost.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/deghost_gradient_label.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "modules/raw/raw_development_window.h"
#include "model/series_float_fusion.h"
#include "services/global_options.h"

namespace {

constexpr int kUserGradientEntry = 0;
constexpr int kBlankGradientEntry = 2;  // the separator after "Vollständig"

void Apply() {
  if (g_pMainWindow != nullptr) g_pMainWindow->applyDeGhost(true);
}

void Force() {
  if (g_pMainWindow != nullptr) g_pMainWindow->forceOperatorUpdate();
}

// The current series' ghost residue (preview or full size), -1 without one.
double GhostResidue(bool fullSize = false) {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pCurrentSeries == nullptr) return -1.0;
  return SeriesGhostResidue(*g_pMainWindow->m_pCurrentSeries, fullSize);
}

// A residue clearly above another: a still scene measures about the same
// either way, up to the noise of two merges.
bool ClearlyAbove(double residue, double start) { return start >= 0.0 && residue > start * 1.1 + 1e-6; }

// Two merges differ in brightness away from every moving object by more
// than this many levels (of 255): the picture got darker or brighter, not
// only freer of copies.
constexpr double kBrightnessTolerance = 2.0;

// The brightness of the current series' full-size result away from every
// moving object; empty without one.
std::vector<double> StillBrightness() {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pCurrentSeries == nullptr) return {};
  return SeriesStillBrightness(*g_pMainWindow->m_pCurrentSeries);
}

// Merges the current settings at full size, whatever the preview mode.
void MergeFullSize() {
  if (g_pMainWindow == nullptr) return;
  std::atomic<bool> &previewMode = CGlobalOptions::instance()->previewMode;
  const bool kept = previewMode.load();
  previewMode = false;
  g_pMainWindow->recalculateHDR(false, false);
  previewMode = kept;
}

// Whether the series' full-size result is the merge of the current
// settings: at full size every change merges at once.
bool FullSizeResultCurrent() {
  const CGlobalOptions *options = CGlobalOptions::instance();
  return !options->previewMode.load() && options->realtimeMode.load();
}

bool SafetyQuestionsOn() {
  return g_pOptionsWindow != nullptr && g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

bool AskYesNo(QWidget *parent, const QString &title, const QString &text) {
  HDRMessageBox box(parent, QMessageBox::Question, title, text,
                    QCoreApplication::translate("HDROperatorDockWidget", "Ja"),
                    QCoreApplication::translate("HDROperatorDockWidget", "Nein"));
  box.setStyleSheet(GUI::TwoButtonBoxSheet());
  box.exec();
  return box.isYesClicked();
}

}  // namespace

// ---- links to the RAW development dialog ----

int HDROperatorDockWidget::getDeGhostGradientFlags() const {
  const GUI::CPushButton *buttons[8] = {m_pDeGhostGradientButton1, m_pDeGhostGradientButton2,
                                        m_pDeGhostGradientButton3, m_pDeGhostGradientButton4,
                                        m_pDeGhostGradientButton5, m_pDeGhostGradientButton6,
                                        m_pDeGhostGradientButton7, m_pDeGhostGradientButton8};
  int flags = 0;
  for (int i = 0; i < 8; ++i)
    if (buttons[i] != nullptr && buttons[i]->isChecked()) flags |= 1 << i;
  return flags;
}

void HDROperatorDockWidget::setDeGhostGradientFlags(int flags) {
  GUI::CPushButton *buttons[8] = {m_pDeGhostGradientButton1, m_pDeGhostGradientButton2, m_pDeGhostGradientButton3,
                                  m_pDeGhostGradientButton4, m_pDeGhostGradientButton5, m_pDeGhostGradientButton6,
                                  m_pDeGhostGradientButton7, m_pDeGhostGradientButton8};
  for (int i = 0; i < 8; ++i) {
    const QSignalBlocker block(buttons[i]);
    buttons[i]->setChecked(((flags >> i) & 1) != 0);
  }
}

void HDROperatorDockWidget::linkRawDevelopmentDialog(bool on) {
  RawDevelopmentLinks &links = rawDevelopmentLinks();
  if (!on) {
    links.operatorDockDeGhostSettings = nullptr;
    links.mirrorDeGhostToOperatorDock = nullptr;
    return;
  }
  links.operatorDockDeGhostSettings = [this](SDeGhostSettings *s) {
    s->group = m_pDeGhostGroupBox->isChecked();
    s->local = m_pDeGhostLocalCheckBox->isChecked();
    s->localMethod = m_pDeGhostLocalComboBox->currentIndex();
    s->blend = m_pDeGhostBlendSlider->valueRel();
    s->sharpness = m_pDeGhostSlider->valueRel();
    s->panorama = m_pDeGhostPanoramaCheckBox->isChecked();
    s->gradientFlags = getDeGhostGradientFlags();
    s->gradientSize = m_pDeGhostGradientSlider->valueRel();
    s->gradientMinimum = m_pDeGhostGradientMinimumSlider->valueRel();
    return true;
  };
  links.mirrorDeGhostToOperatorDock = [this] { SetDeGhostValuesFromRAWDevelopment(); };
}

void HDROperatorDockWidget::copyDeGhostToDialog() {
  if (g_pRAWDevelopmentWindow != nullptr) g_pRAWDevelopmentWindow->copyDeGhostSettingsFromOperatorDock();
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment() {
  if (g_pRAWDevelopmentWindow == nullptr) return;
  const SDeGhostSettings s = g_pRAWDevelopmentWindow->deGhostSettings();
  {
    const QSignalBlocker group(m_pDeGhostGroupBox);
    const QSignalBlocker local(m_pDeGhostLocalCheckBox);
    const QSignalBlocker method(m_pDeGhostLocalComboBox);
    const QSignalBlocker panorama(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(s.group);
    m_pDeGhostLocalCheckBox->setChecked(s.local);
    if (s.localMethod >= 0 && s.localMethod < m_pDeGhostLocalComboBox->count())
      m_pDeGhostLocalComboBox->setCurrentIndex(s.localMethod);
    m_pDeGhostPanoramaCheckBox->setChecked(s.panorama);
  }
  updateDeGhostLocalEnabled();
  m_pDeGhostBlendSlider->setValueRel(s.blend);
  m_pDeGhostSlider->setValueRel(s.sharpness);
  setDeGhostGradientFlags(s.gradientFlags);
  m_pDeGhostGradientSlider->setValueRel(s.gradientSize);
  m_pDeGhostGradientMinimumSlider->setValueRel(s.gradientMinimum);
  deGhostGradientLabelUpdate();
}

void HDROperatorDockWidget::setDeGhostPanoramaChecked(bool on) {
  const QSignalBlocker block(m_pDeGhostPanoramaCheckBox);
  m_pDeGhostPanoramaCheckBox->setChecked(on);
}

void HDROperatorDockWidget::updateDeGhostLocalEnabled() {
  m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

// ---- reactions ----

void HDROperatorDockWidget::deGhostGroupBoxClicked() {
  copyDeGhostToDialog();
  updateDeGhostLocalEnabled();
  if (!m_pDeGhostGroupBox->isVisible()) return;
  const bool on = m_pDeGhostGroupBox->isChecked();
  if (SafetyQuestionsOn()) {
    const bool yes =
        on ? AskYesNo(this, tr("automatische Geisterbildkorrektur aktivieren?"),
                      tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                         "Geisterbildkorrektur aktiviert werden?"))
           : AskYesNo(this, tr("automatische Geisterbildkorrektur deaktivieren?"),
                      tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                         "deaktiviert werden?"));
    if (!yes) {
      {
        const QSignalBlocker block(m_pDeGhostGroupBox);
        m_pDeGhostGroupBox->setChecked(!on);
      }
      updateDeGhostLocalEnabled();
      copyDeGhostToDialog();
      return;
    }
  }
  if (on)
    Apply();
  else if (g_pMainWindow != nullptr)
    g_pMainWindow->clearDeGhost(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked() {
  copyDeGhostToDialog();
  m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
  Apply();
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int) {
  copyDeGhostToDialog();
  Apply();
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked() {
  copyDeGhostToDialog();
  Apply();
}

void HDROperatorDockWidget::deGhostSliderValueChanged() {
  copyDeGhostToDialog();
  Apply();
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged() {
  copyDeGhostToDialog();
  Force();
}

void HDROperatorDockWidget::applyDeGhostGradientPreset(int preset) {
  if (preset < 0 || preset > 18) return;
  // Groups of three from data 1: lower, upper, left, right, centre, border
  // area, each "intensiv", "mittel", "gering".
  static constexpr float kSizes[3] = {0.744f, 0.494f, 0.244f};
  static constexpr int kGroupButtons[6] = {2, 1, 3, 4, 5, 6};
  int flags = 0;
  float size = 0.494f;
  if (preset > 0) {
    flags = 1 << (kGroupButtons[(preset - 1) / 3] - 1);
    size = kSizes[(preset - 1) % 3];
  }
  setDeGhostGradientFlags(flags);
  m_pDeGhostGradientSlider->setValueRel(size);
  m_pDeGhostGradientMinimumSlider->setValueRel(0.0f);
}

void HDROperatorDockWidget::selectDeGhostGradientEntry(int index) {
  const QSignalBlocker block(m_pDeGhostGradientComboBox);
  m_pDeGhostGradientComboBox->setCurrentIndex(index);
}

void HDROperatorDockWidget::deGhostGradientComboBoxIndexChanged(int index) {
  const QVariant data = m_pDeGhostGradientComboBox->itemData(index);
  applyDeGhostGradientPreset(data.isValid() ? data.toInt() : 0);
  deGhostGradientLabelUpdate();
  copyDeGhostToDialog();
  Apply();
}

void HDROperatorDockWidget::deGhostGradientSliderValueChanged() {
  selectDeGhostGradientEntry(kUserGradientEntry);
  deGhostGradientLabelUpdate();
  copyDeGhostToDialog();
  Apply();
}

void HDROperatorDockWidget::deGhostGradientMinimumSliderValueChanged() { deGhostGradientSliderValueChanged(); }
void HDROperatorDockWidget::deGhostGradientButtonClicked() { deGhostGradientSliderValueChanged(); }

void HDROperatorDockWidget::deGhostGradientResetButtonClicked() {
  selectDeGhostGradientEntry(kBlankGradientEntry);
  setDeGhostGradientFlags(0);
  m_pDeGhostGradientSlider->resetToDefault();
  m_pDeGhostGradientMinimumSlider->resetToDefault();
  deGhostGradientLabelUpdate();
  copyDeGhostToDialog();
  Apply();
}

void HDROperatorDockWidget::deGhostGradientLabelUpdate() {
  if (m_pDeGhostGradientLabel == nullptr) return;
  const float exponent = MP_CalcDeGhostGradientExponent(m_pDeGhostGradientSlider->valueRel());
  const float minimum = MP_CalcDeGhostGradientMinimum(m_pDeGhostGradientMinimumSlider->valueRel());
  const int flags = getDeGhostGradientFlags();
  const int w = m_pDeGhostGradientLabel->width();
  const int h = m_pDeGhostGradientLabel->height();
  if (w <= 0 || h <= 0) return;
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    auto *line = reinterpret_cast<uint32_t *>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const float weight = MP_CalcDeGhostGradientWeight(flags, exponent, minimum, static_cast<float>(x),
                                                        static_cast<float>(y), static_cast<float>(w),
                                                        static_cast<float>(h));
      const auto g = static_cast<uint32_t>(std::clamp(weight, 0.0f, 1.0f) * 255.0f);
      line[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
    }
  }
  m_pDeGhostGradientLabel->setPixmap(QPixmap::fromImage(image));
  m_pDeGhostGradientLabel->update();
}

// ---- automatic optimisation ----

float HDROperatorDockWidget::resultMeanLuminance() const {
  if (g_pMainWindow == nullptr) return 0.0f;
  int width = 0, height = 0;
  const unsigned short *image = g_pMainWindow->getSeriesImage(width, height);
  return MP_CalcMeanLuminance(static_cast<float>(width), static_cast<float>(height), image);
}

bool HDROperatorDockWidget::enterPreviewModeForSearch(const QString &title, const QString &text) {
  if (g_pMainWindow == nullptr || g_pMainWindow->previewModeOn()) return false;
  if (!AskYesNo(this, title, text)) return false;
  g_pMainWindow->togglePreviewModeButton();
  return true;
}

void HDROperatorDockWidget::deghostOptimizeButtonClicked() {
  if (g_pMainWindow != nullptr) g_pMainWindow->recordEventCode(QStringLiteral("0307_DeghostAutomatic"));
  HDRImagePreview *preview = g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
  if (preview != nullptr) preview->saveViewState();
  // The brightness of the full-size result away from the moving objects,
  // when it is the merge of the starting setting (else measured at the end,
  // should the search end elsewhere).
  std::vector<double> startBrightness;
  if (FullSizeResultCurrent()) startBrightness = StillBrightness();
  const bool switchedPreview = enterPreviewModeForSearch(
      tr("Automatische Geisterbild-Optimierung"),
      tr("Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser "
         "zwischenzeitlich aktiviert werden?"));
  // The search takes a while with the pointer resting on the button: its
  // tooltip must not come up meanwhile and stay on the screen afterwards.
  QToolTip::hideText();
  const QString tip = m_pDeGhostOptimizeButton->toolTip();
  m_pDeGhostOptimizeButton->setToolTip(QString());
  // The setting the photographer had: the search never ends on one that
  // leaves more of a moving object's copies. A stronger intensity leaves
  // fewer; another method may find less, which the residue of the merge
  // tells.
  const float startBlend = m_pDeGhostBlendSlider->valueRel();
  const int startBlendValue = m_pDeGhostBlendSlider->value();
  const int startMethod = m_pDeGhostLocalComboBox->currentIndex();
  const bool startLocal = m_pDeGhostLocalCheckBox->isChecked();
  // Measured at preview size and on the full-size pictures and ghost
  // weights the saved result is made from.
  const double startResidue = GhostResidue();
  const double startFullResidue = GhostResidue(true);
  MP_UI_SetDeGhostOptimizeRunning(1);
  // The preview's message says the search runs before the first merge.
  if (preview != nullptr) preview->repaint();
  // The merge of the starting setting also brings the previews to the size
  // of the view, on which the detections paint.
  emit operatorUpdatedForced();

  // The search detects with the local detection. A detection is followed by
  // its measurement's merge, not by a merge of its own at the intensity the
  // controls held, which the measurement would replace unread: the local
  // detection and each method are switched on without their reactions,
  // which detect and merge.
  bool detectionDue = false;
  if (!m_pDeGhostLocalCheckBox->isChecked()) {
    {
      const QSignalBlocker block(m_pDeGhostLocalCheckBox);
      m_pDeGhostLocalCheckBox->setChecked(true);
    }
    m_pDeGhostLocalComboBox->setEnabled(true);
    detectionDue = true;
  }
  const bool log = MP_UI_GetLogOutput() != 0;
  auto measureAt = [this](float blend) {
    m_pDeGhostBlendSlider->setValueRel(blend);
    copyDeGhostToDialog();
    Force();
    return resultMeanLuminance();
  };
  float m0 = 0.0f, m1 = 0.0f;
  for (int i = 0; i < m_pDeGhostLocalComboBox->count(); ++i) {
    if (m_pDeGhostLocalComboBox->currentIndex() != i) {
      const QSignalBlocker block(m_pDeGhostLocalComboBox);
      m_pDeGhostLocalComboBox->setCurrentIndex(i);
      detectionDue = true;
    }
    if (detectionDue) {
      copyDeGhostToDialog();
      if (g_pMainWindow != nullptr) g_pMainWindow->applyDeGhost(false);
      detectionDue = false;
    }
    m1 = measureAt(1.0f);
    // At intensity 0 the ghost weights weigh nothing: the uncorrected result
    // is the same for every method, and measured with the first.
    if (i == 0) m0 = measureAt(0.0f);
    const float span = std::fabs(m0 - m1);
    if (log) std::cout << "Auto DeGhost: " << m0 << "/" << m1 << " -> span: " << span << std::endl;
    if (span >= 0.1f * m0) break;
  }

  // Bisection of the blend towards the mean four fifths of the way from the
  // uncorrected (blend 0) to the fully corrected (blend 1) result.
  float b = 0.5f;
  float c = measureAt(b);
  const float target = 0.2f * m0 + 0.8f * m1;
  const float tolerance = 0.025f * std::fabs(m0 - m1);
  float bLow = 0.0f, cLow = m0, bHigh = 1.0f, cHigh = m1;
  int steps = 0;
  auto logStep = [&] {
    if (log)
      std::cout << " Iteration: " << steps << " | " << cLow << " - " << cHigh << " -> " << c << "/" << target
                << std::endl;
  };
  while (std::fabs(c - target) > tolerance && steps < 7) {
    logStep();
    const bool moveHigh = (cHigh > cLow) == (c > target);
    if (moveHigh) {
      bHigh = b;
      cHigh = c;
    } else {
      bLow = b;
      cLow = c;
    }
    b = 0.5f * (bLow + bHigh);
    c = measureAt(b);
    ++steps;
  }
  logStep();
  if (b < startBlend) {
    if (log) std::cout << " Intensity kept at " << startBlend << " instead of " << b << std::endl;
    measureAt(startBlend);
  }
  // The detections of the search painted the preview maps only (when it
  // merged at preview size); the full-size maps follow the chosen method
  // once, so that its full-size residue can be measured.
  MP_UI_SetDeGhostOptimizeRunning(0);
  const bool previewSearch = g_pMainWindow != nullptr && g_pMainWindow->previewModeOn();
  if (previewSearch) g_pMainWindow->applyDeGhost(false);
  const double endResidue = GhostResidue();
  const double endFullResidue = GhostResidue(true);
  if (log)
    std::cout << " Ghost residue preview " << startResidue << " -> " << endResidue << ", full size " << startFullResidue
              << " -> " << endFullResidue << std::endl;
  // Another method than the one the photographer had (or the local
  // detection instead of the global one) must show that it leaves less: the
  // residue weighs the copies' light only where the master is well exposed,
  // and a method that finds less of a light object on a light road can
  // measure about the same. Without a series to measure, the search's
  // choice stands.
  const int endMethod = m_pDeGhostLocalComboBox->currentIndex();
  const bool endLocal = m_pDeGhostLocalCheckBox->isChecked();
  const float endBlend = m_pDeGhostBlendSlider->valueRel();
  const bool otherMethod = endMethod != startMethod || endLocal != startLocal;
  const bool measured = startFullResidue >= 0.0 && endFullResidue >= 0.0;
  const bool provedBetter = startFullResidue > 0.0 && measured && endFullResidue < 0.9 * startFullResidue;
  bool keep = !(ClearlyAbove(endResidue, startResidue) || ClearlyAbove(endFullResidue, startFullResidue) ||
                (otherMethod && measured && !provedBetter));
  if (!keep && log) std::cout << " More of a moving object stays than with the starting setting: setting kept" << std::endl;
  // Puts a setting into the controls and the dialog and detects with it at
  // both sizes, without a merge.
  auto detectWith = [this](int method, bool local, float blend) {
    {
      const QSignalBlocker methodBlock(m_pDeGhostLocalComboBox);
      const QSignalBlocker localBlock(m_pDeGhostLocalCheckBox);
      m_pDeGhostLocalComboBox->setCurrentIndex(method);
      m_pDeGhostLocalCheckBox->setChecked(local);
    }
    updateDeGhostLocalEnabled();
    m_pDeGhostBlendSlider->setValueRel(blend);
    copyDeGhostToDialog();
    if (g_pMainWindow != nullptr) g_pMainWindow->applyDeGhost(false);
  };
  // Fewer copies are no gain when the picture away from the moving objects
  // changes its brightness with them: a detection that marks most of a
  // textured surface as moving takes it from the master alone, and a dark
  // master darkens it. Measured on the full-size results of the starting
  // setting and of the search's choice.
  bool switchedBack = false;
  if (keep && (otherMethod || m_pDeGhostBlendSlider->value() != startBlendValue) && g_pMainWindow != nullptr &&
      g_pMainWindow->m_pCurrentSeries != nullptr) {
    if (startBrightness.empty()) {
      detectWith(startMethod, startLocal, startBlend);
      MergeFullSize();
      startBrightness = StillBrightness();
      detectWith(endMethod, endLocal, endBlend);
    }
    // Back at full size the window merges the choice there anyway.
    if (switchedPreview) {
      g_pMainWindow->togglePreviewModeButton();
      switchedBack = true;
    } else if (!FullSizeResultCurrent()) {
      MergeFullSize();
    }
    const double shift = StillBrightnessShift(startBrightness, StillBrightness());
    if (log) std::cout << " Brightness away from moving objects: " << shift << " levels from the start" << std::endl;
    if (shift > kBrightnessTolerance) {
      keep = false;
      if (log) std::cout << " The picture changes its brightness: setting kept" << std::endl;
    }
  }
  if (!keep) detectWith(startMethod, startLocal, startBlend);

  QToolTip::hideText();
  m_pDeGhostOptimizeButton->setToolTip(tip);
  if (switchedPreview && !switchedBack)
    g_pMainWindow->togglePreviewModeButton();
  else if (!switchedBack || !keep)
    emit operatorUpdatedForced();
  if (preview != nullptr) preview->restoreViewState();
}
