#pragma once
// Scaling of RGB48 images and cut-outs for previews, thumbnails, exports and
// alignment, the area reduction of 16-bit planes, and the fitting of a size
// to a megapixel budget.
//
// The source rectangle x0, y0 (upper left) .. x1, y1 (lower right, exclusive)
// is given in source pixels; target rows are trunc(targetRowLength) pixels
// apart, source rows trunc(sourceWidth). The method follows the scale: a
// rectangle of exactly the target size is copied, a scale below 2 in either
// direction is bilinear, anything smaller is area-averaged. Null images or a
// target side that is not positive write nothing.

void MP_ResampleRGB48(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                      float sourceHeight, float x0, float y0, float x1, float y1, const unsigned short *source,
                      unsigned short *target);

// The same with the bilinear and area methods in row bands on the task pool.
void MP_MT_ResampleRGB48(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                         float sourceHeight, float x0, float y0, float x1, float y1, const unsigned short *source,
                         unsigned short *target);

// Reduces a 16-bit plane with windows centred on trunc(x0) + trunc(i * sx)
// (samples read as signed values, as the planes store them).
void MP_ResampleGrey16Area(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                           float sourceHeight, float x0, float y0, float x1, float y1, const unsigned short *source,
                           unsigned short *target);
// The same for only the target pixels whose windows reach into the source
// rectangle left..right - 1, top..bottom - 1: after a change inside that
// rectangle the whole target equals a full reduction again. An empty
// rectangle writes nothing.
void MP_ResampleGrey16AreaRegion(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                                 float sourceHeight, float x0, float y0, float x1, float y1,
                                 const unsigned short *source, unsigned short *target, int left, int top, int right,
                                 int bottom);

// Fits width x height into a budget of megapixels (factor steps of 0.0001)
// and sets the engine's preview scaling factor to the scale.
void MP_UI_FitToMegapixels(float width, float height, float megapixels, float *outWidth, float *outHeight,
                           float *outScale);
