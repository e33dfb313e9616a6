// The options file "options.ini": the writer (apply), the reader and the
// per-page defaults.
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/options/options_common.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/kit_log.h"
#include "kit/line_edit.h"
#include "kit/spin_boxes.h"
#include "services/global_options.h"
#include "services/helper_services.h"

namespace OptionsPages {

// Moves the dialog's settings between its widgets, the options file and the engine. applyClicked()
// rewrites the file from the widgets and hands the values to the engine; loadOptions() takes the
// file back into the widgets through Reader, which rejects values it cannot convert;
// setDefaultOptions() sets the widgets page by page. Loading leaves most widgets alone when a key
// is missing, so defaults have to be set before the first load, and several values reach the
// engine only when applyClicked() follows. The key tables are shared by writer and reader, and the
// position in a table ties a key to its widget.
const char *const kEditorKeys[HDROptionsWindow::kExternalPrograms] = {
    "external/editor",  "external/editor_cs6", "external/editor_lr4", "external/editor_ele11",
    "external/editor5", "external/editor6",    "external/editor7",    "external/editor8",
    "external/editor9", "external/editor10",   "external/editor11",   "external/editor12"};
// Entry k names the editor whose path is stored under kEditorKeys[k], so both tables have to keep
// the same order.
const char *const kEditorNameKeys[HDROptionsWindow::kExternalPrograms] = {
    "external/editorname",  "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5", "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9", "external/editorname10",   "external/editorname11",   "external/editorname12"};

}  // namespace OptionsPages

namespace {

// The order is that of m_pPathLineEdits. Changing one without the other would load a stored folder
// into the wrong field.
const char *const kPathKeys[HDROptionsWindow::kPathOptions] = {"paths/Orvalo", "paths/series", "paths/single",
                                                               "paths/results", "paths/presets"};
using OptionsPages::kEditorKeys;
using OptionsPages::kEditorNameKeys;

// The values of a hand-edited file are checked before they reach a widget: a
// value of the wrong type leaves the widget as it is.
class Reader {
 public:
  // Only a reference is kept, so the settings object has to outlive the reader.
  explicit Reader(QSettings &settings) : s(settings) {}

  // Tells a missing key from an unreadable one, which the value readers below report alike as
  // false. loadOptions() needs the difference for the luminance weights.
  bool has(const char *key) const { return s.contains(QLatin1String(key)); }

  // On false *out keeps its old content, so the caller decides between a fallback and leaving the
  // widget alone.
  bool text(const char *key, QString *out) const {
    if (!has(key)) return false;
    const QVariant v = s.value(QLatin1String(key));
    if (!v.canConvert<QString>()) return false;
    *out = v.toString();
    return true;
  }

  // Accepts a bool, the words true and false in any case, and whole numbers. Numbers matter
  // because some boxes are stored as their check state: a stored 2 (Qt::Checked) reads as true and
  // 0 as false. A word such as "yes" returns false and leaves *out untouched.
  bool boolean(const char *key, bool *out) const {
    if (!has(key)) return false;
    const QVariant v = s.value(QLatin1String(key));
    // Values parsed from an INI file arrive as text, so they normally pass this test by and go on
    // to the comparisons below.
    if (v.typeId() == QMetaType::Bool) {
      *out = v.toBool();
      return true;
    }
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true")) {
      *out = true;
      return true;
    }
    if (t == QLatin1String("false")) {
      *out = false;
      return true;
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok) *out = n != 0;
    return ok;
  }

  // Text such as "3.5" is refused, not rounded. The range is not checked here; callers do that,
  // for example through SetIndex().
  bool integer(const char *key, int *out) const {
    if (!has(key)) return false;
    bool ok = false;
    const int n = s.value(QLatin1String(key)).toInt(&ok);
    if (ok) *out = n;
    return ok;
  }

  bool real(const char *key, double *out) const {
    if (!has(key)) return false;
    bool ok = false;
    const double d = s.value(QLatin1String(key)).toDouble(&ok);
    // Text such as "nan" or "inf" converts without an error, so finiteness is tested separately. A
    // NaN would also slip through later comparisons such as weight < 0.
    if (!ok || !std::isfinite(d)) return false;
    *out = d;
    return true;
  }

  bool single(const char *key, float *out) const {
    double d = 0.0;
    if (!real(key, &d)) return false;
    *out = static_cast<float>(d);
    // A finite double can still be too large for a float: 1e300 ends up infinite and is reported
    // as false. *out has been written by then, so callers may use it only after true.
    return std::isfinite(*out);
  }

 private:
  QSettings &s;
};

void SetIndex(QComboBox *box, int index) {
  // An index outside the list is ignored and the current choice stays. Passing -1 on to the box
  // would clear its selection.
  if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}

// Counts steps above the slider's minimum: a slider from 1 to 10 standing at 4 gives 3.
int SliderLevel(const HDRSlider *slider) { return slider->value() - slider->minimum(); }

// The relative position is stored, which setValueRel() takes back on loading. The JPEG slider, 10
// to 100, standing at 95 is stored as about 0.944.
QVariant Fraction(const HDRSlider *slider) { return QVariant::fromValue<float>(slider->valueRel()); }

}  // namespace

// The name is appended without a separator, so UserDataFolder() has to end in one.
QString HDROptionsWindow::optionsFilePath() { return Helper::UserDataFolder() + QStringLiteral("options.ini"); }

// ------------------------------------------------------------ writer

QList<HDROptionsWindow::SKeyedCheckBox> HDROptionsWindow::automaticsCheckBoxes() const {
  // Writer and reader both walk this list, so a box added here is saved and restored without
  // further code. Its default still has to be added to setDefaultOptions(), which sets the boxes
  // by name. The key texts belong to the file format: a renamed key loses the value stored under
  // the old one.
  return {
      {"automatics/m_pResetHDRAlgorithmCheckBox", m_pResetHDRAlgorithmCheckBox},
      {"automatics/m_pResetPPOptimizerCheckBox", m_pResetPPOptimizerCheckBox},
      {"automatics/m_pResetGrainEngineCheckBox", m_pResetGrainEngineCheckBox},
      {"automatics/m_pResetVirtualDetailCheckBox", m_pResetVirtualDetailCheckBox},
      {"automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox},
      {"automatics/m_pAutoInfoBoxCheckBox", m_pAutoInfoBoxCheckBox},
      {"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
      {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
      {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
      {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
      {"automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox},
      {"automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox},
      {"automatics/m_pAutoSaveImagePreviewModeCheckBox", m_pAutoSaveImagePreviewModeCheckBox},
      {"automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox},
      {"automatics/m_pAutoPOIFullsizeCheckBox", m_pAutoPOIFullsizeCheckBox},
      {"automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox},
      {"automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox},
      {"automatics/m_pVideoSettingsResetCheckBox", m_pVideoSettingsResetCheckBox},
      {"automatics/m_pVideoTimelineReducedCheckBox", m_pVideoTimelineReducedCheckBox}};
}

// Writes the whole file and passes the settings to the engine in the same run, for all pages and
// not just the visible one. The constructor, confirmClicked() and setDefaultOptionsAndApply() call
// it too, so it has to work while the dialog is hidden.
void HDROptionsWindow::applyClicked() {
  m_bApplied = true;
  // With the dialog open, an Apply makes the current luminance mode the one that a later Cancel
  // returns to. In the constructor nothing is on screen and no mode is kept.
  if (isVisible()) keepLuminanceMode();
  QDir().mkpath(Helper::UserDataFolder());
  QSettings s(optionsFilePath(), QSettings::IniFormat);
  // The file is rebuilt from nothing, which drops keys no longer in use. The other side of this is
  // that a setting not written below is lost at the next Apply.
  s.clear();

  for (int i = 0; i < kPathOptions; ++i) s.setValue(QLatin1String(kPathKeys[i]), m_pPathLineEdits[i]->text());
  s.setValue(QStringLiteral("external/useoriginalpath"), m_pUseOriginalPathCheckBox->isChecked());
  s.setValue(QStringLiteral("external/saveformat"), m_pExportFormatComboBox->currentIndex());
  for (int k = 0; k < kExternalPrograms; ++k)
    s.setValue(QLatin1String(kEditorKeys[k]), m_pExternalEditorLineEdits[k]->text());
  for (int k = 0; k < kExternalPrograms; ++k) s.setValue(QLatin1String(kEditorNameKeys[k]), m_sExternalEditorNames[k]);
  // The check boxes show the editor names, so their captions are brought in line with what was
  // just stored.
  for (int k = 0; k < kExternalPrograms; ++k) m_pExternalEditorCheckBoxes[k]->setText(m_sExternalEditorNames[k]);
  s.setValue(QStringLiteral("external/index"), m_iExternalEditorIndex);
  s.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
  s.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());

  s.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
  MP_UI_SetGamma(static_cast<float>(m_pGammaSpinBox->value()));
  s.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());
  // The language is handed to CGlobalOptions and gets no key here; loadOptions() accordingly asks
  // selectCurrentLanguage() instead of the file.
  if (CGlobalOptions *options = CGlobalOptions::instance())
    options->setLocale(m_pLanguageComboBox->currentData().toString());
  // The sense is inverted: a checked box gives mode 0. loadOptions() relies on this when it tests
  // for mode 0 to check the box again.
  MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
  s.setValue(QStringLiteral("OpenCL/activated"), static_cast<int>(m_pOpenCLCheckBox->checkState()));

  // The engine gets the steps above the minimum, while the file gets the relative position.
  MP_UI_SetCompressionLevel(SliderLevel(m_pCompressionSlider));
  s.setValue(QStringLiteral("compression/level"), Fraction(m_pCompressionSlider));
  s.setValue(QStringLiteral("compression/multithreadcompression"), m_pMultithreadCompressionCheckBox->isChecked());
  s.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
  MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
  // This call enables the Apply button again, which is one reason why the button is disabled only
  // at the end of this method.
  anythingChanged();
  s.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount->currentIndex());
  s.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetyMemSpinBox->value());
  s.setValue(QStringLiteral("previewsize/value"), m_pPreviewSizeSpinBox->value());
  MP_UI_SetPreviewSize(static_cast<float>(m_pPreviewSizeSpinBox->value()));
  s.setValue(QStringLiteral("previewsize/mode"), previewSizeMode());
  MP_UI_SetPreviewSizeMode(previewSizeMode());
  s.setValue(QStringLiteral("ToolTips/enabled"), static_cast<int>(m_pToolTipsCheckBox->checkState()));
  s.setValue(QStringLiteral("Statusbar/enabled"), static_cast<int>(m_pStatusbarCheckBox->checkState()));
  s.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());

  const float quality = m_pQualitySlider->valueRel();
  // Maps the slider onto a curve from 0.25^1.464, about 0.13, at the left end to 1 at the right;
  // the middle gives 0.625^1.464, about 0.50. The added 0.25 keeps the multiplier above 0. The
  // file stores the slider position, so loading needs no inverse of the curve.
  MP_UI_SetUnitKernelMultiplier(std::pow(quality * 0.75f + 0.25f, 1.464f));
  s.setValue(QStringLiteral("quality/quality"), QVariant::fromValue<float>(quality));
  const float shape = m_pSuperquadricSlider->valueRel();
  // The direction is reversed: position 1 gives exponent 0, 0.5 gives 3.5 and 0 gives 7.
  MP_UI_SetKernelExponent((1.0f - shape) * 7.0f);
  s.setValue(QStringLiteral("quality/kernelexp"), QVariant::fromValue<float>(shape));
  MP_UI_SetSampleRate(sampleRate());
  s.setValue(QStringLiteral("quality/samplerate"), QVariant::fromValue<float>(sampleRate()));
  // The engine receives the data attached to the item, but the file stores the item's position.
  // Reordering the items would therefore change the meaning of a stored choice.
  MP_UI_SetHDRBlurMode(m_pBlurModeComboBox->currentData().toInt());
  s.setValue(QStringLiteral("hdr/blurmode"), m_pBlurModeComboBox->currentIndex());
  const float optimize = m_pOptimizeSlider->valueRel();
  // Reversed as well, and kept above 0: position 0 gives 4.0, 0.5 gives 2.125 and 1 gives 0.25.
  MP_UI_SetHDROptimizeExponent((1.0f - optimize) * 3.75f + 0.25f);
  s.setValue(QStringLiteral("hdr/optimize"), QVariant::fromValue<float>(optimize));
  s.setValue(QStringLiteral("hdrsingle/m_phdrsingleSyntheticCheckBox"), m_phdrsingleSyntheticCheckBox->isChecked());
  s.setValue(QStringLiteral("hdrsingle/m_phdrsingleCreateSeriesCheckBox"),
             m_phdrsingleCreateSeriesCheckBox->isChecked());
  s.setValue(QStringLiteral("hdrsingle/m_phdrsingleCreateSeriesComboBox"),
             m_phdrsingleCreateSeriesComboBox->currentIndex());

  s.setValue(QStringLiteral("luminance/auto"), m_pLuminanceAutoCheckBox->isChecked());
  s.setValue(QStringLiteral("luminance/perpixel"), m_pLuminanceAutoPerPixelCheckBox->isChecked());
  s.setValue(QStringLiteral("luminance/preset"), m_pLuminancePresetsComboBox->currentIndex());
  // The weights go to the engine first and are then read back. Sliders and file take the numbers
  // the engine reports, so all three agree; reading before this call would bring back the earlier
  // weights.
  applyLuminanceWeights();
  float r = 0.0f, g = 0.0f, b = 0.0f;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  m_pLuminanceRSlider->setValueRel(r);
  m_pLuminanceGSlider->setValueRel(g);
  m_pLuminanceBSlider->setValueRel(b);
  s.setValue(QStringLiteral("luminance/r"), QVariant::fromValue<float>(r));
  s.setValue(QStringLiteral("luminance/g"), QVariant::fromValue<float>(g));
  s.setValue(QStringLiteral("luminance/b"), QVariant::fromValue<float>(b));
  s.setValue(QStringLiteral("mask/vrmode"), m_pVRMaskComboBox->currentIndex());

  // The file format values need no engine call, because fileFormatOptions() reads them from the
  // widgets.
  s.setValue(QStringLiteral("fileformat/m_pFFjpgQualitySlider"), Fraction(m_pFFjpgQualitySlider));
  s.setValue(QStringLiteral("fileformat/m_pFFjpgProgressiveCheckBox"), m_pFFjpgProgressiveCheckBox->isChecked());
  s.setValue(QStringLiteral("fileformat/m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox->isChecked());
  s.setValue(QStringLiteral("fileformat/m_pFFtifCompressionComboBox"), m_pFFtifCompressionComboBox->currentIndex());
  s.setValue(QStringLiteral("fileformat/m_pFFpngCompressionComboBox"), m_pFFpngCompressionComboBox->currentIndex());
  s.setValue(QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox->isChecked());
  s.setValue(QStringLiteral("fileformat/m_pFFwebpQualitySlider"), Fraction(m_pFFwebpQualitySlider));
  s.setValue(QStringLiteral("fileformat/m_pFFwebpLosslessCheckBox"), m_pFFwebpLosslessCheckBox->isChecked());

  const QList<SKeyedCheckBox> automatics = automaticsCheckBoxes();
  s.setValue(QStringLiteral("automatics/m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
  for (const auto &[key, box] : automatics) s.setValue(QLatin1String(key), box->isChecked());

  // This has to come after anythingChanged() and the slider updates above, since a change signal
  // enables the button.
  m_pApplyButton->setEnabled(false);
  // sync() writes at once, so that status() can report a failed write. A failure is only logged:
  // the engine has already taken the new values and keeps them.
  s.sync();
  if (s.status() != QSettings::NoError)
    GUI::LogLine(QStringLiteral("HDROptionsWindow::applyClicked() -> Options file not written: ") + optionsFilePath());
}

// ------------------------------------------------------------ reader

void HDROptionsWindow::loadOptions() {
  // A key that is missing or unreadable leaves most widgets as they are, which is why the
  // constructor sets the defaults first. The exceptions are the folders, the first editor, gamma
  // view, OpenCL, the per-pixel box, the progress choice and the information box, which fall back
  // to fixed values. Several engine values, such as gamma, are not set here but by applyClicked().
  QSettings s(optionsFilePath(), QSettings::IniFormat);
  const Reader read(s);
  QString text;
  bool on = false;
  int n = 0;
  double d = 0.0;
  float f = 0.0f;

  // A folder without a key becomes empty and does not keep its old text.
  for (int i = 0; i < kPathOptions; ++i)
    m_pPathLineEdits[i]->setText(read.text(kPathKeys[i], &text) ? text : QString());
  if (read.boolean("external/useoriginalpath", &on)) m_pUseOriginalPathCheckBox->setChecked(on);
  if (read.integer("external/saveformat", &n)) SetIndex(m_pExportFormatComboBox, n);
  m_iExternalEditorIndex = 0;
  // The first editor is emptied when its key is missing; the others, in the loop below, keep their
  // text.
  m_pExternalEditorLineEdits[0]->setText(read.text(kEditorKeys[0], &text) ? text : QString());
  for (int k = 1; k < kExternalPrograms; ++k)
    if (read.text(kEditorKeys[k], &text)) m_pExternalEditorLineEdits[k]->setText(text);
  for (int k = 0; k < kExternalPrograms; ++k)
    if (read.text(kEditorNameKeys[k], &text)) m_sExternalEditorNames[k] = text;
  // An index outside 0 to kExternalPrograms - 1 falls back to the first editor, since the index
  // selects an entry in the editor arrays.
  if (read.integer("external/index", &n)) m_iExternalEditorIndex = n >= 0 && n < kExternalPrograms ? n : 0;
  for (int k = 0; k < kExternalPrograms; ++k) {
    // The boxes act as one choice and are set one by one, so their signals are held back until the
    // states fit together. Exactly one box ends up checked.
    const QSignalBlocker block(m_pExternalEditorCheckBoxes[k]);
    m_pExternalEditorCheckBoxes[k]->setChecked(k == m_iExternalEditorIndex);
  }
  if (read.text("external/exportprefix", &text)) m_pExportPrefixLineEdit->setText(text);
  if (read.text("external/exportsuffix", &text)) m_pExportSuffixLineEdit->setText(text);

  if (read.single("gamma/value", &f)) m_pGammaSpinBox->setValue(f);
  // The variable on is shared by all reads and keeps an earlier key's value after a failed one, so
  // it counts only behind a successful read. A missing key clears the box.
  m_pGammaViewCheckBox->setChecked(read.boolean("gamma/view", &on) && on);
  selectCurrentLanguage();
  // The stored value is considered only while the box is enabled; a disabled box is cleared first,
  // whatever the file says.
  if (m_pOpenCLCheckBox->isEnabled())
    m_pOpenCLCheckBox->setChecked(read.boolean("OpenCL/activated", &on) && on);
  else
    m_pOpenCLCheckBox->setChecked(false);
  // With OpenCL usable the stored choice never survives a start.
  if (MP_UI_GetCalcForceMode() == 0) m_pOpenCLCheckBox->setChecked(true);

  if (read.single("compression/level", &f)) {
    m_pCompressionSlider->setValueRel(f);
    // The level is taken from the slider after it has moved, so the engine gets the same whole
    // step that applyClicked() would send.
    MP_UI_SetCompressionLevel(SliderLevel(m_pCompressionSlider));
    anythingChanged();
  }
  if (read.boolean("compression/multithreadcompression", &on)) m_pMultithreadCompressionCheckBox->setChecked(on);
  if (read.boolean("compression/undosave", &on)) {
    m_pUndoSaveCheckBox->setChecked(on);
    MP_UI_SetUndoSave(on ? 1 : 0);
    anythingChanged();
  }
  if (read.integer("compression/undoamountindex", &n)) SetIndex(m_pUndoMaxAmount, n);
  if (read.real("compression/undosafetymem", &d)) m_pUndoSafetyMemSpinBox->setValue(d);
  if (read.single("previewsize/value", &f)) m_pPreviewSizeSpinBox->setValue(f);
  if (read.integer("previewsize/mode", &n)) {
    // An earlier mode may have left the spin box disabled, so it is enabled before the new mode is
    // looked at. Mode 2, for example, checks the fast button, clears the full one and locks the
    // box again; a mode other than 1 or 2 leaves the size editable.
    m_pPreviewSizeSpinBox->setEnabled(true);
    m_pPreviewSizeFullButton->setChecked(n == 1);
    m_pPreviewSizeFastButton->setChecked(n == 2);
    if (n == 1 || n == 2) m_pPreviewSizeSpinBox->setEnabled(false);
    MP_UI_SetPreviewSizeMode(n);
  }
  if (read.boolean("ToolTips/enabled", &on)) m_pToolTipsCheckBox->setChecked(on);
  if (read.boolean("Statusbar/enabled", &on)) m_pStatusbarCheckBox->setChecked(on);
  // The read comes first in the condition, because after a failed read n still holds an earlier
  // key's number. A missing, unreadable or out-of-range value becomes 3, the same choice as in
  // setDefaultOptions().
  if (!read.integer("ProgressBar/m_pProgressBarComboBox", &n) || n < 0 || n >= m_pProgressBarComboBox->count()) n = 3;
  setProgressBarIndexSilently(n);

  if (read.single("quality/quality", &f)) m_pQualitySlider->setValueRel(f);
  if (read.single("quality/kernelexp", &f)) m_pSuperquadricSlider->setValueRel(f);
  if (read.single("quality/samplerate", &f)) {
    // qualityChanged() has to follow, as it does in setDefaultOptions(), so that it sees the new
    // rate.
    setSampleRate(f);
    qualityChanged();
  }
  if (read.integer("hdr/blurmode", &n)) SetIndex(m_pBlurModeComboBox, n);
  if (read.single("hdr/optimize", &f)) {
    m_pOptimizeSlider->setValueRel(f);
    optimizeChanged();
  }
  if (read.boolean("hdrsingle/m_phdrsingleSyntheticCheckBox", &on)) m_phdrsingleSyntheticCheckBox->setChecked(on);
  if (read.boolean("hdrsingle/m_phdrsingleCreateSeriesCheckBox", &on))
    m_phdrsingleCreateSeriesCheckBox->setChecked(on);
  if (read.integer("hdrsingle/m_phdrsingleCreateSeriesComboBox", &n)) {
    const QSignalBlocker block(m_phdrsingleCreateSeriesComboBox);
    SetIndex(m_phdrsingleCreateSeriesComboBox, n);
  }
  // The series choice is open only while the synthetic box is off. It is set from the box's final
  // state, so it is right even when neither key was in the file.
  m_phdrsingleCreateSeriesComboBox->setEnabled(!m_phdrsingleSyntheticCheckBox->isChecked());

  if (read.boolean("luminance/auto", &on)) m_pLuminanceAutoCheckBox->setChecked(on);
  m_pLuminanceAutoPerPixelCheckBox->setChecked(read.boolean("luminance/perpixel", &on) && on);
  // The engine flag is set together with the box, without waiting for an Apply. cancelClicked()
  // puts its kept flags back after loading for this reason.
  MP_UI_SetLuminanceAutoPerPixel(m_pLuminanceAutoPerPixelCheckBox->isChecked() ? 0x2221 : 0);
  updateLuminanceControls();
  if (read.integer("luminance/preset", &n)) {
    // The preset is selected before the weights are read, so stored weights have the last word
    // over whatever the selection does to the sliders.
    SetIndex(m_pLuminancePresetsComboBox, n);
    HDRSlider *sliders[] = {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider};
    const char *const keys[] = {"luminance/r", "luminance/g", "luminance/b"};
    float weights[3] = {};
    float sum = 0.0f;
    bool usable = true;
    for (int c = 0; c < 3; ++c) {
      // A weight without a key takes the slider's present value, so a file that names only some of
      // them still gives a full set.
      weights[c] = sliders[c]->valueRel();
      if (read.has(keys[c]) && !read.single(keys[c], &weights[c])) usable = false;
      // Negative weights are refused one by one because the sum would not show them: 0.5, 0.7 and
      // -0.2 add up to 1. A single bad weight rejects the whole set.
      if (weights[c] < 0.0f) usable = false;
      sum += weights[c];
    }
    // A set of weights without any weight keeps the sliders as they are.
    if (usable && sum > 0.0f)
      for (int c = 0; c < 3; ++c) sliders[c]->setValueRel(weights[c]);
    luminanceUpdated();
  }
  // Sent even when the file holds no preset, because the two mode boxes above may have changed on
  // their own.
  emit luminanceModeSet();
  if (read.integer("mask/vrmode", &n)) SetIndex(m_pVRMaskComboBox, n);

  // The stored relative position is turned back into slider units here; these lines touch only the
  // widgets.
  if (read.single("fileformat/m_pFFjpgQualitySlider", &f)) m_pFFjpgQualitySlider->setValueRel(f);
  if (read.boolean("fileformat/m_pFFjpgProgressiveCheckBox", &on)) m_pFFjpgProgressiveCheckBox->setChecked(on);
  if (read.boolean("fileformat/m_pFFjpgOptimizeCheckBox", &on)) m_pFFjpgOptimizeCheckBox->setChecked(on);
  if (read.integer("fileformat/m_pFFtifCompressionComboBox", &n)) SetIndex(m_pFFtifCompressionComboBox, n);
  if (read.integer("fileformat/m_pFFpngCompressionComboBox", &n)) SetIndex(m_pFFpngCompressionComboBox, n);
  if (read.boolean("fileformat/m_pFFpngInterlaceCheckBox", &on)) m_pFFpngInterlaceCheckBox->setChecked(on);
  if (read.single("fileformat/m_pFFwebpQualitySlider", &f)) m_pFFwebpQualitySlider->setValueRel(f);
  if (read.boolean("fileformat/m_pFFwebpLosslessCheckBox", &on)) m_pFFwebpLosslessCheckBox->setChecked(on);

  if (read.integer("automatics/m_pAutoFirstImageComboBox", &n)) SetIndex(m_pAutoFirstImageComboBox, n);
  const QList<SKeyedCheckBox> automatics = automaticsCheckBoxes();
  for (const auto &[key, box] : automatics)
    if (read.boolean(key, &on)) box->setChecked(on);
  // Information dialogs come back on when the file does not name them.
  if (!read.has("automatics/m_pAutoInfoBoxCheckBox")) m_pAutoInfoBoxCheckBox->setChecked(true);
}

// ------------------------------------------------------------ defaults

void HDROptionsWindow::setDefaultOptions(bool program, bool exportPage, bool calculation, bool fileFormats,
                                         bool automatics) {
  // The five flags follow the order of the tabs. The file is not written here: the defaults last
  // only when applyClicked() follows, and until then Cancel can bring back the stored values.
  if (program) {
    for (GUI::CLineEdit *edit : m_pPathLineEdits) edit->clear();
    // OpenCL is on by default wherever the box can be used at all.
    m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
    m_pGammaSpinBox->setValue(2.2);
    m_pGammaViewCheckBox->setChecked(false);
    m_pCompressionSlider->setValueRel(0.2f);
    m_pMultithreadCompressionCheckBox->setChecked(true);
    m_pUndoSaveCheckBox->setChecked(true);
    applyUndoSafetyDefault();
    m_pUndoMaxAmount->setCurrentIndex(5);
    m_pPreviewSizeSpinBox->setValue(1.0);
    // Clearing the two mode buttons means a freely chosen size, so the spin box has to be editable
    // again.
    m_pPreviewSizeSpinBox->setEnabled(true);
    m_pPreviewSizeFullButton->setChecked(false);
    m_pPreviewSizeFastButton->setChecked(false);
    m_pToolTipsCheckBox->setChecked(true);
    setProgressBarIndexSilently(3);
  }
  if (exportPage) {
    m_pExportFormatComboBox->setCurrentIndex(1);
    m_pUseOriginalPathCheckBox->setChecked(true);
    for (GUI::CLineEdit *edit : m_pExternalEditorLineEdits) edit->clear();
    m_sExternalEditorNames[0] = tr("Bildbearbeiter");
    m_sExternalEditorNames[1] = tr("Bildbearbeiter CS6");
    m_sExternalEditorNames[2] = tr("Bildbearbeiter LR4");
    m_sExternalEditorNames[3] = tr("Bildbearbeiter ELE11");
    // The places from the fifth on have no preset editor and show a neutral caption.
    for (int k = 4; k < kExternalPrograms; ++k) m_sExternalEditorNames[k] = QStringLiteral("---");
    for (int k = 0; k < kExternalPrograms; ++k) m_pExternalEditorCheckBoxes[k]->setText(m_sExternalEditorNames[k]);
    int first = 0;
    for (int k = kExternalPrograms - 1; k >= 0; --k)
      if (!m_pExternalEditorLineEdits[k]->text().isEmpty()) first = k;
    setExternalEditorIndex(first);
    m_pExportPrefixLineEdit->clear();
    // With an empty prefix and format index 1, the preview label reads Dateiname_HDR.jpg.
    m_pExportSuffixLineEdit->setText(QStringLiteral("HDR"));
    // The same rule as in anythingChanged(), repeated because a widget that already had its
    // default value emits no signal.
    for (QWidget *w : {static_cast<QWidget *>(m_pExportPrefixLabel), static_cast<QWidget *>(m_pExportPrefixLineEdit),
                       static_cast<QWidget *>(m_pExportSuffixLabel), static_cast<QWidget *>(m_pExportSuffixLineEdit),
                       static_cast<QWidget *>(m_pExportFileNameLabel)})
      w->setVisible(m_pUseOriginalPathCheckBox->isChecked());
  }
  if (calculation) {
    m_pQualitySlider->resetToDefault();
    m_pSuperquadricSlider->resetToDefault();
    setSampleRate(0.65f);
    qualityChanged();
    m_phdrsingleSyntheticCheckBox->setChecked(false);
    m_phdrsingleCreateSeriesCheckBox->setChecked(true);
    m_phdrsingleCreateSeriesComboBox->setCurrentIndex(1);
    // Fits the synthetic box cleared above, by the rule that loadOptions() also applies.
    m_phdrsingleCreateSeriesComboBox->setEnabled(true);
    m_pBlurModeComboBox->setCurrentIndex(1);
    m_pOptimizeSlider->resetToDefault();
    optimizeChanged();
    m_pLuminancePresetsComboBox->setCurrentIndex(1);
    m_pLuminanceAutoCheckBox->setChecked(true);
    m_pLuminanceAutoPerPixelCheckBox->setChecked(false);
    // This reaches the engine at once, unlike most defaults, so the flag does not lag behind the
    // cleared box.
    MP_UI_SetLuminanceAutoPerPixel(0);
    updateLuminanceControls();
    emit luminanceModeSet();
    GUI::SetComboBoxIndex(m_pVRMaskComboBox, 0, false);
  }
  if (fileFormats) {
    // The sliders return to the defaults given in buildFileFormatPage(), 95 for JPEG and 75 for
    // WebP.
    m_pFFjpgQualitySlider->resetToDefault();
    m_pFFjpgOptimizeCheckBox->setChecked(false);
    m_pFFjpgProgressiveCheckBox->setChecked(false);
    m_pFFtifCompressionComboBox->setCurrentIndex(0);
    m_pFFpngCompressionComboBox->setCurrentIndex(2);
    m_pFFpngInterlaceCheckBox->setChecked(false);
    m_pFFwebpQualitySlider->resetToDefault();
    m_pFFwebpLosslessCheckBox->setChecked(false);
  }
  if (automatics) {
    // The boxes are set by name and not through automaticsCheckBoxes(), since their defaults
    // differ. A box missing here would keep its current state on a reset.
    m_pAutoFirstImageComboBox->setCurrentIndex(1);
    m_pResetHDRAlgorithmCheckBox->setChecked(true);
    m_pResetPPOptimizerCheckBox->setChecked(false);
    m_pResetGrainEngineCheckBox->setChecked(true);
    m_pResetVirtualDetailCheckBox->setChecked(true);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    m_pAutoInfoBoxCheckBox->setChecked(true);
    for (QCheckBox *box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                           m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
      box->setChecked(false);
    m_pAutoRawDevOnImportCheckBox->setChecked(true);
    m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
    m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
    m_pAutoPOIFullsizeCheckBox->setChecked(false);
    m_pBatchRecsursiveCheckBox->setChecked(false);
    m_pBatchAutoLoadCheckBox->setChecked(false);
    m_pVideoSettingsResetCheckBox->setChecked(true);
    m_pVideoTimelineReducedCheckBox->setChecked(false);
  }
}
