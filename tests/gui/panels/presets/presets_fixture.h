#pragma once
// A presets dock in a bare main window over a system folder of its own, with
// the user folder and favourites emptied before each test, small preset files
// written on demand and a catalogue that knows every tone-mapping kernel.

#include <gtest/gtest.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMainWindow>

#include <memory>

#include "engine/pipeline/kernel_catalogue.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/style_sheets.h"
#include "tests/kit/screen_width_fixture.h"

// Knows the kernels whose names start with "MP_calcPixelTM".
class TonemappingCatalogue : public IKnownKernelCatalogue {
 public:
  bool containsKernel(const QString &kernel) const override {
    return kernel.startsWith(QLatin1String("MP_calcPixelTM"));
  }
};

// Writes a preset file with one operator of the given kernel (none when empty).
inline void WritePreset(const QString &path, const QString &name, const QString &category,
                        const QString &tag = QString(), const QString &kernel = QStringLiteral("MP_calcPixelTMsigmoid")) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray text = "[General]\nDisplayName=" + name.toUtf8() + "\nCategory=" + category.toUtf8() + "\n";
  if (!tag.isEmpty()) text += "SearchTag=\"" + tag.toUtf8() + "\"\n";
  if (!kernel.isEmpty()) text += "\n[Operator_000000]\nKernel=" + kernel.toUtf8() + "\nbActive=true\n";
  file.write(text);
}

class PresetsDockTest : public ::testing::Test {
 protected:
  explicit PresetsDockTest(int screenWidth = 1920) : m_screen(screenWidth) {
    GUI::InitKitResources();
    m_previousCatalogue = PP_SetKnownKernelCatalogue(&m_catalogue);
    HDRPresetsDockWidget::setSystemPresetFolder(m_system.path() + QStringLiteral("/"));
    removeUserFiles();
    QDir().mkpath(HDRPresetsDockWidget::userPresetFolder());
  }
  ~PresetsDockTest() override {
    dock.reset();
    HDRPresetsDockWidget::setSystemPresetFolder(QString());
    HDRPresetsDockWidget::addonSource() = SPresetAddonSource();
    PP_SetKnownKernelCatalogue(m_previousCatalogue);
    removeUserFiles();
  }

  // The user presets, add-on presets and favourites of earlier tests; the
  // rest of the data folder belongs to other tests of the run.
  static void removeUserFiles() {
    QDir folder(HDRPresetsDockWidget::userPresetFolder());
    for (const QString &file : folder.entryList(QStringList{QStringLiteral("pp_vu_*.ini")}, QDir::Files))
      folder.remove(file);
    QFile::remove(HDRPresetGroupBox::favouritesFilePath());
    QDir(HDRPresetsDockWidget::addonPresetFolder()).removeRecursively();
  }

  QString system(const QString &file) const { return m_system.path() + QStringLiteral("/") + file; }
  QString user(const QString &file) const { return HDRPresetsDockWidget::userPresetFolder() + file; }

  void build() { dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), &host, Qt::WindowFlags()); }

  // Index of the category button with that key.
  int button(const QString &key) const {
    for (int i = 0; i < dock->m_CategoryButtons.size(); ++i)
      if (dock->m_CategoryButtons.at(i)->m_strCategory == key) return i;
    return -1;
  }
  QStringList visibleNames() const {
    QStringList names;
    for (const HDRPresetGroupBox *box : dock->m_PresetBoxes)
      if (box->m_bVisible) names << box->m_pPostProcessing->m_sDisplayName;
    return names;
  }

  ScreenWidthScope m_screen;
  TonemappingCatalogue m_catalogue;
  const IKnownKernelCatalogue *m_previousCatalogue = nullptr;
  QTemporaryDir m_system;
  QMainWindow host;
  std::unique_ptr<HDRPresetsDockWidget> dock;
};
