#pragma once
// Small fixtures of the batch window's series rows: batch exposures made the
// way the folder scan makes them (a decoded 500 x 500 picture, loaded and
// prepared by CExposureBatch), and a batch host that stands for the main
// window's docks with fields the test sets.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdint>

#include "engine/pipeline/post_processing.h"
#include "kit/style_sheets.h"
#include "model/exposure.h"
#include "modules/batch/batch_host.h"

namespace BatchTest {

// The first-start style for the style sheets of a test, as the main window
// sets it.
struct StyleScope {
  StyleScope() { GUI::SetCurrentStyle(GUI::SStyleSettings()); }
  ~StyleScope() { GUI::ClearCurrentStyle(); }
  StyleScope(const StyleScope &) = delete;
  StyleScope &operator=(const StyleScope &) = delete;
};

// A prepared batch exposure of `path` (only its name is used): a grey ramp
// of the given brightness (0..255) with a bright square, width x height.
inline CExposureBatch *MakeExposure(const QString &path, int brightness, int width = 500, int height = 500) {
  FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
  EXPECT_NE(bitmap, nullptr);
  if (bitmap == nullptr) return nullptr;
  for (int y = 0; y < height; ++y) {
    BYTE *row = FreeImage_GetScanLine(bitmap, y);
    for (int x = 0; x < width; ++x) {
      const bool square = x > width / 3 && x < width * 2 / 3 && y > height / 3 && y < height * 2 / 3;
      const int ramp = brightness * (width + x) / (2 * width);
      const int v = std::min(255, square ? ramp * 2 : ramp);
      row[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(v);
      row[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(v * 3 / 4);
      row[x * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(v / 2);
    }
  }
  auto *exposure = new CExposureBatch();
  const bool ok = exposure->Load(path, bitmap) && exposure->Prepare(bitmap, -1.0f);
  FreeImage_Unload(bitmap);
  EXPECT_TRUE(ok) << path.toStdString();
  if (!ok) {
    delete exposure;
    return nullptr;
  }
  return exposure;
}

// The docks and options of a main window as plain fields; counts what the
// window asks it to change.
class FakeBatchHost : public BatchHost {
 public:
  QWidget *window() const override { return const_cast<QWidget *>(&mainWindow); }

  QStringList hdrPresetEntries() const override { return hdrPresets; }
  QString currentHdrPreset() const override { return currentHdr; }
  bool selectHdrPreset(const QString &text) override {
    if (!hdrPresets.contains(text)) return false;
    currentHdr = text;
    ++hdrPresetSelections;
    return true;
  }

  QStringList postProcessingPresetTitles() const override { return presetTitles; }
  QList<bool> postProcessingPresetsLoaded() const override { return presetsLoaded; }
  int currentPostProcessingPreset() const override { return currentPreset; }

  int structureType() const override { return structure; }
  void setStructureType(int type) override { structure = type; }
  void saveOptimizerStates() override { savedOptimizers = optimizersOn; }
  void restoreOptimizerStates() override { optimizersOn = savedOptimizers; }
  void setAllOptimizersOn() override { optimizersOn = 1; }
  void setAllOptimizersOff() override { optimizersOn = 0; }

  QString seriesFolder() const override { return seriesPath; }
  QString resultsFolder() const override { return QString(); }
  bool browserStartsInLastFolder() const override { return autoLoad; }
  bool includeSubfoldersByDefault() const override { return subfolders; }
  bool resetHdrAlgorithms() const override { return resetHdr; }

  QString lastDialogPath(const QString &key) const override {
    return key == QLatin1String("lastDialogPath") ? lastDialog : QString();
  }
  void setLastDialogPath(const QString &path, const QString &) override { lastDialog = path; }
  void saveInfoText() override { savedInfo = info; }
  QString savedInfoText() const override { return savedInfo; }
  void setInfoText(const QString &html) override { info = html; }
  void setSavedInfoText(const QString &html) override { savedInfo = html; }
  void restoreInfoText() override { info = savedInfo; }
  void loadSystemTextures() override { ++textureLoads; }

  QString mergeKernelName() const override { return kernel; }
  void mergeParameters(float *table) const override {
    std::fill(table, table + 11 * 256, 0.0f);
    table[0] = 0.5f;
  }
  QString mergeOperatorName() const override { return operatorName; }
  bool showMergeSettings(const QString &shownKernel, const float *table) override {
    shownSettings.append(shownKernel + QStringLiteral(" %1").arg(table[0]));
    currentHdr = hdrPresets.value(0);
    return true;
  }
  CPostProcessing *postProcessingPreset(int index) const override {
    return index == 0 && withStack ? const_cast<CPostProcessing *>(&stack) : nullptr;
  }

  QWidget mainWindow;
  QStringList hdrPresets{QStringLiteral("HDR Preset custom"), QStringLiteral("Natural"), QStringLiteral("Vivid")};
  QString currentHdr = QStringLiteral("Natural");
  int hdrPresetSelections = 0;
  QStringList presetTitles;
  QList<bool> presetsLoaded;
  int currentPreset = -1;
  int structure = 3;
  int optimizersOn = 0;
  int savedOptimizers = -1;
  QString seriesPath;
  bool autoLoad = false;
  bool subfolders = false;
  bool resetHdr = false;
  QString lastDialog;
  QString info = QStringLiteral("main window text");
  QString savedInfo;
  int textureLoads = 0;
  QString kernel = QStringLiteral("MP_calcPixelHDRaverage");
  QString operatorName = QStringLiteral("Durchschnitt");
  // Kernel and first parameter of every showMergeSettings call.
  QStringList shownSettings;
  bool withStack = false;
  CPostProcessing stack;
};

}  // namespace BatchTest
