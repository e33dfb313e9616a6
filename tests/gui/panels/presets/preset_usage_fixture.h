#pragma once
// The presets dock fixture with a statistics store and a recorder of the
// usage event codes, and preset files written key by key.

#include <QtCore/QStringList>

#include <initializer_list>
#include <utility>

#include "services/hdr_statistic.h"
#include "model/main_window_hooks.h"
#include "tests/gui/panels/presets/presets_fixture.h"

// Writes the keys as a settings file's [General] group, then one operator.
inline void WriteHeaderPreset(const QString &path, std::initializer_list<std::pair<const char *, const char *>> keys,
                              const QString &kernel = QStringLiteral("MP_calcPixelTMsigmoid")) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray text = "[General]\n";
  for (const auto &[key, value] : keys) text += QByteArray(key) + "=" + QByteArray(value) + "\n";
  if (!kernel.isEmpty()) text += "\n[Operator_000000]\nKernel=" + kernel.toUtf8() + "\nbActive=true\n";
  file.write(text);
}

class PresetUsageTest : public PresetsDockTest {
 protected:
  PresetUsageTest() : statistic(freshStatisticFolder()) {
    SetSeriesStatisticStore(&statistic);
    SetEventCodeRecorder([this](const QString &code) { codes << code; });
  }
  ~PresetUsageTest() override {
    SetEventCodeRecorder({});
    SetSeriesStatisticStore(nullptr);
  }

  // The data folder without the counters of earlier tests.
  static QString freshStatisticFolder() {
    const QString folder = HDRPresetsDockWidget::userPresetFolder();
    QFile::remove(folder + QStringLiteral("statistic.ini"));
    return folder;
  }

  HDRPresetGroupBox *boxNamed(const QString &name) const {
    for (HDRPresetGroupBox *box : dock->m_PresetBoxes)
      if (box->m_pPostProcessing->m_sDisplayName == name) return box;
    return nullptr;
  }
  HDRPresetGroupBox *selected() const {
    HDRPresetGroupBox *found = nullptr;
    for (HDRPresetGroupBox *box : dock->m_PresetBoxes)
      if (box->isHighlighted()) found = box;
    return found;
  }
  QStringList userFiles() const {
    return HDRPresetsDockWidget::listPresetFiles(HDRPresetsDockWidget::userPresetFolder(), QStringLiteral("pp_vu_*.ini"));
  }

  HDRStatistic statistic;
  QStringList codes;
};
