// "rawdev.ini": the states of the loading options dialog's widgets from one
// run to the next. All keys sit at the top level; each key is the widget's
// object name. Stored values are checked on reading: a value that is not of
// its kind or lies outside its widget's range leaves the widget as it is
// (its default, since the file is read after the defaults are set).

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "modules/raw/raw_development_window.h"
#include "services/helper_services.h"

namespace {

// The kind decides both how a value is parsed and which class the widget is cast to: eBOOL a group
// box or button, eINT a combo box index, eDOUBLE a QDoubleSpinBox, eFLOAT an HDRSlider. The casts
// are static, so a wrong kind in the key list means undefined behaviour, not an error.
enum EKind { eBOOL, eINT, eDOUBLE, eFLOAT };

// Borrows the widget from the window; the list of keys is rebuilt for each use and not kept.
struct SKey {
  EKind kind;
  QWidget *widget;
};

// A stored truth value: "true"/"false" as the settings library writes them,
// or 1/0; anything else is no truth value.
bool ParseBool(const QVariant &value, bool *ok) {
  // The variant may hold a real bool or just text, as values read from an INI file do; text goes
  // through the comparisons below.
  if (value.metaType().id() == QMetaType::Bool) {
    *ok = true;
    return value.toBool();
  }
  // Case and outer blanks do not matter: " TRUE " counts as true, while "yes" or "2" is refused
  // through ok.
  const QString text = value.toString().trimmed().toLower();
  *ok = true;
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  *ok = false;
  return false;
}

}  // namespace

// The keys in the order in which they are written and read.
static std::vector<SKey> SettingsKeys(const HDRRAWDevelopmentWindow *w) {
  // Saving, loading and settingsKeyNames all use this one list, so they cannot drift apart. A
  // widget left out is neither saved nor restored, and two widgets with the same object name would
  // share one value.
  std::vector<SKey> keys;
  // Each button of a set has its own key with its checked state, instead of one index for the
  // whole set.
  for (auto *b : w->m_pTypButtons) keys.push_back({eBOOL, b});
  keys.push_back({eBOOL, w->m_pColorspaceGroupBox});
  keys.push_back({eINT, w->m_pColorspaceComboBox});
  keys.push_back({eBOOL, w->m_pOrientationCheckBox});
  keys.push_back({eBOOL, w->m_pRAWjpgprvlumCheckBox});
  keys.push_back({eBOOL, w->m_pRAWOptimizeCheckBox});
  keys.push_back({eBOOL, w->m_pRAWNormalizeCheckBox});
  keys.push_back({eDOUBLE, w->m_pScaleSpinBox});
  keys.push_back({eINT, w->m_pScaleComboBox});
  keys.push_back({eBOOL, w->m_pWhiteBalanceGroupBox});
  keys.push_back({eBOOL, w->m_pDenoiseGroupBox});
  for (auto *b : w->m_pDenoiseQualityButtons) keys.push_back({eBOOL, b});
  keys.push_back({eFLOAT, w->m_pDenoiseSlider});
  keys.push_back({eBOOL, w->m_pDenoiseDarkCheckBox});
  keys.push_back({eBOOL, w->m_pDenoiseHotPixelCheckBox});
  keys.push_back({eBOOL, w->m_pOptimizeGroupBox});
  keys.push_back({eBOOL, w->m_pOptimizeExposureCheckBox});
  keys.push_back({eBOOL, w->m_pOptimizeDarkGreyCheckBox});
  keys.push_back({eBOOL, w->m_pOptimizeLightsCheckBox});
  keys.push_back({eBOOL, w->m_pOptimizeUseSensorDataCheckBox});
  keys.push_back({eBOOL, w->m_pAlignmentGroupBox});
  for (auto *b : w->m_pAlignmentQualityButtons) keys.push_back({eBOOL, b});
  keys.push_back({eINT, w->m_pAlignmentMTBsizeComboBox});
  keys.push_back({eBOOL, w->m_pAlignmentAutoCropCheckBox});
  keys.push_back({eINT, w->m_pAlignmentReduceArtifactsComboBox});
  keys.push_back({eBOOL, w->m_pAlignmentDisplacementCheckBox});
  keys.push_back({eBOOL, w->m_pAlignmentRotateCheckBox});
  keys.push_back({eBOOL, w->m_pAlignmentZoomCheckBox});
  keys.push_back({eBOOL, w->m_pAlignmentDetailCheckBox});
  keys.push_back({eBOOL, w->m_pAlignmentMicroDetailsCheckBox});
  keys.push_back({eBOOL, w->m_pAlignmentAlignGeneticCheckBox});
  keys.push_back({eBOOL, w->m_pDeGhostGroupBox});
  keys.push_back({eBOOL, w->m_pDeGhostLocalCheckBox});
  keys.push_back({eINT, w->m_pDeGhostLocalComboBox});
  keys.push_back({eFLOAT, w->m_pDeGhostBlendSlider});
  keys.push_back({eFLOAT, w->m_pDeGhostSlider});
  keys.push_back({eBOOL, w->m_pDeGhostPanoramaCheckBox});
  for (auto *b : w->m_pDeGhostGradientButtons) keys.push_back({eBOOL, b});
  keys.push_back({eFLOAT, w->m_pDeGhostGradientSlider});
  keys.push_back({eFLOAT, w->m_pDeGhostGradientMinimumSlider});
  keys.push_back({eBOOL, w->m_pShowAgainCheckBox});
  return keys;
}

QStringList HDRRAWDevelopmentWindow::settingsKeyNames() const {
  QStringList names;
  for (const SKey &key : SettingsKeys(this)) names.append(key.widget->objectName());
  return names;
}

QString HDRRAWDevelopmentWindow::settingsPath(const QString &name) {
  // The parts are joined without a separator, so the folder has to end with one; "rawdev" then
  // gives "rawdev.ini" inside it.
  return Helper::UserDataFolder() + name + QStringLiteral(".ini");
}

void HDRRAWDevelopmentWindow::setMtbSizeFromCombo() {
  // Size 4 is set first and stands for the middle entry as well as for no selection (index -1).
  // Index 0 then changes it to 2 and index 2 to 6.
  MP_UI_SetAlignMTBSize(4);
  const int index = m_pAlignmentMTBsizeComboBox->currentIndex();
  if (index == 0) MP_UI_SetAlignMTBSize(2);
  if (index == 2) MP_UI_SetAlignMTBSize(6);
}

void HDRRAWDevelopmentWindow::saveSettings(const QString &name) {
  const QString path = settingsPath(name);
  // Creates the folder with its missing parents; an existing one is left alone.
  QDir().mkpath(Helper::UserDataFolder());
  {
    QSettings settings(path, QSettings::IniFormat);
    for (const SKey &key : SettingsKeys(this)) {
      const QString k = key.widget->objectName();
      switch (key.kind) {
        case eBOOL:
          // QGroupBox is no QAbstractButton although it has a checked state, so it must be told
          // apart before the static cast in the other branch.
          if (auto *group = qobject_cast<QGroupBox *>(key.widget))
            settings.setValue(k, group->isChecked());
          else
            settings.setValue(k, static_cast<QAbstractButton *>(key.widget)->isChecked());
          break;
        case eINT:
          // The index is stored, not the text, so the file does not depend on the language.
          // Reordering the entries of a combo box changes what existing files mean.
          settings.setValue(k, static_cast<QComboBox *>(key.widget)->currentIndex());
          break;
        case eDOUBLE:
          settings.setValue(k, static_cast<QDoubleSpinBox *>(key.widget)->value());
          break;
        case eFLOAT:
          settings.setValue(k, static_cast<HDRSlider *>(key.widget)->valueRel());
          break;
      }
    }
    // Saving also passes the current choice on to the engine, independent of whether the file can
    // be written.
    setMtbSizeFromCombo();
    // Writing is otherwise put off, so without this sync the status below could not yet show a
    // failed write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
      GUI::LogLine(QStringLiteral("HDRRAWDevelopmentWindow::saveSettings() -> could not write ") + path);
  }
}

void HDRRAWDevelopmentWindow::loadSettings(const QString &name) {
  const QString path = settingsPath(name);
  // Without a file the widgets keep their values, but the two calls at the end still run and bring
  // the engine and the de-ghost rule in line with them.
  if (QFileInfo::exists(path)) {
    QSettings settings(path, QSettings::IniFormat);
    for (const SKey &key : SettingsKeys(this)) {
      const QString k = key.widget->objectName();
      // A key missing from the file is normal, for example after a new widget was added, and is
      // passed over without a log line.
      if (!settings.contains(k)) continue;
      const QVariant value = settings.value(k);
      bool ok = false;
      switch (key.kind) {
        case eBOOL: {
          const bool on = ParseBool(value, &ok);
          // This leaves only the switch, so the refused value still reaches the log line below it.
          if (!ok) break;
          if (auto *group = qobject_cast<QGroupBox *>(key.widget))
            group->setChecked(on);
          else
            static_cast<QAbstractButton *>(key.widget)->setChecked(on);
          break;
        }
        case eINT: {
          auto *combo = static_cast<QComboBox *>(key.widget);
          const int index = value.toString().trimmed().toInt(&ok);
          // The upper bound is the number of entries: with 3 entries, 0 to 2 are taken and 3
          // leaves the selection unchanged.
          if (ok && index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
          break;
        }
        case eDOUBLE: {
          auto *box = static_cast<QDoubleSpinBox *>(key.widget);
          const double v = value.toString().trimmed().toDouble(&ok);
          // The range is tested here because setValue would clamp: a stored 500 in a box ending at
          // 100 would become 100 instead of leaving the default.
          if (ok && std::isfinite(v) && v >= box->minimum() && v <= box->maximum()) box->setValue(v);
          break;
        }
        case eFLOAT: {
          const float v = value.toString().trimmed().toFloat(&ok);
          // toFloat accepts texts such as "nan" and "inf", so the finite test is what keeps them
          // out of the slider.
          if (ok && std::isfinite(v)) static_cast<HDRSlider *>(key.widget)->setValueRel(v);
          break;
        }
      }
      // ok tells only whether the text could be parsed. A number that parsed but failed a later
      // test is dropped without this message.
      if (!ok) GUI::LogLine(QStringLiteral("HDRRAWDevelopmentWindow::loadSettings() -> ignored ") + k);
    }
  }
  // Both calls come after the loop because they have to work from the final widget states, not
  // from half-loaded ones.
  setMtbSizeFromCombo();
  applyLocalDeGhostRule();
}
