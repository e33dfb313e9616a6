#pragma once
// Seam for the image preview and display rendering: what the engine core
// needs of it until that subsystem lands and replaces this file.

// Colour of the colour wheel at (x, y), both 0..1: hue from the angle
// around the centre in 60-degree sectors, saturation from the distance,
// value 1 - distance; black outside the unit circle. Results 0..1.
void MP_UI_ColorWheelToRGB(float x, float y, float *r, float *g, float *b);

// The wheel position (x, y, 0..1) whose colour is nearest to (r, g, b):
// a coarse search over 64 x 64 cells, then a fine search of plus or minus
// four quarter-cell steps around the best cell. Non-finite components
// count as 0.
void MP_UI_FindColorWheelPosition(float r, float g, float b, float *x, float *y);

// The picture of a position picker, drawn into target (width x height opaque
// 0xAARRGGBB): the source image scaled to the picture (drawImage, a source
// RGB48 of sourceWidth x sourceHeight) or the background colour (fill), then
// the picker's marks from its 128 points (x, y pairs, fractions): a marker at
// point 0 (position), a line 0-1, a triangle 0-1-2, the curve through points
// 0..5 on a grid with y upwards (curve; gradation curves light, effect curves
// in the accent colour), or the colour wheel with a marker at point 0.
// 0, or -2 without a target or points.
int MP_UI_DrawPositionPickerImage(int sourceWidth, int sourceHeight, const unsigned short *source, int width,
                                  int height, unsigned int *target, const float *points, unsigned short backgroundR,
                                  unsigned short backgroundG, unsigned short backgroundB, bool fill, bool drawImage,
                                  bool position, bool line, bool triangle, bool curve, bool colorWheel,
                                  int positionType, int curveColor, bool gradation);
