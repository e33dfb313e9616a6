#pragma once
// The shadow behind burnt-in subtitle text: darkens the image around the
// text so that it stays readable on any background. Runs on the thread of
// the result writer (the GUI or the batch processing thread), in row bands on
// the processing run's own task group, with a job record per call; it shares
// no state with the display renderers of the GUI thread.

struct TaskFuncParams;

// Darkens, in the RGB48 image (imageWidth pixels per row, changed in place),
// every pixel of the text box [boxLeft, boxRight] x [boxTop, boxBottom]
// grown by 5 pixels and kept inside the layer area [areaLeft, areaRight) x
// [areaTop, areaBottom), whose text-layer pixel holds no text (first channel
// 0): with n the text pixels of the 11 x 11 square around it (clipped to the
// layer) and a the pixels of that clipped square, each channel becomes
// (channel * trunc((a - n) / a * 256)) >> 8. The layer (RGB48, layerWidth x
// layerHeight) has its pixel (0, 0) at image position (areaLeft, areaTop).
// Null buffers or an empty layer change nothing; positions outside the image
// width or the layer are skipped.
void MP_UI_CalcTextShadow(unsigned short *image, const unsigned short *layer, int imageWidth, int layerWidth,
                          int layerHeight, int boxLeft, int boxRight, int boxTop, int boxBottom, int areaLeft,
                          int areaRight, int areaTop, int areaBottom);
void MP_UI_CalcTextShadowBand(TaskFuncParams band);
