#pragma once
// Pictures of the assistant areas' buttons, and writing and reading an
// area's controls under
// "PostProcessingDock/" + member name. A project file is outside input:
// reading applies only the keys present, holds fractions and seeds to 0..1
// (a non-number keeps the control as it is), takes a combo row only inside
// the combo, a protect row only on a mask choice (else row 0, no mask), and
// sets everything silently.

#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kit/hdr_slider.h"

namespace AreaKeys {

// A button's picture from the icon theme; while the theme has no picture of
// that name, a related one or a short text, so that the button stays visible.
inline void setThemeIcon(QAbstractButton *button, const char *name, const char *fallbackName,
                         const QString &fallbackText = QString()) {
  QIcon icon = QIcon::fromTheme(QString::fromLatin1(name), QIcon());
  if (icon.isNull() && fallbackName != nullptr) icon = QIcon::fromTheme(QString::fromLatin1(fallbackName), QIcon());
  button->setIcon(icon);
  if (icon.isNull() && button->text().isEmpty()) button->setText(fallbackText);
}

inline QString key(const char *name) { return QStringLiteral("PostProcessingDock/") + QLatin1String(name); }

class CWriter {
 public:
  explicit CWriter(QSettings &settings) : m_Settings(settings) {}
  void index(const char *name, const QComboBox *combo) const {
    m_Settings.setValue(key(name), combo != nullptr ? combo->currentIndex() : 0);
  }
  void checked(const char *name, const QAbstractButton *button) const {
    m_Settings.setValue(key(name), button != nullptr && button->isChecked());
  }
  void value(const char *name, float v) const { m_Settings.setValue(key(name), v); }
  void fraction(const char *name, const HDRSlider *slider) const {
    if (slider != nullptr) m_Settings.setValue(key(name), slider->valueRel());
  }
  void defaultFraction(const char *name, const HDRSlider *slider) const {
    if (slider != nullptr) m_Settings.setValue(key(name), slider->defaultValueRel());
  }

 private:
  QSettings &m_Settings;
};

class CReader {
 public:
  explicit CReader(QSettings &settings) : m_Settings(settings) {}

  bool has(const QString &name) const { return m_Settings.contains(QStringLiteral("PostProcessingDock/") + name); }

  // A stored fraction or seed held to 0..1; false when absent or not a number.
  bool unit(const QString &name, float &out) const {
    if (!has(name)) return false;
    bool ok = false;
    const double v = m_Settings.value(QStringLiteral("PostProcessingDock/") + name).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    out = static_cast<float>(std::clamp(v, 0.0, 1.0));
    return true;
  }

  void index(const char *name, QComboBox *combo) const {
    if (combo == nullptr || !has(QLatin1String(name))) return;
    bool ok = false;
    const int row = m_Settings.value(key(name)).toInt(&ok);
    if (!ok || row < 0 || row >= combo->count()) return;
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(row);
  }

  // A protect combo's row: a row that is not a mask choice selects row 0.
  void protectRow(const char *name, QComboBox *combo) const {
    if (combo == nullptr || !has(QLatin1String(name))) return;
    bool ok = false;
    int row = m_Settings.value(key(name)).toInt(&ok);
    if (!ok || row < 0 || row >= combo->count() || !combo->itemData(row, Qt::UserRole).isValid()) row = 0;
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(row);
  }

  void checked(const char *name, QAbstractButton *button) const {
    if (button == nullptr || !has(QLatin1String(name))) return;
    const QSignalBlocker block(button);
    button->setChecked(m_Settings.value(key(name)).toBool());
  }

  // An exclusive group stored as prefix1, prefix2, ...: taken when the file
  // holds the group and exactly one is on; otherwise the first button.
  void exclusive(const char *prefix, std::initializer_list<QAbstractButton *> group) const {
    int stored = 0, on = 0, chosen = 0, n = 0;
    for (QAbstractButton *button : group) {
      (void)button;
      ++n;
      const QString name = QLatin1String(prefix) + QString::number(n);
      if (!has(name)) continue;
      ++stored;
      if (m_Settings.value(QStringLiteral("PostProcessingDock/") + name).toBool()) {
        ++on;
        chosen = n;
      }
    }
    if (stored == 0) return;
    if (on != 1) chosen = 1;
    n = 0;
    for (QAbstractButton *button : group) {
      ++n;
      if (button == nullptr) continue;
      const QSignalBlocker block(button);
      button->setChecked(n == chosen);
    }
  }

  void value(const char *name, float &target) const { unit(QLatin1String(name), target); }

  void fraction(const char *name, HDRSlider *slider) const {
    float v = 0.0f;
    if (slider == nullptr || !unit(QLatin1String(name), v)) return;
    const QSignalBlocker block(slider);
    slider->setValueRel(v);
  }

  void defaultFraction(const char *name, HDRSlider *slider) const {
    float v = 0.0f;
    if (slider == nullptr || !unit(QLatin1String(name), v)) return;
    slider->setDefaultValueRelRounded(v);
  }

 private:
  QSettings &m_Settings;
};

}  // namespace AreaKeys
