#pragma once
// Pixmaps of exposures and of the series: the choice of a target size from a
// bounding box, the drawing of an RGB48 picture, a weight map, a
// weight-colour view or a histogram into the display scratch buffer of the
// exposure family, and the pixmap made from it on the GUI thread.
//
// Every builder may be called on any thread. The scratch buffer is used by
// one builder at a time (DisplayScratchMutex); on the GUI thread the pixmap
// is made straight from the scratch picture, on another thread from a copy
// of it, handed to the GUI thread through a queued call that the builder
// waits for. Without a QGuiApplication no pixmap can be made and the result
// is a null pixmap (the drawing still happens).
//
// The builders report no errors: a null source, a size that is not positive
// or a scratch buffer that cannot grow to the target gives a null pixmap.

#include <QtCore/QRecursiveMutex>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "engine/core/picture_functions.h"

class CExposure;

// FitSizeIntoBounds (the target size of a box) lives with the engine's
// picture functions, which the result slots share.

// The whole source (sourceWidth x sourceHeight RGB48) scaled to
// width x height (kept within the picture limits), through the display
// gamma table while the "gamma/view" option and the engine's exposure-edit
// mode are both on.
QPixmap CreatePixmapFromRGB48(const unsigned short *source, int sourceWidth, int sourceHeight, int width,
                              int height);
void CreatePixmapFromRGB48(QPixmap &pixmap, const unsigned short *source, int sourceWidth, int sourceHeight,
                           int width, int height);

// The picture with the weight maps of up to three exposures in red, green and
// blue, mixed by `blend`. Each exposure's weight planes of the source's size
// are used (preview planes for a preview-sized source); an exposure that is
// null or has no planes of that size adds no weight.
QPixmap CreateWeightColorPixmapFromRGB48(const unsigned short *source, int sourceWidth, int sourceHeight,
                                         int width, int height, float blend, CExposure *e1, CExposure *e2,
                                         CExposure *e3);

// The histogram of the source at min(width, sourceWidth) x
// min(height, sourceHeight) with the luminance, red, green, blue and
// cumulative switches and the full grid; resets the border colour to
// 0x2E, 0x2E, 0x2E.
QPixmap CreateHistogramPixmapFromRGB48(const unsigned short *source, int sourceWidth, int sourceHeight, int width,
                                       int height, int showLuminance, int showRed, int showGreen, int showBlue,
                                       int cumulative);
// The same, for callers that take the pixmap as an out-parameter.
void CreatePixmapFromRGB48Scaled(QPixmap &pixmap, const unsigned short *source, int sourceWidth, int sourceHeight,
                                 int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                                 int cumulative);

// Whether the pixmaps map through the display gamma table now.
bool PixmapGammaSwitch();

// Makes a pixmap of `image` on the GUI thread: directly when called there,
// otherwise through a queued call on the application's thread, waiting until
// it was made. A null pixmap without a QGuiApplication.
QPixmap MakePixmapOnGuiThread(const QImage &image);

// Held by everyone who draws into or reads the display scratch buffer of the
// exposure family (IExposure::DisplayBuffer). EnsureDisplayBuffer and
// ReleaseDisplayBuffer take it themselves, so the buffer never grows or goes
// under a drawing; it is recursive because a builder holding it grows the
// buffer too.
QRecursiveMutex &DisplayScratchMutex();
