#pragma once
// Stand-ins, with the interface the main window uses, for module windows not
// built yet: the batch window.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include "gui/kit/dock_dialog_base.h"
#include "model/exposure_series.h"

// The batch and browser window: run modally; afterwards it holds the series
// the user opened as a project (chosenSeries) and the files chosen with its
// load-selected command (selectedFiles), both empty without a choice.
class HDRBatchWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRBatchWindow(QWidget *parent);
  void setBrowserMode(int on);
  void setHDR32Mode(int on) { hdr32Mode = on; }
  void setDroppedFolder(const QString &folder) { droppedFolder = folder; }
  int browserMode = 0;
  int hdr32Mode = 0;
  QString droppedFolder;
  VecSExp chosenSeries;
  QStringList selectedFiles;
};


