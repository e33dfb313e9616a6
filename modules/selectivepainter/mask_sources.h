#pragma once
// Where the mask commands get outside content from and where a saved mask
// goes. The defaults are the main window's services through its module host;
// without a host there is no file dialog, no picture, no model and no saver.
// A source returns an engine result code (0 success) and writes the mask
// only on success.

#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>

struct SSePa_MaskSources {
  // Draws gradient 1..88 over a whole width x height mask, combined with it
  // by the mode (0 replace, 1 maximum, 2 minimum).
  std::function<void(int gradient, unsigned short *mask, int width, int height, int mode)> addGradient;
  // Asks for an image file to load into a mask; empty when cancelled.
  std::function<QString()> selectImageFile;
  // Loads an image file into a width x height Grey16 mask.
  std::function<int(const QString &path, int width, int height, unsigned short *mask)> loadImage;
  // Neural-network sky mask and depth map of the current image; empty when
  // no model is available.
  std::function<int(int width, int height, unsigned short *mask)> aiSkyMask;
  std::function<int(int width, int height, unsigned short *mask)> aiDepthMap;
  // Hands a mask to the mask saver, which asks for the file.
  std::function<void(int width, int height, const unsigned short *mask)> saveMask;

  static SSePa_MaskSources Defaults();
};

// The gradient picture "GradientNN" of the icon theme at 80 x 80; null when
// missing or the number lies outside 1..88.
QImage SePa_ThemeGradientPicture(int gradient);

// The name of a source's result code as the trace writes it ("MP_SUCCESS",
// "MP_OUTOFMEMORY", "MP_ZEROPOINTER", "MP_NORESOLUTION", "MP_NOPATH", else
// "___UNKNOWN___").
QString SePa_LoadResultName(int result);
