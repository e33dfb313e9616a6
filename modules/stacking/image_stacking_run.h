#pragma once
// The image stacking run: asks for the kind of frames and the files,
// optionally checks light frames for sharpness and drops the less sharp
// ones, averages the frames (model/image_stacking.h) and lets the user save
// the average in one or more formats. Runs modally on the GUI thread.

#include <QtCore/QString>
#include <QtCore/QStringList>

class QSettings;
class StackingHost;
struct SStackResult;

class CImageStackingRun {
 public:
  explicit CImageStackingRun(StackingHost &host);

  // The path of the last file written (".tif32" turned into ".tif"); empty
  // when the user cancelled, chose nothing, nothing could be averaged or no
  // file was written.
  QString run();

  // The sharpness check of light frames: may remove entries of `files`;
  // false when the user cancelled. Stores its two answers in `options`.
  bool checkStackSharpness(QStringList &files, QSettings &options, bool reuse, int storedCheck, int storedLimit);

  // The save loop; the path of the last file written, empty when none.
  QString saveStackedImage(const SStackResult &result);

  // Where the sharpness report is written: "Stacking_log.txt" in the
  // per-user data folder.
  static QString reportPath();

 private:
  StackingHost &m_host;
};
