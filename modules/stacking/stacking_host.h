#pragma once
// What the image stacking run needs of the main window: its dialogs' parent,
// the remembered dialog folders and the options window's folders, the file
// dialogs, the filters of image opening and result saving, the options
// window's luminance weights, the result writer and the progress delay.
// The main window implements it (gui/mainwindow/stacking_host.cpp).

#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

class StackingHost {
 public:
  virtual ~StackingHost() = default;

  // Parent of the run's dialogs and boxes.
  virtual QWidget *window() const = 0;

  // "lastDialogPath" and its relatives of "lastsaveformat.ini".
  virtual QString lastDialogPath(const QString &key) const = 0;
  virtual void setLastDialogPath(const QString &path, const QString &key, bool stripFileName) = 0;
  // The options window's single-image, series and results folders (empty:
  // not set).
  virtual QString singleImageFolder() const = 0;
  virtual QString seriesFolder() const = 0;
  virtual QString resultsFolder() const = 0;

  // The filter of the image open dialogs and the eleven result formats of
  // the save dialog; the save dialog's entry for a stored format index
  // (empty above 10) and the index of a path's ending (-1: none).
  virtual QString imageOpenFilter() const = 0;
  virtual QString resultSaveFilter() const = 0;
  virtual QString savedFormatFilter(unsigned index) const = 0;
  virtual int savedFormatIndex(const QString &path) const = 0;

  // A multiple-file open dialog; empty when cancelled.
  virtual QStringList chooseImages(const QString &caption, const QString &start, const QString &filter) = 0;
  // A save dialog with the filter entry preselected, under the main save's
  // rule (the type left chosen decides format and extension); empty when
  // cancelled.
  virtual QString chooseSavePath(const QString &caption, const QString &start, const QString &filters,
                                 const QString &selectedFilter) = 0;
  // Whether a picture can be saved at `path`; when not, the photographer
  // has been shown why (no picture type, a folder that is gone or takes no
  // files) and false comes back. Asked before anything is written.
  virtual bool checkSavePath(const QString &path) = 0;

  // Sets the options window's luminance weights (and so the engine's).
  virtual void setLuminanceWeights(float red, float green, float blue) = 0;

  // Writes the stacked image: 8- and 16-bit formats from the mean image,
  // 32-bit formats from the float image, metadata from the master file.
  // True only when the file was written.
  virtual bool writeStackedImage(const QString &path, const unsigned short *mean, const float *meanFloat, int width,
                                 int height, const QString &masterPath) = 0;

  // Show delay of the progress window in milliseconds.
  virtual int progressDelay() const = 0;
};
