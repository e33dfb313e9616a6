#pragma once
// What the batch window needs of the main window and its docks: the HDR
// operator dock's preset choice, the presets dock's list of post-processing
// presets, the post-processing dock's structure type and optimizer steps, the
// options the window follows, the info dock's saved text and the built-in
// texture library. The main window implements it
// (gui/mainwindow/batch_host.cpp) and gives it to the window it builds; a
// window without a host (as in the module tests) goes without all of it.
//
// Every call runs on the GUI thread.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "model/result_writer.h"

class CPostProcessing;
class QWidget;

class BatchHost {
 public:
  virtual ~BatchHost() = default;

  // The main window; the series area's height follows its height.
  virtual QWidget *window() const = 0;

  // ---- the HDR operator dock's preset choice ----
  // The texts of its entries in order: the custom setting first, then the
  // HDR presets.
  virtual QStringList hdrPresetEntries() const = 0;
  // The text of its current entry.
  virtual QString currentHdrPreset() const = 0;
  // Selects the entry with exactly this text, with the dock's signals
  // blocked; false (and nothing changes) when there is none.
  virtual bool selectHdrPreset(const QString &text) = 0;

  // ---- the presets dock's post-processing presets ----
  // The titles of the dock's preset boxes in order, and whether the preset
  // file of each loaded (both lists equally long).
  virtual QStringList postProcessingPresetTitles() const = 0;
  virtual QList<bool> postProcessingPresetsLoaded() const = 0;
  // The index of the box marked current (the last one marked wins); -1 when
  // none is.
  virtual int currentPostProcessingPreset() const = 0;

  // ---- the post-processing dock's structure type and optimizer steps ----
  virtual int structureType() const = 0;
  virtual void setStructureType(int type) = 0;
  // Keeps the states of the five optimizer steps, and puts them back.
  virtual void saveOptimizerStates() = 0;
  virtual void restoreOptimizerStates() = 0;
  virtual void setAllOptimizersOn() = 0;
  virtual void setAllOptimizersOff() = 0;

  // ---- options ----
  // The options' series and results folders; empty when not set.
  virtual QString seriesFolder() const = 0;
  virtual QString resultsFolder() const = 0;
  // "den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis
  // starten", "im Bilddatenbrowser / Stapelverarbeitung 'Unterordner
  // einbeziehen'' aktivieren" and "HDR-Algorithmen zurücksetzen".
  virtual bool browserStartsInLastFolder() const = 0;
  virtual bool includeSubfoldersByDefault() const = 0;
  virtual bool resetHdrAlgorithms() const = 0;

  // ---- the main window ----
  // The folder remembered under the key ("lastDialogPath"), and remembering
  // one (the whole path).
  virtual QString lastDialogPath(const QString &key) const = 0;
  virtual void setLastDialogPath(const QString &path, const QString &key) = 0;
  // The info dock's saved copy of its text (kept while a dialog borrows the
  // dock): keep the current text in it, read it, and put it back.
  virtual void saveInfoText() = 0;
  virtual QString savedInfoText() const = 0;
  // Shows a text in the info dock.
  virtual void setInfoText(const QString &html) = 0;
  virtual void setSavedInfoText(const QString &html) = 0;
  virtual void restoreInfoText() = 0;
  // Loads the built-in texture library unless that was done already.
  virtual void loadSystemTextures() = 0;

  // ---- the series rows' previews (series list and previews) ----
  // The HDR operator dock's merge kernel, and its parameter table written
  // into `table` (11 x 256 floats). Without a dock: no kernel (the series
  // keeps its own) and the table untouched.
  virtual QString mergeKernelName() const { return QString(); }
  virtual void mergeParameters(float *table) const { (void)table; }
  // The shown name of that kernel's operator; empty without a dock.
  virtual QString mergeOperatorName() const { return QString(); }
  // Puts a kernel and parameter table taken from the two calls above back
  // into the dock, with the dock's signals blocked (the dock's preset
  // choice follows); false when the dock has no such operator.
  virtual bool showMergeSettings(const QString &kernel, const float *table) {
    (void)kernel;
    (void)table;
    return false;
  }
  // The operator stack of the presets dock's preset box `index`; null when
  // there is no such box.
  virtual CPostProcessing *postProcessingPreset(int index) const {
    (void)index;
    return nullptr;
  }

  // ---- run start and end ----
  // The options' file-format values for the result writer; the writer's
  // defaults without an options window.
  virtual SResultWriteOptions resultWriteOptions() const { return SResultWriteOptions(); }

  // ---- the 32-bit batch's writer ----
  // Writes a 32-bit result (FIT_RGBF, the caller keeps it) by the path's
  // ending as the main window's HDR result writer does, its reports through
  // `hooks`; true when written. The one call that runs on the batch thread
  // (the run started on the GUI thread takes it along): it touches no widget.
  // Without a main window the result writer writes it.
  virtual bool saveHdrResult(const QString &path, int width, int height, FIBITMAP *bitmap,
                             const SResultWriteHooks &hooks) const {
    (void)width;
    (void)height;
    return WriteHdrBitmap(path, bitmap, hooks);
  }
};
