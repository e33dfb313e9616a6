#pragma once
// Where the mask commands get outside content from and where a saved mask
// goes: the window installs the main window's services; until then the
// defaults below serve. A source returns an engine result code (0 success)
// and writes the mask only on success.

#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>

struct SSePa_MaskSources {
  // The 80 x 80 picture of gradient 1..88; a null image when it is missing.
  std::function<QImage(int gradient)> gradientPicture;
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

  // The defaults: gradient pictures "Gradient01".."Gradient88" of the icon
  // theme, an image loader that scales a picture's grey values to the mask,
  // no file dialog, no neural-network models, no saver.
  static SSePa_MaskSources Defaults();
};

// The gradient picture "GradientNN" of the icon theme; null when missing or
// the number lies outside 1..88.
QImage SePa_ThemeGradientPicture(int gradient);
// Draws a picture's grey values scaled over a whole width x height mask.
// MP_ZEROPOINTER without a mask, MP_NORESOLUTION for a null picture or an
// empty size; the mask is written only on success.
int SePa_DrawPictureToMask(const QImage &picture, int width, int height, unsigned short *mask);
// Reads an image file (checked size, at most 100 megapixels) into a mask:
// MP_NOPATH for an empty path, MP_NORESOLUTION for a file that cannot be read.
int SePa_LoadImageFileToMask(const QString &path, int width, int height, unsigned short *mask);
