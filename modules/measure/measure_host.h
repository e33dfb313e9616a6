#pragma once
// What the measure module needs of the program around it, and the image
// files of its reference images.
//
// The dialog takes a host when it is built; without one it uses the
// program's: the main window's module host (modules/module_host.h) for the
// post-processing result, the file choice, the picture files and the data
// folder, and the current exposure series for the series size. Every call
// runs on the GUI thread.

#include <QtCore/QSize>
#include <QtCore/QString>

namespace MeasureModule {

class IHost {
 public:
  virtual ~IHost() = default;
  // The RGB48 post-processing result (not copied, not kept); null and 0 x 0
  // without one. Both outputs are written in every case.
  virtual const unsigned short *PostProcessingResult(int &width, int &height) const = 0;
  // The image size of the current series; 0 x 0 without a series or without
  // its master exposure.
  virtual QSize SeriesImageSize() const = 0;
  // Asks the user for one image file; empty when cancelled.
  virtual QString SelectImageFileToLoad() = 0;
  // The per-user data folder; empty when there is none.
  virtual QString DataFolderPath() const = 0;
  // The width and height of an image file; both stay unchanged when the file
  // cannot be read.
  virtual void ReadImageSize(const QString &path, int *width, int *height) = 0;
  // Loads an image file into `target` (width x height RGB48), stretched with
  // the Catmull-Rom filter when its size differs. 0 on success; -2 for a null
  // target, -7 for a side below 1, -8 for an empty path, -1 when the file
  // cannot be read. With showProgress the load runs behind the progress
  // window "Bild einladen".
  virtual int LoadImageToRGB48(const QString &path, int width, int height, unsigned short *target,
                               bool showProgress) = 0;
};

// The program's host (see above); it asks the main window at every call and
// answers "nothing" while there is none.
IHost &ProgramHost();

// Writes an RGB48 image as an 8-bit JPEG of quality 20 (the reference image
// of a profile). The file is complete or untouched: it is written beside the
// target and renamed over it. False when nothing was written.
bool WriteReferenceJpeg(const QString &path, const unsigned short *image, int width, int height);

}  // namespace MeasureModule
