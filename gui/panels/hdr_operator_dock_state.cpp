// The stored state of the HDR merge panel: the "OperatorDock/" keys of
// project files and fusion profiles. Reading emits nothing; the caller
// recomputes. Values come from files and are checked before use: indices
// outside their combo box or list fall back, fractions are clamped by the
// sliders and a value that is no number reads as absent.

#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/hdr_presets.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"

namespace {

// The names passed in are part of the file format, even where they look like member names.
// Renaming a member must not change its key, or older files lose that value.
QString Key(const char *name) { return QStringLiteral("OperatorDock/") + QLatin1String(name); }

// Row 3 and slot 10 give "OperatorDock/Operator0003/Parameter0010". An operator is known only by
// its row, so reordering the operators would assign stored parameters to the wrong one.
QString ParameterKey(int row, int slot) {
  return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

// The fraction stored under key; 0 when it is absent or no finite number.
float Fraction(const QSettings &settings, const QString &key) {
  bool ok = false;
  const float f = settings.value(key).toFloat(&ok);
  // The finite check is needed besides ok, because toFloat() accepts texts such as "nan" and "inf"
  // as valid numbers, and a NaN can slip through a clamp made of comparisons.
  return ok && std::isfinite(f) ? f : 0.0f;
}

// An index stored under key when it is present, a number and below count;
// otherwise fallback.
int Index(const QSettings &settings, const QString &key, int count, int fallback) {
  if (!settings.contains(key)) return fallback;
  bool ok = false;
  const int v = settings.value(key).toInt(&ok);
  // With a count of 4, a stored 3 is taken while 4 and -1 give the fallback; -1 is what an empty
  // selection writes. With a count of 0 the fallback is returned for any value.
  return ok && v >= 0 && v < count ? v : fallback;
}

// A slider from its key when present, else its default.
void SliderFromKey(const QSettings &settings, const QString &key, HDRSlider *slider) {
  // The default applies only to a missing key. A key that is present but unreadable goes through
  // Fraction() and sets the slider to 0.
  if (settings.contains(key))
    slider->setValueRel(Fraction(settings, key));
  else
    slider->resetToDefault();
}

// Without the key the button keeps its present state, so loading an older file leaves such a
// setting as the user had it.
void CheckFromKey(const QSettings &settings, const QString &key, QAbstractButton *button) {
  if (settings.contains(key)) button->setChecked(settings.value(key).toBool());
}

}  // namespace

void HDROperatorDockWidget::SaveProject(QSettings &settings, const QString &) { writeState(settings, true); }

void HDROperatorDockWidget::LoadProject(QSettings &settings, const QString &) { readState(settings, true); }

// Counterpart of readState; a key added here needs its reader there. Sliders are saved as
// fractions of their range, not as displayed values. The flag decides whether the name of the
// selected fusion profile is written too.
void HDROperatorDockWidget::writeState(QSettings &settings, bool withProfileName) {
  settings.setValue(Key("Preset"), m_pHDRPresetComboBox->currentIndex());
  settings.setValue(Key("Operator"), m_pOperatorList->currentRow());
  // operatorSlider() returns null for a slot the operator does not use. Such slots get no key, and
  // readState skips them by the same test.
  for (int row = 0; row < static_cast<int>(m_iOperatorCount); ++row)
    for (int slot = 0; slot < 11; ++slot)
      if (const HDRSlider *slider = operatorSlider(row, slot))
        settings.setValue(ParameterKey(row, slot), slider->valueRel());
  // Saved as text and not as an index, so the profile is found again even if its place in the list
  // has changed.
  if (withProfileName) settings.setValue(Key("FusionProfileName"), m_pFusionProfileComboBox->currentText());
  settings.setValue(Key("Sigmoid"), m_pSigmoidSlider->valueRel());
  settings.setValue(Key("DepthSmooth"), m_pDepthmapSmoothSlider->valueRel());
  settings.setValue(Key("DepthErode"), m_pDepthmapErodeSlider->valueRel());
  settings.setValue(Key("DepthInverted"), m_pDepthmapInvertButton->isChecked());
  settings.setValue(Key("BWMode"), m_pBWCheckBox->isChecked());
  settings.setValue(Key("IntegralFusion"), m_pFusionComboBox->currentIndex());
  settings.setValue(Key("IntegralMetricIndex"), m_pFusionMetricComboBox->currentIndex());
  settings.setValue(Key("IntegralLightProtect"), m_pHDRModeLightProtectButton->isChecked());
  settings.setValue(Key("IntegralLightProtectDisabled"), !m_pHDRModeLightProtectButton->isEnabled());
  settings.setValue(Key("m_pHDRFusionSumButton1"), m_pHDRFusionSumButton1->isChecked());
  settings.setValue(Key("m_pHDRFusionSumButton2"), m_pHDRFusionSumButton2->isChecked());
  settings.setValue(Key("m_pHDRFusionSumButton3"), m_pHDRFusionSumButton3->isChecked());
  settings.setValue(Key("m_pHDRFusionSumButtonSharpen"), m_pHDRFusionSumButtonSharpen->isChecked());
  settings.setValue(Key("m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
  settings.setValue(Key("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
  settings.setValue(Key("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
  settings.setValue(Key("m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider->valueRel());
  settings.setValue(Key("m_pDeGhostSlider"), m_pDeGhostSlider->valueRel());
  settings.setValue(Key("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
  settings.setValue(Key("m_pDeGhostGradientComboBox"), m_pDeGhostGradientComboBox->currentIndex());
  // Bit i belongs to button i + 1: flags of 5 store true for buttons 1 and 3 and false for the
  // other six.
  const int flags = getDeGhostGradientFlags();
  for (int i = 0; i < 8; ++i)
    settings.setValue(Key("m_pDeGhostGradientButton") + QString::number(i + 1), ((flags >> i) & 1) != 0);
  settings.setValue(Key("m_pDeGhostGradientSlider"), m_pDeGhostGradientSlider->valueRel());
  settings.setValue(Key("m_pDeGhostGradientMinimumSlider"), m_pDeGhostGradientMinimumSlider->valueRel());
}

// Restores the controls in a fixed order: operator sliders, operator and preset, then the
// remaining settings, with dependent displays refreshed after the controls they depend on.
void HDROperatorDockWidget::readState(QSettings &settings, bool withProfileName) {
  // This silences only signals sent by the panel itself; child controls still reach their slots
  // unless blocked separately below. The former state is kept for the end, so an early return in
  // between would leave the panel mute.
  const bool panelBlocked = blockSignals(true);

  for (int row = 0; row < static_cast<int>(m_iOperatorCount); ++row)
    for (int slot = 0; slot < 11; ++slot)
      if (HDRSlider *slider = operatorSlider(row, slot))
        slider->setValueRel(Fraction(settings, ParameterKey(row, slot)));

  // The list's and the preset box's own handlers run (page, smoothing,
  // preset sliders); a row or preset outside the lists keeps the current one.
  const int operators = m_pOperatorList->count();
  // A list without a selection reports row -1, which is replaced by 0 so that the fallback is a
  // real row.
  const int currentRow = m_pOperatorList->currentRow() >= 0 ? m_pOperatorList->currentRow() : 0;
  if (operators > 0) {
    const QString key = Key("Operator");
    // A missing key selects row 0, while an unusable value keeps the current row. With 20
    // operators, a stored 25 changes nothing.
    m_pOperatorList->setCurrentRow(settings.contains(key) ? Index(settings, key, operators, currentRow) : 0);
  }
  {
    const QString key = Key("Preset");
    // The smaller of the two counts is the limit, so an accepted index is valid both in the combo
    // box and in the preset table.
    const int presets = std::min(m_pHDRPresetComboBox->count(), kHDRPresetCount);
    const int current = std::max(0, m_pHDRPresetComboBox->currentIndex());
    if (presets > 0)
      m_pHDRPresetComboBox->setCurrentIndex(settings.contains(key) ? Index(settings, key, presets, current) : 0);
  }

  if (withProfileName && settings.contains(Key("FusionProfileName"))) {
    const QString name = settings.value(Key("FusionProfileName")).toString();
    // An unknown name ends at the first entry. The loop does not stop at a match, so of two equal
    // names the later one is chosen.
    int index = 0;
    for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i)
      if (m_pFusionProfileComboBox->itemText(i) == name) index = i;
    // Keeps the selection from running any slot connected to the box; only the displayed profile
    // changes here.
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(index);
  }

  SliderFromKey(settings, Key("Sigmoid"), m_pSigmoidSlider);
  // Called directly so that the graph matches the slider just restored, whichever branch
  // SliderFromKey took.
  updateSigmoidGraph();
  SliderFromKey(settings, Key("DepthSmooth"), m_pDepthmapSmoothSlider);
  SliderFromKey(settings, Key("DepthErode"), m_pDepthmapErodeSlider);
  // A missing key switches the inversion off, unlike CheckFromKey, which would keep the current
  // state.
  m_pDepthmapInvertButton->setChecked(settings.value(Key("DepthInverted"), false).toBool());
  {
    const QSignalBlocker block(m_pBWCheckBox);
    CheckFromKey(settings, Key("BWMode"), m_pBWCheckBox);
  }
  setFusionMetricSilently(Index(settings, Key("IntegralMetricIndex"), m_pFusionMetricComboBox->count(), 0));
  CheckFromKey(settings, Key("IntegralLightProtect"), m_pHDRModeLightProtectButton);
  // The enabled state is stored inverted and separately from the checked state, since a disabled
  // button can still be checked.
  if (settings.contains(Key("IntegralLightProtectDisabled")))
    m_pHDRModeLightProtectButton->setEnabled(!settings.value(Key("IntegralLightProtectDisabled")).toBool());
  CheckFromKey(settings, Key("m_pHDRFusionSumButton1"), m_pHDRFusionSumButton1);
  CheckFromKey(settings, Key("m_pHDRFusionSumButton2"), m_pHDRFusionSumButton2);
  CheckFromKey(settings, Key("m_pHDRFusionSumButton3"), m_pHDRFusionSumButton3);
  if (settings.contains(Key("m_pHDRFusionSumButtonSharpen"))) {
    m_pHDRFusionSumButtonSharpen->setChecked(settings.value(Key("m_pHDRFusionSumButtonSharpen")).toBool());
    updateFusionSharpIcon();
  }
  {
    const QSignalBlocker block(m_pFusionComboBox);
    m_pFusionComboBox->setCurrentIndex(Index(settings, Key("IntegralFusion"), m_pFusionComboBox->count(), 0));
  }
  // The fusion box was changed with its signals blocked, so the update is made here by hand, once
  // the metric, the light protection and the sum buttons have their restored values.
  updateFusionMode();

  {
    // The controls silenced while the section is loaded, so that a change to one does not run
    // slots while the others still hold old values. The group box is not among them; the panel
    // connects only its clicked() signal, which setChecked() does not emit.
    QObject *deghost[] = {m_pDeGhostLocalCheckBox,  m_pDeGhostLocalComboBox,   m_pDeGhostBlendSlider,
                          m_pDeGhostSlider,         m_pDeGhostPanoramaCheckBox, m_pDeGhostGradientComboBox,
                          m_pDeGhostGradientButton1, m_pDeGhostGradientButton2, m_pDeGhostGradientButton3,
                          m_pDeGhostGradientButton4, m_pDeGhostGradientButton5, m_pDeGhostGradientButton6,
                          m_pDeGhostGradientButton7, m_pDeGhostGradientButton8, m_pDeGhostGradientSlider,
                          m_pDeGhostGradientMinimumSlider};
    // The blockers live as long as this block. At its closing brace each control returns to the
    // signal state it had before.
    std::vector<std::unique_ptr<QSignalBlocker>> blocks;
    for (QObject *control : deghost) blocks.push_back(std::make_unique<QSignalBlocker>(control));

    m_pDeGhostGroupBox->setChecked(settings.value(Key("m_pDeGhostGroupBox"), false).toBool());
    // A file without this key counts as having the option on, although a newly built panel starts
    // with it off.
    m_pDeGhostLocalCheckBox->setChecked(settings.value(Key("m_pDeGhostLocalCheckBox"), true).toBool());
    m_pDeGhostLocalComboBox->setCurrentIndex(
        Index(settings, Key("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->count(), 2));
    SliderFromKey(settings, Key("m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider);
    SliderFromKey(settings, Key("m_pDeGhostSlider"), m_pDeGhostSlider);
    CheckFromKey(settings, Key("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGradientComboBox->setCurrentIndex(
        Index(settings, Key("m_pDeGhostGradientComboBox"), m_pDeGhostGradientComboBox->count(), 1));
    // Rebuilds the mask that writeState took apart: buttons 1 and 3 give 1 | 4 = 5. Missing keys
    // count as not pressed, so the old pattern is fully replaced.
    int flags = 0;
    for (int i = 0; i < 8; ++i)
      if (settings.value(Key("m_pDeGhostGradientButton") + QString::number(i + 1), false).toBool()) flags |= 1 << i;
    setDeGhostGradientFlags(flags);
    SliderFromKey(settings, Key("m_pDeGhostGradientSlider"), m_pDeGhostGradientSlider);
    SliderFromKey(settings, Key("m_pDeGhostGradientMinimumSlider"), m_pDeGhostGradientMinimumSlider);
    // Comes after all values of the section are in place, as it would otherwise pass on a mixture
    // of old and new settings.
    copyDeGhostToDialog();
    // The check box was set silently, so the method box beside it has to be enabled or disabled
    // explicitly.
    updateDeGhostLocalEnabled();
  }
  deGhostGradientLabelUpdate();
  // Puts back the earlier state instead of simply unblocking, so a caller that had already
  // silenced the panel keeps it silent.
  blockSignals(panelBlocked);
  // An "(AI)" operator of the file that is not offered was replaced while
  // reading; the panel says so now, once.
  replaceUnofferedOperator();
  // Stands after the panel's signal state is restored, so a signal the panel emits from here is no
  // longer held back by this method.
  announceReplacement();
}
