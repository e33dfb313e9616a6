/*
 * Most getters hand back a public field unchanged, so a test can set the field beforehand, and the
 * matching setters write the same field for later reads. Optimizer and texture calls do no work
 * and only leave a count or flag to check afterwards.
 */
#pragma once
// A batch host for tests of the batch window without a main window: a plain
// widget stands for the main window, the answers are fields the test sets,
// and the calls that change something are recorded.

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include "modules/batch/batch_host.h"

class FakeBatchHost : public BatchHost {
 public:
  // The cast is needed because this const method must return a mutable pointer to a member. The
  // fake owns the widget, so callers must not delete it or keep the pointer longer than the fake.
  QWidget *window() const override { return const_cast<QWidget *>(&mainWindow); }

  QStringList hdrPresetEntries() const override { return hdrPresets; }
  QString currentHdrPreset() const override { return hdrPreset; }
  // An unlisted text returns false and keeps the old preset; with an empty list every call fails.
  bool selectHdrPreset(const QString &text) override {
    if (!hdrPresets.contains(text)) return false;
    hdrPreset = text;
    return true;
  }

  QStringList postProcessingPresetTitles() const override { return ppTitles; }
  QList<bool> postProcessingPresetsLoaded() const override { return ppLoaded; }
  int currentPostProcessingPreset() const override { return ppCurrent; }

  int structureType() const override { return structure; }
  // Repeats are recorded too: 2, 2, 0 leaves three entries and structure at 0.
  void setStructureType(int type) override {
    structure = type;
    structureCalls.append(type);
  }
  void saveOptimizerStates() override { ++optimizerSaves; }
  // Restoring does not touch optimizersOn, which keeps its last value.
  void restoreOptimizerStates() override { ++optimizerRestores; }
  void setAllOptimizersOn() override { optimizersOn = 1; }
  void setAllOptimizersOff() override { optimizersOn = 0; }

  QString seriesFolder() const override { return seriesPath; }
  QString resultsFolder() const override { return resultsPath; }
  bool browserStartsInLastFolder() const override { return browserAutoLoad; }
  bool includeSubfoldersByDefault() const override { return recursiveDefault; }
  bool resetHdrAlgorithms() const override { return resetHdr; }

  // Only the latest key is remembered: after storing under "a" and then "b", asking for "a" gives
  // an empty string.
  QString lastDialogPath(const QString &key) const override { return key == lastDialogKey ? lastDialog : QString(); }
  void setLastDialogPath(const QString &path, const QString &key) override {
    lastDialogKey = key;
    lastDialog = path;
  }
  void saveInfoText() override { savedInfo = info; }
  QString savedInfoText() const override { return savedInfo; }
  void setSavedInfoText(const QString &html) override { savedInfo = html; }
  void setInfoText(const QString &html) override { info = html; }
  // Without an earlier save this empties info.
  void restoreInfoText() override { info = savedInfo; }
  void loadSystemTextures() override { ++textureLoads; }

  QWidget mainWindow;
  QStringList hdrPresets;
  QString hdrPreset;
  QStringList ppTitles;
  QList<bool> ppLoaded;
  int ppCurrent = -1;
  int structure = 0;
  QList<int> structureCalls;
  int optimizerSaves = 0;
  int optimizerRestores = 0;
  // Stays -1 until one of the two setters runs, which tells "not called" from off (0).
  int optimizersOn = -1;
  QString seriesPath, resultsPath;
  bool browserAutoLoad = false, recursiveDefault = false, resetHdr = false;
  QString lastDialogKey = QStringLiteral("lastDialogPath");
  QString lastDialog;
  QString info, savedInfo;
  int textureLoads = 0;
};
