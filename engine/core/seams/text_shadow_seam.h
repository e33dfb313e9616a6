#pragma once
// Seam for the text shadow of the module-view renderers, as the result
// writer's subtitle uses it. The module-view renderers replace this file with
// their banded form; until then this form computes the same pixels in one
// pass on the calling thread.

// Darkens, in the RGB48 image (imageWidth pixels per row, changed in place),
// every pixel of the text box [boxLeft, boxRight] x [boxTop, boxBottom]
// grown by 5 pixels and kept inside the layer area [areaLeft, areaRight) x
// [areaTop, areaBottom), whose text-layer pixel holds no text (first channel
// 0): with n the text pixels of the 11 x 11 square around it (clipped to the
// layer) and a the pixels of that clipped square, each channel becomes
// channel * trunc((a - n) / a * 256) >> 8. The layer (RGB48, layerWidth x
// layerHeight) has its pixel (0, 0) at image position (areaLeft, areaTop).
// Null buffers or an empty layer change nothing.
void MP_UI_CalcTextShadow(unsigned short *image, const unsigned short *layer, int imageWidth, int layerWidth,
                          int layerHeight, int boxLeft, int boxRight, int boxTop, int boxBottom, int areaLeft,
                          int areaRight, int areaTop, int areaBottom);
