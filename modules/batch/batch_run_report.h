#pragma once
// What a batch run did, gathered while it runs and shown to the photographer
// when it ends: the files written, the series that gave no file and why, the
// files left out and why, and what stood in for something the run could
// not use (an "(AI)" merge operator without its model, operators of the
// preset that were passed over). The run's own log closes with the run; the
// summary stays on screen until it is read.

#include <QtCore/QString>
#include <QtCore/QStringList>

class QMessageBox;
class QWidget;

struct SBatchRunReport {
  QString targetFolder;
  // File names of the results written, in the order of the run.
  QStringList written;
  // "title: why" of each series that gave no file.
  QStringList failedSeries;
  // One line per file left out ("Übersprungen, ...: name: why"), the scan's
  // and the run's.
  QStringList skippedFiles;
  // One line per stand-in: the merge operator's and, per series, the
  // operators of the preset that were not applied.
  QStringList fallbacks;
  // Active series the run did not come to because it was stopped.
  int notReached = 0;
};

// The summary as shown: a headline and the informative text with one part
// per kind of outcome (empty parts left out); lists longer than
// `listLimit` entries end with how many more there are (the full lists are
// the box's details).
struct SBatchRunSummary {
  QString headline;
  QString text;
  QString details;
  bool allWell = true;  // every active series written, nothing left out
};
SBatchRunSummary BatchRunSummary(const SBatchRunReport &report, int listLimit = 12);

// Shows the summary in a message box of its own beside the batch window
// (not modal: the window can be used again at once); the box deletes
// itself when closed. Returns it.
QMessageBox *ShowBatchRunSummary(QWidget *parent, const SBatchRunReport &report);
