#pragma once
// Seam: the display renderer of the exposure series model (the pixmaps of
// exposures and of the series) as far as the result pixmaps need it, until
// that part lands and replaces this file. Names and contracts are its own;
// the rendering here is the least form (16-bit channels shifted to 8 bits,
// no display-gamma table, plain scaling).

#include <QtGui/QImage>
#include <QtGui/QPixmap>

// Renders the width x height RGB48 buffer into the shared 32-bit display
// image (scaled to the target size when it differs) and returns it as a
// pixmap in *out; a null pixmap for a null buffer or an empty size.
void CreatePixmapFromRGB48(QPixmap *out, const unsigned short *buffer, int width, int height, int targetWidth,
                           int targetHeight);
// The same at a size no larger than the target (aspect kept) with the five
// display switches; resets the preview border colour to 0x2E2E2E.
void CreatePixmapFromRGB48Scaled(QPixmap *out, const unsigned short *buffer, int width, int height,
                                 int targetWidth, int targetHeight, bool switch1, bool switch2, bool switch3,
                                 bool switch4, bool switch5);

// The shared 32-bit display image of the last rendering (bytes B, G, R, A).
const QImage &DisplayImage();

// The preview's border colour, three bytes red, green, blue.
void SetPreviewBorderColor(unsigned char red, unsigned char green, unsigned char blue);
void GetPreviewBorderColor(unsigned char *red, unsigned char *green, unsigned char *blue);
